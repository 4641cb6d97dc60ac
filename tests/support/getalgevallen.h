// The cases every number box of the dialogs is walked through, in the program's language: what the
// user types, and the number the box stores or nothing when it refuses the text.
#pragma once

#include "app/records/selectie.h"

#include <QString>
#include <optional>
#include <vector>

namespace club::test {

struct Getalgeval {
    QString tekst;
    std::optional<double> waarde; // nothing: the box refuses it
    // The text the box shows for the stored number: with one decimal, with two, and with the
    // decimals the number needs.
    QString een, twee, nodig;
};

// The cases for a box that takes `decimalen` decimals (1 or 2), in Dutch or English. Written for
// Dutch; English swaps "," and ".".
inline std::vector<Getalgeval> Getalgevallen(int taal, int decimalen)
{
    auto t = [taal](const char* nl) {
        QString s = QString::fromUtf8(nl);
        if (taal == TaalEngels)
            for (QChar& c : s)
                c = c == QLatin1Char(',') ? QLatin1Char('.') : c == QLatin1Char('.') ? QLatin1Char(',') : c;
        return s;
    };
    const QString teVeelDecimalen = t("1,") + QString(decimalen + 1, QLatin1Char('3'));
    return {
        {t("12,50"), 12.5, t("12,5"), t("12,50"), t("12,5")},
        {t("12.50"), std::nullopt, {}, {}, {}}, // the other language's decimal separator
        {t("1.234,5"), 1234.5, t("1234,5"), t("1234,50"), t("1234,5")},
        {t("1,234.5"), std::nullopt, {}, {}, {}},
        {t("abc"), std::nullopt, {}, {}, {}},
        {t("12,5,0"), std::nullopt, {}, {}, {}}, // two separators: no part of it is a number
        {t("12.5.0"), std::nullopt, {}, {}, {}},
        {t("-0,5"), -0.5, t("-0,5"), t("-0,50"), t("-0,5")},
        {teVeelDecimalen, std::nullopt, {}, {}, {}},
        {t("10000000000000000"), std::nullopt, {}, {}, {}}, // beyond the digits a stored number keeps
        {t("9.876.543,2"), 9876543.2, t("9876543,2"), t("9876543,20"), t("9876543,2")},
        {t("7"), 7, t("7,0"), t("7,00"), t("7")},
    };
}

} // namespace club::test
