// The recording message service's answers.
#include "tests/support/FakeMessageService.h"

int FakeMessageService::MessageBox(const QString& text, const QString& caption, UINT type)
{
    boxes.push_back({text, caption, type});
    if (onShow)
        onShow(boxes.back());
    if (!answers.empty()) {
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    const UINT buttons = type & MB_TYPEMASK;
    return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
}
