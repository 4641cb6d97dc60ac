// The general settings dialog: eight pages over the general settings record, the responsibility of
// the season's competitions, the language and the installation's folders. The dialog decides no rule:
// it shows what the core reads, hands the edited controls to the core's save and shows the outcome.
// Its boxes are described once, in one table beside the dialog (which field or folder, which control
// and label, where it stands, the chooser beside it); the dialog walks that table to build its pages,
// and reads and writes the record's boxes through the kit's field table.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "program/shell/algemeeninstellingen.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/veldbesturing.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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
struct AlgemeenVak;
class AlgemeenRaster;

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

class TAlgemeenForm : public TSessieDialoog {
    Q_OBJECT
public:
    TAlgemeenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TAlgemeenForm() override;

    AlgemeenKiezers kiezers = AlgemeenKiezers::Standaard();

    QPushButton* opslaanKnop = nullptr; // BitBtn1: save and close
    QPushButton* helpKnop = nullptr; // BitBtn2
    QPushButton* annuleerKnop = nullptr; // BitBtn3
    QTabWidget* paginas = nullptr; // PageControl1
    TMyComboBox* taalKeuze = nullptr; // MyComboBox1: language
    TMyComboBox* verborgenKeuze = nullptr; // MyComboBox2: always hidden
    TCheckListBox* verantwoordelijkeCompetities = nullptr; // CheckListBox1: the competitions the club is responsible for
    QPlainTextEdit* acceptgiroTekst = nullptr; // Memo1: the acceptgiro text

    // Which control edits which field of the general settings.
    const Veldbesturing<TAlgemeen>& Velden() const { return *velden_; }
    // The box of a folder.
    QLineEdit* MapVak(AlgemeenMap map) const { return mapVakken_.at(map); }

    // The handlers of the buttons and of the controls that act at once.
    void SlaOpEnSluit();
    void Help();
    void Annuleer();
    void KiesVoorplaat();
    void WijzigEmailadressen();
    // The chooser beside the box of a colour, a font's size, a folder.
    void KiesKleur(const Field<TAlgemeen>& kleur);
    void KiesLettertype(const Field<TAlgemeen>& grootte);
    void KiesMap(AlgemeenMap map);
    void CompetitiesVinkGeklikt();      // the internal competition
    void AchtergrondVinkGeklikt();      // the pages' background colours
    void KopAchtergrondVinkGeklikt();   // the heading's background colour
    void ToonWachtwoordGeklikt();       // the password shown
    void KiesTaal();

    // The input of the save as the controls hold it now: every box with its modified flag, every
    // check box, the competition lines, the language and the fonts chosen.
    AlgemeenInvoer LeesInvoer() const;
    // The language of the texts when the dialog opened; cancel returns to it.
    int TaalBijOpenen() const { return sessie_.BijOpenen().TaalBijOpenen; }

    // Cancel, Escape and the close box: with changes, the user is asked whether to save them (Yes
    // saves and closes, No closes, Cancel stays); closing without saving undoes a language chosen
    // meanwhile.
    SessieSluiter Sluiter() override;
    void BijEinde(int r) override;

private:
    void MaakKnoppen();
    void MaakPaginaAlgemeen();
    void MaakPaginaScherm();
    void MaakPaginaPrinter();
    void MaakPaginaHtml();
    void MaakPaginaFacturen();
    void MaakPaginaEmail();
    void MaakPaginaWebsite();
    void MaakPaginaDatabase();
    // The rows of the table that stand in the group of `raster`, made and laid out in its order.
    void Vul(AlgemeenRaster& raster);
    QWidget* MaakBesturing(const AlgemeenVak& vak, QWidget* ouder);
    QPushButton* MaakKiezer(const AlgemeenVak& vak, QWidget* ouder);
    void VerbindBesturingen();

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
    QLineEdit* Vak(const Field<TAlgemeen>& veld) const;
    bool Aangevinkt(const Field<TAlgemeen>& veld) const;

    Programma& p_;
    Diensten& d_;
    const Formberichten Bericht{p_}; // the dialog's messages
    // The values the dialog opened with, and as its controls hold them with the fonts chosen since.
    AlgemeenSessie sessie_{p_, d_};
    bool vullen_ = false; // filling the controls is no change of the user's

    std::unique_ptr<Veldbesturing<TAlgemeen>> velden_;
    std::map<AlgemeenMap, QLineEdit*> mapVakken_;
    std::map<const Field<TAlgemeen>*, QLineEdit*> stalen_;       // the swatch beside each colour
    std::map<const Field<TAlgemeen>*, QPushButton*> kiesKnoppen_; // the chooser beside a field's box
    std::vector<std::pair<int, QLabel*>> uitgelijnd_;             // labels sharing a width, by their column
};

} // namespace club
