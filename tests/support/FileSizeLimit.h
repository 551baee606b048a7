#pragma once

#include <cstdint>

namespace k47::test
{
/** While one exists, writing beyond so many bytes of any file fails as on a full disk. Unlike permissions, it also
    holds for root.
*/
class FileSizeLimit
{
public:
    /** Windows has no such limit: skip the test there. */
    static bool isAvailable() noexcept;

    explicit FileSizeLimit (std::uint64_t numBytes);
    ~FileSizeLimit();

    FileSizeLimit (const FileSizeLimit&) = delete;
    FileSizeLimit& operator= (const FileSizeLimit&) = delete;

private:
    std::uint64_t previousLimit;
};
} // namespace k47::test
