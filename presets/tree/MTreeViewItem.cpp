#include "presets/tree/MTreeViewItem.h"

#include "presets/tree/MTreeView.h"

#include <deque>

namespace k47
{
namespace
{
/** What one message may spend reading folders. The host's interface, and every other plug-in's, waits on the
    message thread meanwhile, and a message under 50 ms is not felt as a stall; 20 ms leaves the rest of that for
    what the same message does besides (the list, the paint), and still reads a few hundred folders a message, so
    that even a library of thousands of folders is whole within a fraction of a second.
*/
constexpr double readingBudgetMilliseconds = 20.0;

double readingBudget = readingBudgetMilliseconds;
} // namespace

MTreeViewItem::ScopedReadingBudget::ScopedReadingBudget (double milliseconds) : replaced (readingBudget)
{
    JUCE_ASSERT_MESSAGE_THREAD
    readingBudget = milliseconds;
}

MTreeViewItem::ScopedReadingBudget::~ScopedReadingBudget()
{
    readingBudget = replaced;
}

/** The items waiting to be read, oldest first, so that the tree grows a level at a time. It holds them weakly, since
    a rebuild may delete an item before its turn; that item is then skipped.

    What is left after a budget waits for a timer rather than for a message posted again: on Linux the framework runs
    every posted message, those posted meanwhile too, before it hands the thread back to the host's loop, whereas a
    timer's call comes from the timer thread a millisecond later, when the host has had its turn.
*/
class MTreeViewItem::FolderQueue final : private juce::Timer
{
public:
    void add (MTreeViewItem& item)
    {
        item.awaitingRead = true;
        waiting.emplace_back (&item);
    }

    bool isEmpty() const noexcept { return waiting.empty(); }

    /** Reads at least one folder, and leaves what is left after the budget to the timer. */
    void readForAWhile()
    {
        constexpr int nextTurnMilliseconds = 1;
        const auto deadline = juce::Time::getMillisecondCounterHiRes() + readingBudget;

        while (! waiting.empty())
        {
            const auto item = waiting.front();
            waiting.pop_front();

            if (item != nullptr && item->awaitingRead)
                item->readFolder();

            if (juce::Time::getMillisecondCounterHiRes() >= deadline)
                break;
        }

        if (waiting.empty())
            stopTimer();
        else if (! isTimerRunning())
            startTimer (nextTurnMilliseconds);
    }

private:
    void timerCallback() override { readForAWhile(); }

    std::deque<juce::WeakReference<MTreeViewItem>> waiting;
};

MTreeViewItem::MTreeViewItem (const juce::File& folderToShow, FolderCallback callback)
    : folder (folderToShow), folderCallback (std::move (callback))
{
}

MTreeViewItem::~MTreeViewItem() = default;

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
    auto& added = appendSubItem (std::move (item));

    // A queue of its own served only while it was a root.
    added.folderQueue.reset();
    added.readSubItems();
    return added;
}

MTreeViewItem& MTreeViewItem::appendSubItem (std::unique_ptr<MTreeViewItem> item)
{
    auto& added = *subItems.emplace_back (std::move (item));
    added.parentItem = this;
    added.indexInParent = getNumSubItems() - 1;
    return added;
}

MTreeViewItem::FolderQueue& MTreeViewItem::getFolderQueue()
{
    if (parentItem != nullptr)
        return parentItem->getFolderQueue();

    if (folderQueue == nullptr)
        folderQueue = std::make_unique<FolderQueue>();

    return *folderQueue;
}

bool MTreeViewItem::hasFoldersToRead() const
{
    return parentItem != nullptr ? parentItem->hasFoldersToRead() : folderQueue != nullptr && ! folderQueue->isEmpty();
}

void MTreeViewItem::readSubItems()
{
    readFolder();
    getFolderQueue().readForAWhile();
}

/** One listing of the folder gives both the sub-items and whether there are any. */
void MTreeViewItem::readFolder()
{
    // Before the old items go, so that the view keeps no row of theirs.
    treeHasChanged();
    subItems.clear();
    awaitingRead = false;

    if (standsForAFolder())
    {
        auto& queue = getFolderQueue();

        for (const auto& subfolder : listVisibleSubfolders (folder))
            queue.add (appendSubItem (std::make_unique<MTreeViewItem> (subfolder, folderCallback)));
    }

    hasSubfolders = ! subItems.empty();
}

bool MTreeViewItem::recheckSubfolders()
{
    // An item still waiting is read soon anyway, and the answer is its own until then.
    if (! standsForAFolder() || awaitingRead || hasVisibleSubfolders (folder) == hasSubfolders)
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

    // Elsewhere an item that waits holds nothing closed, since every item is open until read, so it can wait on.
    if (awaitingRead && path.isAChildOf (folder))
        readFolder();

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
