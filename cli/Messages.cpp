// The command line's messages on standard error.
#include "cli/Messages.h"

#include <QDir>
#include <cstdio>

namespace Cli {

int Fail(const QString& text, int status)
{
    std::fprintf(stderr, "cyclora: %s\n", text.toLocal8Bit().constData());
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
