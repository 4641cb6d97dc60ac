// Absence reasons, team/board values and cycle names.
#include "afwezigheid.h"
#include "competition/participants/tabellen/ledengrp.h"

#include <cmath>
#include <algorithm>
#include <map>

namespace club {

namespace {

const QString kAfwReden = QStringLiteral("AfwReden");

db::Values sleutel(int jaar, int groep, int nr)
{
    return {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("RedenNr"), nr}};
}

AfwRedenUitkomst Controleer(const QString& omschrijving, double punten, bool factor)
{
    if (omschrijving.trimmed().isEmpty())
        return AfwRedenUitkomst::Leeg;
    if (!std::isfinite(punten) || (factor && punten != std::floor(punten)))
        return AfwRedenUitkomst::GeenGeheel;
    return AfwRedenUitkomst::Gelukt;
}

} // namespace

std::vector<AfwReden> LeesAfwRedenen(db::Database& db, int jaar, int groep)
{
    db::Query q = db.query(QStringLiteral("SELECT RedenNr, Omschrijving, Punten FROM AfwReden "
                                          "WHERE Jaar = :jaar AND Groep = :groep AND RedenNr BETWEEN 1 AND :max "
                                          "ORDER BY RedenNr"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("groep"), groep).bind(QStringLiteral("max"), MaxRedenNr);
    std::vector<AfwReden> r;
    for (const db::Row& row : q.all())
        r.push_back({row.getInt(QStringLiteral("RedenNr")), row.getString(QStringLiteral("Omschrijving")),
                     row.getDouble(QStringLiteral("Punten"))});
    return r;
}

std::optional<int> VrijRedenNr(db::Database& db, int jaar, int groep)
{
    int verwacht = 1;
    for (const AfwReden& r : LeesAfwRedenen(db, jaar, groep)) {
        if (r.RedenNr > verwacht)
            break;
        verwacht = r.RedenNr + 1;
    }
    if (verwacht > MaxRedenNr)
        return std::nullopt;
    return verwacht;
}

bool AfwRedenInGebruik(db::Database& db, int jaar, int groep, int nr)
{
    const db::Values p{{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep},
                       {QStringLiteral("code"), nr + RedenCodeVerschil}};
    for (const char* sql : {
             "SELECT 1 FROM RndUitsl WHERE Jaar = :jaar AND Groep = :groep AND WedstrijdType = :code LIMIT 1",
             "SELECT 1 FROM Indeling WHERE Jaar = :jaar AND Groep = :groep AND WedstrijdType = :code LIMIT 1",
             "SELECT 1 FROM AfwRonden WHERE Jaar = :jaar AND Groep = :groep AND Reden = :code LIMIT 1",
         })
        if (db.scalar(QString::fromLatin1(sql), p).isValid())
            return true;
    return StandaardRedenInGebruik(db, jaar, groep, nr + RedenCodeVerschil);
}

AfwRedenUitkomst VoegAfwRedenToe(db::Database& db, int jaar, int groep, const QString& omschrijving, double punten,
                                 bool factor, int* nr)
{
    if (const auto c = Controleer(omschrijving, punten, factor); c != AfwRedenUitkomst::Gelukt)
        return c;
    const auto vrij = VrijRedenNr(db, jaar, groep);
    if (!vrij)
        return AfwRedenUitkomst::Vol;
    db::Values v = sleutel(jaar, groep, *vrij);
    v.emplace_back(QStringLiteral("Omschrijving"), omschrijving.left(OmschrijvingLengte));
    v.emplace_back(QStringLiteral("Punten"), punten);
    db.insertRow(kAfwReden, v);
    if (nr)
        *nr = *vrij;
    return AfwRedenUitkomst::Gelukt;
}

AfwRedenUitkomst WijzigAfwReden(db::Database& db, int jaar, int groep, int nr, const QString& omschrijving,
                                double punten, bool factor)
{
    if (const auto c = Controleer(omschrijving, punten, factor); c != AfwRedenUitkomst::Gelukt)
        return c;
    if (nr < 1 || nr > MaxRedenNr)
        return AfwRedenUitkomst::Onbekend;
    const int n = db.updateRows(kAfwReden, sleutel(jaar, groep, nr),
                                {{QStringLiteral("Omschrijving"), omschrijving.left(OmschrijvingLengte)},
                                 {QStringLiteral("Punten"), punten}});
    return n == 0 ? AfwRedenUitkomst::Onbekend : AfwRedenUitkomst::Gelukt;
}

AfwRedenUitkomst VerwijderAfwReden(db::Database& db, int jaar, int groep, int nr)
{
    if (nr < 1 || nr > MaxRedenNr || !db.exists(kAfwReden, sleutel(jaar, groep, nr)))
        return AfwRedenUitkomst::Onbekend;
    if (AfwRedenInGebruik(db, jaar, groep, nr))
        return AfwRedenUitkomst::InGebruik;
    db.deleteRows(kAfwReden, sleutel(jaar, groep, nr));
    return AfwRedenUitkomst::Gelukt;
}

TeamBordStand LeesTeamBordWaarden(db::Database& db, int jaar, int groep)
{
    db::Query q = db.query(QStringLiteral("SELECT RedenNr, Punten FROM AfwReden "
                                          "WHERE Jaar = :jaar AND Groep = :groep AND RedenNr > :basis"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("groep"), groep).bind(QStringLiteral("basis"), TeamBordRedenBasis);
    std::map<int, double> punten;
    for (const db::Row& row : q.all())
        punten[row.getInt(QStringLiteral("RedenNr"))] = row.getDouble(QStringLiteral("Punten"));
    TeamBordStand stand;
    stand.teams.resize(MaxTeamBordTeams);
    if (!punten.empty()) {
        const int hoogste = punten.rbegin()->first;
        stand.aantalTeams = std::min(MaxTeamBordTeams, (hoogste - TeamBordRedenBasis - 1) / MaxTeamBordBorden + 1);
    }
    for (int t = 1; t <= MaxTeamBordTeams; ++t) {
        const auto eerste = punten.find(TeamBordRedenNr(t, 1));
        if (eerste == punten.end())
            continue;
        const auto tweede = punten.find(TeamBordRedenNr(t, 2));
        stand.teams[t - 1] = TeamBordWaarde{eerste->second,
                                            tweede == punten.end() ? 0.0 : eerste->second - tweede->second};
    }
    return stand;
}

void SlaTeamBordWaardenOp(db::Database& db, int jaar, int groep, const std::vector<TeamBordWaarde>& waarden,
                          const std::vector<int>& borden, const std::function<QString(int, int)>& omschrijving)
{
    const int teams = std::min<int>(int(waarden.size()), MaxTeamBordTeams);
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM AfwReden WHERE Jaar = :jaar AND Groep = :groep AND RedenNr > :basis"),
            {{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep}, {QStringLiteral("basis"), TeamBordRedenBasis}});
    for (int team = 1; team <= teams; ++team) {
        const int aantal = std::min(team <= int(borden.size()) ? borden[team - 1] : MaxTeamBordBorden, MaxTeamBordBorden);
        double v = waarden[team - 1].eersteBord;
        for (int bord = 1; bord <= aantal; ++bord) {
            db::Values rij = sleutel(jaar, groep, TeamBordRedenNr(team, bord));
            rij.emplace_back(QStringLiteral("Omschrijving"), omschrijving(team, bord).left(OmschrijvingLengte));
            rij.emplace_back(QStringLiteral("Punten"), v);
            db.insertRow(kAfwReden, rij);
            v -= waarden[team - 1].verschil;
        }
    }
    t.commit();
}

std::vector<int> BordenPerTeam(int gekozen, int aantalTeams, const std::vector<int>& pouleVanTeam,
                               const std::vector<int>& bordenVanPoule)
{
    std::vector<int> borden(std::max(0, gekozen), MaxTeamBordBorden);
    if (gekozen != aantalTeams)
        return borden;
    for (int t = 1; t <= gekozen; ++t) {
        const int poule = t < int(pouleVanTeam.size()) ? pouleVanTeam[t] : 0;
        const int b = poule >= 1 && poule < int(bordenVanPoule.size()) ? bordenVanPoule[poule] : 0;
        borden[t - 1] = std::clamp(b, 0, MaxTeamBordBorden);
    }
    return borden;
}

QStringList LeesCyclusnamen(db::Database& db, int jaar, int groep, int aantal)
{
    QStringList namen;
    for (int i = 0; i < aantal; ++i)
        namen << QString();
    db::Query q = db.query(QStringLiteral("SELECT Cyclus, CyclusNaam FROM CyclusGeg "
                                          "WHERE Jaar = :jaar AND Groep = :groep AND Cyclus BETWEEN 1 AND :aantal"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("groep"), groep).bind(QStringLiteral("aantal"), aantal);
    for (const db::Row& row : q.all())
        namen[row.getInt(QStringLiteral("Cyclus")) - 1] = row.getString(QStringLiteral("CyclusNaam"));
    return namen;
}

QString LeesCyclusnaam(db::Database& db, int jaar, int groep, int cyclus)
{
    const auto r = db.findRow(QStringLiteral("CyclusGeg"),
                              {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Cyclus"), cyclus}});
    return r ? r->getString(QStringLiteral("CyclusNaam")) : QString();
}

void SlaCyclusnamenOp(db::Database& db, int jaar, int groep, const QStringList& namen)
{
    db::Transaction t(db);
    for (int c = 1; c <= namen.size(); ++c) {
        const db::Values k{{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Cyclus"), c}};
        const QString naam = namen[c - 1].left(60);
        if (db.updateRows(QStringLiteral("CyclusGeg"), k, {{QStringLiteral("CyclusNaam"), naam}}) == 0) {
            db::Values rij = k;
            rij.emplace_back(QStringLiteral("CyclusNaam"), naam);
            db.insertRow(QStringLiteral("CyclusGeg"), rij);
        }
    }
    t.commit();
}

} // namespace club
