#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <numbers>

namespace k47::test
{
using Audio = juce::AudioBuffer<double>;

inline constexpr double defaultRate = 48000.0;

/** Audio whose samples are given by signal (channel, time in seconds). */
template <typename Signal>
Audio makeAudio (int numChannels, double seconds, Signal signal, double rate = defaultRate)
{
    Audio audio (numChannels, juce::roundToInt (seconds * rate));

    for (int channel = 0; channel < numChannels; ++channel)
        for (int frame = 0; frame < audio.getNumSamples(); ++frame)
            audio.setSample (channel, frame, signal (channel, frame / rate));

    return audio;
}

inline double sineAt (double hertz, double seconds)
{
    return std::sin (2.0 * std::numbers::pi * hertz * seconds);
}

inline Audio makeSine (int numChannels, double seconds, double amplitude, double hertz = 997.0)
{
    return makeAudio (numChannels, seconds, [=] (int, double t) { return amplitude * sineAt (hertz, t); });
}

inline Audio makeSilence (int numChannels, double seconds)
{
    return makeSine (numChannels, seconds, 0.0);
}

inline Audio makeConstant (int numChannels, double seconds, double value)
{
    return makeAudio (numChannels, seconds, [value] (int, double) { return value; });
}

template <typename Sample>
bool isFinite (const juce::AudioBuffer<Sample>& audio)
{
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        if (! std::all_of (audio.getArrayOfReadPointers()[channel],
                           audio.getArrayOfReadPointers()[channel] + audio.getNumSamples(),
                           [] (Sample sample) { return std::isfinite (sample); }))
            return false;

    return true;
}

/** Two tones and four hard clicks a second, different in each channel. It peaks near +3 dBFS. */
inline double programme (int channel, double t)
{
    const auto sinceClick = std::fmod (t, 0.25);
    return 0.3 * sineAt (110.0 + 37.0 * channel, t) + 0.1 * sineAt (2500.0 + 410.0 * channel, t)
           + 1.2 * std::exp (-200.0 * sinceClick) * sineAt (6000.0 + 500.0 * channel, sinceClick);
}

/** Four seconds of the programme, quiet, loud and moderate: the input that tests/data holds the output for. */
inline Audio makeReferenceInput (int numChannels, double rate)
{
    const auto signal = [] (int channel, double t) {
        return (t < 1.0 ? 0.1 : t < 3.0 ? 1.0 : 0.25) * programme (channel, t);
    };
    return makeAudio (numChannels, 4.0, signal, rate);
}

/** Sends audio through a processor in blocks, as a host does, and returns the output. */
template <typename Processor, typename Sample>
juce::AudioBuffer<Sample> render (Processor& processor, juce::AudioBuffer<Sample> audio, int blockSize = 512)
{
    juce::MidiBuffer midi;

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        juce::AudioBuffer<Sample> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                         std::min (blockSize, audio.getNumSamples() - start));
        processor.processBlock (block, midi);
    }

    return audio;
}
} // namespace k47::test
