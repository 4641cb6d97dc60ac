// The federation files' dialogs: their context from the program's state, and what several of them share.
#pragma once

#include "exchange/bond/bondsomgeving.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QDialog;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace club {

struct Programma;
class Diensten;
class TCompetitieKeuze;

namespace bondsbestand {

BondsOmgeving BondsVan(Programma& p);

// The competition row of the pairing program's dialogs in `v`: the previous button (BitBtn4), the
// competition list (MyComboBox1) and the next button (BitBtn5) in group box GroupBox1; the buttons step
// through the season's competitions. The list is filled, the current competition chosen.
TCompetitieKeuze* CompetitieRij(QDialog& d, Programma& p, QVBoxLayout* v, QPushButton*& vorige, QPushButton*& volgende);

// The buttons BitBtn1 (`eerste`, the default), BitBtn2 (help) and BitBtn3 (`derde`) at the foot of `v`.
void Knoppenrij(QDialog& d, QVBoxLayout* v, QPushButton*& eerste, const QString& tekst1, QPushButton*& help,
                QPushButton*& derde, const QString& tekst3);

// A file leaving the program: how it is handed to the save-and-send dialog (scratch file, proposed name),
// true when it was saved, e-mailed or uploaded.
using Overdracht = std::function<bool(const QString& bron, const QString& doel)>;
// The save-and-send dialog as the file's way out.
Overdracht OpslaanEnVersturen(Programma& p, Diensten& d, QWidget* ouder);

// Writes `inhoud` as the scratch file "Asclijst" in a private temporary folder and hands it over under
// `doel`; the folder goes afterwards. False when it could not be written (told: `fout` with the reason for
// its "%1") or did not leave the program.
bool BiedAan(Programma& p, const QByteArray& inhoud, const QString& doel, const Overdracht& overdragen, const QString& fout);

} // namespace bondsbestand

} // namespace club
