// The application object that catches the failures of event handlers.
#include "toepassing.h"

#include "app/ui/kit/programmastijl.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFouten, "tesmar.fouten", QtWarningMsg)

namespace club {

namespace {

// Built on first use, so a handler can be set whatever the order in which static objects are
// initialised; empty until then.
Toepassing::Afhandeling& Huidige()
{
    static Toepassing::Afhandeling afhandeling;
    return afhandeling;
}

bool bezig = false; // a failure is being handled

} // namespace

Toepassing::Toepassing(int& argc, char** argv) : QApplication(argc, argv)
{
    ZetProgrammaStijl();
}

Toepassing::~Toepassing()
{
    Huidige() = nullptr;
}

void Toepassing::ZetAfhandeling(Afhandeling afhandeling)
{
    Huidige() = std::move(afhandeling);
}

bool Toepassing::notify(QObject* ontvanger, QEvent* gebeurtenis)
{
    try {
        return QApplication::notify(ontvanger, gebeurtenis);
    } catch (const std::exception& fout) {
        // A copy, so the function being run stays alive when ZetAfhandeling replaces the stored
        // one from inside it.
        const Afhandeling afhandeling = Huidige();
        if (!afhandeling)
            throw;
        // A message box shown by the handler runs its own event loop, which enters notify again;
        // the flag keeps a second failure from opening another.
        if (bezig) {
            qCWarning(lcFouten) << "failure while a failure is reported:" << fout.what();
            return false;
        }
        bezig = true;
        try {
            afhandeling(ontvanger, fout);
        } catch (const std::exception& nog) {
            qCWarning(lcFouten) << "failure while a failure is reported:" << nog.what();
        }
        bezig = false;
    }
    return false;
}

} // namespace club
