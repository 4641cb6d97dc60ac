// The one frame of every export and import dialog of the exchange files: its button row ("Sla op en
// sluit af", help and cancel), the one way a file to import is chosen and the one way a file leaves the
// program (the list kit's scratch file handed to the save-and-send dialog). The season dialogs add the
// season in a group "Jaar:" with a previous (F1) and a next (F2) button, newest season first, a progress
// bar in the import dialogs, and the proposed file name of the chosen season. The frame chooses a
// season for the exchange alone: the program's current season stays what it was, so there is nothing to
// put back when the dialog closes, however it closes. The federation's files sit on the same frame with
// controls of their own under the button row.
#pragma once

#include "app/lists/bestandversturen.h"
#include "app/records/fields.h"
#include "app/state/helponderwerpen.h"
#include "app/ui/kit/sluitvraag.h"
#include "exchange/engine/conventies.h"
#include "platform/userinterface.h"
#include "tekst/competitiedocumenten.h"
#include "tekst/exchange.h"

#include <QByteArray>
#include <QDialog>
#include <functional>

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace club {

struct Programma;
class Diensten;
class TVoortgangsBalk;
class TMyComboBox;

// What distinguishes one exchange dialog from another: its place in the text table (its captions,
// hints, messages and status text), the document it exchanges, whether it imports, its help topic, and
// its messages for a season that does not exist and for a year outside 1980 to 2100.
struct UitwisselingsDialoog {
    const char* naam; // the dialog's object name: its class name without the leading "T"
    tekst::Plaats plaats;
    uitwisseling::Soort soort;
    bool importeren;
    HelpOnderwerp help;
    tekst::Bericht geenSeizoen;
    MessageKind geenSeizoenSoort;
    tekst::Bericht buitenBereik;
    MessageKind buitenBereikSoort;
};

namespace uitwisselingsdialogen {
namespace t = tekst;
inline constexpr UitwisselingsDialoog ExportLeden{"ExportLedenForm", t::ExportLeden::plaats, uitwisseling::Soort::Leden, false,
                                                  HelpOnderwerp::BestExporteren, t::ExportLeden::GeenSeizoen, MessageKind::Warning,
                                                  t::ExportLeden::BuitenBereik, MessageKind::Warning};
inline constexpr UitwisselingsDialoog ExportIntern{"ExportInternForm", t::ExportIntern::plaats, uitwisseling::Soort::Intern, false,
                                                   HelpOnderwerp::BestExporteren, t::ExportIntern::GeenSeizoen, MessageKind::Warning,
                                                   t::ExportIntern::BuitenBereik, MessageKind::Warning};
inline constexpr UitwisselingsDialoog ExportExtern{"ExportExternForm", t::ExportExtern::plaats, uitwisseling::Soort::Extern, false,
                                                   HelpOnderwerp::BestExporteren, t::ExportExtern::GeenSeizoen, MessageKind::Warning,
                                                   t::ExportExtern::BuitenBereik, MessageKind::Warning};
inline constexpr UitwisselingsDialoog ExportFinancieel{"ExportFinancieelForm", t::ExportFinancieel::plaats, uitwisseling::Soort::Financieel,
                                                       false, HelpOnderwerp::BestExporteren, t::ExportFinancieel::GeenSeizoen,
                                                       MessageKind::Warning, t::ExportFinancieel::BuitenBereik, MessageKind::Warning};
inline constexpr UitwisselingsDialoog ImportLeden{"ImportLedenForm", t::ImportLeden::plaats, uitwisseling::Soort::Leden, true,
                                                  HelpOnderwerp::BestImporteren, t::ImportLeden::GeenSeizoen, MessageKind::Error,
                                                  t::ImportLeden::BuitenBereik, MessageKind::Warning};
inline constexpr UitwisselingsDialoog ImportIntern{"ImportInternForm", t::ImportIntern::plaats, uitwisseling::Soort::Intern, true,
                                                   HelpOnderwerp::BestImporteren, t::ImportIntern::GeenSeizoen, MessageKind::Error,
                                                   t::ImportIntern::BuitenBereik, MessageKind::Error};
inline constexpr UitwisselingsDialoog ImportExtern{"ImportExternForm", t::ImportExtern::plaats, uitwisseling::Soort::Extern, true,
                                                   HelpOnderwerp::BestImporteren, t::ImportExtern::GeenSeizoen, MessageKind::Error,
                                                   t::ImportExtern::BuitenBereik, MessageKind::Error};
inline constexpr UitwisselingsDialoog ImportFinancieel{"ImportFinancieelForm", t::ImportFinancieel::plaats, uitwisseling::Soort::Financieel,
                                                       true, HelpOnderwerp::BestImporteren, t::ImportFinancieel::GeenSeizoen,
                                                       MessageKind::Error, t::ImportFinancieel::BuitenBereik, MessageKind::Error};
} // namespace uitwisselingsdialogen

// A dialog on the frame that exchanges a file of its own choice rather than a season's: its object
// name (its class name without the leading "T"), its place in the text table and its help topic.
struct Bestandsdialoog {
    const char* naam;
    tekst::Plaats plaats;
    HelpOnderwerp help;
};

// How far a file offered to the save-and-send dialog got.
enum class Aanbod {
    NietGeschreven, // the scratch file could not be written (told)
    Aangeboden,     // the dialog was closed without saving, mailing or uploading
    Verstuurd,      // saved, mailed or uploaded
};

class TUitwisselingForm : public TSessieDialoog {
    Q_OBJECT
public:
    QWidget* knoppenPaneel = nullptr;     // Panel1: the button row
    QPushButton* uitvoerKnop = nullptr;   // BitBtn1: save (export) or choose the file and import; then close
    QPushButton* helpKnop = nullptr;      // BitBtn2
    QPushButton* annuleerKnop = nullptr;  // BitBtn3
    // The choice under the buttons (the season, or a dialog's own list): previous (F1), the list, next (F2).
    QGroupBox* keuzeKader = nullptr;      // GroupBox1
    QPushButton* vorigeKnop = nullptr;    // BitBtn4: previous (F1)
    TMyComboBox* keuzeLijst = nullptr;    // MyComboBox1
    QPushButton* volgendeKnop = nullptr;  // BitBtn5: next (F2)
    TVoortgangsBalk* voortgangsbalk = nullptr; // ProgressBar1, the kit's bar: the season import dialogs only

    // The season chosen (at first the program's current season).
    int Jaar() const { return jaar_; }
    // The proposed file name of the chosen season, without folder ("Leden20.exp").
    QString VoorgesteldeNaam() const;

    // One season back or on; a season without data gives the dialog's message and keeps the choice.
    void VorigJaar();
    void VolgendJaar();
    // The season of list entry `index`; a year outside 1980 to 2100 gives the dialog's message.
    void KiesItem(int index);

    // The file dialogs, replaceable (tests): the file to import (empty: cancelled) and the save-and-send
    // dialog of an export (the scratch file, the proposed name; true when the file left the program).
    std::function<QString(const QString& start, const QString& filter)> KiesImportBestand;
    std::function<bool(const QString& bestand, const QString& naam)> BiedExportAan;

protected:
    // An exchange dialog that edits (the import of the federation's members) closes over its session;
    // the others edit nothing and close without a question.
    SessieSluiter Sluiter() override;
    // A season's exchange dialog.
    TUitwisselingForm(Programma& p, Diensten& d, const UitwisselingsDialoog& soort, QWidget* parent);
    // A dialog of a file of its own: the button row alone; its controls go into Inhoud().
    TUitwisselingForm(Programma& p, Diensten& d, const Bestandsdialoog& soort, QWidget* parent);

    // The dialog's own action behind uitvoerKnop.
    virtual void Uitvoeren() = 0;

    // Where a dialog puts its own controls (under the button row), and the row itself, for a dialog's
    // further buttons (at its far end).
    QVBoxLayout* Inhoud() const { return inhoud_; }
    QHBoxLayout* Knoppen() const { return knoppen_; }
    // The choice row of keuzeKader around `lijst`, added to Inhoud(): vorigeKnop, the list, volgendeKnop.
    void Keuzerij(TMyComboBox* lijst);

    // An export: `document` into the list kit's scratch file, handed to the save-and-send dialog under
    // `naam`. A file that cannot be written is told: `fout` with the system's reason for its "%1", or the
    // reason alone.
    Aanbod BiedAan(const QByteArray& document, const QString& naam, const QString& fout = {});
    // A season's export under its proposed name; false when the scratch file could not be written.
    bool BiedAan(const QByteArray& document);
    // An import: a file of kind `soort` chosen in that kind's folder (a newly chosen folder is
    // remembered), `naam` proposed (none: the folder alone); empty when the user cancelled.
    QString KiesBestand(SoortBestand soort, const QString& naam, const QString& filter);
    // A season's import: its exchange file.
    QString KiesBestand();
    // The progress bar as a job's progress (none without a bar).
    Progress Voortgang();

    void Toetsdruk(QKeyEvent* e) override;

    Programma& p_;
    Diensten& d_;
    const UitwisselingsDialoog* seizoen_ = nullptr; // none in a dialog of a file of its own

private:
    void Bouw(const char* naam, HelpOnderwerp help);
    void VulSeizoenen();
    void ZetJaar(int jaar);
    tekst::Plaats plaats_;
    QVBoxLayout* inhoud_ = nullptr;
    QHBoxLayout* knoppen_ = nullptr;
    int jaar_ = 0;
};

} // namespace club
