/*
 * Follows the largest magnitude of the non-LFE channels sample by sample, then updates a gain once
 * for each block from where the envelope ends. Both the envelope and the gain carry over from
 * block to block until a reset.
 */
#include "engine/dsp/PeakEnvelopeRider.h"

#include "engine/dsp/Levels.h"

namespace k47
{
void PeakEnvelopeRider::prepare (double hostRate, const ChannelInfo& channelInfo)
{
    constexpr double decaySeconds = 0.02;

    sampleRate = hostRate;
    channels = channelInfo.nonLfeChannels;
    decayCoeff = decayPerSample (decaySeconds, hostRate);
    reset();
}

void PeakEnvelopeRider::setAmount (float amount) noexcept
{
    const double energy = std::clamp (amount, 0.0f, 1.0f);
    rate = juce::jmap (energy, 0.1, 1.0);
    range = juce::jmap (energy, 0.05, 0.5);
}

void PeakEnvelopeRider::process (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept
{
    const auto* const* samples = buffer.getArrayOfReadPointers();
    auto level = envelope;

    for (int i = 0; i < numSamples; ++i)
    {
        double magnitude = 0.0;

        for (const auto channel : channels)
            magnitude = std::max (magnitude, std::abs (samples[channel][i]));

        // A louder sample is taken over at once; otherwise the envelope decays with a 20 ms time
        // constant.
        level = magnitude > level ? magnitude : level * decayCoeff;
    }

    envelope = level;

    const auto excessDb = std::max (amplitudeToDb (envelope) - targetDb, 0.0);
    // The step grows with the block's duration: 480 samples at 48 kHz, a rate of 1 and 2 dB of
    // excess take off 0.02 dB. The sum stops at -range.
    gainDb = std::max (gainDb - numSamples / sampleRate * rate * excessDb, -range);
}
} // namespace k47
