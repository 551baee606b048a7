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

bool liesInDraft (const juce::File& file, const juce::File& root)
{
    for (auto folder = file.getParentDirectory(); folder.isAChildOf (root); folder = folder.getParentDirectory())
        if (isDraft (folder))
            return true;

    return false;
}

/** Removes on the way the drafts that crashes left. Those of writes in progress, here or in other instances, stay. */
juce::Array<juce::File> findPresetsInRoot (bool recursively)
{
    const auto root = presetRootFolder();
    juce::Array<juce::File> files;

    // A wildcard would heed letter case on some systems and not on others.
    for (const auto& entry : juce::RangedDirectoryIterator (root, recursively, "*", juce::File::findFilesAndDirectories,
                                                            juce::File::FollowSymlinks::no))
    {
        const auto file = entry.getFile();

        if (isAbandonedDraft (file))
            file.deleteRecursively();
        else if (! entry.isDirectory() && file.hasFileExtension (presetExtension) && ! liesInDraft (file, root))
            files.add (file);
    }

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
