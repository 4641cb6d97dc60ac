// The registry of the dialogs.
#include "dialoogregister.h"

#include "app/state/programma.h"

namespace club {

// Keeps dialog factories by class name and hands them out without making a dialog itself. Asking
// for an unregistered class gives false or an empty function and adds no entry.
const Selectie& DialoogContext::Sel() const
{
    return selectie ? *selectie : programma.sel;
}

void DialoogRegister::Registreer(const QString& klasse, DialoogFabriek fabriek, bool blijvend)
{
    // Registering a class again replaces both its factory and its `blijvend`.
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
    // Test the result before calling it: an empty std::function throws when called.
    return it == fabrieken_.end() ? DialoogFabriek{} : it->second.fabriek;
}

std::vector<QString> DialoogRegister::Klassen() const
{
    std::vector<QString> klassen;
    for (const auto& [klasse, registratie] : fabrieken_)
        klassen.push_back(klasse);
    return klassen;
}

} // namespace club
