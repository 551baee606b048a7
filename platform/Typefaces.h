#pragma once

#include <juce_graphics/juce_graphics.h>

namespace k47
{
/** How far a font's line reaches above and below the baseline, in ems, as its "hhea" table says. */
struct LineExtent
{
    float ascent, descent;
};

/** A typeface from the bytes of a font file, whose letters are of the same size on every system. */
juce::Typeface::Ptr loadTypeface (const char* data, int size, LineExtent line);
} // namespace k47
