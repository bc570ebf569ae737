// Drives modal dialogs of the dialog layer from inside their modal loop, for QtTest cases.
#pragma once

#include "framework/widgets/Dialog.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

// Runs script on the next modal CDialog once its loop runs. Register it just before the action that opens
// the dialog. The script must end the dialog; one it leaves open fails the test and is cancelled, so a broken
// script never hangs the run.
inline void WhenModalOpens(std::function<void(CDialog&)> script, int attempts = 400)
{
    QTimer::singleShot(attempts == 400 ? 0 : 5, [script = std::move(script), attempts]() mutable {
        CDialog* dialog = CDialog::FromWidget(QApplication::activeModalWidget());
        if (!dialog || !dialog->IsOpen()) {
            if (attempts > 0)
                WhenModalOpens(std::move(script), attempts - 1);
            else
                QTest::qFail("no modal dialog opened", __FILE__, __LINE__);
            return;
        }
        script(*dialog);
        if (dialog->IsOpen()) {
            QTest::qFail("the script left its modal dialog open", __FILE__, __LINE__);
            dialog->EndDialog(IDCANCEL);
        }
    });
}

// The widget behind control id of dialog, as the Qt class it is.
template <class W> W* DlgWidget(const CDialog& dialog, int id)
{
    CWnd* control = dialog.GetDlgItem(id);
    return control ? dynamic_cast<W*>(control->GetWidget()) : nullptr;
}
