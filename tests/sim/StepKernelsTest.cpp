// The fast step can name every kernel target the build compiles: a newer Highway that
// compiles a target the kernel table leaves out would otherwise never run it, nor list it
// in the runner's --simd list.

#include "sim/StepKernels.h"
#include "sim/FastStep.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StepKernels, EveryCompiledTargetHasItsKernels)
{
    int64_t covered = 0;
    for (const TStepKernels& k : CompiledStepKernels())
        covered |= k.Target;
    const int64_t compiled = HighwayCompiledTargets();
    for (int bit = 0; bit < 63; ++bit) {
        const int64_t target = int64_t{1} << bit;
        if (compiled & target) {
            EXPECT_TRUE(covered & target) << "Highway target bit " << bit << " is compiled but has no kernels";
        }
    }
    EXPECT_EQ(covered & ~compiled, 0) << "kernels for a target Highway did not compile";
}

// What --simd list prints: every runnable set, by a name StepTargetNamed finds again.
TEST(StepKernels, EveryRunnableSetIsAListedTarget)
{
    for (const TStepKernels& k : RunnableStepKernels()) {
        EXPECT_EQ(StepTargetNamed(k.Name).Target, k.Target) << k.Name;
        EXPECT_NE(std::string(k.Name), "") << k.Target;
    }
}

}  // namespace
