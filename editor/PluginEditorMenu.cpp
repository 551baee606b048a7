/*
 * Carries out the entries of the header bar's menu, which reach the editor through the callbacks
 * set in connectMenu(). A user guide's ID is turned into a file, which the system opens, or a
 * notice appears if it is not there. Setting the default size changes preset files and the live
 * state, and leaves the message to the host to the editor's timer.
 */
#include "editor/DefaultSize.h"
#include "editor/Manuals.h"
#include "editor/PluginEditor.h"
#include "platform/Framework.h"
#include "platform/Product.h"

namespace k47
{
namespace
{
void openPresetFolder()
{
    if (const auto folder = presetRootFolder(); folder.exists())
        folder.startAsProcess();
}

std::unique_ptr<juce::Label> makeUserGuideNotice (const PhosphorTheme& theme)
{
    auto notice = std::make_unique<juce::Label>();
    notice->setText (juce::String ("User Guide PDF not found on this machine.\n\n"
                                   "Run the installer to stage the PDFs, or place the files at:\nDocuments/")
                         + product::maker + "/" + product::name + "/User Guides/",
                     juce::dontSendNotification);
    notice->setJustificationType (juce::Justification::centred);
    notice->setColour (juce::Label::textColourId, theme.getColourAt (Intensity::selected));
    notice->setSize (380, 180);
    return notice;
}
} // namespace

void PluginEditor::connectMenu()
{
    headerBar.onAbout = [this] { showVersionWindow(); };
    headerBar.onUserGuide = [this] (int menuId) { openUserGuideById (menuId); };
    headerBar.onOpenPresetFolder = openPresetFolder;
    headerBar.onSetDefaultSize = [this] { setDefaultSize(); };
}

void PluginEditor::openUserGuideById (int menuId)
{
    const auto guide = findUserGuide (menuId);

    // An ID outside the table, such as 14, does nothing; the notice is only for a known edition
    // whose file is absent.
    if (! guide.has_value())
        return;

    if (guide->existsAsFile())
        guide->startAsProcess();
    else
        showUserGuideNotFound();
}

/** The dialog deletes itself when it is closed, and the editor deletes it if it closes first. */
void PluginEditor::showUserGuideNotFound()
{
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = product::name + utf8 (" — User Guide");
    options.dialogBackgroundColour = theme.getBackgroundColour();
    // release() gives the label up and setOwned() takes it over, so the dialog deletes it.
    options.content.setOwned (makeUserGuideNotice (theme).release());
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;

    // A notice that is still open goes first. Otherwise the pointer would move on to the new
    // dialog, and the editor could no longer delete the old one when it closes.
    userGuideDialog.deleteAndZero();
    userGuideDialog = options.launchAsync();
}

void PluginEditor::setDefaultSize()
{
    saveSizeAsDefault (plugin.presetStore, getWidth(), getHeight());
    storeSize();
    // timerCallback() swaps this for 0 at its next tick and then notifies the host.
    plugin.pendingHostDisplayUpdate = 1;
}
} // namespace k47
