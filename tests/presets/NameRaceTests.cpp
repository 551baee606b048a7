/*
 * Plays out the loss of a free name to another instance, for saving, making a folder, copying,
 * importing and moving. A Meanwhile object carries an action that runs while the browser is at
 * work, and the action takes the very name that the browser was about to use. The browser must
 * then go on to the next number without a warning, and must leave the other's file as it is. Each
 * side saves a different gain, so the numbers tell whose preset ended up under which name.
 */
#include "platform/Folders.h"
#include "presets/DragDescription.h"
#include "tests/presets/BrowserTest.h"
#include "tests/support/Meanwhile.h"
#include "tests/support/OtherFileSystem.h"

// Another instance, with the same preset folder, may take a name between the moment this one found it free and the
// moment its preset or folder arrives there.

namespace k47::test
{
namespace
{
class NameRace : public BrowserTest
{
protected:
    /** A Meanwhile in which the other instance saves a preset of its own under the name. */
    Meanwhile::Action anotherSavesAPreset (float gainDb)
    {
        // The target's path below the root, without its extension, is the name that addPreset
        // takes: Sub/Lead.K47Preset becomes Sub/Lead. The target therefore has to lie inside the
        // root.
        return [this, gainDb] (const juce::File&, const juce::File& target) {
            addPreset (target.getRelativePathFrom (presetRootFolder()).upToLastOccurrenceOf (".", false, false),
                       gainDb);
        };
    }

    // Copies the file or folder into the named folder, as Shift makes a copy out of what would be
    // a move. It calls the tree's drop handler directly, without a drag.
    void dropWithShift (const juce::File& file, const juce::String& folder)
    {
        const auto description = file.isDirectory() ? makeFolderDragDescription (file)
                                                    : makeFilesDragDescription ({ file.getFullPathName() });
        // Shift counts as held until the end of this method, and so also while the message loop
        // runs. After that the former modifiers are back.
        const juce::ScopedValueSetter<juce::ModifierKeys> shift (juce::ModifierKeys::currentModifiers,
                                                                 juce::ModifierKeys::shiftModifier);
        tree().itemDropped ({ description, nullptr, pointOnFolder (folder).toInt() });
        runMessageLoop();
    }
};
} // namespace

TEST_F (NameRace, SaveAsTakesTheNextFreeNameWhenAnotherInstanceTookItMeanwhile)
{
    addPreset ("Slow", 1.0f);
    openBrowser();
    setGain (6.0f);
    {
        // Slow is taken from the start, so the browser settles on Slow(2). The other instance
        // saves its -3 dB there first, and the 6 dB go to Slow(3).
        const Meanwhile anotherInstanceSaves (anotherSavesAPreset (-3.0f));
        click ("Save as");
        enterName ("Slow");
        EXPECT_TRUE (anotherInstanceSaves.hasTakenPlace());
    }

    EXPECT_EQ (takeWarnings(), Texts());
    EXPECT_EQ (disk(), (Texts { "Default", "Slow", "Slow(2)", "Slow(3)" }));
    EXPECT_FLOAT_EQ (gainIn ("Slow"), 1.0f);
    EXPECT_FLOAT_EQ (gainIn ("Slow(2)"), -3.0f);
    EXPECT_FLOAT_EQ (gainIn ("Slow(3)"), 6.0f);
    // The editor must follow the name that the preset really got, not the one first found free.
    EXPECT_EQ (storedName(), "Slow(3)");
    EXPECT_EQ (shownName(), "Slow(3)");

    // Saving over a chosen preset still replaces it.
    openBrowser();
    clickPreset ("Slow(2)");
    setGain (7.0f);
    click ("Save");
    click ("✔");
    EXPECT_FLOAT_EQ (gainIn ("Slow(2)"), 7.0f);
}

TEST_F (NameRace, ANewFolderTakesTheNextFreeNameWhenAnotherInstanceMadeItMeanwhile)
{
    openBrowser();
    {
        const Meanwhile anotherInstanceMakesIt ([] (const juce::File&, const juce::File& folder)
                                                { ASSERT_TRUE (folder.createDirectory()); });
        click ("New Folder");
        EXPECT_TRUE (anotherInstanceMakesIt.hasTakenPlace());
    }

    // The name offered for editing is already the second one. Renaming it to Mine must touch our
    // folder and leave the other's New Folder alone.
    EXPECT_EQ (question(), "New Folder (2)");
    enterName ("Mine");
    EXPECT_EQ (takeWarnings(), Texts());
    EXPECT_EQ (disk(), (Texts { "Default", "Mine/", "New Folder/" }));
}

TEST_F (NameRace, ACopyOrAnImportTakesTheNextFreeNameWhenAnotherInstanceTookItMeanwhile)
{
    addPreset ("Lead", 2.0f);
    addPreset ("Pads/Warm", 3.0f);
    at ("Sub").createDirectory();
    // A copy of Lead, so it carries 2 dB, which is what Sub/Bass(2) must have after the import.
    const auto outside = fileNamed (scratchFolder(), juce::String ("Bass") + presetExtension);
    ASSERT_TRUE (preset ("Lead").copyFileTo (outside));
    openBrowser();

    {
        // Each drop has a Meanwhile in a scope of its own, so one action is gone before the next
        // is set.
        const Meanwhile anotherInstanceSaves (anotherSavesAPreset (-3.0f));
        dropWithShift (preset ("Lead"), "Sub");
    }
    {
        const Meanwhile anotherInstanceSaves (anotherSavesAPreset (-4.0f));
        const auto point = pointOnFolder ("Sub").toInt();
        tree().filesDropped ({ outside.getFullPathName() }, point.x, point.y);
    }
    {
        // The other instance makes the folder by saving a preset in it. Ours must become Pads (2)
        // and not be merged with theirs.
        const Meanwhile anotherInstanceMakesIt ([this] (const juce::File&, const juce::File&)
                                                { addPreset ("Sub/Pads/Theirs", -5.0f); });
        dropWithShift (at ("Pads"), "Sub");
    }

    EXPECT_EQ (takeWarnings(), Texts());
    // Lead and Pads are still in the root, as these were copies. Folders are numbered with a space
    // before the bracket, presets without one.
    EXPECT_EQ (disk(), (Texts { "Default", "Lead", "Pads/", "Pads/Warm", "Sub/", "Sub/Bass", "Sub/Bass(2)", "Sub/Lead",
                                "Sub/Lead(2)", "Sub/Pads (2)/", "Sub/Pads (2)/Warm", "Sub/Pads/", "Sub/Pads/Theirs" }));
    EXPECT_FLOAT_EQ (gainIn ("Sub/Lead"), -3.0f);
    EXPECT_FLOAT_EQ (gainIn ("Sub/Lead(2)"), 2.0f);
    EXPECT_FLOAT_EQ (gainIn ("Sub/Bass"), -4.0f);
    EXPECT_FLOAT_EQ (gainIn ("Sub/Bass(2)"), 2.0f);
    EXPECT_FLOAT_EQ (gainIn ("Sub/Pads (2)/Warm"), 3.0f);
}

TEST_F (NameRace, AMoveAcrossFileSystemsTakesTheNextFreeNameWhenAnotherInstanceTookItMeanwhile)
{
    const OtherFileSystem drive;

    // The other file system is reached through a link in the root. A file cannot simply be renamed
    // from one file system to another, so this move has to take another way than one within the
    // root.
    if (drive.folder() == juce::File() || ! makeLink (at ("Drive"), drive.folder()))
        GTEST_SKIP() << "There is no other file system to link to";

    addPreset ("Lead", 2.0f);
    openBrowser();
    {
        const Meanwhile anotherInstanceSaves (anotherSavesAPreset (-3.0f));
        user.drag (list(), pointOnPreset ("Lead"), tree(), pointOnFolder ("Drive"));
        EXPECT_TRUE (eventually ([this] { return ! manager->isDragAndDropActive(); }));
        EXPECT_TRUE (anotherInstanceSaves.hasTakenPlace());
    }

    EXPECT_EQ (takeWarnings(), Texts());
    // Lead has left the root. The listing does not go through the link, so the presets behind it
    // are checked by their gains.
    EXPECT_EQ (disk(), (Texts { "Default", "Drive/" }));
    EXPECT_FLOAT_EQ (gainIn ("Drive/Lead"), -3.0f);
    EXPECT_FLOAT_EQ (gainIn ("Drive/Lead(2)"), 2.0f);
}
} // namespace k47::test
