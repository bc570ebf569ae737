// Every writer of the command line against the places a script may point it at: a full disk, a disk that fills
// during the write, devices, FIFOs, links to devices, and root's files that must keep their rules.
#include "cli/Headless.h"
#include "model/CycloraDoc.h"
#include "tests/support/Captured.h"
#include "tests/support/FileFaults.h"
#include "tests/support/GuiApp.h"
#include "tests/support/MemberBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <tuple>
#include <unistd.h>

namespace {

// A writer: how it is called with OUT and the team file.
struct CWriter {
    const char* name;
    const char* out; // OUT's file name
    int (*run)(const QString& out, const QString& team);
};

DayReportOptions TenDays(const QString& out, const QString& team)
{
    DayReportOptions options;
    options.output = out;
    options.input = team;
    options.from = QStringLiteral("2024-01-01");
    options.to = QStringLiteral("2024-01-10");
    return options;
}

int Export(const QString& out, const QString& team)
{
    EnsureGuiApplication();
    ExportOptions options;
    options.output = out;
    options.input = team;
    options.today = QStringLiteral("2024-01-01");
    options.compare = true; // a picture of the same size whatever the team
    return RunExport(options);
}

const CWriter kWriters[] = {
    {"ReportJson", "days.json", [](const QString& out, const QString& team) { return RunReport(TenDays(out, team)); }},
    {"ReportCsv", "days.csv", [](const QString& out, const QString& team) { return RunReport(TenDays(out, team)); }},
    {"Calendar", "days.ics", [](const QString& out, const QString& team) { return RunCalendar(TenDays(out, team)); }},
    {"CompatJson", "pairs.json",
     [](const QString& out, const QString& team) {
         return RunCompat({out, team, QStringLiteral("2024-01-01")});
     }},
    {"CompatCsv", "pairs.csv",
     [](const QString& out, const QString& team) {
         return RunCompat({out, team, QStringLiteral("2024-01-01")});
     }},
    {"ExportPng", "chart.png", Export},
    {"ConvertTeamFile", "team.zyk", [](const QString& out, const QString& team) { return RunConvert(team, out); }},
    {"ConvertJson", "team.json", [](const QString& out, const QString& team) { return RunConvert(team, out); }},
};

constexpr uid_t kOtherUser = 4242;
constexpr gid_t kOtherGroup = 4343;

QByteArray Name(const QString& path)
{
    return QFile::encodeName(path);
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QString WriteTeam(const QString& path, int members)
{
    CCycloraDoc doc;
    for (int i = 0; i < members; ++i)
        MemberBuilder(QStringLiteral("Member %1").arg(i)).Born(1 + i % 28, 1 + i % 12, 1950 + i % 60).AddTo(doc);
    return doc.OnSaveDocument(path) ? path : QString();
}

// A place OUT may name, made ready in the folder, and what the writer must then do with it.
struct CPlace {
    const char* name;
    bool needsRoot;
    int members; // of the team written: one for a small output, many for one that fills the disk part way
    // Makes OUT in folder (a full disk is mounted under it) and returns its path; what is there already stays
    // alive in `hold`.
    std::function<QString(const QString& folder, const char* out, std::shared_ptr<void>& hold)> make;
    int status;
    const char* message; // a part of standard error; "REASON" stands for the full disk's reason
};

QString OldFileIn(const QString& folder, const char* out)
{
    const QString path = folder + QLatin1Char('/') + QLatin1String(out);
    return WriteBytes(path, "old") ? path : QString();
}

QString Device(const QString& folder, const char* out)
{
    const QString path = folder + QLatin1Char('/') + QLatin1String(out);
    // The null device's numbers: whatever is written to it is lost, so a test that fails harms nothing.
    return ::mknod(Name(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? path : QString();
}

const CPlace kPlaces[] = {
    {"NoRoomForASmallOutput", true, 1,
     [](const QString& folder, const char* out, std::shared_ptr<void>& hold) {
         // One block of room, which the old file takes.
         auto disk = std::make_shared<FullDisk>(folder + QStringLiteral("/disk"), 4096);
         hold = disk;
         return OldFileIn(disk->Folder(), out);
     },
     1, "REASON"},
    {"DiskFillsDuringTheWrite", false, 400,
     [](const QString& folder, const char* out, std::shared_ptr<void>& hold) {
         auto disk = std::make_shared<FullDisk>(folder + QStringLiteral("/disk"), 12 * 1024);
         hold = disk;
         return OldFileIn(disk->Folder(), out);
     },
     1, "REASON"},
    {"CharacterDevice", true, 1,
     [](const QString& folder, const char* out, std::shared_ptr<void>&) { return Device(folder, out); }, 1,
     "is not a regular file"},
    {"Fifo", false, 1,
     [](const QString& folder, const char* out, std::shared_ptr<void>&) {
         const QString path = folder + QLatin1Char('/') + QLatin1String(out);
         return ::mkfifo(Name(path).constData(), 0644) == 0 ? path : QString();
     },
     1, "is not a regular file"},
    {"LinkToADevice", true, 1,
     [](const QString& folder, const char* out, std::shared_ptr<void>&) {
         const QString device = Device(folder, "device");
         const QString path = folder + QLatin1Char('/') + QLatin1String(out);
         return !device.isEmpty() && ::symlink(Name(device).constData(), Name(path).constData()) == 0 ? path
                                                                                                      : QString();
     },
     1, "is not a regular file"},
    {"ReadOnlyFileAsRoot", true, 1,
     [](const QString& folder, const char* out, std::shared_ptr<void>&) {
         const QString path = OldFileIn(folder, out);
         return !path.isEmpty() && ::chmod(Name(path).constData(), 0444) == 0 ? path : QString();
     },
     1, "was denied"},
    {"AnotherOwnersFileAsRoot", true, 1,
     [](const QString& folder, const char* out, std::shared_ptr<void>&) {
         const QString path = OldFileIn(folder, out);
         return !path.isEmpty() && ::chown(Name(path).constData(), kOtherUser, kOtherGroup) == 0 &&
                        ::chmod(Name(path).constData(), 0640) == 0
                    ? path
                    : QString();
     },
     0, ""},
};

struct CNode {
    mode_t type = 0;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    QString target; // of a link
};

CNode NodeAt(const QString& path)
{
    struct stat status {};
    if (::lstat(Name(path).constData(), &status) != 0)
        return {};
    return {mode_t(status.st_mode & S_IFMT), mode_t(status.st_mode & 07777), status.st_uid, status.st_gid,
            QFile::symLinkTarget(path)};
}

class OutputFault : public testing::TestWithParam<std::tuple<CWriter, CPlace>> {};

TEST_P(OutputFault, FailsWithTheReasonAndKeepsWhatWasThere)
{
    const auto& [writer, place] = GetParam();
    if (place.needsRoot && geteuid() != 0)
        GTEST_SKIP() << "only root may make this place";
    QTemporaryDir dir;
    const QString team = WriteTeam(dir.filePath(QStringLiteral("team-in.zyk")), place.members);
    ASSERT_FALSE(team.isEmpty());
    std::shared_ptr<void> hold;
    const QString out = place.make(dir.path(), writer.out, hold);
    ASSERT_FALSE(out.isEmpty()) << "could not make the place";
    const CNode before = NodeAt(out);
    const QByteArray bytes = before.type == S_IFREG ? ReadBytes(out) : QByteArray();

    const CCaptured run = Captured([&] { return writer.run(out, team); });

    EXPECT_EQ(run.status, place.status) << run.err.constData();
    QByteArray message = place.message;
    if (const auto* disk = static_cast<FullDisk*>(hold.get()); disk && message == "REASON")
        message = disk->Reason().toUtf8();
    EXPECT_TRUE(run.err.contains(message)) << run.err.constData();
    const CNode after = NodeAt(out);
    EXPECT_EQ(after.type, before.type);
    EXPECT_EQ(after.mode, before.mode);
    EXPECT_EQ(after.owner, before.owner);
    EXPECT_EQ(after.group, before.group);
    EXPECT_EQ(after.target, before.target);
    if (place.status != 0 && before.type == S_IFREG) {
        EXPECT_EQ(ReadBytes(out), bytes);
    }
    if (place.status == 0) {
        EXPECT_NE(ReadBytes(out), bytes);
    }
    // Nothing beside OUT: no temporary is left behind.
    const QStringList beside = QDir(QFileInfo(out).absolutePath())
                                   .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : beside)
        EXPECT_TRUE(name == QLatin1String(writer.out) || name == QLatin1String("device") ||
                    name.startsWith(QLatin1String("team-in")) || name == QLatin1String("disk"))
            << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, OutputFault,
                         testing::Combine(testing::ValuesIn(kWriters), testing::ValuesIn(kPlaces)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
