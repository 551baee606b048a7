/*
 * Holds the panel's latest readings and row layout, and turns mouse presses into requests. On each
 * timer tick dataSource may push new state in through the setters, and the repaint that follows
 * shows it. Clicks travel the other way, through onReset and on51ReferenceToggled. Drawing and hit
 * testing both take row positions from the same layout, so they stay in step when optional rows
 * come and go.
 */
#include "editor/meters/LoudnessPanel.h"

#include "editor/ValueTexts.h"
#include "platform/Framework.h"

namespace k47
{
namespace
{
using Row = LoudnessRow;

constexpr int tickIntervalMs = 50;
constexpr float sideMargin = 4.0f;
constexpr int trimKnobSize = 40, trimDragPixels = 160;

// Zero means no flash: the deadline is then the moment of the click itself, and isFlashing asks
// for a time strictly before it.
double flashLengthMs (Row row)
{
    if (row == Row::lfePeak || row == Row::truePeakOut)
        return 0.0;

    return row == Row::resetButton ? 150.0 : 100.0;
}
} // namespace

LoudnessPanel::LoudnessPanel (PhosphorTheme& themeToUse) : PhosphorComponent (themeToUse)
{
    trimSlider.setLookAndFeel (&trimLookAndFeel);
    // Angles run clockwise from twelve o'clock, so the knob turns 270 degrees from lower left
    // (225) to lower right (495 - 360 = 135) and stops there.
    trimSlider.setRotaryParameters (juce::degreesToRadians (225.0f), juce::degreesToRadians (495.0f), true);
    trimSlider.setMouseDragSensitivity (trimDragPixels);
    addAndMakeVisible (trimSlider);

    startTimer (tickIntervalMs);
}

LoudnessPanel::~LoudnessPanel()
{
    // trimLookAndFeel is declared after trimSlider and so is destroyed before it. The slider must
    // let go of it here.
    trimSlider.setLookAndFeel (nullptr);
}

void LoudnessPanel::setReadings (const LoudnessReadings& newReadings) noexcept
{
    readings = newReadings;
    // The hysteresis needs the previous state, so the new state is worked out as readings arrive
    // and not while painting.
    correlationState = nextCorrelationState (correlationState, readings.correlation);
}

void LoudnessPanel::setLayout (bool isStereo, bool hasLfe)
{
    layout.isStereo = isStereo;
    layout.hasLfe = hasLfe;
    // The optional rows lie above TRIM and push it down: its top is at 116 in stereo without LFE,
    // and at 138 with LFE.
    positionTrimSlider();
}

void LoudnessPanel::setReference51State (bool isAvailable, bool isOn) noexcept
{
    layout.isReferenceAvailable = isAvailable;
    // The rows this affects lie below TRIM, so the knob can stay where it is.
    layout.isReferenceOn = isAvailable && isOn;
}

juce::String LoudnessPanel::getValueText (LoudnessRow row) const
{
    if (row == Row::correlation)
        return correlationText (readings.correlation);

    if (row == Row::matchDelta)
        return matchDeltaText (readings.matchDelta);

    if (row == Row::trim)
        return steppedValueText (trimSlider.getValue());

    // The reference and reset rows have no reading and end up with an empty text.
    const auto reading = infoOf (row).reading;
    return reading != nullptr ? oneDecimalText (readings.*reading) : juce::String();
}

void LoudnessPanel::timerCallback()
{
    // Must come before the repaint, or the panel would show the state of the tick before.
    juce::NullCheckedInvocation::invoke (dataSource, *this);
    repaint();
}

//==============================================================================
juce::Rectangle<float> LoudnessPanel::getRowBounds (LoudnessRow row) const
{
    return getLocalBounds()
        .withHeight (loudnessRowHeight)
        .toFloat()
        .withY (layout.getRowY (row))
        .reduced (sideMargin, 0.0f);
}

juce::Rectangle<float> LoudnessPanel::getReferenceSwitchBounds() const
{
    return getRowBounds (Row::reference).removeFromRight (64.0f).reduced (0.0f, 2.0f);
}

void LoudnessPanel::positionTrimSlider()
{
    const auto row = getRowBounds (Row::trim).toNearestInt();
    // The knob covers TRIM and TRIM PEAK together: 2 + 40 pixels fit into two rows of 22.
    trimSlider.setBounds (row.getX(), row.getY() + 2, trimKnobSize, trimKnobSize);
}

//==============================================================================
void LoudnessPanel::mouseDown (const juce::MouseEvent& event)
{
    const auto* info = layout.hitTestRow (event.position.y);

    if (info == nullptr)
        return;

    if (info->reset.has_value())
        requestReset (info->row, *info->reset);
    else if (info->row == Row::reference)
        pressReferenceSwitch (event.position);
}

void LoudnessPanel::requestReset (LoudnessRow row, ResetTarget target)
{
    // The reset button shows its press even when nobody listens.
    if (onReset == nullptr && row != Row::resetButton)
        return;

    flashDeadlinesMs[static_cast<size_t> (row)] = juce::Time::getMillisecondCounterHiRes() + flashLengthMs (row);
    isResetPressed = row == Row::resetButton;

    // Puts the over dot out at once. The next setReadings overwrites this with the measured state.
    if (row == Row::truePeakMax)
        readings.noOver = true;

    juce::NullCheckedInvocation::invoke (onReset, target);
    repaint();
}

void LoudnessPanel::pressReferenceSwitch (juce::Point<float> position)
{
    const auto bounds = getReferenceSwitchBounds();
    const auto shouldBeOn = position.x >= bounds.getCentreX();

    if (on51ReferenceToggled == nullptr || ! bounds.contains (position))
        return;

    // The layout changes before the callback, so the switch moves without waiting for a tick, and
    // pressing the half already chosen calls nobody. Turning it on also adds the TP OUT row, which
    // moves the switch itself down by 22 pixels.
    if (std::exchange (layout.isReferenceOn, shouldBeOn) != shouldBeOn)
        on51ReferenceToggled (shouldBeOn);

    repaint();
}

bool LoudnessPanel::isFlashing (LoudnessRow row) const
{
    // The deadlines start at zero, so nothing flashes before the first click.
    return juce::Time::getMillisecondCounterHiRes() < flashDeadlinesMs[static_cast<size_t> (row)];
}

// The next tick shows the release and the hover.
void LoudnessPanel::mouseUp (const juce::MouseEvent&)
{
    isResetPressed = false;
}

void LoudnessPanel::mouseMove (const juce::MouseEvent& event)
{
    // The base class sends the help text from here, which this override would otherwise cut off.
    PhosphorComponent::mouseMove (event);

    const auto* info = layout.hitTestRow (event.position.y);
    // The same test as in mouseDown, so the hand cursor appears over the rows that react to a
    // press.
    showClickable (info != nullptr && (info->reset.has_value() || info->row == Row::reference));
    isResetHovered = info != nullptr && info->row == Row::resetButton;
}

void LoudnessPanel::mouseExit (const juce::MouseEvent& event)
{
    PhosphorComponent::mouseExit (event);
    showClickable (false);
    isResetHovered = false;
}

juce::String LoudnessPanel::getHelpTextFor (const juce::MouseEvent& event)
{
    const auto* info = layout.hitTestRow (event.position.y);
    return info != nullptr ? utf8 (info->helpText) : juce::String();
}
} // namespace k47
