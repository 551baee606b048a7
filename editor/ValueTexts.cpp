#include "editor/ValueTexts.h"

#include "engine/dsp/Levels.h"
#include "platform/Framework.h"

namespace k47
{
namespace
{
juce::String withSign (float value, int numDecimals, const char* plus, const char* minus)
{
    return utf8 (value < 0.0f ? minus : plus) + juce::String (std::abs (value), numDecimals);
}

double nearestStep (double value)
{
    return std::round (value * 10.0) / 10.0;
}
} // namespace

juce::String oneDecimalText (double value)
{
    // Negating a reading of zero gives minus zero, which would be printed with its sign.
    return juce::String (exactlyEqual (value, 0.0) ? 0.0 : value, 1);
}

juce::String steppedValueText (double value)
{
    return oneDecimalText (nearestStep (value));
}

juce::String knobDecibelText (double decibels)
{
    return (nearestStep (decibels) > 0.0 ? "+" : "") + steppedValueText (decibels) + " dB";
}

juce::String knobPercentText (double percent)
{
    // The same steps leave a half a hair off, which would decide the rounding.
    return juce::String (juce::roundToInt (nearestStep (percent)));
}

juce::String inputPeakText (float decibels)
{
    return withSign (decibels <= noLevelDb + 0.05f ? noLevelDb : decibels, 1, "", "−");
}

juce::String matchDeltaText (float decibels)
{
    return std::isfinite (decibels) ? withSign (decibels, 1, "+", "−") : juce::String();
}

juce::String correlationText (float correlation)
{
    return withSign (correlation, 2, "+", "-");
}
} // namespace k47
