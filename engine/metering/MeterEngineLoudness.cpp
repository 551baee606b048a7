/*
 * Turns audio into loudness readings, and these into the Match gains. Input and output both pass
 * through measureLoudness, which settles a change of mode and pending resets before the integrator
 * hands its finished blocks to the push methods. Those add the block to the history and publish
 * the results, without testing for activity or requests themselves. The loudness range follows the
 * output alone.
 */
#include "engine/metering/MeterEngine.h"

namespace k47
{
namespace
{
// Blocks last 100 ms, so this makes one range value a second.
constexpr int blocksPerRangeValue = 10;

/** The Match gains approach this softly, and never reach it. */
constexpr float maxMatchDb = 18.0f;

constexpr int foldLoudnessChannels[] { ChannelSlotMap::left, ChannelSlotMap::right, ChannelSlotMap::centre,
                                       ChannelSlotMap::leftSurround, ChannelSlotMap::rightSurround };
} // namespace

template <typename OnBlock>
void MeterEngine::measureLoudness (LoudnessIntegrator& integrator,
                                   const juce::AudioBuffer<double>& buffer,
                                   int numSamples,
                                   OnBlock onBlock) noexcept
{
    // Requests and mode changes wait too, until the programme is active again.
    if (! active)
        return;

    // Has to precede the choice of channels, which goes by appliedMode.
    applyLayoutMode();

    const auto measured =
        appliedMode == Mode::fivePointOne ? std::span<const int> (foldLoudnessChannels) : channels.nonLfeChannels;

    carryOutResets();
    integrator.process (buffer, measured, numSamples, onBlock);
    carryOutResets(); // one that came meanwhile must not wait for a next block, which may never come
}

void MeterEngine::processInputLoudness (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept
{
    measureLoudness (inputLoudness, buffer, numSamples, [this] (double power) { pushInputBlock (power); });
}

void MeterEngine::processOutputLoudness (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept
{
    measureLoudness (outputLoudness, buffer, numSamples, [this] (double power) { pushOutputBlock (power); });
}

void MeterEngine::pushInputBlock (double power) noexcept
{
    inputLoudness.push (power);
    readings.inputIntegratedLufs = static_cast<float> (inputLoudness.getIntegratedLufs());
}

void MeterEngine::pushOutputBlock (double power) noexcept
{
    outputLoudness.push (power);
    readings.momentaryLufs = static_cast<float> (outputLoudness.getMomentaryLufs());
    readings.shortTermLufs = static_cast<float> (outputLoudness.getShortTermLufs());
    readings.integratedLufs = static_cast<float> (outputLoudness.getIntegratedLufs());

    lraDecimation = (lraDecimation + 1) % blocksPerRangeValue;

    // After a reset of all histories the first value comes with the 30th block, when the window is
    // full and the count returns to 0 for the third time.
    if (lraDecimation == 0 && outputLoudness.hasFullShortTermWindow())
    {
        loudnessRange.add (outputLoudness.getShortTermLufs());
        readings.loudnessRangeLu = static_cast<float> (loudnessRange.computeLoudnessRange());
    }
}

void MeterEngine::applyLayoutMode() noexcept
{
    // Input and output both come through here, but only the first call after a change sees a
    // difference, so the second does not wipe what the first has begun.
    if (std::exchange (appliedMode, requestedMode) != requestedMode)
        restartLoudness();
}

/** Forgets all that depends on the mode. */
void MeterEngine::restartLoudness() noexcept
{
    inputLoudness.resetFilters();
    outputLoudness.resetFilters();
    requestReset (History::allHistories);
    // Carried out at once, so that reset() leaves no request pending.
    carryOutResets();

    truePeakOversampler.reset();
    resetTruePeak();
}

//==============================================================================
float MeterEngine::getMatchDifference() const noexcept
{
    // Each is read just once, so that the test and the subtraction use the same values even if the
    // audio thread publishes in between.
    const auto input = inputIntegratedLufs(), output = integratedLufs();
    return input > noLevelDb && output > noLevelDb ? input - output : std::numeric_limits<float>::quiet_NaN();
}

bool MeterEngine::computeMatchGains() noexcept
{
    const auto difference = getMatchDifference();

    if (! std::isfinite (difference))
    {
        resetMatchGains();
        return false;
    }

    // With the input at -14 LUFS and the output at -20, the difference of 6 is limited to about
    // 5.8: the bypass gain becomes -5.8 dB and the output gain 0. With the levels swapped, the
    // output gets the -5.8 dB.
    const auto limited = maxMatchDb * std::tanh (difference / maxMatchDb);
    readings.outputMatchGainDb = std::min (limited, 0.0f);
    readings.bypassMatchGainDb = std::min (-limited, 0.0f);
    return true;
}

void MeterEngine::resetMatchGains() noexcept
{
    readings.outputMatchGainDb = readings.bypassMatchGainDb = 0.0f;
}
} // namespace k47
