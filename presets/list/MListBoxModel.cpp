/*
 * Fills the preset list from a folder or from the favourites, draws its rows and answers clicks on
 * them. Both views end in setRows, which keeps the paths and an index from path to row in step.
 * Favourites are held in memory, but each change reads them from the settings file, edits them and
 * writes them back. A click either toggles a star or selects the row and then reports the file.
 */
#include "presets/list/MListBoxModel.h"

#include "editor/theme/PhosphorText.h"
#include "platform/Framework.h"
#include "presets/DragDescription.h"
#include "presets/Favourites.h"
#include "presets/PresetFiles.h"
#include "presets/PresetNames.h"
#include "presets/Warning.h"

namespace k47
{
namespace
{
juce::Rectangle<int> starSquare (int rowHeight)
{
    // A row 24 high gives a margin of 3 and a side of 18. Drawing and isOnStar share this square,
    // so the star that is seen is the one that can be clicked.
    const auto margin = std::max (2, rowHeight / 8);
    const auto side = std::max (14, rowHeight - 2 * margin);
    return { margin, margin, side, side };
}

juce::Rectangle<int> nameArea (int rowWidth, int rowHeight)
{
    constexpr int rightMargin = 4;

    // In a row 200 wide and 24 high the star ends at 21, so the name starts at 27 and is 169 wide.
    const auto left = starSquare (rowHeight).getRight() + std::max (6, rowHeight / 6);
    return { left, 0, std::max (0, rowWidth - left - rightMargin), rowHeight };
}

void notify (const MListBoxModel::FileCallback& callback, const juce::File& file)
{
    if (callback != nullptr)
        callback (file);
}
} // namespace

void MListBoxModel::refresh (const juce::File& folder)
{
    showingFavourites = false;
    currentFolder = folder;
    setRows (listPresets (folder));
}

void MListBoxModel::setShowFavourites (bool show)
{
    // The argument is a reference to the member that refresh assigns to, so refresh must not clear
    // currentFolder before it has used the folder.
    if (! show)
        return refresh (currentFolder);

    loadFavourites();
    showKnownFavourites();
}

void MListBoxModel::showKnownFavourites()
{
    showingFavourites = true;

    // A favourite that is gone keeps its entry, and shows again when it comes back.
    auto paths = sortByName (favourites);
    paths.strings.removeIf ([] (const juce::String& path) { return ! isPresetFile (fileAtPath (path)); });
    setRows (std::move (paths));
}

void MListBoxModel::setRows (juce::StringArray paths)
{
    files = std::move (paths);
    // The index is rebuilt with each new list, as an old entry would send indexOfFile to a wrong
    // row. emplace leaves an entry that exists, which is how the first of two equal paths wins.
    rowsByPath.clear();
    rowsByPath.reserve (static_cast<size_t> (files.size()));

    for (int row = 0; row < files.size(); ++row)
        rowsByPath.emplace (files.getReference (row), row);
}

int MListBoxModel::indexOfFile (const juce::File& file) const
{
    const auto found = rowsByPath.find (file.getFullPathName());
    return found != rowsByPath.end() ? found->second : -1;
}

//==============================================================================
void MListBoxModel::loadFavourites()
{
    if (propertiesFile != nullptr)
        favourites = readFavourites (*propertiesFile);
}

/** What the list shows stays what the file holds, which is what every editor reads, and what the next session sees. */
void MListBoxModel::saveFavourites()
{
    // Without a settings file a change counts as done and lives in this model's memory only.
    if (propertiesFile == nullptr || writeFavourites (*propertiesFile, favourites))
        return;

    loadFavourites();
    showWarning ({ "Favorites", "Could not save the favorites." });
}

void MListBoxModel::addFavourite (const juce::File& file)
{
    loadFavourites();
    favourites.addIfNotAlreadyThere (file.getFullPathName());
    saveFavourites();
}

void MListBoxModel::removeFavourite (const juce::File& file)
{
    loadFavourites();
    // The true ignores case, unlike isFavourite and addIfNotAlreadyThere, so entries that differ
    // only in case go together.
    favourites.removeString (file.getFullPathName(), true);
    saveFavourites();
}

void MListBoxModel::passOnFavourite (const juce::File& file, const juce::File& heir)
{
    loadFavourites();

    if (! isFavourite (file))
        return;

    // In one write, so that a failure leaves the star where it was and warns once.
    favourites.removeString (file.getFullPathName(), true);

    if (heir != juce::File())
        favourites.addIfNotAlreadyThere (heir.getFullPathName());

    saveFavourites();
}

void MListBoxModel::toggleFavourite (const juce::File& file)
{
    // Decided before the settings are read again, so the click does what the star on screen
    // suggests, even if another editor has changed the favourites since.
    if (isFavourite (file))
        removeFavourite (file);
    else
        addFavourite (file);

    // The pointer needs no check here, because listBoxItemClicked has made it.
    listBox->repaint();
    notify (onFavouritesChanged, file);
}

//==============================================================================
void MListBoxModel::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool isSelected)
{
    constexpr float selectionAlpha = 0.4f, starSize = 1.1f, nameSize = 0.8f;

    // Callers update the list box after the model, so it may still ask for a row that is gone.
    if (! hasRow (row))
        return;

    const auto ink = inkColour (theme);
    const auto isStarred = isFavourite (getFileAtRow (row));

    if (isSelected)
        g.fillAll (ink.withAlpha (selectionAlpha));

    g.setColour (isStarred ? juce::Colours::yellow : ink);
    g.setFont (browserFont (theme, starSize * static_cast<float> (height)));
    drawPhosphorText (g, utf8 (isStarred ? "★" : "☆"), starSquare (height).toFloat(), juce::Justification::centred);

    g.setColour (ink);
    g.setFont (browserFont (theme, nameSize * static_cast<float> (height)));
    g.drawText (getNameForRow (row), nameArea (width, height), juce::Justification::centredLeft);
}

bool MListBoxModel::isOnStar (const juce::ListBox& box, int row, juce::Point<int> position)
{
    // The row's position includes the scrolling. With a row 24 high whose top left is at (0, 48),
    // a click at (10, 55) becomes (10, 7), inside the star's 3 to 21.
    return starSquare (box.getRowHeight()).contains (position - box.getRowPosition (row, true).getTopLeft());
}

void MListBoxModel::listBoxItemClicked (int row, const juce::MouseEvent& event)
{
    if (! hasRow (row) || listBox == nullptr)
        return;

    // The event may come from a row or from a component over the list, so its position is
    // converted to the list's own coordinates.
    if (isOnStar (*listBox, row, event.getEventRelativeTo (listBox).getPosition()))
        return toggleFavourite (getFileAtRow (row));

    // The true keeps the list from scrolling to the row that was just clicked.
    listBox->selectRow (row, true);
    notify (onClick, getFileAtRow (row));
}

void MListBoxModel::listBoxItemDoubleClicked (int row, const juce::MouseEvent&)
{
    if (hasRow (row))
        notify (onDoubleClick, getFileAtRow (row));
}

juce::var MListBoxModel::getDragSourceDescription (const juce::SparseSet<int>& rows)
{
    juce::StringArray paths;

    for (int i = 0; i < rows.size(); ++i)
        if (hasRow (rows[i]))
            paths.add (files[rows[i]]);

    // A void description tells the list box not to start a drag.
    return paths.isEmpty() ? juce::var() : makeFilesDragDescription (paths);
}
} // namespace k47
