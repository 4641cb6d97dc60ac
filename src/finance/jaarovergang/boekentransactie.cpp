#include "boekentransactie.h"

#include "finance/invarianten/invarianten.h"
#include "finance/tabellen/jaarovergang.h"
#include "members/tabellen/boekenovergang.h"
#include "tekst/finance.h"

#include <QStringList>
#include <algorithm>

namespace club::financien {

namespace {

void Meld(UserInterface& ui, const TekstTabel& teksten, int taal, const std::vector<int>& seizoenen)
{
    if (seizoenen.empty())
        return;
    QStringList jaren;
    for (const int j : seizoenen)
        jaren << QString::number(j);
    ui.message(MessageKind::Information, teksten.LeesMessageBoxTekst(taal, tekst::Woorden::Doorgedragen).arg(jaren.join(QStringLiteral(", "))));
}

} // namespace

BoekenTransactie::BoekenTransactie(const Omgeving& kern)
    : Boekenpen(kern.db, kern.vandaag), ui_(&kern.ui), teksten_(&kern.teksten), taal_(kern.sel.HuidigeTaal), t_(kern.db)
{
}

BoekenTransactie::BoekenTransactie(const Omgeving& kern, std::vector<int>& doorgedragen)
    : BoekenTransactie(kern.db, kern.vandaag, doorgedragen)
{
}

BoekenTransactie::BoekenTransactie(db::Database& db, const QDate& vandaag, std::vector<int>& doorgedragen)
    : Boekenpen(db, vandaag), doorgedragen_(&doorgedragen), t_(db)
{
}

std::vector<int> BoekenTransactie::commit()
{
    const std::vector<int> seizoenen = DraagDoor(*this, BoekenLedenOvergang(db()));
    t_.commit();
    if (doorgedragen_) {
        for (const int j : seizoenen)
            if (std::find(doorgedragen_->begin(), doorgedragen_->end(), j) == doorgedragen_->end())
                doorgedragen_->push_back(j);
    } else {
        Meld(*ui_, *teksten_, taal_, seizoenen);
    }
    return seizoenen;
}

std::vector<invariant::Schending> BoekenTransactie::HoudRegels(int jaar, const std::function<void()>& schrijf)
{
    return HoudRegels(jaar, schrijf, invariant::BoekenRegels());
}

std::vector<invariant::Schending> BoekenTransactie::HoudRegels(int jaar, const std::function<void()>& schrijf, const invariant::Regels& regels)
{
    // What the pen noted before the writes: a second run starts from it, as its writes start from the rows undone.
    const std::map<int, Seizoensverschil> voor = verschillen_;
    bool eerste = true;
    return invariant::NieuweSchendingen(db(), regels, jaar, [&] {
        if (!eerste) {
            verschillen_ = voor;
            OvergangenGewijzigd();
        }
        eerste = false;
        schrijf();
    });
}

void MeldDoorgedragen(const Omgeving& kern, const std::vector<int>& seizoenen)
{
    Meld(kern.ui, kern.teksten, kern.sel.HuidigeTaal, seizoenen);
}

} // namespace club::financien
