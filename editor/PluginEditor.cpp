#include "editor/PluginEditor.h"

#include "editor/StoredNumbers.h"

namespace k47
{
namespace
{
constexpr int housekeepingIntervalMs = 500;

/** Under AAX the Default preset is left to the first editor; a state with extra properties was restored by the host.
    This has to come before any member looks at the state, or slot B would start without the Default preset.
*/
PluginProcessor& withDefaultPreset (PluginProcessor& processor)
{
    if (processor.isAax() && ! hasExtraSection (processor.parameters))
        processor.presetStore.scanPresets (processor);

    return processor;
}
} // namespace

// The layout comes from the bus, not from the meters, because a host may open the editor before it prepares them.
PluginEditor::PluginEditor (PluginProcessor& owner)
    : AudioProcessorEditor (owner), plugin (withDefaultPreset (owner)), layout (owner.getChannelLayoutOfBus (true, 0))
{
    defaultTypeface->set (theme.getTypeface());
    setLookAndFeel (&lookAndFeel);
    setOpaque (true);

    reloadPreferences();
    presetManager.setTheme (&theme);
    addPanels();

    connectPreferences();
    connectTooltips();
    connectMenu();
    connectInputMeter();
    connectGRStrip();
    connectLoudnessPanel();
    abState.onSwitch = [this] { presetManager.stateReplaced(); };

    restoreSize();
    startTimer (housekeepingIntervalMs);
}

PluginEditor::~PluginEditor()
{
    // These go while every panel is still there to receive the events that their going causes.
    headerBar.dismissMenu();
    userGuideDialog.deleteAndZero();

    storeSize();
    versionWindow.removeComponentListener (this);
    setLookAndFeel (nullptr);
}

void PluginEditor::addPanels()
{
    addAndMakeVisible (headerBar);
    addAndMakeVisible (meteringRegion);
    addAndMakeVisible (controlsRow);
    addAndMakeVisible (utilityRow);
    addAndMakeVisible (tooltipStrip);
    addChildComponent (versionWindow);
    addAndMakeVisible (presetManager);

    versionWindow.addComponentListener (this);
}

void PluginEditor::timerCallback()
{
    // Should the about card have gone without telling us, the panels come back.
    if (! versionWindow.isVisible() && ! headerBar.isVisible())
    {
        setMainPanelsVisible (true);
        repaint();
    }

    if (std::exchange (plugin.pendingHostDisplayUpdate, 0) == 1)
        plugin.updateHostDisplay (juce::AudioProcessorListener::ChangeDetails()
                                      .withLatencyChanged (true)
                                      .withParameterInfoChanged (true)
                                      .withProgramChanged (true));
}

//==============================================================================
void PluginEditor::restoreSize()
{
    setResizable (true, true);
    getConstrainer()->setFixedAspectRatio (static_cast<double> (EditorLayout::designWidth) / layout.designHeight);
    setResizeLimits (EditorLayout::minimumWidth, layout.heightForWidth (EditorLayout::minimumWidth),
                     EditorLayout::maximumWidth, layout.heightForWidth (EditorLayout::maximumWidth));

    // The stored height may belong to another channel layout.
    const auto width =
        EditorLayout::widthForStored (readStoredInteger (plugin.getExtraProperty (ExtraKey::windowWidth)));
    setBounds (0, 0, width, layout.heightForWidth (width));
    isSizeRestored = true;
}

void PluginEditor::storeSize()
{
    plugin.setExtraProperty (getWidth(), ExtraKey::windowWidth);
    plugin.setExtraProperty (getHeight(), ExtraKey::windowHeight);
}

void PluginEditor::resized()
{
    // Stored at once, and not only on closing: a host may save its project before it destroys a closed editor.
    if (isSizeRestored)
        storeSize();

    const auto scale = static_cast<float> (std::max (getWidth(), 1)) / EditorLayout::designWidth;
    const auto place = [scale] (juce::Component& panel, juce::Rectangle<int> designBounds)
    {
        panel.setBounds (designBounds);
        panel.setTransform (juce::AffineTransform::scale (scale));
    };

    place (headerBar, layout.headerBar);
    place (meteringRegion, layout.meteringRegion);
    place (controlsRow, layout.controlsRow);
    place (utilityRow, layout.utilityRow);
    place (tooltipStrip, layout.tooltipStrip);
    place (versionWindow, layout.aboutCard);
    presetManager.setBounds (EditorLayout::presetManagerBounds (getLocalBounds()));
}

void PluginEditor::paint (juce::Graphics& g)
{
    g.fillAll (theme.getBackgroundColour());

    if (versionWindow.isVisible())
    {
        if (overlaySnapshot.isValid())
        {
            g.drawImage (overlaySnapshot, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
            g.fillAll (juce::Colour (0xff232323).withAlpha (0.2f));
        }
    }
    else
    {
        acknowledgePresetChange();
    }
}

/** A preset brings a window size of its own into the state, but the window stays as it is. */
void PluginEditor::acknowledgePresetChange()
{
    if (std::exchange (presetManager.presetChanged, 0) == 0)
        return;

    storeSize();
    presetManager.clearRedDot();
}

//==============================================================================
void PluginEditor::showVersionWindow()
{
    captureBlurredSnapshot();
    versionWindow.setVisible (true);
    versionWindow.toFront (true);
}

void PluginEditor::componentVisibilityChanged (juce::Component&)
{
    setMainPanelsVisible (! versionWindow.isVisible());
    repaint();

    if (! versionWindow.isVisible())
        overlaySnapshot = {};
}

void PluginEditor::setMainPanelsVisible (bool shouldBeVisible)
{
    for (auto* panel : std::initializer_list<juce::Component*> { &headerBar, &meteringRegion, &controlsRow, &utilityRow,
                                                                 &tooltipStrip, &presetManager })
        panel->setVisible (shouldBeVisible);
}

void PluginEditor::captureBlurredSnapshot()
{
    const auto sharp = createComponentSnapshot (getLocalBounds());

    juce::ImageConvolutionKernel blur (7);
    blur.createGaussianBlur (3.0f);

    overlaySnapshot = sharp.createCopy();
    blur.applyToImage (overlaySnapshot, sharp, getLocalBounds());
}
} // namespace k47
