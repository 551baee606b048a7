#pragma once

#include "presets/list/MListBoxModel.h"

namespace k47
{
/** The browser's right-hand pane. It leaves every key to its owner. */
class MListBox final : public juce::ListBox
{
public:
    /** The model outlives the list. */
    explicit MListBox (MListBoxModel& modelToShow);

    MListBoxModel& getPresets() const noexcept { return presets; }
    void setTheme (const PhosphorTheme* newTheme);

    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;

    /** The key is consumed whatever this answers. */
    std::function<bool (const juce::KeyPress&)> onKeyPress;

private:
    /** Takes the clicks on stars before the rows can. A row would select itself, and so make a preset that was never
        loaded the one that Save overwrites.
    */
    class StarColumn final : public juce::Component
    {
    public:
        explicit StarColumn (MListBox& listToCover) : list (listToCover) { setAccessible (false); }

        bool hitTest (int x, int y) override;
        void mouseDown (const juce::MouseEvent& event) override;

    private:
        MListBox& list;
    };

    MListBoxModel& presets;
    const PhosphorTheme* theme = nullptr;
    StarColumn starColumn { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MListBox)
};
} // namespace k47
