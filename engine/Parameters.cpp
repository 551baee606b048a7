/*
 * Builds a JUCE parameter from a row of the parameter table, together with the functions that turn
 * its value into text and typed text back into a value. Switches become bool parameters, and the
 * other kinds become float parameters that differ only in how they print.
 */
#include "engine/Parameters.h"

namespace k47
{
namespace
{
constexpr int versionHint = 1;
constexpr float stepSize = 0.1f;

juce::String decibelText (float value, int)
{
    // Snapping to the step size leaves zero a hair off, which would print as "-0.0".
    const auto decibels = static_cast<double> (value);
    return juce::String (decibels > -1.0e-5 && decibels < 1.0e-6 ? 0.0 : decibels, 1) + " dB";
}

juce::String percentText (float value, int)
{
    return juce::String (value, 0);
}

juce::String switchText (bool isOn, int)
{
    return isOn ? "On" : "Off";
}

float parseNumber (const juce::String& text)
{
    // Reads the number at the start and ignores what follows, so "-3.5 dB" gives -3.5. Text
    // without a number gives 0.
    return text.getFloatValue();
}

bool parseSwitch (const juce::String& text)
{
    // "on" in any case and any number but zero switch on. "Off" has no number, reads as 0 and so
    // switches off.
    return text.trim().equalsIgnoreCase ("On") || std::fpclassify (parseNumber (text)) != FP_ZERO;
}
} // namespace

std::unique_ptr<juce::RangedAudioParameter> createParameter (const ParameterInfo& info)
{
    const juce::ParameterID id (info.id, versionHint);
    // Only the displayed name is translated; the ID stays the same in every language.
    const auto name = juce::translate (info.name);

    if (info.kind == ParameterInfo::Kind::onOff)
    {
        const auto attributes = juce::AudioParameterBoolAttributes()
                                    .withStringFromValueFunction (switchText)
                                    .withValueFromStringFunction (parseSwitch);
        return std::make_unique<juce::AudioParameterBool> (id, name, isSwitchOn (info.defaultValue), attributes);
    }

    // Decibels and percentages share the step of 0.1.
    const juce::NormalisableRange range (info.minimum, info.maximum, stepSize);
    const auto toText = info.kind == ParameterInfo::Kind::decibels ? decibelText : percentText;
    const auto attributes =
        juce::AudioParameterFloatAttributes().withStringFromValueFunction (toText).withValueFromStringFunction (
            parseNumber);
    return std::make_unique<juce::AudioParameterFloat> (id, name, range, info.defaultValue, attributes);
}
} // namespace k47
