// User steps in the Password dialog, for the editing tests.
#pragma once

#include "framework/widgets/Dialog.h"
#include "resources/Resource.h"
#include "tests/support/ModalDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

// Steps separated by ';': entry:TEXT, new:TEXT, verify:TEXT (type into an edit), newpw (the "New Password"
// button), ok, cancel.
inline void RunPasswordSteps(CDialog& dlg, const QString& script)
{
    const auto type = [&](int id, const QString& text) {
        auto* edit = DlgWidget<QLineEdit>(dlg, id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    };
    const auto click = [&](int id) {
        QWidget* button = DlgWidget<QWidget>(dlg, id);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    };
    for (const QString& step : script.split(u';', Qt::SkipEmptyParts)) {
        const QString verb = step.section(u':', 0, 0);
        const QString text = step.section(u':', 1);
        if (verb == "entry")
            type(IDC_PASSWORD_ENTRY, text);
        else if (verb == "new")
            type(IDC_PASSWORD_NEW, text);
        else if (verb == "verify")
            type(IDC_PASSWORD_VERIFY, text);
        else if (verb == "newpw")
            click(IDC_NEW_PASSWORD);
        else if (verb == "ok")
            click(IDOK);
        else if (verb == "cancel")
            click(IDCANCEL);
        else
            QFAIL(qPrintable("unknown step " + step));
    }
}
