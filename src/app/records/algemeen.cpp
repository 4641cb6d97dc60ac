// The general settings record.
#include "algemeen.h"

#include "recordfields.h"
#include "tekst/algemeen.h"

namespace club {

// In the order the general settings dialog checks them, page by page; the fields it does not edit
// (or edits only through its font choosers) come last. A new row takes the initial values; the
// start month, the front picture, the language and the versions depend on the installation and
// are given by its start-up.
template <>
const FieldTable<TAlgemeen>& fieldsOf<TAlgemeen>()
{
    const QString wit = QStringLiteral("FFFFFF");
    const QString zwart = QStringLiteral("000000");
    const QString leeg = QStringLiteral(""); // an empty text, not a missing value
    namespace bericht = tekst::Algemeen; // the settings dialog's message for a number out of range
    static const FieldTable<TAlgemeen> t{
        QStringLiteral("Algemeen"),
        {},
        {
            // The modules the club keeps here.
            TM_FIELD(TAlgemeen, Ledenregistratie).initially(true),
            TM_FIELD(TAlgemeen, Internecompetitie).initially(true),
            TM_FIELD(TAlgemeen, Externecompetitie).initially(true),
            TM_FIELD(TAlgemeen, Financieleregistratie).initially(true),
            // Season and language.
            TM_FIELD(TAlgemeen, Maand).within(1, 12, bericht::BeginMaandOngeldig),
            TM_FIELD(TAlgemeen, LeeftijdSeniorenVanaf).initially(16),
            TM_FIELD(TAlgemeen, Taal).choice().within(1, 2, bericht::GeenTaal),
            TM_FIELD(TAlgemeen, JaargegVergrendeld),
            TM_FIELD(TAlgemeen, ExportXML).initially(true),
            // Screen.
            TM_FIELD(TAlgemeen, AantalSchermRegels).within(10, 100, bericht::SchermRegels).initially(20),
            // HTML and the website.
            TM_FIELD(TAlgemeen, AlleenPartijenInHTML),
            TM_FIELD(TAlgemeen, GeenKopInHTML),
            TM_FIELD(TAlgemeen, HTMLCharsetUTF8),
            TM_FIELD(TAlgemeen, Scoretabelopwebsite).initially(true),
            TM_FIELD(TAlgemeen, Kruistabelopwebsite).initially(true),
            TM_FIELD(TAlgemeen, AllePartijenVanDatumInHTML),
            TM_FIELD(TAlgemeen, Indelingopwebsite),
            TM_FIELD(TAlgemeen, VoorlopigeIndelingopwebsite),
            TM_FIELD(TAlgemeen, InclRedenAfwezig),
            TM_FIELD(TAlgemeen, KruistabelMetBordpunten),
            TM_FIELD(TAlgemeen, RanglijstPerRondeOpWebsite),
            TM_FIELD(TAlgemeen, HTMLWebsiteBackgrnd).colour().initially(wit),
            TM_FIELD(TAlgemeen, AantalUitslagenRondenPerRegel).initially(20),
            TM_FIELD(TAlgemeen, HTMLBackgrnd).colour().initially(wit),
            TM_FIELD(TAlgemeen, HTMLEvenBackgrnd).colour().initially(wit),
            TM_FIELD(TAlgemeen, HTMLTransparant),
            TM_FIELD(TAlgemeen, HTMLBorder).initially(true),
            TM_FIELD(TAlgemeen, RuimteTussenCellen).within(0, 100, bericht::Celafstand).initially(0),
            TM_FIELD(TAlgemeen, HTMLHeaderBackgrnd).colour().initially(wit),
            TM_FIELD(TAlgemeen, HTMLHeaderKleurisLijstKleur).initially(true),
            TM_FIELD(TAlgemeen, LetterGrootteHTML).within(1, 100, bericht::HtmlLettergrootte).initially(10),
            TM_FIELD(TAlgemeen, HTMLHeaderLetterGrootte).within(1, 100, bericht::HtmlLettergrootte).initially(14),
            // Printed lists and labels.
            TM_FIELD(TAlgemeen, Printvoorbeeld).initially(true),
            TM_FIELD(TAlgemeen, LetterGrootte).within(1, 20, bericht::LijstLettergrootte).initially(10),
            TM_FIELD(TAlgemeen, LetterGrootteKop).within(1, 50, bericht::KopLettergrootte).initially(18),
            TM_FIELD(TAlgemeen, AantalRegels).within(1, 100, bericht::RegelsPerPagina).initially(50),
            TM_FIELD(TAlgemeen, AantalRegelsPerGroep).within(1, 100, bericht::RegelsPerGroep).initially(10),
            TM_FIELD(TAlgemeen, AlleenPartijenPrinten),
            TM_FIELD(TAlgemeen, AllePartijenVanDatumPrinten),
            TM_FIELD(TAlgemeen, SoortIndelingOpPrintout),
            TM_FIELD(TAlgemeen, AantalKolommen).within(1, 10, bericht::EtikettenNaastElkaar).initially(2),
            TM_FIELD(TAlgemeen, AantalMMBovenmarge).within(0, 300, bericht::EtiketBovenmarge).initially(5),
            TM_FIELD(TAlgemeen, AantalMMLinkermarge).within(0, 200, bericht::EtiketLinkermarge).initially(5),
            TM_FIELD(TAlgemeen, AantalMMHoogte).within(0, 200, bericht::EtiketHoogte).initially(20),
            TM_FIELD(TAlgemeen, LetterGrootteEtiket).within(1, 20, bericht::EtiketLettergrootte).initially(10),
            // The front picture (shown on the screen page) and the invoices.
            TM_FIELD(TAlgemeen, Voorplaat).file(100),
            TM_FIELD(TAlgemeen, AantalMMBovenmargeAccept).within(0, 100, bericht::AcceptgiroBovenmarge).initially(10),
            TM_FIELD(TAlgemeen, AantalMMLinkermargeAccept).within(0, 100, bericht::AcceptgiroLinkermarge).initially(10),
            TM_FIELD(TAlgemeen, AcceptGiroTekst).initially(leeg),
            // The website's FTP account and e-mail.
            TM_FIELD(TAlgemeen, Gebruiker).text(80).initially(leeg),
            TM_FIELD(TAlgemeen, Wachtwoord).text(80).initially(leeg),
            TM_FIELD(TAlgemeen, WebsiteURL).text(80).initially(leeg),
            TM_FIELD(TAlgemeen, ServerDir).text(80).initially(QStringLiteral("/")),
            TM_FIELD(TAlgemeen, SMTPServer).text(80).initially(leeg),
            TM_FIELD(TAlgemeen, EmailAdressen).text(250).initially(leeg),
            TM_FIELD(TAlgemeen, EigenEmail).text(80).initially(leeg),
            TM_FIELD(TAlgemeen, ToonWachtwoord),
            TM_FIELD(TAlgemeen, FTPTLSVerplicht).initially(true),
            // The database page.
            TM_FIELD(TAlgemeen, BackupHistorisch),
            TM_FIELD(TAlgemeen, DataBaseVersie).text(4),
            // Not edited as such: the versions, and the fonts the font choosers set with their size.
            TM_FIELD(TAlgemeen, TekstVersie).text(6).initially(leeg),
            TM_FIELD(TAlgemeen, TekstVersieNL).text(6).initially(leeg),
            TM_FIELD(TAlgemeen, TekstVersieEN).text(6).initially(leeg),
            TM_FIELD(TAlgemeen, LaatstGetoondeVersie),
            TM_FIELD(TAlgemeen, StartSorterenOp).initially(0),
            TM_FIELD(TAlgemeen, HTMLHeaderFontName).text(50).trimmed().initially(QStringLiteral("Verdana")),
            TM_FIELD(TAlgemeen, HTMLHeaderFontStyle).within(0, 15).initially(1),
            TM_FIELD(TAlgemeen, HTMLWebsiteHeaderFontColor).colour().initially(zwart),
            TM_FIELD(TAlgemeen, HTMLLijstFontName).text(50).trimmed().initially(QStringLiteral("Verdana")),
            TM_FIELD(TAlgemeen, HTMLLijstFontStyle).within(0, 15).initially(0),
            TM_FIELD(TAlgemeen, HTMLWebsiteLijstFontColor).colour().initially(zwart),
            TM_FIELD(TAlgemeen, PrintLijstFontName).text(50).trimmed().initially(QStringLiteral("Arial")),
            TM_FIELD(TAlgemeen, PrintLijstFontStyle).within(0, 15).initially(0),
            TM_FIELD(TAlgemeen, PrintLijstKopFontName).text(50).trimmed().initially(QStringLiteral("Arial")),
            TM_FIELD(TAlgemeen, PrintLijstKopFontStyle).within(0, 15).initially(1),
        },
    };
    return t;
}

bool TAlgemeen::Read(db::Database& db)
{
    const FieldTable<TAlgemeen>& t = fieldsOf<TAlgemeen>();
    const std::optional<db::Row> row = db.findRow(t.table, {});
    if (row)
        detail::readFields(*this, *row, t.fields);
    else
        *this = TAlgemeen{}; // as the empty columns of a missing row read
    return true;
}

int UitgegevenLidnummer(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(HoogsteLidnummer), 0) FROM Algemeen")).toInt();
}

void NoteerUitgegevenLidnummer(db::Database& db, int nummer)
{
    db.exec(QStringLiteral("UPDATE Algemeen SET HoogsteLidnummer = :n WHERE COALESCE(HoogsteLidnummer, 0) < :grens"),
            {{QStringLiteral("n"), nummer}, {QStringLiteral("grens"), nummer}});
}

bool OudeSeizoenenGekoppeld(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(OudeSeizoenenGekoppeld), 0) FROM Algemeen")).toBool();
}

void NoteerOudeSeizoenenGekoppeld(db::Database& db)
{
    db.exec(QStringLiteral("UPDATE Algemeen SET OudeSeizoenenGekoppeld = 1"));
}

namespace {

// Between two notices kept: a character no text of the program holds.
constexpr QChar TussenMeldingen(0x1E);

} // namespace

QStringList TeMeldenMeldingen(db::Database& db)
{
    const QString alle = db.scalar(QStringLiteral("SELECT COALESCE(MAX(TeMelden), '') FROM Algemeen")).toString();
    return alle.isEmpty() ? QStringList() : alle.split(TussenMeldingen);
}

bool BewaarMelding(db::Database& db, const QString& melding)
{
    QStringList alle = TeMeldenMeldingen(db);
    // Kept once: a notice already waiting is told once however often its change was made.
    const QString nieuw = QString(melding).remove(TussenMeldingen);
    if (!alle.contains(nieuw))
        alle << nieuw;
    return db.exec(QStringLiteral("UPDATE Algemeen SET TeMelden = :m"), {{QStringLiteral("m"), alle.join(TussenMeldingen)}}) > 0;
}

void WisTeMeldenMeldingen(db::Database& db)
{
    db.exec(QStringLiteral("UPDATE Algemeen SET TeMelden = NULL WHERE TeMelden IS NOT NULL"));
}

bool TAlgemeen::Write(db::Database& db) const
{
    const FieldTable<TAlgemeen>& t = fieldsOf<TAlgemeen>();
    db::Transaction transaction(db);
    const db::Values values = detail::fieldValues(*this, t.fields);
    // The table holds one row; the first write creates it.
    if (db.updateRows(t.table, {}, values) == 0)
        db.insertRow(t.table, values);
    transaction.commit();
    return true;
}

} // namespace club
