#include "financielijst.h"

#include "app/state/programma.h"
#include "app/ui/lists/lijstuitvoer.h"

#include <QComboBox>

namespace club::financien {

namespace {

RegisterOpzet FinancieOpzet(const QString& naam, int Hmnu, int Mnu, int Smnu, const QStringList& koppen, const std::vector<int>& breedtes,
                            HelpOnderwerp help, bool meerdere)
{
    RegisterOpzet o;
    o.naam = naam;
    o.Hmnu = Hmnu;
    o.Mnu = Mnu;
    o.Smnu = Smnu;
    o.koppen = koppen;
    o.breedtes = breedtes;
    o.help = help;
    o.meerdere = meerdere;
    o.vasteLetter = true;
    return o;
}

} // namespace

FinancieLijstForm::FinancieLijstForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, int Hmnu, int Mnu, int Smnu,
                                     const QStringList& koppen, const std::vector<int>& breedtes, HelpOnderwerp help, bool meerdere)
    : TRegisterLijst(p, d, parent, FinancieOpzet(naam, Hmnu, Mnu, Smnu, koppen, breedtes, help, meerdere)), Hmnu_(Hmnu), Mnu_(Mnu),
      Smnu_(Smnu)
{
    ZetUitvoer(std::make_unique<LijstUitvoer>(p, d, this, Hmnu, Mnu, Smnu, 0));
}

FinancieLijstForm::~FinancieLijstForm() = default;

void FinancieLijstForm::ZetPrintLabels(listkit::ListDescription& d) const
{
    d.labels = {p_.Bericht(Hmnu_, Mnu_, Smnu_, 3, 1), p_.Bericht(Hmnu_, Mnu_, Smnu_, 3, 2), {}};
}

QStringList FinancieLijstForm::Items(const QComboBox* lijst)
{
    QStringList uit;
    for (int i = 0; i < lijst->count(); ++i)
        uit << lijst->itemText(i);
    return uit;
}

bool FinancieLijstForm::LeegGemeld(int nr)
{
    if (Rijen() > 0)
        return false;
    p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu_, Mnu_, Smnu_, 0, nr));
    return true;
}

} // namespace club::financien
