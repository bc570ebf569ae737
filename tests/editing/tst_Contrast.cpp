// The texts a user must read against the window they stand on, in the light and the dark palette: the Team
// Setup warning and the greyed hints keep a contrast of 4.5:1 at least.
#include "editing/PasswordDlg.h"
#include "editing/TeamSetupDlg.h"
#include "framework/widgets/DesktopPalette.h"
#include "resources/Resource.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

constexpr double kReadable = 4.5;

// "text: ratio" for every label of the dialog whose text reads below the ratio in the colours it is drawn in.
QStringList HardToRead(QWidget* dialog)
{
    QStringList hard;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text().trimmed().isEmpty())
            continue;
        const QPalette::ColorGroup group = label->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QPalette& palette = label->palette();
        // A label's own window colour is the dialog's unless it fills a background of its own.
        const QColor back = palette.color(group, QPalette::Window);
        const double ratio = ContrastRatio(palette.color(group, QPalette::WindowText), back);
        if (ratio < kReadable)
            hard << QStringLiteral("%1: %2").arg(label->text()).arg(ratio, 0, 'f', 2);
    }
    return hard;
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private:
    QPalette m_desktop;

private slots:
    void initTestCase() { m_desktop = QApplication::palette(); }
    void cleanup()
    {
        QApplication::setPalette(m_desktop);
        qunsetenv("GTK_THEME");
    }

    void ratiosAreMeasuredAsTheGuidelinesDo_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same colour") << QColor(192, 192, 192) << QColor(192, 192, 192) << 1.0;
        QTest::newRow("the old warning: red on light grey") << QColor(255, 0, 0) << QColor(192, 192, 192) << 2.20;
        QTest::newRow("grey #767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    }
    void ratiosAreMeasuredAsTheGuidelinesDo()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
        QCOMPARE(ContrastRatio(b, a), ContrastRatio(a, b));
    }

    void greyedAndWarningTextsStayReadable_data()
    {
        QTest::addColumn<QString>("desktop"); // light, dark, or a GTK theme that names itself dark
        QTest::addColumn<bool>("dark");
        QTest::newRow("light desktop") << "light" << false;
        QTest::newRow("dark desktop palette") << "dark" << true;
        QTest::newRow("dark GTK theme") << "Adwaita:dark" << true;
    }
    void greyedAndWarningTextsStayReadable()
    {
        QFETCH(QString, desktop);
        QFETCH(bool, dark);
        if (desktop == "dark")
            QApplication::setPalette(DarkFusionPalette());
        else if (desktop != "light")
            qputenv("GTK_THEME", desktop.toUtf8());
        ApplyDesktopPalette(*qApp);
        QCOMPARE(IsDarkPalette(QApplication::palette()), dark);

        CTeamSetupDlg setup;
        QVERIFY(setup.Create());
        auto* warning = qobject_cast<QLabel*>(setup.GetDlgItem(IDC_NO_PASSWORD)->GetWidget());
        QCOMPARE(warning->text(), QString("No Password set !"));
        const QColor red = warning->palette().color(QPalette::WindowText);
        QVERIFY2(red.hue() < 10 || red.hue() > 350, "the warning stays red");
        QCOMPARE(HardToRead(setup.GetWidget()).join(u' '), QString());

        CPasswordDlg password;
        QVERIFY(password.Create());
        QCOMPARE(HardToRead(password.GetWidget()).join(u' '), QString());
    }
};

QTEST_MAIN(ContrastTest)
#include "tst_Contrast.moc"
