// The tournament report dialog.
#include "rapportform.h"

#include "bondsbestandenui.h"
#include "exchange/bond/toernooirapportexport.h"

#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace club {

namespace {
constexpr Berichtenblok RapportBlok{1, bondsbestand::RapportMenu, bondsbestand::RapportSub, 0};
} // namespace

TExportKNSBRatingForm::TExportKNSBRatingForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    using namespace bondsbestand;
    setObjectName(QStringLiteral("ExportKNSBRatingForm"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    MyComboBox1 = new TCompetitieKeuze(this);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    MyComboBox2 = new TMyComboBox(this);
    MyComboBox2->setObjectName(QStringLiteral("MyComboBox2"));
    MyComboBox3 = new TMyComboBox(this);
    MyComboBox3->setObjectName(QStringLiteral("MyComboBox3"));
    f->addRow(benoemd::Label(this, 1, QString(), MyComboBox1), MyComboBox1);
    f->addRow(benoemd::Label(this, 2, QString(), MyComboBox2), MyComboBox2);
    f->addRow(benoemd::Label(this, 3, QString(), MyComboBox3), MyComboBox3);
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
    for (int i = 0; i < 6; ++i) {
        *edits[i] = benoemd::Edit(this, i + 1);
        (*edits[i])->setMaxLength(80);
        f->addRow(benoemd::Label(this, i + 4, QString(), *edits[i]), *edits[i]);
    }
    v->addLayout(f);
    Knoppenrij(*this, v, BitBtn1, QStringLiteral("Sla op en sluit af"), BitBtn2, BitBtn3, QStringLiteral("Annuleer"));
    setMinimumWidth(qRound(460 * logicalDpiX() / 96.0));

    connect(BitBtn1, &QPushButton::clicked, this, &TExportKNSBRatingForm::BitBtn1Click);
    HelpBij(BitBtn2, d_, HelpOnderwerp::BondsRatingExport);
    Overdragen = OpslaanEnVersturen(p_, d_, this);

    LeesObjectTekst(p_, 1, RapportMenu, RapportSub, 0, this);
    PlatteTekst(this);
    const BondsOmgeving o = BondsVan(p_);
    const int groep = qBound(1, p_.sel.HuidigeGroep, qMax(1, o.AantalGroepen()));
    MyComboBox1->Vul(p_.Competitiegegevens, o.AantalGroepen(), groep);
    Edit2->setText(p_.Clubgegevens.Clubnaam);
    Edit3->setText(p_.Clubgegevens.Plaats);
    connect(MyComboBox1, &QComboBox::activated, this, [this](int i) {
        if (const std::optional<int> g = MyComboBox1->Groep(i))
            KiesCompetitie(*g);
    });
    connect(MyComboBox2, &QComboBox::activated, this, [this](int) {
        const int van = MyComboBox2->currentText().toInt();
        const int tm = MyComboBox3->currentText().toInt();
        VulRonden(van, qMax(van, tm), p_.Competitiegegevens.Gegevens[MyComboBox1->Groep().value_or(1)].LaatstIngevoerdeRonde);
    });
    if (o.AantalGroepen() > 0)
        KiesCompetitie(groep);
}

void TExportKNSBRatingForm::VulRonden(int van, int tm, int laatste)
{
    MyComboBox2->clear();
    MyComboBox3->clear();
    for (int r = 1; r <= laatste; ++r) {
        MyComboBox2->addItem(QString::number(r));
        if (r >= van)
            MyComboBox3->addItem(QString::number(r));
    }
    MyComboBox2->setCurrentIndex(MyComboBox2->findText(QString::number(van)));
    MyComboBox3->setCurrentIndex(MyComboBox3->findText(QString::number(tm)));
}

void TExportKNSBRatingForm::KiesCompetitie(int groep)
{
    MyComboBox1->Kies(groep);
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep];
    const bondsbestand::RondeBereik b = bondsbestand::VoorgesteldeRonden(c);
    VulRonden(b.van, b.tm, c.LaatstIngevoerdeRonde);
    Edit1->setText(c.CompetitieNaam);
    if (b.alGemeld)
        Formberichten(p_, RapportBlok).Meld(MessageKind::Warning, 14);
}

bool TExportKNSBRatingForm::Verstuur()
{
    using namespace bondsbestand;
    BondsOmgeving o = BondsVan(p_);
    RapportInvoer in;
    in.groep = MyComboBox1->Groep().value_or(0);
    in.van = MyComboBox2->currentText().toInt();
    in.tm = MyComboBox3->currentText().toInt();
    in.toernooi = Edit1->text();
    in.vereniging = Edit2->text();
    in.plaats = Edit3->text();
    in.tempo = Edit4->text();
    in.inzender = Edit5->text();
    in.email = Edit6->text();
    const std::optional<Rapport> r = MaakRapport(o, in);
    if (!r)
        return false;
    // The file goes to the save-and-send dialog through a scratch file in a private folder.
    if (!BiedAan(p_, RapportBestand(*r), RapportBestandsnaam(p_.Competitiegegevens.Gegevens[in.groep].CompetitieNaam, in.groep),
                 Overdragen, Formberichten(p_, RapportBlok)(17)))
        return false;
    return LegRapportVast(o, *r);
}

void TExportKNSBRatingForm::BitBtn1Click()
{
    if (Verstuur())
        accept();
}

} // namespace club

#include "moc_rapportform.cpp"
