/*
 * Maps standings rows to and from the columns of the Afgelint table and holds the queries that
 * find, write, carry over and delete them. One table of member pointers drives both directions:
 * LeesAfgelint and AfgelintWaarden walk it side by side with the name list of afgelintNamen, so a
 * value and its name are matched by position alone. The finders and StandRijen pass what the
 * database gives through LeesAfgelint; SchrijfStandRij and StandInRij start from AfgelintWaarden.
 * The carried-over standings bypass this mapping and name their few columns themselves.
 */
#include "afgelint.h"
#include "afgelintrijen.h"

namespace club::standings {

namespace {

// The columns of a standings row, described once for reading and writing.
struct AfgelintVeld {
    const char* naam;
    // Exactly one of the three member pointers is set, and which one tells the column's type. The
    // readers test geheel, then reeel, and take tekst without a test, so an entry with none set
    // would dereference a null member pointer.
    int AfgelintRij::*geheel = nullptr;
    double AfgelintRij::*reeel = nullptr;
    QString AfgelintRij::*tekst = nullptr;
};
// The letter picks the pointer that is filled; the parameter type makes the compiler refuse a
// member of another type, such as an int member passed to D.
constexpr AfgelintVeld I(const char* n, int AfgelintRij::*v) { return {n, v, nullptr, nullptr}; }
constexpr AfgelintVeld D(const char* n, double AfgelintRij::*v) { return {n, nullptr, v, nullptr}; }
constexpr AfgelintVeld T(const char* n, QString AfgelintRij::*v) { return {n, nullptr, nullptr, v}; }

using R = AfgelintRij;
// The order matters: SchrijfStandRij takes its key names from positions 0 and 1, so Lidnummer and
// Groep must stay in front. A column added here is read, written and put into list rows without
// further code.
const AfgelintVeld afgelintVelden[] = {
    I("Lidnummer", &R::Lidnummer), I("Groep", &R::Groep), I("Jaar", &R::Jaar),
    D("TotaalPunten", &R::TotaalPunten), D("WaardePunten", &R::WaardePunten), D("Stijging", &R::Stijging),
    D("WeerstandsPunten", &R::WeerstandsPunten), D("SonnebornBergerPunten", &R::SonnebornBergerPunten),
    I("Rating", &R::Rating), I("RondeOneven", &R::RondeOneven), I("AantalIntPartijen", &R::AantalIntPartijen),
    D("PuntenIntern", &R::PuntenIntern), I("AantalMetWit", &R::AantalMetWit), I("ScoreMetWit", &R::ScoreMetWit),
    I("ScoreMetZwart", &R::ScoreMetZwart), I("AantalWinstMetWit", &R::AantalWinstMetWit),
    I("AantalRemiseMetWit", &R::AantalRemiseMetWit), I("AantalVerliesMetWit", &R::AantalVerliesMetWit),
    I("AantalWinstMetZwart", &R::AantalWinstMetZwart), I("AantalRemiseMetZwart", &R::AantalRemiseMetZwart),
    I("AantalVerliesMetZwart", &R::AantalVerliesMetZwart), D("Percentage", &R::Percentage),
    I("AantalAfzeggingen", &R::AantalAfzeggingen), I("AantalVrijstellingen", &R::AantalVrijstellingen),
    I("AantalAfgebroken", &R::AantalAfgebroken), I("AantalOneven", &R::AantalOneven),
    I("AantalExtPartijen", &R::AantalExtPartijen), D("PuntenExtern", &R::PuntenExtern),
    I("AantalNietGespeeld", &R::AantalNietGespeeld), I("Toernooiprestatie", &R::Toernooiprestatie),
    T("SubgroepsEerste", &R::SubgroepsEerste), I("RangNummerIntern", &R::RangNummerIntern),
    I("RatingRangNummer", &R::RatingRangNummer), I("StijgerRangNummer", &R::StijgerRangNummer),
    I("TPRRangNummer", &R::TPRRangNummer), T("AantalLaatsteKleur", &R::AantalLaatsteKleur),
    I("AantalExtMetWit", &R::AantalExtMetWit), I("ScoreExtMetWit", &R::ScoreExtMetWit),
    I("ScoreExtMetZwart", &R::ScoreExtMetZwart), I("AantalExtWinstMetWit", &R::AantalExtWinstMetWit),
    I("AantalExtRemiseMetWit", &R::AantalExtRemiseMetWit), I("AantalExtVerliesMetWit", &R::AantalExtVerliesMetWit),
    I("AantalExtWinstMetZwart", &R::AantalExtWinstMetZwart), I("AantalExtRemiseMetZwart", &R::AantalExtRemiseMetZwart),
    I("AantalExtVerliesMetZwart", &R::AantalExtVerliesMetZwart), I("VorigRangNummer", &R::VorigRangNummer),
    T("ScoreUitAantal", &R::ScoreUitAantal), I("AantalNietAfgezegd", &R::AantalNietAfgezegd),
    D("Bordpunten", &R::Bordpunten), I("CompetitieRating", &R::CompetitieRating),
    D("WSTotaalPunten", &R::WSTotaalPunten), I("RangNummerIndelen", &R::RangNummerIndelen),
    D("VoorlopigeTotaalPunten", &R::VoorlopigeTotaalPunten), D("VoorlopigeWSTotaalPunten", &R::VoorlopigeWSTotaalPunten),
    T("KleurHistorie", &R::KleurHistorie), I("AantalAfgezegdLaatsteCyclus", &R::AantalAfgezegdLaatsteCyclus),
    I("AantalAfgezegdLaatsteRonden", &R::AantalAfgezegdLaatsteRonden),
    I("ToernooiprestatieIntern", &R::ToernooiprestatieIntern), I("ToernooiprestatieExtern", &R::ToernooiprestatieExtern),
    I("HoogsteBondsteam", &R::HoogsteBondsteam), D("OnderlingResultaat", &R::OnderlingResultaat),
    D("VorigeWaardePunten", &R::VorigeWaardePunten),
};

// Must match the number of AantalAfwReden columns and not exceed the size of the array in
// AfgelintRij, which is indexed from 0 to 9 below.
constexpr size_t AantalRedenen = 10;

// The column names of a standings row, made once: the fields above, then AantalAfwReden1..10.
const std::vector<QString>& afgelintNamen()
{
    // Built on the first call and kept for the rest of the run, so reading many rows builds no
    // names again; callers can hold the reference.
    static const std::vector<QString> namen = [] {
        std::vector<QString> n;
        for (const AfgelintVeld& v : afgelintVelden)
            n.push_back(QString::fromLatin1(v.naam));
        // Column numbers start at 1 and array indexes at 0: AantalAfwReden1 belongs to
        // AantalAfwReden[0].
        for (size_t i = 1; i <= AantalRedenen; ++i)
            n.push_back(QStringLiteral("AantalAfwReden%1").arg(i));
        return n;
    }();
    return namen;
}

} // namespace

AfgelintRij LeesAfgelint(const db::Row& row)
{
    const std::vector<QString>& namen = afgelintNamen();
    AfgelintRij r;
    size_t i = 0;
    for (const AfgelintVeld& v : afgelintVelden) {
        const QString& naam = namen[i++];
        if (v.geheel)
            r.*v.geheel = row.getInt(naam);
        else if (v.reeel)
            r.*v.reeel = row.getDouble(naam);
        else
            r.*v.tekst = row.getString(naam);
    }
    // Here i has passed the described fields and stands at the name of the first reason, so it
    // must simply run on.
    for (size_t n = 0; n < AantalRedenen; ++n)
        r.AantalAfwReden[n] = row.getInt(namen[i++]);
    return r;
}

// Gives the values in the order of afgelintNamen. SchrijfStandRij and StandInRij use positions in
// this result, so no value may be left out or moved, not even an empty one.
db::Values AfgelintWaarden(const AfgelintRij& r)
{
    const std::vector<QString>& namen = afgelintNamen();
    db::Values w;
    w.reserve(namen.size());
    size_t i = 0;
    for (const AfgelintVeld& v : afgelintVelden) {
        const QString& naam = namen[i++];
        if (v.geheel)
            w.emplace_back(naam, r.*v.geheel);
        else if (v.reeel)
            w.emplace_back(naam, r.*v.reeel);
        else
            w.emplace_back(naam, r.*v.tekst);
    }
    for (size_t n = 0; n < AantalRedenen; ++n)
        w.emplace_back(namen[i++], r.AantalAfwReden[n]);
    return w;
}

void AlsBewaard(AfgelintRij& r)
{
    // Whole numbers and texts are left as they are; just the columns described with D are
    // converted.
    for (const AfgelintVeld& v : afgelintVelden)
        if (v.reeel)
            r.*v.reeel = db::storedReal(r.*v.reeel);
}

namespace {

// Brings a variant to one of the kinds a cell holds: both integer widths become a 64-bit number,
// and a type not listed becomes text, or an empty cell when the variant is null.
db::Cell AlsCel(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return v.toLongLong();
    case QMetaType::Double: return v.toDouble();
    case QMetaType::QByteArray: return v.toByteArray();
    default: return v.isNull() ? db::Cell() : db::Cell(v.toString());
    }
}

} // namespace

db::Row StandInRij::operator()(const db::Row& rij, const AfgelintRij& r)
{
    const db::Values waarden = AfgelintWaarden(r);
    // The first row fixes the column layout for the life of this object; a row of a query with
    // other columns would get its values in the wrong places.
    if (!kolommen_) {
        QStringList namen;
        for (int i = 0; i < rij.count(); ++i)
            namen << rij.name(i);
        kolommen_ = std::make_shared<const db::Columns>(namen);
        // Standings columns the query did not select are skipped. For a query giving Naam,
        // Lidnummer, Rating the pairs are (1, 0) and (2, 8), as Rating is the ninth value of a
        // standings row.
        for (size_t w = 0; w < waarden.size(); ++w)
            if (const int i = kolommen_->indexOf(waarden[w].first); i >= 0)
                plaatsen_.emplace_back(i, w);
    }
    std::vector<db::Cell> cellen;
    cellen.reserve(size_t(rij.count()));
    // The whole row is copied first, so that columns from joined tables survive; the standings
    // values then overwrite their own places.
    for (int i = 0; i < rij.count(); ++i)
        cellen.push_back(AlsCel(rij.value(i)));
    for (const auto& [i, w] : plaatsen_)
        cellen[size_t(i)] = AlsCel(waarden[w].second);
    return db::Row(kolommen_, std::move(cellen));
}

void SchrijfStandRij(db::Database& db, const AfgelintRij& r)
{
    // Every column but the key's is written, so the row reads as a new one would; the key's own
    // index stays as it is.
    const std::vector<QString>& namen = afgelintNamen();
    db::Values alle = AfgelintWaarden(r);
    db::Values velden;
    velden.reserve(alle.size());
    // The values are moved out of alle, which is why the insert below works them out afresh. Jaar
    // is not part of the key and so is among the values written.
    for (size_t i = 0; i < alle.size(); ++i)
        if (namen[i] != QLatin1String("Lidnummer") && namen[i] != QLatin1String("Groep"))
            velden.push_back(std::move(alle[i]));
    const db::Values sleutel{{namen[0], r.Lidnummer}, {namen[1], r.Groep}};
    // Zero updated rows is taken to mean that the member has no row in this competition yet; the
    // insert then includes the key columns that the update left out.
    if (db.updateRows(QStringLiteral("Afgelint"), sleutel, velden) == 0)
        db.insertRow(QStringLiteral("Afgelint"), AfgelintWaarden(r));
}

QString StandTabel(const QString& alias)
{
    return QStringLiteral("Afgelint ") + alias;
}

std::optional<AfgelintRij> ZoekStandRij(db::Database& db, int lid, int groep)
{
    const auto r = db.findRow(QStringLiteral("Afgelint"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Groep"), groep}});
    if (!r)
        return std::nullopt;
    return LeesAfgelint(*r);
}

// Jaar joins the search, so a row the member has in this competition from another season gives
// nullopt here, where the overload without a season would return it.
std::optional<AfgelintRij> ZoekStandRij(db::Database& db, int lid, int groep, int jaar)
{
    const auto r = db.findRow(QStringLiteral("Afgelint"), {{QStringLiteral("Lidnummer"), lid},
                                                          {QStringLiteral("Groep"), groep},
                                                          {QStringLiteral("Jaar"), jaar}});
    if (!r)
        return std::nullopt;
    return LeesAfgelint(*r);
}

std::vector<AfgelintRij> StandRijen(db::Database& db, int jaar, int groep)
{
    // The query asks for no order, so a caller that needs the rows by rank has to sort them.
    db::Query q = db.query(QStringLiteral("SELECT * FROM Afgelint WHERE Jaar = :jaar AND Groep = :groep"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("groep"), groep);
    std::vector<AfgelintRij> uit;
    for (const db::Row& r : q.all())
        uit.push_back(LeesAfgelint(r));
    return uit;
}

void VerwijderStand(db::Database& db, int lid, int groep)
{
    db.deleteRows(QStringLiteral("Afgelint"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Groep"), groep}});
}

void VerwijderStandenVanLid(db::Database& db, int lid)
{
    db.exec(QStringLiteral("DELETE FROM Afgelint WHERE Lidnummer = :lid"), {{QStringLiteral("lid"), lid}});
}

namespace {

// The columns written both for a new row and over an existing one. Lidnummer and Groep are absent
// because the callers supply them as the key.
db::Values OvergenomenWaarden(const OvergenomenStand& s)
{
    db::Values w{{QStringLiteral("Jaar"), s.Jaar},
                 {QStringLiteral("Percentage"), s.Percentage},
                 {QStringLiteral("WaardePunten"), s.WaardePunten},
                 {QStringLiteral("RangNummerIntern"), s.RangNummerIntern},
                 {QStringLiteral("RatingRangNummer"), s.RatingRangNummer},
                 {QStringLiteral("RangNummerIndelen"), s.RangNummerIndelen}};
    // Without a total the column is not named at all: a new row gets the table's default and an
    // updated row keeps the total it had, rather than becoming 0.
    if (s.TotaalPunten)
        w.emplace_back(QStringLiteral("TotaalPunten"), *s.TotaalPunten);
    return w;
}

} // namespace

void VoegOvergenomenStandToe(db::Database& db, const OvergenomenStand& s)
{
    // The key columns go in front of the shared values; together they form the complete insert.
    db::Values rij{{QStringLiteral("Lidnummer"), s.Lidnummer}, {QStringLiteral("Groep"), s.Groep}};
    const db::Values w = OvergenomenWaarden(s);
    rij.insert(rij.end(), w.begin(), w.end());
    db.insertRow(QStringLiteral("Afgelint"), rij);
}

void ZetOvergenomenStand(db::Database& db, const OvergenomenStand& s)
{
    const db::Values sleutel{{QStringLiteral("Lidnummer"), s.Lidnummer},
                             {QStringLiteral("Groep"), s.Groep},
                             {QStringLiteral("Jaar"), s.Jaar}};
    // An update touches just the columns of OvergenomenWaarden, so scores and counts already in
    // the row stay.
    if (db.updateRows(QStringLiteral("Afgelint"), sleutel, OvergenomenWaarden(s)) == 0)
        VoegOvergenomenStandToe(db, s);
}

} // namespace club::standings
