// The program's start-up beside bare Qt windows': from process start to the end of the
// window's first paint, and the peak resident set size by then. Small programs built beside
// this one start the windows: startup_window as the program does; startup_label_window, a
// bare window with one label in the window's font, the reference, since any text needs the
// toolkit's font work and a window without text does none; and startup_bare_window, an
// empty bare window, the second reference. Each repetition starts one of them anew, on the
// platform this program runs on, and reads the time and size it reports once its first
// paint has ended.
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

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

// Starts the program with its standard output on a pipe, reads its report
// ("<steady clock in ns> <peak RSS in bytes>") and waits for it to end.
std::optional<StartUp> startUp(std::string program) {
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
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ) == 0;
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

void startUpOf(benchmark::State& state, const std::string& program) {
    for (auto _ : state) {
        const std::optional<StartUp> measured = startUp(program);
        if (!measured) {
            state.SkipWithError((program + " did not report its first paint").c_str());
            break;
        }
        state.SetIterationTime(measured->seconds);
        state.counters[RatioReporter::PeakRssCounter] = benchmark::Counter(
            measured->peakRssBytes, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    }
}

// One start per repetition: the repetitions, interleaved, give the median and minimum.
void registerBenchmarks() {
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::pair<const char*, const char*> programs[] = {
        {"startUpWindow", "startup_window"},
        {"startUpLabelWindow", "startup_label_window"},
        {"startUpBareWindow", "startup_bare_window"}};
    for (const auto& [name, program] : programs)
        RatioReporter::withMinimum(
            benchmark::RegisterBenchmark(onPlatform(name).c_str(), startUpOf, folder / program))
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
}

} // namespace

int main(int argc, char** argv) {
    // The started programs inherit the platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    registerBenchmarks();
    RatioReporter reporter{{onPlatform("startUpWindow"), onPlatform("startUpLabelWindow")},
                           {onPlatform("startUpWindow"), onPlatform("startUpBareWindow")}};
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
