/*
 * Makes components for the rows near the visible area and turns mouse positions into items.
 * Scrolling places rows at once but deletes none; those no longer needed go later, in
 * deleteRowsOutOfSight. The rows let the mouse through, so the content receives each gesture and
 * works out the item from the row height and the indent. A press selects a folder or works its
 * button, and a press on a label may grow into a drag.
 */
#include "presets/tree/MTreeViewContent.h"

namespace k47
{
MTreeView::ItemComponent::ItemComponent (MTreeView& owner, MTreeViewItem& itemToShow) : view (owner), item (&itemToShow)
{
    setInterceptsMouseClicks (false, false);
}

// The item may be deleted before its row is, and the row then paints nothing.
void MTreeView::ItemComponent::paint (juce::Graphics& g)
{
    if (item != nullptr)
        item->draw (g, getWidth(), view.content->isMouseOverButtonOf (*item));
}

//==============================================================================
/** With a few to spare on either side, for a screen reader to step onto. */
juce::Range<int> MTreeView::ContentComponent::getRowsInSight() const
{
    constexpr int spareRows = 2;

    const auto area = view.viewport->getViewArea();
    // The end is exclusive, hence the + 1 for a row cut by the bottom edge. With rows of 20 pixels
    // and an area from y 50 to 150, this gives 2 to 8, then 0 to 10 with the spares, cut to the
    // rows that exist.
    return juce::Range (area.getY() / view.rowHeight, area.getBottom() / view.rowHeight + 1)
        .expanded (spareRows)
        .getIntersectionWith ({ 0, view.getNumRowsInTree() });
}

// The null check keeps a search for no item from matching a row whose item was deleted.
MTreeView::ItemComponent* MTreeView::ContentComponent::findRowOf (const MTreeViewItem* item) const
{
    for (const auto& row : rows)
        if (item != nullptr && row->item.get() == item)
            return row.get();

    return nullptr;
}

// Existing components are reused and only moved, so a row keeps its component when its number
// changes.
void MTreeView::ContentComponent::placeRowsInSight()
{
    const auto& items = view.getRows();
    const auto inSight = getRowsInSight();

    for (auto number = inSight.getStart(); number < inSight.getEnd(); ++number)
    {
        auto* item = items[static_cast<size_t> (number)];
        auto* row = findRowOf (item);

        if (row == nullptr)
            row = rows.emplace_back (std::make_unique<ItemComponent> (view, *item)).get();

        row->setBounds (0, number * view.rowHeight, getWidth(), view.rowHeight);
        addAndMakeVisible (row);
    }
}

void MTreeView::ContentComponent::deleteRowsOutOfSight()
{
    const auto inSight = getRowsInSight();

    const auto isOutOfSight = [&] (const std::unique_ptr<ItemComponent>& row)
    {
        const auto* item = row->item.get();
        // An item inside a closed folder reports that folder's row number, which may well be in
        // sight, so it has to be ruled out before the number is asked for.
        return item == nullptr || &item->getDeepestOpenParentItem() != item
               || ! inSight.contains (view.getRowNumberOf (*item));
    };

    // A row's destructor may call a screen reader, which must find the remaining rows in order.
    const auto firstToGo = std::stable_partition (rows.begin(), rows.end(), std::not_fn (isOutOfSight));
    // The rows are moved out and erased first, and destroyed only when this vector goes out of
    // scope, by which time the member holds just the remaining ones.
    const decltype (rows) going (std::make_move_iterator (firstToGo), std::make_move_iterator (rows.end()));
    rows.erase (firstToGo, rows.end());
}

void MTreeView::ContentComponent::recheckRowsInSight()
{
    // Only what is really seen: the rows kept for a screen reader beyond the edges are left alone.
    const auto seen = view.viewport->getViewArea();

    for (const auto& row : rows)
        if (auto* item = row->item.get(); item != nullptr && row->getBounds().intersects (seen))
            if (item->recheckSubfolders())
                row->repaint();
}

//==============================================================================
MTreeViewItem* MTreeView::ContentComponent::findItemWith (Zone zone, juce::Point<int> position) const
{
    // Division rounds towards zero, so without the check y = -5 would count as the first row. A
    // disabled tree finds no item, which turns off clicks, hovering and drags together.
    auto* item = isEnabled() && position.y >= 0 ? view.getItemOnRow (position.y / view.rowHeight) : nullptr;

    if (item == nullptr)
        return nullptr;

    // With an indent of 8 and a label starting at x = 24, x from 16 to 23 is the button and 24
    // onwards the label; 15 belongs to neither.
    const auto fromLabel = position.x - view.getItemPosition (*item).getX();
    const auto isInZone = zone == Zone::label ? fromLabel >= 0 : fromLabel < 0 && fromLabel >= -view.indentSize;
    return isInZone ? item : nullptr;
}

void MTreeView::ContentComponent::setHoveredButton (MTreeViewItem* item)
{
    // Both the row losing the highlight and the one gaining it are repainted, and the comparison
    // must come before the assignment below.
    for (auto* row : { findRowOf (itemWithHoveredButton), findRowOf (item) })
        if (row != nullptr && itemWithHoveredButton.get() != item)
            row->repaint();

    itemWithHoveredButton = item;
}

void MTreeView::ContentComponent::mouseMove (const juce::MouseEvent& event)
{
    setHoveredButton (findItemWith (Zone::button, event.getPosition()));
}

void MTreeView::ContentComponent::mouseDown (const juce::MouseEvent& event)
{
    // An earlier drag may have left the flag set, which would keep a finger from scrolling the
    // view.
    setViewportIgnoreDragFlag (false);
    auto* clicked = findItemWith (Zone::label, event.getPosition());
    // Stored before the click runs the folder callback: if that deletes the item, the weak
    // reference turns null, whereas the plain pointer would dangle. A popup click still selects
    // but never starts a drag.
    itemToDrag = event.mods.isPopupMenu() ? nullptr : clicked;

    if (clicked != nullptr)
        clicked->itemClicked();
    else if (auto* item = findItemWith (Zone::button, event.getPosition()))
        item->setOpen (! item->isOpen());
}

void MTreeView::ContentComponent::mouseDoubleClick (const juce::MouseEvent& event)
{
    constexpr int tripleClick = 3;

    // A third click arrives here as well and would undo what the second one did.
    if (auto* item = findItemWith (Zone::label, event.getPosition()))
        if (event.getNumberOfClicks() != tripleClick)
            item->toggleOpenness();
}

void MTreeView::ContentComponent::mouseDrag (const juce::MouseEvent& event)
{
    constexpr int dragThresholdPixels = 5;

    // The exchange clears the item, so one press starts at most one drag.
    if (itemToDrag != nullptr && event.getDistanceFromDragStart() >= dragThresholdPixels)
        startDragging (*std::exchange (itemToDrag, nullptr), event);
}

void MTreeView::ContentComponent::startDragging (const MTreeViewItem& item, const juce::MouseEvent& event)
{
    constexpr float imageScale = 2.0f, imageOpacity = 0.6f;

    const auto description = item.getDragSourceDescription();
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);

    if (description.isVoid() || container == nullptr)
        return;

    // The item's position also covers the rows shown below it, so the height is cut to its own
    // row.
    const auto label = view.getItemPosition (item).withHeight (view.rowHeight);
    auto image = createComponentSnapshot (label, true, imageScale * getApproximateScaleFactorForComponent (this));
    image.multiplyAllAlphas (imageOpacity);

    // On a touch screen the finger now moves the folder, not the view.
    setViewportIgnoreDragFlag (true);

    // Keeps the image where it was grabbed: a label at (24, 60) with the mouse at (54, 70) gives
    // (-30, -10).
    const auto offset = label.getPosition() - event.getPosition();
    container->startDragging (description, &view, juce::ScaledImage (image, imageScale), true, &offset, &event.source);
}
} // namespace k47
