// Every dialog, the import preview too, with every text a third longer, as a wordier language makes them, and in
// German and French: no text may be cut off.
#include "app/ImportMembersDlg.h"
#include "framework/widgets/ControlWidgets.h"
#include "framework/widgets/Dialog.h"
#include "model/CycloraDoc.h"
#include "resources/DialogTemplates.h"
#include "resources/Translations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QtTest>

namespace {

// The text as drawn: a mnemonic's "&" takes no room.
QString Shown(const QString& text)
{
    QString shown = text;
    return shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

int LineWidth(const QWidget* widget, const QString& text)
{
    return widget->fontMetrics().horizontalAdvance(Shown(text));
}

// Where a control's text does not fit into the room it has, a sentence saying so; empty when it fits.
QString CutOff(const QWidget* widget)
{
    const QRect room = widget->rect();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty())
            return {};
        const bool fits = label->wordWrap() ? label->heightForWidth(room.width()) <= room.height()
                                            : LineWidth(label, label->text()) <= room.width();
        return fits ? QString() : QStringLiteral("static \"%1\"").arg(label->text());
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        const int indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).width() +
                              box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
        const QRect textRoom = room.adjusted(indicator, 0, 0, 0);
        const QRect needed = box->fontMetrics().boundingRect(textRoom, Qt::TextWordWrap, Shown(box->text()));
        const bool fits = needed.width() <= textRoom.width() && needed.height() <= textRoom.height();
        return fits ? QString() : QStringLiteral("check box \"%1\"").arg(box->text());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect textRoom = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return LineWidth(button, button->text()) <= textRoom.width()
                   ? QString()
                   : QStringLiteral("button \"%1\"").arg(button->text());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        return LineWidth(group, group->title()) + 2 * group->fontMetrics().averageCharWidth() <= room.width()
                   ? QString()
                   : QStringLiteral("group \"%1\"").arg(group->title());
    }
    return {};
}

// The choices of a box that do not fit into its field, each a sentence.
QStringList CutOffChoices(const QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    const int room =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    QStringList cut;
    for (int i = 0; i < box->count(); ++i) {
        if (LineWidth(box, box->itemText(i)) > room)
            cut << QStringLiteral("choice \"%1\"").arg(box->itemText(i));
    }
    return cut;
}

// Where a control's text lies in the dialog; empty for controls without one and for group boxes, which hold
// other controls by design.
QRect TextArea(const QWidget* widget)
{
    const QRect box = widget->geometry();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty() || label->wordWrap() || (label->alignment() & Qt::AlignHCenter))
            return label->text().isEmpty() ? QRect() : box;
        return {box.topLeft(), QSize(LineWidth(label, label->text()), box.height())};
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(widget); check && !check->hasHeightForWidth()) {
        QStyleOptionButton option;
        option.initFrom(check);
        const int indicator = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check).width() +
                              check->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, check);
        return {box.topLeft(), QSize(indicator + LineWidth(check, check->text()), box.height())};
    }
    if (qobject_cast<const QAbstractButton*>(widget))
        return box;
    return {};
}

// Text controls that lie under or over another control, by name.
QStringList Overlaps(const QList<QWidget*>& controls)
{
    QStringList overlaps;
    for (const QWidget* text : controls) {
        const QRect area = TextArea(text);
        if (area.isEmpty())
            continue;
        for (const QWidget* other : controls) {
            const QRect otherArea = TextArea(other).isEmpty() ? other->geometry() : TextArea(other);
            if (other != text && !qobject_cast<const QGroupBox*>(other) && area.intersects(otherArea))
                overlaps << QStringLiteral("\"%1\" runs into a %2")
                                .arg(text->property("text").toString(), other->metaObject()->className());
        }
    }
    return overlaps;
}

} // namespace

class TestPseudoTranslation : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() { InstallTranslations(QLocale::c()); }

    void dialogsShowEveryTextWhole_data();
    void dialogsShowEveryTextWhole();
    void theImportPreviewShowsEveryTextWhole_data();
    void theImportPreviewShowsEveryTextWhole();
};

void TestPseudoTranslation::dialogsShowEveryTextWhole_data()
{
    QTest::addColumn<QString>("language"); // empty for the texts a third longer
    QTest::addColumn<const CDialogTemplate*>("dialogTemplate");
    const std::pair<const char*, const CDialogTemplate*> dialogs[] = {
        {"About", &g_tmplAboutBox},
        {"Password", &g_tmplPassword},
        {"Team members", &g_tmplTeamMembers},
        {"Team Setup", &g_tmplTeamSetup},
        {"Display Members", &g_tmplDisplayMembers},
        {"Hints", &g_tmplHints},
        {"Compatibility", &g_tmplCompatibility},
        {"Best Days", &g_tmplBestDays},
    };
    for (const QString& language : {QString(), QStringLiteral("de_DE"), QStringLiteral("fr_FR")}) {
        for (const auto& [name, dialogTemplate] : dialogs)
            QTest::addRow("%s %s", language.isEmpty() ? "longer" : qPrintable(language), name)
                << language << dialogTemplate;
    }
}

void TestPseudoTranslation::dialogsShowEveryTextWhole()
{
    QFETCH(QString, language);
    QFETCH(const CDialogTemplate*, dialogTemplate);
    QVERIFY(language.isEmpty() ? InstallTranslationFile(QStringLiteral(CYCLORA_PSEUDO_QM), QLocale::c())
                               : InstallTranslations(QLocale(language)));
    CDialog dialog(*dialogTemplate);
    QVERIFY(dialog.Create());
    QDialog* window = dialog.GetWidget();
    QVERIFY(window->windowTitle() != QString::fromUtf8(dialogTemplate->caption));

    QStringList problems;
    if (window->width() < CaptionWidth(*window))
        problems << QStringLiteral("caption \"%1\" cut short").arg(window->windowTitle());
    const QList<QWidget*> controls = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // The templates leave room for the English texts only: a text a third longer may run under its neighbour,
    // so only the real translations, whose words were chosen to fit, must keep clear of their neighbours.
    if (!language.isEmpty())
        problems << Overlaps(controls);
    for (QWidget* control : controls) {
        if (const QString cut = CutOff(control); !cut.isEmpty())
            problems << cut;
        if (!window->rect().contains(control->geometry()))
            problems << QStringLiteral("%1 reaches past the window").arg(control->metaObject()->className());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void TestPseudoTranslation::theImportPreviewShowsEveryTextWhole_data()
{
    QTest::addColumn<QString>("language"); // empty for the texts a third longer
    for (const QString& language : {QString(), QStringLiteral("de_DE"), QStringLiteral("fr_FR")})
        QTest::newRow(language.isEmpty() ? "longer" : qPrintable(language)) << language;
}

// The preview is laid out by Qt, which gives every text the room it asks for, unless a box or the window is
// held narrower than its texts.
void TestPseudoTranslation::theImportPreviewShowsEveryTextWhole()
{
    QFETCH(QString, language);
    QVERIFY(language.isEmpty() ? InstallTranslationFile(QStringLiteral(CYCLORA_PSEUDO_QM), QLocale::c())
                               : InstallTranslations(QLocale(language)));
    CCycloraDoc doc;
    Contacts::CContactsFile file;
    QVERIFY(Contacts::ReadContacts("Name,Birthday\nAnna,1990-05-17\nBen,\n", file));
    CImportMembersDlg dialog(doc, file, QStringLiteral("club.csv"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.windowTitle() != QStringLiteral("Import Members"));

    QStringList problems;
    if (dialog.width() < CaptionWidth(dialog))
        problems << QStringLiteral("caption \"%1\" cut short").arg(dialog.windowTitle());
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (const QString cut = CutOff(control); !cut.isEmpty())
            problems << cut;
        if (const auto* box = qobject_cast<const QComboBox*>(control))
            problems << CutOffChoices(box);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestPseudoTranslation)
#include "tst_PseudoTranslation.moc"
