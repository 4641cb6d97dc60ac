#include "lijstindeling.h"
#include "app/records/competitiecodes.h"
#include "seasons/tabellen/afwreden.h"

#include <algorithm>
#include <map>

namespace club {

namespace {

const QString Teksten = QStringLiteral("Teksten");
const QString ItemsInLijst = QStringLiteral("ItemsInLijst");

db::Values lijstSleutel(const LijstCoordinaten& l)
{
    return {{QStringLiteral("Hoofdmenu"), l.HoofdMenu},
            {QStringLiteral("Menu"), l.Menu},
            {QStringLiteral("Submenu"), l.SubMenu},
            {QStringLiteral("Prog"), l.Prog}};
}

db::Values kolomTekstSleutel(int taal, const LijstCoordinaten& l, int itemNr)
{
    return {{QStringLiteral("Taal"), taal},
            {QStringLiteral("Hoofdmenu"), l.HoofdMenu},
            {QStringLiteral("Menu"), l.Menu},
            {QStringLiteral("Submenu"), l.SubMenu},
            {QStringLiteral("Prog"), l.Prog},
            {QStringLiteral("SoortTekstItem"), soorttekst::ItemInLijst},
            {QStringLiteral("VolgNr"), itemNr}};
}

ItemRecord leesItem(const db::Row& r)
{
    ItemRecord it;
    it.ItemNr = r.getInt(u"ItemNr");
    it.VolgNrInLijst = r.getInt(u"VolgNrInLijst");
    it.Uitlijnen = r.getInt(u"Uitlijnen");
    it.AsciiLengte = r.getInt(u"AsciiLengte");
    it.AantalCijfersAchterKomma = r.getInt(u"AantalCijfersAchterKomma");
    it.CijfersAchterKomma = r.getBool(u"CijfersAchterKomma");
    it.InLijst = r.getBool(u"InLijst");
    it.Verplicht = r.getBool(u"Verplicht");
    it.Aangevinkt = it.InLijst;
    return it;
}

const QString ItemVelden = QStringLiteral(
    "ItemsInLijst.VolgNr AS ItemNr, ItemsInLijst.InLijst, ItemsInLijst.Verplicht, ItemsInLijst.Uitlijnen, "
    "ItemsInLijst.AsciiLengte, ItemsInLijst.VolgNrInLijst, ItemsInLijst.AantalCijfersAchterKomma, "
    "LijstItems.CijfersAchterKomma");

} // namespace

std::vector<LijstRecord> LeesLijstRecords(db::Database& db, const TekstTabel& teksten, int Taal, int HoofdMenu,
                                          int SoortRanglijst)
{
    db::Query q = db.query(QStringLiteral("SELECT Menu, Submenu, Prog FROM Lijsten WHERE Hoofdmenu = :DefHoofdMenu "
                                          "AND VolgNr = 1 ORDER BY Menu, Submenu, Prog"));
    q.bind(QStringLiteral("DefHoofdMenu"), HoofdMenu);
    std::vector<LijstRecord> lijsten;
    for (const db::Row& r : q.all()) {
        LijstRecord l;
        l.Menu = r.getInt(u"Menu");
        l.Submenu = r.getInt(u"Submenu");
        l.Prog = r.getInt(u"Prog");
        const LijstCoordinaten c{HoofdMenu, l.Menu, l.Submenu, l.Prog};
        // One layout of the standings list is offered: that of the competition's kind. The layout
        // of the unknown kind (Prog 0) is no list of its own.
        if (c.IsRanglijst() ? l.Prog != SoortRanglijst : l.Prog != 0)
            continue;
        l.Naam = teksten.LeesLijstTekst(Taal, HoofdMenu, l.Menu, l.Submenu, l.Prog, 1);
        lijsten.push_back(std::move(l));
    }
    return lijsten;
}

bool LeesBreedte(const QString& tekst, int& breedte)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok, 10);
    if (ok)
        breedte = n;
    return ok;
}

void LijstIndeling::Lees(db::Database& db, const TekstTabel& teksten, const LijstCoordinaten& lijst,
                         const IndelingContext& context, bool maakKolomTekstRijen)
{
    lijst_ = lijst;
    context_ = context;
    items_.clear();
    gewijzigd_ = false;

    const db::Values sleutel = lijstSleutel(lijst);

    // Own absence reasons are columns only in competitions that count them (not Beunder).
    int aantalRedenen = 0;
    if (context.PuntenSysteem < int(PuntenSysteem::Beunder))
        for (const AfwReden& r : AlleAfwRedenen(db, context.Jaar, context.Groep))
            aantalRedenen += r.RedenNr < TeamBordRedenBasis;

    auto redenNaam = [&](int itemNr, QString& naam) {
        const auto r = ZoekAfwReden(db, context.Jaar, context.Groep, itemNr - AfwRedenItemOffset);
        if (!r)
            return false;
        naam = r->Omschrijving;
        return true;
    };

    std::vector<ItemRecord> nieuw;
    {
        db::Query q = db.query(QStringLiteral("SELECT ") + ItemVelden + QStringLiteral(
            " FROM ItemsInLijst, LijstItems WHERE ItemsInLijst.VolgNr = LijstItems.ItemNr AND ItemsInLijst.InLijst = 1 "
            "AND ItemsInLijst.Hoofdmenu = :Hoofdmenu AND ItemsInLijst.Menu = :Menu AND ItemsInLijst.Submenu = :Submenu "
            "AND ItemsInLijst.Prog = :Prog ORDER BY ItemsInLijst.VolgNrInLijst, ItemsInLijst.VolgNr"));
        for (const auto& [n, v] : sleutel)
            q.bind(n, v);
        for (const db::Row& r : q.all()) {
            ItemRecord it = leesItem(r);
            if (it.ItemNr > AfwRedenItemOffset) {
                if (aantalRedenen == 0 || !redenNaam(it.ItemNr, it.Naam))
                    continue;
            } else {
                it.Naam = teksten.LeesLijstItemTekst(context.Taal, 0, 1, 0, 0, it.ItemNr);
            }
            nieuw.push_back(std::move(it));
        }
    }
    {
        // The remaining items sorted on their names; an ordinary item without a name and an absence
        // reason that no longer exists are not offered.
        db::Query q = db.query(
            QStringLiteral("SELECT Teksten.Tekst AS Naam, ") + ItemVelden + QStringLiteral(
            " FROM ItemsInLijst, LijstItems, Teksten WHERE ItemsInLijst.VolgNr = LijstItems.ItemNr AND ItemsInLijst.InLijst = 0 "
            "AND ItemsInLijst.Hoofdmenu = :Hoofdmenu AND ItemsInLijst.Menu = :Menu AND ItemsInLijst.Submenu = :Submenu "
            "AND ItemsInLijst.Prog = :Prog "
            "AND Teksten.Taal = :Taal AND Teksten.Hoofdmenu = 0 AND Teksten.Menu = 1 AND Teksten.Submenu = 0 "
            "AND Teksten.Prog = 0 AND Teksten.SoortTekstItem = 14 AND Teksten.VolgNr = ItemsInLijst.VolgNr "
            "AND LijstItems.ItemNr < :AfwRedenItemOffset"));
        for (const auto& [n, v] : sleutel)
            q.bind(n, v);
        q.bind(QStringLiteral("Taal"), context.Taal);
        q.bind(QStringLiteral("AfwRedenItemOffset"), AfwRedenItemOffset);
        std::vector<ItemRecord> rest;
        for (const db::Row& r : q.all()) {
            ItemRecord it = leesItem(r);
            it.Naam = r.getString(u"Naam");
            rest.push_back(std::move(it));
        }
        // The absence reasons of the competition that still exist, by their descriptions.
        std::map<int, QString> redenen;
        for (const AfwReden& r : AlleAfwRedenen(db, context.Jaar, context.Groep))
            redenen[r.RedenNr] = r.Omschrijving;
        db::Query a = db.query(QStringLiteral("SELECT ") + ItemVelden + QStringLiteral(
            " FROM ItemsInLijst, LijstItems WHERE ItemsInLijst.VolgNr = LijstItems.ItemNr AND ItemsInLijst.InLijst = 0 "
            "AND ItemsInLijst.Hoofdmenu = :Hoofdmenu AND ItemsInLijst.Menu = :Menu AND ItemsInLijst.Submenu = :Submenu "
            "AND ItemsInLijst.Prog = :Prog AND LijstItems.ItemNr > :AfwRedenItemOffset"));
        for (const auto& [n, v] : sleutel)
            a.bind(n, v);
        a.bind(QStringLiteral("AfwRedenItemOffset"), AfwRedenItemOffset);
        for (const db::Row& r : a.all()) {
            ItemRecord it = leesItem(r);
            const auto reden = redenen.find(it.ItemNr - AfwRedenItemOffset);
            if (reden == redenen.end())
                continue;
            it.Naam = reden->second;
            rest.push_back(std::move(it));
        }
        // By name as SQLite's NOCASE compares (ASCII letters folded, bytes otherwise), then by item.
        auto sleutelVan = [](const ItemRecord& it) {
            QByteArray b = it.Naam.toUtf8();
            for (char& c : b)
                if (c >= 'A' && c <= 'Z')
                    c = char(c - 'A' + 'a');
            return std::pair(b, it.ItemNr);
        };
        std::stable_sort(rest.begin(), rest.end(),
                         [&](const ItemRecord& x, const ItemRecord& y) { return sleutelVan(x) < sleutelVan(y); });
        for (ItemRecord& it : rest)
            nieuw.push_back(std::move(it));
    }

    for (ItemRecord& it : nieuw) {
        const db::Values tekstSleutel = kolomTekstSleutel(context.Taal, lijst, it.ItemNr);
        if (const auto r = db.findRow(Teksten, tekstSleutel))
            it.KolomTekst = r->getString(u"Tekst");
        else if (maakKolomTekstRijen && it.InLijst) {
            db::Values w = tekstSleutel;
            w.emplace_back(QStringLiteral("Tekst"), QString());
            w.emplace_back(QStringLiteral("HintTekst"), QString());
            db.insertRow(Teksten, w);
        }
    }

    bestaat_ = db.exists(QStringLiteral("Lijsten"), [&] {
        db::Values v = sleutel;
        v.emplace_back(QStringLiteral("VolgNr"), 1);
        return v;
    }());
    omschrijving_ = bestaat_
        ? teksten.LeesLijstHintTekst(context.Taal, lijst.HoofdMenu, lijst.Menu, lijst.SubMenu, lijst.Prog, 1)
        : QString();
    items_ = std::move(nieuw);
}

void LijstIndeling::SlaOp(db::Database& db)
{
    if (items_.empty())
        return;
    db::Transaction t(db);
    const db::Values sleutel = lijstSleutel(lijst_);
    std::vector<int> volgNrs(items_.size());
    int p = 0;
    int q = 0;
    for (size_t i = 0; i < items_.size(); ++i)
        volgNrs[i] = items_[i].Aangevinkt ? ++p : ++q;

    for (size_t i = 0; i < items_.size(); ++i) {
        const ItemRecord& it = items_[i];
        db::Values waar = sleutel;
        waar.emplace_back(QStringLiteral("VolgNr"), it.ItemNr);
        if (db.updateRows(ItemsInLijst, waar,
                          {{QStringLiteral("InLijst"), it.Aangevinkt},
                           {QStringLiteral("VolgNrInLijst"), volgNrs[i]},
                           {QStringLiteral("AsciiLengte"), it.AsciiLengte},
                           {QStringLiteral("Uitlijnen"), it.Uitlijnen},
                           {QStringLiteral("AantalCijfersAchterKomma"), it.AantalCijfersAchterKomma}})
            == 0)
            continue;
        const db::Values tekstSleutel = kolomTekstSleutel(context_.Taal, lijst_, it.ItemNr);
        if (db.exists(Teksten, tekstSleutel)) {
            db.updateRows(Teksten, tekstSleutel, {{QStringLiteral("Tekst"), it.KolomTekst}});
        } else {
            // (An empty heading of an absence reason still shows the reason's description.)
            db::Values w = tekstSleutel;
            w.emplace_back(QStringLiteral("Tekst"), it.KolomTekst);
            w.emplace_back(QStringLiteral("HintTekst"), QString());
            db.insertRow(Teksten, w);
        }
    }
    t.commit();
    for (size_t i = 0; i < items_.size(); ++i) {
        items_[i].InLijst = items_[i].Aangevinkt;
        items_[i].VolgNrInLijst = volgNrs[i];
    }
}

int LijstIndeling::AantalAangevinkt() const
{
    return int(std::count_if(items_.begin(), items_.end(), [](const ItemRecord& it) { return it.Aangevinkt; }));
}

LijstIndeling::Uitkomst LijstIndeling::ZetVinkje(int rij, bool aan)
{
    if (!geldig(rij))
        return Uitkomst::Genomen;
    ItemRecord& it = items_[size_t(rij)];
    if (!aan && it.Verplicht) {
        it.Aangevinkt = true;
        return Uitkomst::Verplicht;
    }
    if (!aan && minstensEenKolom_ && it.Aangevinkt && AantalAangevinkt() == 1) {
        it.Aangevinkt = true;
        return Uitkomst::LaatsteKolom;
    }
    it.Aangevinkt = aan;
    if (it.Aangevinkt != it.InLijst)
        gewijzigd_ = true;
    return Uitkomst::Genomen;
}

void LijstIndeling::KolomTekstWijzigt(int rij, const QString& tekst)
{
    if (!geldig(rij))
        return;
    ItemRecord& it = items_[size_t(rij)];
    const QString t = tekst.left(MaxKolomTekstLengte);
    if (t != it.KolomTekst) {
        it.KolomTekst = t;
        gewijzigd_ = true;
    }
}

LijstIndeling::Uitkomst LijstIndeling::KolomTekstVerlaten(int rij, const QString& tekst)
{
    if (!geldig(rij))
        return Uitkomst::Genomen;
    const ItemRecord& it = items_[size_t(rij)];
    if (tekst.isEmpty() && it.ItemNr >= 1 && it.ItemNr <= 10)
        return Uitkomst::KolomTekstLeeg;
    KolomTekstWijzigt(rij, tekst);
    return Uitkomst::Genomen;
}

LijstIndeling::Uitkomst LijstIndeling::ZetBreedte(int rij, const QString& tekst)
{
    if (!geldig(rij))
        return Uitkomst::Genomen;
    if (tekst.trimmed().isEmpty())
        return Uitkomst::BreedteLeeg;
    int n = 0;
    if (!LeesBreedte(tekst, n) || n < MinAsciiLengte || n > MaxAsciiLengte)
        return Uitkomst::BreedteOngeldig;
    ItemRecord& it = items_[size_t(rij)];
    if (n != it.AsciiLengte) {
        it.AsciiLengte = n;
        gewijzigd_ = true;
    }
    if (it.Aangevinkt && n < it.KolomTekst.size())
        return Uitkomst::BreedteKleinerDanTekst;
    return Uitkomst::Genomen;
}

void LijstIndeling::ZetUitlijnen(int rij, int index)
{
    if (!geldig(rij) || index < 0)
        return;
    ItemRecord& it = items_[size_t(rij)];
    if (it.Uitlijnen != index) {
        it.Uitlijnen = index;
        gewijzigd_ = true;
    }
}

LijstIndeling::Uitkomst LijstIndeling::ZetDecimalen(int rij, int index, const QString& breedteVeld)
{
    if (!geldig(rij) || index < 0)
        return Uitkomst::Genomen;
    ItemRecord& it = items_[size_t(rij)];
    int breedte = it.AsciiLengte;
    LeesBreedte(breedteVeld, breedte);
    if (it.AantalCijfersAchterKomma != index) {
        it.AantalCijfersAchterKomma = index;
        gewijzigd_ = true;
    }
    // Entry d from 1 shows d - 1 decimals: a point and at least three places before it must fit.
    if (index > 0 && breedte < index + 4)
        return Uitkomst::DecimalenTeBreed;
    return Uitkomst::Genomen;
}

bool LijstIndeling::KanOmhoog(int rij) const
{
    return geldig(rij) && rij > 0 && items_[size_t(rij)].Aangevinkt;
}

bool LijstIndeling::KanOmlaag(int rij) const
{
    return geldig(rij) && rij < int(items_.size()) - 1 && items_[size_t(rij)].Aangevinkt;
}

int LijstIndeling::Omhoog(int rij)
{
    if (!KanOmhoog(rij))
        return rij;
    std::swap(items_[size_t(rij)], items_[size_t(rij - 1)]);
    gewijzigd_ = true;
    return rij - 1;
}

int LijstIndeling::Omlaag(int rij)
{
    if (!KanOmlaag(rij))
        return rij;
    std::swap(items_[size_t(rij)], items_[size_t(rij + 1)]);
    gewijzigd_ = true;
    return rij + 1;
}

} // namespace club
