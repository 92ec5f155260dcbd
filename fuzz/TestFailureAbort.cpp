/*
 * Adds a GoogleTest listener that passes the message of a failed check to fail, which aborts the
 * process.
 */
#include "TestFailureAbort.h"

#include "Failure.h"

#include <gtest/gtest.h>

namespace {

class AbortOnFailure final : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.failed())
            fail(result.message());
    }
};

} // namespace

// The listener list takes ownership of the new listener.
void abortOnTestFailure() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new AbortOnFailure);
}
