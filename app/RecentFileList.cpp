// The recent-file list: adding, removing, display names and the settings group it lives in.
#include "app/RecentFileList.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("Recent File List");

QString EntryKey(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

QString FullPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

CRecentFileList::CRecentFileList(int size, int maxDisplayLength) : m_nSize(size), m_nMaxDisplayLength(maxDisplayLength)
{
}

void CRecentFileList::Add(const QString& path)
{
    const QString full = FullPath(path);
    m_arrNames.removeAll(full);
    m_arrNames.prepend(full);
    while (m_arrNames.size() > m_nSize)
        m_arrNames.removeLast();
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < m_arrNames.size())
        m_arrNames.removeAt(index);
}

QString CRecentFileList::GetDisplayName(int index, const QString& currentDir) const
{
    const QString path = m_arrNames.value(index);
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!currentDir.isEmpty() && QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(currentDir))
        return AbbreviatePath(info.fileName(), m_nMaxDisplayLength);
    return AbbreviatePath(path, m_nMaxDisplayLength);
}

void CRecentFileList::ReadList(QSettings& settings)
{
    m_arrNames.clear();
    settings.beginGroup(kSection);
    for (int i = 0; i < m_nSize; ++i) {
        const QString name = settings.value(EntryKey(i)).toString();
        if (!name.isEmpty() && !m_arrNames.contains(name))
            m_arrNames.append(name);
    }
    settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const
{
    settings.beginGroup(kSection);
    for (int i = 0; i < m_nSize; ++i) {
        if (i < m_arrNames.size())
            settings.setValue(EntryKey(i), m_arrNames[i]);
        else
            settings.remove(EntryKey(i));
    }
    settings.endGroup();
}

QString AbbreviatePath(const QString& path, int maxLength)
{
    if (path.size() <= maxLength)
        return path;
    const int nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    if (nameStart == 0)
        return path;
    const QString name = path.mid(nameStart);
    const QString root = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    const QString ellipsis = root + QStringLiteral(".../");
    if (ellipsis.size() + name.size() > maxLength)
        return name;
    // Drop whole folders from the front until the rest fits behind the ellipsis.
    int cut = root.size();
    while (cut < nameStart) {
        const QString rest = path.mid(cut);
        if (ellipsis.size() + rest.size() <= maxLength)
            return ellipsis + rest;
        cut = path.indexOf(QLatin1Char('/'), cut) + 1;
    }
    return ellipsis + name;
}
