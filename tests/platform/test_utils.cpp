// The season caption, the larger and smaller of two numbers, the capital of a word and a message's value.
#include "platform/utils.h"

#include <gtest/gtest.h>

using namespace club;

TEST(Utils, MaxAndMin)
{
    const struct { int a, b, max, min; } cases[] = {
        {1, 2, 2, 1}, {2, 1, 2, 1}, {5, 5, 5, 5}, {-3, -7, -3, -7}, {0, -1, 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Max(c.a, c.b), c.max) << c.a << "," << c.b;
        EXPECT_EQ(Min(c.a, c.b), c.min) << c.a << "," << c.b;
    }
}

TEST(Utils, SeizoenTekst)
{
    const struct { int jaar, maand; const char* text; } cases[] = {
        {2019, 1, "2019"}, {2020, 1, "2020"}, {2020, 0, "2020"}, {2020, -2, "2020"},
        {999, 1, " 999"},  // right-aligned in four positions
        {2020, 8, "20/21"}, {2019, 8, "19/20"}, {2009, 8, "09/10"}, {2099, 2, "99/00"},
        {2000, 12, "00/01"}, {1999, 9, "99/00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeizoenTekst(c.jaar, c.maand), QString::fromLatin1(c.text)) << c.jaar << "/" << c.maand;
}

TEST(Utils, EersteHoofdletter)
{
    const struct { QString in, out; } cases[] = {
        {"seizoen", "Seizoen"},
        {"competitie 1", "Competitie 1"},
        {"Ronde", "Ronde"},
        {QString::fromUtf8("\u00e9cole"), QString::fromUtf8("\u00c9cole")},
        {"dEN haag", "DEN haag"}, // the rest is not touched
        {"1e ronde", "1e ronde"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EersteHoofdletter(c.in), c.out) << c.in.toStdString();
}

TEST(Utils, MetWaarde)
{
    using Z = ZonderPlaats;
    const struct { const char* bericht; const char* waarde; Z zonder; const char* uit; } cases[] = {
        {"Map %1 ontbreekt.", "C:\\club", Z::Achteraan, "Map C:\\club ontbreekt."},
        {"Map %1 ontbreekt.", "C:\\club", Z::Weglaten, "Map C:\\club ontbreekt."},
        // the lowest marker left, as QString::arg fills it; a localised marker is one too
        {"Regel %3: %2", "x", Z::Achteraan, "Regel %3: x"},
        {"Ten hoogste %L1 tekens.", "250", Z::Achteraan, "Ten hoogste 250 tekens."},
        // a text edited without its marker keeps the value, unless the value only helps one that asks
        {"Niet opgeslagen.", "disk full", Z::Achteraan, "Niet opgeslagen. disk full"},
        {"Buiten bereik.", "Rating", Z::Weglaten, "Buiten bereik."},
        {"", "disk full", Z::Achteraan, "disk full"},
        {"Niet opgeslagen.", "", Z::Achteraan, "Niet opgeslagen."},
        {"100% zeker", "x", Z::Achteraan, "100% zeker x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MetWaarde(QString::fromUtf8(c.bericht), QString::fromUtf8(c.waarde), c.zonder), QString::fromUtf8(c.uit)) << c.bericht;
}
