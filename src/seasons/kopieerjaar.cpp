// Moving a season to another year.
#include "kopieerjaar.h"

#include "finance/tabellen/jaarovergang.h"
#include "members/tabellen/leden.h"

namespace club {

const std::vector<SeizoenTabel>& SeizoenTabellen()
{
    static const std::vector<SeizoenTabel> tabellen = [] {
        std::vector<SeizoenTabel> t;
        auto voeg = [&t](const char* tabel, const char* kolom) {
            t.push_back({QString::fromLatin1(tabel), QString::fromLatin1(kolom)});
        };
        voeg("Spelers", "BeginJaar");
        voeg("CompetitieTeams", "BeginJaar");
        for (const char* tabel : {"Groepgeg", "Leden", "Jaargeg", "Rondedat", "RndUitsl", "BrdUitsl", "Boeking",
                                  "TeamGeg", "TmUitsl", "TeamIndg", "Indeling", "ClubTeam", "Boekstuk", "LedenExt",
                                  "DebCredt", "Relaties", "LedenFin", "LedenGrp", "Dagboek", "Rekening", "Poulegeg",
                                  "Afgelint", "Afgelext", "Afgtmgeg",
                                  // A season without its cycle names, absence reasons (which its
                                  // results refer to), announced absences, forbidden pairings and
                                  // payment agenda would not be the same season.
                                  "CyclusGeg", "AfwReden", "AfwRonden", "VerbodenInd", "Betalingsagenda"})
            voeg(tabel, "Jaar");
        return t;
    }();
    return tabellen;
}

bool KopieerJaar(db::Database& db, financien::Boekenpen& pen, int JaarOud, int JaarNieuw)
{
    if (db.exists(QStringLiteral("Jaargeg"), {{QStringLiteral("Jaar"), JaarNieuw}}))
        return false;
    db::Transaction t(db);
    for (const SeizoenTabel& s : SeizoenTabellen())
        if (!financien::IsBoekentabel(s.tabel) && s.tabel != KontributieTabel())
            db.exec(QStringLiteral("UPDATE %1 SET %2 = :nieuw WHERE %2 = :oud").arg(s.tabel, s.kolom),
                    {{QStringLiteral("nieuw"), JaarNieuw}, {QStringLiteral("oud"), JaarOud}});
    // The members' contributions move through their owner.
    VerplaatsKontributies(db, JaarOud, JaarNieuw);
    // The books move through their module, and the seasons made from the moved one keep following it.
    financien::VerplaatsBoeken(pen, JaarOud, JaarNieuw);
    t.commit();
    return true;
}

} // namespace club
