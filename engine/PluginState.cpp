#include "engine/PluginState.h"

#include "engine/Parameters.h"
#include "engine/PresetStore.h"
#include "engine/StateBytes.h"
#include "platform/Framework.h"

#include <unordered_set>

namespace k47
{
namespace
{
constexpr int maxActionsPerUndoStep = 64;

// Made once: the framework looks up each name that is made from text in a pool, under a lock.
const juce::Identifier& idProperty()
{
    static const juce::Identifier name (StateName::id);
    return name;
}

const juce::Identifier& valueProperty()
{
    static const juce::Identifier name (StateName::value);
    return name;
}

/** Characters, enough for any number that the plug-in writes, and for a version. */
constexpr int longestShortValueLength = 32;

/** Written as a reference, and so at its longest. */
constexpr juce::juce_wchar lastCharacter = 0x10ffff;

juce::ValueTree makeEntry (const juce::String& type, const juce::String& id, const juce::var& value)
{
    return { type, { { idProperty(), id }, { valueProperty(), value } } };
}

bool isEntry (const juce::ValueTree& child, const juce::String& type, const juce::String& id)
{
    return child[idProperty()].toString().equalsIgnoreCase (id) && child.getType().toString().equalsIgnoreCase (type);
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
            child.setProperty (valueProperty(), value, undoManager);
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
        if (const auto* info = findParameterInfo (child[idProperty()].toString().toRawUTF8()))
        {
            const double value = child.getProperty (valueProperty(), info->defaultValue);
            const auto legal =
                std::isfinite (value) ? std::clamp<double> (value, info->minimum, info->maximum) : info->defaultValue;
            child.setProperty (valueProperty(), legal, nullptr);
        }
    }

    // The framework would add these without a value, and only once they had changed save one.
    for (const auto& info : parameterTable)
        if (! tree.getChildWithProperty (idProperty(), info.id).isValid())
            tree.appendChild (makeEntry (StateName::parameter, info.id, info.defaultValue), nullptr);
}

bool isParameterId (const juce::String& id)
{
    return std::any_of (std::begin (parameterTable), std::end (parameterTable),
                        [&] (const auto& info) { return id.equalsIgnoreCase (info.id); });
}

/** Leaves one entry for each parameter and for each extra property, since every later write would go to all of them
    (setEntry matches them ignoring case) and a save would keep values that no reader sees. The one left is the one
    that is read: the framework takes a parameter's first child with exactly its ID, whatever its type, and
    getExtraProperty the first entry. An ID that differs from a parameter's only in letter case is read by nothing.
    Children without an ID are no entries of a key, and another version may keep several of them: all stay. So do
    children inside children, since nothing writes to them.
*/
void keepOneEntryForEachId (juce::ValueTree& tree)
{
    std::vector<juce::ValueTree> parameterEntries;

    for (const auto& info : parameterTable)
        parameterEntries.push_back (tree.getChildWithProperty (idProperty(), info.id));

    std::unordered_set<juce::String> extraEntries;
    std::vector<int> repeated;

    for (int i = 0; i < tree.getNumChildren(); ++i)
    {
        const auto child = tree.getChild (i);
        const auto id = child[idProperty()].toString();

        if (id.isEmpty())
            continue;

        const auto isFirst =
            isParameterId (id)
                ? std::find (parameterEntries.begin(), parameterEntries.end(), child) != parameterEntries.end()
                : extraEntries.insert ((child.getType().toString() + '\n' + id).toLowerCase()).second;

        if (! isFirst)
            repeated.push_back (i);
    }

    for (auto i = repeated.rbegin(); i != repeated.rend(); ++i)
        tree.removeChild (*i, nullptr);
}

/** The tree once the plug-in has written every value of its own, each at its longest. A save grows by no more. */
juce::ValueTree grownToItsLongest (const juce::ValueTree& tree)
{
    const auto longestShortValue = juce::String::repeatedString ("8", longestShortValueLength);
    const auto longestPresetName =
        juce::String::repeatedString (juce::String::charToString (lastCharacter), maxStoredPresetNameLength);
    auto grown = tree.createCopy();

    for (const auto& info : parameterTable)
        grown.getChildWithProperty (idProperty(), info.id).setProperty (valueProperty(), longestShortValue, nullptr);

    for (const auto* key : ExtraKey::all)
        setEntry (grown, StateName::extra, key,
                  juce::String (key) == ExtraKey::presetName ? longestPresetName : longestShortValue, nullptr);

    return grown;
}

/** Whether whatever the tree can save to, now or after the plug-in has written its own values, a restore takes.
    A save may be longer than the bytes it came from: characters such as quotes and any beyond ASCII are written as
    references.
*/
bool savesToAStateAsItGrows (const juce::ValueTree& tree)
{
    const auto xml = grownToItsLongest (tree).createXml();
    return xml != nullptr && isWithinStateLimits (toStateBytes (*xml));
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
    keepOneEntryForEachId (tree);
    makeParameterValuesLegal (tree);

    if (! savesToAStateAsItGrows (tree))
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
                return child[valueProperty()];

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
