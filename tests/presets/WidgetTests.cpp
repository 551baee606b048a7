/*
 * Checks the preset browser's widgets by exact geometry, by the alpha and brightness of pixels in
 * snapshots, and by how they change over time. Tests of the whole browser call openBrowser() first
 * and reach its parts through the fixture; the button, icon, toast and question tests build their
 * own component or image instead. The sampled points and expected alphas follow from the layout
 * and colours, so a change to those means working them out again here.
 */
#include "tests/presets/BrowserTest.h"

namespace k47::test
{
using BrowserWidgets = BrowserTest;
using Bounds = juce::Rectangle<int>;

// The pieces join without gaps: the bar's buttons meet at 120 and 282, and the list starts at 187,
// where the tree ends. Both panes begin 4 below the bar and end at 28 + 236 = 264, which is 8
// above the Rename button.
TEST_F (BrowserWidgets, AreLaidOutFromThePanelsSize)
{
    openBrowser();

    EXPECT_EQ (barButton (0).getBounds(), Bounds (102, 0, 18, 24));
    EXPECT_EQ (barButton (1).getBounds(), Bounds (120, 0, 162, 24));
    EXPECT_EQ (barButton (2).getBounds(), Bounds (282, 0, 18, 24));
    EXPECT_EQ (tree().getBounds(), Bounds (0, 28, 187, 236));
    EXPECT_EQ (list().getBounds(), Bounds (187, 28, 280, 236));
    EXPECT_EQ (findButton (*manager, "Rename").getBounds(), Bounds (234, 272, 78, 24));
    EXPECT_EQ (list().getRowHeight(), 17);
    EXPECT_EQ (tree().getIndentSize(), 14);
}

TEST_F (BrowserWidgets, AClosedBrowserNeitherCoversTheEditorNorTakesItsClicks)
{
    const auto alphaAt = [this] (int x, int y)
    { return manager->createComponentSnapshot (manager->getLocalBounds()).getPixelAt (x, y).getFloatAlpha(); };

    // The veil lies under both panes, and the list darkens it further.
    openBrowser();
    EXPECT_NEAR (alphaAt (100, 200), 0.7f, 0.01f);
    // Transparencies of stacked layers multiply: 0.3 for the veil times about 0.098 for the list
    // leaves 0.029, so the alpha is about 0.971.
    EXPECT_NEAR (alphaAt (300, 200), 1.0f - 0.3f * (1.0f - 230.0f / 255.0f), 0.01f);

    user.click (barButton (1));
    EXPECT_FLOAT_EQ (alphaAt (100, 200), 0.0f);
    EXPECT_FLOAT_EQ (alphaAt (300, 200), 0.0f);
    // JUCE returns the window itself when no child claims the point, so an invisible browser that
    // still caught clicks would fail here.
    EXPECT_EQ (window.getComponentAt (300, 200), &window);
}

TEST_F (BrowserWidgets, AButtonLightsUpForAMomentAfterAClick)
{
    BrowserButton button ("");
    button.setSize (40, 20);
    const auto fillAlpha = [&]
    { return button.createComponentSnapshot (button.getLocalBounds()).getPixelAt (20, 10).getFloatAlpha(); };

    EXPECT_FLOAT_EQ (fillAlpha(), 0.0f);
    // With sendNotification JUCE handles the change as a click, so the light starts without a
    // mouse.
    button.setToggleState (true, juce::sendNotification);
    EXPECT_NEAR (fillAlpha(), 0.85f, 0.01f);
    EXPECT_TRUE (eventually ([&] { return fillAlpha() <= 0.0f; }));
}

TEST_F (BrowserWidgets, EachIconIsInkedWhereOnlyItShouldBe)
{
    const std::pair<int, juce::Point<int>> marks[] { { IconCode::cross, { 68, 68 } },
                                                     { IconCode::menu, { 74, 50 } },
                                                     { IconCode::previous, { 64, 21 } },
                                                     { IconCode::next, { 36, 21 } } };

    // 99 owns no entry in marks, so it must ink the centre, as the cross and the menu do, but none
    // of the four points.
    for (const auto code : { IconCode::cross, IconCode::menu, IconCode::previous, IconCode::next, 99 })
    {
        const juce::Image image (juce::Image::ARGB, 100, 100, true, juce::SoftwareImageType());
        juce::Graphics g (image);
        drawButtonIcon (g, image.getBounds().toFloat(), juce::Colours::white, code);

        const auto isInked = [&] (juce::Point<int> point) { return image.getPixelAt (point.x, point.y).isOpaque(); };
        const auto isArrow = code == IconCode::previous || code == IconCode::next;
        EXPECT_EQ (isInked ({ 50, 50 }), ! isArrow) << code;

        // The cross ends on the menu's lowest line.
        for (const auto& [owner, point] : marks)
            EXPECT_EQ (isInked (point), owner == code || (owner == IconCode::cross && code == IconCode::menu)) << code;
    }
}

TEST_F (BrowserWidgets, AToastFadesInAndGoesByItself)
{
    ToastMessage toast;
    toast.setSize (300, 100);
    const auto alpha = [&]
    { return toast.createComponentSnapshot (toast.getLocalBounds()).getPixelAt (150, 38).getFloatAlpha(); };

    toast.show ("Saved");
    EXPECT_FLOAT_EQ (alpha(), 0.0f);
    // This wait has to come before the next one: a toast that never appeared would also be
    // inactive and transparent in the end.
    EXPECT_TRUE (eventually ([&] { return alpha() > 0.75f; }));
    EXPECT_TRUE (eventually ([&] { return ! toast.isActive(); }));
    EXPECT_FLOAT_EQ (alpha(), 0.0f);
}

TEST_F (BrowserWidgets, AWarningNeverWaitsForItsAnswer)
{
    // A box that waited would turn the message loop until it is answered: this answers it there.
    openBrowser();
    auto isShowing = true;
    auto answeredWhileShowing = false;
    std::function<void()> answerAWaitingBox = [&]
    {
        if (! isShowing)
            return;

        if (auto* box = juce::Component::getCurrentlyModalComponent())
        {
            answeredWhileShowing = true;
            // Ends the nested loop, so that a box that waited fails the check of the flag instead
            // of hanging the test.
            box->exitModalState (0);
        }
        else
        {
            juce::MessageManager::callAsync (answerAWaitingBox);
        }
    };
    juce::MessageManager::callAsync (answerAWaitingBox);

    showWarning ({ "Load Preset", "Couldn't read the preset file." });
    isShowing = false;

    EXPECT_FALSE (answeredWhileShowing);
    EXPECT_EQ (takeWarnings(), Texts { "Load Preset: Couldn't read the preset file." });
}

TEST_F (BrowserWidgets, ALongNameInAQuestionStaysAboveItsButtons)
{
    // As the browser asks about a long folder that is not empty, in a panel of the size that it gives it.
    WarningInlinePanel panel;
    panel.setTheme (&theme);
    panel.setBounds (0, 0, 324, 112);
    panel.setMessage ("Delete folder '" + juce::String::repeatedString ("x", 250) + "'? \r It is not empty");

    const auto image = panel.createComponentSnapshot (panel.getLocalBounds());
    // Scans the rows from top up to, but not including, bottom, and leaves out two columns at
    // either side. The saturation limit keeps coloured pixels from counting as text.
    const auto hasWhiteInk = [&] (int top, int bottom)
    {
        for (int y = top; y < bottom; ++y)
            for (int x = 2; x < image.getWidth() - 2; ++x)
                if (const auto pixel = image.getPixelAt (x, y);
                    pixel.getBrightness() > 0.9f && pixel.getSaturation() < 0.1f)
                    return true;

        return false;
    };

    EXPECT_TRUE (hasWhiteInk (22, 67));
    EXPECT_FALSE (hasWhiteInk (2, 20)) << "above the message";
    EXPECT_FALSE (hasWhiteInk (70, 110)) << "over the buttons";
}
} // namespace k47::test
