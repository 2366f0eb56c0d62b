#pragma once
// The fast step: the same tick as AdvanceParticle for 1..ActiveCount in index order,
// bit for bit, on per-cell contiguous copies of the positions, with the processor's
// vector instructions and several threads, each owning a band of grid columns.

#include <cstdint>
#include <string_view>
#include <vector>

struct TSimulation;

// How the fast step goes about a tick; every choice gives the same particles.
struct TStepSettings {
    // The kernels' instruction set, a target of StepTargets(); 0 for the best of them.
    int64_t Target = 0;
    // The fewest particles for which particles in cells apart are advanced in groups whose
    // addition chains run side by side. Below it the lists are short, the processor
    // overlaps one particle's additions with the next one's search by itself, and
    // grouping costs more than it saves.
    int32_t GroupsFrom = 50000;
    // The fewest particles for which the distance tests ask for the cell copies ahead
    // (16 bytes a particle: from here on well beyond a second-level cache of a
    // megabyte): measured 3 % faster at 150 000 points and 2 - 4 % at 200 000, but
    // 1 - 2 % slower at 100 000 and 20 000.
    int32_t FetchAheadFrom = 150000;
    // The fewest particles worth a thread of their own: below it a thread more costs
    // more in hand-over than it saves.
    int32_t ParticlesPerThread = 2000;
    // Whether the step, given several threads, times its ticks and runs on one thread
    // while that is faster: when another program keeps a core busy, threads that wait
    // for each other where their bands meet can be slower than one. Off, every tick uses
    // the threads it is given.
    bool ChooseThreads = true;
    // With ChooseThreads, one thread is tried (at most every 50 ticks) only after a tick
    // in which the threads spent at least this share of their time waiting for each
    // other. On a quiet machine two threads wait for 5 - 10 % of it, now and then more
    // at small counts; when another program takes a core, half and more. 0 tries one
    // thread every 50 ticks.
    double TryOneThreadFrom = 0.3;
};

// An instruction set the kernels were compiled for.
struct TStepTarget {
    int64_t Target;    // the value for TStepSettings::Target
    const char* Name;  // "AVX3" (AVX-512), "AVX2", "SSE4", "NEON", "SVE", "SCALAR", ...
};

// The targets this processor can run, best first; the last is plain scalar code.
std::vector<TStepTarget> StepTargets();

// The target of that name (any case) if this processor runs it, else Target 0.
TStepTarget StepTargetNamed(std::string_view name);

// The target a step with these settings uses. Throws std::invalid_argument for a target
// this processor cannot run.
TStepTarget StepTargetFor(const TStepSettings& settings);

// The number of threads the program and the runner use unless told otherwise.
int32_t DefaultStepThreads();

// The fast step's cell copies, plan and worker threads: one set for each simulation
// (TSimulation::FastStep), made at its first fast tick.
struct TFastStep;
struct TFastStepDeleter {
    void operator()(TFastStep* step) const;
};

// Advances the simulation's particles 1..ActiveCount after PrepareStep, with at most
// `threads` threads and at least settings.ParticlesPerThread particles for each.
void AdvanceParticles(TSimulation& sim, int32_t threads, const TStepSettings& settings);
