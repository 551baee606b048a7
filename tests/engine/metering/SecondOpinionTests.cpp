/*
 * Compares the processor's own meters with libebur128 on the same sound. A generated programme is
 * rendered through the processor, whose meters fill on the way, and the rendered output goes to
 * the library. Since both measure the output, whatever the processing does to the sound drops out
 * of the comparison.
 */
#include "tests/support/Ebur128.h"
#include "tests/support/Processors.h"

#include <gtest/gtest.h>

namespace k47::test
{
namespace
{
/** Forty seconds of tones and softened noise whose level wanders over 16 dB. */
Audio makeWanderingProgramme (int numChannels)
{
    // A fixed seed makes the programme the same in each run.
    juce::Random random (47);
    double noise = 0.0;

    const auto signal = [&] (int channel, double t)
    {
        // Softens the noise by moving a tenth of the way to each new random value. One state
        // serves all channels, so the samples depend on the order in which they are asked for.
        noise += 0.1 * (random.nextDouble() - 0.5 - noise);
        const auto tones = sineAt (110.0 + 37.0 * channel, t) + 0.5 * sineAt (997.0, t) + 0.2 * sineAt (6000.0, t);
        // The level swings between -36 and -20 dB once in 12.5 seconds, about three times in all,
        // which gives the range something to measure.
        return dbToAmplitude (-28.0 + 8.0 * sineAt (0.08, t)) * (tones + 4.0 * noise);
    };

    return makeAudio (numChannels, 40.0, signal);
}

// The bounds apply to ours minus theirs, sign included, so a reading can be allowed to err to one
// side alone. The values are printed even when they agree.
void expectAgreement (const char* reading, double ours, double theirs, double lowest, double highest)
{
    std::printf ("%-12s %7.2f against %7.2f: %+.3f\n", reading, ours, theirs, ours - theirs);
    EXPECT_GE (ours - theirs, lowest) << reading;
    EXPECT_LE (ours - theirs, highest) << reading;
}

TEST (SecondOpinion, Libebur128AgreesOnWhatComesOut)
{
    for (const auto& layout : { juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo() })
    {
        const auto processor = makePreparedProcessor (layout);
        const auto& meters = processor->meters;
        Ebur128 other (layout.size(), defaultRate);
        // Rendering also fills the meters, so their readings are to be taken after this line.
        other.add (Ebur128::interleave (render (*processor, makeWanderingProgramme (layout.size()))));

        // Our K-weighting reads up to 0.5 dB low in the middle of its shelf, and never high.
        expectAgreement ("momentary", meters.momentaryLufs(), other.momentaryLufs(), -0.3, 0.0);
        expectAgreement ("short-term", meters.shortTermLufs(), other.shortTermLufs(), -0.3, 0.0);
        expectAgreement ("integrated", meters.integratedLufs(), other.integratedLufs(), -0.3, 0.0);

        // Our percentiles are interpolated.
        expectAgreement ("range", meters.loudnessRangeLu(), other.loudnessRangeLu(), -0.3, 0.3);
        expectAgreement ("true peak", meters.outputPeakDb(), other.truePeakDb(), -0.25, 0.25);
    }
}
} // namespace
} // namespace k47::test
