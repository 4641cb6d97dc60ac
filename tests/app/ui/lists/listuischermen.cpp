// Pictures of the list kit's dialogs for the eye (not a test): the save-and-send dialog on both
// pages, the two layout editors, the address picker and the print preview of a small list, written
// as PNG files to the folder given (default /tmp/screens).
#include "app/listkit/listprinter.h"
#include "app/state/schrijfbestand.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/emailadressenform.h"
#include "app/ui/lists/lijstindelingform.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "app/ui/lists/opslaanform.h"
#include "listuihulp.h"
#include "clubbouwer.h"

#include "schermafdruk.h"
#include "tekst/standingslists.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

using namespace club;
using namespace club::test;

int main(int argc, char** argv)
{
    // Qt picks its platform while QApplication is constructed, so this has to come first. A value
    // already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Schermafdrukken schermen(argc, argv);
    auto bewaar = [&](QWidget& w, const QString& naam) { schermen.Bewaar(w, naam); };

    Installatie inst;
    NepDiensten d;
    // A reference into the shared state: whatever is set here is there for every dialog built
    // below on inst.p.
    TAlgemeen& a = inst.p.AlgemeneGegevens;
    a.Gebruiker = QStringLiteral("toren");
    a.Wachtwoord = QStringLiteral("geheim");
    a.WebsiteURL = QStringLiteral("ftp.schaakclubdetoren.nl");
    a.ServerDir = QStringLiteral("www/uitslagen");
    a.EmailAdressen = QStringLiteral("bestuur@schaakclubdetoren.nl");
    a.EigenEmail = QStringLiteral("secretaris@schaakclubdetoren.nl");
    a.SMTPServer = QStringLiteral("smtp.schaakclubdetoren.nl");
    a.LetterGrootte = 10;
    a.LetterGrootteKop = 14;
    a.AantalRegels = 60;
    a.AantalRegelsPerGroep = 5;
    a.PrintLijstFontName = QStringLiteral("Arial");
    a.PrintLijstKopFontName = QStringLiteral("Arial");
    a.PrintLijstKopFontStyle = 1;
    inst.p.Clubgegevens.ClubnaamKort = QStringLiteral("De Toren");
    inst.p.Jaargegevens.AantalGroepen = 2;
    // Index 1 is the first group, matching HuidigeGroep = 1 in Installatie, so two groups fill
    // entries 1 and 2.
    inst.p.Competitiegegevens.Gegevens[1].CompetitieNaam = QStringLiteral("Interne competitie");
    inst.p.Competitiegegevens.Gegevens[1].PuntenSysteem = 1;
    inst.p.Competitiegegevens.Gegevens[2].CompetitieNaam = QStringLiteral("Snelschaken");
    // Only the first entry names std::tuple; the type of the others follows from it. The third
    // person has an empty address.
    for (auto [nr, vn, n, e] : {std::tuple{1, "Jan", "Jansen", "jan@voorbeeld.nl"}, {2, "Piet", "de Vries", "piet@voorbeeld.nl"},
                                {3, "Anna", "Bakker", ""}, {4, "Karel", "Oldenbarneveldt-Tot", "karel@voorbeeld.nl"}})
        ClubBouwer(inst.p.db).persoon({.nummer = nr, .voornaam = QString::fromLatin1(vn), .naam = QString::fromLatin1(n),
                                       .email = QString::fromLatin1(e)});

    {
        TOpslaanForm f(inst.p, d);
        f.SourceFile = schrijfBestand(inst.p.mappen.FilePath + QStringLiteral("Asclijst"), "lijst\n");
        f.DestinationFile = QStringLiteral("C1R3Ranglijst.htm");
        // Called by hand, after the file names are set, so that the form is filled with them
        // before its picture is taken.
        f.FormShow();
        bewaar(f, QStringLiteral("opslaanform-website"));
        f.Paginas->setCurrentWidget(f.Paginas->EmailPagina);
        bewaar(f, QStringLiteral("opslaanform-email"));
    }
    {
        // The language is switched before the form is built and put back afterwards, because the
        // blocks below share the same inst.
        inst.p.sel.HuidigeTaal = TaalEngels;
        TOpslaanForm f(inst.p, d);
        f.DestinationFile = QStringLiteral("Members.txt");
        f.FormShow();
        bewaar(f, QStringLiteral("opslaanform-english"));
        inst.p.sel.HuidigeTaal = TaalNederlands;
    }
    {
        TLijstenindelingForm f(inst.p, d, 3);
        f.FormActivate();
        bewaar(f, QStringLiteral("lijstenindelingform-competities"));
    }
    {
        TLijstenindelingForm f(inst.p, d, 2);
        f.FormActivate();
        // Rows count from 0, so this selects the second entry.
        f.itemLijst->setCurrentRow(1);
        bewaar(f, QStringLiteral("lijstenindelingform-spelers"));
    }
    {
        TLijstindelingForm f(inst.p, d, {2, 2, 1, 0});
        f.FormActivate();
        bewaar(f, QStringLiteral("lijstindelingform-spelerlijst"));
    }
    {
        TEmailadressenForm f(inst.p, d);
        f.VulListView();
        bewaar(f, QStringLiteral("emailadressenform"));
    }
    {
        auto rows = std::make_shared<listkit::TableRows>();
        const char* namen[] = {"Jansen, Jan", "de Vries, Piet", "Bakker, Anna", "Oldenbarneveldt, Karel", "Smit, Els",
                               "Mulder, Kees", "de Boer, Lies", "Visser, Tom"};
        int i = 0;
        for (const char* n : namen) {
            ++i;
            // The cells follow the order of the columns below. For i = 1 the row is 1, Jansen, 8.0
            // points and rating 1963; for i = 8 it is 8, Visser, 4.5 and 1704.
            rows->add({QString::number(i), QString::fromUtf8(n), QString::number(8.5 - i * 0.5, 'f', 1), QString::number(2000 - i * 37)});
        }
        listkit::ListDescription l;
        l.columns = {{QStringLiteral("Nr"), 3, listkit::Alignment::Right},
                     {QStringLiteral("Naam"), 24, listkit::Alignment::Left},
                     {QStringLiteral("Punten"), 6, listkit::Alignment::Right},
                     {QStringLiteral("Rating"), 6, listkit::Alignment::Right}};
        l.rows = rows;
        l.title = QStringLiteral("Ranglijst Interne competitie");
        l.subtitle = QStringLiteral("Ronde 8, seizoen 2025/2026");
        l.labels = {QStringLiteral("Blad:"), QStringLiteral("Datum:"), QStringLiteral("Groep")};
        l.baseFileName = QStringLiteral("C1R8Ranglijst");
        QWidget venster;
        LijstUitvoer uit(inst.p, d, &venster, tekst::Ranglijst::Leeg);
        inst.p.AlgemeneGegevens.Printvoorbeeld = true;
        // The timer has to be set before PrintLijst, which does not return while the modal preview
        // is open; it then fires inside the preview's own event loop. If another window or none is
        // active after 300 ms, the cast gives null and no picture is made.
        QTimer::singleShot(300, [&] {
            if (auto* v = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
                v->resize(900, 1000);
                QApplication::processEvents();
                // The second wait lets the preview draw its pages at the new size. The pointer v
                // is captured by value because the outer lambda, where it lives, has ended by
                // then.
                QTimer::singleShot(300, [&, v] {
                    schermen.Bewaar(*v, QStringLiteral("printvoorbeeld"));
                    // Closing the preview ends its event loop and lets PrintLijst return; without
                    // it the program would hang here.
                    v->reject();
                });
            }
        });
        uit.PrintLijst(l);
    }
    // A list saved as PDF where a file stands in the folder's place, told in both languages.
    {
        // A plain file is put where the path below needs a folder, so a name under it can never be
        // created.
        const QString gewoon = schrijfBestand(inst.pad(QStringLiteral("Lijsten")), "een bestand");
        for (const int taal : {TaalNederlands, TaalEngels}) {
            inst.p.sel.HuidigeTaal = taal;
            // The box is drawn and never executed, so it waits for no click. The text is asked for
            // inside the loop, after the language has been set.
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Tesmar"),
                            SchrijfFoutTekst(Omgeving::Van(inst.p), {gewoon + QStringLiteral("/C1R8Ranglijst.pdf"), QString()}),
                            QMessageBox::Ok);
            bewaar(box, taal == TaalEngels ? QStringLiteral("schrijffout-english") : QStringLiteral("schrijffout"));
        }
        inst.p.sel.HuidigeTaal = TaalNederlands;
    }
    // Messages the dialogs gave went to the scripted user and not to the screen, so they are
    // printed at the end.
    for (const auto& [soort, tekst] : inst.ui.messages)
        std::printf("message: %s\n", qPrintable(tekst));
    return 0;
}
