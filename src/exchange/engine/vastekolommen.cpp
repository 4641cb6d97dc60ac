// The fixed-column form: header, record lines, part separators.
#include "vastekolommen.h"

#include "leesfout.h"
#include "waarden.h"

#include "platform/controlchars.h"

#include <algorithm>

namespace club::uitwisseling {

// Builds and reads lines whose fields stand at fixed positions counted from 1. Writing starts from
// a line of blanks into which each value is placed at its column; reading cuts the same columns
// out again and trims them. The checks throw LeesFout with the line number for text past the last
// column, a line that is too short or a digit in a separator. The header functions rest on these
// same steps.
VasteRegel::VasteRegel(int lengte)
    : regel_(lengte, QLatin1Char(' '))
{
}

// A value wider than its column is cut off, so it cannot run into the next one. A shorter value
// leaves the rest of the column as it was.
void VasteRegel::Zet(Kolom kolom, QStringView waarde)
{
    if (regel_.size() < kolom.eind())
        regel_.resize(kolom.eind(), QLatin1Char(' '));
    const QStringView deel = waarde.left(kolom.breedte);
    for (qsizetype i = 0; i < deel.size(); ++i) {
        // One blank for one control character keeps later positions in place and a line end out of
        // the record.
        const QChar c = deel[i];
        regel_[kolom.begin - 1 + i] = c.unicode() < 0x20 ? QLatin1Char(' ') : c;
    }
}

QString LeesKolom(QStringView regel, Kolom kolom)
{
    // A line that ends inside the column still gives the part it has.
    if (regel.size() < kolom.begin)
        return {};
    // A control character keeps its position in the line but is no part of the value; a tab stands
    // where a writer would have written a blank (VasteRegel::Zet makes one of it).
    const QStringView deel = regel.mid(kolom.begin - 1, kolom.breedte);
    if (std::none_of(deel.begin(), deel.end(), [](QChar c) { return isFieldControl(c.unicode()); }))
        return deel.trimmed().toString();
    QString uit;
    uit.reserve(deel.size());
    for (const QChar c : deel) {
        if (c == u'\t')
            uit += u' ';
        else if (!isFieldControl(c.unicode()))
            uit += c;
    }
    return uit.trimmed();
}

QString NoemNietHeel(const QString& kop, const std::vector<NietHeel>& waarden, const std::function<QString(const NietHeel&)>& regel)
{
    if (waarden.empty())
        return {};
    constexpr size_t Getoond = 20;
    QString t = kop;
    for (size_t i = 0; i < waarden.size() && i < Getoond; ++i)
        t += QLatin1Char('\n') + regel(waarden[i]);
    // With 23 values, 20 are listed and the last line reads "(+3)".
    if (waarden.size() > Getoond)
        t += QStringLiteral("\n(+%1)").arg(waarden.size() - Getoond);
    return t;
}

bool IsScheiding(QStringView regel) { return regel.startsWith(u"//"); }

void ControleerVasteRegel(QStringView regel, int nummer, int nodig, int eind, const QString& veld)
{
    // Blanks past the last column are accepted. The position reported counts from 1.
    for (qsizetype i = eind; i < regel.size(); ++i)
        if (!regel[i].isSpace())
            throw LeesFout(LeesReden::TekstNaVelden, nummer, QString::number(i + 1), regel.mid(i).toString());
    if (regel.size() < nodig)
        throw LeesFout(LeesReden::RegelTeKort, nummer, veld);
}

void ControleerScheiding(QStringView regel, int nummer)
{
    for (qsizetype i = 0; i < regel.size(); ++i)
        if (regel[i].isDigit())
            throw LeesFout(LeesReden::TekstNaVelden, nummer, QString::number(i + 1), regel.mid(i).toString());
}

QString VasteKop(Soort soort, int jaar, std::optional<int> taal)
{
    VasteRegel kop(10);
    kop.Zet({1, 5}, GetalTekst(jaar));
    kop.Zet({6, 3}, Code(soort));
    QString uit = kop.Tekst() + GetalTekst(VasteVersie);
    if (taal) {
        // Padding to 15 puts the language at position 16, where LeesVasteKop looks for it.
        uit = uit.leftJustified(15, QLatin1Char(' '));
        uit += GetalTekst(*taal);
    }
    return uit;
}

GelezenKop LeesVasteKop(QStringView regel, bool metTaal, int nummer)
{
    // The header's last field: the version (positions 11 to 15), or the language from position 16 (its number of
    // any length).
    qsizetype eind = 15;
    if (metTaal) {
        // With "12" at positions 16 and 17, eind becomes 17 and the language column is two wide.
        while (eind < regel.size() && regel[eind].isSpace())
            ++eind;
        while (eind < regel.size() && !regel[eind].isSpace())
            ++eind;
    }
    ControleerVasteRegel(regel, nummer, 0, int(eind), {});
    GelezenKop kop;
    kop.jaar = LeesKolom(regel, {1, 5});
    kop.code = regel.mid(5, 3).toString();
    // A header of ten characters or fewer is accepted without a version.
    if (regel.size() >= 11) {
        const QString versie = LeesKolom(regel, {11, 5});
        const std::optional<int> v = LeesGetal(versie);
        if (!v)
            throw LeesFout(LeesReden::OngeldigGetal, nummer, QStringLiteral("Versie"), versie);
        kop.versie = *v;
    }
    if (metTaal)
        kop.taal = LeesKolom(regel, {16, int(eind) - 15});
    return kop;
}

} // namespace club::uitwisseling
