// The registry of the subsystems' dialogs.
#include "dialoogregister.h"

#include "app/ui/algemeen/algemeenform.h"
#include "app/ui/lists/lijstindelingform.h"
#include "competition/standings/ui/sorterenform.h"
#include "competition/standings/ui/waardedialogen.h"
#include "competition/results/ui/rondedialogen.h"
#include "competition/results/ui/uitslagenform.h"
#include "seasons/ui/jaarnieuwform.h"
#include "seasons/ui/seizoenkeuze.h"

#include <QDialog>

namespace club {

void DialoogRegister::Registreer(const QString& klasse, DialoogFabriek fabriek, bool blijvend)
{
    fabrieken_[klasse] = Registratie{std::move(fabriek), blijvend};
}

bool DialoogRegister::Blijvend(const QString& klasse) const
{
    const auto it = fabrieken_.find(klasse);
    return it != fabrieken_.end() && it->second.blijvend;
}

DialoogFabriek DialoogRegister::Fabriek(const QString& klasse) const
{
    const auto it = fabrieken_.find(klasse);
    return it == fabrieken_.end() ? DialoogFabriek{} : it->second.fabriek;
}

DialoogRegister ProgrammaDialogen()
{
    DialoogRegister r;
    // The application's own list-layout editor; its Tag tells the main menu whose lists it shows.
    r.Registreer(QStringLiteral("TLijstenindelingForm"), [](const DialoogContext& c) {
        return MaakLijstenindelingForm(c.programma, c.diensten, c.eigenaar, c.Tag);
    });
    // The general settings ("&Instellingen" and tool button 14).
    r.Registreer(QStringLiteral("TAlgemeenForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TAlgemeenForm>(c.programma, c.diensten, c.eigenaar);
    });
    // The recalculation of one competition (Tag); the window sets HuidigeRonde before each.
    r.Registreer(QStringLiteral("TSorterenForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TSorterenForm>(c.programma, c.Tag, c.eigenaar);
    });
    // The competition value dialogs of the standings calculation.
    r.Registreer(QStringLiteral("TWaardepuntenForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TWaardepuntenForm>(c.programma, c.diensten, c.eigenaar);
    });
    r.Registreer(QStringLiteral("TBarrierepuntenForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TBarrierepuntenForm>(c.programma, c.diensten, c.eigenaar);
    });
    r.Registreer(QStringLiteral("TSubgroepenForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TSubgroepenForm>(c.programma, c.diensten, c.eigenaar);
    });
    r.Registreer(QStringLiteral("TVolgnrVolgordeForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TVolgnrVolgordeForm>(c.programma, c.diensten, c.eigenaar);
    });
    // The round results: entering results, round dates, deleting entered rounds.
    r.Registreer(QStringLiteral("TUitslagenForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TUitslagenForm>(c.programma, c.diensten, c.eigenaar);
    });
    r.Registreer(QStringLiteral("TWyzigRondeGegForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TWyzigRondeGegForm>(c.programma, c.diensten, c.eigenaar);
    });
    r.Registreer(QStringLiteral("TVerwijderRondenForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TVerwijderRondenForm>(c.programma, c.diensten, c.eigenaar);
    // Seasons: a new season (also offered at start when the current season is missing), switching
    // the season, deleting one, the default competition.
    r.Registreer(QStringLiteral("TJaarnieuwForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TJaarnieuwForm>(c.programma, c.diensten, c.eigenaar);
    });
    r.Registreer(QStringLiteral("TVeranderJaarForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TVeranderJaarForm>(c.programma, c.diensten, c.eigenaar);
    });
    r.Registreer(QStringLiteral("TJaarVerwijderForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TJaarVerwijderForm>(c.programma, c.diensten, c.eigenaar);
    });
    r.Registreer(QStringLiteral("TVeranderGroepForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TVeranderGroepForm>(c.programma, c.diensten, c.eigenaar);
    });
    // Each further subsystem registers its dialogs here, for example:
    // r.Registreer(QStringLiteral("TIndelenForm"), MaakIndelenForm);
    return r;
}

} // namespace club
