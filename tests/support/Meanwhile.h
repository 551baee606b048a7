#pragma once

#include "platform/SafeFiles.h"

namespace k47::test
{
/** While one exists, it acts once, the next time a name is about to be taken: as another program may, between the
    moment a name was found free and the moment it is taken.
*/
class Meanwhile
{
public:
    using Action = ScopedMeanwhile::Action;

    explicit Meanwhile (Action actionToTake)
        : seam (
            [this, action = std::move (actionToTake)] (const juce::File& draft, const juce::File& target)
            {
                if (! std::exchange (hasActed, true))
                    action (draft, target);
            })
    {
    }

    bool hasTakenPlace() const noexcept { return hasActed; }

private:
    bool hasActed = false;
    const ScopedMeanwhile seam;

    JUCE_DECLARE_NON_COPYABLE (Meanwhile)
};
} // namespace k47::test
