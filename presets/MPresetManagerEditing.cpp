/*
 * Changes presets and folders on disk and then brings the browser back in line with them.
 * Overwriting, renaming and deleting take two steps: one method fixes the target and opens an
 * inline panel, and the panel's callback later hands that same target to the method that does the
 * work. Renaming and deleting check the target again at that point, since the disk may have
 * changed while the panel was open.
 */
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Trash.h"
#include "presets/MPresetManager.h"
#include "presets/PresetNames.h"

namespace k47
{
void MPresetManager::ask (WarningInlinePanel& panel, const juce::String& question, std::function<void()> onConfirm)
{
    hidePanels();
    panel.onConfirm = std::move (onConfirm);
    // Looks at the panel's function because the parameter has been moved from. A null one, as
    // inform passes, leaves a message with nothing to confirm.
    panel.setInfoOnly (panel.onConfirm == nullptr);
    panel.setMessage (question);
}

void MPresetManager::inform (WarningInlinePanel& panel, const juce::String& message)
{
    ask (panel, message, nullptr);
}

void MPresetManager::toggleNamePanel (SaveAsInlinePanel& panel, const juce::String& name)
{
    // Read before hidePanels, or a second press would open the panel again instead of closing it.
    const auto wasVisible = panel.isVisible();
    hidePanels();

    if (! wasVisible)
        panel.showWithName (name);
}

MPresetManager::Target MPresetManager::getSelectedTarget() const
{
    const auto preset = getSelectedPreset();
    return preset != juce::File() ? Target { preset, false } : Target { listModel.getCurrentFolder(), true };
}

bool MPresetManager::Target::canBeChanged() const
{
    // A preset that has vanished still passes, as only a folder in its place is refused; the
    // attempt on the disk then decides the outcome.
    return isFolder ? file.isAChildOf (presetRootFolder()) && file.isDirectory() : ! file.isDirectory();
}

//==============================================================================
void MPresetManager::confirmOverwrite()
{
    // If the restore count was 7 at the question and is 8 at the answer, the panel closes and
    // nothing is written.
    if (const auto preset = getSelectedPreset(); preset == juce::File())
        inform (overwritePanel, "Pick a preset to save!");
    else
        ask (overwritePanel, "Overwrite the preset '" + preset.getFileNameWithoutExtension() + "'?",
             [this, preset, restores = processor.parameters.getNumRestores()]
             {
                 // A host may have put its own state in place meanwhile, which the question was not about.
                 if (processor.parameters.getNumRestores() == restores)
                     overwritePreset (preset);
                 else
                     closeOverwriteQuestion();
             });
}

/** Without an answer: the question was about the state and the selection of the moment it was asked. */
void MPresetManager::closeOverwriteQuestion()
{
    overwritePanel.setVisible (false);
}

void MPresetManager::overwritePreset (const juce::File& preset)
{
    if (preset == juce::File())
        overwritePanel.setVisible (false);
    else if (! preset.isDirectory())
        savePresetTo (preset, { "Error whilst saving", "Couldn't overwrite the selected preset!" });
}

void MPresetManager::savePresetAs (const juce::String& name)
{
    constexpr auto title = "Save Preset";

    const auto folder = listModel.getCurrentFolder();
    const auto legalName = makeLegalPresetName (name);

    // writeNewPreset looks for a free name, so the file it returns may differ from legalName, and
    // it is that file which becomes current.
    if (! folder.isDirectory())
        showWarning ({ title, "Destination folder is invalid." });
    else if (legalName.isEmpty())
        showWarning ({ title, "Please enter a name." });
    else if (const auto file = writeNewPreset (processor, folder, legalName); file == juce::File())
        showWarning ({ title, "Couldn't write the preset file." });
    else
        showSavedPreset (file);
}

void MPresetManager::savePresetTo (const juce::File& file, const Warning& failure)
{
    if (writePreset (processor, file))
        showSavedPreset (file);
    else
        showWarning (failure);
}

void MPresetManager::showSavedPreset (const juce::File& file)
{
    // The live state takes the name only now, after the write succeeded; presetBytes had put it
    // into the written copy alone.
    setCurrentPreset (file);
    showFolder (listModel.getCurrentFolder(), file);
    setBrowserVisible (false);
}

//==============================================================================
void MPresetManager::beginRename()
{
    const auto target = getSelectedTarget();

    if (! target.canBeChanged())
        return;

    if (isDefaultPreset (target.file))
        return inform (renameRefusalPanel, "Cannot rename the Default Preset!");

    renamePanel.onSave = [this, target] (const juce::String& newName)
    {
        // Closes on any answer, even one that renameTarget turns down, such as an empty name.
        renamePanel.setVisible (false);
        renameTarget (target, newName);
    };

    toggleNamePanel (renamePanel, target.getName());
}

void MPresetManager::renameTarget (const Target& target, const juce::String& newName)
{
    const auto legalName = makeLegalPresetName (newName);

    // An untouched name is no rename, though it may hold a dot or a character that typing it would lose.
    if (! target.canBeChanged() || legalName.isEmpty() || newName == target.getName())
        return;

    const auto parent = target.file.getParentDirectory();
    const auto renamed = target.isFolder ? fileNamed (parent, legalName) : presetFileFor (parent, legalName);

    // Compares the path text, because File's own equality ignores letter case on Windows and
    // macOS. Renaming "bass" to "Bass" thus still goes ahead.
    if (renamed.getFullPathName() == target.file.getFullPathName())
        return;

    if (const auto failure = (target.isFolder ? renameFolder : renamePreset) (target.file, renamed))
        showWarning (*failure);
    else if (target.isFolder)
        rebuildTree (renamed);
    else
        followRenamedPreset (target.file, renamed);
}

void MPresetManager::followRenamedPreset (const juce::File& oldFile, const juce::File& newFile)
{
    // Comes before the list is shown again, so that the favourites already hold newFile when its
    // row is looked up.
    listModel.passOnFavourite (oldFile, newFile);

    // Asks the state rather than currentPreset, which lags behind when the host has restored
    // another state.
    if (presetWithStoredName (getStoredPresetName()) == presetWithStoredName (storedNameOf (oldFile)))
        setCurrentPreset (newFile);

    if (listModel.isShowingFavourites())
        showFavourites (newFile);
    else
        showFolder (listModel.getCurrentFolder(), newFile);
}

//==============================================================================
void MPresetManager::confirmDelete()
{
    const auto target = getSelectedTarget();

    if (! target.canBeChanged())
        return;

    if (isDefaultPreset (target.file))
        return inform (deletePanel, "Cannot delete the Default Preset!");

    auto question = (target.isFolder ? "Delete folder '" : "Delete preset '") + target.getName() + "'?";

    // Counts direct children of every kind, so a lone subfolder or a file that is no preset also
    // brings the warning.
    if (target.isFolder && target.file.getNumberOfChildFiles (juce::File::findFilesAndDirectories) > 0)
        question += " \r It is not empty";

    ask (deletePanel, question, [this, target] { deleteTarget (target); });
}

void MPresetManager::deleteTarget (const Target& target)
{
    deletePanel.setVisible (false);

    if (! target.canBeChanged())
        return;

    if (! moveToTrashOrDelete (target.file))
        return showWarning (target.isFolder ? Warning { "Delete Folder", "Could not delete folder." }
                                            : Warning { "Delete Preset", "Could not delete preset." });

    if (target.isFolder)
        return rebuildTree (target.file.getParentDirectory());

    listModel.passOnFavourite (target.file, {});
    showFolder (listModel.getCurrentFolder());
}

void MPresetManager::createNewFolder()
{
    hidePanels();
    const auto folder = makeNewFolder (listModel.getCurrentFolder());

    if (folder == juce::File())
        return showWarning ({ "New Folder", "Could not create folder." });

    // Has to come before beginRename, which acts on the selection: with the new, empty folder
    // listed no row is selected, so getSelectedTarget falls back to that folder.
    rebuildTree (folder);
    beginRename();
}
} // namespace k47
