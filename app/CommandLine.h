// The windowed program's command line: a team file, the shell's print forms and the registration switches.
#pragma once

#include <QString>
#include <QStringList>

struct CCommandLineInfo {
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister };

    ShellCommand m_nShellCommand = FileNew;
    QString m_strFileName;
    QString m_strPrinterName;
    QString m_strDriverName;
    QString m_strPortName;
    bool m_bRunEmbedded = false;
    bool m_bRunAutomated = false;
    // --day DATE: the chart opens with that day as its reference day, as Today does for today.
    bool m_bReferenceDay = false;
    QString m_strReferenceDay;
};

// Reads the arguments after the program name. Options start with "/" or "-"; "p", "pt" and "dde" are
// matched in lower case only, the other names in any case; unknown options are ignored (a "-" word that names
// none of them never gets this far: the headless command line refuses it), and a "/" word that names no option
// in any case is a path; after "--" every word is plain. The first plain argument is the file; after /pt the
// next three are printer, driver and port. "--day DATE" (or "--day=DATE") takes the word after it as the
// reference day.
CCommandLineInfo ParseCommandLine(const QStringList& arguments);
