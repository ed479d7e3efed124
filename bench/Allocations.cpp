#include "Allocations.h"

#include <cstdlib>
#include <new>

// The thread sanitizer's runtime has its own global `operator new`, which may not be replaced.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ALLOCATIONS_BY_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

std::int64_t AllocationsSoFar()
{
    return allocations;
}

#ifdef ALLOCATIONS_BY_SANITIZER

namespace {

// Under the thread sanitizer every block of the heap is counted, those of `malloc` too.
void Counted(const volatile void*, std::size_t)
{
    ++allocations;
}

[[maybe_unused]] const int hooked = __sanitizer_install_malloc_and_free_hooks(Counted, nullptr);

} // namespace

#else

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

// The library pairs these with the ones above (a stable sort's buffer is taken without throwing and given back with a
// plain delete), so they must come from the same heap.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    return std::malloc(size ? size : 1);
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

#endif
