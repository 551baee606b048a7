/*
 * Sets the meters up and clears them, whichever thread asks. A reset of loudness sets bits in
 * requestedResets and clears the readings shown; the audio thread later takes the bits in
 * carryOutResets, clears the histories and then the same readings again. The peaks, the over flag
 * and the maximum gain reduction are reset directly, without a request.
 */
#include "engine/metering/MeterEngine.h"

namespace k47
{
namespace
{
constexpr double grHoldSeconds = 0.5;
constexpr double grDecayDbPerSecond = 20.0;
} // namespace

void MeterEngine::prepare (double sampleRate, const ChannelInfo& channelInfo, int maximumBlockSize)
{
    channels = channelInfo;
    readings.hasLfe = ! channelInfo.lfeChannels.empty();

    // The same integrators serve both modes, so they need room for the fold-down even where the
    // layout has fewer channels.
    for (auto* integrator : { &inputLoudness, &outputLoudness })
        integrator->prepare (sampleRate, std::max (channelInfo.numNonLfe(), numFoldChannels));

    loudnessRange.prepare();
    truePeakOversampler.prepare (std::max (1, maximumBlockSize), numFoldChannels);
    correlationMeter.prepare (sampleRate);

    // At 48 kHz the hold lasts 24000 samples, and the fall after it is about 0.00042 dB a sample.
    grHoldSamples = juce::roundToInt (grHoldSeconds * sampleRate);
    grDecayPerSample = static_cast<float> (grDecayDbPerSecond / sampleRate);

    reset();
}

void MeterEngine::reset() noexcept
{
    resetReadings();
    restartLoudness();
    // Must follow the two calls above: both request a reset of the integration, which raises this
    // flag and would have the editor switch Match off.
    matchOffRequest = false;

    correlationMeter.reset();
    readings.correlation = 1.0f;

    grHeld = 0.0f;
    grHoldCounter = 0;
    readings.grSlowDb = readings.grFastDb = 0.0f;
}

//==============================================================================
void MeterEngine::resetInputPeaks() noexcept
{
    resetInputPeak (Side::left);
    resetInputPeak (Side::right);
}

void MeterEngine::resetIntegrated() noexcept
{
    requestReset (History::integration);
}

void MeterEngine::resetLoudnessRange() noexcept
{
    requestReset (History::range);
}

void MeterEngine::resetReadings() noexcept
{
    resetInputPeaks();
    resetOutputPeak();
    clearOverFlag();
    resetSamplePeak();
    resetLfePeak();
    resetPeak();
    resetGainReductionMax();
    requestReset (History::allHistories);
}

void MeterEngine::requestReset (unsigned histories) noexcept
{
    // The request comes first: should the audio thread publish an old value after we have cleared it, it is then sure
    // to find the request before its block ends, and clears the reading again.
    requestedResets |= histories;
    clearReadingsOf (histories);

    // The Match gains come from the integrated loudness, so they lose their basis along with it.
    if ((histories & History::integration) != 0)
    {
        resetMatchGains();
        matchOffRequest = true;
    }
}

void MeterEngine::carryOutResets() noexcept
{
    if (requestedResets == 0)
        return;

    // Reads and clears the bits in one step. A request that arrives after the test above is still
    // included, and one that arrives after this line stays for the next call.
    const auto histories = requestedResets.exchange (0);

    for (auto* integrator : { &inputLoudness, &outputLoudness })
    {
        if ((histories & History::windows) != 0)
            integrator->resetWindow();

        if ((histories & History::integration) != 0)
            integrator->resetIntegration();
    }

    if ((histories & History::range) != 0)
    {
        loudnessRange.reset();
        // The next range value is then due ten blocks on, provided that the short-term window is
        // full by that time.
        lraDecimation = 0;
    }

    clearReadingsOf (histories);
}

void MeterEngine::clearReadingsOf (unsigned histories) noexcept
{
    if ((histories & History::windows) != 0)
        readings.momentaryLufs = readings.shortTermLufs = noLevelDb;

    if ((histories & History::integration) != 0)
        readings.integratedLufs = readings.inputIntegratedLufs = noLevelDb;

    if ((histories & History::range) != 0)
        readings.loudnessRangeLu = 0.0f;
}
} // namespace k47
