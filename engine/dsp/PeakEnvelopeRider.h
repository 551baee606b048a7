#pragma once

#include "engine/dsp/ChannelMaps.h"

namespace k47
{
/** Watches the output's peak envelope, and sums up a small negative gain for as long as that stands above the target.
    It leaves the audio alone: the slow path adds the gain to its own target. By design the gain never recovers.
*/
class PeakEnvelopeRider
{
public:
    void prepare (double hostRate, const ChannelInfo& channelInfo);
    void reset() noexcept { envelope = gainDb = 0.0; }

    /** More energy (0 to 1) rides faster, and up to 0.5 dB deep instead of 0.05 dB. */
    void setAmount (float amount) noexcept;
    void setTargetDb (double newTargetDb) noexcept { targetDb = newTargetDb; }

    void process (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept;

    double getGainDb() const noexcept { return gainDb; }

private:
    double sampleRate = 48000.0;
    std::vector<int> channels;
    double envelope = 0.0, decayCoeff = 0.0;
    double gainDb = 0.0, targetDb = -1.0;
    double rate = 0.5;    ///< dB per second, for each dB of excess
    double range = 0.275; ///< dB
};
} // namespace k47
