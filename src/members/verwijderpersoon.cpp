// Retiring or removing persons.
#include "verwijderpersoon.h"
#include "competition/participants/tabellen/ledengrp.h"

#include "app/records/recordtabellen.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/standings/tabellen/afgelint.h"
#include "competition/pairing/tabellen/indeling.h"
#include "federation/tabellen/bordspelers.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "finance/tabellen/relaties.h"
#include "members/tabellen/leden.h"
#include "members/spelerbewerken.h"
#include "members/tabellen/bondspersonen.h"
#include "platform/db/database.h"
#include "platform/utils.h"

#include <QStringList>

#include <vector>

namespace club::leden {

namespace {

// The member numbers the person ever had, of every season and kind.
const QString LedenVanPersoon = QStringLiteral("(Select LidNummer From Leden Where Spelernummer = :S)");

// One number for each row in Leden, so a person who was a member in three seasons may give three;
// a person who never was one gives an empty list.
std::vector<int> NummersVanPersoon(db::Database& db, int Spelernummer)
{
    db::Query q = db.query(QStringLiteral("Select LidNummer From Leden Where Spelernummer = :S"));
    q.bind(QStringLiteral("S"), Spelernummer);
    std::vector<int> uit;
    for (const db::Row& r : q.all())
        uit.push_back(r.getInt(u"LidNummer"));
    return uit;
}

} // namespace

// Looks at all numbers the person ever had, not just this season's. Board results, bookings and
// planned payments are asked for the whole list at once, results and pairings for each number in
// turn until one is found.
bool HeeftGeschiedenis(db::Database& db, int Spelernummer)
{
    const std::vector<int> nummers = NummersVanPersoon(db, Spelernummer);
    if (bond::HeeftBordUitslagen(db, nummers) || financien::LedenGeboektOfGepland(db, nummers))
        return true;
    for (int lid : nummers)
        if (UitslagNoemtLid(db, lid) || LidIngedeeld(db, lid))
            return true;
    return false;
}

void VerwijderPersoon(db::Database& db, financien::Boekenpen& pen, int Spelernummer)
{
    db::Transaction t(db);
    const db::Values s{{QStringLiteral("S"), Spelernummer}};
    const QString leden = LedenVanPersoon;
    // Collected while the rows in Leden still exist; every later step that works by member number
    // depends on this list.
    const std::vector<int> nummers = NummersVanPersoon(db, Spelernummer);
    financien::VerwijderRelatiesVanLeden(pen, nummers);
    // The person's entries in the competitions go through their owner.
    for (int lid : nummers)
        VerwijderDeelnemerRijen(db, lid);
    // The subquery reads Leden at this moment, so this must run before the person's rows there are
    // deleted below; afterwards it would match nothing and leave these rows behind.
    db.exec(QStringLiteral("Delete From LedenExt Where Lidnummer in %1").arg(leden), s);
    for (int lid : nummers)
        VerwijderKontributie(db, lid);
    bond::VerwijderBondsrijenVanLeden(db, nummers);
    for (int lid : nummers) {
        standings::VerwijderStandenVanLid(db, lid);
        VerwijderAfwRondenVanLid(db, lid);
        VerwijderVerbodenVanLid(db, lid);
    }
    db.exec(QStringLiteral("Delete From Leden Where Spelernummer = :S"), s);
    db.exec(QStringLiteral("Delete From Lidmschp Where Spelernummer = :S"), s);
    db.exec(QStringLiteral("Delete From Spelers Where Spelernummer = :S"), s);
    // Within the same transaction, so no stored team keeps a leader whose person is gone.
    recordtabellen::WisTeamleider(db, Spelernummer);
    t.commit();
}

namespace {

namespace bericht = tekst::Spelerlijst;

// What the run does with a person, as far as the data decide it (reads only): the refusals, removal, or
// the retirement mark of a person with a history.
enum class Beoordeling { NietGevonden, Clublid, Toernooispeler, Verwijderbaar, Geschiedenis };

// The order decides what the user is told: someone who is both club member and tournament player
// this season is reported as a club member. Only a membership of the current season refuses; older
// ones count just through the history they left, which leads to the retirement mark instead of
// removal.
Beoordeling Beoordeel(const LedenOmgeving& o, int Spelernummer)
{
    db::Database& db = o.kern.db;
    if (!db.exists(QStringLiteral("Spelers"), {{"Spelernummer", Spelernummer}}))
        return Beoordeling::NietGevonden;
    // An empty kind is a club member, as everywhere.
    auto lidVanSoort = [&](TypeLid type) { return LidnummerVanPersoon(db, Spelernummer, o.kern.sel.HuidigJaar, type).has_value(); };
    if (lidVanSoort(TypeLid::Clublid))
        return Beoordeling::Clublid;
    if (lidVanSoort(TypeLid::Toernooispeler))
        return Beoordeling::Toernooispeler;
    return HeeftGeschiedenis(db, Spelernummer) ? Beoordeling::Geschiedenis : Beoordeling::Verwijderbaar;
}

// The removal question of a run over `spelernummers`: with the club teams that a person it removes leads,
// each with its season and its captain, when there are any.
QString VerwijderVraag(const LedenOmgeving& o, const std::vector<int>& spelernummers)
{
    QStringList teams;
    for (const int nr : spelernummers) {
        // Persons who will be refused or only marked as retired lose no team, so their teams are
        // left out of the question.
        if (Beoordeel(o, nr) != Beoordeling::Verwijderbaar)
            continue;
        const std::vector<std::pair<int, int>> geleid = recordtabellen::TeamsVanTeamleider(o.kern.db, nr);
        if (geleid.empty())
            continue;
        const std::optional<db::Row> p = o.kern.db.findRow(QStringLiteral("Spelers"), {{"Spelernummer", nr}});
        const QString naam = p ? VolledigeNaam(p->getString(u"Voornaam"), p->getString(u"Voorvoegsel"), p->getString(u"Naam")) : QString();
        // Season and name are filled in by one call, so a percent sign in a name is not taken for
        // a place marker.
        for (const auto& [jaar, team] : geleid)
            teams << o.Bericht(bericht::TeamVanLeider).arg(team).arg(SeizoenTekst(jaar, o.kern.sel.BeginMaand), naam);
    }
    if (teams.isEmpty())
        return o.Bericht(bericht::VerwijderVraag);
    return MetWaarde(o.Bericht(bericht::VerwijderVraagTeamleiders), teams.join(QLatin1Char('\n')));
}

// The run's answer to the removal question, asked at the first person it removes.
struct Afvoerronde {
    // A reference to the caller's list, so the round may not outlive the call of VoerSpelersAf
    // that made it.
    const std::vector<int>& spelernummers;
    TClubTeamGeg& clubteams;
    // Empty until the question has been asked; then the answer holds for the rest of the run.
    std::optional<bool> verwijderen;
};

// Handles one person and reports what became of him. The refusals and the removal return from
// within the switch; only a person with a history reaches the code after it, where the mark is set
// or taken off.
AfvoerUitkomst VoerSpelerAf(const LedenOmgeving& o, int Spelernummer, Afvoerronde& ronde)
{
    db::Database& db = o.kern.db;
    switch (Beoordeel(o, Spelernummer)) {
    case Beoordeling::NietGevonden:
        o.kern.ui.message(MessageKind::Information, o.Bericht(bericht::NietGevonden));
        return AfvoerUitkomst::NietGevonden;
    case Beoordeling::Clublid:
        o.kern.ui.message(MessageKind::Error, o.Bericht(bericht::ClublidDitSeizoen));
        return AfvoerUitkomst::Clublid;
    case Beoordeling::Toernooispeler:
        o.kern.ui.message(MessageKind::Error, o.Bericht(bericht::ToernooispelerDitSeizoen));
        return AfvoerUitkomst::Toernooispeler;
    case Beoordeling::Verwijderbaar:
        // Asked once, for the whole run. With persons 4, 7 and 9, of whom 4 is a club member and
        // the others can be removed, the question comes at 7, names the teams of both 7 and 9, and
        // is not repeated at 9. After a no, both give NietVerwijderd.
        if (!ronde.verwijderen)
            ronde.verwijderen =
                o.kern.ui.question(MessageKind::Information, VerwijderVraag(o, ronde.spelernummers), Buttons::YesNo) == Answer::Yes;
        if (!*ronde.verwijderen)
            return AfvoerUitkomst::NietVerwijderd;
        try {
            // His relations, with nothing booked on them, carry nothing.
            financien::BoekenTransactie boeken(o.kern);
            // The removal writes the books through the same BoekenTransactie that is committed on
            // the next line, so an error on the way skips that commit and ends in the message
            // below.
            financien::SchrijfBinnenRegels(boeken, o.kern, o.kern.sel.HuidigJaar, [&] { VerwijderPersoon(db, boeken, Spelernummer); });
            boeken.commit();
        } catch (const db::DbError& e) {
            o.kern.ui.message(MessageKind::Error, MetWaarde(o.Bericht(bericht::VerwijderenMislukt), e.message()));
            return AfvoerUitkomst::Ongewijzigd;
        }
        // The loaded season's club teams hold what is stored.
        for (int t = 1; t <= TClubTeamGeg::MaxTeams; ++t)
            if (ronde.clubteams.Gegevens[t].TeamLeider == Spelernummer)
                ronde.clubteams.Gegevens[t].TeamLeider = 0;
        return AfvoerUitkomst::Verwijderd;
    case Beoordeling::Geschiedenis: break;
    }

    // The row is there: Beoordeel has just found this person in Spelers. The mark read here picks
    // the question, the value written and the outcome, so the same action retires a person or
    // restores one who was retired before.
    const bool afgevoerd = db.findRow(QStringLiteral("Spelers"), {{"Spelernummer", Spelernummer}})->getBool(u"Afgevoerd");
    // Asked for each person separately, unlike the removal question.
    if (o.kern.ui.question(MessageKind::Information, o.Bericht(afgevoerd ? bericht::HerstelVraag : bericht::VoerAfVraag),
            Buttons::YesNo)
        != Answer::Yes)
        return AfvoerUitkomst::Ongewijzigd;
    try {
        db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", Spelernummer}}, {{"Afgevoerd", !afgevoerd}});
    } catch (const db::DbError& e) {
        o.kern.ui.message(MessageKind::Error, MetWaarde(o.Bericht(bericht::AfvoerenMislukt), e.message()));
        return AfvoerUitkomst::Ongewijzigd;
    }
    return afgevoerd ? AfvoerUitkomst::Hersteld : AfvoerUitkomst::Afgevoerd;
}

} // namespace

// Gives one outcome for each number, in the order of `spelernummers`, also for persons who were
// refused or failed.
std::vector<AfvoerUitkomst> VoerSpelersAf(const LedenOmgeving& o, TClubTeamGeg& clubteams, const std::vector<int>& spelernummers)
{
    BusyCursor bezig(o.kern.ui);
    Afvoerronde ronde{spelernummers, clubteams, std::nullopt};
    std::vector<AfvoerUitkomst> uitkomsten;
    for (int nr : spelernummers) {
        // Catches database errors from outside the inner try blocks, such as those raised while
        // judging a person, so that one failure does not end the run.
        try {
            uitkomsten.push_back(VoerSpelerAf(o, nr, ronde));
        } catch (const db::DbError& e) {
            // The person stays as he was; the next one is handled.
            o.kern.ui.message(MessageKind::Error, e.message());
            uitkomsten.push_back(AfvoerUitkomst::Ongewijzigd);
        }
    }
    return uitkomsten;
}

} // namespace club::leden
