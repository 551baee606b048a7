#pragma once

#include <juce_events/juce_events.h>

namespace k47
{
/** Starts the framework for a program with a main function of its own. Not for the plug-in. */
class ScopedApplication
{
public:
    ScopedApplication()
    {
#if JUCE_LINUX
        // Without a window manager, opening a window causes harmless X errors. The framework keeps them from ending
        // the process only in an application, which it knows by this function.
        juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
#endif
    }

private:
    juce::ScopedJuceInitialiser_GUI framework;
};
} // namespace k47
