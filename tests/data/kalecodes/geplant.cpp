// Planted breaches for test_kalecodes: each line marked "fout: <kind>" must be found, of that kind;
// every other line must pass. This file is data, never compiled.
#include "app/records/competitiecodes.h"

namespace club {

struct Rij {
    int PuntenSysteem = 0;
    int WedstrijdType = 0;
    int Wedstrijd = 0;
    int Methode = 0;
};

void Voorbeelden(const TGroepgegRij& c, Rij& r, db::Database& db, int tegenstander, const std::vector<LijstItemRec>& items,
                 const ItemRecord& it, const LijstItemRec& item, const OverzichtLid& l, size_t i, LidRij& lid, bool toernooi)
{
    if (c.PuntenSysteem == 1) {} // fout: vergelijking
    if (c.PuntenSysteem != 0 && r.Methode == 7) {} // fout: vergelijking
    if (r.WedstrijdType <= 2) {} // fout: vergelijking
    if (3 == r.Wedstrijd) {} // fout: vergelijking
    if (c.IndelenOp > 6) {} // fout: vergelijking
    r.Wedstrijd = 3; // fout: toekenning
    db.query(QStringLiteral("Select * From RndUitsl Where WedstrijdType = 0")); // fout: toekenning
    db.query(QStringLiteral("Select * From RndUitsl Where WedstrijdType in (0, 5, 6)")); // fout: vergelijking
    db.query(QStringLiteral("Select * From Groepgeg Where PuntenSysteem = 2")); // fout: toekenning
    switch (c.PuntenSysteem) { // fout: switch
    default: break;
    }
    if (-tegenstander > 10000) {} // fout: grens
    db.query(QStringLiteral("Select * From AfwReden Where RedenNr < 10000")); // fout: grens
    db.query(QStringLiteral("Select * From Leden Where Lidnummer > 20000")); // fout: grens
    if (c.Soortcompetitie == 0) {} // fout: vergelijking
    enum class WedstrijdType { Partij = 0 }; // fout: definitie
    bool IsTeamCompetitie(const TGroepgegRij& c); // fout: definitie
    constexpr int StartOffsetTeamBordRedenen = 10000; // fout: grens fout: definitie
    if (c.KleurHoogsteSpeler == 1 || c.KleurHoogsteSpeler == 3) {} // fout: vergelijking
    switch (c.Sorteren2Op) { // fout: switch
    default: break;
    }
    if (c.SorterenMinOp != 2 && 7 == c.SorterenMin4Op) {} // fout: vergelijking
    kies<&G::Sorteren3Op>(9); // fout: keuze
    kies<&TGroepgegRij::KleurHoogsteSpeler>(2); // fout: keuze
    if (items[i].VolgNr == 23) {} // fout: item
    if (it.ItemNr >= 1 && it.ItemNr <= 10) {} // fout: item
    const QString naam = Schrijf(ZoekItem(PersoonItems(), 23)); // fout: item
    constexpr int LaatsteNaamdeel = 5, VoornaamItem = 1; // fout: item
    constexpr int RangItem = 50; // fout: item
    if (lid.TypeLid > c.Soortcompetitie && !(lid.TypeLid == 2 && IsOpenToernooi(c))) {} // fout: vergelijking
    if (lid.SoortLid >= 2 || 0 != lid.Soort2Lid) {} // fout: vergelijking
    lid.TypeLid = toernooi ? 1 : 0; // fout: toekenning
    const int TypeLid = toernooi ? TypeLid::Clublid : 1; // fout: toekenning
    lid.TypeLid = 2; // fout: toekenning
    db.query(QStringLiteral("Select * From Leden Where Jaar = :J And TypeLid = 2")); // fout: toekenning
    db.query(QStringLiteral("Select * From Leden l Where coalesce(l.TypeLid, 0) = 0")); // fout: vergelijking
    db.query(QStringLiteral("Select * From Leden l Where Coalesce(l.TypeLid, 0) in (0, :Toernooi)")); // fout: vergelijking
    db.query(QStringLiteral("Select * From Leden Where IfNull(SoortLid, 0) Not Between 0 And 4")); // fout: vergelijking
    db.query(QStringLiteral("Select * From Leden Where Soort2Lid Not Between 0 And 2")); // fout: vergelijking
    db.insertRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), 7}, {QStringLiteral("TypeLid"), 1}}); // fout: toekenning
    db.updateRows(L("Leden"), {{L("LidNummer"), 7}}, {{L("Soort2Lid"), 0}}); // fout: toekenning
    enum class Soort2 { Hoofdlid = 0, Dubbellid = 1 }; // fout: definitie
    enum class KontributieSoortLid : int { Senior = 0, Jeugd = 1, Overig = 4 }; // fout: definitie
    constexpr int TypeTeam = 2; // fout: definitie
    db.query(QStringLiteral("Select * From Leden Where Jaar = :J And TypeLid " // fout: toekenning
                            "= 2"));
    db.query(QStringLiteral("Select * From Leden l Where l.SoortLid") // fout: vergelijking
             + QStringLiteral(" in (1, 2) And Jaar = :J"));
    constexpr int JeugdSoorten[] = {1, 2, 3};
    const std::set<int> dubbel{1, 2};
    if (std::ranges::contains(JeugdSoorten, lid.SoortLid) || dubbel.contains(lid.Soort2Lid)) {} // fout: lijst
    for (const int soort : {1, 2}) // fout: lijst
        if (lid.SoortLid == soort) {}
    db.query(QStringLiteral("Select * From Leden Where SoortLid In (%1)").arg(Getallen(JeugdSoorten))); // fout: lijst
    const TypeLid code = AlsTypeLid(n);
    auto soort = AlsSoortLid(n);
    const club::Soort2Lid &tweede = lid.Soort2Lid;
    if (int(code) == 2 || 3 != static_cast<int>(lid.SoortLid)) {} // fout: vergelijking
    if (int(lid.Soort2Lid) >= 1) {} // fout: vergelijking
    if (IsEenVan(int(code), {1, 2})) {} // fout: lijst
    if (std::set<int>{1, 2}.contains(int(soort))) {} // fout: lijst
    if (static_cast<int>(tweede) != 0) {} // fout: vergelijking
    if ((int)code == 2) {} // fout: vergelijking
    if (int{soort} != 3 || (long)(lid.SoortLid) < 2) {} // fout: vergelijking
    if (std::to_underlying(tweede) == 1 || 0 == qToUnderlying(code)) {} // fout: vergelijking
    if (static_cast<std::underlying_type_t<TypeLid>>(code) > 0 || static_cast<qint64>(lid.TypeLid) == 1) {} // fout: vergelijking
    const int soortnummer = int(lid.SoortLid);
    if (soortnummer == 2) {} // fout: vergelijking
    const int ps = c.PuntenSysteem;
    if (3 != ps) {} // fout: vergelijking
    if (IsEenVan(soortnummer, {1, 2})) {} // fout: lijst

    // The allowed forms.
    if (c.PuntenSysteem == PuntenSysteem::Keizer || r.Methode == IndelingsMethode::Meerkamp) {}
    if (r.WedstrijdType == WedstrijdType::Partij && IsTeamBordTegenstander(r.Wedstrijd)) {}
    switch (PuntenSysteem(c.PuntenSysteem)) {
    default: break;
    }
    r.Wedstrijd = int(WedstrijdType::Oneven);
    db.query(QStringLiteral("Select * From RndUitsl Where WedstrijdType = :Partij"));
    db.query(QStringLiteral("Select * From AfwReden Where RedenNr < :Basis"));
    const int timeoutMs = 10000; const int readTimeoutMs = 10000;
    int Methode = 0; // a declaration with its default
    int KleurHoogsteSpeler = 0, Sorteren2Op = 0;
    if (HoogsteBegintMetZwart(c.KleurHoogsteSpeler) || c.Sorteren2Op == Sorteercriterium::Volgnummer) {}
    switch (Sorteercriterium(c.Sorteren4Op)) {
    default: break;
    }
    kies<&G::Sorteren3Op>(int(Sorteercriterium::Weerstandspunten));
    if (c.StartSorterenOpEindVorigSeizoen && c.SorterenOpSubgroep) {}
    if (item.VolgNr == lijstitem::Rang && lijstitem::IsNaamItem(items[i].VolgNr)) {}
    if (l.VolgNr >= 1) {} // a participant's sequence number is no item
    const QString heel = Schrijf(ZoekItem(PersoonItems(), lijstitem::VolledigeNaam));
    if (!MagDeelnemen(c, lid.TypeLid) || lid.SoortLid == SoortLid::Jeugd || IsBekendeSoort2Lid(lid.Soort2Lid)) {}
    lid.TypeLid = int(toernooi ? TypeLid::Toernooispeler : TypeLid::Clublid);
    lid.SoortLid = int(SoortLid::Senior);
    db.query(QStringLiteral("Select * From Leden l Where coalesce(l.TypeLid, 0) = :Type And l.SoortLid = %1").arg(int(SoortLid::Pupil)));
    db.insertRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), 7}, {QStringLiteral("TypeLid"), int(TypeLid::Team)}});
    const int typeLid = toernooi ? 1 : 0; // a local of another name: the check reads the stored fields only
    struct Rij2 { int TypeLid = int(TypeLid::Team); int SoortLid = 0; };
    // c.PuntenSysteem == 1 in a comment, and the limit 10000, are not code
    /* nor lid.SoortLid in {1, 2} in a comment of lines of its own, or "TypeLid "
       "= 2" */
    constexpr int Breedtes[] = {3, 20, 6};
    ZetKolommen(Breedtes);
    const bool jeugd = GroepVan(lid.SoortLid) == LedenGroep::Jeugd;
    db.query(QStringLiteral("Select * From Leden Where Jaar = :J And TypeLid ")
             + QStringLiteral("= :Type Order by LidNummer"));
    q.bind(QStringLiteral("Type"), int(code)); // a code's number stored
    if (int(code) == nummer && code == TypeLid::Team) {}
    if ((int)code == nummer || soortnummer == int(SoortLid::Jeugd) || ps != int(PuntenSysteem::Keizer)) {}
    const int aantal = int(items.size());
    if (aantal == 2 || (int)i > 3) {} // numbers of no code
}

} // namespace club
