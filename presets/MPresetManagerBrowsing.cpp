#include "engine/StateBytes.h"
#include "presets/MPresetManager.h"
#include "presets/PresetNames.h"

namespace k47
{
namespace
{
void warnOfUnreadablePreset()
{
    showWarning ({ "Load Preset", "Couldn't read the preset file." });
}
} // namespace

void MPresetManager::rebuildTree (const juce::File& folderToReveal)
{
    const auto folderCallback = [this] (const juce::File& folder) { onFolderSelected (folder); };

    auto superRootItem = std::make_unique<SuperRootItem>();
    favouritesItem = &superRootItem->addSubItem (std::make_unique<FavoritesTreeItem> (folderCallback));
    superRootItem->addSubItem (std::make_unique<MTreeViewItem> (presetRoot, folderCallback));
    tree.setRootItem (std::move (superRootItem));

    if (folderToReveal != juce::File())
        revealPath (folderToReveal);
}

/** The list shows the folder even if the tree has no item for it. */
void MPresetManager::revealPath (const juce::File& folder)
{
    auto* item = tree.getRootItem()->findItemForPath (folder);

    if (item == nullptr || item->isSelected())
        showFolder (folder);

    if (item != nullptr)
        item->reveal();
}

void MPresetManager::onFolderSelected (const juce::File& folder)
{
    if (folder != favouritesItem->getFolder())
        return showFolder (folder);

    // Another editor may have starred presets since.
    listModel.loadFavourites();
    showFavourites();
}

void MPresetManager::showFolder (const juce::File& folder, const juce::File& presetToSelect)
{
    listModel.refresh (folder);
    selectInList (presetToSelect);
}

/** As the model last read or changed them. */
void MPresetManager::showFavourites (const juce::File& presetToSelect)
{
    listModel.showKnownFavourites();
    selectInList (presetToSelect);
}

/** Follows every change of the rows, so that a row number never stays selected for another preset. */
void MPresetManager::selectInList (const juce::File& preset)
{
    closeOverwriteQuestion();
    const auto row = listModel.indexOfFile (preset);

    list.updateContent();
    list.selectRow (row);
    list.repaint();

    if (row >= 0)
        list.scrollToEnsureRowIsOnscreen (row);

    newFolderButton.setEnabled (! listModel.isShowingFavourites());
    deleteButton.setEnabled (! listModel.isShowingFavourites() || row >= 0);
}

juce::File MPresetManager::getSelectedPreset() const
{
    return listModel.getFileAtRow (list.getSelectedRow());
}

bool MPresetManager::canShowInBrowser (const juce::File& file) const
{
    return file.existsAsFile() && file.isAChildOf (presetRoot);
}

/** Lists the folder once, whether or not the tree has to select it first. */
void MPresetManager::showFileInBrowser (const juce::File& file)
{
    if (! canShowInBrowser (file))
        return;

    revealPath (file.getParentDirectory());
    selectInList (file);
}

/** The tree reads every folder, so a browser that is never opened costs the host nothing. */
void MPresetManager::buildBrowser()
{
    if (tree.getRootItem() != nullptr)
        return;

    rebuildTree ({});

    // The arrows may have listed a folder already.
    if (! canShowInBrowser (currentPreset) && listModel.getCurrentFolder() == juce::File())
        showFolder (presetRoot);
}

void MPresetManager::togglePresetBrowser()
{
    const FolderReadings readings;

    // The host or another editor may have been at work since the browser was last open.
    refreshPresetNameFromState();

    if (isBrowserVisible())
        return closeOnCurrentPreset();

    listModel.loadFavourites();
    buildBrowser();
    showFileInBrowser (currentPreset);
    setBrowserVisible (true);
    focusIfShowing (list);
}

/** Leaves the current preset selected, as opening does, so that Save overwrites it. The folder is listed again only
    if the list shows another one, since nothing of it is seen until the next opening lists it anyway.
*/
void MPresetManager::closeOnCurrentPreset()
{
    if (listModel.isShowingFavourites() || listModel.getCurrentFolder() != currentPreset.getParentDirectory())
        showFileInBrowser (currentPreset);
    else if (canShowInBrowser (currentPreset))
        selectInList (currentPreset);

    setBrowserVisible (false);
}

//==============================================================================
bool MPresetManager::handleTreeKey (const juce::KeyPress& key)
{
    using Key = juce::KeyPress;
    constexpr int allTheWay = 0x3fffffff;

    // Comparing with a key code also asks for no modifiers.
    if (key == Key::upKey || key == Key::downKey)
        tree.moveSelectedRow (key == Key::upKey ? -1 : 1);
    else if (key == Key::homeKey || key == Key::endKey)
        tree.moveSelectedRow (key == Key::homeKey ? -allTheWay : allTheWay);
    else if (key == Key::pageUpKey || key == Key::pageDownKey)
        tree.moveByPages (key == Key::pageUpKey ? -1 : 1);
    else if (key == Key::returnKey)
        return tree.getSelectedItem() != nullptr && tree.getSelectedItem()->toggleOpenness();
    else if (key != Key::rightKey)
        return false;
    else
    {
        focusIfShowing (list);
        loadRow (std::max (0, list.getSelectedRow()));
    }

    return true;
}

bool MPresetManager::handleListKey (const juce::KeyPress& key)
{
    using Key = juce::KeyPress;

    if (key.isKeyCode (Key::upKey))
        loadRow (std::max (0, list.getSelectedRow() - 1));
    else if (key.isKeyCode (Key::downKey))
        loadRow (std::min (list.getSelectedRow() + 1, listModel.getNumRows() - 1));
    else if (key.isKeyCode (Key::returnKey))
        setBrowserVisible (false);
    else if (! key.isKeyCode (Key::leftKey))
        return false;
    else
    {
        focusIfShowing (tree);
        selectInList ({});
    }

    return true;
}

//==============================================================================
bool MPresetManager::loadPresetFile (const juce::File& file)
{
    if (! processor.restoreState (readStateBytes (file)))
        return false;

    closeOverwriteQuestion();
    setCurrentPreset (file);
    return true;
}

/** The row of a damaged preset is selected all the same, so that it can be deleted or stepped over. */
void MPresetManager::loadRow (int row)
{
    const auto file = listModel.getFileAtRow (row);

    if (file == juce::File())
        return;

    selectInList (file);

    if (! loadPresetFile (file))
        warnOfUnreadablePreset();
}

/** Within the current preset's folder, whatever the browser was showing, and over any file that cannot be read. */
void MPresetManager::stepPreset (int delta)
{
    const FolderReadings readings;
    const auto folder = currentPreset.isAChildOf (presetRoot) ? currentPreset.getParentDirectory() : presetRoot;

    // The open tree is read again, to show what another program has changed. One that is not seen is kept, and the
    // folder listed only once: the browser's opening shows it on the current preset anyway.
    if (isBrowserVisible())
        rebuildTree (folder);
    else if (tree.getRootItem() != nullptr)
        revealPath (folder);
    else
        listModel.refresh (folder);

    const auto isRow = [this] (int row) { return juce::isPositiveAndBelow (row, listModel.getNumRows()); };
    const auto firstRow = listModel.indexOfFile (currentPreset) + delta;
    auto row = firstRow;

    while (isRow (row) && ! loadPresetFile (listModel.getFileAtRow (row)))
        row += delta;

    selectInList (currentPreset);

    if (isRow (firstRow) && ! isRow (row))
        warnOfUnreadablePreset();
}

void MPresetManager::setCurrentPreset (const juce::File& file)
{
    processor.setExtraProperty (storedNameOf (file), ExtraKey::presetName);
    presetChanged = 1;
    clearRedDot();

    currentPreset = file;
    nameButton.setButtonText (file.getFileNameWithoutExtension());
    repaint();
}

juce::String MPresetManager::getStoredPresetName() const
{
    return processor.getExtraProperty (ExtraKey::presetName).toString();
}

void MPresetManager::refreshPresetNameFromState()
{
    // The file that we know is more exact than its stored name, which lacks the letter case of the extension.
    if (const auto name = getStoredPresetName(); currentPreset == juce::File() || name != storedNameOf (currentPreset))
        currentPreset = presetWithStoredName (name);

    nameButton.setButtonText (currentPreset.getFileNameWithoutExtension());
}
} // namespace k47
