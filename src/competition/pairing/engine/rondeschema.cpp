// Round-robin schedules and the later rounds they store.
#include "rondeschema.h"

#include "competition/woorden/cycli.h"

#include <QString>
#include <QStringList>
#include <utility>

namespace club::pairing {

// Place C stays on board 1 and changes colour every round, while the other places move round. For
// C = 4 the rounds are 1-4 2-3, then 4-3 1-2, then 2-4 3-1, which is every pair once. An odd C or
// one below 2 gives a schedule without rounds, for which BepaalLatereRonden returns nothing.
RondeSchema BergerSchema(int C, bool omgekeerd)
{
    RondeSchema s;
    s.C = C;
    if (C < 2 || C % 2 != 0)
        return s;
    for (int j = 1; j <= C - 1; ++j) {
        std::vector<Bord> ronde;
        for (int i = 1; i <= C / 2; ++i) {
            Bord b;
            if (j % 2 == 1) {
                b.wit = (j + 1) / 2 + i - 1;
                b.zwart = i == 1 ? C : (j - 1) / 2 + C + 1 - i;
                // The moving places are 1 to C - 1, so a number that reaches C wraps round: in
                // round 3 of C = 4, board 2 computes 4 and becomes 1. Board 1 is exempt because it
                // holds C itself.
                if (b.zwart >= C && i != 1)
                    b.zwart -= C - 1;
            } else {
                b.wit = i == 1 ? C : C / 2 + j / 2 + i - 1;
                if (b.wit >= C && i != 1)
                    b.wit -= C - 1;
                b.zwart = C / 2 + j / 2 + 1 - i;
            }
            if (omgekeerd)
                std::swap(b.wit, b.zwart);
            ronde.push_back(b);
        }
        s.rondes.push_back(std::move(ronde));
    }
    return s;
}

namespace {

// The fixed tables: per C, four variants (SchemaNr 1, 2, 3, other) of five rounds, "w-z" per board.
struct VasteTabel {
    int C;
    const char* varianten[4][5];
};

const VasteTabel Tabellen[] = {
    {8, {{"1-8 2-7 3-5 4-6", "5-1 6-2 7-3 8-4", "4-1 3-2 8-5 7-6", "1-3 2-4 5-7 6-8", "2-1 3-6 5-4 8-7"},
         {"6-1 5-2 7-3 4-8", "1-7 2-8 3-6 5-4", "1-4 2-3 8-5 6-7", "1-2 5-3 4-6 8-7", "3-1 4-2 7-5 6-8"},
         {"1-6 2-5 8-3 7-4", "7-1 8-2 6-3 4-5", "1-5 3-2 4-6 8-7", "2-1 3-4 5-7 6-8", "1-3 2-4 5-8 7-6"},
         {"6-1 5-2 3-8 4-7", "1-7 2-8 3-6 5-4", "5-1 2-3 6-4 7-8", "1-2 4-3 7-5 8-6", "3-1 4-2 8-5 6-7"}}},
    {10, {{"1-10 2-9 3-6 4-7 5-8", "7-1 8-2 9-3 10-4 6-5", "5-1 2-4 3-8 10-6 7-9", "1-3 6-2 4-5 8-7 9-10", "1-2 4-3 9-5 6-7 8-10"},
          {"9-1 2-6 10-3 4-8 7-5", "1-6 5-2 3-8 7-4 10-9", "3-1 2-4 8-5 6-10 9-7", "1-4 3-2 10-5 6-7 8-9", "5-1 2-9 7-3 4-10 8-6"},
          {"1-8 2-10 7-3 9-4 5-6", "7-1 9-2 3-8 4-5 10-6", "1-4 3-2 8-5 6-9 10-7", "2-1 6-3 4-10 5-7 8-9", "1-6 4-2 5-3 9-7 8-10"},
          {"9-1 2-6 3-8 4-7 10-5", "1-7 2-5 6-3 10-4 8-9", "4-1 3-2 5-6 7-8 10-9", "1-3 2-4 8-5 6-10 7-9", "5-1 9-2 3-10 4-8 6-7"}}},
    {12, {{"12-1 11-2 7-3 4-9 8-5 10-6", "1-7 2-10 3-11 5-4 6-12 9-8", "1-8 6-2 9-3 10-4 5-12 11-7", "3-1 2-5 4-6 7-9 8-11 12-10", "1-2 3-4 5-6 7-8 9-10 11-12"},
          {"10-1 6-2 12-3 4-8 9-5 11-7", "1-9 2-8 7-3 4-12 5-11 10-6", "7-1 2-10 3-11 5-4 12-6 9-8", "4-1 3-2 5-6 8-7 12-9 11-10", "1-3 2-5 6-4 7-9 8-11 10-12"},
          {"10-1 2-11 9-3 4-12 7-5 6-8", "1-8 9-2 3-7 10-4 11-5 12-6", "5-1 4-2 3-6 7-11 8-12 9-10", "1-4 2-3 5-12 6-9 10-7 8-11", "6-1 2-5 3-8 4-7 12-9 11-10"},
          {"1-10 2-12 3-11 9-4 8-5 6-7", "8-1 11-2 10-3 4-7 5-12 9-6", "7-1 2-5 6-3 4-8 9-11 10-12", "1-2 3-4 5-9 6-10 12-7 11-8", "1-5 3-2 4-6 7-9 12-8 11-10"}}},
};

const char* const Tabel14[5] = {"1-14 2-11 3-12 4-13 8-5 6-9 7-10", "13-1 14-2 10-3 5-4 12-6 11-7 9-8",
                                "1-6 2-7 9-3 10-4 5-11 8-13 14-12", "3-1 4-2 12-5 6-8 7-9 11-10 13-14",
                                "1-2 5-3 7-6 4-8 12-10 13-11 9-14"};

// "5-1 6-2" becomes the boards 5-1 and 6-2 in that order. A number that cannot be read becomes 0.
std::vector<Bord> LeesRonde(const char* tekst)
{
    std::vector<Bord> borden;
    for (const QString& paar : QString::fromLatin1(tekst).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList d = paar.split(QLatin1Char('-'));
        borden.push_back(Bord{d.value(0).toInt(), d.value(1).toInt()});
    }
    return borden;
}

} // namespace

// Any size without a table gives nullopt, so the caller must test the result before using it.
std::optional<RondeSchema> VastSchema(int C, int schemaNr)
{
    RondeSchema s;
    s.C = C;
    s.vast = true;
    if (C == 14) {
        for (const char* r : Tabel14)
            s.rondes.push_back(LeesRonde(r));
        return s;
    }
    for (const VasteTabel& t : Tabellen) {
        if (t.C != C)
            continue;
        const int v = schemaNr >= 1 && schemaNr <= 3 ? schemaNr - 1 : 3;
        for (const char* r : t.varianten[v])
            s.rondes.push_back(LeesRonde(r));
        return s;
    }
    return std::nullopt;
}

// Works out the plan without storing anything. A schedule with fewer than two rounds has no later
// rounds and gives two empty lists.
LatereRonden BepaalLatereRonden(const RondeSchema& schema, int indelingsRonde, int maxAantalRonden)
{
    LatereRonden l;
    if (schema.rondes.size() < 2)
        return l;
    if (schema.vast) {
        // Each later round is emptied first: rows of an earlier, larger schedule would stay as extra lines.
        for (size_t k = 1; k < schema.rondes.size(); ++k) {
            // Index k holds schedule round k + 1, so a fixed table started in round 3 fills rounds
            // 4 to 7.
            const int ronde = indelingsRonde + int(k);
            l.leegmaken.push_back(ronde);
            l.rondes.push_back(SchemaRonde{ronde, schema.rondes[k]});
        }
        return l;
    }
    const int E = schema.C;
    const int max = maxAantalRonden;
    // For C = 10 and four rounds J is 8 / 4 = 2. Started in round 1, r = 3, 5 and 7 are taken and
    // stored as rounds 2, 3 and 4 with the boards of schedule rounds 3, 5 and 7. J stays 0, so
    // that no round is passed over, when the maximum is 0 or 1 or covers the whole cycle.
    const int J = max > 1 && max < E - 1 ? DeelHalfNaarEven(E - 2, max) : 0;
    int q = indelingsRonde;
    for (int r = indelingsRonde + 1; r <= indelingsRonde + E - 2; ++r) {
        // Every round the full cycle would span is emptied, also those that get no new boards
        // because they are passed over or lie beyond the maximum.
        l.leegmaken.push_back(r);
        if (!(max == 0 || q < max) || !(J <= 1 || r % J == 1))
            continue;
        ++q;
        const size_t k = size_t(r - indelingsRonde); // schedule round r - IndelingsRonde + 1
        if (k >= schema.rondes.size())
            break;
        SchemaRonde sr{q, {}};
        for (Bord b : schema.rondes[k]) {
            if (b.wit <= 0)
                continue;
            // An even step picks schedule rounds of one parity, in which place C would have the
            // same colour each time. Exchanging the boards in the even stored rounds restores the
            // alternation.
            if (J > 0 && J % 2 == 0 && q % 2 == 0)
                std::swap(b.wit, b.zwart);
            sr.borden.push_back(b);
        }
        l.rondes.push_back(std::move(sr));
    }
    return l;
}

} // namespace club::pairing
