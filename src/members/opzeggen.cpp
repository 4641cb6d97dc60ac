// Cancelling memberships.
#include "opzeggen.h"
#include "platform/utils.h"
#include "app/records/recordtabellen.h"
#include "competition/participants/tabellen/ledengrp.h"

#include "competition/results/tabellen/rnduitsl.h"
#include "competition/standings/tabellen/afgelint.h"
#include "competition/pairing/tabellen/indeling.h"
#include "federation/tabellen/bordspelers.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "finance/tabellen/relaties.h"
#include "members/tabellen/leden.h"
#include "competition/standings/competitiewaarden.h"
#include "platform/db/database.h"

namespace club::leden {

namespace {

namespace opzegbericht = tekst::Ledenlijst;


} // namespace

// With one competition or none the answer is true without reading its mark; from two on, a single
// unmarked competition makes it false.
bool VerantwoordelijkVoorAlles(const LedenOmgeving& o)
{
    const int n = o.jaar.AantalGroepen;
    if (n <= 1)
        return true;
    for (int g = 1; g <= n && decltype(o.competities.Gegevens)::inRange(g); ++g)
        if (!o.competities.Gegevens[g].VerantwoordelijkVoorGroep)
            return false;
    return true;
}

OpzegUitkomst ZegLidmaatschapOp(const LedenOmgeving& o, int Lidnummer, const QDate& vandaag)
{
    // The three parts below (competitions, federation, books) each set their own flag when nothing
    // of the member is left there. Together those flags decide whether his own row can go.
    OpzegUitkomst u;
    db::Database& db = o.kern.db;
    const TAlgemeen& a = o.algemeen;
    try {
        // Made before the transaction and told of the save only after its commit, so marks are not
        // reported as stored when the work is rolled back.
        TeSorteren sorteren(db, o.kern.sel, o.competities, o.AantalGroepen());
        db::Transaction t(db);
        const std::optional<db::Row> lid = db.findRow(QStringLiteral("Leden"), {{"LidNummer", Lidnummer}});
        if (!lid) {
            o.kern.ui.message(MessageKind::Information, o.Bericht(opzegbericht::NietGevonden));
            return u;
        }
        // Membership periods hang on the person, not on the member number, so his person number is
        // taken from the row while it still exists.
        const int speler = lid->getInt(u"Spelernummer");
        // Written in all cases, because the row may turn out to stay; it then shows him as
        // cancelled and playing nowhere.
        db.updateRows(QStringLiteral("Leden"), {{"LidNummer", Lidnummer}},
                      {{"Opgezegd", true}, {"SpeeltIntern", false}, {"SpeeltExtern", false}});

        // The running period ends today; one that begins today (or later) never ran and goes.
        db::Query periodes = db.query(QStringLiteral(
            "Select Begindatum, Einddatum From Lidmschp Where Spelernummer = :S Order by Begindatum desc"));
        periodes.bind(QStringLiteral("S"), speler);
        if (periodes.next()) {
            const db::Row laatste = periodes.row();
            const QDate begin = laatste.getDate(u"Begindatum");
            // Only the latest period is looked at, and one that already has an end date keeps it.
            // Cancelling on 10 March ends a period begun on 1 January on 10 March, while one begun
            // on 10 March itself is deleted. A period without a begin date is left alone, as that
            // date is part of the key.
            if (!laatste.getDate(u"Einddatum").isValid() && begin.isValid()) {
                const db::Values sleutel{{"Spelernummer", speler}, {"Begindatum", begin}};
                if (begin >= vandaag)
                    db.deleteRows(QStringLiteral("Lidmschp"), sleutel);
                else
                    db.updateRows(QStringLiteral("Lidmschp"), sleutel, {{"Einddatum", vandaag}});
            }
        }

        // Competitions of the season.
        const int n = o.jaar.AantalGroepen;
        // Read once, before anything is removed, so that the choice of competitions and the choice
        // between keeping and deleting rest on the same answer.
        const bool uitslagen = LidHeeftUitslagen(db, Lidnummer);
        // The competitions are collected and marked first; after the deletions below, his
        // participant rows could no longer tell which ones he was in.
        for (const int g : DeelnemerGroepen(db, Lidnummer, n, uitslagen)) {
            u.competities.push_back(g);
            sorteren.Markeer(g);
        }
        if (uitslagen)
            ZetNietSpelend(db, Lidnummer, n);
        else {
            VerwijderDeelnemerRijen(db, Lidnummer, n);
            // What else of the competitions names him goes too, so that his number, once free, carries
            // nothing over to a later member: standings rows, announced absences, forbidden pairings.
            const db::Values lid{{"L", Lidnummer}};
            standings::VerwijderStandenVanLid(db, Lidnummer);
            VerwijderAfwRondenVanLid(db, Lidnummer);
            VerwijderVerbodenVanLid(db, Lidnummer);
        }
        // Also true for a member who was in no competition at all: what counts is that nothing of
        // him has to stay.
        u.internVerwijderd = !uitslagen;

        // The federation competition.
        if (!bond::HeeftBordUitslagen(db, Lidnummer)) {
            // The number of deleted rows tells whether he was a federation player. Without such a
            // row nothing needs recalculating, yet the federation part still counts as removed.
            u.externHerberekenen = db.deleteRows(QStringLiteral("LedenExt"), {{"LidNummer", Lidnummer}}) > 0;
            bond::VerwijderBondsrijenVanLid(db, Lidnummer);
            u.externVerwijderd = true;
            if (u.externHerberekenen)
                recordtabellen::ZetBondsMarkering(db, o.kern.sel.HuidigJaar, recordtabellen::BondsMarkering::Spelers, true);
        }

        // The books: the member's relation of the season, unless something was booked or planned on it or a
        // relation of a later season follows it.
        const std::optional<int> relatie = financien::RelatieVanLid(db, Lidnummer, o.kern.sel.HuidigJaar);
        // No relation counts as removed, otherwise a member without one could never lose his row.
        if (!relatie) {
            u.financieelVerwijderd = true;
        } else {
            const int rel = *relatie;
            // A relation that has to stay keeps the contribution record too, since both are
            // deleted together or not at all.
            if (!financien::RelatieBlijft(db, rel, o.kern.sel.HuidigJaar)) {
                financien::BoekenTransactie boeken(o.kern);
                financien::SchrijfBinnenRegels(boeken, o.kern, o.kern.sel.HuidigJaar, [&] {
                    VerwijderKontributie(db, Lidnummer);
                    financien::VerwijderRelatie(boeken, rel);
                });
                boeken.commit();
                u.financieelVerwijderd = true;
            }
        }

        // An installation with some modules on and others off meets neither condition: with three
        // of the four on, the member's row stays even when everything else of him is gone.
        const bool alleModules =
            a.Ledenregistratie && a.Internecompetitie && a.Externecompetitie && a.Financieleregistratie;
        const bool geenModules =
            !a.Ledenregistratie && !a.Internecompetitie && !a.Externecompetitie && !a.Financieleregistratie;
        const bool alles = alleModules && VerantwoordelijkVoorAlles(o);
        if (u.internVerwijderd && u.externVerwijderd && u.financieelVerwijderd && (alles || geenModules)) {
            db.deleteRows(QStringLiteral("Leden"), {{"LidNummer", Lidnummer}});
            u.lidVerwijderd = true;
        }
        t.commit();
        sorteren.Opgeslagen();

        u.gevonden = true;
        // One message at most is told: when both results and bookings hold something back, the
        // competition message goes first.
        if (!u.internVerwijderd || !u.externVerwijderd)
            u.bericht = opzegbericht::CompetitieBehouden;
        else if (!u.financieelVerwijderd)
            u.bericht = opzegbericht::FinancienBehouden;
        else if (!alles)
            u.bericht = opzegbericht::LidBehouden;
    } catch (const db::DbError& e) {
        o.kern.ui.message(MessageKind::Error, MetWaarde(o.Bericht(opzegbericht::OpzeggenMislukt), e.message()));
        // A fresh outcome, because u may already carry flags and competitions from work that has
        // been rolled back.
        return OpzegUitkomst{};
    }
    // Told after the transaction has ended, so the database is not held while the user reads.
    if (u.bericht)
        o.kern.ui.message(MessageKind::Information, o.Bericht(*u.bericht));
    return u;
}

bool ZegLidmaatschappenOp(const LedenOmgeving& o, const std::vector<int>& lidnummers, Herberekening& herberekening)
{
    if (o.kern.ui.question(MessageKind::Information, o.Bericht(opzegbericht::OpzegVraag), Buttons::YesNo) != Answer::Yes)
        return false;
    BusyCursor bezig(o.kern.ui);
    // Each member has his own transaction: one that fails is reported and the rest still go on,
    // and those already cancelled stay so. The result is true even then, as it only tells that the
    // user agreed.
    for (int lid : lidnummers) {
        const OpzegUitkomst u = ZegLidmaatschapOp(o, lid, o.kern.vandaag);
        // Added to what was asked for before, so a member who needs no recalculation does not wipe
        // out an earlier request.
        herberekening.intern = herberekening.intern || !u.competities.empty();
        herberekening.extern_ = herberekening.extern_ || u.externHerberekenen;
    }
    return true;
}

void SluitLedenlijst(const LedenOmgeving& o, Diensten& d, Herberekening& herberekening)
{
    const int n = o.jaar.AantalGroepen;
    auto& groepen = o.competities.Gegevens;
    // A highest value made anew has marked its competition with the start values it made.
    for (int g = 1; g <= n && std::remove_reference_t<decltype(groepen)>::inRange(g); ++g)
        if (d.TestHoogsteWaarde(g))
            herberekening.intern = true;
    if (herberekening.intern) {
        // Start values again only where members left or stopped: the other competitions keep theirs.
        for (int g = 1; g <= n && std::remove_reference_t<decltype(groepen)>::inRange(g); ++g)
            if (groepen[g].Sorteren)
                standings::BepaalStartWaarden(o.kern.db, o.kern.sel, o.competities, n, g, 0);
        // Runs after the loop, so that the marked competitions are calculated from their new start
        // values.
        d.SorterenIntern();
        // Cleared so that a second call does not repeat the work; extern_ is left as it stands for
        // the caller.
        herberekening.intern = false;
    }
}

} // namespace club::leden
