// Cancelling memberships.
#include "opzeggen.h"

#include "competition/standings/competitiewaarden.h"
#include "platform/db/database.h"

namespace club::leden {

namespace {

using namespace ledenlijstbericht;


} // namespace

bool VerantwoordelijkVoorAlles(const Programma& p)
{
    const int n = p.Jaargegevens.AantalGroepen;
    if (n <= 1)
        return true;
    for (int g = 1; g <= n && decltype(p.Competitiegegevens.Gegevens)::inRange(g); ++g)
        if (!p.Competitiegegevens.Gegevens[g].VerantwoordelijkVoorGroep)
            return false;
    return true;
}

OpzegUitkomst ZegLidmaatschapOp(Programma& p, int Lidnummer, const QDate& vandaag)
{
    OpzegUitkomst u;
    db::Database& db = p.db;
    const TAlgemeen& a = p.AlgemeneGegevens;
    try {
        db::Transaction t(db);
        const std::optional<db::Row> lid = db.findRow(QStringLiteral("Leden"), {{"LidNummer", Lidnummer}});
        if (!lid) {
            p.ui.message(MessageKind::Information, p.Bericht(2, 5, 1, 0, NietGevonden));
            return u;
        }
        const int speler = lid->getInt(u"Spelernummer");
        db.updateRows(QStringLiteral("Leden"), {{"LidNummer", Lidnummer}},
                      {{"Opgezegd", true}, {"SpeeltIntern", false}, {"SpeeltExtern", false}});

        // The running period ends today; one that begins today (or later) never ran and goes.
        db::Query periodes = db.query(QStringLiteral(
            "Select Begindatum, Einddatum From Lidmschp Where Spelernummer = :S Order by Begindatum desc"));
        periodes.bind(QStringLiteral("S"), speler);
        if (periodes.next()) {
            const db::Row laatste = periodes.row();
            const QDate begin = laatste.getDate(u"Begindatum");
            if (!laatste.getDate(u"Einddatum").isValid() && begin.isValid()) {
                const db::Values sleutel{{"Spelernummer", speler}, {"Begindatum", begin}};
                if (begin >= vandaag)
                    db.deleteRows(QStringLiteral("Lidmschp"), sleutel);
                else
                    db.updateRows(QStringLiteral("Lidmschp"), sleutel, {{"Einddatum", vandaag}});
            }
        }

        // Competitions of the season.
        const int n = p.Jaargegevens.AantalGroepen;
        const db::Values lidWaarde{{"L", Lidnummer}, {"N", n}};
        const bool uitslagen = db.scalar(QStringLiteral("Select 1 From RndUitsl Where Lidnummer = :L Limit 1"),
                                         {{"L", Lidnummer}}).isValid();
        db::Query rijen = db.query(uitslagen
            ? QStringLiteral("Select Groep From LedenGrp Where LidNummer = :L and Groep between 1 and :N and Speelt <> 0")
            : QStringLiteral("Select Groep From LedenGrp Where LidNummer = :L and Groep between 1 and :N"));
        rijen.bind(QStringLiteral("L"), Lidnummer).bind(QStringLiteral("N"), n);
        for (const db::Row& r : rijen.all())
            u.competities.push_back(r.getInt(u"Groep"));
        if (uitslagen)
            db.exec(QStringLiteral("Update LedenGrp Set Speelt = 0 Where LidNummer = :L and Groep between 1 and :N"),
                    lidWaarde);
        else {
            db.exec(QStringLiteral("Delete From LedenGrp Where LidNummer = :L and Groep between 1 and :N"), lidWaarde);
            // What else of the competitions names him goes too, so that his number, once free, carries
            // nothing over to a later member: standings rows, announced absences, forbidden pairings.
            const db::Values lid{{"L", Lidnummer}};
            db.exec(QStringLiteral("Delete From Afgelint Where Lidnummer = :L"), lid);
            db.exec(QStringLiteral("Delete From AfwRonden Where Lidnummer = :L"), lid);
            db.exec(QStringLiteral("Delete From VerbodenInd Where LidNr = :L or LidNrTegenstander = :L"), lid);
        }
        u.internVerwijderd = !uitslagen;

        // The federation competition.
        if (!db.exists(QStringLiteral("BrdUitsl"), {{"LidNummer", Lidnummer}})) {
            u.externHerberekenen = db.deleteRows(QStringLiteral("LedenExt"), {{"LidNummer", Lidnummer}}) > 0;
            db.deleteRows(QStringLiteral("Afgelext"), {{"Lidnummer", Lidnummer}});
            db.deleteRows(QStringLiteral("ParPTeam"), {{"Lidnummer", Lidnummer}});
            u.externVerwijderd = true;
        }

        // The books: the member's relation of the season, unless something was booked or planned on it.
        const std::optional<db::Row> relatie =
            db.findRow(QStringLiteral("Relaties"), {{"Lidnummer", Lidnummer}, {"Jaar", p.sel.HuidigJaar}});
        if (!relatie) {
            u.financieelVerwijderd = true;
        } else {
            const int rel = relatie->getInt(u"Relatienummer");
            const bool geboekt = db.exists(QStringLiteral("Boeking"), {{"Relatienummer", rel}, {"Jaar", p.sel.HuidigJaar}})
                || db.exists(QStringLiteral("Betalingsagenda"), {{"Relatienummer", rel}});
            if (!geboekt) {
                db.deleteRows(QStringLiteral("LedenFin"), {{"Lidnummer", Lidnummer}});
                db.deleteRows(QStringLiteral("Relaties"), {{"Relatienummer", rel}});
                db.deleteRows(QStringLiteral("DebCredt"), {{"Relatienummer", rel}});
                u.financieelVerwijderd = true;
            }
        }

        const bool alleModules =
            a.Ledenregistratie && a.Internecompetitie && a.Externecompetitie && a.Financieleregistratie;
        const bool geenModules =
            !a.Ledenregistratie && !a.Internecompetitie && !a.Externecompetitie && !a.Financieleregistratie;
        const bool alles = alleModules && VerantwoordelijkVoorAlles(p);
        if (u.internVerwijderd && u.externVerwijderd && u.financieelVerwijderd && (alles || geenModules)) {
            db.deleteRows(QStringLiteral("Leden"), {{"LidNummer", Lidnummer}});
            u.lidVerwijderd = true;
        }
        t.commit();

        u.gevonden = true;
        for (int g : u.competities)
            if (decltype(p.Competitiegegevens.Gegevens)::inRange(g))
                p.Competitiegegevens.Gegevens[g].Sorteren = true;
        if (!u.internVerwijderd || !u.externVerwijderd)
            u.bericht = CompetitieBehouden;
        else if (!u.financieelVerwijderd)
            u.bericht = FinancienBehouden;
        else if (!alles)
            u.bericht = LidBehouden;
    } catch (const db::DbError& e) {
        p.ui.message(MessageKind::Error, e.message());
        return OpzegUitkomst{};
    }
    if (u.bericht)
        p.ui.message(MessageKind::Information, p.Bericht(2, 5, 1, 0, u.bericht));
    return u;
}

bool ZegLidmaatschappenOp(Programma& p, const std::vector<int>& lidnummers, Herberekening& herberekening)
{
    if (p.ui.question(MessageKind::Information, p.Bericht(2, 5, 1, 0, OpzegVraag), Buttons::YesNo) != Answer::Yes)
        return false;
    BusyCursor bezig(p.ui);
    for (int lid : lidnummers) {
        const OpzegUitkomst u = ZegLidmaatschapOp(p, lid, p.Vandaag);
        herberekening.intern = herberekening.intern || !u.competities.empty();
        herberekening.extern_ = herberekening.extern_ || u.externHerberekenen;
    }
    return true;
}

void SluitLedenlijst(Programma& p, Diensten& d, Herberekening& herberekening)
{
    const int n = p.Jaargegevens.AantalGroepen;
    auto& groepen = p.Competitiegegevens.Gegevens;
    for (int g = 1; g <= n && std::remove_reference_t<decltype(groepen)>::inRange(g); ++g)
        if (d.TestHoogsteWaarde(g)) {
            groepen[g].Sorteren = true;
            herberekening.intern = true;
        }
    if (herberekening.intern) {
        // Start values again only where members left or stopped: the other competitions keep theirs.
        for (int g = 1; g <= n && std::remove_reference_t<decltype(groepen)>::inRange(g); ++g)
            if (groepen[g].Sorteren)
                standings::BepaalStartWaarden(p.db, p.sel, p.Competitiegegevens, n, g, 0);
        d.SorterenIntern();
        herberekening.intern = false;
    }
}

} // namespace club::leden
