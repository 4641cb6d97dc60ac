// Version check and reports to the maker's server.
#include "versiecontrole.h"

#include "app/records/recordtabellen.h"
#include "platform/controlchars.h"
#include "platform/format.h"
#include "platform/net/connectionstate.h"
#include "platform/net/ftpclient.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace club {

namespace versietekst = tekst::Versiecontrole;

namespace {

QString EenRegel(const QString& tekst)
{
    QString s = withoutControls(tekst);
    // The pair is replaced before the single characters; the other way round, one CR LF would
    // leave two blanks instead of one.
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

// Shared start of both report lines. It ends after the system name without a separator, so each
// caller adds its own. Texts from outside go through EenRegel, since a line break in one of them
// would split the report in two.
QString Kop(const RapportGegevens& g, const FormatSettings& fs)
{
    return FormatDate(g.nu.date(), fs) + QLatin1Char(' ') + FormatTime(g.nu.time(), fs) + QStringLiteral(" Versie: ")
        + QString::number(ProgrammaTekstVersie) + QStringLiteral("; DBversie: ") + EenRegel(g.DataBaseVersie)
        + QStringLiteral("; Clubnaam: ") + EenRegel(g.Clubnaam) + QStringLiteral("; OS: ") + EenRegel(g.OS);
}

net::FtpSettings MakerAccount(const Programma& p)
{
    net::FtpSettings s;
    s.host = p.MakerServer.Host;
    s.user = p.MakerServer.User;
    s.password = p.MakerServer.Password;
    s.passive = true;
    s.ascii = true;
    // Ten seconds at most for a read; the user waits under the busy cursor meanwhile.
    s.readTimeoutMs = 10000;
    return s;
}

// Appends one line to a file on the maker's server. The line goes through a private temporary
// file, so no file of the user is written or removed.
void Rapporteer(Programma& p, const QString& regel, const QString& bestemming)
{
    if (!p.MakerServer.Ingesteld())
        return;
    const BusyCursor bezig(p.ui);
    if (!net::InternetVerbinding())
        return;
    // The folder and the file in it are removed when `map` goes out of scope, on every return
    // path. It is declared before the client, so it outlives the upload that reads from it.
    QTemporaryDir map;
    if (!map.isValid())
        return;
    const QString lokaal = map.filePath(bestemming + QStringLiteral(".txt"));
    QFile f(lokaal);
    if (!f.open(QIODevice::WriteOnly))
        return;
    // The line builders give no line end; it is added here so that the next report appended starts
    // on a new line.
    f.write(regel.toUtf8() + '\n');
    // Closing flushes the buffer. The client opens the file by its path and could otherwise find
    // it still empty.
    f.close();
    net::FtpClient ftp(MakerAccount(p));
    ftp.append(lokaal, QString(), bestemming); // a failed upload is dropped
    ftp.disconnect();
}

// Fetches "versie.txt" into `map`; the file's bytes, or nullopt when it could not be fetched.
struct Download {
    // Lets ControleerVersie tell an unreachable server from a file that could not be fetched.
    bool verbonden = false;
    bool teGroot = false; // larger than a version file can sensibly be: not read
    std::optional<QByteArray> inhoud;
};

// A version file holds a number on its first line and perhaps a few lines more; a larger one is not read.
constexpr qint64 MaxVersieBestand = 64 * 1024;

} // namespace

QString OSNaam()
{
    return QSysInfo::prettyProductName();
}

bool IsWindowsAdmin()
{
    return ::geteuid() == 0;
}

QString VersieMsgRegel(const RapportGegevens& g, const FormatSettings& fs, const QString& MsgTxt)
{
    return Kop(g, fs) + QLatin1Char(';') + (g.Admin ? QStringLiteral("Admin; ") : QStringLiteral("Geen Admin; "))
        + QStringLiteral("Database map: ") + EenRegel(g.DBPath) + QStringLiteral("; ") + EenRegel(MsgTxt);
}

QString ErrorMsgRegel(const RapportGegevens& g, const FormatSettings& fs, const QString& ErrorTxt)
{
    return Kop(g, fs) + QStringLiteral("; Database map: ") + EenRegel(g.DBPath) + QStringLiteral("; ") + EenRegel(ErrorTxt);
}

RapportGegevens HuidigeRapportGegevens(Programma& p)
{
    RapportGegevens g;
    g.nu = QDateTime::currentDateTime();
    g.DataBaseVersie = p.AlgemeneGegevens.DataBaseVersie;
    if (p.db.isOpen()) {
        // Caught here so that a failing query costs the report only its club name; an error report
        // may well be sent while the database is in trouble.
        try {
            if (const auto naam = recordtabellen::OpgeslagenClubnaam(p.db))
                g.Clubnaam = *naam;
        } catch (const db::DbError&) {
            // a database without its club table reports no name
        }
    }
    g.OS = OSNaam();
    g.Admin = IsWindowsAdmin();
    g.DBPath = p.mappen.DBPath;
    return g;
}

void SaveVersieMsg(Programma& p, const QString& MsgTxt)
{
    // Tested before the argument is built, because HuidigeRapportGegevens queries the database,
    // which would be wasted on a report that is dropped.
    if (p.MakerServer.Ingesteld())
        Rapporteer(p, VersieMsgRegel(HuidigeRapportGegevens(p), p.Formaatinstellingen, MsgTxt), QStringLiteral("MsgVersie"));
}

void SaveErrorMsg(Programma& p, const QString& ErrorTxt)
{
    if (p.MakerServer.Ingesteld())
        Rapporteer(p, ErrorMsgRegel(HuidigeRapportGegevens(p), p.Formaatinstellingen, ErrorTxt), QStringLiteral("MsgError"));
}

bool NieuweVersieMelden(int V, int LaatstGetoondeVersie)
{
    // With program 5560 and last shown 5560, version 5565 is newer but stays unannounced, as 556
    // does not exceed 556; 5570 gives 557 and is announced. The first test keeps an older server
    // version quiet when the last shown number is still low.
    return V > ProgrammaTekstVersie && V / 10 > LaatstGetoondeVersie / 10;
}

QString VersieTekst(int V)
{
    FormatSettings punt;
    punt.DecimalSeparator = QLatin1Char('.');
    // Dividing by 1000.0 keeps the decimals, which an integer division would drop.
    return FloatToStrF(V / 1000.0, FloatFormat::Fixed, 15, V % 10 != 0 ? 3 : 2, punt);
}

std::optional<int> LeesVersieBestand(const QByteArray& inhoud)
{
    qsizetype eind = inhoud.indexOf('\n');
    // Without a line feed the whole content counts as the first line. Only four characters are
    // used, so "5571 beta" reads as 5571, and trimming drops the carriage return that would follow
    // a shorter number.
    QByteArray regel = eind < 0 ? inhoud : inhoud.left(eind);
    int V = 0;
    if (!TryStrToInt(QString::fromLatin1(regel.left(4)).trimmed(), V))
        return std::nullopt;
    return V;
}

namespace {

Download HaalVersieBestand(net::FtpClient& ftp)
{
    Download d;
    QTemporaryDir map;
    if (!map.isValid())
        return d;
    const QString lokaal = map.filePath(QStringLiteral("versie.txt"));
    const net::Result r = ftp.download(QString(), QStringLiteral("versie.txt"), lokaal, MaxVersieBestand);
    // Both flags are copied before the success test, so that a failed download still carries its
    // reason.
    d.verbonden = r.connected;
    d.teGroot = r.tooLarge;
    if (!r.ok)
        return d;
    QFile f(lokaal);
    // The bytes are read into memory because the file disappears with `map` on return. If it
    // cannot be opened, `inhoud` stays empty and callers treat that as a failed fetch.
    if (f.open(QIODevice::ReadOnly))
        d.inhoud = f.readAll();
    return d;
}

} // namespace

void CheckVersie(Programma& p)
{
    if (!p.MakerServer.Ingesteld())
        return;
    std::optional<int> V;
    {
        // The cursor and the connection live only in this block, so both are gone before the
        // message waits for the user.
        const BusyCursor bezig(p.ui);
        if (!net::InternetVerbinding())
            return;
        net::FtpClient ftp(MakerAccount(p));
        const Download d = HaalVersieBestand(ftp);
        ftp.disconnect();
        // The start-up stays silent when the file cannot be fetched.
        if (!d.inhoud)
            return;
        V = LeesVersieBestand(*d.inhoud);
    }
    if (!V || !NieuweVersieMelden(*V, p.AlgemeneGegevens.LaatstGetoondeVersie))
        return;
    const int taal = p.sel.HuidigeTaal;
    p.ui.message(MessageKind::Information,
                 p.Bericht(versietekst::NieuweVersie) + QLatin1Char(' ') + VersieTekst(*V) + QLatin1Char('\n')
                     + p.Bericht(versietekst::MeerInformatie)
                     + QLatin1Char('\n') + p.MakerServer.ProductPage(taal));
    // Set only after the message has been shown. The value in memory stays even when the write
    // below fails.
    p.AlgemeneGegevens.LaatstGetoondeVersie = *V;
    try {
        p.AlgemeneGegevens.Write(p.db);
    } catch (const db::DbError&) {
        // Not stored: the version is announced again at the next start, nothing worse.
    }
    SaveVersieMsg(p, QStringLiteral("Melding van versie: %1.").arg(*V));
}

QString DownloadPagina(const Programma& p)
{
    return p.MakerServer.DownloadPage(p.sel.HuidigeTaal);
}

VersieControleUitkomst ControleerVersie(Programma& p)
{
    VersieControleUitkomst u;
    const auto status = [&p](tekst::Status s) { p.ui.status(p.Statustekst(s)); };
    const auto geenStatus = [&p] { p.ui.status(QString()); };
    {
        const BusyCursor bezig(p.ui);
        if (!p.MakerServer.Ingesteld()) {
            u.Melding = versietekst::GeenServer;
            return u;
        }
        if (!net::InternetVerbinding()) {
            u.Melding = versietekst::GeenInternet;
            return u; // the status report could not be sent either
        }
        net::FtpClient ftp(MakerAccount(p));
        status(versietekst::Verbinden);
        // Entering the folder first brings out an unreachable server while the status still says
        // Verbinden, before any download starts.
        if (!ftp.enterFolder(QString()).ok) {
            u.Melding = versietekst::ServerOnbereikbaar;
            geenStatus();
            return u;
        }
        status(versietekst::Ophalen);
        const Download d = HaalVersieBestand(ftp);
        if (!d.inhoud) {
            // The size is tested first as the most precise reason; a connected server would
            // otherwise be reported as a plain failed fetch.
            u.Melding = d.teGroot     ? versietekst::VersiebestandTeGroot
                : d.verbonden ? versietekst::VersiebestandNietOpgehaald
                              : versietekst::ServerOnbereikbaar;
            geenStatus();
            return u;
        }
        ftp.disconnect();
        status(versietekst::Gecontroleerd);
        const std::optional<int> V = LeesVersieBestand(*d.inhoud);
        if (!V) {
            u.Melding = versietekst::GeenVersienummer;
        } else {
            u.Versie = *V;
            // Unlike the start-up check, any higher number counts and the version last shown plays
            // no part: 5565 against program 5560 is offered here.
            u.DownloadTonen = *V > ProgrammaTekstVersie;
            u.Resultaat = p.Bericht(u.DownloadTonen ? versietekst::NieuweVersie : versietekst::NieuwsteVersie) + QLatin1Char(' ')
                + VersieTekst(*V) + QLatin1Char('\n');
        }
        geenStatus();
    }
    // Reached also when the file held no number, but not after the early returns above. It opens a
    // connection of its own, and its failure does not change the outcome returned.
    SaveVersieMsg(p, QStringLiteral("Versiecontrole."));
    return u;
}

} // namespace club
