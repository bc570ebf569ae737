// The message-box service in force, and the standard-error stand-in used where no window is.
#include "framework/MessageService.h"

#include <cstdio>

namespace {

class CStderrMessageService : public CMessageService {
public:
    int MessageBox(const QString& text, const QString& caption, UINT type) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        switch (type & MB_TYPEMASK) {
        case MB_YESNO:
        case MB_YESNOCANCEL:
            return IDYES;
        default:
            return IDOK;
        }
    }
    void MessageBeep(UINT) override {}
};

CStderrMessageService g_stderrService;
CMessageService* g_service = &g_stderrService;

} // namespace

CMessageService& AfxMessageService()
{
    return *g_service;
}

void AfxSetMessageService(CMessageService* service)
{
    g_service = service ? service : &g_stderrService;
}

bool AfxIsMessageServiceInstalled()
{
    return g_service != &g_stderrService;
}

const QString& AfxGetAppName()
{
    static const QString name = QStringLiteral("Cyclora");
    return name;
}

int AfxMessageBox(const QString& text, UINT type)
{
    return AfxMessageService().MessageBox(text, AfxGetAppName(), type);
}
