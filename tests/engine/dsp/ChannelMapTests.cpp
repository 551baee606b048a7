/*
 * Checks the fold-down to 5.1 one speaker at a time. A full-scale sample goes into a single
 * channel of a layout, mapChannelSlots works out the routing, foldToFivePointOne applies it, and
 * the six outputs are compared as rounded percentages. A gain of 0.7071, about -3 dB, therefore
 * reads as 71.
 */
#include "engine/dsp/ChannelMaps.h"
#include "tests/support/Signals.h"
#include "tests/support/TestEnvironment.h"

namespace k47::test
{
namespace
{
using Set = juce::AudioChannelSet;

/** The gains with which one speaker arrives in L, R, C, LFE, Ls and Rs. */
juce::String foldOf (const Set& layout, Set::ChannelType speaker)
{
    // The target starts out full of 9.0 instead of silence. A channel that the fold leaves
    // unwritten would thus read 900 and not pass for a correct 0.
    auto source = makeSilence (layout.size(), 0.001), folded = makeConstant (numFoldChannels, 0.001, 9.0);
    source.setSample (layout.getChannelIndexForType (speaker), 0, 1.0);
    foldToFivePointOne (source, folded, mapChannelSlots (layout), 1);

    juce::StringArray gains;

    for (int channel = 0; channel < numFoldChannels; ++channel)
        gains.add (juce::String (juce::roundToInt (100.0 * folded.getSample (channel, 0))));

    return gains.joinIntoString (" ");
}

TEST (FoldDown, SendsEachSpeakerToItsPlace)
{
    const std::pair<Set::ChannelType, const char*> percentages[] {
        { Set::left, "100 0 0 0 0 0" },
        { Set::right, "0 100 0 0 0 0" },
        { Set::centre, "0 0 100 0 0 0" },
        { Set::LFE, "0 0 0 100 0 0" },
        { Set::leftSurroundSide, "0 0 0 0 100 0" },
        { Set::rightSurroundSide, "0 0 0 0 0 100" },
        { Set::leftSurroundRear, "0 0 0 0 100 0" },
        { Set::rightSurroundRear, "0 0 0 0 0 100" },
        { Set::wideLeft, "71 0 0 0 0 0" },
        { Set::wideRight, "0 71 0 0 0 0" },
        { Set::topFrontLeft, "71 0 0 0 0 0" },
        { Set::topFrontRight, "0 71 0 0 0 0" },
        { Set::topSideLeft, "50 0 0 0 50 0" },
        { Set::topSideRight, "0 50 0 0 0 50" },
        { Set::topRearLeft, "0 0 0 0 71 0" },
        { Set::topRearRight, "0 0 0 0 0 71" },
    };

    // The layout has each of these 16 speakers, so a single layout covers the whole table.
    for (const auto& [speaker, expected] : percentages)
        EXPECT_EQ (foldOf (Set::create9point1point6(), speaker), expected) << Set::getChannelTypeName (speaker);
}

TEST (FoldDown, PrefersPlainSurroundsToSidesAndRears)
{
    // Adds one plain surround to a layout that has side and rear pairs. The left rear then goes
    // silent too, although only the right plain surround is there, so the preference holds for
    // both sides at once.
    auto layout = Set::create7point1();
    layout.addChannel (Set::rightSurround);

    EXPECT_EQ (foldOf (layout, Set::rightSurround), "0 0 0 0 0 100");
    EXPECT_EQ (foldOf (layout, Set::leftSurroundRear), "0 0 0 0 0 0");
}
} // namespace
} // namespace k47::test
