// The season-wide pages of the season settings and the follow-up of a saved competition.
#include "jaargegpaginas.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "competition/standings/competitiewaarden.h"
#include "competitiebeheer.h"
#include "platform/format.h"

#include <map>
#include <optional>

namespace club {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

QString Bericht(const Programma& p, int nr) { return p.Bericht(1, 3, 1, 0, nr); }

void Weiger(Programma& p, int nr, const QString& achter = QString())
{
    p.ui.message(MessageKind::Warning, Bericht(p, nr) + achter);
}

void WeigerGetal(Programma& p, const QString& tekst)
{
    p.ui.message(MessageKind::Warning, Bericht(p, jaargegbericht::OngeldigGetal).arg(tekst.trimmed()));
}

InvoerTekst Tekst(const QString& t) { return InvoerTekst{t, false}; }
InvoerTekst Geheel(qint64 n) { return Tekst(QString::number(n)); }
QString EenDecimaal(double v, const FormatSettings& fs) { return ToonDecimaal(v, BondsPuntenveld, fs); }
QString Bedrag(const db::Currency& c, const FormatSettings& fs) { return ToonDecimaal(c.toDouble(), Bedragveld, fs); }

// A whole number of a modified box: nullopt when the box was not modified or its text is no
// whole number (the stored value stays); refused (false) when it lies outside `bereik`.
bool LeesGeheel(Programma& p, const InvoerTekst& box, Getalbereik bereik, std::optional<int>& uit)
{
    uit.reset();
    if (!box.gewijzigd)
        return true;
    qint64 w = 0;
    switch (BeoordeelGetal(box.tekst.trimmed(), bereik, w, true)) {
    case Getaloordeel::Genomen: uit = int(w); return true;
    case Getaloordeel::Genegeerd: return true;
    case Getaloordeel::Buiten: WeigerGetal(p, box.tekst); return false;
    }
    return true;
}

Getalbereik Kolom(const char* tabel, const char* kolom) { return KolomBereik(L(tabel), L(kolom)); }

// A number with a fraction of a modified box; an empty box reads 0. Refused (false) when it is no
// number the box takes.
bool LeesReeel(Programma& p, const InvoerTekst& box, Decimaalveld veld, std::optional<double>& uit)
{
    uit.reset();
    if (!box.gewijzigd)
        return true;
    const QString t = box.tekst.trimmed();
    double v = 0;
    if (!t.isEmpty() && BeoordeelDecimaal(t, veld, p.Formaatinstellingen, v) != Decimaaloordeel::Genomen) {
        WeigerGetal(p, box.tekst);
        return false;
    }
    uit = v;
    return true;
}

bool DbFout(Programma& p, const db::DbError& e)
{
    p.ui.message(MessageKind::Error, Bericht(p, jaargegbericht::NietOpgeslagen).arg(e.message()));
    return false;
}

template <class T>
bool Zet(T& doel, const std::optional<T>& w)
{
    if (!w || *w == doel)
        return false;
    doel = *w;
    return true;
}

} // namespace

// ---- "&Bondscompetitie" ----

BondsPagina LaadBondsPagina(const Programma& p)
{
    const TJaargeg& j = p.Jaargegevens;
    const FormatSettings& fs = p.Formaatinstellingen;
    BondsPagina b;
    b.aantalTeams = Geheel(j.AantalTeams);
    b.aantalPoules = Geheel(j.AantalPoules);
    b.afbreken = j.ExternAfbrekenToegestaan;
    b.nietBondsleden = j.NietBondsledenExtern;
    b.winstTeams = Tekst(EenDecimaal(j.PuntenWinstTeams, fs));
    b.remiseTeams = Tekst(EenDecimaal(j.PuntenRemiseTeams, fs));
    b.verliesTeams = Tekst(EenDecimaal(j.PuntenVerliesTeams, fs));
    b.winstSpeler = Tekst(EenDecimaal(j.PuntenWinstExtSpeler, fs));
    b.remiseSpeler = Tekst(EenDecimaal(j.PuntenRemiseExtSpeler, fs));
    b.verliesSpeler = Tekst(EenDecimaal(j.PuntenVerliesExtSpeler, fs));
    b.maxHogerTeam = Geheel(j.MaxAantalHogerTeam);
    b.minEigenTeam = Geheel(j.MinAantalEigenTeam);
    b.minExtRang = Geheel(j.MinAantalExtRang);
    b.sorteren1 = int(j.ExternSorteren1Op);
    b.sorteren2 = int(j.ExternSorteren2Op);
    b.partijenSorteren = int(j.SorterenBondsPartijen);
    for (int t = 1; t <= MaxTeamsPoules; ++t) {
        const int poule = p.ClubTeamGegevens.Gegevens[t].Poule;
        b.teamPoule[t - 1] = poule >= 1 && poule <= j.AantalPoules ? poule : 1;
    }
    for (int q = 1; q <= MaxTeamsPoules; ++q) {
        const TPoulegegRij& r = p.Poulegegevens.Gegevens[q];
        BondsPoule& bp = b.poules[q - 1];
        bp.teams = Geheel(r.AantalTeamsInPoule);
        bp.borden = Geheel(r.AantalBordenPerTeam);
        bp.klasse = Tekst(r.Klasse);
        bp.kleur = r.Kleur1eBord;
    }
    return b;
}

bool BondsPaginaGewijzigd(const Programma& p, const BondsPagina& b)
{
    const TJaargeg& j = p.Jaargegevens;
    for (const InvoerTekst* t : {&b.aantalTeams, &b.aantalPoules, &b.winstTeams, &b.remiseTeams, &b.verliesTeams,
                                 &b.winstSpeler, &b.remiseSpeler, &b.verliesSpeler, &b.maxHogerTeam, &b.minEigenTeam,
                                 &b.minExtRang})
        if (t->gewijzigd)
            return true;
    if (b.afbreken != j.ExternAfbrekenToegestaan || b.nietBondsleden != j.NietBondsledenExtern
        || b.sorteren1 != int(j.ExternSorteren1Op) || b.sorteren2 != int(j.ExternSorteren2Op)
        || b.partijenSorteren != int(j.SorterenBondsPartijen))
        return true;
    for (int t = 1; t <= std::clamp(j.AantalTeams, 0, MaxTeamsPoules); ++t)
        if (b.teamPoule[t - 1] != p.ClubTeamGegevens.Gegevens[t].Poule)
            return true;
    for (int q = 1; q <= std::clamp(j.AantalPoules, 0, MaxTeamsPoules); ++q) {
        const BondsPoule& bp = b.poules[q - 1];
        if (bp.teams.gewijzigd || bp.borden.gewijzigd || bp.klasse.gewijzigd
            || bp.kleur != p.Poulegegevens.Gegevens[q].Kleur1eBord)
            return true;
    }
    return false;
}

BondsOpslag SlaBondscompetitiegegevensOp(Programma& p, const BondsPagina& b)
{
    BondsOpslag uit;
    TJaargeg jaar = p.Jaargegevens;
    TPoulegeg poules = p.Poulegegevens;
    TClubTeamGeg teams = p.ClubTeamGegevens;
    bool J = false, T = false, X = false;

    // The counts first: everything after them is checked against the new ones.
    std::optional<int> aantalTeams, aantalPoules;
    if (!LeesGeheel(p, b.aantalTeams, Kolom("Jaargeg", "AantalTeams"), aantalTeams)
        || !LeesGeheel(p, b.aantalPoules, Kolom("Jaargeg", "AantalPoules"), aantalPoules))
        return uit;
    const int oudTeams = jaar.AantalTeams;
    const int oudPoules = jaar.AantalPoules;
    const int nieuwTeams = aantalTeams.value_or(oudTeams);
    const int nieuwPoules = aantalPoules.value_or(oudPoules);
    if (nieuwTeams < 0 || nieuwTeams > MaxTeamsPoules) {
        Weiger(p, jaargegbericht::TeVeelTeams, L(" 20"));
        return uit;
    }
    if (nieuwPoules < 0 || nieuwPoules > nieuwTeams) {
        if (nieuwTeams <= 0)
            Weiger(p, jaargegbericht::GeenTeams);
        else
            Weiger(p, jaargegbericht::TeVeelPoules, L(" ") + QString::number(nieuwTeams));
        return uit;
    }
    if (nieuwTeams != oudTeams) {
        J = T = X = true;
        for (int t = oudTeams + 1; t <= nieuwTeams; ++t) {
            teams.Gegevens[t].Poule = t;
            teams.Gegevens[t].LaatstIngevoerdeBordRonde = 0;
        }
        jaar.AantalTeams = nieuwTeams;
    }
    if (nieuwPoules != oudPoules) {
        J = T = X = true;
        for (int q = oudPoules + 1; q <= nieuwPoules; ++q) {
            TPoulegegRij& r = poules.Gegevens[q];
            r.AantalTeamsInPoule = 8;
            r.AantalBordenPerTeam = 8;
            r.LaatstIngevoerdeTeamRonde = 0;
            r.LaatstIngedeeldeTeamRonde = 0;
            r.Kleur1eBord = 1;
        }
        jaar.AantalPoules = nieuwPoules;
    }

    if (b.afbreken != jaar.ExternAfbrekenToegestaan) {
        jaar.ExternAfbrekenToegestaan = b.afbreken;
        uit.afbrekenGewijzigd = J = true;
    }
    if (b.nietBondsleden != jaar.NietBondsledenExtern) {
        jaar.NietBondsledenExtern = b.nietBondsleden;
        J = X = true;
    }
    struct Punten {
        const InvoerTekst& box;
        double TJaargeg::*veld;
        bool team;
    };
    for (const Punten& pt : {Punten{b.winstTeams, &TJaargeg::PuntenWinstTeams, true},
                             Punten{b.remiseTeams, &TJaargeg::PuntenRemiseTeams, true},
                             Punten{b.verliesTeams, &TJaargeg::PuntenVerliesTeams, true},
                             Punten{b.winstSpeler, &TJaargeg::PuntenWinstExtSpeler, false},
                             Punten{b.remiseSpeler, &TJaargeg::PuntenRemiseExtSpeler, false},
                             Punten{b.verliesSpeler, &TJaargeg::PuntenVerliesExtSpeler, false}}) {
        std::optional<double> v;
        if (!LeesReeel(p, pt.box, BondsPuntenveld, v))
            return uit;
        if (v) {
            jaar.*pt.veld = *v;
            J = true;
            (pt.team ? T : X) = true;
        }
    }
    struct Aantal {
        const InvoerTekst& box;
        int TJaargeg::*veld;
        const char* kolom;
        bool spelers;
    };
    for (const Aantal& a : {Aantal{b.maxHogerTeam, &TJaargeg::MaxAantalHogerTeam, "MaxAantalHogerTeam", true},
                            Aantal{b.minEigenTeam, &TJaargeg::MinAantalEigenTeam, "MinAantalEigenTeam", false},
                            Aantal{b.minExtRang, &TJaargeg::MinAantalExtRang, "MinAantalExtRang", true}}) {
        std::optional<int> v;
        if (!LeesGeheel(p, a.box, Kolom("Jaargeg", a.kolom), v))
            return uit;
        if (a.box.gewijzigd)
            X |= a.spelers;
        if (v) {
            jaar.*a.veld = *v;
            J = true;
        }
    }
    if (b.sorteren1 != int(jaar.ExternSorteren1Op) || b.sorteren2 != int(jaar.ExternSorteren2Op)
        || b.partijenSorteren != int(jaar.SorterenBondsPartijen)) {
        jaar.ExternSorteren1Op = TSorterenBondSpelers(std::clamp(b.sorteren1, 0, 1));
        jaar.ExternSorteren2Op = TSorterenBondSpelers(std::clamp(b.sorteren2, 0, 1));
        jaar.SorterenBondsPartijen = TSorterenBondsPartijen(std::clamp(b.partijenSorteren, 0, 1));
        J = X = true;
    }

    // The teams' poules.
    bool teamsGewijzigd = nieuwTeams != oudTeams;
    for (int t = 1; t <= nieuwTeams; ++t) {
        const int gekozen = b.teamPoule[t - 1];
        if (gekozen == teams.Gegevens[t].Poule)
            continue;
        if (gekozen < 1 || gekozen > nieuwPoules) {
            Weiger(p, jaargegbericht::OngeldigePoule, L(" ") + QString::number(nieuwPoules));
            return uit;
        }
        teams.Gegevens[t].Poule = gekozen;
        teamsGewijzigd = true;
    }

    // The poules: a schedule fixes the number of teams, board results the number of boards.
    std::vector<int> kleurOmdraaien;
    bool poulesGewijzigd = nieuwPoules != oudPoules;
    for (int q = 1; q <= nieuwPoules; ++q) {
        const BondsPoule& bp = b.poules[q - 1];
        TPoulegegRij& r = poules.Gegevens[q];
        const bool nieuw = q > oudPoules;
        if (!(bp.teams.gewijzigd || bp.borden.gewijzigd || bp.klasse.gewijzigd || bp.kleur != r.Kleur1eBord || nieuw))
            continue;
        std::optional<int> aantal, borden;
        if (!LeesGeheel(p, bp.teams, Kolom("Poulegeg", "AantalTeamsInPoule"), aantal)
            || !LeesGeheel(p, bp.borden, Kolom("Poulegeg", "AantalBordenPerTeam"), borden))
            return uit;
        if (aantal && *aantal != r.AantalTeamsInPoule
            && (r.LaatstIngedeeldeTeamRonde > 0 || r.LaatstIngevoerdeTeamRonde > 0)) {
            Weiger(p, jaargegbericht::PouleHeeftSchema);
            return uit;
        }
        if (borden && *borden != r.AantalBordenPerTeam) {
            for (int t = 1; t <= nieuwTeams; ++t) {
                if (teams.Gegevens[t].Poule == q && teams.Gegevens[t].LaatstIngevoerdeBordRonde > 0) {
                    Weiger(p, jaargegbericht::PouleHeeftBorduitslagen);
                    return uit;
                }
            }
        }
        Zet(r.AantalTeamsInPoule, aantal);
        Zet(r.AantalBordenPerTeam, borden);
        if (bp.klasse.gewijzigd)
            r.Klasse = bp.klasse.tekst.left(5);
        const int kleur = std::clamp(bp.kleur, 0, 1);
        // A poule the season did not have yet has no board results of its own to turn round.
        if (kleur != r.Kleur1eBord && !nieuw)
            kleurOmdraaien.push_back(q);
        r.Kleur1eBord = kleur;
        poulesGewijzigd = true;
    }

    // Fewer teams: the federation players of a dropped team may move to the last one.
    bool spelersVerlagen = false;
    if (nieuwTeams < oudTeams) {
        const int n = p.db.query(L("SELECT COUNT(*) FROM LedenExt WHERE Jaar = :DefJaar "
                                   "AND (TeamBond > :e OR TeamClub > :e2)"))
                          .bind(L("DefJaar"), p.sel.HuidigJaar)
                          .bind(L("e"), nieuwTeams)
                          .bind(L("e2"), nieuwTeams)
                          .scalar()
                          .toInt();
        if (n > 0)
            spelersVerlagen = p.ui.question(MessageKind::Warning,
                                            Bericht(p, jaargegbericht::TeamsVerlagen) + L(" ")
                                                + QString::number(nieuwTeams) + L("?"),
                                            Buttons::YesNo)
                == Answer::Yes;
    }

    try {
        db::Transaction tr(p.db);
        if (spelersVerlagen) {
            const db::Values w{{L("DefJaar"), p.sel.HuidigJaar}, {L("e"), nieuwTeams}, {L("e2"), nieuwTeams}};
            p.db.exec(L("UPDATE LedenExt SET TeamBond = :e WHERE Jaar = :DefJaar AND TeamBond > :e2"), w);
            p.db.exec(L("UPDATE LedenExt SET TeamClub = :e WHERE Jaar = :DefJaar AND TeamClub > :e2"), w);
        }
        for (int q : kleurOmdraaien) {
            for (int t = 1; t <= nieuwTeams; ++t) {
                if (p.ClubTeamGegevens.Gegevens[t].Poule != q)
                    continue;
                p.db.exec(L("UPDATE BrdUitsl SET Kleur = CASE WHEN Kleur = 'W' THEN 'Z' ELSE 'W' END "
                            "WHERE Jaar = :DefJaar AND Team = :t"),
                          {{L("DefJaar"), p.sel.HuidigJaar}, {L("t"), t}});
            }
        }
        if (J)
            jaar.Write(p.db, p.sel);
        if (teamsGewijzigd && nieuwTeams > 0)
            teams.Write(p.db, p.sel, nieuwTeams, 0);
        if (poulesGewijzigd && nieuwPoules > 0)
            poules.Write(p.db, p.sel, nieuwPoules, 0);
        tr.commit();
    } catch (const db::DbError& e) {
        DbFout(p, e);
        return uit;
    }
    p.Jaargegevens = jaar;
    p.Poulegegevens = poules;
    p.ClubTeamGegevens = teams;
    p.sel.HuidigePoule = p.ClubTeamGegevens.PouleVanTeam(p.sel.HuidigTeam, jaar.AantalTeams);
    uit.gelukt = true;
    uit.sorteerTeams = T;
    uit.sorteerSpelers = X;
    return uit;
}

// ---- "&Financieel" ----

namespace {

struct Kontributie {
    db::Currency TJaargeg::*veld;
    int bericht;
};
const std::array<Kontributie, AantalKontributies>& Kontributies()
{
    static const std::array<Kontributie, AantalKontributies> k{{
        {&TJaargeg::KontributieSenioren, jaargegbericht::ContributieSenioren},
        {&TJaargeg::KontributieSeniorenDubbellid, jaargegbericht::ContributieSenioren},
        {&TJaargeg::KontributieSeniorenSpec, jaargegbericht::ContributieSeniorenSpec},
        {&TJaargeg::KontributieJeugd, jaargegbericht::ContributieJeugd},
        {&TJaargeg::KontributieJeugdDubbellid, jaargegbericht::ContributieJeugd},
        {&TJaargeg::KontributieJeugdSpec, jaargegbericht::ContributieJeugdSpec},
        {&TJaargeg::KontributieOverigeSpelers, jaargegbericht::ContributieOverige},
    }};
    return k;
}
constexpr std::array<qint32 TJaargeg::*, 3> Rekeningen{&TJaargeg::RekeningSenioren, &TJaargeg::RekeningJeugd,
                                                       &TJaargeg::RekeningOverige};

} // namespace

FinancieelPagina LaadFinancieelPagina(Programma& p)
{
    FinancieelPagina f;
    FoutMelding{p.ui, {}}.Voer([&] {
        db::Query q = p.db.query(QStringLiteral("SELECT Rekeningnummer, Omschrijving FROM Rekening WHERE Jaar = "
                                                ":DefJaar AND CreditStandaard ORDER BY Rekeningnummer"));
        q.bind(QStringLiteral("DefJaar"), p.sel.HuidigJaar);
        while (q.next())
            f.keuzes.emplace_back(q.row().getInt(QStringLiteral("Rekeningnummer")), q.row().getString(QStringLiteral("Omschrijving")));
    });
    for (int k = 0; k < AantalKontributies; ++k)
        f.bedragen[k] = Tekst(Bedrag(p.Jaargegevens.*Kontributies()[k].veld, p.Formaatinstellingen));
    for (int i = 0; i < 3; ++i)
        f.rekeningen[i] = p.Jaargegevens.*Rekeningen[i];
    f.valuta = p.Jaargegevens.Valuta;
    return f;
}

bool FinancieelPaginaGewijzigd(const Programma& p, const FinancieelPagina& f)
{
    for (const InvoerTekst& b : f.bedragen)
        if (b.gewijzigd)
            return true;
    for (int i = 0; i < 3; ++i)
        if (f.rekeningen[i] != FinancieelPagina::GeenKeuze && f.rekeningen[i] != p.Jaargegevens.*Rekeningen[i])
            return true;
    return f.valuta >= 0 && f.valuta != p.Jaargegevens.Valuta;
}

qint32 RekeningUitRegel(const QString& regel)
{
    const GeheelGetal g = LeesGeheelGetal(regel.left(10).trimmed());
    return g.geldig && g.waarde >= 0 && g.waarde <= 2147483647 ? qint32(g.waarde) : FinancieelPagina::GeenKeuze;
}

QString RekeningRegel(qint32 nummer, const QString& omschrijving)
{
    return QString::number(nummer).leftJustified(11) + omschrijving;
}

bool SlaFinancielegegevensOp(Programma& p, const FinancieelPagina& f)
{
    TJaargeg jaar = p.Jaargegevens;
    std::array<std::optional<db::Currency>, AantalKontributies> nieuw;
    for (int k = 0; k < AantalKontributies; ++k) {
        std::optional<double> v;
        if (!LeesReeel(p, f.bedragen[k], Bedragveld, v))
            return false;
        if (v && db::Currency::fromDouble(*v) != jaar.*Kontributies()[k].veld)
            nieuw[k] = db::Currency::fromDouble(*v);
    }
    bool gewijzigd = false;
    std::array<bool, AantalKontributies> ledenMee{};
    for (int k = 0; k < AantalKontributies; ++k) {
        if (!nieuw[k])
            continue;
        jaar.*Kontributies()[k].veld = *nieuw[k];
        gewijzigd = true;
        ledenMee[k] = p.ui.question(MessageKind::Warning, Bericht(p, Kontributies()[k].bericht), Buttons::YesNo)
            == Answer::Yes;
    }
    for (int i = 0; i < 3; ++i)
        if (f.rekeningen[i] != FinancieelPagina::GeenKeuze)
            gewijzigd |= Zet(jaar.*Rekeningen[i], std::optional<qint32>(f.rekeningen[i]));
    if (f.valuta >= 0)
        gewijzigd |= Zet(jaar.Valuta, std::optional<int>(f.valuta));
    if (!gewijzigd)
        return true;
    try {
        db::Transaction tr(p.db);
        for (int k = 0; k < AantalKontributies; ++k) {
            if (ledenMee[k])
                p.db.exec(L("UPDATE LedenFin SET Kontributie = :k WHERE Jaar = :DefJaar AND SoortKontributie = :s"),
                          {{L("k"), QVariant::fromValue(*nieuw[k])},
                           {L("DefJaar"), p.sel.HuidigJaar},
                           {L("s"), k}});
        }
        jaar.Write(p.db, p.sel);
        tr.commit();
    } catch (const db::DbError& e) {
        return DbFout(p, e);
    }
    p.Jaargegevens = jaar;
    return true;
}

// ---- "&Rating" ----

RatingPagina LaadRatingPagina(const Programma& p)
{
    const TJaargeg& j = p.Jaargegevens;
    RatingPagina r;
    r.soortIntern = j.SoortRatingFactorIntern;
    r.soortExtern = j.SoortRatingFactorExtern;
    r.bepaling = j.RatingBepaling;
    r.winstOneven = Geheel(j.RatingWinstBijOneven);
    r.winstExtern = Geheel(j.RatingWinstBijExtern);
    r.factor = Geheel(j.RatingFactor);
    r.factorExtern = Geheel(j.RatingFactorExtern);
    r.totaal = j.RatingTotaal;
    r.extern_ = j.RatingExtern;
    return r;
}

bool RatingPaginaGewijzigd(const Programma& p, const RatingPagina& r)
{
    const TJaargeg& j = p.Jaargegevens;
    return r.winstOneven.gewijzigd || r.winstExtern.gewijzigd || r.factor.gewijzigd || r.factorExtern.gewijzigd
        || r.soortIntern != j.SoortRatingFactorIntern || r.soortExtern != j.SoortRatingFactorExtern
        || r.bepaling != j.RatingBepaling || r.totaal != j.RatingTotaal || r.extern_ != j.RatingExtern;
}

bool SlaRatinggegevensOp(Programma& p, const RatingPagina& r)
{
    TJaargeg jaar = p.Jaargegevens;
    bool gewijzigd = false;
    for (auto [keuze, veld] : {std::pair{r.soortIntern, &TJaargeg::SoortRatingFactorIntern},
                               std::pair{r.soortExtern, &TJaargeg::SoortRatingFactorExtern},
                               std::pair{r.bepaling, &TJaargeg::RatingBepaling}})
        if (keuze >= 0)
            gewijzigd |= Zet(jaar.*veld, std::optional<int>(keuze));
    struct Getal {
        const InvoerTekst& box;
        int TJaargeg::*veld;
        const char* kolom;
    };
    for (const Getal& g : {Getal{r.winstOneven, &TJaargeg::RatingWinstBijOneven, "RatingWinstBijOneven"},
                           Getal{r.winstExtern, &TJaargeg::RatingWinstBijExtern, "RatingWinstBijExtern"},
                           Getal{r.factor, &TJaargeg::RatingFactor, "RatingFactor"},
                           Getal{r.factorExtern, &TJaargeg::RatingFactorExtern, "RatingFactorExtern"}}) {
        std::optional<int> v;
        if (!LeesGeheel(p, g.box, Kolom("Jaargeg", g.kolom), v))
            return false;
        gewijzigd |= Zet(jaar.*g.veld, v);
    }
    gewijzigd |= Zet(jaar.RatingTotaal, std::optional<bool>(r.totaal));
    gewijzigd |= Zet(jaar.RatingExtern, std::optional<bool>(r.extern_));
    if (!gewijzigd)
        return true;
    // Every competition's ratings follow these settings.
    TCompetitiegeg comps = p.Competitiegegevens;
    const int aantal = std::clamp(jaar.AantalGroepen, 0, TCompetitiegeg::MaxGroepen);
    for (int g = 1; g <= aantal; ++g)
        comps.Gegevens[g].Sorteren = true;
    try {
        db::Transaction tr(p.db);
        jaar.Write(p.db, p.sel);
        if (aantal > 0)
            comps.Write(p.db, p.sel, aantal, 0);
        tr.commit();
    } catch (const db::DbError& e) {
        return DbFout(p, e);
    }
    p.Jaargegevens = jaar;
    p.Competitiegegevens = comps;
    return true;
}

// ---- "&Competities" ----

void NeemOnevenVorigSeizoenOver(db::Database& db, int jaar, int groep)
{
    db::Transaction tr(db);
    const db::Values w{{L("DefJaar"), jaar}, {L("DefGroep"), groep}};
    db.exec(L("UPDATE LedenGrp SET AantalOnevenVorigSeizoen = 0 WHERE Jaar = :DefJaar AND Groep = :DefGroep"), w);
    db.exec(L("UPDATE LedenGrp SET AantalOnevenVorigSeizoen = ("
              "SELECT MAX(a.AantalOneven) FROM Leden nu JOIN Leden toen ON toen.Spelernummer = nu.Spelernummer "
              "JOIN Afgelint a ON a.Lidnummer = toen.Lidnummer AND a.Jaar = toen.Jaar "
              "WHERE nu.Lidnummer = LedenGrp.Lidnummer AND nu.Jaar = :DefJaar "
              "AND toen.Jaar = :Vorig AND a.Groep = :DefGroep) "
              "WHERE Jaar = :DefJaar2 AND Groep = :DefGroep2 AND EXISTS ("
              "SELECT 1 FROM Leden nu JOIN Leden toen ON toen.Spelernummer = nu.Spelernummer "
              "JOIN Afgelint a ON a.Lidnummer = toen.Lidnummer AND a.Jaar = toen.Jaar "
              "WHERE nu.Lidnummer = LedenGrp.Lidnummer AND nu.Jaar = :DefJaar3 "
              "AND toen.Jaar = :Vorig2 AND a.Groep = :DefGroep3)"),
            {{L("DefJaar"), jaar}, {L("Vorig"), jaar - 1}, {L("DefGroep"), groep}, {L("DefJaar2"), jaar},
             {L("DefGroep2"), groep}, {L("DefJaar3"), jaar}, {L("Vorig2"), jaar - 1}, {L("DefGroep3"), groep}});
    tr.commit();
}

bool SlaGroepgegevensOp(Programma& p, Diensten& d, int groep, const CompetitieBeoordeling& w,
                        std::optional<int> barriereKeuze)
{
    if (w.weigering != 0)
        return false;
    const int aantal = p.Jaargegevens.AantalGroepen;
    CompetitieVlaggen v = w.vlaggen;
    try {
        SlaCompetitieOp(p.db, p.sel, p.Competitiegegevens, aantal, groep, w);
    } catch (const db::DbError& e) {
        return DbFout(p, e);
    }
    auto vraag = [&p](int nr) {
        return p.ui.question(MessageKind::Warning, Bericht(p, nr), Buttons::YesNo) == Answer::Yes;
    };
    if (v.G)
        v.G = vraag(jaargegbericht::Subgroepen);
    if (v.B)
        v.B = vraag(jaargegbericht::Barrierepunten);
    const int barriereOp = p.Competitiegegevens.Gegevens[groep].BarriereOp;
    if (v.B && barriereKeuze && *barriereKeuze < barriereOp) {
        // The list shows no kind (or a lower one than stored): the stored kind is confirmed first.
        static const std::map<int, int> bevestiging{{standings::PerPuntengroep, jaargegbericht::BarrierePerPuntengroep},
                                                    {standings::PerSpeler, jaargegbericht::BarrierePerSpeler},
                                                    {standings::PerSubgroep, jaargegbericht::BarrierePerSubgroep}};
        const auto b = bevestiging.find(barriereOp);
        v.B = b != bevestiging.end() && vraag(b->second);
    }
    if (v.V)
        v.V = vraag(jaargegbericht::Startwaarden);
    try {
        TGroepgegRij& rij = p.Competitiegegevens.Gegevens[groep];
        if (v.V) {
            standings::BepaalStartWaarden(p.db, p.sel, p.Competitiegegevens, aantal, groep, standings::OpStartwaarde);
            // Under Alkmaar the start values bring their barrier points with them.
            if (rij.PuntenSysteem == int(PuntenSysteem::Alkmaar))
                v.B = false;
        }
        if (v.B)
            standings::BepaalBarrierePunten(p.db, p.sel, rij, groep, rij.BarriereOp, true,
                                            rij.LaatstIngevoerdeRonde);
        if (v.G && rij.AantalSubgroepen > 0)
            standings::BepaalSubgroepen(p.db, p.sel, p.Competitiegegevens, aantal, groep, rij.SubgroepenOp);
        if (d.TestHoogsteWaarde(groep) && !p.Competitiegegevens.Gegevens[groep].Sorteren) {
            TCompetitiegeg comps = p.Competitiegegevens;
            comps.Gegevens[groep].Sorteren = true;
            comps.Write(p.db, p.sel, aantal, groep);
            p.Competitiegegevens = comps;
        }
    } catch (const db::DbError& e) {
        return DbFout(p, e);
    }
    p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[p.sel.HuidigeGroep].LaatstIngevoerdeRonde;
    d.SorterenIntern();
    return true;
}

// ---- The competition page's rules ----------------------------------------------------------------------

bool ZetBordpuntenInclOneven(Programma& p, int groep, bool aan)
{
    TCompetitiegeg comps = p.Competitiegegevens;
    comps.Gegevens[groep].BordpuntenInclOneven = aan;
    comps.Gegevens[groep].Sorteren = true;
    const bool gelukt = FoutMelding{p.ui, p.Bericht(1, 3, 1, 0, jaargegbericht::NietOpgeslagen)}.Voer([&] {
        db::Transaction tr(p.db);
        comps.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, groep);
        standings::VulBordpuntenInclOneven(p.db, p.sel, comps, p.Jaargegevens.AantalGroepen, groep);
        tr.commit();
    });
    if (gelukt)
        p.Competitiegegevens = comps;
    return gelukt;
}

bool MarkeerSorteren(Programma& p, int groep)
{
    TCompetitiegeg comps = p.Competitiegegevens;
    comps.Gegevens[groep].Sorteren = true;
    const bool gelukt = FoutMelding{p.ui, p.Bericht(1, 3, 1, 0, jaargegbericht::NietOpgeslagen)}.Voer(
        [&] { comps.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, groep); });
    if (gelukt)
        p.Competitiegegevens.Gegevens[groep].Sorteren = true;
    return gelukt;
}

int AantalDeelnemers(db::Database& db, int jaar, int groep)
{
    return db.query(QStringLiteral("SELECT COUNT(*) FROM LedenGrp WHERE Jaar = :DefJaar AND Groep = :DefGroep"))
        .bind(QStringLiteral("DefJaar"), jaar)
        .bind(QStringLiteral("DefGroep"), groep)
        .scalar()
        .toInt();
}

int AantalZonderSubgroep(db::Database& db, int jaar, int groep)
{
    return db.query(QStringLiteral("SELECT COUNT(*) FROM Leden l JOIN LedenGrp g ON l.Lidnummer = g.Lidnummer "
                                   "WHERE l.Jaar = :DefJaar AND g.Groep = :DefGroep AND l.SpeeltIntern AND NOT "
                                   "l.Opgezegd AND g.Speelt AND TRIM(COALESCE(g.Subgroep, '')) = ''"))
        .bind(QStringLiteral("DefJaar"), jaar)
        .bind(QStringLiteral("DefGroep"), groep)
        .scalar()
        .toInt();
}

bool HeeftGasten(db::Database& db, int jaar, int groep)
{
    return db.query(QStringLiteral("SELECT COUNT(*) FROM LedenGrp g JOIN Leden l ON l.Lidnummer = g.Lidnummer "
                                   "WHERE g.Jaar = :DefJaar AND g.Groep = :DefGroep AND l.TypeLid >= 1"))
               .bind(QStringLiteral("DefJaar"), jaar)
               .bind(QStringLiteral("DefGroep"), groep)
               .scalar()
               .toInt()
        > 0;
}

} // namespace club
