#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace k47
{
/** What the user is told when something could not be done. */
struct Warning
{
    juce::String title, message;
};

/** Opens a message box with an OK button, and returns at once. */
inline void showWarning (const Warning& warning)
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, juce::translate (warning.title),
                                            juce::translate (warning.message));
}
} // namespace k47
