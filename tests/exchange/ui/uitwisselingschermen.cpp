// Pictures of the member and financial exchange dialogs in both languages, to look at (not a test).
#include "algemeenhulp.h"
#include "beschadigd.h"

#include "exchange/financieel/ui/financieeldialogen.h"
#include "clubbouwer.h"
#include "exchange/members/ui/koppelledenform.h"
#include "exchange/members/ui/ledenuitwisselingforms.h"
#include "schermafdruk.h"

#include "exchange/engine/conventies.h"
#include "exchange/financieel/engine/financieeldocument.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

using namespace club;
using namespace club::test;

namespace {

// What the import dialog tells the user of a file it refuses, drawn as the program's message box draws it.
void BewaarMelding(const Schermafdrukken& schermen, AlgemeenOmgeving& o, const QString& naam)
{
    const QStringList meldingen = o.neemMeldingen();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tesmar"), meldingen.value(0), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    schermen.Bewaar(box, naam);
}

void Schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(inhoud);
}

// A member file of `jaar` whose one member's surname runs over two lines, as another program wrote it.
QByteArray GebrokenLedenbestand(int jaar)
{
    uitwisseling::leden::LedenDocument d;
    d.Jaar = jaar;
    uitwisseling::leden::SpelerRecord s;
    s.Lidnummer = 7;
    s.Spelernummer = 7;
    s.Naam = QStringLiteral("Vries");
    d.spelers.push_back(s);
    return uitwisseling::NaarBestand(uitwisseling::leden::TagRegels(d)).replace("<Naam>Vries</Naam>", "<Naam>Vr\r\nies</Naam>");
}

// A financial file of `jaar` whose booking's description is longer than the books hold.
QByteArray LangeOmschrijving(int jaar)
{
    uitwisseling::financieel::Document d;
    d.jaar = jaar;
    d.taal = 1;
    uitwisseling::financieel::Boeking b;
    b.Dagboeknummer = 1;
    b.Boekstuknummer = 1;
    b.Regelnummer = 1;
    b.Omschrijving = QStringLiteral("Huur zaal, september tot en met december 2024");
    d.boekingen.push_back(b);
    uitwisseling::leden::LedenDocument leden;
    leden.Jaar = jaar;
    return uitwisseling::NaarBestand(uitwisseling::leden::TagRegels(leden) + uitwisseling::financieel::SchrijfTag(d));
}

// A financial file of `jaar` in the fixed-column form whose two ledger accounts run together on one line (the line
// end between them lost).
QByteArray TweeRekeningenOpEenRegel(int jaar)
{
    uitwisseling::financieel::Document d;
    d.jaar = jaar;
    d.taal = 1;
    for (const auto& [nummer, naam] : {std::pair{4050, "Zaalhuur"}, std::pair{4060, "Kantine"}}) {
        uitwisseling::financieel::Rekening r;
        r.Rekeningnummer = nummer;
        r.Soort = 1;
        r.Omschrijving = QString::fromLatin1(naam);
        d.rekeningen.push_back(r);
    }
    uitwisseling::leden::LedenDocument leden;
    leden.Jaar = jaar;
    const QByteArray bestand = uitwisseling::NaarBestand(uitwisseling::leden::VasteRegels(leden) + uitwisseling::financieel::SchrijfVast(d));
    return beschadigd::Samengevoegd(bestand, beschadigd::RegelMet(bestand, "4050 "));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        const QString t = taal == TaalNederlands ? QStringLiteral("nl") : QStringLiteral("en");
        TExportLedenForm uit(*o.p, o.d);
        schermen.Bewaar(uit, QStringLiteral("ExportLeden_") + t);
        TImportLedenForm in(*o.p, o.d);
        schermen.Bewaar(in, QStringLiteral("ImportLeden_") + t);
        TExportFinancieelForm finUit(*o.p, o.d);
        schermen.Bewaar(finUit, QStringLiteral("ExportFinancieel_") + t);
        TImportFinancieelForm finIn(*o.p, o.d);
        schermen.Bewaar(finIn, QStringLiteral("ImportFinancieel_") + t);
        ClubBouwer b(o.p->db, o.p->sel.HuidigJaar);
        NieuwePersoon karel{-5, QStringLiteral("Karel-Jan"), QStringLiteral("Voorlopig")};
        karel.voorvoegsel = QStringLiteral("van der");
        b.persoon(karel).lid(NieuwLid{-1, -5});
        b.persoon({-6, QStringLiteral("\u00c9mile"), QStringLiteral("\u00d6zt\u00fcrk")}).lid(NieuwLid{-2, -6});
        b.speler(10, QStringLiteral("Eva"), QStringLiteral("Eerste")).speler(11, QStringLiteral("Tom"), QStringLiteral("Tweede"));
        TKoppelLedenForm koppel(*o.p, o.d, o.p->sel.HuidigJaar, {10, 11});
        schermen.Bewaar(koppel, QStringLiteral("KoppelLeden_") + t);

        // Files the import dialogs refuse, with the line and the field, rather than store a value cut.
        o.neemMeldingen();
        const QString pad = o.dir.filePath(QStringLiteral("Leden.exp"));
        Schrijf(pad, GebrokenLedenbestand(o.p->sel.HuidigJaar));
        in.Importeer(pad);
        BewaarMelding(schermen, o, QStringLiteral("ImportLedenWaardeOverTweeRegels_") + t);
        Schrijf(pad, QByteArray());
        in.Importeer(pad);
        BewaarMelding(schermen, o, QStringLiteral("ImportLedenLeeg_") + t);
        Schrijf(pad, LangeOmschrijving(o.p->sel.HuidigJaar));
        finIn.Importeer(pad);
        BewaarMelding(schermen, o, QStringLiteral("ImportFinancieelTeLang_") + t);
        Schrijf(pad, TweeRekeningenOpEenRegel(o.p->sel.HuidigJaar));
        finIn.Importeer(pad);
        BewaarMelding(schermen, o, QStringLiteral("ImportFinancieelTweeRegelsInEen_") + t);
    }
    return 0;
}
