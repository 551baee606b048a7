#pragma once

#include "platform/SafeFiles.h"

namespace k47::test
{
/** While one exists, it acts once, when the next draft is complete: as another program may, between the moment a
    name was found free and the moment the draft gets it.
*/
class Meanwhile
{
public:
    using Action = std::function<void (const juce::File& draft, const juce::File& target)>;

    explicit Meanwhile (Action actionToTake)
    {
        onCompleteDraft = [this, action = std::move (actionToTake)] (const juce::File& draft, const juce::File& target)
        {
            if (! std::exchange (hasActed, true))
                action (draft, target);
        };
    }

    ~Meanwhile() { onCompleteDraft = nullptr; }

    bool hasTakenPlace() const noexcept { return hasActed; }

private:
    bool hasActed = false;

    JUCE_DECLARE_NON_COPYABLE (Meanwhile)
};
} // namespace k47::test
