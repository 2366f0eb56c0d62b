// The processors that stood free (TFreeProcessors), from the counts the system keeps
// for each processor.
#include "sim/ThreadChoice.h"

#include <chrono>
#include <cstdio>

#if defined(__linux__)
#include <sched.h>
#include <unistd.h>
#endif

namespace {

#if defined(__linux__)

// /proc/stat counts each processor's time by kind in clock ticks (a hundredth of a second
// as a rule): "cpuN user nice system idle iowait ...". Free here is idle, waiting for
// the disk, or running niced programs, on the processors this process may run on.
class TProcStatFree final : public TFreeProcessors {
public:
    void Start() override
    {
        FStarted = Read(FFreeAtStart);
        FStart = std::chrono::steady_clock::now();
    }

    double SinceStart() override
    {
        double free = 0.0;
        const double stretch = std::chrono::duration<double>(std::chrono::steady_clock::now() - FStart).count();
        if (!FStarted || stretch < ShortestStretch || !Read(free))
            return -1.0;
        return (free - FFreeAtStart) / stretch;
    }

private:
    // Ten clock ticks: the counts' resolution makes a shorter stretch read up to a
    // whole processor wrong.
    static constexpr double ShortestStretch = 0.1;

    // The free seconds of the processors this process may run on, summed since boot.
    static bool Read(double& seconds)
    {
        cpu_set_t allowed;
        const long tick = sysconf(_SC_CLK_TCK);
        if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || tick <= 0)
            return false;
        std::FILE* stat = std::fopen("/proc/stat", "r");
        if (!stat)
            return false;
        unsigned long long ticks = 0;
        int counted = 0;
        char line[512];
        while (std::fgets(line, sizeof line, stat)) {
            int cpu = -1;
            unsigned long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0;
            if (std::sscanf(line, "cpu%d %llu %llu %llu %llu %llu", &cpu, &user, &nice, &system, &idle, &iowait) == 6 &&
                cpu >= 0 && cpu < CPU_SETSIZE && CPU_ISSET(cpu, &allowed)) {
                ticks += nice + idle + iowait;
                ++counted;
            }
        }
        std::fclose(stat);
        seconds = static_cast<double>(ticks) / static_cast<double>(tick);
        return counted > 0;
    }

    bool FStarted = false;
    double FFreeAtStart = 0.0;
    std::chrono::steady_clock::time_point FStart;
};

#endif

}  // namespace

std::unique_ptr<TFreeProcessors> SystemFreeProcessors()
{
#if defined(__linux__)
    return std::make_unique<TProcStatFree>();
#else
    return nullptr;
#endif
}
