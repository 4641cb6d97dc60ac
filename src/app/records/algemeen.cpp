// The general settings record.
#include "algemeen.h"

#include "recordfields.h"

namespace club {

namespace {

const QString Tabel = QStringLiteral("Algemeen");

// Texts carry their column's length; the four font names are trimmed on reading.
const std::vector<detail::Field<TAlgemeen>>& velden()
{
    static const std::vector<detail::Field<TAlgemeen>> v{
        TM_FIELD(TAlgemeen, Maand),
        TM_FIELD(TAlgemeen, Ledenregistratie),
        TM_FIELD(TAlgemeen, Internecompetitie),
        TM_FIELD(TAlgemeen, Externecompetitie),
        TM_FIELD(TAlgemeen, Financieleregistratie),
        TM_FIELD(TAlgemeen, Printvoorbeeld),
        TM_FIELD(TAlgemeen, LetterGrootte),
        TM_FIELD(TAlgemeen, LetterGrootteKop),
        TM_FIELD(TAlgemeen, AantalRegels),
        TM_FIELD(TAlgemeen, AantalRegelsPerGroep),
        TM_FIELD(TAlgemeen, AantalKolommen),
        TM_FIELD(TAlgemeen, AantalMMBovenmarge),
        TM_FIELD(TAlgemeen, AantalMMLinkermarge),
        TM_FIELD(TAlgemeen, AantalMMHoogte),
        TM_FIELD(TAlgemeen, LetterGrootteEtiket),
        TM_FIELD(TAlgemeen, Voorplaat, 100),
        TM_FIELD(TAlgemeen, AantalMMBovenmargeAccept),
        TM_FIELD(TAlgemeen, AantalMMLinkermargeAccept),
        TM_FIELD(TAlgemeen, AcceptGiroTekst),
        TM_FIELD(TAlgemeen, HTMLBackgrnd, 6),
        TM_FIELD(TAlgemeen, LetterGrootteHTML),
        TM_FIELD(TAlgemeen, DataBaseVersie, 4),
        TM_FIELD(TAlgemeen, Gebruiker, 80),
        TM_FIELD(TAlgemeen, Wachtwoord, 80),
        TM_FIELD(TAlgemeen, WebsiteURL, 80),
        TM_FIELD(TAlgemeen, SMTPServer, 80),
        TM_FIELD(TAlgemeen, EmailAdressen, 250),
        TM_FIELD(TAlgemeen, EigenEmail, 80),
        TM_FIELD(TAlgemeen, ServerDir, 80),
        TM_FIELD(TAlgemeen, JaargegVergrendeld),
        TM_FIELD(TAlgemeen, Taal),
        TM_FIELD(TAlgemeen, ExportXML),
        TM_FIELD(TAlgemeen, TekstVersie, 6),
        TM_FIELD(TAlgemeen, AantalSchermRegels),
        TM_FIELD(TAlgemeen, LeeftijdSeniorenVanaf),
        TM_FIELD(TAlgemeen, StartSorterenOp),
        TM_FIELD(TAlgemeen, HTMLTransparant),
        TM_FIELD(TAlgemeen, HTMLHeaderBackgrnd, 6),
        TM_FIELD(TAlgemeen, HTMLHeaderKleurisLijstKleur),
        TM_FIELD(TAlgemeen, HTMLBorder),
        TM_FIELD(TAlgemeen, HTMLHeaderLetterGrootte),
        TM_FIELD(TAlgemeen, HTMLHeaderFontName, 50, true),
        TM_FIELD(TAlgemeen, HTMLHeaderFontStyle),
        TM_FIELD(TAlgemeen, HTMLLijstFontName, 50, true),
        TM_FIELD(TAlgemeen, HTMLLijstFontStyle),
        TM_FIELD(TAlgemeen, AlleenPartijenPrinten),
        TM_FIELD(TAlgemeen, AlleenPartijenInHTML),
        TM_FIELD(TAlgemeen, GeenKopInHTML),
        TM_FIELD(TAlgemeen, HTMLWebsiteBackgrnd, 6),
        TM_FIELD(TAlgemeen, HTMLEvenBackgrnd, 6),
        TM_FIELD(TAlgemeen, TekstVersieNL, 6),
        TM_FIELD(TAlgemeen, TekstVersieEN, 6),
        TM_FIELD(TAlgemeen, HTMLCharsetUTF8),
        TM_FIELD(TAlgemeen, Scoretabelopwebsite),
        TM_FIELD(TAlgemeen, Kruistabelopwebsite),
        TM_FIELD(TAlgemeen, HTMLWebsiteHeaderFontColor, 6),
        TM_FIELD(TAlgemeen, HTMLWebsiteLijstFontColor, 6),
        TM_FIELD(TAlgemeen, PrintLijstKopFontName, 50, true),
        TM_FIELD(TAlgemeen, PrintLijstKopFontStyle),
        TM_FIELD(TAlgemeen, PrintLijstFontName, 50, true),
        TM_FIELD(TAlgemeen, PrintLijstFontStyle),
        TM_FIELD(TAlgemeen, AllePartijenVanDatumPrinten),
        TM_FIELD(TAlgemeen, AllePartijenVanDatumInHTML),
        TM_FIELD(TAlgemeen, LaatstGetoondeVersie),
        TM_FIELD(TAlgemeen, Indelingopwebsite),
        TM_FIELD(TAlgemeen, VoorlopigeIndelingopwebsite),
        TM_FIELD(TAlgemeen, RuimteTussenCellen),
        TM_FIELD(TAlgemeen, SoortIndelingOpPrintout),
        TM_FIELD(TAlgemeen, AantalUitslagenRondenPerRegel),
        TM_FIELD(TAlgemeen, BackupHistorisch),
        TM_FIELD(TAlgemeen, InclRedenAfwezig),
        TM_FIELD(TAlgemeen, ToonWachtwoord),
        TM_FIELD(TAlgemeen, KruistabelMetBordpunten),
        TM_FIELD(TAlgemeen, RanglijstPerRondeOpWebsite),
    };
    return v;
}

} // namespace

bool TAlgemeen::Read(db::Database& db)
{
    const std::optional<db::Row> row = db.findRow(Tabel, {});
    if (row)
        detail::readFields(*this, *row, velden());
    else
        *this = TAlgemeen{}; // as the empty columns of a missing row read
    return true;
}

bool TAlgemeen::Write(db::Database& db) const
{
    db::Transaction transaction(db);
    const db::Values values = detail::fieldValues(*this, velden());
    // The table holds one row; the first write creates it.
    if (db.updateRows(Tabel, {}, values) == 0)
        db.insertRow(Tabel, values);
    transaction.commit();
    return true;
}

} // namespace club
