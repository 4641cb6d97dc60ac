// The website dialog: the competition, then one of three ways out for its pages: copied into the
// website folder, uploaded to the club's FTP server or mailed. The pages are made when they are first
// sent and kept while the competition stays the same (website/website.h).
#pragma once

#include "website/website.h"

#include "app/ui/kit/navigatietoetsen.h"
#include "app/ui/kit/voortgangform.h"
#include "app/ui/lists/verzendpaginas.h"
#include "app/values/selectie.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QWidget;

namespace club {

struct Programma;
class Diensten;
class TCompetitieKeuze;
class TMyComboBox;

class TWebsiteForm : public QDialog {
    Q_OBJECT
public:
    TWebsiteForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TWebsiteForm() override;

    TCompetitieKeuze* competitieKeuze = nullptr; // MyComboBox1
    // The cycles that have begun, with their label and buttons: shown only for a competition played
    // per cycle.
    TMyComboBox* cyclusKeuze = nullptr; // MyComboBox2
    QLabel* cyclusLabel = nullptr;      // Label2
    QPushButton* vorigeCyclusKnop = nullptr;   // BitBtn10
    QPushButton* volgendeCyclusKnop = nullptr; // BitBtn11
    // How far the pages are made, copied or sent (the kit's bar); hidden while nothing is under way.
    TVoortgangsBalk* voortgangsbalk = nullptr; // ProgressBar1
    QPushButton* sluitKnop = nullptr;              // BitBtn1
    QPushButton* helpKnop = nullptr;               // BitBtn2
    QPushButton* kopieerKnop = nullptr;            // BitBtn3: the pages copied into the website folder
    QPushButton* vorigeCompetitieKnop = nullptr;   // BitBtn4
    QPushButton* volgendeCompetitieKnop = nullptr; // BitBtn5
    CompetitieStap competitieStap;                 // BitBtn4, BitBtn5, F5 and F6
    // The upload and the e-mail of the pages, as the save-and-send dialog has them (without a file name:
    // the pages keep their own).
    TVerzendPaginas* Paginas = nullptr;

    // The choices the dialog asks of the user, replaceable by a test: the website folder, addresses.
    std::function<QString(const QString& start)> KiesMap;
    std::function<std::optional<QString>(const QString& adressen)> KiesAdressen;
    // The authorities the upload trusts instead of the system's (a test's own server).
    QString FtpCaBestand;

    // The competition and cycle shown, and the pages of them made so far (none before the first
    // action).
    int Groep() const { return sel_.HuidigeGroep; }
    int Cyclus() const { return sel_.HuidigeCyclus; }
    const Selectie& Keuze() const { return sel_; }
    const website::Site* Site() const { return site_ ? &*site_ : nullptr; }

    void KopieerNaarMap(); // the pages into the website folder
    void VorigeCyclus();
    void VolgendeCyclus();
    void KiesCyclus(int cyclus);
    void VerstuurEmail();
    void UploadPaginas();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormShow();
    // The competition box as wide as its longest line (the kit keeps it at least so), its next button
    // after it and the dialog as wide as that row needs.
    void PlaatsCompetitieKeuze();
    void KiesGroep(int groep);
    void VulCycli();
    const website::Site& Pagina();
    website::WebsiteVersturen Versturen();

    Programma& p_;
    Diensten& d_;
    bool getoond_ = false;
    Selectie sel_;
    std::optional<website::Site> site_;
};

} // namespace club
