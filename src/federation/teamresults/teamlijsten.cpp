/*
 * Turns the stored standings and match rows of a federation team season into list descriptions and
 * a plain-text cross table. The functions that begin with Lees query the database and return rows;
 * those that end in Lijst only format such rows, so a caller reads first and describes afterwards.
 * A match has a row for each of its two teams: the match readers start from the home row, marked
 * "T", and find the opponent's row of the same round for the other board points. Cells and columns
 * are tied by position alone, so a change to one needs the same change to the other.
 */
#include "teamlijsten.h"

#include "bordpunten.h"
#include "tekst/federationresults.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace club::teamlijsten {

namespace {

// Reads the team names once per list, so that naming the two sides of each match needs no further
// query. Should a team number occur twice, the later name stays.
std::map<int, QString> Namen(const TeamUitslagOmgeving& o)
{
    std::map<int, QString> namen;
    for (const bond::BondsTeam& t : bond::BondsTeamsVanSeizoen(o.kern().db, o.sel().HuidigJaar))
        namen[t.TeamNummer] = t.Teamnaam;
    return namen;
}

// A number without a team gives an empty name, so a match against a team missing from the season
// still gets its row.
QString NaamVan(const std::map<int, QString>& namen, int team)
{
    const auto it = namen.find(team);
    return it == namen.end() ? QString() : it->second;
}

// Finds a team's own row in a round by a linear search; the first hit counts. The pointer refers
// into `uitslagen` and is valid only as long as that vector lives unchanged.
const bond::TeamUitslag* RijVan(const std::vector<bond::TeamUitslag>& uitslagen, int team, int ronde)
{
    for (const bond::TeamUitslag& u : uitslagen)
        if (u.TeamNummer == team && u.Ronde == ronde)
            return &u;
    return nullptr;
}

// The result of a match from its home row: empty without result or without the away row, the
// adjourned word, or both teams' board points.
QString Uitslag(const bond::TeamUitslag& thuis, const bond::TeamUitslag* uit, bool decimaal, QChar scheiding, const QString& afgebroken)
{
    // This test comes before the one for adjourned: a match marked as both, or adjourned but
    // lacking its away row, shows an empty result.
    if (thuis.GeenUitslag || !uit)
        return {};
    if (thuis.Afgebroken)
        return afgebroken;
    return Getal(thuis.BordPunten, decimaal, scheiding) + QStringLiteral(" - ") + Getal(uit->BordPunten, decimaal, scheiding);
}

// `alle` must still hold the away rows, because the opponent's board points are looked up there; a
// list already reduced to home rows would leave the results empty.
MatchRij RijVanMatch(const TeamUitslagOmgeving& o, const std::map<int, QString>& namen, const std::vector<bond::TeamUitslag>& alle,
                     const bond::TeamUitslag& u, bool decimaal)
{
    // Only the index into the poule settings is clamped, to stay inside the array. The row itself
    // keeps the poule number as stored.
    const int poule = std::clamp(u.Poule, 1, TPoulegeg::MaxPoules);
    return {u.Poule,
            u.Ronde,
            u.Speeldatum,
            o.poules.Gegevens[poule].Klasse,
            NaamVan(namen, u.TeamNummer),
            NaamVan(namen, u.Tegenstander),
            Uitslag(u, RijVan(alle, u.Tegenstander, u.Ronde), decimaal, o.kern().formaat.DecimalSeparator, o.kern().Bericht(tekst::Woorden::Afg))};
}

QString Datum(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

std::shared_ptr<listkit::TableRows> Rijen()
{
    return std::make_shared<listkit::TableRows>();
}

// Fills in what the lists have in common. The columns are left to the caller, which must set them
// in the order in which it added the cells.
listkit::ListDescription Beschrijving(const Kop& kop, std::shared_ptr<listkit::TableRows> rijen)
{
    listkit::ListDescription d;
    d.rows = std::move(rijen);
    d.title = kop.titel;
    d.subtitle = kop.subtitel;
    d.labels = kop.labels;
    d.baseFileName = kop.basisnaam;
    d.print.kind = listkit::PrintKind::Person;
    return d;
}

// Falls back to the built-in word when the dialog gave fewer headings. `i` counts headings, not
// columns: a column without a heading, such as the "-" between two teams, takes no number.
QString KopVan(const Kop& kop, int i, const char* anders)
{
    return i < kop.koppen.size() ? kop.koppen[i] : QString::fromUtf8(anders);
}

// Width for a text column, measured over the member that `veld` points to: at least `minstens`, at
// most 30, plus one blank. With a minimum of 5, a longest name of 12 gives 13 and one of 45 gives
// 31.
int Breedte(const std::vector<MatchRij>& rijen, QString MatchRij::*veld, int minstens)
{
    int b = minstens;
    for (const MatchRij& r : rijen)
        b = std::max<int>(b, int((r.*veld).size()));
    return std::min(b, 30) + 1;
}

} // namespace

QString Getal(double v, bool decimaal, QChar scheiding)
{
    // QString::number writes a point whatever the locale, so replacing that point is enough: 2.5
    // with a comma as separator becomes "2,5".
    QString s = QString::number(v, 'f', decimaal ? 1 : 0);
    s.replace(QLatin1Char('.'), scheiding);
    return s;
}

bool PuntenDecimaal(const TJaargeg& j)
{
    // The small tolerance keeps a rounding error in a stored value from counting as a decimal.
    // Points of 2, 1 and 0 give false; a draw worth 0.5 gives true.
    const auto heel = [](double v) { return std::abs(v - std::round(v)) < 1e-9; };
    return !heel(j.PuntenWinstTeams) || !heel(j.PuntenRemiseTeams) || !heel(j.PuntenVerliesTeams);
}

QString PouleAanduiding(int poule, const QString& klasse)
{
    QString uit = QString::number(poule);
    // A class of blanks only counts as no class, so no empty brackets appear.
    if (!klasse.trimmed().isEmpty())
        uit += QStringLiteral(" (") + klasse.trimmed() + QLatin1Char(')');
    return uit;
}

QString PouleTitel(const QString& basis, const QString& pouleWoord, int poule, const QString& klasse)
{
    return basis + QLatin1Char(' ') + pouleWoord + QLatin1Char(' ') + PouleAanduiding(poule, klasse);
}

Afbreken AfbrekenVan(const TJaargeg& j)
{
    return j.ExternAfbrekenToegestaan ? Afbreken::Toegestaan : Afbreken::NietToegestaan;
}

namespace {

// The standings' rows: the adjourned matches of a team without one are empty, and a "-" in HTML.
class RanglijstRijen : public listkit::TableRows {
public:
    // Position of the adjourned matches, counted from 0. It serves as the cell's index, the
    // column's index and the heading's index, so all three must move together.
    static constexpr int AfgKolom = 5;
    QString cell(int row, int column, listkit::Output output) const override
    {
        const QString c = TableRows::cell(row, column, output);
        return column == AfgKolom && output == listkit::Output::Html && c.isEmpty() ? QStringLiteral("-") : c;
    }
};

} // namespace

listkit::ListDescription RanglijstLijst(const std::vector<bond::TeamStandMetNaam>& standen, bool puntenDecimaal,
                                        bool bordDecimaal, QChar scheiding, Afbreken afbreken, const Kop& kop,
                                        const TPoulegeg* perPoule)
{
    auto rijen = std::make_shared<RanglijstRijen>();
    // The team column starts at 10 and grows with the longest name; the cap of 30 and the extra
    // blank below bring it to between 11 and 31.
    int breedte = 10;
    for (const bond::TeamStandMetNaam& s : standen) {
        breedte = std::max<int>(breedte, int(s.Teamnaam.size()));
        // Six cells in the order of the six columns below. The last argument is the line's
        // sub-group, left empty when the list covers a single poule.
        rijen->add({QString::number(s.stand.RangNummer), s.Teamnaam, QString::number(s.stand.AantalGespeeld),
                    Getal(s.stand.AantalPunten, puntenDecimaal, scheiding), Getal(s.stand.AantalBordPunten, bordDecimaal, scheiding),
                    s.stand.AantalAfgebroken > 0 ? QString::number(s.stand.AantalAfgebroken) : QString()},
                   perPoule ? PouleAanduiding(s.Poule, perPoule->Gegevens[std::clamp(s.Poule, 1, TPoulegeg::MaxPoules)].Klasse)
                            : QString());
    }
    listkit::ListDescription d = Beschrijving(kop, rijen);
    d.print.perSubgroup = perPoule != nullptr;
    // A figure column after another keeps a blank before its heading, in print too, whatever the
    // language's word: "Adjourned" stands whole beside "Board pts".
    const auto cijfers = [&kop](int i, const char* anders, int breedte) {
        // The width follows the heading actually used: "Adjourned" has 9 characters and so gets
        // 10, although the minimum for that column is 4.
        const QString h = KopVan(kop, i, anders);
        return listkit::Column{h, std::max<int>(breedte, int(h.size()) + 1), listkit::Alignment::Right};
    };
    listkit::Column afg = cijfers(RanglijstRijen::AfgKolom, "Afg", 4);
    // The column is hidden by its width and not removed, so the rows keep their six cells and the
    // fixed cell index stays right.
    if (afbreken == Afbreken::NietToegestaan)
        afg.width = 0; // hidden everywhere
    d.columns = {{KopVan(kop, 0, "Nr"), 4, listkit::Alignment::Right},
                 {KopVan(kop, 1, "Team"), std::min(breedte, 30) + 1},
                 {KopVan(kop, 2, "Aantal"), 6, listkit::Alignment::Right},
                 cijfers(3, "Punten", 7),
                 cijfers(4, "BordPntn", 9),
                 afg};
    return d;
}

QStringList KruisTabel(const std::vector<bond::TeamStandMetNaam>& standen, const std::vector<bond::TeamUitslag>& uitslagen,
                       int laatsteRonde, bool bordDecimaal, QChar scheiding)
{
    // Room for two meetings in one cell plus a blank: "10,5/10,5" takes 9 of the 10 positions,
    // "10/10" takes 5 of the 6.
    const int cel = bordDecimaal ? 10 : 6;
    int naam = 4;
    for (const bond::TeamStandMetNaam& s : standen)
        naam = std::max<int>(naam, int(std::min<qsizetype>(s.Teamnaam.size(), 30)));
    QStringList regels;
    // The indent equals what precedes the first cell in a team's line: two positions for the
    // number, two blanks and the name.
    QString kop = QString(naam + 4, QLatin1Char(' '));
    for (size_t j = 0; j < standen.size(); ++j)
        kop += QString::number(int(j) + 1).rightJustified(cel);
    regels << kop;
    for (size_t i = 0; i < standen.size(); ++i) {
        // Lines and columns are numbered by position in `standen`, not by the stored rank, so a
        // number above a column always points to the line with the same number. Names are cut at
        // 30 to keep the columns aligned.
        QString r = QString::number(int(i) + 1).rightJustified(2) + QStringLiteral("  ") + standen[i].Teamnaam.left(30).leftJustified(naam);
        for (size_t j = 0; j < standen.size(); ++j) {
            if (i == j) {
                r += QStringLiteral("X").rightJustified(cel);
                continue;
            }
            QStringList waarden;
            // Takes the rows of team i against team j, which hold the board points of team i. The
            // mirrored cell is filled from the opponent's own rows, so each pair is looked up
            // twice.
            for (const bond::TeamUitslag& u : uitslagen)
                if (u.TeamNummer == standen[i].stand.TeamNummer && u.Tegenstander == standen[j].stand.TeamNummer
                    && u.Ronde >= 1 && u.Ronde <= laatsteRonde && !u.GeenUitslag && !u.Afgebroken) {
                    const QString w = Getal(u.BordPunten, bordDecimaal, scheiding);
                    // Prepending puts the home match first whatever the order of the rows: 3.5
                    // away and 5 at home become "5,0/3,5".
                    u.Lokatie == QLatin1String("T") ? waarden.prepend(w) : waarden.append(w);
                }
            // Without a counted match the join is empty and the padding alone fills the cell,
            // which keeps later columns in place.
            r += waarden.join(QLatin1Char('/')).rightJustified(cel);
        }
        regels << r;
    }
    return regels;
}

std::vector<bond::TeamStandMetNaam> LeesRanglijst(const TeamUitslagOmgeving& o, int poule)
{
    if (poule != 0)
        return bond::TeamStandenVanPoule(o.kern().db, o.sel().HuidigJaar, poule);
    std::vector<bond::TeamStandMetNaam> alle;
    // Going through the poules in turn keeps the lines of one poule together, each block in the
    // order its query returned.
    for (int p = 1; p <= o.AantalPoules(); ++p)
        for (bond::TeamStandMetNaam& s : bond::TeamStandenVanPoule(o.kern().db, o.sel().HuidigJaar, p))
            alle.push_back(std::move(s));
    return alle;
}

QStringList KruisTabelVanPoule(const TeamUitslagOmgeving& o, const std::vector<bond::TeamStandMetNaam>& standen, int poule,
                               bool bordDecimaal)
{
    // The query uses `poule` as given, while the settings index is clamped. `standen` should be
    // that same poule's standings, since the table's teams come from there alone.
    return KruisTabel(standen, bond::TeamUitslagenVanPoule(o.kern().db, o.sel().HuidigJaar, poule),
                      o.poules.Gegevens[std::clamp(poule, 1, TPoulegeg::MaxPoules)].LaatstIngevoerdeTeamRonde, bordDecimaal,
                      o.kern().formaat.DecimalSeparator);
}

std::vector<MatchRij> LeesPouleUitslagen(const TeamUitslagOmgeving& o, int poule, bool decimaal)
{
    const std::map<int, QString> namen = Namen(o);
    const std::vector<bond::TeamUitslag> alle = bond::TeamUitslagenVanPoule(o.kern().db, o.sel().HuidigJaar, poule);
    const int laatste = o.poules.Gegevens[std::clamp(poule, 1, TPoulegeg::MaxPoules)].LaatstIngevoerdeTeamRonde;
    std::vector<MatchRij> uit;
    // Home rows only, so a match appears once. `alle` stays complete for the lookup of the away
    // side.
    for (const bond::TeamUitslag& u : alle)
        if (u.Lokatie == QLatin1String("T") && u.Ronde <= laatste)
            uit.push_back(RijVanMatch(o, namen, alle, u, decimaal));
    return uit;
}

listkit::ListDescription UitslagenLijst(const std::vector<MatchRij>& rijen, const Kop& kop)
{
    auto bron = Rijen();
    for (size_t i = 0; i < rijen.size(); ++i) {
        const MatchRij& r = rijen[i];
        // Compares with the previous row only, so the rows must arrive grouped by round: rounds 1,
        // 1, 2 show as "1", blank, "2".
        const bool eerste = i == 0 || rijen[i - 1].Ronde != r.Ronde;
        bron->add({eerste ? QString::number(r.Ronde) : QString(), eerste ? Datum(r.Speeldatum) : QString(), r.Thuis,
                   QStringLiteral("-"), r.Uit, r.Uitslag});
    }
    listkit::ListDescription d = Beschrijving(kop, bron);
    // Six columns but five headings: the "-" column has none, so heading 3 belongs to the fifth
    // column.
    d.columns = {{KopVan(kop, 0, "Ronde"), 6, listkit::Alignment::Right},
                 {KopVan(kop, 1, "Datum"), 11},
                 {KopVan(kop, 2, "Thuis"), Breedte(rijen, &MatchRij::Thuis, 5)},
                 {QString(), 2, listkit::Alignment::Centre},
                 {KopVan(kop, 3, "Uit"), Breedte(rijen, &MatchRij::Uit, 3)},
                 {KopVan(kop, 4, "Uitslag"), 12, listkit::Alignment::Right}};
    return d;
}

std::vector<MatchRij> LeesZonderUitslag(const TeamUitslagOmgeving& o)
{
    const std::map<int, QString> namen = Namen(o);
    const std::vector<bond::TeamUitslag> alle = bond::TeamUitslagenVanSeizoen(o.kern().db, o.sel().HuidigJaar);
    std::vector<MatchRij> uit;
    // Matches in a poule outside the season's number of poules are left out. The false below has
    // no effect on the text, as a home row without result gives an empty one.
    for (const bond::TeamUitslag& u : alle)
        if (u.Lokatie == QLatin1String("T") && u.GeenUitslag && u.Poule >= 1 && u.Poule <= o.AantalPoules())
            uit.push_back(RijVanMatch(o, namen, alle, u, false));
    return uit;
}

listkit::ListDescription ZonderUitslagLijst(const std::vector<MatchRij>& rijen, const QString& geenUitslag, const Kop& kop)
{
    auto bron = Rijen();
    // The word passed in takes the place of the row's own result, which is empty for these
    // matches.
    for (const MatchRij& r : rijen)
        bron->add({QString::number(r.Poule), QString::number(r.Ronde), r.Thuis, QStringLiteral("-"), r.Uit, geenUitslag});
    listkit::ListDescription d = Beschrijving(kop, bron);
    d.columns = {{KopVan(kop, 0, "Poule"), 6, listkit::Alignment::Right},
                 {KopVan(kop, 1, "Ronde"), 6, listkit::Alignment::Right},
                 {KopVan(kop, 2, "Thuis"), Breedte(rijen, &MatchRij::Thuis, 5)},
                 {QString(), 2, listkit::Alignment::Centre},
                 {KopVan(kop, 3, "Uit"), Breedte(rijen, &MatchRij::Uit, 3)},
                 {KopVan(kop, 4, "Uitslag"), std::max<int>(8, int(geenUitslag.size()) + 1)}};
    return d;
}

std::vector<MatchRij> LeesClubteamWedstrijden(const TeamUitslagOmgeving& o, int team, bool decimaal)
{
    // The clamp keeps the loop within the array of club teams, whatever number the season record
    // holds.
    const int aantal = std::clamp(o.jaar().AantalTeams, 0, TClubTeamGeg::MaxTeams);
    std::vector<int> nummers;
    // `team` is the club's own index, while the match rows carry the federation's number, so the
    // one is translated to the other here. Slots without a number are skipped, and an index above
    // `aantal` selects nothing.
    for (int t = 1; t <= aantal; ++t)
        if ((team == 0 || team == t) && o.clubteams.Gegevens[t].ClubTeamNummer > 0)
            nummers.push_back(o.clubteams.Gegevens[t].ClubTeamNummer);
    const std::map<int, QString> namen = Namen(o);
    // Reads the whole season and not one poule, because the club's teams can play in different
    // poules.
    const std::vector<bond::TeamUitslag> alle = bond::TeamUitslagenVanSeizoen(o.kern().db, o.sel().HuidigJaar);
    std::vector<MatchRij> uit;
    // Tests the home side only: a match between two club teams appears once, under the team that
    // plays at home.
    for (const bond::TeamUitslag& u : alle)
        if (u.Lokatie == QLatin1String("T") && u.Speeldatum.isValid()
            && std::find(nummers.begin(), nummers.end(), u.TeamNummer) != nummers.end())
            uit.push_back(RijVanMatch(o, namen, alle, u, decimaal));
    // The stable sort leaves matches of the same date and poule in the order in which they were
    // read.
    std::stable_sort(uit.begin(), uit.end(), [](const MatchRij& a, const MatchRij& b) {
        return a.Speeldatum != b.Speeldatum ? a.Speeldatum < b.Speeldatum : a.Poule < b.Poule;
    });
    return uit;
}

listkit::ListDescription ClubteamLijst(const std::vector<MatchRij>& rijen, const Kop& kop)
{
    auto bron = Rijen();
    for (const MatchRij& r : rijen)
        bron->add({Datum(r.Speeldatum), r.Klasse, QString::number(r.Ronde), r.Thuis, r.Uit, r.Uitslag});
    listkit::ListDescription d = Beschrijving(kop, bron);
    // This list has no "-" column, so heading and column numbers are the same here.
    d.columns = {{KopVan(kop, 0, "Datum"), 11},
                 {KopVan(kop, 1, "Klasse"), 7, listkit::Alignment::Right},
                 {KopVan(kop, 2, "Ronde"), 6, listkit::Alignment::Right},
                 {KopVan(kop, 3, "Thuis team"), Breedte(rijen, &MatchRij::Thuis, 10)},
                 {KopVan(kop, 4, "Uit team"), Breedte(rijen, &MatchRij::Uit, 8)},
                 {KopVan(kop, 5, "Uitslag"), 12}};
    return d;
}

} // namespace club::teamlijsten
