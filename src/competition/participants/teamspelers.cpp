// The players of a team in a team competition.
#include "teamspelers.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "members/tabellen/leden.h"
#include "competition/pairing/tabellen/indeling.h"
#include "app/records/competitiecodes.h"

#include "omgeving.h"
#include "app/listkit/filenames.h"
#include "platform/db/database.h"
#include "tekst/teams.h"

namespace club::teamspelers {

namespace {

namespace lijstbericht = tekst::TeamSpelers;

QString Bericht(const DeelnemersOmgeving& om, tekst::Bericht b)
{
    return om.kern.Bericht(b);
}

SpelerRij Speler(const db::Row& r)
{
    SpelerRij s;
    s.LidNummer = r.getInt(u"LidNummer");
    s.Voornaam = r.getString(u"Voornaam");
    // The prefix moves behind the first name so that Naam keeps the bare surname: Jan, van der,
    // Berg becomes "Jan van der" and "Berg". Trimming keeps a prefix of blanks from leaving loose
    // blanks after the first name.
    const QString voorvoegsel = r.getString(u"Voorvoegsel").trimmed();
    if (!voorvoegsel.isEmpty())
        s.Voornaam += QLatin1Char(' ') + voorvoegsel;
    s.Naam = r.getString(u"Naam");
    return s;
}

// A query that binds these values must contain both :DefJaar and :DefGroep, as the two readers
// below do.
db::Values Sel(const DeelnemersOmgeving& om)
{
    return {{QStringLiteral("DefJaar"), om.kern.sel.HuidigJaar}, {QStringLiteral("DefGroep"), om.kern.sel.HuidigeGroep}};
}

} // namespace

std::vector<SpelerRij> LeesTeamSpelers(const DeelnemersOmgeving& om, int team)
{
    // The season is asked of both the member row and the participant row. SpeeltInTeam is compared
    // with the team's member number, not with its Teamnummer, and LidNummer settles the order of
    // players with equal names.
    auto q = om.kern.db.query(QStringLiteral(
        "Select g.LidNummer, s.Voornaam, s.Voorvoegsel, s.Naam From ") + LedenTabel() + QStringLiteral(", LedenGrp g, ") + SpelersTabel() + QStringLiteral(" "
        "Where l.Jaar = :DefJaar and g.Jaar = :DefJaar and g.Groep = :DefGroep and l.LidNummer = g.LidNummer and "
        "g.SpeeltInTeam = :DefTeam and s.Spelernummer = l.Spelernummer Order by ") + OpNaam() + QStringLiteral(", g.LidNummer"));
    for (const auto& [naam, waarde] : Sel(om))
        q.bind(naam, waarde);
    q.bind(QStringLiteral("DefTeam"), team);
    std::vector<SpelerRij> rijen;
    for (const db::Row& r : q.all())
        rijen.push_back(Speler(r));
    return rijen;
}

std::vector<SpelerRij> LeesKandidaten(const DeelnemersOmgeving& om)
{
    // SpeeltInTeam is not tested, so players already in the team that is being filled are among
    // the candidates too.
    auto q = om.kern.db.query(QStringLiteral(
        "Select g.LidNummer, s.Voornaam, s.Voorvoegsel, s.Naam From ") + LedenTabel() + QStringLiteral(", ") + SpelersTabel() + QStringLiteral(", LedenGrp g "
        "Where l.Spelernummer = s.Spelernummer and l.Jaar = :DefJaar and g.Jaar = :DefJaar and "
        "g.LidNummer = l.LidNummer and g.Groep = :DefGroep and g.LidNummer < :EersteTeam "
        "Order by ") + OpNaam() + QStringLiteral(", g.LidNummer"));
    for (const auto& [naam, waarde] : Sel(om))
        q.bind(naam, waarde);
    // Team member numbers start at this value, so the strict "less than" leaves out the teams that
    // take part in the competition themselves.
    q.bind(QStringLiteral("EersteTeam"), EersteTeamNummer);
    std::vector<SpelerRij> rijen;
    for (const db::Row& r : q.all())
        rijen.push_back(Speler(r));
    return rijen;
}

QString TeamNaam(const DeelnemersOmgeving& om, int team)
{
    // `team` is a member number and must first be turned into a Teamnummer through the member row:
    // member 20001 may well belong to team 3.
    return om.kern.db
        .scalar(QStringLiteral("Select c.TeamNaam From ") + LedenTabel() + QStringLiteral(", CompetitieTeams c Where l.LidNummer = :Lid and "
                               "c.Teamnummer = l.Teamnummer"),
                {{QStringLiteral("Lid"), team}})
        .toString();
}

int AantalBorden(const DeelnemersOmgeving& om)
{
    const auto& g = om.competities.Gegevens;
    // The selected competition may lie outside the array; the range test comes before the index,
    // and 0 is the answer then.
    return decltype(om.competities.Gegevens)::inRange(om.kern.sel.HuidigeGroep)
        ? g[om.kern.sel.HuidigeGroep].AantalBordenPerpartij
        : 0;
}

bool VoegToe(const DeelnemersOmgeving& om, int team, const std::vector<int>& leden)
{
    try {
        TeSorteren sorteren(om.kern.db, om.kern.sel, om.competities, om.jaar.AantalGroepen);
        db::Transaction t(om.kern.db);
        int gewijzigd = 0;
        // The key names no team, so a player of another team is simply taken over. A member
        // without a participant row in this competition matches nothing, adds 0 to the count and
        // gets no row.
        for (int lid : leden)
            gewijzigd += om.kern.db.updateRows(QStringLiteral("LedenGrp"),
                                               {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), om.kern.sel.HuidigeGroep}},
                                               {{QStringLiteral("SpeeltInTeam"), team}});
        // An empty list, or one that matched no row, leaves the competition unmarked and so causes
        // no needless recalculation.
        if (gewijzigd > 0)
            sorteren.Markeer(om.kern.sel.HuidigeGroep);
        t.commit();
        // The marks are reported as stored only after the commit; an error on the way skips this
        // and ends in the catch.
        sorteren.Opgeslagen();
    } catch (const db::DbError& e) {
        om.kern.ui.message(MessageKind::Error, e.message());
        return false;
    }
    return true;
}

bool Verwijder(const DeelnemersOmgeving& om, int team, const std::vector<int>& leden)
{
    bool gewijzigd = false;
    const int groep = om.kern.sel.HuidigeGroep;
    for (int lid : leden) {
        // Results and pairings are looked up for this competition alone, so what a player did in
        // another one does not hold him here. A refusal passes on to the next player and does not
        // end the round.
        if (LidHeeftUitslagenIn(om.kern.db, lid, groep)) {
            om.kern.ui.message(MessageKind::Warning, Bericht(om, lijstbericht::HeeftUitslagen));
            continue;
        }
        if (LidIngedeeldIn(om.kern.db, om.kern.sel.HuidigJaar, groep, lid)) {
            om.kern.ui.message(MessageKind::Warning, Bericht(om, lijstbericht::InIndeling));
            continue;
        }
        if (om.kern.ui.question(MessageKind::Warning, Bericht(om, lijstbericht::Verwijderen), Buttons::YesNo)
            != Answer::Yes)
            continue;
        try {
            // The team is part of the key: a player whose link meanwhile points at another team is
            // not matched and keeps that link.
            om.kern.db.updateRows(QStringLiteral("LedenGrp"),
                            {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), groep},
                             {QStringLiteral("SpeeltInTeam"), team}},
                            {{QStringLiteral("SpeeltInTeam"), 0}});
            gewijzigd = true;
        } catch (const db::DbError& e) {
            om.kern.ui.message(MessageKind::Error, e.message());
            // An error ends the round, but each player was updated separately, so those taken out
            // earlier stay out and the result still says that something changed.
            break;
        }
    }
    return gewijzigd;
}

listkit::ListDescription SpelersLijst(const DeelnemersOmgeving& om, const std::vector<SpelerRij>& rijen, const QString& titel,
                                      const QStringList& koppen)
{
    listkit::ListDescription d;
    // Headings that are not given become blank, so a short list never leads to an index out of
    // range.
    const auto kop = [&](int i) { return i < koppen.size() ? koppen[i] : QString(); };
    d.columns = {{kop(0), 20, listkit::Alignment::Left, 12}, {kop(1), 20, listkit::Alignment::Left, 12}};
    auto r = std::make_shared<listkit::TableRows>();
    for (const SpelerRij& s : rijen)
        r->add({s.Voornaam, s.Naam});
    d.rows = r;
    d.title = titel;
    d.textHeading = {QLatin1Char(' ') + titel};
    d.textEmptyLineAfterColumnHeadings = true;
    d.labels = {Bericht(om, tekst::TeamlijstenAfdruk::Blad), Bericht(om, tekst::TeamlijstenAfdruk::Datum), {}};
    d.print.kind = listkit::PrintKind::Fixed;
    // The file name follows from the title, so lists with different titles can get different
    // names.
    d.baseFileName = listkit::fileNameWord(titel);
    return d;
}

} // namespace club::teamspelers
