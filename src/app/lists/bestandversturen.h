// What the save-and-send dialog does with the file it was handed: save a copy, send it as the
// attachment of an e-mail, upload it to the club's website. Each action checks its fields, reports
// through the program's UserInterface with the messages at (0,2,0,0), and never touches a file of
// the user other than the copy the user asked to save: the e-mail and the upload go out from a
// private copy under the wanted name, removed afterwards whatever happened.
#pragma once

#include "lijstomgeving.h"
#include "platform/net/result.h"
#include "tekst/ftptls.h"
#include "tekst/listui.h"

#include <QString>

namespace club {

// The kind of file, from the last three characters of the proposed name, compared as written.
enum class SoortBestand { Tekst, Html, Export, Keizer };
SoortBestand BepaalSoortBestand(const QString& DestinationFile);

// The filter of the save dialog for a kind of file, and of the open dialog for the name in a field
// (it knows "htm" and "KZR" only); Qt's form: "HTML files (*.htm *.HTM);;All files (*)".
QString OpslaanFilter(const Omgeving& o, SoortBestand soort);
QString BladerFilter(const Omgeving& o, const QString& veld);

struct EmailVelden {
    QString Naar;
    QString CC;        // sent as blind copies
    QString Afzender;
    QString Onderwerp;
    QString Bestandsnaam; // the attachment's name; a folder and control characters in it are ignored
    QString Bericht;
};

struct WebsiteVelden {
    QString Gebruiker;
    QString Wachtwoord;
    QString Bestandsnaam; // the name on the server; a folder and control characters in it are ignored
    QString Host;
    QString Directory;    // after an upload: the server's path of that folder
};

class BestandVersturen {
public:
    BestandVersturen(LijstOmgeving o, QString SourceFile, QString DestinationFile);

    const QString& SourceFile() const { return source_; }
    SoortBestand Soort() const { return soort_; }
    // The SMTP server the e-mail goes through: the general settings' one when the dialog is shown.
    QString SMTPServer;
    // Called while a network call waits, so that the windows stay painted.
    net::TransferProgress Voortgang;
    // Time-outs of the e-mail; the upload takes the FTP client's own.
    int EmailTimeOutMs = 5000;
    // The certificate authorities the upload trusts instead of the system's (net::FtpSettings::caFile):
    // empty in the program; a test sets its own server's.
    QString FtpCaBestand;

    // Copies the file to the chosen file (replacing it): Opgeslagen, or, as every file the program
    // writes, the file and what stood in its way (SchrijfFoutTekst).
    bool SlaKopieOp(const QString& doel);
    // Sends the e-mail; true when the server took it.
    bool VerstuurEmail(const EmailVelden& velden);
    // Uploads the file in active mode (passive over TLS, see net::FtpSettings::passive), as text for
    // text and HTML files; Directory then shows the server's path of the folder. Over TLS whenever
    // the server offers it; with FTPTLSVerplicht in the general settings only over TLS (GeenTLS
    // when the server does not offer it: nothing was sent). True when the file arrived.
    bool Upload(WebsiteVelden& velden);

private:
    QString bericht(tekst::Bericht b) const;
    void status(tekst::Status s) const;

    LijstOmgeving o_;
    QString source_;
    SoortBestand soort_;
};

} // namespace club
