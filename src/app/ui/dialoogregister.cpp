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
#include "competition/participants/ui/promotieform.h"
#include "competition/participants/ui/teamsform.h"
#include "competition/participants/ui/teamspelersform.h"
#include "competition/pairing/ui/verbodenforms.h"
#include "competition/pairing/ui/indelenform.h"
#include "competition/standingslists/ui/ranglijstforms.h"
#include "members/ui/lidbewerkenform.h"
#include "members/ui/lidmaatschapform.h"
#include "members/ui/lidtoevoegenform.h"
#include "members/ui/spelerbewerkenform.h"
#include "members/ui/ledenlijstform.h"
#include "members/ui/lidgegevensform.h"
#include "members/ui/spelerlijstform.h"

#include "app/core/diensten.h"
#include "competition/participants/ui/deelnemerform.h"
#include "competition/participants/ui/overigeforms.h"
#include "competition/participants/ui/spelerslijstform.h"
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

// A dialog that steps through its caller's rows hands back the row it closed on, so that the list
// selects that row again.
template <class Form>
std::unique_ptr<QDialog> Stappend(std::unique_ptr<Form> f, StapLijst* lijst)
{
    Form* ruw = f.get();
    QObject::connect(ruw, &QDialog::finished, ruw, [ruw, lijst] { lijst->rij = ruw->Rij(); });
    return f;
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
    // The forbidden pairings and the absences per round of one member (Tag), and the overview of
    // forbidden pairings.
    r.Registreer(QStringLiteral("TVerbodenIndForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TVerbodenIndForm>(c.programma, c.diensten, c.eigenaar, c.Tag);
    });
    r.Registreer(QStringLiteral("TAfwRondenForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TAfwRondenForm>(c.programma, c.diensten, c.eigenaar, c.Tag);
    });
    r.Registreer(QStringLiteral("TVerbodenIndLijstForm"), StandaardFabriek<TVerbodenIndLijstForm>());
    // The pairing of a round.
    r.Registreer(QStringLiteral("TIndelenForm"), StandaardFabriek<TIndelenForm>());
    // The standings, rating, risers and performance-rating lists.
    r.Registreer(QStringLiteral("TRanglijstForm"), StandaardFabriek<TRanglijstForm>());
    r.Registreer(QStringLiteral("TRatinglijstForm"), StandaardFabriek<TRatinglijstForm>());
    r.Registreer(QStringLiteral("TStijgerlijstForm"), StandaardFabriek<TStijgerlijstForm>());
    r.Registreer(QStringLiteral("TTPRlijstForm"), StandaardFabriek<TTPRlijstForm>());
    // The member register: persons (Tag: the person to edit or view) and members (Tag: the member).
    r.Registreer(QStringLiteral("TLidmaatschapForm"), StandaardFabriek<TLidmaatschapForm>());
    r.Registreer(QStringLiteral("TLedenToevoegenForm"), StandaardFabriek<TLedenToevoegenForm>());
    r.Registreer(QStringLiteral("TSpelerToevoegenForm"), StandaardFabriek<TSpelerToevoegenForm>());
    r.Registreer(QStringLiteral("TWijzigSpelerForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        if (!c.lijst || c.lijst->nummers.empty())
            return std::make_unique<TWijzigSpelerForm>(c.programma, c.diensten, c.Tag, c.eigenaar);
        return Stappend(std::make_unique<TWijzigSpelerForm>(c.programma, c.diensten, c.lijst->nummers, c.lijst->rij, c.eigenaar), c.lijst);
    });
    r.Registreer(QStringLiteral("TSpelergegevensForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TSpelergegevensForm>(c.programma, c.diensten, c.Tag, c.eigenaar);
    });
    r.Registreer(QStringLiteral("TWijzigLidForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        if (!c.lijst || c.lijst->nummers.empty())
            return std::make_unique<TWijzigLidForm>(c.programma, c.diensten, std::vector<int>{c.Tag}, 0, c.eigenaar);
        return Stappend(std::make_unique<TWijzigLidForm>(c.programma, c.diensten, c.lijst->nummers, c.lijst->rij, c.eigenaar), c.lijst);
    });
    // The player list and the member list; the member view (Tag: the member number) for the lists
    // of other subsystems.
    r.Registreer(QStringLiteral("TSpelerlijstForm"), StandaardFabriek<TSpelerlijstForm>());
    r.Registreer(QStringLiteral("TLedenlijstForm"), StandaardFabriek<TLedenlijstForm>());
    r.Registreer(QStringLiteral("TLidgegevensForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TLidgegevensForm>(c.programma, c.diensten, c.Tag, c.eigenaar);
    });
    // The participants: the players list, copying ratings, and the editor and overview that other
    // subsystems open for one member (Tag = the member number) in the current competition.
    r.Registreer(QStringLiteral("TIntSpelerWijzigenForm"), StandaardFabriek<TIntSpelerWijzigenForm>());
    r.Registreer(QStringLiteral("TCopyRatingForm"), StandaardFabriek<TCopyRatingForm>());
    r.Registreer(QStringLiteral("TToevoegenAanGroepForm"), StandaardFabriek<TToevoegenAanGroepForm>());
    r.Registreer(QStringLiteral("TWijzigIntSpelerForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        if (c.lijst && !c.lijst->nummers.empty()) {
            auto* navigatie = new StapLijstNavigatie(*c.lijst);
            auto f = std::make_unique<TWijzigIntSpelerForm>(c.programma, c.diensten, c.Tag, navigatie, c.eigenaar);
            QObject::connect(f.get(), &QObject::destroyed, [navigatie] { delete navigatie; });
            return f;
        }
        return std::make_unique<TWijzigIntSpelerForm>(c.programma, c.diensten, c.Tag, nullptr, c.eigenaar);
    });
    r.Registreer(QStringLiteral("TIntSpelergegevensForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TIntSpelergegevensForm>(c.programma, c.diensten, c.Tag, c.eigenaar);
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
    // Each further subsystem registers its dialogs here, for example:
    // r.Registreer(QStringLiteral("TIndelenForm"), MaakIndelenForm);
    return r;
}

} // namespace club
