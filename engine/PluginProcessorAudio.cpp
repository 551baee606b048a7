/*
 * Cuts each host buffer into pieces that fit the prepared buffers and runs them, in double
 * precision, through one chain: gain, loudness sensing, limiting, slow reduction and clipping at
 * the oversampled rate, then trim. Bypass skips the chain but still measures the input. The
 * limiter's reduction feeds the slow path within the same piece, while the rider's gain that the
 * slow path reads was last updated by an earlier one. The control counter and both slow targets
 * carry over, so the place where a host cuts its blocks does not restart the slow path. Until
 * prepareToPlay has run, buffers pass untouched.
 */
#include "engine/PluginProcessor.h"

#include "engine/dsp/GainReduction.h"
#include "engine/dsp/simd/Kernels.h"

// The audio thread. Nothing in this file allocates or locks.

namespace k47
{
namespace
{
/** +120 dBFS: far beyond any programme, yet no square or sum of it can overflow. */
constexpr double largestInput = 1.0e6;

/** With the transport stopped, a block that peaks above this still counts as programme. */
constexpr double activityThreshold = 1.0e-5;

/** The slow path holds the programme's loudness this far under the ceiling. */
constexpr float loudnessHeadroomDb = 16.0f;
// Compared with the level in dB, not with the loudness in LUFS. Below it a control step asks for
// no reduction.
constexpr float programmeGateDb = -60.0f;
constexpr float maxDriveDb = 2.0f;

/** The limiter counts as working from this much reduction on. */
constexpr float limitingThresholdDb = 1.5f;

float percentToAmount (float percent) noexcept
{
    return std::clamp (percent / 100.0f, 0.0f, 1.0f);
}

void applyGainDb (juce::AudioBuffer<double>& block, float gainDb) noexcept
{
    constexpr float unityTolerance = 1.0e-6f;

    // A gain this close to 1, about 0.00001 dB either way, is skipped, so 0 dB leaves the samples
    // exactly as they were.
    if (const auto gain = juce::Decibels::decibelsToGain (gainDb); std::abs (gain - 1.0f) > unityTolerance)
        block.applyGain (gain);
}

/** One NaN would live on in every recursive filter. */
void makeFinite (juce::AudioBuffer<double>& block) noexcept
{
    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        simd::kernels().makeFinite (block.getWritePointer (channel), block.getNumSamples(), largestInput);
}

template <typename From, typename To>
void convert (const juce::AudioBuffer<From>& source, juce::AudioBuffer<To>& destination) noexcept
{
    for (int channel = 0; channel < source.getNumChannels(); ++channel)
    {
        const auto* samples = source.getReadPointer (channel);
        std::transform (samples, samples + source.getNumSamples(), destination.getWritePointer (channel),
                        [] (From sample) { return static_cast<To> (sample); });
    }
}

// An envelope of 0.5 gives about -6 dB, and one of 1e-9, which is -180 dB, is held at -150. The
// test for silence also keeps zero out of the logarithm.
float inputLevelDb (double envelope) noexcept
{
    constexpr double silence = 1.0e-12;
    constexpr double lowestDb = -150.0;
    return envelope <= silence ? noLevelDb : static_cast<float> (std::max (20.0 * std::log10 (envelope), lowestDb));
}
} // namespace

//==============================================================================
/** Hands out the buffer in views no longer than the prepared block size, and none that was not prepared for. */
template <typename Sample, typename ProcessPiece>
void PluginProcessor::forEachPiece (juce::AudioBuffer<Sample>& buffer, ProcessPiece processPiece) noexcept
{
    const auto numChannels = channelInfo.totalChannels;

    // Past this point the code may rely on at least one channel, as updateInputLevels does when it
    // reads channel 0.
    if (preparedBlockSize == 0 || numChannels == 0 || buffer.getNumChannels() < numChannels)
        return;

    // With 512 samples prepared, a buffer of 1200 goes out as 512, 512 and 176. The views point
    // into the host's own memory, so the pieces are processed in place.
    for (int start = 0; start < buffer.getNumSamples(); start += preparedBlockSize)
    {
        const auto length = std::min (preparedBlockSize, buffer.getNumSamples() - start);
        juce::AudioBuffer<Sample> piece (buffer.getArrayOfWritePointers(), numChannels, start, length);
        processPiece (piece);
    }
}

void PluginProcessor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    forEachPiece (buffer, [this] (Block& piece) { processBlockInternal (piece); });
}

void PluginProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const auto processAsDouble = [this] (juce::AudioBuffer<float>& piece)
    {
        // No piece is longer than doubleBuffer, so a view of it is enough. Every float has an
        // exact double, so rounding happens only on the way back.
        Block block (doubleBuffer.getArrayOfWritePointers(), piece.getNumChannels(), piece.getNumSamples());
        convert (piece, block);
        processBlockInternal (block);
        convert (block, piece);
    };

    forEachPiece (buffer, processAsDouble);
}

void PluginProcessor::processBlockInternal (Block& block) noexcept
{
    const juce::ScopedNoDenormals noDenormals;

    makeFinite (block);
    followTransport (block);

    const auto matchOn = isSwitchOn (matchValue);
    // Read once for the piece, so that input and output are measured on the same channels even if
    // the choice changes in between.
    const auto fold51 = meterReference51 && meterReference51Allowed;
    measureInput (block, fold51);

    if (isSwitchOn (bypassValue))
    {
        // Here the input meter shows the signal without the gain parameter; in runChain it is read
        // after that gain.
        updateInputLevels (block);
        applyGainDb (block, matchOn ? meters.bypassMatchGainDb() : 0.0f);
        return;
    }

    runChain (block);
    // Measured after the trim but before the match gain, so the output readings do not contain the
    // match gain.
    measureOutput (block, fold51);
    applyGainDb (block, matchOn ? meters.outputMatchGainDb() : 0.0f);
}

void PluginProcessor::runChain (Block& block) noexcept
{
    const auto numSamples = block.getNumSamples();

    applyGainDb (block, gainValue);
    updateInputLevels (block);
    const auto programme = senseLoudness (block);

    const auto numOversampled = oversampler.processUp (block, numSamples);
    const auto fastReductionDb = limitPeaks (programme.ceilingDb, numOversampled);
    applySlowReduction (programme, fastReductionDb, numOversampled);
    publishGainReduction (fastReductionDb, numSamples);
    clipPeaks (programme.ceilingDb, numOversampled);
    oversampler.processDown (block, numSamples);

    // The rider follows the signal after clipping and before the trim, so changing the trim does
    // not alter the gain it rides. That gain takes effect in the control steps of later pieces.
    meters.processSamplePeaks (block, numSamples);
    rider.process (block, numSamples);
    applyTrim (block);
}

//==============================================================================
PluginProcessor::Programme PluginProcessor::senseLoudness (const Block& block) noexcept
{
    const auto foresight = percentToAmount (foresightValue);
    // The slope still describes the programme up to the end of the previous piece, since
    // applySlowReduction feeds the detector later in the chain.
    loudnessSensor.adaptTau (static_cast<float> (slopeDetector.slowSlope()), foresight);
    loudnessSensor.process (block, block.getNumSamples());

    return { loudnessSensor.powerToLufs(), loudnessSensor.powerToDecibels(), foresight, ceilingValue };
}

/** Leaves the levels from before the limiter in the side-chain, and returns the block's deepest reduction. */
float PluginProcessor::limitPeaks (float ceilingDb, int numOversampled) noexcept
{
    const auto levels = std::span (sideChain).first (static_cast<size_t> (numOversampled));
    // This must come before the limiter works on the buffer: applySlowReduction takes its slopes
    // from the same levels and needs the peaks as they arrived.
    findLargestMagnitudes (oversampler.getBuffer8x(), channelInfo.nonLfeChannels, levels);

    limiter.setParameters (gripValue / 100.0f, ceilingDb);
    return limiter.process (oversampler.getBuffer8x(), levels);
}

/** The stabiliser steps once a millisecond, counted across blocks; in between, the reduction is a line in dB. */
void PluginProcessor::applySlowReduction (const Programme& programme,
                                          float fastReductionDb,
                                          int numOversampled) noexcept
{
    stabiliser.setAmount (percentToAmount (composureValue));
    rider.setAmount (percentToAmount (energyValue));
    rider.setTargetDb (programme.ceilingDb);

    int numDetected = 0;

    const auto detectSlopesUpTo = [&] (int end)
    {
        slopeDetector.process ({ sideChain.data() + numDetected, sideChain.data() + end });
        numDetected = end;
    };

    for (int position = 0; position < numOversampled;)
    {
        // The counter can reach the step length exactly at the end of a piece. The step then runs
        // at the first sample of the next piece, with that piece's loudness.
        if (controlCounter >= controlStepSamples)
        {
            // Includes the sample on which the step falls, so the drive is computed from the
            // programme up to that moment. numDetected makes sure that each sample reaches the
            // detector once and in order.
            detectSlopesUpTo (position + 1);
            runControlStep (programme, fastReductionDb);
        }

        // With 384 samples to a step and the counter at 0, a piece of 4096 fills ten whole
        // segments and 256 samples of an eleventh. The next piece draws the remaining 128 before
        // it steps.
        const auto length = std::min (numOversampled - position, controlStepSamples - controlCounter);
        const auto slope = static_cast<double> (currentSlowTarget - previousSlowTarget) / controlStepSamples;
        // The line leads from the previous target to the current one, so a target is reached one
        // step after it was computed. Going from 1 dB to 3 dB over 384 samples, a segment that
        // resumes at counter 192 starts at 2 dB.
        simd::kernels().ramp (slowReductionDb.data() + position, length, previousSlowTarget + slope * controlCounter,
                              slope);

        controlCounter += length;
        position += length;
    }

    // Feeds what follows the last step, or the whole piece if no step fell in it, so that the
    // detector sees no gap between pieces.
    detectSlopesUpTo (numOversampled);
    applyGainReduction (oversampler.getBuffer8x(), channelInfo.nonLfeChannels,
                        std::span (slowReductionDb).first (static_cast<size_t> (numOversampled)));
}

void PluginProcessor::runControlStep (const Programme& programme, float fastReductionDb) noexcept
{
    float targetDb = 0.0f;

    if (programme.levelDb >= programmeGateDb)
    {
        // At -12 LUFS under a ceiling of -1 dB this is -12 + 16 + 1 = 5 dB of reduction. Quieter
        // programme gives 0, never a boost.
        const auto excessDb = std::max (programme.loudnessLufs + loudnessHeadroomDb - programme.ceilingDb, 0.0f);
        const auto driveDb = std::min (slopeDetector.computeDrive (programme.foresight), maxDriveDb);
        targetDb = excessDb + driveDb - static_cast<float> (rider.getGainDb());
    }

    controlCounter = 0;
    // The stabiliser steps even when the gate left the target at 0, so it can let go of earlier
    // reduction. The old target becomes the start of the next line, which therefore joins the last
    // one without a jump.
    previousSlowTarget = std::exchange (currentSlowTarget, stabiliser.step (fastReductionDb, targetDb));
}

void PluginProcessor::clipPeaks (float ceilingDb, int numOversampled) noexcept
{
    clipper.setCeiling (ceilingDb);
    clipper.process (oversampler.getBuffer8x(), numOversampled);
    meters.processOutputPeak (oversampler.getBuffer8x(), numOversampled);
}

void PluginProcessor::applyTrim (Block& block) noexcept
{
    // Loaded once, so the meters are told the same trim that the block gets. The oversampled
    // output peak was taken before it.
    const float trimDb = trimValue;
    meters.setTrimDb (trimDb);
    applyGainDb (block, trimDb);
}

//==============================================================================
/** The readings start afresh whenever playback starts, or a signal returns while it is stopped. */
void PluginProcessor::followTransport (const Block& block) noexcept
{
    const auto* transport = getPlayHead();
    const auto position = transport != nullptr ? transport->getPosition() : juce::nullopt;
    const auto isStopped = position.hasValue() && ! position->getIsPlaying();
    // A host that gives no position counts as playing. The peak is searched for only when the
    // transport is known to be stopped.
    const auto active = ! isStopped || findPeak (block, block.getNumSamples()) > activityThreshold;

    if (active && ! programmeActive)
        meters.resetReadings();

    meters.setActive (active);
    programmeActive = active;
    hostBpm = position.hasValue() ? position->getBpm().orFallback (0.0) : 0.0;
}

void PluginProcessor::measureInput (const Block& block, bool fold51) noexcept
{
    const auto numSamples = block.getNumSamples();

    if (fold51)
        foldToFivePointOne (block, inputFold51, channelSlots, numSamples);

    meters.setMode (fold51 ? MeterEngine::Mode::fivePointOne : MeterEngine::Mode::layout);
    // The fold buffers keep their prepared length, so the count goes along with them: anything
    // beyond numSamples is left over from earlier pieces. The peaks below are read from the
    // layout's own channels.
    meters.processInputLoudness (fold51 ? inputFold51 : block, numSamples);
    meters.processInputPeaks (block, numSamples);
}

void PluginProcessor::measureOutput (const Block& block, bool fold51) noexcept
{
    const auto numSamples = block.getNumSamples();

    if (fold51)
        foldToFivePointOne (block, outputFold51, channelSlots, numSamples);

    meters.processPeak (block, numSamples);
    meters.processOutputLoudness (fold51 ? outputFold51 : block, numSamples);
    meters.processCorrelation (block, numSamples);

    // The fold mixes channels and so has peaks of its own, which the reading in clipPeaks does not
    // cover.
    if (fold51)
        meters.processTruePeak (outputFold51, numSamples);
}

/** The input meter shows the first two channels, or a single one twice. */
void PluginProcessor::updateInputLevels (const Block& block) noexcept
{
    const auto* leftSamples = block.getReadPointer (0);
    const auto* rightSamples = block.getReadPointer (rightChannelOf (block));
    auto [left, right] = inputFollowerState;

    for (int i = 0; i < block.getNumSamples(); ++i)
    {
        // Rise and fall share one coefficient, so the follower settles near the average magnitude:
        // a full-scale sine reads about -4 dB, not 0.
        left += (std::abs (leftSamples[i]) - left) * inputFollowerCoeff;
        right += (std::abs (rightSamples[i]) - right) * inputFollowerCoeff;
    }

    inputFollowerState = { left, right };
    inputLevelLeftDb = inputLevelDb (left);
    inputLevelRightDb = inputLevelDb (right);
}

void PluginProcessor::publishGainReduction (float fastReductionDb, int numSamples) noexcept
{
    slowGainReductionOut = -currentSlowTarget;
    raiseTo (fastGainReductionPeak, fastReductionDb);
    meters.updateGainReduction (currentSlowTarget, fastReductionDb, numSamples);

    // At 48 kHz the hold is 3840 samples. In blocks of 512 the flag outlasts the last deep
    // reduction by seven blocks and drops in the eighth.
    limitingHoldCounter =
        fastReductionDb > limitingThresholdDb ? limitingHoldSamples : std::max (limitingHoldCounter - numSamples, 0);
    limiting = limitingHoldCounter > 0;
}

PluginProcessor::GainReduction PluginProcessor::readGainReduction() noexcept
{
    const float slow = slowGainReductionOut;
    // Taking the peak and clearing it is one atomic step, so a peak raised meanwhile is not lost.
    // With 2 dB slow and a 3 dB peak this returns -2 and -5; asked again before the next block, -2
    // and -2.
    return { slow, slow - fastGainReductionPeak.exchange (0.0f) };
}
} // namespace k47
