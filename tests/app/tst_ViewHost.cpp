// The chart in the window with a team large enough to be drawn away from it: what reaches the screen is the
// chart of the latest change, pixel for pixel as the window itself would draw it.
#include "tests/app/AppTestSupport.h"

#include "app/ViewHost.h"
#include "chart/CycloraView.h"
#include "framework/QtDc.h"
#include "resources/Resource.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kMembers = 120;

// The view drawn straight onto a picture of the viewport, as a paint of the whole window draws it.
QImage DrawnInPlace(CViewHost& host, CCycloraView& view)
{
    QImage image(host.viewport()->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    {
        CQtDC dc(painter,
                 CQtMapping::ForView(view, image.size(), host.logicalDpiX(), host.logicalDpiY(), host.ScrollPosition()),
                 image.rect());
        view.OnDraw(&dc);
    }
    return image;
}

} // namespace

class TestViewHost : public QObject, protected CAppTestSession {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(StartSession());
        const QString path = m_folders->File(QStringLiteral("club.zyk"));
        CCycloraDoc club;
        for (int i = 0; i < kMembers; ++i)
            MemberBuilder(QStringLiteral("Member %1").arg(i))
                .Born(1 + i % 28, 1 + i % 12, 1940 + i % 60)
                .Female(i % 2 ? 0 : 28, 5)
                .AddTo(club);
        club.SetGraphSettings(1, 1, 1, 1, 1, 1);
        QVERIFY(club.OnSaveDocument(path));
        QSignalSpy painted(m_app->Frame().GetViewHost(), &CViewHost::painted);
        QVERIFY(m_app->app->OpenDocumentFile(path));
        QVERIFY(painted.wait(10000));
    }
    void cleanup() { EndSession(); }

    void latestChangeReachesTheScreen_data();
    void latestChangeReachesTheScreen();
};

void TestViewHost::latestChangeReachesTheScreen_data()
{
    QTest::addColumn<QList<int>>("commands");
    QTest::newRow("opened") << QList<int>{};
    QTest::newRow("curve switched off") << QList<int>{int(ID_VIEW_PHYSICAL)};
    QTest::newRow("month on") << QList<int>{int(ID_MONTH_FORWARD)};
    // Each change comes while the picture of the one before is still being drawn.
    QTest::newRow("changes in a row") << QList<int>{int(ID_VIEW_PHYSICAL), int(ID_MONTH_FORWARD), int(ID_YEAR_FORWARD),
                                                    int(ID_VIEW_COMPOSITE)};
    // Normal View draws in place again, while a picture is still being drawn.
    QTest::newRow("normal view while drawing") << QList<int>{int(ID_VIEW_PHYSICAL), int(ID_NORMAL_VIEW)};
}

void TestViewHost::latestChangeReachesTheScreen()
{
    QFETCH(QList<int>, commands);
    CMainFrame& frame = m_app->Frame();
    CViewHost& host = *frame.GetViewHost();
    CCycloraView& view = *frame.GetActiveView();
    QCOMPARE(view.m_nShownMembers, kMembers);
    for (const int command : commands) {
        frame.OnCommand(UINT(command));
        // The window paints, and starts drawing the picture, before the next command.
        QCoreApplication::processEvents();
    }
    const auto shown = [&host] { return host.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    QVERIFY(QTest::qWaitFor([&] { return shown() == DrawnInPlace(host, view); }, 20000));
    // Once the picture is there, the window is no longer busy.
    QVERIFY(!host.viewport()->testAttribute(Qt::WA_SetCursor));
}

QTEST_MAIN(TestViewHost)
#include "tst_ViewHost.moc"
