/*
 * Renders audio through whole processors and checks both the output and the meters beside it. Many
 * tests run a second processor as a witness, or render the same tone again with other settings,
 * and compare the results rather than rely on fixed numbers. Processors keep their state from one
 * render to the next, and several tests depend on this, so the order of renders and parameter
 * changes is part of what is tested.
 */
#include "tests/support/Processors.h"
#include "tests/support/TestEnvironment.h"

namespace k47::test
{
namespace
{
constexpr auto infinity = std::numeric_limits<double>::infinity();

// Compares sample by sample without a tolerance. Sizes are taken from the first buffer, so the
// second must have at least as many channels and samples. A NaN equals nothing, not even itself,
// and makes the result false.
bool areIdentical (const Audio& a, const Audio& b)
{
    for (int channel = 0; channel < a.getNumChannels(); ++channel)
        if (! std::equal (a.getReadPointer (channel), a.getReadPointer (channel) + a.getNumSamples(),
                          b.getReadPointer (channel)))
            return false;

    return true;
}

double levelDb (const Audio& audio)
{
    // Measures only the second half of the first channel, which leaves the processing the first
    // half to settle.
    const auto secondHalf = audio.getNumSamples() / 2;
    return juce::Decibels::gainToDecibels (audio.getRMSLevel (0, secondHalf, secondHalf));
}

TEST (AudioPath, PassesAudioUnchangedWhenUnpreparedOrBypassed)
{
    const auto input = makeAudio (2, 0.5, programme);
    const auto processor = makeProcessor();
    setParameter (*processor, ParameterId::gain, 6.0f);
    // Without a prepare the gain of 6 dB must have no effect either.
    EXPECT_TRUE (areIdentical (render (*processor, input), input));

    prepare (*processor, juce::AudioChannelSet::stereo());
    setParameter (*processor, ParameterId::bypass, 1.0f);
    EXPECT_TRUE (areIdentical (render (*processor, input), input));

    // The input is metered even in bypass, while the output readings stay at the value for no
    // level.
    const auto& meters = processor->meters;
    EXPECT_GT (processor->inputLevelLeftDb, -20.0f);
    EXPECT_GT (meters.inputIntegratedLufs(), -20.0f);
    EXPECT_GT (meters.inputPeakDb (MeterEngine::Side::right), 0.0f);
    EXPECT_EQ (meters.momentaryLufs(), noLevelDb);
    EXPECT_EQ (meters.peakDb(), noLevelDb);
}

TEST (AudioPath, TakesANonFiniteSampleForZero)
{
    auto clean = makeAudio (2, 1.0, programme), damaged = clean;
    int frame = 0;

    for (const auto value : { std::nan (""), infinity, -infinity })
    {
        // The frames are 1001, 2002 and 3003, so the channels take turns: 1, 0, 1. The clean copy
        // gets a true zero at the same places, which makes the two outputs comparable sample by
        // sample.
        frame += 1001;
        clean.setSample (frame % 2, frame, 0.0);
        damaged.setSample (frame % 2, frame, value);
    }

    const auto witness = makePreparedProcessor(), processor = makePreparedProcessor();
    EXPECT_TRUE (areIdentical (render (*processor, damaged), render (*witness, clean)));
    EXPECT_EQ (processor->meters.integratedLufs(), witness->meters.integratedLufs());
    EXPECT_EQ (processor->meters.inputIntegratedLufs(), witness->meters.inputIntegratedLufs());
}

TEST (AudioPath, RecoversFromTheLargestInput)
{
    constexpr double rate = 8000.0; // the slow path needs a long while to forget
    const auto tone = makeAudio (
        2, 60.0, [] (int, double t) { return 0.03 * sineAt (440.0, t); }, rate);
    const auto processor = makePreparedProcessor (juce::AudioChannelSet::stereo(), rate);
    const auto witness = makePreparedProcessor (juce::AudioChannelSet::stereo(), rate);

    for (auto* each : { processor.get(), witness.get() })
        setParameter (*each, ParameterId::foresight, 0.0f);

    // A single infinity or NaN left in a filter or meter would stay there, so the output must be
    // finite from the first render on.
    EXPECT_TRUE (isFinite (render (*processor, makeSine (2, 0.1, std::numeric_limits<double>::max()))));
    // This minute of tone gives the processor time to recover. Only the next one is compared with
    // the witness.
    EXPECT_TRUE (isFinite (render (*processor, tone)));
    EXPECT_NEAR (levelDb (render (*processor, tone)), levelDb (render (*witness, tone)), 0.3); // the rider's range
    EXPECT_NEAR (processor->meters.momentaryLufs(), witness->meters.momentaryLufs(), 0.3);
    EXPECT_NEAR (processor->meters.correlation(), 1.0f, 1.0e-6);
    EXPECT_TRUE (std::isfinite (processor->meters.integratedLufs()));
}

TEST (AudioPath, ReadingsRestWhileStoppedAndStartAfreshWithTheProgramme)
{
    const auto processor = makePreparedProcessor();
    const auto& meters = processor->meters;
    Transport transport;
    transport.position.setIsPlaying (true);
    transport.position.setBpm (96.0);
    processor->setPlayHead (&transport);

    render (*processor, makeSine (2, 1.0, 0.1));
    const auto momentary = meters.momentaryLufs();
    EXPECT_EQ (processor->hostBpm, 96.0);

    transport.position.setIsPlaying (false);
    // About -101 dB counts as silence. With the transport stopped the readings keep their last
    // values, so the peak still shows the -20 dB of the earlier sine.
    render (*processor, makeSine (2, 1.0, 0.9e-5));
    EXPECT_EQ (meters.momentaryLufs(), momentary);
    EXPECT_NEAR (meters.inputPeakDb (MeterEngine::Side::left), -20.0f, 0.01);

    // The transport is still stopped, so it is the sound at -60 dB that starts the readings
    // afresh. At 0.05 s it is too short for an integrated value, while the peak follows at once.
    render (*processor, makeSine (2, 0.05, 0.001));
    EXPECT_EQ (meters.integratedLufs(), noLevelDb);
    EXPECT_NEAR (meters.inputPeakDb (MeterEngine::Side::left), -60.0f, 0.01);
}

TEST (AudioPath, ReportsEachLimiterPeakOnceAndHoldsTheLimitingFlag)
{
    const auto processor = makePreparedProcessor();
    setParameter (*processor, ParameterId::grip, 100.0f); // the release is over within 10 ms

    render (*processor, makeSine (2, 0.002, 1.0), 48);
    // The first reading takes the limiter's peak with it, so the second finds only the slow part
    // left. Reading has a side effect, and the order counts.
    const auto first = processor->readGainReduction(), second = processor->readGainReduction();
    EXPECT_NEAR (first.total - first.slow, -7.0f, 0.3);
    EXPECT_EQ (second.total, second.slow);

    // The flag outlasts the limiting itself: it is still on after 80 ms of silence and off after
    // 90.
    render (*processor, makeSilence (2, 0.08), 48);
    EXPECT_TRUE (processor->limiting);
    render (*processor, makeSilence (2, 0.01), 48);
    EXPECT_FALSE (processor->limiting);
}

TEST (AudioPath, TheRiderLeavesALastingSlowReductionThatGrowsWithEnergy)
{
    const auto slowReductionAfterClicks = [] (float energy)
    {
        const auto processor = makePreparedProcessor (juce::AudioChannelSet::mono());
        setParameter (*processor, ParameterId::energy, energy);
        setParameter (*processor, ParameterId::grip, 0.0f);
        setParameter (*processor, ParameterId::foresight, 0.0f);

        // Clipped clicks ring above the ceiling on the way down, which is all that the rider ever sees.
        for (int i = 0; i < 40; ++i)
        {
            auto clicks = makeSilence (1, 0.5);
            juce::FloatVectorOperations::fill (clicks.getWritePointer (0), 4.0, 8);
            render (*processor, clicks, 16);
        }

        // Eight seconds at -40 dB do not call for any limiting, so a reduction still shown after
        // them is the lasting one.
        render (*processor, makeSine (1, 8.0, 0.01));
        return processor->meters.grSlowDb();
    };

    const auto calm = slowReductionAfterClicks (0.0f), energetic = slowReductionAfterClicks (100.0f);
    EXPECT_GT (energetic, 0.01f);
    // The ratio shows the range of energy: 100 leaves ten times the reduction in dB that 0 does.
    EXPECT_NEAR (energetic / calm, 10.0f, 0.1);
}

TEST (Match, TurnsTheLouderSideDown)
{
    const auto tone = makeSine (2, 1.0, 0.01);

    for (const auto gainDb : { 6.0f, -6.0f })
    {
        const auto processor = makePreparedProcessor();
        setParameter (*processor, ParameterId::gain, gainDb);
        setParameter (*processor, ParameterId::foresight, 0.0f);
        const auto processedDb = levelDb (render (*processor, tone));
        // The correction bends towards a limit of 18 dB, so a difference of 6 dB is matched by
        // about 5.8.
        const auto matchDb = 18.0 * std::tanh (6.0 / 18.0);

        setParameter (*processor, ParameterId::match, 1.0f);
        // At +6 dB the processed side is the louder one and comes down. At -6 dB it stays as it
        // is, and the bypassed tone below is turned down instead, so match never raises a level.
        EXPECT_NEAR (levelDb (render (*processor, tone)), processedDb - (gainDb > 0.0f ? matchDb : 0.0), 0.1);

        setParameter (*processor, ParameterId::bypass, 1.0f);
        EXPECT_NEAR (levelDb (render (*processor, tone)), levelDb (tone) - (gainDb > 0.0f ? 0.0 : matchDb), 0.1);

        setParameter (*processor, ParameterId::match, 0.0f);
        EXPECT_TRUE (areIdentical (render (*processor, tone), tone));
    }
}

TEST (Match, AsksToBeSwitchedOffWithNothingToGoBy)
{
    const auto processor = makePreparedProcessor();
    ASSERT_FALSE (processor->meters.matchOffRequest);

    setParameter (*processor, ParameterId::match, 1.0f);
    // No audio has been rendered yet, so there is nothing to match. The processor only raises a
    // request and leaves the parameter on.
    EXPECT_TRUE (processor->meters.matchOffRequest);
    EXPECT_EQ (getParameter (*processor, ParameterId::match), 1.0f);
}
} // namespace
} // namespace k47::test
