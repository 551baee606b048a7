#pragma once

#include "presets/tree/MTreeViewItem.h"

namespace k47
{
/** The browser's left-hand pane: the folders as rows of one height, below a root that has no row.

    Positions are worked out from the items whenever they are asked for, so they are never stale. Only the row
    components lag behind, by one message. MTreeViewContent.cpp has the rows and the mouse, MTreeViewDrops.cpp the
    drop target, and MTreeViewAccessibility.cpp what screen readers see.
*/
class MTreeView final : public juce::Component,
                        public juce::FileDragAndDropTarget,
                        public juce::DragAndDropTarget,
                        private juce::AsyncUpdater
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

    /** Brings the rows up to date with the next message. */
    void updateVisibleItems() { triggerAsyncUpdate(); }

    /** Every key is consumed, whatever this answers. */
    std::function<bool (const juce::KeyPress&)> onKeyPress;

    //==============================================================================
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;
    void enablementChanged() override { repaint(); }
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

    std::vector<MTreeViewItem*> getRows() const;
    juce::Rectangle<int> getItemPositionInView (const MTreeViewItem& item) const;
    void markAsSelected (MTreeViewItem* item);
    void fitContentToRows();
    void handleAsyncUpdate() override;

    InsertPoint findInsertPoint (const Drag& drag) const;
    void handleDrag (const Drag& drag);
    void handleDrop (const Drag& drag);
    void showDragHighlight (const InsertPoint& point);
    void hideDragHighlight();

    const PhosphorTheme* theme = nullptr;
    int indentSize = 8, rowHeight = 20;

    std::unique_ptr<MTreeViewItem> rootItem;
    juce::WeakReference<MTreeViewItem> selectedItem;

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
