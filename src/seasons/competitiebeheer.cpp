// Adding, deleting and choosing the competitions of a season.
#include "competitiebeheer.h"
#include "competition/standings/tabellen/afgelint.h"
#include "competition/participants/tabellen/ledengrp.h"

#include <algorithm>

namespace club {

namespace {

const QString kJaar = QStringLiteral("Jaar");
const QString kGroep = QStringLiteral("Groep");

} // namespace

// Built on the first call and shared afterwards. VerwijderCompetitie puts each name straight into
// its SQL, so an entry has to be the plain name of a table with the columns Jaar and Groep. A
// table with rows per competition that is not listed here would keep its old numbers after a
// deletion, and its rows would then belong to another competition.
const QStringList& CompetitieTabellen()
{
    static const QStringList tabellen{
        QStringLiteral("Groepgeg"), QStringLiteral("LedenGrp"),  QStringLiteral("RndUitsl"),
        QStringLiteral("Indeling"), QStringLiteral("Afgelint"),  QStringLiteral("AfwReden"),
        QStringLiteral("Rondedat"), QStringLiteral("CyclusGeg"), QStringLiteral("AfwRonden"),
        QStringLiteral("VerbodenInd"),
    };
    return tabellen;
}

QString StandaardCompetitieNaam(const QString& woord, int n)
{
    // "Competitie" and 3 give "Competitie 3"; the cut at 60 is the same limit BeoordeelCompetitie
    // puts on a typed name.
    return (woord + QLatin1Char(' ') + QString::number(n)).left(60);
}

bool SpelersOvernemenAanbieden(const TGroepgegRij& nieuw, const TGroepgegRij& model)
{
    // Only the points system of the new competition counts here; that of the model is not looked
    // at.
    if (nieuw.PuntenSysteem != int(PuntenSysteem::Zwitsers))
        return true;
    return nieuw.AantalBordenPerpartij <= 1 && model.AantalBordenPerpartij <= 1;
}

CompetitieToevoegen VoegCompetitieToe(db::Database& db, Selectie& sel, TJaargeg& jaar, TCompetitiegeg& comps,
                                      const NieuweCompetitie& n)
{
    const int aantal = jaar.AantalGroepen;
    // Tested before the model, so a full season answers Vol whatever model was asked for.
    if (aantal >= TCompetitiegeg::MaxGroepen)
        return CompetitieToevoegen::Vol;
    // A season without competitions has no valid model either: with aantal 0 every number is
    // refused.
    if (n.model < 1 || n.model > aantal)
        return CompetitieToevoegen::OngeldigModel;
    const int nr = aantal + 1;

    // The records change only once the rows are in: copies take the changes first.
    TCompetitiegeg nieuweComps = comps;
    TJaargeg nieuwJaar = jaar;
    Selectie nieuweSel = sel;

    // A copy by value: every setting not assigned below is inherited, and the model's own record
    // stays untouched.
    TGroepgegRij rij = comps.Gegevens[n.model];
    rij.CompetitieNaam = n.naam.isEmpty() ? StandaardCompetitieNaam(QStringLiteral("Competitie"), nr) : n.naam.left(60);
    rij.VerantwoordelijkVoorGroep = n.verantwoordelijk;
    rij.LaatstIngevoerdeRonde = 0;
    rij.LaatstIngedeeldeRonde = 0;
    rij.LaatsteRondeNaarKNSB = 0;
    rij.Soortcompetitie = int(n.soort);
    rij.Sorteren = true;
    if (rij.AantalBordenPerpartij < 1)
        rij.AantalBordenPerpartij = 1;
    nieuweComps.Gegevens[nr] = rij;
    nieuwJaar.AantalGroepen = nr;

    db::Transaction t(db);
    // The first nr is the new number of competitions, the second the competition whose row is
    // written.
    nieuweComps.Write(db, nieuweSel, nr, nr);
    if (n.spelersOvernemen) {
        for (const int lid : KopieerDeelnemers(db, sel.HuidigJaar, n.model, nr)) {
            const auto stand = standings::ZoekStandRij(db, lid, n.model, sel.HuidigJaar);
            // A player without a standings row in the model still takes part in the new
            // competition, only without a standing to start from.
            if (!stand)
                continue;
            standings::OvergenomenStand over;
            over.Lidnummer = lid;
            over.Groep = nr;
            over.Jaar = sel.HuidigJaar;
            over.Percentage = stand->Percentage;
            over.WaardePunten = stand->WaardePunten;
            over.RangNummerIntern = stand->RangNummerIntern;
            over.RatingRangNummer = stand->RatingRangNummer;
            // Both RangNummerIntern and RangNummerIndelen start from the model's RangNummerIntern.
            over.RangNummerIndelen = stand->RangNummerIntern;
            standings::ZetOvergenomenStand(db, over);
        }
    }
    // Written in the same transaction as the rows, so the stored count and the competitions it
    // counts cannot get out of step.
    nieuwJaar.Write(db, nieuweSel);
    t.commit();

    // Only after the commit: an exception from any statement above leaves the caller's three
    // records as they were.
    comps = std::move(nieuweComps);
    jaar = nieuwJaar;
    sel = nieuweSel;
    return CompetitieToevoegen::Toegevoegd;
}

CompetitieVerwijderen VerwijderCompetitie(db::Database& db, Selectie& sel, TJaargeg& jaar, TCompetitiegeg& comps,
                                          int comp)
{
    const int aantal = jaar.AantalGroepen;
    // The upper limit on aantal guards the shift below, which reads Gegevens up to index aantal.
    if (comp < 1 || comp > aantal || aantal > TCompetitiegeg::MaxGroepen)
        return CompetitieVerwijderen::OngeldigNummer;
    if (aantal <= 1)
        return CompetitieVerwijderen::LaatsteCompetitie;

    TCompetitiegeg nieuweComps = comps;
    // With four competitions and comp 2, record 3 moves to 2 and 4 to 3; slot 4 is then emptied.
    // Deleting the last one moves nothing.
    for (int i = comp; i < aantal; ++i)
        nieuweComps.Gegevens[i] = comps.Gegevens[i + 1];
    nieuweComps.Gegevens[aantal] = TGroepgegRij{};
    TJaargeg nieuwJaar = jaar;
    Selectie nieuweSel = sel;
    nieuwJaar.AantalGroepen = aantal - 1;
    // The default and the current competition stay the competition they were: a later one moves
    // down with its number; the deleted one gives way to the one now under its number.
    const auto volg = [comp, &nieuwJaar](int groep) {
        // With four competitions and comp 2, 4 becomes 3 and 2 stays 2, now the former 3. With
        // comp 4, 4 is brought back to 3. This relies on AantalGroepen having been lowered
        // already, and on at least one competition remaining, or the bounds of the clamp would
        // cross.
        return std::clamp(groep > comp ? groep - 1 : groep, 1, nieuwJaar.AantalGroepen);
    };
    nieuwJaar.StandaardGroep = volg(nieuwJaar.StandaardGroep);
    nieuweSel.HuidigeGroep = volg(sel.HuidigeGroep);
    // A current competition that only changed its number keeps its round. Where another one takes
    // its place the old round says nothing about it, so its own last entered round is taken from
    // the shifted records.
    if (sel.HuidigeGroep == comp || sel.HuidigeGroep < 1 || sel.HuidigeGroep > aantal)
        nieuweSel.HuidigeRonde = nieuweComps.Gegevens[nieuweSel.HuidigeGroep].LaatstIngevoerdeRonde;

    const db::Values p{{QStringLiteral("jaar"), sel.HuidigJaar}, {QStringLiteral("comp"), comp}};
    db::Transaction t(db);
    for (const QString& tabel : CompetitieTabellen()) {
        // The deletion comes first, so that the number comp is free before the next competition
        // moves into it. The table name is filled in with arg because SQL parameters can stand for
        // values only, not for names.
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Jaar = :jaar AND Groep = :comp").arg(tabel), p);
        // Through negative numbers, so that no moved row meets a row still waiting to move
        // under a unique key.
        db.exec(QStringLiteral("UPDATE %1 SET Groep = 1 - Groep WHERE Jaar = :jaar AND Groep > :comp").arg(tabel), p);
        // With comp 2, Groep 4 first became 1 - 4 = -3 and now becomes 3. Moved rows had a Groep
        // of at least 2, so they are all below zero and this condition finds them. It has no
        // :comp, hence its own list of values.
        db.exec(QStringLiteral("UPDATE %1 SET Groep = -Groep WHERE Jaar = :jaar AND Groep < 0").arg(tabel),
                {{QStringLiteral("jaar"), sel.HuidigJaar}});
    }
    nieuwJaar.Write(db, nieuweSel);
    t.commit();

    comps = std::move(nieuweComps);
    jaar = nieuwJaar;
    sel = nieuweSel;
    return CompetitieVerwijderen::Verwijderd;
}

bool ZetStandaardGroep(const SeizoenOmgeving& o, int groep)
{
    return ZetStandaardGroep(o.kern.db, o.kern.sel, o.jaar, groep);
}

bool ZetStandaardGroep(db::Database& db, const Selectie& sel, TJaargeg& jaar, int groep)
{
    if (groep < 1 || groep > jaar.AantalGroepen)
        return false;
    // Choosing the present default again succeeds without a write.
    if (groep == jaar.StandaardGroep)
        return true;
    // The copy is written first; if that throws, jaar keeps the old default.
    TJaargeg nieuw = jaar;
    nieuw.StandaardGroep = groep;
    nieuw.Write(db, sel);
    jaar = nieuw;
    return true;
}

QStringList CompetitieRegels(const TCompetitiegeg& comps, int aantal)
{
    QStringList regels;
    // Competitions are numbered from 1, so index 0 is passed over, and a count above MaxGroepen
    // does not read past the records.
    for (int i = 1; i <= std::min(aantal, TCompetitiegeg::MaxGroepen); ++i)
        regels << QString::number(i).leftJustified(6, QLatin1Char(' ')) + comps.Gegevens[i].CompetitieNaam;
    return regels;
}

int CompetitieUitRegel(const QString& regel)
{
    bool ok = false;
    // Four places lie within the six that CompetitieRegels pads, so the name never gets into the
    // number: "12", four blanks and a name give 12. An empty or other text fails to convert and
    // gives 0, which is no competition's number.
    const int n = regel.left(4).trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace club
