#pragma once

#include "platform/FrameworkGui.h"

namespace k47
{
/** What the user is told when something could not be done. */
struct Warning
{
    juce::String title, message;
};

/** Opens a message box with an OK button, and returns at once. The callback, though it does nothing, is what keeps
    the box from waiting for its answer in a loop of its own where the framework may run one.
*/
inline void showWarning (const Warning& warning)
{
    juce::AlertWindow::showAsync (
        makeWarningOptions (juce::translate (warning.title), juce::translate (warning.message)), [] (int) {});
}
} // namespace k47
