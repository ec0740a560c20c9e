#pragma once
// The largest block this thread asks operator new for while a watch is open: how much room
// code reserves at once, whatever it later uses of it. The core tests replace the global
// operator new for it; outside a watch it allocates as the standard one does.
#include <cstddef>

namespace plexar::test {

class LargestAllocation {
public:
    LargestAllocation();
    ~LargestAllocation();
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;

    // In bytes, since the watch opened.
    std::size_t bytes() const;
};

}  // namespace plexar::test
