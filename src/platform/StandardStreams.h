#pragma once

struct stat;

namespace platform {

// Keeps the places of standard input, output and error that the program was started
// without: the next file it opened would take such a place, and what it prints would go
// into that file. A missing standard output is held by a pipe's reading end, of which no
// other name can be, so that every write to it fails. Called once at the start of main(),
// before any file is opened.
void holdStandardStreams();

// The cause of a failed write to standard output, from the system's error number: that
// number, or StandardOutputIsClosed (Errors.h) when the program was started without it.
int standardOutputFailure(int code);

// Whether a file, by its status, is the place held for a standard output the program was
// started without, as /dev/stdout then names it.
bool isHeldStandardOutput(const struct stat& file);

} // namespace platform
