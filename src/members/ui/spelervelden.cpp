/*
 * Builds the panel with a person's entry boxes and supplies the tables that tie each control to a
 * field of Speler. The two halves meet only in the object names: BouwSpelerVelden numbers the
 * boxes while it walks SpelerVakken, and the tables name those same controls as text. Moving or
 * inserting a box therefore shifts the names after it, and the tables must shift along.
 */
#include "spelervelden.h"

#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/schaal.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace club {

namespace {

// The boxes in the order of their names (Edit1..Edit16), with the built-in label, width and row;
// the sex and title lists follow the town.
struct SpelerVak {
    const char* label;
    // In unscaled units, as is emailBreedte: both pass through the panel's Schaal when the box is
    // placed.
    int breedte; // 0: the e-mail box's width
    int rij;
};
const SpelerVak SpelerVakken[] = {
    {"Voornaam:", 110, 0},        {"Voorvoegsel:", 70, 0},      {"Naam:", 160, 0},
    {"Voorletters:", 70, 0},      {"Adres:", 200, 1},           {"Bondsnummer:", 70, 1},
    {"Bondsrating:", 70, 1},      {"Bondslid vanaf:", 80, 1},   {"Postcode:", 70, 2},
    {"Plaats:", 180, 2},          {"Telefoon nr.:", 110, 3},    {"Mobiele tel.nr.:", 110, 3},
    {"Faxnummer:", 110, 3},       {"Geboortedatum:", 80, 3},    {"E-mail adres:", 0, 4},
    {"Bijzonderheden:", 130, 4},
};
// Counted from 1, as the Edit names are: the tenth entry of SpelerVakken is the town, Edit10.
constexpr int PlaatsVak = 10;

} // namespace

QWidget* BouwSpelerVelden(QWidget* dialoog, bool metAfgevoerd, int emailBreedte)
{
    auto* paneel = new QWidget(dialoog);
    paneel->setObjectName(QStringLiteral("Panel2"));
    const Schaal S(*paneel);
    auto* v = new QVBoxLayout(paneel);
    v->setContentsMargins(0, 0, 0, 0);
    std::vector<QHBoxLayout*> rijen;
    for (int r = 0; r < 5; ++r) {
        rijen.push_back(new QHBoxLayout);
        rijen.back()->setSpacing(S(10));
        v->addLayout(rijen.back());
    }
    int labelNr = 0;
    // Puts a label above its control and adds the pair at the right end of row `rij`. Labels are
    // numbered in order of the calls, apart from the boxes: the two lists after Edit10 take
    // Label11 and Label12, so Edit11 stands under Label13.
    auto paar = [&](int rij, QWidget* veld, const char* tekst, int breedte) {
        auto* kolom = new QVBoxLayout;
        kolom->setSpacing(S(2));
        auto* l = new QLabel(QString::fromUtf8(tekst), paneel);
        l->setObjectName(QStringLiteral("Label%1").arg(++labelNr));
        l->setBuddy(veld);
        kolom->addWidget(l);
        kolom->addWidget(veld);
        veld->setFixedWidth(S(breedte));
        rijen[size_t(rij)]->addLayout(kolom);
    };
    int nr = 0;
    for (const SpelerVak& f : SpelerVakken) {
        auto* e = new QLineEdit(paneel);
        e->setObjectName(QStringLiteral("Edit%1").arg(++nr));
        paar(f.rij, e, f.label, f.breedte ? f.breedte : emailBreedte);
        // Adding the lists here, in the middle of the walk, puts them behind the town in row 2 and
        // also in the tab order, which Qt takes from the order of creation.
        if (nr == PlaatsVak) {
            auto* geslacht = new TMyComboBox(paneel);
            geslacht->setObjectName(QStringLiteral("MyComboBox1"));
            geslacht->addItems(GeslachtKeuzes());
            paar(2, geslacht, "Geslacht:", 80);
            auto* titel = new TMyComboBox(paneel);
            titel->setObjectName(QStringLiteral("MyComboBox2"));
            titel->addItems(TitelKeuzes());
            titel->setDropDownFixedWidth(S(220));
            paar(2, titel, "Titel:", 80);
        }
    }
    if (metAfgevoerd) {
        auto* afgevoerd = new QCheckBox(QStringLiteral("Afgevoerd:"), paneel);
        afgevoerd->setObjectName(QStringLiteral("CheckBox1"));
        afgevoerd->setLayoutDirection(Qt::RightToLeft);
        // Aligned to the bottom so that it stands level with the boxes of its row, not with the
        // labels above them.
        rijen[4]->addWidget(afgevoerd, 0, Qt::AlignBottom);
    }
    // The stretch comes last in each row and takes the spare width, which keeps the controls
    // together at the left.
    for (QHBoxLayout* r : rijen)
        r->addStretch(1);
    return paneel;
}

std::vector<Besturingsregel<Speler>> SpelerToevoegenBesturingen()
{
    return {
        Bestuur<&Speler::Voornaam>("Edit1"),
        Bestuur<&Speler::Voorvoegsel>("Edit2"),
        Bestuur<&Speler::Naam>("Edit3"),
        Bestuur<&Speler::Voorletters>("Edit4"),
        Bestuur<&Speler::Adres>("Edit5"),
        Bestuur<&Speler::Bondsnummer>("Edit6"),
        Bestuur<&Speler::BondsRating>("Edit7"),
        Bestuur<&Speler::DatumBondslid>("Edit8"),
        Bestuur<&Speler::Postcode>("Edit9"),
        Bestuur<&Speler::Plaats>("Edit10"),
        Bestuur<&Speler::Geslacht>("MyComboBox1"),
        Bestuur<&Speler::Titel>("MyComboBox2"),
        Bestuur<&Speler::Telefoon>("Edit11"),
        Bestuur<&Speler::MobieleTelefoonnummer>("Edit12"),
        Bestuur<&Speler::Faxnummer>("Edit13"),
        Bestuur<&Speler::Geboortedatum>("Edit14"),
        Bestuur<&Speler::EMail>("Edit15"),
        Bestuur<&Speler::Bijzonderheden>("Edit16"),
    };
}

std::vector<Besturingsregel<Speler>> SpelerWijzigenBesturingen()
{
    // CheckBox1 exists only in a panel built with metAfgevoerd true, so this table belongs with
    // such a panel and the shorter one with a panel without it.
    std::vector<Besturingsregel<Speler>> t = SpelerToevoegenBesturingen();
    t.push_back(Bestuur<&Speler::Afgevoerd>("CheckBox1"));
    return t;
}

} // namespace club
