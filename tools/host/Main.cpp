// A small stand-in for a DAW: see helpText.

#include "platform/ScopedApplication.h"
#include "tools/host/HostWindow.h"
#include "tools/host/HostedPlugin.h"
#include "tools/host/Options.h"
#include "tools/host/Playback.h"

#include <iostream>

namespace k47::host
{
namespace
{
juce::StringArray readArguments ([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
{
#if JUCE_WINDOWS
    return juce::JUCEApplicationBase::getCommandLineParameterArray(); // argv has only the ANSI code page
#else
    juce::StringArray arguments;

    for (int index = 1; index < argc; ++index)
        arguments.add (juce::String::fromUTF8 (argv[index]));

    return arguments;
#endif
}

/** Nothing if the editor is to be shown instead. */
std::optional<juce::File> chooseOutput (const Options& options)
{
    if (options.output.has_value() || ! juce::Desktop::getInstance().isHeadless())
        return options.output;

    std::cout << "No display: rendering instead" << std::endl;
    return juce::File::createTempFile (".wav");
}

// The order of declaration matters: on the way out the window goes first, then the playback stops
// pulling, and only then does the player detach from the plug-in. The player refers to the
// programme's audio, so the caller must keep the programme until this returns.
void playWithEditor (juce::AudioProcessor& plugin, const Programme& programme)
{
    Player player (plugin, programme.audio);
    const Playback playback (player);
    const HostWindow window (plugin);

    std::cout << playback.getDescription() << std::endl;
    juce::MessageManager::getInstance()->runDispatchLoop();
}

void run (const Options& options)
{
    if (options.wantsHelp)
    {
        std::cout << helpText() << std::endl;
        return;
    }

    // Comes before loadPlugin, so bad input is reported without loading the module.
    auto programme = options.input ? readProgramme (*options.input, options.layoutName) : makeDemo (options.layoutName);
    const auto plugin = loadPlugin();

    for (const auto& [name, value] : options.settings)
        setParameter (*plugin, name, value);

    const auto output = chooseOutput (options);
    // Comes before the preparation, so that the plug-in is prepared already knowing whether it
    // runs offline.
    plugin->setNonRealtime (output.has_value());
    preparePlugin (*plugin, programme.layout, programme.rate, Player::blockSize);

    if (output.has_value())
    {
        // The programme can be moved from because its layout and rate have already been used; the
        // other branch must keep it, as the player reads its audio in place.
        writeWav (render (*plugin, std::move (programme)), *output);
        std::cout << "Wrote " << output->getFullPathName() << std::endl;
    }
    else
    {
        playWithEditor (*plugin, programme);
    }
}
} // namespace
} // namespace k47::host

int main (int argc, char** argv)
{
    // Declared outside the try block so that it outlives everything run creates, also when an
    // exception unwinds it.
    const k47::ScopedApplication application;

    try
    {
        k47::host::run (k47::host::parseOptions (k47::host::readArguments (argc, argv)));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
