/*
 * Checks that opening the settings clears away old drafts but spares fresh ones, and that without
 * a home folder the settings live only in the object that holds them. Both tests cover the
 * preferences and the favourites, which are opened in different ways.
 */
#include "editor/EditorPreferences.h"
#include "platform/Folders.h"
#include "platform/SafeFiles.h"
#include "presets/Favourites.h"
#include "tests/support/FileTimes.h"
#include "tests/support/ScopedHome.h"
#include "tests/support/TestEnvironment.h"

namespace k47::test
{
namespace
{
TEST (SettingsFiles, OpeningThemRemovesTheDraftsThatCrashesLeft)
{
    const std::pair<const char*, std::function<void()>> openers[] {
        { "preferences", [] { const EditorPreferences opened; } },
        { "favourites", [] { openPresetsSettings(); } },
    };

    for (const auto& [name, open] : openers)
    {
        // Another instance is saving at this moment, and another crashed doing so long ago.
        const auto inProgress = draftFor (settingsFile ("Presets")), leftByACrash = draftFor (settingsFile ("Presets"));
        ASSERT_TRUE (settingsFolder().createDirectory());

        for (const auto& draft : { inProgress, leftByACrash })
            ASSERT_TRUE (draft.replaceWithText ("half the settings"));

        // Age is what tells the two drafts apart, since both have the same content and belong to
        // the same settings file.
        makeADayOld (leftByACrash);
        open();

        EXPECT_TRUE (inProgress.existsAsFile()) << name;
        EXPECT_FALSE (leftByACrash.exists()) << name;
        // Opening spared this draft, so the test itself has to clear it away before the next
        // opener.
        inProgress.deleteFile();
    }
}

#if ! JUCE_WINDOWS
TEST (SettingsFiles, WithNoHomeTheyLastForTheSessionAndNothingIsWritten)
{
    // These are named objects, so that all three last until the test ends.
    const ScopedStandInFolders realFolders { juce::File() };
    const ScopedStandInAccountHome accountWithoutHome { juce::File() };
    const ScopedHome noHome (nullptr);

    // Or else what follows would write outside the test's own folders.
    ASSERT_EQ (settingsFolder(), juce::File());

    EditorPreferences preferences;
    preferences.setTheme (PhosphorThemeType::green);
    EXPECT_EQ (preferences.getTheme(), PhosphorThemeType::green);
    // A new object still starts with amber, so the green chosen above was held by the first object
    // alone.
    EXPECT_EQ (EditorPreferences().getTheme(), PhosphorThemeType::amber);

    const juce::StringArray starred { "/Presets/A.K47Preset" };
    const auto settings = openPresetsSettings();
    EXPECT_TRUE (writeFavourites (*settings, starred));
    EXPECT_EQ (readFavourites (*settings), starred);
    EXPECT_EQ (readFavourites (*openPresetsSettings()), juce::StringArray());
}
#endif
} // namespace
} // namespace k47::test
