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

// The numbers of the messages and status texts of the dialog, for the dialogs of other subsystems that
// still read them by number: tekst::OpslaanVersturen (tekst/listui.h) names each by the same name.
namespace opslaantekst {
constexpr int Hmnu = 0, Mnu = 2, Smnu = 0, Prog = 0;
// Messages.
constexpr int KopierenMislukt = 1;
constexpr int GeenSMTPServer = 2;
constexpr int GeenAfzender = 3;
constexpr int VerzendenMislukt = 4;
constexpr int GeenGebruiker = 5;
constexpr int GeenWachtwoord = 6;
constexpr int GeenBestandsnaam = 7;
constexpr int GeenHost = 8;
constexpr int VerbindingMislukt = 9;
constexpr int OverdrachtMislukt = 10;
constexpr int GeenInternet = 11;
constexpr int Opgeslagen = 12;
constexpr int Verzonden = 13;
constexpr int UploadBeeindigd = 14;
constexpr int GeenOntvanger = 15;
constexpr int SMTPVerbindingMislukt = 16;
constexpr int MapNietGevonden = 17;
constexpr int GeenTLS = 18; // TLS required, and the server does not offer it
// File filters of the save and open dialogs.
constexpr int FilterHtml = 21;
constexpr int FilterExport = 22;
constexpr int FilterKeizer = 23;
constexpr int FilterKZR = 24;
constexpr int FilterTekst = 25;
constexpr int FilterAlles = 26;
constexpr int FilterJPG = 27;
// Status texts.
constexpr int StatusEmail = 1;
constexpr int StatusUpload = 2;
constexpr int StatusVerbinden = 3;
constexpr int StatusOverdracht = 4;
constexpr int StatusVerbroken = 5;
} // namespace opslaantekst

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

    // Copies the file to the chosen file (replacing it): Opgeslagen, or KopierenMislukt with the name.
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
