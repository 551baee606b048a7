#pragma once

namespace k47
{
/** Whether the processor and the operating system both support AVX2 and fused multiply-add. */
bool canUseAvx2() noexcept;
} // namespace k47
