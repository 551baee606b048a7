/*
 * Builds the paths of presets and folders from names, and puts paths and names in order. Typed
 * text is made legal first, then gets a folder and the extension, and the searches for a free name
 * count upwards until a path is not taken. A path becomes a stored name through storedNameOf and
 * comes back through resolveStoredName, which refuses names that leave the root. A free name is
 * only found, not reserved, so another program may take it before the caller writes.
 */
#include "presets/PresetNames.h"

#include "engine/PresetStore.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"

namespace k47
{
namespace
{
constexpr auto dotsAndSpaces = ". ";
constexpr auto separators = "/\\";

/** "Lead(7)" is Lead and 7, and a plain "Lead" is number 1. */
std::pair<juce::String, int> splitBracketedNumber (const juce::String& name)
{
    // Nine digits fit an int with room left to count on: 999999999 can still go up by one.
    constexpr int maxDigits = 9;

    const auto bracket = name.lastIndexOfChar ('(');
    const auto digits = name.substring (bracket + 1).dropLastCharacters (1);

    // A bracket at position 0 would leave an empty stem, so "(7)" stays a whole name with number
    // 1.
    if (bracket > 0 && name.endsWithChar (')') && digits.isNotEmpty() && digits.length() <= maxDigits
        && digits.containsOnly ("0123456789"))
        return { name.substring (0, bracket), digits.getIntValue() };

    return { name, 1 };
}

bool isAbsoluteOnAnySystem (const juce::String& path)
{
    const auto isSeparator = [] (juce::juce_wchar character) { return character == '/' || character == '\\'; };
    return isSeparator (path[0]) || (path.length() > 2 && path[1] == ':' && isSeparator (path[2]));
}

/** The folder names and the file name in a stored name, with "." and ".." carried out. None if it leaves the root. */
juce::StringArray resolveStoredName (const juce::String& name)
{
    if (name.length() > maxStoredPresetNameLength || isAbsoluteOnAnySystem (name))
        return {};

    juce::StringArray resolved;

    // The extension goes on before the split, so it ends up on the last step: "Bass/Lead" becomes
    // the folder Bass and the file Lead with its extension.
    for (const auto& step : juce::StringArray::fromTokens (name + presetExtension, separators, {}))
    {
        // A ".." with nothing left to remove falls through to the last branch and refuses the
        // name. "a/../../b" adds a, removes it, and fails at the second "..". Empty steps and "."
        // match no branch and are skipped.
        if (step == ".." && ! resolved.isEmpty())
            resolved.remove (resolved.size() - 1);
        else if (! step.containsOnly (dotsAndSpaces))
            resolved.add (step);
        else if (step.isNotEmpty() && step != ".")
            return {}; // Windows may read ".. " as "..", too
    }

    return resolved;
}

bool isAtDigit (juce::String::CharPointerType text)
{
    return *text >= '0' && *text <= '9';
}

std::uint64_t takeNumber (juce::String::CharPointerType& text)
{
    std::uint64_t number = 0;

    while (isAtDigit (text))
        number = number * 10 + static_cast<std::uint64_t> (text.getAndAdvance() - '0');

    return number;
}

std::uint64_t takeLowerCaseCharacter (juce::String::CharPointerType& text)
{
    // Widened to the type of takeNumber, so that naturalCompare can pick either function.
    return static_cast<std::uint64_t> (juce::CharacterFunctions::toLowerCase (text.getAndAdvance()));
}
} // namespace

juce::String makeLegalPresetName (const juce::String& typed)
{
    // The ends are trimmed again afterwards, because removing illegal characters can expose dots
    // and spaces there. A leading dot would hide the file on macOS and Linux, and Windows drops
    // trailing dots and spaces.
    return juce::File::createLegalFileName (typed.trim())
        .trimCharactersAtStart (dotsAndSpaces)
        .trimCharactersAtEnd (dotsAndSpaces);
}

juce::File presetFileFor (const juce::File& folder, const juce::String& legalName)
{
    return fileNamed (folder, legalName.upToLastOccurrenceOf (".", false, false) + presetExtension);
}

juce::File findFreePresetFile (const juce::File& folder, const juce::String& legalName)
{
    if (auto wanted = presetFileFor (folder, legalName); ! isPathTaken (wanted) || wanted.isDirectory())
        return wanted;

    // "Mix 1.5" beside "Mix 1" needs no number: it keeps its dot.
    return findFreePresetFileKeepingName (folder, legalName);
}

juce::File findFreePresetFileKeepingName (const juce::File& folder, const juce::String& name)
{
    auto file = fileNamed (folder, name + presetExtension);

    // The count goes on from a number already in the name: if "Lead(7)" is taken, "Lead(8)" is
    // next, not "Lead(7)(2)".
    for (auto [stem, number] = splitBracketedNumber (name); isPathTaken (file);)
        file = fileNamed (folder, stem + "(" + juce::String (++number) + ")" + presetExtension);

    return file;
}

juce::File findFreeFolder (const juce::File& parent, const juce::String& name)
{
    auto folder = fileNamed (parent, name);

    for (int number = 2; isPathTaken (folder); ++number)
        folder = fileNamed (parent, name + " (" + juce::String (number) + ")");

    return folder;
}

juce::String storedNameOf (const juce::File& preset)
{
    // The extension is cut off by its length without a look at it, so the path must end with it.
    return preset.getRelativePathFrom (presetRootFolder()).dropLastCharacters (juce::String (presetExtension).length());
}

juce::File presetWithStoredName (const juce::String& name)
{
    const auto steps = resolveStoredName (name);

    if (steps.isEmpty())
        return fileNamed (presetRootFolder(), presetExtension);

    return std::accumulate (steps.begin(), steps.end(), presetRootFolder(), fileNamed);
}

bool hasDefaultName (const juce::File& file)
{
    return file.getFileNameWithoutExtension().equalsIgnoreCase (defaultPresetName);
}

juce::StringArray sortByName (const juce::StringArray& paths)
{
    // In UTF-8 the order of the bytes is that of the characters, and bytes compare far faster, thousands of times.
    std::vector<std::pair<std::string, juce::String>> byName;
    byName.reserve (static_cast<size_t> (paths.size()));

    for (const auto& path : paths)
        byName.emplace_back (
            juce::File::createFileWithoutCheckingPath (path).getFileNameWithoutExtension().toUpperCase().toStdString(),
            path);

    // Equal names are ordered by their paths, so presets of one name in several folders keep a
    // fixed order.
    std::sort (byName.begin(), byName.end());

    juce::StringArray sorted;
    sorted.ensureStorageAllocated (paths.size());

    for (const auto& entry : byName)
        sorted.add (entry.second);

    return sorted;
}

int naturalCompare (const juce::String& a, const juce::String& b)
{
    auto restOfA = a.getCharPointer(), restOfB = b.getCharPointer();

    while (! restOfA.isEmpty() && ! restOfB.isEmpty())
    {
        // Digits count as a number only where both names have them; otherwise single characters
        // are compared. Leading zeros vanish, so "a02" and "a2" give 0 though they differ.
        const auto take = isAtDigit (restOfA) && isAtDigit (restOfB) ? takeNumber : takeLowerCaseCharacter;
        const auto fromA = take (restOfA), fromB = take (restOfB);

        if (fromA != fromB)
            return fromA < fromB ? -1 : 1;
    }

    // Equal so far, the name with text left comes later: "Lead" against "Lead 2" gives 0 - 1 = -1.
    return (restOfA.isEmpty() ? 0 : 1) - (restOfB.isEmpty() ? 0 : 1);
}
} // namespace k47
