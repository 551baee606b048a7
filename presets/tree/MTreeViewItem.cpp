#include "presets/tree/MTreeViewItem.h"

#include "presets/tree/MTreeView.h"

namespace k47
{
MTreeViewItem::MTreeViewItem (const juce::File& folderToShow, FolderCallback callback)
    : folder (folderToShow), folderCallback (std::move (callback))
{
}

MTreeView* MTreeViewItem::getOwnerView() const noexcept
{
    return parentItem != nullptr ? parentItem->getOwnerView() : ownerView;
}

void MTreeViewItem::treeHasChanged() const
{
    if (auto* view = getOwnerView())
        view->rowsHaveChanged();
}

//==============================================================================
MTreeViewItem& MTreeViewItem::addSubItem (std::unique_ptr<MTreeViewItem> item)
{
    auto& added = *subItems.emplace_back (std::move (item));
    added.parentItem = this;
    added.indexInParent = getNumSubItems() - 1;
    added.readSubItems();
    return added;
}

/** One listing of the folder gives both the sub-items and whether there are any. */
void MTreeViewItem::readSubItems()
{
    // Before the old items go, so that the view keeps no row of theirs.
    treeHasChanged();
    subItems.clear();

    if (standsForAFolder())
        for (const auto& subfolder : listVisibleSubfolders (folder))
            addSubItem (std::make_unique<MTreeViewItem> (subfolder, folderCallback));

    hasSubfolders = ! subItems.empty();
}

bool MTreeViewItem::recheckSubfolders()
{
    if (! standsForAFolder() || hasVisibleSubfolders (folder) == hasSubfolders)
        return false;

    hasSubfolders = ! hasSubfolders;

    // Nothing is deleted here, so the new sub-folders come only to an open item that shows none.
    if (hasSubfolders && open && subItems.empty())
        readSubItems();

    return true;
}

MTreeViewItem* MTreeViewItem::getSubItem (int index) const noexcept
{
    return juce::isPositiveAndBelow (index, getNumSubItems()) ? subItems[static_cast<size_t> (index)].get() : nullptr;
}

bool MTreeViewItem::isLastOfSiblings() const noexcept
{
    return parentItem == nullptr || parentItem->subItems.back().get() == this;
}

void MTreeViewItem::forEachItem (const std::function<void (MTreeViewItem&)>& visit)
{
    visit (*this);

    for (const auto& item : subItems)
        item->forEachItem (visit);
}

const MTreeViewItem& MTreeViewItem::getDeepestOpenParentItem() const noexcept
{
    if (parentItem == nullptr)
        return *this;

    const auto& above = parentItem->getDeepestOpenParentItem();
    return above.open ? *this : above;
}

MTreeViewItem* MTreeViewItem::findItemForPath (const juce::File& path)
{
    if (folder == path)
        return this;

    setOpen (true);

    for (const auto& item : subItems)
        if (auto* found = item->findItemForPath (path))
            return found;

    return nullptr;
}

//==============================================================================
void MTreeViewItem::setOpen (bool shouldBeOpen)
{
    if (std::exchange (open, shouldBeOpen) == shouldBeOpen)
        return;

    if (open)
        readSubItems();
    else
        treeHasChanged();
}

bool MTreeViewItem::toggleOpenness()
{
    if (! mightContainSubItems())
        return false;

    setOpen (! open);
    return true;
}

bool MTreeViewItem::isSelected() const noexcept
{
    const auto* view = getOwnerView();
    return view != nullptr && view->getSelectedItem() == this;
}

void MTreeViewItem::setSelected (bool shouldBeSelected)
{
    auto* view = getOwnerView();

    if (view == nullptr || isSelected() == shouldBeSelected)
        return;

    view->markAsSelected (shouldBeSelected ? this : nullptr);

    if (shouldBeSelected)
        chooseFolder();
}

void MTreeViewItem::reveal()
{
    setOpen (true);
    setSelected (true);

    if (auto* view = getOwnerView())
        view->scrollToKeepItemVisible (*this);
}

void MTreeViewItem::itemClicked()
{
    if (isSelected())
        chooseFolder();
    else
        setSelected (true);
}

void MTreeViewItem::chooseFolder() const
{
    if (folderCallback != nullptr)
        folderCallback (folder);
}

juce::String MTreeViewItem::getAccessibilityName() const
{
    return "Level " + juce::String (getDepth()) + " row " + juce::String (getIndexInParent());
}

//==============================================================================
void MTreeViewItem::draw (juce::Graphics& g, int width, bool isMouseOverButton) const
{
    constexpr juce::uint8 selectionAlpha = 89, plainSelectionAlpha = 128;

    const auto& view = *getOwnerView();
    const auto label = view.getItemPosition (*this).withY (0).withHeight (view.getRowHeight());

    if (isSelected())
    {
        g.setColour (lineColour (view.getTheme(), view.getTheme() != nullptr ? selectionAlpha : plainSelectionAlpha));
        g.fillRect (0, 0, width, label.getHeight());
    }

    if (mightContainSubItems())
    {
        const auto button = label.withWidth (view.getIndentSize()).translated (-view.getIndentSize(), 0);
        view.getLookAndFeel().drawTreeviewPlusMinusBox (g, button.toFloat(), {}, open, isMouseOverButton);
    }

    const juce::Graphics::ScopedSaveState savedState (g);
    g.setOrigin (label.getPosition());
    paintItem (g, label.getWidth(), label.getHeight());
}

void MTreeViewItem::paintItem (juce::Graphics& g, int width, int height) const
{
    constexpr float guideAlpha = 0.4f, textSize = 0.8f;
    constexpr int gapBeforeText = 5;

    const auto* theme = getOwnerView()->getTheme();
    const auto indent = getOwnerView()->getIndentSize();
    const auto guideX = std::floor (static_cast<float> (indent) / 2.0f);

    g.setColour (inkColour (theme).withAlpha (guideAlpha));
    g.drawLine (guideX, 0.0f, guideX, static_cast<float> (height));

    g.setColour (inkColour (theme));
    g.setFont (browserFont (theme, textSize * static_cast<float> (height)));
    g.drawText (folder.getFileName(), indent + gapBeforeText, 0, width, height, juce::Justification::centredLeft);
}

void FavoritesTreeItem::paintItem (juce::Graphics& g, int width, int height) const
{
    constexpr float textSize = 0.9f, textStart = 0.12f;

    const auto* theme = getOwnerView()->getTheme();
    g.setColour (inkColour (theme));
    g.setFont (browserFont (theme, textSize * static_cast<float> (height)));
    g.drawText ("Favorites", portionOf (width, textStart), 0, width, height, juce::Justification::centredLeft);
}
} // namespace k47
