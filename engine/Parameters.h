/*
 * Describes the plug-in's parameters in one constant table, with lookups that can run at compile
 * time. PluginProcessor builds its layout and registers its listeners from the same table, and
 * createParameter turns a row into a JUCE parameter. A new row whose value is to be mirrored also
 * needs an entry in PluginProcessor::findMirror.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace k47
{
/** Hosts and saved states refer to the parameters by these IDs: they must never change. */
namespace ParameterId
{
inline constexpr auto gain = "qx_k47_gain_s";
inline constexpr auto composure = "qx_k47_composure_s";
inline constexpr auto grip = "qx_k47_grip_s";
inline constexpr auto energy = "qx_k47_energy_s";
inline constexpr auto foresight = "qx_k47_foresight_s";
inline constexpr auto ceiling = "qx_k47_ceiling_s";
inline constexpr auto trim = "qx_k47_trim_s";
inline constexpr auto bypass = "qx_k47_bypass_btn";
inline constexpr auto match = "qx_k47_match_btn";
} // namespace ParameterId

// One row of the table. The strings are not owned, so they must outlive the row, as literals do.
struct ParameterInfo
{
    enum class Kind
    {
        decibels,
        percent,
        onOff
    };

    const char* id;
    const char* name;
    Kind kind;
    // In the unit of the kind. For a switch createParameter uses just the default, and the limits
    // of 0 and 1 have no effect there.
    float minimum, maximum, defaultValue;
};

/** The host parameters, in the order in which the host lists them. */
inline constexpr auto parameterTable = std::to_array<ParameterInfo> ({
    { ParameterId::gain, "Gain", ParameterInfo::Kind::decibels, -12.0f, 12.0f, 0.0f },
    { ParameterId::composure, "Composure", ParameterInfo::Kind::percent, 0.0f, 100.0f, 50.0f },
    { ParameterId::grip, "Grip", ParameterInfo::Kind::percent, 0.0f, 100.0f, 50.0f },
    { ParameterId::energy, "Energy", ParameterInfo::Kind::percent, 0.0f, 100.0f, 50.0f },
    { ParameterId::foresight, "Foresight", ParameterInfo::Kind::percent, 0.0f, 100.0f, 50.0f },
    { ParameterId::ceiling, "Ceiling", ParameterInfo::Kind::decibels, -24.0f, 0.0f, -1.0f },
    { ParameterId::trim, "Trim", ParameterInfo::Kind::decibels, -6.0f, 6.0f, 0.0f },
    { ParameterId::bypass, "Bypass", ParameterInfo::Kind::onOff, 0.0f, 1.0f, 0.0f },
    { ParameterId::match, "Match", ParameterInfo::Kind::onOff, 0.0f, 1.0f, 0.0f },
});

/** Null for an ID that is not in the table. */
constexpr const ParameterInfo* findParameterInfo (std::string_view id) noexcept
{
    // The string_view makes this a comparison of characters, not of pointers, so an ID from any
    // source can match.
    for (const auto& info : parameterTable)
        if (id == info.id)
            return &info;

    return nullptr;
}

consteval float defaultValueOf (std::string_view id)
{
    // An unknown ID would dereference null, which a constant expression may not do. Because the
    // function is consteval, a mistyped ID therefore fails to compile.
    return findParameterInfo (id)->defaultValue;
}

constexpr bool isSwitchOn (float value) noexcept
{
    // Exactly 0.5 counts as off, and so does a value that is not a number, since the comparison is
    // then false.
    return value > 0.5f;
}

std::unique_ptr<juce::RangedAudioParameter> createParameter (const ParameterInfo& info);
} // namespace k47
