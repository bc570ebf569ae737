// The command line's messages on standard error.
#include "cli/Messages.h"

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
    if (result.MessageNamesFile())
        return result.Message();
    return QDir::toNativeSeparators(result.path) + QStringLiteral(": ") + result.Message();
}

int FailFile(const CFileResult& result)
{
    return Fail(FileErrorText(result), kRunFailure);
}

} // namespace Cli
