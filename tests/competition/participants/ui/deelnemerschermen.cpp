// Draws the participants dialogs into pictures for the eye: the editor under each scoring system,
// the players list and a page of its print; in Dutch, or in English with a second argument "2".
#include "deelnemerhulp.h"
#include "app/lists/paginakop.h"

#include "app/listkit/listprinter.h"
#include "competition/participants/ui/deelnemerform.h"
#include "competition/participants/ui/overigeforms.h"
#include "competition/participants/ui/spelerslijstform.h"
#include "competition/standings/stand.h"
#include "schermafdruk.h"

#include <QPainter>
#include <cstdio>

namespace {

// Lets main use the test fixture as an ordinary object, with its database, services and helper
// functions. GoogleTest leaves TestBody pure virtual, so the empty override is what makes the type
// constructible; no test is registered or run.
struct Scherm : club::test::DeelnemerTest {
    void TestBody() override {}
};

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the QApplication is made, because its constructor picks the platform
    // plugin. A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    club::test::Schermafdrukken schermen(argc, argv);
    using namespace club;
    Scherm s;
    Programma& p = s.p;
    p.sel.BeginMaand = 8;
    if (argc > 2)
        p.sel.HuidigeTaal = QString::fromLocal8Bit(argv[2]).toInt();
    // The accent, the apostrophe and the markup characters show in the pictures whether names are
    // drawn literally.
    const char* namen[][2] = {{"Anna", "Aalders"}, {"Bram", "Bos"}, {"Élodie", "d'Ancona"}, {"Jan", "<b>&amp;"},
                              {"Kees", "Zuiderduin"}, {"Lotte", "van der Meer"}};
    // Ratings run from 1500 + 50 * 1 = 1550 for member 1 to 1800 for member 6.
    for (int n = 1; n <= 6; ++n) {
        s.lid(n, QString::fromUtf8(namen[n - 1][0]), QString::fromUtf8(namen[n - 1][1]), 1500 + 50 * n);
        s.deelnemer(n);
    }
    // Member 2 is the one the editor is opened on below, so his row gets values that differ from
    // the defaults.
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"LidNummer", 2}, {"Groep", 1}},
                    {{"StandaardAfwReden", 2}, {"BarrierePunten", 1.5}, {"StartRating", 1720}, {"LidVolgnummer", 2}});
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"LidNummer", 5}, {"Groep", 1}}, {{"Speelt", false}});
    s.competitie().LaatstIngevoerdeRonde = 3;
    s.competitie().HoogsteWaardeAlkmaar = 20;
    s.competitie().WaardeVerschil = 1;
    s.competitie().RatingWaardeMaxRating = 4;
    const char* systemen[] = {"zwitsers", "keizer", "alkmaar", "beunder"};
    // The index is both the stored scoring system and the place in systemen, so the order of those
    // names matters: 2 is saved as editor-alkmaar. The editor is built anew in each pass, after
    // the system is set.
    for (int systeem = 0; systeem < 4; ++systeem) {
        s.competitie().PuntenSysteem = systeem;
        TWijzigIntSpelerForm e(p, s.diensten, 2);
        schermen.Bewaar(e, QStringLiteral("editor-%1").arg(QLatin1String(systemen[systeem])));
    }
    // The loop leaves system 3 behind; the remaining pictures are drawn under system 0.
    s.competitie().PuntenSysteem = 0;
    // A member entered through the editor: the values he starts without at 0, no standing reason.
    s.lid(7, QStringLiteral("Mira"), QStringLiteral("Nieuw"), 1600);
    {
        TWijzigIntSpelerForm e(p, s.diensten, 7);
        schermen.Bewaar(e, QStringLiteral("editor-nieuw"));
    }
    TIntSpelerWijzigenForm lijst(p, s.diensten);
    lijst.resize(1100, 420);
    schermen.Bewaar(lijst, QStringLiteral("spelerslijst"));
    TIntSpelergegevensForm overzicht(p, s.diensten, 1);
    schermen.Bewaar(overzicht, QStringLiteral("overzicht"));
    TToevoegenAanGroepForm toevoegen(p, s.diensten);
    schermen.Bewaar(toevoegen, QStringLiteral("toevoegen"));
    TCopyRatingForm kopie(p, s.diensten);
    schermen.Bewaar(kopie, QStringLiteral("kopieerrating"));

    // Set before the printer is built, since it receives these settings in its constructor.
    p.AlgemeneGegevens.LetterGrootte = 10;
    p.AlgemeneGegevens.LetterGrootteKop = 14;
    p.AlgemeneGegevens.AantalRegels = 60;
    p.AlgemeneGegevens.AantalRegelsPerGroep = 5;
    p.AlgemeneGegevens.PrintLijstFontName = QStringLiteral("DejaVu Sans");
    p.AlgemeneGegevens.PrintLijstKopFontName = QStringLiteral("DejaVu Sans");
    const listkit::ListPrinter printer(lijst.Beschrijving(), p.AlgemeneGegevens, PaginaKop(LijstOmgeving::Van(p)));
    const listkit::PrintLayout& l = printer.layout();
    // The layout's paper size is used directly as pixels, so one layout unit is one pixel in the
    // picture.
    QImage beeld(l.paperWidth, l.paperHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the paper has to be painted first.
    beeld.fill(Qt::white);
    QPainter painter(&beeld);
    painter.translate(l.margin, l.margin);
    printer.paintPage(painter, 0);
    // The painter must let go of the image before it is saved.
    painter.end();
    std::printf("%s\n", beeld.save((argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/screens")) + QStringLiteral("/spelerslijst-print.png")) ? "saved print" : "FAILED print");
    return 0;
}
