#pragma once

#include "editor/meters/GRStrip.h"
#include "editor/meters/InputMeter.h"
#include "editor/meters/LoudnessPanel.h"

namespace k47
{
/** The middle band of the editor: three meters side by side. */
class MeteringRegion final : public PhosphorComponent
{
public:
    explicit MeteringRegion (PhosphorTheme& themeToUse);

    void paint (juce::Graphics& g) override { g.fillAll (theme.getBackgroundColour()); }
    void resized() override;

    InputMeter inputMeter { theme };
    GRStrip grStrip { theme };
    LoudnessPanel loudnessPanel { theme };
};
} // namespace k47
