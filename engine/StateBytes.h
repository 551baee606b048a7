#pragma once

#include <juce_core/juce_core.h>

// The bytes of a saved state, which are also the content of a preset file: "VC2!", a length, one line of XML, a zero.

namespace k47
{
inline constexpr size_t maxStateBytes = 1 << 20;

juce::MemoryBlock toStateBytes (const juce::XmlElement& xml);

/** Whether the bytes keep to the size, and to the limits on what the XML in them holds, that parseStateBytes puts on
    a state. Whatever the plug-in saves must, or a restore would refuse it.
*/
bool isWithinStateLimits (const juce::MemoryBlock& bytes);

/** Null for bytes that are not a state. They may come from anywhere, so use this, never getXmlFromBinary itself. */
std::unique_ptr<juce::XmlElement> parseStateBytes (const juce::MemoryBlock& bytes);

/** The content of a preset file; empty if it cannot be read or is too large to be a state. */
juce::MemoryBlock readStateBytes (const juce::File& file);
} // namespace k47
