#include "paradoxtabel.h"

#include <QDate>
#include <QFile>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_set>
// The library's header declares its functions without C linkage.
extern "C" {
#include <paradox.h>
}

namespace club::paradox {

int Tabel::Kolom(const QString& naam) const
{
    for (int i = 0; i < kolommen.size(); ++i)
        if (kolommen[i].compare(naam, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

namespace {

// The library reports its errors through this handler; the reader turns the first one into a ParadoxFout.
struct Fouten {
    QString eerste;
};

void Melding(pxdoc_t*, int, const char* tekst, void* data)
{
    auto* f = static_cast<Fouten*>(data);
    if (f->eerste.isEmpty())
        f->eerste = QString::fromLocal8Bit(tekst);
}

// An amount beyond a hundred thousand billion is no amount of a club's books.
constexpr double GrootsteBedrag = 1e14;

// Paradox counts dates in days from 1 January of year 1; the Julian day of that date is 1721425.
constexpr qint64 JuliaanseDagNul = 1721425;

// The value of one field; a value no field of the new database can hold sets `fout` (the first one).
QVariant Waarde(const pxval_t* v, const pxfield_t& veld, QString& fout)
{
    if (!v || v->isnull)
        return {};
    switch (veld.px_ftype) {
    case pxfAlpha:
    case pxfMemoBLOb:
    case pxfFmtMemoBLOb:
        if (!v->value.str.val)
            return QString();
        // Old tables are written in the Windows code page of Western Europe.
        return QString::fromLatin1(v->value.str.val, qstrnlen(v->value.str.val, v->value.str.len));
    case pxfShort:
    case pxfLong:
    case pxfAutoInc:
    case pxfTime:
        return qint64(v->value.lval);
    case pxfLogical:
        return v->value.lval != 0;
    case pxfDate:
        return QDate::fromJulianDay(v->value.lval + JuliaanseDagNul);
    case pxfCurrency: {
        // A money field holds a double; the books keep ten-thousandths, read from the stored value
        // exactly, never handed on as a double.
        const double d = v->value.dval;
        if (!std::isfinite(d) || std::fabs(d) >= GrootsteBedrag) {
            if (fout.isEmpty())
                fout = QStringLiteral("veld %1: ongeldig bedrag").arg(QString::fromLatin1(veld.px_fname));
            return {};
        }
        return QVariant::fromValue(db::Currency::fromDouble(d));
    }
    case pxfNumber:
    case pxfTimestamp:
        return v->value.dval;
    default:
        return {}; // pictures, OLE and binary fields carry nothing the new database keeps
    }
}

// The memory the library takes for one table, handed out here and given back whole when the table is
// read: what a failed open leaves behind (the library cannot close such a document, as it would free
// its header twice) would otherwise stay taken for every damaged table. A block the library frees twice
// is freed once.
class Geheugen {
public:
    Geheugen() { huidig_ = this; }
    ~Geheugen()
    {
        for (void* b : blokken_)
            std::free(b);
        huidig_ = nullptr;
    }
    Geheugen(const Geheugen&) = delete;
    Geheugen& operator=(const Geheugen&) = delete;

    static void* Neem(pxdoc_t*, size_t grootte, const char*)
    {
        void* b = std::malloc(grootte ? grootte : 1);
        if (b)
            huidig_->blokken_.insert(b);
        return b;
    }
    static void* Vergroot(pxdoc_t*, void* oud, size_t grootte, const char*)
    {
        if (oud && !huidig_->blokken_.contains(oud))
            return nullptr;
        // The old block is taken out of the set before the call: once realloc has moved it, its address may
        // not be used again, not even to look it up.
        if (oud)
            huidig_->blokken_.erase(oud);
        void* b = std::realloc(oud, grootte ? grootte : 1);
        if (b)
            huidig_->blokken_.insert(b);
        else if (oud)
            huidig_->blokken_.insert(oud);
        return b;
    }
    static void Geef(pxdoc_t*, void* b)
    {
        if (b && huidig_->blokken_.erase(b))
            std::free(b);
    }

private:
    static thread_local Geheugen* huidig_;
    std::unordered_set<void*> blokken_;
};

thread_local Geheugen* Geheugen::huidig_ = nullptr;

struct Sluiter {
    pxdoc_t* doc;
    ~Sluiter()
    {
        PX_close(doc);
        PX_delete(doc);
    }
};

// Checks the header against the file's size before a single record is read, so that a damaged
// header cannot make the library read past the end or allocate without bound.
void ControleerKop(const pxhead_t* kop, qint64 grootte)
{
    if (!kop)
        throw ParadoxFout(QStringLiteral("geen kop"));
    if (kop->px_filetype != pxfFileTypIndexDB && kop->px_filetype != pxfFileTypNonIndexDB)
        throw ParadoxFout(QStringLiteral("geen Paradox-tabel"));
    if (kop->px_numfields <= 0 || kop->px_numfields > 255 || !kop->px_fields)
        throw ParadoxFout(QStringLiteral("ongeldig aantal velden"));
    if (kop->px_headersize <= 0 || kop->px_headersize > grootte)
        throw ParadoxFout(QStringLiteral("de kop is langer dan het bestand"));
    const int blok = kop->px_maxtablesize * 0x400;
    if (blok <= 0 || blok > 32 * 0x400)
        throw ParadoxFout(QStringLiteral("ongeldige blokgrootte"));
    qint64 lengte = 0;
    for (int i = 0; i < kop->px_numfields; ++i) {
        const pxfield_t& v = kop->px_fields[i];
        if (v.px_flen <= 0 || v.px_flen > 0x7fff || !v.px_fname)
            throw ParadoxFout(QStringLiteral("ongeldig veld %1").arg(i + 1));
        lengte += v.px_flen;
    }
    if (lengte != kop->px_recordsize || kop->px_recordsize <= 0 || kop->px_recordsize > blok - 6)
        throw ParadoxFout(QStringLiteral("ongeldige recordlengte"));
    const qint64 blokken = (grootte - kop->px_headersize) / blok;
    if (kop->px_numrecords < 0 || qint64(kop->px_numrecords) > blokken * ((blok - 6) / kop->px_recordsize))
        throw ParadoxFout(QStringLiteral("het bestand is korter dan zijn records"));
    if (qint64(kop->px_fileblocks) > blokken + 1)
        throw ParadoxFout(QStringLiteral("het bestand is korter dan zijn blokken"));
}

quint16 Kort(const QByteArray& b, qint64 at)
{
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

// Walks the chain of data blocks from the raw header before the library sees the file: the library
// follows the chain without end when it returns to a block, and reads what lies past the end of the
// file as block heads. A sound chain starts at the header's first block, visits each block once,
// stays inside the file, is as long as the header says and holds the header's number of records.
void ControleerBlokketen(const QByteArray& inhoud)
{
    const qint64 grootte = inhoud.size();
    if (grootte < 0x58)
        throw ParadoxFout(QStringLiteral("het bestand is korter dan een kop"));
    const char type = inhoud[4];
    if (type != pxfFileTypIndexDB && type != pxfFileTypNonIndexDB)
        throw ParadoxFout(QStringLiteral("geen Paradox-tabel"));
    const int recordLengte = Kort(inhoud, 0);
    const int kopLengte = Kort(inhoud, 2);
    const int blok = quint8(inhoud[5]) * 0x400;
    if (recordLengte <= 0)
        throw ParadoxFout(QStringLiteral("ongeldige recordlengte"));
    if (kopLengte <= 0 || kopLengte > grootte)
        throw ParadoxFout(QStringLiteral("de kop is langer dan het bestand"));
    if (blok <= 6 || blok > 32 * 0x400 || recordLengte > blok - 6)
        throw ParadoxFout(QStringLiteral("ongeldige blokgrootte"));
    const qint64 records = qint64(quint32(Kort(inhoud, 6) | quint32(Kort(inhoud, 8)) << 16));
    const int blokken = Kort(inhoud, 0x0c);
    const int perBlok = (blok - 6) / recordLengte;
    // Block n (from 1) lies at the header's end plus n - 1 blocks.
    const qint64 inBestand = (grootte - kopLengte) / blok + ((grootte - kopLengte) % blok >= 6 ? 1 : 0);
    std::vector<bool> gezien(size_t(inBestand) + 1, false);
    int aantal = 0;
    qint64 geteld = 0;
    for (int n = Kort(inhoud, 0x0e); n != 0;) {
        if (n > inBestand)
            throw ParadoxFout(QStringLiteral("blok %1 ligt voorbij het einde van het bestand").arg(n));
        if (gezien[size_t(n)])
            throw ParadoxFout(QStringLiteral("de keten van blokken keert terug naar blok %1").arg(n));
        gezien[size_t(n)] = true;
        if (++aantal > blokken)
            throw ParadoxFout(QStringLiteral("de keten van blokken is langer dan de %1 blokken van de kop").arg(blokken));
        const qint64 begin = kopLengte + qint64(n - 1) * blok;
        const int inBlok = qint16(Kort(inhoud, begin + 4)) / recordLengte + 1;
        if (inBlok < 0 || inBlok > perBlok || begin + 6 + qint64(inBlok) * recordLengte > grootte)
            throw ParadoxFout(QStringLiteral("blok %1 heeft een ongeldig aantal records").arg(n));
        geteld += inBlok;
        n = Kort(inhoud, begin);
    }
    if (aantal != blokken)
        throw ParadoxFout(QStringLiteral("de keten telt %1 blokken, de kop %2").arg(aantal).arg(blokken));
    if (geteld != records)
        throw ParadoxFout(QStringLiteral("de blokken houden %1 records, de kop %2").arg(geteld).arg(records));
}

Tabel Lees(std::FILE* fp, qint64 grootte)
{
    if (!fp)
        throw ParadoxFout(QStringLiteral("niet te openen"));
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> bestand(fp, &std::fclose);
    Fouten fouten;
    const Geheugen geheugen;
    pxdoc_t* doc = PX_new3(&Melding, &Geheugen::Neem, &Geheugen::Vergroot, &Geheugen::Geef, &fouten);
    if (!doc)
        throw ParadoxFout(QStringLiteral("geen geheugen"));
    if (PX_open_fp(doc, fp) < 0) {
        // The library frees its half-read header itself and would free it again on PX_delete: the
        // document is not closed, and what it holds goes with `geheugen`.
        throw ParadoxFout(fouten.eerste.isEmpty() ? QStringLiteral("geen Paradox-tabel") : fouten.eerste);
    }
    Sluiter sluiter{doc};
    ControleerKop(doc->px_head, grootte);
    const pxhead_t* kop = doc->px_head;
    Tabel t;
    for (int i = 0; i < kop->px_numfields; ++i)
        t.kolommen << QString::fromLatin1(kop->px_fields[i].px_fname);
    t.rijen.reserve(size_t(kop->px_numrecords));
    for (int r = 0; r < kop->px_numrecords; ++r) {
        pxval_t** waarden = PX_retrieve_record(doc, r);
        if (!waarden)
            throw ParadoxFout(fouten.eerste.isEmpty() ? QStringLiteral("record %1 is onleesbaar").arg(r + 1) : fouten.eerste);
        QVariantList rij;
        rij.reserve(kop->px_numfields);
        QString fout;
        for (int i = 0; i < kop->px_numfields; ++i) {
            rij << Waarde(waarden[i], kop->px_fields[i], fout);
            if (waarden[i]) {
                if (waarden[i]->type == pxfAlpha || waarden[i]->type == pxfMemoBLOb || waarden[i]->type == pxfFmtMemoBLOb)
                    doc->free(doc, waarden[i]->value.str.val);
                doc->free(doc, waarden[i]);
            }
        }
        doc->free(doc, waarden);
        if (!fout.isEmpty())
            throw ParadoxFout(QStringLiteral("record %1, %2").arg(r + 1).arg(fout));
        t.rijen.push_back(std::move(rij));
    }
    if (!fouten.eerste.isEmpty())
        throw ParadoxFout(fouten.eerste);
    return t;
}

} // namespace

Tabel LeesTabel(const QString& bestand)
{
    // Old tables are small: the file is read whole, so that its chain of blocks can be checked first.
    QFile f(bestand);
    if (!f.open(QIODevice::ReadOnly))
        throw ParadoxFout(QStringLiteral("niet te openen: %1").arg(f.errorString()));
    return LeesTabel(f.readAll());
}

Tabel LeesTabel(const QByteArray& inhoud)
{
    if (inhoud.isEmpty())
        throw ParadoxFout(QStringLiteral("leeg bestand"));
    ControleerBlokketen(inhoud);
    return Lees(fmemopen(const_cast<char*>(inhoud.constData()), size_t(inhoud.size()), "rb"), inhoud.size());
}

} // namespace club::paradox
