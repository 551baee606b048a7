#include "platform/Folders.h"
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

    const WriteProtection protection (settingsFolder());
    clickStar ("A");
    EXPECT_EQ (takeWarnings(), Texts { "Favorites: Could not save the favorites." });

    clickFolder ("Favorites");
    EXPECT_EQ (rows(), Texts());
}
} // namespace k47::test
