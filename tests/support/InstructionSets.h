#pragma once

#include "engine/dsp/simd/Kernels.h"

#include <gtest/gtest.h>

namespace k47::test
{
/** Runs a check once with the kernels of each instruction set that this machine has. */
template <typename Check>
void forEachInstructionSet (Check check)
{
    for (const auto set : { simd::InstructionSet::sse2, simd::InstructionSet::avx2 })
    {
        SCOPED_TRACE (set == simd::InstructionSet::sse2 ? "SSE2" : "AVX2");

        if (simd::useInstructionSet (set))
            check();
    }

    simd::useBestInstructionSet();
}
} // namespace k47::test
