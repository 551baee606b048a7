#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The built module, reached only through the VST3 interface. Message thread only; failures throw a HostError.

namespace k47::host
{
std::unique_ptr<juce::AudioPluginInstance> loadPlugin();

/** Sets the same layout for input and output, and starts the processing. */
void preparePlugin (juce::AudioPluginInstance& plugin, const juce::AudioChannelSet& layout, double rate, int blockSize);

/** The name may be in any letter case. */
juce::AudioProcessorParameter& findParameter (juce::AudioPluginInstance& plugin, const juce::String& name);

/** Takes a plain number or the plug-in's own text for a value: "6", "6.0 dB", "On". */
void setParameter (juce::AudioPluginInstance& plugin, const juce::String& name, const juce::String& text);
} // namespace k47::host
