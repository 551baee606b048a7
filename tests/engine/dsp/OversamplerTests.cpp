/*
 * Checks the up and down conversion against a slow reference built from direct convolution. The
 * reference filters whole signals recursively, one level per stage, while the tested class gets
 * the same samples in growing blocks and keeps its state between them. Both results have to agree
 * to within rounding on noise, and an impulse and a constant then check delay and gain.
 */
#include "engine/dsp/Oversampler.h"
#include "engine/dsp/OversamplerTaps.h"
#include "tests/support/InstructionSets.h"
#include "tests/support/Signals.h"

namespace k47::test
{
namespace
{
using Samples = std::vector<double>;

// Counts samples before the start as zero and cuts the tail off at the input's length, so delays
// add up but the length stays.
Samples convolve (const Samples& input, std::span<const double> taps)
{
    Samples output (input.size());

    for (size_t i = 0; i < input.size(); ++i)
        for (size_t tap = 0; tap < taps.size() && tap <= i; ++tap)
            output[i] += taps[tap] * input[i - tap];

    return output;
}

/** The textbook way: zeros in, filter; filter, every second sample out. */
Samples plainRoundTrip (const Samples& input, std::span<const std::span<const double>> stages)
{
    // Each level works at twice the rate of the one that called it and passes the remaining stages
    // inwards; with none left, the signal turns round here.
    if (stages.empty())
        return input;

    Samples stuffed (2 * input.size()), output (input.size());

    // Doubling makes up for the zeros in between, which halve the average.
    for (size_t i = 0; i < input.size(); ++i)
        stuffed[2 * i] = 2.0 * input[i];

    const auto filtered = convolve (plainRoundTrip (convolve (stuffed, stages[0]), stages.subspan (1)), stages[0]);

    // Keeps the odd samples; the even ones would shift the result by half a sample of this level's
    // rate.
    for (size_t i = 0; i < output.size(); ++i)
        output[i] = filtered[2 * i + 1];

    return output;
}

/** In blocks of 0, 1, 2 and so on samples, which takes in every remainder of every vector and chunk. */
Samples roundTrip (Samples samples)
{
    Oversampler oversampler;
    oversampler.prepare (static_cast<int> (samples.size()), 1);

    // The block's size is added before it grows, so starts run 0, 0, 1, 3, 6. With 10000 samples
    // the last block begins at 9870 and is cut from 141 to 130.
    for (size_t start = 0, size = 0; start < samples.size(); start += size++)
    {
        auto* channel = samples.data() + start;
        // Wraps the vector's own memory, so the processed samples replace the input in place.
        Audio block (&channel, 1, static_cast<int> (std::min (size, samples.size() - start)));
        oversampler.processUp (block, block.getNumSamples());
        oversampler.processDown (block, block.getNumSamples());
    }

    return samples;
}

TEST (Oversampler, EqualsThePlainFiltersAtEveryBlockSize)
{
    juce::Random random (47);
    Samples noise (10000);
    std::ranges::generate (noise, [&random] { return random.nextDouble() - 0.5; });

    const std::span<const double> stages[] { stage1Taps, stage2Taps, stage3Taps };
    const auto expected = plainRoundTrip (noise, stages);

    forEachInstructionSet (
        [&]
        {
            const auto output = roundTrip (noise);

            for (size_t i = 0; i < output.size(); ++i)
                ASSERT_NEAR (output[i], expected[i], 1.0e-14) << "at " << i;
        });
}

TEST (Oversampler, DelaysByTheLatencyItReportsAtUnityGain)
{
    Samples impulse (100);
    impulse[0] = 1.0;
    const auto response = roundTrip (impulse);

    EXPECT_EQ (std::ranges::max_element (response) - response.begin(), Oversampler::latencySamples);
    // After 100 ones the last sample shows the gain for a constant, about 3.3 millionths short of
    // one.
    EXPECT_NEAR (roundTrip (Samples (100, 1.0)).back(), 0.9999967, 1.0e-7);
}
} // namespace
} // namespace k47::test
