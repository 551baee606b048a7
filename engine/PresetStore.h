#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace k47
{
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

/** The engine's share of the presets: it sees to it that there is a Default preset, and starts new instances from it.
    Message thread only.
*/
class PresetStore
{
public:
    /** Must be called before the first scan. The state outlives every use of the store. */
    void setValueTreeState (PluginState& state) noexcept { valueTreeState = &state; }

    /** Loads the root folder's Default preset into the processor, after writing it if there is none. */
    void scanPresets (PluginProcessor& processor);

    /** Every preset file under the root, at any depth but not through links to folders. Hidden ones are deleted, and
        so are the drafts that crashes left (which every new instance also removes from the root).
    */
    juce::Array<juce::File> findPresetFiles() const;

private:
    juce::Array<juce::File> ensureDefaultPreset (juce::Array<juce::File> files);

    PluginState* valueTreeState = nullptr;
};
} // namespace k47
