/*
 * Applies the soft-clip kernel in place to each channel, with the knee centred on the ceiling.
 */
#include "engine/dsp/SoftClipper.h"

#include "engine/dsp/simd/Kernels.h"

namespace k47
{
void SoftClipper::process (juce::AudioBuffer<double>& buffer, int numSamples) const noexcept
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        simd::kernels().softClip ({ ceilingDb, kneeWidthDb }, buffer.getWritePointer (channel), numSamples);
}
} // namespace k47
