#pragma once

#include "engine/dsp/KWeightingFilter.h"
#include "engine/dsp/Levels.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

namespace k47
{
/** The loudness of one signal after ITU-R BS.1770, in LUFS, from K-weighted blocks of 100 ms. Every channel has the
    weight 1. Audio thread only, once prepared.
*/
class LoudnessIntegrator
{
public:
    /** An hour of programme. Later blocks no longer enter the integrated loudness. */
    static constexpr size_t maxGatedBlocks = 36000;

    /** Quieter programme counts neither for the integrated loudness nor for the range. */
    static constexpr double absoluteGateLufs = -70.0;

    void prepare (double sampleRate, int maxChannels);

    void resetFilters() noexcept;
    void resetWindow() noexcept;
    void resetIntegration() noexcept;

    /** Calls onBlock with the power of each block that these samples complete. It is the caller's to push. */
    template <typename OnBlock>
    void process (const juce::AudioBuffer<double>& buffer,
                  std::span<const int> channels,
                  int numSamples,
                  OnBlock onBlock) noexcept
    {
        for (int start = 0; start < numSamples;)
        {
            start += accumulate (buffer, channels, start, numSamples - start);

            if (blockCount == blockLength)
                onBlock (std::exchange (blockSum, 0.0) / std::exchange (blockCount, 0));
        }
    }

    /** Costs a pass over the gated blocks. */
    void push (double blockPower) noexcept;

    /** Until their windows have filled, these two run over the blocks that there are. */
    double getMomentaryLufs() const noexcept;
    double getShortTermLufs() const noexcept;
    bool hasFullShortTermWindow() const noexcept { return ringCount == shortTermBlocks; }

    double getIntegratedLufs() const noexcept { return integratedLufs; }

private:
    static constexpr size_t momentaryBlocks = 4;
    static constexpr size_t shortTermBlocks = 30;

    int accumulate (const juce::AudioBuffer<double>& buffer,
                    std::span<const int> channels,
                    int start,
                    int available) noexcept;
    double meanOfNewest (size_t numBlocks) const noexcept;
    void recomputeIntegrated() noexcept;

    std::vector<KWeightingFilter> filters;
    int blockLength = 1, blockCount = 0;
    double blockSum = 0.0;

    std::array<double, shortTermBlocks> blockRing {};
    size_t ringIndex = 0, ringCount = 0;

    std::vector<double> gatedBlocks; ///< the 400 ms powers that passed the absolute gate
    size_t gatedCount = 0;
    double gatedSum = 0.0;
    double integratedLufs = noLevelDb;
};
} // namespace k47
