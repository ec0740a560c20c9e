/*
 * Replaces the program's global new and delete to record the largest single request made while a
 * LargestAllocation is alive. The state is per thread, so other threads' requests don't count.
 */
#include "core/util/largest_allocation.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local bool watching = false;
thread_local std::size_t largest = 0;

void* allocate(std::size_t size)
{
    if (watching)
        largest = std::max(largest, size);
    // malloc(0) may return null, which would look like a failure, so one byte is requested
    // instead.
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace plexar::test {

LargestAllocation::LargestAllocation()
{
    // Starting a watch clears the previous result, so nested watches on one thread would disturb
    // each other.
    largest = 0;
    watching = true;
}

LargestAllocation::~LargestAllocation()
{
    watching = false;
}

std::size_t LargestAllocation::bytes() const
{
    return largest;
}

}  // namespace plexar::test
