// The About box.
#include "app/AboutDlg.h"

#include "app/CycloraApp.h"
#include "app/MainFrame.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>

int CAboutDlg::DoModal()
{
    CCycloraApp* app = AfxGetApp();
    QDialog dialog(app ? app->GetMainFrame() : nullptr);
    dialog.setWindowTitle(QStringLiteral("About Cyclora"));
    auto* layout = new QGridLayout(&dialog);
    auto* icon = new QLabel(&dialog);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/cyclora.svg")).pixmap(32, 32));
    layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    auto* version = new QLabel(QStringLiteral("Cyclora Version 1.4"), &dialog);
    version->setTextFormat(Qt::PlainText);
    layout->addWidget(version, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Biorhythm charts for a team"), &dialog), 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("cyclora@loomwork.example"), &dialog), 2, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons, 0, 2, Qt::AlignTop);
    return dialog.exec();
}
