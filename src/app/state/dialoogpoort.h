// A dialog that another part of the program opens: the class name its own subsystem registers it
// under, what it is opened with and what it ends with. The subsystem that owns the dialog publishes it
// in its poorten.h, e.g.
//
//     inline constexpr DialoogPoort<Lidnummer, DeelnemerAfloop> WijzigDeelnemer{"TWijzigIntSpelerForm"};
//
// and a caller opens it without knowing the class name, the tag or the result codes:
//
//     if (const std::optional<DeelnemerAfloop> a = Open(diensten, deelnemers::WijzigDeelnemer, this, Lidnummer{n}))
//         ...
//
// `Open` gives nothing when this build lacks the dialog; `Heeft` says beforehand, for the button.
#pragma once

#include "app/state/diensten.h"

#include <QString>
#include <optional>

class QWidget;

namespace club {

// What a dialog is opened with.
struct GeenArgument {};
struct Lidnummer {       // a member, or a team entered as a member
    int waarde = 0;
};
struct Spelernummer {    // a person of the player register
    int waarde = 0;
};
struct Competitienummer { // a competition of the current season
    int waarde = 0;
};
struct Dagboeknummer {   // a day book of the club's books
    int waarde = 0;
};
struct Teamnummer {     // a team of the team competitions
    int waarde = 0;
};

constexpr int TagVan(GeenArgument) { return 0; }
constexpr int TagVan(Lidnummer l) { return l.waarde; }
constexpr int TagVan(Spelernummer s) { return s.waarde; }
constexpr int TagVan(Competitienummer c) { return c.waarde; }
constexpr int TagVan(Dagboeknummer d) { return d.waarde; }
constexpr int TagVan(Teamnummer t) { return t.waarde; }

// How a dialog without results of its own ends: closed, or confirmed with its OK button.
enum class Afloop : int { Gesloten = 0, Bevestigd = 1 };

template <class Argument, class Uitkomst>
struct DialoogPoort {
    const char* klasse; // the class name the owning subsystem registers the dialog under

    QString Klasse() const { return QString::fromLatin1(klasse); }
};

template <class Argument, class Uitkomst>
bool Heeft(const Diensten& d, const DialoogPoort<Argument, Uitkomst>& poort)
{
    return d.HeeftDialoog(poort.Klasse());
}

// Shows the dialog modally over `eigenaar` (with the rows it steps through, when it steps) and gives
// how it ended; nothing when the dialog is not in this build.
template <class Argument, class Uitkomst>
std::optional<Uitkomst> Open(Diensten& d, const DialoogPoort<Argument, Uitkomst>& poort, QWidget* eigenaar,
                             const Argument& argument = {}, StapLijst* lijst = nullptr)
{
    const std::optional<int> code = d.ToonDialoog(poort.Klasse(), eigenaar, TagVan(argument), lijst);
    if (!code)
        return std::nullopt;
    return static_cast<Uitkomst>(*code);
}

// The same for a dialog that works on its own copy of the selection (another competition or round
// than the program's): the opened dialog takes that selection.
template <class Argument, class Uitkomst>
std::optional<Uitkomst> Open(Diensten& d, const DialoogPoort<Argument, Uitkomst>& poort, QWidget* eigenaar,
                             const Argument& argument, const Selectie& selectie, StapLijst* lijst = nullptr)
{
    const std::optional<int> code = d.ToonDialoog(poort.Klasse(), eigenaar, TagVan(argument), lijst, &selectie);
    if (!code)
        return std::nullopt;
    return static_cast<Uitkomst>(*code);
}

} // namespace club
