// The players of a team in a team competition.
#include "teamspelers.h"
#include "app/records/competitiecodes.h"

#include "app/state/programma.h"
#include "app/listkit/filenames.h"
#include "platform/db/database.h"

namespace club::teamspelers {

namespace {

QString Bericht(Programma& p, int Prog, int nr)
{
    return p.Bericht(Hmnu, Mnu, Smnu, Prog, nr);
}

SpelerRij Speler(const db::Row& r)
{
    SpelerRij s;
    s.LidNummer = r.getInt(u"LidNummer");
    s.Voornaam = r.getString(u"Voornaam");
    const QString voorvoegsel = r.getString(u"Voorvoegsel").trimmed();
    if (!voorvoegsel.isEmpty())
        s.Voornaam += QLatin1Char(' ') + voorvoegsel;
    s.Naam = r.getString(u"Naam");
    return s;
}

db::Values Sel(Programma& p)
{
    return {{QStringLiteral("DefJaar"), p.sel.HuidigJaar}, {QStringLiteral("DefGroep"), p.sel.HuidigeGroep}};
}

} // namespace

std::vector<SpelerRij> LeesTeamSpelers(Programma& p, int team)
{
    auto q = p.db.query(QStringLiteral(
        "Select g.LidNummer, s.Voornaam, s.Voorvoegsel, s.Naam From Leden l, LedenGrp g, Spelers s "
        "Where l.Jaar = :DefJaar and g.Jaar = :DefJaar and g.Groep = :DefGroep and l.LidNummer = g.LidNummer and "
        "g.SpeeltInTeam = :DefTeam and s.Spelernummer = l.Spelernummer Order by s.Naam, s.Voornaam, g.LidNummer"));
    for (const auto& [naam, waarde] : Sel(p))
        q.bind(naam, waarde);
    q.bind(QStringLiteral("DefTeam"), team);
    std::vector<SpelerRij> rijen;
    for (const db::Row& r : q.all())
        rijen.push_back(Speler(r));
    return rijen;
}

std::vector<SpelerRij> LeesKandidaten(Programma& p)
{
    auto q = p.db.query(QStringLiteral(
        "Select g.LidNummer, s.Voornaam, s.Voorvoegsel, s.Naam From Leden l, Spelers s, LedenGrp g "
        "Where l.Spelernummer = s.Spelernummer and l.Jaar = :DefJaar and g.Jaar = :DefJaar and "
        "g.LidNummer = l.LidNummer and g.Groep = :DefGroep and g.LidNummer < :EersteTeam "
        "Order by s.Naam, s.Voornaam, g.LidNummer"));
    for (const auto& [naam, waarde] : Sel(p))
        q.bind(naam, waarde);
    q.bind(QStringLiteral("EersteTeam"), EersteTeamNummer);
    std::vector<SpelerRij> rijen;
    for (const db::Row& r : q.all())
        rijen.push_back(Speler(r));
    return rijen;
}

QString TeamNaam(Programma& p, int team)
{
    return p.db
        .scalar(QStringLiteral("Select c.TeamNaam From Leden l, CompetitieTeams c Where l.LidNummer = :Lid and "
                               "c.Teamnummer = l.Teamnummer"),
                {{QStringLiteral("Lid"), team}})
        .toString();
}

int AantalBorden(Programma& p)
{
    const auto& g = p.Competitiegegevens.Gegevens;
    return decltype(p.Competitiegegevens.Gegevens)::inRange(p.sel.HuidigeGroep)
        ? g[p.sel.HuidigeGroep].AantalBordenPerpartij
        : 0;
}

bool VoegToe(Programma& p, int team, const std::vector<int>& leden)
{
    try {
        db::Transaction t(p.db);
        for (int lid : leden)
            p.db.updateRows(QStringLiteral("LedenGrp"),
                            {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), p.sel.HuidigeGroep}},
                            {{QStringLiteral("SpeeltInTeam"), team}});
        t.commit();
    } catch (const db::DbError& e) {
        p.ui.message(MessageKind::Error, e.message());
        return false;
    }
    return true;
}

bool Verwijder(Programma& p, int team, const std::vector<int>& leden)
{
    bool gewijzigd = false;
    const int groep = p.sel.HuidigeGroep;
    for (int lid : leden) {
        if (p.db.exists(QStringLiteral("RndUitsl"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Groep"), groep}})) {
            p.ui.message(MessageKind::Warning, Bericht(p, LijstProg, lijstbericht::HeeftUitslagen));
            continue;
        }
        const bool ingedeeld =
            p.db.scalar(QStringLiteral("Select count(*) From Indeling Where Jaar = :Jaar and Groep = :Groep and "
                                       "(LidNummerWitSpeler = :Lid or LidNummerZwartSpeler = :Lid)"),
                        {{QStringLiteral("Jaar"), p.sel.HuidigJaar}, {QStringLiteral("Groep"), groep},
                         {QStringLiteral("Lid"), lid}})
                .toInt()
            > 0;
        if (ingedeeld) {
            p.ui.message(MessageKind::Warning, Bericht(p, LijstProg, lijstbericht::InIndeling));
            continue;
        }
        if (p.ui.question(MessageKind::Warning, Bericht(p, LijstProg, lijstbericht::Verwijderen), Buttons::YesNo)
            != Answer::Yes)
            continue;
        try {
            p.db.updateRows(QStringLiteral("LedenGrp"),
                            {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), groep},
                             {QStringLiteral("SpeeltInTeam"), team}},
                            {{QStringLiteral("SpeeltInTeam"), 0}});
            gewijzigd = true;
        } catch (const db::DbError& e) {
            p.ui.message(MessageKind::Error, e.message());
            break;
        }
    }
    return gewijzigd;
}

listkit::ListDescription SpelersLijst(Programma& p, const std::vector<SpelerRij>& rijen, const QString& titel,
                                      const QStringList& koppen)
{
    listkit::ListDescription d;
    const auto kop = [&](int i) { return i < koppen.size() ? koppen[i] : QString(); };
    d.columns = {{kop(0), 20, listkit::Alignment::Left, 12}, {kop(1), 20, listkit::Alignment::Left, 12}};
    auto r = std::make_shared<listkit::TableRows>();
    for (const SpelerRij& s : rijen)
        r->add({s.Voornaam, s.Naam});
    d.rows = r;
    d.title = titel;
    d.textHeading = {QLatin1Char(' ') + titel};
    d.textEmptyLineAfterColumnHeadings = true;
    d.labels = {Bericht(p, PrintProg, 1), Bericht(p, PrintProg, 2), {}};
    d.print.kind = listkit::PrintKind::Fixed;
    d.baseFileName = listkit::fileNameWord(titel);
    return d;
}

} // namespace club::teamspelers
