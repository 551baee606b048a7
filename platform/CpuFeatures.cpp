#include "platform/CpuFeatures.h"

#ifdef _MSC_VER
#include <intrin.h>
#include <juce_core/juce_core.h>
#endif

namespace k47
{
bool canUseAvx2() noexcept
{
#ifdef _MSC_VER
    // The framework asks only the processor. The system must also save the wide registers when it switches threads.
    constexpr int xgetbvAvailable = 1 << 27;
    constexpr unsigned sseAndAvxSaved = 0b110;

    int registers[4] {};
    __cpuid (registers, 1);

    return juce::SystemStats::hasAVX2() && juce::SystemStats::hasFMA3() && (registers[2] & xgetbvAvailable) != 0
           && (_xgetbv (0) & sseAndAvxSaved) == sseAndAvxSaved;
#else
    // Not SystemStats::hasAVX2, which is always false under MinGW.
    __builtin_cpu_init();
    return __builtin_cpu_supports ("avx2") && __builtin_cpu_supports ("fma");
#endif
}
} // namespace k47
