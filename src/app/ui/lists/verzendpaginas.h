// The two pages of a file's way out, shared by the save-and-send dialog and the website dialog: the
// upload ("Website": user, password, the name on the server where the dialog has one, FTP host,
// folder, and "Upload") and the e-mail ("E-mail": to and blind copies with their address pickers,
// sender, subject, the attachment's name where the dialog has one, the message, and "Send"). Every box
// is shown and read through its field (verzendvelden.h). Each dialog keeps the names its form texts
// know the controls by; "Upload" and "Send" are both default buttons, Enter pressing the one of the page
// shown.
#pragma once

#include "app/lists/verzendvelden.h"
#include "app/ui/kit/veldbesturing.h"

#include <QTabWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace club {

// The names of the pages' controls in a dialog's form texts. A row is a label, its box and the
// button beside the box; a row without a box is left out, a row without a button has none.
struct Verzendnamen {
    struct Rij {
        const char* label;
        const char* vak;
        const char* knop = nullptr;
    };
    Rij gebruiker, wachtwoord, uploadnaam, host, map;
    const char* upload;
    Rij naar, kopie, afzender, onderwerp, bijlagenaam, bericht;
    const char* verstuur;
};

class TVerzendPaginas : public QTabWidget {
public:
    // The pages with the controls `namen` gives, `hoogte` pixels high at 96 pixels per inch (the action
    // buttons at their foot).
    TVerzendPaginas(QWidget* parent, const Verzendnamen& namen, int hoogte);
    ~TVerzendPaginas() override;

    QWidget* WebsitePagina = nullptr;
    QWidget* EmailPagina = nullptr;
    QPushButton* UploadKnop = nullptr;
    QPushButton* VerstuurKnop = nullptr;
    // Beside the boxes: the address pickers of "to" and the blind copies, the browse buttons of the
    // file's names (nullptr where the dialog has none).
    QPushButton* KiesNaarKnop = nullptr;
    QPushButton* KiesKopieKnop = nullptr;
    QPushButton* BladerUploadKnop = nullptr;
    QPushButton* BladerBijlageKnop = nullptr;

    // The address picker on a box's addresses: the new addresses, or nothing when it closed with No.
    std::function<std::optional<QString>(const QString& adressen)> KiesAdressen;
    // The open dialog of the browse buttons on a name's box: the file chosen, empty when cancelled.
    std::function<QString(const QString& naam)> Blader;

    // The boxes from the fields, and the fields from the boxes.
    void Toon(const WebsiteVelden& upload);
    void Toon(const EmailVelden& email);
    WebsiteVelden Upload() const;
    EmailVelden Email() const;
    // The website page in front, its button the default.
    void ToonWebsite();

    const Veldbesturing<WebsiteVelden>& UploadVelden() const { return *upload_; }
    const Veldbesturing<EmailVelden>& MailVelden() const { return *email_; }

private:
    void ZetStandaardKnop(int pagina);

    std::unique_ptr<Veldbesturing<WebsiteVelden>> upload_;
    std::unique_ptr<Veldbesturing<EmailVelden>> email_;
};

} // namespace club
