#include "lidbewerken.h"
#include "platform/utils.h"
#include "app/records/recordtabellen.h"
#include "competition/participants/tabellen/ledengrp.h"

#include "competition/results/tabellen/rnduitsl.h"
#include "federation/tabellen/bordspelers.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "finance/tabellen/relaties.h"
#include "lidmaatschap.h"
#include "lidtoevoegen.h"
#include "members/tabellen/leden.h"
#include "spelerbewerken.h"
#include "tekst/members.h"

#include <algorithm>

namespace club {

namespace {

bool Bevat(const std::vector<int>& v, int x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

// The member's financial records go, unless his relation has bookings or planned payments or a relation of a
// later season follows it.
void RuimFinancieelOp(LedenOmgeving& o, int lid)
{
    const int jaar = o.kern.sel.HuidigJaar;
    const std::optional<int> R = financien::RelatieVanLid(o.kern.db, lid, jaar);
    if (!R)
        return;
    if (financien::RelatieBlijft(o.kern.db, *R, jaar))
        return;
    financien::BoekenTransactie boeken(o.kern);
    financien::SchrijfBinnenRegels(boeken, o.kern, jaar, [&] {
        VerwijderKontributie(o.kern.db, lid);
        financien::VerwijderRelatie(boeken, *R);
    });
    boeken.commit();
}

} // namespace

std::optional<LidWeergave> LeesLid(LedenOmgeving& o, int lidnummer)
{
    const std::optional<LidKenmerkRij> r = LeesLidKenmerken(o.kern.db, lidnummer);
    if (!r)
        return std::nullopt;
    LidWeergave w;
    w.lidnummer = lidnummer;
    w.spelernummer = r->Spelernummer;
    if (const std::optional<Speler> s = LeesSpeler(o.kern.db, w.spelernummer))
        w.naam = VolledigeNaam(*s);
    LidBewerking& b = w.opgeslagen;
    static_cast<LidKenmerken&>(b) = r->kenmerken;
    for (int g : TeamCompetities(o)) {
        const std::optional<db::Row> grp = ZoekDeelnemerRij(o.kern.db, lidnummer, g);
        if (grp && grp->getBool(u"Speelt"))
            b.competities.push_back(g);
    }
    const std::vector<Periode> v = LeesPerioden(o.kern.db, w.spelernummer);
    if (!v.empty()) {
        w.periodeBegin = v.back().begin;
        w.datumIsBegin = !v.back().eind.isValid();
        b.datum = FormatDate(w.datumIsBegin ? v.back().begin : v.back().eind, o.kern.formaat);
    }
    return w;
}

namespace {

// The new date of the member's latest period, when it changed: read by the rule of the period's field
// it shows and checked against his other periods, before anything is written. False when refused
// (told); `periode` stays empty when the date did not change or he has no period.
bool NieuwePeriode(LedenOmgeving& o, const LidWeergave& w, const LidBewerking& nieuw, std::optional<Periode>& periode)
{
    if (nieuw.datum == w.opgeslagen.datum || !w.periodeBegin.isValid())
        return true;
    // The date by the rule of the period's field it shows; a period keeps its date.
    const Field<Periode>& veld = w.datumIsBegin ? fieldOf<&Periode::begin>() : fieldOf<&Periode::eind>();
    const Invoerregels regels = LidRegels(o, LidDialoog::Wijzigen);
    Periode gelezen;
    Vakoordeel oordeel = LeesVak(veld, nieuw.datum, gelezen, regels.formaat, regels.vandaag);
    const QDate d = w.datumIsBegin ? gelezen.begin : gelezen.eind;
    if (oordeel == Vakoordeel::Genomen && !d.isValid())
        oordeel = Vakoordeel::Onleesbaar;
    if (oordeel != Vakoordeel::Genomen) {
        o.kern.ui.message(MessageKind::Error, VeldBericht(veld, nieuw.datum, oordeel, regels.bericht));
        return false;
    }
    const std::vector<Periode> v = LeesPerioden(o.kern.db, w.spelernummer);
    Periode p = v.empty() ? Periode{w.periodeBegin, QDate()} : v.back();
    (w.datumIsBegin ? p.begin : p.eind) = d;
    if (ToetsPeriode(o.kern.db, w.spelernummer, p, w.periodeBegin) != PeriodeUitkomst::Gelukt) {
        o.kern.ui.message(MessageKind::Error, o.Bericht(tekst::WijzigLid::PeriodeOngeldig));
        return false;
    }
    periode = p;
    return true;
}

// The store of a member's change as its steps, in their order within the one transaction. Each step
// writes its own columns and notes what the later ones clear up or make: the competitions he leaves
// or enters, his federation row, his financial records.
class LidOpslagStappen {
public:
    LidOpslagStappen(LedenOmgeving& o, const LidWeergave& w, const LidBewerking& nieuw)
        : sorteren(o.kern.db, o.kern.sel, o.competities, o.AantalGroepen()), o_(o), w_(w), nieuw_(nieuw), oud_(w.opgeslagen),
          lid_(w.lidnummer), teams_(TeamCompetities(o))
    {
    }

    // The latest period's new date, checked before the transaction.
    void ZetPeriode(const std::optional<Periode>& periode)
    {
        if (!periode)
            return;
        WijzigPeriode(o_.kern.db, w_.spelernummer, w_.periodeBegin, *periode);
        uitkomst.dataGewijzigd = true;
    }

    void ZetSoort()
    {
        if (nieuw_.SoortLid == oud_.SoortLid && nieuw_.Soort2Lid == oud_.Soort2Lid)
            return;
        ZetSoortenLid(o_.kern.db, lid_, nieuw_.SoortLid, nieuw_.Soort2Lid);
        uitkomst.dataGewijzigd = true;
    }

    // Playing in the internal competitions, or a team competition ticked or unticked: his entries
    // are made or cleared below. A cancelled member leaves the competitions through the clean-up.
    void ZetIntern()
    {
        const bool inschrijvingNodig = std::any_of(teams_.begin(), teams_.end(), [&](int g) {
            return Bevat(nieuw_.competities, g) != Bevat(oud_.competities, g);
        });
        if (nieuw_.SpeeltIntern && (!oud_.SpeeltIntern || inschrijvingNodig)) {
            ZetSpeeltIntern(o_.kern.db, lid_, true);
            competitieStap_ = !nieuw_.Opgezegd;
        } else if (!nieuw_.SpeeltIntern && oud_.SpeeltIntern) {
            ZetSpeeltIntern(o_.kern.db, lid_, false);
            competitieStap_ = internOpruimen_ = true;
        }
    }

    // The federation box decides; without it the member's federation row stays only when
    // non-federation members may play federation games. Cancelling now ends the federation
    // registration; a member cancelled earlier keeps what is stored, so saving him unchanged loses
    // nothing.
    void ZetExtern()
    {
        const bool extern_ = nieuw_.SpeeltExtern && !(nieuw_.Opgezegd && !oud_.Opgezegd);
        if (extern_ && !oud_.SpeeltExtern) {
            ZetSpeeltExtern(o_.kern.db, lid_, true);
            if (!HeeftExternLid(o_.kern.db, lid_)) {
                // A new federation player, in no team yet.
                SchrijfExterneTeams(o_.kern.db, lid_, o_.kern.sel.HuidigJaar, 0, 0);
                uitkomst.nieuweBondsspelers.push_back(lid_);
            }
            uitkomst.externGewijzigd = true;
        } else if (!extern_ && oud_.SpeeltExtern) {
            ZetSpeeltExtern(o_.kern.db, lid_, false);
            uitkomst.externGewijzigd = true;
            externOpruimen_ = !o_.jaar.NietBondsledenExtern || nieuw_.Opgezegd;
        }
    }

    // Cancelling ends the running period today (or removes one begun today) and clears up all he
    // takes part in; renewing opens a period today (or reopens one ended today), renews the
    // contribution and enters him again where he plays.
    void ZetOpzegging()
    {
        const std::vector<Periode> perioden = LeesPerioden(o_.kern.db, w_.spelernummer);
        const QDate vandaag = o_.kern.vandaag;
        if (nieuw_.Opgezegd && !oud_.Opgezegd) {
            ZetOpgezegd(o_.kern.db, lid_, true);
            uitkomst.dataGewijzigd = true;
            internOpruimen_ = externOpruimen_ = financieelOpruimen_ = true;
            competitieStap_ = false;
            if (!perioden.empty() && !perioden.back().eind.isValid()) {
                if (perioden.back().begin == vandaag)
                    VerwijderPeriode(o_.kern.db, w_.spelernummer, vandaag);
                else
                    WijzigPeriode(o_.kern.db, w_.spelernummer, perioden.back().begin, {perioden.back().begin, vandaag});
            }
        } else if (!nieuw_.Opgezegd && oud_.Opgezegd) {
            ZetOpgezegd(o_.kern.db, lid_, false);
            uitkomst.dataGewijzigd = true;
            if (!perioden.empty() && perioden.back().eind.isValid()) {
                if (perioden.back().eind == vandaag)
                    WijzigPeriode(o_.kern.db, w_.spelernummer, perioden.back().begin, {perioden.back().begin, QDate()});
                else
                    VoegPeriodeToe(o_.kern.db, w_.spelernummer, vandaag);
            }
            const TAlgemeen& a = o_.algemeen;
            const bool geenModules = !a.Ledenregistratie && !a.Internecompetitie && !a.Externecompetitie
                && !a.Financieleregistratie;
            if (a.Financieleregistratie || geenModules)
                uitkomst.kontributie = MaakFinancieel(o_, w_.lidnummer, nieuw_.SoortLid, BestaandeKontributie::Vernieuwen);
            if (nieuw_.SpeeltIntern)
                competitieStap_ = true;
        }
    }

    // What the steps above left to clear up: his entries (kept as not playing where he has
    // results), his federation row (kept where he has board results), his financial records.
    void RuimOp()
    {
        const int lid = w_.lidnummer;
        if (internOpruimen_) {
            const bool uitslagen = LidHeeftUitslagen(o_.kern.db, lid);
            for (int g = 1; g <= o_.AantalGroepen(); ++g) {
                const int n = uitslagen ? WijzigDeelnemerRij(o_.kern.db, lid, g, {{QStringLiteral("Speelt"), false}})
                                        : VerwijderDeelnemerRij(o_.kern.db, lid, g);
                if (n > 0) {
                    sorteren.Markeer(g);
                    uitkomst.competitiesGewijzigd = true;
                }
            }
        }
        if (externOpruimen_) {
            if (!bond::HeeftBordUitslagen(o_.kern.db, lid))
                VerwijderExternLid(o_.kern.db, lid);
            uitkomst.externGewijzigd = true;
        }
        if (financieelOpruimen_)
            RuimFinancieelOp(o_, lid);
    }

    // His entries in the team competitions as ticked: a new entry starts from his rating in the
    // last competition he is in.
    void SchrijfIn()
    {
        if (!competitieStap_)
            return;
        const int lid = w_.lidnummer;
        const int rating = LaatsteStartRating(o_.kern.db, lid);
        for (int g : teams_) {
            if (nieuw_.SpeeltIntern && Bevat(nieuw_.competities, g)) {
                const std::optional<db::Row> r = ZoekDeelnemerRij(o_.kern.db, lid, g);
                if ((!r || !r->getBool(u"Speelt")) && VoegDeelnemerToe(o_, sorteren, lid, g, rating))
                    uitkomst.inschrijvingen.push_back({lid, g});
            } else {
                HaalDeelnemerWeg(o_, sorteren, lid, g);
            }
        }
        uitkomst.competitiesGewijzigd = true;
    }

    LidOpslag uitkomst;
    // The competitions he leaves or enters, marked for recalculation in the store's transaction.
    TeSorteren sorteren;

private:
    LedenOmgeving& o_;
    const LidWeergave& w_;
    const LidBewerking& nieuw_;
    const LidBewerking& oud_;
    const int lid_;
    const std::vector<int> teams_;
    bool competitieStap_ = false;
    bool internOpruimen_ = false;
    bool externOpruimen_ = false;
    bool financieelOpruimen_ = false;
};

} // namespace

LidOpslag SlaGegevensOp(LedenOmgeving& o, const LidWeergave& w, const LidBewerking& nieuw)
{
    if (!LidBestaat(o.kern.db, w.lidnummer))
        return LidOpslag{true};
    std::optional<Periode> periode;
    if (!NieuwePeriode(o, w, nieuw, periode))
        return LidOpslag{};
    LidOpslagStappen stappen(o, w, nieuw);
    try {
        db::Transaction t(o.kern.db);
        stappen.ZetPeriode(periode);
        stappen.ZetSoort();
        stappen.ZetIntern();
        stappen.ZetExtern();
        stappen.ZetOpzegging();
        stappen.RuimOp();
        stappen.SchrijfIn();
        // The federation players' figures owe a recalculation when he joined or left them.
        if (stappen.uitkomst.externGewijzigd)
            recordtabellen::ZetBondsMarkering(o.kern.db, o.kern.sel.HuidigJaar, recordtabellen::BondsMarkering::Spelers, true);
        t.commit();
        stappen.sorteren.Opgeslagen();
    } catch (const db::DbError& e) {
        o.kern.ui.message(MessageKind::Error, MetWaarde(o.Bericht(tekst::WijzigLid::Mislukt), e.message()));
        return LidOpslag{};
    }
    stappen.uitkomst.gelukt = true;
    return stappen.uitkomst;
}

void LidBewerkSessie::Open(int lidnummer)
{
    lidnummer_ = lidnummer;
    weergave_ = LeesLid(o_, lidnummer);
    Annuleer();
}

bool LidBewerkSessie::Opslaan()
{
    uitkomst_ = LidOpslag{};
    if (!weergave_)
        return true;
    uitkomst_ = SlaGegevensOp(o_, *weergave_, bewerking);
    if (!uitkomst_.gelukt)
        return false;
    Open(lidnummer_);
    return true;
}

void LidBewerkSessie::Annuleer()
{
    bewerking = weergave_ ? weergave_->opgeslagen : LidBewerking{};
}

} // namespace club
