#include "engine/StateBytes.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <charconv>

namespace k47
{
namespace
{
constexpr size_t lengthOffset = 4;
constexpr size_t textOffset = 8;

/** Accepts only the XML that a tree of properties can be written as: elements with attributes, moderately nested.

    The framework's parser trusts its input. It recurses once for each level of nesting and of entity, reads past the
    end of a broken character reference, and allocates whatever size a "base64:" attribute claims.
*/
class XmlScreen
{
public:
    static bool accepts (std::string_view text) { return XmlScreen (text).document(); }

private:
    static constexpr int maxDepth = 32;

    explicit XmlScreen (std::string_view text) : rest (text) {}

    bool document()
    {
        skipFiller();
        return element (1);
    }

    bool element (int depth)
    {
        if (depth > maxDepth || ! skip ("<") || ! name())
            return false;

        for (skipSpace(); ! skip (">"); skipSpace())
        {
            if (skip ("/>"))
                return true;

            if (! attribute())
                return false;
        }

        for (skipFiller(); ! skip ("</"); skipFiller())
            if (! element (depth + 1))
                return false;

        return skipPast (">");
    }

    bool attribute()
    {
        if (rest.starts_with ("base64:") || ! name())
            return false;

        skipSpace();

        if (! skip ("="))
            return false;

        skipSpace();
        return quoted ("\"") || quoted ("'");
    }

    bool quoted (std::string_view quote)
    {
        if (! skip (quote))
            return false;

        while (! rest.empty() && ! rest.starts_with (quote))
        {
            if (! skip ("&"))
                rest.remove_prefix (1);
            else if (! entity())
                rest = {};
        }

        return skip (quote);
    }

    bool entity()
    {
        if (! skip ("#"))
            return skip ("amp;") || skip ("quot;") || skip ("apos;") || skip ("lt;") || skip ("gt;");

        constexpr size_t maxDigits = 8;
        constexpr unsigned lastCharacter = 0x10ffff;

        const auto base = skip ("x") ? 16 : 10;
        const auto digits = rest.substr (0, maxDigits);
        unsigned character = 0;
        const auto* end = std::from_chars (digits.data(), digits.data() + digits.size(), character, base).ptr;
        rest.remove_prefix (static_cast<size_t> (end - digits.data()));

        return character > 0 && character <= lastCharacter && skip (";");
    }

    bool name()
    {
        const auto isLetter = [] (char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
        const auto isDigitOrMark = [] (char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':'; };

        if (rest.empty() || ! isLetter (rest.front()))
            return false;

        while (! rest.empty() && (isLetter (rest.front()) || isDigitOrMark (rest.front())))
            rest.remove_prefix (1);

        return true;
    }

    /** White space, the declaration and comments. */
    void skipFiller()
    {
        do
            skipSpace();
        while ((skip ("<?") && skipPast ("?>")) || (skip ("<!--") && skipPast ("-->")));
    }

    void skipSpace() { rest.remove_prefix (std::min (rest.find_first_not_of (" \t\r\n"), rest.size())); }

    bool skip (std::string_view token)
    {
        if (! rest.starts_with (token))
            return false;

        rest.remove_prefix (token.size());
        return true;
    }

    bool skipPast (std::string_view token)
    {
        rest.remove_prefix (std::min (rest.find (token), rest.size()));
        return skip (token);
    }

    std::string_view rest;
};

bool isSafeToParse (std::string_view text)
{
    return juce::CharPointer_UTF8::isValidString (text.data(), static_cast<int> (text.size()))
           && XmlScreen::accepts (text);
}
} // namespace

juce::MemoryBlock toStateBytes (const juce::XmlElement& xml)
{
    juce::MemoryBlock bytes;
    juce::AudioProcessor::copyXmlToBinary (xml, bytes);
    return bytes;
}

std::unique_ptr<juce::XmlElement> parseStateBytes (const juce::MemoryBlock& bytes)
{
    if (bytes.getSize() <= textOffset || bytes.getSize() > maxStateBytes)
        return {};

    const auto length = juce::ByteOrder::littleEndianInt (bytes.begin() + lengthOffset);
    const auto text = std::string_view (bytes.begin(), bytes.getSize()).substr (textOffset, length);

    if (! isSafeToParse (text.substr (0, text.find ('\0'))))
        return {};

    return juce::AudioProcessor::getXmlFromBinary (bytes.getData(), static_cast<int> (bytes.getSize()));
}

juce::MemoryBlock readStateBytes (const juce::File& file)
{
    juce::MemoryBlock bytes;

    // The size also keeps us from opening a pipe or a device, which might never answer.
    if (const auto size = file.getSize();
        size <= 0 || size > juce::int64 { maxStateBytes } || ! file.loadFileAsData (bytes))
        return {};

    return bytes;
}
} // namespace k47
