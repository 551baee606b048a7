/*
 * Ties five buttons to two kinds of state. The compare buttons act on the shared ABCompareState
 * and then read their look back from it, while MATCH and BYPASS follow parameters through
 * attachments. The row also passes on the tau slider's callbacks, and it draws a dot beside the
 * copy button while the two snapshots differ.
 */
#include "editor/controls/UtilityRow.h"

#include "editor/theme/PhosphorText.h"
#include "engine/Parameters.h"
#include "engine/dsp/LoudnessSensor.h"
#include "platform/Framework.h"

namespace k47
{
UtilityRow::PhosphorButton::PhosphorButton (const PhosphorTheme& themeToUse, const char* utf8Text)
    : TextButton (utf8 (utf8Text)), theme (themeToUse)
{
}

void UtilityRow::PhosphorButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isPressed)
{
    const auto face = getLocalBounds().toFloat().reduced (1.0f);

    // The two flags differ when the button is off and pressed, or on and not pressed. Pressing
    // therefore previews the state that a click would bring.
    if (getToggleState() != isPressed)
    {
        g.setColour (theme.getColourAt (Intensity::selected));
        g.fillRect (face);
        // The text takes the colour set last, so on a filled face it is cut out in the background
        // colour.
        g.setColour (theme.getBackgroundColour());
    }
    else
    {
        g.setColour (theme.getColourAt (isHighlighted ? Intensity::value : Intensity::frame));
        g.drawRect (face);
        g.setColour (theme.getColourAt (isHighlighted ? Intensity::value : Intensity::caption));
    }

    g.setFont (theme.getFont (10.0f));
    drawPhosphorText (g, getButtonText(), face, juce::Justification::centred);
}

//==============================================================================
UtilityRow::UtilityRow (PhosphorTheme& themeToUse, juce::AudioProcessorValueTreeState& state, ABCompareState& stateOfAB)
    : PhosphorComponent (themeToUse),
      abState (stateOfAB),
      skyTauSlider (theme, LoudnessSensor::defaultTauSeconds),
      matchAttachment (state, ParameterId::match, matchButton),
      bypassAttachment (state, ParameterId::bypass, bypassButton)
{
    // The row's callback is looked up when the slider moves, so the owner can set it after
    // construction.
    skyTauSlider.onValueChange = [this] (float seconds)
    { juce::NullCheckedInvocation::invoke (onSkyTauChange, seconds); };
    skyTauSlider.onHelpText = [this] (const juce::String& text) { sendHelpText (text); };

    connectCompareButton (buttonA, &ABCompareState::selectA);
    connectCompareButton (buttonB, &ABCompareState::selectB);
    connectCompareButton (copyButton, &ABCompareState::copyToOther);
    // The state may already be on B when the row is built, so the buttons must not assume A.
    refreshCompareButtons();

    // The attachments pass on the toggle state after a click, so a click has to flip it. The
    // compare buttons leave this off, since refreshCompareButtons() sets their state.
    matchButton.setClickingTogglesState (true);
    bypassButton.setClickingTogglesState (true);

    for (auto* button : { &buttonA, &buttonB, &copyButton, &matchButton, &bypassButton })
        addChildWithHelp (*button);
}

void UtilityRow::connectCompareButton (PhosphorButton& button, void (ABCompareState::*action)())
{
    button.onClick = [this, action]
    {
        // The action has to run first, because the refresh reads its result from abState.
        std::invoke (action, abState);
        refreshCompareButtons();
    };
}

void UtilityRow::refreshCompareButtons()
{
    const auto isA = abState.isAActive();

    buttonA.setToggleState (isA, juce::dontSendNotification);
    buttonB.setToggleState (! isA, juce::dontSendNotification);
    copyButton.setButtonText (utf8 (isA ? "A→B" : "B→A"));
    // The row itself draws the dot, so repainting the buttons alone would leave it stale, as after
    // a copy.
    repaint();
}

juce::String UtilityRow::getHelpTextFor (const juce::MouseEvent& event)
{
    if (event.eventComponent == this)
        return {};

    if (event.eventComponent == &matchButton)
        return utf8 ("Equal-loudness BYPASS — flashes ~2 s while learning, then holds compensation");

    if (event.eventComponent == &bypassButton)
        return "Toggle plugin processing on/off";

    // A, B and the copy button share this text.
    return "Compare two settings without losing either";
}

void UtilityRow::resized()
{
    constexpr int wideGap = 6, narrowGap = 2;

    auto area = getLocalBounds();
    // Each call eats into the same area, so the order of the calls is the order on screen. A gets
    // 6 to 34, B 36 to 64 and the copy button 66 to 116, each then shrunk by 1 pixel a side.
    const auto placeLeft = [&area] (juce::Component& button, int width, int gapAfter)
    {
        button.setBounds (area.removeFromLeft (width).reduced (1));
        area.removeFromLeft (gapAfter);
    };

    area.removeFromLeft (wideGap);
    placeLeft (buttonA, 28, narrowGap);
    placeLeft (buttonB, 28, narrowGap);
    placeLeft (copyButton, 50, wideGap);

    bypassButton.setBounds (area.removeFromRight (80).reduced (1));
    area.removeFromRight (wideGap);
    matchButton.setBounds (area.removeFromRight (90).reduced (1));
}

void UtilityRow::paint (juce::Graphics& g)
{
    g.fillAll (theme.getBackgroundColour());

    if (abState.snapshotsDiffer())
    {
        const auto copy = copyButton.getBounds();
        setGlow (g, Intensity::selected);
        // The dot fits the wide gap after the copy button: that button ends at 115, so the dot
        // covers 117 to 121.
        g.fillEllipse (juce::Rectangle (copy.getRight() + 2, copy.getCentreY() - 2, 4, 4).toFloat());
    }
}
} // namespace k47
