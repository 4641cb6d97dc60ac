#include "lidbewerken.h"
#include "competition/participants/tabellen/ledengrp.h"

#include "competition/results/tabellen/rnduitsl.h"
#include "federation/tabellen/bordspelers.h"
#include "finance/tabellen/relaties.h"
#include "lidmaatschap.h"
#include "lidtoevoegen.h"
#include "spelerbewerken.h"
#include "tekst/members.h"

#include <algorithm>

namespace club {

namespace {

bool Bevat(const std::vector<int>& v, int x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

LidOpslag Fout(LedenOmgeving& o, tekst::Bericht b)
{
    o.kern.ui.message(MessageKind::Error, o.Bericht(b));
    return LidOpslag{};
}

// The member's financial records go, unless his relation has bookings or planned payments.
void RuimFinancieelOp(LedenOmgeving& o, int lid)
{
    const int jaar = o.kern.sel.HuidigJaar;
    const std::optional<int> R = financien::RelatieVanLid(o.kern.db, lid, jaar);
    if (!R)
        return;
    if (financien::RelatieGeboekt(o.kern.db, *R, jaar) || financien::RelatieGepland(o.kern.db, *R))
        return;
    o.kern.db.deleteRows(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), lid}});
    financien::VerwijderRelatie(o.kern.db, *R);
}

} // namespace

std::optional<LidWeergave> LeesLid(LedenOmgeving& o, int lidnummer)
{
    const std::optional<db::Row> r = o.kern.db.findRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), lidnummer}});
    if (!r)
        return std::nullopt;
    LidWeergave w;
    w.lidnummer = lidnummer;
    w.spelernummer = r->getInt(u"Spelernummer");
    if (const std::optional<Speler> s = LeesSpeler(o.kern.db, w.spelernummer))
        w.naam = VolledigeNaam(*s);
    LidBewerking& b = w.opgeslagen;
    b.SoortLid = r->getInt(u"SoortLid");
    b.Soort2Lid = r->getInt(u"Soort2Lid");
    b.SpeeltIntern = r->getBool(u"SpeeltIntern");
    b.SpeeltExtern = r->getBool(u"SpeeltExtern");
    b.Opgezegd = r->getBool(u"Opgezegd");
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

LidOpslag SlaGegevensOp(LedenOmgeving& o, const LidWeergave& w, const LidBewerking& nieuw)
{
    const int lid = w.lidnummer, jaar = o.kern.sel.HuidigJaar;
    const LidBewerking& oud = w.opgeslagen;
    if (!o.kern.db.exists(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), lid}}))
        return LidOpslag{true};

    // The period date: checked before anything is written.
    std::optional<Periode> periode;
    if (nieuw.datum != oud.datum && w.periodeBegin.isValid()) {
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
            return LidOpslag{};
        }
        const std::vector<Periode> v = LeesPerioden(o.kern.db, w.spelernummer);
        Periode p = v.empty() ? Periode{w.periodeBegin, QDate()} : v.back();
        (w.datumIsBegin ? p.begin : p.eind) = d;
        if (ToetsPeriode(o.kern.db, w.spelernummer, p, w.periodeBegin) != PeriodeUitkomst::Gelukt)
            return Fout(o, tekst::WijzigLid::PeriodeOngeldig);
        periode = p;
    }

    LidOpslag u;
    try {
        db::Transaction t(o.kern.db);
        const db::Values sleutel{{QStringLiteral("LidNummer"), lid}};
        auto zet = [&](const char* kolom, const QVariant& waarde) {
            o.kern.db.updateRows(QStringLiteral("Leden"), sleutel, {{QLatin1String(kolom), waarde}});
        };
        if (periode) {
            WijzigPeriode(o.kern.db, w.spelernummer, w.periodeBegin, *periode);
            u.dataGewijzigd = true;
        }
        if (nieuw.SoortLid != oud.SoortLid || nieuw.Soort2Lid != oud.Soort2Lid) {
            zet("SoortLid", nieuw.SoortLid);
            zet("Soort2Lid", nieuw.Soort2Lid);
            u.dataGewijzigd = true;
        }
        const std::vector<int> teams = TeamCompetities(o);
        // A cancelled member leaves the competitions through the clean-up below.
        const bool speelt = nieuw.SpeeltIntern;
        bool competitieStap = false, internOpruimen = false, externOpruimen = false, financieelOpruimen = false;
        const bool inschrijvingNodig = std::any_of(teams.begin(), teams.end(), [&](int g) {
            return Bevat(nieuw.competities, g) != Bevat(oud.competities, g);
        });
        if (speelt && (!oud.SpeeltIntern || inschrijvingNodig)) {
            zet("SpeeltIntern", true);
            competitieStap = !nieuw.Opgezegd;
        } else if (!speelt && oud.SpeeltIntern) {
            zet("SpeeltIntern", false);
            competitieStap = internOpruimen = true;
        }
        // The federation box decides; without it the member's federation row stays only when
        // non-federation members may play federation games.
        // Cancelling now ends the federation registration; a member cancelled earlier keeps what
        // is stored, so saving him unchanged loses nothing.
        const bool extern_ = nieuw.SpeeltExtern && !(nieuw.Opgezegd && !oud.Opgezegd);
        if (extern_ && !oud.SpeeltExtern) {
            zet("SpeeltExtern", true);
            if (!o.kern.db.exists(QStringLiteral("LedenExt"), sleutel)) {
                o.kern.db.insertRow(QStringLiteral("LedenExt"), {{QStringLiteral("LidNummer"), lid},
                                                            {QStringLiteral("Jaar"), jaar},
                                                            {QStringLiteral("TeamBond"), 0},
                                                            {QStringLiteral("TeamClub"), 0}});
                u.nieuweBondsspelers.push_back(lid);
            }
            u.externGewijzigd = true;
        } else if (!extern_ && oud.SpeeltExtern) {
            zet("SpeeltExtern", false);
            u.externGewijzigd = true;
            externOpruimen = !o.jaar.NietBondsledenExtern || nieuw.Opgezegd;
        }
        const std::vector<Periode> perioden = LeesPerioden(o.kern.db, w.spelernummer);
        if (nieuw.Opgezegd && !oud.Opgezegd) {
            zet("Opgezegd", true);
            u.dataGewijzigd = true;
            internOpruimen = externOpruimen = financieelOpruimen = true;
            competitieStap = false;
            if (!perioden.empty() && !perioden.back().eind.isValid()) {
                if (perioden.back().begin == o.kern.vandaag)
                    VerwijderPeriode(o.kern.db, w.spelernummer, o.kern.vandaag);
                else
                    WijzigPeriode(o.kern.db, w.spelernummer, perioden.back().begin, {perioden.back().begin, o.kern.vandaag});
            }
        } else if (!nieuw.Opgezegd && oud.Opgezegd) {
            zet("Opgezegd", false);
            u.dataGewijzigd = true;
            if (!perioden.empty() && perioden.back().eind.isValid()) {
                if (perioden.back().eind == o.kern.vandaag)
                    WijzigPeriode(o.kern.db, w.spelernummer, perioden.back().begin, {perioden.back().begin, QDate()});
                else
                    VoegPeriodeToe(o.kern.db, w.spelernummer, o.kern.vandaag);
            }
            const TAlgemeen& a = o.algemeen;
            const bool geenModules = !a.Ledenregistratie && !a.Internecompetitie && !a.Externecompetitie
                && !a.Financieleregistratie;
            if (a.Financieleregistratie || geenModules)
                u.kontributie = MaakFinancieel(o, lid, nieuw.SoortLid, BestaandeKontributie::Vernieuwen);
            if (speelt)
                competitieStap = true;
        }
        if (internOpruimen) {
            const bool uitslagen = LidHeeftUitslagen(o.kern.db, lid);
            for (int g = 1; g <= o.AantalGroepen(); ++g) {
                const int n = uitslagen ? WijzigDeelnemerRij(o.kern.db, lid, g, {{QStringLiteral("Speelt"), false}})
                                        : VerwijderDeelnemerRij(o.kern.db, lid, g);
                if (n > 0) {
                    o.competities.Gegevens[g].Sorteren = true;
                    u.competitiesGewijzigd = true;
                }
            }
        }
        if (externOpruimen) {
            if (!bond::HeeftBordUitslagen(o.kern.db, lid))
                o.kern.db.deleteRows(QStringLiteral("LedenExt"), sleutel);
            u.externGewijzigd = true;
        }
        if (financieelOpruimen)
            RuimFinancieelOp(o, lid);
        if (competitieStap) {
            // A new entry starts from the member's rating in the last competition he is in.
            const int rating = LaatsteStartRating(o.kern.db, lid);
            for (int g : teams) {
                if (speelt && Bevat(nieuw.competities, g)) {
                    const std::optional<db::Row> r = ZoekDeelnemerRij(o.kern.db, lid, g);
                    if ((!r || !r->getBool(u"Speelt")) && VoegDeelnemerToe(o, lid, g, rating))
                        u.inschrijvingen.push_back({lid, g});
                } else {
                    HaalDeelnemerWeg(o, lid, g);
                }
            }
            u.competitiesGewijzigd = true;
        }
        t.commit();
    } catch (const db::DbError& e) {
        o.kern.ui.message(MessageKind::Error, e.message());
        return LidOpslag{};
    }
    u.gelukt = true;
    return u;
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
