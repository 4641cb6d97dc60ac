// Retiring or removing persons.
#include "verwijderpersoon.h"
#include "competition/participants/tabellen/ledengrp.h"

#include "competition/results/tabellen/rnduitsl.h"
#include "competition/standings/tabellen/afgelint.h"
#include "competition/pairing/tabellen/indeling.h"
#include "federation/tabellen/bordspelers.h"
#include "finance/tabellen/relaties.h"
#include "members/tabellen/bondspersonen.h"
#include "platform/db/database.h"

#include <vector>

namespace club::leden {

namespace {

// The member numbers the person ever had, of every season and kind.
const QString LedenVanPersoon = QStringLiteral("(Select LidNummer From Leden Where Spelernummer = :S)");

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

void VerwijderPersoon(db::Database& db, int Spelernummer)
{
    db::Transaction t(db);
    const db::Values s{{QStringLiteral("S"), Spelernummer}};
    const QString leden = LedenVanPersoon;
    const std::vector<int> nummers = NummersVanPersoon(db, Spelernummer);
    financien::VerwijderRelatiesVanLeden(db, nummers);
    // The person's entries in the competitions go through their owner.
    for (int lid : nummers)
        VerwijderDeelnemerRijen(db, lid);
    for (const char* tabel : {"LedenExt", "LedenFin"})
        db.exec(QStringLiteral("Delete From %1 Where Lidnummer in %2").arg(QLatin1String(tabel), leden), s);
    bond::VerwijderBondsrijenVanLeden(db, nummers);
    for (int lid : nummers) {
        standings::VerwijderStandenVanLid(db, lid);
        VerwijderAfwRondenVanLid(db, lid);
        VerwijderVerbodenVanLid(db, lid);
    }
    db.exec(QStringLiteral("Delete From Leden Where Spelernummer = :S"), s);
    db.exec(QStringLiteral("Delete From Lidmschp Where Spelernummer = :S"), s);
    db.exec(QStringLiteral("Delete From Spelers Where Spelernummer = :S"), s);
    t.commit();
}

AfvoerUitkomst VoerSpelerAf(const LedenOmgeving& o, int Spelernummer, std::optional<bool>& verwijderen)
{
    namespace bericht = tekst::Spelerlijst;
    db::Database& db = o.kern.db;
    const std::optional<db::Row> persoon = db.findRow(QStringLiteral("Spelers"), {{"Spelernummer", Spelernummer}});
    if (!persoon) {
        o.kern.ui.message(MessageKind::Information, o.Bericht(bericht::NietGevonden));
        return AfvoerUitkomst::NietGevonden;
    }
    // An empty kind is a club member, as everywhere.
    auto lidVanSoort = [&](TypeLid type) { return LidnummerVanPersoon(db, Spelernummer, o.kern.sel.HuidigJaar, type).has_value(); };
    if (lidVanSoort(TypeLid::Clublid)) {
        o.kern.ui.message(MessageKind::Error, o.Bericht(bericht::ClublidDitSeizoen));
        return AfvoerUitkomst::Clublid;
    }
    if (lidVanSoort(TypeLid::Toernooispeler)) {
        o.kern.ui.message(MessageKind::Error, o.Bericht(bericht::ToernooispelerDitSeizoen));
        return AfvoerUitkomst::Toernooispeler;
    }

    if (!HeeftGeschiedenis(db, Spelernummer)) {
        if (!verwijderen)
            verwijderen = o.kern.ui.question(
                              MessageKind::Information, o.Bericht(bericht::VerwijderVraag), Buttons::YesNo)
                == Answer::Yes;
        if (!*verwijderen)
            return AfvoerUitkomst::NietVerwijderd;
        VerwijderPersoon(db, Spelernummer);
        return AfvoerUitkomst::Verwijderd;
    }

    const bool afgevoerd = persoon->getBool(u"Afgevoerd");
    if (o.kern.ui.question(MessageKind::Information, o.Bericht(afgevoerd ? bericht::HerstelVraag : bericht::VoerAfVraag),
            Buttons::YesNo)
        != Answer::Yes)
        return AfvoerUitkomst::Ongewijzigd;
    db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", Spelernummer}}, {{"Afgevoerd", !afgevoerd}});
    return afgevoerd ? AfvoerUitkomst::Hersteld : AfvoerUitkomst::Afgevoerd;
}

std::vector<AfvoerUitkomst> VoerSpelersAf(const LedenOmgeving& o, const std::vector<int>& spelernummers)
{
    BusyCursor bezig(o.kern.ui);
    std::optional<bool> verwijderen;
    std::vector<AfvoerUitkomst> uitkomsten;
    for (int nr : spelernummers) {
        try {
            uitkomsten.push_back(VoerSpelerAf(o, nr, verwijderen));
        } catch (const db::DbError& e) {
            // The person stays as he was; the next one is handled.
            o.kern.ui.message(MessageKind::Error, e.message());
            uitkomsten.push_back(AfvoerUitkomst::Ongewijzigd);
        }
    }
    return uitkomsten;
}

} // namespace club::leden
