// The runner's output: whole-file writing, the summary and frame names.
#include "tools/RunnerOutput.h"

#include "platform/core/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstring>
#include <filesystem>

#if MOLEKUELE_RUNNER_PNG
#include "platform/ui/DXImageList.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#endif

// "-" is standard output.
std::string Shown(const std::string& name)
{
    return name == "-" ? std::string("standard output") : name;
}

// Writes a file whole or not at all: a regular file (or a new name) is replaced through
// ReplaceFile, so a failure leaves no partial file under the name and an older file as
// it was. "-" (standard output) and a device or pipe are streams and written in place.
// Returns "" or what went wrong.
std::string WriteWhole(const std::string& name, const std::function<void(FILE*)>& write)
{
    const auto why = [&](int err) { return "cannot write " + Shown(name) + ": " + std::strerror(err); };
    // Writes to f, checked to the end; 0 or the error.
    const auto writeTo = [&](FILE* f) {
        errno = 0;
        write(f);
        return !std::ferror(f) && std::fflush(f) == 0 ? 0 : errno ? errno : EIO;
    };
    struct stat st {};
    if (name == "-" || (stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode))) {
        FILE* f = name == "-" ? stdout : std::fopen(name.c_str(), "wb");
        if (!f)
            return why(errno);
        const int err = writeTo(f);
        if (f != stdout && std::fclose(f) != 0 && err == 0)
            return why(errno);
        return err == 0 ? std::string() : why(err);
    }
    const TReplaceResult result = ReplaceFile(name, [&](int fd) {
        const int copy = dup(fd);
        FILE* f = copy >= 0 ? fdopen(copy, "wb") : nullptr;
        if (!f) {
            const int err = errno;
            if (copy >= 0)
                close(copy);
            return err;
        }
        const int err = writeTo(f);
        return std::fclose(f) != 0 && err == 0 ? errno : err;
    });
    return result.Error == 0 ? std::string() : why(result.Error);
}

std::string Fixed(double v, int decimals)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
}

void WriteSummary(FILE* f, const Options& o, const TSimulation& sim)
{
    const int32_t n = sim.ActiveCount;
    double sx = 0, sy = 0, speed = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const TParticle& p = sim.Particles[i];
        sx += p.X;
        sy += p.Y;
        speed += std::sqrt(p.VX * p.VX + p.VY * p.VY);
    }
    std::fprintf(f, "%" PRId32 " points, %" PRId64 " ticks on a %" PRId32 "x%" PRId32 " surface\n", n, o.Ticks,
                 o.SurfaceWidth, o.SurfaceHeight);
    if (n > 0)
        std::fprintf(f, "centre of the cloud (%s, %s), mean speed %s pixels per tick\n", Fixed(sx / n, 2).c_str(),
                     Fixed(sy / n, 2).c_str(), Fixed(speed / n, 4).c_str());
}

int WriteFailed(const std::string& message)
{
    std::fprintf(stderr, "molekuele-sim: %s\n", message.c_str());
    return 1;
}

std::string FrameName(const std::string& folder, int64_t number)
{
    char name[40];
    std::snprintf(name, sizeof name, "frame-%06" PRId64 ".png", number);
    return (std::filesystem::path(folder) / name).string();
}

#if MOLEKUELE_RUNNER_PNG
Painter::Painter(const Options& o, int& argc, char** argv) : FOptions(o)
{
    // Text needs a font system, a window system does not come into it.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    FApp.emplace(argc, argv);
    LoadParticlePictures(FImages);
    FSurface.emplace(o.SurfaceWidth, o.SurfaceHeight);
}

std::string Painter::Error() const
{
    if (!FSurface->IsEmpty())
        return {};
    return "cannot allocate a " + std::to_string(FOptions.SurfaceWidth) + "x" + std::to_string(FOptions.SurfaceHeight) +
           " picture";
}

std::string Painter::Write(const std::string& name, const TSimulation& sim)
{
    TFrameValues values;
    values.Gitter = FOptions.Grid;
    values.FrameRate = 0;
    DrawFrame(sim, *FSurface, FImages, values);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!FSurface->Image().save(&buffer, "PNG"))
        return "cannot encode the picture for " + name;
    // A file named "-" stays a file: standard output carries the summary.
    const std::string path = name == "-" ? "./-" : name;
    return WriteWhole(path, [&](FILE* f) { std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), f); });
}
#else
Painter::Painter(const Options&, int&, char**)
{}

std::string Painter::Error() const
{
    return "this build of the runner draws no frames";
}

std::string Painter::Write(const std::string&, const TSimulation&)
{
    return Error();
}
#endif
