// The choice between one thread and several for the fast step's tick (ChooseThreads):
// the time a particle took on each lately, and when to try the one not taken.
#include "sim/FastStepParts.h"

#include <algorithm>
#include <cmath>

// The choice between one thread and several (ChooseThreads). TryEvery: the fewest ticks
// between two trials of the choice not taken. TrialShare: a trial that lost may cost at
// most this share of the time run until the next one, so that where one choice is far
// slower (threads that lose their core can take a hundred times longer) it is tried
// seldom. Recent: how much the last tick counts against the ones before. Clearly: how
// much faster one thread must have been to be taken.
constexpr int32_t TryEvery = 50;
constexpr double TrialShare = 0.02;
constexpr double Recent = 0.25;
constexpr double Clearly = 1.1;

// The bands for this tick: those planned, or one while one was clearly faster lately.
// On several threads, one is tried only after a tick in which they spent much of their
// time waiting for each other (TStepSettings::TryOneThreadFrom), which is how another
// program taking a core shows, so that a quiet machine seldom pays for a one-thread
// tick. On one thread, several are tried again when due, so that the end of that
// program is seen.
int32_t TFastStep::ChooseBands(int32_t bands, double tryOneFrom)
{
    const double one = PerParticle[0], several = PerParticle[1];
    if (several == 0.0)
        return bands;  // the threads first
    const bool oneFaster = one != 0.0 && one * Clearly < several;
    const bool due = ++SinceTried >= TryAfter;
    if (!due || (!oneFaster && Waiting < tryOneFrom))
        return oneFaster ? 1 : bands;
    Trying = true;
    return oneFaster ? bands : 1;
}

void TFastStep::Timed(int32_t bands, int32_t count, std::chrono::steady_clock::duration took,
                      std::chrono::steady_clock::duration waited)
{
    const double perParticle = std::chrono::duration<double>(took).count() / count;
    double& kept = PerParticle[bands > 1 ? 1 : 0];
    // A tried choice was last timed long ago: its new time replaces the old one.
    kept = kept == 0.0 || Trying ? perParticle : Recent * perParticle + (1.0 - Recent) * kept;
    if (bands > 1)
        Waiting = std::chrono::duration<double>(waited) / (took * bands);
    if (Trying) {
        const double other = PerParticle[bands > 1 ? 0 : 1];
        const double lost = other == 0.0 ? 0.0 : (perParticle - other) / (TrialShare * other);
        TryAfter = static_cast<int32_t>(std::clamp(std::ceil(lost), double{TryEvery}, 1e6));
        SinceTried = 0;
        Trying = false;
    }
}
