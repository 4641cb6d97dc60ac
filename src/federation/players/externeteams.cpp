/*
 * Reads, checks and stores the two team numbers of a federation player. The field table supplies
 * the fixed limits and messages, and SlaExterneTeamsOp adds the season's own limit before it
 * writes. ExterneTeamsBewerken wraps that store in an editing session, while VoegBondspelersToe
 * writes the same teams for a list of members. Both ways of storing also mark the season's players
 * as due for a new ranking, inside the same transaction.
 */
#include "externeteams.h"

#include "app/records/recordtabellen.h"
#include "federation/tabellen/bordresultaten.h"
#include "members/tabellen/leden.h"
#include "platform/db/foutmelding.h"
#include "tekst/federationplayers.h"

namespace club {

template <>
const FieldTable<bond::ExterneTeams>& fieldsOf<bond::ExterneTeams>()
{
    namespace bericht = tekst::WijzigExtSpeler;
    constexpr tekst::Bericht buiten = bericht::TeamBuitenBereik, geen = bericht::GeenTeamnummer;
    static const FieldTable<bond::ExterneTeams> t{
        ExterneTeamsTabel(),
        {QStringLiteral("LidNummer")},
        {
            TM_FIELD(bond::ExterneTeams, TeamBond).within(1, TClubTeamGeg::MaxTeams, buiten).refusedWith(geen),
            TM_FIELD(bond::ExterneTeams, TeamClub).within(1, TClubTeamGeg::MaxTeams, buiten).refusedWith(geen),
        },
    };
    return t;
}

} // namespace club

namespace club::bond {

// The language is copied, but the texts and the user interface are held by pointer, so these must
// outlive the returned rules.
Invoerregels ExterneTeamsRegels(const BondsSpelersOmgeving& o)
{
    const TekstTabel* teksten = &o.kern.teksten;
    const int taal = o.kern.sel.HuidigeTaal;
    return Invoerregels{o.kern.formaat, o.kern.vandaag,
                        [teksten, taal](tekst::Bericht b) { return teksten->LeesMessageBoxTekst(taal, b); },
                        &o.kern.ui};
}

// Zeros can mean a missing row as well as stored zeros; a caller that needs the difference must
// ask LeesExternLid.
ExterneTeams LeesExterneTeams(db::Database& db, int lid)
{
    const auto e = LeesExternLid(db, lid);
    return e ? ExterneTeams{e->TeamBond, e->TeamClub} : ExterneTeams{};
}

ExterneTeamsWeergave LeesExterneTeamsWeergave(const BondsSpelersOmgeving& o, int lid)
{
    ExterneTeamsWeergave w;
    if (const auto e = LeesExternLid(o.kern.db, lid)) {
        w.teams = {e->TeamBond, e->TeamClub};
        if (e->HeeftPersoon)
            w.naam = e->Voornaam + QLatin1Char(' ') + e->Naam;
    }
    return w;
}

TeamsOpslag SlaExterneTeamsOp(const BondsSpelersOmgeving& o, int lid, const VeldInvoer<ExterneTeams>& invoer)
{
    db::Database& db = o.kern.db;
    const ExterneTeams oud = LeesExterneTeams(db, lid);
    ExterneTeams nieuw = oud;
    const int aantal = o.jaar.AantalTeams;
    // Values are read into `nieuw` while `oud` stays as stored for the comparisons below. A
    // refusal at either box returns before the transaction starts.
    for (const Field<ExterneTeams>& f : fieldsOf<ExterneTeams>().fields) {
        const QString tekst = invoer.Tekst(f).tekst;
        const Vakoordeel oordeel = LeesVak(f, tekst, nieuw, o.kern.formaat, o.kern.vandaag);
        const int waarde = f.value(nieuw, f).toInt();
        if (oordeel == Vakoordeel::Onleesbaar || tekst.trimmed().isEmpty()) {
            o.kern.ui.message(MessageKind::Warning, o.kern.Bericht(tekst::WijzigExtSpeler::GeenTeamnummer));
            return TeamsOpslag::Geweigerd;
        }
        // The field table only knows the fixed maximum. In a season of 6 teams, 7 passes that
        // limit and is refused here, with the 6 put after the message.
        if (oordeel == Vakoordeel::Buiten || waarde > aantal) {
            o.kern.ui.message(MessageKind::Warning, o.kern.Bericht(tekst::WijzigExtSpeler::TeamBuitenBereik) + QLatin1Char(' ') + QString::number(aantal));
            return TeamsOpslag::Geweigerd;
        }
    }
    const bool heeftRij = LeesExternLid(db, lid).has_value();
    if (heeftRij && nieuw == oud)
        return TeamsOpslag::Ongewijzigd;
    const bool gedaan = FoutMelding{o.kern.ui, o.kern.Bericht(tekst::WijzigExtSpeler::NietOpgeslagen)}.Voer([&] {
        db::Transaction tr(db);
        SchrijfExterneTeams(db, lid, o.kern.sel.HuidigJaar, nieuw.TeamBond, nieuw.TeamClub);
        // A change of the club team alone must leave the lowest team as stored, since the
        // recalculation may have fixed him there.
        if (nieuw.TeamBond != oud.TeamBond)
            ZetLaagsteTeam(db, lid, nieuw.TeamBond);
        // The players are ranked again next; until then that is owed.
        recordtabellen::ZetBondsMarkering(db, o.kern.sel.HuidigJaar, recordtabellen::BondsMarkering::Spelers, true);
        tr.commit();
    });
    return gedaan ? TeamsOpslag::Opgeslagen : TeamsOpslag::Geweigerd;
}

std::unique_ptr<RijSessie<ExterneTeams>> ExterneTeamsBewerken(const BondsSpelersOmgeving& o, int lid, const ExterneTeams& teams)
{
    VeldInvoer<ExterneTeams> bijOpenen;
    bijOpenen.Vul(teams);
    // Done before the session takes the texts, so the empty box belongs to the state as opened.
    for (auto& [veld, vak] : bijOpenen.Teksten)
        if (vak.tekst == QLatin1String("0"))
            vak.tekst.clear(); // a new federation player has no teams yet
    // The session outlives this call, so the lambda keeps its own copies of `o` and `lid`.
    // Unchanged teams count as a successful store; only a refusal gives false.
    return std::make_unique<RijSessie<ExterneTeams>>(
        std::move(bijOpenen), [o, lid](const VeldInvoer<ExterneTeams>& in) { return SlaExterneTeamsOp(o, lid, in) != TeamsOpslag::Geweigerd; });
}

// Stores `teams` as given: the range checks are in SlaExterneTeamsOp, so the caller must supply
// numbers valid for the season.
bool VoegBondspelersToe(const BondsSpelersOmgeving& o, const std::vector<int>& leden, const ExterneTeams& teams)
{
    db::Database& db = o.kern.db;
    return FoutMelding{o.kern.ui, o.kern.Bericht(tekst::WijzigExtSpeler::NietOpgeslagen)}.Voer([&] {
        db::Transaction tr(db);
        for (int lid : leden) {
            SchrijfExterneTeams(db, lid, o.kern.sel.HuidigJaar, teams.TeamBond, teams.TeamClub);
            // Set for each member without comparing with an earlier federation team, unlike the
            // store of a single edit, so a member who already had a row gets his lowest team reset
            // too.
            ZetLaagsteTeam(db, lid, teams.TeamBond);
        }
        recordtabellen::ZetBondsMarkering(db, o.kern.sel.HuidigJaar, recordtabellen::BondsMarkering::Spelers, true);
        tr.commit();
    });
}

} // namespace club::bond
