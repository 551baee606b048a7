#pragma once

#include <juce_core/juce_core.h>

namespace k47::test
{
/** Puts a file's or a folder's time of last change a day back, as a crash long ago would have left it. */
void makeADayOld (const juce::File& entry);
} // namespace k47::test
