/*
 * A first-fit search over the used marks picks each slot: with slots 0 and 2 taken, add returns 1,
 * not 3.
 */
#include "formats/ObjectTable.h"

#include <algorithm>

namespace formats {

int ObjectTable::add() {
    const auto free = std::find(used_.begin(), used_.end(), 0);
    const int slot = int(free - used_.begin());
    if (free == used_.end())
        used_.push_back(1);
    else
        *free = 1;
    return slot;
}

void ObjectTable::remove(int slot) {
    used_[std::size_t(slot)] = 0;
}

} // namespace formats
