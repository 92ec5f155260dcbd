#include "TracedChild.h"

#include <cerrno>
#include <csignal>
#include <sys/ptrace.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A system call stop, as PTRACE_O_TRACESYSGOOD marks it.
constexpr int SyscallStop = SIGTRAP | 0x80;

// A number given where ptrace takes its data pointer.
void* asData(long value) {
    return reinterpret_cast<void*>(value);
}

// A call is made to fail as a tracer does it on x86-64: at its entry its number becomes -1,
// which the system skips, and at its exit its result becomes the error.
void skipCall(pid_t child) {
    user_regs_struct registers;
    ptrace(PTRACE_GETREGS, child, nullptr, &registers);
    registers.orig_rax = ~0ull;
    ptrace(PTRACE_SETREGS, child, nullptr, &registers);
}

void failSkippedCall(pid_t child) {
    user_regs_struct registers;
    ptrace(PTRACE_GETREGS, child, nullptr, &registers);
    registers.rax = static_cast<unsigned long long>(-EIO);
    ptrace(PTRACE_SETREGS, child, nullptr, &registers);
}

int signalOf(SyscallFault fault) {
    switch (fault) {
    case SyscallFault::HangUp:
        return SIGHUP;
    case SyscallFault::Interrupt:
        return SIGINT;
    case SyscallFault::Terminate:
        return SIGTERM;
    default:
        return 0;
    }
}

// Steps the stopped child from system call to system call until the piece ends, which the
// child marks by stopping itself once more, or until the child is killed or dies; gives the
// child's last status.
int trace(pid_t child, const SyscallFaultPlan& plan, TracedRun& run) {
    ptrace(PTRACE_SETOPTIONS, child, nullptr, asData(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    int signal = 0;
    bool failing = false;
    for (;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, asData(signal));
        signal = 0;
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSTOPPED(status))
            return status;
        if (WSTOPSIG(status) == SIGSTOP) {
            ptrace(PTRACE_DETACH, child, nullptr, nullptr);
            waitpid(child, &status, 0);
            return status;
        }
        if (WSTOPSIG(status) != SyscallStop) {
            signal = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info);
        if (info.op == PTRACE_SYSCALL_INFO_EXIT && failing) {
            failSkippedCall(child);
            failing = false;
        }
        if (info.op != PTRACE_SYSCALL_INFO_ENTRY)
            continue;
        run.calls.push_back(long(info.entry.nr));
        const SyscallFault fault = plan(run.calls.size() - 1, run.calls.back());
        switch (fault) {
        case SyscallFault::None:
            break;
        case SyscallFault::Kill:
            kill(child, SIGKILL);
            run.killed = true;
            waitpid(child, &status, 0);
            return status;
        case SyscallFault::FailWithEIO:
            skipCall(child);
            failing = true;
            break;
        case SyscallFault::HangUp:
        case SyscallFault::Interrupt:
        case SyscallFault::Terminate:
            kill(child, signalOf(fault));
            break;
        }
    }
}

} // namespace

TracedRun runTraced(const ChildLimits& limits, const std::function<std::string()>& piece,
                    const SyscallFaultPlan& plan) {
    TracedRun run;
    int channel[2];
    if (pipe(channel) != 0) {
        run.result = "pipe failed";
        return run;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        applyChildLimits(limits);
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(5);
        raise(SIGSTOP);
        const std::string result = piece();
        raise(SIGSTOP);
        const ssize_t written = write(channel[1], result.data(), result.size());
        _exit(written == ssize_t(result.size()) ? 0 : 4);
    }
    close(channel[1]);
    int status = 0;
    waitpid(child, &status, 0);
    run.traced = WIFSTOPPED(status);
    if (run.traced)
        status = trace(child, plan, run);
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        run.result.append(buffer, std::size_t(n));
    close(channel[0]);
    if (!run.traced)
        waitpid(child, &status, 0);
    if (!run.killed && WIFSIGNALED(status))
        run.endedBy = WTERMSIG(status);
    if (!run.killed && (!WIFEXITED(status) || WEXITSTATUS(status) != 0))
        run.result = "child failed with status " + std::to_string(status);
    return run;
}
