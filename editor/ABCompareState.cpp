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

    liveSlot() = state.takeSnapshot();
    aActive = slotA;
    state.restoreSnapshot (liveSlot());
    juce::NullCheckedInvocation::invoke (onSwitch);
}

void ABCompareState::copyToOther()
{
    otherSlot() = state.takeSnapshot();
}
} // namespace k47
