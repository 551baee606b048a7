/*
 * Covers the meters for peaks, stereo correlation and gain reduction. The peak tests render
 * through a processor and read its meters afterwards, while the others call the meters directly
 * with made-up blocks. What they share is memory: peaks are held until a reset, correlation looks
 * back over one second, and the fast gain reduction holds and then falls. Several tests therefore
 * go on with the same meter to see what the previous signal left behind.
 */
#include "tests/support/InstructionSets.h"
#include "tests/support/Processors.h"

namespace k47::test
{
namespace
{
TEST (Peaks, AreTakenBeforeAndAfterTheTrimAndHeldUntilTheirOwnReset)
{
    const auto processor = makePreparedProcessor();
    auto& meters = processor->meters;
    setParameter (*processor, ParameterId::trim, 3.0f);
    setParameter (*processor, ParameterId::foresight, 0.0f);

    // The 5 Hz factor brings the tone up from zero and, after two and a half cycles, back to zero
    // at 0.5 s, so neither edge adds a click to the peaks.
    const auto swell = [] (int channel, double t)
    { return (channel == 0 ? 0.01 : 0.1) * sineAt (5.0, t) * sineAt (997.0, t); };
    render (*processor, makeAudio (2, 0.5, swell));
    // Half a second of silence must not lower the readings below, which are held.
    render (*processor, makeSilence (2, 0.5));

    EXPECT_NEAR (meters.inputPeakDb (MeterEngine::Side::left), -40.0f, 0.1);
    EXPECT_NEAR (meters.inputPeakDb (MeterEngine::Side::right), -20.0f, 0.1);
    // -20 dB is the louder channel before the trim of 3 dB; -17 is the same peak after it.
    EXPECT_NEAR (meters.samplePeakDb(), -20.0f, 0.1);
    EXPECT_NEAR (meters.peakDb(), -17.0f, 0.1);
    EXPECT_NEAR (meters.outputPeakDb(), -17.0f, 0.1);
    EXPECT_EQ (meters.lfePeakDb(), noLevelDb);
    EXPECT_FLOAT_EQ (meters.getPeakToLoudnessRatio(), meters.outputPeakDb() - meters.integratedLufs());

    meters.resetOutputPeak();
    // Without an output peak the ratio reads 0, while the other peak readings keep their values.
    EXPECT_EQ (meters.getPeakToLoudnessRatio(), 0.0f);
    EXPECT_GT (meters.peakDb(), noLevelDb);

    meters.resetReadings();
    // The largest of the three is at noLevelDb, so none of them is above it.
    EXPECT_EQ (std::max ({ meters.peakDb(), meters.samplePeakDb(), meters.inputPeakDb (MeterEngine::Side::right) }),
               noLevelDb);
}

TEST (Peaks, ClippingAtFullScaleIsAnOverOnlyWithTrim)
{
    for (const auto trimDb : { 0.0f, 0.1f })
    {
        const auto processor = makePreparedProcessor();
        setParameter (*processor, ParameterId::ceiling, 0.0f);
        setParameter (*processor, ParameterId::grip, 0.0f);
        setParameter (*processor, ParameterId::trim, trimDb);

        render (*processor, makeSilence (2, 0.1));
        // An amplitude of 8 is 18 dB over full scale, so the output sits at the ceiling of 0 dB
        // and the trim alone decides whether it goes beyond.
        render (*processor, makeSine (2, 0.1, 8.0, 9000.0));
        EXPECT_NEAR (processor->meters.outputPeakDb(), trimDb, 1.0e-5);
        EXPECT_EQ (processor->meters.isOverClear(), trimDb < 0.05f);
    }
}

// Gives the reading after the last block, as the meter's state runs on between blocks. The last
// block is cut to what is left.
float correlationOf (CorrelationMeter& meter, const Audio& audio)
{
    constexpr int blockSize = 501;
    float correlation = 0.0f;

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
        correlation = meter.process (audio.getReadPointer (0, start), audio.getReadPointer (1, start),
                                     std::min (blockSize, audio.getNumSamples() - start));

    return correlation;
}

TEST (Correlation, IsThatOfTheLastSecond)
{
    forEachInstructionSet (
        []
        {
            CorrelationMeter meter;
            meter.prepare (defaultRate);

            // Shifts of 0, 0.5, 0.25 and 1/6 of a turn should read 1, -1, 0 and 0.5. The meter is
            // not reset in between, so each second has to push the previous one out completely.
            for (const auto turns : { 0.0, 0.5, 0.25, 1.0 / 6.0 })
            {
                const auto shifted = [turns] (int channel, double t)
                { return 0.2 + sineAt (1.0, 100.0 * t + channel * turns); };
                EXPECT_NEAR (correlationOf (meter, makeAudio (2, 1.0, shifted)),
                             std::cos (2.0 * std::numbers::pi * turns), 1.0e-6);
            }
        });
}

TEST (Correlation, ReadsOneOnSilenceAfterAnyProgramme)
{
    CorrelationMeter meter;
    meter.prepare (defaultRate);
    juce::Random random (47);

    for (const auto level : { 1.0, 4.0, 1.0e6 })
    {
        EXPECT_NEAR (correlationOf (
                         meter, makeAudio (2, 7.3, [&] (int, double) { return level * (random.nextDouble() - 0.5); })),
                     0.0f, 0.02);
        // Silence has no correlation of its own and is read as 1. The comparison is exact because
        // any residue of the programme, even one a million times full scale, would show here.
        EXPECT_EQ (correlationOf (meter, makeSilence (2, 1.0)), 1.0f);
    }
}

TEST (GainReductionMeter, HoldsAFastPeakForHalfASecondAndThenFalls)
{
    MeterEngine meters;
    meters.prepare (defaultRate, makeIdentityChannelInfo (2), 512);

    meters.updateGainReduction (2.0f, 6.0f, 512);
    meters.updateGainReduction (1.0f, 0.0f, 23000);
    EXPECT_EQ (meters.grFastDb(), 6.0f);

    // The hold ends after 24000 frames, 23000 from the call before and 1000 from this one. The
    // other 7200 take the reading from 6 down to 3 dB.
    meters.updateGainReduction (1.0f, 0.0f, 1000 + 7200);
    EXPECT_NEAR (meters.grFastDb(), 3.0f, 0.001);

    meters.updateGainReduction (1.0f, 0.5f, 48000);
    // The fall stops at the present value of 0.5 and does not run below it.
    EXPECT_EQ (meters.grFastDb(), 0.5f);
    // The maximum is that of slow and fast together, 2 + 6 from the first call, and it does not
    // fall with time.
    EXPECT_EQ (meters.grMaxDb(), 8.0f);

    meters.resetGainReductionMax();
    EXPECT_EQ (meters.grMaxDb(), 0.0f);
    EXPECT_EQ (meters.grSlowDb(), 1.0f);
}
} // namespace
} // namespace k47::test
