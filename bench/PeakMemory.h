// The peak memory of a whole process: what a program's start or export costs the machine, measured the way
// the system counts it (the largest resident set the process reached).
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

// Runs program to its end with its error output discarded; its peak resident memory in bytes, or -1 when it
// could not start or did not end with status 0. It is started by peak_of, since a process spawned straight
// from the benchmark would have the benchmark's own memory counted into its peak.
inline double PeakMemoryOf(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    std::vector<std::string> strings{PEAK_OF_BINARY, program.toStdString()};
    for (const QString& argument : arguments)
        strings.push_back(argument.toStdString());
    std::vector<std::string> environment;
    for (const QString& entry : env.toStringList())
        environment.push_back(entry.toStdString());
    std::vector<char*> argv;
    for (std::string& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& s : environment)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; spawned == 0 && (n = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(output[0]);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return -1;
    return std::stod(text) * 1024.0; // the system counts in KiB
}

// A benchmark of a process's peak memory: runs it each iteration and keeps the smallest peak as the counter
// "peak_bytes", the one least disturbed by whatever else the machine was doing.
inline void MeasurePeakMemory(benchmark::State& state, const QString& program, const QStringList& arguments,
                              const QProcessEnvironment& env)
{
    double least = -1;
    for (auto _ : state) {
        const double peak = PeakMemoryOf(program, arguments, env);
        if (peak < 0) {
            state.SkipWithError("the process failed");
            return;
        }
        least = least < 0 ? peak : std::min(least, peak);
    }
    state.counters["peak_bytes"] = least;
}
