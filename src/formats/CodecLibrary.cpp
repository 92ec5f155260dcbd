// The program's side of the codec library: the writers it declares, each passed on to the
// library's own, which is loaded at the first call.
#include "formats/CodecLibrary.h"

#include "formats/GifWriter.h"
#include "formats/JpegWriter.h"
#include "formats/SvgWriter.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace formats {

namespace {

// The library's folder lies at the same path from the running program's own folder, built
// or installed; the program's real file is found through the system, never a search path.
std::string codecLibraryPath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw std::runtime_error("cannot find the running program: " + error.message());
    return program.parent_path() / VELTRANE_CODEC_DIR_FROM_PROGRAM / CodecLibraryName;
}

const CodecTable& loadCodecTable() {
    const std::string path = codecLibraryPath();
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error(dlerror());
    try {
        const void* table = dlsym(library, CodecTableName);
        if (!table)
            throw std::runtime_error(dlerror());
        return acceptedCodecTable(*static_cast<const CodecTable*>(table), path);
    } catch (...) {
        dlclose(library);
        throw;
    }
}

// Loaded once and kept for the program's life. When the library cannot be loaded, the
// writer throws std::runtime_error with the loader's message, and the next call tries again.
const CodecTable& codecTable() {
    static const CodecTable& table = loadCodecTable();
    return table;
}

} // namespace

const CodecTable& acceptedCodecTable(const CodecTable& table, const std::string& libraryPath) {
    if (std::string_view(table.programVersion) != VELTRANE_VERSION)
        throw std::runtime_error(libraryPath + " belongs to version " + table.programVersion +
                                 " of the program, not " VELTRANE_VERSION
                                 ": start the program again");
    return table;
}

QByteArray jpegFileBytes(const QImage& image) {
    return codecTable().jpegFileBytes(image);
}

QByteArray gifFileBytes(const QImage& image) {
    return codecTable().gifFileBytes(image);
}

QByteArray svgFileBytes(const MetafileCanvas& picture, const PictureInfo& info) {
    return codecTable().svgFileBytes(picture, info);
}

} // namespace formats
