// Accessible names for the controls of a dialog built from a template, taken from the labels beside them.
#pragma once

#include "framework/DialogTemplate.h"

#include <QString>
#include <vector>

class QWidget;

struct CNamedControl {
    const CDialogControl* control;
    QWidget* widget;
};

// A control that shows no text of its own (an edit, a list, an up-down control, a tab row) is named after
// the label a sighted user reads it by: the nearest enabled static on its row to the left, else the nearest
// one just above it. Greyed statics are hints ("20-33"), never names. A control with no such label takes the
// dialog's caption, so a screen reader always has something to say. Labels become the controls' buddies, so a
// mnemonic in a label's text moves the focus to its control.
void NameControlsByLabels(const std::vector<CNamedControl>& controls, const QString& caption);

// The name a reader hears for a label's text: without the mnemonic ampersands and the blanks around it.
QString AccessibleLabelText(const QString& labelText);
