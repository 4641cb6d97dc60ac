// The import of an exchange file named on the command line.
#include "opdrachtregel.h"

#include "app/state/importbestand.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "exchange/engine/conventies.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "exchange/members/ledenuitwisseling.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "federation/poorten.h"
#include "platform/db/foutmelding.h"
#include "seasons/seizoen.h"
#include "seasons/seizoenbeheer.h"
#include "seizoenstart.h"
#include "tekst/exchange.h"

#include <QFileInfo>

namespace club {

namespace {

// The main window's messages: a name that gives no kind and season, the imports refused because this
// program keeps that part, the questions before a member, an internal competition and a financial import
// and the question before a season is created for it.
namespace opdrachttekst = tekst::Hoofdvenster;

// Season `jaar` loaded for the import; the season worked in is loaded again when the object goes. A season
// made for the import goes again with it unless the import kept its file (`Behoud`): a file refused by what
// the stored data may never hold, which only the import's own transaction can find, makes no season either.
class TijdelijkSeizoen {
public:
    TijdelijkSeizoen(Programma& p, Diensten& d) : p_(p), d_(d), oud_(p.sel.HuidigJaar) {}
    ~TijdelijkSeizoen()
    {
        if (p_.sel.HuidigJaar != oud_) {
            if (gemaakt_ && !behouden_)
                VerwijderSeizoen(FoutMelding{p_.ui, {}}, p_.db, p_.sel.HuidigJaar);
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
        if (!bestaat && p_.ui.question(MessageKind::Information, p_.Bericht(opdrachttekst::VraagSeizoenAanmaken).arg(jaar),
                                       Buttons::YesNo) != Answer::Yes)
            return false;
        p_.sel.HuidigJaar = jaar;
        if (!bestaat) {
            CreateJaarGegevens(SeizoenOmgevingVan(p_), p_.sel);
            gemaakt_ = true;
        }
        if (!InitJaarGegevens(SeizoenOmgevingVan(p_), p_.sel, d_)) {
            p_.sel.HuidigJaar = oud_;
            return false;
        }
        return true;
    }
    // The import stored its file: the season it was made for stays. Gives `gelukt` back.
    bool Behoud(bool gelukt)
    {
        behouden_ = gelukt;
        return gelukt;
    }

private:
    Programma& p_;
    Diensten& d_;
    int oud_;
    bool gemaakt_ = false;
    bool behouden_ = false;
};

// The competitions of the loaded season that an import marked in its transaction, recalculated at once:
// the record takes the marks as stored.
void HerberekenGemarkeerdeCompetities(Programma& p, Diensten& d)
{
    uitwisseling::NeemCompetitieMarkeringenOver(Omgeving::Van(p), p.Competitiegegevens);
    d.SorterenIntern();
}

// The federation players' figures that the member document of a file left owed, ranked again at once
// through the ranking dialog, as the external document's import ranks them.
void RangschikBondsspelers(Diensten& d, const uitwisseling::LedenImportUitkomst& leden)
{
    if (leden.bondsspelers && Heeft(d, bond::ExterneSpelersSorteren))
        Open(d, bond::ExterneSpelersSorteren, nullptr, GeenArgument{});
}

} // namespace

namespace {

// The member file, read and checked whole for season `jaar` before anything (a season too) is made for
// it; refused with its line and field. False when refused.
bool ControleerLedenBestand(Programma& p, const QByteArray& inhoud, int jaar)
{
    const uitwisseling::LedenImportUitkomst u = uitwisseling::ControleerLeden(
        uitwisseling::LedenOmgevingUit(Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens), inhoud, jaar, {true, false},
        nullptr);
    if (!u.Geslaagd())
        p.ui.message(MessageKind::Error, uitwisseling::ImportMelding(u, [&p](tekst::Bericht b) { return p.Bericht(b); }));
    return u.Geslaagd();
}

// The member file into the loaded season. True when data were imported.
bool ImporteerLedenBestand(Programma& p, Diensten& d, const QByteArray& inhoud, const NaLedenImport& naLeden)
{
    const uitwisseling::LedenImportUitkomst u = uitwisseling::ImporteerLeden(
        uitwisseling::LedenOmgevingUit(Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens), inhoud, p.sel.HuidigJaar,
        {true, false});
    if (!u.Geslaagd()) {
        p.ui.message(MessageKind::Error, uitwisseling::ImportMelding(u, [&p](tekst::Bericht b) { return p.Bericht(b); }));
        return false;
    }
    financien::MeldDoorgedragen(Omgeving::Van(p), u.doorgedragen);
    if (naLeden)
        naLeden(p.sel.HuidigJaar, u);
    HerberekenGemarkeerdeCompetities(p, d);
    RangschikBondsspelers(d, u);
    return true;
}

CompetitieDocumentOmgeving DocumentOmgeving(Programma& p)
{
    return CompetitieDocumentOmgeving{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens,
                                      p.Poulegegevens, p.ClubTeamGegevens};
}

// The internal competition document into the loaded season; the driver reads it whole, refuses a
// damaged one with its line and field and then changes nothing. True when data were imported.
bool ImporteerInternBestand(Programma& p, Diensten& d, const QString& bestand, const NaLedenImport& naLeden)
{
    CompetitieDocumentOmgeving o = DocumentOmgeving(p);
    const ImportUitkomst u = ImporteerIntern(o, bestand);
    if (!u.geslaagd)
        return false;
    if (u.leden && naLeden)
        naLeden(p.sel.HuidigJaar, *u.leden);
    // The competitions it replaced, and those whose players its member document changed, marked in its
    // transaction.
    HerberekenGemarkeerdeCompetities(p, d);
    if (u.leden)
        RangschikBondsspelers(d, *u.leden);
    return true;
}

// The financial document: refused (27) when this installation keeps its own books, else after question
// 13 into its season (made only after question 70); a damaged one refused with nothing changed, before
// a season is made for it. True when data were imported.
bool ImporteerFinancieelBestand(Programma& p, Diensten& d, const QString& bestand, int jaar, const NaLedenImport& naLeden)
{
    if (p.AlgemeneGegevens.Financieleregistratie) {
        p.ui.message(MessageKind::Warning, p.Bericht(opdrachttekst::FinancienHierBijgehouden));
        return false;
    }
    if (p.ui.question(MessageKind::Information, p.Bericht(opdrachttekst::VraagImportFinancieel).arg(QFileInfo(bestand).fileName()),
                      Buttons::YesNo) != Answer::Yes)
        return false;
    // Read and checked before a season is made for it.
    const std::optional<GelezenFinancieelBestand> b = LeesFinancieelBestandVan(Omgeving::Van(p), bestand);
    if (!b)
        return false;
    TijdelijkSeizoen seizoen(p, d);
    if (!seizoen.Kies(jaar))
        return false;
    FinancieleUitwisselingOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens};
    uitwisseling::LedenImportUitkomst leden;
    if (!seizoen.Behoud(PasFinancieelToe(o, *b, &leden)))
        return false;
    if (!p.AlgemeneGegevens.Ledenregistratie) {
        if (naLeden)
            naLeden(p.sel.HuidigJaar, leden);
        HerberekenGemarkeerdeCompetities(p, d);
        RangschikBondsspelers(d, leden);
    }
    d.VulBoekingsItems();
    return true;
}

// The external competition document into the loaded season, read whole and refused with its line and
// field when damaged; the federation players and teams are ranked again on what came in. True when data
// were imported.
bool ImporteerExternBestand(Programma& p, Diensten& d, const QString& bestand, const NaLedenImport& naLeden)
{
    CompetitieDocumentOmgeving o = DocumentOmgeving(p);
    const ImportUitkomst u = ImporteerExtern(o, bestand);
    if (!u.geslaagd)
        return false;
    if (u.leden && naLeden)
        naLeden(p.sel.HuidigJaar, *u.leden);
    // The internal competitions whose players its member document changed (one who stopped playing or
    // resigned), marked in its transaction.
    if (u.leden)
        HerberekenGemarkeerdeCompetities(p, d);
    if (Heeft(d, bond::ExterneSpelersSorteren))
        Open(d, bond::ExterneSpelersSorteren, nullptr, GeenArgument{});
    if (Heeft(d, bond::TeamsSorteren))
        Open(d, bond::TeamsSorteren, nullptr, GeenArgument{});
    return true;
}

} // namespace

QString OpdrachtregelBestand(const QStringList& argumenten)
{
    const QString bestand = argumenten.join(QLatin1Char(' ')).trimmed();
    return bestand.isEmpty() ? QString() : QFileInfo(bestand).absoluteFilePath();
}

bool ImporteerVanOpdrachtregel(Programma& p, Diensten& d, const QStringList& argumenten, const NaLedenImport& naLeden)
{
    const QString bestand = OpdrachtregelBestand(argumenten);
    if (bestand.isEmpty())
        return false;
    const std::optional<uitwisseling::BestandsAanduiding> soort = uitwisseling::HerkenBestandsNaam(bestand);
    // The name alone says what the file holds: one that does not is told what it must say, with the name
    // of a member file of the season worked in as the example.
    if (!soort) {
        p.ui.message(MessageKind::Warning,
                     p.Bericht(opdrachttekst::NaamZonderSoort)
                         .arg(QFileInfo(bestand).fileName(), uitwisseling::BestandsNaam(uitwisseling::Soort::Leden, p.sel.HuidigJaar)));
        return false;
    }
    if (soort->soort == uitwisseling::Soort::Financieel)
        return ImporteerFinancieelBestand(p, d, bestand, soort->jaar, naLeden);
    const bool leden = soort->soort == uitwisseling::Soort::Leden;
    const bool extern_ = soort->soort == uitwisseling::Soort::Extern;
    // This installation keeps that part itself: the members' register, or an internal competition of
    // more than one group.
    if (extern_ ? p.AlgemeneGegevens.Externecompetitie
        : leden ? p.AlgemeneGegevens.Ledenregistratie
                : p.AlgemeneGegevens.Internecompetitie && p.Jaargegevens.AantalGroepen <= 1) {
        p.ui.message(MessageKind::Warning,
                     p.Bericht(extern_ ? opdrachttekst::ExternHierBijgehouden
                                : leden ? opdrachttekst::LedenHierBijgehouden : opdrachttekst::InternHierBijgehouden));
        return false;
    }
    if (p.ui.question(MessageKind::Information,
                      p.Bericht(extern_ ? opdrachttekst::VraagImportExtern
                                 : leden ? opdrachttekst::VraagImportLeden : opdrachttekst::VraagImportIntern)
                          .arg(QFileInfo(bestand).fileName()),
                      Buttons::YesNo) != Answer::Yes)
        return false;
    // Read and checked whole before a season is made for it: a damaged file changes nothing.
    QByteArray inhoud;
    if (leden) {
        std::optional<QByteArray> gelezen = LeesImportBestand(Omgeving::Van(p), bestand, tekst::ImportLeden::Onleesbaar);
        if (!gelezen)
            return false;
        inhoud = std::move(*gelezen);
    }
    if (leden ? !ControleerLedenBestand(p, inhoud, soort->jaar)
              : !ControleerDocument(DocumentOmgeving(p), bestand, soort->soort, soort->jaar))
        return false;
    TijdelijkSeizoen seizoen(p, d);
    if (!seizoen.Kies(soort->jaar))
        return false;
    if (extern_)
        return seizoen.Behoud(ImporteerExternBestand(p, d, bestand, naLeden));
    return seizoen.Behoud(leden ? ImporteerLedenBestand(p, d, inhoud, naLeden) : ImporteerInternBestand(p, d, bestand, naLeden));
}

} // namespace club
