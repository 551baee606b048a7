#pragma once

#include "presets/MPresetManager.h"
#include "tests/support/Processors.h"
#include "tests/support/User.h"

namespace k47::test
{
using Texts = juce::StringArray;

/** The real panel in a window, on a preset folder of its own. Paths start at the preset root and are written with
    "/"; presets are named without their extension.
*/
class BrowserTest : public testing::Test
{
protected:
    ~BrowserTest() override { takeWarnings(); }

    // The disk
    juce::File at (const juce::String& path) const;
    juce::File preset (const juce::String& name) const { return at (name + presetExtension); }

    /** A preset is told from the others by its gain. Its folder is made too. */
    void addPreset (const juce::String& name, float gainDb = 1.0f);
    float gainIn (const juce::String& name) const;

    /** Everything under the root, hidden or not, in order. Folders end in "/". */
    Texts disk() const;

    // The plug-in
    float gain() const { return getParameter (*processor, ParameterId::gain); }
    void setGain (float gainDb) { setParameter (*processor, ParameterId::gain, gainDb); }
    juce::String storedName() const { return processor->getExtraProperty (ExtraKey::presetName); }

    // The screen
    void openEditor();
    void openBrowser();
    bool isBrowserOpen() { return list().isVisible(); }
    MListBox& list() { return find<MListBox> (*manager); }
    MTreeView& tree() { return find<MTreeView> (*manager); }
    juce::Button& barButton (int index);
    juce::String shownName() { return barButton (1).getButtonText(); }
    Texts rows();
    juce::String selectedRow() { return rows()[list().getSelectedRow()]; }
    Texts folders();
    juce::String selectedFolder();

    /** The text of the one inline panel that is open, or nothing. */
    juce::String question();

    /** Closes the message boxes, and tells each as "title: message". */
    Texts takeWarnings();

    // The user
    void click (const char* buttonText);
    void clickPrevious() { user.click (barButton (0)); }
    void clickNext() { user.click (barButton (2)); }
    void clickPreset (const juce::String& name) { user.click (list(), pointOnPreset (name)); }
    void clickStar (const juce::String& name) { user.click (list(), pointOnPreset (name).withX (8.0f)); }
    void clickFolder (const juce::String& name) { user.click (tree(), pointOnFolder (name)); }
    void press (const juce::KeyPress& key) { user.press (*manager, key); }

    /** Types over the proposed name and presses Return. */
    void enterName (const juce::String& name);

    juce::Point<float> pointOnPreset (const juce::String& name);

    /** From 0 at the top of the row to 1 at its bottom. */
    juce::Point<float> pointOnFolder (const juce::String& name, float howFarDown = 0.5f);

    const std::unique_ptr<PluginProcessor> processor = makeProcessor();
    PhosphorTheme theme;
    juce::Component window;
    std::unique_ptr<MPresetManager> manager;
    User user;
};

/** While one exists, nothing can be added to a folder or taken from it, not even by root. */
class WriteProtection
{
public:
    /** Windows ignores this attribute on folders: skip the test there. */
    static bool isAvailable() noexcept;

    explicit WriteProtection (const juce::File& folderToProtect);
    ~WriteProtection();

private:
    const juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (WriteProtection)
};

/** False where ordinary users cannot make links. */
bool makeLink (const juce::File& link, const juce::File& destination);

inline juce::String withSystemSeparators (const juce::String& path)
{
    return path.replaceCharacter ('/', juce::File::getSeparatorChar());
}
} // namespace k47::test
