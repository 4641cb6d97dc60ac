// The start-up: format settings, folders, the database file and the database check.
#include "opstart.h"

#include "databasebestand.h"
#include "helponderwerpen.h"
#include "hoofdvenster.h"
#include "seizoen.h"
#include "versiecontrole.h"

#include "app/texts/bestandfout.h"
#include "platform/format.h"
#include "shippedtexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>

namespace club {

namespace {

// Shown when there is no database to read texts from: in both languages.
QString DatabaseFoutTekst(bool aanmaken, const QString& bestand, const QString& reden)
{
    const QString kop = aanmaken
        ? QStringLiteral("Programma kan database niet aanmaken.\nThe program cannot create its database.")
        : QStringLiteral("Programma kan database niet openen.\nThe program cannot open its database.");
    return kop + QStringLiteral("\n\n") + bestand + QLatin1Char('\n') + reden;
}

// An old database of the predecessor, whatever the letter case of its file name.
bool OudeDatabaseAanwezig(const QString& map)
{
    // The names are listed and compared one by one, because QFile::exists would miss "ALGEMEEN.DB"
    // on a case-sensitive file system.
    const QStringList namen = QDir(map).entryList(QDir::Files);
    for (const QString& naam : namen)
        if (naam.compare(QLatin1String("Algemeen.db"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Reads a column that an older database may not have yet: an absent column gives an empty text,
// which LeesVersieGetal counts as 0.
QString RijTekst(const db::Row& rij, const char* veld)
{
    const QString naam = QString::fromLatin1(veld);
    return rij.has(naam) ? rij.getString(naam) : QString();
}

// MAX over no rows still gives one row holding NULL, so a number without rounds yields 0.
// `sleutel` must be the name of the second parameter in `sql`, such as DefGroep.
int HoogsteRonde(db::Database& db, const QString& sql, const QString& sleutel, int jaar, int nummer)
{
    const QVariant v = db.scalar(sql, {{QStringLiteral("DefJaar"), jaar}, {sleutel, nummer}});
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

// The program's formats are derived from the locale's, so Windows is filled first. This has to run
// before stored version texts are parsed with Formaatinstellingen.
void ZetFormaatinstellingen(Programma& p, const QLocale& locale)
{
    p.Windows = LocaleFormatSettings(locale);
    p.Formaatinstellingen = ProgramFormatSettings(p.Windows);
}

// Reads a stored version with a decimal comma whatever the locale, and cuts off the fraction:
// "12,7" gives 12. Blank or unreadable text gives 0, which makes the caller treat the database or
// its texts as old.
int LeesVersieGetal(const QString& tekst, const FormatSettings& formaat)
{
    if (tekst.trimmed().isEmpty())
        return 0;
    FormatSettings komma = formaat;
    komma.DecimalSeparator = QLatin1Char(',');
    komma.ThousandSeparator = QLatin1Char('.');
    double waarde = 0;
    if (!TryStrToFloat(tekst, komma, waarde))
        return 0;
    const double afgekapt = std::trunc(waarde);
    // Clamped before the conversion, because casting a double outside the range of int is
    // undefined behaviour: 3000000000 becomes 2147483647.
    if (afgekapt >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (afgekapt <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(afgekapt);
}

// The version kept for the language itself wins when it is filled in; otherwise the general
// TekstVersie counts. Dutch with an empty TekstVersieNL and TekstVersie "5" gives 5.
int VorigeTekstVersie(const TAlgemeen& a, int Taal, const FormatSettings& formaat)
{
    if (Taal == TaalNederlands && !a.TekstVersieNL.trimmed().isEmpty())
        return LeesVersieGetal(a.TekstVersieNL, formaat);
    if (Taal == TaalEngels && !a.TekstVersieEN.trimmed().isEmpty())
        return LeesVersieGetal(a.TekstVersieEN, formaat);
    return LeesVersieGetal(a.TekstVersie, formaat);
}

// Higher versions than required also pass. The version per language is tested only for the stored
// language, so the other one may lag behind. The row count catches a text table with fewer rows
// than the program ships, even when the version numbers match.
bool DatabaseActueel(const OpgeslagenVersies& v, int tekstRijen)
{
    return v.D >= VereisteDatabaseVersie && v.T >= ProgrammaTekstVersie
        && (v.Taal != TaalNederlands || v.N >= ProgrammaTekstVersie)
        && (v.Taal != TaalEngels || v.E >= ProgrammaTekstVersie) && tekstRijen >= ShippedTextRows;
}

// Gives the values by column name for the single settings row of a new database. DataBaseVersie
// gets the required version, so no upgrade follows, while the text versions stay empty and count
// as 0.
QVariantMap StandaardAlgemeen(const Programma& p)
{
    // A language other than Dutch or English, such as 0 when none is chosen yet, becomes Dutch.
    const int taal = p.sel.HuidigeTaal == TaalNederlands || p.sel.HuidigeTaal == TaalEngels ? p.sel.HuidigeTaal : TaalNederlands;
    const QString wit = QStringLiteral("FFFFFF");
    const QString leeg = QStringLiteral(""); // written as an empty text, not as a missing value
    QVariantMap m{
        {QStringLiteral("Maand"), p.HuidigeMaand()},
        {QStringLiteral("LetterGrootte"), 10},
        {QStringLiteral("LetterGrootteKop"), 18},
        {QStringLiteral("AantalRegels"), 50},
        {QStringLiteral("AantalRegelsPerGroep"), 10},
        {QStringLiteral("AantalKolommen"), 2},
        {QStringLiteral("AantalMMBovenmarge"), 5},
        {QStringLiteral("AantalMMLinkermarge"), 5},
        {QStringLiteral("AantalMMHoogte"), 20},
        {QStringLiteral("LetterGrootteEtiket"), 10},
        {QStringLiteral("Voorplaat"), EditieNaam(p.SoortApplicatie) + QStringLiteral(".jpg")},
        {QStringLiteral("AantalMMBovenmargeAccept"), 10},
        {QStringLiteral("AantalMMLinkermargeAccept"), 10},
        {QStringLiteral("AcceptGiroTekst"), leeg},
        {QStringLiteral("HTMLBackgrnd"), wit},
        {QStringLiteral("LetterGrootteHTML"), 10},
        {QStringLiteral("DataBaseVersie"), QString::number(VereisteDatabaseVersie)},
        {QStringLiteral("ServerDir"), QStringLiteral("/")},
        {QStringLiteral("Taal"), taal},
        {QStringLiteral("TekstVersie"), leeg},
        {QStringLiteral("AantalSchermRegels"), 20},
        {QStringLiteral("LeeftijdSeniorenVanaf"), 16},
        {QStringLiteral("StartSorterenOp"), 0},
        {QStringLiteral("HTMLHeaderBackgrnd"), wit},
        {QStringLiteral("HTMLHeaderLetterGrootte"), 14},
        {QStringLiteral("HTMLHeaderFontName"), QStringLiteral("Verdana")},
        {QStringLiteral("HTMLHeaderFontStyle"), 1},
        {QStringLiteral("HTMLLijstFontName"), QStringLiteral("Verdana")},
        {QStringLiteral("HTMLLijstFontStyle"), 0},
        {QStringLiteral("HTMLWebsiteBackgrnd"), wit},
        {QStringLiteral("HTMLEvenBackgrnd"), wit},
        {QStringLiteral("TekstVersieNL"), leeg},
        {QStringLiteral("TekstVersieEN"), leeg},
        {QStringLiteral("HTMLWebsiteHeaderFontColor"), QStringLiteral("000000")},
        {QStringLiteral("HTMLWebsiteLijstFontColor"), QStringLiteral("000000")},
        {QStringLiteral("PrintLijstKopFontName"), QStringLiteral("Arial")},
        {QStringLiteral("PrintLijstKopFontStyle"), 1},
        {QStringLiteral("PrintLijstFontName"), QStringLiteral("Arial")},
        {QStringLiteral("PrintLijstFontStyle"), 0},
        {QStringLiteral("LaatstGetoondeVersie"), ProgrammaTekstVersie},
        {QStringLiteral("RuimteTussenCellen"), 0},
        {QStringLiteral("AantalUitslagenRondenPerRegel"), 20},
    };
    for (const char* naam : {"Gebruiker", "Wachtwoord", "WebsiteURL", "SMTPServer", "EmailAdressen", "EigenEmail"})
        m.insert(QString::fromLatin1(naam), leeg);
    for (const char* naam : {"Ledenregistratie", "Internecompetitie", "Externecompetitie", "Financieleregistratie",
                             "Printvoorbeeld", "ExportXML", "HTMLHeaderKleurisLijstKleur", "HTMLBorder",
                             "Scoretabelopwebsite", "Kruistabelopwebsite"})
        m.insert(QString::fromLatin1(naam), true);
    for (const char* naam : {"JaargegVergrendeld", "HTMLTransparant", "AlleenPartijenPrinten", "AlleenPartijenInHTML",
                             "GeenKopInHTML", "HTMLCharsetUTF8", "AllePartijenVanDatumPrinten", "AllePartijenVanDatumInHTML",
                             "Indelingopwebsite", "VoorlopigeIndelingopwebsite", "SoortIndelingOpPrintout",
                             "BackupHistorisch", "InclRedenAfwezig", "ToonWachtwoord", "KruistabelMetBordpunten",
                             "RanglijstPerRondeOpWebsite"})
        m.insert(QString::fromLatin1(naam), false);
    return m;
}

bool OpenDatabaseBestand(Programma& p)
{
    p.DBFile = DBFile(p.SoortApplicatie, p.mappen);
    // Determined before the attempt, because a failed creation removes the file again and a
    // successful one leaves it there. It selects the wording of the error.
    const bool aanmaken = !QFile::exists(p.DBFile);
    QString reden;
    DatabaseStatus status = DatabaseStatus::Geopend;
    try {
        status = OpenOfMaakDatabase(p.SoortApplicatie, p.mappen, p.db, p.Vandaag.year());
    } catch (const db::DbError& e) {
        reden = e.message();
    } catch (const BestandFout& e) {
        reden = e.message();
    }
    if (!reden.isEmpty()) {
        if (aanmaken)
            SaveErrorMsg(p, QStringLiteral("Programma kan database niet aanmaken."));
        p.ui.message(MessageKind::Error, DatabaseFoutTekst(aanmaken, p.DBFile, reden));
        return false;
    }
    // Only a database made just now, in a folder that still holds the old Algemeen.db, gives this
    // warning; opening an existing file does not.
    if (status == DatabaseStatus::Aangemaakt && OudeDatabaseAanwezig(p.mappen.DBPath)) {
        // The language is not chosen yet in a new database: the one its settings will get.
        const int taal = p.sel.HuidigeTaal == TaalEngels ? TaalEngels : TaalNederlands;
        p.ui.message(MessageKind::Warning, p.teksten.LeesMessageBoxTekst(taal, 0, 0, 0, 0, 40));
    }
    return true;
}

// Recomputes the stored last rounds from the result and pairing tables and writes only those that
// differ, in one transaction. The result is the number of corrected values, so a group with both
// its rounds wrong counts as 2. HuidigJaar and the counts in Jaargegevens must be set beforehand.
int HerstelRondeTellers(Programma& p)
{
    struct Teller {
        QString sql;
        QString sleutel;
        int aantal;
        std::function<int&(int)> waarde;
        std::function<void(int)> schrijf;
    };
    const int jaar = p.sel.HuidigJaar;
    // The stored counts are limited before they serve as loop bounds and indexes: a count of -1
    // becomes 0 and skips its loop, and one above the maximum stops at the maximum.
    const int groepen = qBound(0, p.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen);
    const int poules = qBound(0, p.Jaargegevens.AantalPoules, TPoulegeg::MaxPoules);
    const int teams = qBound(0, p.Jaargegevens.AantalTeams, TClubTeamGeg::MaxTeams);
    auto comp = [&p](int g) { p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, g); };
    auto poule = [&p](int n) { p.Poulegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalPoules, n); };
    auto team = [&p](int n) { p.ClubTeamGegevens.Write(p.db, p.sel, p.Jaargegevens.AantalTeams, n); };
    // An empty "no result" mark counts as false, as the records read it.
    const std::vector<Teller> tellers{
        {QStringLiteral("SELECT MAX(Ronde) FROM RndUitsl WHERE Jaar = :DefJaar AND Groep = :DefGroep "
                        "AND COALESCE(GeenUitslag, 0) = 0"),
         QStringLiteral("DefGroep"), groepen,
         [&p](int g) -> int& { return p.Competitiegegevens.Gegevens[g].LaatstIngevoerdeRonde; }, comp},
        {QStringLiteral("SELECT MAX(Ronde) FROM Indeling WHERE Jaar = :DefJaar AND Groep = :DefGroep"),
         QStringLiteral("DefGroep"), groepen,
         [&p](int g) -> int& { return p.Competitiegegevens.Gegevens[g].LaatstIngedeeldeRonde; }, comp},
        {QStringLiteral("SELECT MAX(Ronde) FROM TeamIndg WHERE Jaar = :DefJaar AND Poule = :DefPoule"),
         QStringLiteral("DefPoule"), poules,
         [&p](int n) -> int& { return p.Poulegegevens.Gegevens[n].LaatstIngedeeldeTeamRonde; }, poule},
        {QStringLiteral("SELECT MAX(Ronde) FROM TmUitsl WHERE Jaar = :DefJaar AND Poule = :DefPoule "
                        "AND COALESCE(GeenUitslag, 0) = 0"),
         QStringLiteral("DefPoule"), poules,
         [&p](int n) -> int& { return p.Poulegegevens.Gegevens[n].LaatstIngevoerdeTeamRonde; }, poule},
        {QStringLiteral("SELECT MAX(Ronde) FROM BrdUitsl WHERE Jaar = :DefJaar AND Team = :DefTeam "
                        "AND COALESCE(GeenUitslag, 0) = 0"),
         QStringLiteral("DefTeam"), teams,
         [&p](int n) -> int& { return p.ClubTeamGegevens.Gegevens[n].LaatstIngevoerdeBordRonde; }, team},
    };
    int geschreven = 0;
    db::Transaction t(p.db);
    for (const Teller& teller : tellers) {
        for (int nr = 1; nr <= teller.aantal; ++nr) {
            const int hoogste = HoogsteRonde(p.db, teller.sql, teller.sleutel, jaar, nr);
            // A reference into the record itself: the assignment below changes the field that
            // `schrijf` then writes with its row.
            int& opgeslagen = teller.waarde(nr);
            if (opgeslagen != hoogste) {
                opgeslagen = hoogste;
                teller.schrijf(nr);
                ++geschreven;
            }
        }
    }
    t.commit();
    return geschreven;
}

// Walks the used numbers in ascending order and stops at the first gap. With 10001, 10002 and
// 10005 in use the candidate is 10003 when 10005 is read, so 10003 is returned. Without any such
// member the answer is 10001.
std::optional<int> EersteVrijeToernooiNummer(db::Database& db)
{
    db::Query q = db.query(QStringLiteral("SELECT DISTINCT LidNummer FROM Leden WHERE LidNummer BETWEEN 10001 AND 20000 "
                                          "ORDER BY LidNummer"));
    int kandidaat = 10001;
    while (q.next()) {
        const int bezet = q.row().getInt(QStringLiteral("LidNummer"));
        if (bezet > kandidaat)
            break;
        kandidaat = bezet + 1;
    }
    // Without a gap the candidate ends one past the last number, so 20001 means that the range is
    // full.
    if (kandidaat > 20000)
        return std::nullopt;
    return kandidaat;
}

// Returns the path of the picture to show, or an empty text when the file cannot be opened. The
// choice is also stored in the settings, so AlgemeneGegevens must have been read completely before
// this call: `bewaar` writes the whole record.
QString KiesVoorplaat(Programma& p)
{
    const QString eigen = p.SoortApplicatie == TProgramma::Dammen ? QStringLiteral("dorvalen.jpg") : QStringLiteral("tesmar.jpg");
    const QString breed = p.SoortApplicatie == TProgramma::Dammen ? QStringLiteral("DorvalenW.jpg") : QStringLiteral("TesmarW.jpg");
    const QString opgeslagen = p.AlgemeneGegevens.Voorplaat;
    QString P = opgeslagen.trimmed();
    // A bare file name, as in the default settings, is looked up in the program folder; a name
    // with a "/" is used as it stands.
    if (!P.contains(QLatin1Char('/')))
        P = p.mappen.ProgrammaMap + P;
    auto bewaar = [&p](const QString& bestand) {
        p.AlgemeneGegevens.Voorplaat = bestand;
        p.AlgemeneGegevens.Write(p.db);
    };
    if (opgeslagen.trimmed().isEmpty() || !QFileInfo(P).isFile()) {
        P = p.mappen.ProgrammaMap + eigen;
        bewaar(P);
    }
    const QSize scherm = p.Schermgrootte;
    // Only the program's own picture is exchanged for its wide form, and only when the screen size
    // is known. At 1920 by 1080 the limit is 1026, so the wide one is taken. The file name is
    // lowered because `eigen` is in lower case.
    if (!scherm.isEmpty() && scherm.width() > RoundHalfEven(scherm.height() * 0.95)
        && QFileInfo(P).fileName().toLower() == eigen)
        P = QFileInfo(P).path() + QLatin1Char('/') + breed;
    QFile f(P);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // This can store the wide name. At the next start that name no longer equals `eigen`, so it is
    // used directly without another exchange.
    bewaar(P);
    return P;
}

// True in the month before the season starts: month 8 with start month 9. A start in January needs
// the second test, because BeginMaand - 1 is then 0 and no month has that number.
bool VolgendeMaandNieuwSeizoen(int HuidigeMaand, int BeginMaand)
{
    return HuidigeMaand == BeginMaand - 1 || (HuidigeMaand == 12 && BeginMaand == 1);
}

// Marks each competition for sorting and has it sorted. SorterenIntern takes no arguments, so the
// marks in `p` must be set before each call.
void SorteerAlleCompetities(Programma& p, Diensten& d)
{
    const int n = qBound(0, p.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen);
    for (int g = 1; g <= n; ++g) {
        TGroepgegRij& c = p.Competitiegegevens.Gegevens[g];
        c.Sorteren = true;
        if (c.AantalBordenPerpartij > 1 && c.PuntenSysteem == 0) {
            // These competitions get an extra pass with the flag on. It is switched off again
            // before the ordinary pass, which would otherwise run with the flag still set.
            p.TeamSpelersSorteren = true;
            d.SorterenIntern();
            p.TeamSpelersSorteren = false;
        }
        d.SorterenIntern();
    }
}

namespace {

// Brings the program up on the opened database file: versions first, then any upgrade and imports,
// then the full settings, club, season, picture and menus. False means that a step was refused and
// the start ends there. Database errors are not caught here but pass to OpenDataBase.
bool OpenDataBaseStappen(Programma& p, Diensten& d)
{
    bool bijgewerkt = false; // the database was upgraded: recalculate everything afterwards
    const QString algemeen = QStringLiteral("Algemeen");

    // A new database has no settings row yet. It is added here because the row found below is
    // dereferenced without a test.
    if (p.db.count(algemeen) == 0) {
        p.sel.BeginMaand = p.HuidigeMaand();
        VoegVolledigeRijToe(p.db, algemeen, StandaardAlgemeen(p));
    }

    // Only the versions, the start month and the language: the whole record is read once the
    // database is known to have every column.
    const std::optional<db::Row> rij = p.db.findRow(algemeen, {});
    TAlgemeen& a = p.AlgemeneGegevens;
    // Emptied first, so that no values of a previously opened database remain in the fields that
    // are not read yet.
    a = TAlgemeen{};
    a.Maand = rij->getInt(QStringLiteral("Maand"));
    a.DataBaseVersie = RijTekst(*rij, "DataBaseVersie");
    a.TekstVersie = RijTekst(*rij, "TekstVersie");
    a.TekstVersieNL = RijTekst(*rij, "TekstVersieNL"); // a database without the column counts 0
    a.TekstVersieEN = RijTekst(*rij, "TekstVersieEN");
    a.Taal = rij->getInt(QStringLiteral("Taal"));
    // Made current this early so that the messages below already appear in the stored language.
    p.sel.HuidigeTaal = a.Taal;

    // A season bears the year in which it starts. With start month 9, month 3 of 2024 belongs to
    // season 2023 and month 10 of 2024 to season 2024.
    p.sel.HuidigJaar = p.Vandaag.year();
    p.sel.BeginMaand = a.Maand;
    if (p.HuidigeMaand() < p.sel.BeginMaand)
        --p.sel.HuidigJaar; // the season began last calendar year

    // The version per language is filled only for the stored language; DatabaseActueel does not
    // look at the other one.
    OpgeslagenVersies v;
    v.D = LeesVersieGetal(a.DataBaseVersie, p.Formaatinstellingen);
    v.T = LeesVersieGetal(a.TekstVersie, p.Formaatinstellingen);
    v.Taal = a.Taal;
    if (a.Taal == TaalNederlands)
        v.N = LeesVersieGetal(a.TekstVersieNL, p.Formaatinstellingen);
    if (a.Taal == TaalEngels)
        v.E = LeesVersieGetal(a.TekstVersieEN, p.Formaatinstellingen);

    // Told before the program writes anything into a database it does not know.
    if (v.D > VereisteDatabaseVersie)
        p.ui.message(MessageKind::Warning, p.Bericht(0, 0, 0, 0, 28));

    if (DatabaseActueel(v, p.db.count(QStringLiteral("Teksten")))) {
        a.Read(p.db);
    } else {
        p.sel.HuidigeTaal = a.Taal;
        // The upgrade comes before the imports and the full read, since an old database may lack
        // columns that the full record needs.
        if (v.D < VereisteDatabaseVersie)
            bijgewerkt = d.DatabaseUpdate(v.D);
        // A refused import ends the start before the new text versions are written, so they do not
        // claim texts that were not imported.
        if (!d.ImporteerLijstenDialoog())
            return false;
        if (!d.ImporteerTekstenDialoog())
            return false;
        // The full read has to come before the new versions are filled in, as it would overwrite
        // them with the stored ones.
        a.Read(p.db);
        const QString versie = QString::number(ProgrammaTekstVersie);
        a.TekstVersie = versie;
        // Only the stored language gets the new version. The other keeps its old one, so that
        // choosing it later still shows that its texts must be imported.
        if (a.Taal == TaalNederlands)
            a.TekstVersieNL = versie;
        if (a.Taal == TaalEngels)
            a.TekstVersieEN = versie;
        a.Write(p.db);
        SaveVersieMsg(p, QStringLiteral("Programma geupdated van versie: %1.").arg(v.T));
    }

    // Set again from the complete record, before the menu and the booking items are read in that
    // language.
    p.sel.HuidigeTaal = a.Taal;
    d.LeesMenu();
    d.VulBoekingsItems();

    // A stored number outside 10..100 falls back to 20 for this run: 9 gives 20, while 10 and 100
    // are kept. The record itself is not changed.
    p.SchermRegels = a.AantalSchermRegels < 10 || a.AantalSchermRegels > 100 ? 20 : a.AantalSchermRegels;

    // The club row of a new database: empty texts and federation number 0.
    if (p.db.count(QStringLiteral("Clubgeg")) == 0)
        VoegVolledigeRijToe(p.db, QStringLiteral("Clubgeg"), {});
    p.Clubgegevens.Read(p.db);
    d.ToonMenus();

    if (!InitJaar(p, d))
        return false;

    // Placed after InitJaar because the repair needs the season's counts, and before the sorting
    // below so that this works with corrected rounds.
    HerstelRondeTellers(p);
    // The tournament players' renumbering into 10001..20000 waits for the replacement of a member
    // number throughout the database (exchange files); see the gaps in docs/architecture.md.

    d.ToonVoorplaat(KiesVoorplaat(p));
    d.ZetMenuToestand(BepaalMenuToestand(p));

    // After an upgrade everything is sorted again without asking TestHoogsteWaarde, and the
    // version help is shown. Otherwise that test decides whether sorting is needed.
    if (bijgewerkt) {
        SorteerAlleCompetities(p, d);
        d.ToonHelp(HelpBestandsnaam(HelpOnderwerp::VersieBeheer));
    } else if (d.TestHoogsteWaarde(p.sel.HuidigeGroep)) {
        SorteerAlleCompetities(p, d);
    }

    // The reminder about the new season appears only while the next year has no Jaargeg row: in
    // season 2023 with start month 9, it comes in month 8 of 2024 as long as 2024 is missing.
    if (!p.db.exists(QStringLiteral("Jaargeg"), {{QStringLiteral("Jaar"), p.sel.HuidigJaar + 1}})
        && VolgendeMaandNieuwSeizoen(p.HuidigeMaand(), p.sel.BeginMaand))
        p.ui.message(MessageKind::Warning, p.Bericht(0, 0, 0, 0, 9));

    d.Titel();
    CheckVersie(p);
    return true;
}

} // namespace

// Turns a database error in any of the steps into a message and false; other exceptions pass on to
// the caller. Settings already placed in `p` before the error stay there.
bool OpenDataBase(Programma& p, Diensten& d)
{
    try {
        return OpenDataBaseStappen(p, d);
    } catch (const db::DbError& e) {
        // The error can come before a language has been read, so anything but English is taken as
        // Dutch.
        const int taal = p.sel.HuidigeTaal == TaalEngels ? TaalEngels : TaalNederlands;
        QString tekst = p.teksten.LeesMessageBoxTekst(taal, 0, 0, 0, 0, 41);
        // A text without "%1" has no place for the reason, for instance when the text table is
        // empty. The fixed words in both languages are shown instead.
        tekst = tekst.contains(QLatin1String("%1")) ? tekst.arg(e.message()) : DatabaseFoutTekst(false, p.DBFile, e.message());
        p.ui.message(MessageKind::Error, tekst);
        return false;
    }
}

// The order is fixed by what each step needs: formats for reading versions, the settings file for
// the folders, the folders for the database file, and the open file for OpenDataBase. The first
// failure ends the start with false.
bool Opstarten(Programma& p, Diensten& d, const QLocale& locale)
{
    ZetFormaatinstellingen(p, locale);
    // A settings file that the caller has already supplied is kept; the default path is used only
    // when there is none.
    if (!p.instellingen)
        p.instellingen = std::make_unique<SettingsFile>(SettingsFile::defaultPath(EditieNaam(p.SoortApplicatie)));
    if (BepaalMappen(p.SoortApplicatie, *p.instellingen, p.mappen) != MappenFout::Geen) {
        // Before any database exists there is no text table: the program's own words, both languages.
        p.ui.message(MessageKind::Error,
                     QStringLiteral("Programma kan zijn instellingen niet opslaan in %1.\n"
                                    "The program cannot store its settings in %1.")
                         .arg(p.instellingen->path()));
        return false;
    }
    p.MakerServer = LeesUpdateServer(*p.instellingen);
    if (!OpenDatabaseBestand(p))
        return false;
    p.TeamSpelersSorteren = false;
    return OpenDataBase(p, d);
}

} // namespace club
