#pragma once

#include "editor/theme/PhosphorTheme.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace k47
{
/** A component that draws through the theme, follows its changes, and can explain itself in the help strip. */
class PhosphorComponent : public juce::Component,
                          private PhosphorTheme::Listener
{
public:
    using HelpTextCallback = std::function<void (const juce::String&)>;

    /** The theme must outlive the component. */
    explicit PhosphorComponent (PhosphorTheme& themeToUse) : theme (themeToUse) { theme.addListener (this); }
    ~PhosphorComponent() override { theme.removeListener (this); }

    void mouseEnter (const juce::MouseEvent& event) override { sendHelpText (getHelpTextFor (event)); }
    void mouseMove (const juce::MouseEvent& event) override { sendHelpText (getHelpTextFor (event)); }
    void mouseExit (const juce::MouseEvent&) override { sendHelpText ({}); }

    /** Is told about whatever the mouse is over. An empty text means that there is nothing to say. */
    HelpTextCallback onHelpText;

protected:
    void phosphorThemeChanged() override { repaint(); }

    /** The event may come from a child that was added with addChildWithHelp. */
    virtual juce::String getHelpTextFor (const juce::MouseEvent&) { return {}; }

    /** Adds a visible child whose mouse events also reach this component. */
    void addChildWithHelp (juce::Component& child)
    {
        addAndMakeVisible (child);
        child.addMouseListener (this, false);
    }

    void sendHelpText (const juce::String& text) const { juce::NullCheckedInvocation::invoke (onHelpText, text); }

    void showClickable (bool isClickable)
    {
        setMouseCursor (isClickable ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    }

    void setGlow (juce::Graphics& g, float intensity) const { g.setColour (theme.getColourAt (intensity)); }

    void setTextStyle (juce::Graphics& g, float intensity, float nominalFontHeight) const
    {
        setGlow (g, intensity);
        g.setFont (theme.getFont (nominalFontHeight));
    }

    PhosphorTheme& theme;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PhosphorComponent)
};
} // namespace k47
