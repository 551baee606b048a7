/*
 * Drives the preset browser as a user would, and reads back what it shows and what lies on disk.
 * Presets are written straight into the preset folder, while clicks, typed names and positions go
 * through the components of the preset manager. That manager is made by openEditor, which
 * openBrowser calls if need be, so one of the two has to run before anything that looks at
 * buttons, rows, folders or panels. The helpers at the end take away the right to write to a
 * folder for a while, and make links.
 */
#include "tests/presets/BrowserTest.h"

#include "engine/StateBytes.h"
#include "platform/Folders.h"
#include "platform/Framework.h"
#include "platform/SafeFiles.h"

#if JUCE_LINUX
#include <sys/fsuid.h>
#endif

namespace k47::test
{
namespace
{
juce::String nameOf (const MTreeViewItem& item)
{
    // The entry for favourites has no folder of its own, so it is known by that.
    return item.getFolder() == juce::File() ? "Favorites" : item.getFolder().getFileName();
}

int indexIn (const Texts& names, const juce::String& name)
{
    // Throwing ends the test at once with a list of what was there, where an index of -1 would go
    // on to some wrong row.
    if (! names.contains (name))
        throw std::runtime_error (("No " + name + " among " + names.joinIntoString (", ")).toStdString());

    return names.indexOf (name);
}
} // namespace

juce::File BrowserTest::at (const juce::String& path) const
{
    return fileNamed (presetRootFolder(), withSystemSeparators (path));
}

void BrowserTest::addPreset (const juce::String& name, float gainDb)
{
    const auto xml = processor->parameters.takeSnapshot().createXml();
    // The gain is changed in the XML alone, so the processor under test keeps its own.
    xml->getChildByAttribute (StateName::id, ParameterId::gain)->setAttribute (StateName::value, double { gainDb });

    ASSERT_TRUE (preset (name).getParentDirectory().createDirectory());
    ASSERT_TRUE (writeFileSafely (preset (name), toStateBytes (*xml)));
}

float BrowserTest::gainIn (const juce::String& name) const
{
    // A processor of its own reads the preset, so that looking at a file does not change the one
    // under test.
    const auto reader = makeProcessor();
    EXPECT_TRUE (reader->restoreState (readStateBytes (preset (name)))) << name;
    return getParameter (*reader, ParameterId::gain);
}

Texts BrowserTest::disk() const
{
    Texts paths;

    // Links are listed but not entered. The extension is dropped and folders end in a slash, so a
    // preset Pad in the folder Sub gives "Sub/" and "Sub/Pad" on every system.
    for (const auto& file : presetRootFolder().findChildFiles (juce::File::findFilesAndDirectories, true, "*",
                                                               juce::File::FollowSymlinks::no))
        paths.add (
            file.getRelativePathFrom (presetRootFolder()).replaceCharacter ('\\', '/').replace (presetExtension, "")
            + (file.isDirectory() ? "/" : ""));

    paths.sort (false);
    return paths;
}

void BrowserTest::openEditor()
{
    manager = std::make_unique<MPresetManager> (*processor);
    manager->setTheme (&theme);
    manager->setSize (468, 296);
    window.setBounds (manager->getBounds());
    window.addAndMakeVisible (*manager);
    showInWindow (window);
}

void BrowserTest::openBrowser()
{
    if (manager == nullptr)
        openEditor();

    user.click (barButton (1));
    // A failure here returns from this function only, and the caller goes on.
    ASSERT_TRUE (isBrowserOpen());
}

juce::Button& BrowserTest::barButton (int index)
{
    // Only buttons that sit directly in the manager at its top edge count. Sorted by their x
    // position, index 0 is the leftmost, and an index past the end throws.
    auto buttons =
        findAll<juce::Button> (*manager, [this] (const juce::Button& button)
                               { return button.getParentComponent() == manager.get() && button.getY() == 0; });
    std::ranges::sort (buttons, {}, &juce::Button::getX);
    return *buttons.at (static_cast<size_t> (index));
}

Texts BrowserTest::rows()
{
    Texts names;

    for (int row = 0; row < list().getPresets().getNumRows(); ++row)
        names.add (list().getPresets().getNameForRow (row));

    return names;
}

Texts BrowserTest::folders()
{
    Texts names;

    for (int row = 0; row < tree().getNumRowsInTree(); ++row)
        names.add (nameOf (*tree().getItemOnRow (row)));

    return names;
}

juce::String BrowserTest::selectedFolder()
{
    return tree().getSelectedItem() != nullptr ? nameOf (*tree().getSelectedItem()) : juce::String();
}

juce::String BrowserTest::question()
{
    // At most one panel may be open. The result is its message if it warns, its text field's
    // content if it asks for a name, and empty if none is open.
    const auto open = findAll<InlinePanel> (*manager, [] (const InlinePanel& panel) { return panel.isVisible(); });
    EXPECT_LE (open.size(), 1u);

    if (open.empty())
        return {};

    const auto* warning = dynamic_cast<WarningInlinePanel*> (open.front());
    return warning != nullptr ? warning->getMessage() : find<juce::TextEditor> (*open.front()).getText();
}

Texts BrowserTest::takeWarnings()
{
    Texts warnings;
    runMessageLoop();

    while (auto* box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent()))
    {
        // The message is only to be had from what a screen reader is told: "title. message".
        warnings.add (box->getName() + ":" + box->getDescription().substring (box->getName().length() + 1));
        box->exitModalState (0);
        // The box closes only once messages have run, and a further warning may then take its
        // place.
        runMessageLoop();
    }

    return warnings;
}

void BrowserTest::click (const char* buttonText)
{
    user.click (findButton (*manager, utf8 (buttonText)));
}

void BrowserTest::enterName (const juce::String& name)
{
    // Hidden panels have text fields as well, so only one that is showing will do.
    auto& field = find<juce::TextEditor> (*manager, [] (const juce::TextEditor& each) { return each.isShowing(); });
    field.insertTextAtCaret (name);
    user.press (field, juce::KeyPress (juce::KeyPress::returnKey));
}

juce::Point<float> BrowserTest::pointOnPreset (const juce::String& name)
{
    return list().getRowPosition (indexIn (rows(), name), true).getCentre().toFloat();
}

juce::Point<float> BrowserTest::pointOnFolder (const juce::String& name, float howFarDown)
{
    auto& item = *tree().getItemOnRow (indexIn (folders(), name));

    // The tree makes the components of its rows later, when messages run, so a row may have none
    // at first.
    if (! eventually ([&] { return tree().getItemComponent (&item) != nullptr; }))
        throw std::runtime_error ("The folder has no row");

    const auto* row = tree().getItemComponent (&item);
    // The point is halfway across the row and the given fraction down it: in a row 20 high that
    // starts at 40, 0.25 gives 45.
    return tree().getLocalPoint (row, row->getLocalBounds().toFloat().getRelativePoint (0.5f, howFarDown));
}

//==============================================================================
bool WriteProtection::isAvailable() noexcept
{
    // On Windows the read-only attribute of a folder does not keep files from being made in it.
    return juce::File::getSeparatorChar() == '/';
}

WriteProtection::WriteProtection (const juce::File& folderToProtect) : folder (folderToProtect)
{
    folder.setReadOnly (true);

#if JUCE_LINUX
    // Only root is granted this, and only root needs it.
    constexpr uid_t nobody = 65534;
    // This comes after setReadOnly, since nobody may not change the mode of a folder that belongs
    // to root. It changes the rights to files for this thread alone.
    setfsuid (nobody);
#endif
}

WriteProtection::~WriteProtection()
{
#if JUCE_LINUX
    // The effective user was never changed, so it tells what to go back to. This has to happen
    // before the folder can be made writable again.
    setfsuid (geteuid());
#endif

    folder.setReadOnly (false);
}

bool makeLink ([[maybe_unused]] const juce::File& link, [[maybe_unused]] const juce::File& destination)
{
#if JUCE_WINDOWS
    return false;
#else
    // The call is made on the destination and given the link, and false leaves alone whatever
    // already has the link's name.
    return destination.createSymbolicLink (link, false);
#endif
}
} // namespace k47::test
