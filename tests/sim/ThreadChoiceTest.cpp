// The choice between one thread and several, driven tick by tick with made-up times:
// which ticks run on threads, as the machine is quiet, has a core taken, or gets it back.

#include "sim/ThreadChoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

using std::chrono::microseconds;

struct TickTime {
    microseconds Took;
    microseconds Waited;  // all threads together
};

// The processors free since the stretch began, as a function of the tick it began and
// the tick asked in; negative: not known.
using FreeFn = std::function<double(int started, int now)>;

class ScriptedFree final : public TFreeProcessors {
public:
    ScriptedFree(const FreeFn& free, const int& tick, std::vector<int>* starts)
        : FFree(free), FTick(tick), FStarts(starts)
    {}
    void Start() override
    {
        FStarted = FTick;
        if (FStarts)
            FStarts->push_back(FTick);
    }
    double SinceStart() override { return FStarted < 0 ? -1.0 : FFree(FStarted, FTick); }

private:
    FreeFn FFree;
    const int& FTick;
    std::vector<int>* FStarts;
    int FStarted = -1;
};

// Runs `ticks` ticks of 1000 particles on two planned bands, as the fast step does: the
// first tick starts the threads. Returns the bands of every tick.
// With `free`, the ticks at which a stretch of it started go to `starts` where given.
std::vector<int32_t> RunTicks(int ticks, const std::function<TickTime(int tick, int32_t bands)>& time,
                              const FreeFn& free = nullptr, std::vector<int>* starts = nullptr)
{
    int tick = 0;
    TThreadChoice choice(free ? std::make_unique<ScriptedFree>(free, tick, starts) : nullptr);
    std::vector<int32_t> bands;
    for (; tick < ticks; ++tick) {
        const int32_t b = choice.Bands(2, 0.3);
        const TickTime t = time(tick, b);
        choice.Timed(b, 1000, t.Took, t.Waited, tick == 0);
        bands.push_back(b);
    }
    return bands;
}

std::vector<int> TicksOn(const std::vector<int32_t>& bands, bool threads)
{
    std::vector<int> ticks;
    for (int t = 0; t < static_cast<int>(bands.size()); ++t)
        if ((bands[t] > 1) == threads)
            ticks.push_back(t);
    return ticks;
}

// Another program keeps a core busy: threads that wait for each other half the time.
TickTime Busy(int, int32_t bands)
{
    return bands > 1 ? TickTime{microseconds(2000), microseconds(2000)} : TickTime{microseconds(1000), {}};
}

TEST(ThreadChoice, ThreadsThatKeepLosingAreTriedAtGrowingIntervals)
{
    // One thread is tried right after the tick that started the threads; the threads
    // after 50 ticks, then 100, 200, 400 and at most 800.
    EXPECT_EQ(TicksOn(RunTicks(3000, Busy), true), (std::vector<int>{0, 51, 151, 351, 751, 1551, 2351}));
}

TEST(ThreadChoice, TrialsTheThreadsCouldOnlyLoseAreSkippedUpToTheLongestInterval)
{
    // While the processors are known to have stood busy since one thread was taken, the
    // trials at 51, 151, 351 and 751 count as lost unrun; the trials 800 ticks apart run.
    // A processor free, or nothing known (a stretch too short to tell), runs them all.
    const std::vector<int> all{0, 51, 151, 351, 751, 1551, 2351};
    const struct {
        const char* Case;
        FreeFn Free;
        std::vector<int> Threads;
    } cases[] = {
        {"none free", [](int, int) { return 0.2; }, {0, 1551, 2351}},
        {"one free", [](int, int) { return 0.9; }, all},
        {"not known", [](int, int) { return -1.0; }, all},
        {"no count kept", nullptr, all},
        {"freed at tick 200",
         [](int started, int now) { return now <= 200 ? 0.0 : (now - std::max(started, 200)) / double(now - started); },
         {0, 351, 751, 1551, 2351}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TicksOn(RunTicks(3000, Busy, c.Free), true), c.Threads) << c.Case;
}

TEST(ThreadChoice, TheProcessorsAreAskedOfTicksOnOneThreadOnly)
{
    // Threads that get slower without waiting much: the step goes to one thread without
    // a trial. Each stretch starts with the first tick of a run on one thread (and again
    // at a skipped trial), never over ticks on threads, whose own threads keep the
    // processors busy.
    const auto slower = [](int tick, int32_t bands) {
        if (bands == 1)
            return TickTime{microseconds(1000), {}};
        if (tick < 100)
            return TickTime{microseconds(600), microseconds(tick == 3 ? 600 : 60)};
        return TickTime{microseconds(2000), microseconds(100)};
    };
    for (const double free : {-1.0, 0.0}) {
        std::vector<int> starts;
        const std::vector<int32_t> bands = RunTicks(
            1200, slower, [free](int, int) { return free; }, &starts);
        std::vector<int> runsOnOne;
        for (int t = 0; t < static_cast<int>(bands.size()); ++t)
            if (bands[t] == 1 && (t == 0 || bands[t - 1] != 1))
                runsOnOne.push_back(t);
        ASSERT_GE(runsOnOne.size(), 2u) << free;  // the trial at tick 4, and from about 100 on
        EXPECT_EQ(runsOnOne[0], 4);
        std::vector<int> skipped;
        for (const int t : starts)
            if (std::find(runsOnOne.begin(), runsOnOne.end(), t) == runsOnOne.end())
                skipped.push_back(t);
        for (const int t : runsOnOne)
            EXPECT_NE(std::find(starts.begin(), starts.end(), t), starts.end()) << free << ": tick " << t;
        // Nothing known: no trial skipped; none free: each skip starts the next stretch.
        for (const int t : skipped)
            EXPECT_EQ(bands[t], 1) << free << ": tick " << t;
        EXPECT_EQ(skipped.empty(), free < 0.0) << free;
    }
}

TEST(ThreadChoice, FarSlowerThreadsAreTriedAsSeldomAsTheirCostAsks)
{
    // Threads 100 times slower: a trial may cost 2 % of the time until the next one, so
    // they come 4950 ticks apart, beyond the longest interval of the growing ones.
    const auto far = [](int, int32_t bands) {
        return bands > 1 ? TickTime{microseconds(100000), microseconds(150000)} : TickTime{microseconds(1000), {}};
    };
    EXPECT_EQ(TicksOn(RunTicks(12000, far), true), (std::vector<int>{0, 51, 5001, 9951}));
}

TEST(ThreadChoice, TheThreadsComeBackWhenTheCoreIsFreeAgain)
{
    // The busy program ends at tick 1000; from then the threads take half one thread's
    // time and barely wait. They are back by the next trial, at tick 1551, and stay.
    const auto ends = [](int tick, int32_t bands) {
        if (tick < 1000)
            return Busy(tick, bands);
        return bands > 1 ? TickTime{microseconds(500), microseconds(50)} : TickTime{microseconds(1000), {}};
    };
    const std::vector<int32_t> bands = RunTicks(4000, ends);
    const std::vector<int> one = TicksOn(bands, false);
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(one.back(), 1550);
}

TEST(ThreadChoice, OneThreadThatLosesIsTriedAtTheShortestInterval)
{
    // Threads that wait much but are still faster than one: one thread is tried every
    // 50 ticks, without growing intervals, so that a core taken later is seen soon.
    const auto waiting = [](int, int32_t bands) {
        return bands > 1 ? TickTime{microseconds(1000), microseconds(800)} : TickTime{microseconds(1500), {}};
    };
    EXPECT_EQ(TicksOn(RunTicks(260, waiting), false), (std::vector<int>{1, 51, 101, 151, 201, 251}));
}

TEST(ThreadChoice, TheStartsTimeStandsOnlyUntilTheNextTickOnThreads)
{
    // The tick that starts the threads takes ten times one thread's time, the ticks after
    // it 0.6 of it; at tick 3 the threads wait much once, so one thread is tried at tick
    // 4. It loses against the threads' time since the start, and is not kept.
    const auto slowStart = [](int tick, int32_t bands) {
        if (bands == 1)
            return TickTime{microseconds(1000), {}};
        if (tick == 0)
            return TickTime{microseconds(10000), microseconds(100)};
        return TickTime{microseconds(600), microseconds(tick == 3 ? 600 : 60)};
    };
    EXPECT_EQ(TicksOn(RunTicks(200, slowStart), false), (std::vector<int>{4}));
}

TEST(ThreadChoice, AQuietMachineStaysOnThreads)
{
    const auto quiet = [](int, int32_t bands) {
        return bands > 1 ? TickTime{microseconds(600), microseconds(60)} : TickTime{microseconds(1000), {}};
    };
    EXPECT_TRUE(TicksOn(RunTicks(2000, quiet), false).empty());
}

#if defined(__linux__)
// The system's counts, on a thread narrowed to one processor: a stretch too short to tell
// is not known; over a longer one, at most that one processor stood free (a reading of
// the machine's processors, or of the wrong counts, shows more on a machine of several).
TEST(SystemFreeProcessors, CountsTheProcessorsThisThreadMayRunOn)
{
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    int first = 0;
    while (!CPU_ISSET(first, &before))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const std::unique_ptr<TFreeProcessors> free = SystemFreeProcessors();
    ASSERT_TRUE(free);
    EXPECT_LT(free->SinceStart(), 0.0);  // no stretch started
    free->Start();
    EXPECT_LT(free->SinceStart(), 0.0);  // too short
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const double sleeping = free->SinceStart();
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_GE(sleeping, 0.0);
    EXPECT_LE(sleeping, 1.1);
}
#endif

}  // namespace
