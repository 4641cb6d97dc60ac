// The club data dialog.
#include "clubgegevensform.h"


#include "program/shell/clubgegevens.h"
#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/omgeving.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/ui/kit/schaal.h"
#include "tekst/appdialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace club {

namespace {

// One row per edit, top to bottom: the field it edits, its number (Edit1, Label1), its design
// label and its width in design pixels. The one place where the dialog's controls meet the
// record's fields; what an edit may take comes from the field's description.
struct ClubgegevensRegel {
    const Field<TClubgeg>& veld;
    int nummer;
    const char* naam;
    const char* label;
    int breedte;
};
const std::vector<ClubgegevensRegel>& ClubgegevensRegels()
{
    static const std::vector<ClubgegevensRegel> regels{
        {fieldOf<&TClubgeg::Clubnaam>(), 1, "Edit1", "Naam club/vereniging: ", 230},
        {fieldOf<&TClubgeg::ClubnaamKort>(), 7, "Edit7", "Verkorte clubnaam:", 120},
        {fieldOf<&TClubgeg::Bondsnummer>(), 8, "Edit8", "Bondsnummer:", 60},
        {fieldOf<&TClubgeg::Lokaal>(), 2, "Edit2", "Speellokaal: ", 230},
        {fieldOf<&TClubgeg::Adres>(), 3, "Edit3", "Adres:", 230},
        {fieldOf<&TClubgeg::Postcode>(), 4, "Edit4", "Postcode: ", 60},
        {fieldOf<&TClubgeg::Plaats>(), 5, "Edit5", "Plaats:", 230},
        {fieldOf<&TClubgeg::Telefoon>(), 6, "Edit6", "Telefoon:", 120},
    };
    return regels;
}

std::vector<Besturingsregel<TClubgeg>> Besturingen()
{
    std::vector<Besturingsregel<TClubgeg>> tabel;
    for (const ClubgegevensRegel& r : ClubgegevensRegels())
        tabel.push_back({r.veld, r.naam});
    return tabel;
}

} // namespace

TClubgegevensForm::TClubgegevensForm(Programma& p, Diensten& d, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), sessie_(p), sluiter_(*this, p.ui, sessie_, p.Bericht(tekst::Clubgegevens::VraagOpslaan))
{
    sluiter_.VoorVraag([this] { sessie_.invoer = LeesInvoer(); }).Opslag([this] { return Opslaan(); });
    setObjectName(QStringLiteral("ClubgegevensForm"));
    setWindowTitle(QStringLiteral("Clubgegevens"));
    const Schaal S(*this);

    opslaanKnop = benoemd::Knop(this, 1, QStyle::SP_DialogSaveButton, QString(), QStringLiteral("Sla op en sluit af"));
    helpKnop = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton, QString(), QStringLiteral("Help"));
    annuleerKnop = benoemd::Knop(this, 3, QStyle::SP_DialogCancelButton, QString(), QStringLiteral("Annuleer"));
    // The buttons side by side at the top, each 34 by 30.
    int x = 8;
    for (QPushButton* b : {opslaanKnop, helpKnop, annuleerKnop}) {
        b->setGeometry(S(x), S(6), S(34), S(30));
        x += 38;
    }
    opslaanKnop->setDefault(true);
    connect(opslaanKnop, &QPushButton::clicked, this, &TClubgegevensForm::SlaOpEnSluit);
    connect(helpKnop, &QPushButton::clicked, this, &TClubgegevensForm::Help);
    sluiter_.VerbindAnnuleer(annuleerKnop);

    QWidget* vorige = annuleerKnop;
    for (const ClubgegevensRegel& r : ClubgegevensRegels()) {
        auto* l = new QLabel(QString::fromUtf8(r.label), this);
        l->setObjectName(QStringLiteral("Label%1").arg(r.nummer));
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(r.naam));
        l->setBuddy(e);
        Label[size_t(r.nummer)] = l;
        Edit[size_t(r.nummer)] = e;
        setTabOrder(vorige, e);
        vorige = e;
    }
    // Each box refuses as typed what its field cannot store and says so at once.
    velden_ = std::make_unique<Veldbesturing<TClubgeg>>(*this, Besturingen());
    velden_->Beperk(RegelsVan(Omgeving::Van(p_), false));
    FormCreate();
    Schik();
}

TClubgegevensForm::~TClubgegevensForm() = default;

void TClubgegevensForm::Schik()
{
    const Schaal S(*this);
    // The labels are 130 pixels wide as designed, wider when a label's text in this language and
    // font would not fit.
    int labelBreedte = S(130);
    for (const ClubgegevensRegel& r : ClubgegevensRegels())
        labelBreedte = std::max(labelBreedte, Label[size_t(r.nummer)]->sizeHint().width());
    int rechts = 0;
    int y = 52;
    for (const ClubgegevensRegel& r : ClubgegevensRegels()) {
        QLabel* l = Label[size_t(r.nummer)];
        l->setGeometry(S(10), S(y), labelBreedte, S(24));
        Edit[size_t(r.nummer)]->setGeometry(l->geometry().right() + 1 + 3, S(y), S(r.breedte), S(24));
        rechts = std::max(rechts, Edit[size_t(r.nummer)]->geometry().right() + 1);
        y += 40;
    }
    setFixedSize(std::max(S(430), rechts + S(10)), S(385));
}

void TClubgegevensForm::FormCreate()
{
    LeesObjectTekst(p_, tekst::Clubgegevens::plaats, this);
    sessie_.Annuleer();
    velden_->Toon(sessie_.invoer);
}

ClubgegevensInvoer TClubgegevensForm::LeesInvoer() const
{
    ClubgegevensInvoer in = sessie_.invoer;
    velden_->Lees(in);
    return in;
}

void TClubgegevensForm::SlaOpEnSluit()
{
    if (Opslaan())
        accept();
}

bool TClubgegevensForm::Opslaan()
{
    // A database failure stores nothing; the user keeps the dialog and the input to try again.
    sessie_.invoer = LeesInvoer();
    const bool opgeslagen = sessie_.Opslaan();
    if (!sessie_.Afloop())
        return false;
    const ClubgegevensOpslag uitkomst = *sessie_.Afloop();
    if (!uitkomst.Sluiten) {
        for (const ClubgegevensRegel& r : ClubgegevensRegels()) {
            if (&r.veld != uitkomst.Veld)
                continue;
            QLineEdit* e = Edit[size_t(r.nummer)];
            e->setText(uitkomst.Herstel);
            e->setModified(false);
            e->setFocus();
        }
        return false;
    }
    if (uitkomst.TitelVernieuwen)
        d_.Titel();
    return opgeslagen;
}

void TClubgegevensForm::Help()
{
    ToonHelp(d_, HelpOnderwerp::Clubgegevens);
}

} // namespace club

#include "moc_clubgegevensform.cpp"
