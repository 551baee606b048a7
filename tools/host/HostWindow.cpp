/*
 * Shows a plug-in's editor in a desktop window, above a switch that deletes and recreates it.
 * Sizes travel both ways: a change of the editor's size resizes the content and with it the
 * window, while a resized window lays the editor out again in the space above the switch.
 */
#include "tools/host/HostWindow.h"

namespace k47::host
{
namespace
{
constexpr int switchWidth = 100;
constexpr int switchHeight = 28;
} // namespace

HostWindow::HostWindow (juce::AudioProcessor& plugin)
    : DocumentWindow (plugin.getName(), juce::Colours::black, minimiseButton | closeButton, false), content (plugin)
{
    setUsingNativeTitleBar (true);
    setResizable (true, false);
    // The content is a member, so the window must not delete it. The last argument makes the
    // window follow the content's size.
    setContentNonOwned (&content, true);

    // Only now, or the window manager's late word on the empty window's size would shrink the editor.
    addToDesktop();
    setVisible (true);
}

void HostWindow::closeButtonPressed()
{
    juce::MessageManager::getInstance()->stopDispatchLoop();
}

HostWindow::Content::Content (juce::AudioProcessor& pluginToShow) : plugin (pluginToShow)
{
    addAndMakeVisible (editorSwitch);
    editorSwitch.onClick = [this] { showEditor (editorSwitch.getToggleState()); };
    // Runs onClick at once, which creates the first editor, so the handler has to be in place
    // before.
    editorSwitch.setToggleState (true, juce::sendNotificationSync);
}

void HostWindow::Content::showEditor (bool shouldShow)
{
    // The old editor goes first, as the processor would otherwise hand out the one that is still
    // active.
    editor.reset();

    if (shouldShow)
        editor.reset (plugin.createEditorIfNeeded());

    if (editor != nullptr)
    {
        // Called by hand, since the editor is not a child yet and its size so far went unnoticed.
        // An editor of 600 x 400 makes the content 600 x 428.
        childBoundsChanged (editor.get());
        addAndMakeVisible (*editor);
    }
}

void HostWindow::Content::resized()
{
    auto area = getLocalBounds();
    editorSwitch.setBounds (area.removeFromBottom (switchHeight).withWidth (switchWidth));

    if (editor != nullptr)
        editor->setBounds (area);
}

void HostWindow::Content::childBoundsChanged (juce::Component* child)
{
    if (child == editor.get())
        setSize (editor->getWidth(), editor->getHeight() + switchHeight);
}
} // namespace k47::host
