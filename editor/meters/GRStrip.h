#pragma once

#include "editor/meters/GRHistory.h"
#include "editor/theme/PhosphorComponent.h"

namespace k47
{
/** Six seconds of gain reduction: the slow part as an area that hangs from the 0 dB line, the fast part as ticks.
    A click pins a marker onto the history.
*/
class GRStrip final : public PhosphorComponent,
                      public juce::Timer
{
public:
    using GRSample = GRHistory::Sample;

    explicit GRStrip (PhosphorTheme& themeToUse);

    /** The value at the bottom of the plot: -4, -6, -8 or -12. */
    int getRangeDb() const noexcept;

    /** Picks the nearest range, or the smaller of two that are equally near, without calling back. */
    void setRangeDb (int decibels);

    const GRHistory& getHistory() const noexcept { return history; }

    void timerCallback() override;
    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;

    /** Called on every tick, for the newest column. */
    std::function<GRSample()> dataSource;
    std::function<void (int rangeDb)> onRangeChanged;

private:
    struct RangeButton
    {
        const char* text;
        float distanceFromRight;
        int step; ///< through the table of ranges
    };

    static constexpr RangeButton rangeButtons[] { { "−", 124.0f, 1 }, { "+", 74.0f, -1 } };

    juce::String getHelpTextFor (const juce::MouseEvent&) override;

    juce::Rectangle<float> getPlot() const;
    float xOfColumn (int column) const;
    float yOfValue (float decibels) const;

    juce::Rectangle<float> getBoundsOf (const RangeButton& button) const;
    const RangeButton* findButtonAt (juce::Point<float> position) const;
    bool canPress (const RangeButton& button) const;
    void press (const RangeButton& button);
    void pinMarker (juce::Point<int> position);

    void drawHeadings (juce::Graphics& g) const;
    void drawRangeControls (juce::Graphics& g) const;
    void drawGrid (juce::Graphics& g) const;
    void drawSlowReduction (juce::Graphics& g) const;
    void drawFastTicks (juce::Graphics& g) const;
    void drawNowLine (juce::Graphics& g) const;
    void drawMarkers (juce::Graphics& g) const;
    void drawMarkerLabel (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> box) const;

    GRHistory history;
    int rangeIndex = 0;
    const RangeButton* hoveredButton = nullptr;
};
} // namespace k47
