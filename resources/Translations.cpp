// Loading and switching the translators of the program and of Qt.
#include "resources/Translations.h"

#include "framework/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// The compiled translations travel inside the program, so a build runs translated where it lies.
const QString kTranslationFolder = QStringLiteral(":/i18n");

struct CInstalled {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

CInstalled& Installed()
{
    static CInstalled installed;
    return installed;
}

void RemoveInstalled()
{
    CInstalled& installed = Installed();
    for (auto* translator : {installed.own.get(), installed.qt.get()}) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
    installed.own.reset();
    installed.qt.reset();
    SetUiLocale(QLocale::c());
}

// The locale the texts are shown in: the user's own where it speaks the translation's language, so that a
// Swiss or Austrian user keeps the country's conventions, else the language's main one.
QLocale LocaleFor(const QLocale& wanted, const QString& translationLanguage)
{
    const QLocale language(translationLanguage);
    return wanted.language() == language.language() ? wanted : language;
}

// The translation of the first of the user's languages that has one; none when English comes first, which
// is the language the texts are written in.
std::unique_ptr<QTranslator> LoadOwnTranslation(const QLocale& locale)
{
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return nullptr;
        auto own = std::make_unique<QTranslator>();
        if (own->load(language, QStringLiteral("cyclora"), QStringLiteral("_"), kTranslationFolder))
            return own;
    }
    return nullptr;
}

} // namespace

bool InstallTranslations(const QLocale& locale)
{
    RemoveInstalled();
    std::unique_ptr<QTranslator> own = LoadOwnTranslation(locale);
    if (!own)
        return false;
    const QLocale shown = LocaleFor(locale, own->language());
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(shown, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.get());
    else
        qt.reset();
    QCoreApplication::installTranslator(own.get());
    Installed() = {std::move(own), std::move(qt)};
    SetUiLocale(shown);
    return true;
}

bool InstallTranslationFile(const QString& path, const QLocale& locale)
{
    RemoveInstalled();
    auto own = std::make_unique<QTranslator>();
    if (!own->load(path))
        return false;
    QCoreApplication::installTranslator(own.get());
    Installed().own = std::move(own);
    SetUiLocale(locale);
    return true;
}
