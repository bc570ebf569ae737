// Runs a command-line mode with its standard output and standard error going into files, and keeps both.
#pragma once

#include <QByteArray>
#include <QTemporaryFile>
#include <cstdio>
#include <functional>
#include <unistd.h>

struct CCaptured {
    int status = 0;
    QByteArray out;
    QByteArray err;
};

inline QByteArray CaptureStream(int fd, const std::function<void()>& body)
{
    QTemporaryFile into;
    if (!into.open())
        return "(no temporary file)";
    std::fflush(nullptr);
    const int saved = dup(fd);
    dup2(into.handle(), fd);
    body();
    std::fflush(nullptr);
    dup2(saved, fd);
    close(saved);
    into.seek(0);
    return into.readAll();
}

inline CCaptured Captured(const std::function<int()>& run)
{
    CCaptured result;
    result.out = CaptureStream(STDOUT_FILENO,
                               [&] { result.err = CaptureStream(STDERR_FILENO, [&] { result.status = run(); }); });
    return result;
}
