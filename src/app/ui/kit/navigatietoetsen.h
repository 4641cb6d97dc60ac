// The navigation keys of the list dialogs: F5 and F6 step through the competitions, F7 and F8 through
// the cycles or rounds; the keypad digits 5 to 8 do the same. And the one stepping through the
// competitions that every dialog showing one of them takes.
#pragma once

#include <functional>

class QAbstractButton;
class QComboBox;
class QKeyEvent;

namespace club {

enum class Stap { Geen, VorigeCompetitie, VolgendeCompetitie, Terug, Verder };

Stap NavigatieStap(const QKeyEvent* k);

// Stepping through the competitions of a dialog that shows one of them (its previous and next
// buttons, F5 and F6): to the competition before or after the one shown, when the dialog's chooser
// has a line for it, and no further. The dialog's own choice of a competition (`kies`) takes it
// there: asks about changes, moves its copy of the selection, shows. The kit's rules refuse a
// dialog that steps by hand.
class CompetitieStap {
public:
    CompetitieStap() = default;
    // `keuze`: the dialog's chooser, whose lines carry their competition's number as their data
    // (the kit's TCompetitieKeuze); `getoond`: the competition shown.
    CompetitieStap(const QComboBox* keuze, std::function<int()> getoond, std::function<void(int)> kies);

    void Vorige() const { Zet(-1); }
    void Volgende() const { Zet(1); }
    // The dialog's previous and next buttons step.
    void Verbind(QAbstractButton* vorige, QAbstractButton* volgende) const;
    // A step for F5 or F6 (NavigatieStap's VorigeCompetitie and VolgendeCompetitie): true when it was one.
    bool Toets(Stap stap) const;
    // The four navigation keys of a list: F5 and F6 step through the competitions, F7 and F8 call
    // `terug` and `verder` (the previous and next cycle or round). True when `k` was one of them.
    bool Toets(const QKeyEvent* k, const std::function<void()>& terug, const std::function<void()>& verder) const;

private:
    void Zet(int richting) const;
    const QComboBox* keuze_ = nullptr;
    std::function<int()> getoond_;
    std::function<void(int)> kies_;
};

} // namespace club
