/*
 * Decides which folder a drag would land in, marks the place, and hands over the drop. Files from
 * outside and descriptions from the browser are both packed into a Drag, so they share one path
 * from there. Dragging and dropping both ask findInsertPoint, so the marked folder and the
 * receiving one follow the same rules. Positions are in the view's coordinates, not the scrolled
 * content's.
 */
#include "presets/tree/MTreeViewContent.h"

namespace k47
{
namespace
{
// Within 20 pixels of an edge the view scrolls by at most 10 pixels at a time, repeated every 100
// ms.
constexpr int autoScrollBorderPixels = 20, autoScrollStepPixels = 10, autoScrollMilliseconds = 100;
constexpr int insertMarkerHeight = 12;
constexpr float highlightThickness = 2.0f;

/** A folder whose sub-folders are shown is reached through their rows instead. */
bool isOnMiddleOfSingleRow (const MTreeViewItem& item, juce::Rectangle<int> box, int y)
{
    // For a row of 20 pixels starting at y = 0 the quarter is 5, so y from 6 to 14 is the middle.
    const auto quarter = box.getHeight() / 4;
    return ! item.hasRowsBelow() && y > box.getY() + quarter && y < box.getBottom() - quarter;
}
} // namespace

/** Files from outside the program, or else a description from within the browser. */
struct MTreeView::Drag
{
    bool isWantedBy (const MTreeViewItem& item) const
    {
        return files.isEmpty() ? item.isInterestedInDragSource (description) : item.isInterestedInFileDrag (files);
    }

    // Empty for a drag from within the browser; this alone tells the two kinds apart.
    juce::StringArray files;
    juce::var description;
    juce::Point<int> position;
};

struct MTreeView::InsertPoint
{
    MTreeViewItem* item = nullptr; ///< the folder that receives the drop; null if it is refused
    juce::Point<int> pos;          ///< where the marker goes
};

void MTreeView::itemDragMove (const SourceDetails& details)
{
    handleDrag ({ {}, details.description, details.localPosition });
}

void MTreeView::itemDropped (const SourceDetails& details)
{
    handleDrop ({ {}, details.description, details.localPosition });
}

void MTreeView::fileDragMove (const juce::StringArray& files, int x, int y)
{
    handleDrag ({ files, {}, { x, y } });
}

void MTreeView::filesDropped (const juce::StringArray& files, int x, int y)
{
    handleDrop ({ files, {}, { x, y } });
}

/** The middle of a row means into that folder, and its edges mean beside it. */
MTreeView::InsertPoint MTreeView::findInsertPoint (const Drag& drag) const
{
    auto* neighbour = getItemAt (drag.position.y);

    if (neighbour == nullptr)
        return {};

    const auto box = getItemPositionInView (*neighbour);

    // A folder that refuses the drop falls through, and its parent may still take it. The marker
    // sits one indent further right, where a sub-folder's row would start.
    if (isOnMiddleOfSingleRow (*neighbour, box, drag.position.y) && drag.isWantedBy (*neighbour))
        return { neighbour, box.getBottomLeft().translated (indentSize, 0) };

    // The box of a folder with rows below it is at least two rows tall, so its centre is never
    // above the end of its own row. A mouse on that row therefore always means above the folder.
    const auto isBelow = drag.position.y > box.getCentreY();
    // If the last folder's label starts at x = 24 and its parent's at 16, a mouse at 20 climbs
    // once and stops, so the drop lands beside the parent.
    const auto indentOf = [this] (const MTreeViewItem* item) { return getItemPositionInView (*item).getX(); };

    // Several folders may end below one row. The further left the mouse, the further out the drop.
    while (isBelow && neighbour->isLastOfSiblings() && neighbour->getDepth() > 0
           && drag.position.x <= indentOf (neighbour))
        neighbour = neighbour->getParentItem();

    // The climb must stop before the root, which has no parent to use here. The marker takes its
    // indent from the folder climbed to but its height from the row under the mouse.
    if (auto* parent = neighbour->getParentItem(); drag.isWantedBy (*parent))
        return { parent, { indentOf (neighbour), box.getY() + (isBelow ? rowHeight : 0) } };

    return {};
}

void MTreeView::handleDrag (const Drag& drag)
{
    // Scrolling comes first because it moves the rows under a resting mouse, and the insert point
    // must be found among the moved ones.
    viewport->autoScroll (drag.position.x, drag.position.y, autoScrollBorderPixels, autoScrollStepPixels);

    // Keeps the scrolling going while the mouse rests.
    beginDragAutoRepeat (autoScrollMilliseconds);

    if (const auto point = findInsertPoint (drag); point.item != nullptr)
        showDragHighlight (point);
    else
        hideDragHighlight();
}

void MTreeView::handleDrop (const Drag& drag)
{
    hideDragHighlight();

    // Found afresh from the drop's own position rather than taken from the last highlight.
    if (auto* target = findInsertPoint (drag).item)
    {
        if (drag.files.isEmpty())
            target->itemDropped (drag.description);
        else
            target->filesDropped (drag.files);
    }
}

void MTreeView::showDragHighlight (const InsertPoint& point)
{
    // Centres the ring on the point: with a height of 12, a point at (32, 60) puts the corner at
    // (26, 54).
    const auto corner = point.pos.translated (-insertMarkerHeight / 2, -insertMarkerHeight / 2);

    dragInsertPointHighlight.setBounds (corner.x, corner.y, viewport->getViewWidth() - corner.x, insertMarkerHeight);
    // Only the folder's own row is framed, not the rows shown below it.
    dragTargetGroupHighlight.setBounds (getItemPositionInView (*point.item).withHeight (rowHeight));
    dragInsertPointHighlight.setVisible (true);
    dragTargetGroupHighlight.setVisible (true);
}

void MTreeView::hideDragHighlight()
{
    dragInsertPointHighlight.setVisible (false);
    dragTargetGroupHighlight.setVisible (false);
}

//==============================================================================
void MTreeView::InsertPointHighlight::paint (juce::Graphics& g)
{
    auto line = getLocalBounds().toFloat();
    // The square taken from the left is 12 across, and the ring 8, which leaves room for its
    // stroke. What remains of the line still ends at the right edge.
    const auto ring = line.removeFromLeft (line.getHeight()).reduced (highlightThickness);

    g.setColour (findColour (juce::TreeView::dragAndDropIndicatorColourId, true));
    g.drawEllipse (ring, highlightThickness);
    g.drawLine (ring.getRight(), ring.getCentreY(), line.getRight(), ring.getCentreY(), highlightThickness);
}

void MTreeView::TargetGroupHighlight::paint (juce::Graphics& g)
{
    constexpr float cornerRadius = 3.0f;

    g.setColour (findColour (juce::TreeView::dragAndDropIndicatorColourId, true));
    // The stroke is centred on the outline, so without the inset its outer half would be clipped.
    g.drawRoundedRectangle (getLocalBounds().toFloat().reduced (highlightThickness / 2.0f), cornerRadius,
                            highlightThickness);
}
} // namespace k47
