#pragma once

#include "tests/support/TestEnvironment.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace k47::test
{
/** Every descendant of a type that satisfies a condition, from back to front. */
template <typename Type, typename Condition>
std::vector<Type*> findAll (juce::Component& parent, Condition condition)
{
    std::vector<Type*> found;

    for (auto* child : parent.getChildren())
    {
        if (auto* candidate = dynamic_cast<Type*> (child); candidate != nullptr && condition (*candidate))
            found.push_back (candidate);

        std::ranges::copy (findAll<Type> (*child, condition), std::back_inserter (found));
    }

    return found;
}

/** The first such descendant. Without one it throws, which fails the test. */
template <typename Type, typename Condition>
Type& find (juce::Component& parent, Condition condition)
{
    return *findAll<Type> (parent, condition).at (0);
}

template <typename Type>
Type& find (juce::Component& parent)
{
    return find<Type> (parent, [] (const Type&) { return true; });
}

/** The button on the screen that bears this text. */
inline juce::Button& findButton (juce::Component& parent, const juce::String& text)
{
    return find<juce::Button> (parent, [&] (const auto& button)
                               { return button.isShowing() && button.getButtonText() == text; });
}

/** Puts a component into a window of its own. */
void showInWindow (juce::Component& component);

/** Mouse and keys. The events enter at the window, so they reach whatever really lies there or has the focus.
    Positions are in the given component's own coordinates.
*/
class User
{
public:
    void moveTo (juce::Component& component, juce::Point<float> position);
    void click (juce::Component& component, juce::Point<float> position);
    void click (juce::Component& component) { click (component, centreOf (component)); }
    void doubleClick (juce::Component& component, juce::Point<float> position);
    void drag (juce::Component& from, juce::Point<float> start, juce::Component& to, juce::Point<float> end);

    void press (juce::Component& anyInTheWindow, const juce::KeyPress& key);
    void type (juce::Component& anyInTheWindow, const juce::String& text);

    static juce::Point<float> centreOf (const juce::Component& component)
    {
        return component.getLocalBounds().toFloat().getCentre();
    }

    /** Held down during the mouse events that follow. */
    juce::ModifierKeys heldKeys;

private:
    void send (juce::ComponentPeer& window, juce::Point<float> position, bool isButtonDown);
    void clickRepeatedly (juce::Component& component, juce::Point<float> position, int numClicks);
};
} // namespace k47::test
