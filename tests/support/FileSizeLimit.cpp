/*
 * Swaps the process's limit on file size for a given one on construction and puts the old value
 * back on destruction.
 */
#include "tests/support/FileSizeLimit.h"

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <utility>
#endif

namespace k47::test
{
namespace
{
#ifdef _WIN32
constexpr bool hasLimit = false;

std::uint64_t exchangeLimit (std::uint64_t)
{
    return 0;
}
#else
constexpr bool hasLimit = true;

std::uint64_t exchangeLimit (std::uint64_t numBytes)
{
    std::signal (SIGXFSZ, SIG_IGN); // which would end the process

    rlimit limit {};
    getrlimit (RLIMIT_FSIZE, &limit);
    // Only the soft limit changes. The hard one is written back as it was read, so the destructor
    // can raise the soft limit again without privileges.
    const auto previous = std::exchange (limit.rlim_cur, numBytes);
    setrlimit (RLIMIT_FSIZE, &limit);
    return previous;
}
#endif
} // namespace

bool FileSizeLimit::isAvailable() noexcept
{
    return hasLimit;
}

FileSizeLimit::FileSizeLimit (std::uint64_t numBytes) : previousLimit (exchangeLimit (numBytes)) {}

FileSizeLimit::~FileSizeLimit()
{
    exchangeLimit (previousLimit);
}
} // namespace k47::test
