#pragma once

#include "engine/PluginState.h"

namespace k47
{
/** Two snapshots of the whole state to flip between. They last as long as the editor.

    The live slot is not kept up to date while the user edits: it is captured when it is left.
*/
class ABCompareState
{
public:
    /** Both slots start as the present state, with A live. */
    explicit ABCompareState (PluginState& stateToCompare);

    /** A slot that the state refuses changes nothing: neither slot, nor which one is live. */
    void selectA() { select (true); }
    void selectB() { select (false); }

    /** Stores the present state in the slot that is not live. */
    void copyToOther();

    bool isAActive() const noexcept { return aActive; }
    bool snapshotsDiffer() const { return ! snapshotA.isEquivalentTo (snapshotB); }

    /** Called after a switch has put the other slot in place. */
    std::function<void()> onSwitch;

private:
    void select (bool slotA);
    juce::ValueTree& liveSlot() noexcept { return aActive ? snapshotA : snapshotB; }
    juce::ValueTree& otherSlot() noexcept { return aActive ? snapshotB : snapshotA; }

    PluginState& state;
    juce::ValueTree snapshotA, snapshotB;
    bool aActive = true;
};
} // namespace k47
