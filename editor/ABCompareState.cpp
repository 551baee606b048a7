/*
 * Swaps the live state with a stored snapshot, keeping what was edited in the slot being left.
 */
#include "editor/ABCompareState.h"

namespace k47
{
ABCompareState::ABCompareState (PluginState& stateToCompare)
    : state (stateToCompare), snapshotA (state.takeSnapshot()), snapshotB (snapshotA.createCopy())
{
}

void ABCompareState::select (bool slotA)
{
    if (aActive == slotA)
        return;

    auto leaving = state.takeSnapshot();

    if (! state.restoreSnapshot (otherSlot()))
        return;

    // liveSlot() follows aActive, so this has to come before the flip, or it would overwrite the
    // slot just restored.
    liveSlot() = std::move (leaving);
    aActive = slotA;
    juce::NullCheckedInvocation::invoke (onSwitch);
}

void ABCompareState::copyToOther()
{
    otherSlot() = state.takeSnapshot();
}
} // namespace k47
