// The tournament teams of a season.
#include "toernooiteams.h"

#include "competition/participants/deelnemers.h"
#include "competition/participants/tabellen/competitieteams.h"
#include "competition/pairing/tabellen/indeling.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/standings/tabellen/afgelint.h"
#include "competition/woorden/cycli.h"
#include "members/tabellen/nummering.h"
#include "members/tabellen/leden.h"

#include "app/listkit/filenames.h"
#include "platform/db/database.h"

#include <algorithm>

namespace club::toernooiteams {

namespace {

QString Bericht(const DeelnemersOmgeving& om, tekst::Bericht b)
{
    return om.kern.Bericht(b);
}

// A stored count below zero or above MaxGroepen is pulled back into range, so loops from 1 to this
// value that index Gegevens stay within MaxGroepen. With zero such a loop does not run.
int AantalGroepen(const DeelnemersOmgeving& om)
{
    return std::clamp(om.jaar.AantalGroepen, 0, TCompetitiegeg::MaxGroepen);
}

teams::TeamRij TeamVanRij(const CompetitieTeamRij& r)
{
    teams::TeamRij t;
    t.Teamnummer = r.Teamnummer;
    t.TeamNaam = r.TeamNaam;
    t.BeginJaar = r.BeginJaar;
    t.AantalBorden = r.AantalBorden;
    t.Afgevoerd = r.Afgevoerd;
    return t;
}

bool HeeftSeizoenRij(const DeelnemersOmgeving& om, int teamnummer)
{
    return TeamHeeftSeizoenLid(om.kern.db, teamnummer, om.kern.sel.HuidigJaar);
}

// The team stops playing internally when it has no playing row left in a competition of the season.
void VolgSpeeltIntern(const DeelnemersOmgeving& om, int lid)
{
    // The last argument asks for playing rows, so a row that stays for its results does not keep
    // the team playing. Call this after the rows are changed and within the same transaction, or
    // it judges the old state.
    if (DeelnemerGroepen(om.kern.db, lid, AantalGroepen(om), true).empty())
        ZetSpeeltIntern(om.kern.db, lid, false);
}

// Runs `werk` in one transaction, which also marks for recalculation the competitions `werk` hands
// to its TeSorteren; a database failure is told with message `fout`.
template <class F>
bool InTransactie(const DeelnemersOmgeving& om, tekst::Bericht fout, F&& werk)
{
    // Refusals are decided before this is called; here a DbError is the failure that is told and
    // turned into false. An exception of another type passes through to the caller.
    try {
        TeSorteren sorteren(om.kern.db, om.kern.sel, om.competities, om.jaar.AantalGroepen);
        db::Transaction t(om.kern.db);
        // An early return inside `werk` still ends in the commit below; to abandon the writes it
        // has to throw.
        werk(sorteren);
        t.commit();
        // Reached after the commit has succeeded; an exception from `werk` or from the commit
        // skips it, so the marks are not reported as stored when the data is not.
        sorteren.Opgeslagen();
        return true;
    } catch (const db::DbError& e) {
        om.kern.ui.message(MessageKind::Error, Bericht(om, fout) + QLatin1Char(' ') + e.message());
        return false;
    }
}

} // namespace

std::vector<int> TeamCompetities(const DeelnemersOmgeving& om)
{
    std::vector<int> uit;
    for (int g = 1; g <= AantalGroepen(om); ++g)
        if (IsTeamCompetitie(om.competities.Gegevens[g]))
            uit.push_back(g);
    return uit;
}

bool BordenPassen(const DeelnemersOmgeving& om, const teams::TeamRij& t, int groep)
{
    // The range test comes first because Gegevens may be indexed only with a competition of the
    // season.
    return groep >= 1 && groep <= AantalGroepen(om) && om.competities.Gegevens[groep].AantalBordenPerpartij == t.AantalBorden;
}

std::vector<teams::TeamRij> TeamsBuitenSeizoen(const DeelnemersOmgeving& om)
{
    std::vector<teams::TeamRij> uit;
    for (const CompetitieTeamRij& r : TeamsZonderSeizoenLid(om.kern.db, om.kern.sel.HuidigJaar))
        uit.push_back(TeamVanRij(r));
    return uit;
}

NieuweDeelnemerRij NieuweTeamDeelname(const DeelnemersOmgeving& om, int lid, int groep, int rating)
{
    const TGroepgegRij& c = om.competities.Gegevens[groep];
    NieuweDeelnemerRij r;
    r.LidNummer = lid;
    r.Groep = groep;
    r.Jaar = om.kern.sel.HuidigJaar;
    r.Speelt = true;
    r.StartRating = rating > 0 ? rating : participants::StandaardRating(om.kern.editie);
    // The rounds of the cycle the team joins that were played without it: the cycle is that of the
    // round it first plays, never the cycle some other dialog stands on.
    const int laatste = c.LaatstIngevoerdeRonde;
    // The first round the team plays and the first round it gets points for are separate values:
    // `eerste` goes into the row as the round its start points belong to, `begin` only serves the
    // count of missed rounds.
    const int eerste = participants::EersteRondeVoorNieuweDeelnemer(c);
    int begin = 1;
    // Without a competition per cycle the missed rounds count from round 1. Otherwise they count
    // from the start of the cycle that holds round laatste + 1, so a team that joins at a cycle
    // boundary has missed nothing.
    if (c.AantalCycli > 1 && c.CompetitiePerCyclus)
        begin = EersteRondeVanCyclus(c.MaxAantalRonden, c.AantalCycli, Cyclus(c.MaxAantalRonden, c.AantalCycli, laatste + 1));
    // With round 8 as the last entered and a cycle that began at round 7, 8 - 7 + 1 = 2 rounds are
    // paid at PuntenNietGespRonden. If the next cycle starts at round 9, the sum is 8 - 9 + 1 = 0
    // and the team starts without points.
    r.BeginPunten = std::max(0, laatste - begin + 1) * c.PuntenNietGespRonden;
    r.RondeVanStartPunten = eerste;
    // The number is read from the database at this moment, so the row should be inserted before
    // another one is made for the same competition; otherwise both get the same number.
    r.LidVolgnummer = HoogsteVolgnummer(om.kern.db, r.Jaar, groep) + 1;
    return r;
}

std::optional<Toevoeging> VoegToernooiTeamToe(const DeelnemersOmgeving& om, int teamnummer, bool speeltIntern,
                                              const std::vector<int>& competities)
{
    const teams::TeamRij team = teams::LeesTeam(om, teamnummer);
    if (team.Teamnummer == 0) {
        om.kern.ui.message(MessageKind::Error, Bericht(om, toevoegbericht::TeamWeg) + QLatin1Char(' ') + QString::number(teamnummer));
        return std::nullopt;
    }
    if (HeeftSeizoenRij(om, teamnummer)) {
        om.kern.ui.message(MessageKind::Error, Bericht(om, toevoegbericht::GeenTeam));
        return std::nullopt;
    }
    std::vector<int> groepen;
    // The count is tested here too, so that in a season of one competition an unticked team still
    // reaches the next branch.
    if (!speeltIntern && AantalGroepen(om) > 1) {
        // Playing nowhere: no competition is entered.
    } else if (AantalGroepen(om) <= 1) {
        // One competition: the team plays in it whatever the ticks say.
        if (om.kern.sel.HuidigeGroep >= 1 && om.kern.sel.HuidigeGroep <= AantalGroepen(om))
            groepen.push_back(om.kern.sel.HuidigeGroep);
    } else {
        // Competitions that are not offered and repeats are dropped without a message, and the
        // order given is kept: {3, 1, 3} with 1 and 3 offered becomes {3, 1}.
        const std::vector<int> toegestaan = TeamCompetities(om);
        for (int g : competities)
            if (std::find(toegestaan.begin(), toegestaan.end(), g) != toegestaan.end()
                && std::find(groepen.begin(), groepen.end(), g) == groepen.end())
                groepen.push_back(g);
    }
    // The type is tested as well because the branch for a single competition takes the current one
    // without looking at its kind. Boards are compared for team competitions alone, and one
    // mismatch refuses the whole entry.
    for (int g : groepen)
        if (IsTeamCompetitie(om.competities.Gegevens[g]) && !BordenPassen(om, team, g)) {
            om.kern.ui.message(MessageKind::Error, Bericht(om, toevoegbericht::BordenVerschillen));
            return std::nullopt;
        }
    // The checks above come first, so a refused team does not ask for a member number.
    const std::optional<ToegekendLidnummer> lid = NieuwTeamLidnummer(om.kern.db);
    if (!lid) {
        om.kern.ui.message(MessageKind::Error, Bericht(om, toevoegbericht::GeenNummer));
        return std::nullopt;
    }
    Toevoeging uit{*lid, groepen};
    const bool gelukt = InTransactie(om, toevoegbericht::NietOpgeslagen, [&](TeSorteren& sorteren) {
        LidRij rij;
        rij.Spelernummer = 0;
        rij.Jaar = om.kern.sel.HuidigJaar;
        rij.SoortLid = SoortLid::Senior;
        rij.TypeLid = TypeLid::Team;
        rij.SpeeltIntern = !groepen.empty(); // a team that plays nowhere does not play internally
        rij.Teamnummer = teamnummer;
        // The member row goes in before the participant rows that carry its number; a failure in a
        // later insert undoes it too, as they share the transaction.
        VoegLidToe(om.kern.db, *lid, rij);
        for (int g : groepen) {
            VoegDeelnemerRijToe(om.kern.db, NieuweTeamDeelname(om, *lid, g));
            sorteren.Markeer(g);
        }
    });
    if (!gelukt)
        return std::nullopt;
    return uit;
}

void NaDeelnemerEditors(const DeelnemersOmgeving& om, int lid, const std::vector<int>& geannuleerd)
{
    InTransactie(om, toevoegbericht::NietOpgeslagen, [&](TeSorteren& sorteren) {
        for (int g : geannuleerd) {
            ZetDeelnemerSpeelt(om.kern.db, om.kern.sel.HuidigJaar, g, lid, false);
            sorteren.Markeer(g);
        }
        // This follows the loop because it looks for playing rows that are left, which the updates
        // above have just changed.
        VolgSpeeltIntern(om, lid);
    });
}

std::optional<ToernooiTeam> LeesToernooiTeam(const DeelnemersOmgeving& om, int lid)
{
    const std::optional<db::Row> r = ZoekLidRij(om.kern.db, lid);
    if (!r)
        return std::nullopt;
    ToernooiTeam t;
    t.lid = lid;
    t.speeltIntern = r->getBool(u"SpeeltIntern");
    t.team = teams::LeesTeam(om, r->getInt(u"Teamnummer"));
    // The flag false collects rows whether or not they play, true the playing ones. The difference
    // between the two sets is what lets a store renew an idle row instead of adding a second one.
    for (int g : DeelnemerGroepen(om.kern.db, lid, AantalGroepen(om), false))
        t.metRij.insert(g);
    for (int g : DeelnemerGroepen(om.kern.db, lid, AantalGroepen(om), true))
        t.spelend.insert(g);
    return t;
}

TeamKeuze KeuzeVan(const ToernooiTeam& t)
{
    TeamKeuze k;
    // A retired team opens unticked even when its row still says it plays. Storing that choice
    // takes the team out of the competitions it plays in.
    k.speelt = t.speeltIntern && !t.team.Afgevoerd;
    if (k.speelt)
        for (int g : t.spelend)
            k.competities.insert(g);
    return k;
}

std::optional<Wijziging> WijzigToernooiTeam(const DeelnemersOmgeving& om, int lid, const TeamKeuze& keuze)
{
    const std::optional<ToernooiTeam> t = LeesToernooiTeam(om, lid);
    // A vanished member row counts as nothing to change, not as a refusal: the caller gets an
    // empty result, while nullopt is kept for cases that were told to the user.
    if (!t)
        return Wijziging{};
    const std::vector<int> aangeboden = TeamCompetities(om);
    // Board numbers are compared for competitions the team does not yet play in; one it already
    // plays in may stay ticked when the numbers differ. Without a team row there is no number to
    // compare, so the test is skipped.
    if (keuze.speelt)
        for (int g : keuze.competities)
            if (!t->spelend.count(g) && t->team.Teamnummer != 0 && !BordenPassen(om, t->team, g)) {
                om.kern.ui.message(MessageKind::Error, Bericht(om, wijzigbericht::BordenVerschillen));
                return std::nullopt;
            }
    Wijziging uit;
    bool gemarkeerd = false; // a competition changed
    db::Database& db = om.kern.db;
    const bool gelukt = InTransactie(om, wijzigbericht::NietOpgeslagen, [&](TeSorteren& sorteren) {
        const auto markeer = [&](int g) {
            sorteren.Markeer(g);
            gemarkeerd = true;
        };
        const auto weg = [&](int g) {
            // A row with results stays, not playing; any other goes.
            if (LidHeeftUitslagenIn(db, lid, g))
                ZetDeelnemerSpeelt(db, om.kern.sel.HuidigJaar, g, lid, false);
            else
                VerwijderDeelnemerRij(db, lid, g);
            markeer(g);
        };
        if (!keuze.speelt) {
            if (t->speeltIntern)
                ZetSpeeltIntern(db, lid, false);
            // Leaving follows the playing rows themselves and not the offered list, so a row in a
            // competition that is no longer offered is handled too.
            for (int g : t->spelend)
                weg(g);
            return;
        }
        if (!t->speeltIntern)
            ZetSpeeltIntern(db, lid, true);
        // The rating a new row takes over: that of the team's row in the last competition it has one in.
        int rating = 0;
        // The loop runs upward and overwrites, so the highest competition wins: with 1500 in
        // competition 1 and 1620 in competition 3, a new row in 2 starts at 1620. It has to
        // precede the loop below, which may delete the row it reads. Without a row the rating
        // stays 0 and the default applies.
        for (int g : aangeboden)
            if (t->metRij.count(g))
                if (const std::optional<db::Row> r = ZoekDeelnemerRij(db, lid, g))
                    rating = r->getInt(u"StartRating");
        // With rows in 1 and 2, playing in 1, and ticks on 2 and 3: competition 1 is left, 2 plays
        // again, 3 gets a new row, and `editors` becomes {2, 3}. A playing row outside the offered
        // competitions is not touched here.
        for (int g : aangeboden) {
            const bool gekozen = keuze.competities.count(g) > 0;
            if (gekozen && !t->metRij.count(g)) {
                VoegDeelnemerRijToe(db, NieuweTeamDeelname(om, lid, g, rating));
                uit.editors.push_back(g);
                markeer(g);
            } else if (gekozen && !t->spelend.count(g)) {
                ZetDeelnemerSpeelt(db, om.kern.sel.HuidigJaar, g, lid, true);
                uit.editors.push_back(g);
                markeer(g);
            } else if (!gekozen && t->spelend.count(g)) {
                weg(g);
            }
        }
    });
    if (!gelukt)
        return std::nullopt;
    // The second test catches a team that is switched on or off without any competition changing,
    // for which no mark was set.
    uit.competitiesGewijzigd = gemarkeerd || keuze.speelt != t->speeltIntern;
    return uit;
}

int VerwijderUitSeizoen(const DeelnemersOmgeving& om, const std::vector<int>& leden)
{
    if (leden.empty())
        return 0;
    if (om.kern.ui.question(MessageKind::Information, Bericht(om, lijstbericht::Verwijderen), Buttons::YesNo) != Answer::Yes)
        return 0;
    db::Database& db = om.kern.db;
    // Teams are sorted out before the transaction starts. One that must stay is told and passed
    // over, and the rest of the selection goes on.
    std::vector<int> weg;
    for (int lid : leden) {
        if (!LidBestaat(db, lid)) {
            om.kern.ui.message(MessageKind::Information, Bericht(om, lijstbericht::Weg));
            continue;
        }
        if (LidHeeftUitslagen(db, lid) || LidIngedeeld(db, lid)) {
            om.kern.ui.message(MessageKind::Information, Bericht(om, lijstbericht::HeeftUitslagen));
            continue;
        }
        weg.push_back(lid);
    }
    if (weg.empty())
        return 0;
    const bool gelukt = InTransactie(om, lijstbericht::NietVerwijderd, [&](TeSorteren& sorteren) {
        for (int lid : weg) {
            // The competitions are gathered before the deletions, since they are read from the
            // participant rows about to go. Rows that do not play count as well.
            for (int g : DeelnemerGroepen(db, lid, AantalGroepen(om), false))
                sorteren.Markeer(g);
            MaakTeamspelersLos(db, lid);
            VerwijderDeelnemerRijen(db, lid);
            standings::VerwijderStandenVanLid(db, lid);
            VerwijderAfwRondenVanLid(db, lid);
            VerwijderVerbodenVanLid(db, lid);
            // The member row goes last, after the rows that refer to its number.
            VerwijderLidRij(db, lid);
        }
    });
    if (!gelukt)
        return 0;
    // A declined question, a selection without removable teams and a failed transaction give 0, so
    // a positive result means the data has changed.
    return int(weg.size());
}

std::vector<LijstRij> LeesLijst(const DeelnemersOmgeving& om)
{
    std::vector<LijstRij> uit;
    for (const SeizoensTeamRij& r : TeamledenVanSeizoen(om.kern.db, om.kern.sel.HuidigJaar))
        uit.push_back({r.LidNummer, r.team.TeamNaam, r.team.BeginJaar, r.team.AantalBorden, r.SpeeltIntern});
    return uit;
}

QStringList LijstKoppen(const DeelnemersOmgeving& om)
{
    // The order matters: ToernooiTeamLijst takes these headings by index 0 to 3 and fills its
    // cells in the same order.
    return {Bericht(om, lijstbericht::KopTeamnaam), Bericht(om, lijstbericht::KopBeginjaar), Bericht(om, lijstbericht::KopAantalSpelers),
            Bericht(om, lijstbericht::KopSpeelt)};
}

listkit::ListDescription ToernooiTeamLijst(const DeelnemersOmgeving& om, const std::vector<LijstRij>& rijen, const QString& titel,
                                           bool afdruk)
{
    listkit::ListDescription d;
    const QStringList koppen = LijstKoppen(om);
    using listkit::Alignment;
    d.columns = {{koppen[0], teams::MaxTeamNaam, Alignment::Left, 40},
                 {koppen[1], 20, Alignment::Right, 16},
                 {koppen[2], 20, Alignment::Right, 20},
                 {koppen[3], 20, Alignment::Right, 20}};
    const QString ja = Bericht(om, lijstbericht::Ja), nee = Bericht(om, lijstbericht::Nee);
    auto r = std::make_shared<listkit::TableRows>();
    for (const LijstRij& t : rijen)
        r->add({t.TeamNaam, QString::number(t.BeginJaar).left(6), QString::number(t.AantalBorden).left(6), t.SpeeltIntern ? ja : nee});
    if (afdruk) {
        // Index 1 is the first season. The column and the cell of each row must go together, or
        // the later values would stand under the wrong heading.
        d.columns.erase(d.columns.begin() + 1);
        for (auto& rij : r->rows)
            rij.cells.removeAt(1);
    }
    d.rows = r;
    d.title = titel;
    d.subtitle = om.kern.Seizoen();
    d.textHeading = {titel + QLatin1Char(' ') + om.kern.Seizoen()};
    d.textEmptyLineAfterColumnHeadings = true;
    d.documentTitle = om.kern.Seizoen();
    d.labels = {Bericht(om, tekst::ToernooiTeamsAfdruk::Blad), Bericht(om, tekst::ToernooiTeamsAfdruk::Datum), {}};
    d.print.kind = listkit::PrintKind::Fixed;
    d.baseFileName = listkit::fileNameWord(titel);
    return d;
}

void ToernooiTeamSessie::Open(int lid)
{
    // Ticks that were not stored are replaced along with the team. The result of the last store is
    // left alone, which Opslaan relies on.
    team_ = LeesToernooiTeam(om_, lid);
    keuze_ = team_ ? KeuzeVan(*team_) : TeamKeuze{};
}

void ToernooiTeamSessie::LeesTeamOpnieuw()
{
    // The team becomes empty when its member row has gone in the meantime. Because the ticks stay,
    // Gewijzigd then compares them with the newly read state.
    if (team_)
        team_ = LeesToernooiTeam(om_, team_->lid);
}

bool ToernooiTeamSessie::Opslaan()
{
    // Cleared first, so that after a refusal or without a team LaatsteWijziging does not repeat
    // the result of an earlier store.
    wijziging_ = {};
    if (!team_)
        return true;
    const std::optional<Wijziging> w = WijzigToernooiTeam(om_, team_->lid, keuze_);
    // On a refusal the team and the ticks stay as they were, so the user can correct the choice
    // and store again.
    if (!w)
        return false;
    wijziging_ = *w;
    Open(team_->lid);
    return true;
}

void ToernooiTeamSessie::Annuleer()
{
    // The ticks return to the team as last read; the database is not read again.
    keuze_ = team_ ? KeuzeVan(*team_) : TeamKeuze{};
}

} // namespace club::toernooiteams
