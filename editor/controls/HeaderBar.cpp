/*
 * Lays out the top row from its right edge, paints it, and passes presses and menu choices to
 * whichever callbacks are set; the quick guides are the exception and open in the browser from
 * here. The slider is a child component, whereas the menu button and theme switch are mere
 * rectangles, which painting, help text and mouseDown take from the same two getters. The menu is
 * built anew for each opening and answers later through handleMenuResult. Until then isMenuOpen
 * stays set, and the look-and-feel lent to the menu must stay alive.
 */
#include "editor/controls/HeaderBar.h"

#include "editor/Manuals.h"
#include "editor/theme/PhosphorDrawing.h"
#include "platform/Framework.h"
#include "platform/Product.h"

namespace k47
{
namespace
{
using juce::NullCheckedInvocation;

constexpr int controlInset = 6; // above and below the slider, the switch and the menu button

/** The user guides bring their own IDs. */
namespace MenuId
{
// These must differ from each other and from the user guides' IDs, as all results arrive in one
// handler. Zero is not available: JUCE reports it when a menu closes without a choice.
constexpr int about = 1, quickGuides = 4, openPresetFolder = 14, setDefaultSize = 15;
}

// Adds a submenu per language with two editions. Their IDs come from the guide table, and
// handleMenuResult looks them up there again.
juce::PopupMenu makeManualsMenu()
{
    juce::PopupMenu manuals;
    manuals.addItem (MenuId::quickGuides, "Quick Guides");

    for (const auto& language : userGuideLanguages)
    {
        juce::PopupMenu editions;
        editions.addItem (language.darkId, "Dark");
        editions.addItem (language.printId, "Print");
        manuals.addSubMenu (language.code, editions);
    }

    return manuals;
}

juce::PopupMenu makeMenu()
{
    juce::PopupMenu menu;
    menu.addItem (MenuId::about, "About");
    menu.addSeparator();
    menu.addSubMenu ("Manuals", makeManualsMenu());
    menu.addItem (MenuId::openPresetFolder, "Open Preset Folder");
    menu.addItem (MenuId::setDefaultSize, "Set Default Size");
    return menu;
}
} // namespace

HeaderBar::HeaderBar (PhosphorTheme& themeToUse) : PhosphorComponent (themeToUse)
{
    brightnessSlider.setRange (-1.0, 1.0, 0.01);
    brightnessSlider.setDoubleClickReturnValue (true, 0.0);
    brightnessSlider.setMouseClickGrabsKeyboardFocus (false);
    // Runs for drags and for the double-click that returns to 0, but not for setBrightness.
    brightnessSlider.onValueChange = [this]
    { NullCheckedInvocation::invoke (onBrightnessChange, static_cast<float> (brightnessSlider.getValue())); };

    addChildWithHelp (brightnessSlider);
}

// An open menu still refers to menuLookAndFeel, which dies with this object, so the menu has to
// close first.
HeaderBar::~HeaderBar()
{
    dismissMenu();
}

void HeaderBar::setLayoutText (const juce::String& text)
{
    // The exchange stores the new text and yields the old one, so setting the same text again
    // causes no repaint.
    if (std::exchange (layoutText, text) != text)
        repaint();
}

void HeaderBar::setBrightness (float offset)
{
    // Without a notification, an owner can call this from its own brightness handler and not start
    // a loop. The slider holds the value within -1 to 1 and snaps it to steps of 0.01.
    brightnessSlider.setValue (offset, juce::dontSendNotification);
}

//==============================================================================
juce::Rectangle<int> HeaderBar::getMenuButtonBounds() const
{
    // In a bar 40 px high the button is 28 px high. Below 24 px it stays at 12 and gives up part
    // of the inset instead.
    const auto height = std::max (getHeight() - 2 * controlInset, 12);
    return { getWidth() - 34, (getHeight() - height) / 2, 26, height };
}

juce::Rectangle<int> HeaderBar::getThemeSwitchBounds() const
{
    // Ends 42 px from the right edge, 8 px short of the menu button.
    return juce::Rectangle (getWidth() - 162, 0, 120, getHeight()).reduced (0, controlInset);
}

void HeaderBar::resized()
{
    // In a bar 800 px wide, the sun's space runs from 448 to 512 and the slider from 512 to 622.
    // The switch follows at 638, so a change to these widths must be checked against
    // getThemeSwitchBounds.
    constexpr int controlsWidth = 344, sunWidth = 64, sliderWidth = 110;

    auto controls = getLocalBounds().reduced (8, controlInset).removeFromRight (controlsWidth);
    controls.removeFromLeft (sunWidth);
    brightnessSlider.setBounds (controls.removeFromLeft (sliderWidth));
}

juce::String HeaderBar::getHelpTextFor (const juce::MouseEvent& event)
{
    // Converted to this component's coordinates, so that an event from the slider is tested
    // against the same rectangles.
    const auto position = event.getEventRelativeTo (this).getPosition();

    if (getMenuButtonBounds().contains (position))
        return utf8 ("Open the menu — About, Manuals");

    if (getThemeSwitchBounds().contains (position))
        return "Switch between P1 green and P3 amber phosphor themes";

    if (brightnessSlider.getBounds().contains (position))
        return utf8 ("Display brightness — adjust phosphor temperature");

    if (layoutText.isNotEmpty() && juce::Rectangle (228, 0, 80, getHeight()).contains (position))
        return "Channel layout Orvane is currently processing";

    return {};
}

void HeaderBar::mouseDown (const juce::MouseEvent& event)
{
    const auto position = event.getEventRelativeTo (this).getPosition();
    const auto themeSwitch = getThemeSwitchBounds();
    // The switch is split at its centre, green on the left and amber on the right. The type means
    // nothing until the press is known to be inside the switch; a press on the active half does
    // nothing.
    const auto type = position.x < themeSwitch.getCentreX() ? PhosphorThemeType::green : PhosphorThemeType::amber;

    if (getMenuButtonBounds().contains (position))
        showMenu();
    else if (themeSwitch.contains (position) && type != theme.getType())
        NullCheckedInvocation::invoke (onThemeChange, type);
}

//==============================================================================
void HeaderBar::paint (juce::Graphics& g)
{
    g.fillAll (theme.getBackgroundColour());

    drawNames (g);
    drawSun (g);
    // The border's order is top, left, bottom, right: 35 px on the left take the sun into the
    // slider's frame.
    drawFrame (g, juce::BorderSize (2, 35, 2, 3).addedTo (brightnessSlider.getBounds()).toFloat(), theme);
    drawSegmentedSwitch (g, getThemeSwitchBounds().toFloat(), theme, { "GREEN", theme.isGreen() },
                         { "AMBER", ! theme.isGreen() });
    drawMenuButton (g);

    setGlow (g, Intensity::frame);
    g.fillRect (getLocalBounds().removeFromBottom (1));
}

void HeaderBar::drawNames (juce::Graphics& g) const
{
    const auto height = static_cast<float> (getHeight());
    const auto column = [height] (float x, float width) { return juce::Rectangle (x, 0.0f, width, height); };
    const auto left = juce::Justification::centredLeft;

    setTextStyle (g, Intensity::caption, 10.0f);
    drawSpacedText (g, juce::String (product::maker).toUpperCase(), column (8.0f, 90.0f), 0.7f, left);

    // A divider 20 px high in the gap between the maker's column, which ends at 98, and the
    // product name at 116.
    setGlow (g, Intensity::frame);
    g.drawLine (106.0f, height / 2.0f - 10.0f, 106.0f, height / 2.0f + 10.0f);

    setTextStyle (g, Intensity::selected, 13.0f);
    g.drawText (juce::String (product::name).toUpperCase(), column (116.0f, 90.0f), left, false);

    setTextStyle (g, Intensity::caption, 10.0f);
    g.drawText (layoutText, column (185.0f, 80.0f), left, false);
}

void HeaderBar::drawSun (juce::Graphics& g) const
{
    constexpr int numRays = 8;

    const auto height = static_cast<float> (getHeight());
    const auto size = 0.52f * height;
    const auto radius = 0.22f * size;
    // Everything scales with the bar's height, but the lines never get thinner than one pixel.
    const auto thickness = std::max (0.09f * size, 1.0f);
    const juce::Point centre (static_cast<float> (brightnessSlider.getX()) - 0.65f * size, height / 2.0f);

    setGlow (g, Intensity::caption);
    // An empty rectangle at the centre, expanded by the radius, gives the circle's bounds.
    g.drawEllipse (juce::Rectangle (centre, centre).expanded (radius), thickness);

    for (int ray = 0; ray < numRays; ++ray)
    {
        // Eight rays, 45 degrees apart, each starting a little outside the circle and ending at
        // twice its radius.
        const auto angle = juce::MathConstants<float>::twoPi * static_cast<float> (ray) / numRays;
        g.drawLine ({ centre.getPointOnCircumference (radius + 0.07f * size, angle),
                      centre.getPointOnCircumference (2.0f * radius, angle) },
                    thickness);
    }
}

void HeaderBar::drawMenuButton (juce::Graphics& g) const
{
    const auto button = getMenuButtonBounds().toFloat();
    const auto middleLine = button.withSizeKeepingCentre (13.0f, 1.5f);

    drawFrame (g, button, theme);
    setGlow (g, Intensity::caption);

    // In a button 28 px high the outer bars lie about 5 px above and below the middle one.
    for (const auto offset : { -0.18f, 0.0f, 0.18f })
        g.fillRect (middleLine.translated (0.0f, offset * button.getHeight()));
}

//==============================================================================
void HeaderBar::showMenu()
{
    // Done at each opening, so the menu follows the theme in force at that moment.
    colourMenu();

    // The submenus inherit it. Set on them as well, it would stay referenced after the menu was dismissed.
    auto menu = makeMenu();
    menu.setLookAndFeel (&menuLookAndFeel);

    const auto options = juce::PopupMenu::Options().withTargetComponent (this).withTargetScreenArea (
        localAreaToGlobal (getMenuButtonBounds()));

    isMenuOpen = true;
    // This returns at once and the result comes later, perhaps after the header is gone; the
    // SafePointer is then null and the result is dropped.
    menu.showMenuAsync (options,
                        [header = SafePointer<HeaderBar> (this)] (int menuId)
                        {
                            if (auto* survivor = header.getComponent())
                                survivor->handleMenuResult (menuId);
                        });
}

// The library call closes every JUCE popup menu that is open, not just this one, so the flag
// guards it. The flag is cleared beforehand, so a callback that comes back here finds nothing left
// to do.
void HeaderBar::dismissMenu()
{
    // This also makes the menu let go of our look-and-feel.
    if (std::exchange (isMenuOpen, false))
        juce::PopupMenu::dismissAllActiveMenus();
}

void HeaderBar::colourMenu()
{
    const auto background = theme.getBackgroundColour();
    const auto text = theme.getColourAt (Intensity::value);

    menuLookAndFeel.setColour (juce::PopupMenu::backgroundColourId, background);
    menuLookAndFeel.setColour (juce::PopupMenu::textColourId, text);
    menuLookAndFeel.setColour (juce::PopupMenu::headerTextColourId, theme.getColourAt (Intensity::selected));
    // The highlighted item swaps text and background colours.
    menuLookAndFeel.setColour (juce::PopupMenu::highlightedBackgroundColourId, text);
    menuLookAndFeel.setColour (juce::PopupMenu::highlightedTextColourId, background);
}

void HeaderBar::handleMenuResult (int menuId)
{
    // Cleared for any result, including 0 for a menu closed without a choice, and before a
    // callback can call dismissMenu.
    isMenuOpen = false;

    if (menuId == MenuId::about)
        NullCheckedInvocation::invoke (onAbout);
    else if (menuId == MenuId::quickGuides)
        quickGuidePage().launchInDefaultBrowser();
    else if (menuId == MenuId::openPresetFolder)
        NullCheckedInvocation::invoke (onOpenPresetFolder);
    else if (menuId == MenuId::setDefaultSize)
        NullCheckedInvocation::invoke (onSetDefaultSize);
    else if (findUserGuide (menuId).has_value())
        NullCheckedInvocation::invoke (onUserGuide, menuId);
}
} // namespace k47
