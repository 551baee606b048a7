/*
 * Describes the rows in one constant table and derives everything else from it: which rows are
 * present, where they lie and which one a click meets. The table must hold one entry for each enum
 * value, in enum order, because infoOf uses the enum value as an index and getRowY takes the
 * entries before it as the rows above. The layout holds nothing but flags, so positions are added
 * up anew on each call. The correlation state is a separate function that depends on its arguments
 * alone.
 */
#include "editor/meters/LoudnessRows.h"

#include <algorithm>
#include <array>

namespace k47
{
namespace
{
using Row = LoudnessRow;
using Readings = LoudnessReadings;
using Reset = LoudnessResetTarget;
using enum LoudnessRowInfo::Rule;

// Where a label starts.
constexpr float atEdge = 4.0f, afterIcon = 27.0f, afterKnob = 52.0f;

// clang-format off
constexpr auto table = std::to_array<LoudnessRowInfo> ({
    { Row::peakOut,       "PEAK OUT",  atEdge,    none,   &Readings::samplePeak,    {},
      "Sample peak max — where the signal is landing" },
    { Row::correlation,   "CORR",      atEdge,    none,   &Readings::correlation,   {},
      "Stereo correlation — averaged over short window" },
    { Row::lfePeak,       "LFE PEAK",  atEdge,    none,   &Readings::lfePeak,       Reset::lfePeak,
      "LFE channel sample peak. LFE bypasses the skyhook and is not stabilised; this is for monitoring only. "
      "Click row to reset." },
    { Row::grSlow,        "GR SLOW",   afterIcon, faint,  &Readings::grSlow,        {},
      "Sustained gain reduction — addressable with Composure" },
    { Row::grFast,        "GR FAST",   afterIcon, none,   &Readings::grFast,        {},
      "Peak-catching gain reduction — addressable with Grip" },
    { Row::grMax,         "GR MAX",    afterIcon, none,   &Readings::grMax,         Reset::grMax,
      "Peak gain reduction since last reset (click to reset)" },
    { Row::trim,          "TRIM",      afterKnob, dashed, nullptr,                  {},
      "Final output trim — use available headroom or pull down for delivery" },
    { Row::trimPeak,      "TRIM PEAK", afterKnob, none,   &Readings::trimPeak,      Reset::peak,
      "Sample peak after TRIM at the plugin output. Positive values mean the file is above 0 dBFS." },
    { Row::truePeakMax,   "TP MAX",    atEdge,    none,   &Readings::truePeakMax,   Reset::outputPeak,
      "Inter-sample peak (true-peak) at the plugin output. Dot flashes if signal exceeds 0 dBFS. Click row to reset." },
    { Row::integrated,    "LUFS-I",    atEdge,    faint,  &Readings::integrated,    Reset::integrated,
      "Integrated loudness — the headline number" },
    { Row::truePeakOut,   "TP OUT",    atEdge,    none,   &Readings::truePeakOut,   Reset::truePeak,
      "True-peak max-hold at plugin output, post-TRIM. Click to reset" },
    { Row::reference,     "REF",       atEdge,    none,   nullptr,                  {},
      "Measurement reference for LUFS and TP: current layout or 5.1 folddown for Atmos delivery" },
    { Row::matchDelta,    "MATCH △",   atEdge,    none,   &Readings::matchDelta,    {},
      "Loudness Orvane added — output minus input integrated" },
    { Row::shortTerm,     "LUFS-S",    atEdge,    none,   &Readings::shortTerm,     {},
      "Short-term loudness — 3 second window" },
    { Row::momentary,     "LUFS-M",    atEdge,    none,   &Readings::momentary,     {},
      "Momentary loudness — 400 ms window" },
    { Row::loudnessRange, "LRA",       atEdge,    none,   &Readings::loudnessRange, Reset::loudnessRange,
      "Loudness range — long-term dynamic spread" },
    { Row::plr,           "PLR",       atEdge,    none,   &Readings::plr,           {},
      "Peak-to-loudness ratio — a measure of dynamics" },
    { Row::resetButton,   "reset",     atEdge,    dashed, nullptr,                  Reset::all,
      "Reset all time-integrated readouts (input peaks, LUFS, LRA, TP MAX, GR MAX, TRIM PEAK)" },
});
// clang-format on

static_assert (table.size() == numLoudnessRows && std::ranges::is_sorted (table, {}, &LoudnessRowInfo::row));
} // namespace

std::span<const LoudnessRowInfo> loudnessRows() noexcept
{
    return table;
}

const LoudnessRowInfo& infoOf (LoudnessRow row) noexcept
{
    // Entry n must describe enum value n. A row added to the enum needs its entry at the same
    // place in the table.
    return table[static_cast<size_t> (row)];
}

bool LoudnessLayout::has (LoudnessRow row) const noexcept
{
    // Each clause lets all other rows through and tests one optional row. With the default layout
    // 15 of the 18 rows are present.
    return (row != Row::correlation || isStereo) && (row != Row::lfePeak || hasLfe)
           && (row != Row::truePeakOut || isReferenceOn) && (row != Row::reference || isReferenceAvailable);
}

float LoudnessLayout::getRowY (LoudnessRow row) const noexcept
{
    // Starts with the row's own rule, since that room lies above its top edge.
    auto y = static_cast<int> (infoOf (row).ruleAbove);

    for (const auto& above : loudnessRows().first (static_cast<size_t> (row)))
        if (has (above.row))
            y += static_cast<int> (above.ruleAbove) + loudnessRowHeight;

    return static_cast<float> (y);
}

const LoudnessRowInfo* LoudnessLayout::hitTestRow (float y) const noexcept
{
    // Tops grow from row to row, so the last present row that starts at or above y wins. It stays
    // null when y is above the first row.
    const LoudnessRowInfo* hit = nullptr;

    // The room around a rule counts as part of the row above it, unless that is one of the two rows at the top.
    for (const auto& info : table)
        if (has (info.row) && getRowY (info.row) <= y)
            hit = &info;

    // In stereo with LFE, LFE PEAK ends at 66 and GR SLOW starts at 68, so y = 67 hits nothing.
    // Without LFE, the same kind of gap at y = 45 belongs to CORR.
    const auto isTopRow = hit != nullptr && (hit->row == Row::peakOut || hit->row == Row::lfePeak);
    // For the other rows the limit is the bottom of the table's last row, the reset button, which
    // every layout has.
    const auto lastRow = isTopRow ? hit->row : table.back().row;

    return y < getRowY (lastRow) + loudnessRowHeight ? hit : nullptr;
}

CorrelationState nextCorrelationState (CorrelationState state, float correlation) noexcept
{
    using enum CorrelationState;

    // Leaving outOfPhase takes -0.05 or more, though it is entered below -0.1: at -0.07 the state
    // stays whichever of the two it was. The way back leads through doubtful, even if the
    // correlation jumps straight to 1.
    if (state == outOfPhase)
        return correlation >= -0.05f ? doubtful : outOfPhase;

    if (correlation < -0.1f)
        return outOfPhase;

    // At 0.12 inPhase stays inPhase and doubtful stays doubtful, because returning to inPhase
    // takes at least 0.15.
    return correlation < (state == inPhase ? 0.1f : 0.15f) ? doubtful : inPhase;
}
} // namespace k47
