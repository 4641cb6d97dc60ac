#include "competition/invarianten/invarianten.h"

#include "competition/woorden/competitiecodes.h"
#include "members/tabellen/leden.h"
#include "tekst/competitieregels.h"

#include <QByteArray>
#include <QStringList>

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
        + L(" Or (u.WedstrijdType > ") + QString::number(EigenRedenBasis) + L(" And u.WedstrijdType <= ")
        + QString::number(EigenRedenCode(LaatsteEigenReden)) + L(" And ") + score + L(" = ") + Code(Uitslagscore::Verlies)
        + L(" And Exists (Select 1 From AfwReden r Where r.Jaar = u.Jaar And r.Groep = u.Groep And r.RedenNr = u.WedstrijdType - ")
        + QString::number(EigenRedenBasis) + L(")))");
}

// Both sides of a game are stored: a game (or default result) against a member has that member's row of the
// same round naming him back.
QString PartijZonderTegenzijde()
{
    return L("Select u.Groep, u.Ronde, u.Lidnummer, u.WedstrijdType, ") + Naam(L("u.Lidnummer")) + L(", ")
        + Naam(L("u.LidnummerTegenstander")) + L(", u.Ronde, ") + Competitie(L("u")) + L(", ") + UitslagBron(L("u"))
        + L(" As Regelbron From RndUitsl u Where u.Jaar = :Jaar And ") + Partijsoort(L("u")) + L(" And ")
        + IsLid(L("u.LidnummerTegenstander"))
        + L(" And Not Exists (Select 1 From RndUitsl o Where o.Lidnummer = u.LidnummerTegenstander And o.Groep = u.Groep "
            "And o.Ronde = u.Ronde And ")
        + Partijsoort(L("o")) + L(" And o.LidnummerTegenstander = u.Lidnummer And o.Lidnummer <> u.Lidnummer And o.Jaar = u.Jaar)");
}

// The two sides of one game, each naming the other (reported once, from the lower member number).
QString BeideZijden(const QString& waar)
{
    return L("Select u.Groep, u.Ronde, u.Lidnummer, o.Lidnummer, ") + Naam(L("u.Lidnummer")) + L(", ") + Naam(L("o.Lidnummer"))
        + L(", u.Ronde, ") + Competitie(L("u")) + L(", ") + UitslagBron(L("u")) + L(" || ';' || ") + UitslagBron(L("o"))
        + L(" As Regelbron From RndUitsl u Join RndUitsl o On o.Lidnummer = u.LidnummerTegenstander And o.Groep = u.Groep "
            "And o.Ronde = u.Ronde And ")
        + Partijsoort(L("o")) + L(" And o.LidnummerTegenstander = u.Lidnummer And o.Jaar = u.Jaar Where u.Jaar = :Jaar And ")
        + Partijsoort(L("u")) + L(" And u.Lidnummer < o.Lidnummer And (") + waar + L(")");
}

// One of them white, the other black.
QString KleurenGelijk()
{
    return BeideZijden(L("Coalesce(Upper(u.Kleur), '') Not In ('W', 'Z') Or Coalesce(Upper(o.Kleur), '') Not In ('W', 'Z') "
                         "Or Upper(u.Kleur) = Upper(o.Kleur)"));
}

// A played game on both sides or a default result on both (never both won by default); a played game with
// the same state on both sides (no result yet, adjourned) and, with a result, scores that add up to a win.
QString UitslagenOneens()
{
    const QString partij = Code(WedstrijdType::Partij), gewonnen = Code(WedstrijdType::ReglementairGewonnen);
    return BeideZijden(L("(u.WedstrijdType = ") + partij + L(") <> (o.WedstrijdType = ") + partij + L(")")
                       + L(" Or (u.WedstrijdType = ") + gewonnen + L(" And o.WedstrijdType = ") + gewonnen + L(")")
                       + L(" Or (u.WedstrijdType = ") + partij + L(" And (") + Waar(L("u.GeenUitslag")) + L(" <> ") + Waar(L("o.GeenUitslag"))
                       + L(" Or ") + Waar(L("u.Afgebroken")) + L(" <> ") + Waar(L("o.Afgebroken")) + L(" Or (Not ")
                       + Waar(L("u.GeenUitslag")) + L(" And Coalesce(u.Score, 0) + Coalesce(o.Score, 0) <> ") + Code(Uitslagscore::Winst)
                       + L(")))"));
}

// One game, bye or absence per player, round and competition (and, by the key, one external game).
QString EenUitslagPerRonde()
{
    return L("Select u.Groep, u.Ronde, u.Lidnummer, ") + Naam(L("u.Lidnummer")) + L(", u.Ronde, ") + Competitie(L("u"))
        + L(", Group_Concat(") + UitslagBron(L("u")) + L(", ';') As Regelbron From RndUitsl u Where u.Jaar = :Jaar And u.WedstrijdType <> ")
        + Code(WedstrijdType::Extern) + L(" Group By u.Groep, u.Ronde, u.Lidnummer Having Count(*) > 1");
}

// A result is a participant's: a participant with results is never removed from his competition.
QString UitslagZonderDeelnemer()
{
    return L("Select u.Groep, u.Lidnummer, ") + Naam(L("u.Lidnummer")) + L(", ") + Competitie(L("u")) + L(", Group_Concat(")
        + UitslagBron(L("u")) + L(", ';') As Regelbron From RndUitsl u Where u.Jaar = :Jaar "
                                  "And Not Exists (Select 1 From LedenGrp d Where d.LidNummer = u.Lidnummer And d.Groep = u.Groep) "
                                  "Group By u.Groep, u.Lidnummer");
}

// A participant is a member of the season (a club member, a tournament player or a team's member row).
QString DeelnemerGeenLid()
{
    return L("Select d.Groep, d.LidNummer, d.LidNummer, ") + Competitie(L("d")) + L(" From LedenGrp d Where d.Jaar = :Jaar "
                                                                                 "And Not Exists (Select 1 From ")
        + LedenTabel(L("l")) + L(" Where l.LidNummer = d.LidNummer And l.Jaar = d.Jaar)");
}

// A member stands on one line of a round's pairing (one external line beside it where both are allowed).
QString TweemaalIngedeeld()
{
    const QString extern_ = Code(WedstrijdType::Extern);
    return L("Select x.Groep, x.Ronde, x.Lid, x.Extern, ") + Naam(L("x.Lid")) + L(", x.Ronde, ") + Competitie(L("x"))
        + L(", Group_Concat(") + IndelingBron(L("x")) + L(", ';') As Regelbron From (")
        + L("Select Jaar, Groep, Ronde, Nr, LidNummerWitSpeler As Lid, WedstrijdType = ") + extern_
        + L(" As Extern From Indeling Where Jaar = :Jaar Union All ")
        + L("Select Jaar, Groep, Ronde, Nr, LidNummerZwartSpeler, WedstrijdType = ") + extern_
        + L(" From Indeling Where Jaar = :Jaar) x Where ") + IsLid(L("x.Lid"))
        + L(" Group By x.Groep, x.Ronde, x.Lid, x.Extern Having Count(*) > 1");
}

// Where a round has both a pairing and results, they agree: a member paired for a game played that game
// (or had its default result) against his opponent in his colour; a member on a line of his own has the
// result of its kind.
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
        + L(" Then 'W' Else 'Z' End Else u.WedstrijdType = i.WedstrijdType End, 0)");
}

// A competition's results, pairings and announced absences lie in its rounds: from 1 to its maximum, when
// it has one (the season settings refuse a maximum below them; a lower maximum drops the absences beyond).
QString RondeBuitenMaximum()
{
    return L("Select x.Groep, x.Ronde, ") + Competitie(L("x")) + L(", x.Ronde, g.MaxAantalRonden, Group_Concat(x.Bron, ';') As Regelbron ")
        + L("From (Select Jaar, Groep, Ronde, ") + UitslagBron(L("RndUitsl")) + L(" As Bron From RndUitsl Where Jaar = :Jaar Union All ")
        + L("Select Jaar, Groep, Ronde, ") + IndelingBron(L("Indeling")) + L(" From Indeling Where Jaar = :Jaar Union All ")
        + L("Select Jaar, Groep, Ronde, ") + AfwezigBron(L("AfwRonden")) + L(" From AfwRonden Where Jaar = :Jaar) x ")
        + L("Join Groepgeg g On g.Jaar = x.Jaar And g.Groep = x.Groep Where x.Ronde < 1 Or (g.MaxAantalRonden > 0 "
            "And x.Ronde > g.MaxAantalRonden) Group By x.Groep, x.Ronde");
}

// The rules with their queries, made once: the texts outlive every rule that points into them.
struct Regelboek {
    std::vector<QByteArray> teksten;
    std::vector<Invariant> regels;

    void Voeg(const char* naam, tekst::Bericht b, const QString& sql, int sleutel)
    {
        teksten.push_back(sql.toUtf8());
        regels.push_back({naam, b, nullptr, sleutel});
    }
    Regelboek()
    {
        Voeg("UitslagPastNiet", bericht::UitslagPastNiet, UitslagPastNiet(), 4);
        Voeg("PartijZonderTegenzijde", bericht::PartijZonderTegenzijde, PartijZonderTegenzijde(), 4);
        Voeg("KleurenGelijk", bericht::KleurenGelijk, KleurenGelijk(), 4);
        Voeg("UitslagenOneens", bericht::UitslagenOneens, UitslagenOneens(), 4);
        Voeg("EenUitslagPerRonde", bericht::EenUitslagPerRonde, EenUitslagPerRonde(), 3);
        Voeg("UitslagZonderDeelnemer", bericht::UitslagZonderDeelnemer, UitslagZonderDeelnemer(), 2);
        Voeg("DeelnemerGeenLid", bericht::DeelnemerGeenLid, DeelnemerGeenLid(), 2);
        Voeg("TweemaalIngedeeld", bericht::TweemaalIngedeeld, TweemaalIngedeeld(), 4);
        Voeg("IndelingTegenUitslag", bericht::IndelingTegenUitslag, IndelingTegenUitslag(), 3);
        Voeg("RondeBuitenMaximum", bericht::RondeBuitenMaximum, RondeBuitenMaximum(), 2);
        for (size_t i = 0; i < regels.size(); ++i)
            regels[i].sql = teksten[i].constData();
    }
};

const Regelboek& Boek()
{
    static const Regelboek boek;
    return boek;
}

} // namespace

Regels CompetitieRegels()
{
    Regels r;
    for (const Invariant& i : Boek().regels)
        r.push_back(&i);
    return r;
}

} // namespace club::invariant
