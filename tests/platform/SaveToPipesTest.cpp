#include "platform/BrokenPipes.h"
#include "platform/Errors.h"
#include "platform/PipeTargets.h"
#include "platform/SafeFile.h"
#include "platform/StreamingFile.h"
#include "platform/TextFile.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const QByteArray Bytes = "the saved bytes\n";
constexpr ChildLimits Limits{.timeLimit = 20};

std::string saveAndCatch(const platform::SaveTarget& name, const QByteArray& bytes) {
    try {
        platform::saveWholeFile(name, bytes);
        return "saved";
    } catch (const std::exception& error) {
        return error.what();
    }
}

// Runs a piece in a child whose standard output is `output`, with pipe targets allowed or
// not; gives what the piece returned.
std::string withOutput(int output, bool pipesAllowed, const std::function<std::string()>& piece) {
    // Nothing the test printed may reach the child's output twice.
    std::fflush(stdout);
    return runInChild(Limits, [&] {
        dup2(output, STDOUT_FILENO);
        platform::ignoreBrokenPipes();
        platform::setPipeTargetsAllowed(pipesAllowed);
        return piece();
    });
}

// The child's standard output as a pipe, and what came through it.
struct OutputPipe {
    int ends[2] = {-1, -1};
    OutputPipe() { EXPECT_EQ(pipe(ends), 0); }
    ~OutputPipe() {
        for (const int end : ends)
            if (end >= 0)
                close(end);
    }
    QByteArray received() {
        close(std::exchange(ends[1], -1));
        QByteArray bytes;
        char buffer[4096];
        for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, n);
        return bytes;
    }
};

struct PipeName {
    const char* shown;
    platform::SaveTarget name;
};

TEST(SaveToPipes, StandardOutputAndItsNamesPassTheBytesOn) {
    const PipeName names[] = {
        {"standard output", platform::SaveTarget::standardOutput()},
        {"/dev/stdout", QStringLiteral("/dev/stdout")},
        {"/dev/fd/1", QStringLiteral("/dev/fd/1")},
        {"/proc/self/fd/1", QStringLiteral("/proc/self/fd/1")},
    };
    for (const PipeName& target : names) {
        OutputPipe output;
        const std::string result =
            withOutput(output.ends[1], true, [&] { return saveAndCatch(target.name, Bytes); });
        EXPECT_EQ(result, "saved") << target.shown;
        EXPECT_EQ(output.received(), Bytes) << target.shown;
    }
}

TEST(SaveToPipes, WindowRefusesStandardOutputThatIsAPipe) {
    OutputPipe output;
    const std::string result = withOutput(
        output.ends[1], false, [&] { return saveAndCatch(QStringLiteral("/dev/stdout"), Bytes); });
    EXPECT_EQ(result, "Cannot create file \"/dev/stdout\". That name is a pipe, not a file");
    EXPECT_EQ(output.received(), "");
}

// The command line prints its summary through the C library's buffer, then writes a table.
TEST(SaveToPipes, StandardOutputComesAfterWhatWasPrinted) {
    OutputPipe output;
    const std::string result = withOutput(output.ends[1], true, [&] {
        std::fputs("summary\n", stdout);
        platform::TextFile table(platform::SaveTarget::standardOutput());
        table.writeFormatted(Bytes.size(),
                             [&](char* at) { return std::copy(Bytes.begin(), Bytes.end(), at); });
        table.close();
        return std::string("saved");
    });
    EXPECT_EQ(result, "saved");
    EXPECT_EQ(output.received(), "summary\n" + Bytes);
}

// Standard output sent to a file gets the whole of a large picture after what was printed.
TEST(SaveToPipes, StandardOutputIntoAFileTakesEveryByte) {
    TempFolder folder;
    const QString file = folder.path(QStringLiteral("out"));
    const int fd = open(QFile::encodeName(file), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QByteArray many(300000, '\0');
    for (qsizetype i = 0; i < many.size(); ++i)
        many[i] = char('a' + i % 26);
    const std::string result = withOutput(fd, true, [&] {
        std::fputs("summary\n", stdout);
        return saveAndCatch(platform::SaveTarget::standardOutput(), many);
    });
    close(fd);
    EXPECT_EQ(result, "saved");
    EXPECT_EQ(TempFolder::read(file), "summary\n" + many);
}

struct stat statusOf(const QString& path) {
    struct stat status {};
    stat(QFile::encodeName(path), &status);
    return status;
}

// A program whose output goes to a file may be given /dev/stdout as a name: the very file
// standard output holds is written, not a new one put in its place, and nothing is left
// beside it.
TEST(SaveToPipes, DevStdoutThatIsAFileIsWritten) {
    TempFolder folder;
    const QString file = folder.path(QStringLiteral("out"));
    TempFolder::write(file, "old contents, longer than the new ones");
    const ino_t held = statusOf(file).st_ino;
    const int fd = open(QFile::encodeName(file), O_WRONLY);
    const std::string result =
        withOutput(fd, false, [&] { return saveAndCatch(QStringLiteral("/dev/stdout"), Bytes); });
    close(fd);
    EXPECT_EQ(result, "saved");
    EXPECT_EQ(TempFolder::read(file), Bytes);
    EXPECT_EQ(statusOf(file).st_ino, held);
    EXPECT_EQ(folder.entries(), QStringList{"out"});
}

TEST(SaveToPipes, StandardOutputWithoutAReaderIsABrokenPipe) {
    OutputPipe output;
    close(std::exchange(output.ends[0], -1));
    const std::string result = withOutput(output.ends[1], true, [&] {
        return saveAndCatch(platform::SaveTarget::standardOutput(), Bytes);
    });
    EXPECT_EQ(result, "Broken pipe");
}

TEST(SaveToPipes, FifoWhoseReaderLeavesEarlyIsABrokenPipe) {
    TempFolder folder;
    const QByteArray fifo = QFile::encodeName(folder.path(QStringLiteral("fifo")));
    ASSERT_EQ(mkfifo(fifo, 0666), 0);
    const std::string result = runInChild(Limits, [&] {
        platform::ignoreBrokenPipes();
        platform::setPipeTargetsAllowed(true);
        const int reader = open(fifo, O_RDONLY | O_NONBLOCK);
        platform::SafeFile file(platform::SaveTarget::fromNative(fifo));
        if (const int code = file.open())
            return std::string("open: ") + std::strerror(code);
        close(reader);
        return std::string(platform::EInOutError(file.commit(Bytes.toStdString())).what());
    });
    EXPECT_EQ(result, "Broken pipe");
}

// More than a pipe holds, so that a reader that does not read leaves the writer waiting.
const std::string Flood(1 << 20, 'f');

struct PipeWriter {
    const char* name;
    void (*write)(const QString& fifo);
};

void PrintTo(const PipeWriter& writer, std::ostream* out) {
    *out << writer.name;
}

class RequestToEndWhileWritingAPipe : public ::testing::TestWithParam<PipeWriter> {};

// Bytes that go straight into a FIFO hold back no request to end the program: a reader that
// stops reading would otherwise keep it alive for good.
TEST_P(RequestToEndWhileWritingAPipe, EndsTheProgramAtOnce) {
    TempFolder folder;
    const QString fifo = folder.path("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo), 0666), 0);
    const int reader = open(QFile::encodeName(fifo), O_RDONLY | O_NONBLOCK);
    const pid_t child = fork();
    if (child == 0) {
        alarm(20);
        platform::setPipeTargetsAllowed(true);
        GetParam().write(fifo);
        _exit(0);
    }
    // Time for the child to fill the pipe and wait on it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    close(reader);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, RequestToEndWhileWritingAPipe,
    ::testing::Values(PipeWriter{"WholeFile",
                                 [](const QString& fifo) {
                                     saveAndCatch(fifo, QByteArray::fromStdString(Flood));
                                 }},
                      // The last piece, not yet written, waits for the commit.
                      PipeWriter{"Streaming",
                                 [](const QString& fifo) {
                                     platform::StreamingFile file(fifo);
                                     file.open();
                                     file.write(std::string_view(Flood).substr(0, 1 << 16));
                                     file.write("the rest");
                                     file.commit();
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
