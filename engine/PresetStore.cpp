#include "engine/PresetStore.h"

#include "engine/PluginProcessor.h"
#include "engine/StateBytes.h"
#include "platform/Folders.h"
#include "platform/SafeFiles.h"

namespace k47
{
namespace
{
constexpr double defaultWindowWidth = 780.0;
constexpr double defaultWindowHeight = 530.0;

juce::String defaultPresetFileName()
{
    return juce::String (defaultPresetName) + presetExtension;
}

juce::Array<juce::File> findPresetsInRoot (bool recursively)
{
    // A wildcard would heed letter case on some systems and not on others.
    auto files =
        presetRootFolder().findChildFiles (juce::File::findFiles, recursively, "*", juce::File::FollowSymlinks::no);
    files.removeIf ([] (const juce::File& file) { return ! file.hasFileExtension (presetExtension); });
    return files;
}
} // namespace

juce::File presetRootFolder()
{
    return productDocumentsFolder().getChildFile ("Presets");
}

bool hasDefaultPresetFileName (const juce::File& file)
{
    return file.getFileName().equalsIgnoreCase (defaultPresetFileName());
}

void PresetStore::scanPresets (PluginProcessor& processor)
{
    for (const auto& file : ensureDefaultPreset (findPresetsInRoot (false)))
        if (hasDefaultPresetFileName (file))
            processor.restoreState (readStateBytes (file));
}

juce::Array<juce::File> PresetStore::ensureDefaultPreset (juce::Array<juce::File> files)
{
    if (std::any_of (files.begin(), files.end(), hasDefaultPresetFileName))
        return files;

    jassert (valueTreeState != nullptr);
    valueTreeState->setExtraProperty (defaultPresetName, ExtraKey::presetName, StateName::extra);
    valueTreeState->setExtraProperty (defaultWindowWidth, ExtraKey::windowWidth, StateName::extra);
    valueTreeState->setExtraProperty (defaultWindowHeight, ExtraKey::windowHeight, StateName::extra);

    // A failure leaves no file, so the next instance tries again.
    const auto target = fileNamed (presetRootFolder(), defaultPresetFileName());

    if (presetRootFolder().createDirectory()
        && writeFileSafely (target, toStateBytes (*valueTreeState->takeSnapshot().createXml())))
        files.add (target);

    return files;
}

juce::Array<juce::File> PresetStore::findPresetFiles() const
{
    juce::Array<juce::File> presets;

    for (const auto& file : findPresetsInRoot (true))
    {
        if (file.getFileName().startsWithChar ('.'))
            file.deleteFile();
        else
            presets.add (file);
    }

    return presets;
}
} // namespace k47
