#pragma once

#include "editor/ABCompareState.h"
#include "editor/EditorLayout.h"
#include "editor/EditorPreferences.h"
#include "editor/VersionWindowGui.h"
#include "editor/controls/ControlsRow.h"
#include "editor/controls/HeaderBar.h"
#include "editor/controls/TooltipStrip.h"
#include "editor/controls/UtilityRow.h"
#include "editor/meters/MeteringRegion.h"
#include "editor/theme/PhosphorLookAndFeel.h"
#include "engine/PluginProcessor.h"
#include "presets/MPresetManager.h"

namespace k47
{
/** The plug-in's window. It owns the theme and every panel, and is the only link between the meters and the processor.

    PluginEditor.cpp is its lifetime, layout and about overlay, PluginEditorWiring.cpp connects the panels to the
    processor and the preferences, and PluginEditorMenu.cpp carries out the menu's entries.
*/
class PluginEditor final : public juce::AudioProcessorEditor,
                           private juce::Timer,
                           private juce::ComponentListener
{
public:
    explicit PluginEditor (PluginProcessor& owner);
    ~PluginEditor() override;

    const PhosphorTheme& getTheme() const noexcept { return theme; }

    /** Opens the about card, over a blurred picture of the editor. */
    void showVersionWindow();

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    /** Lends a typeface to the framework's menus and dialogs, until the last editor in the process closes. */
    struct DefaultTypeface
    {
        ~DefaultTypeface() { set (nullptr); }

        void set (const juce::Typeface::Ptr& typeface)
        {
            juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (typeface);
        }
    };

    void timerCallback() override;
    void componentVisibilityChanged (juce::Component&) override;

    void addPanels();
    void restoreSize();
    void storeSize();
    void acknowledgePresetChange();
    void setMainPanelsVisible (bool shouldBeVisible);
    void captureBlurredSnapshot();

    void reloadPreferences();
    void connectPreferences();
    void connectTooltips();
    void connectInputMeter();
    void connectGRStrip();
    void connectLoudnessPanel();
    void restoreMeterReference();
    void resetReading (LoudnessPanel::ResetTarget target);
    void refreshLoudnessPanel (LoudnessPanel& panel);
    void refreshChannelLayout (LoudnessPanel& panel);
    void refreshReadings (LoudnessPanel& panel) const;
    void refreshKnobs();
    void switchMatchOffIfRequested();

    void connectMenu();
    void openUserGuideById (int menuId);
    void showUserGuideNotFound();
    void setDefaultSize();

    PluginProcessor& plugin;
    const EditorLayout layout;

    juce::SharedResourcePointer<DefaultTypeface> defaultTypeface;
    PhosphorTheme theme;
    PhosphorLookAndFeel lookAndFeel { theme };
    EditorPreferences preferences;
    ABCompareState abState { plugin.parameters };

    TooltipStrip tooltipStrip { theme }; // outlives the panels that write to it
    HeaderBar headerBar { theme };
    MeteringRegion meteringRegion { theme };
    ControlsRow controlsRow { theme, plugin.parameters };
    UtilityRow utilityRow { theme, plugin.parameters, abState };
    VersionWindowGui versionWindow { plugin, theme };
    MPresetManager presetManager { plugin };

    PluginState::SliderAttachment trimAttachment { plugin.parameters, ParameterId::trim,
                                                   meteringRegion.loudnessPanel.trimSlider };
    juce::Image overlaySnapshot;
    SafePointer<juce::DialogWindow> userGuideDialog;
    bool referenceAwaitsPreparation = false;
    bool isSizeRestored = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginEditor)
};
} // namespace k47
