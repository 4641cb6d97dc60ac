/*
 * Turns persons into tournament players and takes them out again, directly on the database tables.
 * Adding and removing share one path: check or ask first, then write everything in one
 * transaction, with a TeSorteren made before it that is told through Opgeslagen only once the
 * commit is done. Both report refusals and database errors as messages and answer with a result
 * struct. NaToernooiInschrijvingen, which settles the entries after the participant editors,
 * catches nothing and leaves a database error to its caller.
 */
#include "toernooispelers.h"

#include "competition/participants/deelnemers.h"
#include "competition/pairing/tabellen/indeling.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/standings/tabellen/afgelint.h"
#include "members/tabellen/nummering.h"
#include "members/spelerbewerken.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/spelers.h"

#include <algorithm>

namespace club::toernooien {

namespace {

bool Bevat(const std::vector<int>& v, int x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

} // namespace

std::vector<int> OpenToernooien(const ToernooiOmgeving& o)
{
    std::vector<int> v;
    // Competition numbers start at 1 and index Gegevens directly. With three competitions of which
    // 1 and 3 are open tournaments, the result is {1, 3}.
    for (int g = 1; g <= o.AantalGroepen(); ++g)
        if (IsOpenToernooi(o.competities.Gegevens[g]))
            v.push_back(g);
    return v;
}

std::vector<Kandidaat> KandidaatToernooiSpelers(ToernooiOmgeving& o, Leeftijdsfilter filter)
{
    LedenOmgeving lo = o.Leden();
    return club::KandidaatToernooiSpelers(lo, filter);
}

ToernooiSpelersUitkomst VoegToernooiSpelersToe(ToernooiOmgeving& o, const ToernooiSpelersInvoer& in)
{
    ToernooiSpelersUitkomst u;
    const int jaar = o.kern.sel.HuidigJaar;
    if (in.personen.empty()) {
        o.kern.ui.message(MessageKind::Error, o.kern.Bericht(toevoegbericht::GeenPersoon));
        return u;
    }
    const std::vector<int> open = OpenToernooien(o);
    if (open.empty()) {
        o.kern.ui.message(MessageKind::Error, o.kern.Bericht(toevoegbericht::GeenToernooi));
        return u;
    }
    // The whole list is checked before the first write, so one unsuitable person refuses all of
    // them.
    for (int p : in.personen) {
        if (!ZoekPersoon(o.kern.db, p)) {
            o.kern.ui.message(MessageKind::Error, o.kern.Bericht(toevoegbericht::PersoonOntbreekt) + QStringLiteral(" %1").arg(p));
            return u;
        }
        if (PersoonHeeftLidRij(o.kern.db, p, jaar)) {
            o.kern.ui.message(MessageKind::Error, o.kern.Bericht(toevoegbericht::AlInSeizoen) + QStringLiteral(" %1").arg(p));
            return u;
        }
    }
    // The competitions each new player is entered in: the season's only one, else the ticked open
    // tournaments.
    std::vector<int> competities;
    // With one competition `open` can only be {1} here, as an empty list was refused above. With
    // more, a ticked number that is not open is dropped silently: open {1, 3} and ticked {2, 3}
    // give {3}. Without SpeeltIntern the list stays empty and the player gets a member row only.
    if (o.AantalGroepen() <= 1)
        competities = open;
    else if (in.SpeeltIntern)
        for (int g : in.competities)
            if (Bevat(open, g))
                competities.push_back(g);

    LedenOmgeving lo = o.Leden();
    try {
        TeSorteren sorteren(o.kern.db, o.kern.sel, o.competities, o.AantalGroepen());
        db::Transaction t(o.kern.db);
        // The list is handled from its last row up, as the dialog shows them.
        for (auto p = in.personen.rbegin(); p != in.personen.rend(); ++p) {
            const std::optional<ToegekendLidnummer> nr = NieuwToernooinummer(o.kern.db);
            if (!nr) {
                o.kern.ui.message(MessageKind::Error, o.kern.Bericht(toevoegbericht::NummersOp)
                                                      + QStringLiteral(" (%1 - %2)").arg(EersteToernooiNummer).arg(LaatsteToernooiNummer));
                // A fresh result instead of `u`, which may already hold numbers and entries of
                // persons handled earlier in the loop; their rows are rolled back too.
                return ToernooiSpelersUitkomst{}; // the transaction is undone
            }
            LidRij rij;
            rij.Spelernummer = *p;
            rij.Jaar = jaar;
            rij.TypeLid = TypeLid::Toernooispeler;
            // With a single competition the player is entered even when SpeeltIntern was not asked
            // for, so the member row must then say that he plays internally.
            rij.SpeeltIntern = in.SpeeltIntern || !competities.empty();
            rij.Teamnummer = 0;
            VoegLidToe(o.kern.db, *nr, rij);
            ZetSoort2Lid(o.kern.db, *nr, Soort2Lid::Hoofdlid);
            const std::optional<db::Row> persoon = ZoekPersoon(o.kern.db, *p);
            // A missing person row counts as rating 0, and a negative rating is raised to 0 below:
            // -5 becomes 0, 1650 stays 1650.
            const int bondsRating = persoon ? persoon->getInt(u"BondsRating") : 0;
            for (int g : competities)
                if (VoegDeelnemerToe(lo, sorteren, *nr, g, std::max(0, bondsRating)))
                    u.inschrijvingen.push_back({*nr, g});
            // Inserting at the front undoes the backward walk: persons A, B, C are handled as C,
            // B, A, yet their numbers come out as A, B, C. The entries are appended instead, so
            // those of C come first.
            u.nummers.insert(u.nummers.begin(), *nr);
        }
        t.commit();
        sorteren.Opgeslagen();
    } catch (const db::DbError& e) {
        o.kern.ui.message(MessageKind::Error, e.message());
        return ToernooiSpelersUitkomst{};
    }
    u.gelukt = true;
    return u;
}

void NaToernooiInschrijvingen(ToernooiOmgeving& o, int lid, const std::vector<std::pair<Inschrijving, bool>>& afloop)
{
    if (afloop.empty())
        return;
    TeSorteren sorteren(o.kern.db, o.kern.sel, o.competities, o.AantalGroepen());
    db::Transaction t(o.kern.db);
    LedenOmgeving lo = o.Leden();
    for (const auto& [i, geannuleerd] : afloop)
        NaDeelnemerEditor(lo, sorteren, i, geannuleerd);
    // This has to follow the loop and stay in the same transaction: a cancelled entry keeps its
    // row, and only after NaDeelnemerEditor does it no longer count as playing.
    if (DeelnemerGroepen(o.kern.db, lid, o.AantalGroepen(), true).empty())
        ZetSpeeltIntern(o.kern.db, lid, false);
    t.commit();
    sorteren.Opgeslagen();
}

VerwijderUitkomst VerwijderToernooiSpelers(ToernooiOmgeving& o, const std::vector<int>& leden)
{
    VerwijderUitkomst u;
    std::vector<int> weg;
    for (int lid : leden) {
        const std::optional<db::Row> rij = ZoekLidRij(o.kern.db, lid);
        // Unknown numbers and members of another type are passed over without a message and end up
        // in neither result list, so a club member cannot be removed this way.
        if (!rij || AlsTypeLid(rij->getInt(u"TypeLid")) != TypeLid::Toernooispeler)
            continue;
        if (LidHeeftUitslagen(o.kern.db, lid)) {
            QString naam;
            // The name serves the message only. Without a person row it stays empty and the player
            // is kept all the same.
            if (const std::optional<db::Row> s = ZoekPersoon(o.kern.db, rij->getInt(u"Spelernummer")))
                naam = VolledigeNaam(s->getString(u"Voornaam"), s->getString(u"Voorvoegsel"), s->getString(u"Naam"));
            o.kern.ui.message(MessageKind::Information, o.kern.Bericht(lijstbericht::HeeftUitslagen) + QLatin1Char(' ') + naam);
            u.behouden.push_back(lid);
            continue;
        }
        weg.push_back(lid);
    }
    if (weg.empty())
        return u;
    if (o.kern.ui.question(MessageKind::Information, o.kern.Bericht(lijstbericht::VerwijderVraag), Buttons::YesNo)
        != Answer::Yes) {
        // `behouden` is already filled at this point, so a No still tells the caller who had
        // results.
        u.nee = true;
        return u;
    }
    try {
        TeSorteren sorteren(o.kern.db, o.kern.sel, o.competities, o.AantalGroepen());
        db::Transaction t(o.kern.db);
        for (int lid : weg) {
            // The competitions are read and marked before the participant rows go, because
            // afterwards nothing would show which ones he was in.
            for (int g : DeelnemerGroepen(o.kern.db, lid, o.AantalGroepen(), false))
                sorteren.Markeer(g);
            VerwijderDeelnemerRijen(o.kern.db, lid);
            // What else of the competitions names him goes too, so that his number, once free, carries
            // nothing over to a later tournament player.
            standings::VerwijderStandenVanLid(o.kern.db, lid);
            VerwijderAfwRondenVanLid(o.kern.db, lid);
            VerwijderVerbodenVanLid(o.kern.db, lid);
            VerwijderLidRij(o.kern.db, lid);
        }
        t.commit();
        sorteren.Opgeslagen();
    } catch (const db::DbError& e) {
        o.kern.ui.message(MessageKind::Error, e.message());
        return u;
    }
    // Filled only after the commit: after a database error the caller finds `verwijderd` empty and
    // `nee` false.
    u.verwijderd = weg;
    return u;
}

} // namespace club::toernooien
