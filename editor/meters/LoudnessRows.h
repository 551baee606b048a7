#pragma once

#include "engine/dsp/Levels.h"

#include <limits>
#include <optional>
#include <span>

// What the loudness panel lists, and where. Nothing here draws.

namespace k47
{
inline constexpr int loudnessRowHeight = 22;

/** From top to bottom. */
enum class LoudnessRow
{
    peakOut,
    correlation,
    lfePeak,
    grSlow,
    grFast,
    grMax,
    trim,
    trimPeak,
    truePeakMax,
    integrated,
    truePeakOut,
    reference,
    matchDelta,
    shortTerm,
    momentary,
    loudnessRange,
    plr,
    resetButton
};

inline constexpr size_t numLoudnessRows = static_cast<size_t> (LoudnessRow::resetButton) + 1;

enum class LoudnessResetTarget
{
    outputPeak,
    samplePeak,
    lfePeak,
    peak,
    grMax,
    integrated,
    loudnessRange,
    truePeak,
    all
};

/** In dB, LUFS and LU. Gain reduction is zero or negative. */
struct LoudnessReadings
{
    float samplePeak = noLevelDb;
    float correlation = 1.0f;
    float lfePeak = noLevelDb;
    float grSlow = 0.0f, grFast = 0.0f, grMax = 0.0f;
    float trimPeak = noLevelDb, truePeakMax = noLevelDb;
    float integrated = noLevelDb;
    float truePeakOut = noLevelDb;                              ///< of the 5.1 fold-down
    float matchDelta = std::numeric_limits<float>::quiet_NaN(); ///< output minus input; NaN until both are measured
    float shortTerm = noLevelDb, momentary = noLevelDb;
    float loudnessRange = 0.0f, plr = 0.0f;
    bool noOver = true;
};

struct LoudnessRowInfo
{
    /** What sets a row off from the one above. The value is the room that this takes. */
    enum class Rule
    {
        none = 0,
        faint = 2,
        dashed = 4
    };

    LoudnessRow row;
    const char* label; ///< UTF-8, like the help text
    float labelX;
    Rule ruleAbove;
    float LoudnessReadings::*reading;         ///< null in the rows that hold a control
    std::optional<LoudnessResetTarget> reset; ///< what a click on the row resets
    const char* helpText;
};

/** Every row, from top to bottom. */
std::span<const LoudnessRowInfo> loudnessRows() noexcept;
const LoudnessRowInfo& infoOf (LoudnessRow row) noexcept;

/** Which of the optional rows there are, and from that where every row lies. */
struct LoudnessLayout
{
    bool has (LoudnessRow row) const noexcept;

    /** The top of a row that the layout has. */
    float getRowY (LoudnessRow row) const noexcept;

    /** Null above and below the rows. */
    const LoudnessRowInfo* hitTestRow (float y) const noexcept;

    bool isStereo = true, hasLfe = false;
    bool isReferenceAvailable = false, isReferenceOn = false;
};

enum class CorrelationState
{
    inPhase,
    doubtful,
    outOfPhase
};

/** With hysteresis, so that the warning does not flicker. */
CorrelationState nextCorrelationState (CorrelationState state, float correlation) noexcept;
} // namespace k47
