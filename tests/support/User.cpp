/*
 * Plays a user's mouse and keys by handing events straight to a component's native window.
 * Positions are converted from the component to the window first, and every mouse event then
 * passes through one function that adds the held keys and the time. Gestures end by running the
 * message loop, so that what they set off asynchronously can happen before the test goes on.
 */
#include "tests/support/User.h"

namespace k47::test
{
namespace
{
/** The events' own clock, so that two clicks are a double click only when that is meant. */
juce::int64 eventTimeMs = juce::Time::currentTimeMillis();

void pause()
{
    // Twice the timeout puts the next press safely outside the double click of the last one.
    eventTimeMs += 2 * juce::MouseEvent::getDoubleClickTimeout();
}

juce::ComponentPeer& windowOf (const juce::Component& component)
{
    if (auto* peer = component.getPeer())
        return *peer;

    throw std::logic_error ("The component is not in a window");
}

juce::Point<float> inWindow (const juce::Component& component, juce::Point<float> position)
{
    return windowOf (component).getComponent().getLocalPoint (&component, position);
}
} // namespace

void showInWindow (juce::Component& component)
{
    component.addToDesktop (0);
    component.setVisible (true);
    runMessageLoop();
}

void User::send (juce::ComponentPeer& window, juce::Point<float> position, bool isButtonDown)
{
    // A click may well have closed the window.
    if (! juce::ComponentPeer::isValidPeer (&window))
        return;

    const auto modifiers = heldKeys.withFlags (isButtonDown ? juce::ModifierKeys::leftButtonModifier : 0);
    // Also set globally, for code that asks for the current modifiers instead of the event's.
    juce::ModifierKeys::currentModifiers = modifiers;
    window.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, modifiers,
                             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                             ++eventTimeMs);
}

void User::moveTo (juce::Component& component, juce::Point<float> position)
{
    send (windowOf (component), inWindow (component, position), false);
}

void User::clickRepeatedly (juce::Component& component, juce::Point<float> position, int numClicks)
{
    // Window and point are worked out once, before the first click, because a click may remove the
    // component.
    auto& window = windowOf (component);
    const auto point = inWindow (component, position);

    // One pause before the whole series and none within it: the presses of a double click are just
    // 2 ms apart on the events' clock.
    pause();
    send (window, point, false);

    for (int i = 0; i < numClicks; ++i)
    {
        send (window, point, true);
        send (window, point, false);
    }

    runMessageLoop();
}

void User::click (juce::Component& component, juce::Point<float> position)
{
    clickRepeatedly (component, position, 1);
}

void User::doubleClick (juce::Component& component, juce::Point<float> position)
{
    clickRepeatedly (component, position, 2);
}

void User::drag (juce::Component& from, juce::Point<float> start, juce::Component& to, juce::Point<float> end)
{
    constexpr int numSteps = 10;

    auto& window = windowOf (from);
    // Both ends should lie in the same window, since every event goes to the one that holds the
    // start.
    const juce::Line<float> way (inWindow (from, start), inWindow (to, end));

    pause();
    send (window, way.getStart(), false);

    // Step 0 presses at the start, and steps 1 to 10 move with the button down, each a tenth of
    // the way, until the end is reached.
    for (int step = 0; step <= numSteps; ++step)
        send (window, way.getPointAlongLineProportionally (static_cast<float> (step) / numSteps), true);

    send (window, way.getEnd(), false);
    runMessageLoop();
}

void User::press (juce::Component& anyInTheWindow, const juce::KeyPress& key)
{
    windowOf (anyInTheWindow).handleKeyPress (key);
    runMessageLoop();
}

void User::type (juce::Component& anyInTheWindow, const juce::String& text)
{
    for (const auto character : text)
        windowOf (anyInTheWindow).handleKeyPress (static_cast<int> (character), character);

    runMessageLoop();
}
} // namespace k47::test
