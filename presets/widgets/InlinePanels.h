#pragma once

#include "presets/widgets/ButtonLAF.h"

namespace k47
{
/** A question asked inside the browser: a grey box with a cross and a tick. It starts out hidden. */
class InlinePanel : public juce::Component
{
public:
    void setTheme (const PhosphorTheme* newTheme);
    void paint (juce::Graphics& g) override;

    /** Without one, cancelling hides the panel. */
    std::function<void()> onCancel;

protected:
    InlinePanel();

    void cancel();
    void placeButtons (bool withCancelButton);

    const PhosphorTheme* theme = nullptr;
    BrowserButton confirmButton, cancelButton;
};

/** A translucent black field. */
struct TreeEditorLAF final : juce::LookAndFeel_V4
{
    void fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor&) override;
};

/** Asks for a name. Return is the tick and Escape the cross. */
class SaveAsInlinePanel final : public InlinePanel
{
public:
    SaveAsInlinePanel();

    /** The name is selected, so that typing replaces it. */
    void showWithName (const juce::String& name);

    void resized() override;

    /** The panel stays open unless this hides it. */
    std::function<void (const juce::String&)> onSave;

private:
    void save();

    TreeEditorLAF textEditorLookAndFeel;
    juce::TextEditor editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SaveAsInlinePanel)
};

/** Asks for a confirmation, or only informs. */
class WarningInlinePanel final : public InlinePanel
{
public:
    WarningInlinePanel();

    /** Also shows the panel. */
    void setMessage (const juce::String& text);
    const juce::String& getMessage() const noexcept { return message; }

    /** An info-only panel has a single button, which does nothing but close it. */
    void setInfoOnly (bool shouldOnlyInform);

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The panel stays open unless this hides it. */
    std::function<void()> onConfirm;

private:
    void confirm();

    juce::String message;
    bool infoOnly = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WarningInlinePanel)
};
} // namespace k47
