/*
 * Computes a pool's round robin by formula, without database or stored state. EnkeleCompetitie
 * walks the table round by round, renumbers each round for the start round and sorts on the
 * result.
 */
#include "teamschema.h"

#include <algorithm>

namespace club::bond::schema {

int RondenEnkeleCompetitie(int teams)
{
    return teams <= 0 ? 0 : teams - 1 + teams % 2;
}

std::vector<SchemaWedstrijd> EnkeleCompetitie(int teams, int startRonde)
{
    std::vector<SchemaWedstrijd> uit;
    if (teams < 2)
        return uit;
    const int N = teams + teams % 2; // with the dummy position for an odd count
    const int H = N / 2;
    const int D = N - 1;
    // With 4 teams and start round 3, s is 2 and table rounds 3, 1, 2 become 1, 2, 3.
    const int s = (startRonde >= 1 && startRonde <= D) ? startRonde - 1 : 0;
    // Wraps within 1..N-1; position N is placed separately by the i == 1 cases.
    const auto terug = [N](int pos) { return pos >= N ? pos - (N - 1) : pos; };
    for (int j = 1; j <= D; ++j) {
        // Adding D keeps the left operand of % from going negative.
        const int r = (D + j - s - 1) % D + 1;
        for (int i = 1; i <= H; ++i) {
            int thuis = 0;
            int uitPos = 0;
            if (j % 2 == 1) {
                thuis = i == 1 ? (j + 1) / 2 : (j + 1) / 2 + i - 1;
                uitPos = i == 1 ? N : terug((j - 1) / 2 + N + 1 - i);
            } else {
                thuis = i == 1 ? N : terug(N / 2 + j / 2 + i - 1);
                uitPos = i == 1 ? N / 2 + 1 + (j - 2) / 2 : N / 2 + 2 - i + (j - 2) / 2;
            }
            if (thuis <= teams && uitPos <= teams)
                uit.push_back({r, thuis, uitPos});
        }
    }
    std::stable_sort(uit.begin(), uit.end(), [](const SchemaWedstrijd& a, const SchemaWedstrijd& b) { return a.ronde < b.ronde; });
    return uit;
}

int HoogsteKiesbareRonde(int teamsInPoule, int laatstIngedeeld, int ronde)
{
    const int dubbel = 2 * RondenEnkeleCompetitie(teamsInPoule);
    // With 4 teams and round 2 paired, standing on 1, this gives min(6, 3) = 3.
    return std::max(1, std::min(dubbel, std::max(laatstIngedeeld + 1, ronde)));
}

} // namespace club::bond::schema
