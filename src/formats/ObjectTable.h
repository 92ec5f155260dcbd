#pragma once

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
    std::vector<bool> used_;
};

} // namespace formats
