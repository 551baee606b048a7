/*
 * Feeds the processor damaged states and extreme audio, and requires finite output throughout. The
 * first test saves one rich state, damages a fresh copy of it in each round and, where the restore
 * succeeds, renders audio, checks that saving and reloading changes nothing, and now and then
 * draws the editor. The second crosses each accepted layout with each sample rate and picks block
 * sizes, levels and parameter values at random. Both seed their generator with a constant, so a
 * failing round comes up again on the next run.
 */
#include "engine/StateBytes.h"
#include "tests/support/Processors.h"
#include "tests/support/TestEnvironment.h"

namespace k47::test
{
namespace
{
// Returns a copy of a random element, also from a plain array. The range must not be empty,
// because nextInt needs an upper limit above zero.
template <typename Range>
auto pick (juce::Random& random, const Range& choices)
{
    return *std::next (std::begin (choices), random.nextInt (static_cast<int> (std::size (choices))));
}

juce::MemoryBlock makeStateWithEveryKey()
{
    const auto processor = makeProcessor();

    // Gives these keys a value, so that the damage can hit them as well as the parameters.
    for (const auto* key :
         { ExtraKey::version, ExtraKey::redDotState, ExtraKey::grStripMaxRange, ExtraKey::meterReference51 })
        processor->setExtraProperty (1, key);

    return saveState (*processor);
}

juce::MemoryBlock withAbsurdValues (const juce::MemoryBlock& bytes, juce::Random& random)
{
    // Among these are numbers just outside a type's range: 2147483648 is one more than a 32-bit
    // int holds, and -1e39 lies beyond the largest float. Others look like paths, carry line
    // breaks or format specifiers, or are very long.
    const juce::StringArray absurd { "nan",
                                     "-inf",
                                     "1e308",
                                     "-1e39",
                                     "1e-320",
                                     "2147483648",
                                     "-2147483648",
                                     "99999999999999999999999",
                                     "",
                                     "true",
                                     "-",
                                     ".",
                                     "..",
                                     "../../x",
                                     "/",
                                     "~",
                                     "C:\\x",
                                     "\\\\host\\share",
                                     "a\nb",
                                     "%s%n",
                                     juce::String::repeatedString ("long/", 3000),
                                     juce::String::fromUTF8 ("★音🎵") };
    const auto xml = parseStateBytes (bytes);

    // About half of the entries change. The result is still written as well-formed state bytes, so
    // the values reach the code behind the parser, which flipped bits may not.
    for (auto* child : xml->getChildIterator())
        if (random.nextBool())
            child->setAttribute (StateName::value, pick (random, absurd));

    return toStateBytes (*xml);
}

/** Copies of entries, here and there, some in another letter case. */
juce::MemoryBlock withRepeatedEntries (const juce::MemoryBlock& bytes, juce::Random& random)
{
    // Half of the texts stay as they are, a quarter become upper case and a quarter lower case.
    const auto changeCase = [&] (const juce::String& text) {
        return random.nextBool() ? text : random.nextBool() ? text.toUpperCase() : text.toLowerCase();
    };

    const auto xml = parseStateBytes (bytes);

    for (int copies = 1 + random.nextInt (4); copies > 0; --copies)
    {
        auto* copy = new juce::XmlElement (*xml->getChildElement (random.nextInt (xml->getNumChildElements())));
        copy->setTagName (changeCase (copy->getTagName()));
        copy->setAttribute (StateName::id, changeCase (copy->getStringAttribute (StateName::id)));
        // A value of 0, 1 or 2, so a copy can contradict the entry that it repeats.
        copy->setAttribute (StateName::value, random.nextInt (3));
        // The extra 1 lets a copy land after the last entry too, so repeats come both before and
        // after their originals. The parent element takes ownership of the copy.
        xml->insertChildElement (copy, random.nextInt (xml->getNumChildElements() + 1));
    }

    return toStateBytes (*xml);
}

// Applies one of four kinds of damage, chosen evenly. It takes the bytes by value because the bit
// flips work in place, and they must not be empty, since an offset is drawn from their size.
juce::MemoryBlock damaged (juce::MemoryBlock bytes, juce::Random& random)
{
    const auto anyOffset = [&] { return random.nextInt (static_cast<int> (bytes.getSize())); };

    switch (random.nextInt (4))
    {
        case 0:
            // The offset is at most the size less one, so the cut loses at least one byte and may
            // leave nothing.
            return { bytes.getData(), static_cast<size_t> (anyOffset()) };

        case 1:
            // Flips one to three single bits; if the same bit is drawn twice, it is back to what
            // it was.
            for (int flips = 1 + random.nextInt (3); flips > 0; --flips)
                bytes[anyOffset()] ^= static_cast<char> (1 << random.nextInt (8));

            return bytes;

        case 2:
            return withRepeatedEntries (bytes, random);

        default:
            return withAbsurdValues (bytes, random);
    }
}

TEST (Fuzz, DamagedStatesLeaveTheAudioFiniteAndTheEditorWorking)
{
    const auto intact = makeStateWithEveryKey();
    // The same processor serves all rounds, so each restore starts from whatever the earlier ones
    // left behind.
    const auto processor = makePreparedProcessor (juce::AudioChannelSet::create7point1());
    const auto input = makeAudio (8, 0.005, programme);
    juce::Random random (47);
    int numRestored = 0;

    for (int round = 0; round < 3000; ++round)
    {
        // Only a state that was adopted has anything to show to the editor.
        if (! processor->restoreState (damaged (intact, random)))
            continue;

        ASSERT_TRUE (isFinite (render (*processor, input))) << "round " << round;

        // Nothing that the restore kept may change on the way round.
        const auto saved = saveState (*processor);
        const auto reloaded = makeProcessor();
        ASSERT_TRUE (reloaded->restoreState (saved)) << "round " << round;
        ASSERT_EQ (saveState (*reloaded), saved) << "round " << round;

        for (const auto& info : parameterTable)
            ASSERT_EQ (getParameter (*reloaded, info.id),
                       std::string_view (info.id) == ParameterId::match ? 0.0f : getParameter (*processor, info.id))
                << "round " << round << ", " << info.id;

        // Opens an editor after every twelfth successful restore only, which is still at least 83
        // times once the final count is met.
        if (++numRestored % 12 == 0)
        {
            const std::unique_ptr<juce::AudioProcessorEditor> editor (processor->createEditor());
            ASSERT_TRUE (editor->createComponentSnapshot (editor->getLocalBounds()).isValid());
        }
    }

    // Guards against an empty success: if nearly all damaged states were refused, the checks in
    // the loop would hardly run.
    EXPECT_GT (numRestored, 1000);
}

TEST (Fuzz, EveryLayoutRateAndBlockSizeGivesFiniteOutput)
{
    constexpr double rates[] { 8000.0, 11025.0, 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0, 384000.0 };
    constexpr int preparedSizes[] { 1, 7, 64, 500, 2048 };
    // Drawn independently of the prepared size, so a processor prepared for 1 sample may be handed
    // 1000, or none at all.
    constexpr int blockSizes[] { 0, 1, 2, 3, 31, 64, 65, 499, 1000 };
    constexpr double levels[] { 0.0, 1.0e-30, 0.1, 1.0, 30.0, 1.0e300 };

    const auto processor = makeProcessor();
    juce::Random random (47);
    juce::MidiBuffer midi;

    for (const auto& layout : acceptedLayouts())
    {
        for (const auto rate : rates)
        {
            ASSERT_TRUE (prepare (*processor, layout, rate, pick (random, preparedSizes)));
            processor->setMeterReference51 (random.nextBool());

            for (int block = 0; block < 30; ++block)
            {
                pick (random, processor->getParameters())->setValueNotifyingHost (random.nextFloat());

                // Drawn once for each block, outside the generator, so that all its samples share
                // one level. The noise reaches half of it: 30.0 gives peaks of up to 15.
                const auto level = pick (random, levels);
                // The block size becomes a duration here: 64 samples at 8000 Hz are 0.008 seconds.
                auto audio = makeAudio (
                    layout.size(), pick (random, blockSizes) / rate,
                    [&] (int, double) { return level * (random.nextDouble() - 0.5); }, rate);
                processor->processBlock (audio, midi);

                ASSERT_TRUE (isFinite (audio)) << layout.getDescription() << " at " << rate;
            }

            const auto& meters = processor->meters;
            // One sum covers all five readings, as an infinity or NaN in any of them makes the sum
            // non-finite.
            ASSERT_TRUE (std::isfinite (meters.momentaryLufs() + meters.integratedLufs() + meters.truePeakDb()
                                        + meters.correlation() + meters.grMaxDb()));
        }
    }
}
} // namespace
} // namespace k47::test
