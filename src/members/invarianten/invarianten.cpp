#include "members/invarianten/invarianten.h"

#include "members/tabellen/dagvansql.h"
#include "members/tabellen/lidmschp.h"
#include "members/tabellen/soortenlid.h"
#include "members/woorden/ledencodes.h"
#include "platform/db/database.h"
#include "tekst/members.h"

#include <QStringList>
#include <algorithm>

namespace club::invariant {

namespace {

namespace bericht = tekst::LedenInvarianten;

// The rows an origin names ("Lid:12,Lid:40", "Periode:7:2020-09-01,Periode:7:2021-01-01"), each as its kind and
// the values after it; nothing when it names rows of another kind.
std::vector<QStringList> BronRijen(const QString& bron)
{
    std::vector<QStringList> rijen;
    for (const QString& deel : bron.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QStringList v = deel.trimmed().split(QLatin1Char(':'));
        // A period's begin is everything after the person, as stored (empty where it has none).
        if (v[0] == QLatin1String("Periode") && v.size() > 3)
            v = QStringList{v[0], v[1], deel.trimmed().section(QLatin1Char(':'), 2)};
        if (!((v[0] == QLatin1String("Lid") && v.size() == 2) || (v[0] == QLatin1String("Periode") && v.size() == 3)))
            return {};
        rijen.push_back(v);
    }
    return rijen;
}

// Leaves out the row `rij` names (BronRijen): a member row of the season, or a period (the values as stored; an
// empty begin names the periods whose begin is empty or none).
void LaatWeg(db::Database& db, int jaar, const QStringList& rij)
{
    if (rij[0] == QLatin1String("Lid"))
        db.exec(QStringLiteral("Delete From Leden Where Jaar = :Jaar And LidNummer = :Lid"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Lid"), rij[1]}});
    else
        db.exec(QStringLiteral("Delete From Lidmschp Where Spelernummer = :Speler And (Begindatum = :Begin Or (:Begin = '' And Begindatum Is Null))"),
                {{QStringLiteral("Speler"), rij[1]}, {QStringLiteral("Begin"), rij[2]}});
}

// A person with two member numbers of one kind in an export keeps the lowest that is no provisional member's: the
// others are left out, with what hangs on them.
bool HoudLaagsteNummer(db::Database& db, int jaar, const Schending& s)
{
    std::vector<QStringList> rijen = BronRijen(s.bron);
    const auto volgorde = [](const QStringList& r) {
        const qint64 n = r[1].toLongLong();
        return std::pair{n < 1, n};
    };
    std::sort(rijen.begin(), rijen.end(), [&](const QStringList& a, const QStringList& b) { return volgorde(a) < volgorde(b); });
    for (size_t i = 1; i < rijen.size(); ++i)
        LaatWeg(db, jaar, rijen[i]);
    return false;
}

// Of two periods of a person that overlap, an export leaves out the later one.
bool LaatLaatstePeriodeWeg(db::Database& db, int jaar, const Schending& s)
{
    const std::vector<QStringList> rijen = BronRijen(s.bron);
    if (!rijen.empty())
        LaatWeg(db, jaar, rijen.back());
    return false;
}

// A person's name as the messages give it: first name, prefix and surname with single blanks.
#define TM_PERSOONSNAAM(s)                                                                                          \
    "trim(replace(coalesce(" s ".Voornaam, '') || ' ' || coalesce(" s ".Voorvoegsel, '') || ' ' || coalesce(" s \
    ".Naam, ''), '  ', ' '))"
// A member as the messages name him: his number, and his name where his person is there.
#define TM_LIDMETNAAM(l, s)                                                                                          \
    "(" l ".LidNummer || case When " s ".Spelernummer Is Null Then '' Else ' (' || " TM_PERSOONSNAAM(s) " || ')' End)"
// A person by name, by number where he is not in the register.
#define TM_PERSOON(s, nr) "coalesce(nullif(" TM_PERSOONSNAAM(s) ", ''), " nr ")"
// A stored date (yyyy-mm-dd) as the program shows it (dd-mm-yyyy).
#define TM_DATUM(d) "(substr(" d ", 9, 2) || '-' || substr(" d ", 6, 2) || '-' || substr(" d ", 1, 4))"
// The end of a period, empty while it runs.
#define TM_EINDE(p) "nullif(" p ".Einddatum, '')"

QString L(const char* s) { return QString::fromUtf8(s); }
// A member row's code as the queries write it: by its name.
template <class Code>
QString Sql(Code c)
{
    return QString::number(int(c));
}

// The codes of the kinds of member, as a list of the kinds' table ("0, 1, 2, 3, 4").
QString SoortenLid()
{
    QStringList codes;
    for (const SoortLidRegel& r : SoortLidTabel)
        codes << Sql(r.code);
    return codes.join(QStringLiteral(", "));
}

// The origin of a breach (its `Regelbron`), for an import to find the line of its document: the rows it names,
// separated by commas, each "Lid:<member number>" or "Periode:<person>:<begin date, yyyy-mm-dd>".
Regelboek LedenBoek()
{
    Regelboek b;
    // A person is a club member of a season under one number, and a tournament player under one: the
    // dialogs offer only persons without such a row, and a tournament player who becomes a member keeps
    // his one row under the new number.
    b.Voeg({"PersoonTweeKeerLid", bericht::PersoonTweeKeerLid, nullptr, 2, {}, nullptr, &HoudLaagsteNummer},
           L("Select l.Spelernummer, coalesce(l.TypeLid, 0), " TM_PERSOONSNAAM("s") ", group_concat(l.LidNummer, ', '), "
             "'Lid:' || group_concat(l.LidNummer, ',Lid:') As Regelbron From Leden l Join Spelers s On s.Spelernummer = l.Spelernummer "
             "Where l.Jaar = :Jaar And coalesce(l.TypeLid, 0) In (")
               + Sql(TypeLid::Clublid) + L(", ") + Sql(TypeLid::Toernooispeler)
               + L(") Group By l.Spelernummer, coalesce(l.TypeLid, 0) Having Count(*) > 1"));
    // The kinds of a member are the program's words (SoortLid, Soort2Lid, TypeLid).
    b.Voeg({"OnbekendeSoortLid", bericht::OnbekendeSoortLid, nullptr},
           L("Select l.LidNummer, " TM_LIDMETNAAM("l", "s") ", coalesce(l.SoortLid, 0), coalesce(l.Soort2Lid, 0), "
             "coalesce(l.TypeLid, 0), 'Lid:' || l.LidNummer As Regelbron From Leden l Left Join Spelers s On s.Spelernummer = l.Spelernummer "
             "Where l.Jaar = :Jaar And (coalesce(l.SoortLid, 0) Not In (")
               + SoortenLid() + L(") Or coalesce(l.Soort2Lid, 0) Not Between ")
               + Sql(Soort2Lid::Hoofdlid) + L(" And ") + Sql(Soort2Lid::Gezinslid) + L(" Or coalesce(l.TypeLid, 0) Not Between ")
               + Sql(TypeLid::Clublid) + L(" And ") + Sql(TypeLid::Team) + L(")"));
    // A member row other than a team's is of a person of the register: removing a person removes his member rows
    // (the member document carries a member with his person; without it he names nobody a file could bring).
    b.Voeg({"LidZonderPersoon", bericht::LidZonderPersoon, nullptr},
           L("Select l.LidNummer, l.LidNummer, coalesce(l.Spelernummer, 0), 'Lid:' || l.LidNummer As Regelbron From Leden l "
             "Where l.Jaar = :Jaar And coalesce(l.TypeLid, 0) <> ")
               + Sql(TypeLid::Team) + L(" And Not Exists (Select 1 From Spelers s Where s.Spelernummer = l.Spelernummer)"));
    // A team's member row stands for a team of the team competitions.
    b.Voeg({"TeamlidZonderTeam", bericht::TeamlidZonderTeam, nullptr},
           L("Select l.LidNummer, l.LidNummer, coalesce(l.Teamnummer, 0), 'Lid:' || l.LidNummer As Regelbron From Leden l "
             "Where l.Jaar = :Jaar And l.TypeLid = ")
               + Sql(TypeLid::Team) + L(" And Not Exists (Select 1 From CompetitieTeams t Where t.Teamnummer = l.Teamnummer)"));
    // The periods are compared by the days they name (DagVanSql), as the member document carries them: a begin or end
    // with a time part after its date (old data) is that day.
    const QString begin = DagVanSql(L("p.Begindatum")), einde = DagVanSql(L("p.Einddatum"));
    const QString aBegin = DagVanSql(L("a.Begindatum")), aEinde = DagVanSql(L("a.Einddatum")), bBegin = DagVanSql(L("b.Begindatum"));
    // A period begins on a day: the dialogs store none without its begin date, and the member document, which keys a
    // period by it, has none to write (its import refuses an empty one). Old data can hold one without, or with a
    // text no date reads from; the export leaves it out, before the rules below compare its begin with others.
    b.Voeg({"PeriodeZonderBegin", bericht::PeriodeZonderBegin, nullptr, 2},
           L("Select p.Spelernummer, coalesce(p.Begindatum, ''), " TM_PERSOON("s", "p.Spelernummer") ", "
             "'Periode:' || p.Spelernummer || ':' || coalesce(p.Begindatum, '') As Regelbron From Lidmschp p "
             "Left Join Spelers s On s.Spelernummer = p.Spelernummer Where ")
               + begin + L(" Is Null"));
    // A period ends on a day, or runs (no end date, or an empty one): the dialogs store no other end. Old data can
    // hold a text no date reads from, which the member document, whose empty end is a period that runs, cannot
    // write: written empty it would open a period that ended. The export leaves it out, before the rules below
    // compare it with the person's other periods as one that runs.
    b.Voeg({"PeriodeEindeGeenDatum", bericht::PeriodeEindeGeenDatum, nullptr, 2},
           L("Select p.Spelernummer, coalesce(p.Begindatum, ''), " TM_PERSOON("s", "p.Spelernummer") ", " TM_DATUM("p.Begindatum") ", "
             "p.Einddatum, 'Periode:' || p.Spelernummer || ':' || coalesce(p.Begindatum, '') As Regelbron From Lidmschp p "
             "Left Join Spelers s On s.Spelernummer = p.Spelernummer Where " TM_EINDE("p") " Is Not Null And ")
               + einde + L(" Is Null"));
    // The periods of one person follow each other: the dialogs refuse a period that shares a day with
    // another one or ends before it begins. Two that begin on one day (one with a time part) share it.
    b.Voeg({"PeriodenOverlappen", bericht::PeriodenOverlappen, nullptr, 3, {}, nullptr, &LaatLaatstePeriodeWeg},
           L("Select a.Spelernummer, a.Begindatum, b.Begindatum, " TM_PERSOON("s", "a.Spelernummer") ", "
             TM_DATUM("a.Begindatum") ", " TM_DATUM("b.Begindatum") ", "
             "'Periode:' || a.Spelernummer || ':' || a.Begindatum || ',Periode:' || b.Spelernummer || ':' || b.Begindatum As Regelbron "
             "From Lidmschp a Join Lidmschp b On b.Spelernummer = a.Spelernummer And (")
               + bBegin + L(" > ") + aBegin + L(" Or (") + bBegin + L(" = ") + aBegin
               + L(" And b.Begindatum > a.Begindatum)) Left Join Spelers s On s.Spelernummer = a.Spelernummer Where ") + aEinde
               + L(" Is Null Or ") + aEinde + L(" >= ") + bBegin);
    b.Voeg({"PeriodeEindigtVoorBegin", bericht::PeriodeEindigtVoorBegin, nullptr, 2},
           L("Select p.Spelernummer, p.Begindatum, " TM_PERSOON("s", "p.Spelernummer") ", " TM_DATUM("p.Begindatum") ", "
             TM_DATUM("p.Einddatum") ", 'Periode:' || p.Spelernummer || ':' || p.Begindatum As Regelbron From Lidmschp p "
             "Left Join Spelers s On s.Spelernummer = p.Spelernummer Where ")
               + einde + L(" < ") + begin);
    // A period is of a person of the register: removing a person removes his periods.
    b.Voeg({"PeriodeZonderPersoon", bericht::PeriodeZonderPersoon, nullptr, 2},
           L("Select p.Spelernummer, p.Begindatum, p.Spelernummer, " TM_DATUM("p.Begindatum") ", "
             "'Periode:' || p.Spelernummer || ':' || p.Begindatum As Regelbron From Lidmschp p "
             "Where Not Exists (Select 1 From Spelers s Where s.Spelernummer = p.Spelernummer)"));
    return b;
}

#undef TM_PERSOONSNAAM
#undef TM_LIDMETNAAM
#undef TM_PERSOON
#undef TM_DATUM
#undef TM_EINDE

} // namespace

Regels LedenRegels()
{
    static const Regelboek boek = LedenBoek();
    return boek.Alle();
}

bool LedenBronWeg(db::Database& db, int jaar, const QString& bron)
{
    const std::vector<QStringList> rijen = BronRijen(bron);
    for (const QStringList& rij : rijen)
        LaatWeg(db, jaar, rij);
    return !rijen.empty();
}

bool LedenBronVanSeizoen(db::Database& db, int jaar, const QString& bron)
{
    const std::vector<QStringList> rijen = BronRijen(bron);
    return std::any_of(rijen.begin(), rijen.end(), [&](const QStringList& rij) {
        if (rij[0] == QLatin1String("Lid"))
            return db.scalar(QStringLiteral("Select Count(*) From Leden Where Jaar = :Jaar And LidNummer = :Lid"),
                             {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Lid"), rij[1]}})
                       .toInt()
                > 0;
        return db.scalar(QStringLiteral("Select Count(*) From Leden Where Jaar = :Jaar And Spelernummer = :Speler And TypeLid = ")
                             + Sql(TypeLid::Clublid),
                         {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Speler"), rij[1]}})
                   .toInt()
            > 0;
    });
}

} // namespace club::invariant
