#pragma once

#include "editor/theme/PhosphorTheme.h"
#include "engine/PluginProcessor.h"

namespace k47
{
/** The place of the preset bar and browser, empty for now. */
class MPresetManager final : public juce::Component
{
public:
    explicit MPresetManager (PluginProcessor&) { setInterceptsMouseClicks (false, true); }

    void setTheme (PhosphorTheme*) {}
    void refreshPresetNameFromState() {}
    void clearRedDot() {}

    /** 1 after a preset became the current one. The editor takes it down. */
    int presetChanged = 0;
};
} // namespace k47
