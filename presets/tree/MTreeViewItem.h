#pragma once

#include "presets/PresetFiles.h"
#include "presets/widgets/BrowserStyle.h"

namespace k47
{
class MTreeView;

/** A folder in the tree. It is open until it is closed, and reads its sub-folders from the disk whenever it opens.
    What that reading found answers every later question about sub-folders, so that drawing a row, pointing at it or
    describing it to a screen reader never waits on the disk.

    The folders below the one read are read breadth first, from a queue that the root keeps, for a short while in
    each message of the message thread, so that a large library never holds the host's interface for long. Until an
    item is read it shows no sub-items and no open/close button; whatever needs a particular item reads the items on
    its way at once.

    Nothing that an item does deletes the item itself or one above it, except from a later message.
    MTreeViewItemDrops.cpp is what it does about drags.
*/
class MTreeViewItem
{
public:
    using FolderCallback = std::function<void (const juce::File&)>;

    /** The callback is told when this folder, or one below it, is chosen. It must leave the items alone. */
    MTreeViewItem (const juce::File& folderToShow, FolderCallback callback);
    virtual ~MTreeViewItem();

    const juce::File& getFolder() const noexcept { return folder; }

    //==============================================================================
    /** Appends an item, which reads its own folder at once and the folders below it soon after. */
    MTreeViewItem& addSubItem (std::unique_ptr<MTreeViewItem> item);

    int getNumSubItems() const noexcept { return static_cast<int> (subItems.size()); }
    MTreeViewItem* getSubItem (int index) const noexcept;
    MTreeViewItem* getParentItem() const noexcept { return parentItem; }
    int getIndexInParent() const noexcept { return indexInParent; }
    bool isLastOfSiblings() const noexcept;

    /** 0 for the items directly below the hidden root. */
    int getDepth() const noexcept { return parentItem != nullptr ? parentItem->getDepth() + 1 : -1; }

    /** Visits this item and every one below it, open or not. */
    void forEachItem (const std::function<void (MTreeViewItem&)>& visit);

    /** Whether items below this one are shown. */
    bool hasRowsBelow() const noexcept { return open && ! subItems.empty(); }

    /** This item, or the closed one that hides it. */
    const MTreeViewItem& getDeepestOpenParentItem() const noexcept;

    /** Searches from here down, opening whatever it passes, and reading at once the folders on the way to the path
        that are still waiting to be read.
    */
    MTreeViewItem* findItemForPath (const juce::File& path);

    /** Only tests make one: it stands for a library larger than a test builds by shortening what one message may
        spend on reading folders, and restores the budget it replaced.
    */
    class ScopedReadingBudget
    {
    public:
        explicit ScopedReadingBudget (double milliseconds);
        ~ScopedReadingBudget();

    private:
        const double replaced;

        JUCE_DECLARE_NON_COPYABLE (ScopedReadingBudget)
    };

    //==============================================================================
    bool isOpen() const noexcept { return open; }
    void setOpen (bool shouldBeOpen);

    /** Whether the folder had visible sub-folders when it was last read: when its turn in the queue came or it was
        opened or sought, when the tree was read again after a change of ours, or at the view's last check of the rows
        in sight. False until it is first read.
    */
    virtual bool mightContainSubItems() const { return hasSubfolders; }

    /** At most one item of a tree is selected. Becoming it calls the folder callback. */
    bool isSelected() const noexcept;
    void setSelected (bool shouldBeSelected);

    /** Opens the item, selects it and scrolls to it. */
    void reveal();

    /** Calls the folder callback even if the item was selected already. */
    void itemClicked();

    /** Opens or closes an item that has sub-folders. False for any other. */
    bool toggleOpenness();

    juce::String getAccessibilityName() const;

    /** Draws the whole row. */
    void draw (juce::Graphics& g, int width, bool isMouseOverButton) const;

    //==============================================================================
    juce::var getDragSourceDescription() const;
    bool isInterestedInDragSource (const juce::var& description) const;
    bool isInterestedInFileDrag (const juce::StringArray& paths) const;

    /** Moves, or copies if Shift is held. */
    void itemDropped (const juce::var& description);
    void filesDropped (const juce::StringArray& paths);

protected:
    /** Draws the label, with the origin at the item's indent. */
    virtual void paintItem (juce::Graphics& g, int width, int height) const;

    /** Null until the item's root is in a view. */
    MTreeView* getOwnerView() const noexcept;

private:
    friend class MTreeView;

    class FolderQueue;

    /** Reads this folder at once, and then the queue of folders below for a while. */
    void readSubItems();

    /** One listing of the folder: its sub-items, each waiting in the queue to be read in turn. */
    void readFolder();
    MTreeViewItem& appendSubItem (std::unique_ptr<MTreeViewItem> item);
    FolderQueue& getFolderQueue();
    bool hasFoldersToRead() const;

    /** Asks the disk again whether the folder has sub-folders, and shows those that have just appeared. True if the
        answer changed. Old items stay until the next reading, because one may be in the middle of a gesture.
    */
    bool recheckSubfolders();

    /** The hidden root and the Favorites node stand for no folder, and have nothing on the disk to read. */
    bool standsForAFolder() const { return folder != juce::File(); }

    void rereadKeepingOpenness (const juce::File& pathToReveal);
    void refreshAfterDrop();
    void chooseFolder() const;
    void treeHasChanged() const;

    const juce::File folder;
    const FolderCallback folderCallback;
    MTreeView* ownerView = nullptr; ///< set in the root alone
    MTreeViewItem* parentItem = nullptr;
    std::vector<std::unique_ptr<MTreeViewItem>> subItems;
    std::unique_ptr<FolderQueue> folderQueue; ///< in the root alone, made at its first reading
    int indexInParent = 0;
    bool open = true, hasSubfolders = false, awaitingRead = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MTreeViewItem)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MTreeViewItem)
};

/** The hidden root, which holds the Favorites node and the preset root. */
class SuperRootItem final : public MTreeViewItem
{
public:
    SuperRootItem() : MTreeViewItem ({}, nullptr) {}
};

/** Its folder is the empty file, so that no real folder can be taken for it, and nothing can be dropped on it. */
class FavoritesTreeItem final : public MTreeViewItem
{
public:
    explicit FavoritesTreeItem (FolderCallback callback) : MTreeViewItem ({}, std::move (callback)) {}

    bool mightContainSubItems() const override { return false; }

private:
    void paintItem (juce::Graphics& g, int width, int height) const override;
};
} // namespace k47
