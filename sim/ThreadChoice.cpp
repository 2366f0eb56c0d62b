// The choice between one thread and several for the fast step's tick (ChooseThreads):
// the time a particle took on each lately, and when to try the one not taken.
#include "sim/ThreadChoice.h"

#include <algorithm>
#include <cmath>

namespace {

// TryEvery: the fewest ticks between two trials of the choice not taken. TrialShare: a
// trial that lost may cost at most this share of the time run until the next one, so
// that where one choice is far slower (threads that lose their core can take a hundred
// times longer) it is tried seldom. TryThreadsAtMost: threads that lost to one thread
// again are tried after twice as many ticks as the time before, up to this many, so
// that while another program keeps a core busy their trials, and the disturbance each
// leaves behind, grow rare; its end is still seen within that many ticks. Recent: how
// much the last tick counts against the ones before. Clearly: how much faster one
// thread must have been to be taken.
constexpr int32_t TryEvery = 50;
constexpr double TrialShare = 0.02;
constexpr int32_t TryThreadsAtMost = 800;
constexpr double Recent = 0.25;
constexpr double Clearly = 1.1;
// Fewer processors than this free on average: none stood free.
constexpr double NoneFree = 0.5;

}  // namespace

// On several threads, one is tried only after a tick in which they spent much of their
// time waiting for each other (tryOneFrom), which is how another program taking a core
// shows, so that a quiet machine seldom pays for a one-thread tick. On one thread,
// several are tried again when due, so that the end of that program is seen; while the
// processors are known to have stood busy since one thread was taken, a trial the
// threads could only lose is counted as lost without running it, up to the longest
// interval (TryThreadsAtMost), whose trials always run: a program that would yield its
// processor to the threads and is not counted as niced is still seen by them.
int32_t TThreadChoice::Bands(int32_t planned, double tryOneFrom)
{
    const int32_t bands = Choose(planned, tryOneFrom);
    // The processors' stretch counts ticks on one thread only: on threads the step's own
    // threads keep the processors busy.
    if (FFree && bands == 1 && FLastBands != 1)
        FFree->Start();
    FLastBands = bands;
    return bands;
}

int32_t TThreadChoice::Choose(int32_t planned, double tryOneFrom)
{
    const double one = FPerParticle[0], several = FPerParticle[1];
    if (several == 0.0)
        return planned;  // the threads first
    const bool oneFaster = one != 0.0 && one * Clearly < several;
    const bool due = ++FSinceTried >= FTryAfter;
    if (!due || (!oneFaster && FWaiting < tryOneFrom))
        return oneFaster ? 1 : planned;
    if (oneFaster && FFree && FTryAfter < TryThreadsAtMost) {
        const double free = FFree->SinceStart();
        if (free >= 0.0 && free < NoneFree) {
            FTryAfter = std::min(2 * FTryAfter, TryThreadsAtMost);
            FSinceTried = 0;
            FFree->Start();  // the next trial asks of the ticks from here
            return 1;
        }
    }
    FTrying = true;
    return oneFaster ? planned : 1;
}

void TThreadChoice::Timed(int32_t bands, int32_t count, std::chrono::steady_clock::duration took,
                          std::chrono::steady_clock::duration waited, bool started)
{
    const double perParticle = std::chrono::duration<double>(took).count() / count;
    double& kept = FPerParticle[bands > 1 ? 1 : 0];
    // A tried choice was last timed long ago, and a start is slower than the ticks after
    // it: the new time replaces the old one.
    const bool replace = kept == 0.0 || FTrying || (bands > 1 && FStarting);
    kept = replace ? perParticle : Recent * perParticle + (1.0 - Recent) * kept;
    if (bands > 1) {
        FWaiting = std::chrono::duration<double>(waited) / (took * bands);
        FStarting = started;
    }
    if (FTrying) {
        const double other = FPerParticle[bands > 1 ? 0 : 1];
        const double lost = other == 0.0 ? 0.0 : (perParticle - other) / (TrialShare * other);
        const bool threadsLostAgain = bands > 1 && other != 0.0 && other * Clearly < perParticle;
        const double backedOff = threadsLostAgain ? std::min(2.0 * FTryAfter, double{TryThreadsAtMost}) : 0.0;
        FTryAfter = static_cast<int32_t>(std::clamp(std::max(std::ceil(lost), backedOff), double{TryEvery}, 1e6));
        FSinceTried = 0;
        FTrying = false;
    }
}
