// The registry of the subsystems' dialogs.
#include "dialoogregister.h"

#include "app/ui/algemeen/algemeenform.h"
#include "app/ui/lists/lijstindelingform.h"
#include "competition/standings/ui/sorterenform.h"
#include "competition/standings/ui/waardedialogen.h"
#include "competition/results/ui/rondedialogen.h"
#include "competition/results/ui/uitslagenform.h"
#include "seasons/ui/jaarnieuwform.h"
#include "seasons/ui/jaargegdlg.h"
#include "seasons/ui/cyclusnaamform.h"
#include "seasons/ui/seizoenkeuze.h"
#include "competition/standingslists/ui/tabelforms.h"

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
    r.Registreer(QStringLiteral("TAlgemeenForm"), StandaardFabriek<TAlgemeenForm>());
    // The recalculation of one competition (Tag); the window sets HuidigeRonde before each.
    r.Registreer(QStringLiteral("TSorterenForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TSorterenForm>(c.programma, c.Tag, c.eigenaar);
    });
    // The competition value dialogs of the standings calculation.
    r.Registreer(QStringLiteral("TWaardepuntenForm"), StandaardFabriek<TWaardepuntenForm>());
    r.Registreer(QStringLiteral("TBarrierepuntenForm"), StandaardFabriek<TBarrierepuntenForm>());
    r.Registreer(QStringLiteral("TSubgroepenForm"), StandaardFabriek<TSubgroepenForm>());
    r.Registreer(QStringLiteral("TVolgnrVolgordeForm"), StandaardFabriek<TVolgnrVolgordeForm>());
    // The round results: entering results, round dates, deleting entered rounds.
    r.Registreer(QStringLiteral("TUitslagenForm"), StandaardFabriek<TUitslagenForm>());
    r.Registreer(QStringLiteral("TWyzigRondeGegForm"), StandaardFabriek<TWyzigRondeGegForm>());
    r.Registreer(QStringLiteral("TVerwijderRondenForm"), StandaardFabriek<TVerwijderRondenForm>());
    // Seasons: a new season (also offered at start when the current season is missing), switching
    // the season, deleting one, the default competition.
    r.Registreer(QStringLiteral("TJaarnieuwForm"), StandaardFabriek<TJaarnieuwForm>());
    r.Registreer(QStringLiteral("TVeranderJaarForm"), StandaardFabriek<TVeranderJaarForm>());
    r.Registreer(QStringLiteral("TJaarVerwijderForm"), StandaardFabriek<TJaarVerwijderForm>());
    r.Registreer(QStringLiteral("TVeranderGroepForm"), StandaardFabriek<TVeranderGroepForm>());
    // The season settings and the cycle names of the competition shown there.
    r.Registreer(QStringLiteral("TPagesJaarGegDlg"), StandaardFabriek<TPagesJaarGegDlg>());
    r.Registreer(QStringLiteral("TCyclusnaamForm"), StandaardFabriek<TCyclusnaamForm>());
    // The cross table and the score table.
    r.Registreer(QStringLiteral("TCrossTableForm"), StandaardFabriek<TCrossTableForm>());
    r.Registreer(QStringLiteral("TScoreTableForm"), StandaardFabriek<TScoreTableForm>());
    // Each further subsystem registers its dialogs here, for example:
    // r.Registreer(QStringLiteral("TIndelenForm"), MaakIndelenForm);
    return r;
}

} // namespace club
