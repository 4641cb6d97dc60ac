// Copying a club team's board results of one federation round into a round of an internal competition,
// as external games. First a plan: every check made and every row it would write known, nothing
// written; then the copy in one transaction, which gives back what it changed so that it can be undone.
#pragma once

#include "app/records/competitiegeg.h"
#include "app/state/omgeving.h"
#include "competition/results/tabellen/rnduitsl.h"

#include <QDate>
#include <optional>
#include <vector>

namespace club::bond {

// The context of the copy: the competitions whose round counters and recalculation marks it changes.
struct KopieOmgeving {
    Omgeving kern; // the selection names the season
    TCompetitiegeg& competities;
    int aantalGroepen = 0;
};

// What the user chose: the match (club team, federation round) and the target.
struct KopieKeuze {
    int team = 0;
    int bondsRonde = 0;
    int groep = 0;
    int ronde = 0;
    QString datum; // as typed, in the program's date format; empty: the round's date stays
};

// Why a copy cannot go on.
enum class KopieWeigering {
    Geen,
    GeenCompetitie,   // the competition is not one of the season's
    GeenRonde,        // the round lies outside 1 .. the highest round offered
    OngeldigeDatum,   // the date does not read
    AlExtern,         // a player has an external game in the round and the competition allows no second one
    AndereUitslag,    // a player has another row in the round and the competition allows no second one
};

// One board that takes part: its member, what he gets, and what he had.
struct KopieRegel {
    int lid = 0;
    ExterneUitslag nieuw;
    std::optional<ExterneUitslag> bestaand;
};

struct KopiePlan {
    KopieKeuze keuze;
    KopieWeigering weigering = KopieWeigering::Geen;
    int weigerLid = 0;          // the player a refusal concerns
    bool nieuweRonde = false;   // the round lies past the competition's last entered round
    std::optional<QDate> datum; // to store
    std::vector<KopieRegel> regels;
    // Whether a player already has an external game that the copy would overwrite: the user decides.
    bool VraagtOverschrijven() const;
};

// The highest round of competition `groep` a copy may go into.
int HoogsteKopieRonde(const TGroepgegRij& c);

// The date of round `ronde` of competition `groep`; an invalid date when it has none.
QDate KopieRondeDatum(const KopieOmgeving& o, int groep, int ronde);

// Reads the match and the target round and makes every check; writes nothing.
KopiePlan MaakKopiePlan(const KopieOmgeving& o, const KopieKeuze& k);

// What a copy changed, to undo it.
struct KopieOngedaan {
    int groep = 0;
    int ronde = 0;
    std::vector<std::pair<int, std::optional<ExterneUitslag>>> rijen; // member, his external row before
    int laatstIngevoerdeRonde = 0;
    bool sorteren = false;
    bool rondeDatumGeschreven = false;
    bool hadRondeDatum = false;
    QDate oudeDatum;
    QString oudeOmschrijving;
};

struct KopieVerslag {
    int gekopieerd = 0;
    KopieOngedaan ongedaan;
};

// Writes the plan in one transaction: every board that takes part (an existing external game only when
// `overschrijven`); a new round becomes the competition's last entered round and gets its date, only
// when at least one result was copied; a copied result marks the competition for recalculation. A
// refused plan writes nothing. Throws db::DbError (nothing written, the records as they were).
KopieVerslag VoerKopieUit(const KopieOmgeving& o, const KopiePlan& plan, bool overschrijven);
// The copy as the user starts it: the plan, its refusal told (the messages of tekst::Bord2CompetitieRonde:
// CompetitieBuitenBereik, RondeBuitenBereik, DatumOngeldig, AlExtern an external game already there,
// AndereUitslag another row there), the question whether to copy (VraagKopieren), the question whether
// to overwrite external games (VraagOverschrijven: Yes overwrites, No keeps them, Cancel copies
// nothing), the copy, and the number copied told (AantalGekopieerd). A database failure is told;
// nothing then.
std::optional<KopieVerslag> KopieerBorduitslagen(const KopieOmgeving& o, const KopieKeuze& k);
// Puts back what the copy changed, in one transaction.
void MaakKopieOngedaan(const KopieOmgeving& o, const KopieOngedaan& u);

} // namespace club::bond
