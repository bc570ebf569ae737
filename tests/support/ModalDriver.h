// Drives modal dialogs of the dialog layer from inside their modal loop, for QtTest cases.
#pragma once

#include "framework/MessageService.h"
#include "framework/widgets/Dialog.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

namespace ModalDriverDetail {

inline void Poll(std::function<void(CDialog&)> script, UINT idd, int attemptsLeft, int delay)
{
    QTimer::singleShot(delay, [script = std::move(script), idd, attemptsLeft]() mutable {
        CDialog* dialog = CDialog::FromWidget(QApplication::activeModalWidget());
        const bool ready = dialog && dialog->IsOpen() && (idd == 0 || dialog->GetTemplate().id == idd);
        if (!ready) {
            if (attemptsLeft > 0)
                Poll(std::move(script), idd, attemptsLeft - 1, 5);
            else
                QTest::qFail("the expected modal dialog did not open", __FILE__, __LINE__);
            return;
        }
        script(*dialog);
        if (dialog->IsOpen()) {
            QTest::qFail("the script left its modal dialog open", __FILE__, __LINE__);
            dialog->EndDialog(IDCANCEL);
        }
    });
}

} // namespace ModalDriverDetail

// Runs script on the next modal CDialog once its loop runs (with idd, only on a dialog of that template).
// Register it just before the action that opens the dialog. The script must end the dialog; one it leaves
// open fails the test and is cancelled, so a broken script never hangs the run.
inline void WhenModalOpens(std::function<void(CDialog&)> script, UINT idd = 0)
{
    ModalDriverDetail::Poll(std::move(script), idd, 600, 0);
}

// The widget behind control id of dialog, as the Qt class it is.
template <class W> W* DlgWidget(const CDialog& dialog, int id)
{
    CWnd* control = dialog.GetDlgItem(id);
    return control ? dynamic_cast<W*>(control->GetWidget()) : nullptr;
}
