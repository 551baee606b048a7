#include "presets/tree/MTreeView.h"

#include "presets/tree/MTreeViewContent.h"

namespace k47
{
MTreeView::MTreeView()
    : content (std::make_unique<ContentComponent> (*this)), viewport (std::make_unique<MTreeViewport> (*this))
{
    setWantsKeyboardFocus (true);
    setFocusContainerType (FocusContainerType::focusContainer);

    viewport->setViewedComponent (content.get(), false);
    addAndMakeVisible (*viewport);

    for (auto* highlight : std::array<Component*, 2> { &dragInsertPointHighlight, &dragTargetGroupHighlight })
    {
        highlight->setInterceptsMouseClicks (false, false);
        addChildComponent (highlight);
    }
}

MTreeView::~MTreeView() = default;

void MTreeView::setRootItem (std::unique_ptr<MTreeViewItem> newRoot)
{
    rootItem = std::move (newRoot);

    if (rootItem != nullptr)
        rootItem->ownerView = this;

    updateVisibleItems();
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
    rowHeight = std::max (1, pixels);
    updateVisibleItems();
}

//==============================================================================
std::vector<MTreeViewItem*> MTreeView::getRows() const
{
    return rootItem != nullptr ? rootItem->getRowsBelow() : std::vector<MTreeViewItem*>();
}

MTreeViewItem* MTreeView::getItemOnRow (int row) const
{
    const auto rows = getRows();
    return row >= 0 && row < std::ssize (rows) ? rows[static_cast<size_t> (row)] : nullptr;
}

MTreeViewItem* MTreeView::getItemAt (int y) const
{
    const auto contentY = y + viewport->getViewPositionY();
    return contentY >= 0 ? getItemOnRow (contentY / rowHeight) : nullptr;
}

juce::Component* MTreeView::getItemComponent (const MTreeViewItem* item) const
{
    return content->findRowOf (item);
}

int MTreeView::getRowNumberOf (const MTreeViewItem& item) const
{
    const auto rows = getRows();
    const auto found = std::find (rows.begin(), rows.end(), &item.getDeepestOpenParentItem());
    return found != rows.end() ? static_cast<int> (found - rows.begin()) : -1;
}

juce::Rectangle<int> MTreeView::getItemPosition (const MTreeViewItem& item) const
{
    const auto indentX = (item.getDepth() + 1) * indentSize;
    const auto numRows = 1 + static_cast<int> (item.getRowsBelow().size());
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

    if (auto* row = getItemComponent (item))
        if (auto* handler = row->getAccessibilityHandler(); handler != nullptr && ! handler->hasFocus (false))
            handler->grabFocus();

    if (auto* handler = getAccessibilityHandler())
        handler->notifyAccessibilityEvent (juce::AccessibilityEvent::rowSelectionChanged);
}

void MTreeView::moveSelectedRow (int delta)
{
    const auto from = selectedItem != nullptr ? getRowNumberOf (*selectedItem) : 0;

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
    moveSelectedRow (numPages * rowsPerPage);
}

void MTreeView::scrollToKeepItemVisible (const MTreeViewItem& item)
{
    fitContentToRows();

    const auto top = getRowNumberOf (item) * rowHeight;
    const auto inSight = viewport->getViewArea();
    const auto lowestViewTop = top + rowHeight - inSight.getHeight();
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

void MTreeView::resized()
{
    viewport->setBounds (getLocalBounds());
    updateVisibleItems();
}

bool MTreeView::keyPressed (const juce::KeyPress& key)
{
    if (onKeyPress != nullptr)
        onKeyPress (key);

    return true;
}

//==============================================================================
void LookAndFeel_MTree::drawTreeviewPlusMinusBox (
    juce::Graphics& g, const juce::Rectangle<float>& area, juce::Colour, bool isOpen, bool isMouseOver)
{
    constexpr juce::uint8 idleAlpha = 230;
    constexpr float thickness = 2.0f;

    const auto size = 0.35f * std::min (area.getWidth(), area.getHeight());
    const auto at = [&] (float x, float y) { return area.getCentre().translated (x * size, y * size); };

    g.setColour (isMouseOver ? inkColour (theme) : inkColour (theme).withAlpha (idleAlpha));

    if (isOpen)
        drawChevron (g, at (-1.0f, -0.5f), at (0.0f, 0.6f), at (1.0f, -0.5f), thickness);
    else
        drawChevron (g, at (-0.4f, -1.0f), at (0.6f, 0.0f), at (-0.4f, 1.0f), thickness);
}
} // namespace k47
