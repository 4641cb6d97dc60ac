// What the register's edit dialogs share: the walk through a list of persons or members that asks
// before it steps away from changed data.
#pragma once

#include <functional>

class QString;
class QWidget;

namespace club::ledenui {

enum class StapAntwoord { Ja, Nee, JaAlles };

// The question before a step away from changed data, with Yes, No and Yes to all.
StapAntwoord VraagBijStap(QWidget* ouder, const QString& vraag);

// The answers of one walk: "yes to all" stands for the rest of it.
struct StapStand {
    StapAntwoord antwoord = StapAntwoord::Nee;
    bool opgeslagen = false; // something was saved on a step
};

// Whether the walk may step on: the data are unchanged, the user chose not to keep them, or they
// were saved; false when saving failed (the dialog stays on the data).
bool MagStappen(StapStand& stand, bool gewijzigd, const std::function<StapAntwoord()>& vraag,
                const std::function<bool()>& opslaan);

} // namespace club::ledenui
