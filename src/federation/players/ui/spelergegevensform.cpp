/*
 * Reads one member's federation figures once, in the constructor, and lays them out as fourteen
 * captioned values in two columns. The value labels are kept in waarden_ in caption order, which
 * is how Waarde finds them again.
 */
#include "spelergegevensform.h"

#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/state/veldinvoer.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/schaal.h"
#include "tekst/federationplayers.h"
#include "federation/players/herberekenen.h"
#include "federation/players/ui/bondsui.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace club {

TExtSpelergegevensForm::TExtSpelergegevensForm(Programma& p, Diensten&, QWidget* parent, int lidnummer) : QDialog(parent)
{
    setObjectName(QStringLiteral("ExtSpelergegevensForm"));
    const bond::BondsSpelerGegevens g = bond::LeesBondsSpelerGegevens(bond::BondsSpelersVan(p), lidnummer);
    const bond::motor::Statistiek& st = g.stat;
    auto getal = [&p](double v) { return ToonDecimaal(v, Decimaalveld{2, false}, p.Formaatinstellingen); };
    // A percentage that is absent shows as a dash, which keeps it apart from a real 0.
    auto procent = [](std::optional<int> v) { return v ? QString::number(*v) : QStringLiteral("-"); };
    // Captions 1..7 on the left, 8..14 on the right, each with its value.
    const QString inhoud[14] = {getal(st.TotaalExtern),           getal(st.TotaalEigenTeam),
                                QString::number(g.teamClub),      QString::number(g.teamBond),
                                QString::number(st.LaagsteTeam),  QString::number(g.rang),
                                QString::number(st.AantalPartijenExtern), QString::number(st.AantalMetWitExtern),
                                QString::number(st.AantalVoorEigenTeam),  QString::number(st.AantalMetWitEigenTeam),
                                procent(g.procentWit),            procent(g.procentZwart),
                                QString::number(st.AantalVoorHogerTeam),  QString::number(st.AantalAfgebrokenExtern)};
    auto* v = new QVBoxLayout(this);
    auto* rooster = new QGridLayout;
    rooster->setHorizontalSpacing(Schaal(*this)(10));
    for (int i = 0; i < 14; ++i) {
        // Value labels are numbered 101 to 114, clear of the captions' 1 to 14. For a member who
        // was not found they stay empty instead of showing zeros.
        QLabel* waarde = benoemd::Label(this, 100 + i + 1, g.gevonden ? inhoud[i] : QString());
        waarden_.push_back(waarde);
        // Seven rows per half: i = 9 is caption 10 and lands in row 2, with the caption in column
        // 2 and its value in column 3.
        const int rij = i % 7, kolom = i < 7 ? 0 : 2;
        rooster->addWidget(benoemd::Label(this, i + 1, QString()), rij, kolom);
        rooster->addWidget(waarde, rij, kolom + 1);
    }
    v->addLayout(rooster);
    QPushButton* sluit = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("Sluit af"));
    v->addWidget(sluit, 0, Qt::AlignRight);
    connect(sluit, &QPushButton::clicked, this, &QDialog::accept);
    // Comes after the labels are built, as the captions were made with empty text, and before the
    // title is read to append the player's name.
    LeesObjectTekst(p, tekst::ExtSpelergegevens::plaats, this);
    if (!g.naam.isEmpty())
        setWindowTitle(windowTitle() + QLatin1Char(' ') + g.naam);
}

// Counts from 1 like the captions, so nr 1 is the first element; 0 or 15 gives an empty string.
QString TExtSpelergegevensForm::Waarde(int nr) const
{
    return nr >= 1 && nr <= int(waarden_.size()) ? waarden_[size_t(nr - 1)]->text() : QString();
}

} // namespace club
