/*
 * Connects the host to the parameters, the presets and the saved state. Parameter changes arrive
 * in parameterChanged, which copies finite values into atomics and passes Match on to the meters.
 * Saving takes a snapshot, puts right the values that should not be stored and turns it into
 * bytes; loading parses the bytes and restores the snapshot. The atomics also serve the saving, as
 * they still hold the last finite value of each mirrored parameter.
 */
#include "engine/PluginProcessor.h"

#include "engine/StateBytes.h"
#include "platform/Product.h"

namespace k47
{
PluginProcessor::PluginProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      operatingSystemName (juce::SystemStats::getOperatingSystemName()),
      parameters (*this, undoManager, createParameterLayout())
{
    for (const auto& info : parameterTable)
        parameters.addParameterListener (info.id, this);

    presetStore.setValueTreeState (parameters);

    if (! isAax())
        presetStore.scanPresets (*this);

    setLatencySamples (Oversampler::latencySamples); // it never changes, and some hosts ask before they prepare
    setProcessingPrecision (doublePrecision);
}

PluginProcessor::~PluginProcessor()
{
    // The listeners go before any member is destroyed, because parameterChanged writes to members.
    for (const auto& info : parameterTable)
        parameters.removeParameterListener (info.id, this);
}

const juce::String PluginProcessor::getName() const
{
    return product::name;
}

bool PluginProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto input = layouts.getMainInputChannelSet();
    // Input and output must have the same layout, and it must be one that findSupportedLayoutName
    // knows. Mono in with stereo out is refused.
    return input == layouts.getMainOutputChannelSet() && findSupportedLayoutName (input) != nullptr;
}

void PluginProcessor::timerCallback (int timerId)
{
    if (timerId != redDotTimerId)
        return;

    // Records the state both as an extra property and in the member, then stops the timer, so each
    // start of it leads to one run.
    setExtraProperty (1, ExtraKey::redDotState);
    redDotState = 1;
    stopTimer (redDotTimerId);
}

//==============================================================================
PluginState::ParameterLayout PluginProcessor::createParameterLayout()
{
    // Called while the members are still being initialised, so it reads nothing but the table. The
    // order of the rows becomes the order in the layout.
    PluginState::ParameterLayout layout;

    for (const auto& info : parameterTable)
        layout.add (createParameter (info));

    return layout;
}

juce::AudioProcessorParameter* PluginProcessor::getBypassParameter() const
{
    return parameters.getParameter (ParameterId::bypass);
}

// On whichever thread changed the parameter, the audio thread included.
void PluginProcessor::parameterChanged (const juce::String& parameterId, float newValue)
{
    // Match has no mirror that simply follows it, as switching it on can fail. For the others a
    // value that is not finite is dropped, which leaves the last good one in place for
    // replaceNonFiniteValues.
    if (parameterId == ParameterId::match)
        setMatch (isSwitchOn (newValue));
    else if (auto* mirror = findMirror (parameterId); mirror != nullptr && std::isfinite (newValue))
        *mirror = newValue;
}

std::atomic<float>* PluginProcessor::findMirror (const juce::String& parameterId) noexcept
{
    // Match is left out on purpose, so callers get null for it as for an unknown ID. The array
    // lives on the stack and the lookup allocates nothing, which matters on the audio thread.
    const std::pair<const char*, std::atomic<float>*> mirrors[] {
        { ParameterId::gain, &gainValue },           { ParameterId::composure, &composureValue },
        { ParameterId::grip, &gripValue },           { ParameterId::energy, &energyValue },
        { ParameterId::foresight, &foresightValue }, { ParameterId::ceiling, &ceilingValue },
        { ParameterId::trim, &trimValue },           { ParameterId::bypass, &bypassValue },
    };

    for (const auto& [id, mirror] : mirrors)
        if (parameterId == id)
            return mirror;

    return nullptr;
}

/** The gains are learnt at this moment, and do not follow the loudness afterwards. */
void PluginProcessor::setMatch (bool shouldBeOn) noexcept
{
    if (! shouldBeOn)
    {
        // In both directions the gains are dealt with before matchValue changes, so it does not
        // read as on before they have been computed.
        meters.resetMatchGains();
        matchValue = 0.0f;
    }
    else if (meters.computeMatchGains())
    {
        matchValue = 1.0f;
    }
    else
    {
        // No gains could be computed, so Match stays off in effect. The parameter is not set back
        // here; raising the flag is all this method does about it.
        matchValue = 0.0f;
        meters.matchOffRequest = true;
    }
}

//==============================================================================
void PluginProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    auto snapshot = parameters.takeSnapshot();
    replaceNonFiniteValues (snapshot);

    // Match is stored as off whatever its present value, because its gains were learnt at one
    // moment and are not written here. The null means that the change goes into no undo history.
    if (auto match = snapshot.getChildWithProperty (StateName::id, ParameterId::match); match.isValid())
        match.setProperty (StateName::value, 0.0, nullptr);

    // If no XML can be made, the destination is left as it was.
    if (const auto xml = snapshot.createXml())
        destination = toStateBytes (*xml);
}

/** A host may set a parameter to a value that is not a number. The audio goes on with the last value that was one,
    which is what the project should bring back.
*/
void PluginProcessor::replaceNonFiniteValues (juce::ValueTree& snapshot)
{
    // A ValueTree is a handle to shared data, so setting a property on the copy in child changes
    // the snapshot itself. If gain went from -3.5 to a value that is not a number, -3.5 is stored.
    // Children without a mirror are left alone.
    for (auto child : snapshot)
        if (const auto* mirror = findMirror (child[StateName::id].toString());
            mirror != nullptr && ! std::isfinite (static_cast<double> (child[StateName::value])))
            child.setProperty (StateName::value, mirror->load(), nullptr);
}

void PluginProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Null or empty data is ignored and the present state stays. The result of restoreState is
    // dropped, as the host's call has no way to return it.
    if (data != nullptr && sizeInBytes > 0)
        restoreState ({ data, static_cast<size_t> (sizeInBytes) });
}

bool PluginProcessor::restoreState (const juce::MemoryBlock& bytes)
{
    const auto xml = parseStateBytes (bytes);
    // Bytes that cannot be parsed end here with false, before the parameters are touched.
    return xml != nullptr && parameters.restoreSnapshot (juce::ValueTree::fromXml (*xml));
}

void PluginProcessor::setExtraProperty (const juce::var& value, const juce::String& key, const juce::String& section)
{
    parameters.setExtraProperty (value, key, section);
}

juce::var PluginProcessor::getExtraProperty (const juce::String& key, const juce::String& section) const
{
    return parameters.getExtraProperty (key, section);
}
} // namespace k47
