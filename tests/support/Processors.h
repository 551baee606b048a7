#pragma once

#include "engine/PluginProcessor.h"
#include "tests/support/Signals.h"

namespace k47::test
{
/** A processor as that wrapper would make it, not yet prepared. */
std::unique_ptr<PluginProcessor>
makeProcessor (juce::AudioProcessor::WrapperType wrapper = juce::AudioProcessor::wrapperType_VST3);

std::unique_ptr<PluginProcessor>
makePreparedProcessor (const juce::AudioChannelSet& layout = juce::AudioChannelSet::stereo(),
                       double rate = defaultRate,
                       int blockSize = 512);

/** False if the layout is refused. */
bool prepare (juce::AudioProcessor& processor,
              const juce::AudioChannelSet& layout,
              double rate = defaultRate,
              int blockSize = 512);

// Plain values: dB, percent, or 0 and 1.
void setParameter (PluginProcessor& processor, const char* id, float value);
float getParameter (const PluginProcessor& processor, const char* id);

juce::MemoryBlock saveState (juce::AudioProcessor& processor);

/** State bytes around any text, well-formed or not. */
juce::MemoryBlock makeStateBytes (const std::string& text);

/** One layout of each kind that the plug-in accepts. */
std::vector<juce::AudioChannelSet> acceptedLayouts();

/** A transport whose position the test sets. */
struct Transport final : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    PositionInfo position;
};
} // namespace k47::test
