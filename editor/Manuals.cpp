/*
 * Builds the web addresses of the documentation, and turns a menu ID into the path of one PDF.
 */
#include "editor/Manuals.h"

#include "platform/Folders.h"
#include "platform/Product.h"

namespace k47
{
juce::URL homePage()
{
    return juce::URL ("https://" K47_WEB_HOST "/");
}

juce::URL quickGuidePage()
{
    return homePage().withNewSubPath ("k47_orvane_quick_guide/");
}

juce::File userGuideFolder()
{
    return productDocumentsFolder().getChildFile ("User Guides");
}

std::optional<juce::File> findUserGuide (int menuId)
{
    // ID 10 gives the name ending in "-DE_D.pdf" and ID 11 the one ending in "-DE.pdf". The first
    // match wins, so no ID may appear twice in the table.
    for (const auto& [code, darkId, printId] : userGuideLanguages)
        if (menuId == darkId || menuId == printId)
            return fileNamed (userGuideFolder(), juce::String (product::name) + " User Guide-" + code
                                                     + (menuId == darkId ? "_D.pdf" : ".pdf"));

    return std::nullopt;
}
} // namespace k47
