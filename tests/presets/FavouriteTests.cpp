/*
 * Checks how starred presets are saved, freed of repeats and shown. The browser tests click stars
 * through the shared fixture and read back the rows, folders and warnings that follow. The test of
 * repeats needs no browser: it hands lists of lines to withoutRepeats and compares the result with
 * what JUCE's own string array functions leave.
 */
#include "platform/Folders.h"
#include "platform/Framework.h"
#include "presets/Favourites.h"
#include "tests/presets/BrowserTest.h"

namespace k47::test
{
namespace
{
using Favourites = BrowserTest;
} // namespace

TEST_F (Favourites, AStarThatCannotBeSavedIsTakenBackWithAWarning)
{
    if (! WriteProtection::isAvailable())
        GTEST_SKIP() << "This system cannot write-protect a folder";

    addPreset ("A");
    ASSERT_TRUE (settingsFolder().createDirectory());
    openBrowser();

    // The folder must exist before it can be protected. The protection lasts to the end of the
    // test, so the star is clicked while saving has to fail.
    const WriteProtection protection (settingsFolder());
    clickStar ("A");
    EXPECT_EQ (takeWarnings(), Texts { "Favorites: Could not save the favorites." });

    clickFolder ("Favorites");
    EXPECT_EQ (rows(), Texts());
}

TEST (FavouriteRepeats, AreLeftOutAsComparingEachPairIgnoringCaseLeavesThem)
{
    // Beyond ASCII, which letters have an upper case depends on the system's locale, so only the old way can say.
    const std::pair<Texts, Texts> cases[] {
        { { "a", "", "B", "  ", "A", "b" }, { "a", "B" } },
        { { "/x/a", "/X/b", "/y/A", "/X/A", "/x/B" }, { "/x/a", "/X/b", "/y/A" } },
        { { utf8 ("/x/Pré"), utf8 ("/x/PRÉ"), "/x/pre", utf8 ("/X/PRÉ") }, {} },
        { { utf8 ("/Σ/ς"), utf8 ("/σ/Σ"), utf8 ("/ß"), "/SS", utf8 ("/ẞ") }, {} },
        { { "\t/a\n", "/a", " /a", "/A " }, { "\t/a\n", "/a", " /a", "/A " } },
        { {}, {} },
    };

    for (const auto& [lines, expected] : cases)
    {
        // What the settings were read with before, one comparison for each pair of lines.
        auto byPairs = lines;
        // Lines of nothing but white space go, yet the rest are not trimmed, so "/a" and " /a"
        // stay two different lines.
        byPairs.removeEmptyStrings (true);
        byPairs.removeDuplicates (true);

        EXPECT_EQ (withoutRepeats (lines), byPairs) << lines.joinIntoString ("|");

        // An empty expectation marks a case that is checked against byPairs alone.
        if (! expected.isEmpty())
        {
            EXPECT_EQ (withoutRepeats (lines), expected);
        }
    }
}

TEST_F (Favourites, TheViewOfFavouritesKeepsTheFoldersThatTheUserClosed)
{
    addPreset ("A");
    addPreset ("B");
    addPreset ("Sub/Inner/X");
    openBrowser();
    clickStar ("A");
    clickStar ("B");

    // This closes Sub and hides Inner, which taking A's star away must not bring back.
    user.doubleClick (tree(), pointOnFolder ("Sub"));
    ASSERT_EQ (folders(), (Texts { "Favorites", "Presets", "Sub" }));

    clickFolder ("Favorites");
    clickStar ("A");
    EXPECT_EQ (rows(), Texts { "B" });
    EXPECT_EQ (selectedFolder(), "Favorites");
    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets", "Sub" }));
}
} // namespace k47::test
