// The club data dialog.
#include "clubgegevensform.h"

#include "werkbalkiconen.h"

#include "app/core/clubgegevens.h"
#include "app/core/diensten.h"
#include "app/core/helponderwerpen.h"
#include "app/core/programma.h"
#include "app/ui/kit/formteksten.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace club {

namespace {

// One row per edit, top to bottom: its number, design label, width in design pixels and the
// length of its field.
struct Regel {
    // The index into Label and Edit and the number in the object names, not the position on the
    // form: number 7 stands in the second row.
    int nummer;
    const char* label;
    int breedte;
    int lengte;
};
// The order here decides both the rows from top to bottom and the tab order.
constexpr Regel regels[] = {
    {1, "Naam club/vereniging: ", 230, 50},
    {7, "Verkorte clubnaam:", 120, 20},
    {8, "Bondsnummer:", 60, 11},
    {2, "Speellokaal: ", 230, 50},
    {3, "Adres:", 230, 50},
    {4, "Postcode: ", 60, 7},
    {5, "Plaats:", 230, 50},
    {6, "Telefoon:", 120, 11},
};

} // namespace

// The order at the end matters. FormCreate puts the texts of the chosen language on the labels,
// and Schik then measures those labels; the other way round the widths would be those of the
// design texts.
TClubgegevensForm::TClubgegevensForm(Programma& p, Diensten& d, QWidget* parent)
    : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("ClubgegevensForm"));
    setWindowTitle(QStringLiteral("Clubgegevens"));
    // Sizes are designed for 96 dots per inch. At 120 the factor is 1.25, so a button of 34 pixels
    // becomes 43.
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int pixels) { return qRound(pixels * schaal); };

    auto knop = [this, &S](const QString& naam, QStyle::StandardPixmap icoon, const QString& hint, int x) {
        auto* b = new QPushButton(this);
        b->setObjectName(naam);
        b->setIcon(style()->standardIcon(icoon));
        b->setToolTip(hint);
        b->setGeometry(S(x), S(6), S(34), S(30));
        // Otherwise a button that gets the focus would take over the Enter key from BitBtn1, the
        // default button.
        b->setAutoDefault(false);
        return b;
    };
    BitBtn1 = knop(QStringLiteral("BitBtn1"), QStyle::SP_DialogSaveButton, QStringLiteral("Sla op en sluit af"), 8);
    BitBtn2 = knop(QStringLiteral("BitBtn2"), QStyle::SP_DialogHelpButton, QStringLiteral("Help"), 46);
    // Replaces the standard icon that `knop` has just set.
    BitBtn2->setIcon(WerkbalkIcoon(11));
    BitBtn3 = knop(QStringLiteral("BitBtn3"), QStyle::SP_DialogCancelButton, QStringLiteral("Annuleer"), 84);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TClubgegevensForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TClubgegevensForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TClubgegevensForm::BitBtn3Click);

    // The tab chain runs on from the last button into the first edit.
    QWidget* vorige = BitBtn3;
    for (const Regel& r : regels) {
        auto* l = new QLabel(QString::fromUtf8(r.label), this);
        l->setObjectName(QStringLiteral("Label%1").arg(r.nummer));
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(r.nummer));
        e->setMaxLength(r.lengte);
        l->setBuddy(e);
        Label[size_t(r.nummer)] = l;
        Edit[size_t(r.nummer)] = e;
        setTabOrder(vorige, e);
        vorige = e;
    }
    FormCreate();
    Schik();
}

void TClubgegevensForm::Schik()
{
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int pixels) { return qRound(pixels * schaal); };
    // The labels are 130 pixels wide as designed, wider when a label's text in this language and
    // font would not fit.
    int labelBreedte = S(130);
    for (const Regel& r : regels)
        labelBreedte = std::max(labelBreedte, Label[size_t(r.nummer)]->sizeHint().width());
    int rechts = 0;
    // Eight rows of 40 starting at 52 put the last one at 332, ending at 356 within the fixed
    // height of 385. A ninth row would end at 396, so the height has to grow with it.
    int y = 52;
    for (const Regel& r : regels) {
        QLabel* l = Label[size_t(r.nummer)];
        l->setGeometry(S(10), S(y), labelBreedte, S(24));
        // QRect's right() is the last pixel inside the rectangle, hence the 1; the 3 is the gap.
        // At 96 dots per inch a label of 130 at 10 ends at 139 and its edit starts at 143.
        Edit[size_t(r.nummer)]->setGeometry(l->geometry().right() + 1 + 3, S(y), S(r.breedte), S(24));
        rechts = std::max(rechts, Edit[size_t(r.nummer)]->geometry().right() + 1);
        y += 40;
    }
    // Only the width follows the labels. Without widened labels the longest edits end at 373, so
    // the minimum of 430 decides.
    setFixedSize(std::max(S(430), rechts + S(10)), S(385));
}

void TClubgegevensForm::FormCreate()
{
    LeesObjectTekst(p_, 1, 2, 1, 0, this);
    const TClubgeg& c = p_.Clubgegevens;
    Edit[1]->setText(c.Clubnaam);
    Edit[7]->setText(c.ClubnaamKort);
    Edit[8]->setText(QString::number(c.Bondsnummer));
    Edit[2]->setText(c.Lokaal);
    Edit[3]->setText(c.Adres);
    Edit[4]->setText(c.Postcode);
    Edit[5]->setText(c.Plaats);
    Edit[6]->setText(c.Telefoon);
    // Filling the edits is no change of the user's.
    for (QLineEdit* e : Edit)
        if (e)
            e->setModified(false);
}

void TClubgegevensForm::BitBtn1Click()
{
    // No value means the user left the field alone, which differs from an empty string: that is a
    // field the user cleared.
    auto gewijzigd = [this](int nr) -> std::optional<QString> {
        return Edit[size_t(nr)]->isModified() ? std::optional<QString>(Edit[size_t(nr)]->text()) : std::nullopt;
    };
    ClubgegevensInvoer invoer;
    invoer.Clubnaam = gewijzigd(1);
    invoer.ClubnaamKort = gewijzigd(7);
    invoer.Bondsnummer = gewijzigd(8);
    invoer.Lokaal = gewijzigd(2);
    invoer.Adres = gewijzigd(3);
    invoer.Postcode = gewijzigd(4);
    invoer.Plaats = gewijzigd(5);
    invoer.Telefoon = gewijzigd(6);

    ClubgegevensOpslag uitkomst;
    try {
        uitkomst = SlaClubgegevensOp(p_, invoer);
    } catch (const db::DbError& e) {
        // Nothing was stored; the user keeps the dialog and the input to try again.
        p_.ui.message(MessageKind::Error, p_.Bericht(1, 2, 1, 0, 3).replace(QLatin1String("%1"), e.message()));
        // The edits keep their modified marks, so a second click sends the same input again.
        return;
    }
    if (!uitkomst.Sluiten) {
        // Only the Bondsnummer is put back, to the text the storing step returned. With its mark
        // cleared it is not sent again unless the user changes it, while the other edits keep
        // their text and marks.
        Edit[8]->setText(uitkomst.Bondsnummer);
        Edit[8]->setModified(false);
        Edit[8]->setFocus();
        return;
    }
    if (uitkomst.TitelVernieuwen)
        d_.Titel();
    accept();
}

void TClubgegevensForm::BitBtn2Click()
{
    d_.ToonHelp(HelpBestandsnaam(HelpOnderwerp::Clubgegevens));
}

// Input lives only in the edits until BitBtn1Click, so closing here discards it without anything
// to undo.
void TClubgegevensForm::BitBtn3Click()
{
    reject();
}

} // namespace club
