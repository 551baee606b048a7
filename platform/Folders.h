#pragma once

#include <juce_core/juce_core.h>

// Where things live. Nothing here creates a folder.

namespace k47
{
/** The public Documents folder on Windows, the user's own Documents on Linux. */
juce::File sharedDocumentsFolder();

/** "Vantrel/K47 Orvane" in the shared Documents folder: the home of the presets and the user guides. */
juce::File productDocumentsFolder();

#if ! JUCE_WINDOWS
/** HOME, unless it is empty or relative, when the account's own home folder takes its place (none if it has none). */
juce::File userHomeFolder();
#endif

/** "Vantrel/K47 Orvane" in the user's settings folder, or none when the user has no home folder at all. */
juce::File settingsFolder();

/** The user's settings file "K47 Orvane_<topic>.settings" in the settings folder, or none if there is no folder. */
juce::File settingsFile (const juce::String& topic);

/** The entry of a folder that has exactly this name. Unlike File::getChildFile it reads nothing into the name,
    so "~x" stays inside the folder. The name must be a single one, without separators and neither "." nor "..".
*/
juce::File fileNamed (const juce::File& folder, const juce::String& name);

/** While one exists, the folders above lie in a stand-in, which keeps tests and benchmarks away from the real ones. */
class ScopedStandInFolders
{
public:
    explicit ScopedStandInFolders (const juce::File& standIn);

private:
    juce::ScopedValueSetter<juce::File> setter;
};

#if ! JUCE_WINDOWS
/** While one exists, the account's entry is taken to name this home folder, or none for the empty file: so tests
    stand in for an account without a home, which a machine rarely has.
*/
class ScopedStandInAccountHome
{
public:
    explicit ScopedStandInAccountHome (const juce::File& home);

private:
    juce::ScopedValueSetter<std::optional<juce::File>> setter;
};
#endif
} // namespace k47
