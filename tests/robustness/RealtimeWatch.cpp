/*
 * Defines the C library's allocation and locking functions anew, so that calls to them land here,
 * are counted and go on to the originals. startWatching() points the calling thread at an Offences
 * object, and from then until stopWatching() each replaced function raises one of its counters.
 */
#include "tests/robustness/RealtimeWatch.h"

#include <cstdlib>
#include <dlfcn.h>
#include <malloc.h>
#include <pthread.h>
#include <semaphore.h>

namespace k47::test
{
namespace
{
// One pointer for each thread, so calls made by other threads meanwhile are passed on uncounted.
thread_local Offences* watched = nullptr;

/** Counts a call, and passes it on to the function that this one replaces. */
template <auto replacement, typename... Arguments>
auto countAndCall (int Offences::*counter, const char* name, Arguments... arguments)
{
    if (watched != nullptr)
        ++(watched->*counter);

    // Looks up the next definition of the name after this one and keeps it. As the replacement is
    // a template argument, each function has its own static; without it, functions of the same
    // signature, such as locking and trying a mutex, would share one original.
    static const auto original = reinterpret_cast<decltype (replacement)> (dlsym (RTLD_NEXT, name));
    return original (arguments...);
}
} // namespace

void startWatching (Offences& offences) noexcept
{
    // Only the address is kept, so the object must outlive the watching. Watches don't nest: a
    // second start replaces the first.
    watched = &offences;
}

void stopWatching() noexcept
{
    watched = nullptr;
}
} // namespace k47::test

// The name serves as the function defined, as the template argument and, as text, as the symbol to
// look up. The parameters include noexcept where it applies, since a redeclaration must agree with
// the system header on it.
#define K47_COUNT(counter, result, name, parameters, ...)                                                              \
    extern "C" [[gnu::visibility ("default")]] result name parameters                                                  \
    {                                                                                                                  \
        return k47::test::countAndCall<name> (&k47::test::Offences::counter, #name, __VA_ARGS__);                      \
    }

// clang-format off
K47_COUNT (heapCalls, void*, malloc, (size_t size) noexcept, size)
K47_COUNT (heapCalls, void*, calloc, (size_t count, size_t size) noexcept, count, size)
K47_COUNT (heapCalls, void*, realloc, (void* block, size_t size) noexcept, block, size)
K47_COUNT (heapCalls, void*, aligned_alloc, (size_t alignment, size_t size) noexcept, alignment, size)
K47_COUNT (heapCalls, int, posix_memalign, (void** block, size_t alignment, size_t size) noexcept, block, alignment, size)
K47_COUNT (locks, int, pthread_mutex_lock, (pthread_mutex_t* mutex) noexcept, mutex)
K47_COUNT (locks, int, pthread_mutex_trylock, (pthread_mutex_t* mutex) noexcept, mutex)
K47_COUNT (locks, int, pthread_rwlock_rdlock, (pthread_rwlock_t* lock) noexcept, lock)
K47_COUNT (locks, int, pthread_rwlock_wrlock, (pthread_rwlock_t* lock) noexcept, lock)
K47_COUNT (locks, int, sem_wait, (sem_t* semaphore), semaphore)
// clang-format on

extern "C" [[gnu::visibility ("default")]] void free (void* block) noexcept
{
    // The framework's buffers free a null pointer when they have never allocated.
    if (block != nullptr)
        k47::test::countAndCall<free> (&k47::test::Offences::heapCalls, "free", block);
}
