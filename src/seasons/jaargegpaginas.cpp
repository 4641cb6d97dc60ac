// The season-wide pages of the season settings and the follow-up of a saved competition.
#include "jaargegpaginas.h"

#include "tekst/seasons.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "competition/pairing/tabellen/indeling.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/results/tabellen/rondedat.h"

#include "competition/standings/tabellen/afgelint.h"
#include "app/state/diensten.h"
#include "competition/standings/competitiewaarden.h"
#include "competitiebeheer.h"
#include "members/tabellen/leden.h"
#include "federation/tabellen/bordspelers.h"
#include "federation/tabellen/seizoensbondsrijen.h"
#include "finance/tabellen/boeken.h"
#include "platform/format.h"

#include <algorithm>
#include <map>
#include <optional>

namespace club {

namespace {

QString JaargegL(const char* s) { return QString::fromLatin1(s); }


template <class T>
bool Zet(T& doel, const std::optional<T>& w)
{
    if (!w || *w == doel)
        return false;
    doel = *w;
    return true;
}

} // namespace

// ---- "&Bondscompetitie" ----

namespace {

using JR = TJaargeg;
using PR = TPoulegegRij;

// The federation points of teams and of players.
const std::vector<const Field<JR>*>& TeamPunten()
{
    static const std::vector<const Field<JR>*> v{&fieldOf<&JR::PuntenWinstTeams>(), &fieldOf<&JR::PuntenRemiseTeams>(),
                                                &fieldOf<&JR::PuntenVerliesTeams>()};
    return v;
}
const std::vector<const Field<JR>*>& SpelerPunten()
{
    static const std::vector<const Field<JR>*> v{&fieldOf<&JR::PuntenWinstExtSpeler>(),
                                                &fieldOf<&JR::PuntenRemiseExtSpeler>(),
                                                &fieldOf<&JR::PuntenVerliesExtSpeler>()};
    return v;
}

// A choice the page's control holds none of (-1) keeps what `oud` has.
template <class R>
void ZonderGeenKeuze(VeldInvoer<R>& in, const R& oud)
{
    for (auto& [f, k] : in.Keuzes)
        if (k < 0)
            k = f->value(oud, *f).toInt();
}

// Whether a field holds another value in `a` than in `b`.
template <class R>
bool JaargegAnders(const Field<R>& f, const R& a, const R& b)
{
    return f.value(a, f) != f.value(b, f);
}

// A count of the page (teams, poules): nullopt when its box was not modified; false, told with the
// field's message, when it is no whole number. Any whole number is left to the page's own rules (0 to
// 20 teams, 0 to the number of teams poules), a number far beyond them as one past 20.
bool LeesAantal(const Omgeving& p, const VeldInvoer<JR>& in, const Field<JR>& f, std::optional<int>& uit)
{
    uit.reset();
    if (!in.Gewijzigd(f))
        return true;
    const QString t = in.Tekst(f).tekst.trimmed();
    const GeheelGetal g = t.isEmpty() ? GeheelGetal{0, true} : LeesGeheelGetal(t);
    if (!g.geldig) {
        p.ui.message(MessageKind::Warning, VeldBericht(f, t, Vakoordeel::Onleesbaar, JaargegRegels(p).bericht, in.Tekst(f).naam));
        return false;
    }
    uit = int(std::clamp<qint64>(g.waarde, -1, MaxTeamsPoules + 1));
    return true;
}

} // namespace

const std::vector<const Field<TJaargeg>*>& BondsVelden()
{
    static const std::vector<const Field<JR>*> v{
        &fieldOf<&JR::AantalTeams>(),           &fieldOf<&JR::AantalPoules>(),
        &fieldOf<&JR::ExternAfbrekenToegestaan>(), &fieldOf<&JR::NietBondsledenExtern>(),
        &fieldOf<&JR::PuntenWinstTeams>(),      &fieldOf<&JR::PuntenRemiseTeams>(),
        &fieldOf<&JR::PuntenVerliesTeams>(),    &fieldOf<&JR::PuntenWinstExtSpeler>(),
        &fieldOf<&JR::PuntenRemiseExtSpeler>(), &fieldOf<&JR::PuntenVerliesExtSpeler>(),
        &fieldOf<&JR::MaxAantalHogerTeam>(),    &fieldOf<&JR::MinAantalEigenTeam>(),
        &fieldOf<&JR::MinAantalExtRang>(),      &fieldOf<&JR::ExternSorteren1Op>(),
        &fieldOf<&JR::ExternSorteren2Op>(),     &fieldOf<&JR::SorterenBondsPartijen>(),
    };
    return v;
}

const std::vector<const Field<TPoulegegRij>*>& PouleVelden()
{
    static const std::vector<const Field<PR>*> v{&fieldOf<&PR::AantalTeamsInPoule>(), &fieldOf<&PR::AantalBordenPerTeam>(),
                                                &fieldOf<&PR::Klasse>(), &fieldOf<&PR::Kleur1eBord>()};
    return v;
}

namespace {

// The session's poules and teams, with those beyond the season's counts as raising a count brings them
// back: the rows kept from an earlier, larger count, read from the database as the session would leave
// it, or new ones. Nothing after a database failure (told).
struct TeamsEnPoules {
    TPoulegeg poules;
    TClubTeamGeg teams;
};
std::optional<TeamsEnPoules> MetBewaardeRijen(const JaargegSessie& s)
{
    TeamsEnPoules r{s.Poules(), s.Teams()};
    const Selectie& sel = s.Sel();
    const TJaargeg& j = s.Jaar();
    return s.Lees([&](db::Database& db) {
        r.poules.LeesBovenAantal(db, sel, j.AantalPoules);
        r.teams.LeesBovenAantal(db, sel, j.AantalTeams);
        return r;
    });
}

} // namespace

BondsPagina LaadBondsPagina(const JaargegSessie& s)
{
    const TJaargeg& j = s.Jaar();
    const std::optional<TeamsEnPoules> bewaard = MetBewaardeRijen(s);
    const TPoulegeg& poules = bewaard ? bewaard->poules : s.Poules();
    const TClubTeamGeg& teams = bewaard ? bewaard->teams : s.Teams();
    BondsPagina b;
    b.seizoen.Vul(j, BondsVelden(), s.Kern().formaat);
    for (int t = 1; t <= MaxTeamsPoules; ++t) {
        const int poule = teams.Gegevens[t].Poule;
        if (t > j.AantalTeams)
            b.teamPoule[t - 1] = std::clamp(poule, 1, MaxTeamsPoules);
        else
            b.teamPoule[t - 1] = poule >= 1 && poule <= j.AantalPoules ? poule : 1;
    }
    for (int q = 1; q <= MaxTeamsPoules; ++q)
        b.poules[q - 1].Vul(poules.Gegevens[q], PouleVelden(), s.Kern().formaat);
    return b;
}

bool BondsPaginaGewijzigd(const JaargegSessie& s, const BondsPagina& b)
{
    const TJaargeg& j = s.Jaar();
    VeldInvoer<TJaargeg> bijOpenen;
    bijOpenen.Vul(j, BondsVelden(), s.Kern().formaat);
    VeldInvoer<TJaargeg> seizoen = b.seizoen;
    ZonderGeenKeuze(seizoen, j);
    if (seizoen.Gewijzigd(bijOpenen))
        return true;
    for (int t = 1; t <= std::clamp(j.AantalTeams, 0, MaxTeamsPoules); ++t)
        if (b.teamPoule[t - 1] != s.Teams().Gegevens[t].Poule)
            return true;
    for (int q = 1; q <= std::clamp(j.AantalPoules, 0, MaxTeamsPoules); ++q) {
        const TPoulegegRij& r = s.Poules().Gegevens[q];
        VeldInvoer<TPoulegegRij> poule = b.poules[q - 1], opgeslagen;
        opgeslagen.Vul(r, PouleVelden(), s.Kern().formaat);
        ZonderGeenKeuze(poule, r);
        for (const auto& [f, box] : poule.Teksten)
            if (box.gewijzigd)
                return true;
        if (poule.Gewijzigd(opgeslagen))
            return true;
    }
    return false;
}

namespace {

// What the federation page's save works out, step by step, before it makes its one step of the
// session.
struct BondsWerk {
    TJaargeg jaar;
    TPoulegeg poules;
    TClubTeamGeg teams;
    TClubTeamGeg teamsVoor; // the teams as they stood before the page's choices, one a raised count brings back as kept
    int oudTeams = 0, oudPoules = 0, nieuwTeams = 0, nieuwPoules = 0;
    bool J = false; // the season row is written
    bool T = false; // the federation teams' standings are made again
    bool X = false; // the federation players' ranking is made again
    bool afbrekenGewijzigd = false;
    bool teamsGewijzigd = false, poulesGewijzigd = false, spelersVerlagen = false;
    std::vector<int> kleurOmdraaien; // the poules whose teams' board colours turn round

    bool Iets() const { return J || teamsGewijzigd || poulesGewijzigd || spelersVerlagen || !kleurOmdraaien.empty(); }
};

// The counts first: everything after them is checked against the new ones; the page's own messages
// tell what they cannot be.
bool LeesBondsAantallen(const Omgeving& p, const BondsPagina& b, BondsWerk& w)
{
    std::optional<int> aantalTeams, aantalPoules;
    if (!LeesAantal(p, b.seizoen, fieldOf<&JR::AantalTeams>(), aantalTeams)
        || !LeesAantal(p, b.seizoen, fieldOf<&JR::AantalPoules>(), aantalPoules))
        return false;
    w.oudTeams = w.jaar.AantalTeams;
    w.oudPoules = w.jaar.AantalPoules;
    w.nieuwTeams = aantalTeams.value_or(w.oudTeams);
    w.nieuwPoules = aantalPoules.value_or(w.oudPoules);
    if (w.nieuwTeams < 0 || w.nieuwTeams > MaxTeamsPoules) {
        p.ui.message(MessageKind::Warning, p.Bericht(tekst::JaarGeg::TeVeelTeams) + QLatin1Char(' ') + JaargegL("20"));
        return false;
    }
    if (w.nieuwPoules < 0 || w.nieuwPoules > w.nieuwTeams) {
        if (w.nieuwTeams <= 0)
            p.ui.message(MessageKind::Warning, p.Bericht(tekst::JaarGeg::GeenTeams));
        else
            p.ui.message(MessageKind::Warning, p.Bericht(tekst::JaarGeg::TeVeelPoules) + QLatin1Char(' ') + QString::number(w.nieuwTeams));
        return false;
    }
    return true;
}

// Teams and poules a raised count brings back: a row kept from an earlier, larger count is what the user
// had (its captain, federation team and rounds, the poule's boards and class), a team or poule without one
// starts anew. False after a database failure (told).
bool VoegTeamsEnPoulesToe(const JaargegSessie& s, BondsWerk& w)
{
    if (w.nieuwTeams != w.oudTeams || w.nieuwPoules != w.oudPoules)
        w.J = w.T = w.X = true;
    if (w.nieuwTeams > w.oudTeams || w.nieuwPoules > w.oudPoules) {
        const std::optional<TeamsEnPoules> bewaard = MetBewaardeRijen(s);
        if (!bewaard)
            return false;
        for (int t = std::max(w.oudTeams, 0) + 1; t <= w.nieuwTeams; ++t)
            w.teams.Gegevens[t] = bewaard->teams.Gegevens[t];
        for (int q = std::max(w.oudPoules, 0) + 1; q <= w.nieuwPoules; ++q)
            w.poules.Gegevens[q] = bewaard->poules.Gegevens[q];
    }
    w.teamsVoor = w.teams;
    return true;
}

// What a change of the season row's points, limits and sort orders sets off.
void BepaalBondsGevolgen(const BondsPagina& b, const TJaargeg& oud, const TJaargeg& gelezen, BondsWerk& w)
{
    if (gelezen.ExternAfbrekenToegestaan != oud.ExternAfbrekenToegestaan)
        w.afbrekenGewijzigd = w.J = true;
    if (gelezen.NietBondsledenExtern != oud.NietBondsledenExtern)
        w.J = w.X = true;
    for (const Field<JR>* f : TeamPunten())
        if (b.seizoen.Gewijzigd(*f))
            w.J = w.T = true;
    for (const Field<JR>* f : SpelerPunten())
        if (b.seizoen.Gewijzigd(*f))
            w.J = w.X = true;
    for (const Field<JR>* f : {&fieldOf<&JR::MaxAantalHogerTeam>(), &fieldOf<&JR::MinAantalExtRang>()})
        w.X |= b.seizoen.Gewijzigd(*f);
    for (const Field<JR>* f : {&fieldOf<&JR::MaxAantalHogerTeam>(), &fieldOf<&JR::MinAantalEigenTeam>(),
                              &fieldOf<&JR::MinAantalExtRang>()})
        w.J |= b.seizoen.Gewijzigd(*f);
    for (const Field<JR>* f : {&fieldOf<&JR::ExternSorteren1Op>(), &fieldOf<&JR::ExternSorteren2Op>(),
                              &fieldOf<&JR::SorterenBondsPartijen>()}) {
        if (JaargegAnders(*f, gelezen, oud))
            w.J = w.X = true;
    }
}

// The rest of the season row by its fields' rule.
bool LeesBondsSeizoenrij(const Omgeving& p, const BondsPagina& b, BondsWerk& w)
{
    VeldInvoer<TJaargeg> rest = b.seizoen;
    rest.Teksten.erase(&fieldOf<&JR::AantalTeams>());
    rest.Teksten.erase(&fieldOf<&JR::AantalPoules>());
    ZonderGeenKeuze(rest, w.jaar);
    TJaargeg gelezen = w.jaar;
    if (NeemOver(rest, gelezen, JaargegRegels(p)))
        return false;
    gelezen.AantalTeams = w.nieuwTeams;
    gelezen.AantalPoules = w.nieuwPoules;
    BepaalBondsGevolgen(b, w.jaar, gelezen, w);
    gelezen.ExternSorteren1Op = TSorterenBondSpelers(std::clamp(int(gelezen.ExternSorteren1Op), 0, 1));
    gelezen.ExternSorteren2Op = TSorterenBondSpelers(std::clamp(int(gelezen.ExternSorteren2Op), 0, 1));
    gelezen.SorterenBondsPartijen = TSorterenBondsPartijen(std::clamp(int(gelezen.SorterenBondsPartijen), 0, 1));
    w.jaar = gelezen;
    return true;
}

// The poule chosen for each team.
bool LeesTeamPoules(const Omgeving& p, const BondsPagina& b, BondsWerk& w)
{
    w.teamsGewijzigd = w.nieuwTeams != w.oudTeams;
    for (int t = 1; t <= w.nieuwTeams; ++t) {
        const int gekozen = b.teamPoule[t - 1];
        // A team left in a poule the season no longer has is refused as well.
        if (gekozen == w.teams.Gegevens[t].Poule && gekozen <= w.nieuwPoules)
            continue;
        if (gekozen < 1 || gekozen > w.nieuwPoules) {
            // Without poules there is no range to name: the number of poules comes first.
            p.ui.message(MessageKind::Warning, w.nieuwPoules < 1 ? p.Bericht(tekst::JaarGeg::GeenPoules)
                                                                : p.Bericht(tekst::JaarGeg::OngeldigePoule) + QLatin1Char(' ') + QString::number(w.nieuwPoules));
            return false;
        }
        w.teams.Gegevens[t].Poule = gekozen;
        w.teamsGewijzigd = true;
    }
    return true;
}

// The poules: a schedule fixes the number of teams, board results the number of boards.
bool LeesPoules(const Omgeving& p, const BondsPagina& b, BondsWerk& w)
{
    w.poulesGewijzigd = w.nieuwPoules != w.oudPoules;
    for (int q = 1; q <= w.nieuwPoules; ++q) {
        TPoulegegRij& r = w.poules.Gegevens[q];
        const bool nieuw = q > w.oudPoules;
        VeldInvoer<TPoulegegRij> in = b.poules[q - 1];
        ZonderGeenKeuze(in, r);
        // A class longer than its column is cut to it.
        const Field<PR>& klasse = fieldOf<&PR::Klasse>();
        if (in.Gewijzigd(klasse))
            in.Tekst(klasse).tekst = in.Tekst(klasse).tekst.left(klasse.length);
        TPoulegegRij gelezenPoule = r;
        if (NeemOver(in, gelezenPoule, JaargegRegels(p)))
            return false;
        const bool gewijzigd = std::any_of(in.Teksten.begin(), in.Teksten.end(),
                                           [](const auto& t) { return t.second.gewijzigd; })
            || gelezenPoule.Kleur1eBord != r.Kleur1eBord;
        if (!gewijzigd && !nieuw)
            continue;
        if (gelezenPoule.AantalTeamsInPoule != r.AantalTeamsInPoule
            && (r.LaatstIngedeeldeTeamRonde > 0 || r.LaatstIngevoerdeTeamRonde > 0)) {
            p.ui.message(MessageKind::Warning, p.Bericht(tekst::JaarGeg::PouleHeeftSchema));
            return false;
        }
        if (gelezenPoule.AantalBordenPerTeam != r.AantalBordenPerTeam) {
            for (int t = 1; t <= w.nieuwTeams; ++t) {
                if (w.teams.Gegevens[t].Poule == q && w.teams.Gegevens[t].LaatstIngevoerdeBordRonde > 0) {
                    p.ui.message(MessageKind::Warning, p.Bericht(tekst::JaarGeg::PouleHeeftBorduitslagen));
                    return false;
                }
            }
        }
        gelezenPoule.Kleur1eBord = std::clamp(gelezenPoule.Kleur1eBord, 0, 1);
        // A poule a raised count brings back has the board results of its teams as they were kept.
        if (gelezenPoule.Kleur1eBord != r.Kleur1eBord)
            w.kleurOmdraaien.push_back(q);
        r = gelezenPoule;
        w.poulesGewijzigd = true;
    }
    return true;
}

// What the season's federation results need of the page: the highest board and round of each club team's
// board results, and the most board points of one team result in each poule, as the rows the external
// document carries hold them.
struct BondsUitslagen {
    std::map<int, int> hoogsteBord;         // club team: its highest board
    std::map<int, int> hoogsteRonde;        // club team: its highest round with board results
    std::map<int, double> meesteBordpunten; // poule: the most board points of one of its team results
};

BondsUitslagen LeesBondsUitslagen(db::Database& db, int jaar)
{
    BondsUitslagen u;
    for (const db::Row& r : BordUitslagRijenVanSeizoen(db, jaar)) {
        int& bord = u.hoogsteBord[r.getInt(u"Team")];
        bord = std::max(bord, r.getInt(u"Bord"));
        int& ronde = u.hoogsteRonde[r.getInt(u"Team")];
        ronde = std::max(ronde, r.getInt(u"Ronde"));
    }
    for (const db::Row& r : TeamUitslagRijenVanSeizoen(db, jaar)) {
        double& punten = u.meesteBordpunten[r.getInt(u"Poule")];
        punten = std::max(punten, r.getDouble(u"BordPunten"));
    }
    return u;
}

// The stored results go on fitting what the page changes: a club team put in another poule, or in a
// poule whose boards or teams change, keeps a board for each of its board results and a round for each of
// their rounds (a double round robin of the poule's teams, as the board results entry offers them), and a
// poule whose boards or whose game points change keeps room for the board points of its team results. Else
// the settings would contradict the results, which the federation's stored data may never hold, and the
// season's external document would be refused by its own import. False, told, at the first that does not fit,
// or after a database failure (told).
bool UitslagenPassen(const JaargegSessie& s, const BondsWerk& w)
{
    const bool waardeAnders = w.jaar.Bordwaarde() != s.Jaar().Bordwaarde();
    const auto bordenAnders = [&](int q) {
        return w.poules.Gegevens[q].AantalBordenPerTeam != s.Poules().Gegevens[q].AantalBordenPerTeam;
    };
    const auto teamsAnders = [&](int q) { return w.poules.Gegevens[q].AantalTeamsInPoule != s.Poules().Gegevens[q].AantalTeamsInPoule; };
    std::vector<int> teams, poules;
    for (int q = 1; q <= w.nieuwPoules; ++q)
        if (waardeAnders || bordenAnders(q))
            poules.push_back(q);
    for (int t = 1; t <= w.nieuwTeams; ++t) {
        const int q = w.teams.Gegevens[t].Poule;
        if (q >= 1 && q <= w.nieuwPoules && (q != s.Teams().Gegevens[t].Poule || bordenAnders(q) || teamsAnders(q)))
            teams.push_back(t);
    }
    if (teams.empty() && poules.empty())
        return true;
    const int jaar = s.Seizoen();
    const std::optional<BondsUitslagen> u = s.Lees([jaar](db::Database& db) { return LeesBondsUitslagen(db, jaar); });
    if (!u)
        return false;
    const Omgeving& p = s.Kern();
    for (int t : teams) {
        const int q = w.teams.Gegevens[t].Poule;
        const int borden = w.poules.Gegevens[q].AantalBordenPerTeam;
        const auto bord = u->hoogsteBord.find(t);
        if (bord != u->hoogsteBord.end() && bord->second > borden) {
            p.ui.message(MessageKind::Warning, p.Bericht(tekst::JaarGeg::ClubteamBordenTeKlein)
                                                   .arg(QString::number(t), QString::number(bord->second),
                                                        QString::number(q), QString::number(borden)));
            return false;
        }
        const int teamsInPoule = w.poules.Gegevens[q].AantalTeamsInPoule;
        const int ronden = 2 * std::max(1, teamsInPoule - 1 + teamsInPoule % 2);
        const auto ronde = u->hoogsteRonde.find(t);
        if (ronde != u->hoogsteRonde.end() && ronde->second > ronden) {
            p.ui.message(MessageKind::Warning, p.Bericht(tekst::JaarGeg::ClubteamRondenTeVeel)
                                                   .arg(QString::number(t), QString::number(ronde->second), QString::number(q),
                                                        QString::number(teamsInPoule), QString::number(ronden)));
            return false;
        }
    }
    const double waarde = w.jaar.Bordwaarde();
    for (int q : poules) {
        const int borden = w.poules.Gegevens[q].AantalBordenPerTeam;
        const auto punten = u->meesteBordpunten.find(q);
        if (punten != u->meesteBordpunten.end() && punten->second > borden * waarde + 1e-9) {
            p.ui.message(MessageKind::Warning, p.Bericht(tekst::JaarGeg::PouleBordpuntenTeHoog)
                                                   .arg(QString::number(q), ToonDecimaal(punten->second, Puntenveld, p.formaat),
                                                        QString::number(borden), ToonDecimaal(waarde, Puntenveld, p.formaat)));
            return false;
        }
    }
    return true;
}

// Fewer teams: the federation players of a dropped team may move to the last one. False after a
// database failure (told).
bool VraagSpelersVerlagen(const JaargegSessie& s, BondsWerk& w)
{
    if (w.nieuwTeams >= w.oudTeams)
        return true;
    const Omgeving& p = s.Kern();
    const int jaarNr = s.Seizoen();
    const int nieuwTeams = w.nieuwTeams;
    const std::optional<int> n = s.Lees([&](db::Database& db) { return TelExternBovenTeam(db, jaarNr, nieuwTeams); });
    if (!n)
        return false;
    if (*n > 0)
        w.spelersVerlagen = p.ui.question(MessageKind::Warning, p.Bericht(tekst::JaarGeg::TeamsVerlagen).arg(nieuwTeams), Buttons::YesNo)
            == Answer::Yes;
    return true;
}

// The page's change as one step of the session.
bool VoerBondsWerkUit(JaargegSessie& s, const BondsWerk& w)
{
    return s.Voer([w](db::Database& db, SeizoenRecords& r) {
        if (w.spelersVerlagen)
            VerlaagExternNaarTeam(db, r.sel.HuidigJaar, w.nieuwTeams);
        for (int q : w.kleurOmdraaien) {
            for (int t = 1; t <= w.nieuwTeams; ++t) {
                if (w.teamsVoor.Gegevens[t].Poule != q)
                    continue;
                bond::DraaiBordkleurenOm(db, r.sel.HuidigJaar, t);
            }
        }
        if (w.J)
            w.jaar.Write(db, r.sel);
        if (w.teamsGewijzigd && w.nieuwTeams > 0)
            w.teams.Write(db, r.sel, w.nieuwTeams, 0);
        if (w.poulesGewijzigd && w.nieuwPoules > 0)
            w.poules.Write(db, r.sel, w.nieuwPoules, 0);
        r.jaar = w.jaar;
        r.poules = w.poules;
        r.teams = w.teams;
    });
}

} // namespace

BondsOpslag SlaBondscompetitiegegevensOp(JaargegSessie& s, const BondsPagina& b)
{
    const Omgeving& p = s.Kern();
    BondsOpslag uit;
    BondsWerk w{s.Jaar(), s.Poules(), s.Teams()};
    if (!LeesBondsAantallen(p, b, w) || !LeesBondsSeizoenrij(p, b, w) || !VoegTeamsEnPoulesToe(s, w)
        || !LeesTeamPoules(p, b, w) || !LeesPoules(p, b, w) || !UitslagenPassen(s, w) || !VraagSpelersVerlagen(s, w))
        return uit;
    if (w.Iets() && !VoerBondsWerkUit(s, w))
        return uit;
    uit.gelukt = true;
    uit.afbrekenGewijzigd = w.afbrekenGewijzigd;
    uit.sorteerTeams = w.T;
    uit.sorteerSpelers = w.X;
    return uit;
}

// ---- "&Financieel" ----

namespace {

struct Kontributie {
    const Field<JR>& veld;
    tekst::Bericht vraag; // whether the members' contributions follow
};
const std::array<Kontributie, AantalKontributies>& Kontributies()
{
    static const std::array<Kontributie, AantalKontributies> k{{
        {fieldOf<&JR::KontributieSenioren>(), tekst::JaarGeg::KontributieSenioren},
        {fieldOf<&JR::KontributieSeniorenDubbellid>(), tekst::JaarGeg::KontributieSenioren},
        {fieldOf<&JR::KontributieSeniorenSpec>(), tekst::JaarGeg::KontributieSeniorenSpec},
        {fieldOf<&JR::KontributieJeugd>(), tekst::JaarGeg::KontributieJeugd},
        {fieldOf<&JR::KontributieJeugdDubbellid>(), tekst::JaarGeg::KontributieJeugd},
        {fieldOf<&JR::KontributieJeugdSpec>(), tekst::JaarGeg::KontributieJeugdSpec},
        {fieldOf<&JR::KontributieOverigeSpelers>(), tekst::JaarGeg::KontributieOverige},
    }};
    return k;
}
constexpr std::array<qint32 TJaargeg::*, 3> Rekeningen{&TJaargeg::RekeningSenioren, &TJaargeg::RekeningJeugd,
                                                       &TJaargeg::RekeningOverige};

} // namespace

const Field<TJaargeg>& KontributieVeld(int soort)
{
    return Kontributies().at(size_t(soort)).veld;
}

const std::vector<const Field<TJaargeg>*>& FinancieelVelden()
{
    static const std::vector<const Field<JR>*> v = [] {
        std::vector<const Field<JR>*> velden;
        for (const Kontributie& k : Kontributies())
            velden.push_back(&k.veld);
        velden.push_back(&fieldOf<&JR::Valuta>());
        return velden;
    }();
    return v;
}

const std::array<const Field<TJaargeg>*, 3>& RekeningVelden()
{
    static const std::array<const Field<JR>*, 3> v{&fieldOf<&JR::RekeningSenioren>(), &fieldOf<&JR::RekeningJeugd>(),
                                                  &fieldOf<&JR::RekeningOverige>()};
    return v;
}

FinancieelPagina LaadFinancieelPagina(const JaargegSessie& s)
{
    FinancieelPagina f;
    const int jaar = s.Seizoen();
    if (auto keuzes = s.Lees([jaar](db::Database& db) { return financien::CreditRekeningen(db, jaar); }))
        f.keuzes = std::move(*keuzes);
    f.seizoen.Vul(s.Jaar(), FinancieelVelden(), s.Kern().formaat);
    for (int i = 0; i < 3; ++i)
        f.rekeningen[i] = s.Jaar().*Rekeningen[i];
    return f;
}

bool FinancieelPaginaGewijzigd(const JaargegSessie& s, const FinancieelPagina& f)
{
    VeldInvoer<TJaargeg> bijOpenen, seizoen = f.seizoen;
    bijOpenen.Vul(s.Jaar(), FinancieelVelden(), s.Kern().formaat);
    ZonderGeenKeuze(seizoen, s.Jaar());
    for (const auto& [veld, box] : seizoen.Teksten)
        if (box.gewijzigd)
            return true;
    if (seizoen.Gewijzigd(bijOpenen))
        return true;
    for (int i = 0; i < 3; ++i)
        if (f.rekeningen[i] != FinancieelPagina::GeenKeuze && f.rekeningen[i] != s.Jaar().*Rekeningen[i])
            return true;
    return false;
}

qint32 RekeningUitRegel(const QString& regel)
{
    const GeheelGetal g = LeesGeheelGetal(regel.left(10).trimmed());
    return g.geldig && g.waarde >= 0 && g.waarde <= 2147483647 ? qint32(g.waarde) : FinancieelPagina::GeenKeuze;
}

QString RekeningRegel(qint32 nummer, const QString& omschrijving)
{
    return QString::number(nummer).leftJustified(11) + omschrijving;
}

bool SlaFinancielegegevensOp(JaargegSessie& s, const FinancieelPagina& f)
{
    const Omgeving& p = s.Kern();
    const TJaargeg oud = s.Jaar();
    VeldInvoer<TJaargeg> in = f.seizoen;
    ZonderGeenKeuze(in, oud);
    TJaargeg jaar = oud;
    if (NeemOver(in, jaar, JaargegRegels(p)))
        return false;
    bool gewijzigd = JaargegAnders(fieldOf<&JR::Valuta>(), jaar, oud);
    std::array<std::optional<db::Currency>, AantalKontributies> nieuw;
    std::array<bool, AantalKontributies> ledenMee{};
    for (int k = 0; k < AantalKontributies; ++k) {
        const Field<JR>& veld = Kontributies()[k].veld;
        if (!JaargegAnders(veld, jaar, oud))
            continue;
        nieuw[k] = veld.value(jaar, veld).value<db::Currency>();
        gewijzigd = true;
        ledenMee[k] = p.ui.question(MessageKind::Warning, p.Bericht(Kontributies()[k].vraag), Buttons::YesNo)
            == Answer::Yes;
    }
    for (int i = 0; i < 3; ++i)
        if (f.rekeningen[i] != FinancieelPagina::GeenKeuze)
            gewijzigd |= Zet(jaar.*Rekeningen[i], std::optional<qint32>(f.rekeningen[i]));
    if (!gewijzigd)
        return true;
    return s.Voer([=](db::Database& db, SeizoenRecords& r) {
        for (int k = 0; k < AantalKontributies; ++k) {
            if (ledenMee[k])
                ZetKontributieVanSoort(db, r.sel.HuidigJaar, k, *nieuw[k]);
        }
        jaar.Write(db, r.sel);
        r.jaar = jaar;
    });
}

// ---- "&Rating" ----

const std::vector<const Field<TJaargeg>*>& RatingVelden()
{
    static const std::vector<const Field<JR>*> v{
        &fieldOf<&JR::SoortRatingFactorIntern>(), &fieldOf<&JR::SoortRatingFactorExtern>(),
        &fieldOf<&JR::RatingBepaling>(),          &fieldOf<&JR::RatingWinstBijOneven>(),
        &fieldOf<&JR::RatingWinstBijExtern>(),    &fieldOf<&JR::RatingFactor>(),
        &fieldOf<&JR::RatingFactorExtern>(),      &fieldOf<&JR::RatingTotaal>(),
        &fieldOf<&JR::RatingExtern>(),
    };
    return v;
}

RatingPagina LaadRatingPagina(const JaargegSessie& s)
{
    RatingPagina r;
    r.seizoen.Vul(s.Jaar(), RatingVelden(), s.Kern().formaat);
    return r;
}

bool RatingPaginaGewijzigd(const JaargegSessie& s, const RatingPagina& r)
{
    VeldInvoer<TJaargeg> bijOpenen, seizoen = r.seizoen;
    bijOpenen.Vul(s.Jaar(), RatingVelden(), s.Kern().formaat);
    ZonderGeenKeuze(seizoen, s.Jaar());
    for (const auto& [veld, box] : seizoen.Teksten)
        if (box.gewijzigd)
            return true;
    return seizoen.Gewijzigd(bijOpenen);
}

bool SlaRatinggegevensOp(JaargegSessie& s, const RatingPagina& r)
{
    const Omgeving& p = s.Kern();
    const TJaargeg oud = s.Jaar();
    VeldInvoer<TJaargeg> in = r.seizoen;
    ZonderGeenKeuze(in, oud);
    TJaargeg jaar = oud;
    if (NeemOver(in, jaar, JaargegRegels(p)))
        return false;
    bool gewijzigd = false;
    for (const Field<JR>* f : RatingVelden())
        gewijzigd |= JaargegAnders(*f, jaar, oud);
    if (!gewijzigd)
        return true;
    // Every competition's ratings follow these settings.
    return s.Voer([jaar](db::Database& db, SeizoenRecords& w) {
        const int aantal = std::clamp(jaar.AantalGroepen, 0, TCompetitiegeg::MaxGroepen);
        for (int g = 1; g <= aantal; ++g)
            w.competities.Gegevens[g].Sorteren = true;
        jaar.Write(db, w.sel);
        if (aantal > 0)
            w.competities.Write(db, w.sel, aantal, 0);
        w.jaar = jaar;
    });
}

// ---- "&Competities" ----

namespace {

using JaargegGroep = TGroepgegRij;

// The Swiss points, shown with the decimals the competition's points need.
const std::vector<const Field<JaargegGroep>*>& ZwitsersePunten()
{
    static const std::vector<const Field<JaargegGroep>*> v{
        &fieldOf<&JaargegGroep::PuntenAfzLaatsteRondeCyclus>(), &fieldOf<&JaargegGroep::PuntenWinst>(),
        &fieldOf<&JaargegGroep::PuntenRemise>(),                &fieldOf<&JaargegGroep::PuntenVerlies>(),
        &fieldOf<&JaargegGroep::PuntenOneven>(),                &fieldOf<&JaargegGroep::PuntenAfgezegd>(),
        &fieldOf<&JaargegGroep::PuntenVergetenAfzeggen>(),      &fieldOf<&JaargegGroep::PuntenNGBS>(),
        &fieldOf<&JaargegGroep::PuntenVrijgesteld>(),           &fieldOf<&JaargegGroep::PuntenNaMaxAfzeggingen>(),
        &fieldOf<&JaargegGroep::PuntenWinstExtern>(),           &fieldOf<&JaargegGroep::PuntenRemiseExtern>(),
        &fieldOf<&JaargegGroep::PuntenVerliesExtern>(),         &fieldOf<&JaargegGroep::PuntenNietGespRonden>(),
    };
    return v;
}

// Decimals of the Swiss points: as many as the stored points need, at most 2.
int CijfersZwitsersePunten(const JaargegGroep& g)
{
    int c = 0;
    for (const Field<JaargegGroep>* f : ZwitsersePunten()) {
        const double v = f->value(g, *f).toDouble();
        if (qAbs(v * 10 - qRound(v * 10)) > 1e-9)
            c = 2;
        else if (qAbs(v - qRound(v)) > 1e-9)
            c = std::max(c, 1);
    }
    return c;
}

} // namespace

VeldInvoer<TGroepgegRij> LaadCompetitieInvoer(const TGroepgegRij& g, const std::vector<const Field<TGroepgegRij>*>& velden,
                                               const FormatSettings& fs)
{
    VeldInvoer<JaargegGroep> in;
    in.Vul(g, velden, fs);
    const Decimaalveld punten{CijfersZwitsersePunten(g), true};
    for (const Field<JaargegGroep>* f : ZwitsersePunten())
        if (const auto t = in.Teksten.find(f); t != in.Teksten.end())
            t->second.tekst = ToonDecimaal(f->value(g, *f).toDouble(), punten, fs);
    auto keuze = [&in](const Field<JaargegGroep>& f, int k) {
        if (in.Keuzes.count(&f))
            in.Keuze(f) = k;
    };
    // A stored "no result counts as own resistance points" of 2 is none of the choices: both lists
    // show their first, and apologies earn resistance points.
    if (g.WPBijNietgespeeld == 2) {
        keuze(fieldOf<&JaargegGroep::SoortWP>(), 0);
        keuze(fieldOf<&JaargegGroep::WPBijNietgespeeld>(), 0);
        if (in.Vinkjes.count(&fieldOf<&JaargegGroep::WPvoorAfzeggen>()))
            in.Vink<&JaargegGroep::WPvoorAfzeggen>() = true;
    }
    // The Swiss types (the third, "Zwitsers op WP", is the last); without a type no first round.
    // Swiss on rating that sorts second on the resistance points is the standard Swiss system.
    int type = g.TypeZwitsers < 0 ? -1 : std::min(g.TypeZwitsers, 2);
    if (g.PuntenSysteem == int(PuntenSysteem::Zwitsers) && type == 1 && g.Sorteren2Op == Sorteercriterium::Weerstandspunten)
        type = 0;
    keuze(fieldOf<&JaargegGroep::TypeZwitsers>(), type);
    keuze(fieldOf<&JaargegGroep::Indeling1eRonde>(),
        g.TypeZwitsers < 0 || g.Indeling1eRonde < 0 ? -1 : std::min(g.Indeling1eRonde, 2));
    return in;
}

std::optional<TGroepgegRij> LeesCompetitieInvoer(const VeldInvoer<TGroepgegRij>& in, const TGroepgegRij& oud,
                                                 const Invoerregels& regels)
{
    JaargegGroep uit = oud;
    if (NeemOver(in, uit, regels))
        return std::nullopt;
    if (uit.TypeZwitsers == 2)
        uit.TypeZwitsers = 0;
    return uit;
}

void NeemOnevenVorigSeizoenOver(db::Database& db, int jaar, int groep)
{
    db::Transaction tr(db);
    ZetOnevenVorigSeizoen(db, jaar, groep);
    tr.commit();
}

bool NeemOnevenVorigSeizoenOver(JaargegSessie& s, int groep)
{
    return s.Voer([groep](db::Database& db, SeizoenRecords& r) { NeemOnevenVorigSeizoenOver(db, r.sel.HuidigJaar, groep); });
}

namespace {

// The highest round of competition `groep` of season `jaar` that holds results (also a paired round
// passed over) or a pairing, by its stored rows and by the counters of its settings `c`.
int HoogsteRondeMetUitslagOfIndeling(db::Database& db, int jaar, int groep, const TGroepgegRij& c)
{
    return std::max({c.LaatstIngevoerdeRonde, c.LaatstIngedeeldeRonde, HoogsteUitslagRonde(db, jaar, groep),
                     HoogsteIngedeeldeRonde(db, jaar, groep)});
}

// A maximum number of rounds below a round that holds results or a pairing would contradict them (and
// the season's internal document would be refused by its own import): refused, told with the
// competition's name and that round. No maximum (0) is always taken. False after a database failure too (told).
bool MaximumPastBijRonden(const JaargegSessie& s, int groep, const TGroepgegRij& nieuw)
{
    const TGroepgegRij& oud = s.Competities().Gegevens[groep];
    if (nieuw.MaxAantalRonden == oud.MaxAantalRonden || nieuw.MaxAantalRonden <= 0)
        return true;
    const std::optional<int> hoogste = s.LeesSeizoen(
        [&oud](db::Database& db, int jaar, int g) { return HoogsteRondeMetUitslagOfIndeling(db, jaar, g, oud); }, groep);
    if (!hoogste)
        return false;
    if (nieuw.MaxAantalRonden >= *hoogste)
        return true;
    const Omgeving& p = s.Kern();
    p.ui.message(MessageKind::Warning,
                 p.Bericht(tekst::JaarGeg::MaximumOnderRonden).arg(nieuw.CompetitieNaam, QString::number(*hoogste)));
    return false;
}

// A lower maximum cuts the competition short: the rounds beyond it lose what was only announced for
// them, the absences announced (a standing reason fills them up to the maximum) and a date a round
// beyond the one after the last entered has; their results and pairings are none (MaximumPastBijRonden).
void LaatRondenNaMaximumVallen(db::Database& db, int jaar, int groep, const TGroepgegRij& c)
{
    const int max = c.MaxAantalRonden;
    for (const AfwRondeRij& a : AfwRondenVanaf(db, jaar, groep, max + 1))
        ZetAfwRonde(db, jaar, groep, a.Ronde, a.Lidnummer, 0);
    const int laatsteDatum = std::max({max, c.LaatstIngevoerdeRonde + 1, c.LaatstIngedeeldeRonde});
    for (const RondeDatumRij& d : RondeDatums(db, jaar, groep))
        if (d.Ronde > laatsteDatum)
            VerwijderRondeDatum(db, jaar, groep, d.Ronde);
}

} // namespace

bool SlaGroepgegevensOp(JaargegSessie& s, int groep, const CompetitieBeoordeling& w, std::optional<int> barriereKeuze)
{
    if (w.weigering)
        return false;
    const Omgeving& p = s.Kern();
    CompetitieVlaggen v = w.vlaggen;
    if (v == CompetitieVlaggen{}) {
        // Nothing changed: nothing to keep, only the follow-up of a save.
        s.TestNaOpslaan(groep);
        s.HerberekenNaOpslaan();
        return true;
    }
    if (!MaximumPastBijRonden(s, groep, w.waarden))
        return false;
    if (!s.Voer([groep, w](db::Database& db, SeizoenRecords& r) {
            const int oudMax = r.competities.Gegevens[groep].MaxAantalRonden;
            SlaCompetitieOp(db, r.sel, r.competities, r.jaar.AantalGroepen, groep, w);
            const int max = w.waarden.MaxAantalRonden;
            if (max > 0 && (oudMax <= 0 || max < oudMax))
                LaatRondenNaMaximumVallen(db, r.sel.HuidigJaar, groep, r.competities.Gegevens[groep]);
        }))
        return false;
    if (v.G)
        v.G = p.ui.question(MessageKind::Warning, p.Bericht(tekst::JaarGeg::Subgroepen), Buttons::YesNo) == Answer::Yes;
    if (v.B)
        v.B = p.ui.question(MessageKind::Warning, p.Bericht(tekst::JaarGeg::Barrierepunten), Buttons::YesNo) == Answer::Yes;
    const int barriereOp = s.Competities().Gegevens[groep].BarriereOp;
    if (v.B && barriereKeuze && *barriereKeuze < barriereOp) {
        // The list shows no kind (or a lower one than stored): the stored kind is confirmed first.
        static const std::map<int, tekst::Bericht> bevestiging{
            {standings::PerPuntengroep, tekst::JaarGeg::BarrierePerPuntengroep},
            {standings::PerSpeler, tekst::JaarGeg::BarrierePerSpeler},
            {standings::PerSubgroep, tekst::JaarGeg::BarrierePerSubgroep}};
        const auto b = bevestiging.find(barriereOp);
        v.B = b != bevestiging.end() && p.ui.question(MessageKind::Warning, p.Bericht(b->second), Buttons::YesNo) == Answer::Yes;
    }
    if (v.V)
        v.V = p.ui.question(MessageKind::Warning, p.Bericht(tekst::JaarGeg::Startwaarden), Buttons::YesNo) == Answer::Yes;
    if ((v.V || v.B || v.G)
        && !s.Voer([groep, v](db::Database& db, SeizoenRecords& r) {
               const int aantal = r.jaar.AantalGroepen;
               TGroepgegRij& rij = r.competities.Gegevens[groep];
               bool barriere = v.B;
               if (v.V) {
                   standings::BepaalStartWaarden(db, r.sel, r.competities, aantal, groep, standings::OpStartwaarde);
                   // Under Alkmaar the start values bring their barrier points with them.
                   if (rij.PuntenSysteem == int(PuntenSysteem::Alkmaar))
                       barriere = false;
               }
               if (barriere)
                   standings::BepaalBarrierePunten(db, r.sel, rij, groep, rij.BarriereOp, true, rij.LaatstIngevoerdeRonde);
               if (v.G && rij.AantalSubgroepen > 0)
                   standings::BepaalSubgroepen(db, r.sel, r.competities, aantal, groep, rij.SubgroepenOp);
           }))
        return false;
    s.TestNaOpslaan(groep);
    s.HerberekenNaOpslaan();
    return true;
}

void NaOpslaan(JaargegSessie& s, Diensten& d, const SeizoenOmgeving& doel, Selectie& sel)
{
    const int aantal = doel.jaar.AantalGroepen;
    for (int groep : s.TeTesten()) {
        if (groep < 1 || groep > aantal || !d.TestHoogsteWaarde(groep) || doel.competities.Gegevens[groep].Sorteren)
            continue;
        TCompetitiegeg comps = doel.competities;
        comps.Gegevens[groep].Sorteren = true;
        if (FoutMelding{doel.kern.ui, s.NietOpgeslagen()}.Voer([&] { comps.Write(doel.kern.db, sel, aantal, groep); }))
            doel.competities = comps;
    }
    if (s.Herberekenen()) {
        sel.HuidigeRonde = doel.competities.Gegevens[std::clamp(sel.HuidigeGroep, 0, TCompetitiegeg::MaxGroepen)].LaatstIngevoerdeRonde;
        d.SorterenIntern();
    }
    s.NaOpslaanGedaan();
}

// ---- The competition page's rules ----------------------------------------------------------------------

bool ZetBordpuntenInclOneven(JaargegSessie& s, int groep, bool aan)
{
    return s.Voer([groep, aan](db::Database& db, SeizoenRecords& r) {
        r.competities.Gegevens[groep].BordpuntenInclOneven = aan;
        r.competities.Gegevens[groep].Sorteren = true;
        r.competities.Write(db, r.sel, r.jaar.AantalGroepen, groep);
        standings::VulBordpuntenInclOneven(db, r.sel, r.competities, r.jaar.AantalGroepen, groep);
    });
}

bool MarkeerSorteren(JaargegSessie& s, int groep)
{
    return s.Voer([groep](db::Database& db, SeizoenRecords& r) {
        r.competities.Gegevens[groep].Sorteren = true;
        r.competities.Write(db, r.sel, r.jaar.AantalGroepen, groep);
    });
}

int AantalDeelnemers(db::Database& db, int jaar, int groep)
{
    return TelDeelnemers(db, jaar, groep);
}

int AantalZonderSubgroep(db::Database& db, int jaar, int groep)
{
    return db.query(QStringLiteral("SELECT COUNT(*) FROM ") + LedenTabel() + QStringLiteral(" JOIN ") + DeelnemersTabel() + QStringLiteral(" ON l.Lidnummer = g.Lidnummer "
                                   "WHERE l.Jaar = :DefJaar AND g.Groep = :DefGroep AND l.SpeeltIntern AND NOT "
                                   "l.Opgezegd AND g.Speelt AND TRIM(COALESCE(g.Subgroep, '')) = ''"))
        .bind(QStringLiteral("DefJaar"), jaar)
        .bind(QStringLiteral("DefGroep"), groep)
        .scalar()
        .toInt();
}

bool HeeftGasten(db::Database& db, int jaar, int groep)
{
    return db.query(QStringLiteral("SELECT COUNT(*) FROM ") + DeelnemersTabel() + QStringLiteral(" JOIN ") + LedenTabel() + QStringLiteral(" ON l.Lidnummer = g.Lidnummer "
                                   "WHERE g.Jaar = :DefJaar AND g.Groep = :DefGroep AND l.TypeLid <> :Clublid"))
               .bind(QStringLiteral("DefJaar"), jaar)
               .bind(QStringLiteral("Clublid"), int(TypeLid::Clublid))
               .bind(QStringLiteral("DefGroep"), groep)
               .scalar()
               .toInt()
        > 0;
}

// ---- Without a session ---------------------------------------------------------------------------

namespace {

// Stores a session of one save and gives the records and the selection what it stored.
bool BewaarEenKeer(const SeizoenOmgeving& o, Selectie& sel, JaargegSessie& s)
{
    if (!s.Opslaan())
        return false;
    NeemOver(s, o, sel);
    return true;
}

} // namespace

BondsPagina LaadBondsPagina(const SeizoenOmgeving& o)
{
    return LaadBondsPagina(JaargegSessie(o));
}

BondsOpslag SlaBondscompetitiegegevensOp(const SeizoenOmgeving& o, Selectie& sel, const BondsPagina& b)
{
    JaargegSessie s(o);
    BondsOpslag uit = SlaBondscompetitiegegevensOp(s, b);
    uit.gelukt = uit.gelukt && BewaarEenKeer(o, sel, s);
    return uit;
}

FinancieelPagina LaadFinancieelPagina(const SeizoenOmgeving& o)
{
    return LaadFinancieelPagina(JaargegSessie(o));
}

bool SlaFinancielegegevensOp(const SeizoenOmgeving& o, Selectie& sel, const FinancieelPagina& f)
{
    JaargegSessie s(o);
    return SlaFinancielegegevensOp(s, f) && BewaarEenKeer(o, sel, s);
}

RatingPagina LaadRatingPagina(const SeizoenOmgeving& o)
{
    return LaadRatingPagina(JaargegSessie(o));
}

bool SlaRatinggegevensOp(const SeizoenOmgeving& o, Selectie& sel, const RatingPagina& r)
{
    JaargegSessie s(o);
    return SlaRatinggegevensOp(s, r) && BewaarEenKeer(o, sel, s);
}

bool SlaGroepgegevensOp(const SeizoenOmgeving& o, Selectie& sel, Diensten& d, int groep, const CompetitieBeoordeling& w,
                        std::optional<int> barriereKeuze)
{
    JaargegSessie s(o);
    if (!SlaGroepgegevensOp(s, groep, w, barriereKeuze) || !BewaarEenKeer(o, sel, s))
        return false;
    NaOpslaan(s, d, o, sel);
    return true;
}

} // namespace club
