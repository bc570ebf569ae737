// The real program on a real X server: started with a team file under Xvfb, its screen is grabbed and must
// show a chart, not an empty or black screen. Skipped where Xvfb or ImageMagick's import is missing.
#include "tests/app/AppTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

namespace {

bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QTest::qWait(100);
    }
    return true;
}

int DistinctColours(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

void Stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000))
        process.kill();
    process.waitForFinished(1000);
}

} // namespace

class TestSmoke : public QObject {
    Q_OBJECT
private slots:
    void windowShowsAChart();
};

void TestSmoke::windowShowsAChart()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString import = QStandardPaths::findExecutable(QStringLiteral("import"));
    if (xvfb.isEmpty() || import.isEmpty())
        QSKIP("Xvfb or ImageMagick's import is not installed");
    QTemporaryDir home;
    QString team = qEnvironmentVariable("CYCLORA_SOURCE_DIR") + QStringLiteral("/examples/family.zyk");
    if (!QFile::exists(team)) {
        team = home.filePath(QStringLiteral("family.zyk"));
        QVERIFY(WriteTeam(team, {"Ann", "Bob", "Cy"}));
    }

    // Xvfb picks a free display itself and names it on its standard output: choosing one beforehand races
    // with every other server started meanwhile, in this test run or another. Without -noreset the server
    // resets whenever its last client leaves, as each grab below does; a program connecting during a reset
    // is refused ("could not connect to display") and Qt aborts it, which a slow sanitized start met now
    // and then.
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-noreset")});
    QVERIFY(server.waitForStarted());
    const auto cleanup = qScopeGuard([&] { Stop(server); });
    QVERIFY(WaitFor([&] { return server.canReadLine(); }, 10000));
    const QString displayName = QLatin1Char(':') + QString::fromLatin1(server.readLine()).trimmed();

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), displayName);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(CYCLORA_BINARY), {team});
    QVERIFY(program.waitForStarted());
    const auto stopProgram = qScopeGuard([&] { Stop(program); });

    const QString shot = home.filePath(QStringLiteral("screen.png"));
    QImage image;
    const bool shown = WaitFor(
        [&] {
            QProcess grab;
            grab.setProcessEnvironment(env);
            grab.start(import, {QStringLiteral("-window"), QStringLiteral("root"), shot});
            if (!grab.waitForFinished(5000) || grab.exitCode() != 0)
                return false;
            image.load(shot);
            // A chart brings its coloured legend and curves; an empty screen is one colour.
            return !image.isNull() && DistinctColours(image) > 16;
        },
        15000);
    // What the program said and how it ended is all there is to go on when it failed once in a while.
    const auto told = [&program] {
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        return err.isEmpty() ? QStringLiteral("(nothing on standard error)")
                             : QStringLiteral("standard error:\n") + err;
    };
    if (program.state() != QProcess::Running) {
        const QString how = program.exitStatus() == QProcess::CrashExit
                                ? QStringLiteral("was killed or crashed")
                                : QStringLiteral("exited with status %1").arg(program.exitCode());
        QFAIL(qPrintable(QStringLiteral("the program %1; %2").arg(how, told())));
    }
    QVERIFY2(shown, qPrintable(QStringLiteral("no chart on the screen; last grab in %1; %2").arg(shot, told())));
}

QTEST_MAIN(TestSmoke)
#include "tst_Smoke.moc"
