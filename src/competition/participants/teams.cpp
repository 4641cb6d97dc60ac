// The teams of the internal team competitions.
#include "teams.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/standings/tabellen/afgelint.h"
#include "members/tabellen/leden.h"
#include "competition/participants/tabellen/competitieteams.h"
#include "competition/pairing/tabellen/indeling.h"

#include "omgeving.h"
#include "app/listkit/filenames.h"
#include "platform/db/database.h"

#include "tekst/teams.h"

#include <QRegularExpression>

namespace club::teams {

namespace {

namespace lijstbericht = tekst::CompetitieTeams;
namespace toevoegbericht = tekst::CompetitieTeamToevoegen;
namespace wijzigbericht = tekst::CompetitieTeamWijzigen;
namespace afdruk = tekst::TeamlijstenAfdruk; // the print labels the team players list shares

QString Bericht(const DeelnemersOmgeving& om, tekst::Bericht b)
{
    return om.kern.Bericht(b);
}

// The row must carry all five columns named here, which is why LeesTeams selects c.* rather than a
// list of its own.
TeamRij Rij(const db::Row& r)
{
    TeamRij t;
    t.Teamnummer = r.getInt(u"Teamnummer");
    t.TeamNaam = r.getString(u"TeamNaam");
    t.BeginJaar = r.getInt(u"BeginJaar");
    t.AantalBorden = r.getInt(u"AantalBorden");
    t.Afgevoerd = r.getBool(u"Afgevoerd");
    return t;
}

// Reads box `f` of `in` by its field's rule into `t`; a refusal is told as a warning with the
// dialog's message. False when refused.
bool LeesTeamVak(const Field<TeamRij>& f, const TeamInvoer& in, TeamRij& t, const Invoerregels& regels)
{
    const QString& tekst = in.Tekst(f).tekst;
    const Vakoordeel o = LeesVak(f, tekst, t, regels.formaat, regels.vandaag);
    if (o == Vakoordeel::Genomen)
        return true;
    // The words come from `regels.bericht`, so the same refusal is told differently by the add
    // dialog once TeamRegels has exchanged the messages.
    regels.ui->message(MessageKind::Warning, VeldBericht(f, tekst, o, regels.bericht));
    return false;
}

// The member rows of a team in every season, lowest member number first.
std::vector<int> TeamLeden(const DeelnemersOmgeving& om, int Teamnummer)
{
    std::vector<int> leden;
    // LedenTabel gets an empty name here because the columns stand without a prefix; the queries
    // that write `l.` call it without an argument. No season is asked for, so a team with rows in
    // three seasons gives three numbers. VerwijderTeams leans on the ascending order when it takes
    // the front one.
    auto q = om.kern.db.query(QStringLiteral("Select LidNummer From ") + LedenTabel(QString()) + QStringLiteral(" Where Teamnummer = :Team Order by LidNummer"));
    q.bind(QStringLiteral("Team"), Teamnummer);
    for (const db::Row& r : q.all())
        leden.push_back(r.getInt(u"LidNummer"));
    return leden;
}

bool HeeftUitslagen(const DeelnemersOmgeving& om, int lid)
{
    return LidHeeftUitslagen(om.kern.db, lid);
}

bool InIndeling(const DeelnemersOmgeving& om, int lid)
{
    return LidIngedeeld(om.kern.db, lid);
}

// Whether the team plays in a competition: a member row with SpeeltIntern and a participant row.
bool SpeeltInCompetitie(const DeelnemersOmgeving& om, int Teamnummer)
{
    // Both rows must be there: a member row with SpeeltIntern but no LedenGrp row does not count.
    // There is no condition on the season, so a participant row from an earlier season also keeps
    // the boards fixed in SlaTeamOp.
    return om.kern.db.scalar(QStringLiteral("Select count(*) From ") + LedenTabel() + QStringLiteral(", LedenGrp g Where l.Teamnummer = :Team and "
                                      "l.SpeeltIntern = 1 and g.LidNummer = l.LidNummer"),
                       {{QStringLiteral("Team"), Teamnummer}})
               .toInt()
        > 0;
}

// Whether the team's member row of the current season plays in the internal competitions.
bool SpeeltDitSeizoen(const DeelnemersOmgeving& om, int Teamnummer)
{
    // Only the member row is looked at, not LedenGrp: a team entered for this season but not yet
    // in a competition already counts, and so cannot be retired.
    return om.kern.db.scalar(QStringLiteral("Select count(*) From ") + LedenTabel(QString()) + QStringLiteral(" Where Teamnummer = :Team and Jaar = :Jaar and "
                                      "TypeLid = :Type and SpeeltIntern = 1"),
                       {{QStringLiteral("Team"), Teamnummer}, {QStringLiteral("Jaar"), om.kern.sel.HuidigJaar}, {QStringLiteral("Type"), int(TypeLid::Team)}})
               .toInt()
        > 0;
}

} // namespace

std::vector<TeamRij> LeesTeams(const DeelnemersOmgeving& om, SoortTeams soort)
{
    std::vector<TeamRij> rijen;
    // The exists test accepts a member row of any season, while BeginJaar brings in a new team
    // that has none yet: one begun in 2024 without a member row is listed in season 2024 and not
    // in 2025. Teamnummer settles the order of teams with equal names, which VoegTeamToe lets
    // through after a Yes.
    const QString sql = soort == SoortTeams::Alle
        ? QStringLiteral("Select c.* From CompetitieTeams c Order by ") + OpTeamNaam(QStringLiteral("c")) + QStringLiteral(", Teamnummer")
        : QStringLiteral("Select c.* From CompetitieTeams c Where exists (Select 1 From ") + LedenTabel() + QStringLiteral(" Where "
                         "l.Teamnummer = c.Teamnummer) or c.BeginJaar = :DefJaar Order by ") + OpTeamNaam(QStringLiteral("c")) + QStringLiteral(", Teamnummer");
    auto q = om.kern.db.query(sql);
    // Only the query for DitSeizoen contains :DefJaar, so only that one gets it bound.
    if (soort != SoortTeams::Alle)
        q.bind(QStringLiteral("DefJaar"), om.kern.sel.HuidigJaar);
    for (const db::Row& r : q.all())
        rijen.push_back(Rij(r));
    return rijen;
}

TeamRij LeesTeam(const DeelnemersOmgeving& om, int Teamnummer)
{
    const auto r = om.kern.db.findRow(QStringLiteral("CompetitieTeams"), {{QStringLiteral("Teamnummer"), Teamnummer}});
    // The default TeamRij has Teamnummer 0, the value SlaTeamOp and VerwijderTeams test for a team
    // that is gone.
    return r ? Rij(*r) : TeamRij{};
}

int NieuwTeamnummer(const DeelnemersOmgeving& om)
{
    const int teams = om.kern.db.scalar(QStringLiteral("Select max(Teamnummer) From CompetitieTeams")).toInt();
    const int leden = om.kern.db.scalar(QStringLiteral("Select max(Teamnummer) From ") + LedenTabel(QString())).toInt();
    // With 7 as the highest number among the teams and a member row that still carries 9, the new
    // team gets 10.
    return std::max(teams, leden) + 1;
}

Invoerregels TeamRegels(const DeelnemersOmgeving& om, TeamDialoog d)
{
    const Invoerregels regels = RegelsVan(om.kern);
    // The field table at the end names the editor's messages, so the editor takes the rules
    // unchanged. A further refusal message in that table needs its own pair in the list below.
    if (d != TeamDialoog::Toevoegen)
        return regels;
    // The add dialog tells the editor's refusals with its own messages.
    return InEigenWoorden(regels, {{wijzigbericht::NaamTeLang, toevoegbericht::NaamTeLang},
                                   {wijzigbericht::BordenOngeldig, toevoegbericht::BordenOngeldig}});
}

TeamInvoer TeamInvoerVan(const TeamRij& t)
{
    TeamInvoer in;
    in.Vul(t);
    return in;
}

int VoegTeamToe(const DeelnemersOmgeving& om, const TeamInvoer& invoer)
{
    const Invoerregels regels = TeamRegels(om, TeamDialoog::Toevoegen);
    const Field<TeamRij>& naamVeld = fieldOf<&TeamRij::TeamNaam>();
    // A name of blanks alone counts as empty. This is tested apart from the field's rule, whose
    // own message speaks of a name that is too long.
    if (invoer.Tekst(naamVeld).tekst.trimmed().isEmpty()) {
        om.kern.ui.message(MessageKind::Warning, Bericht(om, toevoegbericht::GeenNaam));
        return 0;
    }
    TeamRij t;
    // The boards are not read once the name is refused, so the user gets one message at a time.
    if (!LeesTeamVak(naamVeld, invoer, t, regels) || !LeesTeamVak(fieldOf<&TeamRij::AantalBorden>(), invoer, t, regels))
        return 0;
    // The question about an existing name comes after both boxes were accepted, so it is put only
    // for input that could be stored. Two teams may share a name after a Yes; the number tells
    // them apart.
    if (om.kern.db.exists(QStringLiteral("CompetitieTeams"), {{QStringLiteral("TeamNaam"), t.TeamNaam}})
        && om.kern.ui.question(MessageKind::Warning, Bericht(om, toevoegbericht::NaamBestaat), Buttons::YesNo)
            != Answer::Yes)
        return 0;
    // The number is determined after the last question, just before the insert that uses it.
    const int nummer = NieuwTeamnummer(om);
    try {
        // No member row is made here. Until there is one, BeginJaar alone makes the new team
        // appear in the DitSeizoen list.
        om.kern.db.insertRow(QStringLiteral("CompetitieTeams"),
                       {{QStringLiteral("Teamnummer"), nummer}, {QStringLiteral("TeamNaam"), t.TeamNaam},
                        {QStringLiteral("AantalBorden"), t.AantalBorden}, {QStringLiteral("Afgevoerd"), false},
                        {QStringLiteral("BeginJaar"), om.kern.sel.HuidigJaar}});
    } catch (const db::DbError& e) {
        om.kern.ui.message(MessageKind::Error, e.message());
        return 0;
    }
    return nummer;
}

int VoegTeamToe(const DeelnemersOmgeving& om, const QString& naam, const QString& borden)
{
    // Both texts are set as if typed into the boxes of an empty team, so this way in passes the
    // same checks and messages as the dialog.
    TeamInvoer in = TeamInvoerVan(TeamRij{});
    in.Tekst<&TeamRij::TeamNaam>().zet(naam);
    in.Tekst<&TeamRij::AantalBorden>().zet(borden);
    return VoegTeamToe(om, in);
}

bool TeamGewijzigd(const TeamRij& team, const TeamInvoer& invoer)
{
    // The text boxes tell for themselves whether they were changed; the tick is compared with
    // `team`, so setting it and clearing it again is no change.
    return invoer.Gewijzigd(fieldOf<&TeamRij::TeamNaam>()) || invoer.Gewijzigd(fieldOf<&TeamRij::AantalBorden>())
        || invoer.Vink(fieldOf<&TeamRij::Afgevoerd>()) != team.Afgevoerd;
}

TeamOpslag SlaTeamOp(const DeelnemersOmgeving& om, int Teamnummer, const TeamInvoer& invoer)
{
    // The row is read again at saving, so the comparisons below run against what is stored now and
    // not against what the dialog once loaded.
    const TeamRij team = LeesTeam(om, Teamnummer);
    if (team.Teamnummer == 0) {
        om.kern.ui.message(MessageKind::Warning, Bericht(om, wijzigbericht::TeamWeg));
        return {false, TeamVeld::Geen};
    }
    const Invoerregels regels = TeamRegels(om, TeamDialoog::Wijzigen);
    TeamRij nieuw = team;
    // Only columns that really change are gathered here, and the single update near the end writes
    // them together. A return before that update therefore leaves the team wholly as it was, even
    // if an earlier box was accepted.
    db::Values waarden;
    const Field<TeamRij>& naamVeld = fieldOf<&TeamRij::TeamNaam>();
    if (invoer.Gewijzigd(naamVeld)) {
        if (invoer.Tekst(naamVeld).tekst.trimmed().isEmpty()) {
            om.kern.ui.message(MessageKind::Warning, Bericht(om, wijzigbericht::GeenNaam));
            return {false, TeamVeld::Naam};
        }
        if (!LeesTeamVak(naamVeld, invoer, nieuw, regels))
            return {false, TeamVeld::Naam};
        waarden.push_back({QStringLiteral("TeamNaam"), nieuw.TeamNaam});
    }
    // The boards of a team that plays stay as they are, whatever was typed; the other changes are
    // stored all the same.
    bool bordenVast = false;
    const Field<TeamRij>& bordenVeld = fieldOf<&TeamRij::AantalBorden>();
    if (invoer.Gewijzigd(bordenVeld)) {
        TeamRij gelezen;
        // This first reading goes into a scratch row and gives no message. With 8 boards stored, a
        // changed box that still reads as 8 is passed over, without a warning even for a team that
        // plays.
        const bool leesbaar = LeesVak(bordenVeld, invoer.Tekst(bordenVeld).tekst, gelezen, regels.formaat, regels.vandaag) == Vakoordeel::Genomen;
        if (leesbaar && gelezen.AantalBorden == team.AantalBorden) {
            // unchanged after all
        } else if (SpeeltInCompetitie(om, Teamnummer)) {
            // This case precedes the reading that warns, so for a team that plays even unreadable
            // text leads to the BordenVast message and not to a refusal of the save.
            bordenVast = true;
        } else if (!LeesTeamVak(bordenVeld, invoer, nieuw, regels)) {
            return {false, TeamVeld::Borden};
        } else {
            waarden.push_back({QStringLiteral("AantalBorden"), nieuw.AantalBorden});
        }
    }
    const bool afgevoerd = invoer.Vink(fieldOf<&TeamRij::Afgevoerd>());
    if (afgevoerd != team.Afgevoerd) {
        // Only setting the tick is checked against the current season; clearing it, which takes
        // the team back, is always let through to the update.
        if (afgevoerd && SpeeltDitSeizoen(om, Teamnummer)) {
            om.kern.ui.message(MessageKind::Information, Bericht(om, wijzigbericht::SpeeltNog));
            return {false, TeamVeld::Afgevoerd};
        }
        waarden.push_back({QStringLiteral("Afgevoerd"), afgevoerd});
    }
    // The message waits until the tick has been accepted too, so a save refused on the tick does
    // not also speak of the boards.
    if (bordenVast)
        om.kern.ui.message(MessageKind::Warning, Bericht(om, wijzigbericht::BordenVast));
    // Without changes there is no update, and the save still counts as done: this happens when the
    // only change was to boards that stay fixed.
    if (!waarden.empty()) {
        try {
            om.kern.db.updateRows(QStringLiteral("CompetitieTeams"), {{QStringLiteral("Teamnummer"), Teamnummer}}, waarden);
        } catch (const db::DbError& e) {
            om.kern.ui.message(MessageKind::Error, e.message());
            // A database error belongs to no box, hence Geen with `opgeslagen` false.
            return {false, TeamVeld::Geen};
        }
    }
    return {true, TeamVeld::Geen};
}

bool VerwijderTeams(const DeelnemersOmgeving& om, const std::vector<int>& nummers)
{
    const auto bericht = [&](tekst::Bericht b) { return Bericht(om, b); };
    // Within the loop this becomes true only by retiring or taking back a team. Those changes are
    // written at once, so they must still be reported when the deletion is declined or fails.
    bool gewijzigd = false;
    std::vector<std::pair<int, std::vector<int>>> teVerwijderen; // team and its member rows
    QStringList namen;
    for (int nummer : nummers) {
        const TeamRij team = LeesTeam(om, nummer);
        if (team.Teamnummer == 0)
            continue;
        const std::vector<int> leden = TeamLeden(om, nummer);
        // A team without member rows skips all the checks and goes straight to the deletion list.
        if (!leden.empty()) {
            // The lowest member number decides first. With rows 20003 and 20017, results under
            // 20003 keep the team with a warning, while results under 20017 alone lead to the
            // question below.
            const int eerste = leden.front();
            if (HeeftUitslagen(om, eerste)) {
                om.kern.ui.message(MessageKind::Warning, team.TeamNaam + QStringLiteral(": ") + bericht(lijstbericht::HeeftUitslagen));
                continue;
            }
            bool elders = false;
            bool ingedeeld = false;
            for (int lid : leden) {
                elders = elders || HeeftUitslagen(om, lid);
                ingedeeld = ingedeeld || InIndeling(om, lid);
            }
            // This comes before the test on pairings, so a team with both results and a pairing
            // gets the question and not the InIndeling warning.
            if (elders) {
                // Used in another season: the team is kept, retired or taken back.
                const tekst::Bericht vraag = team.Afgevoerd ? lijstbericht::Terugnemen : lijstbericht::Afvoeren;
                if (om.kern.ui.question(MessageKind::Information, team.TeamNaam + QStringLiteral(": ") + bericht(vraag),
                                  Buttons::YesNo)
                    == Answer::Yes) {
                    // The update turns the stored value round, which fits both questions: Afvoeren
                    // sets it, Terugnemen clears it. It runs outside the transaction of the
                    // deletion.
                    om.kern.db.updateRows(QStringLiteral("CompetitieTeams"), {{QStringLiteral("Teamnummer"), nummer}},
                                    {{QStringLiteral("Afgevoerd"), !team.Afgevoerd}});
                    gewijzigd = true;
                }
                continue;
            }
            if (ingedeeld) {
                om.kern.ui.message(MessageKind::Warning, team.TeamNaam + QStringLiteral(": ") + bericht(lijstbericht::InIndeling));
                continue;
            }
        }
        // The member numbers just checked travel with the team, so the deletion works on that same
        // list without reading it again.
        teVerwijderen.push_back({nummer, leden});
        namen << team.TeamNaam;
    }
    if (teVerwijderen.empty())
        return gewijzigd;
    if (om.kern.ui.question(MessageKind::Information, bericht(lijstbericht::Verwijderen) + QStringLiteral("\n\n") + namen.join('\n'),
                      Buttons::YesNo)
        != Answer::Yes)
        return gewijzigd;
    try {
        // The competitions of the season that lose a team's rows or its players' owe their recalculation,
        // marked with the deletion.
        TeSorteren sorteren(om.kern.db, om.kern.sel, om.competities, om.jaar.AantalGroepen);
        db::Transaction t(om.kern.db);
        for (const auto& [nummer, leden] : teVerwijderen) {
            for (int lid : leden) {
                const db::Values vanLid{{QStringLiteral("Lid"), lid}};
                // The competitions must be collected before the next two statements, which clear
                // the very columns searched here. LidNummer finds where the team itself takes
                // part, SpeeltInTeam where it has players. If 20003 takes part in competition 2
                // and has a player linked in 3, both are marked.
                for (const db::Row& r : om.kern.db.query(QStringLiteral("Select Distinct Groep From LedenGrp Where Jaar = :Jaar and "
                                                                        "Groep Between 1 and :Aantal and "
                                                                        "(LidNummer = :Lid or SpeeltInTeam = :Lid)"))
                                            .bind(QStringLiteral("Jaar"), om.kern.sel.HuidigJaar)
                                            .bind(QStringLiteral("Aantal"), om.jaar.AantalGroepen)
                                            .bind(QStringLiteral("Lid"), lid)
                                            .all())
                    sorteren.Markeer(r.getInt(u"Groep"));
                // The players keep their participant rows; only the link goes to 0, so none points
                // at a member number that is about to disappear.
                om.kern.db.exec(QStringLiteral("Update LedenGrp Set SpeeltInTeam = 0 Where SpeeltInTeam = :Lid"), vanLid);
                om.kern.db.exec(QStringLiteral("Delete From LedenGrp Where LidNummer = :Lid"), vanLid);
                standings::VerwijderStandenVanLid(om.kern.db, lid);
                VerwijderAfwRondenVanLid(om.kern.db, lid);
                VerwijderVerbodenVanLid(om.kern.db, lid);
                // The member row goes after the rows that refer to its number, and the team's own
                // row after all its member rows.
                VerwijderLidRij(om.kern.db, lid);
            }
            om.kern.db.deleteRows(QStringLiteral("CompetitieTeams"), {{QStringLiteral("Teamnummer"), nummer}});
        }
        t.commit();
        // Reached only when the commit succeeded; a database error before that jumps to the catch
        // and passes this by.
        sorteren.Opgeslagen();
    } catch (const db::DbError& e) {
        om.kern.ui.message(MessageKind::Error, bericht(lijstbericht::NietVerwijderd) + QLatin1Char(' ') + e.message());
        // The deletion did not take place, but a team retired or taken back in the loop stays so,
        // which the caller must hear.
        return gewijzigd;
    }
    return true;
}

listkit::ListDescription TeamLijst(const DeelnemersOmgeving& om, const std::vector<TeamRij>& rijen, const QString& titel,
                                   const QStringList& koppen)
{
    listkit::ListDescription d;
    // A list with fewer headings than columns gets blank ones instead of an index out of range.
    const auto kop = [&](int i) { return i < koppen.size() ? koppen[i] : QString(); };
    using listkit::Alignment;
    d.columns = {{kop(0), MaxTeamNaam, Alignment::Left, 40},
                 {kop(1), 20, Alignment::Right, 16},
                 {kop(2), 20, Alignment::Right, 20}};
    auto r = std::make_shared<listkit::TableRows>();
    // Both numbers are cut to six characters: 2024 goes out whole, only something longer would
    // lose its end.
    for (const TeamRij& t : rijen)
        r->add({t.TeamNaam, QString::number(t.BeginJaar).left(6), QString::number(t.AantalBorden).left(6)});
    d.rows = r;
    d.title = titel;
    d.textHeading = {QLatin1Char(' ') + titel};
    d.textEmptyLineAfterColumnHeadings = true;
    d.labels = {Bericht(om, afdruk::Blad), Bericht(om, afdruk::Datum), {}};
    d.print.kind = listkit::PrintKind::Fixed;
    d.baseFileName = listkit::fileNameWord(titel);
    return d;
}

} // namespace club::teams

namespace club {

template <>
const FieldTable<teams::TeamRij>& fieldsOf<teams::TeamRij>()
{
    using teams::TeamRij;
    namespace bericht = tekst::CompetitieTeamWijzigen;
    // The table is built at the first call and then kept, so the Field references that the
    // functions above hold stay valid. BeginJaar is absent because no dialog edits it. The boards
    // name one message twice, for a number out of range and for text that is refused otherwise.
    static const FieldTable<TeamRij> t{
        QStringLiteral("CompetitieTeams"),
        {QStringLiteral("Teamnummer")},
        {
            TM_FIELD(TeamRij, TeamNaam).text(teams::MaxTeamNaam).refusedWith(bericht::NaamTeLang),
            TM_FIELD(TeamRij, AantalBorden)
                .within(teams::MinBorden, teams::MaxBorden, bericht::BordenOngeldig)
                .refusedWith(bericht::BordenOngeldig),
            TM_FIELD(TeamRij, Afgevoerd),
        },
    };
    return t;
}

} // namespace club
