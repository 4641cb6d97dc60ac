// The teams of the internal team competitions.
#include "teams.h"

#include "app/state/programma.h"
#include "app/listkit/filenames.h"
#include "platform/db/database.h"

#include <QRegularExpression>

namespace club::teams {

namespace {

QString Bericht(Programma& p, int Prog, int nr)
{
    return p.Bericht(Hmnu, Mnu, Smnu, Prog, nr);
}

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

// A whole number as typed (blanks around it allowed); nullopt otherwise.
std::optional<int> GeheelGetal(const QString& tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

bool BordenGeldig(const std::optional<int>& n)
{
    return n && *n >= MinBorden && *n <= MaxBorden;
}

// The member rows of a team in every season, lowest member number first.
std::vector<int> TeamLeden(Programma& p, int Teamnummer)
{
    std::vector<int> leden;
    auto q = p.db.query(QStringLiteral("Select LidNummer From Leden Where Teamnummer = :Team Order by LidNummer"));
    q.bind(QStringLiteral("Team"), Teamnummer);
    for (const db::Row& r : q.all())
        leden.push_back(r.getInt(u"LidNummer"));
    return leden;
}

bool HeeftUitslagen(Programma& p, int lid)
{
    return p.db.exists(QStringLiteral("RndUitsl"), {{QStringLiteral("Lidnummer"), lid}});
}

bool InIndeling(Programma& p, int lid)
{
    return p.db.scalar(QStringLiteral("Select count(*) From Indeling Where LidNummerWitSpeler = :Lid or "
                                      "LidNummerZwartSpeler = :Lid"),
                       {{QStringLiteral("Lid"), lid}})
               .toInt()
        > 0;
}

// Whether the team plays in a competition: a member row with SpeeltIntern and a participant row.
bool SpeeltInCompetitie(Programma& p, int Teamnummer)
{
    return p.db.scalar(QStringLiteral("Select count(*) From Leden l, LedenGrp g Where l.Teamnummer = :Team and "
                                      "l.SpeeltIntern = 1 and g.LidNummer = l.LidNummer"),
                       {{QStringLiteral("Team"), Teamnummer}})
               .toInt()
        > 0;
}

// Whether the team's member row of the current season plays in the internal competitions.
bool SpeeltDitSeizoen(Programma& p, int Teamnummer)
{
    return p.db.scalar(QStringLiteral("Select count(*) From Leden Where Teamnummer = :Team and Jaar = :Jaar and "
                                      "TypeLid = 2 and SpeeltIntern = 1"),
                       {{QStringLiteral("Team"), Teamnummer}, {QStringLiteral("Jaar"), p.sel.HuidigJaar}})
               .toInt()
        > 0;
}

} // namespace

std::vector<TeamRij> LeesTeams(Programma& p, SoortTeams soort)
{
    std::vector<TeamRij> rijen;
    const QString sql = soort == SoortTeams::Alle
        ? QStringLiteral("Select c.* From CompetitieTeams c Order by TeamNaam, Teamnummer")
        : QStringLiteral("Select c.* From CompetitieTeams c Where exists (Select 1 From Leden l Where "
                         "l.Teamnummer = c.Teamnummer) or c.BeginJaar = :DefJaar Order by TeamNaam, Teamnummer");
    auto q = p.db.query(sql);
    if (soort != SoortTeams::Alle)
        q.bind(QStringLiteral("DefJaar"), p.sel.HuidigJaar);
    for (const db::Row& r : q.all())
        rijen.push_back(Rij(r));
    return rijen;
}

TeamRij LeesTeam(Programma& p, int Teamnummer)
{
    const auto r = p.db.findRow(QStringLiteral("CompetitieTeams"), {{QStringLiteral("Teamnummer"), Teamnummer}});
    return r ? Rij(*r) : TeamRij{};
}

int NieuwTeamnummer(Programma& p)
{
    const int teams = p.db.scalar(QStringLiteral("Select max(Teamnummer) From CompetitieTeams")).toInt();
    const int leden = p.db.scalar(QStringLiteral("Select max(Teamnummer) From Leden")).toInt();
    return std::max(teams, leden) + 1;
}

int VoegTeamToe(Programma& p, const QString& naam, const QString& borden)
{
    const auto meld = [&](int nr) {
        p.ui.message(MessageKind::Warning, Bericht(p, ToevoegenProg, nr));
        return 0;
    };
    if (naam.trimmed().isEmpty())
        return meld(toevoegbericht::GeenNaam);
    if (naam.size() > MaxTeamNaam)
        return meld(toevoegbericht::NaamTeLang);
    const std::optional<int> n = GeheelGetal(borden);
    if (!BordenGeldig(n))
        return meld(toevoegbericht::BordenOngeldig);
    if (p.db.exists(QStringLiteral("CompetitieTeams"), {{QStringLiteral("TeamNaam"), naam}})
        && p.ui.question(MessageKind::Warning, Bericht(p, ToevoegenProg, toevoegbericht::NaamBestaat), Buttons::YesNo)
            != Answer::Yes)
        return 0;
    const int nummer = NieuwTeamnummer(p);
    try {
        p.db.insertRow(QStringLiteral("CompetitieTeams"),
                       {{QStringLiteral("Teamnummer"), nummer}, {QStringLiteral("TeamNaam"), naam},
                        {QStringLiteral("AantalBorden"), *n}, {QStringLiteral("Afgevoerd"), false},
                        {QStringLiteral("BeginJaar"), p.sel.HuidigJaar}});
    } catch (const db::DbError& e) {
        p.ui.message(MessageKind::Error, e.message());
        return 0;
    }
    return nummer;
}

bool TeamGewijzigd(const TeamRij& team, const TeamInvoer& invoer)
{
    return invoer.NaamGewijzigd || invoer.BordenGewijzigd || invoer.Afgevoerd != team.Afgevoerd;
}

TeamOpslag SlaTeamOp(Programma& p, int Teamnummer, const TeamInvoer& invoer)
{
    const auto meld = [&](int nr, MessageKind soort = MessageKind::Warning) {
        p.ui.message(soort, Bericht(p, WijzigenProg, nr));
    };
    const TeamRij team = LeesTeam(p, Teamnummer);
    if (team.Teamnummer == 0) {
        meld(wijzigbericht::TeamWeg);
        return {false, TeamVeld::Geen};
    }
    db::Values waarden;
    if (invoer.NaamGewijzigd) {
        if (invoer.TeamNaam.trimmed().isEmpty()) {
            meld(wijzigbericht::GeenNaam);
            return {false, TeamVeld::Naam};
        }
        if (invoer.TeamNaam.size() > MaxTeamNaam) {
            meld(wijzigbericht::NaamTeLang);
            return {false, TeamVeld::Naam};
        }
        waarden.push_back({QStringLiteral("TeamNaam"), invoer.TeamNaam});
    }
    bool bordenVast = false;
    if (invoer.BordenGewijzigd) {
        const std::optional<int> n = GeheelGetal(invoer.AantalBorden);
        if (n && *n == team.AantalBorden) {
            // unchanged after all
        } else if (SpeeltInCompetitie(p, Teamnummer)) {
            bordenVast = true;
        } else if (!BordenGeldig(n)) {
            meld(wijzigbericht::BordenOngeldig);
            return {false, TeamVeld::Borden};
        } else {
            waarden.push_back({QStringLiteral("AantalBorden"), *n});
        }
    }
    if (invoer.Afgevoerd != team.Afgevoerd) {
        if (invoer.Afgevoerd && SpeeltDitSeizoen(p, Teamnummer)) {
            meld(wijzigbericht::SpeeltNog, MessageKind::Information);
            return {false, TeamVeld::Afgevoerd};
        }
        waarden.push_back({QStringLiteral("Afgevoerd"), invoer.Afgevoerd});
    }
    if (bordenVast)
        meld(wijzigbericht::BordenVast);
    if (!waarden.empty()) {
        try {
            p.db.updateRows(QStringLiteral("CompetitieTeams"), {{QStringLiteral("Teamnummer"), Teamnummer}}, waarden);
        } catch (const db::DbError& e) {
            p.ui.message(MessageKind::Error, e.message());
            return {false, TeamVeld::Geen};
        }
    }
    return {true, TeamVeld::Geen};
}

bool VerwijderTeams(Programma& p, const std::vector<int>& nummers)
{
    const auto bericht = [&](int nr) { return Bericht(p, LijstProg, nr); };
    bool gewijzigd = false;
    std::vector<std::pair<int, std::vector<int>>> teVerwijderen; // team and its member rows
    QStringList namen;
    for (int nummer : nummers) {
        const TeamRij team = LeesTeam(p, nummer);
        if (team.Teamnummer == 0)
            continue;
        const std::vector<int> leden = TeamLeden(p, nummer);
        if (!leden.empty()) {
            const int eerste = leden.front();
            if (HeeftUitslagen(p, eerste)) {
                p.ui.message(MessageKind::Warning, team.TeamNaam + QStringLiteral(": ") + bericht(lijstbericht::HeeftUitslagen));
                continue;
            }
            bool elders = false;
            bool ingedeeld = false;
            for (int lid : leden) {
                elders = elders || HeeftUitslagen(p, lid);
                ingedeeld = ingedeeld || InIndeling(p, lid);
            }
            if (elders) {
                // Used in another season: the team is kept, retired or taken back.
                const int vraag = team.Afgevoerd ? lijstbericht::Terugnemen : lijstbericht::Afvoeren;
                if (p.ui.question(MessageKind::Information, team.TeamNaam + QStringLiteral(": ") + bericht(vraag),
                                  Buttons::YesNo)
                    == Answer::Yes) {
                    p.db.updateRows(QStringLiteral("CompetitieTeams"), {{QStringLiteral("Teamnummer"), nummer}},
                                    {{QStringLiteral("Afgevoerd"), !team.Afgevoerd}});
                    gewijzigd = true;
                }
                continue;
            }
            if (ingedeeld) {
                p.ui.message(MessageKind::Warning, team.TeamNaam + QStringLiteral(": ") + bericht(lijstbericht::InIndeling));
                continue;
            }
        }
        teVerwijderen.push_back({nummer, leden});
        namen << team.TeamNaam;
    }
    if (teVerwijderen.empty())
        return gewijzigd;
    if (p.ui.question(MessageKind::Information, bericht(lijstbericht::Verwijderen) + QStringLiteral("\n\n") + namen.join('\n'),
                      Buttons::YesNo)
        != Answer::Yes)
        return gewijzigd;
    try {
        db::Transaction t(p.db);
        for (const auto& [nummer, leden] : teVerwijderen) {
            for (int lid : leden) {
                const db::Values vanLid{{QStringLiteral("Lid"), lid}};
                p.db.exec(QStringLiteral("Update LedenGrp Set SpeeltInTeam = 0 Where SpeeltInTeam = :Lid"), vanLid);
                p.db.exec(QStringLiteral("Delete From LedenGrp Where LidNummer = :Lid"), vanLid);
                p.db.exec(QStringLiteral("Delete From Afgelint Where Lidnummer = :Lid"), vanLid);
                p.db.exec(QStringLiteral("Delete From AfwRonden Where Lidnummer = :Lid"), vanLid);
                p.db.exec(QStringLiteral("Delete From VerbodenInd Where LidNr = :Lid or LidNrTegenstander = :Lid"), vanLid);
                p.db.exec(QStringLiteral("Delete From Leden Where LidNummer = :Lid"), vanLid);
            }
            p.db.deleteRows(QStringLiteral("CompetitieTeams"), {{QStringLiteral("Teamnummer"), nummer}});
        }
        t.commit();
    } catch (const db::DbError& e) {
        p.ui.message(MessageKind::Error, bericht(lijstbericht::NietVerwijderd) + QLatin1Char(' ') + e.message());
        return gewijzigd;
    }
    return true;
}

listkit::ListDescription TeamLijst(Programma& p, const std::vector<TeamRij>& rijen, const QString& titel,
                                   const QStringList& koppen)
{
    listkit::ListDescription d;
    const auto kop = [&](int i) { return i < koppen.size() ? koppen[i] : QString(); };
    using listkit::Alignment;
    d.columns = {{kop(0), MaxTeamNaam, Alignment::Left, 40},
                 {kop(1), 20, Alignment::Right, 16},
                 {kop(2), 20, Alignment::Right, 20}};
    auto r = std::make_shared<listkit::TableRows>();
    for (const TeamRij& t : rijen)
        r->add({t.TeamNaam, QString::number(t.BeginJaar).left(6), QString::number(t.AantalBorden).left(6)});
    d.rows = r;
    d.title = titel;
    d.textHeading = {QLatin1Char(' ') + titel};
    d.textEmptyLineAfterColumnHeadings = true;
    d.labels = {Bericht(p, PrintProg, 1), Bericht(p, PrintProg, 2), {}};
    d.print.kind = listkit::PrintKind::Fixed;
    d.baseFileName = listkit::fileNameWord(titel);
    return d;
}

} // namespace club::teams
