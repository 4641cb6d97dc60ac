// The federation's rating import.
#include "ratingimportform.h"

#include "bondsbestandenui.h"
#include "exchange/bond/bondsimport.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/opslaanform.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace club {

namespace {
constexpr Berichtenblok RatingBlok{1, bondsbestand::RatingMenu, bondsbestand::RatingSub, 0};
} // namespace

TImportKNSBRatingForm::TImportKNSBRatingForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    using namespace bondsbestand;
    setObjectName(QStringLiteral("ImportKNSBRatingForm"));
    const double schaal = logicalDpiX() / 96.0;
    auto* v = new QVBoxLayout(this);
    for (int nr = 1; nr <= 3; ++nr) {
        QLabel* l = benoemd::Label(this, nr, QString());
        l->setWordWrap(true);
        v->addWidget(l);
    }
    v->addWidget(benoemd::Label(this, 4, QString()));
    CheckListBox1 = new TCheckListBox(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setMinimumWidth(qRound(300 * schaal));
    v->addWidget(CheckListBox1);
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    v->addWidget(CheckBox1);
    Knoppenrij(*this, v, BitBtn1, QStringLiteral("Sla op en sluit af"), BitBtn2, BitBtn3, QStringLiteral("Annuleer"));
    connect(BitBtn1, &QPushButton::clicked, this, &TImportKNSBRatingForm::BitBtn1Click);
    HelpBij(BitBtn2, d_, HelpOnderwerp::BondsRatingImport);
    KiesBestand = [this](const QString& start, const QString& filter) {
        return QFileDialog::getOpenFileName(this, QString(), start, filter);
    };
    LeesObjectTekst(p_, 1, RatingMenu, RatingSub, 0, this);
    // The competitions after the texts: the list's text row carries its hint alone.
    const BondsOmgeving o = BondsVan(p_);
    for (int g = 1; g <= o.AantalGroepen(); ++g)
        CheckListBox1->addCheckItem(QStringLiteral("%1. %2").arg(g).arg(p_.Competitiegegevens.Gegevens[g].CompetitieNaam), true);
    CheckListBox1->ToonRegels(8);
    PlatteTekst(this);
    setMinimumWidth(qRound(420 * schaal));
}

bool TImportKNSBRatingForm::Importeer(const QString& pad)
{
    using namespace bondsbestand;
    const Formberichten bericht(p_, RatingBlok);
    BondsOmgeving o = BondsVan(p_);
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) {
        p_.ui.message(MessageKind::Error, Formberichten(p_, {1, LedenMenu, LedenSub, 0})(14).arg(pad));
        return false;
    }
    if (!bericht.Bevestigd(MessageKind::Information, 1))
        return false;
    RatingUitkomst gelezen;
    {
        BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
        p_.ui.status(p_.teksten.LeesStatusBarTekst(p_.sel.HuidigeTaal, 1, RatingMenu, RatingSub, 0, 1));
        gelezen = LeesRatingbestand(pad, Tekst(f.readAll()));
    }
    if (gelezen.fout) {
        p_.ui.message(MessageKind::Error, Foutmelding(o, RatingMenu, RatingSub, *gelezen.fout));
        return false;
    }
    RatingKeuze keuze;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->Checked(i))
            keuze.competities.push_back(i + 1);
    keuze.startratingsLeeg = CheckBox1->isChecked();
    const std::optional<RatingUitkomstDb> u = ImporteerRatings(o, gelezen.ratings, keuze);
    if (!u)
        return false;
    bericht.Meld(MessageKind::Information, 4, QString::number(u->gerate));
    d_.SorterenIntern();
    return true;
}

void TImportKNSBRatingForm::BitBtn1Click()
{
    const QString pad = KiesBestand(OpslaanMap(p_, SoortBestand::Export), QStringLiteral("Text files (*.TXT *.CSV *.txt *.csv)"));
    if (pad.isEmpty())
        return;
    OnthoudMap(p_, SoortBestand::Export, pad);
    if (Importeer(pad))
        accept();
}

} // namespace club

#include "moc_ratingimportform.cpp"
