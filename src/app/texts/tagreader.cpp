// The tag readers of the line-based tag files and the record reading built on them.
#include "tagreader.h"

#include "bestandfout.h"
#include "platform/codec.h"
#include "platform/leesbestand.h"

#include <limits>

namespace club {

namespace {

// Character `i` (from 1) of the line.
inline QChar at(const QString& s, int i)
{
    // `i` must lie between 1 and the length of the line; callers test this before they call.
    return s.at(i - 1);
}

// Gives -1 for a character that is no digit in this base, so "a" is 10 in base 16 but -1 in base
// 10.
int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int d = -1;
    if (u >= u'0' && u <= u'9')
        d = u - u'0';
    else if (u >= u'a' && u <= u'f')
        d = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        d = u - u'A' + 10;
    return d < base ? d : -1;
}

// Reads the text of a character reference as the program's own integer conversion does: leading
// blanks, a sign, then decimal digits, or hexadecimal after "$", "x", "X" or "0x". Anything else
// (nothing, a stray character, a number beyond 32 bits) is not a number.
bool referentieCode(const QString& s, qint64& code)
{
    int i = 0;
    const int n = int(s.size());
    while (i < n && s.at(i) == QLatin1Char(' '))
        ++i;
    bool negatief = false;
    if (i < n && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+'))) {
        negatief = s.at(i) == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    // Only the lower-case "0x" is a prefix in two characters. In "0X41" the 0 is read as a decimal
    // digit and the X then makes the text invalid.
    if (i < n && (s.at(i) == QLatin1Char('$') || s.at(i) == QLatin1Char('x') || s.at(i) == QLatin1Char('X'))) {
        base = 16;
        ++i;
    } else if (i + 1 < n && s.at(i) == QLatin1Char('0') && s.at(i + 1) == QLatin1Char('x')) {
        base = 16;
        i += 2;
    }
    // A text that is empty, or ends after its sign or prefix, has no digits and is refused.
    if (i >= n)
        return false;
    quint64 waarde = 0;
    for (; i < n; ++i) {
        const int d = digitValue(s.at(i), base);
        if (d < 0)
            return false;
        waarde = waarde * quint64(base) + quint64(d);
        // Tested after each digit, so the value never exceeds 32 bits before the next
        // multiplication and the 64-bit sum cannot overflow.
        if (waarde > 0xFFFFFFFFull)
            return false;
    }
    // Decimal numbers must fit a signed 32-bit integer: 2147483647 passes, and 2147483648 only
    // with a minus sign. Hexadecimal ones may use all 32 bits.
    if (base == 10 && waarde > quint64(std::numeric_limits<qint32>::max()) + (negatief ? 1 : 0))
        return false;
    code = negatief ? -qint64(waarde) : qint64(waarde);
    return true;
}

} // namespace

// Returns the name of the next tag from RegelIndex on, without its slash, and leaves RegelIndex on
// the closing bracket, or one past the line when that is missing. An opening tag raises Diep by 1
// and a closing tag lowers it by 1. Without a tag the result is empty and Diep is unchanged, which
// LeesRecords uses to tell a line without a tag from a closing one.
QString LeesTag(const QString& Regel, int& RegelIndex, int& Diep)
{
    QString result;
    const int lengte = int(Regel.size());
    while (RegelIndex <= lengte && at(Regel, RegelIndex) != QLatin1Char('<'))
        ++RegelIndex;
    if (RegelIndex < lengte) {
        ++RegelIndex;
        if (at(Regel, RegelIndex) == QLatin1Char('/')) {
            ++RegelIndex;
            --Diep;
        } else {
            ++Diep;
        }
        while (RegelIndex <= lengte && at(Regel, RegelIndex) != QLatin1Char('>')) {
            result += at(Regel, RegelIndex);
            ++RegelIndex;
        }
    }
    return result;
}

// Expects RegelIndex on the closing bracket of the opening tag, where LeesTag leaves it, and stops
// on the bracket that starts the next tag. If there is none it stops at the last character or
// beyond the line, so the caller must check the position before using it.
QString LeesItem(const QString& Regel, int& RegelIndex)
{
    QString result;
    const int lengte = int(Regel.size());
    ++RegelIndex;
    // Stopping before the last character keeps the look at RegelIndex + 1 inside the line.
    while (RegelIndex < lengte && at(Regel, RegelIndex) != QLatin1Char('<')) {
        if (at(Regel, RegelIndex) == QLatin1Char('&') && at(Regel, RegelIndex + 1) == QLatin1Char('#')) {
            ++RegelIndex; // on the "#"
            QString getal;
            ++RegelIndex;
            while (RegelIndex <= lengte && at(Regel, RegelIndex) != QLatin1Char(';')) {
                getal += at(Regel, RegelIndex);
                ++RegelIndex;
            }
            qint64 code = 0;
            // Only the low 16 bits count: 65 and 65601 both give "A", and -1 gives the code unit
            // FFFF. A reference that is not a number adds nothing to the text.
            if (referentieCode(getal, code))
                result += QChar(char16_t(quint64(code) & 0xFFFFu));
        } else {
            result += at(Regel, RegelIndex);
        }
        ++RegelIndex;
    }
    return result;
}

// Both an unreadable file and one that is not ordinary become Onleesbaar; a line that is too long
// counts as damage and carries its number. Blank lines are kept, so index + 1 remains the line
// number in the file.
QStringList LeesTagBestand(const QString& bestand)
{
    const GelezenBestand gelezen = LeesGewoonBestand(bestand);
    switch (gelezen.uitkomst) {
    case GelezenBestand::Uitkomst::Gelezen:
        break;
    case GelezenBestand::Uitkomst::Onleesbaar:
        throw BestandFout(BestandFout::Soort::Onleesbaar, QStringLiteral("The file %1 cannot be read: %2").arg(bestand, gelezen.reden));
    case GelezenBestand::Uitkomst::GeenBestand:
        throw BestandFout(BestandFout::Soort::Onleesbaar, QStringLiteral("%1 is not an ordinary file").arg(bestand));
    case GelezenBestand::Uitkomst::RegelTeLang:
        throw BestandFout(BestandFout::Soort::Beschadigd,
                          QStringLiteral("Line %1 of the file %2 is too long").arg(gelezen.regel).arg(bestand), gelezen.regel);
    }
    const QString tekst = decodeCp1252(gelezen.inhoud);

    // Lines end in CR LF, LF or CR; a line break at the very end does not start another line.
    QStringList regels;
    QString regel;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            regels << regel;
            regel.clear();
            // Skips the LF of a CR LF pair, which would otherwise add an empty line and shift the
            // line numbers after it.
            if (c == QLatin1Char('\r') && i + 1 < tekst.size() && tekst.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            regel += c;
        }
    }
    if (!regel.isEmpty())
        regels << regel;
    return regels;
}

// Follows the nesting depth to split the lines into records. If a record opens at depth 2, its
// fields open at depth 3, a closed field returns to 2, and a return to 1 completes the record,
// which goes to opRecord at once. Fields are collected by position; their tag names are not
// compared. An exception from opRecord ends the reading.
TagLeesVerslag LeesRecords(const QStringList& regels, const QString& recordNaam, int aantalVelden,
                           const std::function<void(const TagRecord&)>& opRecord)
{
    TagLeesVerslag verslag;
    const int aantalRegels = int(regels.size());
    auto blanco = [](const QString& s) {
        for (QChar c : s)
            if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
                return false;
        return true;
    };
    int laatsteNietBlanco = -1; // index of the last line with more than blanks
    for (int i = aantalRegels - 1; i >= 0; --i)
        if (!blanco(regels[i])) {
            laatsteNietBlanco = i;
            break;
        }

    int nr = 0; // index of the current line
    QString regel = aantalRegels > 0 ? regels[0] : QString();
    int pos = 1;
    int diep = 0;
    QString tag;
    // Trailing blank lines do not count as more, so a record that opens on the last line with
    // content is seen as cut short.
    auto meerNa = [&] { return nr < laatsteNietBlanco; };
    // Moves to the next line once the position has reached the line's last character; false when
    // the file has no next line.
    auto volgende = [&] {
        if (pos < int(regel.size()))
            return true;
        pos = 1;
        if (nr + 1 >= aantalRegels)
            return false;
        regel = regels[++nr];
        return true;
    };

    // The first record.
    int naamRegel = 0;
    while (tag != recordNaam && meerNa()) {
        // Noted before the tag is read, because volgende() may already have moved to the next line
        // when the loop ends.
        naamRegel = nr + 1;
        tag = LeesTag(regel, pos, diep);
        volgende();
    }
    verslag.regel = nr + 1;
    if (tag != recordNaam || !meerNa()) {
        // Nothing is read. A record that opens at the very end (even on the line not yet scanned)
        // means the file was cut short; otherwise the file simply holds none.
        bool geopend = tag == recordNaam;
        for (int p = pos, d = diep; !geopend && p < int(regel.size());)
            geopend = LeesTag(regel, p, d) == recordNaam;
        verslag.einde = geopend ? LeesEinde::BestandOp : LeesEinde::GeenRecords;
        return verslag;
    }

    const int recordDiep = diep;
    TagRecord rec;
    rec.beginRegel = naamRegel;
    auto fout = [&](int regelNr) {
        // Keeps the first faulty line; later ones are often its consequence.
        if (rec.fouteRegel == 0)
            rec.fouteRegel = regelNr;
    };
    // Holds for both breaks out of the loop, where the lines run out; the return inside the loop
    // sets its own outcome.
    verslag.einde = LeesEinde::BestandOp;
    while (diep >= recordDiep) {
        int regelNr = nr + 1;
        const int diepVoor = diep;
        tag = LeesTag(regel, pos, diep);
        if (diep == recordDiep + 1) {
            if (diep != diepVoor + 1) // no field opened here: the one before was not closed
                fout(regelNr);
            const QString waarde = LeesItem(regel, pos);
            // The position test comes first because LeesItem can end beyond the line, where at()
            // may not be used.
            if (pos > int(regel.size()) || at(regel, pos) != QLatin1Char('<'))
                fout(regelNr);
            // Fields beyond the expected number are counted but not stored, so a record with extra
            // fields is still usable.
            if (rec.aantalVelden < aantalVelden) {
                rec.velden << waarde;
                rec.veldRegels.push_back(regelNr);
            }
            ++rec.aantalVelden;
        } else if (diep > recordDiep + 1) {
            fout(regelNr);
        } else if (diep == recordDiep - 1) {
            rec.eindRegel = regelNr;
            opRecord(rec);
            ++verslag.records;
            rec = TagRecord();
            if (!volgende())
                break;
            regelNr = nr + 1;
            rec.beginRegel = regelNr;
            tag = LeesTag(regel, pos, diep);
            // The depth did not rise again, so no new record follows. A name means the enclosing
            // tag was closed; an empty one means the line has no tag, as with a blank line between
            // two records.
            if (diep < recordDiep) {
                verslag.einde = tag.isEmpty() ? LeesEinde::Gestopt : LeesEinde::Gesloten;
                verslag.regel = regelNr;
                return verslag;
            }
        }
        if (!volgende())
            break;
    }
    verslag.regel = nr + 1;
    return verslag;
}

// Converts the fields of each record in the order of `soort.velden` and throws at the first that
// does not fit, so the caller gets all records or none.
std::vector<GelezenRecord> LeesRecordSoort(const QStringList& regels, const RecordSoort& soort, const QString& bestand)
{
    auto beschadigd = [&](int regel, const QString& wat) {
        return BestandFout(BestandFout::Soort::Beschadigd,
                           QStringLiteral("The file %1 is damaged at line %2: %3").arg(bestand).arg(regel).arg(wat), regel);
    };
    const int aantal = int(soort.velden.size());
    std::vector<GelezenRecord> records;
    const TagLeesVerslag verslag = LeesRecords(regels, soort.naam, aantal, [&](const TagRecord& r) {
        // Comes before the field count, since a broken field can also be why fields are missing,
        // and its line is the more precise one.
        if (r.fouteRegel != 0)
            throw beschadigd(r.fouteRegel, QStringLiteral("a field of record %1 is not one line <tag>value</tag>").arg(soort.naam));
        if (int(r.velden.size()) < aantal)
            throw beschadigd(r.eindRegel, QStringLiteral("record %1 has %2 fields instead of %3").arg(soort.naam).arg(r.velden.size()).arg(aantal));
        GelezenRecord g;
        g.regel = r.beginRegel;
        for (int i = 0; i < aantal; ++i) {
            const QString& v = r.velden[i];
            const int regel = r.veldRegels[size_t(i)];
            switch (soort.velden[size_t(i)]) {
            case VeldSoort::Geheel: {
                const QString t = v.trimmed();
                bool ok = true;
                // An empty field counts as 0. The range is that of a 16-bit integer, so 32767
                // passes and 40000 is reported as damage.
                const int n = t.isEmpty() ? 0 : t.toInt(&ok);
                if (!ok || n < -32768 || n > 32767)
                    throw beschadigd(regel, QStringLiteral("\"%1\" is not a whole number").arg(v));
                g.waarden.emplace_back(n);
                break;
            }
            case VeldSoort::JaNee: {
                const QString t = v.trimmed();
                if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                    g.waarden.emplace_back(true);
                else if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                    g.waarden.emplace_back(false);
                else
                    throw beschadigd(regel, QStringLiteral("\"%1\" is neither True nor False").arg(v));
                break;
            }
            case VeldSoort::Tekst:
                // A tekstLengte of 0 means no limit. Texts are not trimmed, so blanks at either
                // end count and are kept.
                if (soort.tekstLengte > 0 && v.size() > soort.tekstLengte)
                    throw beschadigd(regel, QStringLiteral("the text is longer than %1 characters").arg(soort.tekstLengte));
                g.waarden.emplace_back(v);
                break;
            }
        }
        records.push_back(std::move(g));
    });
    switch (verslag.einde) {
    case LeesEinde::GeenRecords:
    // A file without these records gives an empty list and no error; whether that is acceptable is
    // for the caller to decide.
    case LeesEinde::Gesloten:
        break;
    case LeesEinde::Gestopt:
        throw beschadigd(verslag.regel, QStringLiteral("the records of %1 end without a closing tag").arg(soort.naam));
    case LeesEinde::BestandOp:
        throw beschadigd(verslag.regel, QStringLiteral("the file ends inside the records of %1").arg(soort.naam));
    }
    return records;
}

} // namespace club
