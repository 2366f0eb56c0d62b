// The choice between one thread and several, driven tick by tick with made-up times:
// which ticks run on threads, as the machine is quiet, has a core taken, or gets it back.

#include "sim/ThreadChoice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

namespace {

using std::chrono::microseconds;

struct TickTime {
    microseconds Took;
    microseconds Waited;  // all threads together
};

// Runs `ticks` ticks of 1000 particles on two planned bands, as the fast step does: the
// first tick starts the threads. Returns the bands of every tick.
std::vector<int32_t> RunTicks(int ticks, const std::function<TickTime(int tick, int32_t bands)>& time)
{
    TThreadChoice choice;
    std::vector<int32_t> bands;
    for (int tick = 0; tick < ticks; ++tick) {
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

}  // namespace
