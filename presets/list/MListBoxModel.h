#pragma once

#include "presets/widgets/BrowserStyle.h"

#include <unordered_map>

namespace k47
{
/** The rows of the preset list: the presets of one folder, or the favourites from every folder. */
class MListBoxModel final : public juce::ListBoxModel
{
public:
    MListBoxModel() = default;

    /** Shows a folder, leaving the favourites view. The caller updates the list box. */
    void refresh (const juce::File& folder);

    /** Shows the favourites, or the current folder again. The caller updates the list box. */
    void setShowFavourites (bool show);

    /** Shows the favourites as this model last read or changed them, without reading the settings again. */
    void showKnownFavourites();

    bool isShowingFavourites() const noexcept { return showingFavourites; }

    /** The folder last shown, which the favourites view does not change. */
    const juce::File& getCurrentFolder() const noexcept { return currentFolder; }

    /** -1 and the empty file stand for none. The path has to match exactly. */
    int indexOfFile (const juce::File& file) const;
    juce::File getFileAtRow (int row) const { return juce::File::createFileWithoutCheckingPath (files[row]); }

    //==============================================================================
    bool isFavourite (const juce::File& file) const { return favourites.contains (file.getFullPathName()); }
    void loadFavourites();

    // Another editor may have changed the favourites, so these start from what the settings file holds. A change
    // that cannot be saved is taken back, and the user is told.
    void addFavourite (const juce::File& file);
    void removeFavourite (const juce::File& file);

    /** If the file has a star, it goes to the heir, or just goes if that is the empty file. */
    void passOnFavourite (const juce::File& file, const juce::File& heir);

    //==============================================================================
    int getNumRows() override { return files.size(); }
    juce::String getNameForRow (int row) override { return getFileAtRow (row).getFileNameWithoutExtension(); }
    void paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool isSelected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent& event) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override;
    juce::var getDragSourceDescription (const juce::SparseSet<int>& rows) override;

    /** Whether a position in a list box lies on the star of a row. */
    static bool isOnStar (const juce::ListBox& box, int row, juce::Point<int> position);

    using FileCallback = std::function<void (const juce::File&)>;
    FileCallback onClick, onDoubleClick, onFavouritesChanged;

    // Any of these may be null.
    juce::ListBox* listBox = nullptr;
    const PhosphorTheme* theme = nullptr;
    juce::PropertiesFile* propertiesFile = nullptr;

private:
    bool hasRow (int row) const noexcept { return juce::isPositiveAndBelow (row, files.size()); }
    void toggleFavourite (const juce::File& file);
    void saveFavourites();
    void setRows (juce::StringArray paths);

    juce::StringArray files, favourites;
    std::unordered_map<juce::String, int> rowsByPath; ///< the first row of each path
    juce::File currentFolder;
    bool showingFavourites = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MListBoxModel)
};
} // namespace k47
