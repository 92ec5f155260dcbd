#pragma once

#include <cstddef>
#include <string>
#include <variant>

// The bytes of a file a user names to be opened, read whole. The window reads only plain
// files: a FIFO without a writer, a terminal or a device that never ends would hold its
// thread for good, so they are refused before a byte is read, and opening one never waits.
// The command line reads them as any command does.

enum class FileKinds {
    // Plain files only; a pipe, a socket or a device is refused.
    PlainOnly,
    // Whatever can be read, waiting for a FIFO's writer as any command does.
    AnyReadable,
};

// Why a file could not be read.
struct FileRefusal {
    enum class Cause {
        // The system's error, `error` its number.
        System,
        // A FIFO, socket or device where only plain files are read.
        NotAPlainFile,
        // More bytes than the limit.
        TooLarge,
    };
    Cause cause = Cause::System;
    int error = 0;
};

// All the bytes of the file at the path, or why not: at most `limit` bytes are read, and a
// file with more is refused (a plain file by its size, before anything is read). A folder
// is the system's "Is a directory".
std::variant<std::string, FileRefusal> readUserFile(const std::string& path, std::size_t limit,
                                                    FileKinds kinds);
