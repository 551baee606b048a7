/*
 * Checks how the preset folder behaves on a real disk. The tests lay out files below the preset
 * root, build a processor or call findPresetFiles, and then look at which files remain and which
 * gain was loaded. A processor without a preset has a gain of 0, while the helper writes 6, so the
 * gain alone tells whether a preset was read. Each test counts on finding the scratch folder
 * empty, and some skip themselves where the system offers no symbolic links or no file-size limit.
 */
#include "engine/StateBytes.h"
#include "platform/SafeFiles.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FileTimes.h"
#include "tests/support/FolderOpenings.h"
#include "tests/support/Processors.h"
#include "tests/support/TestEnvironment.h"

namespace k47::test
{
namespace
{
juce::File writePresetWithGain (const juce::File& file, int gainDb = 6)
{
    // The write needs its folder, and callers pass paths several levels deep.
    file.getParentDirectory().createDirectory();
    const auto xml = R"(<K47Orvane><PARAM id="qx_k47_gain_s" value=")" + std::to_string (gainDb) + R"("/></K47Orvane>)";
    // This expects rather than asserts, because GoogleTest's fatal assertions work only in
    // functions that return void.
    EXPECT_TRUE (writeFileSafely (file, makeStateBytes (xml)));
    return file;
}

// Lists direct children only, but folders and hidden files too, so a draft left behind by a write
// would count as well.
juce::Array<juce::File> everythingIn (const juce::File& folder)
{
    return folder.findChildFiles (juce::File::findFilesAndDirectories, false);
}

juce::File inRoot (const juce::String& path)
{
    return presetRootFolder().getChildFile (path);
}

TEST (PresetStore, WritesTheDefaultPresetUnlessTheRootItselfHasOne)
{
    // A preset of the right name in a subfolder must not pass for the default. If it did, its gain
    // of 6 would be loaded, or the root would get no preset of its own.
    writePresetWithGain (inRoot ("Sub/Default.K47Preset"));
    const auto processor = makeProcessor();

    // The path is spelled out instead of taken from presetRootFolder(), so moving the folder makes
    // this test fail.
    const auto expected = scratchFolder().getChildFile ("Documents/Vantrel/K47 Orvane/Presets/Default.K47Preset");
    EXPECT_EQ (readStateBytes (expected), saveState (*processor));
    EXPECT_EQ (getParameter (*processor, ParameterId::gain), 0.0f);
}

TEST (PresetStore, StartsFromTheDefaultPresetInAnyLetterCaseOrThroughALink)
{
    writePresetWithGain (inRoot ("default.k47preset"));

    EXPECT_FLOAT_EQ (getParameter (*makeProcessor(), ParameterId::gain), 6.0f);
    // A count of one shows that no second preset was written beside the lower-case one.
    EXPECT_EQ (everythingIn (presetRootFolder()).size(), 1);

    const auto elsewhere = writePresetWithGain (scratchFolder().getChildFile ("Elsewhere.K47Preset"));
    // The lower-case file has to go first, or the gain of 6 could still come from it rather than
    // through the link.
    ASSERT_TRUE (inRoot ("default.k47preset").deleteFile());

    if (! elsewhere.createSymbolicLink (inRoot ("Default.K47Preset"), false))
        GTEST_SKIP() << "This system lets us make no symbolic link";

    EXPECT_FLOAT_EQ (getParameter (*makeProcessor(), ParameterId::gain), 6.0f);
    // Loading must leave the link in place and not put a regular file there.
    EXPECT_TRUE (inRoot ("Default.K47Preset").isSymbolicLink());
}

TEST (PresetStore, ANewInstanceFindsItsDefaultPresetByNameAloneAndPrefersThatSpelling)
{
    writePresetWithGain (inRoot ("Default.K47Preset"));

#if JUCE_LINUX
    // The count has to start before the processor exists, since the preset is looked up while it
    // is being built.
    FolderOpenings openings (presetRootFolder());
#endif

    EXPECT_FLOAT_EQ (getParameter (*makeProcessor(), ParameterId::gain), 6.0f);

#if JUCE_LINUX
    if (openings.isAvailable())
    {
        EXPECT_EQ (openings.take(), 0);
    }
#endif

    // Where letter case counts, the root can hold another spelling beside it.
    if (const auto otherSpelling = inRoot ("DEFAULT.K47PRESET"); ! otherSpelling.existsAsFile())
    {
        // Where letter case doesn't count, the check above finds the first preset under this name,
        // and writing here would replace its gain of 6 with 3. Elsewhere both files exist, and 6
        // shows that the exact spelling won.
        writePresetWithGain (otherSpelling, 3);
        EXPECT_FLOAT_EQ (getParameter (*makeProcessor(), ParameterId::gain), 6.0f);
    }
}

TEST (PresetStore, LeavesNoBrokenDefaultPresetWhenTheWriteFails)
{
    if (! FileSizeLimit::isAvailable())
        GTEST_SKIP() << "This system has no file-size limit to make a write fail";

    {
        // The limit has to end with this block, because the last processor of the test must be
        // able to write its whole preset.
        const FileSizeLimit fullDisk (100);
        EXPECT_EQ (makeProcessor()->getExtraProperty (ExtraKey::presetName).toString(), "Default");
    }

    // An empty folder rules out a half-written draft as well as a broken preset.
    EXPECT_TRUE (everythingIn (presetRootFolder()).isEmpty());

    makeProcessor();
    EXPECT_NE (parseStateBytes (readStateBytes (inRoot ("Default.K47Preset"))), nullptr);
}

TEST (PresetStore, IsLeftAloneByAnAaxProcessor)
{
    // The whole scratch folder is checked, so even creating an empty preset folder would fail. The
    // second half covers reading: a default preset with a gain of 6 exists, yet the gain stays 0.
    makeProcessor (juce::AudioProcessor::wrapperType_AAX);
    EXPECT_TRUE (everythingIn (scratchFolder()).isEmpty());

    writePresetWithGain (inRoot ("Default.K47Preset"));
    EXPECT_EQ (getParameter (*makeProcessor (juce::AudioProcessor::wrapperType_AAX), ParameterId::gain), 0.0f);
}

TEST (PresetStore, ListsPresetsAtAnyDepthAndDeletesHiddenOnes)
{
    const auto visible = writePresetWithGain (inRoot ("A/B/Lead.K47Preset"));
    const auto hidden = writePresetWithGain (inRoot ("A/B/.Lead.K47Preset"));
    // Hidden like the one above but without the preset extension, this file shows that being
    // hidden is not enough to be deleted.
    const auto other = writePresetWithGain (inRoot (".notes"));

    // The search also does the deleting, so the checks on the hidden files have to come after it.
    EXPECT_EQ (PresetStore().findPresetFiles(), juce::Array { visible });
    EXPECT_FALSE (hidden.exists());
    EXPECT_TRUE (other.exists());
}

TEST (PresetStore, TheCleanUpLeavesDraftsAloneUntilACrashHasClearlyLeftThem)
{
    const auto lead = writePresetWithGain (inRoot ("A/Lead.K47Preset"));
    const auto hidden = writePresetWithGain (inRoot ("A/.Lead.K47Preset"));

    // Another instance is saving over Lead at this moment, and others crashed doing so, or in copying a folder.
    const auto inProgress = draftFor (lead), leftByACrash = draftFor (lead);
    const auto copyLeftByACrash = draftFor (inRoot ("A/Copy"));

    for (const auto& draft : { inProgress, leftByACrash })
        ASSERT_TRUE (draft.replaceWithText ("half a preset"));

    // The folder gets its content before it is made a day old, since adding a file to a folder
    // renews the folder's modification time.
    writePresetWithGain (copyLeftByACrash.getChildFile ("Copied.K47Preset"));

    for (const auto& draft : { leftByACrash, copyLeftByACrash })
        makeADayOld (draft);

    // The two drafts of Lead differ only in name and age, so age alone decides that one stays and
    // the other goes.
    EXPECT_EQ (PresetStore().findPresetFiles(), juce::Array { lead });
    EXPECT_TRUE (inProgress.existsAsFile());
    EXPECT_FALSE (hidden.exists());
    EXPECT_FALSE (leftByACrash.exists());
    EXPECT_FALSE (copyLeftByACrash.exists());

    // So does a new instance in the root, when it has to read the root for want of a Default preset.
    const auto leftInTheRoot = draftFor (inRoot ("Pad.K47Preset")), inProgressInTheRoot = draftFor (inRoot ("Pad"));

    for (const auto& draft : { leftInTheRoot, inProgressInTheRoot })
        ASSERT_TRUE (draft.replaceWithText ("half a preset"));

    makeADayOld (leftInTheRoot);
    makeProcessor();
    EXPECT_FALSE (leftInTheRoot.exists());
    EXPECT_TRUE (inProgressInTheRoot.existsAsFile());
}

TEST (PresetStore, DeletesNothingThroughALink)
{
    // A hidden preset like this would be deleted if it lay in the preset folder itself, so its
    // survival shows that the clean-up doesn't follow the link.
    const auto outside = writePresetWithGain (scratchFolder().getChildFile ("Elsewhere/.Mine.K47Preset"));
    presetRootFolder().createDirectory();

    // A link may be created and still not lead to the folder, in which case the test would pass
    // without proving anything.
    if (! outside.getParentDirectory().createSymbolicLink (inRoot ("Link"), false) || ! inRoot ("Link").isDirectory())
        GTEST_SKIP() << "This system lets us make no symbolic link";

    PresetStore().findPresetFiles();
    EXPECT_TRUE (outside.exists());
}
} // namespace
} // namespace k47::test
