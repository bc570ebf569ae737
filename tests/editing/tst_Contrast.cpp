// The texts a user must read against the window they stand on, in the light and the dark palette: the Team
// Setup warning and the greyed hints keep a contrast of 4.5:1 at least.
#include "editing/PasswordDlg.h"
#include "editing/TeamSetupDlg.h"
#include "framework/widgets/DesktopPalette.h"
#include "resources/Resource.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <memory>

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

    // A greyed button, label or field must look greyed: its text differs from the enabled one, has less
    // contrast than it, and still keeps 3:1 against its own background.
    void disabledTextIsDimmerYetReadable_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("background");
        for (const char* desktop : {"light", "dark"}) {
            QTest::addRow("%s, button text", desktop) << desktop << int(QPalette::ButtonText) << int(QPalette::Button);
            QTest::addRow("%s, window text", desktop) << desktop << int(QPalette::WindowText) << int(QPalette::Window);
            QTest::addRow("%s, field text", desktop) << desktop << int(QPalette::Text) << int(QPalette::Base);
        }
    }
    void disabledTextIsDimmerYetReadable()
    {
        QFETCH(QString, desktop);
        QFETCH(int, role);
        QFETCH(int, background);
        if (desktop == "dark")
            QApplication::setPalette(DarkFusionPalette());
        ApplyDesktopPalette(*qApp);
        const QPalette palette = QApplication::palette();
        const auto textRole = static_cast<QPalette::ColorRole>(role);
        const auto backRole = static_cast<QPalette::ColorRole>(background);
        const QColor active = palette.color(QPalette::Active, textRole);
        const QColor disabled = palette.color(QPalette::Disabled, textRole);
        const double activeRatio = ContrastRatio(active, palette.color(QPalette::Active, backRole));
        const double disabledRatio = ContrastRatio(disabled, palette.color(QPalette::Disabled, backRole));
        QVERIFY2(disabled != active, qPrintable(disabled.name()));
        QVERIFY2(disabledRatio >= kDisabledContrast, qPrintable(QString::number(disabledRatio)));
        QVERIFY2(disabledRatio < activeRatio / 1.2,
                 qPrintable(QStringLiteral("%1 against %2").arg(disabledRatio).arg(activeRatio)));
    }

    // An unchecked check box on the dark palette shows its frame: most of the frame's pixels keep 3:1
    // against the window around it, greyed or not.
    void uncheckedBoxesStayVisibleOnTheDarkPalette_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("greyed") << false;
    }
    void uncheckedBoxesStayVisibleOnTheDarkPalette()
    {
        QFETCH(bool, enabled);
        std::unique_ptr<QStyle> style(CreateDarkStyle());
        QStyleOptionButton option;
        option.palette = DarkFusionPalette();
        option.palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
        option.state = QStyle::State_Off | (enabled ? QStyle::State_Enabled : QStyle::State_None);
        option.rect = QRect(0, 0, 13, 13);
        QImage image(15, 15, QImage::Format_ARGB32);
        const QColor window = option.palette.color(QPalette::Window);
        image.fill(window);
        {
            QPainter painter(&image);
            style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
        }
        int visible = 0, edge = 0;
        for (int i = 0; i < 13; ++i)
            for (const QPoint at : {QPoint(i, 0), QPoint(i, 12), QPoint(0, i), QPoint(12, i)}) {
                ++edge;
                visible += ContrastRatio(image.pixelColor(at), window) >= kDisabledContrast ? 1 : 0;
            }
        QVERIFY2(visible * 10 >= edge * 9, qPrintable(QStringLiteral("%1 of %2").arg(visible).arg(edge)));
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
