/*
 * Takes the peaks of each buffer into the held readings, and follows the correlation and the gain
 * reduction. The processing methods do nothing while the programme is not active, except the one
 * for the true peak, which keeps its oversampler running. Results go straight into the shared
 * readings, where other threads pick them up.
 */
#include "engine/metering/MeterEngine.h"

#include "engine/dsp/GainReduction.h"

namespace k47
{
void MeterEngine::processInputPeaks (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept
{
    if (! active)
        return;

    auto& [left, right] = inputPeaks;
    left.raise (findPeak (buffer, 0, numSamples));
    right.raise (findPeak (buffer, rightChannelOf (buffer), numSamples));
}

// The Trim is one constant factor, so applying it to the peak gives the same result as applying it
// to every sample.
void MeterEngine::processOutputPeak (const juce::AudioBuffer<double>& oversampled, int numOversampled) noexcept
{
    if (! active)
        return;

    // In single precision, so that a signal clipped at 0 dB is no over for a rounding error.
    const auto trimmed = static_cast<float> (findPeak (oversampled, numOversampled) * dbToAmplitude (trimDb));
    outputPeak.raise (trimmed);

    // Exactly 0 dB is not yet an over. The flag then stays up until clearOverFlag, however quiet
    // the later blocks are.
    if (trimmed > 1.0f)
        readings.overFlag = true;
}

void MeterEngine::processSamplePeaks (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept
{
    if (! active)
        return;

    samplePeak.raise (findPeak (buffer, numSamples));

    for (const auto channel : channels.lfeChannels)
        lfePeak.raise (findPeak (buffer, channel, numSamples));
}

void MeterEngine::processPeak (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept
{
    if (active)
        peak.raise (findPeak (buffer, numSamples));
}

void MeterEngine::processTruePeak (const juce::AudioBuffer<double>& foldDown, int numSamples) noexcept
{
    const auto numOversampled = truePeakOversampler.processUp (foldDown, numSamples);
    truePeak.raise (findPeak (truePeakOversampler.getBuffer8x(), numOversampled));
}

void MeterEngine::processCorrelation (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept
{
    if (active)
        readings.correlation = correlationMeter.process (buffer.getReadPointer (0),
                                                         buffer.getReadPointer (rightChannelOf (buffer)), numSamples);
}

/** The fast reading holds a peak for a while and then falls, but never below the current reduction. */
void MeterEngine::updateGainReduction (float slowDb, float fastDb, int numSamples) noexcept
{
    if (! active)
        return;

    // An equal value renews the hold as well, so a steady reduction never starts to fall.
    if (fastDb >= grHeld)
    {
        grHeld = fastDb;
        grHoldCounter = grHoldSamples;
    }
    else
    {
        // The block is split into what is left of the hold and the rest. With 100 samples of hold
        // left and a block of 512, only 412 samples count towards the fall.
        const auto heldSamples = std::min (grHoldCounter, numSamples);
        grHoldCounter -= heldSamples;
        grHeld = std::max (grHeld - static_cast<float> (numSamples - heldSamples) * grDecayPerSample, fastDb);
    }

    // Uses the current fastDb and not grHeld, which would add the slow reduction of now to a fast
    // one from earlier.
    raiseTo (readings.grMaxDb, slowDb + fastDb);
    readings.grSlowDb = slowDb;
    readings.grFastDb = grHeld;
}

float MeterEngine::getPeakToLoudnessRatio() const noexcept
{
    const auto peakLevel = outputPeakDb(), loudness = integratedLufs();
    // A peak of -1 dB over a loudness of -14 LUFS gives 13.
    return peakLevel > noLevelDb && loudness > noLevelDb ? peakLevel - loudness : 0.0f;
}
} // namespace k47
