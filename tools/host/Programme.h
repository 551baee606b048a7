#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// The audio that the host plays. Failures throw a HostError.

namespace k47::host
{
/** The demo's tempo, which the transport reports for files too. */
inline constexpr double tempoBpm = 120.0;

struct Programme
{
    juce::AudioBuffer<float> audio; ///< the channels are in the layout's order
    double rate;
    juce::AudioChannelSet layout;
};

/** "mono, stereo, ... 9.1.6". */
juce::String layoutNames();

/** Sixteen seconds of drums, bass and chords that swell, break down and return. No layout name means stereo. */
Programme makeDemo (const juce::String& layoutName);

/** No layout name means the usual layout for the file's number of channels. */
Programme readProgramme (const juce::File& file, const juce::String& layoutName);

/** As 32-bit floats. */
void writeWav (const Programme& programme, const juce::File& file);
} // namespace k47::host
