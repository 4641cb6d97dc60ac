// The working state of one recalculation, shared by the scoring systems, the rating step and the
// rank step. Internal to the engine.
#pragma once

#include "stand.h"

#include <cmath>
#include <unordered_map>

namespace club::standings {

// A value rounded half to even (2.5 gives 2, 3.5 gives 4), as the standings have always rounded
// points, ratings and percentages; NaN gives 0. The default rounding of the floating-point
// environment is half to even, and nothing in the program changes it.
inline long long HalfNaarEven(double waarde)
{
    return std::isnan(waarde) ? 0 : static_cast<long long>(std::nearbyint(waarde));
}

// One result slot of a player: in the normal case the player's result of one round; in a Swiss
// competition that allows an internal and a federation game in one round, round r has vakken 2r-1
// and 2r.
struct Slot {
    bool gevuld = false; // a stored row was loaded into this slot
    int index = -1;      // the row's place in StandInvoer::uitslagen
    Uitslag u;           // an empty slot has Lidnummer 0 and GeenUitslag
};

// The last three colours a player played, oldest first: the row keeps no more. A recalculation
// walks the rounds many times, so the letters are kept in place rather than in a growing text.
struct Kleurhistorie {
    void voegToe(QChar kleur)
    {
        if (aantal == 3) {
            letters[0] = letters[1];
            letters[1] = letters[2];
            letters[2] = kleur;
        } else {
            letters[aantal++] = kleur;
        }
    }
    // Without colours the text is empty (NULL in the row), as a text never written to.
    QString tekst() const { return aantal ? QString(letters, aantal) : QString(); }

    QChar letters[3];
    int aantal = 0;
};

// A standings row while it is being computed, with the colour run that the table stores as text.
struct Lopend {
    AfgelintRij r;
    QChar laatsteKleur; // 'W', 'Z' or null
    int run = 0;
    Kleurhistorie historie;
};

// A fresh row of a recalculation: the member, competition and season, and the ranks from before.
inline Lopend NieuwLopend(const AfgelintRij& oud)
{
    Lopend l;
    l.r.Lidnummer = oud.Lidnummer;
    l.r.Groep = oud.Groep;
    l.r.Jaar = oud.Jaar;
    l.r.VorigRangNummer = oud.VorigRangNummer;
    l.r.RangNummerIndelen = oud.RangNummerIndelen;
    return l;
}

constexpr double Epsilon = 1e-9;

// The value of a score (2, 1, 0) under three settings; another score is worth nothing.
inline double waarde(int score, double winst, double remise, double verlies)
{
    switch (score) {
    case 2: return winst;
    case 1: return remise;
    case 0: return verlies;
    default: return 0;
    }
}

// Adds a win, draw or loss to the counters of the colour.
inline void telUitslag(int score, bool wit, int& winstW, int& remiseW, int& verliesW, int& winstZ, int& remiseZ, int& verliesZ)
{
    int* teller = nullptr;
    switch (score) {
    case 2: teller = wit ? &winstW : &winstZ; break;
    case 1: teller = wit ? &remiseW : &remiseZ; break;
    case 0: teller = wit ? &verliesW : &verliesZ; break;
    default: break;
    }
    if (teller)
        ++*teller;
}

inline void telIntern(AfgelintRij& r, int score, bool wit)
{
    telUitslag(score, wit, r.AantalWinstMetWit, r.AantalRemiseMetWit, r.AantalVerliesMetWit, r.AantalWinstMetZwart,
               r.AantalRemiseMetZwart, r.AantalVerliesMetZwart);
}

inline void telExtern(AfgelintRij& r, int score, bool wit)
{
    telUitslag(score, wit, r.AantalExtWinstMetWit, r.AantalExtRemiseMetWit, r.AantalExtVerliesMetWit,
               r.AantalExtWinstMetZwart, r.AantalExtRemiseMetZwart, r.AantalExtVerliesMetZwart);
}

// An internal game played: counted, with its colour and the score by colour.
inline void telInternePartij(AfgelintRij& r, int score, bool wit)
{
    ++r.AantalIntPartijen;
    if (wit) {
        ++r.AantalMetWit;
        r.ScoreMetWit += score;
    } else {
        r.ScoreMetZwart += score;
    }
}

// An external game played: counted, with its colour and the score by colour.
inline void telExternePartij(AfgelintRij& r, int score, bool wit)
{
    ++r.AantalExtPartijen;
    if (wit) {
        ++r.AantalExtMetWit;
        r.ScoreExtMetWit += score;
    } else {
        r.ScoreExtMetZwart += score;
    }
}

// Whether the member had white in an external game; a row without a colour is taken as white and
// gets that colour.
inline bool ExternMetWit(Uitslag& u)
{
    if (u.Kleur.isEmpty())
        u.Kleur = QStringLiteral("W");
    return u.Kleur == QLatin1String("W");
}

class Berekening {
public:
    explicit Berekening(const StandInvoer& invoer);

    const StandInvoer& in;
    const TGroepgegRij& g;
    int T = 0;              // the round the standings describe (HuidigeRonde)
    int S = 1;              // the first round recalculated (StartRondeBerekening)
    bool tweeSlots = false;
    std::vector<StandDeelnemer> sp;       // participants in loading order
    std::vector<std::vector<Slot>> vakken; // [participant][slot]
    std::vector<Lopend> a;                // the rows being computed
    std::vector<int> eindRating;          // each participant's rating after the rating step
    std::vector<double> totaal;           // each participant's total after the scoring step
    // Member number -> participant: by place in a list for the numbers a table stores (every game of
    // every pass looks its opponent up), any other in a map.
    std::vector<int> plaats;
    std::unordered_map<int, int> plaatsBuiten;

    int eersteSlot(int ronde) const { return tweeSlots ? 2 * ronde - 1 : ronde; }
    int laatsteSlot(int ronde) const { return tweeSlots ? 2 * ronde : ronde; }
    int rondeVanSlot(int slot) const { return tweeSlots ? (slot + 1) / 2 : slot; }
    int aantalSlots() const { return int(vakken.empty() ? 0 : vakken[0].size()); }

    // The participant whose slot j holds the row of member `lid`, or -1.
    int tegenstander(int j, int lid) const;
    int deelnemer(int lid) const;
    // Points of own reason or team/board value row `nr`, when the competition has it.
    const double* reden(int nr) const;

    // The colour step of the game-based systems: the run and the colour history.
    void kleurStap(Lopend& l, QChar kleur, bool historie);
    // Score out of games: "4.5/07" (chess) or "9/07" (draughts).
    QString scoreUitAantal(const AfgelintRij& r) const;
    // Stores the colour run as its digit and letter; longer runs are stored as 9.
    static QString runTekst(const Lopend& l);

    // The systems (each writes a.r for every participant and the vakken' points).
    void zwitsers();
    void bepaalWPenSB();
    void keizer();
    void alkmaar();
    void beunder();

    void bepaalRating();
    void bepaalTPR();

    // Ranks after round `totRonde`; sets RangNummerIntern (and the values that go with it) or
    // only VorigRangNummer.
    void bepaalRangnummer(int totRonde, bool alleenVorig);
    void bepaalRangnummers();

    // Writes the vakken' recomputed points and ratings for the rows of rounds up to T.
    std::vector<UitslagUpdate> updates() const;

private:
    // Swiss
    void berekenRondenZwitsers(int vanRonde, int totRonde, bool vervolg);
    void zwitsersSlot(int i, int k, Lopend& l);
    double afzegPunten(int i, int k, Lopend& l);
    void zwitsersAfronden(int i, Lopend& l);
    // Keizer
    void initKeizer(bool startWaarden);
    void berekenRondenKeizer(int eerste, int laatste, int startpuntRonde);
    bool bepaalWaarden(int ronde);
    void rolOver();
    void slotPassage(int van, int tot);
    void schrijfKeizer();
    // Alkmaar
    void initAlkmaar();
    void berekenRondenAlkmaar(int eerste, int laatste);
    void schrijfAlkmaar();
    // Beunder
    void initBeunder();
    void berekenBeunder(int r);
    // Ranks
    struct Sleutel {
        int speler = 0;
        std::vector<double> criteria; // larger first
    };
    bool isGerangschikt(int i, int s) const;
    bool heeftUitslag(int i, int slot) const;
    std::vector<int> sorteer(std::vector<Sleutel> sleutels) const;
    double onderlingResultaat(int i, int totRonde);
    void voegZwitsersCriteriaToe(int i, Sleutel& k, int totRonde, bool minimum);
};

} // namespace club::standings
