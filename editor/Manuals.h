#pragma once

#include <juce_core/juce_core.h>

#include <array>

// Where the documentation is: on the maker's web site, and in the PDFs that the installer leaves beside the presets.

namespace k47
{
juce::URL homePage();
juce::URL quickGuidePage();

/** A language of the user guide, with the menu IDs of its two editions. */
struct UserGuideLanguage
{
    const char* code;
    int darkId, printId;
};

inline constexpr auto userGuideLanguages =
    std::to_array<UserGuideLanguage> ({ { "EN", 8, 9 }, { "DE", 10, 11 }, { "JA", 12, 13 } });

juce::File userGuideFolder();

/** Where the edition with this menu ID belongs, installed or not. Nothing for any other ID. */
std::optional<juce::File> findUserGuide (int menuId);
} // namespace k47
