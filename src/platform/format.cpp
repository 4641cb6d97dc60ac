// Delphi-compatible number and date conversions over an explicit FormatSettings record.
#include "format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace club {

namespace {

// The fields of the time format of the locale hold a time-zone letter ("t") that Windows'
// long time format does not have.
QString withoutTimeZone(QString format)
{
    // Taking the letter out of "HH:mm:ss t" leaves a blank at the end, which the trim below
    // removes.
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

// A value as Delphi's FloatToDecimal gives it: value = 0.digits x 10^exponent, digits without
// trailing zeros (none for zero).
struct Decimal {
    // Not a C string: there is no closing zero byte, and only the first `count` characters mean
    // anything.
    char digits[18] = {};
    int count = 0;
    // 12.5 is held as "125" with exponent 2, and 0.05 as "5" with exponent -1.
    int exponent = 0;
    bool negative = false;
};

// The 18 significant digits of a value of at most four binary places below the point (whole
// numbers, halves, quarters: most points and scores), taken exactly without the general
// conversion: value = n / 2^k = n * 5^k / 10^k, with n * 5^k below 10^17 so that every digit is
// exact and nothing is rounded. False for any other value.
bool exactDigits(double value, char (&digits)[18], int& exponent)
{
    constexpr double below = 9007199254740992.0; // 2^53
    constexpr quint64 fives[] = {1, 5, 25, 125, 625};
    // Written as a negation so that a NaN is turned away too. The sign is not looked at here: the
    // caller passes the absolute value.
    if (!(value < below))
        return false;
    // The smallest k that makes the value whole wins. For 12.25 that is k = 2: scaled is 49, m is
    // 49 * 25 = 1225, and the result is the digits "1225" with exponent 4 - 2 = 2.
    for (int k = 0; k <= 4; ++k) {
        const double scaled = std::ldexp(value, k); // exact: a power of two
        if (scaled != std::floor(scaled))
            continue;
        // This cannot overflow: a value that becomes whole only at k > 0 has a fraction, so its
        // scaled form stays below 2^53, and 2^53 * 625 is less than 2^63.
        const quint64 m = quint64(scaled) * fives[k];
        if (m >= 100000000000000000ULL)
            return false;
        char buf[20];
        const int length = int(std::to_chars(buf, buf + sizeof buf, m).ptr - buf);
        std::copy(buf, buf + length, digits);
        // The caller rounds over all 18 positions, so the unused ones must hold '0' and not what
        // was in the array before.
        std::fill(digits + length, digits + 18, '0');
        // The exponent may be negative: 0.0625 gives m = 625 at k = 4, so 3 - 4 = -1, meaning
        // 0.625 x 10^-1.
        exponent = length - k;
        return true;
    }
    return false;
}

// Delphi takes 18 significant digits of the value, then rounds that digit string (a half away
// from zero) to `precision` significant digits and at most `decimals` digits after the point.
Decimal toDecimal(double value, int precision, int decimals)
{
    Decimal d;
    // Negative zero compares equal as well, so it comes back without digits and without a sign.
    if (value == 0.0)
        return d;
    char digits[18];
    int exponent = 0;
    if (!exactDigits(std::fabs(value), digits, exponent)) {
        // "d.ddddddddddddddddde+XX": 18 significant digits.
        char buf[40];
        const char* const begin = buf;
        const char* end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17).ptr;
        const char* e = std::find(begin, end, 'e');
        digits[0] = buf[0];
        std::copy(begin + 2, e, digits + 1);
        int power = 0;
        // std::from_chars refuses a leading '+', so that one is stepped over; a '-' is left in
        // place for it to read.
        std::from_chars(e + (e[1] == '+' ? 2 : 1), end, power);
        // The text has one digit before the point while Decimal has none, hence one more: 0.1 is
        // written with power -1 and gets exponent 0.
        exponent = power + 1;
    }
    int count = 18;

    // The number of leading digits that survive the limit on decimals. 12.375 with 2 decimals has
    // exponent 2, so 4 digits stay; the fifth, '5', rounds "1237" up to "1238", giving 12.38.
    long long keep = static_cast<long long>(exponent) + decimals;
    if (keep < 0)
        return d; // rounds to zero, without sign
    if (keep > precision)
        keep = precision;
    // With 18 or more digits to keep there is nothing to round, and digits[keep] would lie outside
    // the array.
    if (keep < 18) {
        const bool up = digits[keep] >= '5';
        count = int(keep);
        if (up) {
            int i = count - 1;
            while (i >= 0 && digits[i] == '9') {
                digits[i] = '0';
                --i;
            }
            // Every kept digit was a nine, or none was kept. 9.99 to one decimal turns "99" into
            // "1" with exponent 2, which is 10; 0.006 to two decimals keeps no digit and becomes
            // "1" with exponent -1, which is 0.01.
            if (i < 0) {
                digits[0] = '1';
                count = 1;
                ++exponent;
            } else {
                ++digits[i];
            }
        }
    }
    // Restores the rule that a Decimal has no trailing zeros, which both the carry above and the
    // padding of exact values can break.
    while (count > 0 && digits[count - 1] == '0')
        --count;
    // Nothing was left after rounding, as with -0.004 to two decimals. The untouched d is
    // returned, so no "-0.00" can appear.
    if (count == 0)
        return d;
    std::copy(digits, digits + count, d.digits);
    d.count = count;
    d.exponent = exponent;
    d.negative = value < 0;
    return d;
}

// The text of a number, built in place: at most a sign, 18 digits with 5 thousands separators or an
// exponent of 4 digits, a decimal separator, 18 decimals (and 3 zeros before them).
class NumberBuffer {
public:
    // No add() checks the room in buf_. The limits FloatToStrF puts on precision and decimals, and
    // its switch to an exponent for large numbers, keep the text within 64 characters.
    void add(char c) { buf_[n_++] = char16_t(c); }
    void add(QChar c) { buf_[n_++] = c.unicode(); }
    void add(const char* from, int count)
    {
        for (int i = 0; i < count; ++i)
            buf_[n_++] = char16_t(from[i]);
    }
    QString text() const { return QString(reinterpret_cast<const QChar*>(buf_), n_); }

private:
    char16_t buf_[64];
    int n_ = 0;
};

// The digit at position i, or '0' past the end (Delphi's GetDigit).
char digitAt(const Decimal& d, int i)
{
    // Puts back the zeros toDecimal stripped: 1200 is held as "12" with exponent 4, and positions
    // 2 and 3 answer '0'.
    return i < d.count ? d.digits[i] : '0';
}

// Writes only the digits that d holds, so without padding decimals. FloatToStrF also comes here
// for fixed formats when the number is too large for them.
QString generalText(const Decimal& d, int precision, int expDigits, const FormatSettings& fs)
{
    NumberBuffer s;
    if (d.negative)
        s.add('-');
    const int n = d.count;
    // With precision 15, 0.0001 has exponent -3 and is still written out, while 0.00001 has
    // exponent -4 and becomes "1E-5". At the other end 10^15 has exponent 16 and becomes "1E15".
    if (d.exponent > precision || d.exponent < -3) {
        s.add(digitAt(d, 0));
        if (n > 1) {
            s.add(fs.DecimalSeparator);
            s.add(d.digits + 1, n - 1);
        }
        // Exponent without "+", at least expDigits digits (none required beyond 4).
        const int minDigits = expDigits >= 0 && expDigits <= 4 ? expDigits : 0;
        // One less than the stored exponent, because this form puts the first digit before the
        // decimal separator.
        const int exp = d.exponent - 1;
        s.add('E');
        if (exp < 0)
            s.add('-');
        char e[8];
        const int length = int(std::to_chars(e, e + sizeof e, std::abs(exp)).ptr - e);
        for (int i = length; i < minDigits; ++i)
            s.add('0');
        s.add(e, length);
        return s.text();
    }
    // No digit stands before the separator, so a "0" is written there. Zero itself also takes this
    // path and, having no digits, ends as a bare "0".
    if (d.exponent <= 0) {
        s.add('0');
        if (n > 0) {
            s.add(fs.DecimalSeparator);
            for (int i = 0; i < -d.exponent; ++i)
                s.add('0');
            s.add(d.digits, n);
        }
        return s.text();
    }
    for (int i = 0; i < d.exponent; ++i)
        s.add(digitAt(d, i));
    if (n > d.exponent) {
        s.add(fs.DecimalSeparator);
        s.add(d.digits + d.exponent, n - d.exponent);
    }
    return s.text();
}

// Writes exactly `digits` decimals and expects d to be rounded to that number already: further
// digits would simply be cut off. 1234.5 with two decimals and thousands gives "1,234.50" when the
// separators are ',' and '.'.
QString fixedText(const Decimal& d, int digits, bool thousands, const FormatSettings& fs)
{
    NumberBuffer s;
    if (d.negative)
        s.add('-');
    // The next digit to write. It runs on from the whole part into the decimals.
    int pos = 0;
    if (d.exponent <= 0) {
        s.add('0');
    } else {
        for (int i = 0; i < d.exponent; ++i) {
            // A separator goes in where the digits still to come form complete groups of three; i
            // > 0 keeps it from opening the number. A null separator means the locale has none.
            if (thousands && i > 0 && (d.exponent - i) % 3 == 0 && !fs.ThousandSeparator.isNull())
                s.add(fs.ThousandSeparator);
            s.add(digitAt(d, pos++));
        }
    }
    if (digits > 0) {
        s.add(fs.DecimalSeparator);
        // The zeros between the separator and the first digit held: 0.05 is "5" with exponent -1,
        // so one zero precedes the 5. They count towards `digits`.
        int leadingZeros = d.exponent < 0 ? -d.exponent : 0;
        for (int i = 0; i < digits; ++i) {
            if (leadingZeros > 0) {
                s.add('0');
                --leadingZeros;
            } else {
                s.add(digitAt(d, pos++));
            }
        }
    }
    return s.text();
}

// The upper limit is the number of digits toDecimal works with; the room in NumberBuffer relies on
// it too.
int clampPrecision(int precision)
{
    return precision < 2 ? 2 : (precision > 18 ? 18 : precision);
}

// Only the plain space counts. A no-break space, which some locales use between thousands, is not
// a blank and so can still act as a separator in ReadTypedNumber.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ');
}

// Takes upper and lower case; -1 tells TryParseDelphiInt that the character is no hexadecimal
// digit.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Appends the decimal digits of text from i; returns how many were taken.
int takeDigits(QStringView text, qsizetype& i, std::string& to)
{
    int n = 0;
    // Only '0' to '9' count, not the digits of other scripts, so the narrowing to char loses
    // nothing.
    while (i < text.size() && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
        to += char(text[i].unicode());
        ++i;
        ++n;
    }
    return n;
}

// The width is a minimum: a longer number is not cut.
QString pad(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

} // namespace

// Keeps just the first character of each separator. The two number separators may come out equal;
// ProgramFormatSettings and WithSeparatorsOf settle that.
FormatSettings LocaleFormatSettings(const QLocale& locale)
{
    FormatSettings fs;
    const QString dp = locale.decimalPoint();
    const QString gs = locale.groupSeparator();
    fs.DecimalSeparator = dp.isEmpty() ? QLatin1Char('.') : dp.front();
    fs.ThousandSeparator = gs.isEmpty() ? QChar() : gs.front();
    fs.ShortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    fs.LongTimeFormat = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    fs.DateSeparator = QLatin1Char('-');
    // The first character that is neither a letter nor a quote is taken as the separator:
    // "d/M/yyyy" gives '/'. The '-' set above stays when there is none.
    for (QChar c : fs.ShortDateFormat) {
        if (!c.isLetter() && c != QLatin1Char('\'')) {
            fs.DateSeparator = c;
            break;
        }
    }
    return fs;
}

// The number separators stay the user's, but dates and times get one fixed form whatever the
// locale.
FormatSettings ProgramFormatSettings(const FormatSettings& user)
{
    FormatSettings fs = user;
    fs.DateSeparator = QLatin1Char('-');
    fs.ShortDateFormat = QStringLiteral("dd-mm-yyyy");
    fs.LongTimeFormat = QStringLiteral("hh:mm:ss");
    // With equal separators a grouped number could not be told from one with decimals. The decimal
    // separator stays and the other one gives way.
    if (fs.DecimalSeparator == fs.ThousandSeparator)
        fs.ThousandSeparator = fs.DecimalSeparator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    return fs;
}

// Changes only the number separators, to '.' and ','; the date and time fields are carried over
// from fs.
FormatSettings ExchangeFormatSettings(const FormatSettings& fs)
{
    FormatSettings x = fs;
    x.DecimalSeparator = QLatin1Char('.');
    x.ThousandSeparator = QLatin1Char(',');
    return x;
}

// Only the two number separators come from the language; dates and times stay those of fs. A clash
// is settled as in ProgramFormatSettings.
FormatSettings WithSeparatorsOf(const FormatSettings& fs, QLocale::Language language)
{
    const FormatSettings taal = LocaleFormatSettings(QLocale(language));
    FormatSettings x = fs;
    x.DecimalSeparator = taal.DecimalSeparator;
    x.ThousandSeparator = taal.ThousandSeparator;
    if (x.DecimalSeparator == x.ThousandSeparator)
        x.ThousandSeparator = x.DecimalSeparator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    return x;
}

// NaN gives 0, and values out of range stop at the nearest limit, since casting them to qint64
// would be undefined.
qint64 RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 as a double; every double at or beyond it is out of range.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    // Strictly less, because -2^63 itself fits in a qint64.
    if (value < -limit)
        return std::numeric_limits<qint64>::min();
    const double floor = std::floor(value);
    const double fraction = value - floor; // exact for doubles
    double r = floor;
    // Exactly half goes to the even neighbour: 2.5 stays at 2 and 3.5 goes to 4. For -2.5 the
    // floor is -3, which is odd, so the result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        r = floor + 1.0;
    if (r >= limit)
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(r);
}

// Goes through decimal digits to drop binary noise: 0.1 + 0.2, which is 0.30000000000000004,
// becomes "3" with exponent 0 and is read back as 0.3.
double RoundTo15Significant(double value)
{
    if (!std::isfinite(value))
        return value;
    // 9999 decimals is more than any double needs to reach its fifteenth digit, so only the
    // precision limits the result.
    const Decimal d = toDecimal(value, 15, 9999);
    if (d.count == 0)
        return 0.0;
    std::string text = (d.negative ? "-0." : "0.") + std::string(d.digits, size_t(d.count)) + "e" + std::to_string(d.exponent);
    double out = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

// `digits` has two meanings: the least number of exponent digits for General, the number of
// decimals for the other formats.
QString FloatToStrF(double value, FloatFormat format, int precision, int digits, const FormatSettings& fs)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    precision = clampPrecision(precision);
    if (format == FloatFormat::General)
        return generalText(toDecimal(value, precision, 9999), precision, digits, fs);
    digits = digits < 0 ? 0 : (digits > 18 ? 18 : digits);
    const Decimal d = toDecimal(value, precision, digits);
    // Tested after rounding, which can add a digit to the whole part. With precision 15, 10^15 has
    // 16 whole digits and is written as "1E15"; `digits` then sets the least length of the
    // exponent.
    if (d.exponent > precision)
        return generalText(d, precision, digits, fs);
    return fixedText(d, digits, format == FloatFormat::Number, fs);
}

QString FloatToStr(double value, const FormatSettings& fs)
{
    return FloatToStrF(value, FloatFormat::General, 15, 0, fs);
}

// Rewrites the text in the form std::from_chars reads, with '.' as decimal separator. Thousands
// separators are refused, and `out` keeps its value on failure.
bool TryStrToFloat(QStringView text, const FormatSettings& fs, double& out)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    std::string ascii;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        // A '+' is dropped, because std::from_chars does not accept one in front of a number.
        if (text[i] == QLatin1Char('-'))
            ascii += '-';
        ++i;
    }
    int mantissaDigits = takeDigits(text, i, ascii);
    if (i < n && text[i] == fs.DecimalSeparator) {
        ascii += '.';
        ++i;
        mantissaDigits += takeDigits(text, i, ascii);
    }
    // One digit on either side of the separator is enough: "5." and ".5" pass, a lone "-" or "."
    // does not.
    if (mantissaDigits == 0)
        return false;
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ascii += 'e';
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            ascii += char(text[i].unicode());
            ++i;
        }
        if (takeDigits(text, i, ascii) == 0)
            return false;
    }
    while (i < n && isBlank(text[i]))
        ++i;
    if (i != n)
        return false;
    double value = 0.0;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // A number too large for a double, such as "1E400", is refused here and does not become
    // infinite.
    if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

double StrToFloatDef(QStringView text, double fallback, const FormatSettings& fs)
{
    double v = 0.0;
    return TryStrToFloat(text, fs, v) ? v : fallback;
}

// Judges text that is still being typed: besides valid numbers it recognises a beginning that more
// typing can complete (partial). The early returns are for text that no further character can
// repair.
TypedNumber ReadTypedNumber(QStringView text, const FormatSettings& fs)
{
    TypedNumber r;
    const QChar dec = fs.DecimalSeparator;
    const QChar th = fs.ThousandSeparator;
    // Grouping is switched off when the separator could be mistaken for the decimal separator, a
    // digit or the blanks around the number.
    const bool groups = !th.isNull() && th != dec && !isBlank(th) && !th.isDigit();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isBlank(text[i]))
        ++i;
    std::string ascii;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        r.negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // The integer digits, grouped or not: `run` counts the digits since the start or the last
    // thousands separator.
    std::string integer;
    bool grouped = false;
    int run = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            integer += char(c.unicode());
            // A fourth digit after a separator, as in "1,2345", breaks the group for good.
            if (++run > 3 && grouped)
                return r;
        } else if (groups && c == th) {
            // Refuses a separator without digits before it, after more than three ungrouped digits
            // ("1234,") or after a short group ("1,23,").
            if (run == 0 || (!grouped && run > 3) || (grouped && run != 3))
                return r;
            grouped = true;
            run = 0;
        } else {
            break;
        }
    }
    // False for "1,23", which is not yet a number but can still become "1,234".
    const bool groupsWhole = !grouped || run == 3;
    std::string decimals;
    bool trailingBlanks = false;
    if (i < n && text[i] == dec) {
        // Once the decimal separator is typed, a short group before it can no longer be filled.
        if (!groupsWhole)
            return r;
        ++i;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9')
            decimals += char(text[i++].unicode());
    }
    if (i < n && isBlank(text[i])) {
        trailingBlanks = true;
        while (i < n && isBlank(text[i]))
            ++i;
    }
    if (i != n)
        return r;

    r.decimals = int(decimals.size());
    const std::size_t lastDecimal = decimals.find_last_not_of('0');
    // For decimals "50" this is 1, while r.decimals is 2.
    r.significantDecimals = lastDecimal == std::string::npos ? 0 : int(lastDecimal) + 1;
    const std::size_t firstDigit = integer.find_first_not_of('0');
    // Leading zeros do not count: "007" has one integer digit and "0" has none.
    r.integerDigits = firstDigit == std::string::npos ? 0 : int(integer.size() - firstDigit);
    const bool complete = !integer.empty() || !decimals.empty();
    if (complete && groupsWhole) {
        // The added "0"s give both sides of the point a digit without changing the value: ".5"
        // becomes "0.50" and "5" becomes "5.0".
        ascii = (r.negative ? "-" : "") + (integer.empty() ? std::string("0") : integer) + "." + decimals + "0";
        double value = 0.0;
        const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
        r.valid = res.ec == std::errc() && res.ptr == ascii.data() + ascii.size() && std::isfinite(value);
        // Turns negative zero into plain zero; r.negative still remembers the typed minus sign.
        if (r.valid)
            r.value = value == 0.0 ? 0.0 : value;
    }
    // Blanks after the number end it; before that, more digits or separators may follow.
    r.partial = r.valid || !trailingBlanks;
    return r;
}

QString NumberText(double value, int decimals, const FormatSettings& fs, bool trimZeros)
{
    QString s = FloatToStrF(value, FloatFormat::Fixed, 15, decimals, fs);
    // Zeros may go only after a decimal separator, or "100" would become "1". Text with an
    // exponent is left alone, since "1.5E20" would lose the end of its exponent.
    if (trimZeros && s.contains(fs.DecimalSeparator) && !s.contains(QLatin1Char('E'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(fs.DecimalSeparator))
            s.chop(1);
    }
    return s;
}

// Works on the text, so the number is not rounded again. Whatever is not a plain number, such as
// "INF", text with an exponent or text already grouped, comes back unchanged.
QString GroupedNumberText(QStringView plain, const FormatSettings& fs)
{
    const QChar th = fs.ThousandSeparator;
    if (th.isNull() || th == fs.DecimalSeparator)
        return plain.toString();
    const qsizetype begin = plain.startsWith(QLatin1Char('-')) ? 1 : 0;
    qsizetype end = plain.indexOf(fs.DecimalSeparator);
    if (end < 0)
        end = plain.size();
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain[i];
        const bool digit = c.unicode() >= '0' && c.unicode() <= '9';
        // Allowed besides digits are a minus sign in front and the one decimal separator at `end`.
        if (!digit && !(i == 0 && begin == 1) && i != end)
            return plain.toString();
    }
    if (end - begin <= 3)
        return plain.toString();
    QString s;
    s.reserve(plain.size() + (end - begin) / 3);
    s.append(plain.left(begin));
    for (qsizetype i = begin; i < end; ++i) {
        // Counts from the end of the whole part: in "-1234567.5" begin is 1 and end is 8, so
        // separators go in at i = 2 and i = 5, giving "-1,234,567.5".
        if (i > begin && (end - i) % 3 == 0)
            s.append(th);
        s.append(plain[i]);
    }
    s.append(plain.mid(end));
    return s;
}

// Accepts blanks in front but none behind, then a sign, then decimal digits or hexadecimal ones
// after "$", "x" or "0x". `out` is written only on success.
bool TryParseDelphiInt(QStringView text, qint64& out)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && (text[i] == QLatin1Char('$') || text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X'))) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0')
               && (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Catches empty text as well as a sign or hexadecimal prefix with nothing after it.
    if (i == n)
        return false;
    // The magnitude may reach 2^63 for the most negative value.
    constexpr quint64 maxMagnitude = quint64(std::numeric_limits<qint64>::max()) + 1;
    quint64 magnitude = 0;
    for (; i < n; ++i) {
        const int digit = base == 16 ? hexValue(text[i])
                                     : (text[i].unicode() >= '0' && text[i].unicode() <= '9' ? text[i].unicode() - '0' : -1);
        if (digit < 0)
            return false;
        // Tested before multiplying, so the magnitude cannot wrap round. After 922337203685477580
        // a decimal digit 8 still passes, reaching exactly 2^63, and a 9 is refused.
        if (magnitude > (maxMagnitude - quint64(digit)) / quint64(base))
            return false;
        magnitude = magnitude * quint64(base) + quint64(digit);
    }
    if (!negative && magnitude == maxMagnitude)
        return false;
    // The subtraction is done unsigned, because 2^63 does not fit in a qint64 and could not be
    // negated there.
    out = negative ? qint64(0 - magnitude) : qint64(magnitude);
    return true;
}

bool TryStrToInt(QStringView text, int& out)
{
    qint64 v = 0;
    // Hexadecimal text gets no wrap-round either: "$FFFFFFFF" is 4294967295, too large for an int,
    // and not -1.
    if (!TryParseDelphiInt(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = int(v);
    return true;
}

int StrToIntDef(QStringView text, int fallback)
{
    int v = 0;
    return TryStrToInt(text, v) ? v : fallback;
}

// Reads the format as runs of one letter, ignoring case, so "MM" and "mm" both mean the month.
// "dd-mm-yyyy" gives "05-03-2024" for 5 March 2024; an invalid date gives empty text.
QString FormatDate(const QDate& date, const FormatSettings& fs)
{
    if (!date.isValid())
        return QString();
    const QString& f = fs.ShortDateFormat;
    QString s;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f[i].toLower();
        qsizetype run = 1;
        while (i + run < f.size() && f[i + run].toLower() == c)
            ++run;
        if (c == QLatin1Char('d')) {
            s += pad(date.day(), run >= 2 ? 2 : 1);
        } else if (c == QLatin1Char('m')) {
            s += pad(date.month(), run >= 2 ? 2 : 1);
        } else if (c == QLatin1Char('y')) {
            // One or two letters give the last two digits of the year, three or more the whole
            // year.
            s += run <= 2 ? pad(date.year() % 100, 2) : pad(date.year(), 4);
        } else {
            // Other characters are copied as they stand, except that '/' stands for the date
            // separator of fs.
            for (qsizetype k = 0; k < run; ++k)
                s += c == QLatin1Char('/') ? fs.DateSeparator : f[i + k];
        }
        i += run;
    }
    return s;
}

QString FormatTime(const QTime& time, const FormatSettings& fs)
{
    if (!time.isValid())
        return QString();
    const QString& f = fs.LongTimeFormat;
    QString s;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f[i].toLower();
        qsizetype run = 1;
        while (i + run < f.size() && f[i + run].toLower() == c)
            ++run;
        const int width = run >= 2 ? 2 : 1;
        // An "m" here means minutes, whereas FormatDate takes it for the month; "n" means minutes
        // too.
        if (c == QLatin1Char('h'))
            s += pad(time.hour(), width);
        else if (c == QLatin1Char('m') || c == QLatin1Char('n'))
            s += pad(time.minute(), width);
        else if (c == QLatin1Char('s'))
            s += pad(time.second(), width);
        else
            s += f.mid(i, run);
        i += run;
    }
    return s;
}

bool TryStrToDate(QStringView text, const FormatSettings& fs, QDate& out, QDate today)
{
    // The order of day, month and year from the format: "dd-mm-yyyy" gives d, m, y.
    QString order;
    for (QChar c : fs.ShortDateFormat) {
        const QChar l = c.toLower();
        if ((l == QLatin1Char('d') || l == QLatin1Char('m') || l == QLatin1Char('y')) && !order.contains(l))
            order += l;
    }
    // A format that lacks day, month or year gives no usable order, and the loops below need three
    // letters.
    if (order.size() != 3)
        order = QStringLiteral("dmy");

    const auto parts = text.split(fs.DateSeparator);
    if (parts.size() != 2 && parts.size() != 3)
        return false;
    int values[3] = {0, 0, 0};
    int yearLength = 0;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const QStringView p = parts[k].trimmed();
        // At most four digits per part, so toInt() cannot overflow.
        if (p.isEmpty() || p.size() > 4)
            return false;
        for (QChar c : p)
            if (c.unicode() < '0' || c.unicode() > '9')
                return false;
        values[k] = p.toInt();
        // Remembers how the year was typed: "24" gets a century below, while "0024" is taken
        // literally as the year 24.
        if (parts.size() == 3 && order[k] == QLatin1Char('y'))
            yearLength = int(p.size());
    }
    // With two numbers the year stays that of `today`.
    int day = 0, month = 0, year = today.year();
    if (parts.size() == 3) {
        for (int k = 0; k < 3; ++k) {
            if (order[k] == QLatin1Char('d'))
                day = values[k];
            else if (order[k] == QLatin1Char('m'))
                month = values[k];
            else
                year = values[k];
        }
        if (yearLength <= 2) {
            // Two digits fall in the hundred years that start 50 years before today. In 2024 the
            // base is 1974: "74" becomes 1974, and "73" first becomes 1973, which is below the
            // base, and then 2073.
            const int centuryBase = today.year() - 50;
            year += centuryBase / 100 * 100;
            if (year < centuryBase)
                year += 100;
        }
    } else {
        // Two numbers: day and month in the order the format gives them.
        const bool dayFirst = order.indexOf(QLatin1Char('d')) < order.indexOf(QLatin1Char('m'));
        day = dayFirst ? values[0] : values[1];
        month = dayFirst ? values[1] : values[0];
    }
    // Also refuses days that do not exist, such as 31 February.
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        return false;
    out = QDate(year, month, day);
    return true;
}

// Keeps three outcomes apart: empty text gives a null date, which counts as an answer, unreadable
// text gives no value at all, and the rest gives the date.
std::optional<QDate> LeesDatum(QStringView text, const FormatSettings& fs, QDate today)
{
    if (text.trimmed().isEmpty())
        return QDate();
    QDate d;
    if (!TryStrToDate(text, fs, d, today))
        return std::nullopt;
    return d;
}

} // namespace club
