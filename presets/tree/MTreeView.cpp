/*
 * Shows a tree of items as rows of one height in a scrolling view, and owns the root. The items
 * below open ones are flattened from top to bottom into a cached list, with the row of each and
 * the number of rows beneath it. Hits, positions and selection steps are worked out from that list
 * and the row height, not from components. The cache is rebuilt only once marked stale, so a
 * change to which items are shown has to reach rowsHaveChanged. handleAsyncUpdate then fits the
 * content and the row components to the new rows.
 */
#include "presets/tree/MTreeView.h"

#include "presets/tree/MTreeViewContent.h"

namespace k47
{
namespace
{
/** The items shown below this one, from top to bottom, and if asked where each of their rows is. */
void listRowsBelow (const MTreeViewItem& item,
                    std::vector<MTreeViewItem*>& rows,
                    std::unordered_map<const MTreeViewItem*, MTreeView::RowSpan>* spans)
{
    // The item passed in gets no row itself, so the root has none, and a closed root leaves the
    // tree without rows.
    if (! item.isOpen())
        return;

    for (int i = 0; i < item.getNumSubItems(); ++i)
    {
        auto* below = item.getSubItem (i);
        const auto row = static_cast<int> (rows.size());
        rows.push_back (below);
        listRowsBelow (*below, rows, spans);

        // All rows added since this item's own are its descendants. If it sits on row 3 and the
        // list has grown to 6 entries, there are 6 - 3 - 1 = 2 below it.
        if (spans != nullptr)
            (*spans)[below] = { row, static_cast<int> (rows.size()) - row - 1 };
    }
}
} // namespace

MTreeView::MTreeView()
    : content (std::make_unique<ContentComponent> (*this)), viewport (std::make_unique<MTreeViewport> (*this))
{
    setWantsKeyboardFocus (true);
    setFocusContainerType (FocusContainerType::focusContainer);

    // The false leaves ownership with the unique_ptr; otherwise the viewport would delete the
    // content as well.
    viewport->setViewedComponent (content.get(), false);
    addAndMakeVisible (*viewport);

    for (auto* highlight : std::array<Component*, 2> { &dragInsertPointHighlight, &dragTargetGroupHighlight })
    {
        highlight->setInterceptsMouseClicks (false, false);
        // Added after the viewport, so they lie above the rows, and hidden until something shows
        // them.
        addChildComponent (highlight);
    }
}

MTreeView::~MTreeView() = default;

void MTreeView::setRootItem (std::unique_ptr<MTreeViewItem> newRoot)
{
    // The cached rows are plain pointers into the old tree, which the next line replaces.
    rowsHaveChanged();
    rootItem = std::move (newRoot);

    if (rootItem != nullptr)
        rootItem->ownerView = this;
}

void MTreeView::setTheme (const PhosphorTheme* newTheme)
{
    theme = newTheme;

    if (theme != nullptr)
        colourScrollBars (*viewport, *theme);
}

void MTreeView::setIndentSize (int pixelsPerLevel)
{
    indentSize = std::max (0, pixelsPerLevel);
    repaint();
}

void MTreeView::setRowHeight (int pixels)
{
    // At least 1, because getItemAt and moveByPages divide by it.
    rowHeight = std::max (1, pixels);
    updateVisibleItems();
}

//==============================================================================
void MTreeView::rowsHaveChanged()
{
    rowsAreStale = true;
    updateVisibleItems();
}

const std::vector<MTreeViewItem*>& MTreeView::getRows() const
{
    // The list is rebuilt at the first request after a change, so several changes in a row cost
    // one walk through the tree. The reference returned shows the new rows after a rebuild, but
    // item pointers copied from it do not follow.
    if (std::exchange (rowsAreStale, false))
    {
        rows.clear();
        rowSpans.clear();

        if (rootItem != nullptr)
            listRowsBelow (*rootItem, rows, &rowSpans);
    }

    return rows;
}

MTreeViewItem* MTreeView::getItemOnRow (int row) const
{
    const auto& all = getRows();
    return row >= 0 && row < std::ssize (all) ? all[static_cast<size_t> (row)] : nullptr;
}

MTreeViewItem* MTreeView::getItemAt (int y) const
{
    const auto contentY = y + viewport->getViewPositionY();
    // Scrolled down by 100 with rows of 20, y = 30 is content position 130 and row 6. The sign is
    // tested first because the division rounds towards zero and would turn -5 into row 0.
    return contentY >= 0 ? getItemOnRow (contentY / rowHeight) : nullptr;
}

juce::Component* MTreeView::getItemComponent (const MTreeViewItem* item) const
{
    return content->findRowOf (item);
}

int MTreeView::getRowNumberOf (const MTreeViewItem& item) const
{
    // Called only to bring rowSpans up to date before the lookup.
    getRows();
    const auto found = rowSpans.find (&item.getDeepestOpenParentItem());
    return found != rowSpans.end() ? found->second.row : -1;
}

int MTreeView::getNumRowsBelow (const MTreeViewItem& item) const
{
    getRows();

    if (const auto found = rowSpans.find (&item); found != rowSpans.end())
        return found->second.numRowsBelow;

    // The root, or an item that a closed one hides: neither is painted.
    std::vector<MTreeViewItem*> below;
    listRowsBelow (item, below, nullptr);
    return static_cast<int> (below.size());
}

juce::Rectangle<int> MTreeView::getItemPosition (const MTreeViewItem& item) const
{
    const auto indentX = (item.getDepth() + 1) * indentSize;
    const auto numRows = 1 + getNumRowsBelow (item);
    // The rectangle covers the item and the rows shown below it. On row 3, with 2 rows below and
    // rows of 20, it starts at 60 and is 60 high.
    return { indentX, getRowNumberOf (item) * rowHeight, std::max (1, getWidth() - indentX), numRows * rowHeight };
}

juce::Rectangle<int> MTreeView::getItemPositionInView (const MTreeViewItem& item) const
{
    return getItemPosition (item) - viewport->getViewPosition();
}

//==============================================================================
void MTreeView::markAsSelected (MTreeViewItem* item)
{
    selectedItem = item;
    repaint();

    // Only an item with a row component can take the accessibility focus, and one that has it
    // already is left alone.
    if (auto* row = getItemComponent (item))
        if (auto* handler = row->getAccessibilityHandler(); handler != nullptr && ! handler->hasFocus (false))
            handler->grabFocus();

    if (auto* handler = getAccessibilityHandler())
        handler->notifyAccessibilityEvent (juce::AccessibilityEvent::rowSelectionChanged);
}

void MTreeView::moveSelectedRow (int delta)
{
    const auto from = selectedItem != nullptr ? getRowNumberOf (*selectedItem) : 0;

    // A step past an end stops at the last row there: from row 8 of 10, a step of 5 gives row 9.
    // In an empty tree the outer min gives -1, which finds no item; std::clamp would not allow an
    // upper limit below the lower one.
    if (auto* item = getItemOnRow (std::min (std::max (0, from + delta), getNumRowsInTree() - 1)))
    {
        scrollToKeepItemVisible (*item);
        item->setSelected (true);
    }
}

void MTreeView::moveByPages (int numPages)
{
    // The row at the edge stays in sight, even if only a part of it was.
    const auto rowsPerPage = std::max (1, (getHeight() - 1) / rowHeight);
    // With rows of 20, a view 100 high moves by 4 rows and one 101 high by 5.
    moveSelectedRow (numPages * rowsPerPage);
}

void MTreeView::scrollToKeepItemVisible (const MTreeViewItem& item)
{
    // The viewport limits its position to the content's size, which may still be that of the rows
    // before the last change.
    fitContentToRows();

    const auto top = getRowNumberOf (item) * rowHeight;
    const auto inSight = viewport->getViewArea();
    const auto lowestViewTop = top + rowHeight - inSight.getHeight();
    // Scrolls no further than needed. With rows of 20 and a view 100 high at 0, row 7 starts at
    // 140, so the view moves to 60 and the row ends at its lower edge. A view at 200 moves up to
    // 140, and a row fully in sight moves nothing.
    viewport->setViewPosition (inSight.getX(), std::min (top, std::max (inSight.getY(), lowestViewTop)));
}

void MTreeView::fitContentToRows()
{
    // Labels run on past the right edge, and the view scrolls sideways to show them.
    constexpr int overhangPixels = 50;

    content->setSize (rootItem != nullptr ? getWidth() + overhangPixels : 0, getNumRowsInTree() * rowHeight);
}

void MTreeView::handleAsyncUpdate()
{
    // Resizing comes first, since shorter content can move the view and so change which rows are
    // in sight.
    fitContentToRows();
    content->deleteRowsOutOfSight();
    content->placeRowsInSight();
    repaint();

    if (auto* handler = getAccessibilityHandler())
        handler->notifyAccessibilityEvent (juce::AccessibilityEvent::structureChanged);
}

//==============================================================================
void MTreeView::paintOverChildren (juce::Graphics& g)
{
    drawPaneOutline (g, *this, theme);
}

void MTreeView::visibilityChanged()
{
    // A folder that another program empties or fills would otherwise keep a wrong button until the tree is read
    // again. Once a second is soon enough to see, and costs one look at each folder in sight, whatever the library.
    constexpr int recheckMilliseconds = 1000;

    if (isVisible())
        startTimer (recheckMilliseconds);
    else
        stopTimer();
}

/** Another program may have added or removed folders. What we do ourselves reads the tree again at once. */
void MTreeView::timerCallback()
{
    // The timer follows only this component's own visibility, so a hidden parent or window has to
    // be ruled out here.
    if (isShowing())
        content->recheckRowsInSight();
}

void MTreeView::resized()
{
    viewport->setBounds (getLocalBounds());
    updateVisibleItems();
}

bool MTreeView::keyPressed (const juce::KeyPress& key)
{
    if (onKeyPress != nullptr)
        onKeyPress (key);

    // The key counts as handled with or without a callback, so it does not travel on to the parent
    // components.
    return true;
}

//==============================================================================
void LookAndFeel_MTree::drawTreeviewPlusMinusBox (
    juce::Graphics& g, const juce::Rectangle<float>& area, juce::Colour, bool isOpen, bool isMouseOver)
{
    constexpr juce::uint8 idleAlpha = 230;
    constexpr float thickness = 2.0f;

    const auto size = 0.35f * std::min (area.getWidth(), area.getHeight());
    // Maps units around the centre to pixels, with y pointing down. In an area of 20 by 20 one
    // unit is 7 pixels, so the open chevron reaches 7 to either side and its tip lies 4.2 below
    // the centre.
    const auto at = [&] (float x, float y) { return area.getCentre().translated (x * size, y * size); };

    g.setColour (isMouseOver ? inkColour (theme) : inkColour (theme).withAlpha (idleAlpha));

    if (isOpen)
        drawChevron (g, at (-1.0f, -0.5f), at (0.0f, 0.6f), at (1.0f, -0.5f), thickness);
    else
        drawChevron (g, at (-0.4f, -1.0f), at (0.6f, 0.0f), at (-0.4f, 1.0f), thickness);
}
} // namespace k47
