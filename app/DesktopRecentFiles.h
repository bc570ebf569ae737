// The desktop's shared list of recently used files (recently-used.xbel), which GTK programs, file managers
// and the desktop's search read, and to which the program adds the team files it opens and saves.
#pragma once

#include <QDateTime>
#include <QString>
#include <thread>

// The program as the list names it beside each file it used.
struct CDesktopRecentApp {
    QString name;     // "Cyclora"
    QString exec;     // the command that opens a file again, "'cyclora %u'" as GTK writes it
    QString mimeType; // the type of the files it adds
};

// $XDG_DATA_HOME/recently-used.xbel (normally ~/.local/share).
QString DesktopRecentFilesPath();

// Adds filePath to the list at listPath, or brings it up to date when it is there: its modified and visited
// times become now, and the program's entry under it counts one use more. Every other entry, and everything
// in the list the program does not know, is kept as it was. The list is replaced whole and only once it is on
// the disk, so a reader never sees half of it. A list that is not well-formed XBEL is left alone (false), as
// is a list that cannot be written; a missing list is started.
bool AddDesktopRecentFile(const QString& listPath, const QString& filePath, const CDesktopRecentApp& app,
                          const QDateTime& now);

// The list's updates on a thread of their own, one after another, so that opening or saving a team never waits
// for the list to reach the disk. Each update waits for the one before; the writer's end waits for the last.
class CDesktopRecentFilesWriter {
public:
    CDesktopRecentFilesWriter() = default;
    CDesktopRecentFilesWriter(const CDesktopRecentFilesWriter&) = delete;
    CDesktopRecentFilesWriter& operator=(const CDesktopRecentFilesWriter&) = delete;
    ~CDesktopRecentFilesWriter();

    // AddDesktopRecentFile with the same arguments, begun now and finished in the background; a list that
    // cannot be read or written is passed over in silence.
    void Add(const QString& listPath, const QString& filePath, const CDesktopRecentApp& app, const QDateTime& now);
    // Returns once every update begun so far is on the disk.
    void Wait();

private:
    std::thread m_thread;
};
