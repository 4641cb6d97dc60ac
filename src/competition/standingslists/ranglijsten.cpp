/*
 * Turns the standings into ranked lists with their titles, round lines, file name and cell texts.
 * A table of list kinds holds what differs between the lists, and the functions take one entry of
 * it together with the context and its selection. A Ranglijst object makes its columns first, then
 * reads rows against them, and Beschrijving wraps both in a row source for the list kit. The row
 * source shares ownership of the columns and rows, so reading again replaces the list's objects
 * without taking away those of an earlier description. Rows have to be read before a description
 * is used; MaakKolommen does that as its last step.
 */
#include "ranglijsten.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/standings/tabellen/afgelint.h"
#include "app/records/recordtabellen.h"
#include "members/tabellen/leden.h"
#include "seasons/tabellen/cyclusgeg.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "competition/participants/tabellen/competitieteams.h"
#include "app/records/competitiecodes.h"

#include "competition/ronden.h"
#include "competition/soortranglijst.h"
#include "competition/standings/engine/stand.h"
#include "competition/standings/herberekening.h"

#include "app/listkit/filenames.h"
#include "app/listkit/listprinter.h"
#include "app/lists/lijstitems.h"
#include "app/lists/lijstmaten.h"
#include "platform/db/database.h"
#include "platform/utils.h"
#include "tekst/appcore.h"
#include "tekst/results.h"
#include "tekst/standingslists.h"

namespace club::standingslists {

namespace {

// Report-label text 3 of the standings lists' print (tekst::RanglijstPrint): the round word of the
// printed page.
constexpr int LabelRonde = 3;

// The values are positional and follow the field order of RanglijstSoort, so a field inserted
// there shifts every flag after it. The standings list has to stay first, because
// RanglijstSoortVan falls back on the first entry. Rangveld is pasted into SQL as a column name
// and also used to read the rank from a row, so it must be the exact column name.
const RanglijstSoort soorten[] = {
    {1, tekst::Ranglijst::plaats, tekst::Ranglijst::Leeg, u"RangNummerIntern", HelpOnderwerp::Ranglijst, true, true, true, false, true, false},
    {2, tekst::Ratinglijst::plaats, tekst::Ratinglijst::Leeg, u"RatingRangNummer", HelpOnderwerp::Ratinglijst, false, false, false, false, false, true},
    {3, tekst::Stijgerlijst::plaats, tekst::Stijgerlijst::Leeg, u"StijgerRangNummer", HelpOnderwerp::Stijgerlijst, false, false, false, true, false, true},
    {4, tekst::TPRlijst::plaats, tekst::TPRlijst::Leeg, u"TPRRangNummer", HelpOnderwerp::TPRlijst, false, false, false, true, false, true},
};

QString Spatie()
{
    return QStringLiteral(" ");
}

// The title of the standings list of kind `soort` (TRanglijst): each kind's title is at the standings
// list's place with the kind as its Prog.
QString RanglijstTitel(const TekstTabel& teksten, int taal, int soort)
{
    const tekst::Plaats r = tekst::Ranglijst::plaats;
    return teksten.LeesLijstTekst(taal, r.Hmnu(), r.Mnu(), r.Smnu(), soort, 1);
}

} // namespace

std::span<const RanglijstSoort> RanglijstSoorten()
{
    // The span points at the static table, so callers may keep it, and references to its entries,
    // for the whole run.
    return soorten;
}

const RanglijstSoort& RanglijstSoortVan(int LijstNummer)
{
    for (const RanglijstSoort& s : soorten)
        if (s.LijstNummer == LijstNummer)
            return s;
    // An unknown number gives the standings list instead of an error; for example 7 returns the
    // entry numbered 1.
    return soorten[0];
}

bool PerCyclus(const TGroepgegRij& c)
{
    // Both conditions are needed: with one cycle the setting has no effect, and several cycles
    // without it still form one competition.
    return c.AantalCycli > 1 && c.CompetitiePerCyclus;
}

bool ToontSubgroepen(const RanglijstSoort& s, const TGroepgegRij& c)
{
    // Only a kind with the Subgroepen flag gets this far. With one sub-group the headings are left
    // out, even when the competition would rank by sub-group.
    return s.Subgroepen && c.AantalSubgroepen > 1
        && StandPerSubgroep(c);
}

bool VoornaamVerborgen(const RanglijstSoort& s, const TGroepgegRij& c, Rangschikking wie)
{
    // In a team competition the team rows always hide the first name, since their query selects no
    // such column. For team players it depends on the list kind: the risers list hides it, the
    // rating list shows it.
    return IsTeamCompetitie(c) && (wie == Rangschikking::Teams || s.VoornaamAltijdVerborgen);
}

LijstIdentiteit RanglijstIdentiteit(const RanglijstSoort& s, const TGroepgegRij& c)
{
    // Three of the lists have one fixed layout each. The standings list has one per kind of
    // standings, so its identity also depends on how the competition ranks.
    switch (s.LijstNummer) {
    case 2: return LijstIdentiteit::Ratinglijst();
    case 3: return LijstIdentiteit::Stijgerlijst();
    case 4: return LijstIdentiteit::TPRlijst();
    default: return LijstIdentiteit::Ranglijst(int(BepaalSoortRanglijst(c)));
    }
}

// Works along two paths. Without a standings object for the round, the database filters on rank
// and sorts. With one, the query fetches the participants unfiltered and unsorted, and the code
// below replaces, filters and sorts them in memory. A change to the filter or the order has to be
// made in both paths, or an earlier round would list other rows than the stored one.
std::vector<db::Row> LeesRanglijstRijen(const LijstOmgeving& o, const RanglijstSoort& s)
{
    const TGroepgegRij& c = HuidigeCompetitie(o);
    const Selectie& sel = o.kern.sel;
    const bool teams = PerTeam(c, o.rangschikking);
    // A null result means that the stored rows are used as they are. The result already in the
    // context is passed along so that it can serve again.
    const std::shared_ptr<const standings::RondeStand> stand =
        StandNaRonde(o.kern, o.jaar, o.competities, sel.HuidigeGroep, o.rangschikking, o.rondeStand);
    // Every row has the standings row's columns first ("a.*"), then the participant's and his name's.
    QString sql = QStringLiteral(
        "Select a.*, g.Lidnummer As DeelnemerNummer, g.Speelt, g.Subgroep, g.BeginPunten, g.RondeVanStartPunten, g.BarrierePunten, "
        "g.RatingWaardeBarrierePunten, g.StartAfzeggingen, g.StartRating, g.StartRondeOneven, g.StartWaarde, "
        "g.BeginPuntenBeunder, g.StandaardAfwReden, g.LidVolgnummer, ");
    // The condition that ties a member to his name: to the teams table for team rows, to the
    // players table for player rows. It ends in a blank because more conditions may be glued on.
    const QString naam = teams ? QStringLiteral("c.Teamnummer = l.Teamnummer ") : QStringLiteral("s.Spelernummer = l.Spelernummer ");
    if (teams)
        sql += QStringLiteral("c.TeamNaam From ") + LedenTabel() + QStringLiteral(", ") + DeelnemersTabel() + QStringLiteral(", ")
            + TeamsTabel(QStringLiteral("c"));
    else
        sql += QStringLiteral("g.AantalExtraBarrierePunten, s.Naam, s.Voornaam, s.Voorvoegsel, s.Titel, s.Geslacht, "
                              "s.Bijzonderheden, s.Geboortedatum, s.Spelernummer From ")
            + LedenTabel() + QStringLiteral(", ") + DeelnemersTabel() + QStringLiteral(", ") + SpelersTabel();
    // Participants of this season's competition only: a member takes part in many seasons. The stored
    // standings row of each, where there is one: an earlier round's replaces it.
    sql += (stand ? QStringLiteral(" Left Join ") : QStringLiteral(" Join ")) + standings::StandTabel()
        + QStringLiteral(" On a.Lidnummer = g.Lidnummer and a.Groep = g.Groep and a.Jaar = g.Jaar "
                         "Where g.Jaar = :DefJaar and g.Groep = :DefGroep and l.Lidnummer = g.Lidnummer and ")
        + naam;
    // Limits the standings of team players to those with a team. It is skipped for team rows, and
    // for ordinary competitions, where the flag would otherwise empty the list of players without
    // a team.
    if (!teams && IsTeamCompetitie(c) && s.AlleenSpelersInTeam)
        sql += QStringLiteral("and g.SpeeltInTeam > 0 ");
    const QString rang = s.Rangveld.toString();
    // The rank that filters and the rank that sorts are kept apart, because before the first round
    // they can differ: a row must have a rank in Rangveld but is then placed by RangNummerIndelen.
    QString volgorde = rang;
    if (s.LijstNummer == 1 && sel.HuidigeRonde == 0 && c.StartSorterenOpEindVorigSeizoen) {
        // The previous season is looked up under the same group number. If that competition did
        // not exist, the order stays on the list's own rank.
        if (recordtabellen::CompetitieBestaat(o.kern.db, sel.HuidigJaar - 1, sel.HuidigeGroep))
            volgorde = QStringLiteral("RangNummerIndelen");
    }
    // The member number breaks ties, so rows of equal rank come out in the same order at each
    // reading. The in-memory sort below uses the same pair.
    if (!stand)
        sql += QStringLiteral("and a.%1 > 0 Order by a.%2, a.Lidnummer").arg(rang, volgorde);

    db::Query q = o.kern.db.query(sql);
    q.bind(QStringLiteral("DefJaar"), sel.HuidigJaar).bind(QStringLiteral("DefGroep"), sel.HuidigeGroep);
    std::vector<db::Row> rijen = q.all();
    if (!stand)
        return rijen;
    // An earlier round: the rows a recalculation of it would store, in the list's order.
    std::vector<db::Row> uit;
    standings::StandInRij metStand;
    for (const db::Row& r : rijen) {
        // The participant's number is read under its own alias, because the left join leaves the
        // standings columns null for a participant without a stored row.
        const int lid = r.getInt(u"DeelnemerNummer");
        // A member the round's standings do not cover keeps his stored row, if he has one. A
        // covered member gets the recalculated row, and is dropped when the standings hold no row
        // for him.
        if (!stand->Dekt(lid)) {
            if (!r.isNull(u"Lidnummer"))
                uit.push_back(r);
        } else if (const standings::AfgelintRij* a = stand->Rij(lid))
            uit.push_back(metStand(r, *a));
    }
    // Does for recalculated rows what the rank condition in the query does for stored ones. It has
    // to come after the replacement, since the rank to test is the one of the earlier round.
    std::erase_if(uit, [&](const db::Row& r) { return r.getInt(rang) <= 0; });
    std::stable_sort(uit.begin(), uit.end(), [&](const db::Row& x, const db::Row& y) {
        return std::pair(x.getInt(volgorde), x.getInt(u"Lidnummer")) < std::pair(y.getInt(volgorde), y.getInt(u"Lidnummer"));
    });
    return uit;
}

// Counts the result rows still open, from the first round of the season and not from the start of
// the cycle. With no result rows at all the count is zero and the answer is true, so the caller
// must first establish that the last round has been reached.
bool AlleUitslagenIngevoerd(const LijstOmgeving& o)
{
    const TGroepgegRij& c = HuidigeCompetitie(o);
    const Selectie& sel = o.kern.sel;
    QString sql = QStringLiteral("Select count(*) From ") + UitslagTabel()
        + QStringLiteral(" Where Jaar = :DefJaar and Groep = :DefGroep "
                         "and Ronde <= :DefRonde and GeenUitslag <> 0 ");
    // Team rows are numbered above 20000; 20000 itself is a tournament player.
    if (IsTeamCompetitie(c))
        sql += o.rangschikking == Rangschikking::TeamSpelers ? QStringLiteral("and Lidnummer <= %1").arg(LaatsteToernooiNummer) : QStringLiteral("and Lidnummer > %1").arg(LaatsteToernooiNummer);
    db::Query q = o.kern.db.query(sql);
    q.bind(QStringLiteral("DefJaar"), sel.HuidigJaar)
        .bind(QStringLiteral("DefGroep"), sel.HuidigeGroep)
        .bind(QStringLiteral("DefRonde"), sel.HuidigeRonde);
    return q.scalar().toInt() == 0;
}

RanglijstKoppen BepaalRanglijstKoppen(const LijstOmgeving& o, const RanglijstSoort& s)
{
    const TGroepgegRij& c = HuidigeCompetitie(o);
    const Selectie& sel = o.kern.sel;
    const TekstTabel& teksten = o.kern.teksten;
    const int taal = sel.HuidigeTaal;
    RanglijstKoppen k;

    if (PerCyclus(c)) {
        const QString naam = LeesCyclusnaam(o.kern.db, sel.HuidigJaar, sel.HuidigeGroep, sel.HuidigeCyclus);
        // A name of blanks counts as no name, so the competition's name takes its place and the
        // cycle number stays in the round lines.
        if (!naam.trimmed().isEmpty()) {
            k.Naam = naam;
            k.IsCyclusNaam = true;
        }
    }
    if (!k.IsCyclusNaam)
        k.Naam = c.CompetitieNaam;
    // The title needs some name: without any it becomes the competition word and the group number.
    // Naam itself stays empty, so a caller can still tell the difference.
    const QString naam = k.Naam.isEmpty()
        ? o.kern.Bericht(tekst::Woorden::Competitie) + Spatie() + QString::number(sel.HuidigeGroep)
        : k.Naam;
    const QString seizoen = o.kern.Bericht(tekst::Woorden::Seizoen) + Spatie() + SeizoenTekst(sel.HuidigJaar, sel.BeginMaand);

    const int soortRanglijst = int(BepaalSoortRanglijst(c));
    // The standings title depends on the kind of standings; the other lists have one title at
    // their own text place.
    k.Lijsttitel = s.LijstNummer == 1 ? RanglijstTitel(teksten, taal, soortRanglijst)
                                      : teksten.LeesLijstTekst(taal, s.Plaats.Hmnu(), s.Plaats.Mnu(), s.Plaats.Smnu(), s.Plaats.Prog(), 1);
    QString titel = k.Lijsttitel;
    // With a competition per cycle the visible title is that of standings on points, whatever the
    // kind. Lijsttitel keeps the kind's own title and still serves as document title.
    if (s.LijstNummer == 1 && PerCyclus(c))
        titel = RanglijstTitel(teksten, taal, int(TRanglijst::RanglijstOpPunten_Stijging));
    if (s.Eindstand) {
        // The last round is that of the cycle when each cycle is a competition, else that of the
        // season. The cheap comparisons come first, so the count query runs only in the last
        // round; a last round of zero never gives final standings.
        const int laatste = PerCyclus(c) ? LaatsteRondeVanCyclus(c, sel.HuidigeCyclus) : c.MaxAantalRonden;
        if (laatste > 0 && sel.HuidigeRonde == laatste && AlleUitslagenIngevoerd(o)) {
            k.Eindstand = true;
            titel = o.kern.Bericht(tekst::Woorden::Eindstand);
        }
    }
    k.Titelregel = titel + Spatie() + naam;

    // Rounds are shown counted from the selection's start round: with start round 8 and current
    // round 10 this gives 3. Before the start round it is zero or less; the text and HTML lines
    // then leave the round out, while print and the file name show 0.
    const int ronde = sel.HuidigeRonde - sel.StartRonde + 1;
    const QString cyclus = o.kern.Bericht(tekst::Woorden::Cyclus).toLower() + Spatie() + QString::number(sel.HuidigeCyclus);
    const QString rondeDeel = ronde > 0 ? o.kern.Bericht(tekst::Woorden::RondeInZin) + Spatie() + QString::number(ronde) + Spatie() : QString();
    // The text file names the cycle whenever there are cycles; HTML only for a competition per cycle.
    const QString tekstCyclus = c.AantalCycli > 1 && !k.IsCyclusNaam ? Spatie() + cyclus : QString();
    // Begins with a blank because it is glued directly behind the title line in the text file. The
    // HTML and print lines stand alone and so put their blanks after each part.
    k.RondeTekst = tekstCyclus + Spatie() + rondeDeel + seizoen;
    const QString htmlCyclus = PerCyclus(c) && !k.IsCyclusNaam ? cyclus + Spatie() : QString();
    k.RondeHtml = htmlCyclus + rondeDeel + seizoen;
    const QString printCyclus = c.AantalCycli > 1 && !k.IsCyclusNaam ? cyclus + QStringLiteral("  ") : QString();
    const tekst::Plaats print = tekst::RanglijstPrint::plaats;
    k.RondePrint = printCyclus
        + teksten.LeesQRLabelTekst(taal, print.Hmnu(), print.Mnu(), print.Smnu(), print.Prog(), LabelRonde) + Spatie() + QString::number(std::max(0, ronde))
        + QStringLiteral("  ") + seizoen;
    k.Venstertitel = naam + QStringLiteral("  ") + seizoen;

    // The standings list's files are named by the standings word, whatever the kind of standings.
    const QString woord = s.LijstNummer == 1 ? RanglijstTitel(teksten, taal, int(TRanglijst::RanglijstOpPunten_Stijging)) : k.Lijsttitel;
    // The group, the cycle where it applies and the round are all in the name, so lists of
    // different rounds get different proposed names.
    k.Basisnaam = listkit::competitionPart(sel.HuidigeGroep, c.AantalCycli, c.CompetitiePerCyclus, sel.HuidigeCyclus)
        + QStringLiteral("R") + QString::number(std::max(0, ronde)) + listkit::fileNameWord(woord);
    return k;
}

// ---- The list -----------------------------------------------------------------------------------

namespace {

// A rank right-aligned in its width gets a "0" before a single digit ("01") when the list has
// enough rows for two-digit ranks.
QString MetNul(QString rang, int breedte)
{
    // The second-last position is the tens digit: in width 2, " 7" becomes "07", while "12" has no
    // blank there and stays. The size test keeps the index within the text, also for a rank
    // shorter than its width.
    if (breedte >= 2 && rang.size() >= breedte - 1 && rang[breedte - 2] == QLatin1Char(' '))
        rang[breedte - 2] = QLatin1Char('0');
    return rang;
}

// The described columns: a layout column by its index, and its width in characters.
struct Kolom {
    int index = 0;
    int breedte = 0;
    int item = 0;
    bool rechts = false;
};

// Hands cells to the list kit by described column, not by layout column. The two numberings differ
// once a column is hidden: with layout column 1 left out, described column 1 reads layout column
// 2. The Kolom list makes that translation, so it must match the description's columns in number
// and order.
class RanglijstBron : public listkit::RowSource {
public:
    RanglijstBron(std::shared_ptr<const LijstKolommen> kolommen, std::shared_ptr<const LijstRijen> rijen,
                  std::vector<Kolom> kol, bool subgroepen, bool rangMinstensVier)
        : kolommen_(std::move(kolommen)), rijen_(std::move(rijen)), kol_(std::move(kol)), subgroepen_(subgroepen),
          vier_(rangMinstensVier)
    {
    }

    int rowCount() const override { return rijen_->Aantal(); }

    QString cell(int row, int column, listkit::Output output) const override
    {
        const Kolom& k = kol_[size_t(column)];
        const bool html = output == listkit::Output::Html;
        QString t = rijen_->LeesListViewItem(row, k.index, subgroepen_, html);
        // On paper the columns stand without a gap: a right-aligned text keeps a blank after it.
        if (output == listkit::Output::Print && k.rechts)
            t += QLatin1Char(' ');
        // Other columns are ready here; the rank column gets a layout for each output.
        if (k.item != lijstitem::Rang)
            return t;
        const int n = rowCount();
        switch (output) {
        case listkit::Output::Text:
            // The text is cut to the column width before padding, because MetNul looks for the
            // tens digit at a place counted from that width.
            t = t.left(k.breedte);
            if (n > 9)
                t = MetNul(t, k.breedte);
            // With four positions the padded rank is trimmed and aligned anew: "07" becomes two
            // blanks and "07".
            return vier_ ? t.trimmed().rightJustified(4) : t;
        // Padding comes before trimming, as a trimmed "7" has no blank left to replace. From 100
        // rows on HTML shows ranks without a leading zero.
        case listkit::Output::Html: return (n >= 10 && n <= 99 ? MetNul(t, k.breedte) : t).trimmed();
        default: return t;
        }
    }

    QString subgroup(int row) const override { return subgroepen_ ? rijen_->Subgroep(row) : QString(); }

private:
    std::shared_ptr<const LijstKolommen> kolommen_; // the rows' cells refer to them
    std::shared_ptr<const LijstRijen> rijen_;
    std::vector<Kolom> kol_;
    bool subgroepen_;
    bool vier_;
};

} // namespace

Ranglijst::Ranglijst(LijstOmgeving o, const RanglijstSoort& s)
    : o_(std::move(o)), soort_(s), kolommen_(std::make_shared<LijstKolommen>())
{
}

// The order matters: the count of reasons goes into the digit widths, both go into the columns,
// and the rows are read last because they are built on the new columns.
void Ranglijst::MaakKolommen(int FontSize, int Dpi)
{
    const TGroepgegRij& c = HuidigeCompetitie(o_);
    const int redenen = TelAfwRedenen(o_);
    const AantalCijfers cijfers = BepaalAantalCijfers(o_, redenen);
    // A new object: rows read before keep the columns they were made with.
    kolommen_ = std::make_shared<LijstKolommen>(
        VulListViewColumns(o_, RanglijstIdentiteit(soort_, c), redenen, cijfers, FontSize, Dpi));
    LeesRijen();
}

void Ranglijst::LeesRijen()
{
    const TGroepgegRij& c = HuidigeCompetitie(o_);
    subgroepen_ = ToontSubgroepen(soort_, c);
    voornaamWeg_ = VoornaamVerborgen(soort_, c, o_.rangschikking);
    // The round's standings are stored in the context before the rows are read. LeesRanglijstRijen
    // takes the context as const and cannot keep them itself, so without this step nothing would
    // be held for the next reading.
    o_.rondeStand = StandNaRonde(o_.kern, o_.jaar, o_.competities, o_.kern.sel.HuidigeGroep, o_.rangschikking, o_.rondeStand);
    rijen_ = std::make_shared<LijstRijen>(o_, *kolommen_, LeesRanglijstRijen(o_, soort_));
}

int Ranglijst::Lidnummer(int rij) const
{
    // Aantal is 0 as long as nothing was read, so the range test also keeps the empty row pointer
    // from being used. A row outside the list gives 0.
    return rij >= 0 && rij < Aantal() ? rijen_->Rij(rij).getInt(u"Lidnummer") : 0;
}

QString Ranglijst::Cel(int rij, int kolom) const
{
    // Takes the layout's column index, which still counts a hidden first-name column.
    return rijen_ ? rijen_->LeesListViewItem(rij, kolom, subgroepen_, false) : QString();
}

// Builds the columns and the row source's Kolom list side by side in one loop, then fills in the
// texts. Titles are worked out from the current selection while the rows are those last read, so
// after a change through Sel() the rows should be read again first.
listkit::ListDescription Ranglijst::Beschrijving(listkit::Output uitvoer) const
{
    const RanglijstKoppen k = BepaalRanglijstKoppen(o_, soort_);
    const std::vector<LijstItemRec>& items = kolommen_->Kolommen;
    int voornaamBreedte = 0;
    if (voornaamWeg_)
        for (const LijstItemRec& i : items)
            if (i.VolgNr == lijstitem::Voornaam) {
                // The width is looked up beforehand, since the name column may come before the
                // first-name column in the layout.
                voornaamBreedte = std::max(0, i.AsciiLengte);
                break;
            }

    listkit::ListDescription d;
    std::vector<Kolom> kol;
    bool naamVerbreed = false;
    for (size_t i = 0; i < items.size(); ++i) {
        const LijstItemRec& item = items[i];
        if (voornaamWeg_ && item.VolgNr == lijstitem::Voornaam)
            continue;
        // The original layout index is kept, so that skipping a column does not shift the cells.
        // Alignment value 2 is treated as right-aligned, and a negative width counts as zero.
        Kolom k{int(i), std::max(0, item.AsciiLengte), item.VolgNr, item.Uitlijnen == 2};
        // Only the first name column takes over the freed width: 20 and 10 characters become 30,
        // and the line keeps its total length.
        if (voornaamWeg_ && item.VolgNr == lijstitem::Naam && !naamVerbreed) {
            k.breedte += voornaamBreedte;
            naamVerbreed = true;
        }
        listkit::Column c;
        c.heading = item.ItemTekst;
        c.width = k.breedte;
        c.align = listkit::alignmentFrom(item.Uitlijnen);
        // The heading gets the same closing blank as the cells of a right-aligned column, so that
        // they stay in line on paper.
        if (uitvoer == listkit::Output::Print && k.rechts)
            c.heading += QLatin1Char(' ');
        if (uitvoer == listkit::Output::Text && item.VolgNr == lijstitem::Rang && soort_.RangMinstensVier) {
            // The heading is put in four positions just like the cells, and left alignment keeps
            // the kit from having to align the finished text again.
            c.heading = c.heading.left(k.breedte).trimmed().rightJustified(4);
            c.align = listkit::Alignment::Left;
        }
        d.columns.push_back(c);
        kol.push_back(k);
    }
    d.rows = std::make_shared<RanglijstBron>(kolommen_, rijen_, std::move(kol), subgroepen_, soort_.RangMinstensVier);

    d.title = k.Titelregel;
    d.documentTitle = k.Lijsttitel;
    d.subtitle = uitvoer == listkit::Output::Print ? k.RondePrint : k.RondeHtml;
    d.textHeading = QStringList{k.Titelregel + k.RondeTekst};
    d.textEmptyLineAfterColumnHeadings = soort_.LegeRegelNaKoppen;
    if (subgroepen_)
        d.subgroupWord = o_.kern.Bericht(tekst::Woorden::Groep);
    d.labels = listkit::reportLabels(o_.kern.teksten, o_.kern.sel.HuidigeTaal, tekst::RanglijstPrint::plaats);
    d.print.kind = listkit::PrintKind::Competition;
    d.print.perSubgroup = subgroepen_;
    d.print.ruleUnderHeadings = true;
    d.baseFileName = k.Basisnaam;
    return d;
}

} // namespace club::standingslists
