/*
 * Feeds the loudness meters with tones, with ready-made block powers and through a whole
 * processor, and compares the readings with worked values. Audio is gathered into blocks of 100
 * ms, from which the momentary, short-term and integrated readings and the loudness range are
 * derived. Resets and a change of reference must drop the old history, and some of them also raise
 * a flag that asks for level matching to be turned off.
 */
#include "tests/support/InstructionSets.h"
#include "tests/support/Processors.h"

namespace k47::test
{
namespace
{
class Loudness : public testing::Test
{
protected:
    Loudness() { meters.prepare (defaultRate, makeIdentityChannelInfo (1), 512); }

    // Input and output get the same audio, so that their loudness difference is zero unless a test
    // pushes something extra to one side.
    void play (const Audio& audio)
    {
        meters.processInputLoudness (audio, audio.getNumSamples());
        meters.processOutputLoudness (audio, audio.getNumSamples());
    }

    // Inverts loudness = -0.691 + 10 * log10 (power), so levels can be set without filtering any
    // audio: -20 LUFS becomes a power of about 0.0117.
    void pushBlocks (int count, double lufs)
    {
        for (int i = 0; i < count; ++i)
            meters.pushOutputBlock (std::pow (10.0, (lufs + 0.691) / 10.0));
    }

    MeterEngine meters;
};

TEST_F (Loudness, OfAFullScaleToneIsThereAfterOneBlockAndIntegratedAfterFour)
{
    // One millisecond short of four blocks: the momentary and short-term readings already average
    // what there is, while the integrated one has nothing yet.
    play (makeSine (1, 0.399, 1.0));
    EXPECT_NEAR (meters.momentaryLufs(), -3.27f, 0.01);
    EXPECT_NEAR (meters.shortTermLufs(), -3.27f, 0.01);
    EXPECT_EQ (meters.integratedLufs(), noLevelDb);
    EXPECT_FALSE (meters.hasMatchData());

    // The missing millisecond completes the fourth block and with it the first integrated reading.
    play (makeSine (1, 0.001, 1.0));
    EXPECT_NEAR (meters.integratedLufs(), -3.27f, 0.01);
    EXPECT_EQ (meters.getMatchDifference(), 0.0f);
}

TEST_F (Loudness, IsIntegratedBehindBothGatesAndForAnHourAtMost)
{
    forEachInstructionSet (
        [this]
        {
            meters.reset();
            // Just under the absolute gate of -70 LUFS, so that even a long run of these leaves no
            // reading.
            pushBlocks (1001, -70.01);
            EXPECT_EQ (meters.integratedLufs(), noLevelDb);

            pushBlocks (1001, -20.0);
            // Equal numbers at -20 and -34 average about -22.8 in power, which puts the relative
            // gate near -32.8 and the quieter half outside it.
            pushBlocks (1001, -34.0); // 11 LU under the mean
            EXPECT_NEAR (meters.integratedLufs(), -20.0f, 0.02);
        });

    // 36000 blocks of 100 ms are the hour after which the integrated reading stands still. Much
    // louder blocks then leave it exactly as it was, while the short-term reading follows them.
    pushBlocks (36000, -20.0);
    const auto afterAnHour = meters.integratedLufs();
    pushBlocks (1000, 0.0);
    EXPECT_EQ (meters.integratedLufs(), afterAnHour);
    EXPECT_NEAR (meters.shortTermLufs(), 0.0f, 0.001);
}

TEST (LoudnessRange, SpansThePercentilesOfWhatPassesItsGates)
{
    // The range runs from the 10th to the 95th percentile, interpolated. For 0 to 10 in any order
    // these are 1 and 9.5, hence 8.5. A value of exactly -70 fails the absolute gate, or the third
    // case would not be 0. In the last, the mean of -23.3 puts the relative gate at -43.3, above
    // the -50.
    const std::pair<std::vector<double>, double> cases[] {
        { { -10.0 }, 0.0 },
        { { 3.0, 7.0, 0.0, 10.0, 1.0, 9.0, 2.0, 8.0, 4.0, 6.0, 5.0 }, 8.5 },
        { { -60.0, -70.0, -140.0 }, 0.0 },
        { { -10.0, -40.0 }, 25.5 }, // 15 LU under the mean of the decibels, though 27 under that of the powers
        { { -10.0, -10.0, -50.0 }, 0.0 },
    };

    LoudnessRange range;
    range.prepare();

    for (const auto& [values, expected] : cases)
    {
        range.reset();

        for (const auto value : values)
            range.add (value);

        EXPECT_NEAR (range.computeLoudnessRange(), expected, 1.0e-9);
    }
}

TEST_F (Loudness, ResetsClearAtOnceWithoutAudioAndTheHistoriesFollow)
{
    play (makeSine (1, 4.0, 1.0));
    play (makeSine (1, 4.0, 0.3));
    // A power of 100 is about +19.3 LUFS and goes to the input alone, so the bypassed signal needs
    // a clearly negative match gain.
    meters.pushInputBlock (100.0);
    ASSERT_GT (meters.loudnessRangeLu(), 5.0f);
    ASSERT_TRUE (meters.computeMatchGains());
    ASSERT_LT (meters.bypassMatchGainDb(), -1.0f);

    meters.resetLoudnessRange();
    EXPECT_EQ (meters.loudnessRangeLu(), 0.0f);
    EXPECT_FALSE (meters.matchOffRequest);

    meters.resetIntegrated();
    EXPECT_EQ (meters.integratedLufs(), noLevelDb);
    EXPECT_EQ (meters.bypassMatchGainDb(), 0.0f);
    EXPECT_GT (meters.momentaryLufs(), -20.0f);
    // Takes the flag down as it reads it, so that the check after the next tone would notice a
    // second request.
    EXPECT_TRUE (meters.matchOffRequest.exchange (false));
    EXPECT_FALSE (meters.computeMatchGains());

    play (makeSine (1, 3.0, 0.3));
    // 0.3 is 10.46 dB under full scale, and -3.27 - 10.46 = -13.73. Anything left of the louder
    // tone would raise this and widen the range below.
    EXPECT_NEAR (meters.integratedLufs(), -13.73f, 0.02);
    EXPECT_NEAR (meters.loudnessRangeLu(), 0.0f, 0.02);
    EXPECT_FALSE (meters.matchOffRequest);

    meters.resetReadings();
    EXPECT_EQ (meters.shortTermLufs(), noLevelDb);
    play (makeSine (1, 0.3, 1.0));
    EXPECT_NEAR (meters.shortTermLufs(), -3.27f, 0.02);
}

TEST (Reference51, MeasuresTheFoldDownWithoutItsLfeAndStartsAfresh)
{
    const auto layout = juce::AudioChannelSet::create7point1point4();
    const auto height = layout.getChannelIndexForType (juce::AudioChannelSet::topFrontLeft);
    const auto lfe = layout.getChannelIndexForType (juce::AudioChannelSet::LFE);
    const auto amplitudeOf = [=] (int channel) { return channel == height ? 0.01 : channel == lfe ? 0.1 : 0.0; };
    // The height channel peaks at -40 dB and the LFE at -20, far enough apart to tell which of
    // them a reading comes from.
    const auto audio = makeAudio (layout.size(), 1.0,
                                  [=] (int channel, double t) { return amplitudeOf (channel) * sineAt (997.0, t); });

    const auto processor = makePreparedProcessor (layout);
    setParameter (*processor, ParameterId::foresight, 0.0f);
    auto& meters = processor->meters;

    render (*processor, audio);
    EXPECT_NEAR (meters.integratedLufs(), -43.27f, 0.1);
    EXPECT_NEAR (meters.lfePeakDb(), -20.0f, 0.1);
    EXPECT_EQ (meters.truePeakDb(), noLevelDb);

    // Cleared first, so that the flag found at the end must come from the change of reference or
    // the render after it.
    meters.matchOffRequest = false;
    processor->setMeterReference51 (true);
    render (*processor, audio);
    // The fold-down takes 3 dB off the height channel. Had the first second stayed in the history,
    // this would read about -44.5.
    EXPECT_NEAR (meters.integratedLufs(), -46.28f, 0.1);
    EXPECT_NEAR (meters.inputIntegratedLufs(), -46.28f, 0.1);
    // The LFE counts towards this peak though not towards the loudness; the folded height channel
    // alone would give about -43.
    EXPECT_NEAR (meters.truePeakDb(), -20.0f, 0.2);
    EXPECT_TRUE (meters.matchOffRequest);
}
} // namespace
} // namespace k47::test
