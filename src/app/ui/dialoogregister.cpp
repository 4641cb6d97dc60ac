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
#include "competition/standingslists/ui/tabelforms.h"
#include "competition/participants/ui/promotieform.h"
#include "competition/participants/ui/teamsform.h"
#include "competition/participants/ui/teamspelersform.h"
#include "competition/roundlists/ui/rondelijstforms.h"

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
    // The cross table and the score table.
    r.Registreer(QStringLiteral("TCrossTableForm"), StandaardFabriek<TCrossTableForm>());
    r.Registreer(QStringLiteral("TScoreTableForm"), StandaardFabriek<TScoreTableForm>());
    // The competition teams, the players of a team (Tag: the team's member number) and promotion. The
    // promotion offers the participant editor once that is registered.
    r.Registreer(QStringLiteral("TCompetitieTeamsForm"), StandaardFabriek<TCompetitieTeamsForm>());
    r.Registreer(QStringLiteral("TCompTeamtoevoegenForm"), StandaardFabriek<TCompTeamtoevoegenForm>());
    r.Registreer(QStringLiteral("TCompTeamWijzigenForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TCompTeamWijzigenForm>(c.programma, c.diensten, c.Tag, nullptr, c.eigenaar);
    });
    r.Registreer(QStringLiteral("TCompetitieTeamSpelersForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TCompetitieTeamSpelersForm>(c.programma, c.diensten, c.Tag, c.eigenaar);
    });
    r.Registreer(QStringLiteral("TTeamSpelersToevoegenForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TTeamSpelersToevoegenForm>(c.programma, c.diensten, c.Tag, c.eigenaar);
    });
    r.Registreer(QStringLiteral("TPromotieForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        auto f = std::make_unique<TPromotieForm>(c.programma, c.diensten, c.eigenaar);
        if (const DialoogFabriek editor = ProgrammaDialogen().Fabriek(QStringLiteral("TWijzigIntSpelerForm")))
            f->ZetWijzigDeelnemer([editor, c](int Tag) {
                DialoogContext ec{c.programma, c.diensten, c.eigenaar, Tag};
                return editor(ec)->exec();
            });
        return f;
    });
    // The round and absence lists, and the pop-up of one member's rounds (Tag: the member number).
    r.Registreer(QStringLiteral("TUitslagenLijstForm"), StandaardFabriek<TUitslagenLijstForm>());
    r.Registreer(QStringLiteral("TAfweziglijstForm"), StandaardFabriek<TAfweziglijstForm>());
    r.Registreer(QStringLiteral("TAfgebrokenForm"), StandaardFabriek<TAfgebrokenForm>());
    r.Registreer(QStringLiteral("TGeenUitslagForm"), StandaardFabriek<TGeenUitslagForm>());
    r.Registreer(QStringLiteral("TRondegegevensForm"), StandaardFabriek<TRondegegevensForm>());
    // The announced absences open the participant editor once that is registered.
    r.Registreer(QStringLiteral("TAfzeggingenLijstForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        auto f = std::make_unique<TAfzeggingenLijstForm>(c.programma, c.diensten, c.eigenaar);
        if (const DialoogFabriek editor = ProgrammaDialogen().Fabriek(QStringLiteral("TWijzigIntSpelerForm")))
            f->ZetWijzigDeelnemer([editor, c, form = f.get()](int Tag) {
                DialoogContext ec{c.programma, c.diensten, form, Tag};
                return editor(ec)->exec();
            });
        return f;
    });
    r.Registreer(QStringLiteral("TIntRondegegevensForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TIntRondegegevensForm>(c.programma, c.diensten, c.Tag, c.eigenaar);
    });
    // The cross table and the score table show that pop-up on a right click on a participant.
    const auto metRondegegevens = [](auto fabriek) -> DialoogFabriek {
        return [fabriek](const DialoogContext& c) -> std::unique_ptr<QDialog> {
            std::unique_ptr<QDialog> d = fabriek(c);
            if (auto* tabel = dynamic_cast<TTabelForm*>(d.get()))
                tabel->ToonRondegegevens = [c, tabel](int lid) {
                    TIntRondegegevensForm(c.programma, c.diensten, lid, tabel).exec();
                };
            return d;
        };
    };
    r.Registreer(QStringLiteral("TCrossTableForm"), metRondegegevens(StandaardFabriek<TCrossTableForm>()));
    r.Registreer(QStringLiteral("TScoreTableForm"), metRondegegevens(StandaardFabriek<TScoreTableForm>()));
    // Each further subsystem registers its dialogs here, for example:
    // r.Registreer(QStringLiteral("TIndelenForm"), MaakIndelenForm);
    return r;
}

} // namespace club
