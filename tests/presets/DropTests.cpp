/*
 * Drops presets, folders and outside files onto the folder tree of a real browser and checks what
 * then lies on disk, what the panel shows and which warnings appear. Plain moves go through a
 * simulated mouse drag from the list or the tree, while Shift copies, imports and hovering call
 * the tree's own drop handlers. Presets are told apart by gain, so a file that was wrongly
 * replaced shows by its number. Later tests make a copy or a removal fail, by a file size limit, a
 * protected folder or a second file system, and expect both sides unchanged. These obstacles are
 * set up after the presets are written, because they would stop that too.
 */
#include "platform/Folders.h"
#include "platform/Framework.h"
#include "presets/DragDescription.h"
#include "tests/presets/BrowserTest.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OtherFileSystem.h"

#if ! JUCE_WINDOWS
#include <sys/stat.h>
#endif

namespace k47::test
{
namespace
{
// Fractions of a row's height for pointOnFolder, whose default of 0.5 is the middle. Near an edge
// a drop can mean the gap between two rows instead of the row itself.
constexpr float upperEdge = 0.1f, lowerEdge = 0.9f;

class Dropping : public BrowserTest
{
protected:
    // The start is in the coordinates of the pane that the drag leaves, the end in those of the
    // tree, since the tree is the target whichever pane it comes from.
    void drag (juce::Component& pane, juce::Point<float> from, juce::Point<float> to)
    {
        user.drag (pane, from, tree(), to);

        // The framework starts no new drag until it has tidied away the last one.
        EXPECT_TRUE (eventually ([this] { return ! manager->isDragAndDropActive(); }));
    }

    void dragPreset (const juce::String& name, juce::Point<float> to) { drag (list(), pointOnPreset (name), to); }

    void dragFolder (const juce::String& name, juce::Point<float> to) { drag (tree(), pointOnFolder (name), to); }

    /** Not through the mouse, because Windows asks the real keyboard again in the course of a drag. */
    void dropWithShift (const juce::File& file, juce::Point<float> point)
    {
        // The two kinds of drag carry different descriptions. A path that is no directory on disk,
        // even a missing one, is described as a file.
        const auto description = file.isDirectory() ? makeFolderDragDescription (file)
                                                    : makeFilesDragDescription ({ file.getFullPathName() });
        {
            // Shift is held for this inner block alone. The old modifiers are back before the
            // message loop runs, so the tree has to choose between copy and move while it handles
            // the drop.
            const juce::ScopedValueSetter<juce::ModifierKeys> shift (juce::ModifierKeys::currentModifiers,
                                                                     juce::ModifierKeys::shiftModifier);
            tree().itemDropped ({ description, nullptr, point.toInt() });
        }
        // Lets work that the drop has put off run, such as reading the tree again, so that the
        // next step finds the new rows.
        runMessageLoop();
    }

    // Files from outside the plug-in arrive through filesDropped as plain paths, not through
    // itemDropped with a description. Unlike dropWithShift, this runs no message loop afterwards.
    void importInto (const Texts& paths, const juce::String& folder)
    {
        const auto point = pointOnFolder (folder).toInt();
        tree().filesDropped (paths, point.x, point.y);
    }

    // Copies Default, so the file is a real preset and not just a name with the right extension.
    // It lies in the scratch folder, where disk() doesn't list it, and is returned as a path
    // because that is what an import takes.
    juce::String addOutsidePreset (const juce::String& name)
    {
        const auto file = fileNamed (scratchFolder(), name + presetExtension);
        preset ("Default").copyFileTo (file);
        return file.getFullPathName();
    }

    /** The folder that the frame is around while the drag is there, or nothing. */
    juce::String highlightedFolder (const juce::var& description, juce::Point<float> point)
    {
        // Only hovers: nothing is dropped, so the same description can be tried at many points
        // without changing the disk.
        tree().itemDragMove ({ description, nullptr, point.toInt() });
        const auto& frame = find<MTreeView::TargetGroupHighlight> (tree());
        // The line between rows and the frame around a folder must come and go together, even
        // where no drop is possible.
        EXPECT_EQ (find<MTreeView::InsertPointHighlight> (tree()).isVisible(), frame.isVisible());

        // The frame doesn't tell its folder, so the row at its top edge is looked up instead. That
        // works as long as the frame starts at the row of the folder it surrounds.
        return frame.isVisible() ? tree().getItemAt (frame.getY())->getFolder().getFileName() : juce::String();
    }
};
} // namespace

TEST_F (Dropping, APresetIsMovedOrWithShiftCopiedButNeverOverAnother)
{
    addPreset ("A", 1.0f);
    addPreset ("B", 2.0f);
    at ("Sub").createDirectory();
    openBrowser();

    // A plain drag moves A, and the browser follows it into the target folder, so the list now
    // shows A alone.
    dragPreset ("A", pointOnFolder ("Sub"));
    EXPECT_EQ (selectedFolder(), "Sub");
    EXPECT_EQ (rows(), Texts { "A" });

    dropWithShift (preset ("B"), pointOnFolder ("Sub"));
    EXPECT_FLOAT_EQ (gainIn ("B"), 2.0f);
    EXPECT_FLOAT_EQ (gainIn ("Sub/B"), 2.0f);

    // Root and Sub now hold different presets named B, with gains of 5 and 2. If the move below
    // replaced the one in Sub, its gain would read 5.
    addPreset ("B", 5.0f);
    // The earlier drop left Sub selected, and a preset must be in the list before it can be
    // dragged from there.
    clickFolder ("Presets");
    // Default stays where it is without a warning, whereas a name that is already taken is
    // reported.
    dragPreset ("Default", pointOnFolder ("Sub"));
    EXPECT_EQ (takeWarnings(), Texts());
    dragPreset ("B", pointOnFolder ("Sub"));
    EXPECT_EQ (takeWarnings(), Texts { "Move Preset: Some files could not be moved." });

    EXPECT_EQ (disk(), (Texts { "B", "Default", "Sub/", "Sub/A", "Sub/B" }));
    EXPECT_FLOAT_EQ (gainIn ("Sub/B"), 2.0f);
}

TEST_F (Dropping, AFolderIsMovedOrWithShiftCopiedAndClosedOnesStayClosed)
{
    // Outside Windows, JUCE reads a path that starts with a tilde as one in a home folder. The
    // name checks that the drop keeps to the preset folder all the same.
    addPreset ("~A/Deep/X", 3.0f);
    at ("B").createDirectory();
    at ("Closed/Inner").createDirectory();
    openBrowser();
    // Closes the folder, which hides Inner. The rows expected after the next drop don't list
    // Inner, so reading the tree again must not have opened it.
    user.doubleClick (tree(), pointOnFolder ("Closed"));

    dragFolder ("~A", pointOnFolder ("B"));
    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets", "B", "~A", "Deep", "Closed" }));
    EXPECT_EQ (selectedFolder(), "B");

    dropWithShift (at ("B/~A"), pointOnFolder ("Closed"));
    EXPECT_FLOAT_EQ (gainIn ("B/~A/Deep/X"), 3.0f);
    EXPECT_FLOAT_EQ (gainIn ("Closed/~A/Deep/X"), 3.0f);
    EXPECT_FALSE (at ("~A").exists());

    // Closed received its own ~A by the copy before, so this move meets a folder of the same name
    // and is refused instead of merged.
    dragFolder ("~A", pointOnFolder ("Closed"));
    EXPECT_EQ (takeWarnings(), Texts { "Move Folder: A folder with the same name already exists here." });
}

TEST_F (Dropping, AFolderGoesNeitherIntoItselfNorOntoWhatIsNoFolder)
{
    addPreset ("A/Deep/X");
    const auto before = disk();
    openBrowser();

    // Deep lies inside A, Favorites is no folder on disk, and the upper edge of Presets would mean
    // a place beside the root.
    for (const auto point : { pointOnFolder ("Deep"), pointOnFolder ("Favorites"), pointOnFolder ("Presets", upperEdge),
                              User::centreOf (tree()) })
    {
        dragFolder ("A", point);
        dropWithShift (at ("A"), point);
        // The root can't go anywhere in its own tree either. No refusal in this loop gives a
        // warning, as the check after it shows.
        dropWithShift (presetRootFolder(), point);
    }

    EXPECT_EQ (takeWarnings(), Texts());
    EXPECT_EQ (disk(), before);
}

TEST_F (Dropping, WhereOnARowDecidesTheFolder)
{
    addPreset ("X");
    at ("A/Inner").createDirectory();
    at ("B").createDirectory();
    openBrowser();
    const auto description = makeFilesDragDescription ({ preset ("X").getFullPathName() });

    // The middle of B, which has no subfolders, means B itself, while its upper edge means the gap
    // above it and so its parent. A has an open subfolder, and there even the middle of the row
    // stands for a place in the parent.
    EXPECT_EQ (highlightedFolder (description, pointOnFolder ("B")), "B");
    EXPECT_EQ (highlightedFolder (description, pointOnFolder ("B", upperEdge)), "Presets");
    EXPECT_EQ (highlightedFolder (description, pointOnFolder ("A")), "Presets");
    EXPECT_EQ (highlightedFolder (description, pointOnFolder ("Inner", lowerEdge)), "A");
    // Below Inner, the last folder in A, the horizontal position decides the level. Under its name
    // the drop goes into A, but further left, at 35, it goes one level up, into Presets.
    EXPECT_EQ (highlightedFolder (description, pointOnFolder ("Inner", lowerEdge).withX (35.0f)), "Presets");
    EXPECT_EQ (highlightedFolder (description, pointOnFolder ("Favorites")), "");
    // A description that is neither of files nor of a folder gets no frame, even over a row that
    // would take a preset.
    EXPECT_EQ (highlightedFolder ("something else", pointOnFolder ("B")), "");
}

TEST_F (Dropping, ADragNearTheEdgeScrollsTheTree)
{
    for (int i = 1; i <= 30; ++i)
        at (juce::String (i)).createDirectory();

    openBrowser();

    // The pointer rests 12 pixels above the bottom, and repeated moves do the scrolling. The path
    // needn't exist, as nothing is dropped.
    for (int i = 0; i < 50; ++i)
        tree().fileDragMove ({ "anything" }, 90, tree().getHeight() - 12);

    // The last row has come under the pointer. The folders are in order of number; sorted as text,
    // 9 would come last instead of 30.
    EXPECT_EQ (tree().getItemAt (tree().getHeight() - 12)->getFolder(), at ("30"));
}

TEST_F (Dropping, AnImportCopiesAndShowsAtOnce)
{
    const auto name = utf8 ("Größe");
    const Texts outside { addOutsidePreset ("Taken"), addOutsidePreset (name) };
    addPreset ("Sub/Taken", 4.0f);
    openBrowser();
    clickFolder ("Sub");

    importInto (outside, "Favorites");
    // One unsuitable item refuses the whole drop: the first file could be copied, but a preset
    // named like Default, in whatever case, or a folder among the files keeps it out too.
    importInto ({ outside[1], addOutsidePreset ("default") }, "Sub");
    importInto ({ outside[1], scratchFolder().getFullPathName() }, "Sub");
    EXPECT_EQ (disk(), (Texts { "Default", "Sub/", "Sub/Taken" }));

    // A taken name, in contrast, stops just its own file. The other one arrives, and the single
    // warning below also proves that the three refused drops gave none.
    importInto (outside, "Sub");
    EXPECT_EQ (rows(), (Texts { name, "Taken" }));
    EXPECT_EQ (takeWarnings(), Texts { "Import Preset: Some files could not be copied." });
    EXPECT_FLOAT_EQ (gainIn ("Sub/Taken"), 4.0f);
    EXPECT_TRUE (juce::File (outside[1]).existsAsFile());
}

TEST_F (Dropping, ACopyOnAFullDiskLeavesNothingBehind)
{
    if (! FileSizeLimit::isAvailable())
        GTEST_SKIP() << "This system cannot limit file sizes";

    addPreset ("A/X");
    at ("B").createDirectory();
    const auto before = disk();
    openBrowser();
    // Starts after the presets and the snapshot are made, since writing a preset under this limit
    // would fail. It lasts to the end of the test.
    const FileSizeLimit limit (100);

    dropWithShift (at ("A"), pointOnFolder ("B"));
    EXPECT_EQ (takeWarnings(), Texts { "Copy Folder: Copy failed. Check permissions or disk." });
    dropWithShift (preset ("A/X"), pointOnFolder ("B"));
    EXPECT_EQ (takeWarnings(), Texts { "Copy Preset: Some files could not be copied." });
    // disk() lists hidden files as well, so a half-written copy or a temporary file in B would
    // show here.
    EXPECT_EQ (disk(), before);
}

TEST_F (Dropping, PresetsAndFoldersMoveAcrossFileSystems)
{
    const OtherFileSystem drive;

    if (drive.folder() == juce::File() || ! makeLink (at ("Drive"), drive.folder()))
        GTEST_SKIP() << "There is no other file system to link to";

    addPreset ("A", 1.0f);
    addPreset ("B", 2.0f);
    addPreset ("Sub/Deep/C", 3.0f);
    // Written through the link, so it lands on the other file system and takes the name that B is
    // about to be moved to.
    addPreset ("Drive/B", 4.0f);
    openBrowser();

    dragPreset ("A", pointOnFolder ("Drive"));
    EXPECT_EQ (takeWarnings(), Texts());
    clickFolder ("Presets");
    dragPreset ("B", pointOnFolder ("Drive"));
    EXPECT_EQ (takeWarnings(), Texts { "Move Preset: Some files could not be moved." });
    dragFolder ("Sub", pointOnFolder ("Drive"));
    EXPECT_EQ (takeWarnings(), Texts());

    EXPECT_EQ (disk(), (Texts { "B", "Default", "Drive/" }));
    // disk() shows the link as Drive/ without its contents, so these are counted on the drive
    // itself: A, B, Sub, Deep and C make 5.
    EXPECT_EQ (drive.folder().findChildFiles (juce::File::findFilesAndDirectories, true).size(), 5);
    EXPECT_FLOAT_EQ (gainIn ("Drive/A"), 1.0f);
    EXPECT_FLOAT_EQ (gainIn ("Drive/B"), 4.0f);
    EXPECT_FLOAT_EQ (gainIn ("B"), 2.0f);
    EXPECT_FLOAT_EQ (gainIn ("Drive/Sub/Deep/C"), 3.0f);
}

/** A preset and a folder whose moves onto another file system fail, and must leave both sides as they were. */
class DroppingOnAnotherDrive : public Dropping
{
protected:
    /** Links the other file system into the presets and opens the browser; false where there is none to link. */
    bool openBrowserWithDrive()
    {
        // Needs both a second file system and a link to it. The link goes in before the snapshot,
        // so Drive/ belongs to the expected state.
        if (drive.folder() == juce::File() || ! makeLink (at ("Drive"), drive.folder()))
            return false;

        addPreset ("A");
        addPreset ("Sub/X");
        before = disk();
        openBrowser();
        return true;
    }

    // Call it once openBrowserWithDrive() has returned true and the obstacle is in place. The
    // warnings are gathered after each drag, so their order tells which move gave which.
    void dropBothAndExpectBothSidesAsTheyWere()
    {
        clickFolder ("Presets");
        dragPreset ("A", pointOnFolder ("Drive"));
        auto warnings = takeWarnings();
        dragFolder ("Sub", pointOnFolder ("Drive"));
        warnings.addArray (takeWarnings());

        EXPECT_EQ (warnings, (Texts { "Move Preset: Some files could not be moved.",
                                      "Move Folder: Move failed. Check permissions or disk." }));
        EXPECT_EQ (disk(), before);
        // The snapshot doesn't look behind the link, so an abandoned copy on the drive would show
        // here alone.
        EXPECT_EQ (drive.folder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    }

    // A member, so it outlives the limit or the protection that a test body holds, and the drive
    // is taken down after these are lifted.
    const OtherFileSystem drive;
    Texts before;
};

TEST_F (DroppingOnAnotherDrive, ACopyThatFailsLeavesBothSidesAsTheyWere)
{
    if (! FileSizeLimit::isAvailable() || ! openBrowserWithDrive())
        GTEST_SKIP() << "There is no other file system to link to, or no way to fill it";

    const FileSizeLimit fullDrive (100);
    dropBothAndExpectBothSidesAsTheyWere();
}

TEST_F (DroppingOnAnotherDrive, ASourceThatCannotBeRemovedStaysAndItsCopyGoes)
{
    if (! WriteProtection::isAvailable() || ! openBrowserWithDrive())
        GTEST_SKIP() << "There is no other file system to link to, or no way to write-protect a folder";

    // The protection takes root's rights away too, and the copy must still arrive.
    ASSERT_EQ (chmod (drive.folder().getFullPathName().toRawUTF8(), 0777), 0);
    // Nothing can be taken from the root now, so the copy succeeds, the removal fails and the copy
    // has to be cleared away. Sub itself isn't protected, so a move that emptied it before finding
    // that it must stay would lose X and fail the comparison.
    const WriteProtection protection (presetRootFolder());
    dropBothAndExpectBothSidesAsTheyWere();
}

TEST_F (Dropping, TheEditorMayCloseBeforeTheTreeIsReadAgain)
{
    addPreset ("X");
    at ("Sub").createDirectory();
    openBrowser();

    // Calls the handler directly instead of dropWithShift, which would run the message loop before
    // the panel is gone.
    tree().itemDropped (
        { makeFilesDragDescription ({ preset ("X").getFullPathName() }), nullptr, pointOnFolder ("Sub").toInt() });
    // Destroys the panel while work from the drop may still be waiting. What the loop then runs
    // must not touch the tree any more, yet the move itself has been done.
    manager.reset();
    runMessageLoop();
    EXPECT_EQ (disk(), (Texts { "Default", "Sub/", "Sub/X" }));
}
} // namespace k47::test
