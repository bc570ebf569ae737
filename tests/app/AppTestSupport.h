// Helpers for the window tests: a private settings and data folder, a started application, team files.
#pragma once

#include "app/CycloraApp.h"
#include "app/MainFrame.h"
#include "model/CycloraDoc.h"
#include "tests/support/FakeMessageService.h"
#include "tests/support/MemberBuilder.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// Points the settings and the user's data folder at a temporary folder for as long as it lives.
class CTestFolders {
public:
    CTestFolders()
    {
        qputenv("XDG_CONFIG_HOME", ConfigHome().toUtf8());
        qputenv("XDG_DATA_HOME", DataHome().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ConfigHome());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ConfigHome());
    }
    QString ConfigHome() const { return m_dir.path() + QStringLiteral("/config"); }
    QString DataHome() const { return m_dir.path() + QStringLiteral("/data"); }
    QString File(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    QString SettingsFile() const { return ConfigHome() + QStringLiteral("/Loomwork/Cyclora.conf"); }

private:
    QTemporaryDir m_dir;
};

// An application object on the test's Qt application, started with arguments; check started().
struct CStartedApp {
    // configure runs between construction and InitInstance, e.g. to point the printer at a PDF file.
    explicit CStartedApp(const QStringList& arguments = {}, const std::function<void(CCycloraApp&)>& configure = {})
    {
        static int argc = 1;
        static char name[] = "cyclora";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<CCycloraApp>(argc, argv);
        if (configure)
            configure(*app);
        started = app->InitInstance(arguments);
    }
    CMainFrame& Frame() const { return *app->GetMainFrame(); }
    CCycloraDoc& Doc() const { return *app->GetDocument(); }

    std::unique_ptr<CCycloraApp> app;
    bool started = false;
};

// What every window test starts from: private folders, a started application, and message boxes the test
// reads and answers. The boxes are taken over after the start, and everything goes in reverse order.
class CAppTestSession {
protected:
    // Returns whether the application started, for the test's init to verify.
    bool StartSession()
    {
        m_folders = std::make_unique<CTestFolders>();
        m_app = std::make_unique<CStartedApp>();
        m_boxes = std::make_unique<FakeMessageService>();
        return m_app->started;
    }
    void EndSession()
    {
        m_boxes.reset();
        m_app.reset();
        m_folders.reset();
    }

    std::unique_ptr<CTestFolders> m_folders;
    std::unique_ptr<CStartedApp> m_app;
    std::unique_ptr<FakeMessageService> m_boxes;
};

// Writes a team of the given names (all shown) with the document's default settings.
inline bool WriteTeam(const QString& path, const QStringList& names)
{
    CCycloraDoc doc;
    for (const QString& name : names)
        MemberBuilder(name).AddTo(doc);
    return static_cast<bool>(doc.OnSaveDocument(path));
}
