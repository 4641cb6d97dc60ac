#include "competition/invarianten/invarianten.h"

#include "competition/invarianten/bewijzen.h"
#include "competition/woorden/competitiecodes.h"
#include "members/tabellen/leden.h"
#include "platform/db/database.h"
#include "tekst/competitieregels.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace club::invariant {

namespace {

namespace bericht = tekst::CompetitieRegels;

QString L(const char* s) { return QString::fromLatin1(s); }

// A game kind or a score as the queries compare it: by its name.
QString Code(WedstrijdType t) { return QString::number(int(t)); }
QString Code(Uitslagscore s) { return QString::number(int(s)); }
QString In(std::initializer_list<WedstrijdType> soorten)
{
    QStringList c;
    for (const WedstrijdType t : soorten)
        c << Code(t);
    return L("(") + c.join(u',') + L(")");
}
// The kinds of a game between two members: played, or won or lost by default against the other.
QString Partijsoort(const QString& a) { return a + L(".WedstrijdType In ") + In({WedstrijdType::Partij, WedstrijdType::ReglementairGewonnen, WedstrijdType::ReglementairVerloren}); }
// Whether the number in `kolom` stands for a member (IsLidnummer): not 0 and no team/board reason.
QString IsLid(const QString& kolom)
{
    return L("(") + kolom + L(" <> 0 And ") + kolom + L(" > -") + QString::number(TeamBordRedenBasis) + L(")");
}
QString Waar(const QString& kolom) { return L("(Coalesce(") + kolom + L(", 0) <> 0)"); }
// Whether the kind in `kolom` is an own reason's code (IsEigenRedenCode, up to the last reason), and whether the
// competition of row `a` has that reason.
QString IsEigenReden(const QString& kolom)
{
    return L("(") + kolom + L(" > ") + QString::number(EigenRedenBasis) + L(" And ") + kolom + L(" <= ")
        + QString::number(EigenRedenCode(LaatsteEigenReden)) + L(")");
}
QString HeeftEigenReden(const QString& a, const QString& kolom)
{
    return L("Exists (Select 1 From AfwReden r Where r.Jaar = ") + a + L(".Jaar And r.Groep = ") + a + L(".Groep And r.RedenNr = ") + kolom
        + L(" - ") + QString::number(EigenRedenBasis) + L(")");
}

// The name of member number `lid` in the club's words: a person's first name, prefix and surname, a
// team's name, else the number itself. Computed for the breaches alone.
QString Naam(const QString& lid)
{
    return L("Coalesce((Select NullIf(Trim(Coalesce(ns.Voornaam, '') || ' ' || Coalesce(ns.Voorvoegsel || ' ', '') || "
             "Coalesce(ns.Naam, '')), '') From ")
        + LedenTabel(L("nl")) + PersoonJoin(L("nl.Spelernummer"), false, L("ns")) + L(" Where nl.LidNummer = ") + lid
        + L("), (Select nt.TeamNaam From ") + LedenTabel(L("nl")) + L(" Join CompetitieTeams nt On nt.Teamnummer = nl.Teamnummer "
                                                                      "Where nl.LidNummer = ")
        + lid + L("), Cast(") + lid + L(" As Text))");
}

// The name of the competition of the row `a`: its name, else its number.
QString Competitie(const QString& a)
{
    return L("Coalesce((Select NullIf(Trim(g.Competitienaam), '') From Groepgeg g Where g.Jaar = ") + a + L(".Jaar And g.Groep = ")
        + a + L(".Groep), Cast(") + a + L(".Groep As Text))");
}

// Where a row came from (invariant::Schending::bron): the document's section and the row's key columns, as
// the competition document names them (exchange/competitie/engine/bron.h).
QString UitslagBron(const QString& a)
{
    return L("'Rondeuitslagen:Lidnummer=' || ") + a + L(".Lidnummer || ',Groep=' || ") + a + L(".Groep || ',Ronde=' || ") + a
        + L(".Ronde || ',WedstrijdType=' || ") + a + L(".WedstrijdType");
}
QString IndelingBron(const QString& a)
{
    return L("'Indelingen:Groep=' || ") + a + L(".Groep || ',Ronde=' || ") + a + L(".Ronde || ',Nr=' || ") + a + L(".Nr");
}
QString AfwezigBron(const QString& a)
{
    return L("'AfwezigeRonden:Lidnummer=' || ") + a + L(".Lidnummer || ',Groep=' || ") + a + L(".Groep || ',Ronde=' || ") + a
        + L(".Ronde");
}

// The tables whose rows the rules' origins name, by the internal document's sections. The participants' section is
// named by its key columns alone (its tag is the members' table's name).
constexpr SectieTabel Uitslagen{"Rondeuitslagen", "RndUitsl", {"Lidnummer", "Groep", "Ronde", "WedstrijdType"}};
constexpr SectieTabel Indelingen{"Indelingen", "Indeling", {"Groep", "Ronde", "Nr"}};
constexpr SectieTabel Tabellen[] = {Uitslagen, Indelingen, {"AfwezigeRonden", "AfwRonden", {"Lidnummer", "Groep", "Ronde"}},
                                    {"", "LedenGrp", {"LidNummer", "Groep"}}};

// ---- How an export writes a breach (Invariant::uitvoer) -----------------------------------------

// A result whose kind gives one score (an absence, a bye, a default result, an own reason the competition has) is
// written with that score, which the standings do not read; any other (a game's score beyond a game's, a kind or
// own reason the competition lacks) is left out, and with it its game's other side.
bool ScoreVanSoort(db::Database& db, int jaar, const Schending& s)
{
    bool getal = false;
    const int soort = s.sleutel.value(3).toInt(&getal);
    std::optional<Uitslagscore> score;
    if (getal) {
        switch (WedstrijdType(soort)) {
        case WedstrijdType::Afgezegd:
        case WedstrijdType::Oneven:
        case WedstrijdType::Vrijgesteld:
        case WedstrijdType::ReglementairVerloren:
        case WedstrijdType::OverigeReden: score = Uitslagscore::Verlies; break;
        case WedstrijdType::ReglementairGewonnen: score = Uitslagscore::Winst; break;
        default:
            if (IsEigenRedenCode(soort) && RedenNrVanCode(soort) <= LaatsteEigenReden
                && db.scalar(QStringLiteral("Select Count(*) From AfwReden Where Jaar = :Jaar And Groep = :Groep And RedenNr = :Nr"),
                             {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), s.sleutel.value(0)}, {QStringLiteral("Nr"), RedenNrVanCode(soort)}})
                           .toInt()
                       > 0)
                score = Uitslagscore::Verlies;
        }
    }
    if (!score) {
        LaatSectieRijenWeg(db, jaar, s.bron, {&Uitslagen, 1});
        return false;
    }
    db.exec(QStringLiteral("Update RndUitsl Set Score = :Score Where Jaar = :Jaar And Groep = :Groep And Ronde = :Ronde "
                           "And Lidnummer = :Lid And WedstrijdType = :Soort"),
            {{QStringLiteral("Score"), int(*score)}, {QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), s.sleutel.value(0)},
             {QStringLiteral("Ronde"), s.sleutel.value(1)}, {QStringLiteral("Lid"), s.sleutel.value(2)}, {QStringLiteral("Soort"), soort}});
    return true;
}

// A pairing line that contradicts the round's results is left out: the results stay.
bool LaatIndelingWeg(db::Database& db, int jaar, const Schending& s)
{
    LaatSectieRijenWeg(db, jaar, s.bron, {&Indelingen, 1});
    return false;
}

// A bye that names a member as its opponent is written without him, as the pairing writes a bye.
bool OnevenZonderTegenstander(db::Database& db, int jaar, const Schending& s)
{
    db.exec(QStringLiteral("Update RndUitsl Set LidnummerTegenstander = 0 Where Jaar = :Jaar And Groep = :Groep And Ronde = :Ronde "
                           "And Lidnummer = :Lid And WedstrijdType = :Soort"),
            {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), s.sleutel.value(0)}, {QStringLiteral("Ronde"), s.sleutel.value(1)},
             {QStringLiteral("Lid"), s.sleutel.value(2)}, {QStringLiteral("Soort"), int(WedstrijdType::Oneven)}});
    return true;
}

// ---- The rules ----------------------------------------------------------------------------------

// A result row holds a kind the vocabulary has (an own reason of its competition's) and a score that kind
// gives: a game or external game 0 to 2 half points, a default win 2, every absence, bye and default loss 0.
QString UitslagPastNiet()
{
    const QString score = L("Coalesce(u.Score, 0)");
    return L("Select u.Groep, u.Ronde, u.Lidnummer, u.WedstrijdType, ") + Naam(L("u.Lidnummer")) + L(", u.Ronde, ") + Competitie(L("u"))
        + L(", u.WedstrijdType, ") + score + L(", ") + UitslagBron(L("u")) + L(" As Regelbron From RndUitsl u Where u.Jaar = :Jaar And Not (")
        + L("(u.WedstrijdType In ") + In({WedstrijdType::Partij, WedstrijdType::Extern}) + L(" And ") + score + L(" Between ")
        + Code(Uitslagscore::Verlies) + L(" And ") + Code(Uitslagscore::Winst) + L(")")
        + L(" Or (u.WedstrijdType = ") + Code(WedstrijdType::ReglementairGewonnen) + L(" And ") + score + L(" = ")
        + Code(Uitslagscore::Winst) + L(")")
        + L(" Or (u.WedstrijdType In ")
        + In({WedstrijdType::Afgezegd, WedstrijdType::Oneven, WedstrijdType::Vrijgesteld, WedstrijdType::ReglementairVerloren,
              WedstrijdType::OverigeReden})
        + L(" And ") + score + L(" = ") + Code(Uitslagscore::Verlies) + L(")")
        + L(" Or (") + IsEigenReden(L("u.WedstrijdType")) + L(" And ") + score + L(" = ") + Code(Uitslagscore::Verlies) + L(" And ")
        + HeeftEigenReden(L("u"), L("u.WedstrijdType")) + L("))");
}

// Both sides of a game, one pass over the game rows: a game (or default result) against a member has that
// member's row of the same round naming him back (else kind 0); one of the two is white and the other black
// (else 1); both played or both a default result, never both won by default, and a played game with the same
// state on both sides (no result yet, adjourned) and, with a result, scores that make one game (else 2). A pair
// is told once, from its lower member number.
QString BeideKanten()
{
    const QString partij = Code(WedstrijdType::Partij), gewonnen = Code(WedstrijdType::ReglementairGewonnen);
    const QString kleur = L("Upper(Coalesce(u.Kleur, '') || Coalesce(o.Kleur, '')) Not In ('WZ', 'ZW')");
    const QString uitslag = L("(u.WedstrijdType = ") + partij + L(") <> (o.WedstrijdType = ") + partij + L(")")
        + L(" Or (u.WedstrijdType = ") + gewonnen + L(" And o.WedstrijdType = ") + gewonnen + L(")")
        + L(" Or (u.WedstrijdType = ") + partij + L(" And (") + Waar(L("u.GeenUitslag")) + L(" <> ") + Waar(L("o.GeenUitslag"))
        + L(" Or ") + Waar(L("u.Afgebroken")) + L(" <> ") + Waar(L("o.Afgebroken")) + L(" Or (Not ") + Waar(L("u.GeenUitslag"))
        + L(" And Coalesce(u.Score, 0) + Coalesce(o.Score, 0) <> ") + Code(Uitslagscore::Winst) + L(")))");
    // The opponent's row is found by the key's first three columns; its kind is compared, not sought.
    return L("Select u.Groep, u.Ronde, u.Lidnummer, u.LidnummerTegenstander, ") + Naam(L("u.Lidnummer")) + L(", ")
        + Naam(L("u.LidnummerTegenstander")) + L(", u.Ronde, ") + Competitie(L("u")) + L(", Case When o.Lidnummer Is Null Then 0 When ")
        + kleur + L(" Then 1 Else 2 End As Regelsoort, ") + UitslagBron(L("u")) + L(" || Coalesce(';' || ") + UitslagBron(L("o"))
        + L(", '') As Regelbron From RndUitsl u Left Join RndUitsl o On o.Lidnummer = u.LidnummerTegenstander And o.Groep = u.Groep "
            "And o.Ronde = u.Ronde And o.WedstrijdType + 0 In ")
        + In({WedstrijdType::Partij, WedstrijdType::ReglementairGewonnen, WedstrijdType::ReglementairVerloren})
        + L(" And o.LidnummerTegenstander = u.Lidnummer And o.Lidnummer <> u.Lidnummer And o.Jaar = u.Jaar Where u.Jaar = :Jaar And ")
        + Partijsoort(L("u")) + L(" And ") + IsLid(L("u.LidnummerTegenstander")) + L(" And (o.Lidnummer Is Null Or (u.Lidnummer < o.Lidnummer And (")
        + kleur + L(" Or ") + uitslag + L(")))");
}

// One game, bye or absence per player, round and competition (and, by the key, one external game). The key of
// the result rows holds member, competition, round and kind: the rounds of a member with two rows are found in
// that index alone (over every season it holds), and only those are looked up in the season's rows.
QString EenUitslagPerRonde()
{
    const QString extern_ = Code(WedstrijdType::Extern);
    return L("Select d.Groep, d.Ronde, d.Lidnummer, ") + Naam(L("d.Lidnummer")) + L(", d.Ronde, ") + Competitie(L("d"))
        + L(", (Select Group_Concat(") + UitslagBron(L("u")) + L(", ';') From RndUitsl u Where u.Lidnummer = d.Lidnummer "
                                                                "And u.Groep = d.Groep And u.Ronde = d.Ronde And u.WedstrijdType <> ")
        + extern_ + L(") As Regelbron From (Select :Jaar As Jaar, c.Groep, c.Ronde, c.Lidnummer From (Select Lidnummer, Groep, Ronde "
                      "From RndUitsl Where WedstrijdType <> ")
        + extern_ + L(" Group By Lidnummer, Groep, Ronde Having Count(*) > 1) c Where (Select Count(*) From RndUitsl u "
                      "Where u.Lidnummer = c.Lidnummer And u.Groep = c.Groep And u.Ronde = c.Ronde And u.WedstrijdType <> ")
        + extern_ + L(" And u.Jaar = :Jaar) > 1) d");
}

// A result is a participant's: a participant with results is never removed from his competition. The members
// and competitions with results come from the key of the result rows alone, the season's rows looked up for the
// few without a participant row.
QString UitslagZonderDeelnemer()
{
    return L("Select d.Groep, d.Lidnummer, ") + Naam(L("d.Lidnummer")) + L(", ") + Competitie(L("d")) + L(", (Select Group_Concat(")
        + UitslagBron(L("u")) + L(", ';') From RndUitsl u Where u.Lidnummer = d.Lidnummer And u.Groep = d.Groep And u.Jaar = d.Jaar) "
                                  "As Regelbron From (Select :Jaar As Jaar, c.Groep, c.Lidnummer From (Select Lidnummer, Groep From RndUitsl "
                                  "Group By Lidnummer, Groep) c Where Not Exists (Select 1 From LedenGrp g Where g.LidNummer = c.Lidnummer "
                                  "And g.Groep = c.Groep) And Exists (Select 1 From RndUitsl u Where u.Lidnummer = c.Lidnummer "
                                  "And u.Groep = c.Groep And u.Jaar = :Jaar)) d");
}

// A participant is a member of the season (a club member, a tournament player or a team's member row).
QString DeelnemerGeenLid()
{
    return L("Select d.Groep, d.LidNummer, d.LidNummer, ") + Competitie(L("d"))
        + L(", ':LidNummer=' || d.LidNummer || ',Groep=' || d.Groep As Regelbron From LedenGrp d Where d.Jaar = :Jaar "
            "And Not Exists (Select 1 From ")
        + LedenTabel(L("l")) + L(" Where l.LidNummer = d.LidNummer And l.Jaar = d.Jaar)");
}

// A member stands on one line of a round's pairing (one external line beside it where both are allowed). The
// members who may stand on two lines of a round are found in the indexes of the white and black players alone:
// white on two lines or black on two (over every season those indexes hold), or white on a line of the season and
// black on one of its round (the same line too); only their rounds' lines are counted, each side of a line that
// names him once.
QString TweemaalIngedeeld()
{
    const QString extern_ = Code(WedstrijdType::Extern);
    const auto tweemaal = [](const QString& kolom) {
        return L("Select ") + kolom + L(" As Lid, Groep, Ronde From Indeling Where ") + IsLid(kolom) + L(" Group By ") + kolom
            + L(", Groep, Ronde Having Count(*) > 1");
    };
    const QString kruis = L("Select w.LidNummerWitSpeler, w.Groep, w.Ronde From Indeling w Where w.Jaar = :Jaar And ")
        + IsLid(L("w.LidNummerWitSpeler"))
        + L(" And Exists (Select 1 From Indeling z Where z.LidNummerZwartSpeler = w.LidNummerWitSpeler "
            "And z.Groep = w.Groep And z.Ronde = w.Ronde)");
    return L("Select x.Groep, x.Ronde, x.Lid, x.Extern, ") + Naam(L("x.Lid")) + L(", x.Ronde, ") + Competitie(L("x"))
        + L(", (Select Group_Concat(") + IndelingBron(L("i")) + L(", ';') From Indeling i Where i.Jaar = x.Jaar And i.Groep = x.Groep "
                                                                 "And i.Ronde = x.Ronde And x.Lid In (i.LidNummerWitSpeler, i.LidNummerZwartSpeler)) As Regelbron ")
        + L("From (Select :Jaar As Jaar, k.Groep, k.Ronde, k.Lid, i.WedstrijdType = ") + extern_ + L(" As Extern From (")
        + tweemaal(L("LidNummerWitSpeler")) + L(" Union ") + tweemaal(L("LidNummerZwartSpeler")) + L(" Union ") + kruis
        + L(") k Cross Join Indeling i On i.Jaar = :Jaar And i.Groep = k.Groep And i.Ronde = k.Ronde "
            "And k.Lid In (i.LidNummerWitSpeler, i.LidNummerZwartSpeler) Group By k.Groep, k.Ronde, k.Lid, Extern "
            "Having Sum((i.LidNummerWitSpeler Is k.Lid) + (i.LidNummerZwartSpeler Is k.Lid)) > 1) x");
}

// Where a round has both a pairing and results, they agree: a member paired for a game played that game
// (or had its default result) against his opponent in his colour; a member on a line of his own has the
// result of its kind, and where that kind is a game (a line whose opponent is not chosen yet), a game
// against no member: the line names nobody against him.
QString IndelingTegenUitslag()
{
    const QString wit = L("i.LidNummerWitSpeler"), zwart = L("i.LidNummerZwartSpeler");
    return L("Select i.Groep, i.Ronde, u.Lidnummer, ") + Naam(L("u.Lidnummer")) + L(", i.Ronde, ") + Competitie(L("i")) + L(", ")
        + IndelingBron(L("i")) + L(" || ';' || ") + UitslagBron(L("u"))
        + L(" As Regelbron From Indeling i Join RndUitsl u On u.Lidnummer In (") + wit + L(", ") + zwart
        + L(") And u.Groep = i.Groep And u.Ronde = i.Ronde And u.Jaar = i.Jaar And u.WedstrijdType <> ") + Code(WedstrijdType::Extern)
        + L(" Where i.Jaar = :Jaar And i.WedstrijdType <> ") + Code(WedstrijdType::Extern) + L(" And ") + IsLid(L("u.Lidnummer"))
        + L(" And Not Coalesce(Case When ") + IsLid(wit) + L(" And ") + IsLid(zwart) + L(" Then ") + Partijsoort(L("u"))
        + L(" And u.LidnummerTegenstander = Case When u.Lidnummer = ") + wit + L(" Then ") + zwart + L(" Else ") + wit
        + L(" End And Upper(u.Kleur) = Case When u.Lidnummer = ") + wit
        + L(" Then 'W' Else 'Z' End Else u.WedstrijdType = i.WedstrijdType And Not (") + Partijsoort(L("u")) + L(" And ")
        + IsLid(L("Coalesce(u.LidnummerTegenstander, 0)")) + L(") End, 0)");
}

// A competition's results, pairings and announced absences lie in its rounds: from 1 to its maximum, when
// it has one (the season settings refuse a maximum below them; a lower maximum drops the absences beyond).
QString RondeBuitenMaximum()
{
    const QString bron = L("Coalesce((Select Group_Concat(") + UitslagBron(L("u")) + L(", ';') From RndUitsl u Where u.Jaar = x.Jaar "
                                                                                  "And u.Groep = x.Groep And u.Ronde = x.Ronde), '') || ';' || ")
        + L("Coalesce((Select Group_Concat(") + IndelingBron(L("i")) + L(", ';') From Indeling i Where i.Jaar = x.Jaar "
                                                                      "And i.Groep = x.Groep And i.Ronde = x.Ronde), '') || ';' || ")
        + L("Coalesce((Select Group_Concat(") + AfwezigBron(L("a")) + L(", ';') From AfwRonden a Where a.Jaar = x.Jaar "
                                                                     "And a.Groep = x.Groep And a.Ronde = x.Ronde), '')");
    // Each table's rows held against their competition's maximum as they are read: only the rounds beyond it are
    // gathered. The results and the pairing lines are sought from the season's competitions by round: the results
    // in their round index, the pairing lines in their key; the few announced absences are read whole.
    const auto buiten = [](const char* tabel) {
        return L("Select r.Groep, r.Ronde From ") + L(tabel) + L(" r, Groepgeg g Where g.Jaar = :Jaar And g.Groep = r.Groep "
                                                                 "And r.Jaar = :Jaar And (r.Ronde < 1 Or (g.MaxAantalRonden > 0 "
                                                                 "And r.Ronde > g.MaxAantalRonden))");
    };
    const auto perRonde = [](const char* tabel) {
        return L("Select r.Groep, r.Ronde From Groepgeg g Cross Join ") + L(tabel) + L(" r Where g.Jaar = :Jaar And r.Groep = g.Groep "
                                                                                    "And r.Jaar = :Jaar And (r.Ronde < 1 "
                                                                                    "Or (g.MaxAantalRonden > 0 And r.Ronde > g.MaxAantalRonden))");
    };
    return L("Select x.Groep, x.Ronde, ") + Competitie(L("x")) + L(", x.Ronde, x.Maximum, ") + bron + L(" As Regelbron ")
        + L("From (Select :Jaar As Jaar, c.Groep, c.Ronde, g.MaxAantalRonden As Maximum From (") + perRonde("RndUitsl")
        + L(" Union ") + perRonde("Indeling") + L(" Union ") + buiten("AfwRonden")
        + L(") c Join Groepgeg g On g.Jaar = :Jaar And g.Groep = c.Groep) x");
}

// A bye is nobody's game: where its row names a member as the opponent, that member plays no other member in the
// round (no game nor default result against another). The byes are sought in their kind's index, the opponent's
// rows by their key.
QString OnevenMetTegenstander()
{
    return L("Select x.Groep, x.Ronde, x.Lidnummer, ") + Naam(L("x.Lidnummer")) + L(", x.Ronde, ") + Competitie(L("x")) + L(", ")
        + Naam(L("x.Tegenstander")) + L(", ") + Naam(L("x.Ander")) + L(", ") + UitslagBron(L("x"))
        + L(" As Regelbron From (Select u.Jaar, u.Groep, u.Ronde, u.Lidnummer, u.WedstrijdType, u.LidnummerTegenstander As Tegenstander, "
            "Min(o.LidnummerTegenstander) As Ander From RndUitsl u Join RndUitsl o On o.Lidnummer = u.LidnummerTegenstander "
            "And o.Groep = u.Groep And o.Ronde = u.Ronde And o.Jaar = u.Jaar And ")
        + Partijsoort(L("o")) + L(" Where u.WedstrijdType = ") + Code(WedstrijdType::Oneven) + L(" And u.Jaar = :Jaar And ")
        + IsLid(L("u.LidnummerTegenstander")) + L(" And ") + IsLid(L("o.LidnummerTegenstander"))
        + L(" And o.LidnummerTegenstander <> u.Lidnummer Group By u.Lidnummer, u.Groep, u.Ronde) x");
}

// An announced absence of the season: its key, the member's name, the round and the competition.
QString Afwezigheid()
{
    return L("Select a.Groep, a.Ronde, a.Lidnummer, ") + Naam(L("a.Lidnummer")) + L(", a.Ronde, ") + Competitie(L("a")) + L(", ");
}

// An announced absence is of a kind the vocabulary gives an absence (an external game, apologies, a bye, an
// exemption, an own reason's code) or none (0 or below, or empty).
QString OnbekendeAfwezigheid()
{
    return Afwezigheid() + L("a.Reden, ") + AfwezigBron(L("a")) + L(" As Regelbron From AfwRonden a Where a.Jaar = :Jaar And Coalesce(a.Reden, ")
        + QString::number(GeenAfwReden) + L(") > ") + QString::number(GeenAfwReden) + L(" And a.Reden Not In ")
        + In({WedstrijdType::Extern, WedstrijdType::Afgezegd, WedstrijdType::Oneven, WedstrijdType::Vrijgesteld}) + L(" And Not ")
        + IsEigenReden(L("a.Reden"));
}

// An absence announced for an own reason is for one its competition has.
QString AfwezigheidZonderReden()
{
    return Afwezigheid() + L("a.Reden - ") + QString::number(EigenRedenBasis) + L(", ") + AfwezigBron(L("a"))
        + L(" As Regelbron From AfwRonden a Where a.Jaar = :Jaar And ") + IsEigenReden(L("a.Reden")) + L(" And Not ")
        + HeeftEigenReden(L("a"), L("a.Reden"));
}

// The kinds of breach of both sides of a game after the one of a side missing (BeideKanten).
constexpr tekst::Bericht PartijSoorten[] = {bericht::KleurenGelijk, bericht::UitslagenOneens};

// The rules over the season's many result rows and pairing lines with their quick proofs (bewijzen.h).
Regelboek CompetitieBoek()
{
    Regelboek b;
    b.Voeg({"UitslagPastNiet", bericht::UitslagPastNiet, nullptr, 4, {}, &bewijs::UitslagPastNiet, &ScoreVanSoort}, UitslagPastNiet());
    b.Voeg({"BeideKanten", bericht::PartijZonderTegenzijde, nullptr, 4, PartijSoorten, &bewijs::BeideKanten}, BeideKanten());
    b.Voeg({"EenUitslagPerRonde", bericht::EenUitslagPerRonde, nullptr, 3, {}, &bewijs::EenUitslagPerRonde}, EenUitslagPerRonde());
    b.Voeg({"UitslagZonderDeelnemer", bericht::UitslagZonderDeelnemer, nullptr, 2, {}, &bewijs::UitslagZonderDeelnemer},
           UitslagZonderDeelnemer());
    b.Voeg({"DeelnemerGeenLid", bericht::DeelnemerGeenLid, nullptr, 2}, DeelnemerGeenLid());
    b.Voeg({"TweemaalIngedeeld", bericht::TweemaalIngedeeld, nullptr, 4, {}, &bewijs::TweemaalIngedeeld}, TweemaalIngedeeld());
    b.Voeg({"IndelingTegenUitslag", bericht::IndelingTegenUitslag, nullptr, 3, {}, &bewijs::IndelingTegenUitslag, &LaatIndelingWeg},
           IndelingTegenUitslag());
    b.Voeg({"RondeBuitenMaximum", bericht::RondeBuitenMaximum, nullptr, 2, {}, &bewijs::RondeBuitenMaximum}, RondeBuitenMaximum());
    b.Voeg({"OnevenMetTegenstander", bericht::OnevenMetTegenstander, nullptr, 3, {}, &bewijs::OnevenMetTegenstander,
            &OnevenZonderTegenstander, "LidnummerTegenstander"},
           OnevenMetTegenstander());
    b.Voeg({"OnbekendeAfwezigheid", bericht::OnbekendeAfwezigheid, nullptr, 3, {}, nullptr, nullptr, "Reden"}, OnbekendeAfwezigheid());
    b.Voeg({"AfwezigheidZonderReden", bericht::AfwezigheidZonderReden, nullptr, 3, {}, nullptr, nullptr, "Reden"}, AfwezigheidZonderReden());
    return b;
}

} // namespace

bool CompetitieBronWeg(db::Database& db, int jaar, const QString& bron)
{
    return LaatSectieRijenWeg(db, jaar, bron, Tabellen);
}

bool CompetitieBronBovenAantal(const QString& bron, int groepen)
{
    const std::vector<SectieRij> rijen = SectieRijen(bron);
    return !rijen.empty() && std::all_of(rijen.begin(), rijen.end(), [groepen](const SectieRij& r) {
        bool getal = false;
        const int groep = r.Waarde(QStringLiteral("Groep")).toInt(&getal);
        return getal && groep > groepen;
    });
}

Regels CompetitieRegels()
{
    static const Regelboek boek = CompetitieBoek();
    return boek.Alle();
}

} // namespace club::invariant
