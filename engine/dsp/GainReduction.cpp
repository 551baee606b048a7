/*
 * Finds peak levels and turns a set of channels down together, leaving the sample loops to the
 * simd kernels. One function gathers a single level for each sample across the listed channels;
 * another takes a reduction in dB for each sample and multiplies the resulting gains into those
 * channels. Since they share one gain at each sample, the balance between them does not shift.
 */
#include "engine/dsp/GainReduction.h"

#include "engine/dsp/simd/Kernels.h"

namespace k47
{
double findPeak (const juce::AudioBuffer<double>& buffer, int channel, int numSamples) noexcept
{
    return simd::kernels().peak (buffer.getReadPointer (channel), numSamples);
}

double findPeak (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept
{
    double peak = 0.0;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        peak = std::max (peak, findPeak (buffer, channel, numSamples));

    return peak;
}

void findLargestMagnitudes (const juce::AudioBuffer<double>& buffer,
                            std::span<const int> channels,
                            std::span<double> levels) noexcept
{
    // The kernel raises levels that are already there, so they must start at zero. With no
    // channels listed they stay zero.
    std::ranges::fill (levels, 0.0);

    for (const auto channel : channels)
        simd::kernels().raiseToMagnitudes (levels.data(), buffer.getReadPointer (channel),
                                           static_cast<int> (levels.size()));
}

double applyGainReduction (juce::AudioBuffer<double>& buffer,
                           std::span<const int> channels,
                           std::span<double> reductionsDb) noexcept
{
    const auto& kernels = simd::kernels();
    const auto numSamples = static_cast<int> (reductionsDb.size());
    const auto largestDb = kernels.peak (reductionsDb.data(), numSamples);

    // A block that never exceeds 0.001 dB keeps its audio as it is, and its reductions stay in dB.
    if (largestDb <= negligibleReductionDb)
        return 0.0;

    // The gains overwrite the reductions in place, so the largest one has to be read before this.
    auto* gains = reductionsDb.data();
    kernels.reductionsToGains (gains, numSamples, negligibleReductionDb);

    for (const auto channel : channels)
        kernels.multiply (buffer.getWritePointer (channel), gains, numSamples);

    return largestDb;
}
} // namespace k47
