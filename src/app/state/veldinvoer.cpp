// The rules of the settings dialogs' boxes.
#include "veldinvoer.h"

#include "omgeving.h"

#include "database/schema.h"
#include "platform/format.h"

#include <algorithm>
#include <limits>

namespace club {

Invoerregels RegelsVan(const Omgeving& kern, bool melden)
{
    // The lambda holds its own copy of kern, so the rules may outlive the caller's variable. The
    // user interface is only pointed at and must live as long as the rules are used.
    return Invoerregels{kern.formaat, kern.vandaag, [kern](tekst::Bericht b) { return kern.Bericht(b); },
                        melden ? &kern.ui : nullptr};
}

Invoerregels InEigenWoorden(Invoerregels regels, std::vector<EigenWoord> woorden)
{
    // The old function is moved into the new one before the member is assigned, so the wrapper
    // calls the original and not itself. It must be set beforehand. The first matching entry wins,
    // and its replacement is not looked up again in the list.
    regels.bericht = [bericht = std::move(regels.bericht), woorden = std::move(woorden)](tekst::Bericht b) {
        for (const EigenWoord& w : woorden)
            if (b == w.beschrijving)
                return bericht(w.dialoog);
        return bericht(b);
    };
    return regels;
}

Getalbereik KolomBereik(const QString& tabel, const QString& kolom)
{
    const db::TableDef* t = schema::Table(tabel);
    const db::FieldDef* f = t ? t->field(kolom) : nullptr;
    // An unknown table or column gives 0..0, a range that still accepts 0 but refuses every other
    // number.
    if (!f)
        return {};
    switch (f->type) {
    case db::FieldType::Short: return {std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
    case db::FieldType::Long: return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    case db::FieldType::Byte: return {0, 255};
    default: return {};
    }
}

Getaloordeel BeoordeelGetal(QStringView tekst, Getalbereik bereik, qint64& waarde, bool bereikAlleenBijGeldig)
{
    const GeheelGetal g = LeesGeheelGetal(tekst);
    // With a range of 1..10, "12x" reads as an invalid 12 and is refused, while "5x" is ignored.
    // With bereikAlleenBijGeldig both are ignored. A text without leading digits counts as 0 here,
    // so it is refused by this range too.
    if (!bereik.bevat(g.waarde) && (g.geldig || !bereikAlleenBijGeldig))
        return Getaloordeel::Buiten;
    if (!g.geldig)
        return Getaloordeel::Genegeerd;
    waarde = g.waarde;
    return Getaloordeel::Genomen;
}

Decimaaloordeel BeoordeelDecimaal(QStringView tekst, Decimaalveld veld, const FormatSettings& fs, double& waarde)
{
    const TypedNumber g = ReadTypedNumber(tekst, fs);
    if (!g.valid)
        return Decimaaloordeel::GeenGetal;
    // Decimals are judged before whole digits, so a text that breaks both limits is told as having
    // too many decimals. The output is written only once every test has passed.
    if (g.significantDecimals > veld.decimalen)
        return Decimaaloordeel::TeVeelDecimalen;
    if (g.integerDigits > veld.geheleCijfers())
        return Decimaaloordeel::Buiten;
    waarde = g.value;
    return Decimaaloordeel::Genomen;
}

Decimaaloordeel BeoordeelBedrag(QStringView tekst, Decimaalveld veld, const FormatSettings& fs, db::Currency& bedrag)
{
    const std::optional<db::Currency> b = LeesBedrag(tekst, fs.DecimalSeparator, fs.ThousandSeparator);
    if (!b)
        return Decimaaloordeel::GeenGetal;
    // For a box of two decimals stap becomes 100. An amount of 12.345 is 123450 units and leaves
    // 50, so it is refused; 12.50 is 125000 units and leaves nothing.
    qint64 stap = 1; // the units of the box's last decimal
    for (int k = veld.decimalen; k < 4; ++k)
        stap *= 10;
    if (b->units % stap != 0)
        return Decimaaloordeel::TeVeelDecimalen;
    // Two decimals leave 13 whole digits, so grens becomes 10 to the power 13. The loop also stops
    // before a multiplication that would overflow.
    qint64 grens = 1; // the first whole number with more digits than the box takes
    for (int k = 0; k < veld.geheleCijfers() && grens <= std::numeric_limits<qint64>::max() / 10; ++k)
        grens *= 10;
    if ((b->units < 0 ? -b->units : b->units) / db::Currency::Scale >= grens)
        return Decimaaloordeel::Buiten;
    bedrag = *b;
    return Decimaaloordeel::Genomen;
}

bool KanNogWorden(QStringView tekst, Decimaalveld veld, const FormatSettings& fs)
{
    // This asks for partial where BeoordeelDecimaal asks for valid, so a text that passes while
    // typing can still be refused by the save.
    const TypedNumber g = ReadTypedNumber(tekst, fs);
    return g.partial && g.significantDecimals <= veld.decimalen && g.integerDigits <= veld.geheleCijfers();
}

QString ToonDecimaal(double waarde, Decimaalveld veld, const FormatSettings& fs)
{
    // The last argument is the reverse of vast: 12.5 shows two decimals in a Bedragveld and one in
    // a Puntenveld.
    return NumberText(waarde, veld.decimalen, fs, !veld.vast);
}

GeheelGetal LeesGeheelGetal(QStringView tekst)
{
    GeheelGetal g;
    qint64 waarde = 0;
    // Only a text that fails here goes on to the scan below, which leaves geldig false whatever
    // digits it finds.
    if (TryParseDelphiInt(tekst, waarde)) {
        g.waarde = waarde;
        g.geldig = true;
        return g;
    }
    // The digits before the first wrong character, without their sign.
    qsizetype i = 0;
    const qsizetype n = tekst.size();
    while (i < n && tekst[i] == QLatin1Char(' '))
        ++i;
    // The sign is skipped and not applied: "-12a" gives 12, so a range check on invalid text sees
    // a positive number.
    if (i < n && (tekst[i] == QLatin1Char('+') || tekst[i] == QLatin1Char('-')))
        ++i;
    int grondtal = 10;
    if (i < n && (tekst[i] == QLatin1Char('$') || tekst[i] == QLatin1Char('x') || tekst[i] == QLatin1Char('X'))) {
        grondtal = 16;
        ++i;
    } else if (i + 1 < n && tekst[i] == QLatin1Char('0') && (tekst[i + 1] == QLatin1Char('x') || tekst[i + 1] == QLatin1Char('X'))) {
        grondtal = 16;
        i += 2;
    }
    // The overflow test divides instead of multiplying, so it cannot overflow itself. Once waarde
    // has reached grens it stays there, whatever digits follow. For example, "0x1Fz" gives 1 * 16
    // + 15 = 31 and stops at the z.
    constexpr qint64 grens = std::numeric_limits<qint64>::max();
    for (; i < n; ++i) {
        int cijfer = -1;
        const char16_t c = tekst[i].unicode();
        if (c >= '0' && c <= '9')
            cijfer = c - '0';
        else if (grondtal == 16 && c >= 'a' && c <= 'f')
            cijfer = c - 'a' + 10;
        else if (grondtal == 16 && c >= 'A' && c <= 'F')
            cijfer = c - 'A' + 10;
        if (cijfer < 0)
            break;
        // Too many digits: beyond every range, so refused wherever a range applies.
        waarde = waarde > (grens - cijfer) / grondtal ? grens : waarde * grondtal + cijfer;
    }
    g.waarde = waarde;
    return g;
}

bool IsKleurCode(const QString& tekst)
{
    if (tekst.size() != 6)
        return false;
    // Comparing character codes admits ASCII digits and letters only; digits of other scripts are
    // refused.
    return std::all_of(tekst.begin(), tekst.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
    });
}

bool LeesKleurCode(const QString& tekst, int& rood, int& groen, int& blauw)
{
    if (!IsKleurCode(tekst))
        return false;
    // The check above guarantees hexadecimal pairs, so the conversions need no success flag:
    // "FF8000" gives 255, 128 and 0.
    rood = tekst.mid(0, 2).toInt(nullptr, 16);
    groen = tekst.mid(2, 2).toInt(nullptr, 16);
    blauw = tekst.mid(4, 2).toInt(nullptr, 16);
    return true;
}

QString KleurCode(int rood, int groen, int blauw)
{
    // Values outside 0..255 are clamped and short ones padded, so each part has exactly two
    // digits: 10 gives "0A" and 300 gives "FF". The result therefore passes IsKleurCode.
    auto twee = [](int v) { return QStringLiteral("%1").arg(qBound(0, v, 255), 2, 16, QLatin1Char('0')).toUpper(); };
    return twee(rood) + twee(groen) + twee(blauw);
}

} // namespace club
