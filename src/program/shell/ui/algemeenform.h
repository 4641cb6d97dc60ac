// The general settings dialog: eight pages over the general settings record, the responsibility of
// the season's competitions, the language and the installation's folders. The dialog decides no rule:
// it shows what the core reads, hands the edited controls to the core's save and shows the outcome.
#pragma once

#include "program/shell/algemeeninstellingen.h"
#include "app/ui/kit/dialooghulp.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace club {

struct Programma;
class Diensten;
class TMyComboBox;
class TCheckListBox;

// The platform's choosers, replaceable so that a test can answer them without a window.
struct AlgemeenKiezers {
    // A colour, starting at `begin`; nothing when the user cancels.
    std::function<std::optional<QColor>(QWidget* eigenaar, const QColor& begin)> kleur;
    // A font, starting at `begin`; nothing when the user cancels.
    std::function<std::optional<QFont>(QWidget* eigenaar, const QFont& begin)> letter;
    // A folder, with a caption and a start folder; empty when the user cancels.
    std::function<QString(QWidget* eigenaar, const QString& titel, const QString& begin)> map;
    // A picture file of the filter; empty when the user cancels.
    std::function<QString(QWidget* eigenaar, const QString& begin, const QString& filter)> bestand;

    // The platform's own dialogs.
    static AlgemeenKiezers Standaard();
};

class TAlgemeenForm : public QDialog {
    Q_OBJECT
public:
    TAlgemeenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TAlgemeenForm() override;

    AlgemeenKiezers kiezers = AlgemeenKiezers::Standaard();

    // Controls by name ("Edit3", "CheckBox6", "BitBtn12", "Label4", "GroupBox2"); nullptr for none.
    QLineEdit* Edit(int nr) const;
    QCheckBox* CheckBox(int nr) const;
    QPushButton* BitBtn(int nr) const;
    QLabel* Label(int nr) const;
    QGroupBox* GroupBox(int nr) const;
    QWidget* TabSheet(int nr) const;
    // Every field of the general settings the dialog edits, with its control.
    std::vector<std::pair<const Field<TAlgemeen>*, QWidget*>> Velden() const;

    QTabWidget* paginas = nullptr; // PageControl1
    TMyComboBox* taalKeuze = nullptr; // MyComboBox1: language
    TMyComboBox* verborgenKeuze = nullptr; // MyComboBox2: always hidden
    TCheckListBox* verantwoordelijkeCompetities = nullptr; // CheckListBox1: the competitions the club is responsible for
    QPlainTextEdit* acceptgiroTekst = nullptr; // Memo1: the acceptgiro text

    // The handlers of the buttons and of the controls that act at once.
    void SlaOpEnSluit();                // BitBtn1
    void Help();                        // BitBtn2
    void Annuleer();                    // BitBtn3
    void KiesVoorplaat();               // BitBtn4: the front picture
    void WijzigEmailadressen();         // BitBtn6
    void KleurKnopClick(int knop);      // BitBtn5, 8, 11, 12
    void LetterKnopClick(int knop);     // BitBtn9, 10, 13, 14
    void MapKnopClick(int knop);        // BitBtn7, 15, 16, 17, 18
    void CompetitiesVinkGeklikt();      // CheckBox3
    void AchtergrondVinkGeklikt();      // CheckBox8: the pages' background colours
    void KopAchtergrondVinkGeklikt();   // CheckBox10: the heading's background colour
    void ToonWachtwoordGeklikt();       // CheckBox24: the password shown
    void KiesTaal();                    // MyComboBox1

    // The input of the save as the controls hold it now: every box with its modified flag, every
    // check box, the competition lines, the language and the fonts chosen.
    AlgemeenInvoer LeesInvoer() const;
    // The language of the texts when the dialog opened; cancel returns to it.
    int TaalBijOpenen() const { return invoer_.TaalBijOpenen; }

    // Cancel, Escape and the close box: with changes, the user is asked whether to save them (Yes
    // saves and closes, No closes, Cancel stays); closing without saving undoes a language chosen
    // meanwhile.
    void reject() override;
    void done(int r) override;

private:
    void MaakPaginaAlgemeen();
    void MaakPaginaScherm();
    void MaakPaginaPrinter();
    void MaakPaginaHtml();
    void MaakPaginaFacturen();
    void MaakPaginaEmail();
    void MaakPaginaWebsite();
    void MaakPaginaDatabase();

    void FormCreate();
    void LeesTeksten();
    void VulCompetitieLijst(const std::vector<bool>& vinkjes);
    std::vector<bool> CompetitieVinkjes() const;
    void SchikCompetitieLijst();
    void ZetGrootte();
    void ZetStaal(QWidget* staal, const QString& rgb);
    void ZetStaalKleur(QWidget* staal, const QColor& kleur);
    void ZetKleurSchakelaar(bool uit, std::initializer_list<const Field<TAlgemeen>*> kleuren);
    void ZetWachtwoordWeergave();
    // The save through the core; a refusal is shown at its control. True when the dialog may close.
    bool Opslaan();
    void ToonWeigering(const AlgemeenOpslag& uitkomst);
    QWidget* BesturingVan(const AlgemeenDoel& doel) const;
    QLineEdit* Box(const Field<TAlgemeen>& veld) const;
    QWidget* Besturing(const char* naam) const { return controls_.at(QString::fromLatin1(naam)); }
    int Schaal(int pixels) const;

    Programma& p_;
    Diensten& d_;
    const Formberichten Bericht{p_, {1, 1, 1, 0}}; // the dialog's messages
    // The values the dialog opened with, and the fonts chosen since.
    AlgemeenInvoer invoer_;
    bool vullen_ = false; // filling the controls is no change of the user's

    std::map<QString, QWidget*> controls_;
};

} // namespace club
