// Writing and removing the user's copy of the desktop entry, MIME package and icons.
#include "app/DesktopIntegration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace {

struct CDesktopFile {
    const char* source; // embedded resource
    const char* target; // below the data folder
};

// Named after the application id, as the installed copies are: a user's copy takes the place of an installed
// one instead of showing up beside it.
constexpr CDesktopFile kFiles[] = {
    {":/desktop/cyclora.xml", "mime/packages/" CYCLORA_APP_ID ".xml"},
    {":/desktop/cyclora.desktop", "applications/" CYCLORA_APP_ID ".desktop"},
    {":/icons/cyclora.svg", "icons/hicolor/scalable/apps/" CYCLORA_APP_ID ".svg"},
    {":/icons/application-x-cyclora-team.svg", "icons/hicolor/scalable/mimetypes/application-x-cyclora-team.svg"},
};

// What earlier versions wrote under the plain program name; removing the registration removes these too.
constexpr const char* kFormerTargets[] = {
    "mime/packages/cyclora.xml",
    "applications/cyclora.desktop",
    "icons/hicolor/scalable/apps/cyclora.svg",
};

QString DataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString TargetPath(const char* target)
{
    return DataHome() + QLatin1Char('/') + QLatin1String(target);
}

// The program's path as an Exec value: quoted when it holds characters the desktop entry format reserves.
QString ExecValue()
{
    const QString path = QCoreApplication::applicationFilePath();
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (std::none_of(path.begin(), path.end(), [](QChar c) { return reserved.contains(c); }))
        return path;
    QString quoted;
    for (QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // The entry format escapes backslashes once more.
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray Contents(const CDesktopFile& file)
{
    QFile source(QLatin1String(file.source));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = source.readAll();
    if (QLatin1String(file.target).endsWith(QLatin1String(".desktop"))) {
        data.replace("@CYCLORA_EXEC@", ExecValue().toUtf8());
        data.replace("@CYCLORA_APP_ID@", CYCLORA_APP_ID);
    }
    return data;
}

bool WriteFile(const QString& path, const QByteArray& data)
{
    if (data.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(data);
    return out.commit();
}

// Lets the desktop see a change at once; the desktop's own tools do that, when they are installed. They
// take milliseconds, and run only when a file was just written or removed.
void RefreshDesktopDatabase(const char* tool, const QString& folder)
{
    const QString program = QStandardPaths::findExecutable(QLatin1String(tool));
    if (program.isEmpty())
        return;
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, {folder});
    if (!process.waitForFinished(2000))
        process.kill();
}

void RefreshDatabasesFor(const QString& target)
{
    if (target.startsWith(QLatin1String("mime/")))
        RefreshDesktopDatabase("update-mime-database", DataHome() + QStringLiteral("/mime"));
    else if (target.startsWith(QLatin1String("applications/")))
        RefreshDesktopDatabase("update-desktop-database", DataHome() + QStringLiteral("/applications"));
}

} // namespace

QStringList UserDesktopFiles()
{
    QStringList paths;
    for (const auto& file : kFiles)
        paths << TargetPath(file.target);
    return paths;
}

bool IsInstalledProgram()
{
    return QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/" CYCLORA_DATADIR_FROM_BINDIR
                                                                                     "/applications/" CYCLORA_APP_ID
                                                                                     ".desktop"));
}

void RegisterShellFileTypes()
{
    if (DataHome().isEmpty() || IsInstalledProgram())
        return;
    for (const auto& file : kFiles) {
        const QString path = TargetPath(file.target);
        if (QFileInfo::exists(path))
            continue;
        if (WriteFile(path, Contents(file)))
            RefreshDatabasesFor(QLatin1String(file.target));
    }
}

bool UnregisterShellFileTypes()
{
    if (DataHome().isEmpty())
        return true;
    bool allRemoved = true;
    const auto remove = [&allRemoved](const char* target) {
        const QString path = TargetPath(target);
        if (!QFileInfo::exists(path))
            return;
        if (QFile::remove(path))
            RefreshDatabasesFor(QLatin1String(target));
        else
            allRemoved = false;
    };
    for (const auto& file : kFiles)
        remove(file.target);
    for (const char* target : kFormerTargets)
        remove(target);
    return allRemoved;
}

// Outside any namespace: the resource's initialiser is a global function.
void InitAppResources()
{
    Q_INIT_RESOURCE(icons);
}
