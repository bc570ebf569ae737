// The main window with a large team, as its user waits for it: from a View toggle, a date move, a Display
// Members change or the opening of the team to the next paint of the chart, each held against drawing the
// same visible area once; and the longest the window stayed blocked on the way, held against 100 ms.
#include "app/CycloraApp.h"
#include "app/MainFrame.h"
#include "app/ViewHost.h"
#include "bench/BenchTeams.h"
#include "chart/CycloraView.h"
#include "framework/QtDc.h"
#include "framework/widgets/Dialog.h"
#include "model/CycloraDoc.h"
#include "resources/Resource.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr int kMembers = 1000;
using Clock = std::chrono::steady_clock;

// One application for the whole run, with its settings in a folder of its own and two copies of a
// 1000-member team, so that opening one after the other reads a file each time.
struct CWindowSession {
    CWindowSession()
    {
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        for (const QString& name : {QStringLiteral("a.zyk"), QStringLiteral("b.zyk")}) {
            CBenchChart team(kMembers, false);
            teams << dir.filePath(name);
            written = written && team.doc.OnSaveDocument(teams.back());
        }
        static int argc = 1;
        static char name[] = "window_bench";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<CCycloraApp>(argc, argv);
        started = written && app->InitInstance({teams.front()});
        if (started)
            WaitForPaint([] {});
    }

    CViewHost& Host() const { return *app->GetMainFrame()->GetViewHost(); }

    // Runs trigger, then the event loop until the chart is painted: the seconds from *from (by default the
    // trigger's start) to the paint, and in longest the longest the window was busy after *from without
    // coming back to its event loop (the trigger's own run included). Between its turns the loop sleeps a
    // millisecond, as a window waiting for events would, and leaves the processor to the drawing.
    double WaitForPaint(const std::function<void()>& trigger, double* longest = nullptr,
                        const std::optional<Clock::time_point>* from = nullptr)
    {
        bool painted = false;
        Clock::time_point paintedAt;
        const QMetaObject::Connection connection = QObject::connect(&Host(), &CViewHost::painted, [&] {
            painted = true;
            paintedAt = Clock::now();
        });
        std::vector<std::pair<Clock::time_point, Clock::time_point>> busy;
        const Clock::time_point started = Clock::now();
        trigger();
        busy.emplace_back(started, Clock::now());
        const Clock::time_point limit = started + std::chrono::seconds(20);
        while (!painted && Clock::now() < limit) {
            const Clock::time_point turn = Clock::now();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            busy.emplace_back(turn, Clock::now());
            if (!painted)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        QObject::disconnect(connection);
        if (!painted || (from && !*from))
            return -1;
        const Clock::time_point begin = from ? **from : started;
        Clock::duration block{};
        for (const auto& [since, until] : busy) {
            if (until > begin)
                block = std::max(block, until - std::max(since, begin));
        }
        if (longest)
            *longest = std::max(*longest, std::chrono::duration<double>(block).count());
        return std::chrono::duration<double>(paintedAt - begin).count();
    }

    QTemporaryDir dir;
    QStringList teams;
    bool written = true;
    std::unique_ptr<CCycloraApp> app;
    bool started = false;
};

// Made at the first benchmark and ended before the program does, while Qt is still whole.
std::unique_ptr<CWindowSession> g_session;

CWindowSession& Session()
{
    if (!g_session)
        g_session = std::make_unique<CWindowSession>();
    return *g_session;
}

// The Display Members dialog as the user leaves it: one member hidden or shown again, then OK. The time runs
// from OK on.
void ChangeDisplayedMember(CWindowSession& session, std::optional<Clock::time_point>& ok)
{
    std::function<void()> poll;
    poll = [&] {
        CDialog* dialog = CDialog::FromWidget(QApplication::activeModalWidget());
        if (!dialog || !dialog->IsOpen()) {
            QTimer::singleShot(1, poll);
            return;
        }
        CBeing* member = session.app->GetDocument()->m_memberList.GetAt(kMembers / 2);
        member->m_bDisplay = member->m_bDisplay ? 0 : 1;
        ok = Clock::now();
        dialog->EndDialog(IDC_OK);
    };
    QTimer::singleShot(0, poll);
    session.app->GetMainFrame()->OnCommand(ID_DISPLAY_MEMBERS);
}

// What one paint of the window draws, straight into a picture of the same size: the reference.
double RepaintVisibleArea(CWindowSession& session)
{
    CViewHost& host = session.Host();
    CCycloraView& view = *session.app->GetMainFrame()->GetActiveView();
    const QSize size = host.viewport()->size();
    const Clock::time_point started = Clock::now();
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    {
        CQtDC dc(painter,
                 CQtMapping::ForView(view, size, host.logicalDpiX(), host.logicalDpiY(), host.ScrollPosition()),
                 image.rect());
        view.OnDraw(&dc);
    }
    painter.end();
    return std::chrono::duration<double>(Clock::now() - started).count();
}

enum Action { Repaint, ViewToggle, DateMove, DisplayMembers, Opening };

void BM_WindowAction(benchmark::State& state)
{
    CWindowSession& session = Session();
    if (!session.started) {
        state.SkipWithError("the window did not start with the team");
        return;
    }
    CMainFrame& frame = *session.app->GetMainFrame();
    double longest = 0;
    int turn = 0;
    for (auto _ : state) {
        double seconds = -1;
        switch (Action(state.range(0))) {
        case Repaint:
            seconds = RepaintVisibleArea(session);
            break;
        case ViewToggle:
            seconds = session.WaitForPaint([&] { frame.OnCommand(ID_VIEW_PHYSICAL); }, &longest);
            break;
        case DateMove:
            seconds =
                session.WaitForPaint([&] { frame.OnCommand(turn % 2 ? ID_MONTH_BACK : ID_MONTH_FORWARD); }, &longest);
            break;
        case DisplayMembers: {
            std::optional<Clock::time_point> ok;
            seconds = session.WaitForPaint([&] { ChangeDisplayedMember(session, ok); }, &longest, &ok);
            break;
        }
        case Opening:
            // A changed team would first ask to be saved.
            session.app->GetDocument()->SetModifiedFlag(FALSE);
            seconds =
                session.WaitForPaint([&] { session.app->OpenDocumentFile(session.teams[(turn + 1) % 2]); }, &longest);
            break;
        }
        ++turn;
        if (seconds < 0) {
            state.SkipWithError("the chart was not painted");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["longest_block"] = longest;
}
BENCHMARK(BM_WindowAction)
    ->ArgName("action")
    ->DenseRange(Repaint, Opening)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_session.reset();
    return 0;
}
