#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Stops the fuzzer on a broken rule, saying which; libFuzzer keeps the input as a crash.
[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "broken rule: %s\n", what.c_str());
    std::abort();
}
