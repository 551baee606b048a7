/*
 * Shows one line of text in a dark box that fades in, holds and fades out. Showing a text resets
 * the state and starts the first phase; the timer callback then walks through the phases by
 * switching timers. Painting uses the current opacity and stores the box it drew, which the
 * callback needs to repaint just that area.
 */
#include "presets/widgets/ToastMessage.h"

namespace k47
{
namespace
{
constexpr int fadeStepMilliseconds = 25;
constexpr int holdMilliseconds = 1000;
constexpr float fadeStep = 0.2f;

constexpr float boxHeight = 25.0f;
constexpr float boxCornerRadius = 5.0f;
constexpr float boxOpacity = 0.8f;
constexpr float fontHeight = 17.5f;
} // namespace

juce::Rectangle<float> measureTextBounds (const juce::AttributedString& text)
{
    constexpr float widerThanAnyLine = 1.0e6f;

    juce::TextLayout layout;
    layout.createLayout (text, widerThanAnyLine);
    return layout.getNumLines() > 0 ? layout.getLine (0).getLineBounds() : juce::Rectangle<float>();
}

ToastMessage::ToastMessage()
{
    setInterceptsMouseClicks (false, false);
}

void ToastMessage::show (const juce::String& newText)
{
    text = newText;
    active = true;
    alpha = 0.0f;
    enterPhase (fadeIn);
    // The whole component is repainted because the box still belongs to the previous text.
    repaint();
}

void ToastMessage::enterPhase (TimerId phase)
{
    // A new text can arrive in the middle of a phase. If the old timer kept running, two phases
    // would change the opacity at once.
    for (const auto timerId : { fadeIn, hold, fadeOut })
        stopTimer (timerId);

    startTimer (phase, phase == hold ? holdMilliseconds : fadeStepMilliseconds);
}

void ToastMessage::timerCallback (int timerId)
{
    if (timerId != fadeIn && timerId != hold && timerId != fadeOut)
        return;

    if (timerId == fadeIn)
    {
        alpha = std::min (1.0f, alpha + fadeStep);

        if (alpha >= 1.0f)
            enterPhase (hold);
    }
    else if (timerId == hold)
    {
        enterPhase (fadeOut);
    }
    else if (alpha -= fadeStep; alpha <= fadeStep / 2.0f)
    {
        // Five steps take the opacity from 1 to about 0. The half-step threshold of 0.1 ends the
        // fade even if rounding leaves a small remainder.
        stopTimer (fadeOut);
        active = false;
        text.clear();
        alpha = 0.0f;
    }

    repaint (box);
}

void ToastMessage::paintOverChildren (juce::Graphics& g)
{
    if (! active)
        return;

    const auto textWidth = measureTextBounds (juce::AttributedString (text)).getWidth();
    box = getLocalBounds().toFloat().withSizeKeepingCentre (2.0f * textWidth, boxHeight).toType<int>();

    g.setColour (juce::Colours::black.withAlpha (boxOpacity * alpha));
    g.fillRoundedRectangle (box.toFloat(), boxCornerRadius);

    g.setColour (juce::Colours::white.withAlpha (alpha));
    g.setFont (browserFont (theme, fontHeight));
    g.drawText (text, box, juce::Justification::centred);
}
} // namespace k47
