/*
 * Works the browser's buttons for saving, renaming, deleting and making folders, and compares the
 * disk, the processor's stored preset name and the rows on screen. A button opens an inline panel
 * with a question or a name field; the tick carries it out and the cross drops it, and failures
 * come as message boxes that takeWarnings() collects. Between opening a panel and answering it,
 * several tests change the selection, the plug-in's state or the disk, to see what the answer then
 * acts on. Others make the file system refuse, and expect old files and the current preset to
 * stay.
 */
#include "engine/StateBytes.h"
#include "platform/Framework.h"
#include "tests/presets/BrowserTest.h"
#include "tests/support/FileSizeLimit.h"

namespace k47::test
{
namespace
{
class Editing : public BrowserTest
{
protected:
    // A refused name leaves the panel open, so a test has to close it before it opens another.
    void saveAs (const juce::String& name)
    {
        click ("Save as");
        enterName (name);
    }

    // Renames whatever was selected last, a preset or a folder.
    void renameTo (const juce::String& name)
    {
        click ("Rename");
        enterName (name);
    }
};
} // namespace

TEST_F (Editing, SaveAsWritesANewPresetThatCarriesItsOwnName)
{
    addPreset ("Sub/Lead", 1.0f);
    openBrowser();
    clickFolder ("Sub");
    setGain (6.0f);
    // Sets the flag in the running plug-in, so that the last check can tell whether it was written
    // into the preset as it stood.
    processor->setExtraProperty (1, ExtraKey::redDotState);

    click ("Save as");
    EXPECT_EQ (question(), "New Preset");
    // The leading dot is dropped, which leaves Lead. That name is taken in Sub, so the preset
    // becomes Lead(2) and the old file keeps its gain of 1.
    user.type (*manager, ".Lead");
    click ("✔");

    EXPECT_EQ (disk(), (Texts { "Default", "Sub/", "Sub/Lead", "Sub/Lead(2)" }));
    EXPECT_FLOAT_EQ (gainIn ("Sub/Lead"), 1.0f);
    EXPECT_FLOAT_EQ (gainIn ("Sub/Lead(2)"), 6.0f);
    EXPECT_EQ (shownName(), "Lead(2)");
    EXPECT_EQ (selectedRow(), "Lead(2)");
    EXPECT_FALSE (isBrowserOpen());

    // Loads the new file back. It must hold its own path from the preset root, without the
    // extension, and a cleared red dot although the plug-in had it at 1 when saving.
    ASSERT_TRUE (processor->restoreState (readStateBytes (preset ("Sub/Lead(2)"))));
    EXPECT_EQ (storedName(), withSystemSeparators ("Sub/Lead(2)"));
    EXPECT_EQ (processor->getExtraProperty (ExtraKey::redDotState).toString(), "0");
}

TEST_F (Editing, SaveAsRefusesWhatItCannotWriteAndStaysOpen)
{
    at ("Sub").createDirectory();
    // A folder that bears a preset's full file name, so saving a preset as Folder finds its path
    // occupied by something it can't write to.
    preset ("Folder").createDirectory();
    openBrowser();

    // Nothing is left of this name without its dots, so it counts as empty. The panel keeps the
    // typed text for another try.
    saveAs ("...");
    EXPECT_EQ (takeWarnings(), Texts { "Save Preset: Please enter a name." });
    EXPECT_EQ (question(), "...");
    click ("✘");

    saveAs ("Folder");
    EXPECT_EQ (takeWarnings(), Texts { "Save Preset: Couldn't write the preset file." });
    // The button also closes its own panel, here the one that the refused save left open.
    click ("Save as");
    EXPECT_EQ (question(), "");

    clickFolder ("Sub");
    // Removes the selected folder behind the browser's back, so the save has a target that no
    // longer exists.
    at ("Sub").deleteFile();
    saveAs ("A");
    EXPECT_EQ (takeWarnings(), Texts { "Save Preset: Destination folder is invalid." });
    EXPECT_EQ (disk(), (Texts { "Default", "Folder/" }));
    EXPECT_EQ (storedName(), "Default");
}

TEST_F (Editing, AFullDiskLeavesTheOldFileAndTheCurrentPreset)
{
    if (! FileSizeLimit::isAvailable())
        GTEST_SKIP() << "This system cannot limit file sizes";

    addPreset ("A", 1.0f);
    openBrowser();
    clickPreset ("A");
    setGain (2.0f);
    // Opens the question before the limit starts, so the limit meets nothing but the writing
    // itself.
    click ("Save");
    {
        const FileSizeLimit limit (100);
        click ("✔");
        EXPECT_EQ (takeWarnings(), Texts { "Error whilst saving: Couldn't overwrite the selected preset!" });
        saveAs ("C");
        EXPECT_EQ (takeWarnings(), Texts { "Save Preset: Couldn't write the preset file." });
    }

    // Neither C nor a temporary file remains, and A still has its gain of 1 and stays the current
    // preset, although both saves failed.
    EXPECT_EQ (disk(), (Texts { "A", "Default" }));
    EXPECT_FLOAT_EQ (gainIn ("A"), 1.0f);
    EXPECT_EQ (storedName(), "A");
    EXPECT_EQ (shownName(), "A");
}

TEST_F (Editing, ControlSOverwritesAtOnceUnlessAPaneHasTheKeys)
{
    const juce::KeyPress controlS ('s', juce::ModifierKeys::ctrlModifier, 0);
    openBrowser();
    setGain (7.0f);

    // With the browser open, a pane has the keyboard and the shortcut writes nothing. Once it is
    // closed, the same key overwrites the current preset without a question, even Default.
    press (controlS);
    EXPECT_FLOAT_EQ (gainIn ("Default"), 0.0f);

    click ("Close");
    press (controlS);
    EXPECT_FLOAT_EQ (gainIn ("Default"), 7.0f);
}

TEST_F (Editing, APanelActsOnWhatItWasOpenedFor)
{
    addPreset ("Sub/A", 1.0f);
    addPreset ("Sub/B", 2.0f);
    openBrowser();

    // Selects folder and preset anew, because the answer to the previous panel changes what is
    // selected.
    const auto openPanelForA = [this] (const char* button)
    {
        clickFolder ("Sub");
        clickPreset ("A");
        click (button);
    };

    openPanelForA ("Delete");
    EXPECT_EQ (question(), "Delete preset 'A'?");
    // Moves the selection from the preset to its folder while the question is open. The tick must
    // still delete A, not Sub with B in it.
    clickFolder ("Sub");
    click ("✔");
    EXPECT_EQ (disk(), (Texts { "Default", "Sub/", "Sub/B" }));

    addPreset ("Sub/A");
    openPanelForA ("Rename");
    user.type (*manager, "C");
    // Makes B the current preset while the name for A is being typed. A becomes C, and B keeps
    // both its name and its place as the current one.
    clickPreset ("B");
    click ("✔");
    EXPECT_EQ (disk(), (Texts { "Default", "Sub/", "Sub/B", "Sub/C" }));
    EXPECT_EQ (shownName(), "B");
}

TEST_F (Editing, TheOverwriteQuestionDoesNotWriteAnotherPreset)
{
    addPreset ("Pad", 3.8f);
    addPreset ("spaced", 0.0f);
    at ("Sub").createDirectory();

    // Each puts another preset in place of the one that the question is about, or out of sight.
    const std::pair<const char*, std::function<void()>> interruptions[] {
        { "a click on another preset", [this] { clickPreset ("spaced"); } },
        { "the arrow to the next preset", [this] { clickNext(); } },
        { "the key to the next preset",
          [this]
          {
              list().grabKeyboardFocus();
              press (juce::KeyPress (juce::KeyPress::downKey));
          } },
        { "another folder", [this] { clickFolder ("Sub"); } },
    };

    for (const auto& [interruption, interrupt] : interruptions)
    {
        // There is no panel yet in the first round, and in later rounds the browser may have been
        // closed.
        if (manager == nullptr || ! isBrowserOpen())
            openBrowser();

        clickFolder ("Presets");
        clickPreset ("Pad");
        // Loading Pad brought the gain to 3.8, so 5 is an unsaved edit. Pad would read 5 if the
        // edit were written, or another gain if the interrupting preset were.
        setGain (5.0f);
        click ("Save");
        ASSERT_EQ (question(), "Overwrite the preset 'Pad'?");

        interrupt();
        EXPECT_EQ (question(), "") << interruption;

        // Should the question have survived the interruption, the tick is pressed anyway, so that
        // the gain check also tells whether Pad would have been overwritten.
        if (question().isNotEmpty())
            click ("✔");

        EXPECT_FLOAT_EQ (gainIn ("Pad"), 3.8f) << interruption;
    }

    // The counterpart: without an interruption the same steps do write the 5, so the question
    // isn't withdrawn by the edit it asks about.
    clickFolder ("Presets");
    clickPreset ("Pad");
    setGain (5.0f);
    click ("Save");
    click ("✔");
    EXPECT_FLOAT_EQ (gainIn ("Pad"), 5.0f) << "an edit of the preset itself is what the question is for";
}

TEST_F (Editing, TheOverwriteQuestionDoesNotWriteAStateThatTheHostRestored)
{
    addPreset ("Pad", 3.8f);
    setGain (-2.0f);
    // A project state with a gain of -2, taken before Pad is loaded. If it were restored and the
    // question then confirmed, Pad would get -2 instead of keeping 3.8.
    const auto project = saveState (*processor);

    openBrowser();
    clickPreset ("Pad");
    setGain (5.0f);
    click ("Save");
    ASSERT_EQ (question(), "Overwrite the preset 'Pad'?");

    ASSERT_TRUE (processor->restoreState (project));
    if (question().isNotEmpty())
        click ("✔");

    EXPECT_EQ (question(), "");
    EXPECT_FLOAT_EQ (gainIn ("Pad"), 3.8f);
    EXPECT_FLOAT_EQ (gain(), -2.0f);
}

TEST_F (Editing, RefusalsOnlyClose)
{
    addPreset ("A", 1.0f);
    openBrowser();

    for (const auto& [button, refusal] : { std::pair { "Delete", "Cannot delete the Default Preset!" },
                                           std::pair { "Rename", "Cannot rename the Default Preset!" },
                                           std::pair { "Save", "Pick a preset to save!" } })
    {
        // Clears the preset selection that the previous round left on A. Save is refused because
        // nothing is selected, so Default is clicked for the other two alone.
        clickFolder ("Presets");

        if (juce::String (button) != "Save")
            clickPreset ("Default");

        click (button);
        EXPECT_EQ (question(), refusal);
        // findButton throws when there is no such button: a refusal offers no cross, just the
        // tick.
        EXPECT_THROW (findButton (*manager, utf8 ("✘")), std::out_of_range);

        // Selects and edits A under the open refusal. A tick that did more than close would
        // delete, rename or overwrite A, which the checks at the end would reveal.
        clickPreset ("A");
        setGain (8.0f);

        // The one about saving has gone with the selection.
        if (question().isNotEmpty())
            click ("✔");

        EXPECT_EQ (question(), "");
    }

    clickFolder ("Presets");

    for (const auto* button : { "Delete", "Rename" })
    {
        click (button);
        EXPECT_EQ (question(), "") << "the root stays";
    }

    EXPECT_EQ (disk(), (Texts { "A", "Default" }));
    EXPECT_FLOAT_EQ (gainIn ("A"), 1.0f);
}

TEST_F (Editing, RenamingTheCurrentPresetKeepsItCurrent)
{
    addPreset ("lead");
    openBrowser();
    clickPreset ("lead");

    // Each round starts from the name that the last one left. Changes of case alone must work,
    // even where the file system takes both names for the same file. Dots and spaces at the ends
    // go, and a dot inside cuts the name, so Pad.old gives Pad. Nothing usable remains of the
    // question mark, so ~root stays, without a warning.
    for (const auto& [typed, name] :
         { std::pair { "Lead", "Lead" }, std::pair { "..über. ", "über" }, std::pair { "Über", "Über" },
           std::pair { "~root", "~root" }, std::pair { "?", "~root" }, std::pair { "Pad.old", "Pad" } })
    {
        renameTo (utf8 (typed));
        EXPECT_EQ (disk(), (Texts { "Default", utf8 (name) }));
        EXPECT_EQ (storedName(), utf8 (name));
        EXPECT_EQ (selectedRow(), utf8 (name));
        EXPECT_EQ (takeWarnings(), Texts());
    }
}

TEST_F (Editing, NoRenameReplacesAnything)
{
    Texts takenByFiles { "B" }, takenByFolders { "Empty" };
    addPreset ("B", 2.0f);
    addPreset ("lead", 1.0f);
    at ("Empty").createDirectory();
    at ("sub").createDirectory();

    // Names that differ in case alone can exist side by side only here; elsewhere Lead would be
    // the very file that is to be renamed.
    if (juce::File::areFileNamesCaseSensitive())
    {
        addPreset ("Lead", 3.0f);
        at ("Sub").createDirectory();
        takenByFiles.add ("Lead");
        takenByFolders.add ("Sub");
    }

    // The link leads nowhere, so an existence check that follows links would call its name free,
    // and a rename could replace it.
    if (makeLink (preset ("Dangling"), at ("nowhere")))
        takenByFiles.add ("Dangling");

    const auto before = disk();
    openBrowser();
    clickPreset ("lead");

    for (const auto& name : takenByFiles)
    {
        renameTo (name);
        EXPECT_EQ (takeWarnings(), Texts { "Rename Preset: A file with that name already exists." }) << name;
    }

    // From here on Rename acts on the folder, so the same button gives the folder's warning.
    clickFolder ("sub");

    for (const auto& name : takenByFolders)
    {
        renameTo (name);
        EXPECT_EQ (takeWarnings(), Texts { "Rename Folder: A folder with that name already exists." }) << name;
    }

    EXPECT_EQ (disk(), before);
}

TEST_F (Editing, AFolderIsMadeNamedAndDeleted)
{
    at ("New Folder").createDirectory();
    openBrowser();

    click ("New Folder");
    // The proposed name already avoids the existing New Folder. Folders get a space before the
    // number, presets don't.
    EXPECT_EQ (question(), "New Folder (2)");
    enterName ("mix 1.5");
    // Changes just the case. The dot stays, since a folder's name, unlike a preset's, isn't cut
    // there.
    renameTo ("Mix 1.5");
    EXPECT_EQ (disk(), (Texts { "Default", "Mix 1.5/", "New Folder/" }));
    EXPECT_EQ (selectedFolder(), "Mix 1.5");

    click ("Delete");
    EXPECT_EQ (question(), "Delete folder 'Mix 1.5'?");
    click ("✘");

    // Puts a preset into the folder without the browser's doing. The question is worked out on the
    // click, so it now mentions the contents.
    addPreset ("Mix 1.5/A");
    click ("Delete");
    EXPECT_EQ (question(), "Delete folder 'Mix 1.5'? \r It is not empty");
    click ("✔");
    EXPECT_EQ (disk(), (Texts { "Default", "New Folder/" }));
    EXPECT_EQ (selectedFolder(), "Presets");
}

TEST_F (Editing, WhatIsDeletedLandsInTheTrashAndLinksAreNotFollowed)
{
    // Like a new account's, the home folder has no trash yet.
    const auto trash = scratchFolder().getChildFile (".local/share/Trash");
    // Lies outside the presets and is reachable from Sub through the link. A delete that followed
    // links would take it along.
    const auto outside = scratchFolder().getChildFile ("Outside/kept");
    outside.create();
    at ("Sub").createDirectory();

    if (! makeLink (at ("Sub/Link"), outside.getParentDirectory()))
        GTEST_SKIP() << "This system has neither links nor a trash that a test may look into";

    openBrowser();
    clickFolder ("Sub");
    click ("Delete");
    click ("✔");
    EXPECT_TRUE (outside.exists());

    // Deletes two presets of the same name, so the second finds its name taken in the trash and
    // must not replace the first.
    for (int i = 0; i < 2; ++i)
    {
        addPreset ("~root");
        clickFolder ("Presets");
        clickPreset ("~root");
        click ("Delete");
        click ("✔");
    }

    EXPECT_EQ (disk(), Texts { "Default" });
    // Sub and the two presets make 3 entries, each with its own record under info. The link counts
    // inside Sub and must still be a link there.
    EXPECT_EQ (trash.getChildFile ("files").getNumberOfChildFiles (juce::File::findFilesAndDirectories), 3);
    EXPECT_EQ (trash.getChildFile ("info").getNumberOfChildFiles (juce::File::findFiles), 3);
    EXPECT_TRUE (trash.getChildFile ("files/Sub/Link").isSymbolicLink());
}

TEST_F (Editing, AProtectedFolderReportsEveryFailureAndKeepsTheStar)
{
    if (! WriteProtection::isAvailable())
        GTEST_SKIP() << "This system cannot write-protect a folder";

    addPreset ("A");
    at ("Sub").createDirectory();
    openBrowser();
    clickStar ("A");

    // Protects the root from the click on the button to the answer. The protection ends with the
    // call, so the checks afterwards run on an ordinary folder.
    const auto attempt = [this] (const char* button)
    {
        const WriteProtection protection (presetRootFolder());
        findButton (*manager, button).onClick();

        // Delete shows no name field, so this loop does nothing for it; for the other buttons it
        // supplies a name that is free.
        for (auto* field : findAll<juce::TextEditor> (*manager, [] (auto& each) { return each.isShowing(); }))
            field->setText ("Other");

        if (question().isNotEmpty())
            findButton (*manager, utf8 ("✔")).onClick();
    };

    clickPreset ("A");
    attempt ("New Folder");
    EXPECT_EQ (takeWarnings(), Texts { "New Folder: Could not create folder." });

    for (const juce::String kind : { "Preset", "Folder" })
    {
        attempt ("Rename");
        EXPECT_EQ (takeWarnings(), Texts { "Rename " + kind + ": Could not rename " + kind.toLowerCase() + "." });
        attempt ("Delete");
        EXPECT_EQ (takeWarnings(), Texts { "Delete " + kind + ": Could not delete " + kind.toLowerCase() + "." });
        // Selects the folder for the second round, so Rename and Delete then act on Sub instead of
        // A.
        clickFolder ("Sub");
    }

    EXPECT_EQ (disk(), (Texts { "A", "Default", "Sub/" }));
    // A failed rename or delete must not have moved or removed the star, so the favourite still
    // leads to A.
    clickFolder ("Favorites");
    EXPECT_EQ (rows(), Texts { "A" });
}
} // namespace k47::test
