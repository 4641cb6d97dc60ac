// The pairing program's document, line by line.
#include "keizerbestand.h"

#include "bondsbestanden.h"
#include "exchange/engine/leesfout.h"
#include "exchange/engine/tagdocument.h"
#include "exchange/engine/waarden.h"

#include <cmath>
#include <limits>

namespace club::bondsbestand {

namespace {

// Free text such as club and player names goes through the shared tag encoding here; numbers,
// dates and fixed words are written without it.
QString Tekst(const QString& s)
{
    return uitwisseling::CodeerTagWaarde(s);
}

// One element on one line, indented by blanks. The value goes in as given, so free text has to
// pass through Tekst first.
QString Veld(int inspringing, const QString& naam, const QString& waarde)
{
    return QString(inspringing, QLatin1Char(' ')) + QLatin1Char('<') + naam + QLatin1Char('>') + waarde + QStringLiteral("</")
           + naam + QLatin1Char('>');
}

// A whole number after the blank the program writes before it.
QString Getal(int inspringing, const QString& naam, int waarde)
{
    return Veld(inspringing, naam, QLatin1Char(' ') + QString::number(waarde));
}

// The capital matters: LeesAlgemeen takes exactly "J" as true and everything else as false.
QString JN(bool b)
{
    return b ? QStringLiteral("J") : QStringLiteral("N");
}

// Pads to two digits, 7 giving "07", because Nummer takes a numbered tag back only with exactly
// two characters after its fixed start.
QString Twee(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// nearbyint follows the current rounding mode, by default to nearest with halves to the even
// neighbour: 16.5 gives 16 and 17.5 gives 18.
int HalfNaarEven(double x)
{
    return int(std::nearbyint(x));
}

} // namespace

// A factor kept in whole sixths, as a decimal in scientific notation: 4 gives "6.666666667E-01".
// LeesWaardepunt multiplies by 6 and rounds, which brings back the 4 despite the cut decimals.
QString KeizerFactor(int zesden)
{
    const double w = zesden / 6.0;
    if (w == 0)
        return QStringLiteral("0.000000000E+00");
    return QString::number(w, 'E', 9);
}

// Builds the document as lines without line ends, in an order the reader below relies on:
// AantalSpelers before the players, TypeIndeling before the pairing fields it governs,
// IndelingPeriodeAWP before IndelingMaxMaalTegen, and a player's Naam before his other fields.
// Moving a line can make the document unreadable or drop a setting silently.
QStringList SchrijfKeizerbestand(const KeizerDocument& d)
{
    QStringList r;
    r << QStringLiteral("<SysteemKeizer>") << QStringLiteral("  <Versie>") << QStringLiteral("    <Major>2</Major>")
      << QStringLiteral("    <Minor>2</Minor>") << QStringLiteral("    <Fix>0</Fix>") << QStringLiteral("  </Versie>");
    r << QStringLiteral("  <CompetitieEigenschappen>");
    r << Veld(4, QStringLiteral("NaamVereniging"), Tekst(d.clubnaam));
    r << Veld(4, QStringLiteral("PlaatsVereniging"), Tekst(d.clubplaats));
    r << Getal(4, QStringLiteral("AantalSpelers"), d.aantalSpelers);
    r << Getal(4, QStringLiteral("AantalRonden"), d.aantalRonden);
    r << QStringLiteral("    <Omschrijving></Omschrijving>");
    r << Veld(4, QStringLiteral("SoortCompetitie"), d.dammen ? QStringLiteral("Dammen") : QStringLiteral("Schaken"));
    // Draughts counts 2 for a win and 1 for a draw, chess 1 and 0.5; a loss is 0 in both.
    r << (d.dammen ? QStringLiteral("    <PuntenWinst> 2</PuntenWinst>") : QStringLiteral("    <PuntenWinst> 1</PuntenWinst>"));
    r << (d.dammen ? QStringLiteral("    <PuntenRemise>1</PuntenRemise>") : QStringLiteral("    <PuntenRemise>0.5</PuntenRemise>"));
    r << QStringLiteral("    <PuntenVerlies>0</PuntenVerlies>") << QStringLiteral("  </CompetitieEigenschappen>");

    r << QStringLiteral("  <InstellingenAlgemeen>");
    r << Getal(4, QStringLiteral("HoogsteWaarde"), d.hoogsteWaarde);
    r << Getal(4, QStringLiteral("WaardeVerschil"), d.waardeVerschil);
    r << Veld(4, QStringLiteral("StartpuntenMeetellen"), JN(d.startpuntenMeetellen));
    r << QStringLiteral("    <StartpuntenVerlagen>N</StartpuntenVerlagen>")
      << QStringLiteral("    <AantalRondenVerlagen>1</AantalRondenVerlagen>");
    r << Veld(4, QStringLiteral("KleurExterneMeetellen"), JN(d.kleurExternMeetellen));
    r << QStringLiteral("    <Keizerpunten>totaal</Keizerpunten>") << QStringLiteral("    <VerwerkingExtern>");
    r << Getal(6, QStringLiteral("ExterneWaardering"), d.extKeizer);
    // Only valuation 1 carries the team count and board values. All fifty boards are then written
    // whatever the number in use, so bordwaarden must hold at least fifty entries; board 1 stands
    // at index 0.
    if (d.extKeizer == 1) {
        r << Getal(6, QStringLiteral("AantalExterneTeams"), d.aantalExterneTeams);
        for (int i = 0; i < 50; ++i)
            r << Getal(6, QStringLiteral("Bordwaardering") + Twee(i + 1), d.bordwaarden[size_t(i)]);
    }
    r << QStringLiteral("    </VerwerkingExtern>") << QStringLiteral("    <Waardepunten>");
    // Twelve factors, Waarde01 coming from index 0, each with the same fixed maximum of 9999.
    // LeesWaardepunt takes the factors back and passes over the maxima.
    for (int n = 1; n <= 12; ++n) {
        r << Veld(6, QStringLiteral("Waarde") + Twee(n), KeizerFactor(d.factoren[size_t(n - 1)]));
        r << Getal(6, QStringLiteral("MaxAantal") + Twee(n), 9999);
    }
    r << QStringLiteral("    </Waardepunten>") << QStringLiteral("    <SorterenSpelers>1</SorterenSpelers>")
      << QStringLiteral("    <SorterenOverzichten>1</SorterenOverzichten>") << QStringLiteral("  </InstellingenAlgemeen>");

    r << QStringLiteral("  <InstellingenIndeling>");
    // No cycles means the classic pairing, type 1, and the rounds until the next pairing go into
    // KlassiekeIndelingART. With cycles it is type 2 and they go into IndelingPeriodeART. The
    // fields of the pairing not chosen get fixed fillers, which LeesIndeling must not take for
    // settings.
    if (d.aantalCycli == 0) {
        r << Getal(4, QStringLiteral("TypeIndeling"), 1) << Getal(4, QStringLiteral("KlassiekeIndelingART"), d.rondenTotVolgendeIndeling)
          << Getal(4, QStringLiteral("KlassiekeIndelingAPT"), 99) << Getal(4, QStringLiteral("IndelingPeriodeAWP"), 8)
          << Getal(4, QStringLiteral("IndelingPeriodeART"), 9) << Getal(4, QStringLiteral("IndelingMaxMaalTegen"), 2);
    } else {
        // The rounds per cycle are the season's maximum divided over the cycles, rounded half to
        // even: 33 rounds in 2 cycles give 16. The branch guarantees a divisor other than zero.
        r << Getal(4, QStringLiteral("TypeIndeling"), 2) << Getal(4, QStringLiteral("KlassiekeIndelingART"), 7)
          << Getal(4, QStringLiteral("KlassiekeIndelingAPT"), 99)
          << Getal(4, QStringLiteral("IndelingPeriodeAWP"), HalfNaarEven(double(d.maxAantalRonden) / d.aantalCycli))
          << Getal(4, QStringLiteral("IndelingPeriodeART"), d.rondenTotVolgendeIndeling)
          << Getal(4, QStringLiteral("IndelingMaxMaalTegen"), d.aantalCycli);
    }
    r << Getal(4, QStringLiteral("KleurIndelingHoogsteSpeler"), d.kleurHoogsteSpeler ? 1 : 0);
    r << Veld(4, QStringLiteral("BasisVoorIndeling"), d.opRating ? QStringLiteral("Elo") : QStringLiteral("Keizer"));
    r << QStringLiteral("    <KleurOmdraaien> 1</KleurOmdraaien>");
    r << Veld(4, QStringLiteral("MaximumAlternering"), QString::number(d.maxAantalZelfdeKleur));
    r << QStringLiteral("    <MaximumKleursaldo> 99</MaximumKleursaldo>") << QStringLiteral("    <SterretjeAfdrukken> 0</SterretjeAfdrukken>")
      << QStringLiteral("  </InstellingenIndeling>");

    // The document counts the rating method from 1 and the season from 0, hence the added one;
    // LeesRating takes it off again.
    r << QStringLiteral("  <InstellingenELO>") << Getal(4, QStringLiteral("Winstfaktor"), d.ratingFactor)
      << Getal(4, QStringLiteral("MethodeELOberekening"), d.ratingBepaling + 1)
      << QStringLiteral("    <AantalExternewedstrijdenELO> 0</AantalExternewedstrijdenELO>") << QStringLiteral("    <Dummy> 0</Dummy>")
      << QStringLiteral("  </InstellingenELO>");

    r << QStringLiteral("  <Spelers>");
    // An empty slot writes no record at all, not even a blank one, so the records after it close
    // up. The Nummer field comes from the player himself and not from his place in the list.
    for (const std::optional<KeizerSpeler>& s : d.spelers) {
        if (!s)
            continue;
        // A missing rating, an unknown gender and an invalid birth date become empty elements, so
        // that "none" stays distinct from 0. The reader takes an empty rating back as no value.
        r << QStringLiteral("    <Speler>") << Veld(6, QStringLiteral("Naam"), Tekst(s->naam))
          << Veld(6, QStringLiteral("KNSBnummer"), Tekst(s->bondsnummer)) << Getal(6, QStringLiteral("Waarde"), s->waarde)
          << Getal(6, QStringLiteral("Nummer"), s->nummer) << Getal(6, QStringLiteral("StartELO"), s->startElo)
          << QStringLiteral("      <Standaarduitslag> 0</Standaarduitslag>") << QStringLiteral("      <Club>1</Club>")
          << Veld(6, QStringLiteral("KNSBRating"), s->rating ? QString::number(*s->rating) : QString())
          << Veld(6, QStringLiteral("Geslacht"), s->geslacht == 1 ? QStringLiteral("M") : s->geslacht == 2 ? QStringLiteral("V") : QString())
          << QStringLiteral("      <FIDEtitel></FIDEtitel>")
          << Veld(6, QStringLiteral("GeboorteDatum"),
                  s->geboortedatum.isValid() ? s->geboortedatum.toString(QStringLiteral("dd-MM-yyyy")) : QString())
          << QStringLiteral("      <ExtraPunten> 0</ExtraPunten>") << QStringLiteral("    </Speler>");
    }
    r << QStringLiteral("  </Spelers>");
    r << QStringLiteral("  <Clubs>") << QStringLiteral("    <Club>") << QStringLiteral("      <Naam></Naam>")
      << QStringLiteral("      <Afkorting></Afkorting>") << QStringLiteral("    </Club>") << QStringLiteral("  </Clubs>");
    for (const KeizerRonde& ronde : d.ronden) {
        r << QStringLiteral("  <Ronde>");
        // KleurExtern has to follow every other field the reader uses, since that tag is where it
        // takes the result. Only Reglementair comes after it, and the reader passes over that.
        for (const KeizerUitslag& u : ronde.uitslagen)
            r << QStringLiteral("    <Uitslag>") << Getal(6, QStringLiteral("Witspeler"), u.wit)
              << Getal(6, QStringLiteral("Zwartspeler"), u.zwart) << Getal(6, QStringLiteral("CodeUitslag"), u.code)
              << QStringLiteral("      <Rating> 0</Rating>") << Getal(6, QStringLiteral("Team"), u.team)
              << Getal(6, QStringLiteral("Bord"), u.bord) << Getal(6, QStringLiteral("KleurExtern"), u.kleurExtern ? 1 : 0)
              << QStringLiteral("      <Reglementair> 0</Reglementair>") << QStringLiteral("    </Uitslag>");
        // The date closes the round, after its results; a round without a valid date keeps an
        // empty Datum element.
        r << (ronde.datum.isValid() ? Veld(4, QStringLiteral("Datum"), ronde.datum.toString(QStringLiteral("dd-MM-yyyy")))
                                    : QStringLiteral("   <Datum></Datum>"));
        r << QStringLiteral("  </Ronde>");
    }
    r << QStringLiteral("  <ExterneELOPartijen>") << QStringLiteral("  </ExterneELOPartijen>") << QStringLiteral("  <Indeling>");
    r << Veld(4, QStringLiteral("LaatsteRondeIndeling"), QString::number(d.aantalRonden));
    r << QStringLiteral("    <AantalIngedeeld> 0</AantalIngedeeld>") << QStringLiteral("  </Indeling>") << QStringLiteral("  <Blokkering>")
      << QStringLiteral("    <AantalGeblokkeerd> 0</AantalGeblokkeerd>") << QStringLiteral("  </Blokkering>")
      << QStringLiteral("</SysteemKeizer>");
    return r;
}

} // namespace club::bondsbestand

// ---- Reading ------------------------------------------------------------------------------------

namespace club::bondsbestand {

namespace {

using uitwisseling::LeesFout;
using uitwisseling::LeesReden;

// There is no fallback value: text that is no whole number stops the whole read, with the tag's
// line and name and the text as found.
int KeizerGetal(const QString& waarde, const uitwisseling::Tag& t)
{
    const std::optional<int> g = uitwisseling::LeesGetal(waarde);
    if (!g)
        throw LeesFout(LeesReden::OngeldigGetal, t.regel, t.naam, waarde);
    return *g;
}

// A number with where it stands, for the caller to hold it to what the program stores.
KeizerWaarde MetPlaats(const QString& waarde, const uitwisseling::Tag& t)
{
    // The trimmed source text travels with the number, so a caller that rejects the value later
    // can still quote what the file says and where.
    return {KeizerGetal(waarde, t), t.regel, t.naam, waarde.trimmed()};
}

// Blank means the file gives no value, as the writer does for a player without a rating; anything
// else must still be a whole number.
std::optional<KeizerWaarde> MetPlaatsOfLeeg(const QString& waarde, const uitwisseling::Tag& t)
{
    if (waarde.trimmed().isEmpty())
        return std::nullopt;
    return MetPlaats(waarde, t);
}

double KeizerDecimaal(const QString& waarde, const uitwisseling::Tag& t)
{
    bool ok = false;
    const double d = waarde.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        throw LeesFout(LeesReden::OngeldigGetal, t.regel, t.naam, waarde);
    return d;
}

// The number after a name's fixed start ("Waarde07" gives 7); nullopt when the rest is no two digits.
std::optional<int> Nummer(const QString& naam, QLatin1String begin)
{
    // The exact length rules out "Waarde7" and "Waarde007". The number's range is left to the
    // caller, since "Waarde00" does give 0.
    if (!naam.startsWith(begin) || naam.size() != begin.size() + 2)
        return std::nullopt;
    bool ok = false;
    const int n = naam.mid(begin.size()).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// A result while its fields come in. The three flags record that a required field was really read,
// because 0 is an accepted value for both Zwartspeler and CodeUitslag. The line is that of the
// opening tag, for messages about the record as a whole.
struct UitslagInLezing {
    KeizerUitslag u;
    bool wit = false, zwart = false, code = false;
    int regel = 0;
};

// Judges a complete result against the players read so far, so the players' section has to precede
// the rounds. Throws at the first value that does not fit, before the result reaches its round.
void ControleerUitslag(const GelezenKeizer& g, const UitslagInLezing& x)
{
    if (!x.wit || !x.zwart || !x.code)
        throw LeesFout(LeesReden::OngeldigeWaarde, x.regel, QStringLiteral("Uitslag"));
    const int spelers = int(g.spelers.size());
    if (x.u.wit < 1 || x.u.wit > spelers)
        throw LeesFout(LeesReden::OngeldigeWaarde, x.regel, QStringLiteral("Witspeler"), QString::number(x.u.wit));
    // Zwartspeler is either a player's number or a special code, and the announced player count
    // draws the border. With 40 announced and 30 read, 35 counts as a player and is refused as
    // absent; it is not tried as a code. Zero falls on the player side and passes.
    const bool speler = x.u.zwart >= 0 && x.u.zwart <= g.aantalSpelers;
    if (speler && x.u.zwart > spelers)
        throw LeesFout(LeesReden::OngeldigeWaarde, x.regel, QStringLiteral("Zwartspeler"), QString::number(x.u.zwart));
    if (!speler && (x.u.zwart < int(KeizerCode::Oneven) || x.u.zwart > int(KeizerCode::Extern)))
        throw LeesFout(LeesReden::OngeldigeWaarde, x.regel, QStringLiteral("Zwartspeler"), QString::number(x.u.zwart));
    // The result code is held to 0 to 3 only for a game against a player or an external opponent.
    // With the other special codes it is kept as read.
    if ((speler || x.u.zwart == int(KeizerCode::Extern)) && (x.u.code < 0 || x.u.code > 3))
        throw LeesFout(LeesReden::OngeldigeWaarde, x.regel, QStringLiteral("CodeUitslag"), QString::number(x.u.code));
}

// The document read tag by tag: the open section (depth 2) and record or sub-section (depth 3) decide
// what a value means.
class KeizerbestandLezer {
public:
    explicit KeizerbestandLezer(const QString& tekst) : lezer_(tekst) {}

    // Runs the tags through one loop until the root closes. The result is moved out of the member
    // at the end, so a reader object serves for one document.
    GelezenKeizer Lees()
    {
        ZoekWortel();
        uitwisseling::Tag t;
        for (;;) {
            // Running out of tags before the root closes means the document was cut short; the
            // section still open, if any, is named in the error.
            if (!lezer_.Volgende(t))
                throw LeesFout(LeesReden::AfgebrokenDocument, lezer_.Regel(), sectie_);
            if (t.sluitend) {
                // A closing tag carries the depth that remains after it: 0 for the root, 1 for a
                // section, 2 for a record or sub-section. An opening tag counts itself, so a
                // section opens at 2.
                if (t.diep == 0)
                    return std::move(g_);
                Sluit(t);
            } else if (t.diep == 2) {
                OpenSectie(t);
            } else if (t.diep == 3) {
                // Set for plain values too, not just for records; LeesRecordveld acts on four
                // names only, so the others do no harm.
                deel_ = t.naam;
                LeesSectieveld(t, lezer_.Item());
            } else if (t.diep == 4) {
                LeesRecordveld(t, lezer_.Item());
            }
        }
    }

private:
    void ZoekWortel()
    {
        uitwisseling::Tag t;
        bool wortel = false;
        while (!wortel && lezer_.Volgende(t))
            wortel = !t.sluitend && t.naam == QLatin1String("SysteemKeizer");
        if (!wortel)
            throw LeesFout(LeesReden::GeenMarkering, 0, QStringLiteral("SysteemKeizer"));
    }

    // A result's record closes only through its last field.
    void Sluit(const uitwisseling::Tag& t)
    {
        if (t.diep == 1)
            sectie_.clear();
        else if (t.diep == 2)
            deel_.clear();
        // A result still held here never met KleurExtern, the only field that hands it over. The
        // error points to the line where the record opened.
        if (t.naam == QLatin1String("Uitslag") && uitslag_)
            throw LeesFout(LeesReden::OngeldigeWaarde, uitslag_->regel, QStringLiteral("KleurExtern"));
    }

    void OpenSectie(const uitwisseling::Tag& t)
    {
        const QString& n = t.naam;
        sectie_ = n;
        // The round is added on opening, so one without results still takes its place and later
        // rounds keep their number.
        if (n == QLatin1String("Ronde"))
            g_.ronden.emplace_back();
        // The player count must be known first: NieuweSpeler uses it as the list's limit and
        // ControleerUitslag to tell player numbers from codes.
        if (n == QLatin1String("Spelers") && !spelersGelezen_) // not a table: the document's section
            throw LeesFout(LeesReden::OnbekendeRegel, t.regel, QStringLiteral("AantalSpelers"));
    }

    // Sends a value to the reader of its section, or starts a new player or result. Sections and
    // fields without a branch are passed over without an error.
    void LeesSectieveld(const uitwisseling::Tag& t, const QString& w)
    {
        const QString& n = t.naam;
        if (sectie_ == QLatin1String("CompetitieEigenschappen"))
            LeesEigenschap(t, w);
        else if (sectie_ == QLatin1String("InstellingenAlgemeen"))
            LeesAlgemeen(t, w);
        else if (sectie_ == QLatin1String("InstellingenIndeling"))
            LeesIndeling(t, w);
        else if (sectie_ == QLatin1String("InstellingenELO"))
            LeesRating(t, w);
        else if (sectie_ == QLatin1String("Spelers") && n == QLatin1String("Speler")) // not a table
            NieuweSpeler(t);
        else if (sectie_ == QLatin1String("Ronde") && n == QLatin1String("Uitslag")) {
            uitslag_ = UitslagInLezing{};
            uitslag_->regel = t.regel;
        }
    }

    void LeesEigenschap(const uitwisseling::Tag& t, const QString& w)
    {
        const QString& n = t.naam;
        if (n == QLatin1String("AantalSpelers")) {
            g_.aantalSpelers = KeizerGetal(w, t);
            // Checked on the spot, unlike most numbers here, because the rest of the read leans on
            // it. The round count below is only kept with its place for the caller.
            if (g_.aantalSpelers < 0 || g_.aantalSpelers > 9999)
                throw LeesFout(LeesReden::OngeldigeWaarde, t.regel, n, w);
            spelersGelezen_ = true;
        } else if (n == QLatin1String("AantalRonden")) {
            g_.aantalRonden = MetPlaats(w, t);
        }
    }

    void LeesAlgemeen(const uitwisseling::Tag& t, const QString& w)
    {
        const QString& n = t.naam;
        if (n == QLatin1String("HoogsteWaarde"))
            g_.hoogsteWaarde = MetPlaats(w, t);
        else if (n == QLatin1String("WaardeVerschil"))
            g_.waardeVerschil = MetPlaats(w, t);
        else if (n == QLatin1String("StartpuntenMeetellen"))
            g_.startpuntenMeetellen = w == QLatin1String("J");
        else if (n == QLatin1String("KleurExterneMeetellen"))
            g_.kleurExternMeetellen = w == QLatin1String("J");
    }

    // The rounds until the next pairing come from the classic or the period pairing, as the type says.
    void LeesIndeling(const uitwisseling::Tag& t, const QString& w)
    {
        const QString& n = t.naam;
        // The type starts at 0, so until this tag is read neither kind of ART field is taken.
        if (n == QLatin1String("TypeIndeling"))
            type_ = KeizerGetal(w, t);
        else if (n == QLatin1String("KlassiekeIndelingART") && type_ == 1)
            g_.rondenTotVolgendeIndeling = MetPlaats(w, t);
        else if (n == QLatin1String("IndelingPeriodeAWP"))
            perCyclus_ = MetPlaats(w, t);
        else if (n == QLatin1String("IndelingPeriodeART") && type_ == 2)
            g_.rondenTotVolgendeIndeling = MetPlaats(w, t);
        else if (n == QLatin1String("IndelingMaxMaalTegen") && type_ == 2) {
            // Only type 2 has cycles; under type 1 the writer puts a filler 2 here. The rounds per
            // cycle were held back until now and stay unset if their tag did not come earlier.
            g_.aantalCycli = MetPlaats(w, t);
            g_.rondenPerCyclus = perCyclus_;
        } else if (n == QLatin1String("KleurIndelingHoogsteSpeler"))
            g_.kleurHoogsteSpeler = KeizerGetal(w, t) != 0;
        else if (n == QLatin1String("BasisVoorIndeling"))
            g_.opRating = w == QLatin1String("Elo");
        else if (n == QLatin1String("MaximumAlternering")) {
            // A negative number is passed over without an error and leaves the earlier value
            // standing.
            if (const KeizerWaarde m = MetPlaats(w, t); m.waarde >= 0)
                g_.maxAantalZelfdeKleur = m;
        }
    }

    void LeesRating(const uitwisseling::Tag& t, const QString& w)
    {
        const QString& n = t.naam;
        if (n == QLatin1String("Winstfaktor"))
            g_.ratingFactor = MetPlaats(w, t);
        else if (n == QLatin1String("MethodeELOberekening")) {
            // 1 individual, 2 cumulative: the season's 0 and 1.
            KeizerWaarde m = MetPlaats(w, t);
            // Only the number shifts to the season's count; the text kept beside it stays as the
            // file has it, for messages.
            --m.waarde;
            g_.ratingBepaling = m;
        }
    }

    void NieuweSpeler(const uitwisseling::Tag& t)
    {
        // Tested before adding, so with 40 announced the 41st record is refused. Fewer records
        // than announced are accepted.
        if (int(g_.spelers.size()) >= g_.aantalSpelers)
            throw LeesFout(LeesReden::OngeldigeWaarde, t.regel, QStringLiteral("AantalSpelers"), QString::number(g_.aantalSpelers));
        g_.spelers.emplace_back().regel = t.regel;
    }

    // The two guards matter: back() on an empty player list would be undefined, and after
    // KleurExtern there is no open result for later fields to land in.
    void LeesRecordveld(const uitwisseling::Tag& t, const QString& w)
    {
        if (deel_ == QLatin1String("VerwerkingExtern"))
            LeesExtern(t, w);
        else if (deel_ == QLatin1String("Waardepunten"))
            LeesWaardepunt(t, w);
        else if (deel_ == QLatin1String("Speler") && !g_.spelers.empty())
            LeesSpelerveld(t, w);
        else if (deel_ == QLatin1String("Uitslag") && uitslag_)
            LeesUitslagveld(t, w);
    }

    void LeesExtern(const uitwisseling::Tag& t, const QString& w)
    {
        const QString& n = t.naam;
        if (n == QLatin1String("ExterneWaardering"))
            g_.extKeizer = MetPlaats(w, t);
        else if (n == QLatin1String("AantalExterneTeams"))
            g_.aantalExterneTeams = KeizerGetal(w, t);
        else if (const std::optional<int> nn = Nummer(n, QLatin1String("Bordwaardering")); nn && *nn >= 1 && *nn <= 50)
            g_.bordwaarden.push_back({*nn, KeizerDecimaal(w, t), t.regel, n, w.trimmed()});
    }

    void LeesWaardepunt(const uitwisseling::Tag& t, const QString& w)
    {
        const QString& n = t.naam;
        if (const std::optional<int> nr = Nummer(n, QLatin1String("Waarde")); nr && *nr >= 1 && *nr <= 12) {
            // A factor is kept in whole sixths; what its column holds is the caller's to hold it to.
            const double zesden = std::nearbyint(KeizerDecimaal(w, t) * 6);
            // Written as a negation so that NaN would fail too. The test precedes the cast because
            // converting a double outside the integer's range is undefined; a product that
            // overflowed to infinity is also caught here.
            if (!(std::fabs(zesden) <= double(std::numeric_limits<int>::max())))
                throw LeesFout(LeesReden::OngeldigeWaarde, t.regel, n, w);
            g_.factoren.emplace_back(*nr, KeizerWaarde{qint64(zesden), t.regel, n, w.trimmed()});
        }
    }

    // A player's name comes first; every other field needs it.
    void LeesSpelerveld(const uitwisseling::Tag& t, const QString& w)
    {
        const QString& n = t.naam;
        GelezenKeizerSpeler& s = g_.spelers.back();
        if (n == QLatin1String("Naam")) {
            if (w.trimmed().isEmpty() || w.trimmed().size() > KeizerNaamLengte)
                throw LeesFout(LeesReden::OngeldigeWaarde, t.regel, n, w);
            s.naam = w.trimmed();
            return;
        }
        // An empty name can only mean that Naam has not come yet, as a blank one was refused
        // above. This applies to fields the reader does not use as well; the error carries the
        // field that came too early.
        if (s.naam.isEmpty())
            throw LeesFout(LeesReden::OngeldigeWaarde, t.regel, QStringLiteral("Naam"), n);
        if (n == QLatin1String("KNSBnummer")) {
            if (w.trimmed().size() > BondsnummerLengte)
                throw LeesFout(LeesReden::OngeldigeWaarde, t.regel, n, w);
            if (!w.trimmed().isEmpty())
                s.bondsnummer = w.trimmed();
        } else if (n == QLatin1String("Waarde"))
            s.waarde = MetPlaatsOfLeeg(w, t);
        else if (n == QLatin1String("Nummer"))
            s.nummer = MetPlaatsOfLeeg(w, t);
        else if (n == QLatin1String("StartELO"))
            s.startElo = MetPlaatsOfLeeg(w, t);
        else if (n == QLatin1String("KNSBRating"))
            s.rating = MetPlaatsOfLeeg(w, t);
        else if (n == QLatin1String("Geslacht")) {
            // Capitals make no difference, and anything but "m" or "v" counts as 0, without an
            // error.
            const QString l = w.trimmed().toLower();
            s.geslacht = l == QLatin1String("m") ? 1 : l == QLatin1String("v") ? 2 : 0;
        } else if (n == QLatin1String("GeboorteDatum") && !w.trimmed().isEmpty()) {
            // An invalid date stops the read and a taken one is stored; any other outcome leaves
            // the birth date unset.
            const uitwisseling::GelezenDatum d = uitwisseling::LeesDatum(w.trimmed());
            if (d.staat == uitwisseling::GelezenDatum::Ongeldig)
                throw LeesFout(LeesReden::OngeldigeDatum, t.regel, n, w);
            if (d.staat == uitwisseling::GelezenDatum::Genomen)
                s.geboortedatum = d.datum;
        }
    }

    // The fields may come in any order as long as KleurExtern is last. Team and Bord are optional
    // and keep their defaults when absent.
    void LeesUitslagveld(const uitwisseling::Tag& t, const QString& w)
    {
        const QString& n = t.naam;
        if (n == QLatin1String("Witspeler")) {
            uitslag_->u.wit = KeizerGetal(w, t);
            uitslag_->wit = true;
        } else if (n == QLatin1String("Zwartspeler")) {
            uitslag_->u.zwart = KeizerGetal(w, t);
            uitslag_->zwart = true;
        } else if (n == QLatin1String("CodeUitslag")) {
            uitslag_->u.code = KeizerGetal(w, t);
            uitslag_->code = true;
        } else if (n == QLatin1String("Team"))
            uitslag_->u.team = KeizerGetal(w, t);
        else if (n == QLatin1String("Bord"))
            uitslag_->u.bord = KeizerGetal(w, t);
        else if (n == QLatin1String("KleurExtern")) {
            // The record's last field: the result is taken.
            uitslag_->u.kleurExtern = KeizerGetal(w, t) != 0;
            // The check comes before the result is stored. back() has a round to return, because a
            // result opens only inside a Ronde section, which added one. The reset then tells
            // Sluit that the record is complete.
            ControleerUitslag(g_, *uitslag_);
            uitslag_->u.regel = uitslag_->regel;
            g_.ronden.back().push_back(uitslag_->u);
            uitslag_.reset();
        }
    }

    uitwisseling::TagLezer lezer_;
    GelezenKeizer g_;
    // The names of the open section and of the part within it, cleared as each closes.
    QString sectie_, deel_;
    bool spelersGelezen_ = false;
    int type_ = 0;                           // the pairing's type, as read
    std::optional<KeizerWaarde> perCyclus_; // the rounds per cycle, as read
    // Filled from the opening of a result until its KleurExtern, and empty otherwise.
    std::optional<UitslagInLezing> uitslag_;
};

} // namespace

// Gives the whole document or throws LeesFout at the first place that cannot be read, where the
// member and rating readers return their error in the outcome. Values kept with their place are
// still for the caller to range-check.
GelezenKeizer LeesKeizerbestand(const QString& tekst)
{
    return KeizerbestandLezer(tekst).Lees();
}

} // namespace club::bondsbestand
