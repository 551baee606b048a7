/*
 * Turns a level for each sample into a gain reduction and applies it equally to the non-LFE
 * channels. The knee curve, the attack and release smoothing and the conversion to gains follow
 * one another in a single scratch buffer. Preparing has to come before the parameters are set,
 * because the release coefficient is worked out from the sample rate.
 */
#include "engine/dsp/PeakLimiter.h"

#include "engine/dsp/GainReduction.h"
#include "engine/dsp/Levels.h"
#include "engine/dsp/simd/Kernels.h"

namespace k47
{
namespace
{
// About 3.8 samples at 384 kHz.
constexpr double attackSeconds = 0.00001;

/** A setting at no grip and at full grip. */
struct GripRange
{
    double at (float grip) const noexcept { return juce::jmap (static_cast<double> (grip), loose, tight); }
    double loose, tight;
};

constexpr GripRange thresholdOffsetRangeDb { 0.0, -6.0 };
constexpr GripRange kneeWidthRangeDb { 4.8, 1.2 };
constexpr GripRange releaseRangeSeconds { 0.05, 0.005 };
} // namespace

void PeakLimiter::prepare (double rate, const ChannelInfo& channelInfo, int maximumBlockSize)
{
    sampleRate = rate;
    channels = channelInfo.nonLfeChannels;
    attackCoeff = decayPerSample (attackSeconds, rate);
    // Sized here so that processing need not allocate. A block may not bring more levels than
    // this.
    reductionsDb.assign (static_cast<size_t> (maximumBlockSize), 0.0);
    reset();
}

void PeakLimiter::setParameters (float grip, float ceilingDb) noexcept
{
    // With a ceiling of -1 dB and a grip of 0.5, the threshold is -4 dB, the knee 3 dB wide and
    // the release 27.5 ms.
    thresholdDb = ceilingDb + thresholdOffsetRangeDb.at (grip);
    kneeWidthDb = kneeWidthRangeDb.at (grip);
    releaseCoeff = decayPerSample (releaseRangeSeconds.at (grip), sampleRate);
}

float PeakLimiter::process (juce::AudioBuffer<double>& buffer, std::span<const double> levels) noexcept
{
    const auto numSamples = static_cast<int> (levels.size());
    const auto reductions = std::span (reductionsDb).first (levels.size());

    simd::kernels().kneeReductions ({ thresholdDb, kneeWidthDb }, levels.data(), numSamples, reductions.data());
    // Smooths the reductions in place. The state it returns starts the next block, so the
    // smoothing runs on across the boundary.
    gainReductionState = simd::kernels().follow ({ attackCoeff, releaseCoeff }, gainReductionState, reductions.data(),
                                                 numSamples, reductions.data());

    return static_cast<float> (applyGainReduction (buffer, channels, reductions));
}
} // namespace k47
