#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace k47::host
{
/** The plug-in's editor above a switch that closes and reopens it. Closing the window ends the message loop. */
class HostWindow final : public juce::DocumentWindow
{
public:
    explicit HostWindow (juce::AudioProcessor& plugin);

    void closeButtonPressed() override;

private:
    /** Follows the editor's size, and passes its own on for the editor to accept or correct. */
    class Content final : public juce::Component
    {
    public:
        explicit Content (juce::AudioProcessor& plugin);

        void resized() override;
        void childBoundsChanged (juce::Component* child) override;

    private:
        void showEditor (bool shouldShow);

        juce::AudioProcessor& plugin;
        juce::ToggleButton editorSwitch { "Editor" };
        std::unique_ptr<juce::AudioProcessorEditor> editor;
    };

    Content content;
};
} // namespace k47::host
