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
#include "app/ui/kit/schaal.h"
#include "tekst/appdialogs.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace club {

// Lets the user check for a newer version and open its download page. The constructor builds the
// window and ties each button to its handler. Controleer fetches the outcome and shows either an
// error message or a result text, and that outcome also decides whether the download button
// appears. Download ends the dialog as accepted once the page is handed to the browser, Annuleer
// ends it as rejected, and Help leaves it open.
TVersieForm::TVersieForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("VersieForm"));
    setWindowTitle(QStringLiteral("Controleer de versie"));

    using benoemd::Knop;
    controleerKnop = Knop(this, 3, QStyle::SP_BrowserReload, QStringLiteral("Controleer uw versienummer"));
    downloadKnop = Knop(this, 4, QStyle::SP_ArrowDown, QStringLiteral("Download de nieuwe versie"));
    annuleerKnop = Knop(this, 1, QStyle::SP_DialogCancelButton, QStringLiteral("Annuleer"));
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    controleerKnop->setDefault(true);

    uitkomstLabel = new QLabel(this);
    uitkomstLabel->setObjectName(QStringLiteral("Label1"));
    uitkomstLabel->setWordWrap(true);
    uitkomstLabel->setMinimumHeight(60);
    uitkomstLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    uitkomstLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(controleerKnop);
    knoppen->addWidget(downloadKnop);
    knoppen->addStretch(1);
    knoppen->addWidget(helpKnop);
    knoppen->addWidget(annuleerKnop);
    auto* vak = new QVBoxLayout(this);
    vak->addWidget(uitkomstLabel, 1);
    vak->addLayout(knoppen);
    setMinimumWidth(Schaal(*this)(460));

    connect(annuleerKnop, &QPushButton::clicked, this, &TVersieForm::Annuleer);
    connect(helpKnop, &QPushButton::clicked, this, &TVersieForm::Help);
    connect(controleerKnop, &QPushButton::clicked, this, &TVersieForm::Controleer);
    connect(downloadKnop, &QPushButton::clicked, this, &TVersieForm::Download);

    LeesObjectTekst(p_, tekst::Versiecontrole::plaats, this);
    // Hidden until a check says there is something to download; Controleer is the one place that
    // shows it.
    downloadKnop->hide();
}

void TVersieForm::Controleer()
{
    // The earlier result goes first, so a check that fails does not leave an old answer standing
    // beside its error message.
    uitkomstLabel->clear();
    const VersieControleUitkomst u = ControleerVersie(p_);
    // A set Melding means there is no result to show: the user gets the message and the label
    // stays empty.
    if (u.Melding) {
        p_.ui.message(MessageKind::Error, p_.Bericht(*u.Melding));
        return;
    }
    uitkomstLabel->setText(u.Resultaat);
    downloadKnop->setVisible(u.DownloadTonen);
}

void TVersieForm::Download()
{
    // Closing the program only makes sense when the browser really got the download page.
    const QString pagina = DownloadPagina(p_);
    // The empty test comes first, so the browser is not asked to open an empty address. openUrl
    // gives false when the desktop could not open it.
    if (pagina.isEmpty() || !QDesktopServices::openUrl(QUrl(pagina))) {
        // The dialog stays open after this message, so the user can try again or cancel.
        p_.ui.message(MessageKind::Error, p_.Bericht(tekst::Versiecontrole::DownloadpaginaNietGeopend));
        return;
    }
    accept();
}

void TVersieForm::Annuleer()
{
    reject();
}

void TVersieForm::Help()
{
    ToonHelp(d_, HelpOnderwerp::Versiecontrole);
}

} // namespace club

#include "moc_versieform.cpp"
