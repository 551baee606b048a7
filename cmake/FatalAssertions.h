#pragma once

// Included ahead of everything in the sanitizer builds. The framework ends each failed assertion with this macro, those
// of its leak detector too; by itself it would only print a line and carry on.
#define JUCE_ANALYZER_NORETURN __builtin_abort();
