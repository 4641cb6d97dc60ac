// The cycle names dialog.
#include "cyclusnaamform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "seasons/jaargegsessie.h"
#include "platform/utils.h"
#include "seasons/afwezigheid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

TCyclusnaamForm::TCyclusnaamForm(Programma& p, Diensten& d, QWidget* parent, JaargegSessie* sessie,
                                 std::optional<int> aantalCycli)
    : QDialog(parent), p_(p), d_(d), s_(p, sessie)
{
    setObjectName(QStringLiteral("CyclusnaamForm"));
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(20), S(12), S(20), S(10));
    MyListView1 = new TMyListView(this);
    MyListView1->setObjectName(QStringLiteral("MyListView1"));
    MyListView1->setColumnCount(2);
    MyListView1->setHeaderLabels({QStringLiteral("Cyclus"), QStringLiteral("Naam")});
    MyListView1->setRootIsDecorated(false);
    MyListView1->setColumnWidth(0, S(50));
    MyListView1->setColumnWidth(1, S(250));
    MyListView1->setMinimumWidth(S(50 + 250 + 24));
    v->addWidget(MyListView1, 1);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("Cyclusnaam:"));
    v->addWidget(Label1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label1->setBuddy(Edit1);
    v->addWidget(Edit1);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* paneel = new QHBoxLayout(Panel1);
    paneel->setContentsMargins(0, S(8), 0, 0);
    auto knop = [this](int nr, QStyle::StandardPixmap plaatje) {
        auto* b = new QPushButton(Panel1);
        b->setObjectName(QStringLiteral("BitBtn%1").arg(nr));
        b->setIcon(StandaardIcoon(this, plaatje));
        b->setAutoDefault(false);
        return b;
    };
    BitBtn2 = knop(2, QStyle::SP_DialogHelpButton);
    BitBtn2->setIcon(HelpIcoon());
    BitBtn1 = knop(1, QStyle::SP_DialogSaveButton);
    BitBtn3 = knop(3, QStyle::SP_DialogCancelButton);
    paneel->addWidget(BitBtn2);
    paneel->addStretch(1);
    paneel->addWidget(BitBtn1);
    paneel->addWidget(BitBtn3);
    v->addWidget(Panel1);

    LeesObjectTekst(p, 1, 3, 1, 7, this);
    const int groep = p.sel.HuidigeGroep;
    const QString naam = s_->Competities().Gegevens[groep].CompetitieNaam;
    setWindowTitle(windowTitle() + QLatin1Char(' ')
                   + (naam.isEmpty() ? p.Woord(7) + QLatin1Char(' ') + QString::number(groep) : naam)
                   + QLatin1Char(' ') + p.Seizoen());

    const int aantal = aantalCycli.value_or(s_->Competities().Gegevens[groep].AantalCycli);
    const QStringList namen = s_->LeesSeizoen(LeesCyclusnamen, groep, aantal).value_or(QStringList{});
    for (int c = 0; c < namen.size(); ++c)
        new QTreeWidgetItem(MyListView1, {QString::number(c + 1), namen[c]});
    bijOpenen_ = Namen();
    velden_ = std::make_unique<Veldbesturing<Cyclusnaam>>(
        *this, std::vector<Besturingsregel<Cyclusnaam>>{Bestuur<&Cyclusnaam::CyclusNaam>("Edit1")});
    velden_->Beperk(p.Formaatinstellingen, [this](const Field<Cyclusnaam>& f, const QString& getypt) {
        MeldWeigering(f, getypt, JaargegRegels(s_->Kern()));
    });
    connect(MyListView1, &QTreeWidget::currentItemChanged, this, &TCyclusnaamForm::ToonNaam);
    connect(Edit1, &QLineEdit::textEdited, this, &TCyclusnaamForm::NeemNaamOver);
    if (MyListView1->topLevelItemCount() > 0)
        MyListView1->setCurrentItem(MyListView1->topLevelItem(0));
    MyListView1->StartSearch();
    MyListView1->SetStartPos(1, 1);

    connect(BitBtn1, &QPushButton::clicked, this, &TCyclusnaamForm::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TCyclusnaamForm::reject);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { d_.ToonHelp(HelpBestandsnaam(HelpOnderwerp::Cyclusnamen)); });
}

void TCyclusnaamForm::ToonNaam(const QTreeWidgetItem* cyclus)
{
    VeldInvoer<Cyclusnaam> in;
    in.Vul(Cyclusnaam{cyclus ? cyclus->text(1) : QString()});
    velden_->Toon(in);
}

// What is typed is the chosen cycle's name at once.
void TCyclusnaamForm::NeemNaamOver()
{
    QTreeWidgetItem* cyclus = MyListView1->currentItem();
    if (!cyclus)
        return;
    VeldInvoer<Cyclusnaam> in;
    in.Vul(Cyclusnaam{});
    velden_->Lees(in);
    cyclus->setText(1, in.Tekst<&Cyclusnaam::CyclusNaam>().tekst);
}

QStringList TCyclusnaamForm::Namen() const
{
    QStringList namen;
    for (int i = 0; i < MyListView1->topLevelItemCount(); ++i)
        namen << MyListView1->topLevelItem(i)->text(1);
    return namen;
}

bool TCyclusnaamForm::Opslaan()
{
    if (!SlaCyclusnamenOp(*s_, p_.sel.HuidigeGroep, Namen()) || !s_.Bewaar())
        return false;
    bijOpenen_ = Namen();
    return true;
}

void TCyclusnaamForm::BitBtn1Click()
{
    if (Opslaan())
        accept();
}

void TCyclusnaamForm::reject()
{
    SluitMetVraag(*this, p_.ui, Gewijzigd(), p_.Bericht(1, 3, 1, 7, 2), [this] { return Opslaan(); });
}

} // namespace club

#include "moc_cyclusnaamform.cpp"
