/*
 * Turns the chosen phosphor and a brightness offset into colours and fonts, and tells its
 * listeners when either setting changes. The base colours are replaced when the type changes,
 * while getColourAt mixes its result anew at every call, so a new offset needs no other update.
 * Both typefaces are loaded at construction, and a change of type merely selects the other one.
 */
#include "editor/theme/PhosphorTheme.h"

#include "platform/FrameworkGui.h"
#include "platform/Typefaces.h"

#include <EmbeddedFonts.h>

namespace k47
{
namespace
{
/** The strongest channel never falls below this, so that nothing drawn disappears altogether. */
constexpr float darkestGlow = 0.06f;

constexpr float fontScale = 1.15f;
constexpr float amberFontScale = 1.18f; // its letters are small for their line height

constexpr LineExtent amberLine { 0.8f, 0.2f };
constexpr LineExtent greenLine { 0.885f, 0.242f };
} // namespace

PhosphorTheme::PhosphorTheme()
    : amberTypeface (loadTypeface (EmbeddedFonts::VT323Regular_ttf, EmbeddedFonts::VT323Regular_ttfSize, amberLine)),
      greenTypeface (loadTypeface (
          EmbeddedFonts::ShareTechMonoRegular_ttf, EmbeddedFonts::ShareTechMonoRegular_ttfSize, greenLine))
{
    // Needed here because setType returns early when asked for the type that is already set, so it
    // would never fill in the colours of the initial amber.
    applyTypeColours();
}

void PhosphorTheme::setType (PhosphorThemeType newType)
{
    if (std::exchange (type, newType) == newType)
        return;

    // The colours have to change before the listeners are called, since a listener may read them
    // at once.
    applyTypeColours();
    notifyListeners();
}

void PhosphorTheme::setIntensityOffset (float newOffset)
{
    // Clamped before the comparison, so going from 1 to 1.5 counts as no change and notifies
    // nobody.
    const auto clamped = std::clamp (newOffset, -1.0f, 1.0f);

    if (! exactlyEqual (std::exchange (intensityOffset, clamped), clamped))
        notifyListeners();
}

juce::Colour PhosphorTheme::getColourAt (float intensity) const noexcept
{
    // The highlight is recognised by its value alone, so no caller can get an ordinary mix at
    // 0.95.
    if (std::abs (intensity - Intensity::highlight) <= std::numeric_limits<float>::epsilon() * Intensity::highlight)
        return highlightColour;

    // Amber is the brighter phosphor to the eye, so its brightness range is narrower and sits lower.
    const auto shifted = isGreen() ? intensity + intensityOffset : intensity + (intensityOffset + 1.0f) * 0.8f - 1.0f;
    // At 0 this gives the dim colour and at 1 the bright one; values outside that range carry on
    // along the same line until a channel hits its limit. With an offset of 0, an intensity of 0.7
    // becomes 0.7 for green and 0.5 for amber.
    const auto mix = [shifted] (float dim, float bright)
    { return std::clamp ((bright - dim) * shifted + dim, 0.0f, 1.0f); };
    const auto scaled = [] (float red, float green, float blue, float scale)
    { return juce::Colour::fromFloatRGBA (red * scale, green * scale, blue * scale, 1.0f); };

    const auto red = mix (dimColour.getFloatRed(), brightColour.getFloatRed());
    const auto green = mix (dimColour.getFloatGreen(), brightColour.getFloatGreen());
    const auto blue = mix (dimColour.getFloatBlue(), brightColour.getFloatBlue());
    const auto strongest = std::max ({ red, green, blue });

    // All three channels are scaled by the same factor, which keeps the hue. Black has no hue to
    // scale and would mean a division by zero, so the dim colour stands in for it below.
    if (strongest > 0.0f)
        return scaled (red, green, blue, std::max (1.0f, darkestGlow / strongest));

    return scaled (dimColour.getFloatRed(), dimColour.getFloatGreen(), dimColour.getFloatBlue(), darkestGlow);
}

juce::Font PhosphorTheme::getFont (float nominalHeight) const
{
    // A nominal 20 becomes 23 in green and about 27.1 in amber.
    return getPlainFont (nominalHeight * fontScale * (isGreen() ? 1.0f : amberFontScale));
}

juce::Font PhosphorTheme::getPlainFont (float height) const
{
    return makeFont (getTypeface(), height);
}

juce::Typeface::Ptr PhosphorTheme::getTypeface() const
{
    return isGreen() ? greenTypeface : amberTypeface;
}

void PhosphorTheme::applyTypeColours()
{
    // Both ambers have a full red channel, so their red stays at 1 at any intensity and only green
    // and blue vary.
    dimColour = juce::Colour (isGreen() ? 0xff1f9f1f : 0xffffa500);
    brightColour = juce::Colour (isGreen() ? 0xff33ff33 : 0xffffc247);
    backgroundColour = juce::Colour (isGreen() ? 0xff020802 : 0xff0a0500);
    highlightColour = juce::Colour (isGreen() ? 0xffdfffe0 : 0xffffe0a0);
}

// GCC 12 does not see that the list lets go of its iterator again.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wpragmas", "-Wunknown-warning-option", "-Wdangling-pointer")

void PhosphorTheme::notifyListeners()
{
    listeners.call ([] (Listener& listener) { listener.phosphorThemeChanged(); });
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
} // namespace k47
