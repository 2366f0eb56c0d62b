// The fast step's worker threads, which stay for the whole run, and the waits where two
// threads' bands meet.
#include "sim/FastStepParts.h"

#include <algorithm>

namespace {

// Tells the core that this thread spins on a load, so that the core lets its sibling
// run and leaves the loop without a misprediction penalty; elsewhere nothing.
inline void SpinPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield" ::: "memory");
#endif
}

constexpr auto WatchForNextTick = std::chrono::milliseconds(1);

}  // namespace

bool StepPool::Resize(int32_t threads)
{
    if (threads == static_cast<int32_t>(FWorkers.size()) + 1)
        return false;
    // Relaxed: the generation's release below publishes it.
    FStop.store(true, std::memory_order_relaxed);
    FGeneration.fetch_add(1, std::memory_order_release);
    FGeneration.notify_all();
    for (auto& w : FWorkers)
        w.Thread.join();
    FWorkers.clear();
    FStop.store(false, std::memory_order_relaxed);  // no worker runs now
    FWorkers = std::vector<Worker>(threads - 1);
    // A worker counts generations from now, not from when it first runs, so that
    // a run started before it gets going is not missed.
    const uint32_t now = FGeneration.load(std::memory_order_acquire);
    for (int32_t w = 0; w < threads - 1; ++w)
        FWorkers[w].Thread = std::thread([this, w, now] { Serve(w + 1, now); });
    return true;
}

std::chrono::steady_clock::duration StepPool::Run(int32_t bands)
{
    FMain.Waited = {};
    for (Worker& w : FWorkers)
        w.Space.Waited = {};
    // Relaxed: the generation's release below publishes both, with the tick's plan.
    FBands.store(bands, std::memory_order_relaxed);
    FPending.store(bands - 1, std::memory_order_relaxed);
    // Release: the workers' acquire of the new generation sees the cell copies, the
    // movers, the bands, the kernels and the per-tick values prepared for this tick.
    FGeneration.fetch_add(1, std::memory_order_release);
    FGeneration.notify_all();
    FOwner.MoveBand(0, FMain);
    // Acquire: pairs with each worker's release of its count, so that its movers are
    // seen before they are stored back and before the next tick rewrites the copies.
    for (int32_t left; (left = FPending.load(std::memory_order_acquire)) != 0;)
        FPending.wait(left, std::memory_order_acquire);
    std::chrono::steady_clock::duration waited = FMain.Waited;
    for (const Worker& w : FWorkers)
        waited += w.Space.Waited;
    return waited;
}

void StepPool::Serve(int32_t band, uint32_t seen)
{
    // With no more threads than cores, a worker watches for the next tick for a while
    // before it sleeps: a sleeping thread wakes about 50 microseconds after it is called,
    // a sixtieth of a tick at 20 000 points, while the next tick of a step called in a
    // loop comes within half a millisecond at such counts.
    const bool watch = static_cast<int32_t>(FWorkers.size()) < DefaultStepThreads();
    for (;;) {
        if (watch) {
            const auto until = std::chrono::steady_clock::now() + WatchForNextTick;
            for (int spins = 1; FGeneration.load(std::memory_order_relaxed) == seen; ++spins) {
                if (spins % 64 == 0 && std::chrono::steady_clock::now() > until)
                    break;
                SpinPause();
            }
        }
        // Acquire: pairs with the release in Run and Resize (see there).
        FGeneration.wait(seen, std::memory_order_acquire);
        seen = FGeneration.load(std::memory_order_acquire);
        if (FStop.load(std::memory_order_relaxed))
            return;
        if (band < FBands.load(std::memory_order_relaxed)) {
            FOwner.MoveBand(band, FWorkers[band - 1].Space);
            // Release: hands this band's moved particles to the waiting caller; acquire
            // as well, so that the last one's notify follows every other worker's work.
            if (FPending.fetch_sub(1, std::memory_order_acq_rel) == 1)
                FPending.notify_one();
        }
    }
}

// Whether the cells of `column` next to `row` hold no unmoved particle below i.
bool TFastStep::MovedBelow(int32_t column, int32_t row, int32_t i) const
{
    for (int32_t r = std::max(row - 1, 0); r <= std::min(row + 1, GridCells - 1); ++r) {
        // Acquire: pairs with the release in MoveBand, so that the neighbours' new
        // positions in the cell copies are seen once their progress is.
        if (Progress[column][r].Next.load(std::memory_order_acquire) < i)
            return false;
    }
    return true;
}

// Whether the particle Movers[k], at a band's edge, has a neighbour across it with a
// lower index that has not moved yet.
bool TFastStep::MustWait(int32_t k) const
{
    const Mover& m = Movers[k];
    const int32_t i = BandList[k];
    return (WaitLeft[m.CellX] && !MovedBelow(m.CellX - 1, m.CellY, i)) ||
           (WaitRight[m.CellX] && !MovedBelow(m.CellX + 1, m.CellY, i));
}

// Waits until the cells of `column` next to `row` hold no unmoved particle below i, and
// adds the time that took to s.Waited.
void TFastStep::WaitForCells(int32_t column, int32_t row, int32_t i, Scratch& s) const
{
    if (MovedBelow(column, row, i))
        return;
    const auto from = std::chrono::steady_clock::now();
    for (int spins = 1; !MovedBelow(column, row, i); ++spins) {
        if (spins < 256)
            SpinPause();
        else
            std::this_thread::yield();  // more threads than cores: let the others run
    }
    s.Waited += std::chrono::steady_clock::now() - from;
}
