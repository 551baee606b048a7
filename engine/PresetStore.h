#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace k47
{
class FolderEntry;
class PluginProcessor;
class PluginState;

inline constexpr auto presetExtension = ".K47Preset";
inline constexpr auto defaultPresetName = "Default";

/** In characters, of a preset's path from the root without its extension: a longer stored name names no preset. */
inline constexpr int maxStoredPresetNameLength = 4096;

/** The folder that holds every preset. */
juce::File presetRootFolder();

/** "Default.K47Preset". */
juce::String defaultPresetFileName();

/** Whether a file is called "Default.K47Preset", in any letter case. */
bool hasDefaultPresetFileName (const juce::File& file);

/** Removes an entry of a listing if it is a draft that a crash left behind, which no write can still be at work on.
    Whether it was one. Each listing of a folder that is read anyway calls it, so that such drafts go in time without
    a read of its own.
*/
bool removeIfAbandonedDraft (const FolderEntry& entry);

/** The engine's share of the presets: it sees to it that there is a Default preset, and starts new instances from it.
    Message thread only.
*/
class PresetStore
{
public:
    /** Must be called before the first scan. The state outlives every use of the store. */
    void setValueTreeState (PluginState& state) noexcept { valueTreeState = &state; }

    /** Loads the root folder's Default preset into the processor, after writing it if there is none. Reads the root
        folder only when it has no file of exactly that name.
    */
    void scanPresets (PluginProcessor& processor);

    /** Every preset file under the root, at any depth but not through links to folders. Hidden ones are deleted, and
        so are the drafts that crashes left, at any depth (the browser's listings remove those of the folders they
        read).
    */
    juce::Array<juce::File> findPresetFiles() const;

private:
    juce::Array<juce::File> ensureDefaultPreset (juce::Array<juce::File> files);

    PluginState* valueTreeState = nullptr;
};
} // namespace k47
