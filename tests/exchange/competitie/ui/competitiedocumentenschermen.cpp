// Pictures of the competition documents' dialogs in both languages, to look at (not a test), and of the
// federation team standings right after an external document was imported from the command line into a
// season that had none of its teams, with what the import told of the club team's captain it took into the register.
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
#include <QMessageBox>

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
        // The club team's captain is a person of the register but no member of the season.
        bron.p->db.exec(QStringLiteral("Insert Into Spelers (Spelernummer, Voornaam, Voorvoegsel, Naam) Values (40, 'Kees', 'de', 'Kapitein')"));
        bron.p->db.exec(QStringLiteral("Update ClubTeam Set TeamLeider = 40 Where Jaar = %1 And Team = 1").arg(jaar));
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
        o.zetAlgemeen([](TAlgemeen& a) {
            a.Externecompetitie = false;
            a.Ledenregistratie = false;
        });
        HerberekenendeDiensten d(p);
        o.ui.answers.push_back(Answer::Yes);
        o.neemMeldingen();
        if (!ImporteerVanOpdrachtregel(p, d, {pad}))
            return 1;
        QMessageBox melding(QMessageBox::Information, QStringLiteral("Tesmar"), o.neemMeldingen().join(QStringLiteral("\n\n")), QMessageBox::Ok);
        melding.setTextFormat(Qt::PlainText);
        schermen.Bewaar(melding, QStringLiteral("TeamleiderNaImport_") + t);
        TTeamRanglijstForm stand(p, d, nullptr);
        schermen.Bewaar(stand, QStringLiteral("TeamstandNaImport_") + t);
    }
    return 0;
}
