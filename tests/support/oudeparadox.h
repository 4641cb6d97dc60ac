// Old installations' Paradox databases, written for the tests with pxlib: a set of version 6,0 with two
// competitions and their results, and the books of version 7,4 with amounts the old program stored as
// doubles. Each writer says false when pxlib refused a table. The includer links pxlib.
#pragma once

#include "paradoxschrijver.h"

#include <QString>
#include <utility>

namespace club::test {

// An old database of version 6,0 in the folder: the general row, two competitions, their entries,
// players with a date, reasons of absence and results.
inline bool SchrijfOudeSet(const QString& map)
{
    using paradoxtabel::A, paradoxtabel::S, paradoxtabel::N, paradoxtabel::L, paradoxtabel::D, paradoxtabel::Schrijf;
    bool goed = true;
    goed &= Schrijf(map + "/Algemeen.db", {{"DatabaseVersie", A, 4}, {"Maand", S, 2}, {"Voorplaat", A, 40}},
            {{"6,0", 8, QString()}});
    goed &= Schrijf(map + "/Jaargeg.db", {{"Jaar", S, 2}, {"AantalGroepen", S, 2}}, {{2003, 2}});
    goed &= Schrijf(map + "/Groepgeg.db",
            {{"Jaar", S, 2}, {"Groep", S, 2}, {"GroepNaam", A, 40}, {"IndelenOp", S, 2}, {"Sorteren2Op", S, 2},
             {"PuntenWinst", N, 8}},
            {{2003, 1, "Interne competitie", 2, 0, 1.0}, {2003, 2, "Snelschaak", 7, 1, 2.0}});
    goed &= Schrijf(map + "/LedenGrp.db", {{"Lidnummer", S, 2}, {"Groep", S, 2}, {"Jaar", S, 2}, {"StartPunten", N, 8}},
            {{11, 1, 2003, 3.5}, {12, 1, 2003, 1.0}, {11, 2, 2003, 0.0}});
    goed &= Schrijf(map + "/Spelers.db", {{"Spelernummer", S, 2}, {"Naam", A, 25}, {"Voornaam", A, 16}, {"Geboortedatum", D, 4}},
            {{11, "Jansen", "Piet", QDate(1950, 3, 1)}, {12, QString::fromUtf8("\u00c5str\u00f6m"), "Ola", QVariant()}});
    goed &= Schrijf(map + "/AfwReden.db", {{"Jaar", S, 2}, {"Groep", S, 2}, {"RedenNr", S, 2}, {"Omschrijving", A, 25}},
            {{2003, 1, 1000, "Ziek"}, {2003, 1, 1001, "Vakantie"}});
    goed &= Schrijf(map + "/RndUitsl.db",
            {{"Lidnummer", S, 2}, {"Groep", S, 2}, {"Ronde", S, 2}, {"Jaar", S, 2}, {"LidnummerTegenstander", S, 2},
             {"Score", S, 2}, {"WedstrijdType", S, 2}, {"Afgebroken", L, 1}},
            {{11, 1, 1, 2003, -1001, 2, 1, false}, {12, 1, 1, 2003, -1000, 1, 1, true}});
    return goed;
}

// The amounts of an old database's books, as the old program wrote them: doubles, most of them a
// hair beside the amount meant. Each with the ten-thousandths the books keep.
inline const std::vector<std::pair<double, qint64>>& OudeBedragen()
{
    static const std::vector<std::pair<double, qint64>> b{
        {12.34, 123400}, {0.1, 1000}, {85.5, 855000}, {-7.05, -70500}, {1234567.89, 12345678900},
        {0.1 + 0.2, 3000}, {0.00005, 1}, {19.99, 199900}, {0.0, 0}, {-0.01, -100}};
    return b;
}

// Every table of an old database (version 7,4) that holds amounts, each amount of the list in each
// money field: the season's contributions (two of them numbers, as step 72 added them), accounts,
// day books, documents and their lines, relations (with a money field the new table lacks), their
// open items, the members' contributions and a payment agenda the old format never had.
inline bool SchrijfOudeBoeken(const QString& map)
{
    using paradoxtabel::A, paradoxtabel::S, paradoxtabel::N, paradoxtabel::L, paradoxtabel::D, paradoxtabel::I, paradoxtabel::C, paradoxtabel::Schrijf;
    bool goed = true;
    const auto& b = OudeBedragen();
    const int n = int(b.size());
    goed &= Schrijf(map + "/Algemeen.db", {{"DatabaseVersie", A, 4}}, {{"7,4"}});
    std::vector<QVariantList> jaren, rekeningen, stukken, boekingen, relaties, posten, leden, agenda;
    for (int i = 0; i < n; ++i) {
        const double x = b[size_t(i)].first;
        jaren.push_back({2003 + i, 1, x, x, x, x, x, x, x});
        rekeningen.push_back({1000 + i, 2003, QStringLiteral("Rekening %1").arg(i), x, false});
        stukken.push_back({1, 2003, i + 1, QDate(2003, 9, 1), x, x, x});
        boekingen.push_back({1, 2003, i + 1, 1, 1000 + i, x, x, QStringLiteral("Regel")});
        relaties.push_back({i + 1, QStringLiteral("Relatie %1").arg(i), x});
        posten.push_back({i + 1, 2003, QDate(2003, 10, 1), x, x});
        leden.push_back({i + 1, 2003, 1, x});
        agenda.push_back({2003, i + 1, x});
    }
    goed &= Schrijf(map + "/Jaargeg.db",
            {{"Jaar", S, 2}, {"AantalGroepen", S, 2}, {"KontributieSenioren", C, 8}, {"KontributieSeniorenSpec", C, 8},
             {"KontributieJeugd", C, 8}, {"KontributieJeugdSpec", C, 8}, {"KontributieOverigeSpelers", C, 8},
             {"KontributieSeniorenDubbel", N, 8}, {"KontributieJeugdDubbellid", N, 8}},
            jaren);
    goed &= Schrijf(map + "/Rekening.db",
            {{"Rekeningnummer", I, 4}, {"Jaar", S, 2}, {"Omschrijving", A, 40}, {"Startbedrag", C, 8}, {"CreditStandaard", L, 1}},
            rekeningen);
    goed &= Schrijf(map + "/Dagboek.db",
            {{"Dagboeknummer", S, 2}, {"Jaar", S, 2}, {"GrootboekRekening", I, 4}, {"Soort", S, 2}, {"Omschrijving", A, 40}},
            {{1, 2003, 1000, 3, "Bank"}});
    goed &= Schrijf(map + "/Boekstuk.db",
            {{"Dagboeknummer", S, 2}, {"Jaar", S, 2}, {"Boekstuknummer", S, 2}, {"Invoerdatum", D, 4},
             {"TotaalBedrag", C, 8}, {"BeginBedrag", C, 8}, {"EindBedrag", C, 8}},
            stukken);
    goed &= Schrijf(map + "/Boeking.db",
            {{"Dagboeknummer", S, 2}, {"Jaar", S, 2}, {"Boekstuknummer", S, 2}, {"Regelnummer", S, 2},
             {"Rekeningnummer", I, 4}, {"Debet", C, 8}, {"Credit", C, 8}, {"Omschrijving", A, 40}},
            boekingen);
    goed &= Schrijf(map + "/Relaties.db", {{"Relatienummer", S, 2}, {"Naam", A, 30}, {"Saldo", C, 8}}, relaties);
    goed &= Schrijf(map + "/DebCredt.db",
            {{"Relatienummer", S, 2}, {"Jaar", S, 2}, {"Invoerdatum", D, 4}, {"Debet", C, 8}, {"Credit", C, 8}}, posten);
    goed &= Schrijf(map + "/LedenFin.db", {{"Lidnummer", S, 2}, {"Jaar", S, 2}, {"SoortKontributie", S, 2}, {"Kontributie", C, 8}},
            leden);
    goed &= Schrijf(map + "/Betalingsagenda.db", {{"Jaar", S, 2}, {"Volgnummer", S, 2}, {"TotaalBedrag", C, 8}}, agenda);
    return goed;
}

} // namespace club::test
