// The version dialog. It ends with Accepted only when the download page was opened: the main
// window then closes the program so that the new version can be installed.
#include "versieform.h"


#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "program/shell/versiecontrole.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace club {

TVersieForm::TVersieForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("VersieForm"));
    setWindowTitle(QStringLiteral("Controleer de versie"));

    using benoemd::Knop;
    BitBtn3 = Knop(this, 3, QStyle::SP_BrowserReload, QStringLiteral("Controleer uw versienummer"));
    BitBtn4 = Knop(this, 4, QStyle::SP_ArrowDown, QStringLiteral("Download de nieuwe versie"));
    BitBtn1 = Knop(this, 1, QStyle::SP_DialogCancelButton, QStringLiteral("Annuleer"));
    BitBtn2 = Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    BitBtn3->setDefault(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setMinimumHeight(60);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(BitBtn3);
    knoppen->addWidget(BitBtn4);
    knoppen->addStretch(1);
    knoppen->addWidget(BitBtn2);
    knoppen->addWidget(BitBtn1);
    auto* vak = new QVBoxLayout(this);
    vak->addWidget(Label1, 1);
    vak->addLayout(knoppen);
    setMinimumWidth(qRound(460 * logicalDpiX() / 96.0));

    connect(BitBtn1, &QPushButton::clicked, this, &TVersieForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TVersieForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TVersieForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TVersieForm::BitBtn4Click);

    LeesObjectTekst(p_, 7, 3, 1, 0, this);
    BitBtn4->hide();
}

void TVersieForm::BitBtn3Click()
{
    Label1->clear();
    const VersieControleUitkomst u = ControleerVersie(p_);
    if (u.Melding != 0) {
        Formberichten(p_, {7, 3, 1, 0}).Meld(MessageKind::Error, u.Melding);
        return;
    }
    Label1->setText(u.Resultaat);
    BitBtn4->setVisible(u.DownloadTonen);
}

void TVersieForm::BitBtn4Click()
{
    // Closing the program only makes sense when the browser really got the download page.
    const QString pagina = DownloadPagina(p_);
    if (pagina.isEmpty() || !QDesktopServices::openUrl(QUrl(pagina))) {
        Formberichten(p_, {7, 3, 1, 0}).Meld(MessageKind::Error, 9);
        return;
    }
    accept();
}

void TVersieForm::BitBtn1Click()
{
    reject();
}

void TVersieForm::BitBtn2Click()
{
    ToonHelp(d_, HelpOnderwerp::Versiecontrole);
}

} // namespace club

#include "moc_versieform.cpp"
