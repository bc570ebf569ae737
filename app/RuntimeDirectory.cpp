// Naming a private runtime folder when the environment names none.
#include "app/RuntimeDirectory.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

void ProvideRuntimeDirectory()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const uid_t uid = geteuid();
    // The same folder Qt would choose, so that every Qt program of the user's scheduled runs shares it.
    const passwd* user = getpwuid(uid);
    const QByteArray name = user && user->pw_name ? QByteArray(user->pw_name) : QByteArray::number(uid);
    const QByteArray path = QFile::encodeName(QDir::tempPath()) + "/runtime-" + name;
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return;
    struct stat info {};
    if (lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != uid ||
        (info.st_mode & 0777) != 0700)
        return;
    qputenv("XDG_RUNTIME_DIR", path);
}
