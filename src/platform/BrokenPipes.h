#pragma once

namespace platform {

// Makes a reader that leaves early a failed write instead of the end of the program: the
// write then fails with EPIPE, which a save reports as a broken pipe. Called once at the
// start of main(); it holds for the whole process.
void ignoreBrokenPipes();

} // namespace platform
