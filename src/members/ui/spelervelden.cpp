#include "spelervelden.h"

#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/veldbesturing.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <iterator>

namespace club {

namespace {

// The fields in the order of their controls (Edit1..Edit16), with the built-in label and width.
struct Invoerveld {
    QString SpelerGegevens::*veld;
    const char* label;
    int breedte;
    int rij;
};
const Invoerveld Invoervelden[] = {
    {&SpelerGegevens::Voornaam, "Voornaam:", 110, 0},
    {&SpelerGegevens::Voorvoegsel, "Voorvoegsel:", 70, 0},
    {&SpelerGegevens::Naam, "Naam:", 160, 0},
    {&SpelerGegevens::Voorletters, "Voorletters:", 70, 0},
    {&SpelerGegevens::Adres, "Adres:", 200, 1},
    {&SpelerGegevens::Bondsnummer, "Bondsnummer:", 70, 1},
    {&SpelerGegevens::BondsRating, "Bondsrating:", 70, 1},
    {&SpelerGegevens::DatumBondslid, "Bondslid vanaf:", 80, 1},
    {&SpelerGegevens::Postcode, "Postcode:", 70, 2},
    {&SpelerGegevens::Plaats, "Plaats:", 180, 2},
    {&SpelerGegevens::Telefoon, "Telefoon nr.:", 110, 3},
    {&SpelerGegevens::MobieleTelefoonnummer, "Mobiele tel.nr.:", 110, 3},
    {&SpelerGegevens::Faxnummer, "Faxnummer:", 110, 3},
    {&SpelerGegevens::Geboortedatum, "Geboortedatum:", 80, 3},
    {&SpelerGegevens::EMail, "E-mail adres:", 0, 4},
    {&SpelerGegevens::Bijzonderheden, "Bijzonderheden:", 130, 4},
};

} // namespace

SpelerVelden::SpelerVelden(QWidget* parent, bool metAfgevoerd, int emailBreedte) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel2"));
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    std::vector<QHBoxLayout*> rijen;
    for (int r = 0; r < 5; ++r) {
        rijen.push_back(new QHBoxLayout);
        rijen.back()->setSpacing(S(10));
        v->addLayout(rijen.back());
    }
    int labelNr = 0;
    auto paar = [&](int rij, QWidget* veld, const char* tekst, int breedte) {
        auto* kolom = new QVBoxLayout;
        kolom->setSpacing(S(2));
        auto* l = new QLabel(QString::fromUtf8(tekst), this);
        l->setObjectName(QStringLiteral("Label%1").arg(++labelNr));
        l->setBuddy(veld);
        kolom->addWidget(l);
        kolom->addWidget(veld);
        veld->setFixedWidth(S(breedte));
        rijen[size_t(rij)]->addLayout(kolom);
    };
    const QRegularExpression datumTekens(QStringLiteral("[0-9 ./-]{0,10}"));
    int nr = 0;
    for (const Invoerveld& f : Invoervelden) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(++nr));
        for (const SpelerTekstVeld& t : SpelerTekstVelden())
            if (t.veld == f.veld)
                e->setMaxLength(t.lengte);
        if (f.veld == &SpelerGegevens::BondsRating)
            e->setValidator(new GetalValidator({0, 32767}, e));
        if (f.veld == &SpelerGegevens::DatumBondslid || f.veld == &SpelerGegevens::Geboortedatum)
            e->setValidator(new QRegularExpressionValidator(datumTekens, e));
        if (f.veld == &SpelerGegevens::Voorletters || f.veld == &SpelerGegevens::Postcode)
            connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                const int pos = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(pos);
            });
        Edits.push_back(e);
        paar(f.rij, e, f.label, f.breedte ? f.breedte : emailBreedte);
        if (f.veld == &SpelerGegevens::Plaats) {
            MyComboBox1 = new TMyComboBox(this);
            MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
            MyComboBox1->addItems(GeslachtKeuzes());
            paar(2, MyComboBox1, "Geslacht:", 80);
            MyComboBox2 = new TMyComboBox(this);
            MyComboBox2->setObjectName(QStringLiteral("MyComboBox2"));
            MyComboBox2->addItems(TitelKeuzes());
            MyComboBox2->setDropDownFixedWidth(S(220));
            paar(2, MyComboBox2, "Titel:", 80);
        }
    }
    if (metAfgevoerd) {
        CheckBox1 = new QCheckBox(QStringLiteral("Afgevoerd:"), this);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        CheckBox1->setLayoutDirection(Qt::RightToLeft);
        rijen[4]->addWidget(CheckBox1, 0, Qt::AlignBottom);
    }
    for (QHBoxLayout* r : rijen)
        r->addStretch(1);
}

QLineEdit* SpelerVelden::Edit(QString SpelerGegevens::*veld) const
{
    for (size_t i = 0; i < std::size(Invoervelden); ++i)
        if (Invoervelden[i].veld == veld)
            return Edits[i];
    return nullptr;
}

SpelerGegevens SpelerVelden::Lees() const
{
    SpelerGegevens g;
    for (size_t i = 0; i < std::size(Invoervelden); ++i)
        g.*Invoervelden[i].veld = Edits[i]->text();
    g.Geslacht = std::max(0, MyComboBox1->currentIndex());
    g.Titel = std::max(0, MyComboBox2->currentIndex());
    g.Afgevoerd = CheckBox1 && CheckBox1->isChecked();
    return g;
}

void SpelerVelden::Toon(const SpelerGegevens& g)
{
    for (size_t i = 0; i < std::size(Invoervelden); ++i)
        Edits[i]->setText(g.*Invoervelden[i].veld);
    MyComboBox1->setCurrentIndex(g.Geslacht >= 0 && g.Geslacht < MyComboBox1->count() ? g.Geslacht : 0);
    MyComboBox2->setCurrentIndex(g.Titel >= 0 && g.Titel < MyComboBox2->count() ? g.Titel : 0);
    if (CheckBox1)
        CheckBox1->setChecked(g.Afgevoerd);
}

void SpelerVelden::Leeg()
{
    for (QLineEdit* e : Edits)
        e->clear();
    MyComboBox1->setCurrentIndex(0);
    if (CheckBox1)
        CheckBox1->setChecked(false);
}

QWidget* SpelerVelden::Veld(SpelerVeld v, const SpelerTekstVeld* tekst) const
{
    switch (v) {
    case SpelerVeld::Voornaam: return Edit(&SpelerGegevens::Voornaam);
    case SpelerVeld::Naam: return Edit(&SpelerGegevens::Naam);
    case SpelerVeld::DatumBondslid: return Edit(&SpelerGegevens::DatumBondslid);
    case SpelerVeld::Geboortedatum: return Edit(&SpelerGegevens::Geboortedatum);
    case SpelerVeld::BondsRating: return Edit(&SpelerGegevens::BondsRating);
    case SpelerVeld::Afgevoerd: return CheckBox1;
    case SpelerVeld::Tekst: return tekst ? Edit(tekst->veld) : nullptr;
    case SpelerVeld::Geen: break;
    }
    return Edits.front();
}

} // namespace club
