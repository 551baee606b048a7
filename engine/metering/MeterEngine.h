#pragma once

#include "engine/dsp/ChannelMaps.h"
#include "engine/dsp/Oversampler.h"
#include "engine/metering/CorrelationMeter.h"
#include "engine/metering/HeldPeak.h"
#include "engine/metering/LoudnessIntegrator.h"
#include "engine/metering/LoudnessRange.h"

namespace k47
{
/** Everything that the plug-in measures, and the Match gains that follow from it.

    The audio thread feeds it. Readings and resets are for any thread, and neither side ever waits: a reset clears the
    readings at once and leaves a request, on which the audio thread clears the histories behind them.
*/
class MeterEngine
{
public:
    /** Whether loudness is measured on the layout's own channels or on their 5.1 fold-down. */
    enum class Mode
    {
        layout,
        fivePointOne
    };

    enum class Side
    {
        left,
        right
    };

    /** Never while audio runs. */
    void prepare (double sampleRate, const ChannelInfo& channelInfo, int maximumBlockSize);
    void reset() noexcept;

    //==============================================================================
    // Readings. Levels are noLevelDb until there is something to show; gain reduction is positive.

    float momentaryLufs() const noexcept { return readings.momentaryLufs; }
    float shortTermLufs() const noexcept { return readings.shortTermLufs; }
    float integratedLufs() const noexcept { return readings.integratedLufs; }
    float inputIntegratedLufs() const noexcept { return readings.inputIntegratedLufs; }
    float loudnessRangeLu() const noexcept { return readings.loudnessRangeLu; }

    float inputPeakDb (Side side) const noexcept { return inputPeaks[static_cast<size_t> (side)].getDecibels(); }
    float outputPeakDb() const noexcept { return outputPeak.getDecibels(); } ///< oversampled, with the Trim
    float samplePeakDb() const noexcept { return samplePeak.getDecibels(); } ///< before the Trim
    float lfePeakDb() const noexcept { return lfePeak.getDecibels(); }       ///< before the Trim
    float peakDb() const noexcept { return peak.getDecibels(); }             ///< after the Trim
    float truePeakDb() const noexcept { return truePeak.getDecibels(); }     ///< of the 5.1 fold-down
    bool isOverClear() const noexcept { return ! readings.overFlag; }
    bool hasLfe() const noexcept { return readings.hasLfe; }

    float correlation() const noexcept { return readings.correlation; }
    float grSlowDb() const noexcept { return readings.grSlowDb; }
    float grFastDb() const noexcept { return readings.grFastDb; }
    float grMaxDb() const noexcept { return readings.grMaxDb; }

    /** 0 unless there is both an output peak and an integrated loudness. */
    float getPeakToLoudnessRatio() const noexcept;

    //==============================================================================
    // Match. The gains turn the louder of input and output down, and are never positive.

    bool hasMatchData() const noexcept { return ! std::isnan (getMatchDifference()); }

    /** The input's integrated loudness minus the output's; NaN until both exist. */
    float getMatchDifference() const noexcept;

    /** False, with both gains at 0, if there is no difference to go by. */
    bool computeMatchGains() noexcept;
    void resetMatchGains() noexcept;

    float outputMatchGainDb() const noexcept { return readings.outputMatchGainDb; }
    float bypassMatchGainDb() const noexcept { return readings.bypassMatchGainDb; }

    /** Raised when Match has nothing to go by. The editor takes it down and switches the parameter off. */
    std::atomic<bool> matchOffRequest { false };

    //==============================================================================
    void resetInputPeak (Side side) noexcept { inputPeaks[static_cast<size_t> (side)].reset(); }
    void resetInputPeaks() noexcept;
    void resetOutputPeak() noexcept { outputPeak.reset(); }
    void clearOverFlag() noexcept { readings.overFlag = false; }
    void resetSamplePeak() noexcept { samplePeak.reset(); }
    void resetLfePeak() noexcept { lfePeak.reset(); }
    void resetPeak() noexcept { peak.reset(); }
    void resetTruePeak() noexcept { truePeak.reset(); }
    void resetGainReductionMax() noexcept { readings.grMaxDb = 0.0f; }
    void resetIntegrated() noexcept;
    void resetLoudnessRange() noexcept;

    /** Everything but the true peak, the correlation and the running gain reduction. */
    void resetReadings() noexcept;

    //==============================================================================
    // Audio thread. Buffers have the prepared channels, or the fold-down's six where the mode says so.

    /** While the programme is not active, every reading but the true peak stands still. */
    void setActive (bool isActive) noexcept { active = isActive; }
    void setMode (Mode mode) noexcept { requestedMode = mode; }
    void setTrimDb (float newTrimDb) noexcept { trimDb = newTrimDb; }

    void processInputLoudness (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept;
    void processOutputLoudness (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept;

    /** The mean-square power of one finished block of 100 ms. */
    void pushInputBlock (double power) noexcept;
    void pushOutputBlock (double power) noexcept;

    void processInputPeaks (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept;
    void processOutputPeak (const juce::AudioBuffer<double>& oversampled, int numOversampled) noexcept;
    void processSamplePeaks (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept;
    void processPeak (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept;
    void processTruePeak (const juce::AudioBuffer<double>& foldDown, int numSamples) noexcept;
    void processCorrelation (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept;
    void updateGainReduction (float slowDb, float fastDb, int numSamples) noexcept;

private:
    /** The histories that a reset can ask the audio thread to clear. */
    enum History : unsigned
    {
        windows = 1 << 0,
        integration = 1 << 1,
        range = 1 << 2,
        allHistories = windows | integration | range
    };

    template <typename OnBlock>
    void measureLoudness (LoudnessIntegrator& integrator,
                          const juce::AudioBuffer<double>& buffer,
                          int numSamples,
                          OnBlock onBlock) noexcept;
    void applyLayoutMode() noexcept;
    void restartLoudness() noexcept;
    void requestReset (unsigned histories) noexcept;
    void carryOutResets() noexcept;
    void clearReadingsOf (unsigned histories) noexcept;

    // Shared between threads.
    struct
    {
        std::atomic<float> momentaryLufs { noLevelDb }, shortTermLufs { noLevelDb };
        std::atomic<float> integratedLufs { noLevelDb }, inputIntegratedLufs { noLevelDb };
        std::atomic<float> loudnessRangeLu { 0.0f };
        std::atomic<float> outputMatchGainDb { 0.0f }, bypassMatchGainDb { 0.0f };
        std::atomic<float> correlation { 1.0f };
        std::atomic<float> grSlowDb { 0.0f }, grFastDb { 0.0f }, grMaxDb { 0.0f };
        std::atomic<bool> overFlag { false }, hasLfe { false };
    } readings;

    std::array<HeldPeak, 2> inputPeaks;
    HeldPeak outputPeak, samplePeak, lfePeak, peak, truePeak;
    std::atomic<unsigned> requestedResets { 0 };

    // The audio thread's own.
    ChannelInfo channels;
    bool active = true;
    Mode requestedMode = Mode::layout, appliedMode = Mode::layout;
    float trimDb = 0.0f;

    LoudnessIntegrator inputLoudness, outputLoudness;
    LoudnessRange loudnessRange;
    int lraDecimation = 0;

    Oversampler truePeakOversampler;
    CorrelationMeter correlationMeter;

    float grHeld = 0.0f, grDecayPerSample = 0.0f;
    int grHoldCounter = 0, grHoldSamples = 0;
};
} // namespace k47
