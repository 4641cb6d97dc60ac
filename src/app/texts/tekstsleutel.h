// The names of the texts the code asks for by key: a place in the text table (a dialog, a core's block
// of messages) and a message or status text at it. tools/resgen writes a named constant for each from
// resources/texts (a place by a "#plaats" line of its text file, a text by the eleventh column), as
// headers "tekst/<file>.h": `tekst::Indelen::GeenRonden` is message 12 of the pairing dialog. The code
// names its texts this way, never by numbers, and the compiler holds it: a place or a key has no
// public constructor from numbers, so `tekst::Bericht{{5, 0, 0, 3}, 12}` or a field description's
// `.refusedWith({{5, 0, 0, 3}, 12})` does not compile. A numbered series of texts is named too (a line
// "#reeks" of its text file) and walked from its generated name alone: a key numbers on from nothing,
// so `tekst::Bericht{}.Volgende(12)` does not compile either.
#pragma once

namespace club::tekst {

// The only makers of places and keys from numbers: the generated names of one text file are a
// specialisation of `Namen` that tools/resgen writes in that file's header (and one for the places
// in tekst/plaatsen.h), inside which the constants are made; the names outside are copies of them.
// The tests' own text rows have theirs in tests/support/proefsleutels.h. No source under src/
// specialises it (test_benoemdeteksten).
template <class Bron>
struct Namen;

// The coordinates of a place in the text table (HoofdMenu, Menu, SubMenu, Prog), read as they are by
// the readers of the text table, never set. An empty place is (0, 0, 0, 0).
class Plaats {
public:
    constexpr Plaats() = default;

    constexpr int Hmnu() const { return hmnu_; }
    constexpr int Mnu() const { return mnu_; }
    constexpr int Smnu() const { return smnu_; }
    constexpr int Prog() const { return prog_; }
    constexpr bool operator==(const Plaats&) const = default;

private:
    constexpr Plaats(int hmnu, int mnu, int smnu, int prog) : hmnu_(hmnu), mnu_(mnu), smnu_(smnu), prog_(prog) {}
    template <class>
    friend struct Namen;

    int hmnu_ = 0;
    int mnu_ = 0;
    int smnu_ = 0;
    int prog_ = 0;
};

// The kinds of text a key names: a message (text kind 11) or a status text (kind 12).
enum class SleutelSoort { Bericht, Status };

template <SleutelSoort Soort>
class Reeks;

// A text at its place: a place and the text's number there, as the generated names give it. An empty
// key (no text) reads as an empty text.
template <SleutelSoort Soort>
class Sleutel {
public:
    constexpr Sleutel() = default;

    constexpr const Plaats& plaats() const { return plaats_; }
    constexpr int VolgNr() const { return volgNr_; }

    constexpr bool operator==(const Sleutel&) const = default;

private:
    constexpr Sleutel(Plaats plaats, int volgNr) : plaats_(plaats), volgNr_(volgNr) {}
    template <class>
    friend struct Namen;
    friend class Reeks<Soort>;

    Plaats plaats_;
    int volgNr_ = 0;
};

// A series of texts numbered on at one place (a text per reason code, the legend's lines, a printed
// form's captions), as its text file declares it: "#reeks <Naam> <Eerste> <Aantal>" under the place,
// the series' first text by its name and how many follow on from it. Its texts are asked for by their
// position in it; a position past its end is an empty key, which reads as no text.
template <SleutelSoort Soort>
class Reeks {
public:
    constexpr int Aantal() const { return aantal_; }
    constexpr Sleutel<Soort> operator[](int i) const
    {
        return i >= 0 && i < aantal_ ? Sleutel<Soort>(plaats_, eerste_ + i) : Sleutel<Soort>();
    }

private:
    constexpr Reeks(Plaats plaats, int eerste, int aantal) : plaats_(plaats), eerste_(eerste), aantal_(aantal) {}
    template <class>
    friend struct Namen;

    Plaats plaats_;
    int eerste_ = 0;
    int aantal_ = 0;
};

// A message (text kind 11) at its place.
using Bericht = Sleutel<SleutelSoort::Bericht>;
// A status text (text kind 12) at its place.
using Status = Sleutel<SleutelSoort::Status>;
// A series of messages, of status texts.
using BerichtReeks = Reeks<SleutelSoort::Bericht>;
using StatusReeks = Reeks<SleutelSoort::Status>;

} // namespace club::tekst
