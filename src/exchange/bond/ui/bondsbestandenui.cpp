// What the federation files' dialogs share.
#include "bondsbestandenui.h"

#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/lists/opslaanform.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace club::bondsbestand {

BondsOmgeving BondsVan(Programma& p)
{
    return {Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Clubgegevens};
}

TCompetitieKeuze* CompetitieRij(QDialog& d, Programma& p, QVBoxLayout* v, QPushButton*& vorige, QPushButton*& volgende)
{
    auto* groep = new QGroupBox(&d);
    groep->setObjectName(QStringLiteral("GroupBox1"));
    auto* rij = new QHBoxLayout(groep);
    vorige = benoemd::Knop(&d, 4, QStyle::SP_ArrowLeft);
    auto* keuze = new TCompetitieKeuze(groep);
    keuze->setObjectName(QStringLiteral("MyComboBox1"));
    keuze->setMinimumWidth(qRound(220 * d.logicalDpiX() / 96.0));
    volgende = benoemd::Knop(&d, 5, QStyle::SP_ArrowRight);
    rij->addWidget(vorige);
    rij->addWidget(keuze, 1);
    rij->addWidget(volgende);
    v->addWidget(groep);
    const int aantal = BondsVan(p).AantalGroepen();
    const auto stap = [keuze, aantal](int richting) {
        keuze->Kies(qBound(1, keuze->Groep().value_or(1) + richting, qMax(1, aantal)));
    };
    QObject::connect(vorige, &QPushButton::clicked, &d, [stap] { stap(-1); });
    QObject::connect(volgende, &QPushButton::clicked, &d, [stap] { stap(1); });
    keuze->Vul(p.Competitiegegevens, aantal, qBound(1, p.sel.HuidigeGroep, qMax(1, aantal)));
    return keuze;
}

void Knoppenrij(QDialog& d, QVBoxLayout* v, QPushButton*& eerste, const QString& tekst1, QPushButton*& help,
                QPushButton*& derde, const QString& tekst3)
{
    auto* knoppen = new QHBoxLayout;
    eerste = benoemd::Knop(&d, 1, QStyle::SP_DialogSaveButton, tekst1);
    help = benoemd::Knop(&d, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    derde = benoemd::Knop(&d, 3, QStyle::SP_DialogCancelButton, tekst3);
    knoppen->addStretch();
    for (QPushButton* b : {eerste, help, derde})
        knoppen->addWidget(b);
    v->addLayout(knoppen);
    eerste->setDefault(true);
    QObject::connect(derde, &QPushButton::clicked, &d, &QDialog::reject);
}

Overdracht OpslaanEnVersturen(Programma& p, Diensten& d, QWidget* ouder)
{
    return [&p, &d, ouder](const QString& bron, const QString& doel) {
        TOpslaanForm f(p, d, ouder);
        f.SourceFile = bron;
        f.DestinationFile = doel;
        f.exec();
        return f.Verstuurd;
    };
}

bool BiedAan(Programma& p, const QByteArray& inhoud, const QString& doel, const Overdracht& overdragen, const QString& fout)
{
    QTemporaryDir map;
    const QString bron = QDir(map.path()).filePath(QStringLiteral("Asclijst"));
    QFile f(bron);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) < 0) {
        p.ui.message(MessageKind::Error, fout.arg(f.errorString()));
        return false;
    }
    f.close();
    return overdragen(bron, doel);
}

} // namespace club::bondsbestand
