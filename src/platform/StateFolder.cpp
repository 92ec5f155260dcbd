#include "platform/StateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr mode_t PrivateFolderMode = S_IRWXU;

QByteArray homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return home;
    std::vector<char> buffer(16384);
    passwd entry;
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir == '/')
        return found->pw_dir;
    return {};
}

// Makes each missing folder of the path, from the top down.
int makeFolders(const QByteArray& path) {
    for (qsizetype at = path.indexOf('/', 1);; at = path.indexOf('/', at + 1)) {
        const QByteArray folder = at < 0 ? path : path.left(at);
        if (::mkdir(folder.constData(), PrivateFolderMode) != 0 && errno != EEXIST)
            return errno;
        if (at < 0)
            return 0;
    }
}

} // namespace

QByteArray stateFolderPath() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        return QByteArray(state) + "/veltrane";
    const QByteArray home = homeFolder();
    return home.isEmpty() ? QByteArray() : home + "/.local/state/veltrane";
}

int makeStateFolder(QByteArray& folder) {
    folder = stateFolderPath();
    if (folder.isEmpty())
        return ENOENT;
    struct stat status;
    if (::lstat(folder.constData(), &status) != 0) {
        if (errno != ENOENT)
            return errno;
        if (const int code = makeFolders(folder))
            return code;
        if (::lstat(folder.constData(), &status) != 0)
            return errno;
    }
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
        (status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return EPERM;
    return 0;
}

} // namespace platform
