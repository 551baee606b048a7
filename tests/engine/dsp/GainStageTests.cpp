/*
 * Compares the limiter and the clipper, sample by sample, with straightforward double-precision
 * arithmetic written out in the tests. Both share plainReductionDb as the reference curve, and the
 * limiter adds smoothing over time. The comparisons run once for each instruction set that the
 * helper offers, so the vectorised paths have to meet the same tolerances.
 */
#include "engine/dsp/GainReduction.h"
#include "engine/dsp/Levels.h"
#include "engine/dsp/PeakLimiter.h"
#include "engine/dsp/SoftClipper.h"
#include "tests/support/InstructionSets.h"
#include "tests/support/Signals.h"

namespace k47::test
{
namespace
{
// Gives the reduction that holds the level at the threshold, with a quadratic bend across the
// knee. At the threshold with a knee of 3 dB it is 1.5 squared over 6, or 0.375 dB. At 1.5 dB
// above, it is 9 over 6, or 1.5 dB, where the bend meets the straight part.
double plainReductionDb (double levelDb, double thresholdDb, double kneeDb)
{
    const auto excess = levelDb - thresholdDb;

    if (std::abs (excess) < kneeDb / 2.0)
        return juce::square (excess + kneeDb / 2.0) / (2.0 * kneeDb);

    return std::max (excess, 0.0);
}

TEST (PeakLimiter, EqualsThePlainArithmeticAndSparesTheLfe)
{
    constexpr double rate = 384000.0;
    const auto channels = makeChannelInfo (juce::AudioChannelSet::create5point1());
    // The factor of 100 t lets the signal grow from silence, so it passes through the untouched
    // range, the knee and strong limiting.
    const auto input = makeAudio (
        6, 0.05001, [] (int channel, double t) { return 100.0 * t * programme (channel, t); }, rate);
    const auto numSamples = input.getNumSamples();

    forEachInstructionSet (
        [&]
        {
            auto output = input;
            std::vector<double> levels (static_cast<size_t> (numSamples));
            // Levels come from the channels other than the LFE, so a loud LFE causes no reduction.
            findLargestMagnitudes (input, channels.nonLfeChannels, levels);

            PeakLimiter limiter;
            limiter.prepare (rate, channels, numSamples);
            // These settings must yield the threshold of -4 dB, the knee of 3 dB and the release
            // of 27.5 ms that the loop below assumes.
            limiter.setParameters (0.5f, -1.0f);
            const auto largestDb = limiter.process (output, levels);

            double state = 0.0, expectedLargestDb = 0.0;

            for (int i = 0; i < numSamples; ++i)
            {
                const auto target = plainReductionDb (amplitudeToDb (levels[static_cast<size_t> (i)]), -4.0, 3.0);
                // Moves a fraction of the way to the target, quickly when the reduction grows and
                // slowly when it falls. At 384 kHz the attack of 0.01 ms spans 3.84 samples, so a
                // sample closes about 23% of the gap.
                state = target + (state - target) * std::exp (-1.0 / (rate * (target > state ? 0.00001 : 0.0275)));
                expectedLargestDb = std::max (expectedLargestDb, state);

                // Below 0.001 dB the limiter has to use a gain of exactly 1.
                const auto gain = state > 0.001 ? dbToAmplitude (-state) : 1.0;
                ASSERT_NEAR (output.getSample (5, i), input.getSample (5, i) * gain, 1.0e-11) << "at " << i;
                ASSERT_EQ (output.getSample (3, i), input.getSample (3, i));
            }

            // Makes sure that the input drove the limiter hard enough for the comparison to mean
            // something.
            EXPECT_GT (largestDb, 6.0f);
            EXPECT_FLOAT_EQ (largestDb, static_cast<float> (expectedLargestDb));
        });
}

TEST (SoftClipper, FollowsItsKneeInDoublePrecision)
{
    constexpr float ceilingDb = -3.0f;

    // From 1 dB under the ceiling to 2 dB over it in fine steps, and then on until the clipper silences.
    const auto levelAt = [] (double t) { return ceilingDb - 1.0 + (t < 0.5 ? 6.0 * t : 220.0 * t - 107.005); };
    // At 1000 samples per second the first half climbs 0.006 dB per sample, which puts about 33
    // samples into the knee of 0.2 dB. The second half climbs 0.22 dB per sample and ends about
    // 112 dB over the ceiling, past the 100 dB where silence begins.
    const auto input = makeAudio (
        2, 1.001, [&] (int channel, double t) { return (channel == 0 ? 1.0 : -1.0) * dbToAmplitude (levelAt (t)); },
        1000.0);

    forEachInstructionSet (
        [&]
        {
            auto output = input;
            SoftClipper clipper;
            clipper.setCeiling (ceilingDb);
            clipper.process (output, output.getNumSamples());

            for (int i = 0; i < input.getNumSamples(); ++i)
            {
                const auto reductionDb = plainReductionDb (amplitudeToDb (input.getSample (0, i)), ceilingDb, 0.2);
                const auto expected = reductionDb < 100.0 ? input.getSample (0, i) * dbToAmplitude (-reductionDb) : 0.0;

                // Where there is no reduction the tolerance is 0, so samples under the knee must
                // pass bit for bit.
                ASSERT_NEAR (output.getSample (0, i), expected, reductionDb > 0.0 ? 1.0e-13 : 0.0) << "at " << i;
                // The second channel is the first one inverted, so this proves that both
                // polarities are clipped alike.
                ASSERT_EQ (output.getSample (1, i), -output.getSample (0, i));
            }
        });
}
} // namespace
} // namespace k47::test
