/*
 * Drives three control blocks directly with inputs picked so that the result can be worked out by
 * hand. One adapts a time constant, one glides towards a target and one turns the gain down while
 * peaks exceed a target. All carry state from call to call, so the order of the steps in each test
 * matters.
 */
#include "engine/dsp/Levels.h"
#include "engine/dsp/LoudnessSensor.h"
#include "engine/dsp/PeakEnvelopeRider.h"
#include "engine/dsp/SkyhookStabiliser.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

// The expected output pins these blocks at work together. Here is what it does not reach.

namespace k47::test
{
namespace
{
TEST (LoudnessSensor, KeepsItsTimeConstantWithinBoundsAndAdaptsItToTheSlope)
{
    LoudnessSensor sensor;
    sensor.prepare (defaultRate, makeIdentityChannelInfo (2));

    sensor.setTau (5.0f);
    EXPECT_NEAR (sensor.getTau(), 3.0, 1.0e-6);
    sensor.setTau (0.1f);
    // The NaN must not get into the constant, which stays at the lower bound that 0.1 was pulled
    // to.
    sensor.setTau (std::nanf (""));
    EXPECT_NEAR (sensor.getTau(), 0.3, 1.0e-6);

    struct Case
    {
        float slope, amount;
        double settlesAt;
    };

    // The sensor is not reset between cases, so each starts where the last one settled; 1000 calls
    // leave time to arrive.
    for (const auto& [slope, amount, settlesAt] : { Case { 0.0f, 1.0f, 3.0 }, Case { -500.0f, 1.0f, 0.3 },
                                                    Case { 20.0f, 0.5f, 1.5 }, Case { 500.0f, 0.0f, 1.0 } })
    {
        for (int block = 0; block < 1000; ++block)
            sensor.adaptTau (slope, amount);

        EXPECT_NEAR (sensor.getTau(), settlesAt, 1.0e-6);
    }
}

TEST (SkyhookStabiliser, GlidesToAFarTargetIn50StepsWhateverIsAskedMeanwhile)
{
    SkyhookStabiliser stabiliser;
    stabiliser.prepare (defaultRate, 1000.0);
    stabiliser.setAmount (0.5f);

    // A target of 3 does not set off the glide, whose first of 50 steps would already be 0.06.
    EXPECT_LT (stabiliser.step (0.0f, 3.0f), 0.001f);
    stabiliser.reset();

    // The 10 asked for at step 1 fixes a rise of 10 / 50 = 0.2 a step, and the zeros asked for
    // afterwards do not bend it.
    for (int step = 1; step <= 50; ++step)
        ASSERT_NEAR (stabiliser.step (0.0f, step == 1 ? 10.0f : 0.0f), 0.2f * static_cast<float> (step), 0.001);
}

TEST (PeakEnvelopeRider, RidesDownToItsRangeAndNeverRecovers)
{
    PeakEnvelopeRider rider;
    rider.prepare (defaultRate, makeChannelInfo (juce::AudioChannelSet::create5point1()));
    rider.setAmount (1.0f);
    rider.setTargetDb (-1.0);

    const auto ride = [&rider] (int loudChannel, double seconds)
    {
        // Rising a little, so that the envelope takes every sample.
        const auto level = [=] (int channel, double t)
        { return channel == loudChannel ? dbToAmplitude (1.0) + 1.0e-9 * t : 0.0; };
        const auto block = makeAudio (6, seconds, level);
        rider.process (block, block.getNumSamples());
        return rider.getGainDb();
    };

    constexpr int lfe = 3, none = -1;
    EXPECT_EQ (ride (lfe, 0.01), 0.0);
    // The peak of +1 dB is 2 dB above the target of -1, and the gain falls by that excess per
    // second: 2 * 0.01 = 0.02 dB.
    EXPECT_NEAR (ride (4, 0.01), -0.02, 1.0e-9);
    EXPECT_NEAR (ride (none, 0.002), -0.02 - 0.002 * (2.0 - 0.8686), 1.0e-6); // decayed by a tenth of a neper
    // A second at 2 dB per second would reach past -2 dB, but the range ends at -0.5.
    EXPECT_EQ (ride (0, 1.0), -0.5);
    EXPECT_EQ (ride (none, 5.0), -0.5);

    rider.setAmount (0.0f);
    // At amount 0 the range is a tenth as deep, and the gain held at -0.5 is pulled to its new
    // end.
    EXPECT_EQ (ride (none, 0.01), -0.05);
}
} // namespace
} // namespace k47::test
