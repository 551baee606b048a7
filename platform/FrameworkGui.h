#pragma once

#include "platform/Framework.h"

#include <juce_gui_basics/juce_gui_basics.h>

// What differs between JUCE 7 and JUCE 8 in the fonts and the windows. Only the editor and the browser include this.

namespace k47
{
/** A plain font in the given typeface, or in the default one if that is null. */
inline juce::Font makeFont (const juce::Typeface::Ptr& typeface, float height)
{
#if JUCE_MAJOR_VERSION >= 8
    return juce::Font ((typeface != nullptr ? juce::FontOptions (typeface) : juce::FontOptions()).withHeight (height));
#else
    return (typeface != nullptr ? juce::Font (typeface) : juce::Font()).withHeight (height);
#endif
}

/** A message box with a warning icon, the title, the message and one button, "OK". */
inline juce::MessageBoxOptions makeWarningOptions (const juce::String& title, const juce::String& message)
{
#if JUCE_MAJOR_VERSION >= 8
    return juce::MessageBoxOptions::makeOptionsOk (juce::MessageBoxIconType::WarningIcon, title, message);
#else
    return juce::MessageBoxOptions()
        .withIconType (juce::MessageBoxIconType::WarningIcon)
        .withTitle (title)
        .withMessage (message)
        .withButton (TRANS ("OK"));
#endif
}
} // namespace k47
