/*
 * Checks the rules for preset names without a browser: cleaning what was typed, numbering a taken
 * name, turning a stored name into a file, and sorting. The tests run tables of pairs, an input
 * and its expected result, through one function each. Numbering looks at files that exist in the
 * scratch folder, while the other functions are given plain text.
 */
#include "engine/PresetStore.h"
#include "platform/Folders.h"
#include "presets/PresetNames.h"
#include "tests/presets/BrowserTest.h"

namespace k47::test
{
using Cases = std::initializer_list<std::pair<juce::String, juce::String>>;

TEST (PresetNames, TypedNamesBecomeSingleVisibleNames)
{
    // Forbidden characters go before dots and spaces are trimmed from the ends: "/. .x" first
    // becomes ". .x" and then "x". Nothing may be left at all, as with "...".
    for (const auto& [typed, legal] : Cases { { "  My Preset. .", "My Preset" },
                                              { "a/b:c", "abc" },
                                              { ".hidden", "hidden" },
                                              { "/. .x", "x" },
                                              { "..\\..\\up", "up" },
                                              { "...", "" },
                                              { " ?* ", "" } })
        EXPECT_EQ (makeLegalPresetName (typed), legal);
}

TEST (PresetNames, ATakenNameGetsTheNextFreeNumber)
{
    for (const juce::String name : { "Lead", "Lead(2)", "Pad(7)", "Mix 1", "~root" })
        fileNamed (scratchFolder(), name + presetExtension).create();

    // Lead and Lead(2) exist, so both lead to Lead(3) and not to Lead(2)(2). "Bass.old" loses its
    // ending, but "Mix 1.5" stays whole: cut at the dot it would be the taken "Mix 1".
    for (const auto& [typed, free] : Cases { { "Bass", "Bass" },
                                             { "Bass.old", "Bass" },
                                             { "Lead", "Lead(3)" },
                                             { "Lead(2)", "Lead(3)" },
                                             { "Pad(7)", "Pad(8)" },
                                             { "Mix 1.5", "Mix 1.5" },
                                             { "~root", "~root(2)" } })
        EXPECT_EQ (findFreePresetFile (scratchFolder(), typed), fileNamed (scratchFolder(), free + presetExtension));
}

TEST (PresetNames, StoredNamesFromAnySystemStayInsideTheRoot)
{
    // Both kinds of slash separate folders, and ".." may go back as far as the root: "Sub/./..//A"
    // is A. A name that climbs higher, is absolute or is far too long gives the same file as an
    // empty name.
    for (const auto& [stored, path] : Cases { { "A", "A" },
                                              { "Sub/A", "Sub/A" },
                                              { "Sub\\Deep/A", "Sub/Deep/A" },
                                              { "Sub/./..//A", "A" },
                                              { "~root/A", "~root/A" },
                                              { "", "" },
                                              { "../A", "" },
                                              { "Sub\\..\\..\\A", "" },
                                              { ".. /A", "" },
                                              { "/etc/A", "" },
                                              { "\\\\server\\A", "" },
                                              { "C:\\A", "" },
                                              { juce::String::repeatedString ("a/", 100000), "" } })
        EXPECT_EQ (presetWithStoredName (stored),
                   fileNamed (presetRootFolder(), withSystemSeparators (path) + presetExtension))
            << stored.substring (0, 40);
}

TEST (PresetNames, NaturalOrderCountsNumbersAndIgnoresCase)
{
    for (const auto& [first, second] : Cases { { "a2", "A3" }, { "A3", "a10" }, { "abc", "abcd" }, { "x01a", "x1b" } })
    {
        // Comparing both ways round shows that the order does not depend on which name comes
        // first.
        EXPECT_EQ (naturalCompare (first, second), -1) << first;
        EXPECT_EQ (naturalCompare (second, first), 1) << first;
    }

    // Leading zeros and case make no difference, so "x01a" and "x1b" above are decided by their
    // last letters.
    EXPECT_EQ (naturalCompare ("x01", "X1"), 0);
}
} // namespace k47::test
