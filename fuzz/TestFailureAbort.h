#pragma once

// Makes every failed check of the test support (such as the metafile reader's) stop the
// fuzzer, so that the input is kept.
void abortOnTestFailure();
