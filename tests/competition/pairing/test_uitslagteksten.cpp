// Result texts of a win, draw and loss by scoring system, edition and boards.
#include "competition/pairing/uitslagteksten.h"
#include "pairingtest.h"

using namespace club;
using namespace club::pairing;

// Runs a table of settings through BepaalBordPunten and compares the texts it gives for a win, a
// draw and a loss. Each row fills a new group record, so no setting carries over from the row
// before. A draw worth 0.75 puts all three texts in one decimal (0.8-0.8), and a win on four
// boards reads 4.0 in chess but 8 in draughts.
TEST(UitslagTeksten, ByScoringSystemEditionAndBoards)
{
    struct Geval {
        int systeem;
        double w, d, l;
        int borden;
        TProgramma editie;
        int remisePresentatie;
        const char* winst;
        const char* remise;
        const char* verlies;
    } gevallen[] = {
        {1, 2, 1, 0, 1, TProgramma::Schaken, 0, "2-0", "1-1", "0-2"},
        {1, 1, 0.5, 0, 1, TProgramma::Schaken, 0, "1-0", "½-½", "0-1"},
        {2, 3, 1.5, 0, 1, TProgramma::Schaken, 0, "3-0", "1½-1½", "0-3"},
        {1, 1.5, 0.75, 0, 1, TProgramma::Schaken, 0, "1.5-0.0", "0.8-0.8", "0.0-1.5"},
        {0, 0, 0, 0, 4, TProgramma::Schaken, 0, "4.0 - 0.0", "2.0 - 2.0", "0.0 - 4.0"},
        {0, 0, 0, 0, 4, TProgramma::Dammen, 0, "8 - 0", "4 - 4", "0 - 8"},
        {0, 0, 0, 0, 1, TProgramma::Dammen, 0, "2-0", "1-1", "0-2"},
        {0, 0, 0, 0, 1, TProgramma::Schaken, 0, "1-0", "w11", "0-1"},
        {3, 0, 0, 0, 1, TProgramma::Schaken, 1, "1-0", "w111", "0-1"},
    };
    for (const Geval& c : gevallen) {
        TGroepgegRij g;
        g.PuntenSysteem = c.systeem;
        g.PuntenWinstKeizer = c.w;
        g.PuntenRemiseKeizer = c.d;
        g.PuntenVerliesKeizer = c.l;
        g.AantalBordenPerpartij = c.borden;
        g.RemisePresentatie = c.remisePresentatie;
        // The lookup answers with the message's number, so w11 and w111 in the table tell which
        // text was chosen, whatever the language.
        const UitslagTeksten t = BepaalBordPunten(g, c.editie, [](tekst::Bericht b) { return QStringLiteral("w%1").arg(b.VolgNr()); });
        EXPECT_EQ(t.Winst.toStdString(), c.winst);
        EXPECT_EQ(t.Remise.toStdString(), c.remise);
        EXPECT_EQ(t.Verlies.toStdString(), c.verlies);
    }
}
