// The old club of the year's start: a Paradox database of the old program's version 6,0 with the
// season before, written with pxlib as the old program left it.
#include "clubjaar.h"

#include <QDate>
#include <QFile>
// The library's header declares its functions without C linkage.
extern "C" {
#include <paradox.h>
}

namespace club::test {

namespace {

struct Veld {
    const char* naam;
    char type;
    int lengte;
};

// Writes a Paradox table with the fields and rows given; a null value stays empty.
bool Schrijf(const QString& bestand, const std::vector<Veld>& velden, const std::vector<QVariantList>& rijen)
{
    pxdoc_t* doc = PX_new();
    auto* f = static_cast<pxfield_t*>(malloc(sizeof(pxfield_t) * velden.size()));
    for (size_t i = 0; i < velden.size(); ++i)
        f[i] = pxfield_t{strdup(velden[i].naam), velden[i].type, velden[i].lengte, 0};
    bool goed = PX_create_file(doc, f, int(velden.size()), QFile::encodeName(bestand).constData(), pxfFileTypNonIndexDB) == 0;
    std::vector<QByteArray> teksten;
    for (const QVariantList& rij : rijen) {
        std::vector<pxval_t> waarden(velden.size());
        std::vector<pxval_t*> ptrs(velden.size());
        teksten.clear();
        teksten.reserve(velden.size());
        for (size_t i = 0; i < velden.size(); ++i) {
            pxval_t& w = waarden[i];
            ptrs[i] = &w;
            w.type = velden[i].type;
            w.isnull = rij[int(i)].isNull();
            if (w.isnull)
                continue;
            switch (velden[i].type) {
            case pxfAlpha:
                teksten.push_back(rij[int(i)].toString().toLatin1());
                w.value.str.val = teksten.back().data();
                w.value.str.len = int(teksten.back().size());
                break;
            case pxfNumber: w.value.dval = rij[int(i)].toDouble(); break;
            case pxfDate: w.value.lval = long(rij[int(i)].toDate().toJulianDay() - 1721425); break;
            default: w.value.lval = rij[int(i)].toLongLong(); break;
            }
        }
        goed = goed && PX_insert_record(doc, ptrs.data()) >= 0;
    }
    PX_close(doc);
    PX_delete(doc);
    return goed;
}

constexpr char A = pxfAlpha, S = pxfShort, N = pxfNumber, L = pxfLogical, D = pxfDate;

} // namespace

bool SchrijfOudeClub(const QString& map, int jaar)
{
    bool goed = Schrijf(map + QStringLiteral("/Algemeen.db"), {{"DatabaseVersie", A, 4}, {"Maand", S, 2}, {"Voorplaat", A, 40}},
                        {{QStringLiteral("6,0"), 9, QString()}});
    goed &= Schrijf(map + QStringLiteral("/Jaargeg.db"), {{"Jaar", S, 2}, {"AantalGroepen", S, 2}}, {{jaar, 1}});
    goed &= Schrijf(map + QStringLiteral("/Groepgeg.db"),
                    {{"Jaar", S, 2}, {"Groep", S, 2}, {"GroepNaam", A, 40}, {"IndelenOp", S, 2}, {"PuntenWinst", N, 8},
                     {"LaatstIngevoerdeRonde", S, 2}, {"MaxAantalRonden", S, 2}},
                    {{jaar, 1, QStringLiteral("Interne competitie"), 2, 1.0, 1, 10}});
    goed &= Schrijf(map + QStringLiteral("/Spelers.db"),
                    {{"Spelernummer", S, 2}, {"Naam", A, 25}, {"Voornaam", A, 16}, {"Geboortedatum", D, 4}, {"Plaats", A, 25}},
                    {{1, QStringLiteral("Veteraan"), QStringLiteral("Karel"), QDate(1941, 3, 1), QStringLiteral("Zeist")},
                     {2, QString::fromUtf8("\u00c5str\u00f6m"), QStringLiteral("Ola"), QVariant(), QStringLiteral("Bunnik")},
                     {3, QStringLiteral("Oudgediende"), QStringLiteral("Wim"), QDate(1958, 11, 30), QString()},
                     {4, QStringLiteral("Stopper"), QStringLiteral("Greet"), QVariant(), QString()}});
    goed &= Schrijf(map + QStringLiteral("/Leden.db"),
                    {{"Lidnummer", S, 2}, {"Spelernummer", S, 2}, {"Jaar", S, 2}, {"SoortLid", S, 2}, {"SpeeltIntern", L, 1},
                     {"SpeeltExtern", L, 1}, {"Opgezegd", L, 1}},
                    {{1, 1, jaar, 0, true, false, false}, {2, 2, jaar, 0, true, false, false}, {3, 3, jaar, 0, true, false, false},
                     {4, 4, jaar, 0, true, false, true}});
    goed &= Schrijf(map + QStringLiteral("/LedenGrp.db"), {{"Lidnummer", S, 2}, {"Groep", S, 2}, {"Jaar", S, 2}, {"StartPunten", N, 8}},
                    {{1, 1, jaar, 0.0}, {2, 1, jaar, 0.0}, {3, 1, jaar, 0.0}, {4, 1, jaar, 0.0}});
    goed &= Schrijf(map + QStringLiteral("/RndUitsl.db"),
                    {{"Lidnummer", S, 2}, {"Groep", S, 2}, {"Ronde", S, 2}, {"Jaar", S, 2}, {"LidnummerTegenstander", S, 2},
                     {"Score", S, 2}, {"WedstrijdType", S, 2}, {"Afgebroken", L, 1}, {"Kleur", A, 1}},
                    {{1, 1, 1, jaar, 2, 2, 0, false, QStringLiteral("W")}, {2, 1, 1, jaar, 1, 0, 0, false, QStringLiteral("Z")},
                     {3, 1, 1, jaar, 4, 1, 0, false, QStringLiteral("W")}, {4, 1, 1, jaar, 3, 1, 0, false, QStringLiteral("Z")}});
    return goed;
}

} // namespace club::test
