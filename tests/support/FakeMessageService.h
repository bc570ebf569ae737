// A message service for tests: records every box and beep and answers boxes from a queue.
#pragma once

#include "framework/MessageService.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

struct ShownBox {
    QString text;
    QString caption;
    UINT type = 0;
    UINT icon() const { return type & MB_ICONMASK; }
    UINT buttons() const { return type & MB_TYPEMASK; }
};

class FakeMessageService : public CMessageService {
public:
    FakeMessageService() { AfxSetMessageService(this); }
    ~FakeMessageService() override { AfxSetMessageService(nullptr); }

    int MessageBox(const QString& text, const QString& caption, UINT type) override;
    void MessageBeep(UINT type) override { beeps.push_back(type); }

    // The next answers, in order; when empty, boxes answer IDOK (or IDYES for yes/no boxes).
    std::deque<int> answers;
    // Called while a box is "open", e.g. to look at the focus; may be empty.
    std::function<void(const ShownBox&)> onShow;

    std::vector<ShownBox> boxes;
    std::vector<UINT> beeps;

    // What the boxes said, in the order they were shown.
    QStringList Texts() const
    {
        QStringList texts;
        for (const ShownBox& box : boxes)
            texts << box.text;
        return texts;
    }

    void Clear()
    {
        boxes.clear();
        beeps.clear();
        answers.clear();
    }
};
