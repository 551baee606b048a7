/*
 * Turns a speaker layout into what the processing needs: the channel numbers with and without LFE,
 * a short display name, and a map from speaker positions to channels. That map drives the
 * fold-down to 5.1, which mixes by fixed tables of routes. A map holds channel numbers of one
 * layout, so it must be built again when the layout of the source buffer changes.
 */
#include "engine/dsp/ChannelMaps.h"

#include <numbers>
#include <span>

namespace k47
{
namespace
{
using Set = juce::AudioChannelSet;
using Slot = ChannelSlotMap::Slot;

// Indexed by Slot, so the order must follow that enum. Swapping two entries still compiles, but
// sends speakers to the wrong fold channels.
constexpr std::array<Set::ChannelType, Slot::numSlots> slotTypes {
    Set::left,
    Set::right,
    Set::centre,
    Set::LFE,
    Set::leftSurround,
    Set::rightSurround,
    Set::leftSurroundSide,
    Set::rightSurroundSide,
    Set::leftSurroundRear,
    Set::rightSurroundRear,
    Set::topFrontLeft,
    Set::topFrontRight,
    Set::topSideLeft,
    Set::topSideRight,
    Set::topRearLeft,
    Set::topRearRight,
    Set::wideLeft,
    Set::wideRight,
};

struct Route
{
    Slot from, to;
    double gain;
};

constexpr double halfPower = std::numbers::sqrt2 / 2.0;

constexpr Route directRoutes[] {
    { Slot::left, Slot::left, 1.0 },
    { Slot::right, Slot::right, 1.0 },
    { Slot::centre, Slot::centre, 1.0 },
    { Slot::lfe, Slot::lfe, 1.0 },
    { Slot::leftSurround, Slot::leftSurround, 1.0 },
    { Slot::rightSurround, Slot::rightSurround, 1.0 },
};

constexpr Route sideAndRearRoutes[] {
    { Slot::leftSurroundSide, Slot::leftSurround, 1.0 },
    { Slot::leftSurroundRear, Slot::leftSurround, 1.0 },
    { Slot::rightSurroundSide, Slot::rightSurround, 1.0 },
    { Slot::rightSurroundRear, Slot::rightSurround, 1.0 },
};

// A top side channel is split between front and surround: 0.5 squared twice gives 0.5, the same
// total power as one route at halfPower. Nothing is scaled down afterwards, so equal full-scale
// signals in left and top front left sum to about 1.71.
constexpr Route heightAndWideRoutes[] {
    { Slot::topFrontLeft, Slot::left, halfPower },
    { Slot::topFrontRight, Slot::right, halfPower },
    { Slot::topRearLeft, Slot::leftSurround, halfPower },
    { Slot::topRearRight, Slot::rightSurround, halfPower },
    { Slot::topSideLeft, Slot::left, 0.5 },
    { Slot::topSideLeft, Slot::leftSurround, 0.5 },
    { Slot::topSideRight, Slot::right, 0.5 },
    { Slot::topSideRight, Slot::rightSurround, 0.5 },
    { Slot::wideLeft, Slot::left, halfPower },
    { Slot::wideRight, Slot::right, halfPower },
};
} // namespace

ChannelInfo makeChannelInfo (const juce::AudioChannelSet& layout)
{
    ChannelInfo info;

    // The counter before its increment is the channel's index. For 5.1, LFE gets { 3 } and the
    // others { 0, 1, 2, 4, 5 }.
    for (const auto type : layout.getChannelTypes())
        (type == Set::LFE || type == Set::LFE2 ? info.lfeChannels : info.nonLfeChannels)
            .push_back (info.totalChannels++);

    return info;
}

ChannelInfo makeIdentityChannelInfo (int numChannels)
{
    return makeChannelInfo (Set::discreteChannels (std::max (numChannels, 0)));
}

const char* findSupportedLayoutName (const juce::AudioChannelSet& layout)
{
    const std::pair<Set, const char*> namedLayouts[] {
        { Set::mono(), "MONO" },
        { Set::stereo(), "STEREO" },
        { Set::createLCR(), "LCR" },
        { Set::quadraphonic(), "QUAD" },
        { Set::create5point1(), "5.1" },
        { Set::create7point1(), "7.1" },
        { Set::create5point1point2(), "5.1.2" },
        { Set::create5point1point4(), "5.1.4" },
        { Set::create7point1point2(), "7.1.2" },
        { Set::create7point1point4(), "7.1.4" },
    };

    for (const auto& [set, name] : namedLayouts)
        if (layout == set)
            return name;

    // Hosts disagree on which speakers make up 9.1.6.
    constexpr int numChannelsOf916 = 16;
    // Any 16 channels pass if one of them is LFE; LFE2 alone does not count.
    return layout.size() == numChannelsOf916 && layout.getChannelIndexForType (Set::LFE) >= 0 ? "9.1.6" : nullptr;
}

juce::String describeLayout (const juce::AudioChannelSet& layout)
{
    if (layout.size() == 0)
        return "-";

    if (const auto* name = findSupportedLayoutName (layout))
        return name;

    const auto info = makeChannelInfo (layout);
    return juce::String (info.numNonLfe()) + "." + juce::String (info.lfeChannels.size()) + " ("
           + juce::String (info.totalChannels) + "ch)";
}

//==============================================================================
ChannelSlotMap mapChannelSlots (const juce::AudioChannelSet& layout)
{
    ChannelSlotMap slots;
    // JUCE returns -1 for a speaker that the layout lacks, which is the value of absent.
    std::ranges::transform (slotTypes, slots.channels.begin(),
                            [&layout] (auto type) { return layout.getChannelIndexForType (type); });
    return slots;
}

bool hasChannelsBeyondFivePointOne (const juce::AudioChannelSet& layout)
{
    const auto slots = mapChannelSlots (layout);
    // The first six slots are the fold channels themselves. A speaker without a slot, such as the
    // centre surround of 6.1, does not count here, and the fold leaves it out.
    return std::any_of (slots.channels.begin() + numFoldChannels, slots.channels.end(),
                        [] (int channel) { return channel != ChannelSlotMap::absent; });
}

// The destination needs at least six channels and must not share memory with the source, since it
// is cleared before the source is read.
void foldToFivePointOne (const juce::AudioBuffer<double>& source,
                         juce::AudioBuffer<double>& destination,
                         const ChannelSlotMap& slots,
                         int numSamples) noexcept
{
    const auto add = [&] (std::span<const Route> routes)
    {
        for (const auto& route : routes)
            if (slots.has (route.from))
                juce::FloatVectorOperations::addWithMultiply (destination.getWritePointer (route.to),
                                                              source.getReadPointer (slots.channels[route.from]),
                                                              route.gain, numSamples);
    };

    // The routes only add, so old samples must go first. This also leaves silence in a channel
    // that no route feeds, such as the centre for a stereo source.
    for (int channel = 0; channel < numFoldChannels; ++channel)
        juce::FloatVectorOperations::clear (destination.getWritePointer (channel), numSamples);

    add (directRoutes);

    // Side and rear stand in for plain surrounds only where the layout has neither of those. In
    // 7.1, left surround becomes side plus rear, both at full gain.
    if (! slots.has (Slot::leftSurround) && ! slots.has (Slot::rightSurround))
        add (sideAndRearRoutes);

    add (heightAndWideRoutes);
}
} // namespace k47
