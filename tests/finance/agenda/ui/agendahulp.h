// A started program with a payment agenda to look at: the bank account of the default chart with a
// monthly and a quarterly series, a single transaction and a booking of its own.
#pragma once

#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "finance/agenda/transactie.h"
#include "finance/agenda/ui/agendaui.h"

namespace club::test {

inline constexpr qint64 AgendaBank = 1100;
inline constexpr int AgendaBankBoek = 4;

// A date of the current season, `dagen` days after its first day.
inline QDate AgendaDatum(const Programma& p, int dagen)
{
    return agenda::SeizoenVan(p.sel.HuidigJaar, p.AlgemeneGegevens.Maand).begin.addDays(dagen);
}

inline void VulAgenda(Programma& p)
{
    agenda::AgendaOmgeving o = agenda::AgendaVan(p);
    auto plan = [&](int dag, const char* bedrag, financien::DebetCredit kant, agenda::Frequentie f, const char* wat) {
        agenda::TransactieSessie s = agenda::TransactieSessie::Nieuw(o, AgendaBank);
        s.invoer.datum = FormatDate(AgendaDatum(p, dag), p.Formaatinstellingen);
        s.invoer.bedrag = QString::fromLatin1(bedrag);
        s.invoer.omschrijving = QString::fromUtf8(wat);
        s.invoer.kant = kant;
        s.invoer.frequentie = f;
        s.VoegToe();
    };
    const bool komma = p.Formaatinstellingen.DecimalSeparator == QLatin1Char(',');
    plan(14, komma ? "450,00" : "450.00", financien::DebetCredit::Credit, agenda::Frequentie::Maandelijks, "Zaalhuur");
    plan(30, "1200", financien::DebetCredit::Debet, agenda::Frequentie::Kwartaal, "Contributies");
    plan(100, "2500", financien::DebetCredit::Credit, agenda::Frequentie::Eenmalig, "Nieuwe klokken");
    ClubBouwer club(p.db, p.sel.HuidigJaar);
    financien::Boekingsregel b;
    b.Dagboeknummer = AgendaBankBoek;
    b.Boekstuknummer = 1;
    b.Regelnummer = financien::TegenRegel;
    b.Rekeningnummer = AgendaBank;
    b.Invoerdatum = AgendaDatum(p, 5);
    b.Debet = db::Currency::fromWhole(800);
    b.Omschrijving = QStringLiteral("Subsidie gemeente");
    club.boeking(b);
}

// A bank statement of two lines on day 20 of the season: 120.00 in from the member Anna Bos (member
// 901, relation 901) on the debtors' account 1200, and 300.00 out to the creditor Dijkstra (relation
// 902) on the creditors' account 1600.
inline void VulAfschrift(Programma& p)
{
    using namespace financien;
    ClubBouwer club(p.db, p.sel.HuidigJaar);
    club.speler(901, QStringLiteral("Anna"), QStringLiteral("Bos"), {.lidnr = 901, .soortLid = 1});
    club.relatie({.Relatienummer = 901, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = 901});
    club.relatie({.Relatienummer = 902, .SoortRelatie = int(SoortRelatie::Crediteur), .Naam = QStringLiteral("Dijkstra")});
    const QDate dag = AgendaDatum(p, 20);
    const auto regel = [&](int nr, qint64 rekening, int relatie, qint64 debet, qint64 credit, const char* wat) {
        Boekingsregel b;
        b.Dagboeknummer = AgendaBankBoek;
        b.Boekstuknummer = 2;
        b.Regelnummer = nr;
        b.Rekeningnummer = rekening;
        b.Invoerdatum = dag;
        b.Relatienummer = relatie;
        b.Debet = db::Currency::fromWhole(debet);
        b.Credit = db::Currency::fromWhole(credit);
        b.Omschrijving = QString::fromUtf8(wat);
        b.SoortBoeking = int(relatie == 0 ? SoortBoeking::Standaard : relatie == 901 ? SoortBoeking::BetalingVanDebiteur : SoortBoeking::BetalingAanCrediteur);
        club.boeking(b);
    };
    regel(TegenRegel, AgendaBank, 0, 0, 180, "Afschrift 2");
    regel(1, 1200, 901, 0, 120, "Contributie Anna Bos");
    regel(2, 1600, 902, 300, 0, "Nieuwe klokken");
}

} // namespace club::test
