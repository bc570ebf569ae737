// The Qt widgets behind dialog controls where Qt's own differ from what the dialogs rely on: edits that limit
// what can be typed, a drop-down combo box that tells its parent of a pick before showing it, an up-down
// control, check boxes that answer a click anywhere on them, and group boxes with the title on the frame.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <functional>

class QFrame;
class QToolButton;

// A single-line edit. Typing (and pasting) is refused when it would break a limit: non-digits in a
// digits-only edit, more characters than the limit, or, for an edit that does not scroll sideways, more text
// than fits its width. Text set by the program is never cut.
class CEditWidget : public QLineEdit {
public:
    explicit CEditWidget(QWidget* parent);

    void SetDigitsOnly(bool digitsOnly) { m_bDigitsOnly = digitsOnly; }
    // A masked edit makes room to show every character the limit allows: a narrower mask where the style's
    // own is too wide, and failing that a wider box.
    void SetCharLimit(int limit);
    int GetCharLimit() const { return m_nCharLimit; }
    void SetNoHScroll(bool noScroll) { m_bNoHScroll = noScroll; }
    bool Accepts(const QString& text) const;

    std::function<void()> onSetFocus;
    std::function<void()> onKillFocus;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int TextRoom() const;
    QChar MaskCharacter() const;
    void MakeRoomForMask();

    bool m_bDigitsOnly = false;
    int m_nCharLimit = 0;
    bool m_bNoHScroll = false;
    // The text before the change being validated, so that a change which only shortens text that was
    // already over a limit (set by the program) is still allowed.
    QString m_strBefore;
};

// A group box drawn as a dialog's frame: an etched rectangle whose top line runs through the middle of the
// title, which interrupts it near the left corner.
class CGroupBoxWidget : public QGroupBox {
public:
    CGroupBoxWidget(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A drop-down combo box: an edit field, an arrow, and a list that drops down below. A pick in the list
// (a click, Enter in the list, or the Up and Down keys in the edit field) is told to onSelChange while the
// edit field still shows what the user left in it; only afterwards does the edit field take over the text of
// the entry picked, and only if that entry is still the selected one. Typing in the edit field is told to
// onEditChange and leaves no entry selected.
class CDropDownComboWidget : public QWidget {
public:
    explicit CDropDownComboWidget(QWidget* parent);
    ~CDropDownComboWidget() override;

    CEditWidget* Edit() const { return m_pEdit; }
    QListWidget* List() const { return m_pList; }

    int Count() const;
    int CurrentIndex() const;
    // Selects index (-1: none) and shows its text (none: an empty field), without notifying.
    void SetCurrentIndex(int index);
    void Clear();
    void AddItem(const QString& text);
    QString ItemText(int index) const;

    // A choice among the entries only: the field takes no typing, and a click on it drops the list.
    void SetListOnly();

    void ShowPopup();
    void HidePopup();
    QRect PopupGeometry() const;
    bool IsPopupVisible() const;

    // The user picked index.
    void Pick(int index);

    std::function<void()> onSelChange;
    std::function<void()> onEditChange;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CEditWidget* m_pEdit;
    QToolButton* m_pArrow;
    QFrame* m_pPopup;
    QListWidget* m_pList;
    int m_nCurrent = -1; // the selected entry; the list's own current row is only the highlight
    bool m_bListOnly = false;
};

// An up-down control: two arrow buttons that step a position by one within a range. Before each step
// onDeltaPos hears the position and the proposed change, may alter the change and returns false to refuse
// the step. With a buddy edit it first takes the edit's number (when it is one within the range) and after
// the step writes the new position into the edit.
class CUpDownWidget : public QWidget {
public:
    CUpDownWidget(QWidget* parent, bool horizontal, bool wrap, bool setBuddyInt);

    void SetRange(int lower, int upper);
    int Lower() const { return m_nLower; }
    int Upper() const { return m_nUpper; }
    void SetPos(int pos);
    int Pos() const { return m_nPos; }
    int SetBase(int base);
    int Base() const { return m_nBase; }
    QWidget* SetBuddy(QWidget* buddy);
    QWidget* Buddy() const { return m_pBuddy; }

    QToolButton* IncreaseButton() const { return m_pIncrease; }
    QToolButton* DecreaseButton() const { return m_pDecrease; }

    // Arrows that serve no edit of their own may take the focus, so that the keyboard reaches them.
    void SetArrowsTakeFocus(bool take);

    // +1 for the increasing arrow (right or up), -1 for the other.
    void Step(int direction);

    std::function<bool(int pos, int& delta)> onDeltaPos;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool InRange(int value) const;
    void TakeBuddyValue();
    void ShowInBuddy();
    bool Offset(int delta);

    QToolButton* m_pDecrease;
    QToolButton* m_pIncrease;
    bool m_bHorizontal;
    bool m_bWrap;
    bool m_bSetBuddyInt;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
    int m_nBase = 10;
    QPointer<QWidget> m_pBuddy;
};

// A list box; a sorted one keeps its entries in alphabetical order, letter case ignored.
class CListBoxWidget : public QListWidget {
public:
    CListBoxWidget(QWidget* parent, bool sorted) : QListWidget(parent), m_bSorted(sorted) {}
    bool IsSorted() const { return m_bSorted; }

private:
    bool m_bSorted;
};

// A check box that a click anywhere on it toggles, with its text wrapped over several lines or aligned to the
// top where the template asks.
class CCheckBoxWidget : public QCheckBox {
public:
    CCheckBoxWidget(const QString& text, QWidget* parent, bool multiLine, bool alignTop);

    // A box whose text wraps needs the height of its wrapped lines.
    bool hasHeightForWidth() const override { return m_bMultiLine; }
    int heightForWidth(int width) const override;

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bMultiLine;
    bool m_bAlignTop;
};
