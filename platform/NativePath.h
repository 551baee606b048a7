#pragma once

#include "platform/Folders.h"

#include <filesystem>

// For the platform layer's own use.

namespace k47
{
inline std::filesystem::path toPath (const juce::File& file)
{
#if JUCE_WINDOWS
    return file.getFullPathName().toWideCharPointer();
#else
    return file.getFullPathName().toRawUTF8();
#endif
}

/** Empty for a path that is not valid Unicode. */
inline juce::String toText (const std::filesystem::path& path)
{
#if JUCE_WINDOWS
    return path.c_str();
#else
    const auto length = static_cast<int> (path.native().size());
    return juce::CharPointer_UTF8::isValidString (path.c_str(), length) ? juce::String::fromUTF8 (path.c_str(), length)
                                                                        : juce::String();
#endif
}
} // namespace k47
