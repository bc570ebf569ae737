// The desktop's shared recent-file list: a new list, one of GTK's brought up to date with every other
// program's entries kept, and a list that cannot be read left as it was.
#include "app/DesktopRecentFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

namespace {

// The command differs from the 'cyclora %u' stored in kGtkList, so the update test can see that
// the old command was replaced. The single quotes belong to the stored value.
const CDesktopRecentApp kApp{QStringLiteral("Cyclora"), QStringLiteral("'/usr/bin/cyclora %u'"),
                             QStringLiteral("application/x-cyclora-team")};
// Elements are matched by namespace URI, not by prefix, so a list that binds other prefixes to the
// same URIs reads the same.
const QString kBookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");

// One application's record for a file. A missing or non-numeric count reads as 0, which no test
// expects.
struct Use {
    QString exec;
    QString modified;
    int count = 0;
};

// What a reader of the list learns of one file.
struct Bookmark {
    // Times stay as text, so the tests compare the exact form written and not just the instant.
    QString added, modified, visited, title, mimeType;
    QStringList groups;
    // A second entry under the same name would replace the first here, so the size counts distinct
    // names, not elements.
    std::map<QString, Use> uses; // by application name
};

// The list as GLib reads it, by href; a list that is not well-formed XML reads as empty.
std::map<QString, Bookmark> Read(const QString& path)
{
    // A file that cannot be opened gives the same empty map as a broken or empty list, so callers
    // check the size before they look up entries.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::map<QString, Bookmark> bookmarks;
    QXmlStreamReader in(&file);
    // Points into the map, whose nodes stay put when more are inserted. It is null until the first
    // bookmark, so a title of the list itself is skipped.
    Bookmark* current = nullptr;
    while (!in.atEnd()) {
        if (in.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = in.attributes();
        // The plain bookmark element has no namespace, while "bookmark:group" has the local name
        // "group" and a namespace; testing both keeps the two apart.
        if (in.name() == QLatin1String("bookmark") && in.namespaceUri().isEmpty()) {
            // Two bookmarks with one href would merge into a single entry, with the later
            // attributes winning.
            current = &bookmarks[a.value(QLatin1String("href")).toString()];
            current->added = a.value(QLatin1String("added")).toString();
            current->modified = a.value(QLatin1String("modified")).toString();
            current->visited = a.value(QLatin1String("visited")).toString();
        } else if (current && in.name() == QLatin1String("title")) {
            // Reads on to the end tag and resolves entities, so "Notes &amp; plans" arrives as
            // "Notes & plans".
            current->title = in.readElementText();
        } else if (current && in.namespaceUri() == kMimeNs && in.name() == QLatin1String("mime-type")) {
            current->mimeType = a.value(QLatin1String("type")).toString();
        } else if (current && in.namespaceUri() == kBookmarkNs && in.name() == QLatin1String("group")) {
            current->groups << in.readElementText();
        } else if (current && in.namespaceUri() == kBookmarkNs && in.name() == QLatin1String("application")) {
            current->uses[a.value(QLatin1String("name")).toString()] = {a.value(QLatin1String("exec")).toString(),
                                                                        a.value(QLatin1String("modified")).toString(),
                                                                        a.value(QLatin1String("count")).toInt()};
        }
    }
    // An error also ends the loop, and a document cut short counts as one. What was gathered up to
    // then is dropped, so a half-written list cannot pass for a good one.
    if (in.hasError())
        return {};
    return bookmarks;
}

// Creates or truncates the file but not its folder, so tests that write first must make "share"
// themselves.
bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable file gives empty bytes, just like an empty one.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The time is passed in, so the expected stamps do not depend on the clock.
const QDateTime kNow = QDateTime::fromString(QStringLiteral("2026-12-22T09:30:00.250Z"), Qt::ISODateWithMs);
// Three decimals here against six in kGtkList: the form alone shows which stamps were rewritten.
const QString kStamp = QStringLiteral("2026-12-22T09:30:00.250Z");

// A list as GTK and a file manager leave it: a text file, and the team file used once by the file manager
// and twice by an older Cyclora.
const char* const kGtkList = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info"
>
  <bookmark href="file:///home/ann/notes.txt" added="2026-01-01T10:00:00.000000Z" modified="2026-01-01T10:00:00.000000Z" visited="2026-01-01T10:00:00.000000Z">
    <title>Notes &amp; plans</title>
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="text/plain"/>
        <bookmark:groups>
          <bookmark:group>gedit</bookmark:group>
        </bookmark:groups>
        <bookmark:applications>
          <bookmark:application name="gedit" exec="&apos;gedit %u&apos;" modified="2026-01-01T10:00:00.000000Z" count="3"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
  <bookmark href="file:///home/ann/family.zyk" added="2026-01-02T10:00:00.000000Z" modified="2026-01-02T10:00:00.000000Z" visited="2026-01-02T10:00:00.000000Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="application/x-cyclora-team"/>
        <bookmark:applications>
          <bookmark:application name="org.gnome.Nautilus" exec="&apos;nautilus %u&apos;" modified="2026-01-02T10:00:00.000000Z" count="1"/>
          <bookmark:application name="Cyclora" exec="&apos;cyclora %u&apos;" modified="2026-01-02T10:00:00.000000Z" count="2"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
</xbel>
)";

class DesktopRecentFiles : public testing::Test {
protected:
    // Must be declared before list, whose initialiser uses it. Each test gets a fresh folder,
    // removed with the fixture.
    QTemporaryDir dir;
    // The "share" folder does not exist at first; the first test relies on that.
    QString list = dir.filePath(QStringLiteral("share/recently-used.xbel"));
};

TEST_F(DesktopRecentFiles, StartsAListWhereThereIsNoneOrAnEmptyOne)
{
    // The data folder itself may not exist yet.
    ASSERT_TRUE(AddDesktopRecentFile(list, dir.filePath(QStringLiteral("Team Müller.zyk")), kApp, kNow));
    // The name is percent-encoded as UTF-8: the space becomes %20 and "ü" its two bytes %C3%BC.
    // The folder's path is inserted as it is, so it must hold only characters that need no
    // encoding.
    const QString href = QStringLiteral("file://") + dir.path() + QStringLiteral("/Team%20M%C3%BCller.zyk");
    auto read = Read(list);
    ASSERT_EQ(read.size(), 1u);
    // at() throws when the href was encoded differently, which fails the test.
    const Bookmark& team = read.at(href);
    EXPECT_EQ(team.added, kStamp);
    EXPECT_EQ(team.modified, kStamp);
    EXPECT_EQ(team.visited, kStamp);
    EXPECT_EQ(team.mimeType, kApp.mimeType);
    ASSERT_EQ(team.uses.size(), 1u);
    EXPECT_EQ(team.uses.at(kApp.name).exec, kApp.exec);
    EXPECT_EQ(team.uses.at(kApp.name).count, 1);
    EXPECT_EQ(team.uses.at(kApp.name).modified, kStamp);

    // A file of zero bytes is not well-formed XML, yet it must count as a new list and not as an
    // unreadable one. Emptying it also drops the first team, so one entry is expected again.
    ASSERT_TRUE(Write(list, {}));
    ASSERT_TRUE(AddDesktopRecentFile(list, dir.filePath(QStringLiteral("b.zyk")), kApp, kNow));
    EXPECT_EQ(Read(list).size(), 1u);
}

TEST_F(DesktopRecentFiles, UpdatesItsOwnEntryAndKeepsEveryoneElses)
{
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("share"))));
    ASSERT_TRUE(Write(list, kGtkList));
    // Taken before the call, so untouched entries can be compared with what they were.
    const auto before = Read(list);
    ASSERT_EQ(before.size(), 2u);

    ASSERT_TRUE(AddDesktopRecentFile(list, QStringLiteral("/home/ann/family.zyk"), kApp, kNow));
    const auto after = Read(list);
    ASSERT_EQ(after.size(), 2u);
    const Bookmark& notes = after.at(QStringLiteral("file:///home/ann/notes.txt"));
    const Bookmark& notesBefore = before.at(QStringLiteral("file:///home/ann/notes.txt"));
    EXPECT_EQ(notes.title, QStringLiteral("Notes & plans"));
    EXPECT_EQ(notes.groups, QStringList{QStringLiteral("gedit")});
    EXPECT_EQ(notes.modified, notesBefore.modified);
    EXPECT_EQ(notes.uses.at(QStringLiteral("gedit")).exec, QStringLiteral("'gedit %u'"));
    EXPECT_EQ(notes.uses.at(QStringLiteral("gedit")).count, 3);

    const Bookmark& team = after.at(QStringLiteral("file:///home/ann/family.zyk"));
    // The time of joining the list survives; only modified and visited move to the new stamp.
    EXPECT_EQ(team.added, QStringLiteral("2026-01-02T10:00:00.000000Z"));
    EXPECT_EQ(team.modified, kStamp);
    EXPECT_EQ(team.visited, kStamp);
    EXPECT_EQ(team.mimeType, kApp.mimeType);
    EXPECT_EQ(team.uses.at(QStringLiteral("org.gnome.Nautilus")).count, 1);
    EXPECT_EQ(team.uses.at(QStringLiteral("org.gnome.Nautilus")).modified,
              QStringLiteral("2026-01-02T10:00:00.000000Z"));
    // This program's use counts once more, under the command that opens the file now.
    EXPECT_EQ(team.uses.at(kApp.name).count, 3);
    EXPECT_EQ(team.uses.at(kApp.name).exec, kApp.exec);
    EXPECT_EQ(team.uses.at(kApp.name).modified, kStamp);

    // A file of its own joins the list; one only other programs used gains this program's use.
    ASSERT_TRUE(AddDesktopRecentFile(list, QStringLiteral("/home/ann/club.zyk"), kApp, kNow));
    ASSERT_TRUE(AddDesktopRecentFile(list, QStringLiteral("/home/ann/notes.txt"), kApp, kNow));
    const auto last = Read(list);
    // Two entries plus club.zyk; notes.txt was already listed and gains a use, not a second
    // bookmark.
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last.at(QStringLiteral("file:///home/ann/club.zyk")).uses.at(kApp.name).count, 1);
    const Bookmark& notesLast = last.at(QStringLiteral("file:///home/ann/notes.txt"));
    EXPECT_EQ(notesLast.uses.size(), 2u);
    EXPECT_EQ(notesLast.uses.at(kApp.name).count, 1);
    EXPECT_EQ(notesLast.uses.at(QStringLiteral("gedit")).count, 3);
    // Still 3, the 2 from the list plus the one update above: adding other files must not raise
    // it.
    EXPECT_EQ(last.at(QStringLiteral("file:///home/ann/family.zyk")).uses.at(kApp.name).count, 3);
}

// A list this program cannot read may still be another program's to mend; it is never overwritten.
class UnreadableList : public DesktopRecentFiles, public testing::WithParamInterface<const char*> {};

TEST_P(UnreadableList, IsLeftAsItWas)
{
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("share"))));
    const QByteArray bytes = GetParam();
    ASSERT_TRUE(Write(list, bytes));
    EXPECT_FALSE(AddDesktopRecentFile(list, QStringLiteral("/home/ann/family.zyk"), kApp, kNow));
    // Compares bytes, since Read gives an empty map for each of these inputs and could not show a
    // change.
    EXPECT_EQ(Contents(list), bytes);
    // Hidden files are listed too, so a temporary or backup copy left beside the list would fail
    // the test.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("share"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("recently-used.xbel")});
}

// Three ways to be unreadable: XML cut off inside a bookmark, well-formed XML with another root
// element, and text that is no XML.
INSTANTIATE_TEST_SUITE_P(App, UnreadableList,
                         testing::Values("<?xml version=\"1.0\"?>\n<xbel version=\"1.0\">\n  <bookmark href=\"a\">",
                                         "<?xml version=\"1.0\"?>\n<playlist/>\n", "not XML at all\n"));

} // namespace
