// The save-and-send dialog: every list and export file leaves the program here, saved as a copy on
// disk, sent as the attachment of an e-mail or uploaded to the club's website. The dialog stays open
// after each action; the caller removes its scratch file after the dialog has closed.
//
// The list kit writes an HTML file in the charset its head declares, so the file is sent, uploaded
// and saved as it was written: no conversion to UTF-8 on saving is needed, and the mailed, uploaded
// and saved files are the same.
#pragma once

#include "app/lists/bestandversturen.h"
#include "verzendpaginas.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;

namespace club {

struct Programma;
class Diensten;

// The folder the save dialog starts in: ExportPath for an export file (the documents folder, in
// memory only, when it no longer exists), FilePath for every other kind.
QString OpslaanMap(Programma& p, SoortBestand soort);
// After a confirmed save dialog: a folder other than the kind's becomes the kind's folder, in memory
// and in the settings file at once.
void OnthoudMap(Programma& p, SoortBestand soort, const QString& gekozenBestand);

class TOpslaanForm : public QDialog {
    Q_OBJECT
public:
    TOpslaanForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TOpslaanForm() override;

    // Set by the caller before the dialog is shown: the file handed out, and the proposed file name
    // (usually without folder), whose last three characters give the kind of file.
    QString SourceFile;
    QString DestinationFile;
    // Whether the file left the program while the dialog was open: saved, e-mailed or uploaded.
    bool Verstuurd = false;

    // The file dialogs, replaceable (tests): the save dialog (start file, filter) and the open
    // dialog of the browse buttons; an empty answer is a cancel.
    std::function<QString(const QString& start, const QString& filter)> KiesOpslaanBestand;
    std::function<QString(const QString& start, const QString& filter)> KiesBestand;
    // The address picker on a field's addresses: the new addresses, or nothing when it closed with No.
    std::function<std::optional<QString>(const QString& adressen)> KiesAdressen;

    // The upload and the e-mail, with the names the form texts know: the file's name on both pages.
    TVerzendPaginas* Paginas = nullptr;
    QPushButton* sluitKnop = nullptr;   // BitBtn1
    QPushButton* helpKnop = nullptr;    // BitBtn2
    QPushButton* opslaanKnop = nullptr; // BitBtn3: save a copy

    // Texts, fields from the general settings, the website page in front (done when shown).
    void FormShow();

    void SluitAf();
    void Help();
    // A copy of the file in a folder the user chooses (the kind's folder proposed).
    void SlaKopieOp();
    // The file as the e-mail's attachment, and uploaded.
    void VerstuurEmail();
    void UploadBestand();

    // The actions behind the buttons, made when the dialog is shown.
    BestandVersturen* Versturen() { return versturen_.get(); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    Programma& p_;
    Diensten& d_;
    std::unique_ptr<BestandVersturen> versturen_;
    bool getoond_ = false;
};

} // namespace club
