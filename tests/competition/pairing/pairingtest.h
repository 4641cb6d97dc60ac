// Helpers of the pairing tests: members made in a line, a melder that records, and the invariants
// every pairing must keep.
#pragma once

#include "app/records/competitiecodes.h"
#include "competition/pairing/engine/motor.h"
#include "qstringprint.h"

#include <gtest/gtest.h>
#include <set>
#include <unordered_set>

namespace club::pairing::test {

// Records every message; questions are answered from a script and an unscripted question fails.
struct OpnameMelder : Melder {
    std::vector<std::pair<Melding, QString>> waarschuwingen;
    std::vector<bool> antwoorden;
    std::vector<Melding> vragen;
    void Waarschuwing(Melding m, const QString& t) override { waarschuwingen.emplace_back(m, t); }
    bool Vraag(Melding m) override
    {
        vragen.push_back(m);
        if (antwoorden.empty()) {
            ADD_FAILURE() << "unscripted question " << int(m);
            return false;
        }
        const bool a = antwoorden.front();
        antwoorden.erase(antwoorden.begin());
        return a;
    }
    std::vector<Melding> meldingen() const
    {
        std::vector<Melding> n;
        for (const auto& w : waarschuwingen)
            n.push_back(w.first);
        return n;
    }
};

// n members numbered 1..n with standings and participant rows, no history, `ronden` empty rounds.
inline std::vector<Lid> Leden(int n, int ronden = 1)
{
    std::vector<Lid> l;
    for (int i = 1; i <= n; ++i) {
        Lid lid;
        lid.Lidnummer = i;
        lid.Naam = QStringLiteral("Lid%1").arg(i);
        lid.stand = Stand{};
        lid.deelname = Deelname{};
        lid.deelname->LidVolgnummer = i;
        lid.uitslagen.resize(size_t(ronden) + 1);
        l.push_back(lid);
    }
    return l;
}

inline Invoer MaakInvoer(std::vector<Lid> leden, int methode, int ronde = 1)
{
    Invoer in;
    in.inst.Methode = methode;
    in.inst.IndelingsRonde = ronde;
    in.inst.groep.LaatstIngevoerdeRonde = ronde - 1;
    in.leden = std::move(leden);
    return in;
}

// Pairs as "w-z" by member number, byes as "w-", absences as "w/k".
inline std::vector<std::string> Paren(const Indeling& ind)
{
    std::vector<std::string> p;
    for (const Regel& r : ind.regels) {
        if (r.Wedstrijd == WedstrijdType::Partij)
            p.push_back(std::to_string(r.Witspeler) + "-" + std::to_string(r.ZwartSpeler));
        else if (r.Wedstrijd == WedstrijdType::Oneven)
            p.push_back(std::to_string(r.Witspeler) + "-");
        else
            p.push_back(std::to_string(r.Witspeler) + "/" + std::to_string(r.Wedstrijd));
    }
    return p;
}

// The invariants of any pairing the engine gives back.
inline void ControleerIndeling(const Invoer& in, const Indeling& ind, Uitkomst u, const std::string& wat)
{
    std::set<int> gezien;
    std::unordered_set<std::uint64_t> verboden;
    for (const VerbodenPaar& v : in.verboden) {
        verboden.insert((std::uint64_t(std::uint32_t(v.Lid1)) << 32) | std::uint32_t(v.Lid2));
        verboden.insert((std::uint64_t(std::uint32_t(v.Lid2)) << 32) | std::uint32_t(v.Lid1));
    }
    std::set<int> leden;
    for (const Lid& l : in.leden)
        leden.insert(l.Lidnummer);
    int byes = 0;
    for (const Regel& r : ind.regels) {
        for (int lid : {r.Witspeler, r.ZwartSpeler})
            if (lid > 0)
                EXPECT_TRUE(gezien.insert(lid).second) << wat << ": member " << lid << " twice";
        if (!r.Handmatig) {
            // A line the engine made is a game of two members of the round or a bye of one.
            EXPECT_TRUE(r.Wedstrijd == WedstrijdType::Partij || r.Wedstrijd == WedstrijdType::Oneven)
                << wat << ": a line of kind " << r.Wedstrijd;
            EXPECT_TRUE(leden.count(r.Witspeler)) << wat << ": white " << r.Witspeler << " is no member of the round";
            if (r.Wedstrijd == WedstrijdType::Oneven)
                EXPECT_EQ(r.ZwartSpeler, 0) << wat << ": a bye with a black player";
            else
                EXPECT_TRUE(leden.count(r.ZwartSpeler)) << wat << ": black " << r.ZwartSpeler << " is no member of the round";
        }
        if (r.Wedstrijd == WedstrijdType::Partij) {
            EXPECT_GT(r.ZwartSpeler, 0) << wat << ": a game without black";
            EXPECT_EQ(verboden.count((std::uint64_t(std::uint32_t(r.Witspeler)) << 32) | std::uint32_t(r.ZwartSpeler)), 0u)
                << wat << ": forbidden pair " << r.Witspeler << "-" << r.ZwartSpeler;
        }
        if (r.Wedstrijd == WedstrijdType::Oneven && !r.Handmatig)
            ++byes;
    }
    EXPECT_LE(byes, 1) << wat;
    if (u == Uitkomst::Gelukt && in.inst.PerSubgroep) {
        // Each sub-group may leave one member over, for the next sub-group or unpaired after the last.
        int vrij = 0;
        for (const Lid& l : in.leden)
            if (!ind.Ingedeeld(l.Lidnummer))
                ++vrij;
        EXPECT_LE(vrij, int(in.inst.Subgroepen.size())) << wat << ": members left unpaired after success";
    }
    if (u == Uitkomst::Gelukt && !in.inst.PerSubgroep && in.inst.Methode != 7) {
        int vrij = 0;
        for (const Lid& l : in.leden)
            if (!ind.Ingedeeld(l.Lidnummer))
                ++vrij;
        EXPECT_EQ(vrij, 0) << wat << ": members left unpaired after success";
        if (byes == 1) {
            int anders = 0; // members on the lines that were there before, not counted by the engine
            for (const Regel& r : ind.regels)
                if (r.Wedstrijd != WedstrijdType::Partij && r.Wedstrijd != WedstrijdType::Oneven)
                    ++anders;
            EXPECT_EQ((int(in.leden.size()) - anders) % 2, 1) << wat << ": a bye on an even count";
        }
    }
}

} // namespace club::pairing::test

// Readable texts in the failure messages of the pairing tests.
