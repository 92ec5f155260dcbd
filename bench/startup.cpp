// The program's start-up beside bare Qt windows': from the spawn of the process to the end
// of its window's first paint, and the peak resident set size by then. The program timed is
// the installed one: the build is installed (cmake --install) into a temporary prefix when
// the benchmark starts, or --installed-prefix=PREFIX names an installation to time instead
// (a Debian package's is /usr). Beside it: startup_label_window, a bare window with one label
// in the window's font, the reference, since any text needs the toolkit's font work and a
// window without text does none; and startup_bare_window, an empty bare window, the second
// reference. Each repetition starts one of them anew, on the platform this program runs on,
// with the same probe loaded into each (FirstPaintProbe.cpp), which reports the time and
// size once the first paint has ended.
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::string onPlatform(const char* name) {
    return std::string(name) + '/' + std::getenv("QT_QPA_PLATFORM");
}

struct StartUp {
    double seconds = 0;
    double peakRssBytes = 0;
};

std::string readAll(int descriptor) {
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(descriptor, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    return text;
}

// This program's environment with the probe loaded into the programs it starts.
class ProbedEnvironment {
public:
    explicit ProbedEnvironment(const std::filesystem::path& probe)
        : preload_("LD_PRELOAD=" + probe.string()) {
        for (char** variable = environ; *variable; ++variable)
            if (std::strncmp(*variable, "LD_PRELOAD=", 11) != 0)
                variables_.push_back(*variable);
        variables_.push_back(preload_.data());
        variables_.push_back(nullptr);
    }
    char* const* get() const { return variables_.data(); }

private:
    std::string preload_;
    std::vector<char*> variables_;
};

// Starts the program with its standard output on a pipe, reads the probe's report
// ("<steady clock in ns> <peak RSS in bytes>") and waits for the program to end.
std::optional<StartUp> startUp(std::string program, const ProbedEnvironment& environment) {
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    char* argv[] = {program.data(), nullptr};
    pid_t child = 0;
    const auto start = Clock::now();
    const bool started =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environment.get()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    const std::string report = started ? readAll(channel[0]) : std::string();
    close(channel[0]);
    int status = 0;
    if (!started || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    long long paintedNs = 0;
    long long peakBytes = 0;
    if (std::sscanf(report.c_str(), "%lld %lld", &paintedNs, &peakBytes) != 2)
        return std::nullopt;
    const auto painted = Clock::time_point(std::chrono::nanoseconds(paintedNs));
    return StartUp{std::chrono::duration<double>(painted - start).count(), double(peakBytes)};
}

void startUpOf(benchmark::State& state, const std::string& program,
               const ProbedEnvironment* environment) {
    for (auto _ : state) {
        const std::optional<StartUp> measured = startUp(program, *environment);
        if (!measured) {
            state.SkipWithError((program + " did not report its first paint").c_str());
            break;
        }
        state.SetIterationTime(measured->seconds);
        state.counters[RatioReporter::PeakRssCounter] = benchmark::Counter(
            measured->peakRssBytes, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    }
}

// The build installed into a temporary prefix, removed when the benchmark ends.
class TemporaryInstallation {
public:
    TemporaryInstallation() {
        char name[] = "/tmp/veltrane-installed.XXXXXX";
        if (!mkdtemp(name)) {
            std::perror("bench_startup: cannot make a prefix to install into");
            std::exit(1);
        }
        prefix_ = name;
        if (!install()) {
            std::fprintf(stderr, "bench_startup: cmake --install %s --prefix %s failed\n",
                         VELTRANE_BUILD_DIR, name);
            std::exit(1);
        }
    }
    ~TemporaryInstallation() { std::filesystem::remove_all(prefix_); }
    TemporaryInstallation(const TemporaryInstallation&) = delete;
    TemporaryInstallation& operator=(const TemporaryInstallation&) = delete;

    const std::filesystem::path& prefix() const { return prefix_; }

private:
    // cmake --install BUILD --prefix PREFIX, its report of each file left out.
    bool install() const {
        std::string cmake = VELTRANE_CMAKE, build = VELTRANE_BUILD_DIR, prefix = prefix_.string();
        std::string installOption = "--install", prefixOption = "--prefix";
        char* argv[] = {cmake.data(),        installOption.data(), build.data(),
                        prefixOption.data(), prefix.data(),        nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const bool started =
            posix_spawn(&child, cmake.c_str(), &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        return started && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

    std::filesystem::path prefix_;
};

// Takes --installed-prefix=PREFIX off the arguments; empty when not given.
std::string installedPrefix(int& argc, char** argv) {
    constexpr std::string_view option = "--installed-prefix=";
    std::string prefix;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).substr(0, option.size()) == option)
            prefix = argv[i] + option.size();
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return prefix;
}

// One start per repetition: the repetitions, interleaved, give the median and minimum.
void registerBenchmarks(const std::filesystem::path& program,
                        const ProbedEnvironment& environment) {
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::pair<const char*, std::filesystem::path> programs[] = {
        {"startUpProgram", program},
        {"startUpLabelWindow", folder / "startup_label_window"},
        {"startUpBareWindow", folder / "startup_bare_window"}};
    for (const auto& [name, path] : programs)
        RatioReporter::withMinimum(
            benchmark::RegisterBenchmark(onPlatform(name).c_str(), startUpOf, path, &environment))
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
}

} // namespace

int main(int argc, char** argv) {
    // The started programs inherit the platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string given = installedPrefix(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::optional<TemporaryInstallation> installation;
    if (given.empty())
        installation.emplace();
    const std::filesystem::path prefix =
        given.empty() ? installation->prefix() : std::filesystem::path(given);
    const ProbedEnvironment environment(
        std::filesystem::read_symlink("/proc/self/exe").parent_path() /
        "libveltrane-first-paint-probe.so");
    registerBenchmarks(prefix / "bin/veltrane", environment);
    RatioReporter reporter{{onPlatform("startUpProgram"), onPlatform("startUpLabelWindow")},
                           {onPlatform("startUpProgram"), onPlatform("startUpBareWindow")}};
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
