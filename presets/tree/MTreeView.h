#pragma once

#include "presets/tree/MTreeViewItem.h"

#include <unordered_map>

namespace k47
{
/** The browser's left-hand pane: the folders as rows of one height, below a root that has no row.

    The rows are listed once after each change of the items, when they are next asked for, so positions are never
    stale and finding one takes no search. Only the row components lag behind, by one message. While it is showing,
    the view asks the disk once a second about the folders in sight that have been read, so that a change by another
    program shows without a reading of the whole tree. MTreeViewContent.cpp has the rows and the mouse,
    MTreeViewDrops.cpp the drop target, and MTreeViewAccessibility.cpp what screen readers see.
*/
class MTreeView final : public juce::Component,
                        public juce::FileDragAndDropTarget,
                        public juce::DragAndDropTarget,
                        private juce::AsyncUpdater,
                        private juce::Timer
{
public:
    MTreeView();
    ~MTreeView() override;

    /** Deletes the old root with every item below it. */
    void setRootItem (std::unique_ptr<MTreeViewItem> newRoot);
    MTreeViewItem* getRootItem() const noexcept { return rootItem.get(); }

    void setTheme (const PhosphorTheme* newTheme);
    const PhosphorTheme* getTheme() const noexcept { return theme; }

    void setIndentSize (int pixelsPerLevel);
    int getIndentSize() const noexcept { return indentSize; }

    void setRowHeight (int pixels);
    int getRowHeight() const noexcept { return rowHeight; }

    //==============================================================================
    int getNumRowsInTree() const { return static_cast<int> (getRows().size()); }

    // Null if there is none.
    MTreeViewItem* getItemOnRow (int row) const;
    MTreeViewItem* getItemAt (int y) const;
    MTreeViewItem* getSelectedItem() const noexcept { return selectedItem; }
    juce::Component* getItemComponent (const MTreeViewItem* item) const;

    /** The row of the item, or of the closed one that hides it. -1 for the root. */
    int getRowNumberOf (const MTreeViewItem& item) const;

    /** In the content's coordinates: from the item's indent, and as tall as its row and those shown below it. */
    juce::Rectangle<int> getItemPosition (const MTreeViewItem& item) const;

    /** Counts from the first row if nothing is selected, and stops at either end. */
    void moveSelectedRow (int delta);
    void moveByPages (int numPages);
    void scrollToKeepItemVisible (const MTreeViewItem& item);

    /** Whether some folders are still waiting to be read, a little in each message, before the tree is whole. */
    bool isReadingFolders() const { return rootItem != nullptr && rootItem->hasFoldersToRead(); }

    /** Brings the rows up to date with the next message. */
    void updateVisibleItems() { triggerAsyncUpdate(); }

    /** Where an item's row is among the rows, and how many rows of items below it follow. */
    struct RowSpan
    {
        int row = -1, numRowsBelow = 0;
    };

    /** Every key is consumed, whatever this answers. */
    std::function<bool (const juce::KeyPress&)> onKeyPress;

    //==============================================================================
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;
    void enablementChanged() override { repaint(); }
    void visibilityChanged() override;
    bool keyPressed (const juce::KeyPress& key) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    // The view takes every drag, and the item under the mouse decides.
    bool isInterestedInDragSource (const SourceDetails&) override { return true; }
    void itemDragEnter (const SourceDetails& details) override { itemDragMove (details); }
    void itemDragMove (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails&) override { hideDragHighlight(); }
    void itemDropped (const SourceDetails& details) override;

    bool isInterestedInFileDrag (const juce::StringArray&) override { return true; }
    void fileDragEnter (const juce::StringArray& files, int x, int y) override { fileDragMove (files, x, y); }
    void fileDragMove (const juce::StringArray& files, int x, int y) override;
    void fileDragExit (const juce::StringArray&) override { hideDragHighlight(); }
    void filesDropped (const juce::StringArray& files, int x, int y) override;

    /** A ring and a line where a drag would land. */
    struct InsertPointHighlight final : juce::Component
    {
        void paint (juce::Graphics& g) override;
    };

    /** A frame around the folder that would receive it. */
    struct TargetGroupHighlight final : juce::Component
    {
        void paint (juce::Graphics& g) override;
    };

private:
    friend class MTreeViewItem;

    class ItemComponent;
    class ContentComponent;
    class MTreeViewport;
    struct Drag;
    struct InsertPoint;

    /** Lists the rows again if the items changed since they were last listed. */
    const std::vector<MTreeViewItem*>& getRows() const;
    int getNumRowsBelow (const MTreeViewItem& item) const;
    void rowsHaveChanged();

    juce::Rectangle<int> getItemPositionInView (const MTreeViewItem& item) const;
    void markAsSelected (MTreeViewItem* item);
    void fitContentToRows();
    void handleAsyncUpdate() override;
    void timerCallback() override;

    InsertPoint findInsertPoint (const Drag& drag) const;
    void handleDrag (const Drag& drag);
    void handleDrop (const Drag& drag);
    void showDragHighlight (const InsertPoint& point);
    void hideDragHighlight();

    const PhosphorTheme* theme = nullptr;
    int indentSize = 8, rowHeight = 20;

    std::unique_ptr<MTreeViewItem> rootItem;
    juce::WeakReference<MTreeViewItem> selectedItem;

    // Listed from the items on demand: an item's change only marks them as stale.
    mutable std::vector<MTreeViewItem*> rows;
    mutable std::unordered_map<const MTreeViewItem*, RowSpan> rowSpans;
    mutable bool rowsAreStale = true;

    std::unique_ptr<ContentComponent> content;
    std::unique_ptr<MTreeViewport> viewport;
    InsertPointHighlight dragInsertPointHighlight;
    TargetGroupHighlight dragTargetGroupHighlight;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MTreeView)
};

/** Draws the tree's open and close buttons as chevrons. */
struct LookAndFeel_MTree final : juce::LookAndFeel_V4
{
    void drawTreeviewPlusMinusBox (
        juce::Graphics& g, const juce::Rectangle<float>& area, juce::Colour, bool isOpen, bool isMouseOver) override;

    const PhosphorTheme* theme = nullptr;
};
} // namespace k47
