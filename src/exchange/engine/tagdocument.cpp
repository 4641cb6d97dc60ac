// The tag form: writer and line model.
#include "tagdocument.h"

#include "waarden.h"

#include "platform/codec.h"
#include "platform/controlchars.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace club::uitwisseling {

namespace {

// The first place from `i` (counted from 0) before `n` where `p` holds `c`; `n` when there is none. A tag's name and
// a field's value are short but stand in every line: eight characters are compared at a time where the processor
// can.
qsizetype TotTeken(const char16_t* p, qsizetype i, qsizetype n, char16_t c)
{
#if defined(__SSE2__)
    const __m128i gezocht = _mm_set1_epi16(short(c));
    for (; i + 8 <= n; i += 8) {
        const __m128i acht = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        if (const unsigned raak = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(acht, gezocht))))
            return i + std::countr_zero(raak) / 2;
    }
#endif
    while (i < n && p[i] != c)
        ++i;
    return i;
}

// Whether a field's value ends at the character, or must be decoded from it: the "<" of a tag, the "&" of a
// reference, a control character.
constexpr bool WaardeStopt(char16_t c) { return c == u'<' || c == u'&' || isFieldControl(c); }

// The first place from `i` before `n` where WaardeStopt holds; `n` when there is none.
qsizetype TotWaardeStop(const char16_t* p, qsizetype i, qsizetype n)
{
#if defined(__SSE2__)
    // Eight at a time, those that may stop it: "<", "&", and every character below the blank or past the ASCII
    // letters (compared with sign, so those from U+8000 count below the blank); each such one is then asked itself.
    const __m128i kleiner = _mm_set1_epi16(u'<'), en = _mm_set1_epi16(u'&'), blank = _mm_set1_epi16(0x20), tilde = _mm_set1_epi16(0x7E);
    while (i + 8 <= n) {
        const __m128i acht = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i kan = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(acht, kleiner), _mm_cmpeq_epi16(acht, en)),
                                         _mm_or_si128(_mm_cmplt_epi16(acht, blank), _mm_cmpgt_epi16(acht, tilde)));
        const unsigned raak = unsigned(_mm_movemask_epi8(kan));
        if (!raak) {
            i += 8;
            continue;
        }
        const qsizetype k = i + std::countr_zero(raak) / 2;
        if (WaardeStopt(p[k]))
            return k;
        i = k + 1; // a letter beyond ASCII, which a value holds as it stands
    }
#endif
    while (i < n && !WaardeStopt(p[i]))
        ++i;
    return i;
}

} // namespace

namespace {

bool InCodeTabel(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    if (c > 0xFFFF)
        return false;
    const QChar ch{char16_t(c)};
    bool zonderVerlies = false;
    encodeCp1252(QStringView(&ch, 1), &zonderVerlies);
    // The five unassigned bytes of 0x80..0x9F decode to control characters; those are coded too.
    return zonderVerlies && c >= 0xA0;
}

} // namespace

namespace {

// A character every reader takes as it stands: printable, in the code page with the same number, and
// none of the three the tag form codes.
bool Onveranderd(char16_t c)
{
    return (c >= 0x20 && c < 0x7F && c != u'&' && c != u'<' && c != u'>') || (c >= 0xA0 && c <= 0xFF);
}

// The byte the file holds for a character of a value: its byte in the code page, or a blank for one that
// is coded (whose "&#n;" is ASCII).
char Codepaginabyte(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0xA0 && u <= 0xFF)
        return char(u);
    if (u < 0x100 || c.isSurrogate() || !InCodeTabel(u))
        return u >= 0x20 && u < 0x7F ? char(u) : ' ';
    return encodeCp1252(QStringView(&c, 1)).at(0);
}

// Whether the character at `i` (an accented capital or small letter, 0xC2..0xF4 in the code page) and
// the symbols after it (0x80..0xBF: "\u00bb", "\u00a9", "\u20ac" ...) give the bytes of a well-formed UTF-8
// sequence ("\u00ef\u00bb\u00bf" those of U+FEFF). A file whose every byte beyond ASCII stands in such a
// sequence reads as UTF-8 (IsUtf8), so the writer codes that character: the bytes after it then stand in
// no sequence, and the file reads by the code page whatever its values hold.
bool BegintUtf8Reeks(QStringView waarde, qsizetype i)
{
    const char16_t c = waarde[i].unicode();
    if (c < 0xC2 || c > 0xF4)
        return false;
    // The bytes that follow in the file: a NUL is left out (CodeerTagWaarde), so it parts nothing.
    char bytes[4];
    qsizetype n = 0;
    for (qsizetype k = i; n < 4 && k < waarde.size(); ++k)
        if (waarde[k].unicode() != 0)
            bytes[n++] = Codepaginabyte(waarde[k]);
    return Utf8Reekslengte(QByteArrayView(bytes, n), 0) > 0;
}

} // namespace

bool TagWaardeOngewijzigd(QStringView waarde)
{
    for (qsizetype i = 0; i < waarde.size(); ++i)
        if (!Onveranderd(waarde[i].unicode()) || BegintUtf8Reeks(waarde, i))
            return false;
    return true;
}

QString CodeerTagWaarde(QStringView waarde)
{
    // Most values (names, numbers, dates) are written as they are.
    if (TagWaardeOngewijzigd(waarde))
        return waarde.toString();
    QString uit;
    uit.reserve(waarde.size());
    for (qsizetype i = 0; i < waarde.size(); ++i) {
        char32_t c = waarde[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < waarde.size() && waarde[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(waarde[i], waarde[i + 1]);
        else if (QChar::isSurrogate(c))
            c = QChar::ReplacementCharacter; // half a character is none
        // A NUL is no character of any stored text; "&#0;" would read back as nothing.
        if (c == 0)
            continue;
        if (c == U'&' || c == U'<' || c == U'>' || c < 0x20 || c == 0x7F || !InCodeTabel(c) || BegintUtf8Reeks(waarde, i))
            uit += QStringLiteral("&#%1;").arg(uint(c));
        else
            uit += QString::fromUcs4(&c, 1);
        if (QChar::requiresSurrogates(c))
            ++i;
    }
    return uit;
}

TagSchrijver::TagSchrijver(Soort soort, int jaar, int taal) : TagSchrijver(soort, jaar, taal, {}) {}

TagSchrijver::TagSchrijver(Soort soort, int jaar, int taal, const std::vector<std::pair<QString, QString>>& algemeen)
    : soortMarkering_(Markering(soort))
{
    Kop(jaar, taal, algemeen);
}

TagSchrijver::TagSchrijver(QByteArray kop, Soort soort, int jaar, int taal)
    : soortMarkering_(Markering(soort)), bytes_(std::move(kop)), alsBytes_(true)
{
    Kop(jaar, taal, {});
}

void TagSchrijver::Kop(int jaar, int taal, const std::vector<std::pair<QString, QString>>& algemeen)
{
    Open(soortMarkering_);
    Open(QStringLiteral("Versie"));
    Veld(QStringLiteral("Major"), GetalTekst(Versienummer));
    Veld(QStringLiteral("Minor"), GetalTekst(SubVersienummer));
    Veld(QStringLiteral("Fix"), GetalTekst(0));
    Sluit(QStringLiteral("Versie"));
    Open(QStringLiteral("Algemeen")); // not a table
    Veld(QStringLiteral("Jaar"), GetalTekst(jaar));
    Veld(QStringLiteral("Taal"), GetalTekst(taal));
    for (const auto& [naam, waarde] : algemeen)
        Veld(naam, waarde);
    Sluit(QStringLiteral("Algemeen")); // not a table
}

QString TagSchrijver::Inspringing() const { return QString(2 * niveau_, QLatin1Char(' ')); }

void TagSchrijver::Tekst(QStringView tekst)
{
    // Nearly every text is held by the code page under its own number and is copied as it stands, as
    // NaarBestand copies a line.
    const bool eigenNummer = std::all_of(tekst.begin(), tekst.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x80 || (u >= 0xA0 && u <= 0xFF);
    });
    if (!eigenNummer) {
        bytes_ += encodeCp1252(tekst);
        return;
    }
    const qsizetype begin = bytes_.size();
    bytes_.resize(begin + tekst.size());
    char* d = bytes_.data() + begin;
    for (const QChar c : tekst)
        *d++ = char(c.unicode());
}

void TagSchrijver::Open(const QString& naam)
{
    if (alsBytes_) {
        bytes_.append(2 * niveau_, ' ').append('<');
        Tekst(naam);
        bytes_.append(">\r\n");
    } else {
        regels_ << Inspringing() + u'<' + naam + u'>';
    }
    ++niveau_;
}

void TagSchrijver::Sluit(const QString& naam)
{
    --niveau_;
    if (alsBytes_) {
        bytes_.append(2 * niveau_, ' ').append("</");
        Tekst(naam);
        bytes_.append(">\r\n");
    } else {
        regels_ << Inspringing() + QStringLiteral("</") + naam + u'>';
    }
}

void TagSchrijver::Veld(const QString& naam, const QString& waarde)
{
    // The line is made in one piece: a document has a field line for every value it carries.
    const bool zoals = TagWaardeOngewijzigd(waarde);
    const QString gecodeerd = zoals ? QString() : CodeerTagWaarde(waarde);
    const QString& w = zoals ? waarde : gecodeerd;
    if (alsBytes_) {
        bytes_.append(2 * niveau_, ' ').append('<');
        Tekst(naam);
        bytes_.append('>');
        Tekst(w);
        bytes_.append("</");
        Tekst(naam);
        bytes_.append(">\r\n");
        return;
    }
    QString regel;
    regel.reserve(2 * niveau_ + 2 * naam.size() + w.size() + 5);
    regel.resize(2 * niveau_, QLatin1Char(' '));
    regel.append(u'<').append(naam).append(u'>').append(w).append(u"</").append(naam).append(u'>');
    regels_.append(std::move(regel));
}

QStringList TagSchrijver::Regels()
{
    Sluit(soortMarkering_);
    if (alsBytes_) {
        // The lines of the bytes: every one ends by CR LF, which no coded value holds.
        QStringList uit;
        const QString tekst = decodeCp1252(bytes_);
        for (QStringView r : QStringView(tekst).split(QStringLiteral("\r\n")))
            uit << r.toString();
        if (!uit.isEmpty())
            uit.removeLast();
        return uit;
    }
    return std::move(regels_);
}

QByteArray TagSchrijver::Bestand()
{
    Sluit(soortMarkering_);
    if (!alsBytes_)
        return NaarBestand(regels_);
    return std::move(bytes_);
}

namespace {

// LeesTag, telling also whether a tag was found (an empty name "<>" is a tag too); the name where it stands.
QStringView LeesTagIn(QStringView regel, int& index, int& diep, bool& gevonden)
{
    const int lengte = int(regel.size());
    const char16_t* p = regel.utf16();
    // Counted in a local while it moves (from 0 here), and given back at the end.
    qsizetype i = std::max(index, 1) - 1;
    while (i < lengte && p[i] != u'<')
        ++i;
    gevonden = i < lengte - 1;
    if (!gevonden) {
        index = int(i) + 1;
        return {};
    }
    ++i;
    if (p[i] == u'/') {
        --diep;
        ++i;
    } else {
        ++diep;
    }
    const qsizetype begin = std::min<qsizetype>(i, lengte);
    i = TotTeken(p, begin, lengte, u'>');
    index = int(i) + 1;
    return regel.sliced(begin, i - begin);
}

} // namespace

QString LeesTag(QStringView regel, int& index, int& diep)
{
    bool gevonden = false;
    return LeesTagIn(regel, index, diep, gevonden).toString();
}

namespace {

// The number of a character reference, "&#n;" (decimal) or "&#xh;" (hexadecimal, "x" or "X"): digits
// only, no sign or blank; nothing for a number that is none or names no character.
std::optional<char32_t> CodeVan(QStringView getal)
{
    const bool hex = !getal.isEmpty() && (getal.front() == u'x' || getal.front() == u'X');
    const QStringView cijfers = hex ? getal.mid(1) : getal;
    if (cijfers.isEmpty())
        return std::nullopt;
    char32_t code = 0;
    for (const QChar c : cijfers) {
        const char16_t u = c.unicode();
        int cijfer = -1;
        if (u >= u'0' && u <= u'9')
            cijfer = u - u'0';
        else if (hex && u >= u'a' && u <= u'f')
            cijfer = u - u'a' + 10;
        else if (hex && u >= u'A' && u <= u'F')
            cijfer = u - u'A' + 10;
        if (cijfer < 0)
            return std::nullopt;
        code = code * (hex ? 16 : 10) + char32_t(cijfer);
        if (code > 0x10FFFF)
            return std::nullopt;
    }
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return code;
}

// "&#n;" at `i` (0-based, on the "&"): the character it stands for appended to `uit` (nothing for a
// number that names no character, or a control character); gives the position after the ";" (or the end
// of `tekst`).
qsizetype LeesCode(QStringView tekst, qsizetype i, QString& uit)
{
    qsizetype eind = i + 2;
    while (eind < tekst.size() && tekst[eind] != u';')
        ++eind;
    const std::optional<char32_t> code = CodeVan(tekst.mid(i + 2, eind - i - 2));
    if (code && !(*code <= 0xFFFF && isFieldControl(char16_t(*code)))) {
        // Appended as UTF-16 by hand: a decoder would take U+FEFF for a byte-order mark and drop it.
        if (QChar::requiresSurrogates(*code)) {
            uit += QChar(QChar::highSurrogate(*code));
            uit += QChar(QChar::lowSurrogate(*code));
        } else {
            uit += QChar(char16_t(*code));
        }
    }
    return eind + 1;
}

} // namespace

QString DecodeerTagWaarde(QStringView waarde)
{
    // Nearly every value holds no reference and no control character: it is taken in one piece, and a value that
    // holds one up to it in one piece.
    qsizetype i = 0;
    while (i < waarde.size() && waarde[i] != u'&' && !isFieldControl(waarde[i].unicode()))
        ++i;
    if (i == waarde.size())
        return waarde.toString();
    QString uit;
    uit.reserve(waarde.size());
    uit.append(waarde.first(i));
    while (i < waarde.size()) {
        const QChar c = waarde[i];
        if (c == u'&' && i + 1 < waarde.size() && waarde[i + 1] == u'#') {
            i = LeesCode(waarde, i, uit);
            continue;
        }
        if (!isFieldControl(c.unicode()))
            uit += c;
        ++i;
    }
    return uit;
}

namespace {

// LeesItem, the value left where it stands in the line when it holds nothing to decode; else decoded into
// `uit`, and `gecodeerd` set.
QStringView LeesItemIn(QStringView regel, int& index, QString& uit, bool& gecodeerd)
{
    const int lengte = int(regel.size());
    gecodeerd = false;
    // Nearly every value holds no reference and no control character: it is taken in one piece.
    const int begin = index + 1;
    int eind = begin;
    while (eind < lengte && regel[eind - 1] != u'<') {
        const char16_t c = regel[eind - 1].unicode();
        if (c == u'&' || isFieldControl(c))
            break;
        ++eind;
    }
    if (eind >= lengte || regel[eind - 1] == u'<') {
        index = std::min(eind, lengte);
        return eind > begin ? regel.mid(begin - 1, eind - begin) : QStringView();
    }
    gecodeerd = true;
    uit.clear();
    uit.reserve(lengte - begin);
    ++index;
    while (index < lengte && regel[index - 1] != u'<') {
        const QChar c = regel[index - 1];
        if (c == u'&' && index + 1 <= lengte && regel[index] == u'#') {
            // "&#n;": the number runs to the next ";" or the end of the line.
            index = int(LeesCode(regel, index - 1, uit)) + 1;
            continue;
        }
        if (!isFieldControl(c.unicode()))
            uit += c;
        ++index;
    }
    if (index > lengte)
        index = lengte;
    return uit;
}

} // namespace

QString LeesItem(QStringView regel, int& index)
{
    QString uit;
    bool gecodeerd = false;
    const QStringView waarde = LeesItemIn(regel, index, uit, gecodeerd);
    if (gecodeerd)
        return uit;
    return waarde.isEmpty() ? QString() : waarde.toString();
}

namespace {

bool IsWit(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

} // namespace

Regels::Regels(QString tekst)
    : tekst_(std::move(tekst))
{
}

bool Regels::Volgende(QStringView& regel)
{
    // Read through a view: the text is shared with the caller's, and is neither copied nor detached.
    const QStringView tekst(tekst_);
    if (eerste_) {
        eerste_ = false;
        if (tekst.isEmpty())
            return false;
    } else {
        // Kept in a local while it moves: the text's characters then cannot be taken for the position.
        qsizetype pos = pos_;
        int lijnEinden = lijnEinden_;
        while (pos < tekst.size() && IsWit(tekst[pos])) {
            if (tekst[pos] == u'\n')
                ++lijnEinden;
            ++pos;
        }
        pos_ = pos;
        lijnEinden_ = lijnEinden;
        if (pos >= tekst.size())
            return false;
    }
    nummer_ = lijnEinden_ + 1;
    // The line's end found by the library's search of one character, without the steps of a general search.
    const QStringView rest = tekst.sliced(pos_);
    const qsizetype eind = pos_ + (QtPrivate::qustrchr(rest, u'\n') - rest.utf16());
    qsizetype stop = eind;
    if (stop > pos_ && tekst[stop - 1] == u'\r')
        --stop;
    // The line where it stands in the file's text: nothing of it is copied.
    regel = tekst.sliced(pos_, stop - pos_);
    pos_ = eind;
    return true;
}

bool Regels::Volgende(QString& regel)
{
    QStringView r;
    if (!Volgende(r))
        return false;
    regel = r.toString();
    return true;
}

bool Regels::Meer() const
{
    for (qsizetype i = pos_; i < tekst_.size(); ++i)
        if (!IsWit(tekst_[i]))
            return true;
    return false;
}

namespace {

// The closing tag "</naam>" of a field, compared where it stands without being made.
struct SluitTag {
    QStringView naam;
    qsizetype lengte() const { return naam.size() + 3; }
    bool op(QStringView tekst, qsizetype i) const
    {
        return i >= 0 && i + lengte() <= tekst.size() && tekst[i] == u'<' && tekst[i + 1] == u'/' &&
               (naam.isEmpty() || std::memcmp(naam.utf16(), tekst.utf16() + i + 2, size_t(naam.size()) * sizeof(char16_t)) == 0) &&
               tekst[i + 2 + naam.size()] == u'>';
    }
    bool begint(QStringView tekst) const { return op(tekst, 0); }
    bool eindigt(QStringView tekst) const { return op(tekst, tekst.size() - lengte()); }
};

} // namespace

TagLezer::TagLezer(QString tekst)
    : regels_(std::move(tekst))
{
    heeftRegel_ = regels_.Volgende(regel_);
}

void TagLezer::ControleerTussentekst() const
{
    // Nearly always the next tag follows at once.
    if (vrij_ <= int(regel_.size()) && regel_[vrij_ - 1] == u'<')
        return;
    // Between tags, inside the document, stands nothing but white space (and control characters, which
    // are no text): a text there is no field's value and would be lost.
    const int lengte = int(regel_.size());
    for (int i = vrij_; i <= lengte && regel_[i - 1] != u'<'; ++i)
        if (!IsWit(regel_[i - 1]) && !isFieldControl(regel_[i - 1].unicode()))
            throw LeesFout(LeesReden::OnbekendeRegel, regels_.Nummer(), tagNaam_.toString(), regel_.mid(vrij_ - 1).toString());
}

bool TagLezer::Volgende(Tag& tag)
{
    TagZicht gelezen;
    if (!Volgende(gelezen))
        return false;
    tag.naam = Naam(gelezen.naam);
    tag.sluitend = gelezen.sluitend;
    tag.diep = gelezen.diep;
    tag.regel = gelezen.regel;
    return true;
}

bool TagLezer::Volgende(TagZicht& tag)
{
    nieuweRegel_ = false;
    while (heeftRegel_) {
        bool gevonden = false;
        const int diepVoor = diep_;
        // Where it stands in the text, which the reader holds whatever line it moves to.
        QStringView naam;
        if (sluitLengte_ >= 0) {
            // The field's closing tag, which the value's reading found at the end of the line (the index on its "<").
            naam = regel_.sliced(index_ + 1, sluitLengte_);
            sluitLengte_ = -1;
            --diep_;
            index_ = int(regel_.size());
            gevonden = true;
        } else {
            if (binnen_ && vrij_ > 0)
                ControleerTussentekst();
            naam = LeesTagIn(regel_, index_, diep_, gevonden);
        }
        const int regelNr = regels_.Nummer();
        // At the line's last character, the next line (when more than white space remains).
        const bool regelOp = index_ >= int(regel_.size());
        if (regelOp) {
            // The white space after the line is passed over once: the next line, or none (the line's number stays).
            if (regels_.Volgende(regel_)) {
                index_ = 1;
                nieuweRegel_ = gevonden;
            } else if (!gevonden) {
                heeftRegel_ = false;
            }
            vrij_ = 1;
        } else {
            // After a closing tag the text up to the next tag is nobody's; after an opening tag it is the
            // tag's value (Item).
            vrij_ = gevonden && diep_ < diepVoor ? index_ + 1 : 0;
        }
        if (gevonden) {
            tagNaam_ = naam;
            tagRegel_ = regelNr;
            tag.naam = naam;
            tag.sluitend = diep_ < diepVoor;
            tag.diep = diep_;
            tag.regel = regelNr;
            return true;
        }
        if (!regelOp)
            heeftRegel_ = false; // cannot happen: without a tag the index is past the line
    }
    return false;
}

QString TagLezer::Naam(QStringView naam)
{
    // A field's closing tag names the tag just read, and the next opening tag mostly the name that followed that one
    // before; the others come from the names met before.
    int i = -1;
    if (vorige_ >= 0) {
        if (naam == namen_[size_t(vorige_)].naam)
            i = vorige_;
        else if (const int volgende = namen_[size_t(vorige_)].volgende; volgende >= 0 && naam == namen_[size_t(volgende)].naam)
            i = volgende;
    }
    if (i < 0) {
        if (const auto n = plaatsen_.constFind(naam); n != plaatsen_.constEnd()) {
            i = *n;
        } else if (namen_.size() < 1024) {
            // A document has few names: a file of ever other ones is not kept in memory name by name.
            namen_.push_back({naam.toString(), -1});
            i = int(namen_.size()) - 1;
            plaatsen_.insert(QStringView(namen_.back().naam), i);
        } else {
            vorige_ = -1;
            return naam.toString();
        }
    }
    if (vorige_ >= 0 && i != vorige_) // a field's closing tag follows its opening one: what comes next is kept
        namen_[size_t(vorige_)].volgende = i;
    vorige_ = i;
    return namen_[size_t(i)].naam;
}

QString TagLezer::Item()
{
    const QStringView waarde = ItemZicht();
    if (waarde.data() == waarde_.constData() && !waarde_.isNull())
        return waarde_;
    return waarde.isEmpty() ? QString() : waarde.toString();
}

QStringView TagLezer::ItemZicht()
{
    waarde_ = QString();
    sluitLengte_ = -1;
    // The opening tag ended its line (or the file): a tag of its own (a sub-section) holds no value. A
    // value on the next line is text between tags there, which Volgende refuses.
    if (nieuweRegel_ || !heeftRegel_)
        return {};
    const SluitTag sluit{tagNaam_};
    const int open = index_; // on the ">" of the opening tag, counted from 1
    const int lengte = int(regel_.size());
    // Nearly every field's line is "<tag>value</tag>" with nothing to decode: the value runs to the first "<",
    // which begins the field's own closing tag, and only white space follows that tag. That value is the one
    // both readings below give, and stands in the line as it is.
    {
        const int eind = int(TotWaardeStop(regel_.utf16(), std::min(open, lengte), lengte - 1)); // from 0: the value's end
        if (eind < lengte - 1 && regel_[eind] == u'<' && sluit.op(regel_, eind)) {
            const QStringView na = regel_.sliced(eind + sluit.lengte());
            if (std::all_of(na.begin(), na.end(), [](QChar c) { return c.isSpace(); })) {
                index_ = eind + 1; // on the "<" of the closing tag
                vrij_ = index_;
                // A closing tag that ends the line is the next tag, read as it was found here.
                if (na.isEmpty())
                    sluitLengte_ = int(tagNaam_.size());
                return regel_.sliced(open, eind - open);
            }
        }
    }
    // A field's line ends with its own closing tag: everything between the two tags is the value, a "<"
    // in it included (a text written by a program that did not code it, "Bos & <b>Zonen</b>"), and the
    // tags in it count for nothing.
    QStringView rest = regel_.mid(open);
    while (!rest.isEmpty() && rest.back().isSpace())
        rest.chop(1);
    if (!tagNaam_.isEmpty() && !tagNaam_.startsWith(u'/') && sluit.eindigt(rest)) {
        const QStringView waarde = rest.chopped(sluit.lengte());
        if (waarde.contains(u'<')) {
            index_ = open + int(waarde.size()) + 1; // on the "<" of the closing tag
            vrij_ = index_;
            waarde_ = DecodeerTagWaarde(waarde);
            return waarde_;
        }
    }
    bool gecodeerd = false;
    const QStringView waarde = LeesItemIn(regel_, index_, waarde_, gecodeerd);
    // The value must end where its closing tag begins: one that runs to the end of the line, or into
    // another tag, is not whole.
    if (!sluit.begint(regel_.mid(index_ - 1)))
        throw LeesFout(LeesReden::OpenVeld, tagRegel_, tagNaam_.toString(), waarde.toString());
    vrij_ = index_;
    if (!gecodeerd)
        waarde_ = QString();
    return waarde;
}

bool TagLezer::ZoekMarkering(Soort soort, int* regel)
{
    // What stands before the marker (another document at the file's head) is passed over, but it closes
    // every tag it opens, as every writer's documents do: the marker then opens at the depth every reader
    // counts from. A tag left open before it (an XML declaration "<?xml ...?>", a wrapper round the
    // document) or one closed without being opened would shift every depth after it, and the document
    // would be refused far from the fault (at its last line); it is refused at the tag's own line.
    binnen_ = false;
    const QString markering = Markering(soort);
    std::vector<TagZicht> open;
    TagZicht tag;
    while (Volgende(tag)) {
        if (tag.sluitend) {
            if (open.empty())
                throw LeesFout(LeesReden::OnbekendeRegel, tag.regel, {}, QStringLiteral("</") + tag.naam.toString() + u'>');
            open.pop_back();
        } else if (tag.naam == markering) {
            if (!open.empty())
                throw LeesFout(LeesReden::OnbekendeRegel, open.front().regel, {}, u'<' + open.front().naam.toString() + u'>');
            if (regel)
                *regel = tag.regel;
            binnen_ = true;
            return true;
        } else {
            open.push_back(tag);
        }
    }
    return false;
}

} // namespace club::uitwisseling
