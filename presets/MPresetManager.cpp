/*
 * Builds the preset bar and the browser below it, and connects their buttons, panes and panels to
 * the methods that act on presets. The constructor wires everything once, after which
 * setBrowserVisible opens and closes the browser while the bar stays. The layout is derived from
 * the bar's height, so the bar is placed first. The red dot's state is shared with the processor:
 * one timer here keeps redrawing it, and another starts the processor's own timer.
 */
#include "presets/MPresetManager.h"

#include "presets/Favourites.h"

namespace k47
{
namespace
{
constexpr float designGridWidth = 780.0f, designGridHeight = 530.0f, designBarHeight = 44.0f;

// In proportions of the panel.
constexpr float treeWidth = 0.4f, listWidth = 0.6f, indentWidth = 0.03f, rowHeight = 0.06f, veilTop = 0.1f;

constexpr float veilOpacity = 0.7f;
constexpr juce::uint8 listBackgroundAlpha = 230; // over the veil, so that the presets read well above the meters
constexpr juce::uint8 frameAlpha = 178;

constexpr int redDotRepaintMilliseconds = 500;
constexpr int redDotHalfDelayMilliseconds = 1000; // once on our timer, and once more on the processor's
} // namespace

MPresetManager::MPresetManager (PluginProcessor& processorToServe)
    : processor (processorToServe), presetsSettings (openPresetsSettings())
{
    presetRoot.createDirectory();

    // Clicks on the empty part of the panel are for the editor beneath.
    setInterceptsMouseClicks (false, true);
    setWantsKeyboardFocus (true);

    // Later children lie in front of earlier ones: the panels cover the tree, the list and the
    // bottom buttons, and the toast, added last, covers them all.
    connectPanes();
    connectButtons();
    addAndMakeVisible (toast);

    // The tree and the list are read when the browser is first shown.
    setBrowserVisible (false);
    refreshPresetNameFromState();

    // Text that does not start with a number reads as 0, which means no dot.
    processor.redDotState = processor.getExtraProperty (ExtraKey::redDotState).toString().getIntValue();
    startTimer (repaintRedDot, redDotRepaintMilliseconds);
    startTimer (armRedDot, redDotHalfDelayMilliseconds);
}

MPresetManager::~MPresetManager() = default;

void MPresetManager::connectPanes()
{
    // The tree only borrows its look and feel, which has to outlive it.
    tree.setLookAndFeel (&treeLookAndFeel);
    tree.onKeyPress = [this] (const juce::KeyPress& key) { return handleTreeKey (key); };
    list.onKeyPress = [this] (const juce::KeyPress& key) { return handleListKey (key); };
    list.setColour (juce::ListBox::backgroundColourId, juce::Colours::black.withAlpha (listBackgroundAlpha));

    // Only lent to the model: presetsSettings keeps the ownership.
    listModel.propertiesFile = presetsSettings.get();
    listModel.loadFavourites();
    listModel.onClick = [this] (const juce::File& file) { loadRow (listModel.indexOfFile (file)); };

    listModel.onDoubleClick = [this] (const juce::File& file)
    {
        // The click before it has already warned of a file that cannot be read.
        if (loadPresetFile (file))
            setBrowserVisible (false);
    };

    // Only the rows change: the tree stays as the user left it.
    listModel.onFavouritesChanged = [this] (const juce::File&)
    {
        if (listModel.isShowingFavourites())
            showFavourites();
    };

    addChildComponent (tree);
    addChildComponent (list);
}

void MPresetManager::connectButtons()
{
    previousButton.onClick = [this] { stepPreset (-1); };
    nameButton.onClick = [this] { togglePresetBrowser(); };
    nextButton.onClick = [this] { stepPreset (1); };

    newFolderButton.onClick = [this] { createNewFolder(); };
    saveButton.onClick = [this] { confirmOverwrite(); };
    saveAsButton.onClick = [this] { toggleNamePanel (saveAsPanel, "New Preset"); };
    renameButton.onClick = [this] { beginRename(); };
    deleteButton.onClick = [this] { confirmDelete(); };
    closeButton.onClick = [this] { setBrowserVisible (false); };

    saveAsPanel.onSave = [this] (const juce::String& name) { savePresetAs (name); };

    // These and the panels are added without being shown, unlike the bar's buttons, which stay
    // visible while the browser is closed.
    for (auto* button : getBottomButtons())
        addChildComponent (button);

    for (auto* panel : getPanels())
        addChildComponent (panel);

    for (auto* button : getBarButtons())
        addAndMakeVisible (button);
}

std::array<BrowserButton*, 3> MPresetManager::getBarButtons()
{
    return { &nameButton, &previousButton, &nextButton };
}

// The order is the one on screen, from left to right: resized gives each button its place by its
// index.
std::array<BrowserButton*, 6> MPresetManager::getBottomButtons()
{
    return { &newFolderButton, &saveButton, &saveAsButton, &renameButton, &deleteButton, &closeButton };
}

// Adding, hiding, theming and placing the panels all go through this list, so a new panel has to
// be entered here.
std::array<InlinePanel*, 5> MPresetManager::getPanels()
{
    return { &overwritePanel, &deletePanel, &renameRefusalPanel, &renamePanel, &saveAsPanel };
}

void MPresetManager::setTheme (PhosphorTheme* newTheme)
{
    // The pointer is handed on, not a copy, so the theme has to live as long as it is in use here.
    theme = treeLookAndFeel.theme = toast.theme = newTheme;
    tree.setTheme (theme);
    list.setTheme (theme);

    // The framework's own colour for this is nearly black.
    tree.setColour (juce::TreeView::dragAndDropIndicatorColourId, inkColour (theme));

    for (auto* button : getBarButtons())
        button->setTheme (theme);

    for (auto* button : getBottomButtons())
        button->setTheme (theme);

    for (auto* panel : getPanels())
        panel->setTheme (theme);

    repaint();
}

void MPresetManager::setBrowserVisible (bool visible)
{
    // Done on opening as well as on closing, so that the browser never opens with a panel still
    // showing.
    hidePanels();
    tree.setVisible (visible);
    list.setVisible (visible);

    for (auto* button : getBottomButtons())
        button->setVisible (visible);

    repaint();
}

void MPresetManager::hidePanels()
{
    for (auto* panel : getPanels())
        panel->setVisible (false);
}

bool MPresetManager::keyPressed (const juce::KeyPress& key)
{
    // Both cases are checked because isKeyCode compares codes exactly. Shift or Alt held as well
    // makes no difference. A key that is not ours returns false, which lets the framework offer it
    // to the parent.
    if (! key.getModifiers().isCtrlDown() || ! (key.isKeyCode ('s') || key.isKeyCode ('S')))
        return false;

    overwritePreset (getSelectedPreset());
    return true;
}

//==============================================================================
void MPresetManager::resized()
{
    // The three touch: 170 + 30 = 200, and 200 + 270 = 470.
    placeScaled (170.0f, 30.0f, previousButton);
    placeScaled (200.0f, 270.0f, nameButton);
    placeScaled (470.0f, 30.0f, nextButton);

    const auto barHeight = nameButton.getHeight();
    // At a size of 780 by 530 the bar is 44 high, so the panes start at 52 and are 420 high. They
    // end at 472, which leaves 14 pixels above the bottom buttons at 486.
    const auto panesTop = static_cast<int> (barHeight * 1.2);
    const auto panesHeight = static_cast<int> (getHeight() - barHeight * 2.5);

    tree.setBounds (0, panesTop, portionOf (getWidth(), treeWidth), panesHeight);
    tree.setIndentSize (portionOf (getWidth(), indentWidth));
    tree.setRowHeight (portionOf (getHeight(), rowHeight));

    // Starting at the tree's real edge leaves no gap from rounding.
    list.setBounds (tree.getRight(), panesTop, portionOf (getWidth(), listWidth), panesHeight);
    list.setRowHeight (tree.getRowHeight());

    const auto buttons = getBottomButtons();
    const auto numButtons = static_cast<int> (buttons.size());

    // Multiplying before dividing spreads the remainder over the row: at a width of 784 the
    // buttons start at 0, 130, 261, 392, 522 and 653, each 130 wide, with at most a pixel between
    // them.
    for (int index = 0; auto* button : buttons)
        button->setBounds (getWidth() * index++ / numButtons, getHeight() - barHeight, getWidth() / numButtons,
                           barHeight);

    for (auto* panel : getPanels())
        panel->setBounds (portionOf (*this, { 0.1f, 0.3f, 0.8f, 0.4f }));

    toast.setBounds (getLocalBounds());
}

// Converts lengths on the design grid to pixels, rounding down, and puts the component at the top
// edge. Width and height scale separately. At a width of 1170, an x of 200 becomes 300 and a width
// of 270 becomes 405.
void MPresetManager::placeScaled (float designX, float designWidth, juce::Component& component)
{
    const auto scale = [] (float designLength, int length, float designGridLength)
    { return static_cast<int> (designLength * static_cast<float> (length) / designGridLength); };

    component.setBounds (scale (designX, getWidth(), designGridWidth), 0,
                         scale (designWidth, getWidth(), designGridWidth),
                         scale (designBarHeight, getHeight(), designGridHeight));
}

void MPresetManager::paint (juce::Graphics& g)
{
    if (! isBrowserVisible())
        return;

    // Painted before the children, so the veil dims what is beneath the browser but not the tree
    // and the list.
    g.setColour (juce::Colours::black.withAlpha (veilOpacity));
    g.fillRect (getLocalBounds().withTop (portionOf (getHeight(), veilTop)));
}

void MPresetManager::paintOverChildren (juce::Graphics& g)
{
    if (isBrowserVisible())
    {
        g.setColour (lineColour (theme, frameAlpha));
        // withY moves the rectangle without shortening it, so its lower edge falls outside the
        // component and only the top and the sides are seen.
        g.drawRect (getLocalBounds().withY (nameButton.getBottom()));
    }

    // The dot does not depend on the browser being open, and is drawn here so that the name button
    // cannot cover it.
    if (processor.redDotState != 0)
    {
        g.setColour (inkColour (theme, Intensity::value));
        g.fillEllipse (getRedDotBounds());
    }
}

//==============================================================================
juce::Rectangle<float> MPresetManager::getRedDotBounds() const
{
    // A bar 44 high gives a dot of 17.6 pixels, in the name button's top left corner.
    const auto diameter = static_cast<float> (nameButton.getHeight()) / 2.5f;
    return nameButton.getBounds().toFloat().withSize (diameter, diameter);
}

void MPresetManager::clearRedDot()
{
    // The property is what the constructor reads next time, and the member is what is painted now.
    // Stopping the processor's timer drops a wait that is half over, so the full delay starts
    // again. The dot goes at the next repaint tick, within about half a second.
    processor.setExtraProperty (0, ExtraKey::redDotState);
    processor.redDotState = 0;
    processor.stopTimer (PluginProcessor::redDotTimerId);
    startTimer (armRedDot, redDotHalfDelayMilliseconds);
}

void MPresetManager::timerCallback (int timerId)
{
    if (timerId == armRedDot)
    {
        // Stopped at once, so it fires a single time for each start. With the processor's timer
        // after it, the two waits of 1000 ms make 2 seconds.
        stopTimer (armRedDot);
        processor.startTimer (PluginProcessor::redDotTimerId, redDotHalfDelayMilliseconds);
    }
    else
    {
        // The processor's state is polled, not announced, so the dot's area is redrawn on each
        // tick whether or not it has changed.
        repaint (getRedDotBounds().getSmallestIntegerContainer());
    }
}
} // namespace k47
