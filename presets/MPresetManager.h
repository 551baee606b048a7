#pragma once

#include "editor/theme/PhosphorTheme.h"
#include "engine/PluginProcessor.h"
#include "presets/list/MListBox.h"
#include "presets/tree/MTreeView.h"
#include "presets/widgets/InlinePanels.h"
#include "presets/widgets/ToastMessage.h"

namespace k47
{
/** The preset bar, and the browser that its name button opens over the editor. Message thread only.

    MPresetManager.cpp is the panel itself, MPresetManagerBrowsing.cpp keeps tree and list in step and loads presets,
    and MPresetManagerEditing.cpp has the flows that change the disk. Their rules are in PresetNames.h and
    PresetFiles.h.
*/
class MPresetManager final : public juce::Component,
                             public juce::DragAndDropContainer,
                             private juce::MultiTimer
{
public:
    explicit MPresetManager (PluginProcessor& processorToServe);
    ~MPresetManager() override;

    /** The theme outlives the panel. Call this again whenever its type changes. */
    void setTheme (PhosphorTheme* newTheme);

    /** Shows the preset that the state names, whether or not there is such a file. */
    void refreshPresetNameFromState();

    /** Hides the red dot, which comes back two seconds later. */
    void clearRedDot();

    /** Call this after something besides the browser has put another state in place, as the A/B compare does. */
    void stateReplaced() { closeOverwriteQuestion(); }

    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;

    /** 1 after a preset became the current one. The editor takes it down. */
    int presetChanged = 0;

private:
    enum TimerId
    {
        repaintRedDot = 0,
        armRedDot = 3
    };

    /** What Rename and Delete are about: the selected preset, or with no row selected the list's folder. */
    struct Target
    {
        juce::File file;
        bool isFolder = false;

        /** Never the preset root, nor something that has since become the other kind. */
        bool canBeChanged() const;
        juce::String getName() const { return isFolder ? file.getFileName() : file.getFileNameWithoutExtension(); }
    };

    // The panel
    void connectPanes();
    void connectButtons();
    std::array<BrowserButton*, 3> getBarButtons();
    std::array<BrowserButton*, 6> getBottomButtons();
    std::array<InlinePanel*, 5> getPanels();
    bool isBrowserVisible() const { return closeButton.isVisible(); }
    void setBrowserVisible (bool visible);
    void hidePanels();
    void placeScaled (float designX, float designWidth, juce::Component& component);
    juce::Rectangle<float> getRedDotBounds() const;
    void timerCallback (int timerId) override;

    // Browsing
    void rebuildTree (const juce::File& folderToReveal);
    void revealPath (const juce::File& folder);
    void onFolderSelected (const juce::File& folder);
    void showFolder (const juce::File& folder, const juce::File& presetToSelect = {});
    void showFavourites (const juce::File& presetToSelect = {});
    void selectInList (const juce::File& preset);
    bool canShowInBrowser (const juce::File& file) const;
    void showFileInBrowser (const juce::File& file);
    void buildBrowser();
    void togglePresetBrowser();
    void closeOnCurrentPreset();
    juce::File getSelectedPreset() const;
    bool handleTreeKey (const juce::KeyPress& key);
    bool handleListKey (const juce::KeyPress& key);

    // Loading
    bool loadPresetFile (const juce::File& file);
    void loadRow (int row);
    void stepPreset (int delta);
    void setCurrentPreset (const juce::File& file);
    juce::String getStoredPresetName() const;

    // Editing. A panel's answer applies to what it was opened for, whatever has been selected since; but the question
    // whether to save over a preset closes unanswered once another preset is selected or another state put in place.
    void ask (WarningInlinePanel& panel, const juce::String& question, std::function<void()> onConfirm);
    void inform (WarningInlinePanel& panel, const juce::String& message);
    void toggleNamePanel (SaveAsInlinePanel& panel, const juce::String& name);
    Target getSelectedTarget() const;

    void confirmOverwrite();
    void closeOverwriteQuestion();
    void overwritePreset (const juce::File& preset);
    void savePresetAs (const juce::String& name);
    void savePresetTo (const juce::File& file, const Warning& failure);
    void showSavedPreset (const juce::File& file);

    void beginRename();
    void renameTarget (const Target& target, const juce::String& newName);
    void followRenamedPreset (const juce::File& oldFile, const juce::File& newFile);

    void confirmDelete();
    void deleteTarget (const Target& target);
    void createNewFolder();

    PluginProcessor& processor;
    const PhosphorTheme* theme = nullptr;
    const juce::File presetRoot = presetRootFolder();
    juce::File currentPreset;
    std::unique_ptr<juce::PropertiesFile> presetsSettings;

    LookAndFeel_MTree treeLookAndFeel;
    MTreeView tree;
    MTreeViewItem* favouritesItem = nullptr;
    MListBoxModel listModel;
    MListBox list { listModel };

    BrowserButton previousButton { IconCode::previous }, nameButton { juce::String() }, nextButton { IconCode::next };
    BrowserButton newFolderButton { "New Folder" }, saveButton { "Save" }, saveAsButton { "Save as" };
    BrowserButton renameButton { "Rename" }, deleteButton { "Delete" }, closeButton { "Close" };

    WarningInlinePanel overwritePanel, deletePanel, renameRefusalPanel;
    SaveAsInlinePanel saveAsPanel, renamePanel;
    ToastMessage toast;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MPresetManager)
};
} // namespace k47
