// Qt's own words in the program's language.
#include "qtvertaling.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace club {

bool KiesQtVertaling(int Taal)
{
    // An installed translator is not owned by the application, so this static keeps it alive
    // between calls. The old one goes first, so when loading Dutch fails no translation stays
    // installed.
    static std::unique_ptr<QTranslator> vertaler;
    if (vertaler) {
        QCoreApplication::removeTranslator(vertaler.get());
        vertaler.reset();
    }
    if (Taal != 1)
        return true;
    auto nieuw = std::make_unique<QTranslator>();
    if (!nieuw->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(nieuw.get());
    vertaler = std::move(nieuw);
    return true;
}

} // namespace club
