/*
 * Smooths incoming levels into an envelope, stores it in a ring, and gets a slope by comparing the
 * newest value with one from a fixed lag ago. Rising slopes are then weighted into a reduction in
 * dB. Preparing has to come first, because it gives the ring its size and the lags their lengths.
 */
#include "engine/dsp/SlopeDetector.h"

#include "engine/dsp/Levels.h"
#include "engine/dsp/simd/Kernels.h"

#include <algorithm>
#include <bit>

namespace k47
{
namespace
{
constexpr double attackSeconds = 0.0001;
constexpr double releaseSeconds = 0.005;
constexpr double shortLagSeconds = 0.00005;
constexpr double longLagSeconds = 0.005;

// How many dB of drive one dB per second of each slope is worth.
constexpr double slowSlopeDrive = 0.0003;
constexpr double fastSlopeDrive = 0.0005;
constexpr double maxDriveDb = 6.0;

size_t toSamples (double seconds, double rate) noexcept
{
    return static_cast<size_t> (std::lround (seconds * rate));
}
} // namespace

void SlopeDetector::prepare (double rate)
{
    sampleRate = rate;
    attackCoeff = decayPerSample (attackSeconds, rate);
    releaseCoeff = decayPerSample (releaseSeconds, rate);
    // At 8 kHz the short lag would round from 0.4 to 0 samples, and the slope would divide by
    // zero.
    shortLag = std::max<size_t> (1, toSamples (shortLagSeconds, rate));
    longLag = std::max (shortLag + 1, toSamples (longLagSeconds, rate));
    // One more than the long lag, so that the newest value and the oldest one needed fit together.
    // At 384 kHz the lag is 1920 and the size 2048, which lets a mask wrap the index.
    history.resize (std::bit_ceil (longLag + 1));
    reset();
}

void SlopeDetector::reset() noexcept
{
    std::ranges::fill (history, 0.0);
    writeIndex = 0;
}

void SlopeDetector::process (std::span<const double> levels) noexcept
{
    while (! levels.empty())
    {
        // Each run stops at the ring's end, so the kernel writes without wrapping: with a size of
        // 2048 and an index of 2000, 100 levels go as 48 and 52. The newest stored value is the
        // state from which each run goes on.
        const auto length = std::min (levels.size(), history.size() - writeIndex);
        simd::kernels().follow ({ attackCoeff, releaseCoeff }, envelopeAgo (0), levels.data(),
                                static_cast<int> (length), &history[writeIndex]);

        writeIndex = (writeIndex + length) & (history.size() - 1);
        levels = levels.subspan (length);
    }
}

double SlopeDetector::slopeOver (size_t lag) const noexcept
{
    constexpr double floor = 1.0e-7; // -140 dB, which keeps the slopes finite on silence

    // An envelope that doubles within 5 ms changes by 6.02 dB, which makes about 1204 dB per
    // second.
    const auto changeDb = 20.0 * std::log10 (std::max (envelopeAgo (0), floor) / std::max (envelopeAgo (lag), floor));
    return changeDb * sampleRate / static_cast<double> (lag);
}

float SlopeDetector::computeDrive (float amount) const noexcept
{
    // Falling slopes count as zero, so they cannot cancel a rise over the other lag. Slopes of
    // 2000 (slow) and 4000 (fast) give 0.6 + 2.0 = 2.6 dB. The cap applies before the amount, so
    // half the amount allows at most 3 dB.
    const auto driveDb = slowSlopeDrive * std::max (slowSlope(), 0.0) + fastSlopeDrive * std::max (fastSlope(), 0.0);
    return static_cast<float> (std::clamp (amount, 0.0f, 1.0f) * std::min (driveDb, maxDriveDb));
}
} // namespace k47
