#pragma once
// The runner's command line: what it asks for (Options), read from the arguments by one
// table of options (RunnerOptions.cpp), which also writes --help.

#include "sim/FastStep.h"
#include "sim/Tick.h"

#include <cstdint>
#include <string>

struct Options {
    int32_t ClientWidth = 1024, ClientHeight = 768;
    int32_t WindowHeight = -1;                      // default: the client height
    int32_t SurfaceWidth = -1, SurfaceHeight = -1;  // default: the client size
    TTickValues Tick;  // --kfaktor, --rfaktor, --reibung, --points; the window's designed values
    int64_t Ticks = 1;
    std::string Dump;
    bool DumpAll = false;
    bool Time = false;
    std::string Png;     // --png: the last tick's frame as the window shows it
    bool Grid = false;   // --grid: the pictures with "Gitter" ticked
    std::string Frames;  // --frames: a folder for the frame of every `every`-th tick
    int64_t Every = 0;   // 0: not given, which means 1
    int32_t Threads = DefaultStepThreads();
    bool Reference = false;  // --reference: the plain step instead of the fast one
    TStepSettings Step;      // the fast step's defaults; --simd picks its target
};

// The options of the command line, checked; --help, -h and --simd list print and end
// the program, a bad argument ends it with its message and status 2.
Options ParseOptions(int argc, char** argv);

// A bad argument: its message on standard error, and status 2.
[[noreturn]] void Fail(const std::string& message);
