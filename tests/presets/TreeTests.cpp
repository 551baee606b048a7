#include "tests/presets/BrowserTest.h"

namespace k47::test
{
using Tree = BrowserTest;
using Key = juce::KeyPress;

TEST_F (Tree, ShowsVisibleFoldersInNaturalOrderAndRereadsThemOnOpening)
{
    for (const auto* path : { "a10", "A3/Inner", "a2", ".hidden/Inner" })
        at (path).createDirectory();

    openBrowser();
    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets", "a2", "A3", "Inner", "a10" }));

    const auto clickInColumn = [this] (float column)
    { user.click (tree(), pointOnFolder ("A3").withX (column * static_cast<float> (tree().getIndentSize()))); };

    clickInColumn (0.5f);
    EXPECT_EQ (folders().size(), 6);
    clickInColumn (1.5f);
    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets", "a2", "A3", "a10" }));
    EXPECT_EQ (selectedFolder(), "Presets");

    at ("A3/New").createDirectory();
    clickInColumn (1.5f);
    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets", "a2", "A3", "Inner", "New", "a10" }));
}

TEST_F (Tree, AFolderCalledFavIsAFolderLikeAnyOther)
{
    addPreset ("FAV/A");
    openBrowser();
    user.doubleClick (tree(), pointOnFolder ("Presets"));
    user.doubleClick (tree(), pointOnFolder ("Presets"));
    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets", "FAV" }));

    clickFolder ("FAV");
    clickPreset ("A");
    clickFolder ("Favorites");
    EXPECT_EQ (rows(), Texts());

    clickNext();
    EXPECT_EQ (selectedFolder(), "FAV");
}

TEST_F (Tree, FollowsOnlyLinksThatLeadSomewhereNew)
{
    const auto outside = scratchFolder().getChildFile ("Outside");
    outside.getChildFile ("Shared").createDirectory();
    at ("A").createDirectory();

    if (! makeLink (at ("Link"), outside))
        GTEST_SKIP() << "This system has no links for ordinary users";

    makeLink (at ("A/ToRoot"), presetRootFolder());
    makeLink (at ("A/ToAbove"), scratchFolder());
    makeLink (at ("ToSibling"), at ("A"));
    makeLink (outside.getChildFile ("Shared/Loop"), outside);
    openBrowser();

    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets", "A", "Link", "Shared" }));
    EXPECT_FALSE (tree().getItemOnRow (2)->mightContainSubItems());
}

TEST_F (Tree, TheKeysMoveTheSelectionAndKeepItInSight)
{
    for (int i = 1; i <= 40; ++i)
        at (juce::String (i)).createDirectory();

    openBrowser();
    clickFolder ("Presets");

    for (const auto& [key, folder] :
         { std::pair { Key (Key::downKey), "1" }, std::pair { Key (Key::pageDownKey), "14" },
           std::pair { Key (Key::upKey, juce::ModifierKeys::shiftModifier, 0), "14" },
           std::pair { Key (Key::endKey), "40" }, std::pair { Key (Key::downKey), "40" },
           std::pair { Key (Key::pageUpKey), "27" }, std::pair { Key (Key::homeKey), "Favorites" },
           std::pair { Key (Key::downKey), "Presets" } })
    {
        press (key);
        EXPECT_EQ (selectedFolder(), folder);
        EXPECT_TRUE (tree().getLocalBounds().toFloat().contains (pointOnFolder (folder))) << folder;
    }

    press (Key (Key::returnKey));
    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets" }));
}

TEST_F (Tree, AScreenReaderCanReadAndWorkIt)
{
    addPreset ("Sub/A");
    openBrowser();

    const auto& table = *tree().getAccessibilityHandler()->getTableInterface();
    ASSERT_EQ (table.getNumRows(), 3);
    ASSERT_TRUE (eventually ([&] { return table.getRowHandler (2) != nullptr; }));
    const auto &root = *table.getRowHandler (1), &sub = *table.getRowHandler (2);

    EXPECT_EQ (root.getTitle(), "Level 0 row 1");
    EXPECT_EQ (sub.getTitle(), "Level 1 row 0");
    EXPECT_EQ (table.getRowSpan (sub)->begin, 2);
    EXPECT_TRUE (root.getCurrentState().isExpanded());
    EXPECT_FALSE (sub.getCurrentState().isExpandable());
    EXPECT_EQ (root.getCellInterface()->getDisclosedRows(), std::vector { &sub });

    sub.getActions().invoke (juce::AccessibilityActionType::press);
    EXPECT_EQ (rows(), Texts { "A" });
    EXPECT_TRUE (sub.getCurrentState().isSelected());
    EXPECT_FALSE (root.getCurrentState().isSelected());

    // The arrows rebuild the tree, and until the next message the old rows have no items.
    barButton (2).onClick();
    sub.getActions().invoke (juce::AccessibilityActionType::toggle);
    EXPECT_TRUE (sub.getCurrentState().isIgnored());
    EXPECT_EQ (selectedFolder(), "Presets");
}
} // namespace k47::test
