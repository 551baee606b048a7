#pragma once

/** The product's identity, as the plug-in settings in targets/ give it. */
namespace k47::product
{
inline constexpr auto name = JucePlugin_Name;
inline constexpr auto maker = JucePlugin_Manufacturer;
inline constexpr auto version = JucePlugin_VersionString;
} // namespace k47::product
