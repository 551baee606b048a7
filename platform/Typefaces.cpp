#include "platform/Typefaces.h"

namespace k47
{
#if JUCE_WINDOWS && JUCE_MAJOR_VERSION < 8
namespace
{
/** JUCE 7 has Windows measure a font, and gets the extent of its tallest letters for that of its line. At a given
    height that can make every letter a fifth smaller than elsewhere. This undoes it.
*/
class RemeasuredTypeface final : public juce::Typeface
{
public:
    RemeasuredTypeface (const Ptr& typeface, LineExtent line)
        : Typeface (typeface->getName(), typeface->getStyle()),
          original (typeface),
          emsPerHeight (line.ascent + line.descent),
          ascent (line.ascent / emsPerHeight),
          scale (1.0f / (emsPerHeight * original->getHeightToPointsFactor()))
    {
    }

    float getAscent() const override { return ascent; }
    float getDescent() const override { return 1.0f - ascent; }
    float getHeightToPointsFactor() const override { return 1.0f / emsPerHeight; }
    float getStringWidth (const juce::String& text) override { return scale * original->getStringWidth (text); }

    void getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& offsets) override
    {
        original->getGlyphPositions (text, glyphs, offsets);

        for (auto& offset : offsets)
            offset *= scale;
    }

    bool getOutlineForGlyph (int glyph, juce::Path& outline) override
    {
        const auto wasFound = original->getOutlineForGlyph (glyph, outline);
        outline.applyTransform (juce::AffineTransform::scale (scale));
        return wasFound;
    }

private:
    const Ptr original;
    const float emsPerHeight, ascent, scale;
};
} // namespace
#endif

juce::Typeface::Ptr loadTypeface (const char* data, int size, [[maybe_unused]] LineExtent line)
{
    auto typeface = juce::Typeface::createSystemTypefaceFor (data, static_cast<size_t> (size));

#if JUCE_WINDOWS && JUCE_MAJOR_VERSION < 8
    return new RemeasuredTypeface (typeface, line);
#else
    return typeface;
#endif
}
} // namespace k47
