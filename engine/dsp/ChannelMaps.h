#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace k47
{
/** Which channels of a layout are LFE. The gain stages and the loudness readings leave those out. */
struct ChannelInfo
{
    int numNonLfe() const noexcept { return static_cast<int> (nonLfeChannels.size()); }

    int totalChannels = 0;
    std::vector<int> nonLfeChannels, lfeChannels;
};

ChannelInfo makeChannelInfo (const juce::AudioChannelSet& layout);

/** So many channels, none of them LFE. */
ChannelInfo makeIdentityChannelInfo (int numChannels);

/** The short name of a layout that the plug-in accepts; null for any other. */
const char* findSupportedLayoutName (const juce::AudioChannelSet& layout);

/** The short name of any layout: "STEREO", "7.1.4", "6.1 (7ch)", or "-" for an empty one. */
juce::String describeLayout (const juce::AudioChannelSet& layout);

/** The channel that the stereo meters take for the right one: the second, or the only one. */
inline int rightChannelOf (const juce::AudioBuffer<double>& buffer) noexcept
{
    return buffer.getNumChannels() > 1 ? 1 : 0;
}

//==============================================================================
/** For each speaker position that the 5.1 fold-down knows, the channel that carries it. */
struct ChannelSlotMap
{
    /** The first six are also the channels of the fold-down. */
    enum Slot
    {
        left,
        right,
        centre,
        lfe,
        leftSurround,
        rightSurround,
        leftSurroundSide,
        rightSurroundSide,
        leftSurroundRear,
        rightSurroundRear,
        topFrontLeft,
        topFrontRight,
        topSideLeft,
        topSideRight,
        topRearLeft,
        topRearRight,
        wideLeft,
        wideRight,
        numSlots
    };

    static constexpr int absent = -1;

    ChannelSlotMap() { channels.fill (absent); }

    bool has (Slot slot) const noexcept { return channels[slot] != absent; }

    std::array<int, numSlots> channels;
};

inline constexpr int numFoldChannels = 6;

ChannelSlotMap mapChannelSlots (const juce::AudioChannelSet& layout);

/** Whether the layout has a side, rear, height or wide channel, so that folding it down changes something. */
bool hasChannelsBeyondFivePointOne (const juce::AudioChannelSet& layout);

/** Writes the first samples of the destination's six channels: L, R, C, LFE, Ls, Rs. */
void foldToFivePointOne (const juce::AudioBuffer<double>& source,
                         juce::AudioBuffer<double>& destination,
                         const ChannelSlotMap& slots,
                         int numSamples) noexcept;
} // namespace k47
