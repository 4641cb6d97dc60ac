// The text and list-layout imports into an existing database.
#include "importeren.h"

#include "bestandfout.h"
#include "tagreader.h"
#include "teksten.h"
#include "tekstrecords.h"
#include "tekst/import.h"
#include "platform/utils.h"

#include <algorithm>
#include <cmath>

namespace club {

using namespace tekstrecords;

// Each term pairs a highest old text version with the heading numbers or programs added after it;
// one term that holds is enough, so they may overlap. With V 5300 and Prog 11, VolgNr 117 is new
// because its bound is 5309, while 116 is not because its bound is 5282. The terms on Prog 43, 44
// to 52 and 53 hold whatever the VolgNr. A V of 0 meets each version bound, so then only Prog and
// VolgNr decide.
bool NieuwSindsVersie(int V, int Prog, int VolgNr)
{
    // Both ends belong to the range. The term on 105 and higher does not use it and has no upper
    // bound, so for versions up to 5039 numbers above 199 count as new too.
    auto tussen = [&](int van, int tot) { return VolgNr >= van && VolgNr <= tot; };
    return (V <= 4139 && VolgNr == 19)
        || (V <= 4139 && tussen(78, 199))
        || (V <= 4149 && tussen(88, 199))
        || (V <= 4189 && tussen(101, 199))
        || (V <= 4199 && tussen(102, 199))
        || (V <= 5009 && tussen(103, 199))
        || (V <= 5039 && VolgNr >= 105)
        || (V <= 5049 && tussen(106, 199))
        || (V <= 5069 && tussen(107, 199))
        || (V <= 5119 && VolgNr == 20)
        || (V <= 5119 && VolgNr == 21)
        || (V <= 5139 && VolgNr == 22)
        || (V <= 5229 && VolgNr == 23)
        || (V <= 5239 && tussen(108, 199))
        || (V <= 5249 && tussen(24, 49))
        || (V <= 5249 && Prog == 5 && VolgNr >= 201)
        || (V <= 5249 && Prog == 43)
        || (V <= 5269 && VolgNr == 110)
        || (V <= 5279 && tussen(111, 199))
        || (V <= 5282 && VolgNr == 116)
        || (V <= 5309 && VolgNr == 117)
        || (V <= 5319 && VolgNr == 118)
        || (V <= 5320 && VolgNr == 26)
        || (V <= 5359 && VolgNr == 119)
        || (V <= 5382 && Prog >= 44 && Prog <= 52)
        || (V <= 5389 && VolgNr == 120)
        || (V <= 5409 && VolgNr == 121)
        || (V <= 5409 && Prog == 53)
        || (V <= 5429 && VolgNr == 27)
        || (V <= 5529 && VolgNr == 122)
        || (V <= 5529 && VolgNr == 123);
}

namespace {

// What an import brings in: the texts of a language or the list layouts.
enum class ImportSoort { Teksten, Lijsten };
// Why an import failed.
enum class ImportReden { Ontbreekt, GeenGegevens, Beschadigd, DatabaseFout };

// The message of the import's dialog that says why.
tekst::Bericht importBericht(ImportSoort import, ImportReden reden)
{
    namespace t = tekst::TekstenImporteren;
    namespace l = tekst::LijstenImporteren;
    const bool teksten = import == ImportSoort::Teksten;
    switch (reden) {
    case ImportReden::Ontbreekt: return teksten ? t::Ontbreekt : l::Ontbreekt;
    case ImportReden::GeenGegevens: return teksten ? t::GeenTaal : l::Onvolledig;
    case ImportReden::Beschadigd: return teksten ? t::Beschadigd : l::Beschadigd;
    // Leaves the switch for the return below it, which gives the function a value on every path.
    case ImportReden::DatabaseFout: break;
    }
    return teksten ? t::DatabaseFout : l::DatabaseFout;
}

// Used when the text table lacks the message (an empty or damaged table is exactly when an import
// fails), so that the user never sees an empty box: the words of resources/texts/import.tsv, English
// first, then Dutch.
QString vasteTekst(ImportSoort import, ImportReden reden)
{
    const bool teksten = import == ImportSoort::Teksten;
    const char* en = "";
    const char* nl = "";
    switch (reden) {
    case ImportReden::Ontbreekt:
        en = teksten ? "The text file %1 is missing or cannot be read." : "The list layout file %1 is missing or cannot be read.";
        nl = teksten ? "Het tekstbestand %1 ontbreekt of kan niet worden gelezen."
                     : "Het lijstenbestand %1 ontbreekt of kan niet worden gelezen.";
        break;
    case ImportReden::GeenGegevens:
        en = teksten ? "The text file holds no texts in this language." : "The list layout file does not hold all list layouts.";
        nl = teksten ? "Het tekstbestand bevat geen teksten in deze taal." : "Het lijstenbestand bevat niet alle lijstindelingen.";
        break;
    case ImportReden::Beschadigd:
        en = teksten ? "The text file is damaged (line %1)." : "The list layout file is damaged (line %1).";
        nl = teksten ? "Het tekstbestand is beschadigd (regel %1)." : "Het lijstenbestand is beschadigd (regel %1).";
        break;
    case ImportReden::DatabaseFout:
        en = teksten ? "The texts could not be stored: %1" : "The list layouts could not be stored: %1";
        nl = teksten ? "De teksten konden niet worden opgeslagen: %1" : "De lijstindelingen konden niet worden opgeslagen: %1";
        break;
    }
    // The two-argument arg() fills both places in one pass, so the %1 inside the inserted
    // sentences survives for toonFout to fill. Two chained calls would go wrong: the second would
    // put the Dutch sentence into the %1 of the English one.
    return QStringLiteral("%1\nNothing has been changed.\n\n%2\nEr is niets veranderd.").arg(QString::fromUtf8(en), QString::fromUtf8(nl));
}

// The stored message in language `taal` goes first; when reading it throws or gives nothing,
// vasteTekst supplies the words. Either text passes through MetWaarde with `invulling`: the file,
// the line number or the database's message, depending on the reason, and empty for GeenGegevens.
void toonFout(db::Database& db, UserInterface& ui, int taal, ImportSoort import, ImportReden reden, const QString& invulling)
{
    QString tekst;
    try {
        tekst = TekstTabel(db).LeesMessageBoxTekst(taal, importBericht(import, reden));
    } catch (const db::DbError&) {
        // A table that cannot be read is one more reason for the fixed text.
    }
    if (tekst.isEmpty())
        tekst = vasteTekst(import, reden);
    ui.message(MessageKind::Error, MetWaarde(tekst, invulling));
}

// Translates the kind of file error into a reason and the value its message has room for, then
// leaves the showing to the overload above.
void toonFout(db::Database& db, UserInterface& ui, int taal, ImportSoort import, const QString& bestand, const BestandFout& e)
{
    switch (e.soort()) {
    case BestandFout::Soort::Onleesbaar:
        toonFout(db, ui, taal, import, ImportReden::Ontbreekt, bestand);
        break;
    case BestandFout::Soort::GeenGegevens:
        toonFout(db, ui, taal, import, ImportReden::GeenGegevens, QString());
        break;
    case BestandFout::Soort::Beschadigd:
        toonFout(db, ui, taal, import, ImportReden::Beschadigd, QString::number(e.regel()));
        break;
    }
}

// One step of a progress bar, never beyond its maximum.
class Voortgang {
public:
    // Reports 0 of `maximum` at once, so the bar is set up before the first step.
    Voortgang(const Progress& p, int maximum) : p_(p) { begin(maximum); }
    void begin(int maximum)
    {
        maximum_ = maximum;
        positie_ = 0;
        if (p_)
            p_(0, maximum_);
    }
    void stap()
    {
        // The maxima at the start are expected numbers, not counts of the file. With a maximum of
        // 168, step 169 reports 168 again instead of running past the end.
        if (positie_ < maximum_)
            ++positie_;
        if (p_)
            p_(positie_, maximum_);
    }

private:
    // A reference, so the function passed in must outlive this object. It may be empty, which is
    // why both calls test it first.
    const Progress& p_;
    int maximum_ = 0;
    int positie_ = 0;
};

const QString Teksten = QStringLiteral("Teksten");

// The order matters: read and check the file, open the transaction, repair the emptied headings,
// delete the other texts, insert from the file. The repair copies item names out of the stored
// table, and the delete removes those names, so it cannot come later. An exception at any point
// skips the commit.
void importeerTeksten(db::Database& db, const QString& bestand, int taal, int vorigeVersie, const Progress& voortgang)
{
    const std::vector<TekstItem> alle = LeesTekstItems(LeesTagBestand(bestand), bestand);
    // Tested before anything is deleted; a file with only another language would otherwise strip
    // this one of its texts and put nothing back.
    if (std::none_of(alle.begin(), alle.end(), [&](const TekstItem& t) { return t.Taal == taal; }))
        throw BestandFout(BestandFout::Soort::GeenGegevens,
                          QStringLiteral("The file %1 holds no texts of language %2").arg(bestand).arg(taal));

    db::Transaction t(db);
    const db::Values taalEnSoort{{QStringLiteral("DefTaal"), taal}, {QStringLiteral("DefItemsInLijst"), soorttekst::ItemInLijst}};

    // Headings the user emptied get the item's full name back, and their layout the item's width.
    // An empty text may be stored as NULL or as "", depending on who wrote it.
    db::Query leeg = db.query(QStringLiteral(
        "SELECT * FROM Teksten "
        "WHERE Taal = :DefTaal AND (Tekst IS NULL OR Tekst = '') AND SoortTekstItem = :DefItemsInLijst"));
    for (const auto& [n, v] : taalEnSoort)
        leeg.bind(n, v);
    // all() yields a vector that is built once, so the updates in the body do not disturb the
    // walk, although they change the very column the query selects on.
    for (const db::Row& r : leeg.all()) {
        const int volgNr = r.getInt(u"VolgNr");
        const db::Values sleutel{{QStringLiteral("Taal"), taal}, {QStringLiteral("Hoofdmenu"), r.getInt(u"Hoofdmenu")},
                                 {QStringLiteral("Menu"), r.getInt(u"Menu")}, {QStringLiteral("Submenu"), r.getInt(u"Submenu")},
                                 {QStringLiteral("Prog"), r.getInt(u"Prog")},
                                 {QStringLiteral("SoortTekstItem"), soorttekst::ItemInLijst}, {QStringLiteral("VolgNr"), volgNr}};
        // An item's name is stored once per language, under main menu 0, menu 1, submenu 0 and
        // program 0 with the item's own number, and its full form is in HintTekst. Without such a
        // row the heading stays empty.
        const auto naam = db.findRow(Teksten, {{QStringLiteral("Taal"), taal}, {QStringLiteral("Hoofdmenu"), 0},
                                               {QStringLiteral("Menu"), 1}, {QStringLiteral("Submenu"), 0},
                                               {QStringLiteral("Prog"), 0},
                                               {QStringLiteral("SoortTekstItem"), soorttekst::LijstItem},
                                               {QStringLiteral("VolgNr"), volgNr}});
        if (naam)
            db.updateRows(Teksten, sleutel, {{QStringLiteral("Tekst"), naam->getString(u"HintTekst")}});
        const db::Values indeling{{QStringLiteral("Hoofdmenu"), r.getInt(u"Hoofdmenu")}, {QStringLiteral("Menu"), r.getInt(u"Menu")},
                                  {QStringLiteral("Submenu"), r.getInt(u"Submenu")}, {QStringLiteral("Prog"), r.getInt(u"Prog")},
                                  {QStringLiteral("VolgNr"), volgNr}};
        // The width is reset only where the list has a layout row for this item and LijstItems
        // knows the item; in other cases the layout is left alone.
        if (db.exists(QStringLiteral("ItemsInLijst"), indeling)) {
            const auto item = db.findRow(QStringLiteral("LijstItems"), {{QStringLiteral("ItemNr"), volgNr}});
            if (item)
                db.updateRows(QStringLiteral("ItemsInLijst"), indeling,
                              {{QStringLiteral("AsciiLengte"), item->getInt(u"DefAsciiLengte")}});
        }
    }

    db.exec(QStringLiteral("DELETE FROM Teksten WHERE Taal = :DefTaal AND SoortTekstItem <> :DefItemsInLijst"), taalEnSoort);
    // Counted once, before the first insert. At 0 the language has no headings and the loop takes
    // all of them from the file; a count renewed inside the loop would become 1 after the first
    // heading and hold back the older ones.
    const int K = db.scalar(QStringLiteral("SELECT count(*) FROM Teksten WHERE Taal = :DefTaal AND SoortTekstItem = :DefItemsInLijst"),
                            taalEnSoort).toInt();

    Voortgang stappen(voortgang, ImportTekstenMaximum);
    for (const TekstItem& item : alle) {
        if (item.Taal != taal)
            continue;
        stappen.stap();
        // A heading that is absent but not new stays out, so both tests are needed: the version
        // test keeps old headings from returning, and the key test keeps an insert from meeting a
        // row that is there.
        if (item.SoortTekstItem == soorttekst::ItemInLijst && K > 0) {
            // The user's headings stay; only headings of items added since the previous version come in.
            if (NieuwSindsVersie(vorigeVersie, item.Prog, item.VolgNr) && !db.exists(Teksten, item.sleutel()))
                db.insertRow(Teksten, item.waarden());
        } else {
            VoegToe(db, Teksten, item.waarden(), bestand, item.regel);
        }
    }
    t.commit();
}

// Lines of the file, its last line excepted, whose first tag is `naam`: an opening and a closing line
// per record.
int telRegels(const QStringList& regels, const QString& naam)
{
    int n = 0;
    for (qsizetype i = 0; i + 1 < regels.size(); ++i) {
        // LeesTag counts positions from 1 and alters the depth it is given, so each line starts
        // afresh; the depth itself is not used here.
        int pos = 1;
        int diep = 0;
        // LeesTag leaves the slash out of the name, so an opening and a closing tag both match.
        if (LeesTag(regels[i], pos, diep) == naam)
            ++n;
    }
    return n;
}

// Lijsten and LijstItems are emptied and refilled, but ItemsInLijst holds the user's layouts and
// is only supplemented. The lines are kept beside the parsed records because telRegels needs them
// for the comparison further down.
void importeerLijsten(db::Database& db, const QString& bestand, const Progress& voortgang)
{
    const QStringList regels = LeesTagBestand(bestand);
    const LijstBestand l = LeesLijstBestand(regels, bestand);

    db::Transaction t(db);
    Voortgang stappen(voortgang, ImportLijstenMaximum);
    db.exec(QStringLiteral("DELETE FROM Lijsten"));
    for (const Lijst& r : l.lijsten) {
        VoegToe(db, QStringLiteral("Lijsten"), r.sleutel(), bestand, r.regel);
        stappen.stap();
    }
    db.exec(QStringLiteral("DELETE FROM LijstItems"));
    for (const LijstItem& r : l.items) {
        VoegToe(db, QStringLiteral("LijstItems"), r.waarden(), bestand, r.regel);
        stappen.stap();
    }

    // Layouts that earlier versions shipped wrongly; the file brings them back as they should be.
    db.deleteRows(QStringLiteral("ItemsInLijst"), {{QStringLiteral("Hoofdmenu"), 2}, {QStringLiteral("Menu"), 2},
                                                   {QStringLiteral("Submenu"), 1}, {QStringLiteral("Prog"), 0},
                                                   {QStringLiteral("VolgNr"), 50}});
    // Must run before the rows are counted: the rows removed here make the table fall short of the
    // file, and that is what starts the loop that brings them back.
    db.exec(QStringLiteral("DELETE FROM ItemsInLijst WHERE Prog IN (11, 12, 13, 14, 21, 25, 29, 33, 35, 36, 41) "
                           "AND VolgNr IN (1, 3, 4, 14, 18, 24, 25, 27)"));

    const int regelsInFile = telRegels(regels, QStringLiteral("ItemInLijst"));
    const int rijen = db.count(QStringLiteral("ItemsInLijst"));
    // A record has two tag lines, hence the factor 2. A file of 100 records gives 200 lines; with
    // 95 rows left, 200 differs from 190 and the loop runs. If the last closing tag is on the
    // file's last line, the count is 199, which never equals an even number, so the loop runs then
    // too.
    if (regelsInFile != 2 * rijen) {
        // Restarts the bar at 0 with the number of records as maximum. Rounding makes up for an
        // uncounted last line: 199 lines give 99.5 and so 100.
        stappen.begin(int(std::nearbyint(regelsInFile / 2.0)));
        for (const ItemInLijst& r : l.itemsInLijst) {
            stappen.stap();
            // `rijen` keeps its value from before the loop, so a table that began empty takes each
            // record without a lookup. Otherwise a stored key wins and the user's layout stays as
            // it is.
            if (rijen == 0)
                VoegToe(db, QStringLiteral("ItemsInLijst"), r.waarden(), bestand, r.regel);
            else if (!db.exists(QStringLiteral("ItemsInLijst"), r.sleutel()))
                db.insertRow(QStringLiteral("ItemsInLijst"), r.waarden());
        }
    }
    t.commit();
}

// Turns a file error or a database error into a message and false; other exceptions pass on to the
// caller. When a handler runs, the transaction inside `werk` has already been undone, so toonFout
// reads its message from the restored table and not from one whose texts were just deleted.
template <typename Werk>
bool voerUit(db::Database& db, UserInterface& ui, int taal, ImportSoort import, const QString& bestand, Werk werk)
{
    // Lives until the function returns, so it is still there while an error message is shown.
    const BusyCursor bezig(ui);
    try {
        werk(); // leaves through an exception with its transaction undone
        return true;
    } catch (const BestandFout& e) {
        toonFout(db, ui, taal, import, bestand, e);
    } catch (const db::DbError& e) {
        toonFout(db, ui, taal, import, ImportReden::DatabaseFout, e.message());
    }
    return false;
}

} // namespace

bool ImporteerTeksten(db::Database& db, const QString& bestand, int HuidigeTaal, int VorigeTekstVersie,
                      UserInterface& ui, const Progress& voortgang)
{
    // Capturing by reference works because voerUit runs the lambda before it returns. The language
    // is passed twice: once for the messages, once for the import itself.
    return voerUit(db, ui, HuidigeTaal, ImportSoort::Teksten, bestand,
                   [&] { importeerTeksten(db, bestand, HuidigeTaal, VorigeTekstVersie, voortgang); });
}

bool ImporteerLijsten(db::Database& db, const QString& bestand, int HuidigeTaal, UserInterface& ui, const Progress& voortgang)
{
    // The language goes only to the messages; the layouts themselves are imported without regard
    // to it.
    return voerUit(db, ui, HuidigeTaal, ImportSoort::Lijsten, bestand, [&] { importeerLijsten(db, bestand, voortgang); });
}

} // namespace club
