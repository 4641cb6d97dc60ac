// The end of the program.
#include "afsluiten.h"

#include "app/state/schrijfbestand.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "exchange/engine/conventies.h"
#include "exchange/members/ledenuitwisseling.h"
#include "platform/folders.h"
#include "platform/net/connectionstate.h"
#include "platform/net/ftpclient.h"
#include "platform/utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace club {

QString BackupBestandsnaam(TProgramma editie, const QString& DBBackupNr, bool BackupHistorisch)
{
    const QString naam = EditieNaam(editie);
    const QString nummer = DBBackupNr.trimmed();
    if (BackupHistorisch && !nummer.isEmpty())
        return naam + QStringLiteral(" (") + nummer + QStringLiteral(").sqlite");
    return DatabaseBestandsnaam(editie);
}

QString ExportBestandsnaam(const QString& soort, int jaar)
{
    return soort + QStringLiteral("%1.exp").arg(((jaar % 100) + 100) % 100, 2, 10, QLatin1Char('0'));
}

bool UploadBijAfsluitenGewenst(const Programma& p, bool online)
{
    return online && p.SoortApplicatie == TProgramma::Schaken && p.AlgemeneGegevens.Internecompetitie
        && p.Jaargegevens.AantalGroepen >= 1 && p.Competitiegegevens.Gegevens[1].VerantwoordelijkVoorGroep
        && !p.AlgemeneGegevens.WebsiteURL.trimmed().isEmpty();
}

bool UploadBijAfsluitenToegestaan(const Programma& p)
{
    return p.instellingen && p.instellingen->value(UploadBijAfsluitenWaarde) == QLatin1String("1");
}

QStringList ExporteerVoorUpload(Programma& p)
{
    QDir map(p.mappen.ExportPath);
    if (p.mappen.ExportPath.isEmpty() || !map.exists())
        map = QDir(p.mappen.DocumentenMap);
    const QString bestand = map.filePath(uitwisseling::BestandsNaam(uitwisseling::Soort::Leden, p.sel.HuidigJaar));
    const QByteArray document = uitwisseling::ExporteerLeden(
        uitwisseling::LedenOmgevingUit(Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens), p.sel.HuidigJaar, true);
    // Written whole or not at all, as every file for the user: a member file that cannot be written is told, with
    // what stood in its way, and the last one written stays as it was.
    if (!SchrijfGebruikersbestand(Omgeving::Van(p), bestand, document))
        return {};
    QStringList bestanden{bestand};
    // The internal competition of the season beside it; one that cannot be written is left out (the
    // user has been told why), the member file goes alone.
    const QString intern = map.filePath(uitwisseling::BestandsNaam(uitwisseling::Soort::Intern, p.sel.HuidigJaar));
    const CompetitieDocumentOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens,
                                       p.Poulegegevens, p.ClubTeamGegevens};
    if (ExporteerIntern(o, intern))
        bestanden << intern;
    return bestanden;
}

int UploadBestanden(const TAlgemeen& a, const QStringList& bestanden)
{
    if (bestanden.isEmpty())
        return 0;
    net::FtpSettings s;
    s.host = a.WebsiteURL;
    s.user = a.Gebruiker;
    s.password = a.Wachtwoord;
    s.ascii = true;
    s.tls = a.FTPTLSVerplicht ? net::FtpSettings::Tls::Required : net::FtpSettings::Tls::WhenOffered;
    net::FtpClient ftp(s);
    int gelukt = 0;
    for (const QString& bestand : bestanden) {
        const net::Result r = ftp.upload(bestand, a.ServerDir, QFileInfo(bestand).fileName());
        if (r.ok)
            ++gelukt;
        else if (!r.connected)
            break; // the server did not let us in: the other files would fare no better
    }
    ftp.disconnect();
    return gelukt;
}

void UploadSeizoen(Programma& p)
{
    // The exports carry personal data (addresses, telephone numbers, birth dates): they leave the machine
    // only when the user has switched the upload on.
    if (!UploadBijAfsluitenToegestaan(p))
        return;
    UploadBestanden(p.AlgemeneGegevens, ExporteerVoorUpload(p));
}

void RuimBackupRestantenOp(const Programma& p)
{
    if (p.mappen.DBBackupPath.isEmpty())
        return;
    const QDir map(p.mappen.DBBackupPath);
    const QString patroon = QStringLiteral(".") + EditieNaam(p.SoortApplicatie) + QStringLiteral("*.sqlite.part");
    for (const QString& naam : map.entryList({patroon}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(map.filePath(naam));
}

void Afsluiten(Programma& p)
{
    if (!p.db.isOpen()) {
        p.DatabaseSlot.reset();
        return;
    }
    if (p.GereedBestand.isEmpty() || p.GereedBestand != p.db.path()) {
        // A start that failed part-way: the file may be damaged, so it is neither compacted nor
        // allowed to replace the last good backup.
        p.db.close();
        p.DatabaseSlot.reset();
        return;
    }
    // A database read alone was not changed, and compacting it would write it: it is neither compacted
    // nor copied, so that no numbered backup is pushed out of its turn by a copy of the same data.
    const bool alleenLezen = p.db.isReadOnly();
    // The language may have changed during the session; the next start speaks it before it
    // reads the database.
    if (p.instellingen && (p.sel.HuidigeTaal == TaalNederlands || p.sel.HuidigeTaal == TaalEngels)
        && p.instellingen->value(SettingsFile::Taal) != QString::number(p.sel.HuidigeTaal))
        p.instellingen->setValue(SettingsFile::Taal, QString::number(p.sel.HuidigeTaal));
    if (UploadBijAfsluitenGewenst(p, net::InternetVerbinding()))
        UploadSeizoen(p);
    // The texts are read while the database is still open.
    const QString statusTekst = p.Statustekst(tekst::Hoofdvenster::ReservekopieMaken) + QStringLiteral("...");
    const QString foutTekst = p.Bericht(tekst::Hoofdvenster::ReservekopieMislukt);

    try {
        // Compacting writes the whole file anew: never while another program has it open, by whatever name.
        if (!alleenLezen && (!p.DatabaseSlot || p.DatabaseSlot->alone()))
            p.db.vacuum();
    } catch (const db::DbError&) {
        // Compaction is a nicety: a database in use elsewhere is simply left as it is.
    }

    if (!alleenLezen && !p.mappen.DBBackupPath.isEmpty()) {
        p.ui.status(statusTekst);
        std::optional<BusyCursor> bezig(std::in_place, p.ui, BusyCursor::ClearsStatus);
        const QString backup = p.mappen.DBBackupPath
            + BackupBestandsnaam(p.SoortApplicatie, p.mappen.DBBackupNr, p.AlgemeneGegevens.BackupHistorisch);
        QString reden;
        // The folder was chosen by the user; one that is missing now (a removed stick, a
        // folder cleaned up) is made again rather than losing the backup.
        QDir().mkpath(p.mappen.DBBackupPath);
        RuimBackupRestantenOp(p);
        if (SameFile(backup, p.db.path())) {
            reden = QStringLiteral("The backup %1 would overwrite the database itself").arg(backup);
        } else {
            try {
                p.db.backupTo(backup);
            } catch (const db::DbError& e) {
                // Told as every file the program writes: the backup's file and what stood in its way.
                reden = SchrijfFoutTekst(Omgeving::Van(p), {backup, e.message()});
            }
        }
        bezig.reset();
        if (!reden.isEmpty())
            p.ui.message(MessageKind::Warning, MetWaarde(foutTekst, reden));
    }
    p.db.close();
    // The compaction and the backup ran under the lock; another copy may have the database now.
    p.DatabaseSlot.reset();
}

void SluitDatabase(Programma& p)
{
    p.db.close();
}

} // namespace club
