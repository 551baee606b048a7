#pragma once

#include "engine/Parameters.h"
#include "engine/PluginState.h"
#include "engine/PresetStore.h"
#include "engine/dsp/ChannelMaps.h"
#include "engine/dsp/LoudnessSensor.h"
#include "engine/dsp/Oversampler.h"
#include "engine/dsp/PeakEnvelopeRider.h"
#include "engine/dsp/PeakLimiter.h"
#include "engine/dsp/SkyhookStabiliser.h"
#include "engine/dsp/SlopeDetector.h"
#include "engine/dsp/SoftClipper.h"
#include "engine/metering/MeterEngine.h"

namespace k47
{
/** The plug-in as the host sees it: parameters, state, the audio path and its meters.

    PluginProcessor.cpp answers the host's questions and keeps the state, PluginProcessorPreparation.cpp sets up for a
    rate and a layout, and PluginProcessorAudio.cpp is everything that runs on the audio thread.
*/
class PluginProcessor final : public juce::AudioProcessor,
                              public juce::AudioProcessorValueTreeState::Listener,
                              public juce::MultiTimer
{
public:
    /** In dB, both zero or negative. The total adds the limiter's deepest reduction since the previous reading. */
    struct GainReduction
    {
        float slow, total;
    };

    /** The preset manager starts this timer; when it fires, once, the red dot appears. */
    static constexpr int redDotTimerId = 0;

    PluginProcessor();
    ~PluginProcessor() override;

    //==============================================================================
    const juce::String getName() const override;
    double getTailLengthSeconds() const override { return 0.0; }
    bool supportsDoublePrecisionProcessing() const override { return true; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    juce::AudioProcessorParameter* getBypassParameter() const override;

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    //==============================================================================
    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override;

    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    void processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    void processBlockBypassed (juce::AudioBuffer<double>&, juce::MidiBuffer&) override {}

    //==============================================================================
    /** Match is always saved as off, and a parameter that a host set to no number at all as its last number. */
    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** setStateInformation with an answer: false if the bytes are not a state, and nothing changed. */
    bool restoreState (const juce::MemoryBlock& bytes);

    void
    setExtraProperty (const juce::var& value, const juce::String& key, const juce::String& section = StateName::extra);
    juce::var getExtraProperty (const juce::String& key, const juce::String& section = StateName::extra) const;

    //==============================================================================
    /** Under AAX the constructor touches no file, and leaves the Default preset to the first editor. */
    bool isAax() const { return wrapperTypeName.equalsIgnoreCase ("AAX"); }

    /** "STEREO", "7.1.4" and so on. */
    juce::String getChannelLayoutName() const;

    /** Sets the time constant, in seconds, from which the loudness sensor's own adaptation goes on. */
    void setSkyTau (float seconds) noexcept { loudnessSensor.setTau (seconds); }

    /** Measures loudness on the 5.1 fold-down, and stores the choice. False if the layout does not allow it. */
    bool setMeterReference51 (bool requested);

    /** For one reader only: each limiter peak is handed out once. */
    GainReduction readGainReduction() noexcept;

    void parameterChanged (const juce::String& parameterId, float newValue) override;
    void timerCallback (int timerId) override;

    //==============================================================================
    const juce::String wrapperTypeName { getWrapperTypeDescription (wrapperType) };
    const juce::String operatingSystemName;

    juce::UndoManager undoManager;
    PluginState parameters;
    PresetStore presetStore;
    MeterEngine meters;

    // Message thread only.
    int redDotState = 0;
    int pendingHostDisplayUpdate = 0;

    // For the editor to read, on any thread.
    std::atomic<double> hostBpm { 0.0 };
    std::atomic<bool> limiting { false };
    std::atomic<float> inputLevelLeftDb { noLevelDb }, inputLevelRightDb { noLevelDb };
    std::atomic<bool> meterReference51 { false }, meterReference51Allowed { false };

private:
    using Block = juce::AudioBuffer<double>;

    /** What the slow path knows of the programme, fixed for a block. */
    struct Programme
    {
        float loudnessLufs, levelDb, foresight, ceilingDb;
    };

    static PluginState::ParameterLayout createParameterLayout();
    std::atomic<float>* findMirror (const juce::String& parameterId) noexcept;
    void replaceNonFiniteValues (juce::ValueTree& snapshot);
    void setMatch (bool shouldBeOn) noexcept;

    juce::AudioChannelSet getMainLayout() const;
    void describeChannels();
    void resetSlowPath() noexcept;

    template <typename Sample, typename ProcessPiece>
    void forEachPiece (juce::AudioBuffer<Sample>& buffer, ProcessPiece processPiece) noexcept;
    void processBlockInternal (Block& block) noexcept;
    void followTransport (const Block& block) noexcept;
    void measureInput (const Block& block, bool fold51) noexcept;
    void measureOutput (const Block& block, bool fold51) noexcept;
    void updateInputLevels (const Block& block) noexcept;
    void runChain (Block& block) noexcept;
    Programme senseLoudness (const Block& block) noexcept;
    float limitPeaks (float ceilingDb, int numOversampled) noexcept;
    void applySlowReduction (const Programme& programme, float fastReductionDb, int numOversampled) noexcept;
    void runControlStep (const Programme& programme, float fastReductionDb) noexcept;
    void publishGainReduction (float fastReductionDb, int numSamples) noexcept;
    void clipPeaks (float ceilingDb, int numOversampled) noexcept;
    void applyTrim (Block& block) noexcept;

    // The parameters' plain values for the audio thread. Match is 1 only while its gains could be learnt.
    std::atomic<float> gainValue { defaultValueOf (ParameterId::gain) };
    std::atomic<float> composureValue { defaultValueOf (ParameterId::composure) };
    std::atomic<float> gripValue { defaultValueOf (ParameterId::grip) };
    std::atomic<float> energyValue { defaultValueOf (ParameterId::energy) };
    std::atomic<float> foresightValue { defaultValueOf (ParameterId::foresight) };
    std::atomic<float> ceilingValue { defaultValueOf (ParameterId::ceiling) };
    std::atomic<float> trimValue { defaultValueOf (ParameterId::trim) };
    std::atomic<float> bypassValue { defaultValueOf (ParameterId::bypass) };
    std::atomic<float> matchValue { defaultValueOf (ParameterId::match) };

    std::atomic<float> slowGainReductionOut { 0.0f };
    std::atomic<float> fastGainReductionPeak { 0.0f };

    // The rest is set up by prepareToPlay and then belongs to the audio thread.
    int preparedBlockSize = 0;
    ChannelInfo channelInfo;
    ChannelSlotMap channelSlots;

    Oversampler oversampler;
    PeakLimiter limiter;
    SkyhookStabiliser stabiliser;
    SoftClipper clipper;
    SlopeDetector slopeDetector;
    LoudnessSensor loudnessSensor;
    PeakEnvelopeRider rider;

    Block doubleBuffer, inputFold51, outputFold51;
    std::vector<double> sideChain;       ///< for each oversampled sample, the largest magnitude outside the LFE
    std::vector<double> slowReductionDb; ///< for each oversampled sample

    bool programmeActive = false;
    int controlCounter = 0, controlStepSamples = 384;
    float previousSlowTarget = 0.0f, currentSlowTarget = 0.0f;
    int limitingHoldSamples = 0, limitingHoldCounter = 0;
    std::array<double, 2> inputFollowerState {};
    double inputFollowerCoeff = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginProcessor)
};
} // namespace k47
