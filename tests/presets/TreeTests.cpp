/*
 * Checks the folder tree: what it shows, how mouse, keys and screen reader work it, and when it
 * reads the disk. Reading is spread over messages, so some tests cut the reading budget down to
 * catch the tree half read, then wait until it has finished. Others count how often folders are
 * opened, or change folders behind the tree's back. Expected rows for the large trees come from a
 * separate, plain walk over the same folders.
 */
#include "tests/presets/BrowserTest.h"
#include "tests/support/FolderOpenings.h"

namespace k47::test
{
namespace
{
using Key = juce::KeyPress;

// Adds access to single items of the tree, and a way to write down its rows that can be compared
// with the folders on disk.
class Tree : public BrowserTest
{
protected:
    // Finds the first row with this name, which must be in the tree, as a missing one would give
    // row -1. The reference is good for as long as the tree keeps that item.
    MTreeViewItem& itemOf (const juce::String& folder) { return *tree().getItemOnRow (folders().indexOf (folder)); }
    // Searches by path and not by row, so it also tells apart folders of the same name. The result
    // may be null.
    MTreeViewItem* itemFor (const juce::String& path) { return tree().getRootItem()->findItemForPath (at (path)); }

    /** Three levels of three folders, in an order that only a natural sort gives. */
    void makeNestedFolders()
    {
        // Makes 3 + 9 + 27 = 39 folders, as creating the deepest ones creates those above them.
        for (const auto* top : names)
            for (const auto* middle : names)
                for (const auto* bottom : names)
                    at (juce::String (top) + "/" + middle + "/" + bottom).createDirectory();
    }

    /** Each row as its depth, its name and a + if it has a button. */
    Texts rowsWithDepths()
    {
        auto shown = folders();

        for (int row = 0; row < shown.size(); ++row)
        {
            // Goes by row number, because names such as F1 occur on several levels.
            const auto& item = *tree().getItemOnRow (row);
            shown.set (row,
                       juce::String (item.getDepth()) + " " + shown[row] + (item.mightContainSubItems() ? " +" : ""));
        }

        return shown;
    }

    /** The rows that reading every folder at once shows, with those given closed. */
    Texts readWhole (const std::set<juce::File>& closed = {})
    {
        // Favorites is no folder on disk, so its row is written by hand. The root comes next, also
        // at depth 0.
        Texts expected { "0 Favorites" };
        listRows (presetRootFolder(), 0, closed, expected);
        return expected;
    }

    static constexpr std::array names { "F1", "F2", "F10" };

private:
    static void listRows (const juce::File& folder, int depth, const std::set<juce::File>& closed, Texts& rows)
    {
        // Read even for a closed folder, whose own row still needs its + when there is something
        // below it.
        const auto below = listVisibleSubfolders (folder);
        rows.add (juce::String (depth) + " " + folder.getFileName() + (below.empty() ? "" : " +"));

        if (! closed.contains (folder))
            for (const auto& subfolder : below)
                listRows (subfolder, depth + 1, closed, rows);
    }
};

} // namespace

TEST_F (Tree, ShowsVisibleFoldersInNaturalOrderAndRereadsThemOnOpening)
{
    for (const auto* path : { "a10", "A3/Inner", "a2", ".hidden/Inner" })
        at (path).createDirectory();

    openBrowser();
    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets", "a2", "A3", "Inner", "a10" }));

    // Clicks on the row of A3 at a distance from the left counted in indents. A3 is at depth 1, so
    // its button lies between 1 and 2, and 0.5 falls on the empty space before it.
    const auto clickInColumn = [this] (float column)
    { user.click (tree(), pointOnFolder ("A3").withX (column * static_cast<float> (tree().getIndentSize()))); };

    clickInColumn (0.5f);
    EXPECT_EQ (folders().size(), 6);
    clickInColumn (1.5f);
    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets", "a2", "A3", "a10" }));
    // The button opens and closes the folder without selecting it.
    EXPECT_EQ (selectedFolder(), "Presets");

    at ("A3/New").createDirectory();
    // Opening reads the folder again, so New appears beside Inner.
    clickInColumn (1.5f);
    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets", "a2", "A3", "Inner", "New", "a10" }));
}

TEST_F (Tree, AFolderCalledFavIsAFolderLikeAnyOther)
{
    addPreset ("FAV/A");
    openBrowser();
    // Closes the root and opens it again, which must bring FAV back as a folder.
    user.doubleClick (tree(), pointOnFolder ("Presets"));
    user.doubleClick (tree(), pointOnFolder ("Presets"));
    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets", "FAV" }));

    clickFolder ("FAV");
    clickPreset ("A");
    clickFolder ("Favorites");
    EXPECT_EQ (rows(), Texts());

    // The current preset is in FAV, so the arrow leaves Favorites and selects that folder, though
    // there is no further preset to load.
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

    // These links lead to the root, to a folder that holds the root, to a folder already in the
    // tree, and back to the link's own target. Following them would repeat folders or never end.
    makeLink (at ("A/ToRoot"), presetRootFolder());
    makeLink (at ("A/ToAbove"), scratchFolder());
    makeLink (at ("ToSibling"), at ("A"));
    makeLink (outside.getChildFile ("Shared/Loop"), outside);
    openBrowser();

    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets", "A", "Link", "Shared" }));
    // A holds nothing but links that are not followed, so it must not offer a button that opens
    // onto nothing.
    EXPECT_FALSE (itemOf ("A").mightContainSubItems());
}

TEST_F (Tree, TheKeysMoveTheSelectionAndKeepItInSight)
{
    for (int i = 1; i <= 40; ++i)
        at (juce::String (i)).createDirectory();

    openBrowser();
    clickFolder ("Presets");

    // Every step starts from the folder where the one before it ended. A page is 13 rows here,
    // from 1 to 14 and from 40 back to 27. Shift with Up moves nothing, and Down stays on the last
    // row.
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

    // Return closes the selected folder, which is Presets after the last step.
    press (Key (Key::returnKey));
    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets" }));
}

TEST_F (Tree, AScreenReaderCanReadAndWorkIt)
{
    addPreset ("Sub/A");
    openBrowser();

    const auto& table = *tree().getAccessibilityHandler()->getTableInterface();
    ASSERT_EQ (table.getNumRows(), 3);
    // The handlers of the rows may come later than the rows themselves, so the test waits for the
    // last one.
    ASSERT_TRUE (eventually ([&] { return table.getRowHandler (2) != nullptr; }));
    const auto &root = *table.getRowHandler (1), &sub = *table.getRowHandler (2);

    // The title counts rows within the parent, from 0: Presets comes second on its level, and Sub
    // first below it. The row span counts through the whole table, where Sub is row 2.
    EXPECT_EQ (root.getTitle(), "Level 0 row 1");
    EXPECT_EQ (sub.getTitle(), "Level 1 row 0");
    EXPECT_EQ (table.getRowSpan (sub)->begin, 2);
    EXPECT_TRUE (root.getCurrentState().isExpanded());
    // Sub holds a preset but no folder, and presets are not rows of the tree.
    EXPECT_FALSE (sub.getCurrentState().isExpandable());
    EXPECT_EQ (root.getCellInterface()->getDisclosedRows(), std::vector { &sub });

    sub.getActions().invoke (juce::AccessibilityActionType::press);
    EXPECT_EQ (rows(), Texts { "A" });
    EXPECT_TRUE (sub.getCurrentState().isSelected());
    EXPECT_FALSE (root.getCurrentState().isSelected());

    // The arrows rebuild the tree, and until the next message the old rows have no items.
    barButton (2).onClick();
    // The screen reader may still hold a row whose item is gone. Toggling it must do nothing, and
    // its state must tell the reader to pass it over.
    sub.getActions().invoke (juce::AccessibilityActionType::toggle);
    EXPECT_TRUE (sub.getCurrentState().isIgnored());
    EXPECT_EQ (selectedFolder(), "Presets");
}

TEST_F (Tree, NeitherPaintingNorPointingNorAScreenReaderReadsAFolder)
{
#if JUCE_LINUX
    for (const auto* path : { "A/One", "B", "C/Two/Deep" })
        at (path).createDirectory();

    openBrowser();
    const auto& table = *tree().getAccessibilityHandler()->getTableInterface();
    // One answer for each row: Favorites, Presets, A, One, B, C, Two, Deep.
    const auto expandable = std::vector { false, true, true, false, false, true, true, false };
    const auto numRows = table.getNumRows();
    ASSERT_EQ (numRows, std::ssize (expandable));
    ASSERT_TRUE (eventually ([&] { return table.getRowHandler (numRows - 1) != nullptr; }));

    // Over each open or close button, and over each label.
    std::vector<juce::Point<float>> points;

    for (const auto& folder : folders())
        for (const auto column : { 0.5f, 1.5f, 2.5f, 5.0f })
            points.push_back (pointOnFolder (folder).withX (column * static_cast<float> (tree().getIndentSize())));

    // Counting starts after the browser has opened and the points are known, so the reading done
    // for those is left out.
    FolderOpenings openings (presetRootFolder());

    if (! openings.isAvailable())
        GTEST_SKIP() << "This system cannot watch folders";

    // Nothing here runs the message loop, so the tree's own look at the rows in sight cannot come in between.
    const auto picture = tree().createComponentSnapshot (tree().getLocalBounds());

    for (const auto& point : points)
        user.moveTo (tree(), point);

    for (int row = 0; row < numRows; ++row)
    {
        const auto& handler = *table.getRowHandler (row);
        EXPECT_FALSE (handler.getTitle().isEmpty());
        // What the rows answer here has to come from what the tree already knows, as looking at
        // the disk would be counted.
        EXPECT_EQ (table.getRowSpan (handler)->begin, row);
        EXPECT_EQ (handler.getCurrentState().isExpandable(), expandable[static_cast<size_t> (row)]) << row;
        (void) handler.getCellInterface()->getDisclosedRows();
    }

    EXPECT_EQ (openings.take(), 0);
#else
    GTEST_SKIP() << "Only Linux is asked who opens a folder";
#endif
}

TEST_F (Tree, WhatAnotherProgramDoesToAFolderShowsSoonAndTheFolderKeepsItsRow)
{
    for (const auto* path : { "Gone/Inner", "Grows" })
        at (path).createDirectory();

    openBrowser();
    // Both items are held across the changes below. That the references can still be used is part
    // of the test: the items must not be replaced.
    auto& gone = itemOf ("Gone");
    auto& grows = itemOf ("Grows");

    at ("Gone").deleteRecursively();
    at ("Grows/New").createDirectory();

    // The folder that went keeps its row until the tree is read again, and loses its button.
    EXPECT_TRUE (eventually ([&] { return ! gone.mightContainSubItems() && grows.mightContainSubItems(); }));
    // Inner keeps its row along with Gone, while New already has one below Grows.
    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets", "Gone", "Inner", "Grows", "New" }));
}

TEST_F (Tree, OurOwnChangesToTheFoldersShowAtOnce)
{
    for (const auto* path : { "A", "B", "C/Only", "Moved" })
        at (path).createDirectory();

    openBrowser();
    clickFolder ("A");
    click ("New Folder");
    enterName ("Made");
    // Checked without waiting, unlike changes by other programs. Items are looked up again after
    // each step, so no check relies on an older one still being there.
    EXPECT_TRUE (itemOf ("A").mightContainSubItems());

    user.drag (tree(), pointOnFolder ("Moved"), tree(), pointOnFolder ("B"));
    ASSERT_TRUE (eventually ([this] { return ! manager->isDragAndDropActive(); }));
    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets", "A", "Made", "B", "Moved", "C", "Only" }));
    EXPECT_TRUE (itemOf ("B").mightContainSubItems());

    clickFolder ("Only");
    click ("Delete");
    click ("✔");
    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets", "A", "Made", "B", "Moved", "C" }));
    // Only was the one folder in C, so C loses its button as soon as it is deleted.
    EXPECT_FALSE (itemOf ("C").mightContainSubItems());
}

TEST_F (Tree, ALargeTreeGrowsAFewFoldersAMessageAndWhatIsSoughtIsReadAtOnce)
{
    makeNestedFolders();
    // 41 rows: Favorites, the root and the 39 nested folders.
    const auto whole = readWhole();
    openEditor();

    // One folder a message stands for a library that takes many messages to read.
    const MTreeViewItem::ScopedReadingBudget oneFolderAMessage (0.0);
    // Called directly, so no message can go on with the reading before the rows are counted.
    barButton (1).onClick();
    ASSERT_TRUE (isBrowserOpen());
    EXPECT_LT (tree().getNumRowsInTree(), whole.size());

    // The item is found though the queue has not come to it yet, since a search reads the folders
    // on its way at once.
    auto* deepest = itemFor ("F10/F10/F10");
    ASSERT_NE (deepest, nullptr);
    deepest->reveal();
    EXPECT_EQ (tree().getSelectedItem(), deepest);
    EXPECT_EQ (tree().getItemOnRow (tree().getRowNumberOf (*deepest)), deepest);

    // Reading the root again deletes the items still waiting, and the queue passes over them.
    auto& presets = itemOf ("Presets");
    presets.setOpen (false);
    presets.setOpen (true);
    // The root is open again but what lies below it is still to be read, so the queue has work
    // left when the waiting starts.
    EXPECT_TRUE (tree().isReadingFolders());

    ASSERT_TRUE (eventually ([this] { return ! tree().isReadingFolders(); }));
    EXPECT_EQ (rowsWithDepths(), whole);
}

TEST_F (Tree, FoldersClosedBeforeARebuildStayClosedThoughTheRestIsReadLater)
{
    makeNestedFolders();
    at ("Dragged").createDirectory();
    openBrowser();

    // A search opens whatever it passes, so all are found before any is closed.
    std::vector<MTreeViewItem*> toClose;

    // F1 and F2 are closed right below the root, the inner F10 inside a folder that stays open, so
    // the rebuild must remember closed folders on both levels.
    for (const auto* path : { "F1", "F2", "F10/F10" })
        toClose.push_back (itemFor (path));

    for (auto* item : toClose)
        item->setOpen (false);

    // Lets waiting messages pass before the budget is cut, so that the slow reading begins with
    // the drop.
    runMessageLoop();
    const MTreeViewItem::ScopedReadingBudget oneFolderAMessage (0.0);
    // Moving a folder makes the tree read its folders again, now one a message, so those closed
    // before turn up long after the rebuild began.
    user.drag (tree(), pointOnFolder ("Dragged"), tree(), pointOnFolder ("F2"));
    ASSERT_TRUE (eventually ([this] { return ! manager->isDragAndDropActive() && ! tree().isReadingFolders(); }));
    ASSERT_TRUE (at ("F2/Dragged").isDirectory());
    // The expected rows are read after the move. Dragged is no longer in the root, and F2 now
    // holds it but stays closed, so it has no row at all.
    EXPECT_EQ (rowsWithDepths(), readWhole ({ at ("F1"), at ("F2"), at ("F10/F10") }));
}
} // namespace k47::test
