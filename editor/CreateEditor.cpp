#include "engine/PluginProcessor.h"

namespace k47
{
// Defined on this side so that the engine includes no editor header.
juce::AudioProcessorEditor* PluginProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}
} // namespace k47
