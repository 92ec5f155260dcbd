/*
 * Forks a child that takes on limits, runs a function and sends its text back through a pipe,
 * while the parent reads to the end, collects the exit status and turns a failure into text.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

void applyChildLimits(const ChildLimits& limits) {
    if (limits.fileSizeLimit > 0) {
        // Writing past the limit then fails with EFBIG instead of killing the child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(limits.fileSizeLimit), rlim_t(limits.fileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (limits.timeLimit > 0)
        alarm(limits.timeLimit);
    if (limits.unprivileged && geteuid() == 0) {
        // Groups must change before the user, since giving up root also gives up the right to
        // change them.
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
    }
}

std::string runInChild(const ChildLimits& limits, const std::function<std::string()>& piece) {
    int channel[2];
    if (pipe(channel) != 0)
        return "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        applyChildLimits(limits);
        const std::string result = piece();
        const ssize_t written = write(channel[1], result.data(), result.size());
        _exit(written == ssize_t(result.size()) ? 0 : 4);
    }
    // Without this close the parent's own write end would keep read from reaching end of file.
    close(channel[1]);
    std::string result;
    char buffer[512];
    // Reading comes before waitpid, so a result larger than the pipe buffer cannot block the child
    // for good.
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, std::size_t(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed with status " + std::to_string(status);
    return result;
}
