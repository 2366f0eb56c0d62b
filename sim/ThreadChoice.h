#pragma once
// The fast step's choice between one thread and several for each tick
// (TStepSettings::ChooseThreads), from how long its ticks took lately.

#include <chrono>
#include <cstdint>
#include <memory>

// How many of the processors this process may run on stood free, on average, over a
// stretch of time: idle, or running programs of lower priority (niced), which threads
// would take them from. Threads cannot win where none stands free.
class TFreeProcessors {
public:
    virtual ~TFreeProcessors() = default;
    // Starts a stretch.
    virtual void Start() = 0;
    // The processors free on average since Start; negative where that cannot be told
    // (no such count here, or a stretch too short for its resolution).
    virtual double SinceStart() = 0;
};

// The system's own counts (Linux's /proc/stat, in its clock ticks, so that a stretch
// must last a tenth of a second to be told); null where it keeps none.
std::unique_ptr<TFreeProcessors> SystemFreeProcessors();

class TThreadChoice {
public:
    // `free` (may be null: never known) tells, before a trial of the threads is run,
    // whether any processor stood free for them over the ticks on one thread since the
    // step went to one thread or skipped the last trial.
    explicit TThreadChoice(std::unique_ptr<TFreeProcessors> free) : FFree(std::move(free)) {}

    // The bands for this tick: those planned, or one while one was clearly faster lately,
    // and now and then the choice not taken, as a trial.
    int32_t Bands(int32_t planned, double tryOneFrom);

    // A tick on `bands` bands moved `count` particles in `took`; the threads waited for
    // each other `waited` in all. A tick that `started` the threads paid for their start
    // as well: its time stands only until the next tick on threads is timed, but its
    // waits count as any tick's, so that a core taken from the start is seen at once.
    void Timed(int32_t bands, int32_t count, std::chrono::steady_clock::duration took,
               std::chrono::steady_clock::duration waited, bool started);

private:
    int32_t Choose(int32_t planned, double tryOneFrom);

    std::unique_ptr<TFreeProcessors> FFree;
    int32_t FLastBands = 0;  // the bands of the tick before
    // The time a particle took lately with one band and with several (0: not timed yet),
    // the share of the threads' time they spent waiting in the last timed tick with
    // several, the ticks since a choice was last tried and the ticks before the next
    // trial.
    double FPerParticle[2] = {0.0, 0.0};
    double FWaiting = 0.0;
    int32_t FSinceTried = 0, FTryAfter = 0;
    bool FTrying = false;    // this tick tries the choice not taken lately
    bool FStarting = false;  // the time with several is the tick's that started them
};
