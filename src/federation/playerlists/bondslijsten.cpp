/*
 * Turns federation player and board rows into list descriptions for the list kit. The read
 * functions fetch rows of the selected season, the filter functions pick and order players from
 * them, and a list builder then writes the rows as text cells into a Rijen object, which
 * Beschrijving joins to columns and titles. SchakelaarsVan derives from the season's settings
 * which columns show; a hidden column keeps its place with width 0, so cells, headings and columns
 * of a list must stay equal in number and order. The ranking builders do not sort, so they rely on
 * the order their filter function gave.
 */
#include "bondslijsten.h"

#include "app/listkit/filenames.h"
#include "members/woorden/ledencodes.h"
#include "federation/players/engine/herberekening.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <memory>

namespace club::bondslijsten {

using bond::BondsSpelerRij;

namespace {

// Rows in memory, with what paper shows when it differs and which rows the files leave out.
class Rijen : public listkit::RowSource {
public:
    // Filled by position in braces throughout, so a new or moved member changes the meaning of
    // those initialisers. `afdruk` is used whole or not at all: when it holds anything, it must
    // have a text for each column.
    struct Rij {
        QStringList cellen;
        QStringList afdruk; // empty: the cells
        QString subgroep;
        bool inBestand = true; // written to the text and HTML files
    };
    // Filled by the builder before the description goes out; the description then shares
    // ownership, so the rows outlive the builder function.
    std::vector<Rij> rijen;

    int rowCount() const override { return int(rijen.size()); }
    QString cell(int row, int column, listkit::Output output) const override
    {
        // The row number is not checked and must be below rowCount(). A column past the end of a
        // row gives an empty text instead, so a row may be shorter than the column list.
        const Rij& r = rijen[size_t(row)];
        const QStringList& c = output == listkit::Output::Print && !r.afdruk.isEmpty() ? r.afdruk : r.cellen;
        return column < c.size() ? c[column] : QString();
    }
    QString subgroup(int row) const override { return rijen[size_t(row)].subgroep; }
    bool inOutput(int row, listkit::Output output) const override
    {
        // Print takes each row. Another output that asks is refused the rows with `inBestand`
        // false, such as players without games and the totals row of the round overview.
        return output == listkit::Output::Print || rijen[size_t(row)].inBestand;
    }
};

// The prefix goes behind the first name, so the surname column starts with the surname itself:
// "Jan" and "van" give "Jan van". Without a prefix no blank is left at the end.
QString MetVoorvoegsel(const QString& voornaam, const QString& voorvoegsel)
{
    return voorvoegsel.isEmpty() ? voornaam : voornaam + QLatin1Char(' ') + voorvoegsel;
}

// An exact comparison: 0.5 has floor 0 and so a fraction, 2.0 has none. A negative value works
// too, as -0.5 has floor -1.
bool HeeftBreuk(double v)
{
    return v != std::floor(v);
}

// The headings of a list: the dialog's (from the text table) where it gave them all, else the Dutch ones.
QStringList Koppen(const LijstKop& kop, const QStringList& nl)
{
    // All or nothing: one heading short and the whole list falls back to Dutch, while surplus
    // headings are cut off. The result therefore has as many entries as `nl`, which the callers
    // count on when they index it.
    return kop.koppen.size() >= nl.size() ? kop.koppen.mid(0, nl.size()) : nl;
}

// The part all lists share. It starts each list with the Person print kind and one text heading
// line, the title and subtitle with a blank between; callers set what differs on the returned
// description.
listkit::ListDescription Beschrijving(std::vector<listkit::Column> kolommen, std::shared_ptr<Rijen> bron, const LijstKop& kop)
{
    listkit::ListDescription d;
    d.columns = std::move(kolommen);
    d.rows = std::move(bron);
    d.title = kop.titel;
    d.subtitle = kop.subtitel;
    d.textHeading = {kop.subtitel.isEmpty() ? kop.titel : kop.titel + QLatin1Char(' ') + kop.subtitel};
    d.textEmptyLineAfterColumnHeadings = true;
    d.print.kind = listkit::PrintKind::Person;
    d.labels = kop.labels;
    d.baseFileName = kop.basisnaam;
    return d;
}

// Pads to three characters, so 7 becomes two blanks and "7". A number of four digits is not cut
// and comes out wider.
QString Aantal(int n)
{
    return QString::number(n).rightJustified(3);
}

// The decimals come from the season and not from the value, so a whole total in a list with half
// points is also written with a decimal and the column lines up.
QString Punten(double v, const Schakelaars& s, const FormatSettings& fmt)
{
    return FloatToStrF(v, FloatFormat::Fixed, 4, s.cijfersPunten, fmt);
}

// The own-team percentage of `halvePunten` in `partijen` games, rounded as the player's figures round it.
QString EigenPerc(int halvePunten, int partijen)
{
    // The rounding is left to the engine, so the lists cannot drift from the stored figures. Where
    // it gives no percentage, a dash of the same three characters fills the column.
    const std::optional<int> p = bond::motor::EigenTeamProcent(halvePunten, partijen);
    return p ? QString::number(*p).rightJustified(3) : QStringLiteral("  -");
}

// Looks at the rank alone. Players of equal rank compare as equal, so the sort that uses this must
// be stable to keep them in the order they were read.
bool OpRang(const BondsSpelerRij& a, const BondsSpelerRij& b)
{
    return a.RangNummerExtern < b.RangNummerExtern;
}

// The columns of a ranking list: rank and names, the team columns of the given widths (hidden
// without them), the own-team games and points, the three percentages and the adjourned games.
std::vector<listkit::Column> RangKolommen(const QStringList& k, const std::vector<int>& teamBreedtes, const Schakelaars& s,
                                          const LijstKop& kop)
{
    using listkit::Alignment;
    // Both name columns have a minimum width, whatever the dialog gives, and one extra position.
    // With the default widths of 9 each becomes 10.
    std::vector<listkit::Column> c{{k[0], 4, Alignment::Right},
                                   {k[1], std::max(8, kop.BreedteVoornaam) + 1},
                                   {k[2], std::max(4, kop.BreedteNaam) + 1}};
    // Walks the headings in step with the columns, from the first one after rank and names. Four
    // team widths use headings 3 to 6, the five fixed columns 7 to 11 and the adjourned games 12,
    // so `k` needs 13 entries; with three team widths it needs 12.
    int i = 3;
    for (int breedte : teamBreedtes)
        c.push_back({k[i++], s.teamKolommen ? breedte : 0, Alignment::Right});
    // In order: own-team games, own-team points, then the percentages with white, with black and
    // in total.
    for (int breedte : {7, 7, 8, 8, 6})
        c.push_back({k[i++], breedte, Alignment::Right});
    // Hidden by width 0 rather than left out, because the rows carry a cell for it in either case.
    c.push_back({k[i], s.afgebroken ? 4 : 0, Alignment::Right});
    return c;
}

} // namespace

// With one team and no sorting on own-team games, the team columns are off and the percentages
// come from own-team games. With three teams and no such sorting it is the other way round.
// Sorting on own-team games switches both on, whatever the number of teams.
Schakelaars SchakelaarsVan(const TJaargeg& j)
{
    Schakelaars s;
    const bool eigenTeam = j.SorterenBondsPartijen == TSorterenBondsPartijen::OpEigenTeamPartijen;
    s.teamKolommen = j.AantalTeams > 1 || eigenTeam;
    s.eigenTeamPerc = j.AantalTeams <= 1 || eigenTeam;
    s.afgebroken = j.ExternAfbrekenToegestaan;
    // One value with a fraction is enough for all points to get a decimal: 1, 0.5 and 0 give 1,
    // while 2, 1 and 0 give 0.
    s.cijfersPunten = HeeftBreuk(j.PuntenWinstExtSpeler) || HeeftBreuk(j.PuntenRemiseExtSpeler) || HeeftBreuk(j.PuntenVerliesExtSpeler) ? 1 : 0;
    return s;
}

bool SpeeltBondscompetitie(const BondsSpelerRij& r, const TJaargeg& j)
{
    return r.SpeeltExtern || j.NietBondsledenExtern;
}

Percentages EigenTeamPercentages(const BondsSpelerRij& r)
{
    // Games with black are not stored but follow as the remainder: 5 own-team games of which 3
    // with white leave 2. The scores are in half points, so a score of 3 from those 2 games is 75
    // percent.
    const int wit = r.stat.AantalMetWitEigenTeam, zwart = r.stat.AantalVoorEigenTeam - r.stat.AantalMetWitEigenTeam;
    Percentages p;
    p.wit = EigenPerc(r.stat.ScoreMetWitEigenTeam, wit);
    p.zwart = EigenPerc(r.stat.ScoreMetZwartEigenTeam, zwart);
    p.totaal = EigenPerc(r.stat.ScoreMetWitEigenTeam + r.stat.ScoreMetZwartEigenTeam, r.stat.AantalVoorEigenTeam);
    return p;
}

Percentages AllePartijenPercentages(const BondsSpelerRij& r, const TJaargeg& j)
{
    // Guards the divisions below: both the win points and the number of games have to be above
    // zero, or the maximum they are divided by would be zero.
    if (!(j.PuntenWinstExtSpeler > 0) || r.stat.AantalPartijenExtern <= 0)
        return {QStringLiteral(" -"), QStringLiteral(" -"), QStringLiteral(" -")};
    // The points a player would have had by winning all his games. White and black are both
    // measured against this total and not against the games of their own colour. With 4 games at 1
    // point, a win and a draw with white give 1.5 of 4, so 37.5, and two wins with black give
    // 50.0; the total is 87.5.
    const double M = r.stat.AantalPartijenExtern * j.PuntenWinstExtSpeler;
    auto perc = [](double v) { return QString::number(v, 'f', 1).rightJustified(5); };
    const double wit = r.stat.AantalWinstMetWitExt * j.PuntenWinstExtSpeler + r.stat.AantalRemiseMetWitExt * j.PuntenRemiseExtSpeler
        + r.stat.AantalVerliesMetWitExt * j.PuntenVerliesExtSpeler;
    const double zwart = r.stat.AantalWinstMetZwartExt * j.PuntenWinstExtSpeler + r.stat.AantalRemiseMetZwartExt * j.PuntenRemiseExtSpeler
        + r.stat.AantalVerliesMetZwartExt * j.PuntenVerliesExtSpeler;
    return {perc(wit * 100 / M), perc(zwart * 100 / M), perc(r.stat.TotaalExtern * 100 / M)};
}

// ---- What the lists read -------------------------------------------------------------------------

std::vector<BondsSpelerRij> SeizoensSpelers(const Omgeving& kern, bool ookZonderBondsrij)
{
    // The season is the one selected at the moment of the call; rows read earlier do not follow a
    // later change of season. ToeTeVoegen needs a read with `ookZonderBondsrij` true, since it
    // keeps only members without a federation row.
    return bond::LeesBondsSpelers(kern.db, kern.sel.HuidigJaar, ookZonderBondsrij);
}

std::map<int, std::map<int, int>> PartijenPerTeam(const Omgeving& kern)
{
    return bond::LeesPartijenPerTeam(kern.db, kern.sel.HuidigJaar);
}

std::vector<bond::BordMetNaam> BordRijen(const Omgeving& kern, bond::BordKeuze keuze)
{
    return bond::LeesBordRijen(kern.db, kern.sel.HuidigJaar, keuze);
}

std::vector<bond::BordMetNaam> TeamBorden(const Omgeving& kern, int team, int ronde)
{
    return bond::LeesTeamBorden(kern.db, kern.sel.HuidigJaar, team, ronde);
}

std::vector<bond::BordMetNaam> LidBorden(const Omgeving& kern, int lid)
{
    return bond::LeesLidBorden(kern.db, kern.sel.HuidigJaar, lid);
}

// ---- The register --------------------------------------------------------------------------------

std::vector<BondsSpelerRij> RegisterSpelers(const std::vector<BondsSpelerRij>& alle, const TJaargeg& j)
{
    // Picks without sorting, so the order of the register is that of the read. The test on
    // `heeftBondsrij` matters when `alle` was read with the members who have no federation row
    // yet.
    std::vector<BondsSpelerRij> uit;
    for (const BondsSpelerRij& r : alle)
        if (r.TypeLid == TypeLid::Clublid && r.heeftBondsrij && SpeeltBondscompetitie(r, j))
            uit.push_back(r);
    return uit;
}

std::vector<BondsSpelerRij> ToeTeVoegen(const std::vector<BondsSpelerRij>& alle)
{
    // Looks at the member's own mark and not at SpeeltBondscompetitie: a season that lets unmarked
    // members play does not by itself offer them all for the register.
    std::vector<BondsSpelerRij> uit;
    for (const BondsSpelerRij& r : alle)
        if (!r.heeftBondsrij && r.SpeeltExtern && !r.Opgezegd)
            uit.push_back(r);
    return uit;
}

listkit::ListDescription RegisterLijst(const std::vector<BondsSpelerRij>& rijen, const LijstKop& kop)
{
    auto bron = std::make_shared<Rijen>();
    for (const BondsSpelerRij& r : rijen)
        bron->rijen.push_back({{MetVoorvoegsel(r.Voornaam, r.Voorvoegsel), r.Naam, r.Adres, r.Plaats, r.Bondsnummer,
                                QString::number(r.TeamBond), QString::number(r.TeamClub)},
                               {},
                               {},
                               true});
    const QStringList k = Koppen(kop, {"Voornaam", "Naam", "Adres", "Plaats", "Bondsnr", "TeamBond", "TeamClub"});
    // The heading sets a minimum: with a name width of 6, the eight characters of "Voornaam" still
    // give a column of 9.
    const int voornaam = std::max<int>(kop.BreedteVoornaam, int(k[0].size())) + 1;
    const int naam = std::max<int>(kop.BreedteNaam, int(k[1].size())) + 1;
    using listkit::Alignment;
    return Beschrijving({{k[0], voornaam},
                         {k[1], naam},
                         {k[2], 30},
                         {k[3], 20},
                         {k[4], 8, Alignment::Right},
                         {k[5], 8, Alignment::Right},
                         {k[6], 8, Alignment::Right}},
                        bron, kop);
}

// ---- The ranking list ----------------------------------------------------------------------------

std::vector<BondsSpelerRij> RanglijstSpelers(const std::vector<BondsSpelerRij>& alle, const TJaargeg& j)
{
    std::vector<BondsSpelerRij> uit;
    for (const BondsSpelerRij& r : alle)
        if (r.heeftStand && SpeeltBondscompetitie(r, j))
            uit.push_back(r);
    // Stable, so players who share a rank stay in the order of the read.
    std::stable_sort(uit.begin(), uit.end(), OpRang);
    return uit;
}

listkit::ListDescription Ranglijst(const std::vector<BondsSpelerRij>& rijen, const TJaargeg& j, const FormatSettings& fmt,
                                   const LijstKop& kop)
{
    const Schakelaars s = SchakelaarsVan(j);
    auto bron = std::make_shared<Rijen>();
    for (const BondsSpelerRij& r : rijen) {
        // The two sources differ in form as well: whole numbers from the own-team games, one
        // decimal from all games. The choice is made by season, so one list never mixes them.
        const Percentages p = s.eigenTeamPerc ? EigenTeamPercentages(r) : AllePartijenPercentages(r, j);
        QStringList c{Aantal(r.RangNummerExtern), MetVoorvoegsel(r.Voornaam, r.Voorvoegsel), r.Naam, QString::number(r.TeamClub),
                      QString::number(r.TeamBond), Aantal(r.stat.AantalPartijenExtern), Punten(r.stat.TotaalExtern, s, fmt),
                      Aantal(r.stat.AantalVoorEigenTeam), Punten(r.stat.TotaalEigenTeam, s, fmt), p.wit, p.zwart, p.totaal,
                      s.afgebroken ? (r.stat.AantalAfgebrokenExtern >= 1 ? QString::number(r.stat.AantalAfgebrokenExtern) : QStringLiteral("-")) : QString()};
        // Paper leaves an adjourned count of none empty.
        QStringList afdruk = c;
        // Index 12 is the last cell, the adjourned games. A cell added or removed before it moves
        // this index, and also the count of seven columns used for the label below.
        if (r.stat.AantalAfgebrokenExtern < 1)
            afdruk[12] = QString();
        bron->rijen.push_back({c, afdruk, {}, r.stat.AantalPartijenExtern > 0});
    }
    const QStringList k = Koppen(kop, {"Nr", "VoorNaam", "Naam", "Team", "Bond", "Aantal", "Punten", "Aantal", "Punten", "Perc Wit",
                                       "Perc Zwt", "Perc", "Afg"});
    // The four widths are for club team, federation team, all games and all points; these are the
    // columns that disappear together.
    listkit::ListDescription d = Beschrijving(RangKolommen(k, {5, 5, 7, 7}, s, kop), bron, kop);
    // The label stands over the own-team columns: past the first seven and their separating blanks.
    if (s.teamKolommen && !kop.eigenTeamLabel.isEmpty()) {
        // Adds up the real column widths plus one separating blank each. With the default name
        // widths that is 4+10+10+5+5+7+7 = 48 and 7 blanks, so the label starts after 55 blanks.
        // The name widths vary, so a fixed number would not do.
        int voor = 0;
        for (size_t k = 0; k < 7; ++k)
            voor += d.columns[k].width + 1;
        d.textBeforeColumnHeadings = {QString(voor, QLatin1Char(' ')) + kop.eigenTeamLabel};
    }
    return d;
}

// ---- The ranking per team ------------------------------------------------------------------------

std::vector<BondsSpelerRij> PerTeamSpelers(const std::vector<BondsSpelerRij>& alle, const TJaargeg& j)
{
    std::vector<BondsSpelerRij> uit;
    for (const BondsSpelerRij& r : alle)
        if (r.heeftStand && r.TeamClub > 0 && SpeeltBondscompetitie(r, j))
            uit.push_back(r);
    // The surname order of the read stays within equal ranks.
    std::stable_sort(uit.begin(), uit.end(), [](const BondsSpelerRij& a, const BondsSpelerRij& b) {
        // The club team comes first so that the players of a team stand together. RanglijstPerTeam
        // depends on it for its numbering.
        return a.TeamClub != b.TeamClub ? a.TeamClub < b.TeamClub : a.RangNummerExtern < b.RangNummerExtern;
    });
    return uit;
}

listkit::ListDescription RanglijstPerTeam(const std::vector<BondsSpelerRij>& rijen, const TJaargeg& j, const FormatSettings& fmt,
                                          const LijstKop& kop)
{
    const Schakelaars s = SchakelaarsVan(j);
    auto bron = std::make_shared<Rijen>();
    // No player from PerTeamSpelers has club team -1, so the first row counts as a new team and
    // starts at 1.
    int vorigTeam = -1, nummer = 0;
    for (const BondsSpelerRij& r : rijen) {
        // Restarts as soon as the team differs from that of the row before: teams 1, 1, 2 give
        // numbers 1, 2, 1. Rows not grouped by team would restart the count in the middle of a
        // team.
        nummer = r.TeamClub == vorigTeam ? nummer + 1 : 1;
        vorigTeam = r.TeamClub;
        const Percentages p = EigenTeamPercentages(r);
        const QString afg = s.afgebroken && r.stat.AantalAfgebrokenExtern > 0 ? QString::number(r.stat.AantalAfgebrokenExtern) : QStringLiteral("-");
        QStringList c{Aantal(r.RangNummerExtern), MetVoorvoegsel(r.Voornaam, r.Voorvoegsel), r.Naam,
                      r.TeamBond > 0 ? QString::number(r.TeamBond) : QStringLiteral("-"), Aantal(r.stat.AantalPartijenExtern),
                      Punten(r.stat.TotaalExtern, s, fmt), Aantal(r.stat.AantalVoorEigenTeam), Punten(r.stat.TotaalEigenTeam, s, fmt), p.wit, p.zwart,
                      p.totaal, afg};
        // On paper the players are numbered within their team.
        QStringList afdruk = c;
        // Only paper gets the number within the team; the ordinary cells keep the rank in the
        // whole club.
        afdruk[0] = Aantal(nummer);
        // Cell 11 is the adjourned games, the last one here because this list has no club team
        // column. Paper shows nothing where the other outputs show a dash.
        afdruk[11] = r.stat.AantalAfgebrokenExtern > 0 ? c[11] : QString();
        bron->rijen.push_back({c, afdruk, QString::number(r.TeamClub), true});
    }
    const QStringList k = Koppen(kop, {"Nr", "VoorNaam", "Naam", "Bond", "Aantal", "Punten", "Aantal", "Punten", "Perc Wit", "Perc Zwt",
                                       "Perc", "Afg"});
    // One width fewer than in the ranking list, as the club team is the sub-group and has no
    // column. The three are federation team, all games and all points.
    listkit::ListDescription d = Beschrijving(RangKolommen(k, {5, 7, 7}, s, kop), bron, kop);
    // The same word goes to the list itself and to the print labels, so the outputs cannot name
    // the sub-groups differently.
    d.subgroupWord = kop.teamWoord.isEmpty() ? QStringLiteral("Team") : kop.teamWoord;
    d.print.perSubgroup = true;
    d.labels.subgroup = d.subgroupWord;
    return d;
}

// ---- The team overview ---------------------------------------------------------------------------

QString TeamMarkering(const BondsSpelerRij& r, const TJaargeg& j)
{
    // Without a lowest team there is nothing to mark, however few games were played. This has to
    // come before the test on the minimum, which would otherwise give such a player a dash.
    if (r.stat.LaagsteTeam < 1)
        return QString();
    // Goes before the test for a higher team, so a player who meets both gets the dash. With a
    // minimum of 4, someone with 3 games and his full number of games for a higher team shows "-"
    // and not "!".
    if (r.stat.AantalPartijenExtern < j.MinAantalEigenTeam)
        return QStringLiteral("-");
    if (r.stat.LaagsteTeam >= 2 && r.stat.AantalVoorHogerTeam == j.MaxAantalHogerTeam)
        return QStringLiteral("!");
    return QString();
}

listkit::ListDescription TeamOverzicht(const std::vector<BondsSpelerRij>& rijen, const std::map<int, std::map<int, int>>& partijen,
                                       const TJaargeg& j, const LijstKop& kop)
{
    // The list is built on a fixed twenty team columns, so a larger number in the settings is cut
    // to 20 and a negative one becomes 0.
    const int teams = std::clamp(j.AantalTeams, 0, 20);
    auto bron = std::make_shared<Rijen>();
    for (const BondsSpelerRij& r : rijen) {
        // The mark stands after the surname, a blank apart, so the surname keeps every character.
        const QString mark = TeamMarkering(r, j);
        QStringList c{MetVoorvoegsel(r.Voornaam, r.Voorvoegsel),
                      mark.isEmpty() ? r.Naam : r.Naam.leftJustified(kop.BreedteNaam) + QLatin1Char(' ') + mark, QString::number(r.TeamClub),
                      r.TeamBond > 0 ? QString::number(r.TeamBond) : QStringLiteral("-"),
                      r.stat.LaagsteTeam > 0 ? QString::number(r.stat.LaagsteTeam) : QStringLiteral("-")};
        const auto p = partijen.find(r.Lidnummer);
        // Runs to 20 whatever the number of teams, so each row has 5 + 20 = 25 cells. The teams
        // beyond the season's number get an empty cell in a column of width 0.
        for (int t = 1; t <= 20; ++t) {
            if (t > teams) {
                c << QString();
                continue;
            }
            // Stays 0 when the member has no games at all or none for this team. Both maps are
            // searched with find, since indexing would need a map that may be changed.
            int n = 0;
            if (p != partijen.end())
                if (const auto pt = p->second.find(t); pt != p->second.end())
                    n = pt->second;
            c << (n > 0 ? QString::number(n) : QStringLiteral("."));
        }
        bron->rijen.push_back({c, {}, {}, r.stat.AantalPartijenExtern > 0});
    }
    // Twenty numbers follow these five, so a dialog has to give all 25 headings, hidden teams
    // included; with fewer Koppen takes the Dutch ones.
    QStringList nl{"Voornaam", "Naam", "Team", "Bond", "Laagste"};
    for (int t = 1; t <= 20; ++t)
        nl << QString::number(t);
    const QStringList k = Koppen(kop, nl);
    using listkit::Alignment;
    // The surname column gets two positions more than the name width, for the blank and the mark.
    // At width 9 "Bos" is padded to 9 and the mark ends at position 11.
    std::vector<listkit::Column> kolommen{{k[0], std::max<int>(kop.BreedteVoornaam, int(k[0].size())) + 1},
                                          {k[1], std::max<int>(kop.BreedteNaam + 2, int(k[1].size())) + 1},
                                          {k[2], 5, Alignment::Right},
                                          {k[3], 5, Alignment::Right},
                                          {k[4], 8, Alignment::Right}};
    // The team headings start at index 5, so team 1 takes k[5] and team 20 takes k[24], the last
    // one.
    for (int t = 1; t <= 20; ++t)
        kolommen.push_back({k[4 + t], t <= teams ? 3 : 0, Alignment::Right});
    return Beschrijving(std::move(kolommen), bron, kop);
}

// ---- Adjourned boards and boards without result ----------------------------------------------------

listkit::ListDescription BordLijst(const std::vector<bond::BordMetNaam>& rijen, const QString& uitslag, const LijstKop& kop)
{
    auto bron = std::make_shared<Rijen>();
    for (const bond::BordMetNaam& r : rijen)
        bron->rijen.push_back({{Aantal(r.uitslag.Team), Aantal(r.uitslag.Ronde), Aantal(r.uitslag.Bord),
                                r.lidGevonden ? MetVoorvoegsel(r.Voornaam, r.Voorvoegsel) : QString(), r.lidGevonden ? r.Naam : QString(),
                                r.lidGevonden ? uitslag : QString()},
                               {},
                               {},
                               true});
    const QStringList k = Koppen(kop, {"Team", "Ronde", "Bord", "Voornaam", "Naam", "Uitslag"});
    using listkit::Alignment;
    // The name columns are a fixed 18 wide; the name widths in `kop` have no effect on this list.
    return Beschrijving({{k[0], 6, Alignment::Right},
                         {k[1], 6, Alignment::Right},
                         {k[2], 6, Alignment::Right},
                         {k[3], 18},
                         {k[4], 18},
                         {k[5], 14}},
                        bron, kop);
}

// ---- The board results of a match ----------------------------------------------------------------

BordTeksten BordUitslagTeksten(const TJaargeg& j, bool dammen, const QString& remiseWoord, const QString& afgebrokenWoord,
                               const FormatSettings& fmt)
{
    if (!dammen)
        return {QStringLiteral("1-0"), remiseWoord, QStringLiteral("0-1"), afgebrokenWoord};
    const int cijfers = SchakelaarsVan(j).cijfersPunten;
    // Trimmed so that no blank can end up beside the hyphen when two values are joined. Points of
    // 2, 1 and 0 give "2-0", "1-1" and "0-2".
    auto p = [&](double v) { return FloatToStrF(v, FloatFormat::Fixed, 3, cijfers, fmt).trimmed(); };
    const QString winst = p(j.PuntenWinstExtSpeler), remise = p(j.PuntenRemiseExtSpeler), verlies = p(j.PuntenVerliesExtSpeler);
    return {winst + QLatin1Char('-') + verlies, remise + QLatin1Char('-') + remise, verlies + QLatin1Char('-') + winst, afgebrokenWoord};
}

QString BordUitslag(const bond::BordUitslag& b, const BordTeksten& t)
{
    // The order decides: a board without result stays empty even if it is also marked adjourned,
    // and the score is looked at only when neither mark is set.
    if (b.GeenUitslag)
        return QString();
    if (b.Afgebroken)
        return t.afgebroken;
    // Any score but 0 and 1 reads as won here, while SpelerPunten gives the win points for a score
    // of 2 alone.
    switch (b.Score) {
    case 0: return t.verlies;
    case 1: return t.remise;
    default: return t.winst;
    }
}

QString BordBestandsnaam(int team, int ronde)
{
    // Team 3 in round 11 gives "T03R11Brd". The zeros only pad, so a number of three digits is
    // written in full.
    return QStringLiteral("T%1R%2Brd").arg(team, 2, 10, QLatin1Char('0')).arg(ronde, 2, 10, QLatin1Char('0'));
}

listkit::ListDescription BordUitslagenLijst(const std::vector<bond::BordMetNaam>& rijen, int borden, const BordTeksten& t,
                                            bool ratingExtern, const LijstKop& kop)
{
    auto bron = std::make_shared<Rijen>();
    for (const bond::BordMetNaam& r : rijen) {
        const bond::BordUitslag& u = r.uitslag;
        // With 8 boards a stored row for board 9 is passed over. A number of 0 switches this limit
        // off.
        if (borden > 0 && u.Bord > borden)
            continue;
        bron->rijen.push_back({{QString::number(u.Bord).rightJustified(2), r.lidGevonden ? MetVoorvoegsel(r.Voornaam, r.Voorvoegsel) : QString(),
                                r.lidGevonden ? r.Naam : QString(), u.Kleur, BordUitslag(u, t),
                                u.RatingTegenstander >= 1 ? QString::number(u.RatingTegenstander) : QString()},
                               {},
                               {},
                               true});
    }
    const QStringList k = Koppen(kop, {"Bord", "Voornaam", "Naam", "Kleur", "Uitslag", "Rating Tgnst."});
    using listkit::Alignment;
    return Beschrijving({{k[0], 5, Alignment::Right},
                         {k[1], std::max<int>(kop.BreedteVoornaam, int(k[1].size())) + 1},
                         {k[2], std::max<int>(kop.BreedteNaam, int(k[2].size())) + 1},
                         {k[3], 6, Alignment::Right},
                         {k[4], 9, Alignment::Right},
                         {k[5], ratingExtern ? 14 : 0, Alignment::Right}},
                        bron, kop);
}

// ---- The round overview of a player --------------------------------------------------------------

std::vector<BondsSpelerRij> RondeSpelers(const std::vector<BondsSpelerRij>& alle, const TJaargeg& j)
{
    std::vector<BondsSpelerRij> uit;
    // Does not ask for a federation row, so RondeOverzicht has to test for one itself before it
    // compares club teams.
    for (const BondsSpelerRij& r : alle)
        if (r.TypeLid == TypeLid::Clublid && SpeeltBondscompetitie(r, j))
            uit.push_back(r);
    return uit;
}

double SpelerPunten(int score, const TJaargeg& j)
{
    switch (score) {
    case 2: return j.PuntenWinstExtSpeler;
    case 1: return j.PuntenRemiseExtSpeler;
    case 0: return j.PuntenVerliesExtSpeler;
    default: return 0;
    }
}

listkit::ListDescription RondeOverzicht(const std::vector<bond::BordMetNaam>& borden, const BondsSpelerRij& speler, const TJaargeg& j,
                                        const FormatSettings& fmt, const QString& afgebroken, const LijstKop& kop)
{
    const Schakelaars s = SchakelaarsVan(j);
    auto punten = [&](double v) { return FloatToStrF(v, FloatFormat::Fixed, 3, s.cijfersPunten, fmt); };
    auto bron = std::make_shared<Rijen>();
    for (const bond::BordMetNaam& b : borden) {
        const bond::BordUitslag& u = b.uitslag;
        // A member without a federation row has no own team here, whatever his TeamClub holds, and
        // his last column stays empty.
        const bool eigenTeam = speler.heeftBondsrij && u.Team == speler.TeamClub;
        QStringList c{QString::number(u.Team).rightJustified(2), QString::number(u.Ronde).rightJustified(2),
                      QString::number(u.Bord).rightJustified(2), u.Kleur};
        // Three empty cells complete the seven columns. The print texts are left empty, so paper
        // falls back to these same cells.
        if (u.GeenUitslag) {
            c << QString() << QString() << QString();
            bron->rijen.push_back({c, {}, {}, true});
            continue;
        }
        const QString spel = punten(SpelerPunten(u.Score, j));
        QStringList scherm = c, afdruk = c;
        // The stored score counts half points, so 1 is written as 0.5, with one decimal in each
        // season. The points beside it follow the decimals of the season's point values instead.
        scherm << (u.Afgebroken ? afgebroken : FloatToStrF(u.Score / 2.0, FloatFormat::Fixed, 3, 1, fmt)) << spel
               << (eigenTeam ? spel : QString());
        // Index 4 is the score cell just written to `scherm`, behind team, round, board and
        // colour; paper repeats it unless the game was adjourned.
        afdruk << (u.Afgebroken ? afgebroken + QLatin1Char('.') : scherm[4]) << (u.Afgebroken ? punten(j.PuntenRemiseExtSpeler) : spel)
               << (eigenTeam ? spel : QString());
        bron->rijen.push_back({scherm, afdruk, {}, true});
    }
    // On paper the totals follow the boards.
    Rijen::Rij totaal{{}, {}, {}, false};
    // The totals are the player's stored figures and not a sum of the rows above. Five empty cells
    // bring them under the points and own-team columns. The row is kept out of the files, where
    // RondeStatistiek gives these totals.
    totaal.afdruk = QStringList{QString(), QString(), QString(), QString(), QString(), punten(speler.stat.TotaalExtern), punten(speler.stat.TotaalEigenTeam)};
    totaal.cellen = totaal.afdruk;
    bron->rijen.push_back(totaal);
    const QStringList k = Koppen(kop, {"Team", "Ronde", "Bord", "Kleur", "Score", "Punten", "Eigen Team"});
    using listkit::Alignment;
    listkit::ListDescription d = Beschrijving({{k[0], 6, Alignment::Right},
                                               {k[1], 6, Alignment::Right},
                                               {k[2], 6, Alignment::Right},
                                               {k[3], 6, Alignment::Right},
                                               {k[4], 6, Alignment::Right},
                                               {k[5], 7, Alignment::Right},
                                               {k[6], 11, Alignment::Right}},
                                              bron, kop);
    d.print.kind = listkit::PrintKind::Person;
    return d;
}

QStringList RondeStatistiek(const BondsSpelerRij& r, const TJaargeg& j, const FormatSettings& fmt, const QString& totaal,
                            const QStringList& labels)
{
    const Schakelaars s = SchakelaarsVan(j);
    auto punten = [&](double v) { return FloatToStrF(v, FloatFormat::Fixed, 4, s.cijfersPunten, fmt).rightJustified(4); };
    auto regel = [](const QString& label, const QString& waarde) {
        // A blank and the label fill 44 positions and the value the next 4, so the values end at
        // position 48. A longer label is not cut but pushes its value to the right.
        return (QLatin1Char(' ') + label).leftJustified(44) + waarde.rightJustified(4);
    };
    auto perc = [](int score, int partijen) {
        // The score is in half points, hence twice the games below the line: 5 half points in 4
        // games is 500 / 8 = 62.5, rounded to 63. Without games the value stays empty, where the
        // ranking lists write a dash.
        return partijen < 1 ? QString() : QString::number(qRound(score * 100.0 / (2.0 * partijen))).rightJustified(3);
    };
    // A label the caller did not give becomes empty; its value is still written, so the number of
    // lines does not depend on `labels`.
    auto label = [&](int i) { return i < labels.size() ? labels[i] : QString(); };
    QStringList uit{totaal.rightJustified(37) + QStringLiteral(": ") + punten(r.stat.TotaalExtern) + QStringLiteral("    ") + punten(r.stat.TotaalEigenTeam),
                    QString()};
    const int zwart = r.stat.AantalVoorEigenTeam - r.stat.AantalMetWitEigenTeam;
    // The order is that of the labels, and the two are matched by position alone. The adjourned
    // games must stay last, because they are dropped by ending the loop one earlier.
    const QString waarden[] = {QString::number(r.stat.AantalPartijenExtern), QString::number(r.stat.AantalMetWitExtern), punten(r.stat.TotaalExtern),
                               QString::number(r.stat.AantalVoorEigenTeam), QString::number(r.stat.AantalMetWitEigenTeam), punten(r.stat.TotaalEigenTeam),
                               perc(r.stat.ScoreMetWitEigenTeam, r.stat.AantalMetWitEigenTeam), perc(r.stat.ScoreMetZwartEigenTeam, zwart),
                               QString::number(r.stat.AantalVoorHogerTeam), QString::number(r.TeamClub), QString::number(r.TeamBond),
                               QString::number(r.stat.LaagsteTeam), QString::number(r.stat.AantalAfgebrokenExtern)};
    const int n = j.ExternAfbrekenToegestaan ? 13 : 12;
    for (int i = 0; i < n; ++i)
        uit << regel(label(i), waarden[i]);
    return uit;
}

QString RondeKopNaam(const QString& woord, const BondsSpelerRij& r)
{
    // One position goes to the blank: a first name of 8 characters leaves 11 for the surname. The
    // lower bound of 0 is needed because QString::left gives the whole text for a negative length,
    // so a very long first name would bring the full surname along.
    const int ruimte = std::max(0, 20 - int(r.Voornaam.size()) - 1);
    return woord + QLatin1Char(' ') + r.Voornaam + QLatin1Char(' ') + r.Naam.left(ruimte);
}

QString RondeBestandsnaam(const BondsSpelerRij& r)
{
    // The names are cut before they are cleaned, so a character that drops out is not made up from
    // the rest of the name. "Jan" and "Jansen" give "JanJanse".
    const QString naam = listkit::fileNameWord(r.Voornaam.left(3) + r.Naam.left(5));
    return naam.isEmpty() ? QStringLiteral("Speler") : naam;
}

} // namespace club::bondslijsten
