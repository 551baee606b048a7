#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace k47
{
/** The names in the state tree. Projects and presets hold them: they must never change. */
namespace StateName
{
inline constexpr auto root = "K47Orvane";
inline constexpr auto parameter = "PARAM";
inline constexpr auto extra = "EXTRA";
inline constexpr auto id = "id";
inline constexpr auto value = "value";
} // namespace StateName

/** The keys of the extra properties. After a restore every value is text, whatever type it was written as. */
namespace ExtraKey
{
inline constexpr auto version = "qx_k47_version";
inline constexpr auto windowHeight = "qx_k47_wheight";
inline constexpr auto windowWidth = "qx_k47_wwidth";
inline constexpr auto presetName = "qx_k47_presetname";
inline constexpr auto redDotState = "qx_k47_reddotstate";
inline constexpr auto grStripMaxRange = "qx_k47_grstrip_maxrange";
inline constexpr auto meterReference51 = "qx_k47_meterref_5_1";

/** The plug-in and its editor may write each of these by themselves into any state. */
inline constexpr const char* all[] { version,     windowHeight,    windowWidth,     presetName,
                                     redDotState, grStripMaxRange, meterReference51 };
} // namespace ExtraKey

/** The parameter tree with the extra properties that are saved beside the parameters.

    Hosts save and restore on any thread, so reach the tree only through these functions, which share one lock, and
    not through state, copyState or replaceState. The audio thread calls none of them.
*/
class PluginState final : public juce::AudioProcessorValueTreeState
{
public:
    PluginState (juce::AudioProcessor& owner, juce::UndoManager& undoManagerToUse, ParameterLayout layout);
    ~PluginState() override;

    /** A deep copy of the whole tree, with the current parameter values. */
    juce::ValueTree takeSnapshot();

    /** Replaces the whole tree by a copy of any valid one, and clears the undo history. A parameter that it lacks,
        or whose value is not finite, returns to its default. Of the entries with the same ID only the first is kept,
        which is the one that is read; entries without an ID all stay.

        False, and nothing changes, if the tree could save to what a restore refuses once the plug-in had written
        all of its own values into it at their longest. So a save of whatever this took restores again.
    */
    [[nodiscard]] bool restoreSnapshot (const juce::ValueTree& snapshot);

    /** How many snapshots have been put in place so far, from any thread: what was asked about a state can tell by
        this whether the state is still the same one.
    */
    unsigned int getNumRestores() const noexcept { return numRestores.load(); }

    /** Keys and sections are compared ignoring case. */
    void setExtraProperty (const juce::var& value, const juce::String& key, const juce::String& section);

    /** Void for a key that was never written. */
    juce::var getExtraProperty (const juce::String& key, const juce::String& section) const;

private:
    /** Listens to the tree, since the undo manager takes listeners only on the message thread. */
    struct UndoStepLimiter final : juce::ValueTree::Listener
    {
        explicit UndoStepLimiter (juce::UndoManager& managerToWatch) : manager (managerToWatch) {}
        void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override;

        juce::UndoManager& manager;
    };

    void settleSwitches();

    juce::CriticalSection lock;
    std::atomic<unsigned int> numRestores { 0 };
    UndoStepLimiter undoStepLimiter { *undoManager };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginState)
};

/** Whether any extra property has been written or restored. */
bool hasExtraSection (PluginState& parameters);

/** As setExtraProperty, but on a saved state instead of the live one. */
void setExtraEntry (juce::XmlElement& savedState, const juce::String& key, const juce::var& value);
} // namespace k47
