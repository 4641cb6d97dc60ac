// The import of an exchange file named on the command line.
#include "opdrachtregel.h"

#include "exchange/engine/conventies.h"
#include "exchange/members/ledenuitwisseling.h"
#include "seasons/seizoen.h"
#include "seasons/seizoenbeheer.h"
#include "seizoenstart.h"

#include <QFile>
#include <QFileInfo>

namespace club {

namespace {

QString Bericht(const Programma& p, int nr) { return p.Bericht(0, 0, 0, 0, nr); }

// Season `jaar` loaded for the import; the season worked in is loaded again when the object goes.
class TijdelijkSeizoen {
public:
    TijdelijkSeizoen(Programma& p, Diensten& d) : p_(p), d_(d), oud_(p.sel.HuidigJaar) {}
    ~TijdelijkSeizoen()
    {
        if (p_.sel.HuidigJaar != oud_) {
            p_.sel.HuidigJaar = oud_;
            InitJaarGegevens(SeizoenOmgevingVan(p_), p_.sel, d_);
        }
    }
    // False when the season does not exist and the user does not want it made.
    bool Kies(int jaar)
    {
        if (jaar == oud_)
            return true;
        const bool bestaat = SeizoenBestaat(p_.db, jaar);
        if (!bestaat && p_.ui.question(MessageKind::Information, Bericht(p_, opdrachtregeltekst::SeizoenMaken).arg(jaar),
                                       Buttons::YesNo) != Answer::Yes)
            return false;
        p_.sel.HuidigJaar = jaar;
        if (!bestaat)
            CreateJaarGegevens(SeizoenOmgevingVan(p_), p_.sel);
        if (!InitJaarGegevens(SeizoenOmgevingVan(p_), p_.sel, d_)) {
            p_.sel.HuidigJaar = oud_;
            return false;
        }
        return true;
    }

private:
    Programma& p_;
    Diensten& d_;
    int oud_;
};

} // namespace

bool ImporteerVanOpdrachtregel(Programma& p, Diensten& d, const QStringList& argumenten)
{
    const QString bestand = argumenten.join(QLatin1Char(' ')).trimmed();
    if (bestand.isEmpty())
        return false;
    const std::optional<uitwisseling::BestandsAanduiding> soort = uitwisseling::HerkenBestandsNaam(bestand);
    // Only member files are read here so far; the other kinds follow with their documents.
    if (!soort || soort->soort != uitwisseling::Soort::Leden)
        return false;
    if (p.AlgemeneGegevens.Ledenregistratie) {
        p.ui.message(MessageKind::Warning, Bericht(p, opdrachtregeltekst::LedenHier));
        return false;
    }
    if (p.ui.question(MessageKind::Information, Bericht(p, opdrachtregeltekst::VraagLeden).arg(QFileInfo(bestand).fileName()),
                      Buttons::YesNo) != Answer::Yes)
        return false;
    QFile f(bestand);
    if (!f.open(QIODevice::ReadOnly)) {
        p.ui.message(MessageKind::Error, p.Bericht(1, 6, 1, 0, 22) + QLatin1Char(' ') + bestand);
        return false;
    }
    const QByteArray inhoud = f.readAll();
    TijdelijkSeizoen seizoen(p, d);
    if (!seizoen.Kies(soort->jaar))
        return false;
    const uitwisseling::LedenImportUitkomst u = uitwisseling::ImporteerLeden(
        uitwisseling::LedenOmgevingUit(p.db, p.AlgemeneGegevens, p.Jaargegevens, p.sel.HuidigeTaal), inhoud, p.sel.HuidigJaar,
        {true, false});
    if (!u.Geslaagd()) {
        p.ui.message(MessageKind::Error, uitwisseling::ImportMelding(u, [&p](int nr) { return p.Bericht(1, 6, 1, 0, nr); }));
        return false;
    }
    for (int g = 1; g <= p.Jaargegevens.AantalGroepen; ++g)
        p.Competitiegegevens.Gegevens[g].Sorteren = true;
    d.SorterenIntern();
    return true;
}

} // namespace club
