// Pictures of the competition documents' dialogs in both languages, to look at (not a test), and of the
// federation team standings right after an external document was imported from the command line into a
// season that had none of its teams.
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "herberekenendediensten.h"
#include "naimport.h"

#include "exchange/competitie/ui/competitiedialogen.h"
#include "exchange/engine/conventies.h"
#include "federation/teamresults/ui/teamlijstforms.h"
#include "program/shell/opdrachtregel.h"
#include "schermafdruk.h"

#include <QApplication>

using namespace club;
using namespace club::test;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        const QString t = taal == TaalNederlands ? QStringLiteral("nl") : QStringLiteral("en");
        TExportInternForm exportIntern(p, o.d);
        schermen.Bewaar(exportIntern, QStringLiteral("ExportIntern_") + t);
        TImportExternForm importExtern(p, o.d);
        schermen.Bewaar(importExtern, QStringLiteral("ImportExtern_") + t);

        // Another club's federation season, exported, and taken in here from the command line.
        AlgemeenOmgeving bron(taal);
        const int jaar = p.sel.HuidigJaar;
        ClubBouwer(bron.p->db, jaar).spelers(4);
        naimport::VulBondsSeizoen(bron.p->db, jaar);
        DocumentSeizoen s;
        Selectie sel = bron.p->sel;
        if (!LaadDocumentSeizoen(bron.p->db, sel, s))
            return 1;
        const QString pad = o.dir.filePath(uitwisseling::BestandsNaam(uitwisseling::Soort::Extern, jaar));
        if (!ExporteerExtern(CompetitieDocumentOmgeving{Omgeving::Van(*bron.p), bron.p->AlgemeneGegevens, s.jaar, s.competities, s.poules,
                                                        s.clubteams},
                             pad))
            return 1;
        ClubBouwer(p.db, jaar).spelers(4);
        o.zetAlgemeen([](TAlgemeen& a) { a.Externecompetitie = false; });
        HerberekenendeDiensten d(p);
        o.ui.answers.push_back(Answer::Yes);
        if (!ImporteerVanOpdrachtregel(p, d, {pad}))
            return 1;
        TTeamRanglijstForm stand(p, d, nullptr);
        schermen.Bewaar(stand, QStringLiteral("TeamstandNaImport_") + t);
    }
    return 0;
}
