// The registry of the subsystems' dialogs.
#include "dialoogregister.h"

#include <QDialog>

namespace club {

void DialoogRegister::Registreer(const QString& klasse, DialoogFabriek fabriek, bool blijvend)
{
    fabrieken_[klasse] = Registratie{std::move(fabriek), blijvend};
}

bool DialoogRegister::Blijvend(const QString& klasse) const
{
    const auto it = fabrieken_.find(klasse);
    return it != fabrieken_.end() && it->second.blijvend;
}

DialoogFabriek DialoogRegister::Fabriek(const QString& klasse) const
{
    const auto it = fabrieken_.find(klasse);
    return it == fabrieken_.end() ? DialoogFabriek{} : it->second.fabriek;
}

DialoogRegister ProgrammaDialogen()
{
    DialoogRegister r;
    // No subsystem beyond the application core has dialogs yet. A subsystem registers its dialogs
    // here, for example: r.Registreer(QStringLiteral("TIndelenForm"), MaakIndelenForm);
    return r;
}

} // namespace club
