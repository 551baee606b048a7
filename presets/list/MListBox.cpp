/*
 * Shows the rows of a model and lays a component over them that takes the clicks on stars and
 * hands them to the model. The constructor also gives the model its pointer back to this list.
 */
#include "presets/list/MListBox.h"

namespace k47
{
MListBox::MListBox (MListBoxModel& modelToShow) : ListBox ({}, &modelToShow), presets (modelToShow)
{
    presets.listBox = this;
    addAndMakeVisible (starColumn);
}

void MListBox::setTheme (const PhosphorTheme* newTheme)
{
    theme = presets.theme = newTheme;

    if (theme != nullptr)
        colourScrollBars (*getViewport(), *theme);
}

void MListBox::paintOverChildren (juce::Graphics& g)
{
    drawPaneOutline (g, *this, theme);
}

void MListBox::resized()
{
    ListBox::resized();
    // Sharing the list's origin lets hitTest and mouseDown use their coordinates as the list's.
    starColumn.setBounds (getLocalBounds());
}

bool MListBox::keyPressed (const juce::KeyPress& key)
{
    if (onKeyPress != nullptr)
        onKeyPress (key);

    return true;
}

bool MListBox::StarColumn::hitTest (int x, int y)
{
    const auto row = list.getRowContainingPosition (x, y);
    // Elsewhere the click falls through to the row.
    return row >= 0 && MListBoxModel::isOnStar (list, row, { x, y });
}

void MListBox::StarColumn::mouseDown (const juce::MouseEvent& event)
{
    list.presets.listBoxItemClicked (list.getRowContainingPosition (event.x, event.y), event);
}
} // namespace k47
