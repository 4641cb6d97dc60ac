// The member view.
#include "lidgegevensform.h"

#include "ledenui.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/schaal.h"
#include "tekst/memberlists.h"
#include "members/lidgegevens.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

namespace {

constexpr int AantalVelden = 17;
// Divides the 17 fields over two columns: nine in the first, eight in the second.
constexpr int RijenPerKolom = 9;

// The order is fixed by the label numbers: the text at place i becomes Label i+1 and its value
// Label i+18. Moving a text puts it beside another field's value.
const char* const Kenmerktekst[AantalVelden] = {
    "Naam:", "Voornaam:", "Voorletters:", "Voorvoegsel:", "Adres:", "Postcode:", "Plaats:", "Telefoon:", "Email",
    "Opgezegd:", "Speelt intern:", "Bondslid:", "Bondsnr:", "Bondslid sinds:", "Geboortedatum:", "Fax:",
    "Bijzonderheden:",
};

} // namespace

// The labels are made and named before the member is read, because the values find their place by
// label name.
TLidgegevensForm::TLidgegevensForm(Programma& p, Diensten& d, int Lidnummer, QWidget* parent) : QDialog(parent)
{
    (void)d;
    setObjectName(QStringLiteral("LidgegevensForm"));
    setWindowTitle(QStringLiteral("Lidgegevens"));
    auto* v = new QVBoxLayout(this);
    auto* rooster = new QGridLayout;
    rooster->setHorizontalSpacing(10);
    const Schaal S(*this);
    for (int i = 0; i < AantalVelden; ++i) {
        auto* k = new QLabel(QString::fromLatin1(Kenmerktekst[i]), this);
        k->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        k->setMinimumWidth(S(80));
        auto* w = new QLabel(this);
        w->setObjectName(QStringLiteral("Label%1").arg(i + 1 + AantalVelden));
        w->setMinimumWidth(S(120));
        w->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Grid columns 0 and 1 hold the first nine pairs, 2 and 3 the rest. For i = 10 the caption
        // is Label11 and the value Label28, in row 1 of columns 2 and 3.
        const int kolom = i < RijenPerKolom ? 0 : 2;
        const int rij = i % RijenPerKolom;
        rooster->addWidget(k, rij, kolom);
        rooster->addWidget(w, rij, kolom + 1);
        Kenmerken.push_back(k);
        Waarden.push_back(w);
    }
    v->addLayout(rooster);
    auto* balk = new QHBoxLayout;
    balk->addStretch(1);
    sluitKnop = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("Sluit af"));
    sluitKnop->setDefault(true); // Enter closes the view
    balk->addWidget(sluitKnop);
    v->addLayout(balk);
    connect(sluitKnop, &QPushButton::clicked, this, &QDialog::accept);

    LeesObjectTekst(p, tekst::Lidgegevens::plaats, this);
    const auto g = leden::LeesLidgegevens(LedenVan(p), Lidnummer);
    if (!g.gevonden)
        return;
    setWindowTitle(windowTitle() + QLatin1Char(' ') + g.naam);
    // Each line that was read names the value label it belongs to. A line naming none of them is
    // passed over silently, and a label no line names stays empty.
    for (const leden::LidgegevensRegel& r : g.regels)
        for (QLabel* w : Waarden)
            if (w->objectName() == r.kenmerk)
                w->setText(r.waarde);
}

} // namespace club

#include "moc_lidgegevensform.cpp"
