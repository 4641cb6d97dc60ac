// The member export and import dialogs.
#include "ledenuitwisselingforms.h"

#include "app/state/diensten.h"
#include "app/state/importbestand.h"
#include "app/state/omgeving.h"
#include "app/state/programma.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "koppelledenform.h"
#include "tekst/exchange.h"

#include <QProgressBar>
#include <QPushButton>

namespace club {

uitwisseling::LedenOmgeving LedenOmgevingVan(Programma& p)
{
    return uitwisseling::LedenOmgevingUit(Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens);
}

QString LedenImportMelding(const Programma& p, const uitwisseling::LedenImportUitkomst& u)
{
    return uitwisseling::ImportMelding(u, [&p](tekst::Bericht b) { return p.Bericht(b); });
}

TExportLedenForm::TExportLedenForm(Programma& p, Diensten& d, QWidget* parent)
    : TUitwisselingForm(p, d, uitwisselingsdialogen::ExportLeden, parent)
{
}

// Makes the whole document in memory before any file is offered, so a failure while reading the
// season leaves no half-written file behind.
void TExportLedenForm::Uitvoeren()
{
    QByteArray document;
    invariant::Weggelaten weggelaten;
    {
        // The busy cursor and the progress end with this block, before the messages and the
        // offering of the file, which may wait for the user.
        BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
        p_.ui.status(p_.Statustekst(tekst::ExportLeden::Exporteren));
        ProgressScope voortgang(p_.ui, p_.Statustekst(tekst::ExportLeden::Exporteren));
        document = uitwisseling::ExporteerLeden(LedenOmgevingVan(p_), Jaar(), true, &weggelaten, voortgang.Voortgang());
    }
    invariant::MeldWeggelaten(Omgeving::Van(p_), weggelaten);
    // When the document is not taken, the dialog stays open for another try.
    if (BiedAan(document))
        accept();
}

TImportLedenForm::TImportLedenForm(Programma& p, Diensten& d, QWidget* parent)
    : TUitwisselingForm(p, d, uitwisselingsdialogen::ImportLeden, parent)
{
}

void TImportLedenForm::Uitvoeren()
{
    const QString bestand = KiesBestand();
    if (bestand.isEmpty())
        return;
    if (Importeer(bestand))
        accept();
}

// Works in two passes over the same bytes: a check that writes nothing, then the import. The user
// can thus be warned and questioned before any transaction is open. False means that nothing was
// imported; uitkomst_ holds the outcome of the last pass that ran.
bool TImportLedenForm::Importeer(const QString& bestand)
{
    const std::optional<QByteArray> gelezen = LeesImportBestand(Omgeving::Van(p_), bestand, tekst::ImportLeden::Onleesbaar);
    if (!gelezen)
        return false;
    const QByteArray& inhoud = *gelezen;
    const uitwisseling::LedenOmgeving o = LedenOmgevingVan(p_);
    uitwisseling::leden::LedenDocument document;
    uitkomst_ = uitwisseling::ControleerLeden(o, inhoud, Jaar(), {}, &document);
    // Another version is only reported; it does not stop the import.
    if (uitkomst_.Geslaagd() && uitkomst_.versie != uitwisseling::VersieVergelijking::Gelijk)
        p_.ui.message(MessageKind::Information,
                      p_.Bericht(uitkomst_.versie == uitwisseling::VersieVergelijking::Nieuwer ? tekst::ImportLeden::NieuwereVersie : tekst::ImportLeden::OudereVersie));
    if (!uitkomst_.Geslaagd()) {
        p_.ui.message(MessageKind::Error, LedenImportMelding(p_, uitkomst_));
        return false;
    }
    uitwisseling::LedenImportOpties opties;
    // The conditions before the question spare the user a choice about list layouts the file does
    // not bring.
    opties.lijstenOvernemen = document.metLijsten && !document.lijsten.empty()
                              && p_.ui.question(MessageKind::Information, p_.Bericht(tekst::ImportLeden::VraagLijsten), Buttons::YesNo) == Answer::Yes;
    {
        BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
        p_.ui.status(p_.Statustekst(tekst::ImportLeden::Importeren));
        ProgressScope voortgang(p_.ui, p_.Statustekst(tekst::ImportLeden::Importeren));
        opties.voortgang = voortgang.Voortgang();
        // Reads and checks the file again and replaces the first outcome, which knew nothing of
        // the members replaced or left over that the follow-up needs.
        uitkomst_ = uitwisseling::ImporteerLeden(o, inhoud, Jaar(), opties);
    }
    // A document that passed the check can still be refused here, since the stored-data rules are
    // held against the written rows just before the commit. Everything is then as it was.
    if (!uitkomst_.Geslaagd()) {
        p_.ui.message(MessageKind::Error, LedenImportMelding(p_, uitkomst_));
        return false;
    }
    // Reached only after the commit, so the follow-up and the recalculation work on stored
    // members.
    financien::MeldDoorgedragen(Omgeving::Van(p_), uitkomst_.doorgedragen);
    VerwerkVoorlopigeLeden(p_, d_, Jaar(), uitkomst_, this);
    // The import marked the season's competitions and federation players in its transaction: they are
    // recalculated at once when it is the current season, whose record takes the marks as stored
    // (another season's when it is next loaded, or at the next start, which honours the marks).
    if (Jaar() == p_.sel.HuidigJaar)
        HerberekenNaLedenImport(p_, d_, uitkomst_, this);
    // True also when the follow-up left provisional members waiting or kept some: the import
    // itself is stored.
    return true;
}

} // namespace club
