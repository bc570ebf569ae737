// The surroundings the start-up benchmarks run a whole program in, the program and its floor alike: the
// offscreen platform and a home of the run's own, so that no earlier run's settings or desktop files count.
#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

inline QProcessEnvironment StartUpEnvironment(const QTemporaryDir& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    return env;
}
