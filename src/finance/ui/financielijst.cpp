/*
 * Fits the kit's register list to the books. The constructor packs the texts, headings and widths
 * into the one setup record the base class takes, then installs the output object. The protected
 * helpers serve the derived lists when they build a list description or must report an empty list.
 */
#include "financielijst.h"

#include "app/state/programma.h"
#include "app/ui/lists/lijstuitvoer.h"

#include <QComboBox>

namespace club::financien {

namespace {

RegisterOpzet FinancieOpzet(const QString& naam, const FinancieLijstTeksten& teksten, const QStringList& koppen,
                            const std::vector<int>& breedtes, HelpOnderwerp help, bool meerdere)
{
    RegisterOpzet o;
    o.naam = naam;
    o.plaats = teksten.plaats;
    o.leegBericht = teksten.leeg;
    o.koppen = koppen;
    o.breedtes = breedtes;
    o.help = help;
    o.meerdere = meerdere;
    o.vasteLetter = true;
    return o;
}

} // namespace

FinancieLijstForm::FinancieLijstForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, const FinancieLijstTeksten& teksten,
                                     const QStringList& koppen, const std::vector<int>& breedtes, HelpOnderwerp help, bool meerdere)
    : TRegisterLijst(p, d, parent, FinancieOpzet(naam, teksten, koppen, breedtes, help, meerdere)), teksten_(teksten)
{
    ZetUitvoer(std::make_unique<LijstUitvoer>(p, d, this, teksten.leeg));
}

FinancieLijstForm::~FinancieLijstForm() = default;

void FinancieLijstForm::ZetPrintLabels(listkit::ListDescription& d) const
{
    // Looked up on each call from the places kept in teksten_; the third label stays empty.
    d.labels = {p_.Bericht(teksten_.blad), p_.Bericht(teksten_.datum), {}};
}

QStringList FinancieLijstForm::Items(const QComboBox* lijst)
{
    QStringList uit;
    for (int i = 0; i < lijst->count(); ++i)
        uit << lijst->itemText(i);
    return uit;
}

// True means empty and already told, so the caller needs no message of its own; with rows nothing
// is shown.
bool FinancieLijstForm::LeegGemeld(tekst::Bericht b)
{
    if (Rijen() > 0)
        return false;
    p_.ui.message(MessageKind::Warning, p_.Bericht(b));
    return true;
}

} // namespace club::financien
