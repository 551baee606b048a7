#pragma once

#include <juce_graphics/juce_graphics.h>

namespace k47
{
/** The values are stored in the preferences file. */
enum class PhosphorThemeType
{
    amber = 0,
    green = 1
};

/** The intensities that the widgets ask PhosphorTheme::getColourAt for. */
namespace Intensity
{
inline constexpr float frame = 0.18f;     ///< frames, rules and separators
inline constexpr float caption = 0.3f;    ///< captions and idle text
inline constexpr float faint = 0.4f;      ///< faint marks
inline constexpr float level = 0.55f;     ///< the filled areas of meters
inline constexpr float value = 0.7f;      ///< values, hovered things and thumbs
inline constexpr float selected = 0.85f;  ///< selected faces and titles
inline constexpr float highlight = 0.95f; ///< near-white, whatever the brightness
} // namespace Intensity

/** The glow of a monochrome tube: which phosphor, how bright, and the font that goes with it.

    The editor owns one, which outlives every widget. Message thread only.
*/
class PhosphorTheme
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void phosphorThemeChanged() = 0;
    };

    PhosphorTheme();

    PhosphorThemeType getType() const noexcept { return type; }
    bool isGreen() const noexcept { return type == PhosphorThemeType::green; }
    void setType (PhosphorThemeType newType);

    /** The display's brightness, from -1 to 1. */
    float getIntensityOffset() const noexcept { return intensityOffset; }
    void setIntensityOffset (float newOffset);

    /** The opaque colour of something that glows at an intensity between 0 and 1. */
    juce::Colour getColourAt (float intensity) const noexcept;
    juce::Colour getBackgroundColour() const noexcept { return backgroundColour; }

    /** The theme's font, scaled so that a nominal height looks equally large in both typefaces. */
    juce::Font getFont (float nominalHeight) const;

    /** The theme's typeface at exactly this height. */
    juce::Font getPlainFont (float height) const;

    juce::Typeface::Ptr getTypeface() const;

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

private:
    void applyTypeColours();
    void notifyListeners();

    PhosphorThemeType type = PhosphorThemeType::amber;
    float intensityOffset = 0.0f;
    juce::Colour dimColour, brightColour, backgroundColour, highlightColour;
    juce::Typeface::Ptr amberTypeface, greenTypeface;
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PhosphorTheme)
};
} // namespace k47
