/*
 * Makes, prepares and drives processors for the tests. A processor is first constructed for a
 * wrapper type, then given its layout, and last its rate and block size. The remaining helpers
 * translate between plain values or text and what a processor takes.
 */
#include "tests/support/Processors.h"

namespace k47::test
{
std::unique_ptr<PluginProcessor> makeProcessor (juce::AudioProcessor::WrapperType wrapper)
{
    // The base class reads this type while it is being constructed, so it is set before and
    // cleared after. Otherwise the next processor made on this thread would take it over.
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
    // The same layout goes to the one input and the one output bus. If it is refused, the
    // processor stays unprepared.
    if (! processor.setBusesLayout ({ { layout }, { layout } }))
        return false;

    // Comes first so that the processor's own getters already give the new rate and block size
    // inside prepareToPlay().
    processor.setRateAndBufferSizeDetails (rate, blockSize);
    processor.prepareToPlay (rate, blockSize);
    return true;
}

void setParameter (PluginProcessor& processor, const char* id, float value)
{
    // The id must exist, as the pointer is not checked.
    auto& parameter = *processor.parameters.getParameter (id);
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

float getParameter (const PluginProcessor& processor, const char* id)
{
    // The raw value is already in plain units, so it needs no conversion back.
    return *processor.parameters.getRawParameterValue (id);
}

juce::MemoryBlock saveState (juce::AudioProcessor& processor)
{
    juce::MemoryBlock bytes;
    processor.getStateInformation (bytes);
    return bytes;
}

juce::MemoryBlock makeStateBytes (const std::string& text)
{
    juce::MemoryOutputStream bytes;
    bytes << "VC2!";
    // The length leaves out the closing zero that is written below: "abc" gives 4 + 4 + 3 + 1 = 12
    // bytes with a length of 3.
    bytes.writeInt (static_cast<int> (text.size()));
    bytes.write (text.c_str(), text.size() + 1);
    return bytes.getMemoryBlock();
}

std::vector<juce::AudioChannelSet> acceptedLayouts()
{
    using Set = juce::AudioChannelSet;
    return { Set::mono(),
             Set::stereo(),
             Set::createLCR(),
             Set::quadraphonic(),
             Set::create5point1(),
             Set::create7point1(),
             Set::create5point1point2(),
             Set::create5point1point4(),
             Set::create7point1point2(),
             Set::create7point1point4(),
             Set::create9point1point6() };
}
} // namespace k47::test
