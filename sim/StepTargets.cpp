// The kernels' instruction sets this processor runs, by value and by name, and the
// threads the program uses unless told otherwise.
#include "sim/FastStepParts.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

// Looks up kernel sets only among those RunnableStepKernels returns, so no target this processor
// cannot run is handed out. Target 0 means the best set; an unknown name also yields 0, while an
// unknown nonzero target throws.
TStepKernels FastStepParts::KernelsFor(int64_t target)
{
    const std::vector<TStepKernels> runnable = RunnableStepKernels();
    // The list is best first and ends with the scalar set, so front() exists.
    if (target == 0)
        return runnable.front();
    for (const TStepKernels& k : runnable)
        if (k.Target == target)
            return k;
    throw std::invalid_argument("the fast step's target " + std::to_string(target) + " does not run on this processor");
}

std::vector<TStepTarget> StepTargets()
{
    std::vector<TStepTarget> targets;
    for (const TStepKernels& k : RunnableStepKernels())
        targets.push_back(TStepTarget{k.Target, k.Name});
    return targets;
}

TStepTarget StepTargetNamed(std::string_view name)
{
    const auto same = [](std::string_view a, std::string_view b) {
        // Sizes are compared first because std::equal reads b as far as a reaches.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const TStepTarget& t : StepTargets())
        if (same(t.Name, name))
            return t;
    return TStepTarget{0, ""};
}

TStepTarget StepTargetFor(const TStepSettings& settings)
{
    const TStepKernels k = KernelsFor(settings.Target);
    return TStepTarget{k.Target, k.Name};
}

int32_t DefaultStepThreads()
{
    // The count may be 0 when unknown, which gives one thread; more than MaxBands is cut to
    // MaxBands.
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int32_t>(std::min<unsigned>(n, MaxBands));
}
