/*
 * Checks how a processor's settings turn into bytes and back. Most tests restore a hand-written
 * state, save it again, and then compare the bytes, parse them, or load them into a second
 * processor. Where a state must be refused, the bytes saved before and after have to be equal,
 * which shows that a refusal changes nothing. Several tests work at the limits on size, nesting,
 * references, names and attributes, from both sides: what is taken must stay loadable after
 * saving, and what goes beyond must be turned down.
 */
#include "engine/StateBytes.h"
#include "tests/support/Processors.h"
#include "tests/support/TestEnvironment.h"

namespace k47::test
{
namespace
{
// The text passes through a null-terminated string, so anything after a zero byte would be lost.
std::string repeated (const std::string& text, int times)
{
    return juce::String::repeatedString (text.c_str(), times).toStdString();
}

TEST (State, BringsBackParametersAndExtraPropertiesButNeverMatch)
{
    // Holds characters that XML has to escape, both kinds of quotes, a backslash, a line break and
    // letters beyond ASCII, so a slip in escaping changes the name.
    const auto awkwardName = juce::String::fromUTF8 ("Sub\\<\"Größe\" & 'sound'>\n音");
    const auto saved = makeProcessor(), restored = makeProcessor();

    for (const auto& info : parameterTable)
        setParameter (*saved, info.id, info.maximum);

    saved->setExtraProperty (awkwardName, ExtraKey::presetName);
    saved->setExtraProperty (-8, ExtraKey::grStripMaxRange);
    // The saved state has no such entry, so finding the property void afterwards shows that a
    // restore replaces the extra properties instead of merging them.
    restored->setExtraProperty (1, ExtraKey::redDotState);
    ASSERT_TRUE (restored->restoreState (saveState (*saved)));

    for (const auto& info : parameterTable)
    {
        EXPECT_EQ (getParameter (*saved, info.id), info.maximum);
        // Match was saved from its maximum like the others, so its 0 comes from the restore. The
        // string_view makes this a comparison of text, not of pointers.
        EXPECT_EQ (getParameter (*restored, info.id),
                   std::string_view (info.id) == ParameterId::match ? 0.0f : info.maximum);
    }

    EXPECT_EQ (restored->getExtraProperty (ExtraKey::presetName).toString(), awkwardName);
    EXPECT_EQ (static_cast<int> (restored->getExtraProperty (ExtraKey::grStripMaxRange)), -8);
    EXPECT_TRUE (restored->getExtraProperty (ExtraKey::redDotState).isVoid());
    // A restore must not leave a step that the user could undo.
    EXPECT_FALSE (restored->undoManager.canUndo());
}

// Compares byte for byte, so the order of the entries, the spelling of numbers such as 50.0 and
// the single space after the declaration are all part of the format. An extra entry or a changed
// default fails here as well.
TEST (State, KeepsItsFormat)
{
    EXPECT_EQ (
        saveState (*makeProcessor()),
        makeStateBytes (R"(<?xml version="1.0" encoding="UTF-8"?> <K47Orvane>)"
                        R"(<PARAM id="qx_k47_gain_s" value="0.0"/><PARAM id="qx_k47_composure_s" value="50.0"/>)"
                        R"(<PARAM id="qx_k47_grip_s" value="50.0"/><PARAM id="qx_k47_energy_s" value="50.0"/>)"
                        R"(<PARAM id="qx_k47_foresight_s" value="50.0"/><PARAM id="qx_k47_ceiling_s" value="-1.0"/>)"
                        R"(<PARAM id="qx_k47_trim_s" value="0.0"/><PARAM id="qx_k47_bypass_btn" value="0.0"/>)"
                        R"(<PARAM id="qx_k47_match_btn" value="0.0"/><EXTRA id="qx_k47_presetname" value="Default"/>)"
                        R"(<EXTRA id="qx_k47_wwidth" value="780.0"/><EXTRA id="qx_k47_wheight" value="530.0"/>)"
                        R"(</K47Orvane>)"));
}

TEST (State, IgnoresBytesThatAreNoState)
{
    const auto processor = makeProcessor();
    // A gain other than the default makes a refusal that resets the processor visible, not just
    // one that applies part of the state.
    setParameter (*processor, ParameterId::gain, 5.0f);
    const auto before = saveState (*processor);

    // The text is valid and only the first byte is wrong, so nothing but the check of the header
    // can refuse it.
    auto wrongMagic = makeStateBytes ("<K47Orvane/>");
    wrongMagic[0] = 'X';

    // The truncated case loses 20 bytes, more than the 12 characters of the closing root tag. The
    // deep cases would exhaust the stack of a parser that calls itself for each level, and two of
    // them hide their depth. A scan that ignores quotes takes the quoted /> for the end of an
    // element, and a parser that reads an entity from & to ; swallows the closing tag between
    // them. The framework's Base64 text starts with its size, so the last case claims
    // 2,000,000,000 bytes with no data behind them.
    const std::pair<const char*, juce::MemoryBlock> cases[] {
        { "empty", {} },
        { "wrong magic", wrongMagic },
        { "header only", { before.getData(), 8 } },
        { "truncated", { before.getData(), before.getSize() - 20 } },
        { "no XML", makeStateBytes ("Gain = 3") },
        { "no UTF-8", makeStateBytes ("<a b='\xff\xfe'/>") },
        { "too large", makeStateBytes ("<a b='" + std::string (maxStateBytes, 'x') + "'/>") },
        { "deep", makeStateBytes (repeated ("<a>", 100000) + repeated ("</a>", 100000)) },
        { "deep behind quotes", makeStateBytes (repeated ("<a b='/>'>", 50000) + repeated ("</a>", 50000)) },
        { "deep behind an entity", makeStateBytes ("<a>" + repeated ("<a>&</a>;", 100000) + "</a>") },
        { "recursive entity", makeStateBytes ("<!DOCTYPE a [ <!ENTITY e \"<a>&e;</a>\"> ]><a>&e;</a>") },
        { "broken reference", makeStateBytes ("<a b='&#x") },
        { "huge binary property", makeStateBytes ("<a base64:b='2000000000.'/>") },
    };

    for (const auto& [name, bytes] : cases)
    {
        EXPECT_FALSE (processor->restoreState (bytes)) << name;
        EXPECT_EQ (saveState (*processor), before) << name;
    }
}

/** As the plug-in and its editor may, each of their own values at its longest: a preset's path of characters that
    are all written as references, numbers of many digits, and the window's size.
*/
void writeOwnValuesAtTheirLongest (PluginProcessor& processor)
{
    // The framework writes this highest code point as &#1114111;, which is ten characters for each
    // one in the path.
    const auto longestPath =
        juce::String::repeatedString (juce::String::charToString (0x10ffff), maxStoredPresetNameLength);

    // The smallest int takes eleven characters, -2147483648, the most that an int can need.
    for (const auto* key : ExtraKey::all)
        processor.setExtraProperty (juce::String (key) == ExtraKey::presetName
                                        ? juce::var (longestPath)
                                        : juce::var (std::numeric_limits<int>::min()),
                                    key);

    // A third of a range rarely has a short decimal form: from 0 to 100 it is 33.333 and so on.
    // On/off parameters are left out, as they have no such values between.
    for (const auto& info : parameterTable)
        if (info.kind != ParameterInfo::Kind::onOff)
            setParameter (processor, info.id, info.minimum + (info.maximum - info.minimum) / 3.0f);
}

// Finds the longest filler that a restore accepts, lets the plug-in write its own longest values
// on top, and requires the result to load again. This holds only if a restore keeps enough room
// free for what the plug-in adds later.
TEST (State, AStateTakenAtTheLimitRestoresAgainWhateverThePluginWritesIntoIt)
{
    struct Case
    {
        const char* name;
        std::string entries, fillerUnit;
        // Tells which limit stops the filler: the size in bytes if true, the cost of reading
        // references if false.
        bool fillsTheSize;
    };

    // Some characters, such as quotes and any beyond ASCII, are saved longer than they came. References take long
    // to read, and a filler of them meets that limit long before the size.
    const Case cases[] {
        { "plain", "", "x", true },
        { "written longer", "<EXTRA id='escaped' value='" + repeated ("\"\xc3\xb6\n", 1000) + "'/>", "x", true },
        { "references", "", "&#10;", false },
    };

    for (const auto& [name, content, unit, fillsTheSize] : cases)
    {
        // The captures give the structured bindings names of their own, since not every compiler
        // lets a lambda capture a binding directly.
        const auto stateWithFiller = [&entries = content, &fillerUnit = unit] (size_t length)
        {
            return makeStateBytes ("<K47Orvane>" + entries + "<EXTRA id='filler' value='"
                                   + repeated (fillerUnit, static_cast<int> (length)) + "'/></K47Orvane>");
        };

        // The longest that a restore takes.
        size_t taken = 0, refused = maxStateBytes;

        // Halves the gap while keeping a length that restores in taken and one that doesn't in
        // refused. From 0 and 1000 it tries 500, and if that restores it goes on between 500 and
        // 1000. It ends when the two are neighbours. This relies on longer fillers never being
        // accepted again once a shorter one was refused.
        while (refused - taken > 1)
        {
            const auto length = (taken + refused) / 2;
            (makeProcessor()->restoreState (stateWithFiller (length)) ? taken : refused) = length;
        }

        const auto processor = makeProcessor();
        ASSERT_TRUE (processor->restoreState (stateWithFiller (taken))) << name;
        writeOwnValuesAtTheirLongest (*processor);
        const auto saved = saveState (*processor);

        if (fillsTheSize)
        {
            // Shows that the size was what stopped the search, and that the room kept free costs
            // less than 1 KB of it.
            EXPECT_GT (saved.getSize(), maxStateBytes - 1024) << name;
        }

        for (int round = 0; round < 2; ++round)
        {
            const auto reloaded = makeProcessor();
            ASSERT_TRUE (reloaded->restoreState (saved)) << name << ", round " << round;
            writeOwnValuesAtTheirLongest (*reloaded);
            // Equal bytes mean that the state has settled: loading, writing and saving again can't
            // push it past a limit little by little.
            EXPECT_EQ (saveState (*reloaded), saved) << name << ", round " << round;
        }
    }
}

/** The first letters of a script, over and over. */
juce::String textIn (juce::juce_wchar script, int length)
{
    constexpr int numLetters = 32;
    juce::String text;

    // Walks through 32 neighbouring code points and starts over, so character 32 is the first
    // letter again.
    for (int i = 0; i < length; ++i)
        text += juce::String::charToString (script + static_cast<juce::juce_wchar> (i % numLetters));

    return text;
}

TEST (State, KeepsTheSettingsAndTheEntriesOfAStateThatAnotherVersionSaved)
{
    const auto extra = [] (const juce::String& key, const juce::String& value)
    {
        juce::XmlElement entry (StateName::extra);
        entry.setAttribute (StateName::id, key);
        entry.setAttribute (StateName::value, value);
        return entry;
    };

    const auto note = [] (const char* text)
    {
        juce::XmlElement entry ("NOTE");
        entry.setAttribute ("text", text);
        return entry;
    };

    std::vector<juce::XmlElement> texts;

    // Together these make 14,000 characters that are saved as references, spread over 20 values.
    for (int i = 0; i < 20; ++i)
        texts.push_back (extra ("qx_k47_text" + juce::String (i), textIn (0x430, 700)));

    juce::String longNote;

    for (int line = 1; line <= 4100; ++line)
        longNote << "Take " << line << ": bring the vocal up a little\n";

    // The framework writes every character beyond ASCII, and each line break, as a reference.
    const std::pair<const char*, std::vector<juce::XmlElement>> cases[] {
        { "entries without an ID", { note ("Verse: a touch more Grip"), note ("Chorus"), note ("Chorus") } },
        { "a text of 5,000 CJK characters", { extra ("qx_k47_text", textIn (0x4e00, 5000)) } },
        { "20 texts of 700 Cyrillic characters", texts },
        { "a note of 4,100 lines", { extra ("qx_k47_note", longNote) } },
    };

    // The two equal notes in the first case must both survive. Without an ID there is nothing to
    // mark one as a repeat of the other.
    for (const auto& [name, entries] : cases)
    {
        juce::XmlElement state (StateName::root);
        auto& gain = *state.createNewChildElement (StateName::parameter);
        gain.setAttribute (StateName::id, ParameterId::gain);
        gain.setAttribute (StateName::value, 5.0);

        // Copies the entry into a child that the state owns, so the original stays available for
        // the comparison below.
        for (const auto& entry : entries)
            *state.createNewChildElement (entry.getTagName()) = entry;

        // Expectations, not assertions, so that each case that is refused shows.
        const auto processor = makeProcessor();
        EXPECT_TRUE (processor->restoreState (toStateBytes (state))) << name;
        EXPECT_EQ (getParameter (*processor, ParameterId::gain), 5.0f) << name;

        const auto saved = parseStateBytes (saveState (*processor));
        ASSERT_NE (saved, nullptr) << name;
        std::vector<const juce::XmlElement*> kept;

        // The pointers belong to the parsed tree, which has to outlive them. Leaving out the
        // parameters keeps just the entries under test, and their number must match, so the
        // plug-in may not add any of its own here.
        for (const auto* child : saved->getChildIterator())
            if (! child->hasTagName (StateName::parameter))
                kept.push_back (child);

        EXPECT_EQ (kept.size(), entries.size()) << name;

        // The shorter length bounds the loop, because a wrong count above is reported without
        // ending the test. The false asks for the attributes in the same order too.
        for (size_t i = 0; i < std::min (kept.size(), entries.size()); ++i)
            EXPECT_TRUE (kept[i]->isEquivalentTo (&entries[i], false)) << name << ", entry " << i;
    }
}

// If all 5,000 entries were kept and followed the change of name, the 250 letters would be saved
// 5,000 times, or 1,250,000 characters. The bound of 2,048 bytes leaves room for one entry beside
// the parameters.
TEST (State, AnExtraPropertyIsOneEntryHoweverManyTheStateHeld)
{
    const auto entry = R"(<EXTRA id="qx_k47_presetname" value="Lead"/>)";
    const auto processor = makeProcessor();
    ASSERT_TRUE (processor->restoreState (makeStateBytes (R"(<K47Orvane><PARAM id="qx_k47_gain_s" value="6.0"/>)"
                                                          + repeated (entry, 5000) + "</K47Orvane>")));

    // As picking a preset does.
    processor->setExtraProperty (juce::String::repeatedString ("n", 250), ExtraKey::presetName);
    const auto saved = saveState (*processor);
    EXPECT_LT (saved.getSize(), 2048u);

    const auto reloaded = makeProcessor();
    ASSERT_TRUE (reloaded->restoreState (saved));
    EXPECT_EQ (getParameter (*reloaded, ParameterId::gain), 6.0f);
    EXPECT_EQ (reloaded->getExtraProperty (ExtraKey::presetName).toString(), juce::String::repeatedString ("n", 250));
}

// For a parameter, the first entry with its exact ID counts, even if it is an EXTRA. One in
// another letter case is passed over, although it comes first. For other entries the first one
// counts, and both tag and ID are compared without regard to case. The values 20 and 30, or A and
// B, tell which entry was kept.
TEST (State, KeepsOnlyTheEntryThatIsReadOfEachParameterAndExtraProperty)
{
    struct Case
    {
        const char* name;
        const char* entries;
        const char* type;
        const char* id;
        const char* value;
    };

    // The framework reads a parameter's first entry with exactly its ID, whatever its type.
    const Case cases[] {
        { "a parameter twice", R"(<PARAM id="qx_k47_grip_s" value="20"/><PARAM id="qx_k47_grip_s" value="30"/>)",
          StateName::parameter, ParameterId::grip, "20.0" },
        { "in another letter case first",
          R"(<PARAM id="QX_K47_GRIP_S" value="30"/><PARAM id="qx_k47_grip_s" value="20"/>)", StateName::parameter,
          ParameterId::grip, "20.0" },
        { "as an extra property first",
          R"(<EXTRA id="qx_k47_grip_s" value="20"/><PARAM id="qx_k47_grip_s" value="30"/>)", StateName::extra,
          ParameterId::grip, "20.0" },
        { "an extra property twice",
          R"(<EXTRA id="qx_k47_presetname" value="A"/><extra id="QX_K47_PRESETNAME" value="B"/>)", StateName::extra,
          ExtraKey::presetName, "A" },
        { "an unknown entry twice", R"(<Other id="x" value="A"/><OTHER id="X" value="B"/>)", "Other", "x", "A" },
    };

    for (const auto& [name, entries, type, id, value] : cases)
    {
        const auto processor = makeProcessor();
        ASSERT_TRUE (processor->restoreState (makeStateBytes (std::string ("<K47Orvane>") + entries + "</K47Orvane>")))
            << name;

        const auto saved = parseStateBytes (saveState (*processor));
        ASSERT_NE (saved, nullptr) << name;
        std::vector<const juce::XmlElement*> found;

        // Searching without regard to letter case or tag finds a repeat however it was spelled, so
        // a count of one proves that the others are gone.
        for (const auto* child : saved->getChildIterator())
            if (child->getStringAttribute (StateName::id).equalsIgnoreCase (id))
                found.push_back (child);

        // Has to end the test on failure, as the next lines read the first element.
        ASSERT_EQ (found.size(), 1u) << name;
        EXPECT_EQ (found[0]->getTagName(), type) << name;
        EXPECT_EQ (found[0]->getStringAttribute (StateName::value), value) << name;
    }
}

// Match appears twice, so turning off just the entry that is read would leave a 1.0 in the saved
// state for the next restore to find.
TEST (State, MatchIsSavedAsOffWhateverTheStateRepeats)
{
    const auto match = R"(<PARAM id="qx_k47_match_btn" value="1.0"/>)";
    const auto processor = makeProcessor();
    ASSERT_TRUE (
        processor->restoreState (makeStateBytes (std::string ("<K47Orvane>") + match + match + "</K47Orvane>")));

    const auto reloaded = makeProcessor();
    ASSERT_TRUE (reloaded->restoreState (saveState (*processor)));
    EXPECT_EQ (getParameter (*reloaded, ParameterId::match), 0.0f);
}

TEST (State, RefusesBeforeParsingWhatNoStateOfOursCouldHold)
{
    // Repeating one name would not do here: the framework keeps each distinct name once in a pool
    // shared by the whole process, so it is the number of different names that costs.
    std::string manyNames;

    for (int i = 0; i < 2000; ++i)
        manyNames += "<e" + std::to_string (i) + "/>";

    std::string manyAttributes;

    for (int i = 0; i < 60; ++i)
        manyAttributes += " a" + std::to_string (i) + "=''";

    // The value stands in single quotes, so the text passed in must not contain one.
    const auto valueOf = [] (const std::string& text) { return "<EXTRA id='r' value='" + text + "'/>"; };
    const auto reference = "&#x10FFFF;";

    // Each goes past one of the limits, and only that one. Each was taken, and the largest of its kind took from tens
    // of milliseconds to seconds to restore or to save.
    const std::pair<const char*, std::string> cases[] {
        { "a value of many references", valueOf (repeated (reference, 100000)) },
        { "many values of references", repeated (valueOf (repeated (reference, 9000)), 10) },
        { "references at the end of a long value", valueOf (std::string (990000, 'x') + repeated ("&#10;", 2000)) },
        { "many elements", repeated ("<a/>", 250000) },
        { "many attributes", repeated ("<EXTRA id='x' value=''" + manyAttributes + "/>", 300) },
        { "many names", manyNames },
    };

    // The first case is one value of 100,000 references, or 1,000,000 characters. The second has
    // 90,000 of them, but only 9,000 in each value, so a limit per value alone would miss it. The
    // third also has 1,000,000 characters, of which just the last 10,000 are references. The
    // attributes come to 62 per element, a modest number that adds up to 18,600 over 300 elements.
    for (const auto& [name, content] : cases)
    {
        const auto processor = makeProcessor();
        setParameter (*processor, ParameterId::gain, 5.0f);
        const auto before = saveState (*processor);

        EXPECT_FALSE (processor->restoreState (makeStateBytes ("<K47Orvane>" + content + "</K47Orvane>"))) << name;
        EXPECT_EQ (saveState (*processor), before) << name;
    }
}

TEST (State, RefusesAnElementWithSoManyAttributesThatSavingItWouldStallTheHost)
{
    // The additional attributes sit on a real parameter's own element, so that element can't be
    // refused for being unknown.
    const auto stateWith = [] (int numAttributes)
    {
        std::string text = "<K47Orvane><PARAM id='qx_k47_grip_s' value='20'";

        for (int i = 0; i < numAttributes; ++i)
            text += " a" + std::to_string (i) + "=''";

        return makeStateBytes (text + "/></K47Orvane>");
    };

    const auto processor = makeProcessor();
    ASSERT_TRUE (processor->restoreState (stateWith (20)));
    EXPECT_EQ (getParameter (*processor, ParameterId::grip), 20.0f);

    // Moves the parameter away from the 20 that both states hold. Otherwise a refused state that
    // was applied anyway would go unnoticed.
    setParameter (*processor, ParameterId::grip, 30.0f);
    const auto before = saveState (*processor);
    ASSERT_FALSE (processor->restoreState (stateWith (100000))); // saving it took tens of seconds
    EXPECT_EQ (saveState (*processor), before);
}

TEST (State, RefusesDuplicateAttributesRatherThanChangeAParameterOnTheRoundTrip)
{
    const auto processor = makeProcessor();
    setParameter (*processor, ParameterId::grip, 30.0f);
    const auto before = saveState (*processor);

    // With grip at 30, neither 50 nor 1 may win, as reading one and saving the other would change
    // the sound. The last element repeats its ID in the other kind of quotes, so the check has to
    // know both.
    for (const auto* element : { R"(<PARAM id="qx_k47_grip_s" value="50" value="1"/>)",
                                 R"(<PARAM id="qx_k47_grip_s" id="qx_k47_gain_s" value="3"/>)",
                                 R"(<EXTRA id="qx_k47_presetname" value="A" id='qx_k47_version'/>)" })
    {
        EXPECT_FALSE (processor->restoreState (makeStateBytes (std::string ("<K47Orvane>") + element + "</K47Orvane>")))
            << element;
        EXPECT_EQ (saveState (*processor), before) << element;
    }
}

TEST (State, NeverSavesANonFiniteValueButTheOneThatTheAudioKeepsUsing)
{
#if JUCE_DEBUG
    GTEST_SKIP() << "The framework's assertions stop such a value before it reaches the plug-in";
#endif

    const auto processor = makeProcessor();
    // These are the last finite values before NaN arrives, and so the ones that must be saved and
    // come back.
    const std::pair<const char*, float> heard[] {
        { ParameterId::gain, 3.0f },
        { ParameterId::grip, 30.0f },
        { ParameterId::bypass, 1.0f },
    };

    for (const auto& [id, value] : heard)
    {
        setParameter (*processor, id, value);

        // As the host's side of the wrapper does.
        auto& parameter = *processor->parameters.getParameter (id);
        // Sets the raw value directly and then tells the listeners, so the NaN reaches the
        // parameter and whatever listens to it.
        parameter.setValue (std::numeric_limits<float>::quiet_NaN());
        parameter.sendValueChangedMessageToListeners (parameter.getValue());
    }

    const auto saved = saveState (*processor);
    const auto xml = parseStateBytes (saved);
    ASSERT_NE (xml, nullptr);

    // strtod reads texts such as nan and inf as those values, which fails the check. A text that
    // is no number, such as the preset name, gives 0 and passes.
    for (const auto* child : xml->getChildIterator())
        EXPECT_TRUE (std::isfinite (std::strtod (child->getStringAttribute (StateName::value).toRawUTF8(), nullptr)))
            << child->getStringAttribute (StateName::id);

    const auto reloaded = makeProcessor();
    ASSERT_TRUE (reloaded->restoreState (saved));

    for (const auto& [id, value] : heard)
        EXPECT_EQ (getParameter (*reloaded, id), value) << id;
}

TEST (State, AdoptsAForeignRootAndGivesMissingOrSenselessValuesTheirDefaults)
{
    const auto processor = makeProcessor();

    // Starts from the minimum so that a parameter whose default differs shows whether the restore
    // really reset it.
    for (const auto& info : parameterTable)
        setParameter (*processor, info.id, info.minimum);

    // A switch at 0.3 lies between off and on. The check on the raw value below requires exactly
    // 0, since a rounded reading could hide a leftover 0.3.
    processor->getBypassParameter()->setValueNotifyingHost (0.3f);

    // The entries for gain, grip and ceiling hold no finite number and fall back to their
    // defaults, as do parameters without an entry. The 1e300 for trim is finite as a double but
    // far beyond a float, and it must end at the parameter's maximum.
    ASSERT_TRUE (processor->restoreState (makeStateBytes (R"(<Other> <!-- by hand -->
        <PARAM id="qx_k47_gain_s" value="nan"/> <PARAM id="qx_k47_grip_s" value="inf"/>
        <PARAM id="qx_k47_ceiling_s" value="-inf"/> <PARAM id="qx_k47_trim_s" value="1e300"/>
        <PARAM id="qx_k47_bypass_btn" value="0"/> </Other>)")));

    for (const auto& info : parameterTable)
        EXPECT_NEAR (getParameter (*processor, info.id),
                     std::string_view (info.id) == ParameterId::trim ? info.maximum : info.defaultValue, 1.0e-5)
            << info.name;

    EXPECT_EQ (processor->getBypassParameter()->getValue(), 0.0f);
    EXPECT_TRUE (parseStateBytes (saveState (*processor))->hasTagName ("Other"));
}

TEST (State, KeepsOneEntryForAKeyInAnyLetterCase)
{
    // An AAX processor loads no default preset and so starts without extra properties, which the
    // first check needs.
    const auto processor = makeProcessor (juce::AudioProcessor::wrapperType_AAX);
    EXPECT_FALSE (hasExtraSection (processor->parameters));

    processor->setExtraProperty (1, "key");
    processor->setExtraProperty (2, "KEY");

    EXPECT_TRUE (hasExtraSection (processor->parameters));
    EXPECT_EQ (static_cast<int> (processor->getExtraProperty ("Key")), 2);
    // The snapshot has one child per parameter and one for the extra section, however many
    // properties that section holds.
    EXPECT_EQ (processor->parameters.takeSnapshot().getNumChildren(), std::ssize (parameterTable) + 1);
}

TEST (State, DoesNotGrowUnderEndlessAutomation)
{
    const auto processor = makeProcessor();

    // One run makes 4,000 parameter changes and takes a snapshot after each pair, then returns the
    // size of the undo history.
    const auto automate = [&]
    {
        for (int i = 0; i < 2000; ++i)
        {
            setParameter (*processor, ParameterId::grip, static_cast<float> (i % 100));
            setParameter (*processor, ParameterId::energy, static_cast<float> (i % 100));
            processor->parameters.takeSnapshot(); // as the tree's own timer does, this records the changes
        }

        return processor->undoManager.getNumberOfUnitsTakenUpByStoredCommands();
    };

    const auto sizeBefore = automate();
    // Measures growth after a first run has filled the history. If it kept each change, the second
    // run would about double the size, while the bound allows a tenth more.
    EXPECT_LT (automate(), sizeBefore * 11 / 10);
}
} // namespace
} // namespace k47::test
