// The names of the texts the code asks for by key: a place in the text table (a dialog, a core's block
// of messages) and a message or status text at it. tools/resgen writes a named constant for each from
// resources/texts (a place by a "#plaats" line of its text file, a text by the eleventh column), as
// headers "tekst/<file>.h": `tekst::Indelen::GeenRonden` is message 12 of the pairing dialog. The code
// names its texts this way, never by numbers.
#pragma once

namespace club::tekst {

// The coordinates of a place in the text table (HoofdMenu, Menu, SubMenu, Prog).
struct Plaats {
    int Hmnu = 0;
    int Mnu = 0;
    int Smnu = 0;
    int Prog = 0;
    constexpr bool operator==(const Plaats&) const = default;
};

// A message (text kind 11) at its place.
struct Bericht {
    Plaats plaats;
    int VolgNr = 0;
    constexpr bool operator==(const Bericht&) const = default;
};

// A status text (text kind 12) at its place.
struct Status {
    Plaats plaats;
    int VolgNr = 0;
    constexpr bool operator==(const Status&) const = default;
};

} // namespace club::tekst
