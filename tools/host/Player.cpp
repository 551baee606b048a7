/*
 * Cuts each request into pieces, runs them through the plug-in and copies the result out, wrapping
 * around at the end of the audio. The position advances only after processBlock, so the play head
 * reports the start of the piece at hand. The audio must hold at least one frame, as the position
 * wraps by its length. render takes the same path for a single pass.
 */
#include "tools/host/Player.h"

namespace k47::host
{
Player::Player (juce::AudioProcessor& pluginToUse, const juce::AudioBuffer<float>& audioToLoop)
    : plugin (pluginToUse), audio (audioToLoop), block (audio.getNumChannels(), blockSize)
{
    plugin.setPlayHead (this);
}

Player::~Player()
{
    plugin.setPlayHead (nullptr);
}

void Player::getNextAudioBlock (const juce::AudioSourceChannelInfo& destination)
{
    for (int done = 0; done < destination.numSamples; done += block.getNumSamples())
    {
        // With 1000 frames of audio and 1200 wanted from position 0, the pieces are 512, 488 and
        // 200, so none crosses the loop point.
        processNext (std::min ({ blockSize, destination.numSamples - done, audio.getNumSamples() - position }));

        for (int channel = 0; channel < destination.buffer->getNumChannels(); ++channel)
            destination.buffer->copyFrom (channel, destination.startSample + done, block,
                                          std::min (channel, block.getNumChannels() - 1), 0, block.getNumSamples());
    }
}

void Player::processNext (int numFrames)
{
    // Reuses the memory allocated in the constructor, as no piece exceeds blockSize.
    block.setSize (audio.getNumChannels(), numFrames, false, false, true);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        block.copyFrom (channel, 0, audio, channel, position, numFrames);

    plugin.processBlock (block, midi);
    position = (position + numFrames) % audio.getNumSamples();
}

juce::Optional<juce::AudioPlayHead::PositionInfo> Player::getPosition() const
{
    PositionInfo info;
    info.setIsPlaying (true);
    info.setBpm (tempoBpm);
    info.setTimeInSamples (position);
    return info;
}

Programme render (juce::AudioProcessor& plugin, Programme programme)
{
    auto& audio = programme.audio;
    const auto length = audio.getNumSamples();
    const auto latency = plugin.getLatencySamples();

    // The added silence pushes out the last delayed frames: with 48000 frames and a latency of
    // 100, 48100 are processed and frames 100 to 48099 are kept. Exactly that length is pulled, so
    // the audio does not loop.
    audio.setSize (audio.getNumChannels(), length + latency, true, true);
    juce::AudioBuffer<float> delayed (audio.getNumChannels(), audio.getNumSamples());
    Player (plugin, audio).getNextAudioBlock (juce::AudioSourceChannelInfo (delayed));

    audio.setSize (audio.getNumChannels(), length);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        audio.copyFrom (channel, 0, delayed, channel, latency, length);

    return programme;
}
} // namespace k47::host
