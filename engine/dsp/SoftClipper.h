#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace k47
{
/** Holds every sample of every channel under the ceiling, through a knee 0.2 dB wide. It has no memory, and costs
    one comparison for a sample below the knee.
*/
class SoftClipper
{
public:
    void setCeiling (float newCeilingDb) noexcept { ceilingDb = newCeilingDb; }
    void process (juce::AudioBuffer<double>& buffer, int numSamples) const noexcept;

private:
    static constexpr double kneeWidthDb = 0.2;

    float ceilingDb = -1.0f;
};
} // namespace k47
