// The recent-file list of the File menu: most recent first, kept in the settings between runs.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

class CRecentFileList {
public:
    CRecentFileList(int size, int maxDisplayLength);

    int GetSize() const { return m_nSize; }
    // Entry index (0 = most recent); empty when unused.
    QString operator[](int index) const { return m_arrNames.value(index); }
    bool IsEmpty() const { return m_arrNames.isEmpty(); }
    const QStringList& Names() const { return m_arrNames; }

    // Puts path at the top, moving it there if it was listed already.
    void Add(const QString& path);
    void Remove(int index);

    // The name the menu shows: the file name alone when it lies in currentDir, else the path shortened to the
    // display length by leaving out folders after the root.
    QString GetDisplayName(int index, const QString& currentDir) const;

    // Group "Recent File List", keys File1 .. FileN.
    void ReadList(QSettings& settings);
    void WriteList(QSettings& settings) const;

private:
    int m_nSize;
    int m_nMaxDisplayLength;
    QStringList m_arrNames;
};

// Shortens path to at most maxLength characters as "/.../folder/name"; the file name itself is always kept.
QString AbbreviatePath(const QString& path, int maxLength);
