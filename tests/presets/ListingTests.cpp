#include "platform/SafeFiles.h"
#include "presets/PresetFiles.h"
#include "tests/presets/BrowserTest.h"
#include "tests/support/FileTimes.h"
#include "tests/support/FolderOpenings.h"

#if JUCE_WINDOWS
#include <windows.h>
#endif

namespace k47::test
{
namespace
{
/** One entry in a folder of its own, and what the browser makes of it. */
struct Entry
{
    const char* what;
    const char* name;

    /** Makes the entry, or says that this system cannot. */
    std::function<bool (const juce::File& entry)> make;

    bool isPreset, isFolder;
};

bool makeFile (const juce::File& entry)
{
    return entry.create().wasOk();
}

bool makeFolder (const juce::File& entry)
{
    return entry.createDirectory().wasOk();
}

#if JUCE_WINDOWS
bool makeHidden (const juce::File& entry)
{
    const auto path = entry.getFullPathName().toWideCharPointer();
    return SetFileAttributesW (path, GetFileAttributesW (path) | FILE_ATTRIBUTE_HIDDEN) != 0;
}
#endif

// What a listing alone says is enough for most entries; these are the ones where it is not, or where it misleads.
TEST (Listing, ShowsWhatEachEntryLeadsToAndNothingHidden)
{
    const auto outside = scratchFolder().getChildFile ("Outside");
    const auto presetOutside = outside.getChildFile ("Lead.K47Preset"), folderOutside = outside.getChildFile ("Pads");
    ASSERT_TRUE (presetOutside.create().wasOk() && folderOutside.createDirectory().wasOk());

    const auto linkTo = [] (const juce::File& destination)
    { return [destination] (const juce::File& entry) { return makeLink (entry, destination); }; };

    const std::vector<Entry> entries
    {
        { "a preset", "Lead.K47Preset", makeFile, true, false },
            { "a preset whose name starts with a dot", ".Lead.K47Preset", makeFile, false, false },
            { "another file", "notes.txt", makeFile, false, false },
            { "a link to a preset", "Lead.K47Preset", linkTo (presetOutside), true, false },
            { "a link that leads nowhere, named like a preset", "Lead.K47Preset",
              linkTo (outside.getChildFile ("None")), false, false },
            { "a folder", "Pads", makeFolder, false, true },
            { "a folder named like a preset", "Pads.K47Preset", makeFolder, false, true },
            { "a folder whose name starts with a dot", ".Pads", makeFolder, false, false },
            { "a link to a folder", "Pads", linkTo (folderOutside), false, true },
            { "a link that leads nowhere", "Pads", linkTo (outside.getChildFile ("None")), false, false },
            { "a link back into the tree", "Pads", linkTo (presetRootFolder()), false, false },
#if JUCE_WINDOWS
            { "a folder with the hidden attribute", "Pads",
              [] (const juce::File& entry) { return makeFolder (entry) && makeHidden (entry); }, false, false },
            { "a preset with the hidden attribute, which only folders heed", "Lead.K47Preset",
              [] (const juce::File& entry) { return makeFile (entry) && makeHidden (entry); }, true, false },
#endif
    };

    int index = 0;

    for (const auto& [what, name, make, isPreset, isFolder] : entries)
    {
        SCOPED_TRACE (what);
        const auto folder = presetRootFolder().getChildFile (juce::String (++index));
        const auto entry = folder.getChildFile (name);
        ASSERT_TRUE (folder.createDirectory().wasOk());

        if (! make (entry))
            continue;

        EXPECT_EQ (listPresets (folder), isPreset ? Texts (entry.getFullPathName()) : Texts());
        EXPECT_EQ (listVisibleSubfolders (folder), isFolder ? std::vector { entry } : std::vector<juce::File>());
        EXPECT_EQ (hasVisibleSubfolders (folder), isFolder);
    }

    // However many entries the system lists before it.
    const auto crowded = presetRootFolder().getChildFile ("Crowded");

    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE (makeFile (crowded.getChildFile (juce::String (i) + presetExtension)));

    ASSERT_TRUE (makeFolder (crowded.getChildFile ("Pads")));
    EXPECT_TRUE (hasVisibleSubfolders (crowded));
}

// Drafts of files and of folders, in the root and deeper: each listing of a folder removes those it meets.
TEST (Listing, RemovesTheDraftsThatCrashesLeftAndNoOthers)
{
    const std::vector<std::pair<const char*, std::function<void (const juce::File&)>>> listings {
        { "presets", [] (const juce::File& folder) { listPresets (folder); } },
        { "folders", [] (const juce::File& folder) { listVisibleSubfolders (folder); } },
    };

    for (const auto& [what, list] : listings)
    {
        for (const auto& folder : { presetRootFolder(), presetRootFolder().getChildFile ("Pads") })
        {
            SCOPED_TRACE (juce::String (what) + " in " + folder.getFileName());
            ASSERT_TRUE (folder.createDirectory().wasOk());

            // Another instance is saving a preset at this moment, and others crashed doing so, or copying a folder.
            const auto inProgress = draftFor (folder.getChildFile ("Lead.K47Preset"));
            const auto leftByACrash = draftFor (folder.getChildFile ("Lead.K47Preset"));
            const auto copyLeftByACrash = draftFor (folder.getChildFile ("Copy"));

            ASSERT_TRUE (inProgress.replaceWithText ("half a preset")
                         && leftByACrash.replaceWithText ("half a preset"));
            ASSERT_TRUE (copyLeftByACrash.getChildFile ("Copied.K47Preset").create().wasOk());

            for (const auto& draft : { leftByACrash, copyLeftByACrash })
                makeADayOld (draft);

            list (folder);
            EXPECT_TRUE (inProgress.existsAsFile());
            EXPECT_FALSE (leftByACrash.exists());
            EXPECT_FALSE (copyLeftByACrash.exists());
        }

        ASSERT_TRUE (presetRootFolder().deleteRecursively());
    }
}

class ListingForAnAction : public BrowserTest
{
};

// Opening the browser, and a step while it is open, would otherwise read the root for the tree and again for the list.
TEST_F (ListingForAnAction, AnActionThatOnlyLooksReadsEachFolderAtMostOnce)
{
#if JUCE_LINUX
    for (int i = 1; i < 20; ++i)
        addPreset ("Preset " + juce::String (i));

    addPreset ("Pads/Pad");
    openEditor();

    FolderOpenings openings (presetRootFolder());

    if (! openings.isAvailable())
        GTEST_SKIP() << "This system cannot watch folders";

    // Straight to the actions, so that no message in between reads a folder of its own accord.
    struct Action
    {
        const char* what;
        int button;
        bool listsTheRoot;
    };

    for (const auto& [what, button, listsTheRoot] :
         { Action { "opening the browser", 1, true }, Action { "a step with the browser open", 2, true },
           Action { "closing the browser", 1, false }, Action { "a step with the browser closed", 0, true } })
    {
        SCOPED_TRACE (what);
        barButton (button).onClick();
        const auto readings = openings.takeEach();

        for (const auto& [folder, count] : readings)
            EXPECT_EQ (count, 1) << folder.getFileName();

        if (listsTheRoot)
        {
            EXPECT_EQ (readings.count (presetRootFolder()), 1u);
        }
    }

    EXPECT_FALSE (isBrowserOpen());
#else
    GTEST_SKIP() << "Only Linux is asked who opens a folder";
#endif
}
} // namespace
} // namespace k47::test
