/*
 * Keeps the player running by one of two drivers. If an audio device opens, its callback pulls
 * from the player through a resampler; otherwise a thread pulls blocks by the steady clock and
 * drops the sound. The constructor starts just one of them, since the player allows one pulling
 * thread at a time.
 */
#include "tools/host/Playback.h"

namespace k47::host
{
namespace
{
void playByTheClock (const std::stop_token& stop, Player& player)
{
    const auto blockDuration = std::chrono::duration_cast<std::chrono::steady_clock::duration> (
        std::chrono::duration<double> (Player::blockSize / player.getRate()));
    juce::AudioBuffer<float> unheard (1, Player::blockSize);

    // Due times are added up rather than measured from each wake-up, so delays do not accumulate.
    // At 48000 Hz a block lasts 512 / 48000 s, about 10.7 ms.
    for (auto due = std::chrono::steady_clock::now(); ! stop.stop_requested(); due += blockDuration)
    {
        std::this_thread::sleep_until (due);
        player.getNextAudioBlock (juce::AudioSourceChannelInfo (unheard));
    }
}
} // namespace

Playback::Playback (Player& player) : atDeviceRate (&player, false, numSpeakers)
{
    juce::AudioDeviceManager::AudioDeviceSetup preferred;
    preferred.sampleRate = player.getRate();
    devices.initialise (0, numSpeakers, nullptr, true, {}, &preferred);

    if (auto* device = devices.getCurrentAudioDevice())
    {
        // Source frames per device frame: 48000 Hz on a 44100 Hz device gives about 1.088.
        atDeviceRate.setResamplingRatio (player.getRate() / device->getCurrentSampleRate());
        deviceCallback.setSource (&atDeviceRate);
        devices.addAudioCallback (&deviceCallback);
    }
    else
    {
        clock = std::jthread (playByTheClock, std::ref (player));
    }
}

Playback::~Playback()
{
    // Ends the callbacks before the members they use are destroyed; the clock thread is stopped
    // and joined by its own destructor.
    devices.removeAudioCallback (&deviceCallback);
}

juce::String Playback::getDescription() const
{
    if (const auto* device = devices.getCurrentAudioDevice())
        return "Playing on " + device->getName();

    return "No audio device: playing by the clock";
}
} // namespace k47::host
