// The general settings dialog without its widgets: filling, checking and saving.
#include "algemeeninstellingen.h"

#include "databasebestand.h"
#include "hoofdvenster.h"
#include "opstart.h"
#include "seizoen.h"
#include "versiecontrole.h"

#include "app/texts/bestandfout.h"
#include "database/schema.h"
#include "platform/folders.h"
#include "platform/format.h"
#include "seasons/kopieerjaar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace club {

namespace {

using Pg = AlgemeenPagina;

// The dialog's messages (kind 11) and status texts (kind 12) are at (1,1,1,0).
QString Bericht(const Programma& p, int nr)
{
    return p.Bericht(1, 1, 1, 0, nr);
}
QString Status(const Programma& p, int nr)
{
    return p.teksten.LeesStatusBarTekst(p.sel.HuidigeTaal, 1, 1, 1, 0, nr);
}
// A text without %1 goes back unchanged, because QString::arg on a text with no place marker loses
// the value and logs a warning. Message texts come from the text store, so a marker cannot be
// taken for granted here.
QString Vul(QString tekst, const QString& waarde)
{
    return tekst.contains(QLatin1String("%1")) ? tekst.arg(waarde) : tekst;
}

// The limits of a 16-bit column, -32768 to 32767. GetalZonderBereik holds numbers without a range
// of their own to them, and Leden() uses the upper one to see whether new person numbers still
// fit.
constexpr int KortMin = std::numeric_limits<qint16>::min();
constexpr int KortMax = std::numeric_limits<qint16>::max();

// The length of a text column of the general settings row.
int Kolomlengte(const char* veld)
{
    // An unknown table or column gives 0 instead of a failure. Tekst() reads that 0 as "no limit
    // known" and then skips its length check.
    const db::TableDef* t = schema::Table(QStringLiteral("Algemeen"));
    const db::FieldDef* f = t ? t->field(QString::fromLatin1(veld)) : nullptr;
    return f ? f->size : 0;
}

// An old database of the predecessor in the folder, whatever the letter case of its name.
bool OudeDatabaseAanwezig(const QString& map)
{
    // The names are compared in code because a file system may tell upper from lower case:
    // ALGEMEEN.DB and algemeen.db both count. Only files directly in the folder are looked at, not
    // those in subfolders.
    const QStringList namen = QDir(map).entryList(QDir::Files);
    return std::any_of(namen.begin(), namen.end(), [](const QString& naam) {
        return naam.compare(QLatin1String("Algemeen.db"), Qt::CaseInsensitive) == 0;
    });
}

int AantalCompetities(const Programma& p)
{
    // The stored count is forced into 0..MaxGroepen before it is used as a loop end. The loops
    // over Gegevens run from 1 to this value, so a damaged count in the record cannot lead them
    // past the highest competition.
    return qBound(0, p.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen);
}

// The check of every value and, once all passed, the changes in one go.
class Opslag {
public:
    // The checks work on copies (nieuw, comps, mappen), while oud keeps the values from before.
    // The program's own records are not touched until Pas() has committed, so a refusal halfway
    // through the checks needs nothing undone.
    Opslag(Programma& p, Diensten& d, const AlgemeenInvoer& in)
        : p(p), d(d), in(in), oud(p.AlgemeneGegevens), nieuw(p.AlgemeneGegevens), comps(p.Competitiegegevens),
          mappen(p.mappen)
    {
    }

    AlgemeenOpslag Voer()
    {
        // The lambda bounds the life of the busy cursor: it is gone before the result is returned.
        // Pas() runs only after Controleer() returned true, and Sluiten is set only when both
        // succeeded, so that a refusal leaves the dialog open on the control named in r.
        const bool goed = [this] {
            const BusyCursor bezig(p.ui);
            return Controleer() && Pas();
        }();
        if (goed)
            r.Sluiten = true;
        return r;
    }

private:
    Programma& p;
    Diensten& d;
    // A reference to the caller's input, as p and d are to theirs. That holds because
    // SlaAlgemeenOp makes this object as a temporary and is done with it within the same call.
    const AlgemeenInvoer& in;
    const TAlgemeen oud;
    TAlgemeen nieuw;
    TCompetitiegeg comps;
    Mappen mappen;
    AlgemeenOpslag r;

    bool gewijzigd = false;           // the record is written
    std::vector<int> compSchrijven;   // competitions whose record is written
    bool spelersHernummeren = false;  // provisional persons get real numbers
    bool schermRegels = false;        // AantalSchermRegels was taken
    std::optional<QString> voorplaat; // the picture setting was taken
    // Collected by NeemMap() during the checks and written by Pas() after the commit. A refused or
    // failed save therefore leaves the settings file as it was.
    std::vector<std::pair<QLatin1String, QString>> instellingen; // settings file values to write
    QStringList aanmaken;                                        // folders the user agreed to create
    const char* eersteMap = nullptr;                             // objectName of the first changed folder

    // Chosen by SeizoenKeuze() and carried out by Pas(). Laden reads a target year that already
    // has data, Verplaatsen gives the rows of the current season the target year, and Nieuw starts
    // the target year afresh. Only Verplaatsen does its work inside the transaction; the other two
    // follow after the commit.
    enum class Seizoen { Blijft, Laden, Verplaatsen, Nieuw };
    Seizoen seizoen = Seizoen::Blijft;
    // Has a meaning only when seizoen is something other than Blijft.
    int doelJaar = 0;
    bool terug = false; // today's season moved back: message 17 before the move

    // Returns false in every case, so that a check can end with "return Weiger(...)". With number
    // 0 nothing is shown; a filled tekst replaces the standard message, for texts with a value
    // filled in. The page and control tell the dialog where to put the user. A value to put back
    // in the box has to be set in r.Herstel by the caller.
    bool Weiger(int bericht, Pg pagina, const char* besturing, const QString& tekst = QString())
    {
        if (bericht > 0)
            p.ui.message(MessageKind::Warning, tekst.isEmpty() ? Bericht(p, bericht) : tekst);
        r.Bericht = bericht;
        r.Pagina = pagina;
        r.Besturing = QString::fromLatin1(besturing);
        return false;
    }
    // A question answered No refuses the save; nothing more is shown.
    bool Nee(int vraag, Pg pagina, const char* besturing)
    {
        r.Bericht = vraag;
        r.Pagina = pagina;
        r.Besturing = QString::fromLatin1(besturing);
        return false;
    }
    bool Vraag(int bericht, const QString& tekst = QString())
    {
        // Only Yes counts as consent; closing the question or any other answer is taken as No.
        return p.ui.question(MessageKind::Warning, tekst.isEmpty() ? Bericht(p, bericht) : tekst, Buttons::YesNo)
            == Answer::Yes;
    }

    // The number rule. Out of range: refused with the field's message, the stored value goes back
    // into the box. Valid and in range: taken. A text that is no valid number but whose leading
    // digits lie in range is ignored, as the stored value stays.
    bool Getal(const InvoerTekst& box, int& veld, int min, int max, int bericht, Pg pg, const char* besturing,
               bool bereikAlleenBijGeldig = false, bool terugzetten = true)
    {
        if (!box.gewijzigd)
            return true;
        // For the month (1..12): "13" is refused, "5x" has leading digits 5 and is passed over
        // with the stored month kept, and "abc" gives 0 and is refused. With a range that starts
        // at 0, "abc" is passed over as well. With bereikAlleenBijGeldig an invalid text is passed
        // over whatever its digits, and with terugzetten off the box keeps what was typed.
        const GeheelGetal g = LeesGeheelGetal(box.tekst);
        const bool buiten = g.waarde < min || g.waarde > max;
        if (buiten && (g.geldig || !bereikAlleenBijGeldig)) {
            if (terugzetten)
                r.Herstel = QString::number(veld);
            return Weiger(bericht, pg, besturing);
        }
        if (g.geldig) {
            veld = int(g.waarde);
            gewijzigd = true;
        }
        return true;
    }
    // A number without a range of its own still has to fit its column.
    bool GetalZonderBereik(const InvoerTekst& box, int& veld, Pg pg, const char* besturing)
    {
        if (!box.gewijzigd)
            return true;
        // A text that is no valid number is passed over without a message and the stored value
        // stays. A valid one such as 40000 is refused with message 31, which names -32768 and
        // 32767 when its text has room for both limits.
        const GeheelGetal g = LeesGeheelGetal(box.tekst);
        if (g.geldig && (g.waarde < KortMin || g.waarde > KortMax)) {
            r.Herstel = QString::number(veld);
            QString tekst = Bericht(p, 31);
            if (tekst.contains(QLatin1String("%2")))
                tekst = tekst.arg(KortMin).arg(KortMax);
            return Weiger(31, pg, besturing, tekst);
        }
        if (g.geldig) {
            veld = int(g.waarde);
            gewijzigd = true;
        }
        return true;
    }
    bool Kleur(const InvoerTekst& box, QString& veld, Pg pg, const char* besturing)
    {
        if (!box.gewijzigd)
            return true;
        // An empty text is refused too, since the code must be exactly six hexadecimal digits. The
        // value is kept in the letter case typed, which is why comparisons of colours elsewhere
        // ignore case.
        if (!IsKleurCode(box.tekst))
            return Weiger(28, pg, besturing);
        veld = box.tekst;
        gewijzigd = true;
        return true;
    }
    void Vink(bool waarde, bool& veld)
    {
        // A tick marks the record as changed only when it differs from the value held, whereas a
        // number or text box counts as changed once it was edited and accepted, even when the
        // value is the same.
        if (veld != waarde) {
            veld = waarde;
            gewijzigd = true;
        }
    }
    bool Tekst(const InvoerTekst& box, QString& veld, const char* kolom, Pg pg, const char* besturing)
    {
        if (!box.gewijzigd)
            return true;
        // The length is counted in QString's 16-bit units, so a character outside the basic plane
        // counts twice. A text that is too long is refused with the allowed length in the message;
        // it is not shortened without the user knowing.
        const int lengte = Kolomlengte(kolom);
        if (lengte > 0 && box.tekst.size() > lengte)
            return Weiger(32, pg, besturing, Vul(Bericht(p, 32), QString::number(lengte)));
        veld = box.tekst;
        gewijzigd = true;
        return true;
    }

    // The chain stops at the first refusal, so the user gets one message at a time. The order
    // matters: SeizoenKeuze() needs the month that Maand() took, Instellingenbestand() needs the
    // folders that the two checks before it collected, and MappenAanmaken() comes last because it
    // changes the disk. Modules() returns nothing, so the comma expression supplies the true that
    // keeps the chain going.
    bool Controleer()
    {
        return Leden() && InterneCompetitie() && (Modules(), true) && Maand() && Algemeen() && Scherm() && Html()
            && Printer() && Facturen() && Teksten() && Backupmap() && OverigeMappen() && Instellingenbestand()
            && SeizoenKeuze() && MappenAanmaken();
    }

    bool Leden()
    {
        // Switching the registration off, or leaving it on, needs no look at the database. Only
        // going from off to on does, because rows with a negative, provisional number may then be
        // present.
        if (!in.Ledenregistratie) {
            Vink(false, nieuw.Ledenregistratie);
            return true;
        }
        if (oud.Ledenregistratie)
            return true;
        const int voorlopig = p.db.scalar(QStringLiteral("SELECT COUNT(*) FROM Leden WHERE LidNummer < 0")).toInt();
        if (voorlopig > 0) {
            // Club members are numbered 1..10000; the numbers above belong to tournament players
            // and teams.
            const int hoogste = p.db.scalar(QStringLiteral("SELECT COALESCE(MAX(LidNummer), 0) FROM Leden "
                                                            "WHERE LidNummer BETWEEN 1 AND 10000")).toInt();
            r.VinkUit = true;
            if (voorlopig > 10000 - hoogste)
                return Weiger(34, Pg::Algemeen, "CheckBox2");
            // Replacing a provisional member number throughout the database belongs to the exchange
            // files (VervangVoorlopigeLeden), which do not exist yet: see docs/architecture.md.
            return Weiger(33, Pg::Algemeen, "CheckBox2");
        }
        const int personen = p.db.scalar(QStringLiteral("SELECT COUNT(*) FROM Spelers WHERE Spelernummer < 0")).toInt();
        if (personen > 0) {
            // When every person is provisional, MAX gives a negative number. It is raised to 0 for
            // the sum below, as the room left would otherwise come out above 32767. With 32760 as
            // the highest number there is room for 7: seven provisional persons pass, an eighth
            // makes the save refuse with message 35 and the tick goes out again.
            const int hoogste = p.db.scalar(QStringLiteral("SELECT COALESCE(MAX(Spelernummer), 0) FROM Spelers")).toInt();
            if (personen > KortMax - std::max(hoogste, 0)) {
                r.VinkUit = true;
                return Weiger(35, Pg::Algemeen, "CheckBox2");
            }
            // Only noted here. The renumbering itself waits for Pas(), where it shares the
            // transaction with the record that switches the registration on.
            spelersHernummeren = true;
        }
        Vink(true, nieuw.Ledenregistratie);
        return true;
    }

    bool InterneCompetitie()
    {
        const int n = AantalCompetities(p);
        // Sets the mark in the working copy and remembers the competition only when the mark
        // really changes, so that Pas() writes no record that stayed the same.
        auto zet = [this](int k, bool waarde) {
            if (comps.Gegevens[k].VerantwoordelijkVoorGroep != waarde) {
                comps.Gegevens[k].VerantwoordelijkVoorGroep = waarde;
                compSchrijven.push_back(k);
            }
        };
        if (!in.Internecompetitie) {
            // Without an internal competition the club answers for none of them, so the marks of
            // all competitions are cleared along with the module.
            Vink(false, nieuw.Internecompetitie);
            for (int k = 1; k <= n; ++k)
                zet(k, false);
            return true;
        }
        int aantal = 0;
        if (n == 1) {
            // The list is hidden: the one competition is the club's.
            zet(1, true);
            aantal = 1;
        } else {
            for (int k = 1; k <= n; ++k) {
                // Competitions count from 1 and the dialog's list from 0, hence k - 1. A list
                // shorter than the number of competitions is allowed: what is absent counts as not
                // ticked.
                const bool aan = k - 1 < int(in.VerantwoordelijkVoorGroep.size()) && in.VerantwoordelijkVoorGroep[k - 1];
                zet(k, aan);
                aantal += aan ? 1 : 0;
            }
        }
        // The module cannot be on without at least one competition of the club's own. With no
        // competitions at all the count stays 0 too, so that case is refused as well, and the user
        // is sent to the tick box because there is no list to point to.
        if (aantal == 0)
            return Weiger(2, Pg::Algemeen, n > 1 ? "CheckListBox1" : "CheckBox3");
        Vink(true, nieuw.Internecompetitie);
        return true;
    }

    void Modules()
    {
        Vink(in.Externecompetitie, nieuw.Externecompetitie);
        Vink(in.Financieleregistratie, nieuw.Financieleregistratie);
    }

    bool Maand()
    {
        if (!Getal(in.Maand, nieuw.Maand, 1, 12, 3, Pg::Algemeen, "Edit3"))
            return false;
        if (!GetalZonderBereik(in.LeeftijdSeniorenVanaf, nieuw.LeeftijdSeniorenVanaf, Pg::Algemeen, "Edit27"))
            return false;
        if (in.Taal != oud.Taal) {
            if (in.Taal != TaalNederlands && in.Taal != TaalEngels) {
                // Told in the stored language: the combo may have made another one current.
                const int taal = oud.Taal == TaalNederlands || oud.Taal == TaalEngels ? oud.Taal : p.sel.HuidigeTaal;
                return Weiger(4, Pg::Algemeen, "MyComboBox1", p.teksten.LeesMessageBoxTekst(taal, 1, 1, 1, 0, 4));
            }
            // This changes only the language in the record. The language the program is showing at
            // the moment is p.sel.HuidigeTaal, which WijzigTaal() and HerstelTaal() look after.
            nieuw.Taal = in.Taal;
            gewijzigd = true;
        }
        return true;
    }

    bool Algemeen()
    {
        Vink(in.JaargegVergrendeld, nieuw.JaargegVergrendeld);
        Vink(in.ExportXML, nieuw.ExportXML);
        return true;
    }

    bool Scherm()
    {
        // A text such as "20x" gets through this check without being taken. That is why the flag
        // below asks again whether the number is valid: the range needs no second look, since a
        // number outside it has already been refused.
        if (!Getal(in.AantalSchermRegels, nieuw.AantalSchermRegels, 10, 100, 19, Pg::Scherm, "Edit26"))
            return false;
        // Taken: the lists show that many rows at once.
        schermRegels = in.AantalSchermRegels.gewijzigd && LeesGeheelGetal(in.AantalSchermRegels.tekst).geldig;
        return true;
    }

    bool Html()
    {
        Vink(in.AlleenPartijenInHTML, nieuw.AlleenPartijenInHTML);
        Vink(in.GeenKopInHTML, nieuw.GeenKopInHTML);
        Vink(in.HTMLCharsetUTF8, nieuw.HTMLCharsetUTF8);
        Vink(in.Scoretabelopwebsite, nieuw.Scoretabelopwebsite);
        Vink(in.Kruistabelopwebsite, nieuw.Kruistabelopwebsite);
        Vink(in.AllePartijenVanDatumInHTML, nieuw.AllePartijenVanDatumInHTML);
        Vink(in.Indelingopwebsite, nieuw.Indelingopwebsite);
        Vink(in.VoorlopigeIndelingopwebsite, nieuw.VoorlopigeIndelingopwebsite);
        Vink(in.InclRedenAfwezig, nieuw.InclRedenAfwezig);
        Vink(in.KruistabelMetBordpunten, nieuw.KruistabelMetBordpunten);
        Vink(in.RanglijstPerRondeOpWebsite, nieuw.RanglijstPerRondeOpWebsite);

        if (in.HTMLWebsiteBackgrnd.gewijzigd) {
            // The colour questions are asked only when the background itself was edited. The
            // background is compared first with the heading font and then with the list font, and
            // one No refuses the whole save, as the text would be invisible on a background of its
            // own colour.
            const QString& tekst = in.HTMLWebsiteBackgrnd.tekst;
            if (!IsKleurCode(tekst))
                return Weiger(28, Pg::HTML, "Edit33");
            // The website's font colours as the save leaves them: a font chosen now counts.
            const QString kop = in.HTMLHeaderFont ? in.HTMLHeaderFont->kleur : oud.HTMLWebsiteHeaderFontColor;
            const QString lijst = in.HTMLLijstFont ? in.HTMLLijstFont->kleur : oud.HTMLWebsiteLijstFontColor;
            if (tekst.compare(kop, Qt::CaseInsensitive) == 0 && !Vraag(24))
                return Nee(24, Pg::HTML, "Edit33");
            if (tekst.compare(lijst, Qt::CaseInsensitive) == 0 && !Vraag(25))
                return Nee(25, Pg::HTML, "Edit33");
            nieuw.HTMLWebsiteBackgrnd = tekst;
            gewijzigd = true;
        }
        if (!GetalZonderBereik(in.AantalUitslagenRondenPerRegel, nieuw.AantalUitslagenRondenPerRegel, Pg::HTML, "Edit40"))
            return false;
        if (!Kleur(in.HTMLBackgrnd, nieuw.HTMLBackgrnd, Pg::HTML, "Edit14"))
            return false;
        if (!Kleur(in.HTMLEvenBackgrnd, nieuw.HTMLEvenBackgrnd, Pg::HTML, "Edit31"))
            return false;
        Vink(in.HTMLTransparant, nieuw.HTMLTransparant);
        Vink(in.HTMLBorder, nieuw.HTMLBorder);
        // The one number with both special flags: "200" is refused with message 30 while the box
        // keeps it, and "200x" or "abc" is passed over without a message.
        if (!Getal(in.RuimteTussenCellen, nieuw.RuimteTussenCellen, 0, 100, 30, Pg::HTML, "Edit39", true, false))
            return false;
        if (!Kleur(in.HTMLHeaderBackgrnd, nieuw.HTMLHeaderBackgrnd, Pg::HTML, "Edit28"))
            return false;
        Vink(in.HTMLHeaderKleurisLijstKleur, nieuw.HTMLHeaderKleurisLijstKleur);
        if (!Getal(in.LetterGrootteHTML, nieuw.LetterGrootteHTML, 1, 100, 5, Pg::HTML, "Edit16"))
            return false;
        if (in.HTMLLijstFont) {
            nieuw.HTMLLijstFontName = in.HTMLLijstFont->naam.trimmed();
            // Keeps the lowest four bits of the style and drops the rest: 19 becomes 3. The font's
            // colour is taken only when it is a proper code; otherwise the stored colour stays
            // while name and style do change.
            nieuw.HTMLLijstFontStyle = in.HTMLLijstFont->stijl & 15;
            if (IsKleurCode(in.HTMLLijstFont->kleur))
                nieuw.HTMLWebsiteLijstFontColor = in.HTMLLijstFont->kleur.toUpper();
            gewijzigd = true;
        }
        if (!Getal(in.HTMLHeaderLetterGrootte, nieuw.HTMLHeaderLetterGrootte, 1, 100, 5, Pg::HTML, "Edit30"))
            return false;
        if (in.HTMLHeaderFont) {
            nieuw.HTMLHeaderFontName = in.HTMLHeaderFont->naam.trimmed();
            nieuw.HTMLHeaderFontStyle = in.HTMLHeaderFont->stijl & 15;
            if (IsKleurCode(in.HTMLHeaderFont->kleur))
                nieuw.HTMLWebsiteHeaderFontColor = in.HTMLHeaderFont->kleur.toUpper();
            gewijzigd = true;
        }
        return true;
    }

    bool Printer()
    {
        Vink(in.Printvoorbeeld, nieuw.Printvoorbeeld);
        if (!Getal(in.LetterGrootte, nieuw.LetterGrootte, 1, 20, 6, Pg::Printer, "Edit1"))
            return false;
        if (in.PrintLijstFont) {
            // The print fonts take over name and style only; unlike the website fonts, no colour
            // is stored for them.
            nieuw.PrintLijstFontName = in.PrintLijstFont->naam.trimmed();
            nieuw.PrintLijstFontStyle = in.PrintLijstFont->stijl & 15;
            gewijzigd = true;
        }
        if (!Getal(in.LetterGrootteKop, nieuw.LetterGrootteKop, 1, 50, 7, Pg::Printer, "Edit5"))
            return false;
        if (in.PrintLijstKopFont) {
            nieuw.PrintLijstKopFontName = in.PrintLijstKopFont->naam.trimmed();
            nieuw.PrintLijstKopFontStyle = in.PrintLijstKopFont->stijl & 15;
            gewijzigd = true;
        }
        if (!Getal(in.AantalRegels, nieuw.AantalRegels, 1, 100, 8, Pg::Printer, "Edit2")
            || !Getal(in.AantalRegelsPerGroep, nieuw.AantalRegelsPerGroep, 1, 100, 9, Pg::Printer, "Edit4"))
            return false;
        Vink(in.AlleenPartijenPrinten, nieuw.AlleenPartijenPrinten);
        Vink(in.AllePartijenVanDatumPrinten, nieuw.AllePartijenVanDatumPrinten);
        Vink(in.SoortIndelingOpPrintout, nieuw.SoortIndelingOpPrintout);
        return Getal(in.AantalKolommen, nieuw.AantalKolommen, 1, 10, 10, Pg::Printer, "Edit6")
            && Getal(in.AantalMMBovenmarge, nieuw.AantalMMBovenmarge, 0, 300, 11, Pg::Printer, "Edit7")
            && Getal(in.AantalMMLinkermarge, nieuw.AantalMMLinkermarge, 0, 200, 12, Pg::Printer, "Edit8")
            && Getal(in.AantalMMHoogte, nieuw.AantalMMHoogte, 0, 200, 13, Pg::Printer, "Edit9")
            && Getal(in.LetterGrootteEtiket, nieuw.LetterGrootteEtiket, 1, 20, 14, Pg::Printer, "Edit10");
    }

    bool Facturen()
    {
        if (in.Voorplaat.gewijzigd) {
            const QString naam = in.Voorplaat.tekst.trimmed();
            const int lengte = Kolomlengte("Voorplaat");
            // A cut path would name another file.
            if (naam.size() > lengte)
                return Weiger(32, Pg::Scherm, "Edit11", Vul(Bericht(p, 32), QString::number(lengte)));
            nieuw.Voorplaat = naam;
            // Kept apart from nieuw so that Pas() can tell an edited picture setting from an
            // untouched one and calls for the picture to be shown only in the first case.
            voorplaat = naam;
            gewijzigd = true;
        }
        if (!Getal(in.AantalMMBovenmargeAccept, nieuw.AantalMMBovenmargeAccept, 0, 100, 15, Pg::Facturen, "Edit12")
            || !Getal(in.AantalMMLinkermargeAccept, nieuw.AantalMMLinkermargeAccept, 0, 100, 16, Pg::Facturen, "Edit13"))
            return false;
        if (in.AcceptGiroTekst.gewijzigd) {
            QString tekst = in.AcceptGiroTekst.tekst;
            // Line ends are made equal before the split, or each line but the last would keep a
            // carriage return. "a\r\nb" gives the two lines a and b. An empty box gives a list of
            // one empty line, not an empty list. VulAlgemeenInvoer() does the reverse with a join.
            tekst.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            nieuw.AcceptGiroTekst = tekst.split(QLatin1Char('\n'));
            gewijzigd = true;
        }
        return true;
    }

    bool Teksten()
    {
        if (!(Tekst(in.Gebruiker, nieuw.Gebruiker, "Gebruiker", Pg::Website, "Edit18")
              && Tekst(in.Wachtwoord, nieuw.Wachtwoord, "Wachtwoord", Pg::Website, "Edit19")
              && Tekst(in.WebsiteURL, nieuw.WebsiteURL, "WebsiteURL", Pg::Website, "Edit20")
              && Tekst(in.ServerDir, nieuw.ServerDir, "ServerDir", Pg::Website, "Edit24")
              && Tekst(in.SMTPServer, nieuw.SMTPServer, "SMTPServer", Pg::Email, "Edit21")
              && Tekst(in.EmailAdressen, nieuw.EmailAdressen, "EmailAdressen", Pg::Email, "Edit22")
              && Tekst(in.EigenEmail, nieuw.EigenEmail, "EigenEmail", Pg::Email, "Edit23")))
            return false;
        Vink(in.ToonWachtwoord, nieuw.ToonWachtwoord);
        return true;
    }

    // A folder the settings file keeps: the global and the value change together, unless the
    // folder is missing and the user does not want it made.
    void NeemMap(QString& globaal, const QString& tekst, QLatin1String naam, const char* besturing)
    {
        // An empty text is accepted without a question and clears the setting. On No the function
        // returns before anything is noted: the old folder stays in force, but the save itself
        // goes on. On Yes the folder is only put on the list; MappenAanmaken() makes it once every
        // other check has passed.
        if (!tekst.isEmpty() && !QFileInfo(tekst).isDir()) {
            if (!Vraag(20, Vul(Bericht(p, 20), QDir::toNativeSeparators(tekst))))
                return;
            aanmaken << tekst;
        }
        globaal = tekst;
        instellingen.emplace_back(naam, tekst);
        if (!eersteMap)
            eersteMap = besturing;
    }

    bool Backupmap()
    {
        if (in.DBBackupPath.gewijzigd) {
            const QString tekst = WithSlash(in.DBBackupPath.tekst);
            // By real path: through a link the backup would still overwrite the database itself.
            if (!tekst.isEmpty() && (tekst == p.mappen.DBPath || SameFile(tekst, p.mappen.DBPath))) {
                // Here the box gets back what the user typed, in the form WithSlash() gives it,
                // while for a missing drive just below the stored folder returns.
                r.Herstel = tekst;
                return Weiger(29, Pg::Database, "Edit38");
            }
            // Compared after WithSlash(), so a box that was edited but ends on the same folder
            // causes neither a question nor a write.
            if (tekst != p.mappen.DBBackupPath) {
                if (!tekst.isEmpty() && !DriveBestaat(tekst)) {
                    r.Herstel = p.mappen.DBBackupPath;
                    return Weiger(23, Pg::Database, "Edit38");
                }
                NeemMap(mappen.DBBackupPath, tekst, SettingsFile::DBBackupPath, "Edit38");
            }
        }
        Vink(in.BackupHistorisch, nieuw.BackupHistorisch);
        return true;
    }

    bool OverigeMappen()
    {
        // The pointer to member lets one loop serve three folders: with p.mappen it reads the
        // folder in use, with the working copy mappen it sets the new one. Only the working copy
        // changes here.
        struct Map {
            const InvoerTekst& box;
            QString Mappen::*globaal;
            QLatin1String naam;
            const char* besturing;
        };
        const Map lijst[] = {{in.FilePath, &Mappen::FilePath, SettingsFile::FilePath, "Edit35"},
                             {in.ExportPath, &Mappen::ExportPath, SettingsFile::ExportPath, "Edit36"},
                             {in.WebsitePath, &Mappen::WebsitePath, SettingsFile::WebsitePath, "Edit37"}};
        for (const Map& m : lijst) {
            if (!m.box.gewijzigd)
                continue;
            const QString tekst = WithSlash(m.box.tekst);
            if (tekst == p.mappen.*m.globaal)
                continue;
            if (!tekst.isEmpty() && !DriveBestaat(tekst)) {
                r.Herstel = p.mappen.*m.globaal;
                return Weiger(23, Pg::Database, m.besturing);
            }
            NeemMap(mappen.*m.globaal, tekst, m.naam, m.besturing);
        }
        return true;
    }

    bool Instellingenbestand()
    {
        // Asked before anything is written, since Pas() writes this file after the commit, when
        // refusing is no longer possible. Without a changed folder, or without a settings file,
        // there is nothing to write and a file that is read-only does not stand in the way.
        if (instellingen.empty() || !p.instellingen || p.instellingen->isWritable())
            return true;
        return Weiger(37, Pg::Database, eersteMap,
                      Vul(Bericht(p, 37), QDir::toNativeSeparators(p.instellingen->path())));
    }

    // Which season is today's under the new start month, and what happens when it has no data.
    bool SeizoenKeuze()
    {
        const int nieuweMaand = nieuw.Maand, oudeMaand = oud.Maand;
        if (nieuweMaand == oudeMaand)
            return true;
        // Example for 20 August 2024. Moving the start from month 9 to 8 while season 2023 is
        // current makes 2024 today's season; moving it from 8 to 9 while 2024 is current makes it
        // 2023. A change that does not pass today's month leaves the season alone, and so does
        // working in another season than the one the old start month gives for today.
        const int Y = p.Vandaag.year(), M = p.Vandaag.month();
        auto bestaat = [this](int jaar) { return p.db.exists(QStringLiteral("Jaargeg"), {{QStringLiteral("Jaar"), jaar}}); };
        if (nieuweMaand <= M && M < oudeMaand && p.sel.HuidigJaar == Y - 1) {
            doelJaar = Y;
            if (bestaat(doelJaar)) {
                seizoen = Seizoen::Laden;
            } else {
                // Going forward, the user chooses what a year without data gets: Yes moves the
                // current season there, Cancel refuses the save with no further message (number
                // 0), and any other answer starts a new season. Going back, nothing is asked and
                // the season is moved.
                switch (d.KopieerJaarVraag()) {
                case Answer::Yes: seizoen = Seizoen::Verplaatsen; break;
                case Answer::Cancel: return Nee(0, Pg::Algemeen, "Edit3");
                default: seizoen = Seizoen::Nieuw; break;
                }
            }
        } else if (M < nieuweMaand && M >= oudeMaand && p.sel.HuidigJaar == Y) {
            doelJaar = Y - 1;
            seizoen = bestaat(doelJaar) ? Seizoen::Laden : Seizoen::Verplaatsen;
            terug = seizoen == Seizoen::Verplaatsen;
        }
        return true;
    }

    // Last of the checks: a folder that cannot be made refuses the save before anything changed.
    bool MappenAanmaken()
    {
        for (const QString& map : aanmaken) {
            if (!DriveBestaat(map, true)) {
                // The list of folders holds only paths, so the control to point to is looked up
                // through the setting that carries the same path. When two boxes name the same
                // folder, the first in the list is the one shown.
                for (const auto& [naam, waarde] : instellingen) {
                    if (waarde == map) {
                        const char* besturing = naam == SettingsFile::DBBackupPath ? "Edit38"
                            : naam == SettingsFile::FilePath                       ? "Edit35"
                            : naam == SettingsFile::ExportPath                     ? "Edit36"
                                                                                   : "Edit37";
                        return Weiger(23, Pg::Database, besturing);
                    }
                }
                return Weiger(23, Pg::Database, "Edit38");
            }
        }
        return true;
    }

    bool Pas()
    {
        // The order is database first, then the records in memory, then the settings file, and at
        // the end the season and the main window. Everything that can still be refused comes
        // before the commit, so memory never runs ahead of the database.
        const int n = AantalCompetities(p);
        if (terug)
            p.ui.message(MessageKind::Warning, Bericht(p, 17));
        try {
            db::Transaction t(p.db);
            if (spelersHernummeren)
                HernummerSpelers();
            for (int k : compSchrijven)
                comps.Write(p.db, p.sel, n, k);
            if (gewijzigd)
                nieuw.Write(p.db);
            if (seizoen == Seizoen::Verplaatsen) {
                p.ui.status(p.teksten.LeesStatusBarTekst(p.sel.HuidigeTaal, 1, 1, 1, 1, 1));
                // Both branches come down to the current season: going forward SeizoenKeuze() made
                // sure that it is doelJaar - 1. For instance 2023 moves to 2024, or with terug set
                // 2024 moves to 2023.
                const int van = terug ? p.sel.HuidigJaar : doelJaar - 1;
                const bool verplaatst = KopieerJaar(p.db, van, doelJaar);
                p.ui.status(QString());
                // Turned into a database error so that a refused move takes the same way out as a
                // failed write: the commit is skipped and message 38 appears, with the target year
                // as its reason.
                if (!verplaatst)
                    throw db::DbError(db::ErrorKind::KeyViolation, QString::number(doelJaar));
            }
            t.commit();
        } catch (const db::DbError& e) {
            // An error during the move leaves its progress text in the status bar, so it is
            // cleared here as well. The failure concerns the save as a whole: no box is restored,
            // and the user is sent to the button instead of a field.
            p.ui.status(QString());
            r.Herstel.reset();
            r.VinkUit = false;
            return Weiger(38, Pg::Algemeen, "BitBtn1", Vul(Bericht(p, 38), e.message()));
        }
        r.Geschreven = gewijzigd || !compSchrijven.empty();

        // From here on the data is committed. The records are replaced before the calls below,
        // because those calls work from p and would otherwise see the old settings.
        p.AlgemeneGegevens = nieuw;
        p.Competitiegegevens = comps;
        p.sel.BeginMaand = nieuw.Maand;
        if (schermRegels)
            p.SchermRegels = nieuw.AantalSchermRegels;
        p.mappen = mappen;
        if (p.instellingen)
            for (const auto& [naam, waarde] : instellingen)
                p.instellingen->setValue(naam, waarde);

        switch (seizoen) {
        case Seizoen::Blijft:
            break;
        case Seizoen::Laden:
            // The year is set before InitJaarGegevens(), which gets its season through p; the same
            // order holds for InitJaar() below.
            p.sel.HuidigJaar = doelJaar;
            InitJaarGegevens(p, d);
            break;
        case Seizoen::Verplaatsen:
            // The moved rows hold what the records in memory hold.
            p.sel.HuidigJaar = doelJaar;
            break;
        case Seizoen::Nieuw:
            p.sel.HuidigJaar = doelJaar;
            InitJaar(p, d);
            break;
        }
        r.SeizoenGewijzigd = seizoen != Seizoen::Blijft;

        if (voorplaat)
            d.ToonVoorplaat(VoorplaatBestand(p, *voorplaat));
        if (r.Geschreven)
            d.ZetMenuToestand(BepaalMenuToestand(p));
        if (nieuw.Maand != oud.Maand)
            d.Titel();
        return true;
    }

    // Provisional persons get the numbers after the highest, in the order of their numbers; the
    // member rows and membership periods follow them.
    void HernummerSpelers()
    {
        // New numbers start above the highest in use, and at 1 when all are provisional. With 120
        // as the highest and -3 and -1 provisional, -3 becomes 121 and -1 becomes 122. As each new
        // number lies above every existing one, no update can run into a number already taken.
        int hoogste = std::max(0, p.db.scalar(QStringLiteral("SELECT COALESCE(MAX(Spelernummer), 0) FROM Spelers")).toInt());
        std::vector<int> voorlopig;
        db::Query q = p.db.query(QStringLiteral("SELECT Spelernummer FROM Spelers WHERE Spelernummer < 0 ORDER BY Spelernummer"));
        // The numbers are read into a list first, so that the updates do not change the table
        // while the query is still walking through it.
        while (q.next())
            voorlopig.push_back(q.row().getInt(QStringLiteral("Spelernummer")));
        for (int oudNr : voorlopig) {
            // The same pair of numbers is used for all three tables, which keeps a person, the
            // member row and the membership periods tied together. The caller's transaction makes
            // it all or nothing.
            const db::Values w{{QStringLiteral("nieuw"), ++hoogste}, {QStringLiteral("oud"), oudNr}};
            for (const char* tabel : {"Spelers", "Leden", "Lidmschp"})
                p.db.exec(QStringLiteral("UPDATE %1 SET Spelernummer = :nieuw WHERE Spelernummer = :oud")
                              .arg(QString::fromLatin1(tabel)),
                          w);
        }
    }
};

// The database folder: the program moves to the database in that folder.
AlgemeenOpslag WijzigDatabaseMap(Programma& p, Diensten& d, const QString& invoer)
{
    AlgemeenOpslag r;
    // Message 36, a database that cannot be used, is shown as an error and the others as warnings.
    // An empty herstel leaves the box as typed; otherwise it gives the folder that goes back into
    // it.
    auto weiger = [&](int bericht, const QString& tekst, std::optional<QString> herstel) {
        if (bericht > 0)
            p.ui.message(bericht == 36 ? MessageKind::Error : MessageKind::Warning, tekst);
        r.Bericht = bericht;
        r.Pagina = Pg::Database;
        r.Besturing = QStringLiteral("Edit25");
        r.Herstel = std::move(herstel);
        return r;
    };
    const QString map = WithSlash(invoer.trimmed().isEmpty() ? QString() : invoer);
    // A copy, not a reference: p.mappen.DBPath is overwritten further down and this value is
    // needed to go back.
    const QString oudeMap = p.mappen.DBPath;
    if (!map.isEmpty() && (map == oudeMap || SameFile(map, oudeMap))) {
        r.Sluiten = true; // the same folder: nothing to do
        return r;
    }
    // An empty folder would leave the database to the working folder of the moment.
    if (map.isEmpty() || !DriveBestaat(map))
        return weiger(23, Bericht(p, 23), oudeMap);
    if (!QFileInfo(map).isDir()) {
        if (p.ui.question(MessageKind::Warning, Vul(Bericht(p, 20), QDir::toNativeSeparators(map)), Buttons::YesNo)
            != Answer::Yes) {
            // Not wanting the folder made counts as giving up the move: the dialog closes and the
            // program stays on its database.
            r.Sluiten = true;
            return r;
        }
        if (!DriveBestaat(map, true))
            return weiger(23, Bericht(p, 23), oudeMap);
    }
    // Checked before any database is made or opened, because the new folder is remembered only
    // through this file.
    if (p.instellingen && !p.instellingen->isWritable())
        return weiger(37, Vul(Bericht(p, 37), QDir::toNativeSeparators(p.instellingen->path())), std::nullopt);

    Mappen nieuweMappen = p.mappen;
    nieuweMappen.DBPath = map;
    const QString doel = DBFile(p.SoortApplicatie, nieuweMappen);
    // Recorded before anything is opened, as afterwards the file exists either way. It decides
    // whether a failure removes the file: a database that was already there is left in place, and
    // only one made by this call is deleted.
    const bool bestond = QFile::exists(doel);
    const BusyCursor bezig(p.ui, BusyCursor::ClearsStatus);

    // The database is opened, or made whole, on a connection of its own: the program stays on
    // its database until the new one is known to be usable.
    QString reden;
    try {
        if (!bestond)
            p.ui.status(Status(p, 1));
        db::Database proef;
        if (OpenOfMaakDatabase(p.SoortApplicatie, nieuweMappen, proef, p.Vandaag.year()) == DatabaseStatus::Aangemaakt) {
            // The club comes along into its new database.
            VoegVolledigeRijToe(proef, QStringLiteral("Clubgeg"),
                                {{QStringLiteral("Clubnaam"), p.Clubgegevens.Clubnaam.trimmed()}});
        }
        // Closed before the program opens the same file on its own connection below. The club's
        // name has been written only when the database was newly made; an existing one keeps its
        // own club.
        proef.close();
    } catch (const db::DbError& e) {
        reden = e.message();
    } catch (const BestandFout& e) {
        reden = e.message();
    }
    if (!reden.isEmpty()) {
        if (!bestond) {
            QFile::remove(doel);
            SaveErrorMsg(p, QStringLiteral("Programma kan database niet aanmaken via Instellingen."));
        }
        return weiger(36, Vul(Bericht(p, 36), doel + QLatin1Char('\n') + reden), std::nullopt);
    }
    // Only after making a new, empty database: an older one lying beside it is then probably the
    // data the user expected to see.
    if (!bestond && OudeDatabaseAanwezig(map))
        p.ui.message(MessageKind::Warning, p.Bericht(0, 0, 0, 0, 40));

    // What the program holds of the old database, to return to it when the new one fails.
    const QString oudBestand = p.DBFile;
    // Full copies of all that OpenDataBase() may replace while it loads the new database. A record
    // added to the program's state that it also loads belongs in this list and in the restoring
    // below.
    const TAlgemeen algemeen = p.AlgemeneGegevens;
    const TClubgeg club = p.Clubgegevens;
    const TJaargeg jaar = p.Jaargegevens;
    const TCompetitiegeg competities = p.Competitiegegevens;
    const TPoulegeg poules = p.Poulegegevens;
    const TClubTeamGeg teams = p.ClubTeamGegevens;
    const Selectie sel = p.sel;
    const int schermRegels = p.SchermRegels;

    bool geopend = false;
    // Stays 0 when OpenDataBase() returns false, so the result carries no message number for
    // something the user has already been told. Only an exception sets 36.
    int bericht = 0; // OpenDataBase tells the user itself why it failed
    try {
        p.db.open(doel, false);
        p.mappen.DBPath = map;
        p.DBFile = doel;
        p.ui.status(Status(p, 2));
        geopend = OpenDataBase(p, d);
    } catch (const db::DbError& e) {
        bericht = 36;
        p.ui.message(MessageKind::Error, Vul(Bericht(p, 36), doel + QLatin1Char('\n') + e.message()));
    }
    if (!geopend) {
        // The new database is closed first: the connection has to go back to the old file, and a
        // newly made file must no longer be open when it is removed. The records and the selection
        // return before the menus, picture and title are built again, since those are drawn from
        // them.
        p.db.close();
        p.mappen.DBPath = oudeMap;
        p.DBFile = oudBestand;
        p.AlgemeneGegevens = algemeen;
        p.Clubgegevens = club;
        p.Jaargegevens = jaar;
        p.Competitiegegevens = competities;
        p.Poulegegevens = poules;
        p.ClubTeamGegevens = teams;
        p.sel = sel;
        p.SchermRegels = schermRegels;
        p.db.open(oudBestand, false);
        if (!bestond)
            QFile::remove(doel);
        d.LeesMenu();
        d.VulBoekingsItems();
        d.ZetMenuToestand(BepaalMenuToestand(p));
        d.ToonVoorplaat(VoorplaatBestand(p, p.AlgemeneGegevens.Voorplaat));
        d.Titel();
        r.Bericht = bericht;
        r.Pagina = Pg::Database;
        r.Besturing = QStringLiteral("Edit25");
        return r;
    }
    // Written only now that the new database is open and loaded, so that after a failed move the
    // next start still finds the old folder.
    if (p.instellingen)
        p.instellingen->setValue(SettingsFile::DBPath, map);
    p.ui.status(QString());
    p.ui.message(MessageKind::Information, Bericht(p, 21));
    r.Sluiten = true;
    r.DatabaseGewisseld = true;
    return r;
}

} // namespace

AlgemeenInvoer VulAlgemeenInvoer(const Programma& p)
{
    const TAlgemeen& a = p.AlgemeneGegevens;
    AlgemeenInvoer in;
    // Every box starts with gewijzigd off. The save skips boxes that are still so, which means an
    // untouched value is neither checked nor rewritten, even if the stored one lies outside
    // today's range.
    auto getal = [](int v) { return InvoerTekst{QString::number(v), false}; };
    auto tekst = [](const QString& v) { return InvoerTekst{v, false}; };

    in.Maand = getal(a.Maand);
    in.LeeftijdSeniorenVanaf = getal(a.LeeftijdSeniorenVanaf);
    in.JaargegVergrendeld = a.JaargegVergrendeld;
    in.ExportXML = a.ExportXML;
    in.Ledenregistratie = a.Ledenregistratie;
    in.Internecompetitie = a.Internecompetitie;
    // The captions and the marks are added in the same pass, so that position k - 1 in both lists
    // is competition k, as InterneCompetitie() expects when it reads the marks back.
    for (int k = 1; k <= AantalCompetities(p); ++k) {
        const TGroepgegRij& c = p.Competitiegegevens.Gegevens[k];
        in.CompetitieRegels << QStringLiteral("%1. %2").arg(k).arg(c.CompetitieNaam);
        in.VerantwoordelijkVoorGroep.push_back(c.VerantwoordelijkVoorGroep);
    }
    in.Externecompetitie = a.Externecompetitie;
    in.Financieleregistratie = a.Financieleregistratie;
    in.Taal = a.Taal;

    in.Voorplaat = tekst(a.Voorplaat);
    in.AantalSchermRegels = getal(a.AantalSchermRegels);

    in.LetterGrootte = getal(a.LetterGrootte);
    in.LetterGrootteKop = getal(a.LetterGrootteKop);
    in.AantalRegels = getal(a.AantalRegels);
    in.AantalRegelsPerGroep = getal(a.AantalRegelsPerGroep);
    in.Printvoorbeeld = a.Printvoorbeeld;
    in.AlleenPartijenPrinten = a.AlleenPartijenPrinten;
    in.AllePartijenVanDatumPrinten = a.AllePartijenVanDatumPrinten;
    in.SoortIndelingOpPrintout = a.SoortIndelingOpPrintout;
    in.AantalKolommen = getal(a.AantalKolommen);
    in.AantalMMBovenmarge = getal(a.AantalMMBovenmarge);
    in.AantalMMLinkermarge = getal(a.AantalMMLinkermarge);
    in.AantalMMHoogte = getal(a.AantalMMHoogte);
    in.LetterGrootteEtiket = getal(a.LetterGrootteEtiket);

    in.AlleenPartijenInHTML = a.AlleenPartijenInHTML;
    in.GeenKopInHTML = a.GeenKopInHTML;
    in.HTMLCharsetUTF8 = a.HTMLCharsetUTF8;
    in.AllePartijenVanDatumInHTML = a.AllePartijenVanDatumInHTML;
    in.KruistabelMetBordpunten = a.KruistabelMetBordpunten;
    in.HTMLWebsiteBackgrnd = tekst(a.HTMLWebsiteBackgrnd);
    in.AantalUitslagenRondenPerRegel = getal(a.AantalUitslagenRondenPerRegel);
    in.Scoretabelopwebsite = a.Scoretabelopwebsite;
    in.Kruistabelopwebsite = a.Kruistabelopwebsite;
    in.Indelingopwebsite = a.Indelingopwebsite;
    in.VoorlopigeIndelingopwebsite = a.VoorlopigeIndelingopwebsite;
    in.InclRedenAfwezig = a.InclRedenAfwezig;
    in.RanglijstPerRondeOpWebsite = a.RanglijstPerRondeOpWebsite;
    in.RuimteTussenCellen = getal(a.RuimteTussenCellen);
    in.HTMLBorder = a.HTMLBorder;
    in.HTMLTransparant = a.HTMLTransparant;
    in.HTMLHeaderBackgrnd = tekst(a.HTMLHeaderBackgrnd);
    in.HTMLHeaderKleurisLijstKleur = a.HTMLHeaderKleurisLijstKleur;
    in.HTMLHeaderLetterGrootte = getal(a.HTMLHeaderLetterGrootte);
    in.HTMLBackgrnd = tekst(a.HTMLBackgrnd);
    in.HTMLEvenBackgrnd = tekst(a.HTMLEvenBackgrnd);
    in.LetterGrootteHTML = getal(a.LetterGrootteHTML);

    in.AcceptGiroTekst = tekst(a.AcceptGiroTekst.join(QLatin1Char('\n')));
    in.AantalMMBovenmargeAccept = getal(a.AantalMMBovenmargeAccept);
    in.AantalMMLinkermargeAccept = getal(a.AantalMMLinkermargeAccept);

    in.SMTPServer = tekst(a.SMTPServer);
    in.EmailAdressen = tekst(a.EmailAdressen);
    in.EigenEmail = tekst(a.EigenEmail);

    in.Gebruiker = tekst(a.Gebruiker);
    in.Wachtwoord = tekst(a.Wachtwoord);
    in.WebsiteURL = tekst(a.WebsiteURL);
    in.ServerDir = tekst(a.ServerDir);
    in.ToonWachtwoord = a.ToonWachtwoord;

    in.DataBaseVersie = a.DataBaseVersie;
    // The folders come from the program's folder settings and not from the general record: they
    // are kept in the settings file, outside the database.
    in.DBPath = tekst(p.mappen.DBPath);
    in.DBBackupPath = tekst(p.mappen.DBBackupPath);
    in.BackupHistorisch = a.BackupHistorisch;
    in.FilePath = tekst(p.mappen.FilePath);
    in.ExportPath = tekst(p.mappen.ExportPath);
    in.WebsitePath = tekst(p.mappen.WebsitePath);

    // Remembered because the language can be switched while the dialog is open; this is the value
    // to hand to HerstelTaal() for going back.
    in.TaalBijOpenen = p.sel.HuidigeTaal;
    return in;
}

bool CompetitieLijstZichtbaar(const AlgemeenInvoer& invoer)
{
    // With a single competition there is nothing to choose: the save then marks that one as the
    // club's by itself.
    return invoer.Internecompetitie && invoer.CompetitieRegels.size() > 1;
}

AlgemeenOpslag SlaAlgemeenOp(Programma& p, Diensten& d, const AlgemeenInvoer& invoer)
{
    // A changed database folder is handled alone. The other boxes are not looked at in that case,
    // as their values belong to the record of the database being left.
    if (invoer.DBPath.gewijzigd)
        return WijzigDatabaseMap(p, d, invoer.DBPath.tekst);
    return Opslag(p, d, invoer).Voer();
}

bool WijzigTaal(Programma& p, Diensten& d, int taal)
{
    if ((taal != TaalNederlands && taal != TaalEngels) || taal == p.sel.HuidigeTaal)
        return false;
    const int vorige = p.sel.HuidigeTaal;
    // Set before the import dialog is called, so that the dialog already works with the new
    // language, and put back when the import does not take place.
    p.sel.HuidigeTaal = taal;
    TAlgemeen a = p.AlgemeneGegevens;
    // A reference into the copy, so that the assignment below lands in the version column of the
    // chosen language. Texts of another version than the program's have to be imported first.
    QString& versie = taal == TaalNederlands ? a.TekstVersieNL : a.TekstVersieEN;
    if (LeesVersieGetal(versie, p.Formaatinstellingen) != ProgrammaTekstVersie) {
        // Without its texts the language would show empty captions.
        if (!d.ImporteerTekstenDialoog()) {
            p.sel.HuidigeTaal = vorige;
            return false;
        }
        versie = QString::number(ProgrammaTekstVersie);
        // Stored at once, apart from the dialog's own save: the texts are in the database even if
        // the dialog is cancelled later. A later save starts from p.AlgemeneGegevens and so keeps
        // this version.
        a.Write(p.db);
        p.AlgemeneGegevens = a;
    }
    d.LeesMenu();
    d.VulBoekingsItems();
    d.Titel();
    return true;
}

bool HerstelTaal(Programma& p, Diensten& d, int TaalBijOpenen)
{
    // False means that nothing had changed, which spares reading the menus again.
    if (p.sel.HuidigeTaal == TaalBijOpenen)
        return false;
    p.sel.HuidigeTaal = TaalBijOpenen;
    d.LeesMenu();
    d.VulBoekingsItems();
    d.Titel();
    return true;
}

int LettertypeVraag(const AlgemeenInvoer& invoer, HTMLLettertype soort, const QString& kleur)
{
    // Compares with what the boxes hold now, saved or not, and ignores letter case. The result is
    // the number of the question to ask: 26 when the heading font matches the heading background,
    // 27 when the list font matches either row background, and 0 when there is nothing to ask.
    auto gelijk = [&kleur](const InvoerTekst& box) { return box.tekst.compare(kleur, Qt::CaseInsensitive) == 0; };
    if (soort == HTMLLettertype::Kop)
        return gelijk(invoer.HTMLHeaderBackgrnd) ? 26 : 0;
    return gelijk(invoer.HTMLBackgrnd) || gelijk(invoer.HTMLEvenBackgrnd) ? 27 : 0;
}

GeheelGetal LeesGeheelGetal(QStringView tekst)
{
    GeheelGetal g;
    qint64 waarde = 0;
    // Only a text that is a number as a whole becomes geldig. The part below merely finds a value
    // for the range check of a wrong text: "12a" gives 12, "-7x" gives 7, "$1FZ" gives 1 * 16 + 15
    // = 31, and an empty text gives 0, all with geldig left off.
    if (TryParseDelphiInt(tekst, waarde)) {
        g.waarde = waarde;
        g.geldig = true;
        return g;
    }
    // The digits before the first wrong character, without their sign.
    qsizetype i = 0;
    const qsizetype n = tekst.size();
    while (i < n && tekst[i] == QLatin1Char(' '))
        ++i;
    if (i < n && (tekst[i] == QLatin1Char('+') || tekst[i] == QLatin1Char('-')))
        ++i;
    int grondtal = 10;
    if (i < n && (tekst[i] == QLatin1Char('$') || tekst[i] == QLatin1Char('x') || tekst[i] == QLatin1Char('X'))) {
        grondtal = 16;
        ++i;
    } else if (i + 1 < n && tekst[i] == QLatin1Char('0') && (tekst[i + 1] == QLatin1Char('x') || tekst[i + 1] == QLatin1Char('X'))) {
        grondtal = 16;
        i += 2;
    }
    // The test below divides instead of multiplying first, because an overflow of a signed number
    // is undefined in C++. Once the value has reached this limit, each further digit leaves it
    // there.
    constexpr qint64 grens = std::numeric_limits<qint64>::max();
    for (; i < n; ++i) {
        int cijfer = -1;
        const char16_t c = tekst[i].unicode();
        if (c >= '0' && c <= '9')
            cijfer = c - '0';
        else if (grondtal == 16 && c >= 'a' && c <= 'f')
            cijfer = c - 'a' + 10;
        else if (grondtal == 16 && c >= 'A' && c <= 'F')
            cijfer = c - 'A' + 10;
        if (cijfer < 0)
            break;
        // Too many digits: beyond every range, so refused wherever a range applies.
        waarde = waarde > (grens - cijfer) / grondtal ? grens : waarde * grondtal + cijfer;
    }
    g.waarde = waarde;
    return g;
}

bool IsKleurCode(const QString& tekst)
{
    // Accepts only the plain digits and letters in either case, without a # in front.
    // LeesKleurCode() relies on this and converts without checking again.
    if (tekst.size() != 6)
        return false;
    return std::all_of(tekst.begin(), tekst.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
    });
}

bool LeesKleurCode(const QString& tekst, int& rood, int& groen, int& blauw)
{
    // On a wrong code the three outputs keep the values they had, so the caller must look at the
    // result before using them.
    if (!IsKleurCode(tekst))
        return false;
    // Two digits for each colour, in the order red, green, blue: "FF8000" gives 255, 128 and 0.
    rood = tekst.mid(0, 2).toInt(nullptr, 16);
    groen = tekst.mid(2, 2).toInt(nullptr, 16);
    blauw = tekst.mid(4, 2).toInt(nullptr, 16);
    return true;
}

QString KleurCode(int rood, int groen, int blauw)
{
    // Values outside 0..255 are brought to the nearest limit, as more than two digits would spoil
    // the six-digit code: 300 becomes FF, -5 becomes 00, and 10 is padded to 0A. For values in
    // range this is the reverse of LeesKleurCode().
    auto twee = [](int v) { return QStringLiteral("%1").arg(qBound(0, v, 255), 2, 16, QLatin1Char('0')).toUpper(); };
    return twee(rood) + twee(groen) + twee(blauw);
}

} // namespace club
