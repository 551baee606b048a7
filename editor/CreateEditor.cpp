#include "editor/PluginEditor.h"

namespace k47
{
// Defined on this side so that the engine includes no editor header.
juce::AudioProcessorEditor* PluginProcessor::createEditor()
{
    return new PluginEditor (*this);
}
} // namespace k47
