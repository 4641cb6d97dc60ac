// The player list and the member list: rows, order and cells.
#include "spelerlijst.h"

#include "app/listkit/listprinter.h"
#include "app/lists/lijstitems.h"
#include "app/lists/lijstmaten.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/soortenlid.h"
#include "platform/utils.h"
#include "tekst/memberlists.h"
#include "tekst/tournaments.h"

#include <cmath>

namespace club::leden {

namespace {

// Takes the place of a missing birth date in Leeftijd. On 1-1-2024 it lies 45292 days back, which
// makes 124 years.
const QDate NulDatum(1899, 12, 30);

// The rows of one list as the kit reads them: the shown rows of the list, by index.
class PersoonRijen : public listkit::RowSource {
public:
    // `rijen` refers to rows that `houder` owns, so the two must stay together; without the holder
    // a later Vul could free the rows while a description still reads them. `index` and `kleuren`
    // run side by side, one entry for each row shown.
    PersoonRijen(std::shared_ptr<const void> houder, const LijstRijen& rijen, std::vector<int> index,
                 std::vector<QColor> kleuren)
        : houder_(std::move(houder)), rijen_(rijen), index_(std::move(index)), kleuren_(std::move(kleuren))
    {
    }
    int rowCount() const override { return int(index_.size()); }
    QString cell(int row, int column, listkit::Output output) const override
    {
        // Translates the shown row into the row of the list: with list row 1 left out `index` is
        // {0, 2}, so shown row 1 reads list row 2.
        return rijen_.LeesListViewItem(index_[size_t(row)], column, false, output == listkit::Output::Html);
    }
    QColor rowColour(int row) const override { return kleuren_[size_t(row)]; }

private:
    std::shared_ptr<const void> houder_;
    const LijstRijen& rijen_;
    std::vector<int> index_;
    std::vector<QColor> kleuren_;
};

} // namespace

int Leeftijd(const QDate& geboren, const QDate& vandaag)
{
    const QDate van = geboren.isValid() ? geboren : NulDatum;
    // 6574 days make 17.998 years and give 17; 6575 make 18.001 and give 18. Truncation goes
    // towards zero, so a birth date 100 days ahead gives 0 and not -1.
    return int(std::trunc(double(van.daysTo(vandaag)) / 365.25));
}

bool IsSenior(const QDate& geboren, const QDate& vandaag, int LeeftijdSeniorenVanaf)
{
    // The limit itself belongs to the seniors: with a limit of 20 someone of 20 is a senior and
    // someone of 19 is not.
    return Leeftijd(geboren, vandaag) >= LeeftijdSeniorenVanaf;
}

void Sortering::Begin(const std::vector<int>& items)
{
    // Without a surname column, column 0 takes over its role, and sorting on it then follows the
    // names.
    naamKolom = 0;
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k] == lijstitem::Naam) {
            naamKolom = int(k);
            break;
        }
    sortKolom = naamKolom;
    sortRichting = 1;
    naamRichting = 1;
}

// The name direction outlives a sort on another column. From the start, a click on the name gives
// descending names; a click on the town then sorts towns ascending with names still descending
// within each town; another click on the name makes the names ascending.
void Sortering::Klik(int kolom)
{
    if (kolom == naamKolom) {
        naamRichting = -naamRichting;
        sortKolom = naamKolom;
        sortRichting = 1;
    } else if (kolom == sortKolom) {
        sortRichting = -sortRichting;
    } else {
        sortKolom = kolom;
        sortRichting = 1;
    }
}

QString Sortering::OrderBy(const std::vector<int>& items) const
{
    // The range test also guards the index into `items` below: a sort column that is not among the
    // columns, or an empty column list, falls back to the name order.
    const bool opNaam = sortKolom == naamKolom || sortKolom < 0 || sortKolom >= int(items.size());
    if (opNaam)
        return QStringLiteral("Order by ") + OpNaam(QStringLiteral("s"), naamRichting == -1);
    // A text column orders as the names do; the collation leaves numbers, and dates stored as
    // "yyyy-mm-dd", in their own order.
    QString o = QStringLiteral("Order by ") + db::byName(KolomnamenSpelers(items[size_t(sortKolom)]));
    if (sortRichting == -1)
        o += QStringLiteral(" desc");
    // The names decide between rows with the same value in the chosen column, in their own
    // direction and not in that of the column.
    return o + QStringLiteral(", ") + OpNaam(QString(), naamRichting == -1);
}

// Kinds 0 to 2 share one query; Vul separates them by age afterwards. `union` rather than `union
// all` drops the double row of someone who both has a Leden row and was entered this season. The
// query for kind 3 has no :DefJaar, which Vul takes into account when binding.
QString SpelerlijstSql(int keuze, const QString& orderBy)
{
    if (keuze == AlleSpelersKeuze)
        return QStringLiteral("Select s.* From Spelers s ") + orderBy;
    // The union is read as one table s, so that the order line names its columns as for kind 3.
    return QStringLiteral("Select s.* From (Select s.* From Spelers s, Leden l Where s.Spelernummer = l.Spelernummer "
                          "and l.Jaar = :DefJaar union Select s.* From Spelers s Where s.BeginJaar = :DefJaar) s ")
        + orderBy;
}

// A row without a TypeLid counts as type 0 here. The order line is added after arg has run, so
// nothing in it can be taken for a place marker.
QString LedenlijstSql(const QString& orderBy)
{
    return QStringLiteral("Select s.*, l.LidNummer, l.SoortLid, l.SpeeltIntern, l.SpeeltExtern, l.Opgezegd, "
                          "l.Soort2Lid From Spelers s, Leden l Where s.Spelernummer = l.Spelernummer and "
                          "l.Jaar = :DefJaar and coalesce(l.TypeLid, 0) = %1 ").arg(int(TypeLid::Clublid))
        + orderBy;
}

// TypeLid is compared without coalesce, so a row in which it is missing does not qualify.
QString ToernooispelerslijstSql(const QString& orderBy)
{
    return QStringLiteral("Select s.*, l.LidNummer, l.SoortLid, l.SpeeltIntern, l.SpeeltExtern, l.Opgezegd, "
                          "l.TypeLid, l.Soort2Lid From Spelers s, Leden l Where s.Spelernummer = l.Spelernummer and "
                          "l.Jaar = :DefJaar and l.TypeLid = %1 ").arg(int(TypeLid::Toernooispeler))
        + orderBy;
}

QColor VoorlopigeKleur(int rij, int kleurDiepte)
{
    if (kleurDiepte < 16)
        return QColor(0x80, 0x80, 0x00);
    // Row 0 gets the second colour and row 1 the first. The number must count the rows shown,
    // otherwise the alternation breaks where a row is left out.
    return rij % 2 == 1 ? QColor(0xEB, 0xEB, 0xAA) : QColor(0xEB, 0xEB, 0xBE);
}

// `soort` fixes the identity under which the columns and texts are looked up. The columns are
// still empty here, so MaakKolommen has to run before the first Vul.
PersoonLijst::PersoonLijst(LijstOmgeving o, Soort soort)
    : o_(std::move(o)), soort_(soort),
      lijst_(soort == Soort::Spelers                ? LijstIdentiteit::Spelerlijst()
                 : soort == Soort::Toernooispelers ? LijstIdentiteit::Toernooispelerslijst()
                                                   : LijstIdentiteit::Ledenlijst())
{
}

const PersoonLijstTeksten& PersoonLijst::Teksten() const
{
    namespace spelers = tekst::Spelerlijst;
    namespace leden = tekst::Ledenlijst;
    namespace toernooi = tekst::ToernooiSpelerslijst;
    static constexpr PersoonLijstTeksten spelerlijst{spelers::plaats, spelers::LijstLeeg, spelers::Vullen,
                                                     tekst::SpelerlijstPrint::plaats};
    static constexpr PersoonLijstTeksten ledenlijst{leden::plaats, leden::LijstLeeg, leden::Vullen, tekst::LedenlijstPrint::plaats};
    static constexpr PersoonLijstTeksten toernooispelers{toernooi::plaats, toernooi::LijstLeeg, toernooi::LijstVullen,
                                                         tekst::ToernooiSpelersAfdruk::plaats};
    // Spelers leaves the switch for the common return, so the function also gives a value after
    // it. The texts are static, which keeps the returned reference valid.
    switch (soort_) {
    case Soort::Leden: return ledenlijst;
    case Soort::Toernooispelers: return toernooispelers;
    case Soort::Spelers: break;
    }
    return spelerlijst;
}

void PersoonLijst::MaakKolommen(int FontSize, int Dpi)
{
    kolommen_ = VulListViewColumns(o_, lijst_, 0, AantalCijfers{}, FontSize, Dpi);
    // The order holds column positions, so it must start afresh once the columns are replaced.
    // Rows already read keep their old columns while Beschrijving takes its headings from the new
    // ones; let Vul follow to bring them together.
    volgorde_.Begin(Items());
}

std::vector<int> PersoonLijst::Items() const
{
    std::vector<int> items;
    for (const LijstItemRec& k : kolommen_.Kolommen)
        items.push_back(k.VolgNr);
    return items;
}

// Reads with the current order, filters in memory and only then replaces the rows shown, so a
// failing query leaves the old list in place.
int PersoonLijst::Vul(int keuze)
{
    const QString order = volgorde_.OrderBy(Items());
    auto lees = [&](int k) {
        db::Query q = o_.kern.db.query(soort_ == Soort::Spelers           ? SpelerlijstSql(k, order)
                                       : soort_ == Soort::Toernooispelers ? ToernooispelerslijstSql(order)
                                                                          : LedenlijstSql(order));
        // Binds the season only where the query has that parameter.
        if (!(soort_ == Soort::Spelers && k == AlleSpelersKeuze))
            q.bind(QStringLiteral("DefJaar"), o_.kern.sel.HuidigJaar);
        return q.all();
    };
    std::vector<db::Row> alle = lees(keuze);
    // Only the current players fall back to everybody; an empty senior or youth list stays empty.
    // The new kind goes into `keuze_`, so a later click on a heading reads that kind again.
    if (soort_ == Soort::Spelers && alle.empty() && keuze == ActueleSpelers) {
        keuze = AlleSpelersKeuze;
        alle = lees(keuze);
    }
    keuze_ = keuze;

    std::vector<db::Row> rijen;
    rijen.reserve(alle.size());
    const int vanaf = o_.algemeen.LeeftijdSeniorenVanaf;
    for (db::Row& r : alle) {
        bool tonen = true;
        if (soort_ == Soort::Spelers) {
            // One comparison serves both kinds: for the youth kind the right side is false, so
            // those who are not seniors remain.
            if (keuze == Seniorspelers || keuze == Jeugdspelers)
                tonen = IsSenior(r.getDate(u"Geboortedatum"), o_.kern.vandaag, vanaf) == (keuze == Seniorspelers);
        } else if (soort_ == Soort::Leden) {
            const std::optional<LedenGroep> groep = LedenGroepVanKeuze(keuze);
            // A kind without a group filters nothing. Tournament players reach neither branch and
            // are all kept.
            tonen = !groep || GroepVan(AlsSoortLid(r.getInt(u"SoortLid"))) == *groep;
        }
        if (tonen)
            rijen.push_back(std::move(r));
    }
    auto inhoud = std::make_shared<Inhoud>();
    inhoud->kolommen = kolommen_;
    // The rows get the copy of the columns in the same Inhoud and not `kolommen_`, so a later
    // MaakKolommen does not change columns in use.
    inhoud->rijen = std::make_unique<LijstRijen>(o_, inhoud->kolommen, std::move(rijen));
    // A plain pointer into the Inhoud that `inhoud_` takes over next; the two must be replaced
    // together.
    rijen_ = inhoud->rijen.get();
    inhoud_ = std::move(inhoud);
    return keuze_;
}

void PersoonLijst::Klik(int kolom)
{
    const Sortering was = volgorde_;
    // The order has to change before reading, because Vul builds its query from `volgorde_`.
    volgorde_.Klik(kolom);
    try {
        Vul(keuze_);
    } catch (...) {
        volgorde_ = was; // the rows shown keep their order
        throw;
    }
}

// Needs a list that was filled and a row from 0 to Aantal() - 1; only Aantal copes with a list
// that has not been read yet.
int PersoonLijst::Spelernummer(int rij) const
{
    return rijen_->Rij(rij).getInt(u"Spelernummer");
}

int PersoonLijst::Nummer(int rij) const
{
    return soort_ == Soort::Spelers ? Spelernummer(rij) : rijen_->Rij(rij).getInt(u"LidNummer");
}

bool PersoonLijst::Opgezegd(int rij) const
{
    const db::Row& r = rijen_->Rij(rij);
    // The player list's query selects no Leden columns, so the column is looked for before it is
    // read.
    return r.has(u"Opgezegd") && r.getBool(u"Opgezegd");
}

QString PersoonLijst::Cel(int rij, int kolom, bool Html) const
{
    return rijen_->LeesListViewItem(rij, kolom, false, Html);
}

listkit::ListDescription PersoonLijst::Beschrijving(bool afdruk, int kleurDiepte) const
{
    listkit::ListDescription d;
    const int taal = o_.kern.sel.HuidigeTaal;
    const Selectie& sel = o_.kern.sel;
    for (const LijstItemRec& k : kolommen_.Kolommen)
        d.columns.push_back({k.ItemTekst, std::max(0, k.AsciiLengte), listkit::alignmentFrom(k.Uitlijnen)});
    std::vector<int> index;
    std::vector<QColor> kleuren;
    for (int r = 0; r < Aantal(); ++r) {
        // Cancelled members are skipped on paper only; the tournament player list keeps them there
        // too.
        if (afdruk && soort_ == Soort::Leden && Opgezegd(r))
            continue;
        // The size of `index` before the push is the number this row will have among those shown.
        // If list row 1 is skipped, list row 2 is coloured as row 1 and the stripes keep
        // alternating.
        kleuren.push_back(Nummer(r) < 0 ? VoorlopigeKleur(int(index.size()), kleurDiepte) : QColor());
        index.push_back(r);
    }
    // Before the first Vul there are no rows to refer to, so an empty source takes their place and
    // the description still has its headings and titles.
    if (rijen_)
        d.rows = std::make_shared<PersoonRijen>(inhoud_, *rijen_, std::move(index), std::move(kleuren));
    else
        d.rows = std::make_shared<listkit::TableRows>();

    const QString seizoen = o_.kern.Seizoen();
    const QString naam = o_.kern.teksten.LeesLijstTekst(taal, lijst_.HoofdMenu, lijst_.Menu, lijst_.SubMenu, 0, 1);
    if (afdruk) {
        d.title = o_.kern.teksten.LeesQRLabelTekst(taal, lijst_.HoofdMenu, lijst_.Menu, lijst_.SubMenu, 4, 4);
        // A print title missing from the texts is replaced by the list's name.
        if (d.title.isEmpty())
            d.title = naam;
        d.subtitle = o_.kern.teksten.LeesQRLabelTekst(taal, lijst_.HoofdMenu, lijst_.Menu, lijst_.SubMenu, 4, 3)
            + QLatin1Char(' ') + SeizoenTekst(sel.HuidigJaar, sel.BeginMaand);
    } else {
        d.title = naam + QLatin1Char(' ') + seizoen;
    }
    d.labels = listkit::reportLabels(o_.kern.teksten, taal, Teksten().afdruk);
    d.textEmptyLineAfterColumnHeadings = true;
    d.print.kind = listkit::PrintKind::Person;
    d.print.maxColumns = 19;
    d.print.headingFactor = 2;
    d.baseFileName = naam;
    return d;
}

} // namespace club::leden
