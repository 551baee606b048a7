#include "engine/PluginState.h"

#include "engine/Parameters.h"
#include "engine/StateBytes.h"
#include "platform/Framework.h"

namespace k47
{
namespace
{
constexpr int maxActionsPerUndoStep = 64;

/** What a state may grow by after it is restored: its parameter values written at their longest, and the extra
    properties that the plug-in writes by itself, of which the path of the current preset is the longest.
*/
constexpr size_t roomToGrow = 16 * 1024;

juce::ValueTree makeEntry (const juce::String& type, const juce::String& id, const juce::var& value)
{
    return { type, { { StateName::id, id }, { StateName::value, value } } };
}

bool isEntry (const juce::ValueTree& child, const juce::String& type, const juce::String& id)
{
    return child.getType().toString().equalsIgnoreCase (type) && child[StateName::id].toString().equalsIgnoreCase (id);
}

void setEntry (juce::ValueTree& tree,
               const juce::String& type,
               const juce::String& id,
               const juce::var& value,
               juce::UndoManager* undoManager)
{
    bool found = false;

    for (auto child : tree)
    {
        if (isEntry (child, type, id))
        {
            child.setProperty (StateName::value, value, undoManager);
            found = true;
        }
    }

    if (! found)
        tree.appendChild (makeEntry (type, id, value), undoManager);
}

/** The framework would list the parameters alphabetically. */
juce::ValueTree makeDefaultState()
{
    juce::ValueTree tree (StateName::root);

    for (const auto& info : parameterTable)
        tree.appendChild (makeEntry (StateName::parameter, info.id, info.defaultValue), nullptr);

    return tree;
}

/** Gives every parameter a child with a legal value. The framework finds it by its ID alone, whatever its type. */
void makeParameterValuesLegal (juce::ValueTree& tree)
{
    for (auto child : tree)
    {
        if (const auto* info = findParameterInfo (child[StateName::id].toString().toRawUTF8()))
        {
            const double value = child.getProperty (StateName::value, info->defaultValue);
            const auto legal =
                std::isfinite (value) ? std::clamp<double> (value, info->minimum, info->maximum) : info->defaultValue;
            child.setProperty (StateName::value, legal, nullptr);
        }
    }

    // The framework would add these without a value, and only once they had changed save one.
    for (const auto& info : parameterTable)
        if (! tree.getChildWithProperty (StateName::id, info.id).isValid())
            tree.appendChild (makeEntry (StateName::parameter, info.id, info.defaultValue), nullptr);
}

/** Whether the tree, once restored, saves to bytes that a restore takes again. Its save may be longer than the bytes
    it came from: characters such as quotes and any beyond ASCII are written as references.
*/
bool savesWithinTheLimit (const juce::ValueTree& tree)
{
    const auto xml = tree.createXml();
    return xml != nullptr && toStateBytes (*xml).getSize() + roomToGrow <= maxStateBytes;
}
} // namespace

PluginState::PluginState (juce::AudioProcessor& owner, juce::UndoManager& undoManagerToUse, ParameterLayout layout)
    : AudioProcessorValueTreeState (owner, &undoManagerToUse, StateName::root, std::move (layout))
{
    replaceState (makeDefaultState());
    state.addListener (&undoStepLimiter);
}

PluginState::~PluginState()
{
    state.removeListener (&undoStepLimiter);
}

juce::ValueTree PluginState::takeSnapshot()
{
    const juce::ScopedLock scopedLock (lock);
    return copyState();
}

bool PluginState::restoreSnapshot (const juce::ValueTree& snapshot)
{
    auto tree = snapshot.createCopy();
    makeParameterValuesLegal (tree);

    if (! savesWithinTheLimit (tree))
        return false;

    const juce::ScopedLock scopedLock (lock);
    replaceState (tree);
    settleSwitches();
    ++numRestores;
    return true;
}

/** The framework takes a switch that a host left at 0.3 for off already, and so leaves it there. */
void PluginState::settleSwitches()
{
    for (const auto& info : parameterTable)
    {
        if (info.kind != ParameterInfo::Kind::onOff)
            continue;

        auto& parameter = *getParameter (info.id);
        const auto restored = getRawParameterValue (info.id)->load();

        if (! k47::exactlyEqual (parameter.getValue(), restored))
            parameter.setValueNotifyingHost (restored);
    }
}

void PluginState::setExtraProperty (const juce::var& value, const juce::String& key, const juce::String& section)
{
    const juce::ScopedLock scopedLock (lock);
    setEntry (state, section, key, value, undoManager);
}

juce::var PluginState::getExtraProperty (const juce::String& key, const juce::String& section) const
{
    const juce::ScopedLock scopedLock (lock);

    if (state.getChildWithName (section).isValid())
        for (const auto& child : state)
            if (isEntry (child, section, key))
                return child[StateName::value];

    return {};
}

/** The undo manager drops only whole steps, and host automation never begins one: it would grow without end. */
void PluginState::UndoStepLimiter::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&)
{
    if (manager.getNumActionsInCurrentTransaction() >= maxActionsPerUndoStep)
        manager.beginNewTransaction();
}

bool hasExtraSection (PluginState& parameters)
{
    return parameters.takeSnapshot().getChildWithName (StateName::extra).isValid();
}

void setExtraEntry (juce::XmlElement& savedState, const juce::String& key, const juce::var& value)
{
    auto tree = juce::ValueTree::fromXml (savedState);
    setEntry (tree, StateName::extra, key, value, nullptr);
    savedState = *tree.createXml();
}
} // namespace k47
