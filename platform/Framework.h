#pragma once

#include <juce_graphics/juce_graphics.h>

// Everything that differs between JUCE 7 and JUCE 8 is in this header, but for the measuring of fonts in Typefaces.cpp.

namespace k47
{
/** A text from a literal that holds characters beyond ASCII. */
inline juce::String utf8 (const char* literal)
{
    return juce::String::fromUTF8 (literal);
}

/** For the places where == on floating-point values is meant. JUCE 8 warns of the operator; JUCE 7 lacks this. */
template <typename Number>
constexpr bool exactlyEqual (Number a, Number b) noexcept
{
    return std::equal_to<Number>() (a, b);
}

/** A plain font in the given typeface, or in the default one if that is null. */
inline juce::Font makeFont (const juce::Typeface::Ptr& typeface, float height)
{
#if JUCE_MAJOR_VERSION >= 8
    return juce::Font ((typeface != nullptr ? juce::FontOptions (typeface) : juce::FontOptions()).withHeight (height));
#else
    return (typeface != nullptr ? juce::Font (typeface) : juce::Font()).withHeight (height);
#endif
}
} // namespace k47
