// The program in German and French: the window, its message boxes, Qt's own buttons, the chart's calendar
// and labels, and the command line; and English wherever no translation comes first.
#include "tests/app/AppTestSupport.h"
#include "tests/chart/ViewFixture.h"

#include "cycles/CalendarNames.h"
#include "framework/Language.h"
#include "framework/RecordingDc.h"
#include "resources/Translations.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

namespace {

QStringList MenuTitles(CMainFrame& frame)
{
    QStringList titles;
    for (const QAction* action : frame.menuBar()->actions())
        titles << action->text();
    return titles;
}

// Every text of the chart, and apart the weekday row, 20 units under the panel's top.
QStringList DrawnTexts(CCycloraView& view, QStringList& weekdays)
{
    CRecordingDC dc;
    view.OnDraw(&dc);
    QStringList texts;
    for (const CRecordedText& text : dc.Texts()) {
        texts << text.text;
        if (text.at.y == view.m_nOriginY + 20 * view.m_nUnitY)
            weekdays << text.text;
    }
    return texts;
}

// The languages the program ships, with what a user of each sees.
void AddLanguageRows()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("firstFileItem");
    QTest::addColumn<QString>("ready");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("askToSave");
    QTest::addColumn<QString>("qtCancel");
    QTest::addColumn<QString>("monthTitle");
    QTest::addColumn<QString>("firstWeekday");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("legend");
    // clang-format off
    QTest::newRow("German") << "de_DE" << QStringList{"&Datei", "&Ansicht", "Einstellung", "&Hilfe"} << "&Neu\tStrg+N" << "Bereit" << "Unbenannt - Cyclora" << "Änderungen an Unbenannt speichern?" << "Abbrechen" << "Dezember 2026" << "Mi" << "Anna : 4.7.1970" << "Legende: ";
    QTest::newRow("French") << "fr_FR" << QStringList{"&Fichier", "&Affichage", "Paramètres", "Ai&de"} << "&Nouveau\tCtrl+N" << "Prêt" << "Sans titre - Cyclora" << "Enregistrer les modifications de Sans titre ?" << "Annuler" << "décembre 2026" << "me" << "Anna : 04/07/1970" << "Légende ";
    // clang-format on
}

} // namespace

class TestTranslations : public QObject, protected CAppTestSession {
    Q_OBJECT
private slots:
    void cleanup()
    {
        EndSession();
        InstallTranslations(QLocale::c());
    }

    void windowSpeaksTheLanguage_data() { AddLanguageRows(); }
    void windowSpeaksTheLanguage();
    void chartSpeaksTheLanguage_data() { AddLanguageRows(); }
    void chartSpeaksTheLanguage();
    void languageFollowsTheFirstTranslatedChoice_data();
    void languageFollowsTheFirstTranslatedChoice();
    void commandLineSpeaksTheLanguage_data();
    void commandLineSpeaksTheLanguage();
};

void TestTranslations::windowSpeaksTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, menus);
    QFETCH(QString, firstFileItem);
    QFETCH(QString, ready);
    QFETCH(QString, caption);
    QFETCH(QString, askToSave);
    QFETCH(QString, qtCancel);
    QVERIFY(InstallTranslations(QLocale(locale)));
    QVERIFY(StartSession());
    CMainFrame& frame = m_app->Frame();

    QCOMPARE(MenuTitles(frame), menus);
    QCOMPARE(frame.menuBar()->actions().front()->menu()->actions().front()->text(), firstFileItem);
    QCOMPARE(frame.GetStatusBar()->GetMessageText(), ready);
    QCOMPARE(frame.windowTitle(), caption);

    m_app->Doc().SetModifiedFlag(true);
    m_boxes->answers = {IDNO};
    QVERIFY(m_app->app->SaveModified());
    QCOMPARE(m_boxes->Texts(), QStringList{askToSave});

    // Qt's own translation names the standard buttons of its dialogs.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), qtCancel);
}

void TestTranslations::chartSpeaksTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, monthTitle);
    QFETCH(QString, firstWeekday);
    QFETCH(QString, label);
    QFETCH(QString, legend);
    QVERIFY(InstallTranslations(QLocale(locale)));
    ViewFixture fixture(1);
    CBeing* anna = fixture.doc.m_memberList.GetHead();
    anna->m_strName = QStringLiteral("Anna");
    anna->m_nBirthDay = 4;
    anna->m_nBirthMonth = 7;
    anna->m_nBirthYear = 1970;
    fixture.view.UpdateLayout();
    // Wednesday, 2 December 2026.
    fixture.view.m_nStartDay = 2;
    fixture.view.m_nStartMonth = 12;
    fixture.view.m_nStartYear = 2026;
    fixture.view.m_nStartWeekday = 4;

    QStringList weekdays;
    const QStringList texts = DrawnTexts(fixture.view, weekdays);
    QVERIFY2(texts.contains(monthTitle), qPrintable(texts.join(u'|')));
    QVERIFY(texts.contains(label));
    QVERIFY(texts.contains(legend));
    // Every weekday name keeps to two letters, which is what a day's cell holds.
    QCOMPARE(weekdays.size(), 39);
    QCOMPARE(weekdays.front(), firstWeekday);
    for (const QString& name : weekdays)
        QCOMPARE(name.size(), 2);
}

void TestTranslations::languageFollowsTheFirstTranslatedChoice_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("monthTitle");
    QTest::addColumn<QString>("uiLocale");
    // clang-format off
    QTest::newRow("English") << "en_US" << false << "December" << "C";
    QTest::newRow("British English") << "en_GB" << false << "December" << "C";
    QTest::newRow("no locale") << "C" << false << "December" << "C";
    QTest::newRow("no translation") << "es_ES" << false << "December" << "C";
    QTest::newRow("Austrian German keeps its country") << "de_AT" << true << "Dezember" << "de_AT";
    QTest::newRow("Swiss French") << "fr_CH" << true << "décembre" << "fr_CH";
    // clang-format on
}

void TestTranslations::languageFollowsTheFirstTranslatedChoice()
{
    QFETCH(QString, locale);
    QFETCH(bool, translated);
    QFETCH(QString, monthTitle);
    QFETCH(QString, uiLocale);
    QCOMPARE(InstallTranslations(QLocale(locale)), translated);
    QCOMPARE(UiLocale().name(), uiLocale);
    QCOMPARE(Calendar::MonthName(12), monthTitle);
    QCOMPARE(QCoreApplication::translate("Menu", "&File") != QLatin1String("&File"), translated);
}

void TestTranslations::commandLineSpeaksTheLanguage_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QStringList>("expected");
    // clang-format off
    QTest::newRow("German") << QByteArray("de_DE.UTF-8") << QByteArray() << QStringList{"Cyclora zeichnet Biorhythmus-Diagramme für ein Team.", "Zeigt Hilfe zu den Kommandozeilenoptionen an.", "PNG-Auflösung (Standard 200)."};
    QTest::newRow("French by LANGUAGE") << QByteArray("C.UTF-8") << QByteArray("fr") << QStringList{"Cyclora trace les biorythmes d'une équipe.", "Résolution du PNG (200 par défaut)."};
    QTest::newRow("English first") << QByteArray("de_DE.UTF-8") << QByteArray("en:de") << QStringList{"Cyclora draws biorhythm charts for a team.", "PNG resolution (default 200)."};
    QTest::newRow("no locale") << QByteArray("C") << QByteArray() << QStringList{"Cyclora draws biorhythm charts for a team.", "Displays help on commandline options."};
    // clang-format on
}

void TestTranslations::commandLineSpeaksTheLanguage()
{
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, language);
    QFETCH(QStringList, expected);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CYCLORA_BINARY), {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(20000));
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString& text : expected)
        QVERIFY2(help.contains(text), qPrintable(help));
}

QTEST_MAIN(TestTranslations)
#include "tst_Translations.moc"
