#include "tests/support/Processors.h"

namespace k47::test
{
std::unique_ptr<PluginProcessor> makeProcessor (juce::AudioProcessor::WrapperType wrapper)
{
    juce::AudioProcessor::setTypeOfNextNewPlugin (wrapper);
    auto processor = std::make_unique<PluginProcessor>();
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    return processor;
}

std::unique_ptr<PluginProcessor> makePreparedProcessor (const juce::AudioChannelSet& layout, double rate, int blockSize)
{
    auto processor = makeProcessor();

    if (! prepare (*processor, layout, rate, blockSize))
        throw std::invalid_argument ("The layout was refused: " + layout.getDescription().toStdString());

    return processor;
}

bool prepare (juce::AudioProcessor& processor, const juce::AudioChannelSet& layout, double rate, int blockSize)
{
    if (! processor.setBusesLayout ({ { layout }, { layout } }))
        return false;

    processor.setRateAndBufferSizeDetails (rate, blockSize);
    processor.prepareToPlay (rate, blockSize);
    return true;
}

void setParameter (PluginProcessor& processor, const char* id, float value)
{
    auto& parameter = *processor.parameters.getParameter (id);
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

float getParameter (const PluginProcessor& processor, const char* id)
{
    return *processor.parameters.getRawParameterValue (id);
}

juce::MemoryBlock saveState (juce::AudioProcessor& processor)
{
    juce::MemoryBlock bytes;
    processor.getStateInformation (bytes);
    return bytes;
}
} // namespace k47::test
