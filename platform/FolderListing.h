#pragma once

#include <juce_core/juce_core.h>

// Reading a folder at the cost of reading its entries. The framework's iterator, and std::filesystem under MinGW,
// ask the disk again about every entry, which is most of the time spent on a folder of thousands.

namespace k47
{
/** An entry as the listing of its folder finds it, valid during the call that hands it over. What the listing says
    costs nothing to ask; what it leaves open, as where a link leads, is asked of the disk once, when first wanted.
*/
class FolderEntry
{
public:
    enum class Kind
    {
        unknown, ///< the listing leaves it open, as for a link
        file,
        folder,
        other ///< neither, as a link that leads nowhere
    };

    FolderEntry (const juce::File& folder, juce::String name, Kind kind, std::optional<bool> isLink, bool isHidden);

    const juce::String& getName() const noexcept { return name; }
    juce::File getFile() const;

    /** For a link, what it leads to. */
    bool isFolder() const { return getKind() == Kind::folder; }
    bool isFile() const { return getKind() == Kind::file; }

    /** A symbolic link, or on Windows any reparse point, as File::isSymbolicLink says. */
    bool isLink() const;

    /** As File::isHidden says: a name that starts with a dot, except on Windows, where it is the attribute. */
    bool isHidden() const noexcept { return hidden; }

private:
    Kind getKind() const;

    const juce::File& folder;
    juce::String name;
    mutable Kind kind;
    mutable std::optional<bool> link;
    bool hidden;
};

/** Hands each entry directly inside a folder to the visitor, in the order in which the system lists them, until the
    visitor returns false. A name that is not valid Unicode is left out. A folder that cannot be read has no entries.
*/
void visitFolder (const juce::File& folder, const std::function<bool (const FolderEntry&)>& visitor);
} // namespace k47
