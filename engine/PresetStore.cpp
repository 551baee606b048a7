#include "engine/PresetStore.h"

#include "engine/PluginProcessor.h"
#include "engine/StateBytes.h"
#include "platform/FolderListing.h"
#include "platform/Folders.h"
#include "platform/SafeFiles.h"

namespace k47
{
namespace
{
constexpr double defaultWindowWidth = 780.0;
constexpr double defaultWindowHeight = 530.0;

/** Hands over each entry but the folders, in a folder or also at any depth below it, though not through links to
    folders. Removes on the way the drafts that crashes left. Those of writes in progress, here or in other instances,
    stay, and what they hold is no preset yet.
*/
void visitFilesIn (const juce::File& folder,
                   bool recursively,
                   const std::function<void (const FolderEntry&)>& visitor,
                   bool liesInDraft = false)
{
    visitFolder (folder,
                 [&] (const FolderEntry& entry)
                 {
                     // A draft's name starts with a dot, and in a library of thousands hardly any other does.
                     const auto isInterrupted = entry.getName().startsWithChar ('.') && isDraft (entry.getFile());

                     if (isInterrupted && isAbandonedDraft (entry.getFile()))
                         entry.getFile().deleteRecursively();
                     else if (! entry.isFolder())
                     {
                         if (! liesInDraft)
                             visitor (entry);
                     }
                     else if (recursively && ! entry.isLink())
                     {
                         visitFilesIn (entry.getFile(), true, visitor, liesInDraft || isInterrupted);
                     }

                     return true;
                 });
}
} // namespace

juce::File presetRootFolder()
{
    return productDocumentsFolder().getChildFile ("Presets");
}

juce::String defaultPresetFileName()
{
    return juce::String (defaultPresetName) + presetExtension;
}

bool hasDefaultPresetFileName (const juce::File& file)
{
    return file.getFileName().equalsIgnoreCase (defaultPresetFileName());
}

void PresetStore::scanPresets (PluginProcessor& processor)
{
    // Only the Default preset matters here, and a library may hold thousands of others.
    juce::Array<juce::File> defaults;
    visitFilesIn (presetRootFolder(), false,
                  [&defaults, name = defaultPresetFileName()] (const FolderEntry& entry)
                  {
                      if (entry.getName().equalsIgnoreCase (name))
                          defaults.add (entry.getFile());
                  });

    for (const auto& file : ensureDefaultPreset (defaults))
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

    visitFilesIn (presetRootFolder(), true,
                  [&presets] (const FolderEntry& entry)
                  {
                      const auto file = entry.getFile();

                      if (! file.hasFileExtension (presetExtension))
                          return;

                      if (entry.getName().startsWithChar ('.'))
                          file.deleteFile();
                      else
                          presets.add (file);
                  });

    return presets;
}
} // namespace k47
