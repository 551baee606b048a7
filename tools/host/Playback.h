#pragma once

#include "tools/host/Player.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <thread>

namespace k47::host
{
/** While one exists the player runs in real time: its front pair to the audio device or, without one, by the clock. */
class Playback
{
public:
    explicit Playback (Player& player);
    ~Playback();

    juce::String getDescription() const;

private:
    static constexpr int numSpeakers = 2;

    juce::ResamplingAudioSource atDeviceRate;
    juce::AudioSourcePlayer deviceCallback;
    juce::AudioDeviceManager devices;
    std::jthread clock;
};
} // namespace k47::host
