/*
 * Pins down what hosts and saved projects see of the parameters: their order, ids, names, ranges,
 * defaults and texts, and how typed text is read back. Values pass through the parameters' own
 * conversions between text and the normalised range of 0 to 1.
 */
#include "tests/support/Processors.h"
#include "tests/support/TestEnvironment.h"

namespace k47::test
{
namespace
{
TEST (Parameters, AreWhatSavedProjectsRelyOn)
{
    const auto processor = makeProcessor();
    juce::StringArray listed;

    for (const auto* parameter : processor->getParameters())
    {
        // The normalised values 0, default and 1 give the texts of the minimum, the default and
        // the maximum.
        const auto text = [parameter] (float normalised) { return parameter->getText (normalised, 100); };
        listed.add (dynamic_cast<const juce::RangedAudioParameter&> (*parameter).paramID + " "
                    + parameter->getName (100) + ": " + text (0.0f) + ", " + text (parameter->getDefaultValue()) + ", "
                    + text (1.0f));
    }

    // Projects and automation find parameters by these ids, so a changed id or range would alter
    // existing work. A failure here is a break in compatibility, not a text to update.
    EXPECT_EQ (listed,
               juce::StringArray ("qx_k47_gain_s Gain: -12.0 dB, 0.0 dB, 12.0 dB",
                                  "qx_k47_composure_s Composure: 0, 50, 100", "qx_k47_grip_s Grip: 0, 50, 100",
                                  "qx_k47_energy_s Energy: 0, 50, 100", "qx_k47_foresight_s Foresight: 0, 50, 100",
                                  "qx_k47_ceiling_s Ceiling: -24.0 dB, -1.0 dB, 0.0 dB",
                                  "qx_k47_trim_s Trim: -6.0 dB, 0.0 dB, 6.0 dB",
                                  "qx_k47_bypass_btn Bypass: Off, Off, On", "qx_k47_match_btn Match: Off, Off, On"));
    EXPECT_EQ (processor->getBypassParameter()->getName (100), "Bypass");
}

TEST (Parameters, ReadWhatIsTypedIn)
{
    struct Case
    {
        const char *id, *typed, *shown;
    };

    const auto processor = makeProcessor();

    // Text without a number gives 0 dB, and 99 is held at the maximum of 12. Extra decimals are
    // rounded away, switches ignore upper and lower case, and 0.5 already counts as on.
    for (const auto& [id, typed, shown] :
         { Case { ParameterId::trim, "-3.5 dB", "-3.5 dB" }, Case { ParameterId::trim, "abc", "0.0 dB" },
           Case { ParameterId::gain, "99", "12.0 dB" }, Case { ParameterId::grip, "33.33", "33.3" },
           Case { ParameterId::bypass, "On", "On" }, Case { ParameterId::bypass, "oN", "On" },
           Case { ParameterId::bypass, "OFF", "Off" }, Case { ParameterId::match, "0.5", "On" },
           Case { ParameterId::match, "0", "Off" } })
    {
        // getValueForText returns a normalised value, which is just what getText expects, so the
        // text shown has made the full round trip.
        const auto* parameter = processor->parameters.getParameter (id);
        EXPECT_EQ (parameter->getText (parameter->getValueForText (typed), 100), shown) << typed;
    }
}
} // namespace
} // namespace k47::test
