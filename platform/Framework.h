#pragma once

#include <juce_core/juce_core.h>

// What differs between JUCE 7 and JUCE 8 is kept in this header for the framework's core, and in FrameworkGui.h for
// its fonts and windows, which the engine has no use for. Three differences live elsewhere: the measuring of fonts
// on Windows in Typefaces.cpp, the splash screen in cmake/Compiling.cmake, and what a missing glyph looks like in
// tests/editor/ThemeTests.cpp.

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
} // namespace k47
