#include "federation/invarianten/invarianten.h"

#include "competition/woorden/competitiecodes.h"
#include "members/tabellen/leden.h"
#include "tekst/federationresults.h"

#include <QByteArray>
#include <QString>

namespace club::invariant {

namespace {

namespace b = tekst::BondsInvarianten;

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

QString Getal(int n)
{
    return QString::number(n);
}

// The name of federation team `kolom` (TeamGeg), or its number where it has none.
QString TeamNaam(const QString& kolom)
{
    return L("coalesce(nullif(trim((Select g.Teamnaam From TeamGeg g Where g.TeamNummer = ") + kolom + L(")), ''), '' || ") + kolom + L(")");
}

// The name of member `kolom` ("first name, prefix, surname"), or his number where he has no member or person row.
QString LidNaam(const QString& kolom)
{
    return L("coalesce((Select trim(coalesce(s.Voornaam, '') || ' ' || coalesce(nullif(trim(s.Voorvoegsel), '') || ' ', '') || "
             "coalesce(s.Naam, '')) From ")
        + LedenTabel(L("l")) + PersoonJoin(L("l.Spelernummer"), false, L("s")) + L(" Where l.LidNummer = ") + kolom + L("), '' || ")
        + kolom + L(")");
}

// Whether federation team `kolom` is a team of the season in the poule of the row `rij` (its Jaar and Poule).
QString TeamVanPoule(const QString& kolom, const QString& rij)
{
    return L("Exists (Select 1 From TeamGeg g Where g.TeamNummer = ") + kolom + L(" And g.Jaar = ") + rij + L(".Jaar And g.Poule = ") + rij
        + L(".Poule)");
}

// The most rounds the poule of row `rij` plays: a double round robin of its teams (the most of its setting and
// the teams the season has in it), as the pairing and the results entry offer them.
QString RondenVanPoule(const QString& rij)
{
    const QString teams = L("max(coalesce((Select p.AantalTeamsInPoule From Poulegeg p Where p.Jaar = ") + rij + L(".Jaar And p.Poule = ") + rij
        + L(".Poule), 0), (Select count(*) From TeamGeg g Where g.Jaar = ") + rij + L(".Jaar And g.Poule = ") + rij + L(".Poule))");
    return L("2 * max(1, ") + teams + L(" - 1 + ") + teams + L(" % 2)");
}

// Whether round `ronde` of the row `rij` lies beyond the rounds of its poule (RondenVanPoule). The rounds its setting
// alone gives are never more than those of the most of its setting and its teams (more teams, never fewer rounds):
// a round within them is in range without the count of the poule's teams, which is read only for a round beyond.
QString NaRondenVanPoule(const QString& ronde, const QString& rij)
{
    const QString ingesteld = L("coalesce((Select p.AantalTeamsInPoule From Poulegeg p Where p.Jaar = ") + rij + L(".Jaar And p.Poule = ") + rij
        + L(".Poule), 0)");
    return L("(") + ronde + L(" > 2 * max(1, ") + ingesteld + L(" - 1 + ") + ingesteld + L(" % 2) And ") + ronde + L(" > ")
        + RondenVanPoule(rij) + L(")");
}

// Where a row came from (invariant::Schending::bron): the external document's section and the row's key
// columns, as the competition document names them ("Borduitslagen:Team=1,Ronde=2,Bord=3").
QString Bron(const char* sectie, std::initializer_list<std::pair<const char*, const char*>> sleutel)
{
    QString t;
    for (const auto& [kolom, waarde] : sleutel)
        t += (t.isEmpty() ? L("'") + L(sectie) + L(":") : L(" || ',")) + L(kolom) + L("=' || ") + L(waarde);
    return t + L(" As Regelbron");
}

// The two rows of one match (a team's result and its opponent's, naming each other), each match once: from
// the home team's row, or from the lower team number when the rows do not tell home from away.
QString Wedstrijden()
{
    return L("From TmUitsl u Join TmUitsl v On v.TeamNummer = u.TeamnummerTegenstander And v.Ronde = u.Ronde And v.Jaar = u.Jaar "
             "And v.TeamnummerTegenstander = u.TeamNummer "
             "Where u.Jaar = :Jaar And u.TeamNummer <> v.TeamNummer "
             "And ((coalesce(u.Lokatie, '') = 'T' And coalesce(v.Lokatie, '') <> 'T') "
             "Or ((coalesce(u.Lokatie, '') = 'T') = (coalesce(v.Lokatie, '') = 'T') And u.TeamNummer < v.TeamNummer))");
}

struct Regel {
    const char* naam;
    tekst::Bericht bericht;
    QString sql;
    int sleutel;
};

std::vector<Regel> Opgesteld()
{
    const QString winst = Getal(int(Uitslagscore::Winst)), remise = Getal(int(Uitslagscore::Remise)),
                  verlies = Getal(int(Uitslagscore::Verlies));
    const QString isLid = L("b.LidNummer <> 0 And b.LidNummer > ") + Getal(-TeamBordRedenBasis);
    // The most board points a match gives a team of a poule: its boards times the most one board gives
    // (TJaargeg::Bordwaarde).
    const QString meestePunten =
        L("(Select p.AantalBordenPerTeam * max(1.0, coalesce(j.PuntenWinstExternSpeler, 0), coalesce(j.PuntenRemiseExternSpeler, 0), "
          "coalesce(j.PuntenVerliesExternSpeler, 0)) From Poulegeg p Join Jaargeg j On j.Jaar = p.Jaar "
          "Where p.Jaar = u.Jaar And p.Poule = u.Poule)");
    return {
        // ---- The team pairing: one row per match, held by its home team (an away team not yet chosen is 0).
        {"IndelingBuitenPoule", b::IndelingBuitenPoule,
         L("Select i.TeamNummer, i.Ronde, i.Ronde, i.Poule, ") + TeamNaam(L("i.TeamNummer"))
             + L(", Case When coalesce(i.TeamnummerTegenstander, 0) = 0 Then '' Else ") + TeamNaam(L("i.TeamnummerTegenstander"))
             + L(" End, ") + Bron("Teamindeling", {{"TeamNummer", "i.TeamNummer"}, {"Ronde", "i.Ronde"}})
             + L(" From TeamIndg i Where i.Jaar = :Jaar And (Not ") + TeamVanPoule(L("i.TeamNummer"), L("i"))
             + L(" Or (coalesce(i.TeamnummerTegenstander, 0) <> 0 And Not ") + TeamVanPoule(L("i.TeamnummerTegenstander"), L("i")) + L("))"),
         2},
        {"IndelingTegenZichzelf", b::IndelingTegenZichzelf,
         L("Select i.TeamNummer, i.Ronde, i.Ronde, i.Poule, ") + TeamNaam(L("i.TeamNummer")) + L(", ")
             + Bron("Teamindeling", {{"TeamNummer", "i.TeamNummer"}, {"Ronde", "i.Ronde"}})
             + L(" From TeamIndg i Where i.Jaar = :Jaar And i.TeamNummer = i.TeamnummerTegenstander"),
         2},
        {"IndelingTweemaal", b::IndelingTweemaal,
         L("Select d.Team, d.Ronde, d.Ronde, Max(d.Poule), ") + TeamNaam(L("d.Team")) + L(", ")
             + Bron("Teamindeling", {{"TeamNummer", "Max(d.Thuis)"}, {"Ronde", "d.Ronde"}})
             + L(" From (Select TeamNummer As Team, Ronde, Poule, TeamNummer As Thuis From TeamIndg Where Jaar = :Jaar "
                 "Union All Select TeamnummerTegenstander, Ronde, Poule, TeamNummer From TeamIndg Where Jaar = :Jaar "
                 "And coalesce(TeamnummerTegenstander, 0) <> 0 And TeamnummerTegenstander <> TeamNummer) d "
                 "Group By d.Team, d.Ronde Having Count(*) > 1"),
         2},
        {"IndelingBuitenRonden", b::IndelingBuitenRonden,
         L("Select i.TeamNummer, i.Ronde, i.Poule, ") + RondenVanPoule(L("i")) + L(", ") + TeamNaam(L("i.TeamNummer")) + L(", i.Ronde, ")
             + Bron("Teamindeling", {{"TeamNummer", "i.TeamNummer"}, {"Ronde", "i.Ronde"}}) + L(" From TeamIndg i Where i.Jaar = :Jaar And (i.Ronde < 1 Or ")
             + NaRondenVanPoule(L("i.Ronde"), L("i")) + L(")"),
         2},
        // ---- The team results: each match as two rows, the home team's and the away team's.
        {"UitslagBuitenPoule", b::UitslagBuitenPoule,
         L("Select u.TeamNummer, u.Ronde, u.Ronde, u.Poule, ") + TeamNaam(L("u.TeamNummer")) + L(", ")
             + TeamNaam(L("coalesce(u.TeamnummerTegenstander, 0)")) + L(", ") + Bron("Teamuitslagen", {{"TeamNummer", "u.TeamNummer"}, {"Ronde", "u.Ronde"}})
             + L(" From TmUitsl u Where u.Jaar = :Jaar And (Not ") + TeamVanPoule(L("u.TeamNummer"), L("u")) + L(" Or Not ")
             + TeamVanPoule(L("coalesce(u.TeamnummerTegenstander, 0)"), L("u")) + L(")"),
         2},
        {"UitslagTegenZichzelf", b::UitslagTegenZichzelf,
         L("Select u.TeamNummer, u.Ronde, u.Ronde, u.Poule, ") + TeamNaam(L("u.TeamNummer")) + L(", ")
             + Bron("Teamuitslagen", {{"TeamNummer", "u.TeamNummer"}, {"Ronde", "u.Ronde"}})
             + L(" From TmUitsl u Where u.Jaar = :Jaar And u.TeamNummer = u.TeamnummerTegenstander"),
         2},
        {"UitslagZonderTegenpartij", b::UitslagZonderTegenpartij,
         L("Select u.TeamNummer, u.Ronde, u.Ronde, ") + TeamNaam(L("u.TeamNummer")) + L(", ") + TeamNaam(L("u.TeamnummerTegenstander"))
             + L(", ") + Bron("Teamuitslagen", {{"TeamNummer", "u.TeamNummer"}, {"Ronde", "u.Ronde"}})
             + L(" From TmUitsl u Where u.Jaar = :Jaar And u.TeamNummer <> coalesce(u.TeamnummerTegenstander, 0) "
                 "And Not Exists (Select 1 From TmUitsl v Where v.TeamNummer = u.TeamnummerTegenstander And v.Ronde = u.Ronde "
                 "And v.Jaar = u.Jaar And v.TeamnummerTegenstander = u.TeamNummer)"),
         2},
        {"WedstrijdKantenOneens", b::WedstrijdKantenOneens,
         L("Select u.TeamNummer, u.Ronde, u.Ronde, ") + TeamNaam(L("u.TeamNummer")) + L(", ") + TeamNaam(L("v.TeamNummer")) + L(", ")
             + Bron("Teamuitslagen", {{"TeamNummer", "v.TeamNummer"}, {"Ronde", "v.Ronde"}}) + L(" ") + Wedstrijden()
             + L(" And (Not (coalesce(u.Lokatie, '') = 'T' And coalesce(v.Lokatie, '') = 'U') Or u.Poule Is Not v.Poule "
                 "Or coalesce(u.Afgebroken, 0) <> coalesce(v.Afgebroken, 0) Or coalesce(u.GeenUitslag, 0) <> coalesce(v.GeenUitslag, 0) "
                 "Or u.Speeldatum Is Not v.Speeldatum)"),
         2},
        // Both sides of a played match: their scores mirror each other and follow from the board points (an
        // adjourned match counts as drawn on both).
        {"TeamScoreOneens", b::TeamScoreOneens,
         L("Select u.TeamNummer, u.Ronde, u.Ronde, ") + TeamNaam(L("u.TeamNummer")) + L(", ") + TeamNaam(L("v.TeamNummer")) + L(", ")
             + Bron("Teamuitslagen", {{"TeamNummer", "v.TeamNummer"}, {"Ronde", "v.Ronde"}}) + L(" ") + Wedstrijden()
             + L(" And coalesce(u.GeenUitslag, 0) = 0 And coalesce(v.GeenUitslag, 0) = 0 "
                 "And coalesce(u.Afgebroken, 0) = coalesce(v.Afgebroken, 0) And (Case When coalesce(u.Afgebroken, 0) <> 0 "
                 "Then u.Score Is Not ")
             + remise + L(" Or v.Score Is Not ") + remise + L(" Else u.Score Is Null Or v.Score Is Null Or u.Score + v.Score <> ") + winst
             + L(" Or u.Score <> Case When abs(coalesce(u.BordPunten, 0) - coalesce(v.BordPunten, 0)) < 1e-9 Then ") + remise
             + L(" When coalesce(u.BordPunten, 0) > coalesce(v.BordPunten, 0) Then ") + winst + L(" Else ") + verlies + L(" End End)"),
         2},
        {"TeVeelBordpunten", b::TeVeelBordpunten,
         L("Select u.TeamNummer, u.Ronde, u.Ronde, ") + TeamNaam(L("u.TeamNummer")) + L(", u.BordPunten, u.Poule, coalesce(") + meestePunten
             + L(", ''), ") + Bron("Teamuitslagen", {{"TeamNummer", "u.TeamNummer"}, {"Ronde", "u.Ronde"}})
             + L(" From TmUitsl u Where u.Jaar = :Jaar And u.BordPunten Is Not Null And (u.BordPunten < 0 Or u.BordPunten > ")
             + meestePunten + L(" + 1e-9)"),
         2},
        {"UitslagBuitenRonden", b::UitslagBuitenRonden,
         L("Select u.TeamNummer, u.Ronde, u.Poule, ") + RondenVanPoule(L("u")) + L(", ") + TeamNaam(L("u.TeamNummer")) + L(", u.Ronde, ")
             + Bron("Teamuitslagen", {{"TeamNummer", "u.TeamNummer"}, {"Ronde", "u.Ronde"}}) + L(" From TmUitsl u Where u.Jaar = :Jaar And (u.Ronde < 1 Or ")
             + NaRondenVanPoule(L("u.Ronde"), L("u")) + L(")"),
         2},
        // ---- The board results of the club's teams: one row per board of a club team's match in a round.
        {"BordTweemaal", b::BordTweemaal,
         L("Select b.Team, b.Ronde, b.LidNummer, b.Team, b.Ronde, ") + LidNaam(L("b.LidNummer"))
             + L(", group_concat(b.Bord, ', '), ") + Bron("Borduitslagen", {{"Team", "b.Team"}, {"Ronde", "b.Ronde"}, {"Bord", "Max(b.Bord)"}})
             + L(" From BrdUitsl b Where b.Jaar = :Jaar And ") + isLid + L(" Group By b.Team, b.Ronde, b.LidNummer Having Count(*) > 1"),
         3},
        // The colour of the club's player: "W" white, "Z" black.
        {"BordKleur", b::BordKleur,
         L("Select b.Team, b.Ronde, b.Bord, b.Team, b.Ronde, b.Bord, coalesce(b.Kleur, ''), ") + Bron("Borduitslagen", {{"Team", "b.Team"}, {"Ronde", "b.Ronde"}, {"Bord", "b.Bord"}})
             + L(" From BrdUitsl b Where b.Jaar = :Jaar And coalesce(b.Kleur, '') Not In ('W', 'Z')"),
         3},
        // A club team's match lies in a round its poule plays: from 1 to a double round robin of the poule's
        // teams, as the board results entry offers them.
        {"BordBuitenRonden", b::BordBuitenRonden,
         L("Select b.Team, b.Ronde, b.Team, b.Ronde, coalesce(c.Poule, ''), coalesce(2 * max(1, p.AantalTeamsInPoule - 1 + p.AantalTeamsInPoule % 2), ''), ")
             + Bron("Borduitslagen", {{"Team", "b.Team"}, {"Ronde", "b.Ronde"}, {"Bord", "Min(b.Bord)"}})
             + L(" From BrdUitsl b Left Join ClubTeam c On c.Jaar = b.Jaar And c.Team = b.Team "
                 "Left Join Poulegeg p On p.Jaar = b.Jaar And p.Poule = c.Poule Where b.Jaar = :Jaar "
                 "And (b.Ronde < 1 Or b.Ronde > 2 * max(1, p.AantalTeamsInPoule - 1 + p.AantalTeamsInPoule % 2)) Group By b.Team, b.Ronde"),
         2},
    };
}

// The rules with their queries, made once.
const std::vector<Invariant>& Lijst()
{
    static const std::vector<QByteArray> teksten = [] {
        std::vector<QByteArray> t;
        for (const Regel& r : Opgesteld())
            t.push_back(r.sql.toUtf8());
        return t;
    }();
    static const std::vector<Invariant> regels = [] {
        std::vector<Invariant> uit;
        const std::vector<Regel> opgesteld = Opgesteld();
        for (size_t i = 0; i < opgesteld.size(); ++i)
            uit.push_back({opgesteld[i].naam, opgesteld[i].bericht, teksten[i].constData(), opgesteld[i].sleutel});
        return uit;
    }();
    return regels;
}

} // namespace

Regels BondsRegels()
{
    Regels r;
    for (const Invariant& i : Lijst())
        r.push_back(&i);
    return r;
}

} // namespace club::invariant
