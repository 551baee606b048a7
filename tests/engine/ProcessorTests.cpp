/*
 * Covers what a processor does apart from audio and state: which channel layouts it accepts and
 * how it names them, when it offers the 5.1 meter reference, and how its red dot timer ends. The
 * layout test runs one processor through the accepted layouts in turn, so it has to undo the
 * reference before moving on.
 */
#include "tests/support/Processors.h"
#include "tests/support/TestEnvironment.h"

namespace k47::test
{
namespace
{
using Set = juce::AudioChannelSet;

TEST (Processor, NamesItsLayoutsAndAllowsTheReferenceOnlyBeyond51)
{
    const auto processor = makeProcessor();
    juce::StringArray plain, withReference;

    for (const auto& layout : acceptedLayouts())
    {
        // The layout has to be in place first, as it decides whether the reference is granted.
        ASSERT_TRUE (prepare (*processor, layout));
        const auto honoured = processor->setMeterReference51 (true);

        (honoured ? withReference : plain).add (processor->getChannelLayoutName());
        // A refused request must not be stored either, so the property has to agree with the
        // returned value.
        EXPECT_EQ (static_cast<bool> (processor->getExtraProperty (ExtraKey::meterReference51)), honoured);
        // Switching off succeeds in each layout, even where switching on was refused, and leaves
        // the next one a clean start.
        EXPECT_TRUE (processor->setMeterReference51 (false));
    }

    EXPECT_EQ (plain, juce::StringArray ("MONO", "STEREO", "LCR", "QUAD", "5.1"));
    EXPECT_EQ (withReference, juce::StringArray ("7.1", "5.1.2", "5.1.4", "7.1.2", "7.1.4", "9.1.6"));
}

TEST (Processor, RefusesOtherLayouts)
{
    const auto processor = makeProcessor();

    for (const auto& layout : { Set::disabled(), Set::create6point0(), Set::create6point1(), Set::create7point0(),
                                Set::create7point1point6(), Set::discreteChannels (16) })
        EXPECT_FALSE (processor->isBusesLayoutSupported ({ { layout }, { layout } })) << layout.getDescription();

    // Both layouts are fine on their own, but input and output have to match.
    EXPECT_FALSE (processor->isBusesLayoutSupported ({ { Set::stereo() }, { Set::mono() } }));
    EXPECT_EQ (describeLayout (Set::create6point1()), "6.1 (7ch)");
    EXPECT_EQ (describeLayout (Set::disabled()), "-");
}

TEST (Processor, RaisesTheRedDotOnceWhenItsTimerFires)
{
    const auto processor = makeProcessor();
    // An interval of 1 ms replaces the usual wait. The callback sets the state to 1 and stops the
    // timer, which is what makes it fire once.
    processor->startTimer (PluginProcessor::redDotTimerId, 1);

    ASSERT_TRUE (eventually ([&] { return processor->redDotState == 1; }));
    EXPECT_EQ (static_cast<int> (processor->getExtraProperty (ExtraKey::redDotState)), 1);
    EXPECT_FALSE (processor->isTimerRunning (PluginProcessor::redDotTimerId));
}
} // namespace
} // namespace k47::test
