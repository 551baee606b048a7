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
                     if (removeIfAbandonedDraft (entry))
                         return true;

                     if (! entry.isFolder())
                     {
                         if (! liesInDraft)
                             visitor (entry);
                     }
                     else if (recursively && ! entry.isLink())
                     {
                         visitFilesIn (entry.getFile(), true, visitor, liesInDraft || isDraft (entry.getFile()));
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

bool removeIfAbandonedDraft (const FolderEntry& entry)
{
    // A draft's name starts with a dot, and in a library of thousands hardly any other does: the name is asked first.
    if (! entry.getName().startsWithChar ('.') || ! isAbandonedDraft (entry.getFile()))
        return false;

    entry.getFile().deleteRecursively();
    return true;
}

void PresetStore::scanPresets (PluginProcessor& processor)
{
    // A library may hold thousands of presets, and a new instance needs only this one: in most cases one look at the
    // disk finds it. Where the file system ignores letter case, it finds the Default in any case. Where it does not,
    // and the root holds both this spelling and another, this one is loaded and the other left alone.
    if (const auto exact = fileNamed (presetRootFolder(), defaultPresetFileName()); leadsToAFile (exact))
    {
        processor.restoreState (readStateBytes (exact));
        return;
    }

    // Only now is the root read: for a Default in another letter case, or to learn that there is none. That read also
    // removes the drafts that crashes left, as the browser's listings do.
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
