#include "nameorder.h"

#include <QChar>
#include <QList>
#include <array>

namespace club {

namespace nameorder {

// A character's letters at the first level: none (an accent, a blank or a punctuation mark), one, or two
// (a ligature). A blank or a punctuation mark keeps its own weight in `teken` (every blank the same),
// by which it decides between names whose letters are the same; an accent has none.
struct Fold {
    char32_t a = 0;
    char32_t b = 0;
    char32_t teken = 0;
};

// A blank, a punctuation mark or a symbol: no letter of the name, but not nothing either.
Fold tussenteken(char32_t c, bool spatie)
{
    return {0, 0, spatie ? char32_t(U' ') : c};
}

// The letters a reader spells a letter of its own with; these have no decomposition to go by.
Fold spelledAs(char32_t c)
{
    switch (c) {
    case 0x00DF: // ß
    case 0x1E9E:
        return {U'S', U'S'};
    case 0x00C6: // Æ æ
    case 0x00E6:
        return {U'A', U'E'};
    case 0x0152: // Œ œ
    case 0x0153:
        return {U'O', U'E'};
    case 0x00DE: // Þ þ
    case 0x00FE:
        return {U'T', U'H'};
    case 0x00D8: // Ø ø
    case 0x00F8:
        return {U'O'};
    case 0x00D0: // Ð ð Đ đ
    case 0x00F0:
    case 0x0110:
    case 0x0111:
        return {U'D'};
    case 0x0141: // Ł ł
    case 0x0142:
        return {U'L'};
    case 0x0131: // dotless ı
        return {U'I'};
    case 0x0126: // Ħ ħ
    case 0x0127:
        return {U'H'};
    case 0x0166: // Ŧ ŧ
    case 0x0167:
        return {U'T'};
    case 0x0192: // ƒ
        return {U'F'};
    default:
        return {};
    }
}

char32_t upper(char32_t c)
{
    if (c < 0x80)
        return c >= U'a' && c <= U'z' ? c - 32 : c;
    return QChar::toUpper(c);
}

bool isCombiningMark(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF)
        || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// The fold worked out from the character's decomposition: its base letter in capitals, the accents
// left out; a compatibility ligature ("ĳ") keeps both its letters.
Fold computeFold(char32_t c)
{
    if (isCombiningMark(c) || QChar::isMark(c))
        return {};
    if (const Fold f = spelledAs(c); f.a)
        return f;
    if (!QChar::isLetterOrNumber(c))
        return tussenteken(c, QChar::isSpace(c));
    // Names are written in the alphabets up to Cyrillic; further scripts keep their characters.
    if (c >= 0x2000)
        return {upper(c)};
    const QString d = QChar::decomposition(c);
    if (d.isEmpty())
        return {upper(c)};
    const QList<uint> delen = d.toUcs4();
    Fold uit;
    for (const uint deel : delen) {
        if (isCombiningMark(deel))
            continue;
        const Fold f = computeFold(deel);
        for (const char32_t x : {f.a, f.b}) {
            if (!x)
                continue;
            if (!uit.a)
                uit.a = x;
            else if (!uit.b && QChar::isLetter(x))
                uit.b = x;
        }
    }
    return uit.a ? uit : Fold{upper(c)};
}

// The Latin letters beyond ASCII that names carry, worked out once.
constexpr char32_t LatinBegin = 0x00C0;
constexpr char32_t LatinEnd = 0x0250;

const std::array<Fold, LatinEnd - LatinBegin>& latinFolds()
{
    static const auto table = [] {
        std::array<Fold, LatinEnd - LatinBegin> t{};
        for (char32_t c = LatinBegin; c < LatinEnd; ++c)
            t[c - LatinBegin] = computeFold(c);
        return t;
    }();
    return table;
}

Fold fold(char32_t c)
{
    if (c < 0x80) {
        if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))
            return {upper(c)};
        return tussenteken(c, c == U' ' || (c >= U'\t' && c <= U'\r'));
    }
    if (c >= LatinBegin && c < LatinEnd)
        return latinFolds()[c - LatinBegin];
    return computeFold(c);
}

// The characters of a text one by one, from UTF-16 or from UTF-8.
class Utf16Chars {
public:
    explicit Utf16Chars(QStringView s) : p_(s.utf16()), e_(s.utf16() + s.size()) {}
    bool next(char32_t& c)
    {
        if (p_ == e_)
            return false;
        const char16_t u = *p_++;
        if (QChar::isHighSurrogate(u) && p_ != e_ && QChar::isLowSurrogate(*p_))
            c = QChar::surrogateToUcs4(u, *p_++);
        else
            c = u;
        return true;
    }

private:
    const char16_t* p_;
    const char16_t* e_;
};

class Utf8Chars {
public:
    explicit Utf8Chars(std::string_view s)
        : p_(reinterpret_cast<const unsigned char*>(s.data())), e_(p_ + s.size())
    {
    }
    bool next(char32_t& c)
    {
        if (p_ == e_)
            return false;
        const unsigned char b = *p_++;
        if (b < 0x80) {
            c = b;
            return true;
        }
        const int rest = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        if (rest == 0 || e_ - p_ < rest) {
            c = 0xFFFD; // a stray byte: one character, no letter
            return true;
        }
        char32_t v = b & (0x3F >> rest);
        for (int i = 0; i < rest; ++i) {
            if ((p_[i] & 0xC0) != 0x80) {
                c = 0xFFFD;
                return true;
            }
            v = (v << 6) | (p_[i] & 0x3F);
        }
        p_ += rest;
        c = v;
        return true;
    }

private:
    const unsigned char* p_;
    const unsigned char* e_;
};

// The first-level letters of a text, one by one.
template <class Chars>
class Letters {
public:
    explicit Letters(Chars chars) : chars_(chars) {}
    bool next(char32_t& x)
    {
        if (pending_) {
            x = pending_;
            pending_ = 0;
            return true;
        }
        char32_t c = 0;
        while (chars_.next(c)) {
            const Fold f = fold(c);
            if (!f.a)
                continue;
            x = f.a;
            pending_ = f.b;
            return true;
        }
        return false;
    }

private:
    Chars chars_;
    char32_t pending_ = 0;
};

// The blanks and punctuation marks of a text, one by one, each with the number of first-level letters
// before it: where they stand among the letters.
template <class Chars>
class Marks {
public:
    explicit Marks(Chars chars) : chars_(chars) {}
    bool next(int& positie, char32_t& teken)
    {
        char32_t c = 0;
        while (chars_.next(c)) {
            const Fold f = fold(c);
            if (f.a) {
                letters_ += f.b ? 2 : 1;
                continue;
            }
            if (!f.teken)
                continue;
            positie = letters_;
            teken = f.teken;
            return true;
        }
        return false;
    }

private:
    Chars chars_;
    int letters_ = 0;
};

template <class A, class B>
int compareSequences(A a, B b)
{
    for (;;) {
        char32_t x = 0, y = 0;
        const bool hasX = a.next(x);
        const bool hasY = b.next(y);
        if (!hasX || !hasY)
            return hasX == hasY ? 0 : hasX ? 1 : -1;
        if (x != y)
            return x < y ? -1 : 1;
    }
}

// Between names of the same letters: the first place where their marks differ decides, a mark earlier
// among the letters first ("de Wit" before "deWit"), at the same place the lower mark.
template <class Chars>
int compareMarks(Marks<Chars> a, Marks<Chars> b)
{
    for (;;) {
        int px = 0, py = 0;
        char32_t x = 0, y = 0;
        const bool hasX = a.next(px, x);
        const bool hasY = b.next(py, y);
        if (!hasX || !hasY)
            return hasX == hasY ? 0 : hasX ? -1 : 1;
        if (px != py)
            return px < py ? -1 : 1;
        if (x != y)
            return x < y ? -1 : 1;
    }
}

template <class Chars>
int compare(Chars a, Chars b)
{
    if (const int c = compareSequences(Letters<Chars>(a), Letters<Chars>(b)))
        return c;
    return compareMarks(Marks<Chars>(a), Marks<Chars>(b));
}

} // namespace nameorder

int CompareNames(QStringView a, QStringView b)
{
    return nameorder::compare(nameorder::Utf16Chars(a), nameorder::Utf16Chars(b));
}

int CompareNamesUtf8(std::string_view a, std::string_view b)
{
    return nameorder::compare(nameorder::Utf8Chars(a), nameorder::Utf8Chars(b));
}

int ComparePersons(QStringView naamA, QStringView voornaamA, QStringView naamB, QStringView voornaamB)
{
    if (const int c = CompareNames(naamA, naamB))
        return c;
    return CompareNames(voornaamA, voornaamB);
}

QString PersonSearchText(QStringView naam, QStringView voornaam)
{
    // Made at once: a list searched by name makes it for every row.
    const QStringView n = naam.trimmed();
    const QStringView v = voornaam.trimmed();
    QString uit;
    uit.reserve(n.size() + 1 + v.size());
    uit.append(n).append(QLatin1Char(' ')).append(v);
    return uit;
}

QString NameFold(QStringView s)
{
    QString uit;
    uit.reserve(s.size());
    nameorder::Letters<nameorder::Utf16Chars> letters{nameorder::Utf16Chars(s)};
    char32_t x = 0;
    while (letters.next(x)) {
        if (QChar::requiresSurrogates(x)) {
            uit += QChar(QChar::highSurrogate(x));
            uit += QChar(QChar::lowSurrogate(x));
        } else {
            uit += QChar(char16_t(x));
        }
    }
    return uit;
}

} // namespace club
