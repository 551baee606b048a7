#pragma once

#include "editor/theme/PhosphorComponent.h"
#include "engine/dsp/Levels.h"

namespace k47
{
/** Two bars with the input's level and held peak. It smooths and holds nothing itself. */
class InputMeter final : public PhosphorComponent,
                         public juce::Timer
{
public:
    explicit InputMeter (PhosphorTheme& themeToUse);

    // For the data source. The next tick shows the values.
    void setLevels (float leftDb, float rightDb) noexcept;
    void setPeaks (float leftDb, float rightDb) noexcept;

    juce::String getPeakText (bool isRight) const;

    void timerCallback() override;
    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;

    /** Called on every tick, to set the levels and the peaks. */
    std::function<void (InputMeter&)> dataSource;
    std::function<void (bool isRight)> onPeakReset;

private:
    struct Bar
    {
        const char* label;
        float x;
        float levelDb = noLevelDb, peakDb = noLevelDb;
    };

    juce::String getHelpTextFor (const juce::MouseEvent&) override;
    juce::Rectangle<float> getColumn (float x, float width) const;
    const Bar* findBarAt (juce::Point<float> position) const;
    void drawBar (juce::Graphics& g, const Bar& bar) const;
    void drawTexts (juce::Graphics& g, const Bar& bar) const;

    Bar left { "L", 16.0f }, right { "R", 55.0f };
};
} // namespace k47
