// The website of one internal competition: every page made in memory from the season's standings,
// rounds and players (the lists' own row models, each page written through the list kit's HTML
// writer), then written into a folder, copied to the website folder, uploaded to the club's FTP
// server or mailed. Nothing here shows a window; the dialog (ui/websiteform.h) calls these.
#pragma once

#include "paginas.h"

#include "app/lists/lijstomgeving.h"
#include "app/texts/tekstsleutel.h"
#include "platform/net/result.h"
#include "platform/schrijfbestand.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace club::website {

struct Pagina {
    PaginaSoort soort = PaginaSoort::Index;
    int nummer = 0; // the member of a player page, the round (from 1) of a round's page
    QString naam;   // the file name
    QByteArray inhoud;
};

struct Site {
    QString prefix;
    // In the order in which they are sent: the player pages, the round results, the pairing, the
    // cross table, the score table, the standings, the standings of the last round shown, the menu
    // and the index.
    std::vector<Pagina> paginas;
    // The line below every page (the moment it was made), as its bytes stand in the pages.
    QByteArray voetregel;
    const Pagina* Zoek(const QString& naam) const;
    // What a page says, without the moment it was made: the SHA-1 (in hex) of its bytes without the
    // line below it. Two pages with the same mark say the same, and an upload leaves a page on the
    // server that says it already. Worked out when asked: only the upload compares marks.
    QByteArray Kenmerk(const Pagina& p) const;
};

// The site of the competition and cycle of the context's selection, over its round range
// (sel.StartRonde to sel.EindRonde), from the standings as they are stored. The members who play or
// have a result in the competition get a page; the names on every page link to these pages.
// `voortgang` hears after every page how many are made of how many there will be.
using Voortgang = std::function<void(int gedaan, int totaal)>;
Site MaakSite(const LijstOmgeving& o, const QDateTime& moment, const Voortgang& voortgang = {});

// The file on the server beside the pages of prefix `prefix` that lists the pages sent and their
// marks, so that the next upload sends only the pages that say something new.
QString KenmerkenBestand(const QString& prefix);

// Writes every page into `map`, which is made when missing, replacing files of the same names.
// False, with the page's file (the first page's when the folder cannot be made) and the system's words
// in *fout, when a file could not be written.
bool SchrijfSite(const Site& site, const QString& map, SchrijfFout* fout = nullptr, const Voortgang& stappen = {});

struct FtpVelden {
    QString Gebruiker;
    QString Wachtwoord;
    QString Host;
    QString Directory; // after an upload: the server's path of that folder
};

struct EmailVelden {
    QString Naar;
    QString BCC;      // blind copies: no recipient sees these addresses
    QString Afzender;
    QString Onderwerp;
    QString Bericht;
};

// The three ways a site leaves the program. Each tells the user through the context's UserInterface
// (the save-and-send dialog's messages at (0,2,0,0) and the website's own, tekst::Website) and never
// leaves the pages anywhere but where the user sent them: the upload and the e-mail go out from a
// private folder that is removed afterwards.
class WebsiteVersturen {
public:
    explicit WebsiteVersturen(LijstOmgeving o) : o_(std::move(o)) {}

    // Called while a network call waits, so that the windows stay painted.
    net::TransferProgress Wachten;
    // Hears after every page sent or copied how many are done of how many.
    website::Voortgang Stappen;
    // The certificate authorities the upload trusts instead of the system's: a test's own server's.
    QString FtpCaBestand;

    // Writes the pages into the website folder; Gekopieerd, or, as every file the program writes, the
    // page's file that could not be written and what stood in its way.
    bool Kopieer(const Site& site, const QString& map);
    // Uploads the pages, in the site's order, in text mode: those that the server's list of pages
    // (KenmerkenBestand) does not hold with the same mark; then that list. Over TLS whenever the
    // server offers it; with FTPTLSVerplicht only over TLS. The first page that fails ends the upload
    // with its name in the message; the pages sent before it stay on the server and the list stays
    // as it was, so the next upload sends them again. A list on the server larger than a site's can be
    // (4 MiB) is not read: KenmerkenTeGroot warns, and every page is sent. Directory then shows the
    // server's path of the folder. True when every page is on the server; `verstuurd` counts the pages sent.
    bool Upload(const Site& site, FtpVelden& velden, int* verstuurd = nullptr);
    // Sends every page as an attachment of one e-mail through the general settings' SMTP server.
    bool Email(const Site& site, const EmailVelden& velden);

private:
    // The pages in a private folder, from which the upload and the e-mail send them; false, and the
    // user told why, when they could not be written.
    bool PriveKopie(const Site& site, const QTemporaryDir& map) const;
    QString bericht(tekst::Bericht b) const;

    LijstOmgeving o_;
};

} // namespace club::website
