#include "controle.h"
#include "kolommen.h"

#include "competition/woorden/competitiecodes.h"

#include <algorithm>
#include <tuple>

namespace club::competitiedoc {

namespace {

int GetalIn(const Rij& r, size_t k)
{
    return r[k].toInt();
}

// Where a contradiction lies: a record of a section, in the document's form.
class Vindplaats {
public:
    explicit Vindplaats(bool tagVorm, int versie) : tag_(tagVorm), versie_(versie) {}

    // The refusal for column `k` of record `i` of section `s` where it stands (VeldPlaats), with its value.
    LeesFout Fout(LeesReden reden, const Sectierijen& rijen, const Sectie& s, size_t i, size_t k) const
    {
        auto [regel, veld] = VeldPlaats(tag_, versie_, rijen, s, i, k);
        return LeesFout{reden, regel, std::move(veld), rijen.rijen[i][k].toString()};
    }

private:
    bool tag_;
    int versie_;
};

// Why a record may not name the member number in column `k` of record `i` (`hier` an InternHier or ExternHier): a
// member who waits, a member of another season here, or none of the season's; nothing for a member, or a number
// that names no member.
template <class Hier>
std::optional<LeesFout> LidFout(const Hier& hier, const Vindplaats& plek, const Sectierijen& rijen, const Sectie& s, size_t i, size_t k)
{
    const int lid = GetalIn(rijen.rijen[i], k);
    if (!IsLidnummer(lid))
        return std::nullopt;
    if (hier.wacht && hier.wacht(lid))
        return plek.Fout(LeesReden::WachtendLid, rijen, s, i, k);
    if (!hier.lid || hier.lid(lid))
        return std::nullopt;
    LeesFout f = plek.Fout(LeesReden::OnbekendLid, rijen, s, i, k);
    if (hier.elders && (f.seizoen = hier.elders(lid)) != 0)
        f.reden = LeesReden::AnderSeizoensNummer;
    return f;
}

using Sleutel3 = std::tuple<int, int, int>;

// ---- The internal document ---------------------------------------------------------------------

class InternControle {
public:
    InternControle(const InternDocument& d, const InternHier& hier) : d_(d), hier_(hier), plek_(d.tagVorm, d.versie)
    {
        const Sectie& c = CompetitieSectie();
        if (d.competities.aanwezig) {
            for (const Rij& r : d.competities.rijen)
                competities_[GetalIn(r, c.Plek("Groep"))] = {GetalIn(r, c.Plek("MaxAantalRonden")),
                                                                  GetalIn(r, c.Plek("LaatstIngevoerdeRonde")),
                                                                  GetalIn(r, c.Plek("LaatstIngedeeldeRonde"))};
        } else {
            competities_ = hier.competities;
        }
    }

    std::optional<LeesFout> Controleer()
    {
        for (auto stap : {&InternControle::Competities, &InternControle::Deelnemers, &InternControle::Ronden, &InternControle::Uitslagen,
                          &InternControle::Indelingen, &InternControle::Redenen, &InternControle::Afwezig})
            if (std::optional<LeesFout> f = (this->*stap)())
                return f;
        return std::nullopt;
    }

private:
    bool Vervangen(int g) const { return !hier_.vervangen || hier_.vervangen(g); }

    // Whether record `i` is of a competition the import writes: the others' it passes over unchecked.
    bool Telt(const Sectierijen& rijen, const Sectie& s, size_t i) const { return Vervangen(GetalIn(rijen.rijen[i], s.Plek("Groep"))); }

    // A record that counts (Telt), checked for what every such record shares: its competition stands in
    // the document (or here, when the document has no competitions), the members in columns `leden` are
    // members, and its round in column `ronde` (when given) lies within its competition's rounds.
    std::optional<LeesFout> Gemeenschappelijk(const Sectierijen& rijen, const Sectie& s, size_t i, std::initializer_list<const char*> leden,
                                              const char* ronde = nullptr) const
    {
        const Rij& r = rijen.rijen[i];
        const size_t groep = s.Plek("Groep");
        if (!competities_.contains(GetalIn(r, groep)))
            return plek_.Fout(LeesReden::OnbekendeCompetitie, rijen, s, i, groep);
        for (const char* kolom : leden)
            if (std::optional<LeesFout> f = LidFout(hier_, plek_, rijen, s, i, s.Plek(kolom)))
                return f;
        return ronde ? Ronde(rijen, s, i, s.Plek(ronde)) : std::nullopt;
    }

    // A record that counts whose key (every key column of its section) an earlier record that counts has
    // already: refused at column `veld`. An import would write the later over the earlier one, so a file
    // that gives a key twice says two things of one row.
    std::optional<LeesFout> Dubbel(const Sectierijen& rijen, const Sectie& s, const char* veld) const
    {
        std::vector<size_t> sleutel;
        for (size_t k = 0; k < s.kolommen.size(); ++k)
            if (s.kolommen[k].sleutel)
                sleutel.push_back(k);
        std::set<QStringList> gegeven;
        for (size_t i = 0; i < rijen.rijen.size(); ++i) {
            if (!Telt(rijen, s, i))
                continue;
            QStringList waarden;
            for (const size_t k : sleutel)
                waarden << rijen.rijen[i][k].toString();
            if (!gegeven.insert(waarden).second)
                return plek_.Fout(LeesReden::DubbeleSleutel, rijen, s, i, s.Plek(veld));
        }
        return std::nullopt;
    }

    // Round `k` of a record within its competition's rounds: from 1 up to the competition's last round
    // (none: no limit), or up to `ruimer` when that lies further.
    std::optional<LeesFout> Ronde(const Sectierijen& rijen, const Sectie& s, size_t i, size_t k, int ruimer = 0) const
    {
        const Rij& r = rijen.rijen[i];
        const CompetitieRonden& c = competities_.at(GetalIn(r, s.Plek("Groep")));
        const int ronde = GetalIn(r, k);
        if (ronde < 1 || (c.max > 0 && ronde > std::max(c.max, ruimer)))
            return plek_.Fout(LeesReden::RondeBuitenBereik, rijen, s, i, k);
        return std::nullopt;
    }

    std::optional<LeesFout> Competities()
    {
        const Sectie& s = CompetitieSectie();
        const size_t ingevoerd = s.Plek("LaatstIngevoerdeRonde");
        for (size_t i = 0; i < d_.competities.rijen.size(); ++i) {
            const Rij& r = d_.competities.rijen[i];
            if (!Vervangen(GetalIn(r, s.Plek("Groep"))))
                continue;
            const int max = GetalIn(r, s.Plek("MaxAantalRonden"));
            if (GetalIn(r, ingevoerd) < 0 || (max > 0 && GetalIn(r, ingevoerd) > max))
                return plek_.Fout(LeesReden::RondeBuitenBereik, d_.competities, s, i, ingevoerd);
        }
        return Dubbel(d_.competities, s, "Groep");
    }

    std::optional<LeesFout> Deelnemers()
    {
        const Sectie& s = DeelnemerSectie();
        for (size_t i = 0; i < d_.deelnemers.rijen.size(); ++i)
            if (Telt(d_.deelnemers, s, i))
                if (std::optional<LeesFout> f = Gemeenschappelijk(d_.deelnemers, s, i, {"LidNummer"}))
                    return f;
        return Dubbel(d_.deelnemers, s, "LidNummer");
    }

    std::optional<LeesFout> Ronden()
    {
        const Sectie& s = RondeSectie();
        for (size_t i = 0; i < d_.ronden.rijen.size(); ++i) {
            if (!Telt(d_.ronden, s, i))
                continue;
            if (std::optional<LeesFout> f = Gemeenschappelijk(d_.ronden, s, i, {}))
                return f;
            // The round dialog gives a date to the round after the last entered one and to the last paired
            // one, also beyond the competition's last round.
            const CompetitieRonden& c = competities_.at(GetalIn(d_.ronden.rijen[i], s.Plek("Groep")));
            if (std::optional<LeesFout> f = Ronde(d_.ronden, s, i, s.Plek("Ronde"), std::max(c.ingevoerd + 1, c.ingedeeld)))
                return f;
        }
        return Dubbel(d_.ronden, s, "Ronde");
    }

    // What a result row says of the game it belongs to (both sides, their colours and scores, a kind and a
    // score that fit, one game a round) is checked on the rows as stored, the season's with the file's,
    // before the import commits (competition/invarianten): here its own values.
    std::optional<LeesFout> Uitslagen()
    {
        const Sectie& s = UitslagSectie();
        const size_t lidK = s.Plek("Lidnummer"), tegenK = s.Plek("LidnummerTegenstander");
        for (size_t i = 0; i < d_.uitslagen.rijen.size(); ++i) {
            const Rij& r = d_.uitslagen.rijen[i];
            if (!Telt(d_.uitslagen, s, i))
                continue;
            // An external game is never against a member of the season: its opponent is none, or a team/board
            // reason (old data can hold another number there, which names nobody either).
            const bool extern_ = GetalIn(r, s.Plek("WedstrijdType")) == int(WedstrijdType::Extern);
            if (std::optional<LeesFout> f = extern_ ? Gemeenschappelijk(d_.uitslagen, s, i, {"Lidnummer"}, "Ronde")
                                                    : Gemeenschappelijk(d_.uitslagen, s, i, {"Lidnummer", "LidnummerTegenstander"}, "Ronde"))
                return f;
            if (IsLidnummer(GetalIn(r, tegenK)) && GetalIn(r, tegenK) == GetalIn(r, lidK))
                return plek_.Fout(LeesReden::TegenZichzelf, d_.uitslagen, s, i, tegenK);
        }
        return Dubbel(d_.uitslagen, s, "Lidnummer");
    }

    // The pairing's own values; that a member stands on one line of a round, and that the lines agree with
    // the round's results, is checked on the rows as stored (competition/invarianten).
    std::optional<LeesFout> Indelingen()
    {
        const Sectie& s = IndelingSectie();
        const size_t witK = s.Plek("LidNummerWitSpeler"), zwartK = s.Plek("LidNummerZwartSpeler");
        for (size_t i = 0; i < d_.indelingen.rijen.size(); ++i) {
            const Rij& r = d_.indelingen.rijen[i];
            if (!Telt(d_.indelingen, s, i))
                continue;
            if (std::optional<LeesFout> f = Gemeenschappelijk(d_.indelingen, s, i, {"LidNummerWitSpeler", "LidNummerZwartSpeler"}, "Ronde"))
                return f;
            const int wit = GetalIn(r, witK), zwart = GetalIn(r, zwartK);
            if (IsLidnummer(wit) && wit == zwart)
                return plek_.Fout(LeesReden::TegenZichzelf, d_.indelingen, s, i, zwartK);
        }
        return Dubbel(d_.indelingen, s, "Nr");
    }

    std::optional<LeesFout> Redenen()
    {
        for (size_t i = 0; i < d_.redenen.rijen.size(); ++i)
            if (Telt(d_.redenen, RedenSectie(), i))
                if (std::optional<LeesFout> f = Gemeenschappelijk(d_.redenen, RedenSectie(), i, {}))
                    return f;
        return Dubbel(d_.redenen, RedenSectie(), "RedenNr");
    }

    std::optional<LeesFout> Afwezig()
    {
        const Sectie& s = AfwezigSectie();
        for (size_t i = 0; i < d_.afwezig.rijen.size(); ++i)
            if (Telt(d_.afwezig, s, i))
                if (std::optional<LeesFout> f = Gemeenschappelijk(d_.afwezig, s, i, {"Lidnummer"}, "Ronde"))
                    return f;
        return Dubbel(d_.afwezig, s, "Lidnummer");
    }

    const InternDocument& d_;
    const InternHier& hier_;
    const Vindplaats plek_;
    std::map<int, CompetitieRonden> competities_;
};

// ---- The external document ---------------------------------------------------------------------

class ExternControle {
public:
    ExternControle(const ExternDocument& d, const ExternHier& hier) : d_(d), hier_(hier), plek_(d.tagVorm, d.versie)
    {
        if (d.poules.aanwezig) {
            const Sectie& s = PouleSectie();
            for (const Rij& r : d.poules.rijen)
                poules_[GetalIn(r, s.Plek("Poule"))] = GetalIn(r, s.Plek("AantalBordenPerTeam"));
        } else {
            poules_ = hier.poules;
        }
        if (d.clubteams.aanwezig) {
            const Sectie& s = ClubteamSectie();
            for (const Rij& r : d.clubteams.rijen)
                clubteams_[GetalIn(r, s.Plek("Team"))] = GetalIn(r, s.Plek("Poule"));
        } else {
            clubteams_ = hier.clubteams;
        }
    }

    std::optional<LeesFout> Controleer()
    {
        for (auto stap : {&ExternControle::Leden, &ExternControle::Poules, &ExternControle::Clubteams, &ExternControle::Borden,
                          &ExternControle::Teams, &ExternControle::Teamindeling, &ExternControle::Teamuitslagen})
            if (std::optional<LeesFout> f = (this->*stap)())
                return f;
        return std::nullopt;
    }

private:
    // A club team (poule) the document holds, or one the season kept a row of when its count was lowered.
    bool Clubteam(int t) const { return clubteams_.contains(t) || (t > hier_.aantalTeams && hier_.clubteamRijen.contains(t)); }
    bool Poule(int p) const { return poules_.contains(p) || (p > hier_.aantalPoules && hier_.pouleRijen.contains(p)); }

    bool Wacht(int lid) const { return hier_.wacht && hier_.wacht(lid); }

    // A record whose federation team in column `kolom` is a team of another season here: the team is found by its
    // number alone, so the record would name that season's team.
    std::optional<LeesFout> TeamVanAnderSeizoen(const Sectierijen& rijen, const Sectie& s, size_t i, const char* kolom) const
    {
        const int team = GetalIn(rijen.rijen[i], s.Plek(kolom));
        const int ander = team != 0 && hier_.teamElders ? hier_.teamElders(team) : 0;
        if (ander == 0)
            return std::nullopt;
        LeesFout f = plek_.Fout(LeesReden::AnderSeizoensNummer, rijen, s, i, s.Plek(kolom));
        f.seizoen = ander;
        return f;
    }

    // A federation player once, of club teams there are; given twice, the later would overwrite the earlier.
    std::optional<LeesFout> Leden()
    {
        const Sectie& s = ExternLidSectie();
        std::set<int> gegeven;
        for (size_t i = 0; i < d_.leden.rijen.size(); ++i) {
            const int lid = GetalIn(d_.leden.rijen[i], s.Plek("LidNummer"));
            if (Wacht(lid))
                return plek_.Fout(LeesReden::WachtendLid, d_.leden, s, i, s.Plek("LidNummer"));
            if (!gegeven.insert(lid).second)
                return plek_.Fout(LeesReden::DubbeleSleutel, d_.leden, s, i, s.Plek("LidNummer"));
            for (const char* kolom : {"TeamBond", "TeamClub"}) {
                const int t = GetalIn(d_.leden.rijen[i], s.Plek(kolom));
                if (t != 0 && !Clubteam(t))
                    return plek_.Fout(LeesReden::OnbekendClubteam, d_.leden, s, i, s.Plek(kolom));
            }
        }
        return std::nullopt;
    }

    std::optional<LeesFout> Poules()
    {
        const Sectie& s = PouleSectie();
        std::set<int> gegeven;
        for (size_t i = 0; i < d_.poules.rijen.size(); ++i)
            if (!gegeven.insert(GetalIn(d_.poules.rijen[i], s.Plek("Poule"))).second)
                return plek_.Fout(LeesReden::DubbeleSleutel, d_.poules, s, i, s.Plek("Poule"));
        return std::nullopt;
    }

    // A club team once, in a poule there is (0: none yet).
    std::optional<LeesFout> Clubteams()
    {
        const Sectie& s = ClubteamSectie();
        std::set<int> gegeven;
        for (size_t i = 0; i < d_.clubteams.rijen.size(); ++i) {
            if (!gegeven.insert(GetalIn(d_.clubteams.rijen[i], s.Plek("Team"))).second)
                return plek_.Fout(LeesReden::DubbeleSleutel, d_.clubteams, s, i, s.Plek("Team"));
            const int poule = GetalIn(d_.clubteams.rijen[i], s.Plek("Poule"));
            if (poule != 0 && !Poule(poule))
                return plek_.Fout(LeesReden::OnbekendePoule, d_.clubteams, s, i, s.Plek("Poule"));
            if (std::optional<LeesFout> f = TeamVanAnderSeizoen(d_.clubteams, s, i, "ClubTeamNummer"))
                return f;
        }
        return std::nullopt;
    }

    std::optional<LeesFout> Borden()
    {
        const Sectie& s = BordSectie();
        const size_t teamK = s.Plek("Team"), rondeK = s.Plek("Ronde"), bordK = s.Plek("Bord");
        const size_t lidK = s.Plek("LidNummer"), scoreK = s.Plek("Score");
        std::set<Sleutel3> gegeven;
        for (size_t i = 0; i < d_.borden.rijen.size(); ++i) {
            const Rij& r = d_.borden.rijen[i];
            const int team = GetalIn(r, teamK), bord = GetalIn(r, bordK);
            if (!Clubteam(team))
                return plek_.Fout(LeesReden::OnbekendClubteam, d_.borden, s, i, teamK);
            if (std::optional<LeesFout> f = LidFout(hier_, plek_, d_.borden, s, i, lidK))
                return f;
            const auto poule = clubteams_.find(team);
            const auto borden = poule == clubteams_.end() ? poules_.end() : poules_.find(poule->second);
            if (bord < 1 || (borden != poules_.end() && bord > borden->second))
                return plek_.Fout(LeesReden::BordBuitenPoule, d_.borden, s, i, bordK);
            if (!gegeven.insert({team, GetalIn(r, rondeK), bord}).second)
                return plek_.Fout(LeesReden::DubbeleSleutel, d_.borden, s, i, bordK);
            if (!IsUitslagscore(GetalIn(r, scoreK)))
                return plek_.Fout(LeesReden::OnmogelijkeUitslag, d_.borden, s, i, scoreK);
        }
        return std::nullopt;
    }

    std::optional<LeesFout> Teams()
    {
        const Sectie& s = TeamSectie();
        std::set<int> gegeven;
        for (size_t i = 0; i < d_.teams.rijen.size(); ++i) {
            const Rij& r = d_.teams.rijen[i];
            if (!gegeven.insert(GetalIn(r, s.Plek("TeamNummer"))).second)
                return plek_.Fout(LeesReden::DubbeleSleutel, d_.teams, s, i, s.Plek("TeamNummer"));
            if (!Poule(GetalIn(r, s.Plek("Poule"))))
                return plek_.Fout(LeesReden::OnbekendePoule, d_.teams, s, i, s.Plek("Poule"));
            if (std::optional<LeesFout> f = TeamVanAnderSeizoen(d_.teams, s, i, "TeamNummer"))
                return f;
        }
        return std::nullopt;
    }

    // A pairing's opponent is no team of another season; whether its teams and rounds fit the season is what
    // the federation's stored data may never hold, checked after the import's writes.
    std::optional<LeesFout> Teamindeling()
    {
        const Sectie& s = TeamIndelingSectie();
        for (size_t i = 0; i < d_.teamindeling.rijen.size(); ++i)
            if (std::optional<LeesFout> f = TeamVanAnderSeizoen(d_.teamindeling, s, i, "TeamnummerTegenstander"))
                return f;
        return std::nullopt;
    }

    // A team result's score is one a result entry gives and its opponent no team of another season; whether
    // its teams, rounds and board points fit the season is what the federation's stored data may never hold
    // (federation/invarianten), checked after the import's writes.
    std::optional<LeesFout> Teamuitslagen()
    {
        const Sectie& s = TeamUitslagSectie();
        const size_t scoreK = s.Plek("Score");
        for (size_t i = 0; i < d_.teamuitslagen.rijen.size(); ++i) {
            if (!IsUitslagscore(GetalIn(d_.teamuitslagen.rijen[i], scoreK)))
                return plek_.Fout(LeesReden::OnmogelijkeUitslag, d_.teamuitslagen, s, i, scoreK);
            if (std::optional<LeesFout> f = TeamVanAnderSeizoen(d_.teamuitslagen, s, i, "TeamnummerTegenstander"))
                return f;
        }
        return std::nullopt;
    }

    const ExternDocument& d_;
    const ExternHier& hier_;
    const Vindplaats plek_;
    std::map<int, int> poules_, clubteams_;
};

} // namespace

std::optional<LeesFout> ControleerIntern(const InternDocument& d, const InternHier& hier)
{
    return InternControle(d, hier).Controleer();
}

std::optional<LeesFout> ControleerExtern(const ExternDocument& d, const ExternHier& hier)
{
    return ExternControle(d, hier).Controleer();
}

std::pair<int, QString> VeldPlaats(bool tagVorm, int versie, const Sectierijen& rijen, const Sectie& s, size_t i, size_t k)
{
    int regel = i < rijen.regels.size() ? rijen.regels[i] : 0;
    if (tagVorm) {
        const size_t plek = i * s.kolommen.size() + k;
        if (plek < rijen.veldregels.size() && rijen.veldregels[plek] > 0)
            regel = rijen.veldregels[plek];
        return {regel, s.kolommen[k].tag};
    }
    int positie = 1;
    for (size_t c = 0; c < k; ++c)
        positie += s.kolommen[c].breedte;
    // A competition line of an older layout holds every column after the name 30 positions further left.
    if (&s == &CompetitieSectie() && versie < EersteVasteIndeling && k > s.Plek("CompetitieNaam"))
        positie -= 30;
    return {regel, QString::number(positie)};
}

LeesFout NummerVanAnderSeizoen(bool tagVorm, int versie, const Sectierijen& rijen, const Sectie& s, size_t i, const char* kolom, int ander)
{
    LeesFout f = Vindplaats(tagVorm, versie).Fout(LeesReden::AnderSeizoensNummer, rijen, s, i, s.Plek(kolom));
    f.seizoen = ander;
    return f;
}

} // namespace club::competitiedoc
