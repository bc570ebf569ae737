// The command line's messages on standard error.
#include "cli/Messages.h"

#include "cli/Headless.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace Cli {

int Fail(const QString& text, int status)
{
    // The program's name, as every message of a command-line tool begins.
    // A file name that is not UTF-8 is written as the bytes it was given as.
    const QByteArray line = "cyclora: " + AfxEncodeFileName(text) + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
    return status;
}

QString FileErrorText(const CFileResult& result)
{
    // The window's bounds are the file's; the command line's own are lower and say where the file can be opened.
    if (result.kind == CFileResult::Kind::TooLarge && !result.detail.isEmpty())
        return QCoreApplication::translate("Headless", "%1 holds %2 members, and the command line takes at most %3.")
            .arg(QDir::toNativeSeparators(result.path), result.detail)
            .arg(kMaxModeMembers);
    if (result.kind == CFileResult::Kind::TooLarge && AfxReadLimit() < kMaxReadBytes)
        return QCoreApplication::translate("Headless",
                                           "%1 is larger than the command line reads (%2 MB); the window opens team "
                                           "and contact files of up to %3 MB.")
            .arg(QDir::toNativeSeparators(result.path))
            .arg(AfxReadLimit() >> 20)
            .arg(kMaxReadBytes >> 20);
    if (result.MessageNamesFile())
        return result.Message();
    return QDir::toNativeSeparators(result.path) + QStringLiteral(": ") + result.Message();
}

int FailFile(const CFileResult& result)
{
    return Fail(FileErrorText(result), kRunFailure);
}

} // namespace Cli
