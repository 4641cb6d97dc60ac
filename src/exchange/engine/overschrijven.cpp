/*
 * Puts a text through its form's own coding and decoding in memory, and picks from a document's
 * row the columns that differ from the stored row. No state is kept between calls.
 */
#include "overschrijven.h"

#include "tagdocument.h"
#include "vastekolommen.h"
#include "platform/codec.h"

#include <algorithm>

namespace club::uitwisseling {

namespace {

bool ZonderWaarde(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool Heet(const std::pair<QString, QVariant>& kolom, const QString& naam)
{
    // A name folded letter by letter keeps its length: names of other lengths are other names, unread.
    return kolom.first.size() == naam.size() && kolom.first.compare(naam, Qt::CaseInsensitive) == 0;
}

} // namespace

QString ZoalsGelezen(QStringView geschreven, Vorm vorm, int breedte)
{
    // A text the tag form writes unchanged also decodes to itself, so the round trip is skipped.
    if (vorm == Vorm::Tag)
        return TagWaardeOngewijzigd(geschreven) ? geschreven.toString() : DecodeerTagWaarde(CodeerTagWaarde(geschreven));
    if (!Draagt(vorm, breedte))
        return geschreven.toString();
    // The line made here holds this column alone, from position 1: width 5 takes positions 1 to 5.
    const Kolom kolom{1, breedte};
    VasteRegel regel(kolom.breedte);
    regel.Zet(kolom, geschreven);
    return LeesKolom(RegelZoalsGelezen(regel.Tekst()), kolom);
}

QString RegelZoalsGelezen(QStringView regel)
{
    return decodeCp1252(encodeCp1252(regel));
}

bool ZelfdeWaarde(const QVariant& a, const QVariant& b)
{
    // Decided before the comparison, so two empty values are equal whatever types they carry.
    if (ZonderWaarde(a) || ZonderWaarde(b))
        return ZonderWaarde(a) && ZonderWaarde(b);
    return a == b;
}

Kolomwaarden Verschil(const Kolomwaarden& gedragen, const Kolomwaarden& document)
{
    Kolomwaarden anders;
    for (const auto& kolom : document) {
        // The first column of that name counts; columns only in `gedragen` are never reported.
        const auto stond = std::find_if(gedragen.begin(), gedragen.end(), [&](const auto& g) { return Heet(g, kolom.first); });
        if (stond == gedragen.end() || !ZelfdeWaarde(stond->second, kolom.second))
            anders.push_back(kolom);
    }
    return anders;
}

} // namespace club::uitwisseling
