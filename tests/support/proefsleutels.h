// The tests' own places and keys from numbers: the text rows a test writes itself, and the texts of
// places a test walks by their coordinates. The program has no such way: its keys are the generated
// names, and only they make one (src/app/texts/tekstsleutel.h).
#pragma once

#include "app/texts/tekstsleutel.h"

namespace club::tekst {

template <>
struct Namen<struct Proefsleutels> {
    static constexpr Plaats plaats(int hmnu, int mnu, int smnu, int prog) { return {hmnu, mnu, smnu, prog}; }
    static constexpr Bericht bericht(Plaats p, int volgNr) { return {p, volgNr}; }
    static constexpr Status status(Plaats p, int volgNr) { return {p, volgNr}; }
};

} // namespace club::tekst

namespace club::test {

constexpr tekst::Plaats ProefPlaats(int hmnu, int mnu, int smnu, int prog)
{
    return tekst::Namen<tekst::Proefsleutels>::plaats(hmnu, mnu, smnu, prog);
}
constexpr tekst::Bericht ProefBericht(tekst::Plaats p, int volgNr)
{
    return tekst::Namen<tekst::Proefsleutels>::bericht(p, volgNr);
}
constexpr tekst::Bericht ProefBericht(int hmnu, int mnu, int smnu, int prog, int volgNr)
{
    return ProefBericht(ProefPlaats(hmnu, mnu, smnu, prog), volgNr);
}
constexpr tekst::Status ProefStatus(tekst::Plaats p, int volgNr)
{
    return tekst::Namen<tekst::Proefsleutels>::status(p, volgNr);
}

} // namespace club::test
