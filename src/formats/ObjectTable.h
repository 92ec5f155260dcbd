#pragma once

#include <cstdint>
#include <vector>

namespace formats {

// The slots of a metafile's object table: a new object takes the lowest free slot, as a
// reader's table hands them out, and a deleted object frees its slot for the next one.
class ObjectTable {
public:
    int add();
    void remove(int slot);
    // The number of slots the table needed at its fullest.
    int size() const { return int(used_.size()); }

private:
    // One byte a slot rather than a bit: the table is searched for every pen a graph's
    // curves change to.
    std::vector<std::uint8_t> used_;
};

} // namespace formats
