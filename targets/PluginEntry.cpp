#include "engine/PluginProcessor.h"

/** What the VST3 and AAX wrappers call when a host asks for an instance. The wrapper owns the result. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new k47::PluginProcessor();
}
