// The frame of the exchange dialogs: its texts in both languages for every dialog that uses it, the
// season steps with their messages, the proposed file name, and the program's season left alone.
#include "algemeenhulp.h"

#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "exchange/members/ui/ledenuitwisselingforms.h"
#include "exchange/ui/uitwisselingform.h"
#include "program/shell/seizoenstart.h"
#include "seasons/seizoen.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace club::test {

namespace {

class ProefForm : public TUitwisselingForm {
public:
    ProefForm(Programma& p, Diensten& d, const UitwisselingsDialoog& s) : TUitwisselingForm(p, d, s, nullptr) {}
    int uitgevoerd = 0;

protected:
    void Uitvoeren() override { ++uitgevoerd; }
};

void MaakSeizoen(Programma& p, int jaar)
{
    const int oud = p.sel.HuidigJaar;
    p.sel.HuidigJaar = jaar;
    CreateJaarGegevens(SeizoenOmgevingVan(p), p.sel);
    p.sel.HuidigJaar = oud;
}

void Toets(QWidget& w, Qt::Key toets)
{
    QKeyEvent e(QEvent::KeyPress, toets, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

const UitwisselingsDialoog* const Alle[] = {
    &uitwisselingsdialogen::ExportLeden,  &uitwisselingsdialogen::ExportIntern, &uitwisselingsdialogen::ExportExtern,
    &uitwisselingsdialogen::ExportFinancieel, &uitwisselingsdialogen::ImportLeden, &uitwisselingsdialogen::ImportIntern,
    &uitwisselingsdialogen::ImportExtern, &uitwisselingsdialogen::ImportFinancieel};

} // namespace

TEST(UitwisselingForm, TekstenInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        for (const UitwisselingsDialoog* s : Alle) {
            SCOPED_TRACE(s->naam);
            ProefForm f(*o.p, o.d, *s);
            const Berichtenblok b = s->blok;
            EXPECT_EQ(LeesObjectTekst(*o.p, b.hmnu, b.mnu, b.smnu, b.prog, &f), 0);
            auto tekst = [&](int soort, int nr) { return o.p->teksten.Lees(taal, b.hmnu, b.mnu, b.smnu, b.prog, soort, nr); };
            EXPECT_FALSE(f.windowTitle().isEmpty());
            EXPECT_EQ(f.windowTitle(), tekst(7, 0).Tekst);
            EXPECT_EQ(f.GroupBox1->title(), tekst(2, 1).Tekst);
            EXPECT_EQ(f.BitBtn1->text(), tekst(5, 1).Tekst);
            EXPECT_FALSE(f.BitBtn4->toolTip().isEmpty());
            EXPECT_EQ(f.ProgressBar1 != nullptr, s->importeren);
            EXPECT_FALSE(o.p->Bericht(b.hmnu, b.mnu, b.smnu, b.prog, s->geenSeizoen).isEmpty());
            EXPECT_FALSE(o.p->Bericht(b.hmnu, b.mnu, b.smnu, b.prog, s->buitenBereik).isEmpty());
        }
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

TEST(UitwisselingForm, SeizoenKiezenLaatHetHuidigeSeizoen)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const int huidig = p.sel.HuidigJaar;
    MaakSeizoen(p, huidig - 1);
    ProefForm f(p, o.d, uitwisselingsdialogen::ImportLeden);
    EXPECT_EQ(f.Jaar(), huidig);
    EXPECT_EQ(f.VoorgesteldeNaam(), QStringLiteral("Leden%1.exp").arg(huidig % 100, 2, 10, QLatin1Char('0')));

    // The newest season has no next one: the dialog's message, the choice stays.
    Toets(f, Qt::Key_F2);
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].first, MessageKind::Error);
    EXPECT_EQ(o.ui.messages[0].second, p.Bericht(1, 6, 1, 0, 17));
    EXPECT_EQ(f.Jaar(), huidig);

    Toets(f, Qt::Key_F1);
    EXPECT_EQ(f.Jaar(), huidig - 1);
    EXPECT_EQ(f.MyComboBox1->currentData().toInt(), huidig - 1);
    Toets(f, Qt::Key_F1);
    EXPECT_EQ(o.ui.messages.size(), 2u);
    EXPECT_EQ(f.Jaar(), huidig - 1);
    // The program's season is not touched.
    EXPECT_EQ(p.sel.HuidigJaar, huidig);

    // A year outside 1980 to 2100 in the list.
    f.MyComboBox1->addItem(QStringLiteral("1975"), 1975);
    f.KiesItem(f.MyComboBox1->count() - 1);
    ASSERT_EQ(o.ui.messages.size(), 3u);
    EXPECT_EQ(o.ui.messages[2].second, p.Bericht(1, 6, 1, 0, 18));
    EXPECT_EQ(f.Jaar(), huidig - 1);

    f.KiesItem(f.MyComboBox1->findData(huidig));
    EXPECT_EQ(f.Jaar(), huidig);
    f.BitBtn1->click();
    EXPECT_EQ(f.uitgevoerd, 1);
}

// The member dialogs: the export hands its file to the save-and-send dialog, the import reads it back
// (after the question about the list layouts) and recalculates; a damaged file is refused with its line.
TEST(LedenUitwisselingForms, ExportEnImportInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("Leden.exp"));
        {
            TExportLedenForm uit(*o.p, o.d);
            uit.BiedExportAan = [&](const QString& bestand, const QString& naam) {
                EXPECT_EQ(naam, uit.VoorgesteldeNaam());
                ASSERT_TRUE(QFile::copy(bestand, pad));
            };
            uit.BitBtn1->click();
            EXPECT_EQ(uit.result(), QDialog::Accepted);
        }
        TImportLedenForm in(*o.p, o.d);
        in.KiesImportBestand = [&](const QString&, const QString&) { return pad; };
        o.ui.answers.push_back(Answer::No); // the list layouts stay as they are
        o.d.log.clear();
        in.BitBtn1->click();
        EXPECT_EQ(in.result(), QDialog::Accepted);
        EXPECT_TRUE(in.Uitkomst().Geslaagd());
        EXPECT_TRUE(o.d.log.contains(QStringLiteral("SorterenIntern")));
        EXPECT_TRUE(o.ui.messages.empty());

        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<Tesmar Leden>\r\n  <Algemeen>\r\n    <Jaar>twee</Jaar>\r\n  </Algemeen>\r\n</Tesmar Leden>\r\n");
        f.close();
        EXPECT_FALSE(in.Importeer(pad));
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_TRUE(o.ui.messages[0].second.startsWith(o.p->Bericht(1, 6, 1, 0, 1))) << o.ui.messages[0].second.toStdString();
        EXPECT_TRUE(o.ui.messages[0].second.contains(o.p->Bericht(1, 6, 1, 0, 21).arg(3).arg(QStringLiteral("Jaar"))));
    }
}

} // namespace club::test
