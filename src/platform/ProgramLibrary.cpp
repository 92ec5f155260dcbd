/*
 * Loads a library by its full path beside the program, finds its table by name and checks the
 * version before handing the table out.
 */
#include "platform/ProgramLibrary.h"

#include "platform/ProgramFolder.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string_view>

namespace platform {

const void* programLibraryTable(const char* fileName, const char* tableName) {
    const std::string path =
        (programFolder() / VELTRANE_LIBRARY_DIR_FROM_PROGRAM / fileName).lexically_normal();
    // RTLD_NOW resolves every symbol here, so a missing one fails the load and not a later call.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error(dlerror());
    try {
        const void* table = dlsym(library, tableName);
        if (!table)
            throw std::runtime_error(dlerror());
        // The version pointer comes first, so the table's own address serves to read it before the
        // rest of the layout is relied on.
        checkLibraryVersion(*static_cast<const char* const*>(table), path);
        return table;
    } catch (...) {
        // Only a failed load is closed; on success the handle stays open, as the returned table
        // lies inside the library.
        dlclose(library);
        throw;
    }
}

void checkLibraryVersion(const char* libraryVersion, const std::string& libraryPath) {
    if (std::string_view(libraryVersion) != VELTRANE_VERSION)
        throw std::runtime_error(libraryPath + " belongs to version " + libraryVersion +
                                 " of the program, not " VELTRANE_VERSION
                                 ": start the program again");
}

} // namespace platform
