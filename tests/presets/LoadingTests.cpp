/*
 * Checks how presets are chosen and loaded, by mouse, arrow buttons and keys, and how favourites
 * are gathered and stored. The tests write presets with distinct gains to a folder, act on the
 * browser, and then compare the processor's gain, the stored name and the shown rows, so a wrong
 * preset shows as a wrong number. Opening another editor on the same processor shows what the
 * stored state alone brings back. The favourites tests also read the settings file itself, since
 * several editors share it.
 */
#include "platform/Folders.h"
#include "platform/Framework.h"
#include "tests/presets/BrowserTest.h"
#include "tests/support/FileSizeLimit.h"

namespace k47::test
{
namespace
{
using Loading = BrowserTest;
using Favourites = BrowserTest;
using Key = juce::KeyPress;

// The warnings expected after one failed load: a single one, whether the file is damaged, empty or
// gone.
const Texts unreadable { "Load Preset: Couldn't read the preset file." };

// Reads the file through a PropertiesFile of its own, so it tells what was really written and not
// what an open editor remembers. The names keep their stored order.
Texts storedFavourites()
{
    Texts names;

    for (const auto& path :
         Texts::fromLines (juce::PropertiesFile (settingsFile ("Presets"), {}).getValue ("favoritePresets")))
        names.add (juce::File (path).getFileNameWithoutExtension());

    return names;
}
} // namespace

TEST_F (Loading, TheListHasDefaultFirstAndOnlyVisiblePresets)
{
    for (const auto* name : { "b", "A", "a10", "a2", ".hidden", "Sub/Other" })
        addPreset (name);

    // The extension counts in any case, so Z is listed, while a folder named like a preset is not.
    // The list puts a10 before a2, unlike the tree, which sorts by number.
    at ("notes.txt").create();
    at ("Z.k47preset").create();
    preset ("Folder").createDirectory();
    openBrowser();

    EXPECT_EQ (rows(), (Texts { "Default", "A", "a10", "a2", "b", "Z" }));
    EXPECT_EQ (selectedRow(), "Default");
}

TEST_F (Loading, AClickLoadsAndTheNextEditorOpensOnThatPreset)
{
    const auto name = utf8 ("Größe 音");
    addPreset ("Sub/" + name, 3.0f);
    addPreset ("Sub/Y", 4.0f);
    openBrowser();
    clickFolder ("Sub");
    clickPreset (name);

    EXPECT_FLOAT_EQ (gain(), 3.0f);
    // The stored name is the path below the root, so a new editor can find both the folder and the
    // row from it.
    EXPECT_EQ (storedName(), withSystemSeparators ("Sub/" + name));
    EXPECT_EQ (manager->presetChanged, 1);

    openEditor();
    EXPECT_EQ (shownName(), name);
    openBrowser();
    EXPECT_EQ (selectedFolder(), "Sub");
    EXPECT_EQ (selectedRow(), name);

    user.doubleClick (list(), pointOnPreset ("Y"));
    EXPECT_FLOAT_EQ (gain(), 4.0f);
    EXPECT_FALSE (isBrowserOpen());
}

TEST_F (Loading, TheArrowsStayInTheCurrentFolderAndStopAtItsEnds)
{
    addPreset ("A", 1.0f);
    addPreset ("B", 2.0f);
    addPreset ("Sub/X", 3.0f);
    openEditor();

    clickPrevious();
    EXPECT_EQ (shownName(), "Default");
    clickNext();
    EXPECT_EQ (shownName(), "A");

    openBrowser();
    clickFolder ("Sub");
    // The arrows go by the current preset, which is still A, and not by the selected folder Sub.
    // The first click loads B, the second finds nothing after it and stays, so X with its 3 dB is
    // never reached.
    clickNext();
    clickNext();
    EXPECT_EQ (selectedRow(), "B");
    EXPECT_FLOAT_EQ (gain(), 2.0f);
    EXPECT_EQ (takeWarnings(), Texts());
}

TEST_F (Loading, TheArrowsOfAClosedBrowserLeaveItsFoldersAsTheUserLeftThem)
{
    addPreset ("A", 1.0f);
    addPreset ("B", 2.0f);
    addPreset ("Sub/Inner/X");
    openBrowser();
    clickPreset ("A");
    // Closes Sub, so Inner must still be missing from the folders at the end. Favorites is then
    // selected to show that Next goes from A to B whatever folder was left selected.
    user.doubleClick (tree(), pointOnFolder ("Sub"));
    clickFolder ("Favorites");
    click ("Close");

    clickNext();
    EXPECT_EQ (shownName(), "B");
    EXPECT_FLOAT_EQ (gain(), 2.0f);

    openBrowser();
    EXPECT_EQ (selectedFolder(), "Presets");
    EXPECT_EQ (selectedRow(), "B");
    EXPECT_EQ (folders(), (Texts { "Favorites", "Presets", "Sub" }));
}

TEST_F (Loading, AnUnreadablePresetChangesNothingAndDoesNotBlockTheArrows)
{
    addPreset ("A", 1.0f);
    preset ("Broken").replaceWithText ("not a preset");
    addPreset ("C", 3.0f);
    addPreset ("Gone");
    preset ("Last").create();
    openBrowser();
    clickPreset ("A");
    // Deleted after the list was read, so its row is still there to be clicked.
    preset ("Gone").deleteFile();

    for (const auto* name : { "Broken", "Gone" })
    {
        clickPreset (name);
        EXPECT_EQ (takeWarnings(), unreadable);
        EXPECT_EQ (storedName(), "A");
        EXPECT_EQ (shownName(), "A");
    }

    // Passes over Broken without a warning, as C after it can be loaded.
    clickNext();
    EXPECT_FLOAT_EQ (gain(), 3.0f);
    EXPECT_EQ (takeWarnings(), Texts());

    // Beyond C there is no preset that loads, so this time the failure is reported and C stays
    // current.
    clickNext();
    EXPECT_EQ (takeWarnings(), unreadable);
    EXPECT_EQ (selectedRow(), "C");

    clickPrevious();
    EXPECT_EQ (shownName(), "A");
}

TEST_F (Loading, ANameInTheStateNeverTakesTheListOutOfTheRoot)
{
    // A real preset just outside the root, so that a name leading there would find something to
    // load.
    addPreset ("../Outside");

    for (const auto& name : { juce::String ("../Outside"), juce::String ("..\\Outside"), juce::String ("~"),
                              preset ("../Outside").getFullPathName(), utf8 ("★\n\t\x01?*"),
                              juce::String::repeatedString ("x", 4000), juce::String::repeatedString ("../", 9999) })
    {
        processor->setExtraProperty (name, ExtraKey::presetName);
        openEditor();
        openBrowser();
        // Painting has to cope with the odd name too, control characters and great length
        // included.
        manager->createComponentSnapshot (manager->getLocalBounds());
        clickNext();

        EXPECT_EQ (rows(), Texts { "Default" });
        EXPECT_EQ (storedName(), "Default");
    }
}

TEST_F (Loading, TheKeysMoveBetweenTreeAndList)
{
    addPreset ("Sub/A", 1.0f);
    addPreset ("Sub/B", 2.0f);
    openBrowser();

    // Left goes to the tree, Down from Presets to Sub, and Right into the list, where it loads the
    // first preset.
    for (const auto key : { Key::leftKey, Key::downKey, Key::rightKey })
        press (Key (key));

    EXPECT_EQ (selectedFolder(), "Sub");
    EXPECT_EQ (shownName(), "A");

    press (Key (Key::downKey));
    setGain (9.0f);
    // There is no row below B, yet the key loads B again and so takes the gain from 9 back to 2.
    press (Key (Key::downKey));
    EXPECT_FLOAT_EQ (gain(), 2.0f);

    press (Key (Key::upKey));
    press (Key (Key::returnKey));
    EXPECT_EQ (shownName(), "A");
    EXPECT_FALSE (isBrowserOpen());
}

TEST_F (Loading, TheNameButtonClosesTheBrowserOnTheCurrentPresetForControlS)
{
    const juce::KeyPress controlS ('s', juce::ModifierKeys::ctrlModifier, 0);
    addPreset ("A", 1.0f);
    addPreset ("Sub/X");

    // Away from the current preset's row, and from its folder.
    for (const auto& leave :
         std::vector<std::function<void()>> { [this] { press (Key (Key::leftKey)); }, [this] { clickFolder ("Sub"); },
                                              [this] { clickFolder ("Favorites"); } })
    {
        openBrowser();
        clickPreset ("A");
        leave();
        user.click (barButton (1));
        ASSERT_FALSE (isBrowserOpen());

        setGain (6.0f);
        press (controlS);
        EXPECT_FLOAT_EQ (gainIn ("A"), 6.0f);
        // Puts the old gain back, so that the 6 dB found in the next round can only come from that
        // round's save.
        addPreset ("A", 1.0f);
    }
}

TEST_F (Loading, TheRedDotComesBackAfterEveryPresetAction)
{
    addPreset ("A");
    processor->setExtraProperty ("1", ExtraKey::redDotState);
    openEditor();
    EXPECT_EQ (processor->redDotState, 1);

    // Looks at one pixel near the corner of the name button in a picture of the whole editor, so
    // the answer is what is painted and not what a flag says.
    const auto isDotPainted = [this]
    {
        const auto onDot = barButton (1).getPosition().translated (5, 5);
        return manager->createComponentSnapshot (manager->getLocalBounds()).getPixelAt (onDot.x, onDot.y)
               == theme.getColourAt (Intensity::value);
    };

    // Called directly rather than clicked, to look at the dot before it has had time to come back.
    barButton (2).onClick();
    EXPECT_FALSE (isDotPainted());
    EXPECT_EQ (processor->getExtraProperty (ExtraKey::redDotState).toString(), "0");

    EXPECT_TRUE (eventually (isDotPainted));
    EXPECT_EQ (processor->getExtraProperty (ExtraKey::redDotState).toString(), "1");
}

//==============================================================================
TEST_F (Favourites, StarsGatherPresetsFromEveryFolder)
{
    for (const auto* name : { "Z", "Gone", "Sub/A" })
        addPreset (name, 5.0f);

    openBrowser();
    clickStar ("Z");
    clickStar ("Gone");
    // A click on a star neither selects the row nor loads the preset.
    EXPECT_EQ (selectedRow(), "Default");
    EXPECT_EQ (storedName(), "Default");

    clickFolder ("Sub");
    clickStar ("A");
    preset ("Gone").deleteFile();
    clickFolder ("Favorites");
    EXPECT_EQ (rows(), (Texts { "A", "Z" }));
    // Favorites is no folder on disk to make or delete anything in. Delete becomes available once
    // a preset is selected there.
    EXPECT_FALSE (findButton (*manager, "New Folder").isEnabled());
    EXPECT_FALSE (findButton (*manager, "Delete").isEnabled());

    clickPreset ("A");
    EXPECT_FLOAT_EQ (gain(), 5.0f);
    EXPECT_TRUE (findButton (*manager, "Delete").isEnabled());

    clickStar ("A");
    EXPECT_EQ (rows(), Texts { "Z" });
    EXPECT_EQ (selectedFolder(), "Favorites");
    // Gone is not shown, as its file is missing, but it keeps its star in the settings. The order
    // is that of starring, Z before Gone, not that of the rows.
    EXPECT_EQ (storedFavourites(), (Texts { "Z", "Gone" }));
}

TEST_F (Favourites, AnotherEditorsStarsSurvive)
{
    addPreset ("A");
    addPreset ("B");
    openBrowser();

    // The first editor is put aside with its browser open, and stars B after the second has
    // starred A. Saving just the list it had read before would lose A.
    auto firstEditor = std::move (manager);
    openBrowser();
    clickStar ("A");
    manager = std::move (firstEditor);
    clickStar ("B");

    manager.reset();
    EXPECT_EQ (storedFavourites(), (Texts { "A", "B" }));
}

TEST_F (Favourites, FollowARenamedPresetAndGoWithADeletedOne)
{
    addPreset ("A");
    openBrowser();
    clickStar ("A");
    clickFolder ("Favorites");
    clickPreset ("A");
    click ("Rename");
    enterName ("B");
    EXPECT_EQ (storedFavourites(), Texts { "B" });
    EXPECT_EQ (rows(), Texts { "B" });

    click ("Delete");
    click ("✔");
    EXPECT_EQ (storedFavourites(), Texts());
}

TEST_F (Favourites, OddLinesInTheSettingsAreLeftOut)
{
    addPreset ("A");
    const auto path = preset ("A").getFullPathName();
    // The temporary object writes the file when it is destroyed, at the end of this statement. Of
    // its lines, the blank and relative ones are dropped, and the path repeated in the same or in
    // upper case counts once, which leaves one row.
    juce::PropertiesFile (settingsFile ("Presets"), {})
        .setValue ("favoritePresets", path + "\r\n\n  \nrelative.K47Preset\n" + path + "\n" + path.toUpperCase());

    openBrowser();
    clickFolder ("Favorites");
    EXPECT_EQ (rows(), Texts { "A" });
}

TEST_F (Favourites, AFullDiskLeavesTheSettingsFileWhole)
{
    if (! FileSizeLimit::isAvailable())
        GTEST_SKIP() << "This system cannot limit file sizes";

    addPreset ("A");
    openBrowser();
    clickStar ("A");
    {
        const FileSizeLimit limit (20);
        clickStar ("Default");
        // The editor is closed while the limit still holds, so a save on closing would meet it
        // too. The file is read once the limit is gone.
        manager.reset();
    }
    EXPECT_EQ (storedFavourites(), Texts { "A" });
}
} // namespace k47::test
