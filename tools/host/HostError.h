#pragma once

#include <juce_core/juce_core.h>

namespace k47::host
{
/** Ends the run. The message is the one line that the user sees. */
struct HostError final : std::runtime_error
{
    explicit HostError (const juce::String& message) : runtime_error (message.toStdString()) {}
};
} // namespace k47::host
