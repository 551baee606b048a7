/*
 * Turns the command line into an Options value in one pass from left to right, and supplies the
 * help text. An option that needs a value consumes the following argument through takeValue, which
 * moves the loop's index on. A later --out or --layout replaces an earlier one, while --set
 * accumulates in order. Parameter and layout names are not checked here.
 */
#include "tools/host/Options.h"

#include "tools/host/HostError.h"
#include "tools/host/Programme.h"

namespace k47::host
{
namespace
{
juce::File toFile (const juce::String& path)
{
    // An absolute path is kept as it is by getChildFile.
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

Options::Setting toSetting (const juce::String& text)
{
    // Only the first equals sign splits: "A=B=C" gives the name A and the value B=C.
    const auto equalsSign = text.indexOfChar ('=');

    if (equalsSign < 0)
        throw HostError ("--set takes NAME=VALUE, not " + text.quoted());

    return { text.substring (0, equalsSign), text.substring (equalsSign + 1) };
}
} // namespace

Options parseOptions (const juce::StringArray& arguments)
{
    Options options;

    for (int index = 0; index < arguments.size(); ++index)
    {
        const auto& argument = arguments[index];

        const auto takeValue = [&]
        {
            // Past the end the array yields an empty string, so a missing value and an empty one
            // are refused alike.
            if (arguments[++index].isEmpty())
                throw HostError (argument + " needs a value");

            return arguments[index];
        };

        if (argument == "--out")
            options.output = toFile (takeValue());
        else if (argument == "--set")
            options.settings.push_back (toSetting (takeValue()));
        else if (argument == "--layout")
            options.layoutName = takeValue();
        else if (argument == "--help" || argument == "-h")
            options.wantsHelp = true;
        else if (argument.startsWithChar ('-') || options.input.has_value())
            throw HostError ("Unexpected argument " + argument.quoted() + "; try --help");
        else
            options.input = toFile (argument);
    }

    return options;
}

juce::String helpText()
{
    return R"(Usage: k47_host [AUDIO-FILE] [--out WAV-FILE] [--set NAME=VALUE]... [--layout NAME]

Loops the file, or a demo, through the built VST3 module and shows the plug-in's editor.

  --out WAV-FILE    render once instead, with the latency compensated; needs no display
  --set NAME=VALUE  set a parameter, as in --set Gain=6 or --set Bypass=On
  --layout NAME     )"
           + layoutNames();
}
} // namespace k47::host
