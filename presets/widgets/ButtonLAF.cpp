/*
 * Draws the browser's buttons and makes a click flash by way of the toggle state. Each
 * BrowserButton owns a ButtonLAF and passes it the theme and its height. The first drawing
 * registers the ButtonLAF as the button's listener; from then on a click that turns the toggle on
 * starts a timer, which turns it off again without notifying anyone. Drawing derives everything
 * from the current state of the button, so no separate record of the flash is kept.
 */
#include "presets/widgets/ButtonLAF.h"

#include "editor/theme/PhosphorText.h"

namespace k47
{
namespace
{
void drawCross (juce::Graphics& g, juce::Rectangle<float> area, float thickness)
{
    // The inset on all four sides comes from the width: an area of 20 by 20 leaves a box of 8 by 8
    // in the middle.
    const auto box = area.reduced (0.3f * area.getWidth());
    g.drawLine ({ box.getTopLeft(), box.getBottomRight() }, thickness);
    g.drawLine ({ box.getBottomLeft(), box.getTopRight() }, thickness);
}

void drawMenuLines (juce::Graphics& g, juce::Rectangle<float> area, float thickness)
{
    for (const auto y : { 0.32f, 0.5f, 0.68f })
        g.drawLine ({ area.getRelativePoint (0.25f, y), area.getRelativePoint (0.75f, y) }, thickness);
}

/** The direction is -1 for left and 1 for right. */
void drawArrow (juce::Graphics& g, juce::Rectangle<float> area, float thickness, float direction)
{
    const auto centre = area.getCentre();
    const auto halfHeight = 0.3f * std::min (area.getWidth(), area.getHeight());
    // The sign swaps the sides of tip and ends. In an area of 20 by 30, halfHeight is 6, so the
    // arrow is 12 tall and 6 wide, with its tip 3 pixels left or right of the centre.
    const auto towardsTip = direction * halfHeight / 2.0f;

    drawChevron (g, centre.translated (-towardsTip, -halfHeight), centre.translated (towardsTip, 0.0f),
                 centre.translated (-towardsTip, halfHeight), thickness);
}
} // namespace

void drawButtonIcon (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour, int iconCode)
{
    // A tenth of the shorter side, but at least one pixel so that small icons stay visible. A side
    // of 30 gives lines of 3 and a dot 6 across.
    const auto thickness = std::max (1.0f, 0.1f * std::min (area.getWidth(), area.getHeight()));
    g.setColour (colour);

    switch (iconCode)
    {
        case IconCode::cross:
            return drawCross (g, area, thickness);
        case IconCode::menu:
            return drawMenuLines (g, area, thickness);
        case IconCode::previous:
            return drawArrow (g, area, thickness, -1.0f);
        case IconCode::next:
            return drawArrow (g, area, thickness, 1.0f);
        default:
            return g.fillEllipse (area.withSizeKeepingCentre (2.0f * thickness, 2.0f * thickness));
    }
}

//==============================================================================
namespace LAFs
{
ButtonLAF::~ButtonLAF()
{
    // Stops listening while the button still exists. In BrowserButton this member is destroyed
    // before the Button base, which would otherwise keep a pointer to a dead listener.
    attachTo (nullptr);
}

void ButtonLAF::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool isHighlighted, bool isDown)
{
    constexpr float disabledOpacity = 0.4f, litFillAlpha = 0.85f, hoverFillAlpha = 0.3f;

    // Drawing is where this object learns which button it serves, so a click before the first
    // drawing starts no timer.
    attachTo (&button);

    const auto isOn = followsMouseButton ? button.isMouseButtonDown() : button.getToggleState();
    // Lit when exactly one of the two holds. Pressing a button that is off lights it, the click
    // turns it on so that it stays lit after release, and the timer ends that. With
    // followsMouseButton, a mouse held on the button makes both true, so it gets the hover fill
    // instead.
    const auto isLit = isDown != isOn;
    const auto opacity = button.isEnabled() ? 1.0f : disabledOpacity;
    const auto box = button.getLocalBounds().toFloat().reduced (1.0f);
    const auto cornerRadius = 0.12f * referenceHeight;

    if (isLit || isHighlighted)
    {
        g.setColour (inkColour (theme).withAlpha ((isLit ? litFillAlpha : hoverFillAlpha) * opacity));
        g.fillRoundedRectangle (box, cornerRadius);
    }

    const auto outlineIntensity = isLit ? Intensity::selected : isHighlighted ? Intensity::value : Intensity::frame;
    g.setColour (inkColour (theme, outlineIntensity).withAlpha (opacity));
    g.drawRoundedRectangle (box, cornerRadius, 1.0f);

    const auto background = theme != nullptr ? theme->getBackgroundColour() : juce::Colours::black;
    // On the nearly opaque lit fill the content takes the background colour, since ink on ink
    // would not show.
    const auto contentColour = (isLit ? background : inkColour (theme)).withAlpha (opacity);
    g.setColour (contentColour);

    if (iconCode == IconCode::text)
        drawText (g, button.getButtonText(), box);
    else
        drawButtonIcon (g, box, contentColour, iconCode);
}

void ButtonLAF::drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> box) const
{
    constexpr float smallestFontHeight = 10.0f;

    const auto area = box.toNearestInt().reduced (2);
    // A height of 40 gives a font of 22, while 16 would give 8.8 and is raised to 10. The colour
    // is the one the caller has set.
    g.setFont (browserFont (theme, std::max (smallestFontHeight, 0.55f * referenceHeight)));

    if (containsDrawnSymbol (text))
        drawPhosphorText (g, text, area.toFloat(), juce::Justification::centred);
    else
        g.drawFittedText (text, area, juce::Justification::centred, 1);
}

void ButtonLAF::attachTo (juce::Button* button)
{
    // Every drawing comes through here, so the usual case must leave the registration alone.
    if (attachedButton == button)
        return;

    if (attachedButton != nullptr)
        attachedButton->removeListener (this);

    attachedButton = button;

    if (button != nullptr)
        button->addListener (this);
}

void ButtonLAF::buttonClicked (juce::Button* button)
{
    // The toggle state has already changed by now. A second click during the flash turns it off
    // and starts nothing, and the timer already running then finds nothing to change.
    if (button->getToggleState())
        startTimer (flashMilliseconds);
}

void ButtonLAF::timerCallback()
{
    stopTimer();

    // A notification here would count as another click and run the button's action again. The
    // pointer is null if the button has been deleted meanwhile.
    if (attachedButton != nullptr)
        attachedButton->setToggleState (false, juce::dontSendNotification);
}
} // namespace LAFs

//==============================================================================
BrowserButton::BrowserButton (const juce::String& label) : ToggleButton (label), buttonLookAndFeel (IconCode::text)
{
    setLookAndFeel (&buttonLookAndFeel);
}

BrowserButton::BrowserButton (int iconCode) : buttonLookAndFeel (iconCode)
{
    buttonLookAndFeel.followsMouseButton = true;
    setLookAndFeel (&buttonLookAndFeel);
}

BrowserButton::~BrowserButton()
{
    // The component holds only a pointer to its look and feel, so it must let go before the member
    // is destroyed.
    setLookAndFeel (nullptr);
}

void BrowserButton::setTheme (const PhosphorTheme* theme)
{
    // Only the pointer is kept, so the theme must outlive its use here or be replaced first.
    buttonLookAndFeel.theme = theme;
    repaint();
}

void BrowserButton::resized()
{
    buttonLookAndFeel.setReferenceHeight (static_cast<float> (getHeight()));
}
} // namespace k47
