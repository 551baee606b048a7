#pragma once

#include "editor/PluginEditor.h"
#include "tests/support/Processors.h"
#include "tests/support/User.h"

namespace k47::test
{
/** A real editor in a window, on a real processor. */
class WithEditor : public testing::Test
{
protected:
    void open()
    {
        close();
        editor = std::make_unique<PluginEditor> (*processor);
        showInWindow (*editor);
    }

    void close() { editor.reset(); }

    void openOn (const juce::AudioChannelSet& layout)
    {
        close();
        processor = makePreparedProcessor (layout);
        open();
    }

    /** Closes the editor, saves the project, and opens it in a new instance. */
    void reopenProject()
    {
        close();
        const auto project = saveState (*processor);
        processor = makePreparedProcessor (processor->getChannelLayoutOfBus (true, 0));
        processor->restoreState (project);
        open();
    }

    template <typename Widget>
    Widget& the()
    {
        return find<Widget> (*editor);
    }

    void clickButton (const char* text) { user.click (findButton (*editor, juce::String::fromUTF8 (text))); }

    std::unique_ptr<PluginProcessor> processor = makePreparedProcessor();
    std::unique_ptr<PluginEditor> editor;
    User user;
};
} // namespace k47::test
