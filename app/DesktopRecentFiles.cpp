// Adding a file to the desktop's recently-used.xbel: the list is copied token by token, with the one
// bookmark the program touches updated or added on the way.
#include "app/DesktopRecentFiles.h"

#include "framework/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Elements are matched and written by these URIs and not by prefix, so a list that binds other
// prefixes to them is read just the same.
const QString kBookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString kOwner = QStringLiteral("http://freedesktop.org");

// The times as GLib writes and reads them.
QString Stamp(const QDateTime& time)
{
    // Converted to UTC first, so the text ends in Z: 14:30 at two hours ahead of UTC becomes
    // 12:30:00.000Z.
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Expects the applications element to be open in the writer; the element is written empty, so the
// caller has no end to write for it.
void WriteApplication(QXmlStreamWriter& out, const CDesktopRecentApp& app, const QString& stamp, int count)
{
    out.writeEmptyElement(kBookmarkNs, QStringLiteral("application"));
    out.writeAttribute(QStringLiteral("name"), app.name);
    out.writeAttribute(QStringLiteral("exec"), app.exec);
    out.writeAttribute(QStringLiteral("modified"), stamp);
    out.writeAttribute(QStringLiteral("count"), QString::number(count));
}

// Writes the whole info subtree with its ends, so the caller needs only an open bookmark element.
void WriteInfo(QXmlStreamWriter& out, const CDesktopRecentApp& app, const QString& stamp)
{
    out.writeStartElement(QStringLiteral("info"));
    out.writeStartElement(QStringLiteral("metadata"));
    out.writeAttribute(QStringLiteral("owner"), kOwner);
    out.writeEmptyElement(kMimeNs, QStringLiteral("mime-type"));
    out.writeAttribute(QStringLiteral("type"), app.mimeType);
    out.writeStartElement(kBookmarkNs, QStringLiteral("applications"));
    WriteApplication(out, app, stamp, 1);
    out.writeEndElement();
    out.writeEndElement();
    out.writeEndElement();
}

void WriteBookmark(QXmlStreamWriter& out, const QString& href, const CDesktopRecentApp& app, const QString& stamp)
{
    out.writeStartElement(QStringLiteral("bookmark"));
    out.writeAttribute(QStringLiteral("href"), href);
    out.writeAttribute(QStringLiteral("added"), stamp);
    out.writeAttribute(QStringLiteral("modified"), stamp);
    out.writeAttribute(QStringLiteral("visited"), stamp);
    WriteInfo(out, app, stamp);
    out.writeEndElement();
}

// Copies the start element the reader is on, with the attributes it has and some replaced or added.
void CopyStart(QXmlStreamWriter& out, const QXmlStreamReader& in,
               const QList<std::pair<QString, QString>>& replaced = {})
{
    out.writeStartElement(in.namespaceUri().toString(), in.name().toString());
    // Declared on the element just started, before its attributes, so the old list's prefixes stay
    // bound for everything below it.
    for (const QXmlStreamNamespaceDeclaration& ns : in.namespaceDeclarations())
        out.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
    QXmlStreamAttributes attributes = in.attributes();
    for (const auto& [name, value] : replaced) {
        bool found = false;
        for (QXmlStreamAttribute& attribute : attributes) {
            // Only an attribute without a namespace is replaced; a prefixed one with the same
            // local name keeps its value.
            if (attribute.namespaceUri().isEmpty() && attribute.name() == name) {
                attribute = QXmlStreamAttribute(name, value);
                found = true;
            }
        }
        // A bookmark that had no visited time, for example, gains one here.
        if (!found)
            attributes.append(name, value);
    }
    out.writeAttributes(attributes);
}

// The updated list, or an empty array when the old one is not XBEL that can be read.
QByteArray Updated(const QByteArray& old, const QString& href, const CDesktopRecentApp& app, const QString& stamp)
{
    // The output is built in memory while the old list is read, so giving up halfway costs nothing
    // but this buffer.
    QByteArray result;
    QXmlStreamWriter out(&result);
    out.setAutoFormatting(true);
    QXmlStreamReader in(old);
    bool inOurs = false; // inside the program's bookmark
    bool ourApp = false; // the program's application entry was met in it
    bool bookmarked = false;
    int depth = 0;
    while (!in.atEnd()) {
        switch (in.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Counted before the tests: the root is at depth 1 and a bookmark directly in it at
            // depth 2.
            ++depth;
            if (depth == 1 && in.name() != QLatin1String("xbel"))
                return {};
            // A bookmark inside a folder lies deeper than 2, so it is copied unchanged even when
            // its href is the same.
            const bool bookmark = depth == 2 && in.name() == QLatin1String("bookmark") && in.namespaceUri().isEmpty();
            if (bookmark && in.attributes().value(QLatin1String("href")) == href) {
                inOurs = true;
                bookmarked = true;
                CopyStart(out, in, {{QStringLiteral("modified"), stamp}, {QStringLiteral("visited"), stamp}});
            } else if (inOurs && in.namespaceUri() == kBookmarkNs && in.name() == QLatin1String("application") &&
                       in.attributes().value(QLatin1String("name")) == app.name) {
                ourApp = true;
                // A missing or unreadable count converts to 0 and so becomes 1; a count of 4
                // becomes 5.
                const int count = in.attributes().value(QLatin1String("count")).toInt() + 1;
                CopyStart(out, in,
                          {{QStringLiteral("exec"), app.exec},
                           {QStringLiteral("modified"), stamp},
                           {QStringLiteral("count"), QString::number(count)}});
            } else {
                CopyStart(out, in);
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            // The bookmark lists other programs but not this one. The entry must be written before
            // the end element below, to become the last child of applications.
            if (inOurs && !ourApp && in.namespaceUri() == kBookmarkNs && in.name() == QLatin1String("applications")) {
                WriteApplication(out, app, stamp, 1);
                ourApp = true;
            }
            // Without an applications element the test above never fired, so the bookmark gets a
            // complete info of its own before it closes.
            if (inOurs && depth == 2) {
                if (!ourApp)
                    WriteInfo(out, app, stamp);
                inOurs = false;
            }
            // At the root's end no bookmark had this href, so a new one is added as the last child
            // while the root is still open.
            if (depth == 1 && !bookmarked) {
                WriteBookmark(out, href, app, stamp);
                bookmarked = true;
            }
            // Comes after the insertions, which belong inside the element being closed; depth
            // drops last because the tests above need the closing element's own depth.
            out.writeEndElement();
            --depth;
            break;
        case QXmlStreamReader::StartDocument:
            out.writeStartDocument(QStringLiteral("1.0"));
            break;
        case QXmlStreamReader::Characters:
            // Blanks between elements come from the writer's own formatting.
            if (!in.isWhitespace())
                out.writeCurrentToken(in);
            break;
        // Malformed XML: the part already copied is dropped, and the empty result tells the caller
        // to leave the list alone.
        case QXmlStreamReader::Invalid:
            return {};
        default:
            out.writeCurrentToken(in);
            break;
        }
    }
    if (in.hasError() || !bookmarked)
        return {};
    out.writeEndDocument();
    return result;
}

QByteArray NewList(const QString& href, const CDesktopRecentApp& app, const QString& stamp)
{
    QByteArray result;
    QXmlStreamWriter out(&result);
    out.setAutoFormatting(true);
    out.writeStartDocument(QStringLiteral("1.0"));
    // With no element open yet, both declarations go to the root written next, and the elements
    // below it use these prefixes.
    out.writeNamespace(kBookmarkNs, QStringLiteral("bookmark"));
    out.writeNamespace(kMimeNs, QStringLiteral("mime"));
    out.writeStartElement(QStringLiteral("xbel"));
    out.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    WriteBookmark(out, href, app, stamp);
    out.writeEndElement();
    out.writeEndDocument();
    return result;
}

} // namespace

QString DesktopRecentFilesPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/recently-used.xbel");
}

bool AddDesktopRecentFile(const QString& listPath, const QString& filePath, const CDesktopRecentApp& app,
                          const QDateTime& now)
{
    const QString href = QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath()).toEncoded());
    const QString stamp = Stamp(now);
    QByteArray list;
    QFile old(listPath);
    // An empty list is no list yet, as GLib reads it.
    if (old.exists() && old.size() > 0) {
        if (!old.open(QIODevice::ReadOnly))
            return false;
        list = Updated(old.readAll(), href, app, stamp);
        // Returns before the file is opened for writing, so a list that could not be understood
        // stays as it was.
        if (list.isEmpty())
            return false;
    } else {
        if (!QDir().mkpath(QFileInfo(listPath).absolutePath()))
            return false;
        list = NewList(href, app, stamp);
    }
    CSafeFile file(listPath);
    // A short write counts as a failure and returns before Commit.
    if (!file.Open() || file.write(list) != list.size())
        return false;
    return file.Commit();
}

CDesktopRecentFilesWriter::~CDesktopRecentFilesWriter()
{
    // Destroying a std::thread that is still joinable would end the program.
    Wait();
}

void CDesktopRecentFilesWriter::Add(const QString& listPath, const QString& filePath, const CDesktopRecentApp& app,
                                    const QDateTime& now)
{
    // Each update reads the whole list and replaces it, so two at once could lose an entry;
    // assigning over a joinable thread would also terminate the program. A caller may therefore
    // block here until the previous update is done.
    Wait();
    // Captured by value, since the thread may outlive the caller's arguments. The result is
    // dropped.
    m_thread = std::thread([listPath, filePath, app, now] { AddDesktopRecentFile(listPath, filePath, app, now); });
}

void CDesktopRecentFilesWriter::Wait()
{
    // Not joinable before the first Add or after an earlier join, so Wait may be called at any
    // time and repeatedly.
    if (m_thread.joinable())
        m_thread.join();
}
