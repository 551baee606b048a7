#include "presets/PresetFiles.h"

#include "engine/PluginProcessor.h"
#include "engine/PresetStore.h"
#include "engine/StateBytes.h"
#include "platform/FileSystem.h"
#include "platform/FolderListing.h"
#include "platform/Folders.h"
#include "platform/SafeFiles.h"
#include "presets/PresetNames.h"

namespace k47
{
namespace
{
/** Whether a link leads into, or to somewhere above, one of the folders through which it was reached. */
bool leadsBackIntoTree (const juce::File& link)
{
    // Windows also calls a folder a link when it is merely kept in the cloud.
    const auto destination = resolveLinks (link);

    if (destination == fileNamed (resolveLinks (link.getParentDirectory()), link.getFileName()))
        return false;

    const auto root = presetRootFolder();

    for (auto folder = link.getParentDirectory(); isWithin (folder, root); folder = folder.getParentDirectory())
        if (const auto real = resolveLinks (folder); isWithin (destination, real) || isWithin (real, destination))
            return true;

    return false;
}

/** Those of each folder read while a FolderReadings lives, by its path. */
std::optional<std::unordered_map<juce::String, std::vector<FolderEntry::Listed>>> keptReadings;

/** Without the drafts that crashes left, which it removes. */
std::vector<FolderEntry::Listed> readListedFolder (const juce::File& folder)
{
    std::vector<FolderEntry::Listed> entries;

    visitFolder (folder,
                 [&entries] (const FolderEntry& entry)
                 {
                     if (! removeIfAbandonedDraft (entry))
                         entries.push_back (entry.getListed());

                     return true;
                 });

    return entries;
}

const std::vector<FolderEntry::Listed>* findKeptReading (const juce::File& folder)
{
    if (! keptReadings.has_value())
        return nullptr;

    jassert (juce::MessageManager::existsAndIsCurrentThread());
    const auto found = keptReadings->find (folder.getFullPathName());
    return found != keptReadings->end() ? &found->second : nullptr;
}

/** The one way in which the browser lists a folder in full. */
void visitListedFolder (const juce::File& folder, const std::function<void (const FolderEntry&)>& visitor)
{
    const auto visitEach = [&] (const std::vector<FolderEntry::Listed>& entries)
    {
        for (const auto& entry : entries)
            visitor (FolderEntry (folder, entry));
    };

    if (! keptReadings.has_value())
        return visitEach (readListedFolder (folder));

    jassert (juce::MessageManager::existsAndIsCurrentThread());
    const auto [kept, isNew] = keptReadings->try_emplace (folder.getFullPathName());

    if (isNew)
        kept->second = readListedFolder (folder);

    visitEach (kept->second);
}

/** What the listing says is asked first, so that only a link costs a look at the disk. */
bool isVisibleSubfolder (const FolderEntry& entry)
{
    return ! entry.getName().startsWithChar ('.') && ! entry.isHidden() && entry.isFolder()
           && ! (entry.isLink() && leadsBackIntoTree (entry.getFile()));
}

/** Only the file system knows which names are the same to it, so it is tried first and asked afterwards. */
std::optional<Warning> rename (const juce::File& source,
                               const juce::File& target,
                               const char* title,
                               const char* messageIfTaken,
                               const char* messageOtherwise)
{
    if (moveWithoutReplacing (source, target))
        return {};

    return Warning { title, target != source && isPathTaken (target) ? messageIfTaken : messageOtherwise };
}

/** Gives something a name that was free when it was found. While another program takes each such name first, it
    gets the next free one. The name it got, or the empty file after a failure for any other reason.
*/
juce::File giveFreeName (const std::function<juce::File()>& findFreeName,
                         const std::function<bool (const juce::File&)>& giveName)
{
    // Far more programs than could ever race for one name.
    constexpr int maxTries = 32;
    auto name = findFreeName();

    for (int tries = 0; tries < maxTries; ++tries)
    {
        if (giveName (name))
            return name;

        const auto next = findFreeName();

        if (! isPathTaken (name) || next == name)
            break;

        name = next;
    }

    return {};
}

std::optional<juce::MemoryBlock> presetBytes (PluginProcessor& processor, const juce::File& target)
{
    juce::MemoryBlock bytes;
    processor.getStateInformation (bytes);
    const auto state = parseStateBytes (bytes);

    if (state == nullptr)
        return {};

    setExtraEntry (*state, ExtraKey::redDotState, 0);
    setExtraEntry (*state, ExtraKey::presetName, storedNameOf (target));
    return toStateBytes (*state);
}

/** A name that is taken already stays so, but one that is taken between that look and the arrival gives way to the
    next free one, as Save as does.
*/
bool transferInto (const juce::File& targetFolder, const juce::File& source, Transfer transfer)
{
    const auto target = fileNamed (targetFolder, source.getFileName());

    if (isPathTaken (target))
        return false;

    const auto findFreeName = [&, isFolder = source.isDirectory()]
    {
        return isFolder ? findFreeFolder (targetFolder, source.getFileName())
                        : findFreePresetFileKeepingName (targetFolder, source.getFileNameWithoutExtension());
    };

    const auto transferTo = [&] (const juce::File& name)
    {
        return transfer == Transfer::move ? moveAnywhereWithoutReplacing (source, name)
                                          : copyWithoutReplacing (source, name);
    };

    return giveFreeName (findFreeName, transferTo) != juce::File();
}

bool isPresetFolder (const juce::File& folder)
{
    return isWithin (folder, presetRootFolder()) && folder.isDirectory();
}
} // namespace

bool isPresetFile (const juce::File& file)
{
    return file.hasFileExtension (presetExtension) && file.existsAsFile();
}

bool isDefaultPreset (const juce::File& file)
{
    return hasDefaultName (file) && file.existsAsFile();
}

bool isWithin (const juce::File& file, const juce::File& folder)
{
    return file == folder || file.isAChildOf (folder);
}

juce::File fileAtPath (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) ? juce::File::createFileWithoutCheckingPath (path) : juce::File();
}

FolderReadings::FolderReadings() : isOutermost (! keptReadings.has_value())
{
    jassert (juce::MessageManager::existsAndIsCurrentThread());

    if (isOutermost)
        keptReadings.emplace();
}

FolderReadings::~FolderReadings()
{
    jassert (juce::MessageManager::existsAndIsCurrentThread());

    if (isOutermost)
        keptReadings.reset();
}

juce::StringArray listPresets (const juce::File& folder)
{
    juce::StringArray defaults, others;
    const auto defaultFileName = defaultPresetFileName();

    visitListedFolder (
        folder,
        [&] (const FolderEntry& entry)
        {
            // As File::hasFileExtension and hasDefaultName say, from the name alone.
            const auto& name = entry.getName();

            if (! name.startsWithChar ('.') && name.endsWithIgnoreCase (presetExtension) && entry.isFile())
                (name.equalsIgnoreCase (defaultFileName) ? defaults : others).add (entry.getFile().getFullPathName());
        });

    auto paths = sortByName (defaults);
    paths.addArray (sortByName (others));
    return paths;
}

std::vector<juce::File> listVisibleSubfolders (const juce::File& folder)
{
    // Each name is taken once, not once for each comparison.
    std::vector<std::pair<juce::String, juce::File>> named;

    visitListedFolder (folder,
                       [&named] (const FolderEntry& entry)
                       {
                           if (isVisibleSubfolder (entry))
                               named.emplace_back (entry.getName(), entry.getFile());
                       });

    std::ranges::stable_sort (named,
                              [] (const auto& a, const auto& b) { return naturalCompare (a.first, b.first) < 0; });

    std::vector<juce::File> folders;
    folders.reserve (named.size());
    std::ranges::transform (named, std::back_inserter (folders), &std::pair<juce::String, juce::File>::second);
    return folders;
}

bool hasVisibleSubfolders (const juce::File& folder)
{
    // A folder that no listing kept is not kept for this one either, which stops at the first visible folder.
    if (const auto* entries = findKeptReading (folder))
        return std::ranges::any_of (*entries, [&folder] (const auto& entry)
                                    { return isVisibleSubfolder (FolderEntry (folder, entry)); });

    bool found = false;

    visitFolder (folder,
                 [&found] (const FolderEntry& entry)
                 {
                     found = isVisibleSubfolder (entry);
                     return ! found;
                 });

    return found;
}

bool writePreset (PluginProcessor& processor, const juce::File& target)
{
    const auto bytes = presetBytes (processor, target);
    return bytes.has_value() && writeFileSafely (target, *bytes);
}

juce::File writeNewPreset (PluginProcessor& processor, const juce::File& folder, const juce::String& legalName)
{
    return giveFreeName ([&] { return findFreePresetFile (folder, legalName); },
                         [&processor] (const juce::File& file)
                         {
                             // The state names its own file.
                             const auto bytes = presetBytes (processor, file);
                             return bytes.has_value() && writeNewFileSafely (file, *bytes);
                         });
}

juce::File makeNewFolder (const juce::File& parent)
{
    const auto chooseName = [&parent]
    {
        // The folder needs no draft, and is made in the one step that takes its name.
        const auto folder = findFreeFolder (parent);
        nameIsAboutToBeTaken ({}, folder);
        return folder;
    };

    return giveFreeName (chooseName, createFolderWithoutReplacing);
}

std::optional<Warning> renamePreset (const juce::File& preset, const juce::File& target)
{
    return rename (preset, target, "Rename Preset", "A file with that name already exists.",
                   "Could not rename preset.");
}

std::optional<Warning> renameFolder (const juce::File& folder, const juce::File& target)
{
    return rename (folder, target, "Rename Folder", "A folder with that name already exists.",
                   "Could not rename folder.");
}

//==============================================================================
bool canDropPresets (const juce::StringArray& paths, const juce::File& targetFolder)
{
    const auto mayTravel = [] (const juce::String& path)
    { return isPresetFile (fileAtPath (path)) && ! isDefaultPreset (fileAtPath (path)); };

    return isPresetFolder (targetFolder) && ! paths.isEmpty() && std::all_of (paths.begin(), paths.end(), mayTravel);
}

bool canDropFolder (const juce::File& folder, const juce::File& targetFolder)
{
    return isPresetFolder (targetFolder) && folder.isDirectory() && ! isWithin (targetFolder, folder)
           && ! isWithin (resolveLinks (targetFolder), resolveLinks (folder));
}

std::optional<Warning> dropPresets (const juce::StringArray& paths, const juce::File& targetFolder, Transfer transfer)
{
    bool allArrived = true;

    for (const auto& path : paths)
        if (const auto preset = fileAtPath (path);
            ! preset.existsAsFile() || ! transferInto (targetFolder, preset, transfer))
            allArrived = false;

    if (allArrived)
        return {};

    if (transfer == Transfer::move)
        return Warning { "Move Preset", "Some files could not be moved." };

    return Warning { transfer == Transfer::copy ? "Copy Preset" : "Import Preset", "Some files could not be copied." };
}

std::optional<Warning> dropFolder (const juce::File& folder, const juce::File& targetFolder, Transfer transfer)
{
    if (isPathTaken (fileNamed (targetFolder, folder.getFileName())))
        return Warning { "Move Folder", "A folder with the same name already exists here." };

    if (transferInto (targetFolder, folder, transfer))
        return {};

    const juce::String verb (transfer == Transfer::move ? "Move" : "Copy");
    return Warning { verb + " Folder", verb + " failed. Check permissions or disk." };
}
} // namespace k47
