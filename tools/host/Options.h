#pragma once

#include <juce_core/juce_core.h>

namespace k47::host
{
struct Options
{
    struct Setting
    {
        juce::String name, value;
    };

    std::optional<juce::File> input, output;
    juce::String layoutName;
    std::vector<Setting> settings;
    bool wantsHelp = false;
};

/** Relative paths start at the working directory. Throws a HostError. */
Options parseOptions (const juce::StringArray& arguments);

juce::String helpText();
} // namespace k47::host
