#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

// What the gain stages share: finding levels, and applying a reduction to linked channels.

namespace k47
{
/** Gain reduction is a positive number of dB. This much or less is not applied. */
inline constexpr double negligibleReductionDb = 0.001;

/** The largest magnitude among the first samples of one channel. */
double findPeak (const juce::AudioBuffer<double>& buffer, int channel, int numSamples) noexcept;

/** The largest magnitude among the first samples of all channels. */
double findPeak (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept;

/** Fills each level with the largest magnitude that the listed channels have at its index. */
void findLargestMagnitudes (const juce::AudioBuffer<double>& buffer,
                            std::span<const int> channels,
                            std::span<double> levels) noexcept;

/** Turns the listed channels down by one reduction for each sample, and returns the largest one applied.
    The reductions are used up.
*/
double applyGainReduction (juce::AudioBuffer<double>& buffer,
                           std::span<const int> channels,
                           std::span<double> reductionsDb) noexcept;
} // namespace k47
