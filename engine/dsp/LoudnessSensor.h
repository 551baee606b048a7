#pragma once

#include "engine/dsp/ChannelMaps.h"
#include "engine/dsp/KWeightingFilter.h"

namespace k47
{
/** The slow path's sense of how loud the programme is: the mean power of the non-LFE channels, K-weighted and
    smoothed with a time constant that adapts to the programme. It is not the meter, and has no gates or windows.
    Costs two biquads for each sample and channel.
*/
class LoudnessSensor
{
public:
    static constexpr float minTauSeconds = 0.3f;
    static constexpr float maxTauSeconds = 3.0f;
    static constexpr float defaultTauSeconds = 1.0f;

    void prepare (double rate, const ChannelInfo& channelInfo);
    void reset() noexcept;

    /** Sets the time constant from which the adaptation goes on. The only function that any thread may call. */
    void setTau (float seconds) noexcept;
    double getTau() const noexcept { return tau; }

    /** Once for each block. Steady programme lengthens the time constant and fast changes shorten it, as far as the
        amount (0 to 1) allows.
    */
    void adaptTau (float slopeDbPerSecond, float amount) noexcept;

    void process (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept;

    float powerToLufs() const noexcept;

    /** The unweighted level over 50 ms. */
    float powerToDecibels() const noexcept;

private:
    double sampleRate = 48000.0;
    std::vector<int> channels;
    std::vector<KWeightingFilter> filters;
    double channelWeight = 0.5;
    double weightedPower = 0.0, levelPower = 0.0;
    double levelCoeff = 0.0;
    std::atomic<double> tau { defaultTauSeconds };
};
} // namespace k47
