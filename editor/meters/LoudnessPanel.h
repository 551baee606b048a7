#pragma once

#include "editor/meters/LoudnessRows.h"
#include "editor/theme/PhosphorComponent.h"
#include "editor/theme/PhosphorDrawing.h"
#include "editor/theme/PhosphorLookAndFeel.h"

namespace k47
{
/** The column of readouts, with the TRIM knob. It measures nothing itself, and a click on a row asks for a reset.

    LoudnessRows.cpp lists the rows, LoudnessPanel.cpp keeps the readings and follows the mouse, and
    LoudnessPanelPainting.cpp draws.
*/
class LoudnessPanel final : public PhosphorComponent,
                            public juce::Timer
{
public:
    using ResetTarget = LoudnessResetTarget;

    explicit LoudnessPanel (PhosphorTheme& themeToUse);
    ~LoudnessPanel() override;

    // For the data source. The next tick shows the changes.
    void setReadings (const LoudnessReadings& newReadings) noexcept;
    void setLayout (bool isStereo, bool hasLfe);
    void setReference51State (bool isAvailable, bool isOn) noexcept;

    const LoudnessLayout& getLayout() const noexcept { return layout; }
    juce::Rectangle<float> getRowBounds (LoudnessRow row) const;
    juce::Rectangle<float> getReferenceSwitchBounds() const;

    /** Empty for a row that shows no value. */
    juce::String getValueText (LoudnessRow row) const;

    void timerCallback() override;
    void paint (juce::Graphics& g) override;
    void resized() override { positionTrimSlider(); }
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;

    /** Called on every tick, to set the layout and the readings. */
    std::function<void (LoudnessPanel&)> dataSource;
    std::function<void (ResetTarget)> onReset;
    std::function<void (bool isOn)> on51ReferenceToggled;

    /** For the owner to attach to the Trim parameter, which gives it its range. */
    juce::Slider trimSlider { juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox };

private:
    juce::String getHelpTextFor (const juce::MouseEvent& event) override;
    void positionTrimSlider();
    void requestReset (LoudnessRow row, ResetTarget target);
    void pressReferenceSwitch (juce::Point<float> position);
    bool isFlashing (LoudnessRow row) const;

    void drawRule (juce::Graphics& g, const LoudnessRowInfo& info) const;
    void drawGraphics (juce::Graphics& g, LoudnessRow row) const;
    void drawTexts (juce::Graphics& g, const LoudnessRowInfo& info) const;
    void drawCorrelationBar (juce::Graphics& g) const;
    void drawLfeBand (juce::Graphics& g) const;
    void drawReductionBar (juce::Graphics& g, LoudnessRow row, IconPainter drawIcon) const;
    void drawOverDot (juce::Graphics& g) const;
    void drawResetButton (juce::Graphics& g) const;
    juce::Colour getValueColour (LoudnessRow row) const;
    juce::Colour getCorrelationColour (float emphasis = 1.0f) const;

    TrimKnobLookAndFeel trimLookAndFeel { theme };
    LoudnessLayout layout;
    LoudnessReadings readings;
    CorrelationState correlationState = CorrelationState::inPhase;
    std::array<double, numLoudnessRows> flashDeadlinesMs {};
    bool isResetHovered = false, isResetPressed = false;
};
} // namespace k47
