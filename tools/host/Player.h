#pragma once

#include "tools/host/Programme.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace k47::host
{
/** Loops audio through a prepared plug-in, under a playing transport. One thread at a time may pull from it. */
class Player final : public juce::AudioSource,
                     private juce::AudioPlayHead
{
public:
    /** The plug-in is never given more frames at once. */
    static constexpr int blockSize = 512;

    /** The plug-in and the audio must outlive the player. */
    Player (juce::AudioProcessor& plugin, const juce::AudioBuffer<float>& audio);
    ~Player() override;

    double getRate() const { return plugin.getSampleRate(); }

    /** A destination with fewer channels gets the first ones; one with more repeats the last. */
    void getNextAudioBlock (const juce::AudioSourceChannelInfo& destination) override;

    void prepareToPlay (int, double) override {}
    void releaseResources() override {}

private:
    juce::Optional<PositionInfo> getPosition() const override;
    void processNext (int numFrames);

    juce::AudioProcessor& plugin;
    const juce::AudioBuffer<float>& audio;
    juce::AudioBuffer<float> block;
    juce::MidiBuffer midi;
    int position = 0;
};

/** The programme once through a prepared plug-in, as long as it was and with the latency taken out. */
Programme render (juce::AudioProcessor& plugin, Programme programme);
} // namespace k47::host
