/*
 * Measures how far the short-term loudness spreads, from a sorted history and a running sum. Each
 * value goes in at its place, so the gate is found by binary search and the percentiles by index.
 * prepare must come first, as it reserves the memory that add then fills without allocating.
 */
#include "engine/metering/LoudnessRange.h"

#include "engine/metering/LoudnessIntegrator.h"

namespace k47
{
namespace
{
constexpr double relativeGateLu = -20.0;
constexpr double lowPercentile = 0.10;
constexpr double highPercentile = 0.95;
} // namespace

void LoudnessRange::prepare()
{
    // Written once now, so that the audio thread is not the first to touch these pages. Clearing keeps the capacity.
    shortTermHistory.assign (maxValues, 0.0);
    reset();
}

void LoudnessRange::reset() noexcept
{
    shortTermHistory.clear();
    historySum = 0.0;
    numOffered = 0;
}

void LoudnessRange::add (double shortTermLufs) noexcept
{
    // Values under the gate count too, so this limits time, and the history cannot outgrow its
    // capacity.
    if (numOffered == maxValues)
        return;

    ++numOffered;

    // A NaN fails this test as well, and so cannot upset the order.
    if (shortTermLufs > LoudnessIntegrator::absoluteGateLufs)
    {
        shortTermHistory.insert (std::ranges::upper_bound (shortTermHistory, shortTermLufs), shortTermLufs);
        historySum += shortTermLufs;
    }
}

double LoudnessRange::computeLoudnessRange() const noexcept
{
    if (shortTermHistory.empty())
        return 0.0;

    // For -60, -22 and -20 LUFS the mean is -34 and the gate -54, which drops the first. The
    // largest value is never below the mean, so at least one passes, as interpolatedPercentile
    // needs.
    const auto gateLufs = historySum / static_cast<double> (shortTermHistory.size()) + relativeGateLu;
    const std::span<const double> passed (std::ranges::lower_bound (shortTermHistory, gateLufs),
                                          shortTermHistory.end());

    return interpolatedPercentile (passed, highPercentile) - interpolatedPercentile (passed, lowPercentile);
}

double interpolatedPercentile (std::span<const double> sorted, double share) noexcept
{
    const auto last = sorted.size() - 1;
    const auto position = static_cast<double> (last) * share;
    const auto below = static_cast<size_t> (position);

    // For 11 values and a share of 0.95 the position is 9.5, halfway between the last two. At a
    // share of 1 the minimum keeps the upper neighbour in range.
    return std::lerp (sorted[below], sorted[std::min (below + 1, last)], position - static_cast<double> (below));
}
} // namespace k47
