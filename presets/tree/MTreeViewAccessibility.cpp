/*
 * Presents the tree to a screen reader as a table of one column. The view's handler carries the
 * table, and each row component's handler carries a cell that tells its depth and the rows it
 * discloses. Both sides find each other through the row components, so an item that has none at
 * the moment has no handler either. Items are held weakly throughout, since a row can still be
 * asked about an item that has been deleted.
 */
#include "presets/tree/MTreeViewContent.h"

namespace k47
{
namespace
{
using Handler = juce::AccessibilityHandler;

// Null when the item has no row component, so callers must expect gaps for rows that are scrolled
// away.
const Handler* handlerOf (const MTreeView& view, const MTreeViewItem* item)
{
    auto* row = view.getItemComponent (item);
    return row != nullptr ? row->getAccessibilityHandler() : nullptr;
}

/** The tree as a table of one column. */
class TableInterface final : public juce::AccessibilityTableInterface
{
public:
    using ItemFinder = const MTreeViewItem* (*) (const Handler&);

    // The finder is passed in because ItemComponent is private to MTreeView and cannot be named
    // here.
    TableInterface (MTreeView& owner, ItemFinder finder) : view (owner), itemOf (finder) {}

    int getNumRows() const override { return view.getNumRowsInTree(); }
    int getNumColumns() const override { return 1; }
    const Handler* getHeaderHandler() const override { return nullptr; }
    const Handler* getCellHandler (int, int) const override { return nullptr; }
    const Handler* getRowHandler (int row) const override { return handlerOf (view, view.getItemOnRow (row)); }
    juce::Optional<Span> getColumnSpan (const Handler&) const override { return Span { 0, 1 }; }

    // An item hidden in a closed folder answers with that folder's row. Empty if the handler is
    // not a row's or its item is gone.
    juce::Optional<Span> getRowSpan (const Handler& row) const override
    {
        if (const auto* item = itemOf (row))
            return Span { view.getRowNumberOf (*item), 1 };

        return {};
    }

    void showCell (const Handler& row) const override
    {
        if (const auto* item = itemOf (row))
            view.scrollToKeepItemVisible (*item);
    }

private:
    MTreeView& view;
    const ItemFinder itemOf;
};

class ItemCellInterface final : public juce::AccessibilityCellInterface
{
public:
    ItemCellInterface (MTreeView& owner, MTreeViewItem* itemToDescribe) : view (owner), item (itemToDescribe) {}

    int getDisclosureLevel() const override { return item != nullptr ? item->getDepth() : 0; }
    const Handler* getTableHandler() const override { return view.getAccessibilityHandler(); }

    // Only direct sub-items that have a row component are listed: of 50 sub-folders with 12
    // components, 12 handlers come back, in the items' order.
    std::vector<const Handler*> getDisclosedRows() const override
    {
        std::vector<const Handler*> disclosed;

        if (item != nullptr && item->isOpen())
            for (int i = 0; i < item->getNumSubItems(); ++i)
                if (const auto* handler = handlerOf (view, item->getSubItem (i)))
                    disclosed.push_back (handler);

        return disclosed;
    }

private:
    MTreeView& view;
    const juce::WeakReference<MTreeViewItem> item;
};

// Each action keeps its own weak reference, so one invoked after the item was deleted does
// nothing. The view is held by plain reference and must outlive the actions.
juce::AccessibilityActions makeActions (MTreeView& view, const juce::WeakReference<MTreeViewItem>& item)
{
    using Type = juce::AccessibilityActionType;
    juce::AccessibilityActions actions;

    const auto add = [&] (Type type, const std::function<void (MTreeViewItem&)>& action)
    {
        actions.addAction (type,
                           [item, action]
                           {
                               if (item != nullptr)
                                   action (*item);
                           });
    };

    // Selecting also runs the folder callback, while deselecting only clears the selection.
    const auto toggleSelection = [&view] (MTreeViewItem& target)
    {
        if (! target.isSelected())
            view.scrollToKeepItemVisible (target);

        target.setSelected (! target.isSelected());
    };

    add (Type::focus, [&view] (MTreeViewItem& target) { view.scrollToKeepItemVisible (target); });
    // Unlike the toggle, a press on the selected item leaves it selected and chooses its folder
    // again.
    add (Type::press, &MTreeViewItem::itemClicked);
    add (Type::showMenu, &MTreeViewItem::itemClicked);
    add (Type::toggle, toggleSelection);
    return actions;
}
} // namespace

class MTreeView::ItemComponent::ItemAccessibilityHandler final : public Handler
{
public:
    // The base class is built before this class's own item, so its arguments must read row.item.
    explicit ItemAccessibilityHandler (ItemComponent& row)
        : Handler (row,
                   juce::AccessibilityRole::treeItem,
                   makeActions (row.view, row.item),
                   Interfaces (std::make_unique<ItemCellInterface> (row.view, row.item.get()))),
          item (row.item)
    {
    }

    juce::String getTitle() const override { return item != nullptr ? item->getAccessibilityName() : juce::String(); }

    juce::AccessibleState getCurrentState() const override
    {
        if (item == nullptr)
            return juce::AccessibleState().withIgnored();

        // Rows beyond the edges of the view have components too, and must stay reachable while off
        // screen.
        auto state = Handler::getCurrentState().withAccessibleOffscreen().withSelectable();

        // A folder without sub-folders gets none of these states, so it is not announced as
        // something to open.
        if (item->mightContainSubItems())
            state = (item->isOpen() ? state.withExpanded() : state.withCollapsed()).withExpandable();

        return item->isSelected() ? state.withSelected() : state;
    }

private:
    const juce::WeakReference<MTreeViewItem> item;
};

std::unique_ptr<Handler> MTreeView::ItemComponent::createAccessibilityHandler()
{
    return std::make_unique<ItemAccessibilityHandler> (*this);
}

std::unique_ptr<Handler> MTreeView::createAccessibilityHandler()
{
    // The cast gives null for a handler of some other component. The lambda captures nothing,
    // which lets it convert to the plain function pointer that the table takes.
    const auto itemOf = [] (const Handler& handler) -> const MTreeViewItem*
    {
        const auto* row = dynamic_cast<const ItemComponent*> (&handler.getComponent());
        return row != nullptr ? row->item.get() : nullptr;
    };

    return std::make_unique<Handler> (*this, juce::AccessibilityRole::tree, juce::AccessibilityActions(),
                                      Handler::Interfaces (std::make_unique<TableInterface> (*this, itemOf)));
}
} // namespace k47
