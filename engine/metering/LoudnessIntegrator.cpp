/*
 * Measures the loudness of filtered audio in blocks of 0.1 s. accumulate sums the squares of a
 * block, and push puts a block's power in a ring, from which the momentary and short-term means
 * are read. Momentary powers above the absolute gate are also stored, and give the integrated
 * value. prepare has to come first, since it sizes the filters and the store.
 */
#include "engine/metering/LoudnessIntegrator.h"

#include "engine/dsp/simd/Kernels.h"

namespace k47
{
namespace
{
constexpr double blockSeconds = 0.1;

/** The relative gate lies 10 LU under the mean of what passed the absolute one. */
constexpr double relativeGateRatio = 0.1;

double powerToLufs (double power) noexcept
{
    return power > negligibleLevel ? powerToDb (power) - loudnessOffsetDb : noLevelDb;
}
} // namespace

void LoudnessIntegrator::prepare (double sampleRate, int maxChannels)
{
    filters.resize (static_cast<size_t> (maxChannels));

    for (auto& filter : filters)
        filter.prepare (sampleRate);

    blockLength = std::max (1, static_cast<int> (std::lround (blockSeconds * sampleRate)));

    // Written once now, so that the audio thread is not the first to touch these pages.
    gatedBlocks.assign (maxGatedBlocks, 0.0);

    resetWindow();
    resetIntegration();
}

void LoudnessIntegrator::resetFilters() noexcept
{
    for (auto& filter : filters)
        filter.reset();
}

void LoudnessIntegrator::resetWindow() noexcept
{
    blockCount = 0;
    blockSum = 0.0;
    // The old powers stay in the ring, but meanOfNewest reads no more than ringCount of them.
    ringIndex = ringCount = 0;
}

void LoudnessIntegrator::resetIntegration() noexcept
{
    gatedCount = 0;
    gatedSum = 0.0;
    integratedLufs = noLevelDb;
}

/** Takes samples until the block is full, and returns how many. */
int LoudnessIntegrator::accumulate (const juce::AudioBuffer<double>& buffer,
                                    std::span<const int> channels,
                                    int start,
                                    int available) noexcept
{
    // This is 0 once the block is full, until blockCount is set back.
    const auto length = std::min (available, blockLength - blockCount);

    for (size_t j = 0; j < channels.size(); ++j)
    {
        // Filters go by position in the list, not by channel number, so the list must keep its
        // order between calls.
        const auto* samples = buffer.getReadPointer (channels[j], start);
        auto filter = filters[j]; // a copy can stay in registers
        double sum = 0.0;

        for (int i = 0; i < length; ++i)
            sum += juce::square (filter.process (samples[i]));

        filters[j] = filter;
        blockSum += sum;
    }

    blockCount += length;
    return length;
}

void LoudnessIntegrator::push (double blockPower) noexcept
{
    blockRing[ringIndex] = blockPower;
    ringIndex = (ringIndex + 1) % shortTermBlocks;
    ringCount = std::min (ringCount + 1, shortTermBlocks);

    const auto momentaryPower = meanOfNewest (momentaryBlocks);

    // Once the store is full, further blocks are left out and the integrated value stays as it is.
    if (ringCount >= momentaryBlocks && powerToLufs (momentaryPower) > absoluteGateLufs
        && gatedCount < gatedBlocks.size())
    {
        gatedBlocks[gatedCount++] = momentaryPower;
        gatedSum += momentaryPower;
        recomputeIntegrated();
    }
}

void LoudnessIntegrator::recomputeIntegrated() noexcept
{
    // The gate moves with the mean, so earlier blocks are tested again. Powers 1, 1 and 0.01 have
    // a mean of 0.67 and a gate of 0.067, which keeps the first two. The largest power always
    // passes, so passed.count is at least 1.
    const auto relativeGate = relativeGateRatio * gatedSum / static_cast<double> (gatedCount);
    const auto passed = simd::kernels().sumFrom (relativeGate, gatedBlocks.data(), static_cast<int> (gatedCount));
    integratedLufs = powerToLufs (passed.sum / passed.count);
}

double LoudnessIntegrator::meanOfNewest (size_t numBlocks) const noexcept
{
    const auto count = std::min (numBlocks, ringCount);
    double sum = 0.0;

    // ringIndex is the next slot to write, so age 1 is the newest; adding shortTermBlocks keeps
    // the difference from going below 0.
    for (size_t age = 1; age <= count; ++age)
        sum += blockRing[(ringIndex + shortTermBlocks - age) % shortTermBlocks];

    return count > 0 ? sum / static_cast<double> (count) : 0.0;
}

double LoudnessIntegrator::getMomentaryLufs() const noexcept
{
    return powerToLufs (meanOfNewest (momentaryBlocks));
}

double LoudnessIntegrator::getShortTermLufs() const noexcept
{
    return powerToLufs (meanOfNewest (shortTermBlocks));
}
} // namespace k47
