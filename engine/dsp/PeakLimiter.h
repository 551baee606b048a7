#pragma once

#include "engine/dsp/ChannelMaps.h"

#include <span>

namespace k47
{
/** A linked, feed-forward peak limiter with a soft knee, for the oversampled signal. LFE channels pass untouched.
    Costs a logarithm and a power for each sample while it works, whatever the number of channels.
*/
class PeakLimiter
{
public:
    void prepare (double rate, const ChannelInfo& channelInfo, int maximumBlockSize);
    void reset() noexcept { gainReductionState = 0.0; }

    /** More grip (0 to 1) lowers the threshold under the ceiling, narrows the knee and shortens the release. */
    void setParameters (float grip, float ceilingDb) noexcept;

    /** Limits as many samples as there are levels, each the largest magnitude of the limited channels.
        Returns the block's largest gain reduction in dB.
    */
    float process (juce::AudioBuffer<double>& buffer, std::span<const double> levels) noexcept;

private:
    double sampleRate = 384000.0;
    std::vector<int> channels;
    double thresholdDb = -1.0, kneeWidthDb = 3.0;
    double attackCoeff = 0.0, releaseCoeff = 0.0;
    double gainReductionState = 0.0;
    std::vector<double> reductionsDb;
};
} // namespace k47
