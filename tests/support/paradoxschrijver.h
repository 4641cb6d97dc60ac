// Paradox tables of the old program written for the tests with pxlib: the fields and rows given, a
// null value left empty. The includer links pxlib.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QVariant>
#include <cstdlib>
#include <cstring>
#include <vector>
// The library's header declares its functions without C linkage.
extern "C" {
#include <paradox.h>
}

namespace club::test::paradoxtabel {

struct Veld {
    const char* naam;
    char type;
    int lengte;
};

// Text, short, number, logical, date, long and money (a double in the file, as the old program's
// books wrote it).
constexpr char A = pxfAlpha, S = pxfShort, N = pxfNumber, L = pxfLogical, D = pxfDate, I = pxfLong, C = pxfCurrency;

// Writes the table `bestand`; false when pxlib refused the file or a row.
inline bool Schrijf(const QString& bestand, const std::vector<Veld>& velden, const std::vector<QVariantList>& rijen)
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
            case pxfNumber:
            case pxfCurrency: w.value.dval = rij[int(i)].toDouble(); break;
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

} // namespace club::test::paradoxtabel
