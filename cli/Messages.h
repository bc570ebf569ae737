// How the command line tells a script what went wrong: one prefix, two exit statuses, file errors named.
#pragma once

#include "framework/File.h"

#include <QString>

namespace Cli {

// A call the program cannot make sense of: an unknown option, a bad date, a bad OUT ending.
inline constexpr int kUsageError = 2;
// A call that was understood but failed: a file that cannot be read or written.
inline constexpr int kRunFailure = 1;

// Writes "cyclora: text" on standard error and returns status.
int Fail(const QString& text, int status);
// The failure as the command line says it: with the file named in front when the sentence does not name it
// ("team.zyk: Unexpected file format."), since a script may read several.
QString FileErrorText(const CFileResult& result);
// Says a file failure and returns kRunFailure.
int FailFile(const CFileResult& result);

} // namespace Cli
