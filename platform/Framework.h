#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Everything that differs between JUCE 7 and JUCE 8 is in this header, but for the measuring of fonts in Typefaces.cpp.

namespace k47
{
/** A text from a literal that holds characters beyond ASCII. */
inline juce::String utf8 (const char* literal)
{
    return juce::String::fromUTF8 (literal);
}

#if JUCE_MAJOR_VERSION >= 8
// The framework's own, named here so that lookup of the unqualified name in its containers finds only the one.
using juce::exactlyEqual;
#else
/** For the places where == on floating-point values is meant. JUCE 8 warns of the operator; JUCE 7 lacks this. */
template <typename Number>
constexpr bool exactlyEqual (Number a, Number b) noexcept
{
    return std::equal_to<Number>() (a, b);
}
#endif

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
