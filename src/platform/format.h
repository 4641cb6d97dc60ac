// The program's own number and date formats, and the conversions that take them as a parameter.
// Texts the program writes (lists, records, exchange files) must come out as the Windows program
// wrote them, so the formatting follows Delphi's rules, not the C library's or Qt's.
// Nothing here reads or changes the global C locale.
#pragma once

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTime>
#include <QtGlobal>
#include <optional>

namespace club {

// The separators and formats of every conversion (`Formaatinstellingen`). Dates use the letters
// d, m and y ("dd-mm-yyyy"), times h, m or n, and s ("hh:mm:ss"); a "/" in a date format stands
// for DateSeparator, every other character for itself.
struct FormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    QChar DateSeparator = QLatin1Char('-');
    QString ShortDateFormat = QStringLiteral("dd-mm-yyyy");
    QString LongTimeFormat = QStringLiteral("hh:mm:ss");
};

// The user's own settings as the locale gives them (the `Windows...` globals kept at start so that
// the user's separators can be put back after an exchange file). The formats are the locale's
// patterns as they stand; they are shown to the user, never used to convert.
FormatSettings LocaleFormatSettings(const QLocale& locale = QLocale::system());

// The program's settings made from the user's: "-" as date separator, "dd-mm-yyyy", "hh:mm:ss".
// Equal decimal and thousands separators would make numbers ambiguous, so the thousands separator
// then becomes "," when the decimal separator is "." and "." otherwise.
FormatSettings ProgramFormatSettings(const FormatSettings& user);

// The settings exchange files are written and read with: "." for decimals, "," for thousands.
FormatSettings ExchangeFormatSettings(const FormatSettings& fs);

// The settings with the decimal and thousands separators of `language` as the language is written
// in its main country (Dutch: "," and "."; English: "." and ","); dates and times as in `fs`.
FormatSettings WithSeparatorsOf(const FormatSettings& fs, QLocale::Language language);

// Delphi's Round: to the nearest whole number, a half to the even neighbour (2.5 gives 2, 3.5
// gives 4). Values beyond the 64-bit range give the nearest limit; NaN gives 0.
qint64 RoundHalfEven(double value);

// The value that FloatToStr writes, read back: rounded to 15 significant digits, a half away from
// zero in the decimal digits (as Delphi rounds text).
double RoundTo15Significant(double value);

enum class FloatFormat {
    General, // shortest text of `precision` significant digits; exponent form when the value has
             // more than `precision` integer digits or is below 0.0001; `digits` is then the least
             // number of exponent digits (0..4)
    Fixed,   // `digits` decimals (0..18) after rounding to `precision` significant digits; the
             // general form (with `digits` exponent digits) when the integer part has more than
             // `precision` digits
    Number   // as Fixed, with ThousandSeparator between groups of three integer digits
};

// Delphi's FloatToStrF with the given settings. Precision is taken in 2..18. Rounding is a half
// away from zero in the decimal digits (1.005 is stored as 1.00499..., so it gives "1.00"); a
// value that rounds to zero has no minus sign. Infinity and NaN give "INF", "-INF" and "NAN".
QString FloatToStrF(double value, FloatFormat format, int precision, int digits, const FormatSettings& fs);

// Delphi's FloatToStr: general format with 15 significant digits ("0.1", "1E20", "1.5E-5").
QString FloatToStr(double value, const FormatSettings& fs);

// Delphi's TryStrToFloat: blanks, a sign, digits with at most one DecimalSeparator (no thousands
// separators), an optional exponent ("E" or "e", a sign, digits), blanks. False on anything else,
// on an empty text and on a value beyond the range of a double.
bool TryStrToFloat(QStringView text, const FormatSettings& fs, double& out);
double StrToFloatDef(QStringView text, double fallback, const FormatSettings& fs);

// A number as a user types it in a box. The grammar: blanks, an optional "+" or "-", the integer
// digits, then optionally DecimalSeparator and the decimals, blanks. The integer digits are plain
// ("1234") or grouped by ThousandSeparator in threes after a first group of one to three ("1.234"
// with a decimal comma). At least one digit; no exponent. So "12,50" and "1.234,5" are numbers with a
// decimal comma, "12.50" is none (a point there only groups thousands, and "50" is no group).
struct TypedNumber {
    bool valid = false;   // the whole text is a number
    bool partial = false; // the text is the start of a number (also when valid, and when empty)
    double value = 0;     // when valid
    bool negative = false;
    int integerDigits = 0;     // digits before the decimal separator, leading zeros not counted
    int decimals = 0;          // digits after it
    int significantDecimals = 0; // digits after it up to the last one that is not 0
};
TypedNumber ReadTypedNumber(QStringView text, const FormatSettings& fs);

// A number as a box shows it: `decimals` decimals (0..18) after rounding (a half away from zero),
// DecimalSeparator, no thousands separators, at most 15 significant digits before the exponent
// form. With `trimZeros` the decimals end at the last one that is not 0 (and the separator goes
// with them when none is left).
QString NumberText(double value, int decimals, const FormatSettings& fs, bool trimZeros = false);
// The same text with its integer digits grouped in threes by ThousandSeparator, as the lists write a
// number: "1234,50" becomes "1.234,50", "-1234567" becomes "-1.234.567". A text that is no plain number
// of that form (already grouped, an exponent, blanks) and a format without a ThousandSeparator leave it
// as it is. ReadTypedNumber reads the grouped text as the same number.
QString GroupedNumberText(QStringView plain, const FormatSettings& fs);

// Delphi's Val for integers, also the rule by which a character reference "&#...;" is read:
// leading blanks, an optional "+" or "-", then decimal digits, or hexadecimal digits after "$",
// "x", "X", "0x" or "0X". Nothing may follow the digits, not even a blank. False on an empty or
// malformed text and when the value does not fit in 64 bits (Delphi wraps hexadecimal overflow;
// here it is refused).
bool TryParseDelphiInt(QStringView text, qint64& out);
// The same within the 32-bit range of Delphi's Integer.
bool TryStrToInt(QStringView text, int& out);
int StrToIntDef(QStringView text, int fallback);

// A date in ShortDateFormat ("31-12-2024"); an empty text for a null or invalid date.
QString FormatDate(const QDate& date, const FormatSettings& fs);
// A time in LongTimeFormat ("09:05:00"); an empty text for a null or invalid time.
QString FormatTime(const QTime& time, const FormatSettings& fs);

// Delphi's TryStrToDate: day, month and year numbers separated by DateSeparator, in the order of
// ShortDateFormat, blanks allowed around the numbers. Two numbers are day and month of today's
// year; a year of one or two digits falls within the 100 years from 50 years before today (as
// Delphi's century window does). False for a date that does not exist or a year beyond 1..9999.
bool TryStrToDate(QStringView text, const FormatSettings& fs, QDate& out, QDate today = QDate::currentDate());
// A date the user typed, read as TryStrToDate reads it: an invalid date for a text of blanks only,
// nullopt for a text that is no date. Every date field of the program reads its text with this.
std::optional<QDate> LeesDatum(QStringView text, const FormatSettings& fs, QDate today = QDate::currentDate());

} // namespace club
