// The message boxes and beeps of the windowed program, on QMessageBox and the platform's beep.
#include "framework/widgets/WidgetMessageService.h"

#include "framework/widgets/Dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QWidget>

namespace {

QMessageBox::Icon IconFor(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsFor(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

int AnswerFor(int button)
{
    switch (button) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}

// A message box sizes itself to its layout's minimum width, which a spacer across the bottom row can raise.
void MakeRoomForCaption(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(CaptionWidth(box), 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

} // namespace

int CWidgetMessageService::MessageBox(const QString& text, const QString& caption, UINT type)
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    QMessageBox box(IconFor(type), caption, text, ButtonsFor(type), owner);
    box.setTextFormat(Qt::PlainText);
    MakeRoomForCaption(box);
    const UINT buttons = type & MB_TYPEMASK;
    box.setDefaultButton(buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? QMessageBox::Yes : QMessageBox::Ok);
    if (buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons == MB_YESNO)
        box.setEscapeButton(QMessageBox::No);
    return AnswerFor(box.exec());
}

void CWidgetMessageService::MessageBeep(UINT)
{
    QApplication::beep();
}
