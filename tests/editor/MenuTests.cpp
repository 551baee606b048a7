/*
 * Operates the header's menu as a user would and checks what its entries do. The fixture opens the
 * editor, clicks the menu button and then sends keys to whatever component is modal, since the
 * menu and the dialogs both are. The choice arrives later through the message loop, so tests
 * either poll for its effect or close the editor before it lands. The free functions write and
 * read presets as XML text for the tests of the default size.
 */
#include "editor/DefaultSize.h"
#include "editor/Manuals.h"
#include "engine/StateBytes.h"
#include "platform/Folders.h"
#include "platform/Framework.h"
#include "platform/SafeFiles.h"
#include "tests/editor/WithEditor.h"
#include "tests/support/FileSizeLimit.h"

namespace k47::test
{
namespace
{
class Menu : public WithEditor
{
protected:
    Menu() { open(); }

    static juce::Component* modalWindow() { return juce::Component::getCurrentlyModalComponent(); }

    /** Opens the menu and goes to an entry, given its place at each level. Nothing is delivered in the meantime. */
    void highlight (std::initializer_list<int> places)
    {
        // The sequence for { 1, 2, 1 } is down to reach the first entry, down once, right into the
        // submenu, down twice, right, down once. Places count from 0 at each level.
        editor->toFront (true); // as a real click would: a program in the background cannot keep a menu open
        user.click (the<HeaderBar>(), menuButton);
        pressKey (juce::KeyPress::downKey);

        for (const auto& place : places)
        {
            // Compares addresses, not values: only the first element skips the right key, because
            // the top level is already open.
            if (&place != places.begin())
                pressKey (juce::KeyPress::rightKey);

            for (int step = 0; step < place; ++step)
                pressKey (juce::KeyPress::downKey);
        }
    }

    void choose (std::initializer_list<int> places)
    {
        highlight (places);
        pressKey (juce::KeyPress::returnKey);
    }

    static void pressKey (int keyCode)
    {
        // A failed assertion returns from this helper alone, before the null window is used; the
        // calling test carries on.
        ASSERT_NE (modalWindow(), nullptr);
        modalWindow()->getPeer()->handleKeyPress (juce::KeyPress (keyCode));
    }

    static juce::DialogWindow* dialog() { return dynamic_cast<juce::DialogWindow*> (modalWindow()); }
    static bool everyWindowGoes()
    {
        // Windows may be deleted only after the call that closes them, so the count is polled
        // until the desktop is empty.
        return eventually ([] { return juce::Desktop::getInstance().getNumComponents() == 0; });
    }

    // Relative to the header bar, not to the editor.
    static constexpr juce::Point menuButton { 739.0f, 17.0f };
    static constexpr int about = 0, manuals = 1, setDefaultSize = 3;
};

TEST_F (Menu, AboutCardTakesThePlaceOfThePanelsUntilItIsClicked)
{
    auto& card = the<VersionWindowGui>();
    choose ({ about });
    ASSERT_TRUE (eventually ([&] { return card.isShowing(); }));
    EXPECT_FALSE (the<HeaderBar>().isShowing() || the<MeteringRegion>().isShowing()
                  || the<MPresetManager>().isShowing());

    const auto lines = juce::StringArray::fromLines (card.getText());
    // The lines below are picked by index, so their number is settled first.
    ASSERT_EQ (lines.size(), 7);
    EXPECT_EQ (lines[0], "K47 Orvane v" JucePlugin_VersionString);
    // The year is taken from the end of the third line, so the test keeps passing when the year
    // changes.
    EXPECT_EQ (lines[4], utf8 ("© ") + lines[2].getLastCharacters (4) + " Vantrel");
    EXPECT_TRUE (lines[6].startsWith ("VST3 plug-in for "));

    user.click (card);
    EXPECT_FALSE (card.isShowing());
    EXPECT_TRUE (the<HeaderBar>().isShowing() && the<MeteringRegion>().isShowing()
                 && the<MPresetManager>().isShowing());

    // The link is looked up while the card is hidden. It must still take on the colour that the
    // header click selects.
    auto& link = find<juce::HyperlinkButton> (card);
    user.click (the<HeaderBar>(), { 620.0f, 17.0f });
    EXPECT_EQ (link.findColour (juce::HyperlinkButton::textColourId).toString(), "ff2de22d");
    // Building the expected address from the link's own text makes the test fail if the card and
    // the guide page name different sites.
    EXPECT_EQ (quickGuidePage().toString (true), "https://" + link.getButtonText() + "/k47_orvane_quick_guide/");
}

TEST_F (Menu, EachUserGuideEntryNamesItsFile)
{
    const auto folder = productDocumentsFolder().getChildFile ("User Guides");
    std::optional<juce::File> asked;
    // Replaces the editor's own handler, so the test learns which file was asked for without
    // opening a document or a dialog.
    the<HeaderBar>().onUserGuide = [&] (int menuId) { asked = findUserGuide (menuId); };

    const std::tuple<int, int, const char*> entries[] { { 1, 1, "EN.pdf" }, { 2, 0, "DE_D.pdf" }, { 3, 1, "JA.pdf" } };

    for (const auto& [language, edition, ending] : entries)
    {
        // Without the reset, the answer to the previous entry would end the wait at once.
        asked.reset();
        choose ({ manuals, language, edition });
        ASSERT_TRUE (eventually ([&] { return asked.has_value(); }));
        EXPECT_EQ (*asked, folder.getChildFile (juce::String ("K47 Orvane User Guide-") + ending));
    }
}

TEST_F (Menu, AMissingGuideShowsADialogThatGoesWithTheEditor)
{
    choose ({ manuals, 1, 0 });
    ASSERT_TRUE (eventually (dialog));
    EXPECT_EQ (dialog()->getName(), utf8 ("K47 Orvane — User Guide"));
    EXPECT_TRUE (find<juce::Label> (*dialog()).getText().endsWith ("\nDocuments/Vantrel/K47 Orvane/User Guides/"));

    // The first dialog is dismissed by key, so the second one below is certain to be new when the
    // editor closes under it.
    pressKey (juce::KeyPress::escapeKey);
    ASSERT_TRUE (eventually ([] { return modalWindow() == nullptr; }));

    choose ({ manuals, 2, 1 });
    ASSERT_TRUE (eventually (dialog));
    close();
    EXPECT_EQ (dialog(), nullptr);
    EXPECT_TRUE (everyWindowGoes());
}

TEST_F (Menu, ClosingTheEditorClosesTheMenuAndDropsAChoiceOnItsWay)
{
    // Dismissing a menu makes the mouse enter whatever lies under it, which then has something to say.
    bool wasCalledTooLate = false;
    // The safe pointer turns null once the strip is deleted. A help text that arrives after that
    // would have nowhere to go, and the flag remembers it even if later calls are harmless.
    the<HeaderBar>().onHelpText = [&, strip = juce::Component::SafePointer (&the<TooltipStrip>())] (const juce::String&)
    { wasCalledTooLate |= strip == nullptr; };

    highlight ({ manuals, 1, 0 });
    user.moveTo (the<HeaderBar>(), menuButton);
    close();
    EXPECT_FALSE (wasCalledTooLate);
    EXPECT_EQ (modalWindow(), nullptr);
    EXPECT_TRUE (everyWindowGoes());

    open();
    // The return key has been sent, but the message loop has not run, so the choice is still
    // pending when the editor closes. It must then be dropped, which shows in the host not being
    // notified.
    choose ({ setDefaultSize });
    close();
    EXPECT_TRUE (everyWindowGoes());
    EXPECT_EQ (processor->pendingHostDisplayUpdate, 0);
}

//==============================================================================
juce::File writePreset (const char* path, const juce::String& xml)
{
    auto file = presetRootFolder().getChildFile (path);
    // Paths such as "Mine/default.k47preset" need their folder first. The XML must be well formed,
    // because the parse result is dereferenced unchecked.
    file.getParentDirectory().createDirectory();
    EXPECT_TRUE (writeFileSafely (file, toStateBytes (*juce::parseXML (xml))));
    return file;
}

juce::String xmlIn (const juce::File& preset)
{
    // Written on one line without a header, the XML can be compared directly with the strings
    // built below. The preset must be readable, since a failed parse would be dereferenced.
    return parseStateBytes (readStateBytes (preset))
        ->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
}

juce::String stateXml (int gain, const juce::String& extras = {})
{
    return R"(<K47Orvane><PARAM id="qx_k47_gain_s" value=")" + juce::String (gain) + "\"/>" + extras + "</K47Orvane>";
}

juce::String sizeXml (const juce::String& width, const juce::String& height)
{
    return R"(<EXTRA id="qx_k47_wwidth" value=")" + width + R"("/><EXTRA id="qx_k47_wheight" value=")" + height
           + "\"/>";
}

TEST_F (Menu, SetDefaultSizeChangesOnlyTheSizeOfEachDefaultPreset)
{
    struct Host final : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
        {
            // Once set, the flag stays set, so a later notification about something else cannot
            // clear it.
            wasTold |= details.programChanged;
        }

        bool wasTold = false;
    } host;

    // Four cases: a default with a size to replace, one in a subfolder with other letter case and
    // no size yet, a preset of another name, and a default whose content cannot be read.
    const auto inRoot = writePreset ("Default.K47Preset", stateXml (1, sizeXml ("780.0", "530.0")));
    const auto inFolder = writePreset ("Mine/default.k47preset", stateXml (2));
    const auto another = writePreset ("Loud.K47Preset", stateXml (3));
    const auto damaged = writePreset ("Old/Default.K47Preset", stateXml (4));
    // The preset is written properly first because the helper creates its folder and accepts only
    // XML; its content is then spoilt.
    ASSERT_TRUE (damaged.replaceWithText ("not a preset"));

    processor->addListener (&host);
    editor->setSize (1000, 740);
    choose ({ setDefaultSize });
    EXPECT_TRUE (eventually ([&] { return host.wasTold; }));
    // The listener is a local of this test, while the processor belongs to the fixture and
    // outlives it.
    processor->removeListener (&host);

    // The gain of 1 must survive and only the size change. Presets hold it as "1000.0", whereas
    // the processor's own property reads "1000".
    EXPECT_EQ (xmlIn (inRoot), stateXml (1, sizeXml ("1000.0", "740.0")));
    EXPECT_EQ (xmlIn (inFolder), stateXml (2, sizeXml ("1000.0", "740.0")));
    EXPECT_EQ (xmlIn (another), stateXml (3));
    EXPECT_EQ (damaged.loadFileAsString(), "not a preset");
    EXPECT_EQ (processor->getExtraProperty (ExtraKey::windowWidth).toString(), "1000");
}

TEST (DefaultSize, AFailedWriteLeavesThePresetAsItWas)
{
    if (! FileSizeLimit::isAvailable())
        GTEST_SKIP() << "This system cannot be made to fail a write";

    const auto preset = writePreset ("Default.K47Preset", stateXml (1));
    {
        // The limit lives only in this block, so it is gone before the preset is read back.
        const FileSizeLimit fullDisk (20);
        saveSizeAsDefault (PresetStore(), 1000, 740);
    }
    EXPECT_EQ (xmlIn (preset), stateXml (1));
}
} // namespace
} // namespace k47::test
