#include "overgangscontrole.h"

#include "exchange/engine/waarden.h"
#include "finance/tabellen/jaarovergang.h"
#include "finance/tabellen/uitwisseling.h"
#include "tekst/financieeluitwisseling.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace club {

using namespace uitwisseling::financieel;

namespace {

namespace importbericht = tekst::ImportFinancieel;

// A message of the import with where in the file: "(line n, field f)".
QString OvergangOpPlaats(const Omgeving& k, tekst::Bericht b, const QStringList& argumenten, int regel, const char* veld)
{
    QString t = k.Bericht(b);
    for (const QString& a : argumenten)
        t = t.arg(a);
    return t + QLatin1Char(' ') + k.Bericht(importbericht::Plaats).arg(regel).arg(QLatin1String(veld));
}

QString BedragInMelding(db::Currency c) { return uitwisseling::BedragTekst(c); }
QString GetalInMelding(qint64 n) { return QString::number(n); }

// An amount as the document of the form carries it (written with two decimals, read back).
db::Currency BedragAlsGedragen(db::Currency bedrag, bool tagVorm)
{
    Rekening r;
    r.OvergedragenVan = 1;
    r.Overgedragen = bedrag;
    return Gedragen(r, tagVorm).Overgedragen;
}

// A stored account's link as the export writes it: a season linked at start took over its opening as it stands.
struct OvergangVanRekening {
    int van = 0;
    db::Currency bedrag;
};

std::map<qint64, OvergangVanRekening> OvergangenVanRekeningen(db::Database& db, int jaar)
{
    std::map<qint64, OvergangVanRekening> uit;
    for (const db::Row& r : financien::RijenVanSeizoen(db, financien::SeizoensTabel::Rekening, jaar)) {
        const bool ongenoteerd = r.getInt(u"OvergedragenVan") != 0 && r.value(QStringLiteral("Overgedragen")).isNull();
        uit[r.getInt64(u"Rekeningnummer")] = {r.getInt(u"OvergedragenVan"),
                                              ongenoteerd ? r.getCurrency(u"Startbedrag") : r.getCurrency(u"Overgedragen")};
    }
    return uit;
}

} // namespace

std::optional<QString> OvergangWijktAf(const Omgeving& k, int jaar, const Document& d, bool tagVorm, bool rekeningen, bool relaties,
                                       const std::map<int, int>& elders)
{
    const std::map<qint64, OvergangVanRekening> opgeslagen = OvergangenVanRekeningen(k.db, jaar);
    const std::set<int> metBoeken = financien::SeizoenenMetBoekenVoor(k.db, jaar);

    // The season the season's accounts were carried from once the file is read: the file's where it carries them,
    // the stored ones where it does not.
    int oorsprong = 0;
    if (rekeningen) {
        for (const Rekening& r : d.rekeningen) {
            const auto stond = opgeslagen.find(r.Rekeningnummer);
            const bool zegtVan = Draagt(r, u"OvergedragenVan", tagVorm);
            const int van = zegtVan ? r.OvergedragenVan : stond != opgeslagen.end() ? stond->second.van : 0;
            // (A stored link to no season before it is old data the file leaves as it stands.)
            if (van == 0 || (!zegtVan && van >= jaar))
                continue;
            if (van >= jaar)
                return OvergangOpPlaats(k, importbericht::RekeningNietUitEerderSeizoen,
                                        {GetalInMelding(r.Rekeningnummer), GetalInMelding(van), GetalInMelding(jaar)}, r.bron.regel,
                                        "OvergedragenVan");
            if (zegtVan && !metBoeken.empty() && !metBoeken.contains(van))
                return OvergangOpPlaats(k, importbericht::RekeningUitOnbekendSeizoen,
                                        {GetalInMelding(r.Rekeningnummer), GetalInMelding(van), GetalInMelding(jaar),
                                         GetalInMelding(*metBoeken.rbegin())},
                                        r.bron.regel, "OvergedragenVan");
            if (oorsprong == 0)
                oorsprong = van;
            else if (van != oorsprong)
                return OvergangOpPlaats(k, importbericht::RekeningUitTweeSeizoenen,
                                        {GetalInMelding(r.Rekeningnummer), GetalInMelding(van), GetalInMelding(oorsprong)}, r.bron.regel,
                                        zegtVan ? "OvergedragenVan" : "Rekeningnummer");
        }
    } else {
        for (const auto& [rekening, s] : opgeslagen)
            if (s.van != 0 && s.van < jaar) {
                oorsprong = s.van;
                break;
            }
    }
    const bool oorsprongHier = oorsprong != 0 && metBoeken.contains(oorsprong);
    // A season here that hands nothing over (no opening, no line: the books a new installation starts with) was not
    // read yet: its document comes first.
    std::optional<bool> oorsprongLeeg;
    const auto eerstVorige = [&](const QString& t) {
        if (!oorsprongLeeg) {
            const std::map<qint64, db::Currency> slot = financien::Slotsaldi(k.db, oorsprong);
            oorsprongLeeg = std::all_of(slot.begin(), slot.end(), [](const auto& s) { return s.second == db::Currency(); })
                && financien::Relatiesaldi(k.db, oorsprong).empty();
        }
        if (!*oorsprongLeeg)
            return t;
        // Said after what was refused, before what became of it.
        QString uit = t;
        const qsizetype regel = uit.indexOf(QLatin1Char('\n'));
        uit.insert(regel < 0 ? uit.size() : regel, QLatin1Char(' ') + k.Bericht(importbericht::EerstVorigSeizoen).arg(oorsprong));
        return uit;
    };

    // What each account took over is what that season hands it here.
    if (rekeningen && oorsprongHier) {
        // That season's closings, summed at the first account the file says otherwise of than this installation holds.
        std::optional<std::map<qint64, db::Currency>> slot;
        for (const Rekening& r : d.rekeningen) {
            if (!Draagt(r, u"Overgedragen", tagVorm))
                continue;
            const auto stond = opgeslagen.find(r.Rekeningnummer);
            const int van = Draagt(r, u"OvergedragenVan", tagVorm) ? r.OvergedragenVan : stond != opgeslagen.end() ? stond->second.van : 0;
            if (van != oorsprong)
                continue;
            // The file says what this installation holds.
            if (stond != opgeslagen.end() && stond->second.van == van && r.Overgedragen == BedragAlsGedragen(stond->second.bedrag, tagVorm))
                continue;
            if (!slot)
                slot = financien::Slotsaldi(k.db, oorsprong);
            const auto s = slot->find(r.Rekeningnummer);
            const db::Currency daar = s == slot->end() ? db::Currency() : s->second;
            if (r.Overgedragen == BedragAlsGedragen(daar, tagVorm))
                continue;
            return eerstVorige(OvergangOpPlaats(k, importbericht::OvergedragenAnders,
                                                {GetalInMelding(r.Rekeningnummer), BedragInMelding(r.Overgedragen), GetalInMelding(oorsprong),
                                                 BedragInMelding(daar)},
                                                r.bron.regel, "Overgedragen"));
        }
    }

    if (!relaties)
        return std::nullopt;
    // A relation follows a relation of the season its season was made from: the carry out of that season finds it by
    // its number, and would take the relation of any other season here (this one's among them) for that season's.
    std::set<int> inBestand;
    for (const Relatie& r : d.relaties)
        inBestand.insert(r.Relatienummer);
    std::vector<int> gevolgd;
    for (const Relatie& r : d.relaties) {
        if (r.VorigeRelatie == 0)
            continue;
        const auto daar = elders.find(r.VorigeRelatie);
        const int seizoen = inBestand.contains(r.VorigeRelatie) ? jaar : daar != elders.end() ? daar->second : 0;
        if (seizoen != 0 && seizoen != oorsprong)
            return OvergangOpPlaats(k, importbericht::VorigeRelatieElders,
                                    {GetalInMelding(r.Relatienummer), GetalInMelding(r.VorigeRelatie), GetalInMelding(seizoen)}, r.bron.regel,
                                    "VorigeRelatie");
        if (seizoen == 0 && oorsprongHier)
            return eerstVorige(OvergangOpPlaats(k, importbericht::VorigeRelatieOnbekend,
                                                {GetalInMelding(r.Relatienummer), GetalInMelding(r.VorigeRelatie), GetalInMelding(oorsprong)},
                                                r.bron.regel, "VorigeRelatie"));
        if (seizoen != 0)
            gevolgd.push_back(r.VorigeRelatie);
    }
    if (gevolgd.empty() || !oorsprongHier)
        return std::nullopt;
    // And took over the item its predecessor hands it here, where that season's books are. The file says what this
    // installation holds, or what that season hands on (its items summed at the first relation it says otherwise of).
    // (The season's relations read once, at the first that takes an item over.)
    std::optional<std::map<int, std::pair<int, db::Currency>>> opgeslagenRelaties;
    std::optional<std::map<int, db::Currency>> posten;
    for (const Relatie& r : d.relaties) {
        if (r.VorigeRelatie == 0 || !Draagt(r, u"Beginsaldo", tagVorm) || !elders.contains(r.VorigeRelatie))
            continue;
        if (!opgeslagenRelaties) {
            opgeslagenRelaties.emplace();
            for (const db::Row& rij : financien::RijenVanSeizoen(k.db, financien::SeizoensTabel::Relaties, jaar, false))
                opgeslagenRelaties->emplace(rij.getInt(u"Relatienummer"),
                                            std::pair(rij.getInt(u"VorigeRelatie"), rij.getCurrency(u"Beginsaldo")));
        }
        const auto stond = opgeslagenRelaties->find(r.Relatienummer);
        if (stond != opgeslagenRelaties->end() && stond->second.first == r.VorigeRelatie
            && r.Beginsaldo == BedragAlsGedragen(stond->second.second, tagVorm))
            continue;
        if (!posten)
            posten = financien::Relatiesaldi(k.db, oorsprong, &gevolgd);
        const auto p = posten->find(r.VorigeRelatie);
        const db::Currency daar = p == posten->end() ? db::Currency() : p->second;
        if (r.Beginsaldo == BedragAlsGedragen(daar, tagVorm))
            continue;
        return OvergangOpPlaats(k, importbericht::BeginsaldoAnders,
                                {GetalInMelding(r.Relatienummer), BedragInMelding(r.Beginsaldo), GetalInMelding(r.VorigeRelatie),
                                 GetalInMelding(oorsprong), BedragInMelding(daar)},
                                r.bron.regel, "Beginsaldo");
    }
    return std::nullopt;
}

} // namespace club
