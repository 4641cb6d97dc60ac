// The items of the booking menu: one per day book of a season, ordered by the day books' kind.
#include "program/shell/boekingsitems.h"
#include "kerntest.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

TEST(BoekingsItems, CaptionVanEenDagboek)
{
    const struct {
        int nummer;
        const char* omschrijving;
        const char* caption;
    } gevallen[] = {
        {3, "Kas", " 3 &Kas"},
        {12, "Bank", "12 &Bank"},
        {999, "Memoriaal", "999 &Memoriaal"},
        {7, "", " 7 &"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(BoekingsCaption(g.nummer, QString::fromUtf8(g.omschrijving)), QString::fromUtf8(g.caption)) << g.nummer;
}

// The day books of the program's season, by kind and then by number; a description that starts with
// digits stays text, and another season's day books stay out.
TEST(BoekingsItems, DagboekenVanHetSeizoenOpSoort)
{
    Installatie i;
    db::Database& db = i.db();
    db.exec(QStringLiteral("Delete From Dagboek"));
    const struct {
        int nummer;
        int jaar;
        int soort;
        const char* omschrijving;
    } dagboeken[] = {
        {4, 2025, 3, "Memoriaal"}, {12, 2025, 1, "Spaarrekening"}, {2, 2025, 1, "Bank"},
        {1, 2025, 0, "Kas"},       {20, 2026, 0, "Volgend seizoen"}, {7, 2025, 2, "34 Contributies"},
    };
    for (const auto& d : dagboeken)
        db.insertRow(QStringLiteral("Dagboek"), {{QStringLiteral("Dagboeknummer"), d.nummer},
                                                 {QStringLiteral("Jaar"), d.jaar},
                                                 {QStringLiteral("Soort"), d.soort},
                                                 {QStringLiteral("Omschrijving"), QString::fromUtf8(d.omschrijving)}});

    QStringList gezien;
    i.p->sel.HuidigJaar = 2025;
    for (const BoekingsItem& item : BoekingsItems(*i.p))
        gezien << QStringLiteral("%1=%2").arg(item.Dagboeknummer).arg(item.Caption);
    EXPECT_EQ(gezien, (QStringList{QStringLiteral("1= 1 &Kas"), QStringLiteral("2= 2 &Bank"),
                                   QStringLiteral("12=12 &Spaarrekening"), QStringLiteral("7= 7 &34 Contributies"),
                                   QStringLiteral("4= 4 &Memoriaal")}));
    i.p->sel.HuidigJaar = 2026;
    EXPECT_EQ(BoekingsItems(*i.p).size(), 1u);
    i.p->sel.HuidigJaar = 2024;
    EXPECT_TRUE(BoekingsItems(*i.p).empty());
}
