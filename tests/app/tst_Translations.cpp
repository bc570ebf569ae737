// The program in German and French: the window, its message boxes, Qt's own buttons, the chart's calendar
// and labels, and the command line; and English wherever no translation comes first.
#include "tests/app/AppTestSupport.h"
#include "tests/chart/ViewFixture.h"

#include "chart/DayReadout.h"
#include "cycles/CalendarNames.h"
#include "framework/Language.h"
#include "framework/RecordingDc.h"
#include "resources/MenuTable.h"
#include "resources/Resource.h"
#include "resources/Translations.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

namespace {

// The titles come in the order of the bar and keep their "&", so comparing them checks the Alt
// letters too.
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
    // Records the texts with their positions instead of painting them, so the test can compare
    // words and not pixels.
    CRecordingDC dc;
    view.OnDraw(&dc);
    QStringList texts;
    for (const CRecordedText& text : dc.Texts()) {
        texts << text.text;
        // The row is recognised by its height alone, and its texts go into both lists. The names
        // are appended, so the caller has to pass an empty list.
        if (text.at.y == view.m_nOriginY + 20 * view.m_nUnitY)
            weekdays << text.text;
    }
    return texts;
}

// Anna, born on 4 July 1970, alone on a chart from Wednesday, 2 December 2026.
void ShowAnnaInDecember(ViewFixture& fixture)
{
    // Changes the head of the fixture's member list in place, so the fixture must have at least
    // one member.
    CBeing* anna = fixture.doc.m_memberList.GetHead();
    anna->m_strName = QStringLiteral("Anna");
    anna->m_nBirthDay = 4;
    anna->m_nBirthMonth = 7;
    anna->m_nBirthYear = 1970;
    fixture.view.UpdateLayout();
    fixture.view.m_nStartDay = 2;
    fixture.view.m_nStartMonth = 12;
    fixture.view.m_nStartYear = 2026;
    // Set by hand and not derived from the date, so it has to agree with it: counting from Sunday
    // as 1, Wednesday is 4.
    fixture.view.m_nStartWeekday = 4;
}

// The languages the program ships, with what a user of each sees.
void AddLanguageRows()
{
    // Two tests share this table. The window's test fetches the columns up to qtCancel, the
    // chart's test the locale and those from monthTitle on; a new row must fill them all.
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
    QTest::newRow("German") << "de_DE" << QStringList{"&Datei", "&Ansicht", "&Einstellungen", "&Hilfe"} << "&Neu\tStrg+N" << "Bereit" << "Unbenannt - Cyclora" << "Änderungen an Unbenannt speichern?" << "Abbrechen" << "Dezember 2026" << "Mi" << "Anna : 4.7.1970" << "Legende: ";
    QTest::newRow("French") << "fr_FR" << QStringList{"&Fichier", "&Affichage", "&Paramètres", "Ai&de"} << "&Nouveau\tCtrl+N" << "Prêt" << "Sans titre - Cyclora" << "Enregistrer les modifications de Sans titre ?" << "Annuler" << "décembre 2026" << "me" << "Anna : 04/07/1970" << "Légende : ";
    // clang-format on
}

} // namespace

// Each test installs a translation first and then builds what it looks at, a window by
// StartSession() or a bare view by ViewFixture, so that the texts are made in that language. The
// installed translation holds for the whole process, which is why cleanup() goes back to the C
// locale after each row. The command line is tested in a process of its own, steered by
// environment variables alone.
class TestTranslations : public QObject, protected CAppTestSession {
    Q_OBJECT
private slots:
    // Runs after the tests without a session too. The window goes first and the language is reset
    // after it, so the next row starts in English whichever way this one ended.
    void cleanup()
    {
        EndSession();
        InstallTranslations(QLocale::c());
    }

    void windowSpeaksTheLanguage_data() { AddLanguageRows(); }
    void windowSpeaksTheLanguage();
    void chartSpeaksTheLanguage_data() { AddLanguageRows(); }
    void chartSpeaksTheLanguage();
    void datesFollowTheTimeLocale_data();
    void datesFollowTheTimeLocale();
    void menuKeysAreTheKeysOfTheirCommands_data();
    void menuKeysAreTheKeysOfTheirCommands();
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
    // Comes before StartSession(), so that the window is built with the translation in place.
    QVERIFY(InstallTranslations(QLocale(locale)));
    QVERIFY(StartSession());
    CMainFrame& frame = m_app->Frame();

    QCOMPARE(MenuTitles(frame), menus);
    // The text of an item includes the key after the tab, as in "&Neu\tStrg+N", so the name of the
    // key is checked as well.
    QCOMPARE(frame.menuBar()->actions().front()->menu()->actions().front()->text(), firstFileItem);
    QCOMPARE(frame.GetStatusBar()->GetMessageText(), ready);
    QCOMPARE(frame.windowTitle(), caption);

    // A modified document makes SaveModified() ask. The prepared answer No lets it return true
    // without saving, and the question remains in the fake's boxes for the comparison.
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
    // No session is needed: the chart is drawn from a document and view of the fixture's own, with
    // one member.
    ViewFixture fixture(1);
    ShowAnnaInDecember(fixture);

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

// Dates follow LC_TIME through the locale: the readout's day and, without a translation, the label's birth
// date; C, POSIX and American English keep the chart's own month-first forms.
void TestTranslations::datesFollowTheTimeLocale_data()
{
    // The translation and LC_TIME are set independently, so a row can mix them.
    QTest::addColumn<QString>("ui"); // the translation installed
    QTest::addColumn<QByteArray>("lcTime");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QString>("label");
    // clang-format off
    QTest::newRow("C") << "C" << QByteArray("C") << "Tue 22 Dec 2026" << "Anna : 7/4/1970";
    QTest::newRow("POSIX") << "C" << QByteArray("POSIX") << "Tue 22 Dec 2026" << "Anna : 7/4/1970";
    QTest::newRow("American") << "C" << QByteArray("en_US.UTF-8") << "Tue 22 Dec 2026" << "Anna : 7/4/1970";
    // The two English locales differ in more than the order: the British readout has a comma after
    // the weekday, the Irish one has none. Both labels give the birth date as 04/07/1970, with the
    // day first.
    QTest::newRow("British, day first") << "C" << QByteArray("en_GB.UTF-8") << "Tue, 22 Dec 2026" << "Anna : 04/07/1970";
    QTest::newRow("Irish, day first") << "C" << QByteArray("en_IE.UTF-8") << "Tue 22 Dec 2026" << "Anna : 04/07/1970";
    QTest::newRow("German") << "de_DE" << QByteArray("de_DE.UTF-8") << "Di., 22. Dez. 2026" << "Anna : 4.7.1970";
    // Tells the two sources apart: the readout follows LC_TIME and is in English, while the label
    // follows the installed German translation and keeps 4.7.1970.
    QTest::newRow("German words, British dates") << "de_DE" << QByteArray("en_GB.UTF-8") << "Tue, 22 Dec 2026" << "Anna : 4.7.1970";
    QTest::newRow("French") << "fr_FR" << QByteArray("fr_FR.UTF-8") << "mar. 22 déc. 2026" << "Anna : 04/07/1970";
    // clang-format on
}
void TestTranslations::datesFollowTheTimeLocale()
{
    QFETCH(QString, ui);
    QFETCH(QByteArray, lcTime);
    QFETCH(QString, readout);
    QFETCH(QString, label);
    InstallTranslations(QLocale(ui));
    // Both values are kept so that they can be put back below.
    const QByteArray before = qgetenv("LC_TIME");
    const QByteArray all = qgetenv("LC_ALL");
    // LC_ALL takes precedence over LC_TIME, so one inherited from the caller would hide the row's
    // value.
    qunsetenv("LC_ALL");
    qputenv("LC_TIME", lcTime);
    ViewFixture fixture(1);
    ShowAnnaInDecember(fixture);
    // The 20 counts days from the chart's start: 2 December and 20 days make 22 December, the date
    // in all rows.
    const QString read = DayReadout::Read(fixture.view, 20, DayReadout::MembersAt(fixture.view, 100)).date;
    QStringList weekdays;
    const QStringList texts = DrawnTexts(fixture.view, weekdays);
    // The environment is restored before the comparisons, because a failing one returns at once
    // and would leave the changed locale to the tests that follow.
    qputenv("LC_TIME", before);
    if (!all.isEmpty())
        qputenv("LC_ALL", all);
    QCOMPARE(read, readout);
    QVERIFY2(texts.contains(label), qPrintable(texts.join(u'|')));
}

void TestTranslations::menuKeysAreTheKeysOfTheirCommands_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "C";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("French") << "fr_FR";
}

// A key named on the right of a translated menu item must be a key of that very command (the English
// reminders are the original's and stay as they are); and every menu opens by Alt and its letter.
void TestTranslations::menuKeysAreTheKeysOfTheirCommands()
{
    QFETCH(QString, locale);
    // The result is not checked, since it is false for the C row, where there is nothing to
    // install.
    InstallTranslations(QLocale(locale));
    QVERIFY(StartSession());
    CMainFrame& frame = m_app->Frame();
    // A command can have several keys, spread over two tables, and the menu may name any one of
    // them.
    QMultiMap<UINT, QKeySequence> keys;
    for (auto table : {MainAccelerators(), NavigationKeys()})
        for (const CAccelDef& accel : table)
            keys.insert(accel.id, QKeySequence(accel.keys));
    QStringList wrong;
    for (const CPopupDef& popup : MainMenu()) {
        for (const CMenuItemDef& item : popup.items) {
            // Separators have no action to look up. The C row leaves out just this check of the
            // keys; the Alt letters further down are tested in English too.
            const QAction* action = item.id == ID_SEPARATOR ? nullptr : frame.FindAction(item.id);
            if (!action || locale == QLatin1String("C"))
                continue;
            // The part after the tab is the key's name, and it is empty for an item that names
            // none.
            const QString label = action->text().section(u'\t', 1);
            if (label.isEmpty())
                continue;
            // German menus write "Strg", which is put back to "Ctrl" so that "Strg+N" becomes the
            // same sequence as the Ctrl+N of the table.
            const QKeySequence key(QString(label).replace(QLatin1String("Strg+"), QLatin1String("Ctrl+")));
            if (!keys.values(item.id).contains(key))
                wrong << action->text();
        }
    }
    // Joined into one text, so a failure lists all wrong items at once and not just the first.
    QCOMPARE(wrong.join(u'|'), QString());

    // The menus are opened by real key events below, and for those the window has to be visible
    // and active.
    frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    QSet<QChar> letters;
    for (QAction* top : frame.menuBar()->actions()) {
        const QString title = top->text();
        const qsizetype amp = title.indexOf(u'&');
        QVERIFY2(amp >= 0, qPrintable(title));
        const QChar letter = title.at(amp + 1).toLower();
        // Two menus with the same letter would make Alt ambiguous. In French, "&Affichage" has the
        // A, so the help menu is "Ai&de" and opens by D.
        QVERIFY2(!letters.contains(letter), qPrintable(title));
        letters.insert(letter);
        // Within the menu, too, a letter leads to one item only.
        QSet<QChar> itemLetters;
        for (const QAction* item : top->menu()->actions()) {
            // The key after the tab is cut off, so that only the item's own words are searched for
            // the mark.
            const QString text = item->text().section(u'\t', 0, 0);
            const qsizetype mark = text.indexOf(u'&');
            // An item without a mark is allowed, unlike a menu title. The last condition keeps
            // at(mark + 1) within the text when "&" is its final character.
            if (item->isSeparator() || mark < 0 || mark + 1 >= text.size())
                continue;
            QVERIFY2(!itemLetters.contains(text.at(mark + 1).toLower()), qPrintable(text));
            itemLetters.insert(text.at(mark + 1).toLower());
        }
        // Works for the letters a to z, which are consecutive both in Unicode and in Qt's key
        // codes: for "&Datei" the d is 3 after a, giving Key_A + 3, which is Key_D.
        const int key = Qt::Key_A + (letter.unicode() - u'a');
        QTest::keyClick(&frame, static_cast<Qt::Key>(key), Qt::AltModifier);
        // The menu may take a moment to appear, so the comparison is repeated until it holds or
        // the time runs out.
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(top->menu()));
        top->menu()->close();
        // The next letter must not be sent while this menu is still open, as the popup would
        // receive it.
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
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
    // A language without a translation falls back to C altogether, so the locale of the interface
    // is not es_ES.
    QTest::newRow("no translation") << "es_ES" << false << "December" << "C";
    // The German words serve Austria too, but the locale stays de_AT and is not replaced by de_DE.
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
    // translate() gives back its source text when it finds no translation, so the two differ
    // exactly when one is in use.
    QCOMPARE(QCoreApplication::translate("Menu", "&File") != QLatin1String("&File"), translated);
}

void TestTranslations::commandLineSpeaksTheLanguage_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("language");
    // Pieces of the help text that must all occur. Some rows include Qt's own line about the help
    // option besides the program's own lines.
    QTest::addColumn<QStringList>("expected");
    // clang-format off
    QTest::newRow("German") << QByteArray("de_DE.UTF-8") << QByteArray() << QStringList{"Cyclora zeichnet Biorhythmus-Diagramme für ein Team.", "Zeigt Hilfe zu den Kommandozeilenoptionen an.", "PNG-Auflösung (Standard 200)."};
    QTest::newRow("French by LANGUAGE") << QByteArray("C.UTF-8") << QByteArray("fr") << QStringList{"Cyclora trace les biorythmes d'une équipe.", "Résolution du PNG (200 par défaut)."};
    // LANGUAGE is a list in order of preference. English comes first and wins, although German
    // follows in it and LANG is German.
    QTest::newRow("English first") << QByteArray("de_DE.UTF-8") << QByteArray("en:de") << QStringList{"Cyclora draws biorhythm charts for a team.", "PNG resolution (default 200)."};
    QTest::newRow("no locale") << QByteArray("C") << QByteArray() << QStringList{"Cyclora draws biorhythm charts for a team.", "Displays help on commandline options."};
    // As gettext has it: a plain C or POSIX message locale is English, whatever LANGUAGE says.
    QTest::newRow("LANG=C over LANGUAGE") << QByteArray("C") << QByteArray("fr") << QStringList{"Cyclora draws biorhythm charts for a team.", "PNG resolution (default 200)."};
    // The part after the bar goes into LC_ALL, so this row has a German LANG that LC_ALL=C
    // overrides.
    QTest::newRow("LC_ALL=C over LANG and LANGUAGE") << QByteArray("de_DE.UTF-8|C") << QByteArray("de") << QStringList{"Cyclora draws biorhythm charts for a team.", "PNG resolution (default 200)."};
    QTest::newRow("LANG=POSIX") << QByteArray("POSIX") << QByteArray("de") << QStringList{"Cyclora draws biorhythm charts for a team."};
    // clang-format on
}

void TestTranslations::commandLineSpeaksTheLanguage()
{
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, language);
    QFETCH(QStringList, expected);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These would override LANG if they were inherited from the caller. They are removed first,
    // and the row then puts back those it names.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    // "LANG|LC_ALL" sets both.
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(lang.split('|').front()));
    if (lang.contains('|'))
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(lang.split('|').back()));
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
    process.setProcessEnvironment(environment);
    // With --help the program prints its options and ends by itself, so waiting for its end is
    // enough and no window or display fixture is set up.
    process.start(QStringLiteral(CYCLORA_BINARY), {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(20000));
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString& text : expected)
        QVERIFY2(help.contains(text), qPrintable(help));
}

QTEST_MAIN(TestTranslations)
#include "tst_Translations.moc"
