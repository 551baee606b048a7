/*
 * Shows the about card: a text block built once in the constructor, a drawn logo and a web link as
 * a child component. Painting reads the theme afresh each time, while the link stores its own
 * colour and font, so styleLink has to run at construction and again on every theme change. Sizes
 * are fractions of the card, apart from the link's font and the line widths.
 */
#include "editor/VersionWindowGui.h"

#include "editor/EditorLayout.h"
#include "editor/Manuals.h"
#include "platform/Framework.h"
#include "platform/Product.h"

namespace k47
{
namespace
{
// Gives a 12 px font on a card 250 px high, and 24 px on one of 500.
constexpr float fontHeightPerCardHeight = 12.0f / 250.0f;
// The four paragraphs and the blank lines between them take seven lines, which leaves three for
// wrapping.
constexpr int maxLines = 10;

juce::String describe (const PluginProcessor& processor)
{
    constexpr int systemNameLength = 7; // "Windows", without its version
    // The compiler writes this as "Mmm dd yyyy", so the last four characters used below are the
    // year.
    const juce::String buildDate (__DATE__);

    const juce::StringArray paragraphs {
        juce::String (product::name) + " v" + product::version,
        "Build date: " + buildDate,
        utf8 ("© ") + buildDate.getLastCharacters (4) + " " + product::maker,
        processor.wrapperTypeName + " plug-in for " + processor.operatingSystemName.substring (0, systemNameLength),
    };

    return paragraphs.joinIntoString ("\n\n");
}

void drawHexagon (juce::Graphics& g, juce::Point<float> centre, float radius, float thickness)
{
    juce::Path hexagon;
    hexagon.addPolygon (centre, 6, radius);
    g.strokePath (hexagon, juce::PathStrokeType (thickness));
}
} // namespace

VersionWindowGui::VersionWindowGui (const PluginProcessor& processor, PhosphorTheme& themeToUse)
    : PhosphorComponent (themeToUse), text (describe (processor)), link (homePage().getDomain(), homePage())
{
    styleLink();
    addAndMakeVisible (link);
}

// The link keeps copies of its colour and font, so a repaint alone would leave it in the old
// theme.
void VersionWindowGui::phosphorThemeChanged()
{
    styleLink();
    repaint();
}

void VersionWindowGui::styleLink()
{
    // The false keeps the font at 10 px instead of fitting it to the link's height.
    link.setColour (juce::HyperlinkButton::textColourId, theme.getColourAt (Intensity::value));
    link.setFont (theme.getFont (10.0f), false, juce::Justification::centred);
}

void VersionWindowGui::resized()
{
    // The size comes first, because centring works from the current size.
    link.setSize (share (getWidth(), 0.9), share (getHeight(), 0.06));
    link.setCentrePosition (getWidth() / 2, share (getHeight(), 0.95));
}

void VersionWindowGui::paint (juce::Graphics& g)
{
    const auto card = getLocalBounds().toFloat();
    // The parent's shape decides, not the card's: text in the right half beside the logo, or in
    // the lower 80 % beneath it.
    const auto isLandscape = getParentWidth() > getParentHeight();
    const auto textArea = isLandscape ? getLocalBounds().removeFromRight (share (getWidth(), 0.5))
                                      : getLocalBounds().removeFromBottom (share (getHeight(), 0.8));

    drawCard (g);
    drawLogo (g, isLandscape ? card.getRelativePoint (0.25f, 0.5f) : card.getRelativePoint (0.5f, 0.15f),
              0.3f * card.getWidth());

    setTextStyle (g, Intensity::value, fontHeightPerCardHeight * card.getHeight());
    // A minimum scale of 1.0 forbids squeezing the letters, so long lines wrap instead.
    g.drawFittedText (text, textArea, juce::Justification::centred, maxLines, 1.0f);
}

void VersionWindowGui::drawCard (juce::Graphics& g) const
{
    const auto card = getLocalBounds().toFloat();
    const auto cornerSize = 0.02f * card.getWidth();

    g.setColour (theme.getBackgroundColour());
    g.fillRoundedRectangle (card, cornerSize);
    setGlow (g, Intensity::frame);
    // Drawn one pixel inside, so that the component's edge does not clip the stroke.
    g.drawRoundedRectangle (card.reduced (1.0f), cornerSize, 1.0f);
}

void VersionWindowGui::drawLogo (juce::Graphics& g, juce::Point<float> centre, float size) const
{
    const auto radius = 0.45f * size;
    // Takes top and height in units of the radius, measured from the centre. With a size of 120
    // the radius is 54, so band (-0.4, 0.8) runs from 21.6 px above the centre to 21.6 px below
    // it.
    const auto band = [&] (float top, float height)
    { return (juce::Rectangle (-1.0f, top, 2.0f, height) * radius + centre).toNearestInt(); };

    setGlow (g, Intensity::value);
    drawHexagon (g, centre, radius, 1.5f);
    setGlow (g, Intensity::faint);
    drawHexagon (g, centre, 0.78f * radius, 1.0f);

    setTextStyle (g, Intensity::selected, 0.55f * radius);
    g.drawText ("K47", band (-0.4f, 0.8f), juce::Justification::centred, false);
    setTextStyle (g, Intensity::caption, 0.2f * radius);
    g.drawText ("ORVANE", band (0.15f, 0.3f), juce::Justification::centred, false);
}
} // namespace k47
