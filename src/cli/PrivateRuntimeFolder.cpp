/*
 * Sees to it that XDG_RUNTIME_DIR names a private folder: the constructor keeps one that passes
 * the check, or makes one and exports it, and the destructor removes only what was made.
 */
#include "cli/PrivateRuntimeFolder.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the toolkit accepts: a folder that the user owns and nobody else may enter.
bool isPrivateFolder(const char* path) {
    struct stat folder;
    return path && *path && ::stat(path, &folder) == 0 && S_ISDIR(folder.st_mode) &&
           folder.st_uid == ::geteuid() && (folder.st_mode & 0777) == 0700;
}

} // namespace

PrivateRuntimeFolder::PrivateRuntimeFolder() {
    if (isPrivateFolder(std::getenv("XDG_RUNTIME_DIR")))
        return;
    const char* temporary = std::getenv("TMPDIR");
    QByteArray pattern =
        QByteArray(temporary && *temporary ? temporary : "/tmp") + "/veltrane-runtime-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern then holds the folder's real name.
    if (!::mkdtemp(pattern.data()))
        return;
    made_ = pattern;
    ::setenv("XDG_RUNTIME_DIR", made_.constData(), 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() {
    if (!made_.isEmpty())
        ::rmdir(made_.constData());
}
