#include "presets/widgets/InlinePanels.h"

#include "platform/Framework.h"

namespace k47
{
namespace
{
constexpr juce::uint8 tintAlpha = 76;

// In proportions of the panel.
constexpr float buttonTop = 0.7f, buttonWidth = 0.2f, buttonHeight = 0.25f;
constexpr float leftButtonX = 0.3f, singleButtonX = 0.4f, rightButtonX = 0.5f;
constexpr float nameFontHeight = 0.15f, messageFontHeight = 0.18f;
constexpr float messageMiddle = 0.4f, messageRowHeight = 0.2f;
constexpr int maxLinesOfASingleLine = 2; // a message without line breaks may wrap once
} // namespace

InlinePanel::InlinePanel() : confirmButton (utf8 ("✔")), cancelButton (utf8 ("✘"))
{
    confirmButton.setTooltip ("Save");
    cancelButton.setTooltip ("Cancel");
    cancelButton.onClick = [this] { cancel(); };

    addAndMakeVisible (confirmButton);
    addAndMakeVisible (cancelButton);
}

void InlinePanel::setTheme (const PhosphorTheme* newTheme)
{
    theme = newTheme;
    confirmButton.setTheme (theme);
    cancelButton.setTheme (theme);
    resized();
}

void InlinePanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    g.fillAll (juce::Colours::darkgrey.withAlpha (tintAlpha));
    g.setColour (juce::Colours::lightgrey);
    g.drawRect (getLocalBounds());
}

void InlinePanel::cancel()
{
    if (onCancel != nullptr)
        onCancel();
    else
        setVisible (false);
}

void InlinePanel::placeButtons (bool withCancelButton)
{
    const auto boundsAt = [this] (float x) { return portionOf (*this, { x, buttonTop, buttonWidth, buttonHeight }); };

    cancelButton.setVisible (withCancelButton);
    cancelButton.setBounds (boundsAt (leftButtonX));
    confirmButton.setBounds (boundsAt (withCancelButton ? rightButtonX : singleButtonX));
}

//==============================================================================
void TreeEditorLAF::fillTextEditorBackground (juce::Graphics& g, int, int, juce::TextEditor&)
{
    g.fillAll (juce::Colours::black.withAlpha (tintAlpha));
}

SaveAsInlinePanel::SaveAsInlinePanel()
{
    editor.setLookAndFeel (&textEditorLookAndFeel);
    editor.setTextToShowWhenEmpty ("Preset name", juce::Colours::grey);
    editor.setSelectAllWhenFocused (true);
    editor.onReturnKey = confirmButton.onClick = [this] { save(); };
    editor.onEscapeKey = [this] { cancel(); };
    addAndMakeVisible (editor);
}

void SaveAsInlinePanel::showWithName (const juce::String& name)
{
    editor.setText (name, false);
    editor.selectAll();
    setVisible (true);
    focusIfShowing (editor);
}

void SaveAsInlinePanel::resized()
{
    // Before the browser is laid out the panel has no height, and a font needs one.
    if (getHeight() > 0)
        editor.applyFontToAllText (browserFont (theme, nameFontHeight * static_cast<float> (getHeight())));

    editor.setBounds (portionOf (*this, { 0.2f, 0.2f, 0.6f, 0.2f }));
    placeButtons (true);
}

void SaveAsInlinePanel::save()
{
    // Return arrives by message, so a second one may find the panel closed by the first.
    if (isVisible() && onSave != nullptr)
        onSave (editor.getText());
}

//==============================================================================
WarningInlinePanel::WarningInlinePanel()
{
    confirmButton.onClick = [this] { confirm(); };
}

void WarningInlinePanel::setMessage (const juce::String& text)
{
    message = text;
    setVisible (true);
    repaint();
}

void WarningInlinePanel::setInfoOnly (bool shouldOnlyInform)
{
    infoOnly = shouldOnlyInform;
    resized();
}

/** Each line of the message has a row of its own, in which it is squeezed, or shortened, to fit. The framework would
    wrap a text that breaks its own lines without any limit, over the buttons.
*/
void WarningInlinePanel::paint (juce::Graphics& g)
{
    InlinePanel::paint (g);

    auto lines = juce::StringArray::fromTokens (message, "\r\n", {});
    lines.trim();
    lines.removeEmptyStrings();

    const auto numLines = static_cast<float> (lines.size());
    const auto firstRowTop = messageMiddle - 0.5f * numLines * messageRowHeight;

    g.setColour (juce::Colours::white);
    g.setFont (browserFont (theme, messageFontHeight * static_cast<float> (getHeight())));

    for (int line = 0; line < lines.size(); ++line)
        g.drawFittedText (lines[line],
                          portionOf (*this, { 0.0f, firstRowTop + static_cast<float> (line) * messageRowHeight, 1.0f,
                                              messageRowHeight }),
                          juce::Justification::centred, lines.size() == 1 ? maxLinesOfASingleLine : 1);
}

void WarningInlinePanel::resized()
{
    placeButtons (! infoOnly);
}

void WarningInlinePanel::confirm()
{
    if (infoOnly)
        setVisible (false);
    else if (onConfirm != nullptr)
        onConfirm();
}
} // namespace k47
