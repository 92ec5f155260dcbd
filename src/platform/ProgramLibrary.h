#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

namespace platform {

// Parts of the program that need libraries the window itself does not (the codecs, the
// fit's solver) are built as libraries of their own, which the program loads from its
// library folder when one of them is first needed, so that starting the program loads none
// of those libraries. Each library hands the program one table of what it does, whose first
// member is the program version the library was built with:
//
//     struct Table { const char* programVersion; ... };
//
// Upgraded while the program runs, the library on disk is the new version's: it is refused
// rather than called.

// The table named tableName in the library file fileName of the program's library folder.
// The library is loaded for the program's life. Throws std::runtime_error with the loader's
// message when the library or the table cannot be found, or says whose version the library
// is.
const void* programLibraryTable(const char* fileName, const char* tableName);

template <typename Table>
const Table& programLibraryTable(const char* fileName, const char* tableName) {
    static_assert(std::is_standard_layout_v<Table> && offsetof(Table, programVersion) == 0,
                  "a library's table begins with the program version it was built with");
    return *static_cast<const Table*>(programLibraryTable(fileName, tableName));
}

// Throws the std::runtime_error that refuses the library at libraryPath unless
// libraryVersion is this program's version.
void checkLibraryVersion(const char* libraryVersion, const std::string& libraryPath);

} // namespace platform
