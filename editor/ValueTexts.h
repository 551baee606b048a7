#pragma once

#include <juce_core/juce_core.h>

// How the editor writes its numbers.

namespace k47
{
/** "-14.2", "0.0", "3.5". */
juce::String oneDecimalText (double value);

/** The same for a value in steps of 0.1, which leave zero a hair off: it must not read "-0.0". */
juce::String steppedValueText (double value);

/** "+1.5 dB", "0.0 dB", "-3.0 dB". */
juce::String knobDecibelText (double decibels);

/** A whole number; halves go to the even neighbour. */
juce::String knobPercentText (double percent);

/** "−6.0" with a true minus sign, or "1.5"; never less than the level of silence. */
juce::String inputPeakText (float decibels);

/** "+1.2", or "−1.2" with a true minus sign; empty while there is no difference to show. */
juce::String matchDeltaText (float decibels);

/** "+0.50", "-0.25". */
juce::String correlationText (float correlation);
} // namespace k47
