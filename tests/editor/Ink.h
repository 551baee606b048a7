#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace k47::test
{
/** The pixels that glow in a snapshot, whatever their colour. */
struct Ink
{
    Ink (juce::Component& component, juce::Rectangle<int> area)
    {
        constexpr float scale = 2.0f; // so that thin strokes cover whole pixels
        const auto image = component.createComponentSnapshot (area, true, scale);

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (const auto pixel = image.getPixelAt (x, y); pixel.getBrightness() * pixel.getFloatAlpha() > 0.55f)
                    pixels.emplace_back (x, y);

        bounds =
            juce::Rectangle<int>::findAreaContainingPoints (pixels.data(), static_cast<int> (pixels.size())).toFloat()
            / scale;
    }

    explicit Ink (juce::Component& component) : Ink (component, component.getLocalBounds()) {}

    bool isBlank() const { return pixels.empty(); }
    bool operator== (const Ink& other) const { return pixels == other.pixels; }

    std::vector<juce::Point<int>> pixels;
    juce::Rectangle<float> bounds; ///< relative to the area
};
} // namespace k47::test
