/*
 * Copies incoming samples into two rings, sums again the segments they touch, and adds up the
 * segments' moments to get the correlation. prepare has to come before process, as it sets the
 * lengths that write divides by.
 */
#include "engine/metering/CorrelationMeter.h"

#include <algorithm>
#include <cmath>

namespace k47
{
void CorrelationMeter::prepare (double sampleRate)
{
    corrWindow = std::max (1, static_cast<int> (std::lround (sampleRate)));

    // A short block costs one segment and one pass over all of them; this length balances the two.
    segmentLength = static_cast<int> (2.0 * std::sqrt (corrWindow));

    corrLeft.resize (static_cast<size_t> (corrWindow));
    corrRight.resize (static_cast<size_t> (corrWindow));
    // Rounded up, so the last segment may be shorter: a window of 48000 gives segments of 438, 110
    // in all, the last with 258.
    segments.resize (static_cast<size_t> ((corrWindow + segmentLength - 1) / segmentLength));
    reset();
}

void CorrelationMeter::reset() noexcept
{
    // Slots not yet written must be zero, as write sums whole segments; they then add nothing to
    // the totals.
    std::ranges::fill (corrLeft, 0.0);
    std::ranges::fill (corrRight, 0.0);
    std::ranges::fill (segments, simd::Moments {});
    corrPos = corrCount = 0;
}

float CorrelationMeter::process (const double* left, const double* right, int numSamples) noexcept
{
    write (left, right, numSamples);
    corrCount = std::min (corrCount + numSamples, corrWindow);
    return computeCorrelation();
}

void CorrelationMeter::write (const double* left, const double* right, int numSamples) noexcept
{
    for (int done = 0; done < numSamples;)
    {
        const auto segment = corrPos / segmentLength;
        const auto start = segment * segmentLength;
        const auto end = std::min (start + segmentLength, corrWindow);
        // Stops at the segment's end: from position 400 with segments of 438, 100 samples are
        // written as 38 and 62.
        const auto length = std::min (numSamples - done, end - corrPos);

        std::copy_n (left + done, length, corrLeft.data() + corrPos);
        std::copy_n (right + done, length, corrRight.data() + corrPos);
        segments[static_cast<size_t> (segment)] =
            simd::kernels().moments (corrLeft.data() + start, corrRight.data() + start, end - start);

        corrPos = (corrPos + length) % corrWindow;
        done += length;
    }
}

float CorrelationMeter::computeCorrelation() const noexcept
{
    constexpr double silentVariance = 1.0e-12;

    if (corrCount < 2)
        return 1.0f;

    simd::Moments total {};

    for (const auto& segment : segments)
    {
        total.sumL += segment.sumL;
        total.sumR += segment.sumR;
        total.sumLL += segment.sumLL;
        total.sumRR += segment.sumRR;
        total.sumLR += segment.sumLR;
    }

    // These are sums, not divided by the count, as that factor cancels in the ratio below.
    const auto varianceL = total.sumLL - total.sumL * total.sumL / corrCount;
    const auto varianceR = total.sumRR - total.sumR * total.sumR / corrCount;
    const auto covariance = total.sumLR - total.sumL * total.sumR / corrCount;

    if (varianceL < silentVariance || varianceR < silentVariance)
        return 1.0f;

    // Rounding can push the ratio slightly past 1.
    return static_cast<float> (std::clamp (covariance / std::sqrt (varianceL * varianceR), -1.0, 1.0));
}
} // namespace k47
