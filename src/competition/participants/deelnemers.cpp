// The participant rows and the rules about who takes part.
#include "deelnemers.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "members/tabellen/spelers.h"
#include "members/tabellen/leden.h"
#include "app/records/competitiecodes.h"
#include "tekst/participants.h"

#include "competition/standings/stand.h"

#include <cmath>

namespace club::participants {

namespace {
// The lookups and writes below take the table's name from here. The field table in fieldsOf spells
// it out again, so a rename has to reach both places.
const QString TabelDeelnemers = QStringLiteral("LedenGrp");

// Truncation goes toward zero, so the test holds for negative values too: 0.5 and -0.5 are broken,
// 3.0 and 0 are not.
bool Gebroken(double x)
{
    return x != std::trunc(x);
}
} // namespace

// Reads each column by name, which suits a single row; DeelnemerKolommen does the same for long
// lists by position. A field added to Deelnemer has to be added here, in Velden, in Lees and in
// Waarden, or it is lost on one of those paths.
Deelnemer DeelnemerUitRij(const db::Row& r)
{
    Deelnemer d;
    d.LidNummer = r.getInt(u"LidNummer");
    d.Groep = r.getInt(u"Groep");
    d.Jaar = r.getInt(u"Jaar");
    d.Speelt = r.getBool(u"Speelt");
    d.Subgroep = r.getString(u"Subgroep");
    d.BeginPunten = r.getDouble(u"BeginPunten");
    d.RondeVanStartPunten = r.getInt(u"RondeVanStartPunten");
    d.BarrierePunten = r.getDouble(u"BarrierePunten");
    d.StartAfzeggingen = r.getInt(u"StartAfzeggingen");
    d.StartRating = r.getInt(u"StartRating");
    d.StartRondeOneven = r.getInt(u"StartRondeOneven");
    d.StartWaarde = r.getInt(u"StartWaarde");
    d.BeginPuntenBeunder = r.getInt(u"BeginPuntenBeunder");
    d.StandaardAfwReden = r.getInt(u"StandaardAfwReden");
    d.LidVolgnummer = r.getInt(u"LidVolgnummer");
    d.RatingwaardeBarrierePunten = r.getInt(u"RatingwaardeBarrierePunten");
    d.AantalOnevenVorigSeizoen = r.getInt(u"AantalOnevenVorigSeizoen");
    d.SpeeltInTeam = r.getInt(u"SpeeltInTeam");
    d.BeginPuntenKeizer = r.getDouble(u"BeginPuntenKeizer");
    d.MagNietOneven = r.getBool(u"MagNietOneven");
    d.AantalExtraBarrierepunten = r.getInt(u"AantalExtraBarrierepunten");
    return d;
}

namespace {
// The fields in the order of Waarden().
const char* const Velden[] = {"LidNummer", "Groep", "Jaar", "Speelt", "Subgroep", "BeginPunten", "RondeVanStartPunten",
                              "BarrierePunten", "StartAfzeggingen", "StartRating", "StartRondeOneven", "StartWaarde",
                              "BeginPuntenBeunder", "StandaardAfwReden", "LidVolgnummer", "RatingwaardeBarrierePunten",
                              "AantalOnevenVorigSeizoen", "SpeeltInTeam", "BeginPuntenKeizer", "MagNietOneven",
                              "AantalExtraBarrierepunten"};
} // namespace

// Looks up every name of Velden in the first row and keeps its index, in the order of Velden. The
// object fits only rows with the same column layout, so a different query needs a new one.
DeelnemerKolommen::DeelnemerKolommen(const db::Row& eersteRij)
{
    for (const char* veld : Velden) {
        // Stays -1 when the query does not deliver the column; Lees then gives the field its empty
        // value. The search stops at the first match, so if a join delivers a name twice, the
        // leftmost column counts.
        int plaats = -1;
        for (int i = 0; i < eersteRij.count() && plaats < 0; ++i)
            if (eersteRij.name(i).compare(QLatin1String(veld), Qt::CaseInsensitive) == 0)
                plaats = i;
        // A missing column gets its entry too. Leaving it out would shift all later fields by one
        // place in Lees.
        plaats_.push_back(plaats);
    }
}

Deelnemer DeelnemerKolommen::Lees(const db::Row& r) const
{
    // Counts the calls of v(), so the order of the assignments below must be exactly that of
    // Velden: the third call reads plaats_[2], which is Jaar. Swapping two lines, or skipping one,
    // silently puts values in the wrong fields.
    int k = 0;
    // An invalid QVariant converts to 0 or an empty string, so an absent column reads like a
    // missing value.
    auto v = [&]() -> QVariant { const int i = plaats_[size_t(k++)]; return i < 0 ? QVariant() : r.value(i); };
    Deelnemer d;
    d.LidNummer = v().toInt();
    d.Groep = v().toInt();
    d.Jaar = v().toInt();
    // Any number other than 0 counts as true, so a stored -1 does as well as 1.
    d.Speelt = v().toInt() != 0;
    d.Subgroep = v().toString();
    d.BeginPunten = v().toDouble();
    d.RondeVanStartPunten = v().toInt();
    d.BarrierePunten = v().toDouble();
    d.StartAfzeggingen = v().toInt();
    d.StartRating = v().toInt();
    d.StartRondeOneven = v().toInt();
    d.StartWaarde = v().toInt();
    d.BeginPuntenBeunder = v().toInt();
    d.StandaardAfwReden = v().toInt();
    d.LidVolgnummer = v().toInt();
    d.RatingwaardeBarrierePunten = v().toInt();
    d.AantalOnevenVorigSeizoen = v().toInt();
    d.SpeeltInTeam = v().toInt();
    d.BeginPuntenKeizer = v().toDouble();
    d.MagNietOneven = v().toInt() != 0;
    d.AantalExtraBarrierepunten = v().toInt();
    return d;
}

} // namespace club::participants

namespace club {

// In the row's order. The participant editor edits the numbers within what its 16-bit columns hold,
// refusing one that does not read as no whole number; the points with one decimal, refused as no
// number; the sub-group as one upper-case letter, refusing more; the default absence reason as the
// code of its chooser's entry. A message names the field it refuses by the field's name.
template <>
const FieldTable<participants::Deelnemer>& fieldsOf<participants::Deelnemer>()
{
    using participants::Deelnemer;
    namespace editor = tekst::DeelnemerWijzigen;
    // One text serves both refusals: 40000 falls outside the range and gets the same message as a
    // box that holds letters.
    auto nummer = [](Field<Deelnemer> f, tekst::Bericht naam) {
        return f.within(-32768, 32767, editor::GeenGeheelGetal).refusedWith(editor::GeenGeheelGetal).named(naam);
    };
    // Unlike the whole numbers, the points get no range here.
    auto punten = [](Field<Deelnemer> f, tekst::Bericht naam) {
        return f.decimalsShown(1).refusedWith(editor::GeenGetal).named(naam);
    };
    // Built once, at the first call, and handed out by reference afterwards. The key columns stand
    // apart from the fields. BarrierePunten and RatingwaardeBarrierePunten carry the same name
    // because the editor shows one or the other, depending on the kind of competition. Fields
    // without a name have none to show in a message.
    static const FieldTable<Deelnemer> t{
        QStringLiteral("LedenGrp"),
        {QStringLiteral("LidNummer"), QStringLiteral("Groep"), QStringLiteral("Jaar")},
        {
            TM_FIELD(Deelnemer, Speelt),
            TM_FIELD(Deelnemer, Subgroep).text(1).trimmed().upperCase().refusedWith(editor::SubgroepEenLetter).named(editor::VeldSubgroep),
            punten(TM_FIELD(Deelnemer, BeginPunten), editor::VeldPuntenNietGespeeld),
            nummer(TM_FIELD(Deelnemer, RondeVanStartPunten), editor::VeldSpeeltVanafRonde),
            punten(TM_FIELD(Deelnemer, BarrierePunten), editor::VeldBarrierepunten),
            nummer(TM_FIELD(Deelnemer, StartAfzeggingen), editor::VeldStartafzeggingen),
            nummer(TM_FIELD(Deelnemer, StartRating), editor::VeldStartrating),
            nummer(TM_FIELD(Deelnemer, StartRondeOneven), editor::VeldStartrondeOneven),
            nummer(TM_FIELD(Deelnemer, StartWaarde), editor::VeldStartwaarde),
            nummer(TM_FIELD(Deelnemer, BeginPuntenBeunder), editor::VeldEigenWaarde),
            TM_FIELD(Deelnemer, StandaardAfwReden).choice(),
            nummer(TM_FIELD(Deelnemer, LidVolgnummer), editor::VeldNummer),
            nummer(TM_FIELD(Deelnemer, RatingwaardeBarrierePunten), editor::VeldBarrierepunten),
            TM_FIELD(Deelnemer, AantalOnevenVorigSeizoen),
            TM_FIELD(Deelnemer, SpeeltInTeam),
            punten(TM_FIELD(Deelnemer, BeginPuntenKeizer), editor::VeldStartpunten),
            TM_FIELD(Deelnemer, MagNietOneven),
            nummer(TM_FIELD(Deelnemer, AantalExtraBarrierepunten), editor::VeldExtraBarrierepunten),
        },
    };
    return t;
}

} // namespace club

namespace club::participants {

// The counterpart of DeelnemerUitRij, key columns included, so that the same list serves an insert
// and an update. It always holds every column: a Deelnemer that was not filled from the stored row
// first overwrites the other settings with 0, false or empty.
db::Values Waarden(const Deelnemer& d)
{
    return {
        {QStringLiteral("LidNummer"), d.LidNummer},
        {QStringLiteral("Groep"), d.Groep},
        {QStringLiteral("Jaar"), d.Jaar},
        {QStringLiteral("Speelt"), d.Speelt},
        {QStringLiteral("Subgroep"), d.Subgroep},
        {QStringLiteral("BeginPunten"), d.BeginPunten},
        {QStringLiteral("RondeVanStartPunten"), d.RondeVanStartPunten},
        {QStringLiteral("BarrierePunten"), d.BarrierePunten},
        {QStringLiteral("StartAfzeggingen"), d.StartAfzeggingen},
        {QStringLiteral("StartRating"), d.StartRating},
        {QStringLiteral("StartRondeOneven"), d.StartRondeOneven},
        {QStringLiteral("StartWaarde"), d.StartWaarde},
        {QStringLiteral("BeginPuntenBeunder"), d.BeginPuntenBeunder},
        {QStringLiteral("StandaardAfwReden"), d.StandaardAfwReden},
        {QStringLiteral("LidVolgnummer"), d.LidVolgnummer},
        {QStringLiteral("RatingwaardeBarrierePunten"), d.RatingwaardeBarrierePunten},
        {QStringLiteral("AantalOnevenVorigSeizoen"), d.AantalOnevenVorigSeizoen},
        {QStringLiteral("SpeeltInTeam"), d.SpeeltInTeam},
        {QStringLiteral("BeginPuntenKeizer"), d.BeginPuntenKeizer},
        {QStringLiteral("MagNietOneven"), d.MagNietOneven},
        {QStringLiteral("AantalExtraBarrierepunten"), d.AantalExtraBarrierepunten},
    };
}

// Member and competition alone identify the row; Jaar plays no part in the search.
std::optional<Deelnemer> LeesDeelnemer(db::Database& db, int lid, int groep)
{
    const auto r = db.findRow(TabelDeelnemers, {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), groep}});
    if (!r)
        return std::nullopt;
    return DeelnemerUitRij(*r);
}

// The check and the write are separate statements and no transaction is opened here; a caller that
// needs them to succeed or fail together with other writes has to open one around the call.
void SchrijfDeelnemer(db::Database& db, const Deelnemer& d)
{
    const db::Values sleutel{{QStringLiteral("LidNummer"), d.LidNummer}, {QStringLiteral("Groep"), d.Groep}};
    if (db.exists(TabelDeelnemers, sleutel))
        db.updateRows(TabelDeelnemers, sleutel, Waarden(d));
    else
        db.insertRow(TabelDeelnemers, Waarden(d));
}

std::optional<Lid> LeesLid(db::Database& db, int lidnr)
{
    const auto r = ZoekLidRij(db, lidnr);
    if (!r)
        return std::nullopt;
    Lid l;
    // Taken from the argument, the number the row was sought by, and not read back from the row.
    l.LidNummer = lidnr;
    l.Jaar = r->getInt(u"Jaar");
    l.Spelernummer = r->getInt(u"Spelernummer");
    l.Teamnummer = r->getInt(u"Teamnummer");
    l.TypeLid = AlsTypeLid(r->getInt(u"TypeLid"));
    l.SoortLid = AlsSoortLid(r->getInt(u"SoortLid"));
    l.SpeeltIntern = r->getBool(u"SpeeltIntern");
    l.Opgezegd = r->getBool(u"Opgezegd");
    return l;
}

QString VolleNaam(db::Database& db, const Lid& lid)
{
    // A person's number goes before a team number. When that person is not found the name is
    // empty, even if the row also has a team.
    if (lid.Spelernummer != 0) {
        const auto s = ZoekPersoon(db, lid.Spelernummer);
        if (!s)
            return {};
        QStringList delen;
        // Blank parts are left out before joining, so that a name without a prefix does not get
        // two spaces: "Jan", "" and "Smit" give "Jan Smit".
        for (const QString& deel : {s->getString(u"Voornaam"), s->getString(u"Voorvoegsel"), s->getString(u"Naam")})
            if (!deel.trimmed().isEmpty())
                delen << deel.trimmed();
        return delen.join(QLatin1Char(' '));
    }
    if (lid.Teamnummer > 0) {
        const auto t = db.findRow(QStringLiteral("CompetitieTeams"), {{QStringLiteral("Teamnummer"), lid.Teamnummer}});
        if (t)
            return t->getString(u"TeamNaam");
    }
    return {};
}

bool SpeeltIn(db::Database& db, int lid, int groep)
{
    const auto d = LeesDeelnemer(db, lid, groep);
    // The row is tested first; without one there is nothing to read Speelt from, and the answer is
    // false.
    return d && d->Speelt;
}

bool HeeftUitslagen(db::Database& db, int lid, int groep)
{
    return LidHeeftUitslagenIn(db, lid, groep);
}

int StandaardRating(TProgramma editie)
{
    // Every edition other than Dammen gets the chess value.
    return editie == TProgramma::Dammen ? 1000 : 1600;
}

int EersteRondeVoorNieuweDeelnemer(const TGroepgegRij& c)
{
    // A maximum of 0 sets no limit. With a maximum of 9, last entered round 6 gives 7, while 9
    // gives 9 and not 10.
    if (c.MaxAantalRonden != 0 && c.LaatstIngevoerdeRonde >= c.MaxAantalRonden)
        return c.MaxAantalRonden;
    return c.LaatstIngevoerdeRonde + 1;
}

int AlkmaarBarrierePunten(const TGroepgegRij& c, int ratingWaarde)
{
    // Linear in the rating value: with base 20 and factor 5, value 6 gives 20 + 6 * 5 = 50.
    return c.RatingWaardeBarrierePunten + ratingWaarde * c.RatingWaardeBarriereFactor;
}

QString AlkmaarSubgroep(const TGroepgegRij& c, int ratingWaarde, const QString& huidig)
{
    // With a highest value of 10, value 10 gives step 0 and "A", 7 gives "D" and 3 gives "H".
    // Value 2 (step 8) and value 11 (step -1) fall outside the letters and leave the current
    // sub-group as it is.
    const int stap = c.HoogsteWaardeAlkmaar - ratingWaarde;
    if (stap >= 0 && stap <= 7)
        return QString(QChar(u'A' + stap));
    return huidig;
}

int AlkmaarPuntenNietGespeeld(const TGroepgegRij& c, int ratingWaarde, int vanafRonde)
{
    // Starting in round 1 misses nothing; this also keeps a first round of 0 or lower from giving
    // a negative number of missed rounds.
    if (vanafRonde < 2)
        return 0;
    // Missed rounds times the points for each. At factor 3 the constants cancel and a round counts
    // the rating value itself: value 8 from round 4 gives 3 * (8 + 12 - 12) = 24.
    return (vanafRonde - 1) * (ratingWaarde + 4 * c.FactorNietGespRonden - 12);
}

// The result is a number of decimals, 1 or 0. A single broken setting is enough: 0.5 for a draw
// gives 1 even when all the others are whole.
int CijfersPunten(const TGroepgegRij& c)
{
    for (double x : {c.PuntenWinst, c.PuntenRemise, c.PuntenVerlies, c.PuntenOneven, c.PuntenAfgezegd,
                     c.PuntenVergetenAfzeggen, c.PuntenNGBS, c.PuntenVrijgesteld, c.PuntenNaMaxAfzeggingen})
        if (Gebroken(x))
            return 1;
    return 0;
}

} // namespace club::participants
