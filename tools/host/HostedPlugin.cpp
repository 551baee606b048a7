/*
 * Loads the module and drives it through JUCE's generic plug-in classes: layout, rate and
 * parameters. setParameter finds the parameter by name, then sends the text through the plug-in
 * and back to see whether it means anything there, before it changes the value. A refused layout,
 * name or text ends in a HostError.
 */
#include "tools/host/HostedPlugin.h"

#include "tools/host/HostError.h"

namespace k47::host
{
namespace
{
juce::File moduleFile()
{
    const juce::File binary (juce::String::fromUTF8 (K47_MODULE_BINARY));

#if JUCE_WINDOWS
    return binary; // JUCE 7 does not look inside a bundle there
#else
    // The binary lies three levels inside the bundle, as in X.vst3/Contents/MacOS/X, and the
    // format wants X.vst3 itself.
    return binary.getParentDirectory().getParentDirectory().getParentDirectory();
#endif
}

/** The plug-in makes a value of any text, and clamps it to the range. Reading it back shows whether it was meant. */
bool isUnderstood (const juce::AudioProcessorParameter& parameter, const juce::String& text)
{
    constexpr int maximumTextLength = 32;
    constexpr double stepSize = 0.1;

    const auto readBack = parameter.getText (parameter.getValueForText (text), maximumTextLength);

    if (readBack.equalsIgnoreCase (text))
        return true;

    // A switch may read back as words: 1 could come back as "On", which counts as 0 and would fail
    // the numeric test below.
    if (parameter.isDiscrete())
        return text == "0" || text == "1";

    // If "6" reads back as "6.0 dB" the difference is 0 and it passes; if "100" is clamped to
    // "24.0 dB" the difference is 76 and it fails. A digit is required because a lone "-" would
    // count as 0.
    return text.containsOnly ("+-.0123456789") && text.containsAnyOf ("0123456789")
           && std::abs (readBack.getDoubleValue() - text.getDoubleValue()) < stepSize;
}
} // namespace

std::unique_ptr<juce::AudioPluginInstance> loadPlugin()
{
    const auto path = moduleFile().getFullPathName();

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, path);

    if (! descriptions.isEmpty())
        if (auto plugin = format.createInstanceFromDescription (*descriptions.getFirst(), 0.0, 0))
            return plugin;

    throw HostError ("Cannot load the module " + path);
}

void preparePlugin (juce::AudioPluginInstance& plugin, const juce::AudioChannelSet& layout, double rate, int blockSize)
{
    if (! plugin.setBusesLayout ({ { layout }, { layout } }))
        throw HostError ("The plug-in refuses the layout " + layout.getDescription());

    plugin.prepareToPlay (rate, blockSize);
}

juce::AudioProcessorParameter& findParameter (juce::AudioPluginInstance& plugin, const juce::String& name)
{
    constexpr int maximumNameLength = 32;
    juce::StringArray names;

    for (auto* parameter : plugin.getParameters())
        names.add (parameter->getName (maximumNameLength));

    // The names are in the order of the parameters, so one index fits both; a miss gives -1, for
    // which the array returns null.
    if (auto* parameter = plugin.getParameters()[names.indexOf (name, true)])
        return *parameter;

    throw HostError ("Unknown parameter " + name.quoted() + "; there are " + names.joinIntoString (", "));
}

void setParameter (juce::AudioPluginInstance& plugin, const juce::String& name, const juce::String& text)
{
    auto& parameter = findParameter (plugin, name);

    if (! isUnderstood (parameter, text))
        throw HostError (name + " cannot be set to " + text.quoted());

    parameter.setValueNotifyingHost (parameter.getValueForText (text));
}
} // namespace k47::host
