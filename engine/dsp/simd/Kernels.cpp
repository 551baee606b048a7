/*
 * Keeps a pointer to the kernel table in use, chosen by CPU at start-up and replaceable while
 * running.
 */
#include "engine/dsp/simd/Kernels.h"

#include "platform/CpuFeatures.h"

#include <atomic>

namespace k47::simd
{
namespace
{
const Kernels* findBestKernels() noexcept
{
    return canUseAvx2() ? &avx2Kernels : &sse2Kernels;
}

std::atomic<const Kernels*> kernelsInUse { findBestKernels() };
} // namespace

const Kernels& kernels() noexcept
{
    // Relaxed order is enough, since the tables are constants initialised before the program runs.
    return *kernelsInUse.load (std::memory_order_relaxed);
}

bool useInstructionSet (InstructionSet set) noexcept
{
    if (set == InstructionSet::avx2 && ! canUseAvx2())
        return false;

    kernelsInUse = set == InstructionSet::avx2 ? &avx2Kernels : &sse2Kernels;
    return true;
}

void useBestInstructionSet() noexcept
{
    kernelsInUse = findBestKernels();
}
} // namespace k47::simd
