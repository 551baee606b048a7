/*
 * Sizes and resets every stage, buffer and counter of the audio path for a rate, a block size and
 * a channel layout, and resets the running state again on release. The order in prepareToPlay
 * matters: the channels are described first because the stages are prepared from them, and the
 * stabiliser is prepared before it is asked for its step length.
 */
#include "engine/PluginProcessor.h"

namespace k47
{
namespace
{
constexpr double controlStepsPerSecond = 1000.0;
constexpr double inputFollowerSeconds = 0.3;
constexpr double limitingHoldSeconds = 0.08;
} // namespace

void PluginProcessor::prepareToPlay (double sampleRate, int maximumBlockSize)
{
    // Sends every current value through parameterChanged, so that processing does not depend on a
    // change having been notified before.
    for (const auto& info : parameterTable)
        parameterChanged (info.id, *parameters.getRawParameterValue (info.id));

    describeChannels();

    // Without a rate there is nothing to prepare for, and blocks pass unchanged.
    preparedBlockSize = sampleRate > 0.0 ? std::max (1, maximumBlockSize) : 0;

    // A block size below 1 has been raised to 1, so zero here can only come from the rate.
    if (preparedBlockSize == 0)
        return;

    const auto oversampledRate = Oversampler::factor * sampleRate;
    const auto oversampledSize = Oversampler::factor * preparedBlockSize;

    oversampler.prepare (preparedBlockSize, channelInfo.totalChannels);
    limiter.prepare (oversampledRate, channelInfo, oversampledSize);
    stabiliser.prepare (sampleRate, controlStepsPerSecond);
    slopeDetector.prepare (oversampledRate);
    loudnessSensor.prepare (sampleRate, channelInfo);
    rider.prepare (sampleRate, channelInfo);
    meters.prepare (sampleRate, channelInfo, preparedBlockSize);

    doubleBuffer.setSize (channelInfo.totalChannels, preparedBlockSize);
    inputFold51.setSize (numFoldChannels, preparedBlockSize);
    outputFold51.setSize (numFoldChannels, preparedBlockSize);
    // One entry for each oversampled sample of the longest piece; the audio code takes its spans
    // from the front of these.
    sideChain.assign (static_cast<size_t> (oversampledSize), 0.0);
    slowReductionDb.assign (sideChain.size(), 0.0);

    inputFollowerCoeff = 1.0 - decayPerSample (inputFollowerSeconds, sampleRate);
    inputFollowerState = {};
    inputLevelLeftDb = inputLevelRightDb = noLevelDb;

    // Counted in oversampled samples: 48 samples to a step and a factor of 8 make 384.
    controlStepSamples = Oversampler::factor * stabiliser.getStepsPerUpdate();
    resetSlowPath();

    limitingHoldSamples = juce::roundToInt (sampleRate * limitingHoldSeconds);
    limitingHoldCounter = 0;
    limiting = false;
}

// The prepared size and the buffers stay, so a block that still arrives is processed.
void PluginProcessor::releaseResources()
{
    oversampler.reset();
    limiter.reset();
    stabiliser.reset();
    slopeDetector.reset();
    loudnessSensor.reset();
    rider.reset();
    meters.reset();
    resetSlowPath();
}

void PluginProcessor::resetSlowPath() noexcept
{
    controlCounter = 0;
    // Equal targets make the first line flat at 0 dB until the first control step.
    previousSlowTarget = currentSlowTarget = 0.0f;
    slowGainReductionOut = fastGainReductionPeak = 0.0f;
}

//==============================================================================
juce::AudioChannelSet PluginProcessor::getMainLayout() const
{
    return getBusCount (true) > 0 ? getChannelLayoutOfBus (true, 0) : juce::AudioChannelSet();
}

void PluginProcessor::describeChannels()
{
    const auto layout = getMainLayout();
    channelInfo = makeChannelInfo (layout);

    // A layout without any channel besides the LFE is replaced by a plain numbering of all input
    // channels.
    if (channelInfo.nonLfeChannels.empty())
        channelInfo = makeIdentityChannelInfo (getTotalNumInputChannels());

    channelSlots = mapChannelSlots (layout);
    meterReference51Allowed = hasChannelsBeyondFivePointOne (layout);
}

juce::String PluginProcessor::getChannelLayoutName() const
{
    return describeLayout (getMainLayout());
}

bool PluginProcessor::setMeterReference51 (bool requested)
{
    // The choice is stored as it took effect: asking for the fold in stereo stores false and
    // returns false, while switching it off always succeeds.
    const auto effective = requested && meterReference51Allowed;
    meterReference51 = effective;
    setExtraProperty (effective, ExtraKey::meterReference51);
    return effective == requested;
}
} // namespace k47
