/*
 * Looks up which line of a competition document a stored row came from, given a text that names
 * the row by section, columns and values. The text is cut into names, each name is parsed and
 * matched to a section, and that section's records are scanned for one whose values agree. Both
 * public lookups share this search and differ only in what they make of the record found. The
 * section list holds bare pointers into the document, so the document must outlive it.
 */
#include "bron.h"

#include "controle.h"
#include "kolommen.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace club::competitiedoc {

std::vector<BronSectie> BronSecties(const InternDocument& d)
{
    return {{&CompetitieSectie(), &d.competities}, {&DeelnemerSectie(), &d.deelnemers}, {&RondeSectie(), &d.ronden},
            {&UitslagSectie(), &d.uitslagen},      {&IndelingSectie(), &d.indelingen},  {&RedenSectie(), &d.redenen},
            {&AfwezigSectie(), &d.afwezig}};
}

std::vector<BronSectie> BronSecties(const ExternDocument& d)
{
    return {{&ExternLidSectie(), &d.leden}, {&PouleSectie(), &d.poules},
            {&ClubteamSectie(), &d.clubteams}, {&BordSectie(), &d.borden},
            {&TeamSectie(), &d.teams},       {&TeamIndelingSectie(), &d.teamindeling},
            {&TeamUitslagSectie(), &d.teamuitslagen}};
}

namespace {

// One record's name: its section's tag (may be empty) and its columns with their values.
struct BronNaam {
    QString sectie;
    std::vector<std::pair<QString, QString>> waarden;
};

// Splits at the first colon and then at commas, so "Rondeuitslagen:Lidnummer=12,Ronde=3" gives the
// tag and two pairs. Without a colon, or with one pair lacking "=", the whole name is rejected. A
// value may contain "=" but not a comma or semicolon, since those separate pairs and names.
std::optional<BronNaam> LeesBronNaam(const QString& tekst)
{
    const qsizetype dubbele = tekst.indexOf(u':');
    if (dubbele < 0)
        return std::nullopt;
    BronNaam n{tekst.left(dubbele).trimmed(), {}};
    for (const QString& paar : tekst.mid(dubbele + 1).split(u',', Qt::SkipEmptyParts)) {
        const qsizetype is = paar.indexOf(u'=');
        if (is < 0)
            return std::nullopt;
        n.waarden.emplace_back(paar.left(is).trimmed(), paar.mid(is + 1).trimmed());
    }
    return n;
}

// Whether section `s` is the one `n` names: by its tag, or by its key columns.
bool IsBronSectie(const Sectie& s, const BronNaam& n)
{
    if (!n.sectie.isEmpty())
        return s.tag.compare(n.sectie, Qt::CaseInsensitive) == 0;
    QStringList sleutel, genoemd;
    for (const Kolom& k : s.kolommen)
        if (k.sleutel)
            sleutel << k.kolom.toLower();
    for (const auto& w : n.waarden)
        genoemd << w.first.toLower();
    // Sorting makes the order of the named columns irrelevant. The emptiness test keeps a section
    // without key columns from matching a name without columns.
    sleutel.sort();
    genoemd.sort();
    return !sleutel.isEmpty() && sleutel == genoemd;
}

bool BronGelijk(const QVariant& v, const QString& waarde)
{
    if (!v.isValid() || v.isNull())
        return waarde.isEmpty();
    bool getal = false;
    const int n = waarde.toInt(&getal);
    // Integers compare as numbers, so "07" matches a stored 7; everything else must match as exact
    // text, case included.
    if (getal && v.typeId() == QMetaType::Int)
        return v.toInt() == n;
    return v.toString() == waarde;
}

// The first record of `b` that `n` names and that has a line.
std::optional<size_t> BronRecord(const BronSectie& b, const BronNaam& n)
{
    std::vector<std::pair<size_t, QString>> kolommen;
    for (const auto& [kolom, waarde] : n.waarden) {
        const int k = b.sectie->Index(kolom);
        if (k < 0)
            return std::nullopt;
        kolommen.emplace_back(size_t(k), waarde);
    }
    const std::vector<Rij>& rijen = b.rijen->rijen;
    // The first match decides: if it has no positive line the result is empty, and later records
    // are not tried. `regels` may be shorter than `rijen`, hence the bound check before indexing.
    for (size_t i = 0; i < rijen.size(); ++i)
        if (std::all_of(kolommen.begin(), kolommen.end(), [&](const auto& kw) { return BronGelijk(rijen[i][kw.first], kw.second); }))
            return i < b.rijen->regels.size() && b.rijen->regels[i] > 0 ? std::optional<size_t>(i) : std::nullopt;
    return std::nullopt;
}

// The first record `bron` names that the document holds with a line, and its section.
std::optional<std::pair<const BronSectie*, size_t>> RecordVanBron(const std::vector<BronSectie>& secties, const QString& bron)
{
    for (const QString& deel : bron.split(u';', Qt::SkipEmptyParts)) {
        const std::optional<BronNaam> n = LeesBronNaam(deel);
        if (!n)
            continue;
        // Names take precedence over sections: a later name is tried only once no section yields a
        // record for this one. The returned pointer refers to an element of `secties`.
        for (const BronSectie& b : secties)
            if (b.sectie && b.rijen && IsBronSectie(*b.sectie, *n))
                if (const std::optional<size_t> i = BronRecord(b, *n))
                    return std::make_pair(&b, *i);
    }
    return std::nullopt;
}

} // namespace

int RegelVanBron(const std::vector<BronSectie>& secties, const QString& bron)
{
    const auto r = RecordVanBron(secties, bron);
    return r ? r->first->rijen->regels[r->second] : 0;
}

BronPlaats PlaatsVanBron(const std::vector<BronSectie>& secties, const QString& bron, const char* kolom, bool tagVorm, int versie)
{
    const auto r = RecordVanBron(secties, bron);
    if (!r)
        return {};
    const auto& [b, i] = *r;
    // A null or unknown column gives -1, which leaves just the record's line.
    const int k = kolom ? b->sectie->Index(QLatin1String(kolom)) : -1;
    if (k < 0)
        return {b->rijen->regels[i], {}};
    auto [regel, veld] = VeldPlaats(tagVorm, versie, *b->rijen, *b->sectie, i, size_t(k));
    return {regel, std::move(veld)};
}

} // namespace club::competitiedoc
