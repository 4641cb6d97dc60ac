// The questions the pairing asks about two members before it pairs them: earlier meetings and how long
// ago, the cycle, colour runs, colour balances and preferences, and the colour a pair gets. All answers
// come from the members' values in memory, so the engine can ask them for every candidate.
#pragma once

#include "indeling.h"

#include <QString>
#include <vector>

namespace club::pairing {

// The colour preference of one member of a score group.
struct KleurVoorkeur {
    QString voorkeur;      // "", "W" or "Z"
    bool sterk = false;    // from a colour balance other than 0
    bool absoluut = false; // the balance has reached MaxKleurSaldo
};

// One score group: members with the same total points, by their places in the work list.
struct PuntenGroep {
    int StartPuntengroep = 0;
    int AantalInPuntengroep = 0;
    int AantalInGecombineerdeGroepen = 0;
    int AantalBijStartIngedeeldInPuntengroep = 0;
    int AantalIngedeeldInPuntengroep = 0;
    int AantalVoorkeurVoorWit = 0;
    int HoogsteMetVoorkeurVoorWit = -1;
    int AantalVoorkeurVoorZwart = 0;
    int HoogsteMetVoorkeurVoorZwart = -1;
    int SpelerNaarWachtkamer = -1;
    int TweedeSpelerNaarWachtkamer = -1;
    int KleurOnbalans = 0;
    int HelftPlus1 = 0;
    QString LangsteVoorkeurKleur = QStringLiteral("W");
    bool KleurVoorkeur = false;
    bool OorspronkelijkeKleurNaarWachtkamer = false;
    bool AndereKleurNaarWachtkamer = false;
    bool GecombineerdMetVolgende = false;

    int Einde() const { return StartPuntengroep + AantalInPuntengroep - 1; }
};

// The colour a pair gets: "W" keeps the pair as placed, "Z" exchanges the colours. `vast` means a
// rule has fixed it and a later rule may not change it.
struct Kleurkeuze {
    QString kleur = QStringLiteral("W");
    bool vast = false;
};

// The flags of one run that the colour rules read.
struct Passtand {
    bool MetBeperkingen = true;   // first pass: the colour and cycle limits apply
    bool ZwartVoorHoogste = false;
};

class Regels {
public:
    Regels(const Instellingen& inst, const std::vector<Lid>& werk);

    int Index(int lidnummer) const; // place in the work list, -1 when absent
    int Kleursaldo(int lidnummer) const; // more black than white games when positive
    int KleursaldoOpPlaats(int index) const { return index >= 0 && index < int(saldo_.size()) ? saldo_[size_t(index)] : 0; }

    bool GespeeldinCyclus(int witIndex, int lid2, int ronde) const;
    int AantalRondenSindsVorigeOntmoeting(int witIndex, int lid2) const;
    int AantalPartijenSindsVorigeOntmoeting(int witIndex, int lid2) const;

    struct Ontmoetingen {
        int aantal = 0;
        int ronde = 0;      // the last meeting
        QString kleur;      // colour of the first member in the last meeting
        int kleursaldo = 0; // +1 per white, -1 per black of the first member
    };
    Ontmoetingen EerderGespeeld(int lid1, int lid2) const;
    // The last round whose games count as meetings: the last entered round before the round paired.
    int LaatsteOntmoetingsRonde() const;

    bool MaxAantalKeerZelfdeKleur(int index, const QString& kleur) const;
    bool BepaalLaatsteKleur(int index, QString& kleur) const;
    bool BepaalLaatsteVerschillendeKleur(int index1, int index2, QString& kleur) const;

    // Colour by balance, for every method but the two that pair within score groups.
    bool BepaalKleur(int lidNr, int tegenSpeler, const Passtand& pas, Kleurkeuze& k) const;
    // Colour by the preferences of the current score group; may change the group's counters.
    // `telling` holds, per work-list place, how often the member stands in the pairing.
    bool BepaalKleurBijPuntenGroepen(int p, int q, const Passtand& pas, const std::vector<KleurVoorkeur>& voorkeuren,
                                     PuntenGroep& groep, const std::vector<int>& telling, Kleurkeuze& k) const;

    // Members of work-list places from..to (inclusive) that stand in the pairing.
    int AantalIngedeeld(const std::vector<int>& telling, int van, int tot) const;
    // How often each member of the work list stands in the pairing, by place.
    std::vector<int> Telling(const Indeling& indeling) const;

private:
    const Uitslag& U(int index, int ronde) const;

    // The meetings of every two members of the work list, gathered once from the history, so that the
    // engine's questions about a candidate cost a look-up instead of a walk over the rounds.
    struct Ontmoeting {
        short aantal = 0;
        short laatste = 0;  // round of the last meeting
        short saldo = 0;    // +1 per white, -1 per black of the row's member
        char kleur = 0;     // 'W' or 'Z' in the last meeting, 0 for none
    };
    const Ontmoeting* Paar(int i, int j) const;

    const Instellingen& inst_;
    const std::vector<Lid>& werk_;
    int laagste_ = 0;                // member number at index_[0]
    std::vector<int> index_;         // place by member number - laagste_, -1 when absent
    std::vector<int> saldo_;         // colour balance by place
    std::vector<Ontmoeting> paren_;  // [i * N + j]
};

} // namespace club::pairing
