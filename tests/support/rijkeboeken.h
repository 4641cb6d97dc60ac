// The books of a season that hold every kind of row the financial document carries, for the tests that
// export them: the season's contributions and two members' contribution rows, four accounts, two day
// books (one with an account number of the bank), a member's relation and a creditor, a balanced
// document of each day book (one without a date; the member's item of the sales day book on the debtors'
// account), the relations' totals and a planned payment.
#pragma once

#include "boekenpen.h"
#include "clubbouwer.h"

#include "app/records/clubteamgeg.h"
#include "app/records/jaargeg.h"
#include "app/records/selectie.h"
#include "finance/tabellen/agenda.h"
#include "finance/tabellen/relaties.h"
#include "finance/tabellen/uitwisseling.h"
#include "members/tabellen/leden.h"

#include <gtest/gtest.h>

namespace club::test {

// An amount of whole cents.
inline db::Currency Euro(qint64 centen) { return db::Currency::fromUnits(centen * db::Currency::Scale / 100); }

// The books of the builder's season, whose settings row exists and whose members 1 and 2 are there.
inline void RijkeBoeken(ClubBouwer& b)
{
    using namespace financien;
    db::Database& db = b.db();
    const int jaar = b.jaar();
    Selectie sel;
    sel.HuidigJaar = jaar;
    TClubTeamGeg teams;
    TJaargeg j;
    ASSERT_TRUE(j.Read(db, sel, teams));
    j.KontributieSenioren = Euro(12350);
    j.KontributieSeniorenDubbellid = Euro(6000);
    j.KontributieJeugd = Euro(4500);
    j.KontributieOverigeSpelers = Euro(1);
    j.RekeningSenioren = 8000;
    j.RekeningJeugd = 8010;
    j.Valuta = 1;
    ASSERT_TRUE(j.Write(db, sel));
    VoegKontributieToe(db, 1, jaar, 0, Euro(12350));
    VoegKontributieToe(db, 2, jaar, 2, Euro(4500));
    b.rekening({1000, 0, 2, QStringLiteral("Kas"), Euro(-2500), false, 0, 0});
    b.rekening({8000, 1, 0, QStringLiteral("Contributie <senioren> & co"), {}, true, 10, 2});
    b.rekening({1300, 0, 0, QStringLiteral("Debiteuren"), {}, false, 0, 0});
    b.rekening({4400, 1, 0, QStringLiteral("Huur"), {}, false, 0, 0});
    b.dagboek({1, 1000, 2, QStringLiteral("Kasboek"), 1, 0, QString()});
    b.dagboek({2, 1300, 1, QStringLiteral("Verkoop"), 1, 0, QStringLiteral("NL00BANK0123456789")});
    b.relatie({101, 0, 1, 1, jaar, QStringLiteral("Eerste"), QStringLiteral("Jan"), QStringLiteral("van"), QStringLiteral("j@x.nl"), 0});
    b.relatie({102, 1, 0, 0, jaar, QStringLiteral("Drukkerij \u00c9\u00e9n"), QString(), QString(), QString(), 4400});
    b.boeking({1, 1, -1, 1000, QDate(jaar, 9, 2), 101, Euro(12350), {}, QStringLiteral("Contributie"), 0, 3});
    b.boeking({1, 1, 1, 8000, QDate(jaar, 9, 2), 101, {}, Euro(12350), QStringLiteral("Contributie %1").arg(jaar), 0, 0});
    b.boeking({2, 1, -1, 1300, {}, 101, {}, Euro(1), QStringLiteral("Zonder datum"), 1, 0});
    b.boeking({2, 1, 1, 8000, {}, 0, Euro(1), {}, QStringLiteral("Zonder datum"), 1, 0});
    VoegRijToe(test::Pen(db), SeizoensTabel::Boekstuk,
               {{QStringLiteral("Dagboeknummer"), 1}, {QStringLiteral("Jaar"), jaar}, {QStringLiteral("Boekstuknummer"), 1},
                {QStringLiteral("Invoerdatum"), QDate(jaar, 9, 2)}, {QStringLiteral("TotaalBedrag"), QVariant::fromValue(Euro(12350))},
                {QStringLiteral("BeginBedrag"), QVariant::fromValue(Euro(0))}, {QStringLiteral("EindBedrag"), QVariant::fromValue(Euro(12350))},
                {QStringLiteral("Valuta"), 1}, {QStringLiteral("Afschriftnummer"), 7}});
    VoegRijToe(test::Pen(db), SeizoensTabel::Boekstuk,
               {{QStringLiteral("Dagboeknummer"), 2}, {QStringLiteral("Jaar"), jaar}, {QStringLiteral("Boekstuknummer"), 1},
                {QStringLiteral("TotaalBedrag"), QVariant::fromValue(Euro(-1))}, {QStringLiteral("Valuta"), 1}});
    HerbouwRelatieTotalen(test::Pen(db, QDate(jaar, 9, 30)), jaar);
    AgendaRij a;
    a.Jaar = jaar;
    a.Volgnummer = 1;
    a.Rekeningnummer = 1000;
    a.Invoerdatum = QDate(jaar, 10, 1);
    a.Relatienummer = 102;
    a.TegenRekening = 4400;
    a.TotaalBedrag = Euro(-995);
    a.Omschrijving = QStringLiteral("Huur &#38; licht");
    a.Frequentie = 2;
    VoegBetalingToe(test::Pen(db), a);
}

} // namespace club::test
