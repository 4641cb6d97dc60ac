/*
 * Sends one finished source file to a place the user chose: a file on disk, a mail server or an
 * FTP folder. The two network actions run in the same order: they check the fields, show the busy
 * cursor, test the internet connection, make a private copy under a cleaned name and only then
 * open the connection. Each failure shows its message and ends the action with false, so a later
 * step can rely on the earlier ones. The kind of file, fixed at construction, decides the upload's
 * transfer mode.
 */
#include "bestandversturen.h"

#include "app/state/schrijfbestand.h"
#include "platform/controlchars.h"
#include "platform/folders.h"
#include "platform/net/connectionstate.h"
#include "platform/net/ftpclient.h"
#include "platform/net/mail.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace club {

namespace t = tekst::OpslaanVersturen;

// Case matters and just three characters count: "lijst.html" ends in "tml" and "LIJST.HTM" in
// "HTM", so both are Tekst, which is also the kind for a name without a known ending.
SoortBestand BepaalSoortBestand(const QString& DestinationFile)
{
    const QString eind = DestinationFile.right(3);
    if (eind == QLatin1String("htm"))
        return SoortBestand::Html;
    if (eind == QLatin1String("exp"))
        return SoortBestand::Export;
    if (eind == QLatin1String("kzr"))
        return SoortBestand::Keizer;
    return SoortBestand::Tekst;
}

namespace {

// Two semicolons part the filters in Qt's file dialogs, so the dialog offers the given filter
// first and the one for all files second.
QString metAlles(const Omgeving& o, tekst::Bericht filter)
{
    return o.Bericht(filter) + QStringLiteral(";;") + o.Bericht(t::FilterAlles);
}

// The name a file goes out under (an attachment, an upload): the name the user gave without a folder,
// without the control characters no output holds (platform/controlchars.h) and without tabs and line
// breaks.
QString UitgaandeNaam(const QString& Bestandsnaam)
{
    // " map/lijst.txt " becomes "lijst.txt". A name that ends in a slash leaves nothing, and
    // PrivateKopie::maak refuses an empty name.
    QString naam = withoutControls(QFileInfo(Bestandsnaam.trimmed()).fileName());
    naam.remove(QLatin1Char('\t'));
    naam.remove(QLatin1Char('\r'));
    naam.remove(QLatin1Char('\n'));
    return naam;
}

// A private copy of the source under the wanted name, in a folder of its own that goes with it.
class PrivateKopie {
public:
    bool maak(const QString& bron, const QString& naam)
    {
        // With an empty name filePath would give the folder itself as the target of the copy. The
        // folder is invalid when the system could not create it.
        if (naam.isEmpty() || !map_.isValid())
            return false;
        pad_ = map_.filePath(naam);
        return DoCopyFile(bron, pad_);
    }
    const QString& pad() const { return pad_; }

private:
    // Its destructor deletes the folder with the copy in it, so a PrivateKopie must live until the
    // mail or the upload has finished reading the file.
    QTemporaryDir map_;
    QString pad_;
};

// The first address of a list that cannot be one (no "@" between two parts, or a blank in it); empty
// when all can. Such an address is the user's typing error, not a failed connection.
QString OngeldigAdres(const QString& lijst)
{
    for (const net::MailAddress& a : net::splitAddresses(lijst)) {
        // An "@" that is missing (-1), first (0) or last fails the test below. An entry without an
        // address fails too, and is then reported by its name.
        const qsizetype at = a.address.lastIndexOf(QLatin1Char('@'));
        bool blanco = false;
        for (const QChar c : a.address)
            blanco = blanco || c.isSpace();
        if (at <= 0 || at == a.address.size() - 1 || blanco)
            return a.address.isEmpty() ? a.name : a.address;
    }
    return {};
}

} // namespace

QString OpslaanFilter(const Omgeving& o, SoortBestand soort)
{
    switch (soort) {
    case SoortBestand::Html: return metAlles(o, t::FilterHtml);
    case SoortBestand::Export: return metAlles(o, t::FilterExport);
    case SoortBestand::Keizer: return metAlles(o, t::FilterKeizer);
    case SoortBestand::Tekst: break;
    }
    return metAlles(o, t::FilterTekst);
}

QString BladerFilter(const Omgeving& o, const QString& veld)
{
    const QString eind = veld.right(3);
    if (eind == QLatin1String("htm"))
        return metAlles(o, t::FilterHtml);
    if (eind == QLatin1String("KZR"))
        return metAlles(o, t::FilterKZR);
    return metAlles(o, t::FilterTekst);
}

// The proposed name itself is not kept: it serves only to set soort_, so a name the user types
// later does not change the transfer mode of an upload.
BestandVersturen::BestandVersturen(LijstOmgeving o, QString SourceFile, QString DestinationFile)
    : o_(std::move(o)), source_(std::move(SourceFile)), soort_(BepaalSoortBestand(DestinationFile))
{
}

QString BestandVersturen::bericht(tekst::Bericht b) const
{
    return o_.kern.Bericht(b);
}

void BestandVersturen::status(tekst::Status s) const
{
    o_.kern.ui.status(o_.kern.Statustekst(s));
}

bool BestandVersturen::SlaKopieOp(const QString& doel)
{
    QString reden;
    // DoCopyFile puts the cause of a failure in reden, which the message shows together with the
    // target file.
    if (!DoCopyFile(source_, doel, &reden)) {
        o_.kern.ui.message(MessageKind::Error, SchrijfFoutTekst(o_.kern, {doel, reden}));
        return false;
    }
    o_.kern.ui.message(MessageKind::Information, bericht(t::Opgeslagen));
    return true;
}

bool BestandVersturen::VerstuurEmail(const EmailVelden& v)
{
    UserInterface& ui = o_.kern.ui;
    if (SMTPServer.trimmed().isEmpty()) {
        ui.message(MessageKind::Error, bericht(t::GeenSMTPServer));
        return false;
    }
    if (v.Naar.trimmed().isEmpty()) {
        ui.message(MessageKind::Error, bericht(t::GeenOntvanger));
        return false;
    }
    if (v.Afzender.trimmed().isEmpty()) {
        ui.message(MessageKind::Error, bericht(t::GeenAfzender));
        return false;
    }

    // Sender, recipients and blind copies are tested in this order, and the first impossible
    // address is shown after the message. This comes before any network call, so that a typing
    // error is not reported as a connection problem.
    for (const QString& lijst : {v.Afzender, v.Naar, v.CC})
        if (const QString fout = OngeldigAdres(lijst); !fout.isEmpty()) {
            ui.message(MessageKind::Error, bericht(t::VerzendenMislukt) + QLatin1Char(' ') + fout);
            return false;
        }

    // The object must have a name: it holds the busy cursor until the method returns, by whichever
    // path, where an unnamed one would end on this line.
    const BusyCursor bezig(ui, BusyCursor::ClearsStatus);
    status(t::StatusEmail);
    if (!net::InternetVerbinding()) {
        ui.message(MessageKind::Error, bericht(t::GeenInternet));
        return false;
    }

    // Declared at method level so that the file still exists while sendMail reads the attachment.
    PrivateKopie kopie;
    if (!kopie.maak(source_, UitgaandeNaam(v.Bestandsnaam))) {
        ui.message(MessageKind::Error, bericht(t::KopierenMislukt) + QLatin1Char(' ') + v.Bestandsnaam);
        return false;
    }

    net::MailSettings instellingen;
    instellingen.host = SMTPServer.trimmed();
    instellingen.port = 25;
    instellingen.connectTimeoutMs = EmailTimeOutMs;
    instellingen.readTimeoutMs = EmailTimeOutMs;

    net::MailMessage m;
    m.from = v.Afzender.trimmed();
    m.to = v.Naar;
    m.bcc = v.CC;
    m.subject = v.Onderwerp;
    m.body = v.Bericht;
    // The attachment's name is read back from the copy's path, so the recipient sees the cleaned
    // name and not the text as typed.
    m.attachments.push_back({kopie.pad(), QFileInfo(kopie.pad()).fileName()});

    const net::Result r = net::sendMail(instellingen, m, Voortgang);
    if (r.ok) {
        ui.message(MessageKind::Information, bericht(t::Verzonden));
        return true;
    }
    // A server that was reached but did not take the mail gets a different message from one that
    // could not be reached; the reason in r.error follows either.
    ui.message(MessageKind::Error,
               bericht(r.connected ? t::VerzendenMislukt : t::SMTPVerbindingMislukt) + QLatin1Char(' ') + r.error);
    return false;
}

// The fields come by reference because Directory is rewritten once the folder has been entered;
// the other fields are only read.
bool BestandVersturen::Upload(WebsiteVelden& v)
{
    UserInterface& ui = o_.kern.ui;
    if (v.Gebruiker.trimmed().isEmpty()) {
        ui.message(MessageKind::Error, bericht(t::GeenGebruiker));
        return false;
    }
    // Unlike the other fields the password is neither trimmed here nor when it is passed on, since
    // blanks may belong to it.
    if (v.Wachtwoord.isEmpty()) {
        ui.message(MessageKind::Error, bericht(t::GeenWachtwoord));
        return false;
    }
    if (v.Bestandsnaam.trimmed().isEmpty()) {
        ui.message(MessageKind::Error, bericht(t::GeenBestandsnaam));
        return false;
    }
    if (v.Host.trimmed().isEmpty()) {
        ui.message(MessageKind::Error, bericht(t::GeenHost));
        return false;
    }

    const BusyCursor bezig(ui, BusyCursor::ClearsStatus);
    status(t::StatusUpload);
    if (!net::InternetVerbinding()) {
        ui.message(MessageKind::Error, bericht(t::GeenInternet));
        return false;
    }

    PrivateKopie kopie;
    const QString naam = UitgaandeNaam(v.Bestandsnaam);
    if (!kopie.maak(source_, naam)) {
        ui.message(MessageKind::Error, bericht(t::KopierenMislukt) + QLatin1Char(' ') + v.Bestandsnaam);
        return false;
    }

    net::FtpSettings instellingen;
    instellingen.host = v.Host.trimmed();
    instellingen.user = v.Gebruiker.trimmed();
    instellingen.password = v.Wachtwoord;
    instellingen.passive = false;
    instellingen.tls = o_.algemeen.FTPTLSVerplicht ? net::FtpSettings::Tls::Required
                                                           : net::FtpSettings::Tls::WhenOffered;
    instellingen.caFile = FtpCaBestand;
    // Lists are text: each side keeps its own line ends. Exchange files travel byte for byte.
    instellingen.ascii = soort_ == SoortBestand::Tekst || soort_ == SoortBestand::Html;
    instellingen.progress = Voortgang;
    net::FtpClient ftp(instellingen);

    status(t::StatusVerbinden);
    const QString map = v.Directory.trimmed();
    // The result is tested from the earliest obstacle to the last: TLS not offered, no connection
    // or login, folder not entered. A later message would mislead if an earlier test were left
    // out, as ok is false in those cases as well.
    const net::FolderResult f = ftp.enterFolder(map);
    if (f.tlsRefused) {
        ui.message(MessageKind::Error, bericht(t::GeenTLS));
        return false;
    }
    if (!f.connected) {
        // The reason (a refused login, a certificate that does not check out) after the message.
        ui.message(MessageKind::Error, bericht(t::VerbindingMislukt) + QLatin1Char(' ') + f.error);
        return false;
    }
    // Here the connection is already open, so it is closed before the message, which may keep the
    // user waiting.
    if (!f.ok) {
        ftp.disconnect();
        ui.message(MessageKind::Error, bericht(t::MapNietGevonden) + QLatin1Char(' ') + map);
        return false;
    }
    // Set before the transfer, so the field keeps the server's path even when the upload then
    // fails. The upload below still gets the folder as typed.
    v.Directory = f.path;

    status(t::StatusOverdracht);
    const net::Result r = ftp.upload(kopie.pad(), map, naam);
    // A failed transfer does not return here: the connection must be closed and the status updated
    // in both cases. The return value alone tells the caller whether the file arrived.
    if (!r.ok)
        ui.message(MessageKind::Error, bericht(t::OverdrachtMislukt) + QLatin1Char(' ') + r.error);
    ftp.disconnect();
    status(t::StatusVerbroken);
    ui.message(MessageKind::Information, bericht(t::UploadBeeindigd));
    return r.ok;
}

} // namespace club
