// The register of the federation teams.
#include "bondsteams.h"

#include "omgeving.h"
#include "app/records/recordtabellen.h"
#include "federation/tabellen/teamregister.h"

#include "app/listkit/filenames.h"
#include "platform/db/foutmelding.h"
#include "platform/nameorder.h"
#include "tekst/federationteams.h"

#include <algorithm>

namespace club::bondsteams {

namespace {

// The season is left out of the row; the writes below take it from the current selection.
BondsteamRij Rij(const bond::BondsTeam& t)
{
    return {t.TeamNummer, t.Poule, t.Teamnaam, t.AantalStrafpunten};
}

} // namespace

std::vector<BondsteamRij> LeesBondsteams(const BondsteamsOmgeving& om)
{
    std::vector<BondsteamRij> uit;
    for (const bond::BondsTeam& t : bond::BondsTeamsVanSeizoen(om.kern.db, om.kern.sel.HuidigJaar))
        uit.push_back(Rij(t));
    return uit;
}

// Sorted by CompareNames, unlike LeesBondsteams, which keeps the order of reading. The stable sort
// leaves names that compare equal in the order they were read.
std::vector<BondsteamRij> TeamsInPoule(const BondsteamsOmgeving& om, int poule)
{
    std::vector<BondsteamRij> uit;
    for (const bond::BondsTeam& t : bond::BondsTeams(om.kern.db, om.kern.sel.HuidigJaar, poule))
        uit.push_back(Rij(t));
    std::stable_sort(uit.begin(), uit.end(),
                     [](const BondsteamRij& a, const BondsteamRij& b) { return CompareNames(a.Teamnaam, b.Teamnaam) < 0; });
    return uit;
}

// An unknown number gives an empty row. SlaBondsteamOp and VerwijderBondsteam recognise that by
// TeamNummer 0.
BondsteamRij LeesBondsteam(const BondsteamsOmgeving& om, int TeamNummer)
{
    const auto t = bond::LeesBondsTeam(om.kern.db, TeamNummer);
    return t ? Rij(*t) : BondsteamRij{};
}

BondsteamInvoer BondsteamInvoerVan(const BondsteamRij& t)
{
    BondsteamInvoer in;
    in.Vul(t);
    return in;
}

// Both dialogs use one field table, whose refusals carry the messages of the change dialog. For
// the add dialog these are exchanged for its own, so a new refusal message in the table needs a
// pair here too.
Invoerregels BondsteamRegels(const BondsteamsOmgeving& om, BondsteamDialoog d)
{
    const Invoerregels regels = RegelsVan(om.kern);
    if (d != BondsteamDialoog::Toevoegen)
        return regels;
    // The add dialog says the same with its own messages.
    namespace wijzig = tekst::BondsTeamWijzigen;
    namespace toevoeg = tekst::BondsTeamToevoegen;
    return InEigenWoorden(regels, {{wijzig::NaamTeLang, toevoeg::NaamTeLang}, {wijzig::StrafpuntenOngeldig, toevoeg::StrafpuntenOngeldig}});
}

// Adds a team to the poule and returns its new number, or 0 when it is refused or not stored. The
// checks run from poule to room to name to the other field rules, and nothing is written until all
// have passed.
int VoegBondsteamToe(const BondsteamsOmgeving& om, int poule, const BondsteamInvoer& invoer)
{
    namespace bericht = tekst::BondsTeamToevoegen;
    // The season's number of poules is capped at MaxPoules, because the number is used to look up
    // the poule just below. With 4 poules, 1 to 4 pass and 0 and 5 are refused.
    if (poule < 1 || poule > std::min(om.jaar.AantalPoules, int(TPoulegeg::MaxPoules))) {
        om.kern.ui.message(MessageKind::Warning, om.kern.Bericht(bericht::PouleOngeldig));
        return 0;
    }
    const int grootte = om.Poule(poule).AantalTeamsInPoule;
    // Counts the teams stored now, not those in a list shown earlier. With size 8, a poule of 7
    // takes one more and a poule of 8 is full.
    if (int(bond::BondsTeams(om.kern.db, om.kern.sel.HuidigJaar, poule).size()) >= grootte) {
        om.kern.ui.message(MessageKind::Warning, om.kern.Bericht(bericht::PouleVol) + QLatin1Char(' ') + QString::number(grootte));
        return 0;
    }
    const Field<BondsteamRij>& naamVeld = fieldOf<&BondsteamRij::Teamnaam>();
    // Spaces alone do not count as a name.
    if (invoer.Tekst(naamVeld).tekst.trimmed().isEmpty()) {
        om.kern.ui.message(MessageKind::Warning, om.kern.Bericht(bericht::GeenNaam));
        return 0;
    }
    BondsteamRij t;
    // NeemOver returns the field it refuses, or null when all were taken over into t.
    if (NeemOver(invoer, t, BondsteamRegels(om, BondsteamDialoog::Toevoegen), true))
        return 0;
    // The team, its standing and the mark belong together, so they share one transaction with a
    // single commit at the end.
    const auto nummer = FoutMelding{om.kern.ui, {}}.Voer([&] {
        db::Transaction tr(om.kern.db);
        // Numbers run on over the whole register: with 41 as the highest, the new team gets 42.
        // Reading it inside the transaction ties it to the insert that uses it.
        const int nr = bond::HoogsteTeamNummer(om.kern.db) + 1;
        bond::VoegBondsTeamToe(om.kern.db, {nr, om.kern.sel.HuidigJaar, poule, t.Teamnaam, t.AantalStrafpunten});
        bond::VoegTeamStandToe(om.kern.db, nr, om.kern.sel.HuidigJaar, t.AantalStrafpunten);
        // The poule's standings are made again when the list closes; until then they are owed.
        recordtabellen::ZetBondsMarkering(om.kern.db, om.kern.sel.HuidigJaar, recordtabellen::BondsMarkering::Teams, true);
        tr.commit();
        return nr;
    });
    return nummer.value_or(0);
}

// Looks only at the fields in the field table, the name and the penalty points.
bool BondsteamGewijzigd(const BondsteamInvoer& invoer)
{
    const auto& velden = fieldsOf<BondsteamRij>().fields;
    return std::any_of(velden.begin(), velden.end(), [&](const Field<BondsteamRij>& f) { return invoer.Gewijzigd(f); });
}

// Tells whether the add dialog holds anything worth keeping. The name counts once it has more than
// spaces; the other field counts when its text differs from that of an empty row.
bool NieuwBondsteamIngevuld(const BondsteamInvoer& invoer)
{
    const BondsteamInvoer nieuw = BondsteamInvoerVan(BondsteamRij{});
    for (const Field<BondsteamRij>& f : fieldsOf<BondsteamRij>().fields) {
        const InvoerTekst& t = invoer.Tekst(f);
        // The name field is recognised by its address, which works because both expressions refer
        // to the one static field table.
        if (&f == &fieldOf<&BondsteamRij::Teamnaam>() ? !t.tekst.trimmed().isEmpty() : t.AndersDan(&nieuw.Tekst(f)))
            return true;
    }
    return false;
}

// Returns whether the change was written and, for refused input, which field the dialog should
// point to. Geen goes with a team that no longer exists and with a write that failed, since no
// field is to blame then.
BondsteamOpslag SlaBondsteamOp(const BondsteamsOmgeving& om, int TeamNummer, const BondsteamInvoer& invoer)
{
    const BondsteamRij team = LeesBondsteam(om, TeamNummer);
    if (team.TeamNummer == 0) {
        om.kern.ui.message(MessageKind::Warning, om.kern.Bericht(tekst::BondsTeamWijzigen::TeamWeg));
        return {false, BondsteamVeld::Geen};
    }
    const Field<BondsteamRij>& naamVeld = fieldOf<&BondsteamRij::Teamnaam>();
    // An empty name is refused only if the user changed it, so the penalty points of a team stored
    // without a name can still be edited.
    if (invoer.Gewijzigd(naamVeld) && invoer.Tekst(naamVeld).tekst.trimmed().isEmpty()) {
        om.kern.ui.message(MessageKind::Warning, om.kern.Bericht(tekst::BondsTeamWijzigen::GeenNaam));
        return {false, BondsteamVeld::Naam};
    }
    // Starting from the stored row means that fields the user left alone keep their current
    // values.
    BondsteamRij nieuw = team;
    if (const Field<BondsteamRij>* fout = NeemOver(invoer, nieuw, BondsteamRegels(om, BondsteamDialoog::Wijzigen)))
        return {false, fout == &naamVeld ? BondsteamVeld::Naam : BondsteamVeld::Strafpunten};
    const bool geschreven = FoutMelding{om.kern.ui, {}}
                                .Voer([&] {
                                    db::Transaction tr(om.kern.db);
                                    const bool gewijzigd = bond::WijzigBondsTeam(om.kern.db, TeamNummer, nieuw.Teamnaam, nieuw.AantalStrafpunten);
                                    // Penalty points change the standings made when the list closes.
                                    recordtabellen::ZetBondsMarkering(om.kern.db, om.kern.sel.HuidigJaar,
                                                                      recordtabellen::BondsMarkering::Teams, true);
                                    tr.commit();
                                    return gewijzigd;
                                })
                                .value_or(false);
    return {geschreven, BondsteamVeld::Geen};
}

// Refuses a team with results or one that is still assigned, before asking for confirmation, so
// the user is not asked about a team that has to stay. False covers refusal, cancelling and a
// failed write alike.
bool VerwijderBondsteam(const BondsteamsOmgeving& om, int TeamNummer)
{
    const BondsteamRij team = LeesBondsteam(om, TeamNummer);
    if (team.TeamNummer == 0)
        return false;
    namespace bericht = tekst::BondsTeamLijst;
    if (bond::TeamHeeftUitslagen(om.kern.db, TeamNummer)) {
        om.kern.ui.message(MessageKind::Warning, om.kern.Bericht(bericht::HeeftUitslagen));
        return false;
    }
    if (bond::TeamIngedeeld(om.kern.db, TeamNummer)) {
        om.kern.ui.message(MessageKind::Warning, om.kern.Bericht(bericht::Ingedeeld));
        return false;
    }
    if (om.kern.ui.question(MessageKind::Warning, om.kern.Bericht(bericht::Verwijderen) + QStringLiteral("\n\n") + team.Teamnaam,
                            Buttons::OkCancel)
        != Answer::Ok)
        return false;
    const bool verwijderd = FoutMelding{om.kern.ui, {}}.Voer([&] {
        db::Transaction tr(om.kern.db);
        bond::VerwijderBondsTeam(om.kern.db, TeamNummer);
        // A club team that played as this team plays as none, in its row and in the season's entries.
        recordtabellen::WisBondsteamVanClubteams(om.kern.db, om.kern.sel.HuidigJaar, TeamNummer);
        recordtabellen::ZetBondsMarkering(om.kern.db, om.kern.sel.HuidigJaar, recordtabellen::BondsMarkering::Teams, true);
        tr.commit();
    });
    // The club teams in memory follow only after the database succeeded, so a failure leaves both
    // as they were. The loop goes on after a match, as more than one club team may carry the
    // number.
    if (verwijderd)
        for (int t = 1; t <= TClubTeamGeg::MaxTeams; ++t)
            if (om.clubteams.Gegevens[t].ClubTeamNummer == TeamNummer)
                om.clubteams.Gegevens[t].ClubTeamNummer = 0;
    return verwijderd;
}

listkit::ListDescription BondsteamLijst(const BondsteamsOmgeving& om, const std::vector<BondsteamRij>& rijen,
                                        const QString& titel, const QStringList& koppen)
{
    listkit::ListDescription d;
    // A heading missing from koppen becomes an empty text instead of an index past the end.
    const auto kop = [&](int i) { return i < koppen.size() ? koppen[i] : QString(); };
    using listkit::Alignment;
    d.columns = {{kop(0), 31, Alignment::Left, 36}, {kop(1), 6, Alignment::Right, 8}};
    auto r = std::make_shared<listkit::TableRows>();
    // The rows are made into texts here, so the description can outlive rijen.
    for (const BondsteamRij& t : rijen)
        r->add({t.Teamnaam, QString::number(t.Poule)});
    d.rows = r;
    d.title = titel;
    d.textHeading = {QLatin1Char(' ') + titel};
    d.textEmptyLineAfterColumnHeadings = true;
    d.labels = {om.kern.Bericht(tekst::BondsTeamLijstPrint::Blad), om.kern.Bericht(tekst::BondsTeamLijstPrint::Datum), {}};
    d.print.kind = listkit::PrintKind::Fixed;
    d.baseFileName = QStringLiteral("Teamlst");
    return d;
}

} // namespace club::bondsteams

namespace club {

// Describes the two fields a user can edit; TeamNummer is the key and not a field. The table is
// static, so the address of a field stays the same, which the address comparisons in
// NieuwBondsteamIngevuld and SlaBondsteamOp need.
template <>
const FieldTable<bondsteams::BondsteamRij>& fieldsOf<bondsteams::BondsteamRij>()
{
    using bondsteams::BondsteamRij;
    namespace bericht = tekst::BondsTeamWijzigen;
    static const FieldTable<BondsteamRij> t{
        QStringLiteral("TeamGeg"),
        {QStringLiteral("TeamNummer")},
        {
            TM_FIELD(BondsteamRij, Teamnaam).text(bondsteams::MaxTeamNaam).refusedWith(bericht::NaamTeLang),
            TM_FIELD(BondsteamRij, AantalStrafpunten)
                .within(0, bondsteams::MaxStrafpunten, bericht::StrafpuntenOngeldig)
                .refusedWith(bericht::StrafpuntenOngeldig),
        },
    };
    return t;
}

} // namespace club
