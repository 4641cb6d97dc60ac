/*
 * Keeps one person's membership periods free of overlap, with the rules written once on a list
 * sorted by begin date. The database functions read the stored list, run those rules on that copy
 * and write a row only when they hold. The session does the same on lists in memory: it reads
 * every person's periods when it is made, changes its working copy and writes the persons that
 * differ in one transaction. The begin date identifies a period within a person, so no two may
 * begin on the same day.
 */
#include "lidmaatschap.h"

#include <algorithm>

namespace club {

namespace {

// Both end days belong to the period: one that ends on 30 June overlaps one that begins on 30
// June, but not one that begins on 1 July. An open period counts as running to the end of 9999.
bool Overlapt(const Periode& a, const Periode& b)
{
    const QDate eindA = a.eind.isValid() ? a.eind : QDate(9999, 12, 31);
    const QDate eindB = b.eind.isValid() ? b.eind : QDate(9999, 12, 31);
    return a.begin <= eindB && b.begin <= eindA;
}

void Sorteer(std::vector<Periode>& v)
{
    std::sort(v.begin(), v.end(), [](const Periode& a, const Periode& b) { return a.begin < b.begin; });
}

} // namespace

// ---- The rules on a person's periods --------------------------------------------------------------------

PeriodeUitkomst ToetsPeriode(const std::vector<Periode>& perioden, const Periode& p, std::optional<QDate> behalve)
{
    // A period may end on the day it begins; it then lasts one day.
    if (p.eind.isValid() && p.eind < p.begin)
        return PeriodeUitkomst::EindVoorBegin;
    for (const Periode& ander : perioden) {
        // A period being changed must not be held against its own old version, which is still in
        // the list.
        if (behalve && ander.begin == *behalve)
            continue;
        // Tested before the overlap, which such a pair would mostly give as well, so that the
        // caller gets the more precise answer.
        if (ander.begin == p.begin)
            return PeriodeUitkomst::BeginBestaat;
        if (Overlapt(ander, p))
            return PeriodeUitkomst::Overlap;
    }
    return PeriodeUitkomst::Gelukt;
}

PeriodeUitkomst VoegPeriodeToe(std::vector<Periode>& perioden, const QDate& begin)
{
    if (!perioden.empty()) {
        // back() is the latest period only while the list is sorted by begin date. This test
        // precedes the one for an open period, so a running period that began the same day gives
        // BeginsVandaag and not NogOpen.
        if (perioden.back().begin == begin)
            return PeriodeUitkomst::BeginsVandaag;
        if (!perioden.back().eind.isValid())
            return PeriodeUitkomst::NogOpen;
    }
    const Periode p{begin, QDate()};
    // The new period is open, so it also overlaps anything later. After a period from 1 January to
    // 31 December 2020, a begin in June 2020 or in 2019 is refused and 1 January 2021 is accepted.
    const PeriodeUitkomst u = ToetsPeriode(perioden, p);
    if (u != PeriodeUitkomst::Gelukt)
        return u;
    perioden.push_back(p);
    Sorteer(perioden);
    return PeriodeUitkomst::Gelukt;
}

PeriodeUitkomst WijzigPeriode(std::vector<Periode>& perioden, const QDate& oudeBegin, const Periode& p)
{
    const auto oud = std::find_if(perioden.begin(), perioden.end(), [&](const Periode& x) { return x.begin == oudeBegin; });
    if (oud == perioden.end())
        return PeriodeUitkomst::Onbekend;
    // The check comes before the assignment, so a refused change leaves the list as it was.
    const PeriodeUitkomst u = ToetsPeriode(perioden, p, oudeBegin);
    if (u != PeriodeUitkomst::Gelukt)
        return u;
    *oud = p;
    // The begin date may have moved past another period, and the rules above count on the latest
    // one standing last.
    Sorteer(perioden);
    return PeriodeUitkomst::Gelukt;
}

PeriodeUitkomst VerwijderPeriode(std::vector<Periode>& perioden, const QDate& begin)
{
    const auto weg = std::find_if(perioden.begin(), perioden.end(), [&](const Periode& x) { return x.begin == begin; });
    if (weg == perioden.end())
        return PeriodeUitkomst::Onbekend;
    perioden.erase(weg);
    return PeriodeUitkomst::Gelukt;
}

// ---- On the database ----------------------------------------------------------------------------------------

PeriodeUitkomst ToetsPeriode(db::Database& db, int speler, const Periode& p, std::optional<QDate> behalve)
{
    return ToetsPeriode(LeesPerioden(db, speler), p, behalve);
}

PeriodeUitkomst VoegPeriodeToe(db::Database& db, int speler, const QDate& begin)
{
    std::vector<Periode> v = LeesPerioden(db, speler);
    // The rules work on the copy just read; the table is touched only after they accept.
    const PeriodeUitkomst u = VoegPeriodeToe(v, begin);
    if (u == PeriodeUitkomst::Gelukt)
        VoegPeriodeRijToe(db, speler, begin);
    return u;
}

PeriodeUitkomst WijzigPeriode(db::Database& db, int speler, const QDate& oudeBegin, const Periode& p)
{
    std::vector<Periode> v = LeesPerioden(db, speler);
    const PeriodeUitkomst u = WijzigPeriode(v, oudeBegin, p);
    if (u == PeriodeUitkomst::Gelukt)
        WijzigPeriodeRij(db, speler, oudeBegin, p);
    return u;
}

PeriodeUitkomst VerwijderPeriode(db::Database& db, int speler, const QDate& begin)
{
    // Taking a period away cannot cause an overlap, so no rule is checked; a result of false means
    // that no such period was there.
    return VerwijderPeriodeRij(db, speler, begin) ? PeriodeUitkomst::Gelukt : PeriodeUitkomst::Onbekend;
}

// ---- The session of the periods dialog ----------------------------------------------------------------------

LidmaatschapSessie::LidmaatschapSessie(const LedenOmgeving& o) : kern_(o.kern)
{
    // A failed read is told here and leaves both maps empty, with gelezen_ok_ false so that
    // Opslaan refuses to write.
    try {
        gelezen_ = LeesAllePerioden(kern_.db);
        gelezen_ok_ = true;
    } catch (const db::DbError& e) {
        kern_.ui.message(MessageKind::Error, e.message());
    }
    perioden_ = gelezen_;
}

std::vector<Periode>& LidmaatschapSessie::Van(int speler)
{
    // Both maps must get the person, because the comparison in Gewijzigd includes the keys: merely
    // looking at someone without periods would otherwise count as a change.
    gelezen_.try_emplace(speler); // a person without periods: read as none
    return perioden_[speler];
}

const std::vector<Periode>& LidmaatschapSessie::Perioden(int speler)
{
    return Van(speler);
}

PeriodeUitkomst LidmaatschapSessie::VoegToe(int speler, const QDate& begin)
{
    return VoegPeriodeToe(Van(speler), begin);
}

PeriodeUitkomst LidmaatschapSessie::Wijzig(int speler, const QDate& oudeBegin, const Periode& p)
{
    return WijzigPeriode(Van(speler), oudeBegin, p);
}

PeriodeUitkomst LidmaatschapSessie::Verwijder(int speler, const QDate& begin)
{
    return VerwijderPeriode(Van(speler), begin);
}

bool LidmaatschapSessie::Gewijzigd() const
{
    return perioden_ != gelezen_;
}

bool LidmaatschapSessie::Opslaan()
{
    if (!Gewijzigd())
        return true;
    if (!gelezen_ok_)
        return false; // told when the reading failed
    try {
        db::Transaction t(kern_.db);
        for (const auto& [speler, perioden] : perioden_) {
            // Persons who were not touched are skipped. Someone whose periods were all removed
            // still has an entry, now empty, and is therefore written.
            if (perioden == gelezen_[speler])
                continue;
            VervangPerioden(kern_.db, speler, perioden);
        }
        t.commit();
    } catch (const db::DbError& e) {
        kern_.ui.message(MessageKind::Error, e.message());
        return false;
    }
    // Only after the commit does the working copy become the new starting point; after a failure
    // the changes still count as unsaved.
    gelezen_ = perioden_;
    return true;
}

void LidmaatschapSessie::Annuleer()
{
    perioden_ = gelezen_;
}

} // namespace club
