// Number and date conversions: Delphi's rounding and text forms, with either decimal separator.
#include "platform/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace club;

namespace {

// Checks how numbers, dates and times turn into text and back, mostly through tables of inputs
// with the results expected. The expected number texts are written in one separator style, and
// swapped() derives the other, so a single table covers both dot() and comma(). Parsing tests
// start from a marker value in the output variable, and some tests feed written text back in to
// show that both directions agree. Date parsing gets a fixed today, which keeps results that
// depend on the current year independent of the clock.
FormatSettings dot()
{
    FormatSettings fs;
    fs.DecimalSeparator = QLatin1Char('.');
    fs.ThousandSeparator = QLatin1Char(',');
    return fs;
}

// Sets the two number separators and leaves the other fields at their defaults, just as dot()
// does; the date tests rely on those defaults for the day-month-year form.
FormatSettings comma()
{
    FormatSettings fs;
    fs.DecimalSeparator = QLatin1Char(',');
    fs.ThousandSeparator = QLatin1Char('.');
    return fs;
}

// The same text in the comma settings: "." and "," swapped.
QString swapped(const QString& s)
{
    QString r = s;
    // Both exchanges happen in one pass, so "1,234.5" becomes "1.234,5". Replacing one sign
    // throughout and then the other would leave a single kind of separator.
    for (QChar& c : r)
        c = c == QLatin1Char('.') ? QLatin1Char(',') : c == QLatin1Char(',') ? QLatin1Char('.') : c;
    return r;
}

} // namespace

TEST(FormatRounding, RoundHalfEvenTakesHalvesToTheEvenNeighbour)
{
    // Adding a half and cutting off would turn 2.5 into 3; here it must give 2, while 3.5 gives 4.
    // The values beside 2.5 are its nearest doubles, so no tolerance around the half is allowed.
    // Values beyond the range of qint64 stop at its limits, since converting them directly is
    // undefined in C++.
    const struct { double in; qint64 out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {-3.5, -4},
        {2.4999999999999996, 2}, {2.5000000000000004, 3}, {-2.6, -3}, {7.0, 7},
        {4503599627370495.5, 4503599627370496}, // 2^52 - 0.5: odd below, so up
        {1e300, std::numeric_limits<qint64>::max()}, {-1e300, std::numeric_limits<qint64>::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(FormatRounding, RoundTo15SignificantMatchesTheTextFloatToStrWrites)
{
    // 0.1 + 0.2 is stored as 0.30000000000000004, and fifteen digits bring it back to 0.3. With 18
    // integer digits the last three become zeros: 123456789012345678 ends in 346000.
    const struct { double in; double out; } cases[] = {
        {0.1 + 0.2, 0.3},
        {1.0 / 3.0, 0.333333333333333},
        {2.0000000000000004, 2.0},
        {123456789012345678.0, 123456789012346000.0},
        {100000000000002.5, 100000000000003.0},   // an exact half goes away from zero, as text rounds
        {-100000000000002.5, -100000000000003.0},
        {1e-20 / 3.0, 3.33333333333333e-21},
        {0.0, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundTo15Significant(c.in), c.out) << c.in;
    // Reading back what FloatToStr wrote gives the same value.
    for (double v : {0.1 + 0.2, 1.0 / 7.0, -98765.43210987654, 6.02214076e23}) {
        double back = 0.0;
        ASSERT_TRUE(TryStrToFloat(FloatToStr(v, comma()), comma(), back));
        // Exact comparison is right here: both sides are the double nearest to the same 15-digit
        // decimal.
        EXPECT_EQ(back, RoundTo15Significant(v)) << v;
    }
}

TEST(FormatFloat, FixedAndNumberRoundHalfUpInTheDecimalDigits)
{
    // A value is rounded once, at the coarser of the two limits, precision or decimals. 1.005 is
    // stored slightly below the half and gives "1.00"; rounding to 15 digits first would make it
    // 1.005 exactly and then "1.01". Where precision is the coarser limit, zeros fill the
    // remaining decimals. The count of integer digits is taken after rounding, so 99999.5 becomes
    // 100000, six digits against a precision of 5, and takes the exponent form.
    const struct { double value; FloatFormat format; int precision; int digits; const char* text; } cases[] = {
        {1234.5678, FloatFormat::Fixed, 15, 2, "1234.57"},
        {0.125, FloatFormat::Fixed, 15, 2, "0.13"},   // exact half: away from zero
        {2.5, FloatFormat::Fixed, 15, 0, "3"},
        {-2.5, FloatFormat::Fixed, 15, 0, "-3"},
        {1.005, FloatFormat::Fixed, 15, 2, "1.00"},   // stored just below the half
        {0.05, FloatFormat::Fixed, 15, 1, "0.1"},     // stored just above the half
        {-0.001, FloatFormat::Fixed, 15, 2, "0.00"},  // rounds to zero: no minus sign
        {-0.006, FloatFormat::Fixed, 15, 2, "-0.01"},
        {0.0, FloatFormat::Fixed, 15, 2, "0.00"},
        {0.5, FloatFormat::Fixed, 3, 1, "0.5"},
        {0.0625, FloatFormat::Fixed, 15, 3, "0.063"},
        {1.23456, FloatFormat::Fixed, 3, 4, "1.2300"}, // precision cuts before the decimals do
        {12.5, FloatFormat::Fixed, 3, 1, "12.5"},
        // More integer digits than the precision: exponent form with `digits` exponent digits.
        {1234567.891, FloatFormat::Fixed, 4, 2, "1.235E06"},
        {123456.0, FloatFormat::Fixed, 5, 0, "1.2346E5"},
        {99999.5, FloatFormat::Fixed, 5, 0, "1E5"},    // the carry adds an integer digit
        {99999.4, FloatFormat::Fixed, 5, 0, "99999"},
        {1234567.891, FloatFormat::Number, 15, 2, "1,234,567.89"},
        {-1234.5, FloatFormat::Number, 15, 0, "-1,235"},
        {999.999, FloatFormat::Number, 15, 2, "1,000.00"},
        {123.4, FloatFormat::Number, 15, 1, "123.4"},
        {100000.0, FloatFormat::Number, 15, 0, "100,000"},
        // Whole numbers, halves and quarters up to where their digits stop being exact, and just past it.
        {9007199254740991.0, FloatFormat::Fixed, 18, 0, "9007199254740991"},
        {9007199254740992.0, FloatFormat::Fixed, 18, 0, "9007199254740992"},
        {2251799813685248.5, FloatFormat::Fixed, 18, 1, "2251799813685248.5"},
        {10000000000000002.0, FloatFormat::Number, 18, 0, "10,000,000,000,000,002"},
        {99999999999999984.0, FloatFormat::Fixed, 18, 0, "99999999999999984"},
        {1e17, FloatFormat::Fixed, 18, 0, "100000000000000000"},
        {0.5625, FloatFormat::Fixed, 15, 3, "0.563"},
        {-0.0625, FloatFormat::Fixed, 15, 1, "-0.1"},
        {0.03125, FloatFormat::Fixed, 15, 4, "0.0313"},
        {1048576.25, FloatFormat::Number, 15, 1, "1,048,576.3"},
    };
    for (const auto& c : cases) {
        const QString expected = QString::fromLatin1(c.text);
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits, dot()), expected) << c.value;
        // The comma run must differ in separators only: "1,234,567.89" becomes "1.234.567,89", and
        // the decimal sign in an exponent form changes too.
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits, comma()), swapped(expected)) << c.value;
    }
}

TEST(FormatFloat, GeneralIsTheShortestTextOrTheExponentForm)
{
    // The exponent form starts when the integer digits outnumber the precision: 999999999999999
    // has 15 and stays plain, 1e15 has 16 and becomes "1E15". On the small side 0.0001 is still
    // plain and 0.00001 is not. The digits column sets the least number of exponent digits, so 2
    // gives "1E-05".
    const struct { double value; int precision; int digits; const char* text; } cases[] = {
        {0.1, 15, 0, "0.1"},
        {-2.5, 15, 0, "-2.5"},
        {100.0, 15, 0, "100"},
        {1.0 / 3.0, 15, 0, "0.333333333333333"},
        {999999999999999.0, 15, 0, "999999999999999"},
        {1e15, 15, 0, "1E15"},
        {1e20, 15, 0, "1E20"},
        {123456789012345678.0, 15, 0, "1.23456789012346E17"},
        {0.0001, 15, 0, "0.0001"},
        {0.00001, 15, 0, "1E-5"},
        {1.5e-5, 15, 0, "1.5E-5"},
        {1e-5, 15, 2, "1E-05"},
        {0.0, 15, 0, "0"},
        {-0.0, 15, 0, "0"},
        {2.675, 3, 0, "2.67"},           // stored as 2.67499...
        {1234.5, 3, 0, "1.23E3"},
        {12345.0, 1, 0, "1.2E4"},        // precision is at least 2
    };
    for (const auto& c : cases) {
        const QString expected = QString::fromLatin1(c.text);
        EXPECT_EQ(FloatToStrF(c.value, FloatFormat::General, c.precision, c.digits, dot()), expected) << c.value;
        EXPECT_EQ(FloatToStrF(c.value, FloatFormat::General, c.precision, c.digits, comma()), swapped(expected))
            << c.value;
    }
    EXPECT_EQ(FloatToStr(1.5e-5, comma()), QStringLiteral("1,5E-5"));
    EXPECT_EQ(FloatToStr(0.1 + 0.2, dot()), QStringLiteral("0.3"));
    // Infinity and not-a-number have no digits, so they are written as fixed words.
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity(), dot()), QStringLiteral("INF"));
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity(), dot()), QStringLiteral("-INF"));
    EXPECT_EQ(FloatToStr(std::nan(""), dot()), QStringLiteral("NAN"));
}

TEST(FormatParse, TryStrToFloatAcceptsOnlyTheGivenDecimalSeparator)
{
    // A separator of the other style is an error and is never skipped: reading "1,5" as 15 under
    // the dot settings would be ten times too much. Blanks around the number are allowed, inside
    // it they are not. "1e999" is too large for a double and is refused instead of becoming
    // infinite.
    const struct { const char* text; bool dotSettings; bool ok; double value; } cases[] = {
        {"1.5", true, true, 1.5},
        {"1,5", false, true, 1.5},
        {"1,5", true, false, 0},
        {"1.5", false, false, 0},
        {"  -2.25  ", true, true, -2.25},
        {"+3", true, true, 3},
        {"1e3", true, true, 1000},
        {"1.5E-2", true, true, 0.015},
        {"2E+2", true, true, 200},
        {".5", true, true, 0.5},
        {"5.", true, true, 5},
        {"0.1", true, true, 0.1},
        {"1,000.5", true, false, 0}, // no thousands separators
        {"", true, false, 0},
        {"   ", true, false, 0},
        {"-", true, false, 0},
        {".", true, false, 0},
        {"1e", true, false, 0},
        {"e5", true, false, 0},
        {"1.5x", true, false, 0},
        {"1 5", true, false, 0},
        {"0x10", true, false, 0},
        {"1e999", true, false, 0},
        {"--1", true, false, 0},
    };
    for (const auto& c : cases) {
        // No row has this value, so a parser that writes to out before it fails is noticed.
        double out = -12345.0;
        const bool ok = TryStrToFloat(QString::fromLatin1(c.text), c.dotSettings ? dot() : comma(), out);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.value) << c.text;
        } else {
            EXPECT_EQ(out, -12345.0) << c.text; // left alone on failure
        }
    }
    // The default replaces the whole result as soon as the text is not a number.
    EXPECT_EQ(StrToFloatDef(u"x", 7.5, dot()), 7.5);
    EXPECT_EQ(StrToFloatDef(u"2,5", 7.5, comma()), 2.5);
}

TEST(FormatParse, IntegersAsValReadsThem)
{
    // The sign comes before the hexadecimal mark, so "-$10" is -16. The lowest value has a
    // magnitude one above the highest, so reading the digits as a positive qint64 and negating
    // afterwards would refuse it. Hexadecimal text follows the same limits: "$8000000000000000" is
    // refused and does not wrap to a negative number.
    const struct { const char* text; bool ok; qint64 value; } cases[] = {
        {"123", true, 123},
        {"  42", true, 42},
        {"-17", true, -17},
        {"+5", true, 5},
        {"007", true, 7},
        {"$1F", true, 31},
        {"$ff", true, 255},
        {"x20AC", true, 8364},
        {"X10", true, 16},
        {"0x1f", true, 31},
        {"0X10", true, 16},
        {"-$10", true, -16},
        {"  -0x10", true, -16},
        {"9223372036854775807", true, std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", true, std::numeric_limits<qint64>::min()},
        {"$7FFFFFFFFFFFFFFF", true, std::numeric_limits<qint64>::max()},
        {"", false, 0},
        {"  ", false, 0},
        {"-", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"12 ", false, 0},  // nothing may follow the digits
        {"1 2", false, 0},
        {"12a", false, 0},
        {"$G1", false, 0},
        {"\t5", false, 0},  // only blanks are skipped
        {"1.5", false, 0},
        {"- 5", false, 0},
        {"9223372036854775808", false, 0},
        {"$8000000000000000", false, 0},
        {"99999999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        qint64 out = -1;
        EXPECT_EQ(TryParseDelphiInt(QString::fromLatin1(c.text), out), c.ok) << c.text;
        // Only the result counts on failure; unlike the float test, this one does not fix what out
        // holds then.
        if (c.ok) {
            EXPECT_EQ(out, c.value) << c.text;
        }
    }

    // The same reading with the limits of int: one step past either end fails instead of being cut
    // to 32 bits. The lowest value is written as a subtraction because 2147483648 does not fit an
    // int literal.
    const struct { const char* text; bool ok; int value; } ints[] = {
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"$7FFFFFFF", true, 2147483647},  {"2147483648", false, 0},
        {"-2147483649", false, 0},        {"$80000000", false, 0},
    };
    for (const auto& c : ints) {
        int out = -1;
        EXPECT_EQ(TryStrToInt(QString::fromLatin1(c.text), out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.value) << c.text;
        }
    }
    // A valid beginning is not enough: "9x" gives the default 1, not 9.
    EXPECT_EQ(StrToIntDef(u"9x", 1), 1);
    EXPECT_EQ(StrToIntDef(u" 9", 1), 9);
}

TEST(FormatDates, DatesAndTimesInTheProgramFormat)
{
    const FormatSettings fs = dot();
    EXPECT_EQ(FormatDate(QDate(2024, 3, 5), fs), QStringLiteral("05-03-2024"));
    // The year is filled up to four digits.
    EXPECT_EQ(FormatDate(QDate(999, 12, 31), fs), QStringLiteral("31-12-0999"));
    // An invalid date gives empty text, and so does an invalid time below, so a missing value
    // shows as nothing.
    EXPECT_EQ(FormatDate(QDate(), fs), QString());
    EXPECT_EQ(FormatTime(QTime(9, 5, 7), fs), QStringLiteral("09:05:07"));
    EXPECT_EQ(FormatTime(QTime(23, 59, 0), fs), QStringLiteral("23:59:00"));
    EXPECT_EQ(FormatTime(QTime(), fs), QString());

    FormatSettings other = fs;
    // The slash in the format stands for DateSeparator, which is why the result has points. Single
    // letters write no leading zero.
    other.ShortDateFormat = QStringLiteral("d/m/yy");
    other.DateSeparator = QLatin1Char('.');
    // nn stands for the minutes. The seconds are left out, not rounded.
    other.LongTimeFormat = QStringLiteral("h:nn");
    EXPECT_EQ(FormatDate(QDate(2024, 3, 5), other), QStringLiteral("5.3.24"));
    EXPECT_EQ(FormatTime(QTime(9, 5, 7), other), QStringLiteral("9:05"));
}

TEST(FormatDates, TryStrToDateReadsDayMonthYear)
{
    const QDate today(2025, 6, 15);
    // An invalid QDate in the second column means that the text must be refused, so the table
    // needs no separate flag. Days are checked against the month and the leap year: 29 February
    // passes for 2024 and fails for 2023.
    const struct { const char* text; QDate date; } cases[] = {
        {"05-03-2024", QDate(2024, 3, 5)},
        {"5-3-2024", QDate(2024, 3, 5)},
        {" 5 - 3 - 2024 ", QDate(2024, 3, 5)},
        {"29-02-2024", QDate(2024, 2, 29)},
        {"5-3", QDate(2025, 3, 5)},        // this year
        {"1-1-24", QDate(2024, 1, 1)},     // century window: 1975..2074
        {"1-1-75", QDate(1975, 1, 1)},
        {"1-1-74", QDate(2074, 1, 1)},
        {"1-1-0024", QDate(24, 1, 1)},     // four digits are taken as they stand
        {"29-02-2023", QDate()},
        {"31-04-2024", QDate()},
        {"0-1-2024", QDate()},
        {"1-13-2024", QDate()},
        {"1-1-10000", QDate()},
        {"05/03/2024", QDate()},
        {"1-1-2024-1", QDate()},
        {"a-b-c", QDate()},
        {"1--2024", QDate()},
        {"", QDate()},
        {"5", QDate()},
    };
    for (const auto& c : cases) {
        QDate out(1900, 1, 1);
        // today supplies the year for "5-3" and fixes the century window: fifty years back from
        // 2025 is 1975, so 75 means 1975 and 74 means 2074.
        const bool ok = TryStrToDate(QString::fromLatin1(c.text), dot(), out, today);
        EXPECT_EQ(ok, c.date.isValid()) << c.text;
        if (c.date.isValid()) {
            EXPECT_EQ(out, c.date) << c.text;
        }
    }
    FormatSettings iso = dot();
    // The order of the parts comes from ShortDateFormat. Read day first, "2024-03-05" would have
    // 2024 as its day.
    iso.ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    QDate out;
    ASSERT_TRUE(TryStrToDate(u"2024-03-05", iso, out, today));
    EXPECT_EQ(out, QDate(2024, 3, 5));
    // What FormatDate writes reads back.
    ASSERT_TRUE(TryStrToDate(FormatDate(QDate(1999, 12, 31), dot()), dot(), out, today));
    EXPECT_EQ(out, QDate(1999, 12, 31));
}

TEST(FormatDates, LeesDatumTellsAnEmptyFieldFromOneThatHoldsNoDate)
{
    const QDate today(2025, 6, 15);
    // There are three outcomes: a valid date, an invalid QDate for a blank field, and nullopt for
    // text that is no date. A caller therefore has to test both the optional and the date inside
    // it.
    EXPECT_EQ(LeesDatum(u"", dot(), today), QDate());
    EXPECT_EQ(LeesDatum(u"   ", dot(), today), QDate());
    EXPECT_EQ(LeesDatum(u" 5-3-2024 ", dot(), today), QDate(2024, 3, 5));
    EXPECT_EQ(LeesDatum(u"5-3", dot(), today), QDate(2025, 3, 5));
    EXPECT_EQ(LeesDatum(u"31-02-2024", dot(), today), std::nullopt);
    EXPECT_EQ(LeesDatum(u"not a date", dot(), today), std::nullopt);
}

TEST(FormatSettingsFrom, ProgramSettingsFromTheUsersSettings)
{
    // If the user's two separators are equal, the decimal one is kept and the thousands one
    // becomes the other of point and comma; otherwise "1.234.5" could not be read back. A blank as
    // thousands separator does not clash and stays.
    const struct { char decimal; char thousands; char expectedThousands; } cases[] = {
        {',', '.', '.'}, {'.', ',', ','}, {'.', '.', ','}, {',', ',', '.'}, {'.', ' ', ' '},
    };
    for (const auto& c : cases) {
        FormatSettings user;
        user.DecimalSeparator = QLatin1Char(c.decimal);
        user.ThousandSeparator = QLatin1Char(c.thousands);
        user.DateSeparator = QLatin1Char('/');
        // The date and time fields get values unlike the program's own, so one that is merely
        // passed through fails the checks below.
        user.ShortDateFormat = QStringLiteral("M/d/yy");
        user.LongTimeFormat = QStringLiteral("h:mm:ss AP");
        const FormatSettings fs = ProgramFormatSettings(user);
        EXPECT_EQ(fs.DecimalSeparator, QLatin1Char(c.decimal));
        EXPECT_EQ(fs.ThousandSeparator, QLatin1Char(c.expectedThousands)) << c.decimal << c.thousands;
        EXPECT_EQ(fs.DateSeparator, QLatin1Char('-'));
        EXPECT_EQ(fs.ShortDateFormat, QStringLiteral("dd-mm-yyyy"));
        EXPECT_EQ(fs.LongTimeFormat, QStringLiteral("hh:mm:ss"));
    }

    const FormatSettings nl = LocaleFormatSettings(QLocale(QLocale::Dutch, QLocale::Netherlands));
    EXPECT_EQ(nl.DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(nl.ThousandSeparator, QLatin1Char('.'));
    EXPECT_EQ(nl.DateSeparator, QLatin1Char('-'));
    const FormatSettings us = LocaleFormatSettings(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.DecimalSeparator, QLatin1Char('.'));
    EXPECT_EQ(us.ThousandSeparator, QLatin1Char(','));
    EXPECT_EQ(us.DateSeparator, QLatin1Char('/'));
    // In Qt a t in a time format stands for the time zone, and a long format of a locale may hold
    // one; it must not come through.
    EXPECT_FALSE(us.LongTimeFormat.contains(QLatin1Char('t')));

    // Starts from Dutch settings on purpose: the number still comes out with a decimal point,
    // while the date keeps the program's form.
    const FormatSettings x = ExchangeFormatSettings(ProgramFormatSettings(nl));
    EXPECT_EQ(FloatToStrF(1234.5, FloatFormat::Number, 15, 1, x), QStringLiteral("1,234.5"));
    EXPECT_EQ(FormatDate(QDate(2024, 3, 5), x), QStringLiteral("05-03-2024"));
}

TEST(FormatTyped, ANumberAsTheLanguageWritesItAndNoOther)
{
    // Texts in the comma settings; the dot settings read the same texts with the separators swapped.
    const struct {
        const char* tekst;
        bool valid;
        // True while more typing can still lead to a number. The valid rows have it too, and so do
        // an empty text and a lone minus. "12.50" can grow into "12.500", but nothing added to
        // "12.5000" mends its group of four.
        bool partial;
        double value;
        // Leading zeros do not count: "007,100" has one integer digit and "-0,25" has none.
        int integerDigits;
        // Trailing zeros do not count: "12,50" has one significant decimal.
        int significantDecimals;
    } cases[] = {
        {"12,50", true, true, 12.5, 2, 1},
        {"1.234,5", true, true, 1234.5, 4, 1},
        {"1.234.567", true, true, 1234567, 7, 0},
        {" -0,25 ", true, true, -0.25, 0, 2},
        {"+7", true, true, 7, 1, 0},
        {",5", true, true, 0.5, 0, 1},
        {"3,", true, true, 3, 1, 0},
        {"007,100", true, true, 7.1, 1, 1},
        {"12.50", false, true, 0, 0, 0},   // a point only groups thousands: "50" is no group yet
        {"12.5000", false, false, 0, 0, 0}, // nor is "5000"
        {"1.23", false, true, 0, 0, 0},    // on the way to "1.234"
        {"1234.567", false, false, 0, 0, 0}, // a first group of four
        {"1..234", false, false, 0, 0, 0},
        {".234", false, false, 0, 0, 0},
        {"1.234.", false, true, 0, 0, 0},
        {"1,2,3", false, false, 0, 0, 0},
        {"1,5e3", false, false, 0, 0, 0},
        {"abc", false, false, 0, 0, 0},
        {"12 5", false, false, 0, 0, 0},
        {"", false, true, 0, 0, 0},
        {"-", false, true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        for (bool komma : {true, false}) {
            const QString tekst = komma ? QString::fromUtf8(c.tekst) : swapped(QString::fromUtf8(c.tekst));
            const TypedNumber g = ReadTypedNumber(tekst, komma ? comma() : dot());
            EXPECT_EQ(g.valid, c.valid) << tekst.toStdString();
            EXPECT_EQ(g.partial, c.partial) << tekst.toStdString();
            // A refused text has no meaningful value or digit counts, so those columns are only
            // filler there.
            if (c.valid) {
                EXPECT_DOUBLE_EQ(g.value, c.value) << tekst.toStdString();
                EXPECT_EQ(g.integerDigits, c.integerDigits) << tekst.toStdString();
                EXPECT_EQ(g.significantDecimals, c.significantDecimals) << tekst.toStdString();
            }
        }
    }
    // decimals counts what was typed, closing zeros included, unlike significantDecimals.
    EXPECT_EQ(ReadTypedNumber(u"2,500", comma()).decimals, 3);
    // A 1 with 400 zeros is well formed but lies beyond the largest double, about 1.8E308, so it
    // may not pass as valid.
    EXPECT_FALSE(ReadTypedNumber(QStringLiteral("1") + QString(400, QLatin1Char('0')), comma()).valid);
}

TEST(FormatTyped, NumberTextShowsWhatWasTyped)
{
    // The second argument is the number of decimals, and thousands are not grouped, even in long
    // numbers.
    EXPECT_EQ(NumberText(12.5, 2, comma()), QStringLiteral("12,50"));
    EXPECT_EQ(NumberText(1234.5, 1, dot()), QStringLiteral("1234.5"));
    // The last argument drops closing zeros, and the decimal separator as well if nothing follows
    // it: 3 with two decimals gives "3", not "3." or "3.00".
    EXPECT_EQ(NumberText(12.5, 2, comma(), true), QStringLiteral("12,5"));
    EXPECT_EQ(NumberText(3, 2, dot(), true), QStringLiteral("3"));
    EXPECT_EQ(NumberText(-0.25, 2, dot(), true), QStringLiteral("-0.25"));
    EXPECT_EQ(NumberText(123456789012.25, 2, comma()), QStringLiteral("123456789012,25"));
    // Texts without grouping or surplus zeros must come back exactly as they were typed.
    for (const QString& t : {QStringLiteral("12,5"), QStringLiteral("0,75"), QStringLiteral("-3"), QStringLiteral("9876543,21")})
        EXPECT_EQ(NumberText(ReadTypedNumber(t, comma()).value, 2, comma(), true), t);
}

TEST(FormatTyped, SeparatorsOfTheLanguage)
{
    // Begins with American separators and asks for Dutch; the second half goes the opposite way.
    // Settings returned unchanged would therefore fail in both halves.
    FormatSettings system = ProgramFormatSettings(LocaleFormatSettings(QLocale(QLocale::English, QLocale::UnitedStates)));
    const FormatSettings nl = WithSeparatorsOf(system, QLocale::Dutch);
    EXPECT_EQ(nl.DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(nl.ThousandSeparator, QLatin1Char('.'));
    // Only the number separators follow the language; the date format stays as it was.
    EXPECT_EQ(nl.ShortDateFormat, system.ShortDateFormat);
    system = ProgramFormatSettings(LocaleFormatSettings(QLocale(QLocale::Dutch, QLocale::Netherlands)));
    const FormatSettings en = WithSeparatorsOf(system, QLocale::English);
    EXPECT_EQ(en.DecimalSeparator, QLatin1Char('.'));
    EXPECT_EQ(en.ThousandSeparator, QLatin1Char(','));
}
