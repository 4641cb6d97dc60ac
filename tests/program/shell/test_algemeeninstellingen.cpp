// The general settings dialog's core: the number and colour rules, the limits with their messages,
// a refused save that changes nothing anywhere, the season move of a changed start month, the
// modules, the folders and the database folder, and the language.
#include "boekenpen.h"
#include "program/shell/algemeeninstellingen.h"
#include "app/records/recordtabellen.h"
#include "program/shell/opstart.h"
#include "seasons/seizoen.h"
#include "program/shell/seizoenstart.h"
#include "kerntest.h"
#include "platform/lockfile.h"
#include "seasons/kopieerjaar.h"
#include "paradoxschrijver.h"
#include "platform/utils.h"
#include "tekst/finance.h"
#include "qstringprint.h"
#include "rijkeboeken.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace club;
using namespace club::test;

namespace {

// A started installation (today 15 October 2025) with a settings file that names its folders.
struct Instellingen : Installatie {
    // The same folders go into the program's memory and into the settings file, so that a save
    // without changes finds nothing to write. The start comes last because it opens the database
    // with these settings in place.
    Instellingen()
    {
        p->sel.HuidigeTaal = 1;
        p->instellingen = std::make_unique<SettingsFile>(pad(QStringLiteral("config/Tesmar.ini")));
        for (const char* map : {"docs", "lijsten", "export", "website", "backup"})
            QDir(dir.path()).mkpath(QString::fromLatin1(map));
        p->mappen.FilePath = pad(QStringLiteral("lijsten/"));
        p->mappen.ExportPath = pad(QStringLiteral("export/"));
        p->mappen.WebsitePath = pad(QStringLiteral("website/"));
        p->mappen.DBBackupPath = pad(QStringLiteral("backup/"));
        SettingsFile& s = *p->instellingen;
        s.setValue(SettingsFile::DBPath, p->mappen.DBPath);
        s.setValue(SettingsFile::FilePath, p->mappen.FilePath);
        s.setValue(SettingsFile::ExportPath, p->mappen.ExportPath);
        s.setValue(SettingsFile::WebsitePath, p->mappen.WebsitePath);
        s.setValue(SettingsFile::DBBackupPath, p->mappen.DBBackupPath);
        start();
    }
    // The start-up over the database as it stands; the calls it made are forgotten.
    void start()
    {
        // Google Test's ASSERT macros cannot be used in a constructor, from which this is called,
        // so a failed start throws. The test then ends at once instead of running on a program
        // that is half started.
        if (!OpenDataBase(*p, d))
            throw std::runtime_error("start-up failed");
        d.log.clear();
        d.menus.clear();
        d.voorplaten.clear();
        ui.messages.clear();
        ui.questions.clear();
    }
    // The start month as stored, and the program started again with it.
    void beginMaand(int maand)
    {
        // The month is written to the database and taken in by a new start, which also settles the
        // season: with today in October 2025, month 9 gives season 2025 and month 11 gives season
        // 2024.
        zetAlgemeen(QStringLiteral("Maand"), maand);
        start();
    }
    // Reads a fresh record from the database, apart from the one the program keeps in memory. The
    // tests compare the two to see that a save reached both, or neither.
    TAlgemeen opgeslagen()
    {
        TAlgemeen a;
        a.Read(db());
        return a;
    }
    QString instelling(QLatin1String naam) const { return p->instellingen->value(naam); }
    bool seizoen(int jaar) { return db().exists(QStringLiteral("Jaargeg"), {{QStringLiteral("Jaar"), jaar}}); }
    QString bericht(tekst::Bericht b) const { return tekst(b); }
    AlgemeenOpslag sla(const AlgemeenInvoer& in) { return SlaAlgemeenOp(*p, d, in); }
};

// Everything a refused save may not touch.
struct Stand {
    TAlgemeen algemeen, opgeslagen;
    TCompetitiegeg competities;
    Mappen mappen;
    Selectie sel;
    int schermRegels = 0;
    qint64 wijzigingen = 0; // rows written on the connection
    QByteArray bestand;     // the database file itself
    QByteArray ini;         // the settings file

    // Takes everything at the moment of construction, so a test makes one before the save and
    // compares it with a second one made after it.
    explicit Stand(Instellingen& i)
        : algemeen(i.p->AlgemeneGegevens), opgeslagen(i.opgeslagen()), competities(i.p->Competitiegegevens),
          mappen(i.p->mappen), sel(i.p->sel), schermRegels(i.p->SchermRegels), wijzigingen(Wijzigingen(i.db())),
          bestand(Inhoud(i.p->DBFile)), ini(Inhoud(i.p->instellingen->path()))
    {
    }
    // A file that cannot be opened reads as empty, so a file that is absent both before and after
    // counts as unchanged.
    static QByteArray Inhoud(const QString& pad)
    {
        QFile f(pad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Also after the program opened its database again, when the connection's count starts anew.
    bool zelfde(const Stand& b, bool verbinding = true) const
    {
        // The files are compared byte for byte as well as the records, so a change in a table that
        // no record here covers is still noticed. With verbinding false only the count of written
        // rows is left out.
        return algemeen == b.algemeen && opgeslagen == b.opgeslagen && competities == b.competities
            && mappen.DBPath == b.mappen.DBPath && mappen.DBBackupPath == b.mappen.DBBackupPath
            && mappen.FilePath == b.mappen.FilePath && mappen.ExportPath == b.mappen.ExportPath
            && mappen.WebsitePath == b.mappen.WebsitePath && sel.HuidigJaar == b.sel.HuidigJaar
            && sel.HuidigeGroep == b.sel.HuidigeGroep && sel.BeginMaand == b.sel.BeginMaand
            && sel.HuidigeTaal == b.sel.HuidigeTaal && schermRegels == b.schermRegels
            && (!verbinding || wijzigingen == b.wijzigingen) && bestand == b.bestand && ini == b.ini;
    }
    friend bool operator==(const Stand& a, const Stand& b) { return a.zelfde(b); }
};

// A case of a save over books: what it adds to them, and whether the save writes.
struct Boekengeval {
    // The name is shown with a failure. The function in zet runs after the books are known to keep
    // their rules, so whatever breach or fault is there afterwards comes from the case itself.
    const char* naam;
    std::function<void(db::Database&)> zet;
    bool geschreven;
};

} // namespace

TEST(GeneralSettingsNumbers, TheNumberRuleReadsAsTheEditBoxesDo)
{
    struct Geval {
        const char* tekst;
        qint64 waarde;
        bool geldig;
    };
    // Spaces are allowed before the number but not behind it, and "$", "0x" and "x" begin a
    // hexadecimal one. An invalid text still yields the digits read so far: "12a" gives 12 and
    // "-5x" gives 5, without its sign. Twenty nines do not fit in 64 bits and give the largest
    // value, marked invalid.
    const Geval gevallen[] = {
        {"12", 12, true},   {" 12", 12, true},  {"$0C", 12, true}, {"0x0C", 12, true}, {"x1f", 31, true},
        {"-3", -3, true},   {"+7", 7, true},    {"12a", 12, false}, {"12 ", 12, false}, {"", 0, false},
        {"   ", 0, false},  {"-5x", 5, false},  {"$", 0, false},   {"6x", 6, false},   {"a12", 0, false},
        {"99999999999999999999", std::numeric_limits<qint64>::max(), false},
    };
    for (const Geval& g : gevallen) {
        const GeheelGetal r = LeesGeheelGetal(QString::fromLatin1(g.tekst));
        // The value matters even when the text is invalid: most limits are checked against it
        // first, as the next two tests show.
        EXPECT_EQ(r.waarde, g.waarde) << '"' << g.tekst << '"';
        EXPECT_EQ(r.geldig, g.geldig) << '"' << g.tekst << '"';
    }
}

TEST(GeneralSettingsNumbers, EachLimitRefusesWithItsMessageAndPutsTheStoredValueBack)
{
    Instellingen i;
    struct Geval {
        // Fields are told apart by the address of their description, which is why the result's
        // target can be compared with this pointer further down.
        const Field<TAlgemeen>* veld;
        const char* tekst;
        tekst::Bericht bericht;
        bool terug; // the stored value goes back into the box
    };
    // Most cases lie just past a limit: month 13 or 0, a margin of 301. The empty text reads as 0,
    // below the least number of lines, and "$15" is hexadecimal 21, so the limit is held against
    // the value and not against the digits typed.
    const Geval gevallen[] = {
        {&fieldOf<&TAlgemeen::Maand>(), "13", tekst::Algemeen::BeginMaandOngeldig, true},
        {&fieldOf<&TAlgemeen::Maand>(), "0", tekst::Algemeen::BeginMaandOngeldig, true},
        {&fieldOf<&TAlgemeen::AantalSchermRegels>(), "9", tekst::Algemeen::SchermRegels, true},
        {&fieldOf<&TAlgemeen::LetterGrootte>(), "24", tekst::Algemeen::LijstLettergrootte, true},
        {&fieldOf<&TAlgemeen::LetterGrootteKop>(), "51", tekst::Algemeen::KopLettergrootte, true},
        {&fieldOf<&TAlgemeen::AantalRegels>(), "", tekst::Algemeen::RegelsPerPagina, true},
        {&fieldOf<&TAlgemeen::AantalRegelsPerGroep>(), "101", tekst::Algemeen::RegelsPerGroep, true},
        {&fieldOf<&TAlgemeen::AantalKolommen>(), "11", tekst::Algemeen::EtikettenNaastElkaar, true},
        {&fieldOf<&TAlgemeen::AantalMMBovenmarge>(), "301", tekst::Algemeen::EtiketBovenmarge, true},
        {&fieldOf<&TAlgemeen::AantalMMLinkermarge>(), "201", tekst::Algemeen::EtiketLinkermarge, true},
        {&fieldOf<&TAlgemeen::AantalMMHoogte>(), "-1", tekst::Algemeen::EtiketHoogte, true},
        {&fieldOf<&TAlgemeen::LetterGrootteEtiket>(), "$15", tekst::Algemeen::EtiketLettergrootte, true},
        {&fieldOf<&TAlgemeen::AantalMMBovenmargeAccept>(), "101", tekst::Algemeen::AcceptgiroBovenmarge, true},
        {&fieldOf<&TAlgemeen::AantalMMLinkermargeAccept>(), "101", tekst::Algemeen::AcceptgiroLinkermarge, true},
        {&fieldOf<&TAlgemeen::LetterGrootteHTML>(), "0", tekst::Algemeen::HtmlLettergrootte, true},
        {&fieldOf<&TAlgemeen::HTMLHeaderLetterGrootte>(), "101", tekst::Algemeen::HtmlLettergrootte, true},
        {&fieldOf<&TAlgemeen::RuimteTussenCellen>(), "101", tekst::Algemeen::Celafstand, false},
        // Fields without a range of their own still have to fit their column.
        {&fieldOf<&TAlgemeen::LeeftijdSeniorenVanaf>(), "40000", tekst::Algemeen::GetalPastNiet, true},
        {&fieldOf<&TAlgemeen::AantalUitslagenRondenPerRegel>(), "-40000", tekst::Algemeen::GetalPastNiet, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.veld->column.toStdString() + " \"" + g.tekst + "\"");
        i.ui.messages.clear();
        // Taken anew for every case. All cases share one installation, so a refusal that did
        // change something would also spoil the cases after it.
        const Stand voor(i);
        AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
        // What the box showed on opening is the text that must come back after a refusal.
        const QString opgeslagen = in.Tekst(*g.veld).tekst;
        in.Tekst(*g.veld).zet(QString::fromLatin1(g.tekst));
        const AlgemeenOpslag r = i.sla(in);
        EXPECT_FALSE(r.Sluiten);
        EXPECT_EQ(r.Bericht, g.bericht);
        EXPECT_EQ(r.Doel.Veld, g.veld);
        EXPECT_EQ(r.Herstel.has_value(), g.terug);
        if (g.terug) {
            EXPECT_EQ(*r.Herstel, opgeslagen);
        }
        ASSERT_EQ(i.ui.messages.size(), 1u);
        // For the field that does not fit its column only the message's identity is checked, not
        // its literal text.
        if (g.bericht != tekst::Algemeen::GetalPastNiet) {
            EXPECT_EQ(i.ui.messages[0].second, i.bericht(g.bericht));
        }
        // Nothing may differ after the refusal: record, database, folders, selection and settings
        // file.
        EXPECT_TRUE(Stand(i) == voor);
    }
}

// The range is checked on the value and only then is an invalid text passed over. So a faulty text
// inside the range is ignored without a message, where the same kind of text outside it would be
// refused, like the empty line count in the test above.
TEST(GeneralSettingsNumbers, InvalidTextsInsideTheRangeAreIgnoredAndValidOnesTaken)
{
    Instellingen i;
    // Month 10 is stored first, so that keeping it can be told from taking the 6 that "6x" reads
    // as.
    i.beginMaand(10);
    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    in.Tekst<&TAlgemeen::Maand>().zet(QStringLiteral("6x"));                 // in range, not a number: the month stays
    in.Tekst<&TAlgemeen::AantalMMBovenmarge>().zet(QString());               // empty, range from 0: ignored
    in.Tekst<&TAlgemeen::RuimteTussenCellen>().zet(QStringLiteral("150x"));  // its range counts only for a valid text
    in.Tekst<&TAlgemeen::AantalSchermRegels>().zet(QStringLiteral("100"));
    // Hexadecimal 3, a valid text, so it is taken and stored as 3.
    in.Tekst<&TAlgemeen::AantalKolommen>().zet(QStringLiteral("0x3"));
    const AlgemeenOpslag r = i.sla(in);
    ASSERT_TRUE(r.Sluiten);
    EXPECT_TRUE(i.ui.messages.empty());
    const TAlgemeen a = i.opgeslagen();
    EXPECT_EQ(a.Maand, 10);
    EXPECT_EQ(a.AantalMMBovenmarge, 5);
    EXPECT_EQ(a.RuimteTussenCellen, 0);
    EXPECT_EQ(a.AantalSchermRegels, 100);
    EXPECT_EQ(a.AantalKolommen, 3);
    EXPECT_EQ(i.p->SchermRegels, 100); // the lists take it at once
    // The record in memory and the one in the database must be the same after a save.
    EXPECT_EQ(i.p->AlgemeneGegevens, a);
}

// The input is filled from the program and handed back untouched. The save must see that nothing
// differs: the dialog may close, but no row is written and none of the program's services is
// called.
TEST(GeneralSettingsNumbers, SavingWithoutAChangeWritesNothing)
{
    Instellingen i;
    const Stand voor(i);
    const AlgemeenOpslag r = i.sla(VulAlgemeenInvoer(*i.p));
    EXPECT_TRUE(r.Sluiten);
    EXPECT_FALSE(r.Geschreven);
    EXPECT_TRUE(Stand(i) == voor);
    EXPECT_TRUE(i.d.log.isEmpty()) << i.d.log.join(QLatin1Char(' ')).toStdString();
}

TEST(GeneralSettingsColours, OnlySixHexadecimalDigitsAreAColour)
{
    Instellingen i;
    for (const Field<TAlgemeen>* veld : {&fieldOf<&TAlgemeen::HTMLBackgrnd>(), &fieldOf<&TAlgemeen::HTMLEvenBackgrnd>(),
                                         &fieldOf<&TAlgemeen::HTMLHeaderBackgrnd>(),
                                         &fieldOf<&TAlgemeen::HTMLWebsiteBackgrnd>()}) {
        // Each text breaks the rule in its own way. "  FFF " is six characters long, so the length
        // alone does not decide; " FFFFFF " holds a good code, but its spaces are not cut off;
        // "12345Z" goes wrong only at its last character.
        for (const char* fout : {"FFF", "GGGGGG", "  FFF ", " FFFFFF ", "FFFFFF0", "", "12345Z"}) {
            SCOPED_TRACE(veld->column.toStdString() + " \"" + fout + "\"");
            EXPECT_FALSE(IsKleurCode(QString::fromLatin1(fout)));
            const Stand voor(i);
            AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
            in.Tekst(*veld).zet(QString::fromLatin1(fout));
            const AlgemeenOpslag r = i.sla(in);
            EXPECT_FALSE(r.Sluiten);
            EXPECT_EQ(r.Bericht, tekst::Algemeen::KleurOngeldig);
            EXPECT_EQ(r.Doel.Veld, veld);
            EXPECT_FALSE(r.Herstel); // the box keeps what was typed
            EXPECT_TRUE(Stand(i) == voor);
        }
        // A fresh input, since the one in the loop still holds a refused colour. Small letters are
        // accepted, and they are not turned into capitals on the way to the database.
        AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
        in.Tekst(*veld).zet(QStringLiteral("ffcc00")); // stored as typed
        ASSERT_TRUE(i.sla(in).Sluiten) << veld->column.toStdString();
        const TAlgemeen a = i.opgeslagen();
        EXPECT_EQ(veld->value(a, *veld).toString(), QStringLiteral("ffcc00"));
    }
    // Red, green and blue follow each other as two digits each, in capitals and with leading
    // zeros, so a part of 0 still takes up "00".
    EXPECT_EQ(KleurCode(255, 255, 0), QStringLiteral("FFFF00"));
    EXPECT_EQ(KleurCode(0, 255, 255), QStringLiteral("00FFFF"));
    EXPECT_EQ(KleurCode(0, 0, 0), QStringLiteral("000000"));
    int r = -1, g = -1, b = -1;
    EXPECT_TRUE(LeesKleurCode(QStringLiteral("0a80Ff"), r, g, b));
    // The pairs are read in either case: 0a is 10, 80 is 128 and Ff is 255.
    EXPECT_EQ(std::tie(r, g, b), std::make_tuple(10, 128, 255));
    EXPECT_FALSE(LeesKleurCode(QStringLiteral("GGGGGG"), r, g, b));
}

// The background is held first against the heading's font colour, then against the list's, each
// with a question of its own. A No to either ends the save with nothing changed, and the same
// input can be offered again.
TEST(GeneralSettingsColours, AWebsiteBackgroundLikeAWebsiteFontColourAsks)
{
    Instellingen i; // the website's font colours are 000000
    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    in.Tekst<&TAlgemeen::HTMLWebsiteBackgrnd>().zet(QStringLiteral("000000"));
    in.Tekst<&TAlgemeen::AantalRegels>().zet(QStringLiteral("60")); // a later step: not taken after a No
    // One No is enough: the second question, which would also apply to this black background, is
    // not reached.
    i.ui.answers = {Answer::No};
    const Stand voor(i);
    AlgemeenOpslag r = i.sla(in);
    EXPECT_FALSE(r.Sluiten);
    EXPECT_EQ(r.Bericht, tekst::Algemeen::VraagAchtergrondAlsKopletter);
    EXPECT_EQ(i.ui.questions, std::vector<QString>{i.bericht(tekst::Algemeen::VraagAchtergrondAlsKopletter)});
    EXPECT_TRUE(Stand(i) == voor);

    i.ui.questions.clear();
    // Yes to the first question leads on to the second, and the No there still refuses the save.
    i.ui.answers = {Answer::Yes, Answer::No};
    r = i.sla(in);
    EXPECT_EQ(r.Bericht, tekst::Algemeen::VraagAchtergrondAlsLijstletter);
    EXPECT_EQ(i.ui.questions, (std::vector<QString>{i.bericht(tekst::Algemeen::VraagAchtergrondAlsKopletter), i.bericht(tekst::Algemeen::VraagAchtergrondAlsLijstletter)}));

    // A heading font chosen in this visit counts with its new colour.
    i.ui.questions.clear();
    // The small letters here and the capitals in the font's colour below are the same colour to
    // the check.
    in.Tekst<&TAlgemeen::HTMLWebsiteBackgrnd>().zet(QStringLiteral("ffff00"));
    // A chosen font is filed under the size field it belongs to, with its name, its style and its
    // colour. The heading's colour becomes FFFF00 by this choice, although the record still says
    // 000000.
    in.Lettertypen[&fieldOf<&TAlgemeen::HTMLHeaderLetterGrootte>()] = LettertypeKeuze{QStringLiteral("Georgia"), 1, QStringLiteral("FFFF00")};
    in.Tekst<&TAlgemeen::HTMLHeaderLetterGrootte>().zet(QStringLiteral("16"));
    // One answer suffices, because the list's font is still 000000 and so differs from the new
    // background.
    i.ui.answers = {Answer::Yes};
    r = i.sla(in);
    ASSERT_TRUE(r.Sluiten);
    EXPECT_EQ(i.ui.questions, std::vector<QString>{i.bericht(tekst::Algemeen::VraagAchtergrondAlsKopletter)});
    const TAlgemeen a = i.opgeslagen();
    EXPECT_EQ(a.HTMLWebsiteBackgrnd, QStringLiteral("ffff00"));
    EXPECT_EQ(a.HTMLHeaderFontName, QStringLiteral("Georgia"));
    EXPECT_EQ(a.HTMLWebsiteHeaderFontColor, QStringLiteral("FFFF00"));
    EXPECT_EQ(a.HTMLHeaderLetterGrootte, 16);
    // The 60 lines were typed before the first refusal. The same input is used throughout, so they
    // are stored by the save that is accepted in the end.
    EXPECT_EQ(a.AantalRegels, 60);
}

// The font and its size are two parts of one choice. When the size is refused the font must not be
// taken on its own, neither in memory nor in the database.
TEST(GeneralSettingsFonts, AChosenFontTakesEffectOnlyWithItsAcceptedSize)
{
    Instellingen i;
    const TAlgemeen voor = i.p->AlgemeneGegevens;
    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    in.Lettertypen[&fieldOf<&TAlgemeen::LetterGrootte>()] = LettertypeKeuze{QStringLiteral("Courier New"), 2, QString()};
    // The size of 24 lies outside the range for lists, so it brings down the whole save, the
    // chosen font included.
    in.Tekst<&TAlgemeen::LetterGrootte>().zet(QStringLiteral("24"));
    AlgemeenOpslag r = i.sla(in);
    EXPECT_EQ(r.Bericht, tekst::Algemeen::LijstLettergrootte);
    EXPECT_EQ(i.p->AlgemeneGegevens, voor);
    EXPECT_EQ(i.opgeslagen(), voor);

    in.Tekst<&TAlgemeen::LetterGrootte>().zet(QStringLiteral("12"));
    // The spaces around the font's name are cut off on saving; the Tahoma below is stored without
    // them.
    in.Lettertypen[&fieldOf<&TAlgemeen::LetterGrootteHTML>()] = LettertypeKeuze{QStringLiteral(" Tahoma "), 5, QStringLiteral("336699")};
    in.Tekst<&TAlgemeen::LetterGrootteHTML>().zet(QStringLiteral("11"));
    r = i.sla(in);
    ASSERT_TRUE(r.Sluiten);
    const TAlgemeen a = i.opgeslagen();
    EXPECT_EQ(a.PrintLijstFontName, QStringLiteral("Courier New"));
    EXPECT_EQ(a.PrintLijstFontStyle, 2);
    EXPECT_EQ(a.LetterGrootte, 12);
    EXPECT_EQ(a.HTMLLijstFontName, QStringLiteral("Tahoma"));
    EXPECT_EQ(a.HTMLLijstFontStyle, 5);
    EXPECT_EQ(a.HTMLWebsiteLijstFontColor, QStringLiteral("336699"));
    EXPECT_EQ(a.LetterGrootteHTML, 11);
    // The heading font of the printed lists was not chosen in this visit and keeps its value.
    EXPECT_EQ(a.PrintLijstKopFontName, voor.PrintLijstKopFontName);

    // The questions of the font choosers.
    AlgemeenInvoer w = VulAlgemeenInvoer(*i.p); // backgrounds FFFFFF
    EXPECT_EQ(LettertypeVraag(w, HTMLLettertype::Kop, QStringLiteral("ffffff")), tekst::Algemeen::VraagKopletterAlsAchtergrond);
    EXPECT_EQ(LettertypeVraag(w, HTMLLettertype::Kop, QStringLiteral("000000")), std::nullopt);
    // Now the plain rows are grey while the even rows are still white. The list's font stands on
    // both, so white and grey letters each call for the question, while black ones do not.
    w.Tekst<&TAlgemeen::HTMLBackgrnd>().zet(QStringLiteral("CCCCCC"));
    EXPECT_EQ(LettertypeVraag(w, HTMLLettertype::Lijst, QStringLiteral("FFFFFF")), tekst::Algemeen::VraagLijstletterAlsAchtergrond); // the even rows
    EXPECT_EQ(LettertypeVraag(w, HTMLLettertype::Lijst, QStringLiteral("cccccc")), tekst::Algemeen::VraagLijstletterAlsAchtergrond);
    EXPECT_EQ(LettertypeVraag(w, HTMLLettertype::Lijst, QStringLiteral("000000")), std::nullopt);
}

// What the user types in these texts is kept exactly, spaces of a password included. A text too
// long for its column refuses the whole save and is not cut short.
TEST(GeneralSettingsTexts, TextsAreTakenAsTypedAndMayNotExceedTheirColumn)
{
    Instellingen i;
    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    in.Tekst<&TAlgemeen::Wachtwoord>().zet(QStringLiteral(" geheim "));
    in.Tekst<&TAlgemeen::AcceptGiroTekst>().zet(QStringLiteral("Regel 1\nRegel 2"));
    // At 251 characters the text is longer than its column allows.
    in.Tekst<&TAlgemeen::EmailAdressen>().zet(QString(251, QLatin1Char('a')));
    const Stand voor(i);
    AlgemeenOpslag r = i.sla(in);
    EXPECT_EQ(r.Bericht, tekst::Algemeen::TekstTeLang);
    EXPECT_EQ(r.Doel.Veld, &fieldOf<&TAlgemeen::EmailAdressen>());
    EXPECT_TRUE(Stand(i) == voor);

    in.Tekst<&TAlgemeen::EmailAdressen>().zet(QStringLiteral("a@b.nl;c@d.nl"));
    r = i.sla(in);
    ASSERT_TRUE(r.Sluiten);
    const TAlgemeen a = i.opgeslagen();
    EXPECT_EQ(a.Wachtwoord, QStringLiteral(" geheim "));
    // The line break in the box divides the text into separate entries of the stored list.
    EXPECT_EQ(a.AcceptGiroTekst, (QStringList{QStringLiteral("Regel 1"), QStringLiteral("Regel 2")}));
    EXPECT_EQ(a.EmailAdressen, QStringLiteral("a@b.nl;c@d.nl"));
}

TEST(GeneralSettingsPicture, TheFrontPictureFollowsTheSavedName)
{
    Instellingen i;
    // The picture is made in the program folder, where the name typed below, without a path, is
    // looked up.
    QFile f(i.pad(QStringLiteral("prog/eigen.jpg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    in.Tekst<&TAlgemeen::Voorplaat>().zet(QStringLiteral(" eigen.jpg "));
    ASSERT_TRUE(i.sla(in).Sluiten);
    EXPECT_EQ(i.opgeslagen().Voorplaat, QStringLiteral("eigen.jpg"));
    in.Tekst<&TAlgemeen::Voorplaat>().zet(QString());
    ASSERT_TRUE(i.sla(in).Sluiten);
    // A name without a file is no reason to refuse the save: the name is accepted and the front
    // picture is merely empty.
    in.Tekst<&TAlgemeen::Voorplaat>().zet(QStringLiteral("ontbreekt.jpg"));
    ASSERT_TRUE(i.sla(in).Sluiten);
    // One call for each of the three saves: the full path of the picture found, nothing for the
    // empty name and nothing for the name without a file.
    EXPECT_EQ(i.d.voorplaten, (QStringList{i.pad(QStringLiteral("prog/eigen.jpg")), QString(), QString()}));
}

// -- A refused save changes nothing anywhere ---------------------------------------------------

TEST(GeneralSettingsRefusal, ACancelledSeasonChoiceLeavesRecordFoldersSettingsFileAndDatabase)
{
    Instellingen i;
    // Season 2024 is today's under start month 11; season 2025 has no data.
    ASSERT_TRUE(KopieerJaar(i.db(), test::Pen(i.db()), 2025, 2024));
    // October comes before month 11, so today falls in the season that began in 2024.
    i.beginMaand(11);
    ASSERT_EQ(i.p->sel.HuidigJaar, 2024);

    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    // With month 9 today would fall in season 2025, which has no data, and this is what brings up
    // the season choice. The edits below touch every other kind of setting, so that anything taken
    // too early would show in the comparison at the end.
    in.Tekst<&TAlgemeen::Maand>().zet(QStringLiteral("9"));
    in.Vink<&TAlgemeen::Internecompetitie>() = false;
    in.Vink<&TAlgemeen::Externecompetitie>() = !in.Vink<&TAlgemeen::Externecompetitie>();
    in.Keuze<&TAlgemeen::Taal>() = 2;
    in.Tekst<&TAlgemeen::AantalSchermRegels>().zet(QStringLiteral("50"));
    in.Tekst<&TAlgemeen::HTMLBackgrnd>().zet(QStringLiteral("CCCCCC"));
    in.Tekst<&TAlgemeen::Gebruiker>().zet(QStringLiteral("club"));
    in.Map(AlgemeenMap::DBBackupPath).zet(QString()); // switching the backup off
    in.Map(AlgemeenMap::FilePath).zet(i.pad(QStringLiteral("nieuw/lijsten")));
    in.Map(AlgemeenMap::ExportPath).zet(i.pad(QStringLiteral("website")));
    i.ui.answers = {Answer::Yes}; // make the missing folder
    // Answers the season choice with Cancel. The other services are those of the recording class
    // it derives from.
    struct Keuze : OpnameDiensten {
        Answer KopieerJaarVraag() override { return Answer::Cancel; }
    };
    Keuze d;
    // These services are made by the test and not by the installation, so they have to be told
    // which program they serve.
    d.programma = i.p.get();

    const Stand voor(i);
    const AlgemeenOpslag r = SlaAlgemeenOp(*i.p, d, in);
    EXPECT_FALSE(r.Sluiten);
    // Cancelling is the user's own choice and brings no message. The dialog stays open with the
    // start month as the place to go back to.
    EXPECT_EQ(r.Bericht, std::nullopt);
    EXPECT_EQ(r.Doel.Veld, &fieldOf<&TAlgemeen::Maand>());
    EXPECT_EQ(i.ui.questions.size(), 1u); // the folder question came first
    EXPECT_TRUE(Stand(i) == voor);
    EXPECT_TRUE(i.p->Competitiegegevens.Gegevens[1].VerantwoordelijkVoorGroep);
    // The user agreed to this folder, yet it was not made: agreeing only records the wish, which
    // is carried out once nothing can refuse the save any more.
    EXPECT_FALSE(QFileInfo::exists(i.pad(QStringLiteral("nieuw"))));
    EXPECT_FALSE(i.seizoen(2025));
    EXPECT_TRUE(d.log.isEmpty());
}

// The folder is compared as a place on disk and not as a text. The link and the bare path without
// its closing slash both lead to the database folder, where a backup could land on the database
// itself.
TEST(GeneralSettingsRefusal, ABackupFolderThatIsTheDatabaseFolderThroughALinkIsRefused)
{
    Instellingen i;
    ASSERT_TRUE(QFile::link(i.pad(QStringLiteral("db")), i.pad(QStringLiteral("koppeling"))));
    for (const QString& map : {i.pad(QStringLiteral("koppeling/")), i.pad(QStringLiteral("db"))}) {
        SCOPED_TRACE(map.toStdString());
        AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
        // Two other edits ride along, so that the comparison shows them to be dropped together
        // with the refused folder.
        in.Tekst<&TAlgemeen::Maand>().zet(QStringLiteral("8"));
        in.Vink<&TAlgemeen::Ledenregistratie>() = false;
        in.Map(AlgemeenMap::DBBackupPath).zet(map);
        const Stand voor(i);
        const AlgemeenOpslag r = i.sla(in);
        EXPECT_FALSE(r.Sluiten);
        EXPECT_EQ(r.Bericht, tekst::Algemeen::ReservemapIsDatabasemap);
        // The target is the folder's box and not a field of the record, since the folders are kept
        // in the settings file.
        EXPECT_EQ(r.Doel.Map, AlgemeenMap::DBBackupPath);
        EXPECT_EQ(i.ui.messages.back().second, i.bericht(tekst::Algemeen::ReservemapIsDatabasemap));
        EXPECT_TRUE(Stand(i) == voor);
    }
}

// -- Folders ----------------------------------------------------------------------------------

TEST(GeneralSettingsFolders, FoldersAreCheckedCreatedOnYesAndWrittenToTheSettingsFile)
{
    Instellingen i;
    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    in.Map(AlgemeenMap::FilePath).zet(i.pad(QStringLiteral("nieuw/lijsten")));
    in.Map(AlgemeenMap::ExportPath).zet(i.pad(QStringLiteral("geen/export/")));
    in.Map(AlgemeenMap::DBBackupPath).zet(QString());
    // The answers are used in the order of the questions: Yes for the lists folder, No for the
    // export folder.
    i.ui.answers = {Answer::Yes, Answer::No};
    // Declining to make a folder does not refuse the save; only that one folder keeps its former
    // value.
    ASSERT_TRUE(i.sla(in).Sluiten);
    EXPECT_EQ(i.ui.questions.size(), 2u); // not for the empty backup folder
    EXPECT_TRUE(QFileInfo(i.pad(QStringLiteral("nieuw/lijsten"))).isDir());
    // The folder was typed without a closing slash and is kept with one, in memory as well as in
    // the settings file.
    EXPECT_EQ(i.p->mappen.FilePath, i.pad(QStringLiteral("nieuw/lijsten/")));
    EXPECT_EQ(i.instelling(SettingsFile::FilePath), i.pad(QStringLiteral("nieuw/lijsten/")));
    // Declined: the folder stays as it was, in the program and in the settings file.
    EXPECT_FALSE(QFileInfo::exists(i.pad(QStringLiteral("geen"))));
    EXPECT_EQ(i.p->mappen.ExportPath, i.pad(QStringLiteral("export/")));
    EXPECT_EQ(i.instelling(SettingsFile::ExportPath), i.pad(QStringLiteral("export/")));
    // An empty backup folder switches the backup off.
    EXPECT_EQ(i.p->mappen.DBBackupPath, QString());
    EXPECT_EQ(i.instelling(SettingsFile::DBBackupPath), QString());

    // A folder that cannot be used is refused and the stored one goes back into the box.
    AlgemeenInvoer fout = VulAlgemeenInvoer(*i.p);
    // A relative path is refused outright, without an offer to make it.
    fout.Map(AlgemeenMap::WebsitePath).zet(QStringLiteral("relatief/pad"));
    const Stand voor(i);
    const AlgemeenOpslag r = i.sla(fout);
    EXPECT_EQ(r.Bericht, tekst::Algemeen::MapOnbruikbaar);
    EXPECT_EQ(r.Doel.Map, AlgemeenMap::WebsitePath);
    EXPECT_EQ(r.Herstel, std::optional<QString>(i.pad(QStringLiteral("website/"))));
    EXPECT_TRUE(Stand(i) == voor);
}

// -- The start month moves today's season ------------------------------------------------------

TEST(GeneralSettingsSeason, MovingForwardToAYearWithoutDataFollowsTheSeasonChoice)
{
    // Both answers start from the same state. Yes turns season 2024 into 2025, so that only one
    // remains; No makes 2025 as a new season and leaves 2024 alone.
    for (Answer keuze : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(keuze == Answer::Yes ? "move" : "new season");
        Instellingen i;
        // Fills season 2024 from season 2025, so there is data for the season that the start month
        // below makes current.
        ASSERT_TRUE(KopieerJaar(i.db(), test::Pen(i.db()), 2025, 2024));
        i.beginMaand(11); // October 2025 lies in season 2024
        const int boekingen = i.db().count(QStringLiteral("Rekening"), {{QStringLiteral("Jaar"), 2024}});
        // Without accounts to move, the counts compared further down would be equal at zero and
        // prove nothing.
        ASSERT_GT(boekingen, 0);
        struct Keuze : OpnameDiensten {
            Answer antwoord = Answer::Yes;
            Answer KopieerJaarVraag() override
            {
                // The call is noted in the log, so that the test can see that the choice was
                // offered exactly once.
                log << QStringLiteral("KopieerJaarVraag");
                return antwoord;
            }
        } d;
        d.antwoord = keuze;
        AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
        in.Tekst<&TAlgemeen::Maand>().zet(QStringLiteral("9"));
        const AlgemeenOpslag r = SlaAlgemeenOp(*i.p, d, in);
        ASSERT_TRUE(r.Sluiten);
        EXPECT_TRUE(r.SeizoenGewijzigd);
        EXPECT_EQ(i.p->sel.HuidigJaar, 2025);
        EXPECT_EQ(i.p->sel.BeginMaand, 9);
        EXPECT_EQ(i.opgeslagen().Maand, 9);
        EXPECT_EQ(d.aantal(QStringLiteral("KopieerJaarVraag")), 1);
        // The title comes last, when the season it may show is settled.
        EXPECT_EQ(d.log.last(), QStringLiteral("Titel"));
        EXPECT_TRUE(i.seizoen(2025));
        if (keuze == Answer::Yes) {
            EXPECT_FALSE(i.seizoen(2024));
            // Moved and not copied: all accounts are found under 2025 and none is left under 2024.
            EXPECT_EQ(i.db().count(QStringLiteral("Rekening"), {{QStringLiteral("Jaar"), 2025}}), boekingen);
            EXPECT_EQ(i.db().count(QStringLiteral("Rekening"), {{QStringLiteral("Jaar"), 2024}}), 0);
        } else {
            // A new season beside the old one, which keeps its data.
            EXPECT_TRUE(i.seizoen(2024));
            EXPECT_EQ(i.db().count(QStringLiteral("Rekening"), {{QStringLiteral("Jaar"), 2024}}), boekingen);
        }
    }
}

// Moving back offers no choice, unlike moving forward: the season is renamed from 2025 to 2024
// after the user has been told of it.
TEST(GeneralSettingsSeason, MovingBackToAYearWithoutDataMovesTheSeasonAfterMessage17)
{
    Instellingen i;
    i.beginMaand(9); // October 2025 lies in season 2025
    ASSERT_EQ(i.p->sel.HuidigJaar, 2025);
    const int groepen = i.db().count(QStringLiteral("Groepgeg"), {{QStringLiteral("Jaar"), 2025}});
    const TJaargeg jaargeg = i.p->Jaargegevens;
    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    in.Tekst<&TAlgemeen::Maand>().zet(QStringLiteral("11"));
    bool bijMelding = false;
    // Runs at the moment the message appears and notes whether season 2025 still exists then,
    // which shows that the message comes before any change to the data.
    i.ui.bijMelding = [&](const QString&) { bijMelding = i.seizoen(2025); }; // told before the move
    const AlgemeenOpslag r = i.sla(in);
    ASSERT_TRUE(r.Sluiten);
    EXPECT_TRUE(bijMelding);
    EXPECT_EQ(i.meldingen(), QStringList{i.bericht(tekst::Algemeen::SeizoenTerugVerplaatst)});
    EXPECT_EQ(i.p->sel.HuidigJaar, 2024);
    EXPECT_TRUE(i.seizoen(2024));
    EXPECT_FALSE(i.seizoen(2025));
    EXPECT_EQ(i.db().count(QStringLiteral("Groepgeg"), {{QStringLiteral("Jaar"), 2024}}), groepen);
    // The season's own settings must be the same as before, which tells a moved season from one
    // newly made with default values.
    EXPECT_EQ(i.p->Jaargegevens, jaargeg);
    EXPECT_EQ(i.opgeslagen().Maand, 11);
    EXPECT_EQ(i.d.log.last(), QStringLiteral("Titel"));
}

// The season moved back takes its books along as they stand, held to the books' rules where every season keeps them:
// a fault in the move that would leave a breach behind fails the save, and nothing moves. Books that held a breach
// before move with it.
TEST(GeneralSettingsSeason, TheSeasonMovedTakesItsBooksAlongWithinTheirRules)
{
    // The breaches are listed before and after the save. An old one may stay, but one that the
    // move itself causes must make the save fail, and the rows must then still stand under 2025.
    const Boekengeval gevallen[] = {
        {"books that keep their rules", [](db::Database&) {}, true},
        // A document of one line, which does not balance: old data.
        {"an old breach",
         [](db::Database& db) {
             // One line of 100 euro with nothing opposite it. Its document is entered as well, so
             // that the imbalance is the only thing wrong with it.
             ClubBouwer(db, 2025).boeking({9, 2, 1, 8099, QDate(2025, 9, 3), 0, {}, Euro(100), QStringLiteral("Half"), 0, 0});
             financien::VoegRijToe(Pen(db), financien::SeizoensTabel::Boekstuk,
                                   {{QStringLiteral("Dagboeknummer"), 9}, {QStringLiteral("Jaar"), 2025},
                                    {QStringLiteral("Boekstuknummer"), 2}, {QStringLiteral("Valuta"), 1}});
         },
         true},
        // A move that loses the member of the relation moved.
        {"a move that loses a member",
         [](db::Database& db) {
             // The condition names the row in its new state, as in an SQLite trigger, and limits
             // the loss to relation 101. That is the relation which the expected message names,
             // together with its member 3.
             VerliesLidBij(db, QStringLiteral("Relaties"), QStringLiteral("Jaar"), QStringLiteral("NEW.Relatienummer = 101"),
                           QStringLiteral("Lidnummer"));
         },
         false},
    };
    for (const Boekengeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Instellingen i;
        i.beginMaand(9); // October 2025 lies in season 2025
        // The member has to exist in the season before books are made for him, or his relation
        // would be a breach from the outset.
        i.db().insertRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), 3}, {QStringLiteral("Spelernummer"), 5},
                                                   {QStringLiteral("Jaar"), 2025}});
        BoekenVanLid(i.db(), 3, 2025);
        ASSERT_EQ(BoekenBreuken(*i.p, 2025), QStringList());
        g.zet(i.db());
        // Listed after the case has done its work, so that its old breach belongs to what is
        // expected afterwards.
        const QStringList breuken = BoekenBreuken(*i.p, 2025);
        const QStringList relaties = Rijen(i.db(), QStringLiteral("Relaties"), 2025);
        const QStringList boekingen = Rijen(i.db(), QStringLiteral("Boeking"), 2025);
        AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
        in.Tekst<&TAlgemeen::Maand>().zet(QStringLiteral("11"));
        const AlgemeenOpslag r = i.sla(in);
        // The year under which everything must be found: 2024 when the move went through, 2025
        // when it was undone.
        const int jaar = g.geschreven ? 2024 : 2025;
        EXPECT_EQ(r.Sluiten, g.geschreven);
        EXPECT_EQ(i.p->sel.HuidigJaar, jaar);
        EXPECT_EQ(i.opgeslagen().Maand, g.geschreven ? 11 : 9);
        EXPECT_TRUE(i.seizoen(jaar));
        EXPECT_FALSE(i.seizoen(g.geschreven ? 2025 : 2024));
        // The rows as they stood, but for their year.
        const auto inJaar = [&](QStringList rijen) {
            // The rows are texts with their columns between bars, so replacing "|2025|" changes a
            // whole column and not digits inside another number. After a refusal the year is
            // replaced by itself.
            for (QString& rij : rijen)
                rij.replace(QStringLiteral("|2025|"), QStringLiteral("|%1|").arg(jaar));
            return rijen;
        };
        EXPECT_EQ(Rijen(i.db(), QStringLiteral("Relaties"), jaar), inJaar(relaties));
        EXPECT_EQ(Rijen(i.db(), QStringLiteral("Boeking"), jaar), inJaar(boekingen));
        EXPECT_TRUE(i.db().exists(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), 3}, {QStringLiteral("Jaar"), jaar}}));
        // The very same breaches, no more and no fewer: an old one is neither repaired nor a bar
        // to the move.
        EXPECT_EQ(BoekenBreuken(*i.p, jaar), breuken);
        if (!g.geschreven) {
            EXPECT_EQ(r.Bericht, tekst::Algemeen::OpslaanMislukt);
            // The message at index 1, because the one about moving the season back is given before
            // the move is tried. If it were absent, value would return an empty text and the
            // comparison would fail without a crash.
            EXPECT_EQ(i.meldingen().value(1),
                      MetWaarde(i.bericht(tekst::Algemeen::OpslaanMislukt),
                                i.p->Bericht(tekst::Woorden::InSeizoen)
                                    .arg(2024)
                                    .arg(i.bericht(tekst::BoekenRegels::RelatieZonderLid).arg(QStringLiteral("101 (Voorlopig)"), QStringLiteral("3")))));
        }
    }
}

TEST(GeneralSettingsSeason, AnExistingSeasonIsLoadedAndOtherMonthsKeepTheSeason)
{
    Instellingen i;
    i.beginMaand(9);
    // Season 2024 exists too: moving back loads it without a message.
    i.p->sel.HuidigJaar = 2024;
    // Makes season 2024 by pointing the selection at it for the duration of the call; the line
    // after it puts the selection back on 2025.
    CreateJaarGegevens(SeizoenOmgevingVan(*i.p), i.p->sel);
    i.p->sel.HuidigJaar = 2025;
    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    // October lies before December, so today moves to season 2024. That season exists already, and
    // there is nothing to move or to ask.
    in.Tekst<&TAlgemeen::Maand>().zet(QStringLiteral("12"));
    AlgemeenOpslag r = i.sla(in);
    ASSERT_TRUE(r.Sluiten);
    EXPECT_TRUE(i.meldingen().isEmpty());
    EXPECT_EQ(i.p->sel.HuidigJaar, 2024);
    // Both seasons remain: the one left behind is neither moved nor removed.
    EXPECT_TRUE(i.seizoen(2024) && i.seizoen(2025));
    EXPECT_EQ(i.d.aantal(QStringLiteral("SorterenIntern")), 1); // the season was loaded

    // From 12 to 11: October still lies before the start, the season stays.
    i.d.log.clear();
    in = VulAlgemeenInvoer(*i.p);
    in.Tekst<&TAlgemeen::Maand>().zet(QStringLiteral("11"));
    r = i.sla(in);
    ASSERT_TRUE(r.Sluiten);
    // The month did change and is taken over, but today stays in season 2024, so the season is not
    // reported as changed.
    EXPECT_FALSE(r.SeizoenGewijzigd);
    EXPECT_EQ(i.p->sel.HuidigJaar, 2024);
    EXPECT_EQ(i.p->sel.BeginMaand, 11);
}

// -- Modules -----------------------------------------------------------------------------------

TEST(GeneralSettingsModules, TheInternalCompetitionMarksTheClubsCompetitions)
{
    Instellingen i;
    ASSERT_EQ(i.p->Jaargegevens.AantalGroepen, 1);
    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    // With a single competition there is nothing to choose and the list stays hidden.
    EXPECT_FALSE(CompetitieLijstZichtbaar(in));
    in.Vink<&TAlgemeen::Internecompetitie>() = false;
    ASSERT_TRUE(i.sla(in).Sluiten);
    EXPECT_FALSE(i.opgeslagen().Internecompetitie);
    EXPECT_FALSE(i.p->Competitiegegevens.Gegevens[1].VerantwoordelijkVoorGroep);
    ASSERT_FALSE(i.d.menus.empty());
    // A competition that is not the club's own may be imported, so the menu offers it as soon as
    // the mark is gone.
    EXPECT_TRUE(i.d.menus.back().ImportIntern);

    // One competition: ticking marks it, whatever the hidden list holds.
    in = VulAlgemeenInvoer(*i.p);
    in.Vink<&TAlgemeen::Internecompetitie>() = true;
    ASSERT_TRUE(i.sla(in).Sluiten);
    // Read into a separate record, to check the mark in the database rather than the one in
    // memory.
    TCompetitiegeg c;
    c.Read(i.db(), i.p->sel, 1);
    EXPECT_TRUE(c.Gegevens[1].VerantwoordelijkVoorGroep);
    EXPECT_FALSE(i.d.menus.back().ImportIntern);

    // Two competitions: the list decides, and one of them must be ticked.
    i.p->Competitiegegevens.Gegevens[2] = i.p->Competitiegegevens.Gegevens[1];
    i.p->Competitiegegevens.Gegevens[2].CompetitieNaam = QStringLiteral("Rapid");
    i.p->Jaargegevens.AantalGroepen = 2;
    // Stores the second competition set up in memory just above, so that the later save and the
    // Read of two competitions find it in the database.
    CreateJaarGegevens(SeizoenOmgevingVan(*i.p), i.p->sel);
    in = VulAlgemeenInvoer(*i.p);
    EXPECT_TRUE(CompetitieLijstZichtbaar(in));
    EXPECT_EQ(in.CompetitieRegels, (QStringList{QStringLiteral("1. Competitie 1"), QStringLiteral("2. Rapid")}));
    // One entry for each line of the list, counted from 0, while Gegevens counts from 1: entry 0
    // belongs to competition 1 and entry 1 to competition 2.
    in.VerantwoordelijkVoorGroep = {false, false};
    const Stand voor(i);
    AlgemeenOpslag r = i.sla(in);
    EXPECT_EQ(r.Bericht, tekst::Algemeen::GeenVerantwoordelijkheid);
    // The refusal points at the list itself rather than at a field, since the missing choice lies
    // there.
    EXPECT_TRUE(r.Doel.CompetitieLijst);
    EXPECT_TRUE(Stand(i) == voor);

    in.VerantwoordelijkVoorGroep = {false, true};
    ASSERT_TRUE(i.sla(in).Sluiten);
    c.Read(i.db(), i.p->sel, 2);
    EXPECT_FALSE(c.Gegevens[1].VerantwoordelijkVoorGroep);
    EXPECT_TRUE(c.Gegevens[2].VerantwoordelijkVoorGroep);
    EXPECT_TRUE(i.d.menus.back().ImportIntern); // competition 1 can be imported
}

TEST(GeneralSettingsModules, ProvisionalMembersAreMadeDefinitiveWhenTheUserAgrees)
{
    Instellingen i;
    i.zetAlgemeen(QStringLiteral("Ledenregistratie"), false);
    i.start();
    // Enters a member with his person's number. A number below zero is provisional, and the two
    // can differ in this: member -2 below has the ordinary person number 6.
    auto lid = [&](int nr, int speler) {
        i.db().insertRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), nr}, {QStringLiteral("Spelernummer"), speler},
                                                   {QStringLiteral("Jaar"), 2025}});
    };
    lid(-4, -4);
    lid(-2, 6);
    lid(3, 5);
    i.db().insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), -4}, {QStringLiteral("Naam"), QStringLiteral("Voorlopig")}});
    for (int speler : {5, 6})
        i.db().insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), speler}});
    // A result in which both players are provisional, so a renumbering has to follow the
    // opponent's column as well as the player's own.
    i.db().insertRow(QStringLiteral("RndUitsl"), {{QStringLiteral("Lidnummer"), -4}, {QStringLiteral("Groep"), 1}, {QStringLiteral("Ronde"), 1},
                                                  {QStringLiteral("LidnummerTegenstander"), -2}});
    i.db().insertRow(QStringLiteral("Afgelint"), {{QStringLiteral("Lidnummer"), -2}, {QStringLiteral("Groep"), 1}});
    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    in.Vink<&TAlgemeen::Ledenregistratie>() = true;
    // Nothing owed before, as after a recalculation.
    i.p->Competitiegegevens.Gegevens[1].Sorteren = false;
    // The cleared mark is stored too; otherwise a recalculation found owed later might come from
    // the set-up and not from the save.
    ASSERT_TRUE(i.p->Competitiegegevens.Write(i.db(), i.p->sel, 1, 1));
    recordtabellen::ZetBondsMarkering(i.db(), 2025, recordtabellen::BondsMarkering::Spelers, false);
    // Gives the first season for which a recalculation is owed, or an empty record when there is
    // none, so that the checks below need no test for an empty list.
    auto owed = [&] {
        const std::vector<recordtabellen::OpenstaandeHerberekening> open = recordtabellen::OpenstaandeHerberekeningen(i.db());
        return open.empty() ? recordtabellen::OpenstaandeHerberekening{} : open.front();
    };

    // No: the register stays off and nothing changes.
    const Stand voor(i);
    i.ui.answers = {Answer::No};
    AlgemeenOpslag r = i.sla(in);
    EXPECT_FALSE(r.Sluiten);
    EXPECT_EQ(r.Bericht, tekst::Algemeen::RegistratieBlijftUit);
    // Tells the dialog to take the tick out of the box again, as the register stays off.
    EXPECT_TRUE(r.VinkUit);
    EXPECT_TRUE(Stand(i) == voor);

    // Yes: the numbers after the highest club member, every reference with them.
    i.ui.answers = {Answer::Yes};
    i.d.log.clear();
    ASSERT_TRUE(i.sla(in).Sluiten);
    EXPECT_TRUE(i.opgeslagen().Ledenregistratie);
    // The highest member number was 3, so -4 becomes 4 and -2 becomes 5, in ascending order.
    // Person -4 follows the highest person number, 6, and becomes 7, while member -2 keeps his
    // person number 6.
    EXPECT_EQ(i.db().count(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), -4}}), 0);
    EXPECT_EQ(i.db().findRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), 4}})->getInt(QStringLiteral("Spelernummer")), 7);
    EXPECT_EQ(i.db().findRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), 5}})->getInt(QStringLiteral("Spelernummer")), 6);
    EXPECT_EQ(i.db().findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 7}})->getString(QStringLiteral("Naam")),
              QStringLiteral("Voorlopig"));
    const db::Row uitslag = *i.db().findRow(QStringLiteral("RndUitsl"), {});
    EXPECT_EQ(uitslag.getInt(QStringLiteral("Lidnummer")), 4);
    EXPECT_EQ(uitslag.getInt(QStringLiteral("LidnummerTegenstander")), 5);
    EXPECT_TRUE(i.db().exists(QStringLiteral("Afgelint"), {{QStringLiteral("Lidnummer"), 5}}));
    EXPECT_GE(i.d.aantal(QStringLiteral("SorterenIntern")), 1);
    // The recalculations that follow were owed from the save's commit: stored with it (the window's,
    // here noted only, would clear them).
    EXPECT_EQ(owed().jaar, 2025);
    // The result concerned competition 1, and its players got new numbers, so that competition is
    // the one to be worked out again.
    EXPECT_EQ(owed().competities, std::vector<int>{1});
    EXPECT_TRUE(owed().bondsspelers);
    EXPECT_TRUE(i.p->Competitiegegevens.Gegevens[1].Sorteren);
}

TEST(GeneralSettingsModules, ProvisionalMembersNeedFreeClubNumbers)
{
    Instellingen i;
    i.zetAlgemeen(QStringLiteral("Ledenregistratie"), false);
    i.start();
    // Club members are numbered up to 10000 only: with 10000 taken there is no number for them.
    for (int nr : {-4, 10000, 10001})
        i.db().insertRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), nr}, {QStringLiteral("Jaar"), 2025}});
    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    in.Vink<&TAlgemeen::Ledenregistratie>() = true;
    const Stand voor(i);
    const AlgemeenOpslag r = i.sla(in);
    // The shortage of numbers is found before the user is asked anything, and the register stays
    // off with the provisional member as he was.
    EXPECT_EQ(r.Bericht, tekst::Algemeen::GeenVrijeLidnummers);
    EXPECT_TRUE(i.ui.questions.empty()); // nothing to ask when it cannot be done
    EXPECT_FALSE(i.opgeslagen().Ledenregistratie);
    EXPECT_TRUE(Stand(i) == voor);
}

TEST(GeneralSettingsModules, ProvisionalPersonsGetRealNumbersThatTheirMembersFollow)
{
    Instellingen i;
    i.zetAlgemeen(QStringLiteral("Ledenregistratie"), false);
    i.start();
    // Only persons are provisional here: the member below has the ordinary number 5 but refers to
    // person -1. The highest person number is 7, so -3 becomes 8 and -1 becomes 9.
    for (int nr : {7, -3, -1})
        i.db().insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), nr},
                                                     {QStringLiteral("Naam"), QStringLiteral("Speler %1").arg(nr)}});
    i.db().insertRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), 5}, {QStringLiteral("Spelernummer"), -1},
                                               {QStringLiteral("Jaar"), 2025}});
    i.db().insertRow(QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), -3},
                                                  {QStringLiteral("Begindatum"), QDate(2020, 1, 1)}});
    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    in.Vink<&TAlgemeen::Ledenregistratie>() = true;
    // No answer is set up for this save, as there are no provisional members whose numbers would
    // have to change.
    ASSERT_TRUE(i.sla(in).Sluiten);
    EXPECT_TRUE(i.opgeslagen().Ledenregistratie);
    // Still three persons, so the rows were renumbered in place and no copy was left under an old
    // number.
    EXPECT_EQ(i.db().count(QStringLiteral("Spelers")), 3);
    EXPECT_EQ(i.db().findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 8}})->getString(QStringLiteral("Naam")),
              QStringLiteral("Speler -3"));
    EXPECT_EQ(i.db().findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 9}})->getString(QStringLiteral("Naam")),
              QStringLiteral("Speler -1"));
    // The member keeps his own number and follows his person from -1 to 9.
    EXPECT_EQ(i.db().findRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), 5}})->getInt(QStringLiteral("Spelernummer")), 9);
    EXPECT_TRUE(i.db().exists(QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), 8}}));
    EXPECT_FALSE(i.d.menus.back().ImportLeden);
}

// A provisional member's relation and the document booked on it take his new number along; where a fault in the
// move would leave a breach of the books' rules behind, the save fails and tells it, and nothing is written. A breach
// the books held before, among his own rows, does not bar the save.
TEST(GeneralSettingsModules, MembersMadeDefinitiveTakeTheirBooksAlongWithinTheirRules)
{
    // As with the season moved back, the cases differ in who causes the breach. One that lay there
    // already goes along, while one that arises from the new numbers fails the save and leaves the
    // register off.
    const Boekengeval gevallen[] = {
        {"books that keep their rules", [](db::Database&) {}, true},
        // His relation of a season he is no member of: old data, which moves with him as it stands.
        {"an old breach among his rows",
         [](db::Database& db) {
             // The relation belongs to season 2024, while the member is entered for 2025 only, so
             // in its own season it points to a member who is not there.
             ClubBouwer(db, 2024).relatie({104, 0, 1, -4, 2024, QStringLiteral("Oud"), QString(), QString(), QString(), 0});
         },
         true},
        // A move that loses his member row: his relation would name a member who is not there.
        {"a move that loses his member row",
         [](db::Database& db) {
             // OLD is the row before the change, in the manner of an SQLite trigger, so the fault
             // strikes just when member -4 is renumbered.
             VerliesLidBij(db, QStringLiteral("Leden"), QStringLiteral("LidNummer"), QStringLiteral("OLD.LidNummer = -4"),
                           QStringLiteral("LidNummer"));
         },
         false},
    };
    for (const Boekengeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Instellingen i;
        i.zetAlgemeen(QStringLiteral("Ledenregistratie"), false);
        i.start();
        i.db().insertRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), -4}, {QStringLiteral("Spelernummer"), 5},
                                                   {QStringLiteral("Jaar"), 2025}});
        i.db().insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 5}});
        BoekenVanLid(i.db(), -4, 2025);
        ASSERT_EQ(BoekenBreuken(*i.p, 2025), QStringList());
        g.zet(i.db());
        const QStringList boekingen = Rijen(i.db(), QStringLiteral("Boeking"), 2025);
        const QStringList totalen = Rijen(i.db(), QStringLiteral("DebCredt"), 2025);
        // Taken after the case has put in its rows or its fault, so that these belong to the state
        // which a failed save must leave.
        const Stand voor(i);
        AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
        in.Vink<&TAlgemeen::Ledenregistratie>() = true;
        i.ui.answers = {Answer::Yes};
        const AlgemeenOpslag r = i.sla(in);
        // The bookings and totals must be the same rows whether the save succeeds or not: the
        // member's new number shows in his relation and not in them.
        EXPECT_EQ(Rijen(i.db(), QStringLiteral("Boeking"), 2025), boekingen);
        EXPECT_EQ(Rijen(i.db(), QStringLiteral("DebCredt"), 2025), totalen);
        // There is no ordinary member yet, so the numbering starts at 1; after a failure the
        // provisional -4 must still stand.
        const int lid = g.geschreven ? 1 : -4; // the first club number
        EXPECT_EQ(i.db().findRow(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), 101}})->getInt(QStringLiteral("Lidnummer")), lid);
        EXPECT_TRUE(i.db().exists(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Jaar"), 2025}}));
        if (g.geschreven) {
            EXPECT_TRUE(r.Sluiten);
            EXPECT_TRUE(i.opgeslagen().Ledenregistratie);
            EXPECT_FALSE(i.db().exists(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), -4}}));
            EXPECT_EQ(i.db().count(QStringLiteral("Relaties"), {{QStringLiteral("Lidnummer"), -4}}), 0);
            EXPECT_EQ(BoekenBreuken(*i.p, 2025), QStringList());
        } else {
            EXPECT_FALSE(r.Sluiten);
            EXPECT_EQ(r.Bericht, tekst::Algemeen::OpslaanMislukt);
            // The message names the member as 1, the number he would have had: the breach is found
            // in the renumbered rows, before they are put back.
            EXPECT_EQ(i.meldingen(), QStringList{MetWaarde(i.bericht(tekst::Algemeen::OpslaanMislukt),
                                                           i.bericht(tekst::BoekenRegels::RelatieZonderLid)
                                                               .arg(QStringLiteral("101 (Voorlopig)"), QStringLiteral("1")))});
            EXPECT_FALSE(i.opgeslagen().Ledenregistratie);
            // The count of rows written on the connection is left out, since the save had begun to
            // write before it was undone. The contents of the file must still be the same to the
            // byte.
            EXPECT_TRUE(Stand(i).zelfde(voor, false));
        }
    }
}

// -- Language ----------------------------------------------------------------------------------

TEST(GeneralSettingsLanguage, ChangingTheLanguageImportsItsTextsWhenTheirVersionDiffers)
{
    Instellingen i;
    // No version is recorded for the English texts yet, which is what makes the first change to
    // language 2 import them.
    ASSERT_EQ(i.p->AlgemeneGegevens.TekstVersieEN, QString());
    // Language 0 stands for no choice in the list and changes nothing.
    EXPECT_FALSE(WijzigTaal(*i.p, i.d, 0));
    EXPECT_FALSE(WijzigTaal(*i.p, i.d, 1)); // already current
    EXPECT_TRUE(i.d.log.isEmpty());

    // A failed import leaves the language as it was.
    i.d.tekstenImport = false;
    EXPECT_FALSE(WijzigTaal(*i.p, i.d, 2));
    EXPECT_EQ(i.p->sel.HuidigeTaal, 1);
    EXPECT_EQ(i.opgeslagen().TekstVersieEN, QString());
    // After the failure the log holds the import alone, so neither the menu nor the title was
    // renewed for a language that did not come about.
    EXPECT_EQ(i.d.log, QStringList{QStringLiteral("ImporteerTeksten")});

    i.d.log.clear();
    i.d.tekstenImport = true;
    int taalBijImport = 0;
    // Notes the current language during the import. It is already the new one by then, so the
    // failure above had to put it back.
    i.d.bijAanroep = [&](const QString& naam) {
        if (naam == QLatin1String("ImporteerTeksten"))
            taalBijImport = i.p->sel.HuidigeTaal;
    };
    EXPECT_TRUE(WijzigTaal(*i.p, i.d, 2));
    EXPECT_EQ(taalBijImport, 2);
    EXPECT_EQ(i.p->sel.HuidigeTaal, 2);
    // The version is recorded only after an import that succeeded; after the failed one the field
    // was still empty.
    EXPECT_EQ(i.opgeslagen().TekstVersieEN, QStringLiteral("5560"));
    EXPECT_EQ(i.opgeslagen().Taal, 1); // the language itself is stored by the save
    // The texts come first, because the menu, the booking items and the title that follow are
    // shown in the new language.
    EXPECT_EQ(i.d.log, (QStringList{QStringLiteral("ImporteerTeksten"), QStringLiteral("LeesMenu"),
                                    QStringLiteral("VulBoekingsItems"), QStringLiteral("Titel")}));

    // Back and forth again: the texts are there now, nothing is imported.
    i.d.log.clear();
    EXPECT_TRUE(WijzigTaal(*i.p, i.d, 1));
    EXPECT_TRUE(WijzigTaal(*i.p, i.d, 2));
    EXPECT_EQ(i.d.aantal(QStringLiteral("ImporteerTeksten")), 0);
    // One new menu for each of the two changes, even though no texts were imported.
    EXPECT_EQ(i.d.aantal(QStringLiteral("LeesMenu")), 2);
}

// A language chosen in the dialog takes effect at once but is not stored. Cancel therefore has to
// switch back to the language kept in TaalBijOpenen, and only a save writes the choice to the
// database.
TEST(GeneralSettingsLanguage, CancelRestoresTheLanguageOfOpeningAndSaveStoresTheChosenOne)
{
    Instellingen i;
    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    EXPECT_EQ(in.TaalBijOpenen, 1);
    ASSERT_TRUE(WijzigTaal(*i.p, i.d, 2));
    i.d.log.clear();
    EXPECT_TRUE(HerstelTaal(*i.p, i.d, in.TaalBijOpenen));
    EXPECT_EQ(i.p->sel.HuidigeTaal, 1);
    EXPECT_EQ(i.d.log, (QStringList{QStringLiteral("LeesMenu"), QStringLiteral("VulBoekingsItems"), QStringLiteral("Titel")}));
    i.d.log.clear();
    // The language is already the one of opening, so a second call does nothing and reports that.
    EXPECT_FALSE(HerstelTaal(*i.p, i.d, in.TaalBijOpenen));
    EXPECT_TRUE(i.d.log.isEmpty());
    EXPECT_EQ(i.opgeslagen().Taal, 1);

    // No language chosen: refused with the message in the stored language.
    ASSERT_TRUE(WijzigTaal(*i.p, i.d, 2));
    in = VulAlgemeenInvoer(*i.p);
    // The list has no line chosen. The program is showing language 2 at this moment, but the
    // message must come in language 1, which is still the stored one.
    in.Keuze<&TAlgemeen::Taal>() = 0;
    AlgemeenOpslag r = i.sla(in);
    EXPECT_EQ(r.Bericht, tekst::Algemeen::GeenTaal);
    EXPECT_EQ(i.meldingen(), QStringList{i.bericht(tekst::Algemeen::GeenTaal)});
    EXPECT_NE(i.bericht(tekst::Algemeen::GeenTaal), i.p->Bericht(tekst::Algemeen::GeenTaal)); // not the English text

    in.Keuze<&TAlgemeen::Taal>() = 2;
    ASSERT_TRUE(i.sla(in).Sluiten);
    EXPECT_EQ(i.opgeslagen().Taal, 2);
    EXPECT_EQ(i.p->sel.HuidigeTaal, 2);
}

// -- The database folder -----------------------------------------------------------------------

TEST(GeneralSettingsDatabase, AnotherFolderOpensItsDatabaseOrMakesOneAndOnlyThenNamesIt)
{
    Instellingen i;
    i.p->mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/"); // a new database gets the shipped texts
    // The spaces around the name are there to show that it is trimmed when it is carried over to a
    // new database.
    i.p->Clubgegevens.Clubnaam = QStringLiteral("  SV De Toren ");
    i.p->Clubgegevens.Write(i.db());
    const QString oud = i.p->DBFile;

    // An empty folder: a whole new database, with the default accounts and the club's name.
    QDir(i.dir.path()).mkpath(QStringLiteral("leeg"));
    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    in.Map(AlgemeenMap::DBPath).zet(i.pad(QStringLiteral("leeg")));
    // The edit belongs to the database being left. The check on Maand below shows that it does not
    // reach the new one.
    in.Tekst<&TAlgemeen::Maand>().zet(QStringLiteral("3")); // discarded with the other edits
    AlgemeenOpslag r = i.sla(in);
    ASSERT_TRUE(r.Sluiten);
    EXPECT_TRUE(r.DatabaseGewisseld);
    const QString nieuw = i.pad(QStringLiteral("leeg/Tesmar.sqlite"));
    EXPECT_EQ(i.p->DBFile, nieuw);
    // The connection itself must be on the new file, not only the path that the program keeps.
    EXPECT_EQ(i.p->db.path(), nieuw);
    EXPECT_EQ(i.p->mappen.DBPath, i.pad(QStringLiteral("leeg/")));
    EXPECT_EQ(i.instelling(SettingsFile::DBPath), i.pad(QStringLiteral("leeg/")));
    // A new database comes with default accounts and day books, so it can be used at once.
    EXPECT_GT(i.db().count(QStringLiteral("Rekening")), 0);
    EXPECT_GT(i.db().count(QStringLiteral("Dagboek")), 0);
    EXPECT_EQ(i.p->Clubgegevens.Clubnaam, QStringLiteral("SV De Toren"));
    EXPECT_NE(i.p->AlgemeneGegevens.Maand, 3);
    EXPECT_EQ(i.meldingen().last(), i.bericht(tekst::Algemeen::DatabasemapGewijzigd));
    EXPECT_GE(i.d.aantal(QStringLiteral("LeesMenu")), 1);
    EXPECT_GE(i.d.aantal(QStringLiteral("Titel")), 1);

    // Back to the first folder: its database is opened as it is.
    in = VulAlgemeenInvoer(*i.p);
    in.Map(AlgemeenMap::DBPath).zet(i.pad(QStringLiteral("db/")));
    ASSERT_TRUE(i.sla(in).Sluiten);
    EXPECT_EQ(i.p->DBFile, oud);
    // Trimmed here by the test: this database was opened as it is, so the name still has the
    // spaces it was stored with.
    EXPECT_EQ(i.p->Clubgegevens.Clubnaam.trimmed(), QStringLiteral("SV De Toren"));
    EXPECT_EQ(i.instelling(SettingsFile::DBPath), i.pad(QStringLiteral("db/")));

    // The same folder typed again: nothing happens.
    i.ui.messages.clear();
    // The same place without its closing slash; the missing slash must not make it count as
    // another folder.
    in.Map(AlgemeenMap::DBPath).zet(i.pad(QStringLiteral("db")));
    r = i.sla(in);
    EXPECT_TRUE(r.Sluiten);
    EXPECT_FALSE(r.DatabaseGewisseld);
    EXPECT_TRUE(i.ui.messages.empty());
}

// A new database made in a folder that holds an old database of the predecessor: the old one is
// converted into it under the same progress dialog as at start-up, its money fields exactly and its
// own accounts and day book in place of the default ones, before the program opens it.
TEST(GeneralSettingsDatabase, AnOldDatabaseInTheNewFolderIsConvertedUnderTheProgressDialog)
{
    Instellingen i;
    i.p->mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    const QString map = i.pad(QStringLiteral("oud"));
    QDir(i.dir.path()).mkpath(QStringLiteral("oud"));
    using namespace paradoxtabel;
    // The version in the old database decides which upgrade follows its conversion: "7,4" leads to
    // the call that is logged as "DatabaseUpdate 74".
    ASSERT_TRUE(Schrijf(map + QStringLiteral("/Algemeen.db"), {{"DatabaseVersie", A, 4}}, {{QStringLiteral("7,4")}}));
    ASSERT_TRUE(Schrijf(map + QStringLiteral("/Jaargeg.db"), {{"Jaar", S, 2}, {"KontributieSenioren", C, 8}}, {{2003, 12.34}}));
    // In floating point 0.1 + 0.2 is slightly more than 0.3. The amount must still arrive as
    // exactly 0.3, so the conversion has to round and not pass on the excess.
    ASSERT_TRUE(Schrijf(map + QStringLiteral("/Rekening.db"), {{"Rekeningnummer", I, 4}, {"Jaar", S, 2}, {"Startbedrag", C, 8}},
                        {{1100, 2003, 0.1 + 0.2}}));
    ASSERT_TRUE(Schrijf(map + QStringLiteral("/Dagboek.db"), {{"Dagboeknummer", S, 2}, {"Jaar", S, 2}, {"GrootboekRekening", I, 4}},
                        {{4, 2003, 1100}}));

    // What the new database holds when the program comes to upgrade it, the conversion done.
    std::vector<qint64> bedragen;
    int rekeningen = -1, dagboeken = -1;
    // Looks into the database at the moment the upgrade is asked for. By then the conversion must
    // be complete, and nothing later has touched the amounts yet.
    i.d.bijAanroep = [&](const QString& naam) {
        if (naam != QLatin1String("DatabaseUpdate 74"))
            return;
        db::Database& db = i.db();
        bedragen = {db.query(QStringLiteral("SELECT KontributieSenioren FROM Jaargeg WHERE Jaar = 2003")).all().at(0).getCurrency(0).units,
                    db.query(QStringLiteral("SELECT Startbedrag FROM Rekening")).all().at(0).getCurrency(0).units};
        rekeningen = db.count(QStringLiteral("Rekening"));
        dagboeken = db.count(QStringLiteral("Dagboek"));
    };
    // Lets the upgrade succeed, so that the change of database can go on to its end.
    i.d.databaseUpdate = true;
    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    in.Map(AlgemeenMap::DBPath).zet(map);
    const AlgemeenOpslag r = i.sla(in);
    EXPECT_EQ(i.d.aantal(QStringLiteral("OudeDatabaseOmzetten")), 1);
    EXPECT_EQ(i.d.aantal(QStringLiteral("DatabaseUpdate 74")), 1);
    // Money is kept in units of a ten-thousandth: 12.34 becomes 123400, and 0.3 becomes 3000.
    EXPECT_EQ(bedragen, (std::vector<qint64>{123400, 3000}));
    // One account and, below, one day book: the rows of the old database took the place of the
    // default ones and were not added to them.
    EXPECT_EQ(rekeningen, 1);
    EXPECT_EQ(dagboeken, 1);
    EXPECT_TRUE(r.DatabaseGewisseld);
    EXPECT_EQ(i.p->DBFile, map + QStringLiteral("/Tesmar.sqlite"));
}

// The lock beside the database goes with the move: a folder whose database another copy holds is
// refused with the holder named, and a move that succeeds holds the new database's lock.
TEST(GeneralSettingsDatabase, ADatabaseAnotherCopyHoldsIsRefusedAndTheLockMovesWithTheDatabase)
{
    Instellingen i;
    i.p->mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    QDir(i.dir.path()).mkpath(QStringLiteral("gedeeld"));
    const QString doel = i.pad(QStringLiteral("gedeeld/Tesmar.sqlite"));
    // The lock is taken beside a database that does not exist yet. The program must respect it
    // there too and may not create the file first.
    auto ander = std::make_unique<LockFile>(LockFile::besideFile(doel));
    ASSERT_EQ(ander->tryLock(LockHolder{QStringLiteral("piet"), QStringLiteral("bestuurspc"), 1, {}}), LockFile::Result::Locked);

    const Stand voor(i);
    const QString bestand = i.p->DBFile;
    AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
    in.Map(AlgemeenMap::DBPath).zet(i.pad(QStringLiteral("gedeeld")));
    AlgemeenOpslag r = i.sla(in);
    EXPECT_FALSE(r.DatabaseGewisseld);
    EXPECT_FALSE(r.Sluiten);
    EXPECT_EQ(i.meldingen(), QStringList{QStringLiteral("De database %1 is in gebruik bij piet op computer bestuurspc. Twee "
                                                        "exemplaren van het programma op één database zouden elkaars werk "
                                                        "overschrijven.").arg(doel)});
    // The row count is left out of this comparison, as the connection may have been opened anew;
    // the files and records must be the same.
    EXPECT_TRUE(Stand(i).zelfde(voor, false));
    EXPECT_EQ(i.p->DBFile, bestand);
    EXPECT_FALSE(QFileInfo::exists(doel)); // nothing made there

    // Gives up the other copy's lock. The same input is then saved again, so the lock was the only
    // thing in its way.
    ander.reset();
    i.ui.messages.clear();
    r = i.sla(in);
    ASSERT_TRUE(r.DatabaseGewisseld);
    EXPECT_EQ(i.p->DBFile, doel);
    ASSERT_TRUE(i.p->DatabaseSlot);
    EXPECT_EQ(i.p->DatabaseSlot->path(), LockFile::besideFile(doel));
    // A second lock on the same file is turned away, which shows that the program really holds the
    // new one and does not merely know its path.
    LockFile later(LockFile::besideFile(doel));
    EXPECT_EQ(later.tryLock(LockHolder::self({})), LockFile::Result::HeldElsewhere);

    // The database made there is held in the file itself too: a copy that reaches it through a hard link in another
    // folder is kept off. A move into that folder is a move to the same database, whose lock this program holds.
    QDir(i.dir.path()).mkpath(QStringLiteral("elders"));
    const QString link = i.pad(QStringLiteral("elders/Tesmar.sqlite"));
    // A hard link is a second name for the same file, so the two paths have nothing in common that
    // could be compared. The POSIX call returns 0 on success.
    ASSERT_EQ(::link(QFile::encodeName(doel).constData(), QFile::encodeName(link).constData()), 0);
    // Tries to lock the database under its other name, giving the database file itself as the
    // second argument. The lock object lives only inside the call, so whatever it obtained is
    // given up on return and does not disturb the steps after it.
    const auto houdtHet = [&link] {
        LockFile ander(LockFile::besideFile(link), link);
        return ander.tryLock(LockHolder::self({})) == LockFile::Result::HeldElsewhere;
    };
    // The folder "elders" has no lock of its own, so only the hold on the database file can turn
    // this attempt away.
    EXPECT_TRUE(houdtHet());
    i.ui.messages.clear();
    in = VulAlgemeenInvoer(*i.p);
    in.Map(AlgemeenMap::DBPath).zet(i.pad(QStringLiteral("elders")));
    r = i.sla(in);
    // The program must not take its own hold on the file for that of another copy and refuse the
    // move.
    EXPECT_TRUE(i.meldingen().filter(QStringLiteral("in gebruik")).isEmpty()) << i.meldingen().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(r.DatabaseGewisseld);
    EXPECT_EQ(i.p->DBFile, link);
    // The database is still held after the move, so changing between its two names does not end
    // with the lock given up.
    EXPECT_TRUE(houdtHet());
}

TEST(GeneralSettingsDatabase, AFailedChangeLeavesTheProgramOnItsDatabase)
{
    Instellingen i;
    QDir(i.dir.path()).mkpath(QStringLiteral("kapot"));
    {
        QFile f(i.pad(QStringLiteral("kapot/Tesmar.sqlite")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A file of x's has no SQLite header, so it cannot be opened as a database.
        f.write(QByteArray(4096, 'x'));
    }
    // A database that needs its texts imported, and the import fails.
    QDir(i.dir.path()).mkpath(QStringLiteral("ander"));
    KopieerNieuweDatabase(i.pad(QStringLiteral("ander/Tesmar.sqlite")));

    // The folder to change to, the message that the result must name, if any, and whether the
    // program asks to make the folder.
    struct Geval {
        const char* map;
        std::optional<tekst::Bericht> bericht;
        bool vraag;
    };
    // The four ways to fail: a file that is no database, a database whose texts cannot be
    // imported, a missing folder that the user declines to make, and a relative path. All must
    // leave the program on the database it had.
    for (const Geval& g : {Geval{"kapot", tekst::Algemeen::DatabaseNietGeopend, false}, Geval{"ander", std::nullopt, false},
                           Geval{"nergens/db", std::nullopt, true}, Geval{"relatief", tekst::Algemeen::MapOnbruikbaar, false}}) {
        SCOPED_TRACE(g.map);
        const Stand voor(i);
        const QString bestand = i.p->DBFile;
        const TClubgeg club = i.p->Clubgegevens;
        i.ui.messages.clear();
        i.ui.questions.clear();
        i.ui.answers = g.vraag ? std::deque{Answer::No} : std::deque<Answer>{};
        i.d.tekstenImport = false;
        AlgemeenInvoer in = VulAlgemeenInvoer(*i.p);
        // The relative folder is passed as it is; the others are placed inside the installation's
        // temporary folder.
        in.Map(AlgemeenMap::DBPath).zet(QString::fromLatin1(g.map) == QLatin1String("relatief") ? QStringLiteral("relatief/")
                                                                               : i.pad(QString::fromLatin1(g.map)));
        const AlgemeenOpslag r = i.sla(in);
        EXPECT_FALSE(r.DatabaseGewisseld);
        // For the failed import and the declined folder the result names no message of the
        // dialog's own.
        EXPECT_EQ(r.Bericht, g.bericht);
        EXPECT_EQ(i.ui.questions.size(), g.vraag ? 1u : 0u);
        EXPECT_EQ(r.Sluiten, g.vraag); // declining to make the folder closes the dialog
        EXPECT_TRUE(Stand(i).zelfde(voor, false));
        EXPECT_EQ(i.p->DBFile, bestand);
        // The path kept by the program and the one of the open connection are both checked, since
        // a change that was only half undone could leave them on different files.
        EXPECT_EQ(i.p->db.path(), bestand);
        EXPECT_EQ(i.p->Clubgegevens, club);
        EXPECT_EQ(i.db().count(QStringLiteral("Algemeen")), 1); // the connection works
        if (g.bericht) {
            EXPECT_EQ(i.ui.messages.size(), 1u);
        }
    }
    // Declined means not made, not even the upper of the two missing levels.
    EXPECT_FALSE(QFileInfo::exists(i.pad(QStringLiteral("nergens"))));
    EXPECT_TRUE(QFileInfo::exists(i.pad(QStringLiteral("ander/Tesmar.sqlite")))); // not ours to remove
}
