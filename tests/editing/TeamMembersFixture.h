// A team and an open Team members dialog driven by key and mouse, shared by the editing tests.
#pragma once

#include "editing/TeamMembersDlg.h"
#include "framework/widgets/ControlWidgets.h"
#include "model/CycloraDoc.h"
#include "resources/Resource.h"
#include "tests/support/FakeMessageService.h"
#include "tests/support/MemberBuilder.h"
#include "tests/support/ModalDriver.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <map>
#include <memory>

struct MemberRow {
    QString name;
    int day = 1, month = 1, year = 1900;
    int menstrualCycle = 0;
};

inline CBeing* AddMember(CCycloraDoc& doc, const MemberRow& row)
{
    return MemberBuilder(row.name).Born(row.day, row.month, row.year).Female(row.menstrualCycle).AddTo(doc);
}

inline QStringList MemberNames(const CCycloraDoc& doc)
{
    QStringList names;
    for (const CBeing* member : doc.m_memberList)
        names << member->m_strName;
    return names;
}

inline CBeing* FindMember(const CCycloraDoc& doc, const QString& name)
{
    for (CBeing* member : doc.m_memberList)
        if (member->m_strName == name)
            return member;
    return nullptr;
}

// Opens dialog (modeless, active) on doc, or runs the steps on a dialog someone else opened.
class TeamMembersDriver {
public:
    explicit TeamMembersDriver(CTeamMembersDlg& dialog) : m_dlg(dialog) {}

    void Open(CCycloraDoc& doc)
    {
        m_dlg.m_pDoc = &doc;
        m_dlg.Create();
        m_dlg.GetWidget()->activateWindow();
        if (!QTest::qWaitForWindowActive(m_dlg.GetWidget()))
            qWarning("the Team members dialog did not become active");
    }

    template <class W> W* Widget(int id) const { return DlgWidget<W>(m_dlg, id); }
    CDropDownComboWidget* Combo() const { return Widget<CDropDownComboWidget>(IDC_MEMBER_NAME); }
    QLineEdit* NameEdit() const { return Combo()->Edit(); }
    QLineEdit* Edit(int id) const { return id == IDC_MEMBER_NAME ? NameEdit() : Widget<QLineEdit>(id); }
    QString Text(int id) const { return Edit(id)->text(); }
    QStringList ListEntries() const
    {
        QStringList entries;
        for (int i = 0; i < Combo()->Count(); ++i)
            entries << Combo()->ItemText(i);
        return entries;
    }
    CUpDownWidget* Spin() const { return Widget<CUpDownWidget>(IDC_CYCLE_SPIN); }

    // Replaces the text of an edit (or the name box) as a user would: select all, then type.
    void Type(int id, const QString& text)
    {
        QLineEdit* edit = Edit(id);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }
    void Click(int id)
    {
        QWidget* widget = Widget<QWidget>(id);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // Picks the list entry with this text (the first one) from the dropped list.
    void Pick(const QString& entry)
    {
        const int index = static_cast<int>(ListEntries().indexOf(entry));
        QVERIFY2(index >= 0, qPrintable("no entry " + entry));
        NameEdit()->setFocus();
        Combo()->ShowPopup();
        QListWidget* list = Combo()->List();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(index)).center());
    }
    void Arrow(int direction)
    {
        QTest::mouseClick(direction > 0 ? Spin()->IncreaseButton() : Spin()->DecreaseButton(), Qt::LeftButton);
    }

    // A short script of user steps, separated by ';':
    //   pick:NAME  type:CONTROL:TEXT  click:BUTTON  focus:CONTROL  spin:+  spin:-  key:enter  key:esc
    // with CONTROL one of name, day, month, year, physical, emotional, intellectual, intuitive (the lengths)
    // and phys-phase, emo-phase, int-phase, intu-phase; BUTTON one of add, delete, ok, cancel, reset, female,
    // setup, password.
    void Run(const QString& script)
    {
        for (const QString& step : script.split(u';', Qt::SkipEmptyParts)) {
            const QStringList parts = step.split(u':');
            const QString verb = parts.value(0);
            if (verb == "pick")
                Pick(parts.value(1));
            else if (verb == "type")
                Type(ControlId(parts.value(1)), parts.mid(2).join(u':'));
            else if (verb == "click")
                Click(ButtonId(parts.value(1)));
            else if (verb == "focus")
                QTest::mouseClick(Edit(ControlId(parts.value(1))), Qt::LeftButton);
            else if (verb == "spin")
                Arrow(parts.value(1) == "+" ? 1 : -1);
            else if (verb == "key")
                QTest::keyClick(QApplication::focusWidget(),
                                parts.value(1) == "enter" ? Qt::Key_Return : Qt::Key_Escape);
            else
                QFAIL(qPrintable("unknown step " + step));
        }
    }

    // The enabled state of the controls the dialog switches, in a fixed order.
    QString Enabled() const
    {
        const std::pair<const char*, int> controls[] = {
            {"add", IDC_ADD_MEMBER},  {"delete", IDC_DELETE_MEMBER}, {"ok", IDOK},
            {"female", IDC_FEMALE},   {"setup", IDC_SETUP_EDIT},     {"password", IDC_PASSWORD},
            {"spin", IDC_CYCLE_SPIN}, {"reset", IDC_RESET_CYCLES},
        };
        QStringList on;
        for (const auto& [name, id] : controls)
            if (m_dlg.GetDlgItem(id)->IsWindowEnabled())
                on << name;
        return on.join(u' ');
    }

    static int ControlId(const QString& name)
    {
        static const std::map<QString, int> ids = {
            {"name", IDC_MEMBER_NAME},
            {"day", IDC_BIRTH_DAY},
            {"month", IDC_BIRTH_MONTH},
            {"year", IDC_BIRTH_YEAR},
            {"physical", IDC_PHYSICAL_PERIOD},
            {"emotional", IDC_EMOTIONAL_PERIOD},
            {"intellectual", IDC_INTELLECTUAL_PERIOD},
            {"intuitive", IDC_INTUITIVE_PERIOD},
            {"phys-phase", IDC_PHYSICAL_PHASE},
            {"emo-phase", IDC_EMOTIONAL_PHASE},
            {"int-phase", IDC_INTELLECTUAL_PHASE},
            {"intu-phase", IDC_INTUITIVE_PHASE},
        };
        const auto it = ids.find(name);
        return it == ids.end() ? 0 : it->second;
    }
    static int ButtonId(const QString& name)
    {
        static const std::map<QString, int> ids = {
            {"add", IDC_ADD_MEMBER},   {"delete", IDC_DELETE_MEMBER}, {"ok", IDOK},
            {"cancel", IDCANCEL},      {"reset", IDC_RESET_CYCLES},   {"female", IDC_FEMALE},
            {"setup", IDC_SETUP_EDIT}, {"password", IDC_PASSWORD},
        };
        const auto it = ids.find(name);
        return it == ids.end() ? 0 : it->second;
    }

private:
    CTeamMembersDlg& m_dlg;
};
