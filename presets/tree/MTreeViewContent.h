#pragma once

#include "presets/tree/MTreeView.h"

// The inside of MTreeView, for its own files only.

namespace k47
{
/** Paints one item and stands for it before a screen reader. It takes no part in mouse gestures, so it may go in
    the middle of one, and it may outlive its item.
*/
class MTreeView::ItemComponent final : public juce::Component
{
public:
    ItemComponent (MTreeView& owner, MTreeViewItem& itemToShow);

    void paint (juce::Graphics& g) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    MTreeView& view;
    const juce::WeakReference<MTreeViewItem> item;

private:
    class ItemAccessibilityHandler;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ItemComponent)
};

/** What scrolls. It holds components for the rows in sight, and handles the mouse for all of them. */
class MTreeView::ContentComponent final : public juce::Component
{
public:
    explicit ContentComponent (MTreeView& owner) : view (owner) {}

    void placeRowsInSight();

    /** Only from a message of its own, when none of the rows is in the middle of an action. */
    void deleteRowsOutOfSight();

    /** Repaints the rows whose folders were found to have gained or lost their sub-folders. */
    void recheckRowsInSight();

    ItemComponent* findRowOf (const MTreeViewItem* item) const;
    bool isMouseOverButtonOf (const MTreeViewItem& item) const { return itemWithHoveredButton.get() == &item; }

    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent&) override { setHoveredButton (nullptr); }
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;

    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        return createIgnoredAccessibilityHandler (*this);
    }

private:
    enum class Zone
    {
        button, ///< the indent column just left of the label
        label   ///< everything right of it
    };

    MTreeViewItem* findItemWith (Zone zone, juce::Point<int> position) const;
    juce::Range<int> getRowsInSight() const;
    void setHoveredButton (MTreeViewItem* item);
    void startDragging (const MTreeViewItem& item, const juce::MouseEvent& event);

    MTreeView& view;
    std::vector<std::unique_ptr<ItemComponent>> rows;
    juce::WeakReference<MTreeViewItem> itemWithHoveredButton, itemToDrag;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ContentComponent)
};

class MTreeView::MTreeViewport final : public juce::Viewport
{
public:
    /** The keys are the view's. */
    explicit MTreeViewport (MTreeView& owner) : view (owner) { setWantsKeyboardFocus (false); }

    void visibleAreaChanged (const juce::Rectangle<int>&) override
    {
        view.content->placeRowsInSight();
        view.updateVisibleItems();
    }

    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        return createIgnoredAccessibilityHandler (*this);
    }

private:
    MTreeView& view;
};
} // namespace k47
