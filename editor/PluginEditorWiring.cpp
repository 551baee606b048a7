/*
 * Joins the panels to the processor and the preferences. User actions travel outwards, from a
 * panel's callback to the theme, the settings file or the processor, while readings travel
 * inwards, whenever a meter calls its dataSource. The constructor runs reloadPreferences() before
 * connectPreferences(), so the stored values enter the controls while no callback is attached that
 * could save them again.
 */
#include "editor/PluginEditor.h"
#include "editor/StoredNumbers.h"
#include "platform/Framework.h"

namespace k47
{
using Side = MeterEngine::Side;

void PluginEditor::reloadPreferences()
{
    theme.setType (preferences.getTheme());
    theme.setIntensityOffset (preferences.getIntensityOffset());
    // Taken from the theme and not from the preferences, so that the control shows the offset that
    // the theme really holds.
    headerBar.setBrightness (theme.getIntensityOffset());

    const auto skyTau = preferences.getSkyTau();
    utilityRow.setSkyTau (skyTau);

    // Setting it throws the sensor's adaptation back, and merely opening the window must not change the sound.
    if (! exactlyEqual (skyTau, LoudnessSensor::defaultTauSeconds))
        plugin.setSkyTau (skyTau);
}

void PluginEditor::connectPreferences()
{
    headerBar.onThemeChange = [this] (PhosphorThemeType type)
    {
        // The theme changes first, because the look-and-feel, the preset manager and the repaint
        // below all work from it.
        theme.setType (type);
        preferences.setTheme (type);
        lookAndFeel.applyThemeColours();
        presetManager.setTheme (&theme);
        repaint(); // the margins around the panels
    };

    headerBar.onBrightnessChange = [this] (float offset)
    {
        theme.setIntensityOffset (offset);
        preferences.setIntensityOffset (offset);
        lookAndFeel.applyThemeColours();
    };

    utilityRow.onSkyTauChange = [this] (float seconds)
    {
        preferences.setSkyTau (seconds);
        // Passed on even if it is the default, unlike in reloadPreferences(), because the sensor
        // may be running at another value by now.
        plugin.setSkyTau (seconds);
    };
}

void PluginEditor::connectTooltips()
{
    const auto setTooltipText = [this] (const juce::String& text) { tooltipStrip.setText (text); };

    headerBar.onHelpText = setTooltipText;
    meteringRegion.inputMeter.onHelpText = setTooltipText;
    meteringRegion.grStrip.onHelpText = setTooltipText;
    meteringRegion.loudnessPanel.onHelpText = setTooltipText;
    controlsRow.setOnHelpText (setTooltipText);
    utilityRow.onHelpText = setTooltipText;
}

void PluginEditor::connectInputMeter()
{
    // The levels come from the processor itself and the peaks from its meters, so the reset below
    // affects only the peaks.
    meteringRegion.inputMeter.dataSource = [this] (InputMeter& meter)
    {
        meter.setLevels (plugin.inputLevelLeftDb, plugin.inputLevelRightDb);
        meter.setPeaks (plugin.meters.inputPeakDb (Side::left), plugin.meters.inputPeakDb (Side::right));
    };

    meteringRegion.inputMeter.onPeakReset = [this] (bool isRight)
    { plugin.meters.resetInputPeak (isRight ? Side::right : Side::left); };
}

void PluginEditor::connectGRStrip()
{
    auto& strip = meteringRegion.grStrip;

    strip.dataSource = [this]
    {
        const auto reduction = plugin.readGainReduction();
        return GRStrip::GRSample { reduction.slow, reduction.total };
    };

    strip.onRangeChanged = [this] (int rangeDb) { plugin.setExtraProperty (rangeDb, ExtraKey::grStripMaxRange); };
    strip.setRangeDb (readStoredInteger (plugin.getExtraProperty (ExtraKey::grStripMaxRange)));
}

void PluginEditor::connectLoudnessPanel()
{
    auto& panel = meteringRegion.loudnessPanel;

    panel.dataSource = [this] (LoudnessPanel& panelToRefresh) { refreshLoudnessPanel (panelToRefresh); };
    panel.onReset = [this] (LoudnessPanel::ResetTarget target) { resetReading (target); };
    panel.on51ReferenceToggled = [this] (bool isOn) { plugin.setMeterReference51 (isOn); };

    // The reference is settled before the layout is shown, so that the panel's first state already
    // includes it.
    restoreMeterReference();
    refreshChannelLayout (panel);
}

/** Until it is prepared, the processor refuses the reference on any layout and would store that refusal. */
void PluginEditor::restoreMeterReference()
{
    // Waiting makes sense only if the layout has channels beyond 5.1 and the reference is not
    // allowed yet. On any other layout the stored choice is applied at once. While the flag is
    // set, nothing is passed to the processor, and so the stored choice survives.
    referenceAwaitsPreparation =
        ! plugin.meterReference51Allowed && hasChannelsBeyondFivePointOne (plugin.getChannelLayoutOfBus (true, 0));

    // Only a stored 1 switches the reference on; any other number switches it off.
    if (! referenceAwaitsPreparation)
        plugin.setMeterReference51 (readStoredInteger (plugin.getExtraProperty (ExtraKey::meterReference51)) == 1);
}

void PluginEditor::resetReading (LoudnessPanel::ResetTarget target)
{
    using enum LoudnessResetTarget;
    auto& meters = plugin.meters;

    switch (target)
    {
        // The over flag goes together with this peak. Each case returns the result of a void call,
        // which ends it without a break, so a new case must return too or it would run into the
        // next.
        case outputPeak:
            meters.resetOutputPeak();
            return meters.clearOverFlag();
        case samplePeak:
            return meters.resetSamplePeak();
        case lfePeak:
            return meters.resetLfePeak();
        case peak:
            return meters.resetPeak();
        case grMax:
            return meters.resetGainReductionMax();
        case integrated:
            return meters.resetIntegrated();
        case loudnessRange:
            return meters.resetLoudnessRange();
        case truePeak:
            return meters.resetTruePeak();
        case all:
            return meters.resetReadings();
    }
}

//==============================================================================
/** The panel's tick also drives everything else that follows the plugin. */
void PluginEditor::refreshLoudnessPanel (LoudnessPanel& panel)
{
    // Tried again at each tick until the processor allows the reference. The flag then drops, so a
    // later choice by the user is not overwritten with the stored one.
    if (referenceAwaitsPreparation)
        restoreMeterReference();

    refreshChannelLayout (panel);
    refreshReadings (panel);
    switchMatchOffIfRequested();
    refreshKnobs();
}

void PluginEditor::refreshChannelLayout (LoudnessPanel& panel)
{
    const auto name = plugin.getChannelLayoutName();

    headerBar.setLayoutText (name);
    // The name is compared in capitals, exactly as the processor spells it. If that spelling
    // changed, the panel would no longer be told that the layout is stereo.
    panel.setLayout (name == "STEREO", plugin.meters.hasLfe());
    panel.setReference51State (plugin.meterReference51Allowed, plugin.meterReference51);
}

void PluginEditor::refreshReadings (LoudnessPanel& panel) const
{
    const auto& meters = plugin.meters;

    // The gain reductions change sign on the way: a grSlowDb() of 3 reaches the panel as -3.
    // Designated initialisers have to stay in the order in which the struct declares its members,
    // so a new reading must be added at the matching place.
    panel.setReadings ({
        .samplePeak = meters.samplePeakDb(),
        .correlation = meters.correlation(),
        .lfePeak = meters.lfePeakDb(),
        .grSlow = -meters.grSlowDb(),
        .grFast = -meters.grFastDb(),
        .grMax = -meters.grMaxDb(),
        .trimPeak = meters.peakDb(),
        .truePeakMax = meters.outputPeakDb(),
        .integrated = meters.integratedLufs(),
        .truePeakOut = meters.truePeakDb(),
        .matchDelta = -meters.getMatchDifference(), // what the plug-in added, not what Match takes away
        .shortTerm = meters.shortTermLufs(),
        .momentary = meters.momentaryLufs(),
        .loudnessRange = meters.loudnessRangeLu(),
        .plr = meters.getPeakToLoudnessRatio(),
        .noOver = meters.isOverClear(),
    });
}

void PluginEditor::switchMatchOffIfRequested()
{
    auto& match = *plugin.parameters.getParameter (ParameterId::match);

    // The request is taken and cleared in one step, and before the switch is looked at. If the
    // switch were tested first, a request that arrived while Match was off would stay pending and
    // turn Match off as soon as the user switched it on.
    if (plugin.meters.matchOffRequest.exchange (false) && isSwitchOn (match.getValue()))
        match.setValueNotifyingHost (0.0f);
}

void PluginEditor::refreshKnobs()
{
    // Read once, so that the number tested below is also the number handed over.
    const double bpm = plugin.hostBpm;

    // A tempo of zero, below zero, infinite or not a number counts as no tempo. NaN already fails
    // the first comparison, so isfinite() is there for infinity.
    controlsRow.foresightKnob.setHostTempo (bpm > 0.0 && std::isfinite (bpm) ? std::optional (bpm) : std::nullopt);
    controlsRow.gainKnob.setLimiting (plugin.limiting);
}
} // namespace k47
