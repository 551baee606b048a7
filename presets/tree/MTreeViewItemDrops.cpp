#include "engine/PresetStore.h"
#include "presets/DragDescription.h"
#include "presets/tree/MTreeView.h"

namespace k47
{
juce::var MTreeViewItem::getDragSourceDescription() const
{
    return folder.isDirectory() ? makeFolderDragDescription (folder) : juce::var();
}

bool MTreeViewItem::isInterestedInDragSource (const juce::var& description) const
{
    if (const auto dragged = parseFolderDragDescription (description))
        return canDropFolder (*dragged, folder);

    return canDropPresets (parseFilesDragDescription (description), folder);
}

bool MTreeViewItem::isInterestedInFileDrag (const juce::StringArray& paths) const
{
    return canDropPresets (paths, folder);
}

void MTreeViewItem::itemDropped (const juce::var& description)
{
    const auto transfer = juce::ModifierKeys::getCurrentModifiers().isShiftDown() ? Transfer::copy : Transfer::move;
    const auto draggedFolder = parseFolderDragDescription (description);
    const auto failure = draggedFolder.has_value()
                             ? dropFolder (*draggedFolder, folder, transfer)
                             : dropPresets (parseFilesDragDescription (description), folder, transfer);

    // Some of the presets may have arrived, but a folder comes whole or not at all.
    if (! failure.has_value() || ! draggedFolder.has_value())
    {
        refreshAfterDrop();
        chooseFolder();
    }

    if (failure.has_value())
        showWarning (*failure);
}

void MTreeViewItem::filesDropped (const juce::StringArray& paths)
{
    const auto failure = dropPresets (paths, folder, Transfer::fromOutside);

    setOpen (true);
    itemClicked();
    rereadKeepingOpenness (folder);

    if (failure.has_value())
        showWarning (*failure);
}

/** Reading the whole tree again deletes this item, so that waits for the next message. */
void MTreeViewItem::refreshAfterDrop()
{
    juce::MessageManager::callAsync (
        [view = juce::Component::SafePointer<MTreeView> (getOwnerView()), path = folder]
        {
            if (view != nullptr && view->getRootItem() != nullptr)
                if (auto* presetsRoot = view->getRootItem()->findItemForPath (presetRootFolder()))
                    presetsRoot->rereadKeepingOpenness (path);
        });
}

void MTreeViewItem::rereadKeepingOpenness (const juce::File& pathToReveal)
{
    std::set<juce::File> closedFolders;
    forEachItem (
        [&] (const MTreeViewItem& item)
        {
            if (! item.open)
                closedFolders.insert (item.folder);
        });

    open = true;
    readSubItems();

    auto* revealed = findItemForPath (pathToReveal);

    // Whatever the queue reads later comes open, as a whole reading would leave it, so only the folders that were
    // closed are read now, on their way, and closed again once all are found.
    std::vector<juce::WeakReference<MTreeViewItem>> itemsToClose;

    for (const auto& closedFolder : closedFolders)
        if (auto* item = findItemForPath (closedFolder))
            itemsToClose.emplace_back (item);

    for (const auto& item : itemsToClose)
        if (item != nullptr)
            item->setOpen (false);

    if (revealed != nullptr)
    {
        revealed->setSelected (true);
        getOwnerView()->scrollToKeepItemVisible (*revealed);
    }
}
} // namespace k47
