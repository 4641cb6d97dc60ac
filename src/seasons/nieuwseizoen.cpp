// Making a new season from the current one.
#include "nieuwseizoen.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "app/records/competitiecodes.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/jaarovergang.h"
#include "finance/tabellen/relaties.h"

#include "app/state/diensten.h"
#include "seasons/seizoen.h"
#include "competition/standings/competitiewaarden.h"
#include "competition/standings/herberekening.h"
#include "members/tabellen/nummering.h"
#include "competition/standings/tabellen/afgelint.h"
#include "members/tabellen/boekenovergang.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/lidmschp.h"
#include "platform/format.h"
#include "seizoenbeheer.h"
#include "tekst/appcore.h"
#include "tekst/seasons.h"

#include <map>
#include <set>

namespace club {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// Puts the selection and the competition records back however the run ends.
struct SeizoenTerug {
    Selectie& sel;
    TCompetitiegeg& competities;
    const Selectie selVoor;
    const TCompetitiegeg competitiesVoor;
    SeizoenTerug(Selectie& s, TCompetitiegeg& c) : sel(s), competities(c), selVoor(s), competitiesVoor(c) {}
    ~SeizoenTerug()
    {
        sel = selVoor;
        competities = competitiesVoor;
    }
};

// The members who will play in each Keizer competition of the new season (its Keizer competitions are
// those of the loaded season): the continuing members who play in it now, with any playing rows the
// new year holds already.
std::map<int, int> SpelersInNieuweKeizer(const SeizoenOmgeving& s, int oud, int nieuw, int aantal)
{
    std::map<int, int> uit;
    std::optional<std::vector<LidRij>> leden; // read for the first Keizer competition
    for (int g = 1; g <= aantal; ++g) {
        if (s.competities.Gegevens[g].PuntenSysteem != PuntenSysteem::Keizer)
            continue;
        if (!leden)
            leden = BlijvendeLeden(s.kern.db, oud);
        std::set<int> spelend;
        for (const auto& [lid, speelt] : DeelnemersSpelend(s.kern.db, oud, g))
            if (speelt)
                spelend.insert(lid);
        int spelers = TelSpelendeDeelnemers(s.kern.db, nieuw, g);
        for (const LidRij& lid : *leden)
            spelers += lid.SpeeltIntern && spelend.count(lid.LidNummer);
        uit[g] = spelers;
    }
    return uit;
}

// The highest-value test of each competition of the new season, put before the job writes anything: no
// transaction waits for the user's answer. The selection shows the new season and the competition, as it
// does when its start values are made; the values the user gave, by competition.
std::map<int, int> VraagHoogsteWaarden(const SeizoenOmgeving& s, Selectie& sel, Diensten& d, int oud, int nieuw, int aantal)
{
    std::map<int, int> uit;
    sel.HuidigJaar = nieuw;
    for (const auto& [g, spelers] : SpelersInNieuweKeizer(s, oud, nieuw, aantal)) {
        sel.HuidigeGroep = g;
        sel.HuidigeRonde = 0;
        Omgeving kern = s.kern;
        kern.sel = sel;
        const int groep = g;
        if (const std::optional<int> w = VraagHoogsteWaardeVooraf(kern, s.competities.Gegevens[g], g, spelers,
                                                                  [&](int n) { return d.VraagHoogsteWaarde(groep, n); }))
            uit[g] = *w;
    }
    return uit;
}

struct Run {
    const SeizoenOmgeving& s;
    Selectie& sel; // the program's: the new season's while the competitions' values are made
    financien::Boekenpen& pen; // the books of the new season, written through the run's scope
    int oud, nieuw;
    std::map<int, int> nieuwLid;       // old member number -> new
    std::map<int, int> ledenRelatie;   // new member number -> its debtor relation
    std::map<int, int> relatie;        // old creditor or other debtor -> new relation
    financien::Overdracht overdracht;  // what the old season hands on, read once
    std::vector<int> metPost;          // the members' debtors that took over an item
    std::map<int, int> hoogsteWaarde;  // competition -> the highest value the user gave before the run
    // By competition, the old season's participants' rows and standings by member number, read once: the run writes
    // none of that season's (its new members' numbers are free in both tables).
    std::vector<std::map<int, db::Row>> deelnemers;
    std::vector<std::map<int, standings::AfgelintRij>> standen;

    db::Database& db() { return s.kern.db; }

    void KopieerPerCompetitie()
    {
        const int aantal = s.jaar.AantalGroepen;
        const db::Values w{{L("oud"), oud}, {L("nieuw"), nieuw}, {L("aantal"), aantal}};
        db().exec(L("INSERT INTO AfwReden (Jaar, Groep, RedenNr, Omschrijving, Punten) "
                    "SELECT :nieuw, Groep, RedenNr, Omschrijving, Punten FROM AfwReden "
                    "WHERE Jaar = :oud AND Groep BETWEEN 1 AND :aantal"), w);
        db().exec(L("INSERT INTO CyclusGeg (Jaar, Groep, Cyclus, CyclusNaam) "
                    "SELECT :nieuw, Groep, Cyclus, CyclusNaam FROM CyclusGeg "
                    "WHERE Jaar = :oud AND Groep BETWEEN 1 AND :aantal"), w);
    }

    // The open membership period of every member who left ends today.
    void SluitOpgezegd()
    {
        for (int speler : OpgezegdePersonen(db(), oud))
            SluitOpenPeriode(db(), speler, s.kern.vandaag);
    }

    void LedenDoor()
    {
        LidnummerReeks nummers(db(), s.algemeen.Ledenregistratie);
        int relatieNr = financien::HoogsteRelatienummer(db());
        std::vector<int> volgnummer(s.jaar.AantalGroepen + 1, 0);
        const std::vector<LidRij> leden = BlijvendeLeden(db(), oud);
        // The members' debtors of the old season, read once: the run writes none of that season's relations.
        const std::map<int, int> vorigeRelaties = financien::RelatiesVanLeden(db(), oud);
        // Their contributions and federation teams, read once as well.
        const std::map<int, LidKontributie> vorigeKontributies = KontributieRijenVanLeden(db(), oud);
        const std::map<int, LidTeams> vorigeTeams = ExterneRijenVanLeden(db(), oud);
        LeesCompetities(int(volgnummer.size()) - 1);
        StepProgress voortgang(s.kern.ui, int(leden.size()));
        for (const LidRij& lid : leden) {
            voortgang(int(&lid - leden.data()));
            const int oudNr = lid.LidNummer;
            const std::optional<ToegekendLidnummer> volgende = nummers.Volgende();
            if (!volgende)
                throw db::DbError(db::ErrorKind::Value, s.kern.Bericht(tekst::Jaarnieuw::GeenVrijLidnummer));
            const int nr = *volgende;
            nieuwLid[oudNr] = nr;
            const bool intern = lid.SpeeltIntern;
            const bool extern_ = lid.SpeeltExtern;
            LidRij rij = lid;
            rij.Jaar = nieuw;
            rij.Opgezegd = false;
            VoegLidToe(db(), *volgende, rij);
            if (intern)
                Competities(oudNr, nr, volgnummer);
            if (extern_)
                KopieerExternLid(db(), vorigeTeams, oudNr, nr, nieuw);
            KopieerKontributie(db(), vorigeKontributies, oudNr, nr, nieuw);
            // His debtor takes over what he still owed or was owed, written with it.
            const auto vorigeRelatie = vorigeRelaties.find(oudNr);
            const int vorige = vorigeRelatie != vorigeRelaties.end() ? vorigeRelatie->second : 0;
            const auto post = vorige ? overdracht.posten.find(vorige) : overdracht.posten.end();
            const db::Currency item = post != overdracht.posten.end() ? post->second : db::Currency();
            financien::VoegVolgendeLidRelatieToe(pen, ++relatieNr, nr, nieuw, vorige, item);
            ledenRelatie[nr] = relatieNr;
            if (item != db::Currency())
                metPost.push_back(relatieNr);
        }
        nummers.Noteer();
    }

    // The old season's rows of competitions 1 to `aantal` that the members' steps take over.
    void LeesCompetities(int aantal)
    {
        deelnemers.assign(size_t(aantal) + 1, {});
        standen.assign(size_t(aantal) + 1, {});
        for (int g = 1; g <= aantal; ++g) {
            for (db::Row& r : DeelnemerRijen(db(), oud, g)) {
                const int lid = r.getInt(L("LidNummer"));
                deelnemers[size_t(g)].emplace(lid, std::move(r));
            }
            for (const standings::AfgelintRij& r : standings::StandRijen(db(), oud, g))
                standen[size_t(g)].emplace(r.Lidnummer, r);
        }
    }

    // The member's rows in every competition he played in, his start from his final standing.
    void Competities(int oudNr, int nr, std::vector<int>& volgnummer)
    {
        for (int g = 1; g < int(volgnummer.size()); ++g) {
            const auto deelnemer = deelnemers[size_t(g)].find(oudNr);
            if (deelnemer == deelnemers[size_t(g)].end() || !deelnemer->second.getBool(L("Speelt")))
                continue;
            const db::Row* speler = &deelnemer->second;
            const auto gevonden = standen[size_t(g)].find(oudNr);
            const standings::AfgelintRij* stand = gevonden != standen[size_t(g)].end() ? &gevonden->second : nullptr;
            const TGroepgegRij& comp = s.competities.Gegevens[g];
            int startRating = StandaardStartRating(s.kern);
            int oneven = 0;
            int beunder = 0;
            std::optional<int> startWaarde;
            if (stand) {
                const int rang = stand->RangNummerIntern;
                standings::OvergenomenStand over;
                over.Lidnummer = nr;
                over.Groep = g;
                over.Jaar = nieuw;
                over.WaardePunten = double(RoundHalfEven(stand->WaardePunten));
                over.Percentage = double(RoundHalfEven(stand->Percentage));
                over.TotaalPunten = stand->TotaalPunten;
                over.RangNummerIntern = rang;
                over.RangNummerIndelen = rang;
                over.RatingRangNummer = stand->RatingRangNummer;
                standings::VoegOvergenomenStandToe(db(), over);
                startRating = g == 1 && stand->AantalIntPartijen >= 18 ? stand->Toernooiprestatie : stand->Rating;
                oneven = stand->AantalOneven;
                beunder = int(RoundHalfEven(stand->TotaalPunten));
                if (rang >= 1)
                    startWaarde = comp.HoogsteWaarde - comp.WaardeVerschil * (rang - 1);
            }
            NieuweDeelnemerRij rij;
            rij.LidNummer = nr;
            rij.Groep = g;
            rij.Jaar = nieuw;
            rij.Speelt = true;
            rij.Subgroep = speler->getString(L("Subgroep"));
            rij.StartRating = startRating;
            rij.AantalOnevenVorigSeizoen = oneven;
            rij.BeginPuntenBeunder = beunder;
            rij.LidVolgnummer = ++volgnummer[g];
            rij.StartWaarde = startWaarde;
            VoegDeelnemerRijToe(db(), rij);
        }
    }

    void Dagboeken()
    {
        financien::KopieerDagboeken(pen, oud, nieuw);
    }

    // Balance accounts bring their closing forward as their opening, the year's result goes to the
    // first equity account; each account remembers what it took over, so that a later change to the
    // old season's books carries only its difference.
    void Rekeningen()
    {
        financien::VergeetOvergangenUit(pen, nieuw);
        const std::map<qint64, db::Currency>& slot = overdracht.slot;
        for (financien::Rekening r : financien::Rekeningen(db(), oud)) {
            const auto sluit = slot.find(r.Rekeningnummer);
            if (sluit != slot.end())
                r.Startbedrag = sluit->second;
            financien::VoegRekeningToe(pen, nieuw, r);
            financien::MarkeerOvergedragen(pen, nieuw, r.Rekeningnummer, oud, sluit != slot.end() ? sluit->second : db::Currency());
        }
    }

    void Relaties()
    {
        relatie = financien::KopieerRelatiesZonderLid(pen, oud, nieuw);
    }

    // The relations' open items follow them into the new season: the creditors and other debtors
    // copied, and a debtor of his own for a member who left while he still owed (the debtors of the
    // members who continue took theirs over as they were written); the totals of the members' debtors
    // with an item are made.
    void Boeken()
    {
        financien::DraagOver(pen, oud, nieuw, BoekenLedenOvergang(db()), overdracht);
        financien::HerbouwRelatieTotalen(pen, nieuw, metPost);
    }

    // The relation an agenda item follows into the new season; nullopt when it cannot be followed.
    std::optional<int> NieuweRelatie(int oudeRelatie)
    {
        if (oudeRelatie == 0)
            return 0;
        const std::optional<int> lidVan = financien::LidVanRelatie(db(), oudeRelatie);
        if (!lidVan)
            return std::nullopt;
        const int lid = *lidVan;
        if (lid != 0) {
            const auto n = nieuwLid.find(lid);
            if (n == nieuwLid.end())
                return std::nullopt;
            return ledenRelatie.at(n->second);
        }
        const auto n = relatie.find(oudeRelatie);
        return n == relatie.end() ? std::nullopt : std::optional<int>(n->second);
    }

    // Each competition of the new season, loaded as the current season's records: the highest value
    // the user gave before the run, when its test still fails with the players now written, then its
    // start values, barrier points and sub-groups by its own settings; the standings follow when the
    // season is loaded (every competition is marked for it).
    void Competitiewaarden()
    {
        const int aantal = std::min(s.jaar.AantalGroepen, TCompetitiegeg::MaxGroepen);
        s.competities = TCompetitiegeg{};
        s.competities.Read(db(), sel, aantal);
        for (int g = 1; g <= aantal; ++g) {
            sel.HuidigeGroep = g;
            sel.HuidigeRonde = 0;
            TCompetitiegeg& comps = s.competities;
            const auto gegeven = hoogsteWaarde.find(g);
            if (gegeven != hoogsteWaarde.end() && standings::HoogsteWaardeTeLaag(comps.Gegevens[g], TelSpelendeDeelnemers(db(), nieuw, g)))
                standings::KenHoogsteWaardeToe(db(), sel, comps, s.jaar.AantalGroepen, g, gegeven->second);
            const int systeem = comps.Gegevens[g].PuntenSysteem;
            const bool keizer = systeem == PuntenSysteem::Keizer, alkmaar = systeem == PuntenSysteem::Alkmaar,
                       zwitsers = systeem == PuntenSysteem::Zwitsers;
            if (keizer || alkmaar)
                standings::BepaalStartWaarden(db(), sel, comps, aantal, g, comps.Gegevens[g].StartWaardeOp);
            if ((zwitsers || alkmaar) && comps.Gegevens[g].BarriereOp != standings::MinScore)
                standings::BepaalBarrierePunten(db(), sel, comps.Gegevens[g], g, comps.Gegevens[g].BarriereOp, true, 0);
            if (alkmaar && comps.Gegevens[g].AantalSubgroepen >= 1)
                standings::BepaalSubgroepen(db(), sel, comps, aantal, g, comps.Gegevens[g].SubgroepenOp);
        }
    }

    void Agenda()
    {
        int teller = 0;
        int oorsprongOud = 0, oorsprongNieuw = 0;
        for (financien::AgendaRij r : financien::HerhaaldeBetalingen(db(), oud)) {
            const auto rel = NieuweRelatie(r.Relatienummer);
            if (!rel)
                continue;
            ++teller;
            const int oorsprong = r.OorsprongVolgnr;
            if (r.Volgnummer == oorsprong) {
                oorsprongOud = oorsprong;
                oorsprongNieuw = teller;
            }
            r.Jaar = nieuw;
            r.Volgnummer = teller;
            // QDate moves 29 February to 28 February in a year without it.
            r.Invoerdatum = r.Invoerdatum.addYears(nieuw >= oud ? 1 : -1);
            r.Relatienummer = *rel;
            r.Dagboeknummer = 0;
            r.Boekstuknummer = 0;
            r.OorsprongVolgnr = oorsprong == oorsprongOud && oorsprong != 0 ? oorsprongNieuw : 0;
            financien::VoegBetalingToe(pen, r);
        }
    }
};

} // namespace

template <>
const FieldTable<SeizoenJaar>& fieldsOf<SeizoenJaar>()
{
    // "2021/2022": nine characters.
    static const FieldTable<SeizoenJaar> t{QStringLiteral("Jaargeg"), {}, {TM_FIELD(SeizoenJaar, Jaar).text(9)}};
    return t;
}

std::optional<int> JaarVan(const VeldInvoer<SeizoenJaar>& in)
{
    bool ok = false;
    const int j = in.Tekst(fieldOf<&SeizoenJaar::Jaar>()).tekst.left(4).trimmed().toInt(&ok);
    return ok ? std::optional<int>(j) : std::nullopt;
}

VeldInvoer<SeizoenJaar> SeizoenJaarInvoer(int jaar, int beginMaand)
{
    VeldInvoer<SeizoenJaar> in;
    in.Vul(SeizoenJaar{beginMaand > 1 ? QStringLiteral("%1/%2").arg(jaar).arg(jaar + 1) : QString::number(jaar)});
    return in;
}

NieuwSeizoenKeuze ControleerNieuwSeizoen(const SeizoenOmgeving& s, const std::optional<int>& jaar)
{
    if (!jaar)
        return NieuwSeizoenKeuze::GeenJaar;
    if (*jaar < EersteSeizoen || *jaar > LaatsteSeizoen)
        return NieuwSeizoenKeuze::BuitenBereik;
    if (*jaar == s.kern.sel.HuidigJaar)
        return NieuwSeizoenKeuze::Huidig;
    if (SeizoenBestaat(s.kern.db, *jaar))
        return NieuwSeizoenKeuze::Bestaat;
    return NieuwSeizoenKeuze::Goed;
}

int StandaardStartRating(const Omgeving& o)
{
    return o.Dammen() ? 1000 : 1600;
}

void MaakNieuwSeizoen(const SeizoenOmgeving& s, Selectie& sel, Diensten& d, int jaar)
{
    SeizoenTerug terug(sel, s.competities);
    // The bar moves by the steps below; the job runs to its end.
    ProgressScope voortgang(s.kern.ui, s.kern.Statustekst(tekst::Hoofdvenster::Bezig));
    constexpr int Stappen = 10;
    voortgang(0, Stappen);
    const int oud = sel.HuidigJaar;
    std::map<int, int> hoogsteWaarde =
        VraagHoogsteWaarden(s, sel, d, oud, jaar, std::min(s.jaar.AantalGroepen, TCompetitiegeg::MaxGroepen));
    // Nothing is made from the new season yet: its scope carries nothing on.
    financien::BoekenTransactie t(s.kern);
    Run run{s, sel, t, oud, jaar, {}, {}, {}};
    run.hoogsteWaarde = std::move(hoogsteWaarde);
    sel.HuidigJaar = jaar;
    Omgeving nieuw = s.kern;
    nieuw.sel = sel;
    CreateJaarGegevens(SeizoenOmgeving{nieuw, s.algemeen, s.jaar, s.competities, s.poules, s.teams}, sel);
    run.overdracht = financien::LeesOverdracht(s.kern.db, run.oud);
    voortgang(1, Stappen);
    run.KopieerPerCompetitie();
    voortgang(2, Stappen);
    run.SluitOpgezegd();
    voortgang(3, Stappen);
    // The new season's books are held to their rules: a breach is told and nothing of the run is written. The
    // members' and books' steps start from nothing should the check run them again.
    financien::SchrijfBinnenRegels(t, s.kern, jaar, [&] {
        run.nieuwLid.clear();
        run.ledenRelatie.clear();
        run.relatie.clear();
        run.metPost.clear();
        run.LedenDoor();
        voortgang(4, Stappen);
        run.Dagboeken();
        voortgang(5, Stappen);
        run.Rekeningen();
        voortgang(6, Stappen);
        run.Relaties();
        voortgang(7, Stappen);
        run.Boeken();
        voortgang(8, Stappen);
        run.Agenda();
    });
    voortgang(9, Stappen);
    run.Competitiewaarden();
    s.kern.db.exec(L("UPDATE Groepgeg SET Sorteren = 1 WHERE Jaar = :nieuw"), {{L("nieuw"), jaar}});
    voortgang(Stappen, Stappen);
    t.commit();
}

} // namespace club
