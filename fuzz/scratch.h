#pragma once
// A scratch file per fuzzing process, on a memory file system when there is one, for
// readers that take a file name.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

inline std::string ScratchPath(const char* Stem)
{
    const char* dir =
        access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
    return std::string(dir) + "/molekuele-fuzz-" + Stem + "-" + std::to_string(getpid());
}

inline void WriteScratch(const std::string& Path, std::string_view Bytes)
{
    std::FILE* f = std::fopen(Path.c_str(), "wb");
    if (!f)
        std::abort();
    if (!Bytes.empty() && std::fwrite(Bytes.data(), 1, Bytes.size(), f) != Bytes.size())
        std::abort();
    if (std::fclose(f) != 0)
        std::abort();
}

// Stops the run with a message when a property does not hold; libFuzzer keeps the
// input that led here.
#define FUZZ_CHECK(cond, ...)                                                                                          \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);                              \
            std::fprintf(stderr, __VA_ARGS__);                                                                         \
            std::fprintf(stderr, "\n");                                                                                \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)
