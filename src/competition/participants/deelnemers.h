// The participants of the internal competitions: one LedenGrp row per member and competition, with
// whether he plays and his own starting settings there. The rules that say who may take part, who
// plays and what a new participant starts with live here, so every dialog answers them alike.
#pragma once

#include "app/records/competitiecodes.h"
#include "app/records/editie.h"
#include "app/records/fields.h"
#include "app/records/competitiegeg.h"
#include "platform/db/database.h"

#include <QString>
#include <optional>
#include <vector>

namespace club::participants {

// Member numbers: see EersteToernooiNummer and EersteTeamNummer (app/records/competitiecodes.h); who may
// take part by the kind of his member row: MagDeelnemen (app/values/competitiecodes.h).

// The default absence reason (StandaardAfwReden) is a game kind: none (GeenAfwReden), one of the
// fixed absences up to WedstrijdType::Vrijgesteld, or the code of one of the competition's own reasons.

// One LedenGrp row. A missing value reads as 0, false or "".
struct Deelnemer {
    int LidNummer = 0;
    int Groep = 0;
    int Jaar = 0;
    bool Speelt = false;
    QString Subgroep;
    double BeginPunten = 0;
    int RondeVanStartPunten = 0;
    double BarrierePunten = 0;
    int StartAfzeggingen = 0;
    int StartRating = 0;
    int StartRondeOneven = 0;
    int StartWaarde = 0;
    int BeginPuntenBeunder = 0;
    int StandaardAfwReden = 0;
    int LidVolgnummer = 0;
    int RatingwaardeBarrierePunten = 0;
    int AantalOnevenVorigSeizoen = 0;
    int SpeeltInTeam = 0;
    double BeginPuntenKeizer = 0;
    bool MagNietOneven = false;
    int AantalExtraBarrierepunten = 0;

    friend bool operator==(const Deelnemer&, const Deelnemer&) = default;
};

} // namespace club::participants

namespace club {
// The fields of a LedenGrp row: what the participant editor edits of it (its boxes' kind, range,
// decimals and length, the message that refuses a box and the text that names it) is read here.
template <>
const FieldTable<participants::Deelnemer>& fieldsOf<participants::Deelnemer>();
} // namespace club

namespace club::participants {

Deelnemer DeelnemerUitRij(const db::Row& r);

// The places of the participant fields in the rows of one query, found once, so that a long list
// reads each row by position.
class DeelnemerKolommen {
public:
    explicit DeelnemerKolommen(const db::Row& eersteRij);
    Deelnemer Lees(const db::Row& r) const;

private:
    std::vector<int> plaats_;
};
db::Values Waarden(const Deelnemer& d);

std::optional<Deelnemer> LeesDeelnemer(db::Database& db, int lid, int groep);
// Inserts the row, or replaces the stored one of the same member and competition.
void SchrijfDeelnemer(db::Database& db, const Deelnemer& d);

// The member row of a season (Leden).
struct Lid {
    int LidNummer = 0;
    int Jaar = 0;
    int Spelernummer = 0;
    int Teamnummer = 0;
    club::TypeLid TypeLid = club::TypeLid::Clublid;
    club::SoortLid SoortLid = club::SoortLid::Senior;
    bool SpeeltIntern = false;
    bool Opgezegd = false;
};
std::optional<Lid> LeesLid(db::Database& db, int lid);

// The name a participant is shown with: first name, prefix and surname of the person, or the
// team's name. Empty when the member is unknown.
QString VolleNaam(db::Database& db, const Lid& lid);

// The member plays in the competition: his row exists and is marked as playing.
bool SpeeltIn(db::Database& db, int lid, int groep);
// The member has a result row of any kind in the competition.
bool HeeftUitslagen(db::Database& db, int lid, int groep);

// The start rating a member without a known rating gets: 1600 in chess, 1000 in draughts.
int StandaardRating(TProgramma editie);
// The first round of a member who joins now: the round after the last entered, but never after
// the competition's last round.
int EersteRondeVoorNieuweDeelnemer(const TGroepgegRij& c);

// Alkmaar: the barrier points that follow from a rating value.
int AlkmaarBarrierePunten(const TGroepgegRij& c, int ratingWaarde);
// Alkmaar: the sub-group letter a rating value gives, "A" for the highest value down to "H" seven
// steps lower; another value keeps `huidig`.
QString AlkmaarSubgroep(const TGroepgegRij& c, int ratingWaarde, const QString& huidig);
// Alkmaar: the points for the rounds before first round `vanafRonde` at rating value v.
int AlkmaarPuntenNietGespeeld(const TGroepgegRij& c, int ratingWaarde, int vanafRonde);

// The competition's point settings have a fraction: points are shown with one decimal.
int CijfersPunten(const TGroepgegRij& c);

} // namespace club::participants
