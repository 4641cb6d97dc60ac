// Storing, deleting and copying the results of a round, and the round dates.
#include "rondeopslag.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "competition/results/tabellen/rondedat.h"
#include "members/tabellen/leden.h"
#include "app/records/competitiecodes.h"

#include "platform/format.h"
#include "platform/utils.h"
#include "tekst/results.h"
#include "tekst/resultsform.h"

#include <QRegularExpression>
#include <algorithm>

namespace club {

using namespace resultaten;

namespace {

// Table of results with one row per member, so a game is two rows. Groep, Ronde, Lidnummer and
// WedstrijdType together pick out a row, which is why replacing or deleting a single one takes all
// four.
const QString RndUitsl = QStringLiteral("RndUitsl");
const QString Rondedat = QStringLiteral("Rondedat");

namespace invoer = tekst::UitslagenInvoer;
namespace kopie = tekst::RondeKopieren;

QString Melding(const UitslagOmgeving& o, tekst::Bericht b)
{
    return o.kern().Bericht(b);
}

bool IsLid(db::Database& db, int lidnr)
{
    return LidBestaat(db, lidnr);
}

// Writes a result row, replacing the member's row of the same kind in that round. The callers
// have emptied the members' rows of the round first, so the row mostly goes in at once.
void SchrijfRij(db::Database& db, int jaar, int groep, int ronde, const RndUitslRij& r)
{
    db.replaceRow(RndUitsl,
                  {{QStringLiteral("Lidnummer"), r.Lidnummer},
                   {QStringLiteral("Groep"), groep},
                   {QStringLiteral("Ronde"), ronde},
                   {QStringLiteral("WedstrijdType"), r.WedstrijdType}},
                  {{QStringLiteral("Lidnummer"), r.Lidnummer},
                   {QStringLiteral("Groep"), groep},
                   {QStringLiteral("Ronde"), ronde},
                   {QStringLiteral("Jaar"), jaar},
                   {QStringLiteral("LidnummerTegenstander"), r.LidnummerTegenstander},
                   {QStringLiteral("Score"), r.Score},
                   {QStringLiteral("Kleur"), r.Kleur},
                   {QStringLiteral("Afgebroken"), r.Afgebroken},
                   {QStringLiteral("WedstrijdType"), r.WedstrijdType},
                   {QStringLiteral("GeenUitslag"), r.GeenUitslag},
                   {QStringLiteral("BordPunten"), r.BordPunten},
                   {QStringLiteral("RatingTegenstander"), r.RatingTegenstander},
                   {QStringLiteral("Nr"), r.Nr}});
}

// Removes every row of members `leden` in round `ronde` of competition `groep`, in one statement.
void WisRijenVanLeden(db::Database& db, int groep, int ronde, const std::vector<int>& leden)
{
    if (leden.empty())
        return;
    db.exec(QStringLiteral("Delete From RndUitsl Where Groep = :DefGroep and Ronde = :DefRonde and Lidnummer in ") + db::inList(leden),
            {{QStringLiteral("DefGroep"), groep}, {QStringLiteral("DefRonde"), ronde}});
}

// Writes a competition's settings inside the caller's transaction; a refusal undoes it all.
void SchrijfCompetitie(UitslagOmgeving& o, int groep)
{
    // Throwing DbError turns a refused write into the same failure as a failing statement: the
    // caller's catch then restores its in-memory settings and shows the message, and its commit is
    // never reached.
    if (!o.competities.Write(o.kern().db, o.sel(), o.lijst.jaar.AantalGroepen, groep))
        throw db::DbError(db::ErrorKind::Value, QStringLiteral("competition %1").arg(groep));
}

// The window recalculates every competition marked for it, each up to its last entered round.
void Recalculeer(Diensten* diensten)
{
    // Without Diensten nothing is recalculated here; the mark Sorteren that the callers set stays
    // on the competition.
    if (diensten)
        diensten->SorterenIntern();
}

} // namespace

// ---- Round dates -----------------------------------------------------------------------------------

RondeGegevens LeesRondeGegevens(db::Database& db, int jaar, int groep, int ronde)
{
    // When no row is found, the result keeps its default values and Bestaat is not set.
    // KopieerRonde relies on that to tell a missing round row from one without a date.
    RondeGegevens g;
    const auto rij = db.findRow(Rondedat, {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep},
                                           {QStringLiteral("Ronde"), ronde}});
    if (rij) {
        g.Bestaat = true;
        g.Datum = rij->getDate(u"Datum");
        g.Omschrijving = rij->getString(u"RondeOmschrijving");
    }
    return g;
}

// The same reading for the current year of the selection.
RondeGegevens LeesRondeGegevens(const Omgeving& kern, int groep, int ronde)
{
    return LeesRondeGegevens(kern.db, kern.sel.HuidigJaar, groep, ronde);
}

// Proposes values for a round and writes nothing.
RondeGegevens StandaardRondeGegevens(const UitslagOmgeving& o, int groep, int ronde, int startRonde)
{
    RondeGegevens g;
    const RondeGegevens vorige = LeesRondeGegevens(o.kern().db, o.sel().HuidigJaar, groep, ronde - 1);
    // One week after the previous round when that has a valid date, otherwise today. Round 1 looks
    // for a round 0, so without such a row it starts at today.
    g.Datum = vorige.Datum.isValid() ? vorige.Datum.addDays(7) : o.kern().vandaag;
    // Rounds are counted from startRonde: with startRonde 11, round 13 gets number 3. Cutting to
    // MaxOmschrijving ensures that the proposal passes OmschrijvingPast when it is stored
    // unchanged.
    g.Omschrijving = (o.kern().Bericht(tekst::Woorden::Ronde) + QLatin1Char(' ') + QString::number(ronde - startRonde + 1)).left(MaxOmschrijving);
    return g;
}

namespace {
// Updates the row and inserts it only when the update touched none, so existing rounds and new
// ones take the same call. It opens no transaction itself: each caller has one open, and a DbError
// goes up to it.
void SchrijfRondeRij(UitslagOmgeving& o, int groep, int ronde, const RondeGegevens& g)
{
    const db::Values sleutel{{QStringLiteral("Jaar"), o.sel().HuidigJaar}, {QStringLiteral("Groep"), groep},
                             {QStringLiteral("Ronde"), ronde}};
    // An invalid date is stored as null, which keeps "no date" apart from a real one.
    const db::Values velden{{QStringLiteral("Datum"), g.Datum.isValid() ? QVariant(g.Datum) : QVariant()},
                            {QStringLiteral("RondeOmschrijving"), g.Omschrijving}};
    if (o.kern().db.updateRows(Rondedat, sleutel, velden) == 0) {
        // The key columns come first and the fields are added, because an insert needs both while
        // the update took them separately.
        db::Values rij = sleutel;
        rij.insert(rij.end(), velden.begin(), velden.end());
        o.kern().db.insertRow(Rondedat, rij);
    }
}

// Refuses with a message instead of cutting the text, so nothing the user typed is lost silently.
// A description of exactly MaxOmschrijving characters still passes.
bool OmschrijvingPast(UitslagOmgeving& o, const RondeGegevens& g)
{
    if (g.Omschrijving.size() <= MaxOmschrijving)
        return true;
    o.kern().ui.message(MessageKind::Warning, MetWaarde(Melding(o, invoer::OmschrijvingTeLang), QString::number(MaxOmschrijving)));
    return false;
}
} // namespace

RondegegevensInvoer RondegegevensInvoerVan(const RondeGegevens& g, const FormatSettings& fs)
{
    RondegegevensInvoer in;
    in.Vul(g, fs);
    return in;
}

// The length is checked before the transaction opens. Both a refusal and a failed write give false
// after their own message, so a caller need not show another.
bool SchrijfRondeGegevens(UitslagOmgeving& o, int groep, int ronde, const RondeGegevens& g)
{
    if (!OmschrijvingPast(o, g))
        return false;
    try {
        db::Transaction t(o.kern().db);
        SchrijfRondeRij(o, groep, ronde, g);
        t.commit();
    } catch (const db::DbError& e) {
        o.kern().ui.message(MessageKind::Error, MetWaarde(Melding(o, invoer::OpslaanMislukt), e.message()));
        return false;
    }
    return true;
}

// The returned rules hold pointers to the texts and the user interface of `kern`, so `kern` must
// outlive them. Language and date form are copied and stay as they were at this call.
Invoerregels RondegegevensRegels(const Omgeving& kern)
{
    const TekstTabel* teksten = &kern.teksten;
    const int taal = kern.sel.HuidigeTaal;
    const QString vorm = DatumVorm(kern.formaat, taal);
    return Invoerregels{kern.formaat, kern.vandaag,
                        [teksten, taal, vorm](tekst::Bericht b) {
                            const QString tekst = teksten->LeesMessageBoxTekst(taal, b);
                            // Only the refusal of the date field gets the expected date form
                            // behind its text; it is recognised by the message that fieldsOf ties
                            // to Datum.
                            return b == fieldOf<&RondeGegevens::Datum>().refusal ? tekst + QLatin1Char(' ') + vorm : tekst;
                        },
                        &kern.ui};
}

bool SlaRondegegevensOp(UitslagOmgeving& o, int groep, int ronde, const RondegegevensInvoer& in)
{
    RondeGegevens g;
    // NeemOver fills `g` from the typed input; when it reports a refusal, the && stops before
    // anything is written.
    return !NeemOver(in, g, RondegegevensRegels(o.kern()), true) && SchrijfRondeGegevens(o, groep, ronde, g);
}

// ---- Storing a round ---------------------------------------------------------------------------------

bool RondeCompleet(const RondeInvoer& invoer)
{
    // Collects every number on the lines, including any that is not a member of the round. That
    // does no harm, since at the end only the members of `invoer.leden` are looked up in it.
    std::set<int> geplaatst;
    for (const UitslagRegel& r : invoer.regels) {
        if (r.Wedstrijd == WedstrijdWachtOpZwart)
            return false;
        // Only games and external games need a result here; an absence or a bye is complete by
        // standing on a line.
        if ((r.Wedstrijd == WedstrijdType::Partij || r.Wedstrijd == WedstrijdType::Extern) && r.uitslag == Uitslag::Geen)
            return false;
        geplaatst.insert(r.Witspeler);
        geplaatst.insert(r.ZwartSpeler);
    }
    // Every member must stand on a line: with members 4, 7 and 9 and only the game 4-7, member 9
    // makes the round incomplete. With an empty member list this test passes.
    return std::all_of(invoer.leden.begin(), invoer.leden.end(), [&](int lid) { return geplaatst.count(lid) > 0; });
}

namespace {

// The members a line names, each of whom must exist before anything is written.
std::vector<int> LedenVanRegel(const UitslagRegel& r)
{
    std::vector<int> leden;
    // A line that is not stored names nobody, so its members are neither looked up nor counted as
    // double.
    if (!WordtOpgeslagen(r))
        return leden;
    if (r.Wedstrijd == WedstrijdType::Extern) {
        // Only the club's own member counts; the opponent's number must not be looked up among the
        // members.
        leden.push_back(r.ExternLid());
        return leden;
    }
    leden.push_back(r.Witspeler);
    if (r.HeeftZwart() && r.Wedstrijd != WedstrijdType::Extern)
        leden.push_back(r.ZwartSpeler);
    return leden;
}

// A member stands on at most one line, or on one internal and one external line when the
// competition allows both in a round. The first member who stands twice, 0 when none.
int DubbelLid(const TGroepgegRij& c, const std::vector<UitslagRegel>& regels)
{
    // Counted apart, because one internal and one external line may go together while two of the
    // same sort may not.
    std::map<int, int> intern, extern_;
    for (const UitslagRegel& r : regels) {
        for (int lid : LedenVanRegel(r)) {
            auto& teller = r.Wedstrijd == WedstrijdType::Extern ? extern_ : intern;
            // This also catches a game in which the same member is both white and black, since the
            // line then names him twice.
            if (++teller[lid] > 1)
                return lid;
            // Tested after each count, so the order of the lines does not matter: member 12 on a
            // game and on an external line is found at whichever comes second, and is returned
            // unless TweeUitslagenPerRonde allows it.
            const bool beide = intern.count(lid) && extern_.count(lid);
            if (beide && !TweeUitslagenPerRonde(c))
                return lid;
        }
    }
    return 0;
}

// No-result rows of the paired rounds between the last entered round and this one.
void SchrijfOvergeslagenRonden(UitslagOmgeving& o, int groep, int van, int tot)
{
    const int jaar = o.sel().HuidigJaar;
    // A round without a stored pairing gives no lines and so no rows. The caller has the
    // transaction open.
    for (int ronde = van; ronde <= tot; ++ronde) {
        for (const IndelingRij& ind : OpgeslagenIndelingRijen(o.kern().db, jaar, groep, ronde)) {
            const int W = ind.LidNummerWitSpeler;
            const int Z = ind.LidNummerZwartSpeler;
            const int T = ind.WedstrijdType;
            const int nr = ind.Nr;
            // Builds one member's row from the pairing line. GeenUitslag marks it as having no
            // result, and both rows of a game share the line's number.
            auto rij = [&](int lid, int tegen, const char* kleur) {
                RndUitslRij r;
                r.Lidnummer = lid;
                r.LidnummerTegenstander = tegen;
                r.WedstrijdType = T;
                r.Kleur = QLatin1String(kleur);
                r.GeenUitslag = true;
                r.Nr = nr;
                SchrijfRij(o.kern().db, jaar, groep, ronde, r);
            };
            // A number must have the form of a member number and the member must still exist; a
            // pairing can name someone who has since been removed.
            const bool wit = IsLidnummer(W) && IsLid(o.kern().db, W);
            const bool zwart = IsLidnummer(Z) && IsLid(o.kern().db, Z);
            // The club member may be on either side: white is taken when its number is a member
            // number, otherwise black. No row is written when that member does not exist.
            if (T == WedstrijdType::Extern) {
                // Only the club member has a row; the other side is a federation opponent.
                if (IsLidnummer(W) ? wit : zwart)
                    IsLidnummer(W) ? rij(W, Z, "W") : rij(Z, W, "Z");
            } else if (Z != 0) {
                // A game: both rows or neither.
                if (wit && zwart) {
                    rij(W, Z, "W");
                    rij(Z, W, "Z");
                }
            } else if (wit) {
                // A line without black, such as a bye or an absence, gives one row with opponent
                // 0.
                rij(W, 0, "W");
            }
        }
    }
}

void HerschrijfIndeling(UitslagOmgeving& o, int groep, int ronde, const std::vector<UitslagRegel>& regels)
{
    const int jaar = o.sel().HuidigJaar;
    // The old pairing is removed first, so lines that were dropped from the round do not linger in
    // it.
    VerwijderIndelingVanRonde(o.kern().db, jaar, groep, ronde);
    int nr = 0;
    for (const UitslagRegel& r : regels) {
        // Counted before the skip, so a number is the line's place in `regels`: if the second of
        // three lines waits for black, the others are stored as 1 and 3.
        ++nr;
        if (r.Wedstrijd == WedstrijdWachtOpZwart)
            continue;
        VoegIndelingRijToe(o.kern().db, jaar, groep, ronde, {nr, r.Witspeler, r.ZwartSpeler, r.Wedstrijd});
    }
}

} // namespace

// First and last round that storing will write. SlaRondeOp uses the same calculation to decide
// whether it fills skipped rounds, so what a caller learns here agrees with what is written.
std::pair<int, int> GeschrevenRonden(const TGroepgegRij& c, const RondeInvoer& invoer)
{
    const int L = c.LaatstIngevoerdeRonde, P = c.LaatstIngedeeldeRonde, ronde = invoer.ronde;
    // With last entered round 3, last paired round 5 and round 6 to store, the result is {4, 6}.
    // If only round 4 were paired, the gap is not filled and it is {6, 6}. An emptied round never
    // fills a gap.
    const bool overgeslagen = !invoer.regels.empty() && L < ronde - 1 && P >= ronde - 1;
    return {overgeslagen ? L + 1 : ronde, ronde};
}

// Runs in a fixed order: checks, one transaction with all writes, then the recalculation. False
// means that nothing was stored; except for a competition or round number out of range, a message
// has then been shown.
bool SlaRondeOp(UitslagOmgeving& o, const RondeInvoer& invoer, Diensten* diensten)
{
    const int groep = invoer.groep;
    const int ronde = invoer.ronde;
    const int jaar = o.sel().HuidigJaar;
    if (groep < 1 || groep > TCompetitiegeg::MaxGroepen || ronde < 1)
        return false;
    // A reference to the settings in memory, so changes to `c` are visible to the rest of the
    // program at once and must be put back by hand when storing fails.
    TGroepgegRij& c = o.competities.Gegevens[groep];

    // Every check before the first write; the members are looked up together, the first line's
    // unknown member is the one named.
    try {
        // Kept in line order with duplicates, because the first unknown member in this order is
        // the one the message names.
        std::vector<int> genoemd;
        for (const UitslagRegel& r : invoer.regels)
            for (int lid : LedenVanRegel(r))
                genoemd.push_back(lid);
        const std::set<int> bestaand = BestaandeLeden(o.kern().db, genoemd);
        for (int lid : genoemd)
            if (!bestaand.count(lid)) {
                o.kern().ui.message(MessageKind::Error, MetWaarde(Melding(o, invoer::LidBestaatNiet), QString::number(lid)));
                return false;
            }
    } catch (const db::DbError& e) {
        o.kern().ui.message(MessageKind::Error, MetWaarde(Melding(o, invoer::OpslaanMislukt), e.message()));
        return false;
    }
    // Must come before writing: SchrijfRij replaces a row of the same member and kind, so a second
    // line would silently overwrite the first.
    if (const int lid = DubbelLid(c, invoer.regels)) {
        o.kern().ui.message(MessageKind::Warning, MetWaarde(Melding(o, invoer::LidDubbel), QString::number(lid)));
        return false;
    }
    if (!OmschrijvingPast(o, invoer.gegevens))
        return false;

    const bool leeg = invoer.regels.empty();
    const int L = c.LaatstIngevoerdeRonde;
    const int P = c.LaatstIngedeeldeRonde;
    const bool overgeslagen = GeschrevenRonden(c, invoer).first < ronde;

    // The transaction restores only the database; this copy restores the settings in memory.
    const TGroepgegRij voorheen = c;
    try {
        db::Transaction t(o.kern().db);
        if (overgeslagen)
            SchrijfOvergeslagenRonden(o, groep, L + 1, ronde - 1);

        // Joins the round's members with those named on the lines. The first group clears the rows
        // of someone whose line was removed, the second those of someone on a line who is not in
        // the member list.
        std::set<int> leden(invoer.leden.begin(), invoer.leden.end());
        for (const UitslagRegel& r : invoer.regels)
            for (int lid : LedenVanRegel(r))
                leden.insert(lid);
        WisRijenVanLeden(o.kern().db, groep, ronde, {leden.begin(), leden.end()});

        if (leeg) {
            // An emptied round loses its pairing too.
            VerwijderIndelingVanRonde(o.kern().db, jaar, groep, ronde);
            // Asked after the pairing is removed, so this round no longer counts. The minimum
            // keeps an emptied round from ever raising the last paired round.
            c.LaatstIngedeeldeRonde = std::min(P, HoogsteIngedeeldeRonde(o.kern().db, jaar, groep));
            if (L >= ronde)
                c.LaatstIngevoerdeRonde = std::min(L, HoogsteIngevoerdeRonde(o.kern().db, jaar, groep));
        } else {
            // Who goes on in a knock-out is settled only by a complete round; a partly entered one
            // leaves the participants as they were.
            const bool knockout = IsKnockout(c) && RondeCompleet(invoer);
            int nr = 0;
            // OpslagVolgorde gives indices into the lines, and `nr` rises once per line, so the
            // rows of one game get the same number.
            for (int i : OpslagVolgorde(invoer.regels)) {
                for (const RndUitslRij& rij : RijenVanRegel(c, invoer.regels[size_t(i)], ++nr)) {
                    SchrijfRij(o.kern().db, jaar, groep, ronde, rij);
                    const bool partij = rij.WedstrijdType != WedstrijdType::Extern && rij.LidnummerTegenstander != 0;
                    // A score above 0 keeps the member playing, and a result with score 0 takes
                    // him out. A row with score 0 and no result changes nothing, and neither do
                    // external games or rows without an opponent.
                    if (knockout && partij && (rij.Score > 0 || !rij.GeenUitslag))
                        ZetDeelnemerSpeelt(o.kern().db, jaar, groep, rij.Lidnummer, rij.Score > 0);
                }
            }
            HerschrijfIndeling(o, groep, ronde, invoer.regels);
            SchrijfRondeRij(o, groep, ronde, invoer.gegevens);
            // Storing an earlier round again must not lower the counters: with last entered round
            // 6, storing round 3 leaves it at 6.
            c.LaatstIngevoerdeRonde = std::max(L, ronde);
            c.LaatstIngedeeldeRonde = std::max(P, ronde);
        }
        // Rows of an older version or of an import may hold no opponent at all: the competition's
        // get 0 (none) here, where its results are stored, so that its readers need not repair them.
        o.kern().db.exec(QStringLiteral("Update RndUitsl Set LidnummerTegenstander = 0 Where LidnummerTegenstander Is Null "
                                        "and Jaar = :DefJaar and Groep = :DefGroep"),
                         {{QStringLiteral("DefJaar"), jaar}, {QStringLiteral("DefGroep"), groep}});
        // Marks the competition for the recalculation that follows the commit.
        c.Sorteren = true;
        SchrijfCompetitie(o, groep);
        t.commit();
    } catch (const db::DbError& e) {
        // The database is unchanged without the commit, so the counters and the mark in memory
        // must go back too, or the two would disagree.
        c = voorheen;
        o.kern().ui.message(MessageKind::Error, MetWaarde(Melding(o, invoer::OpslaanMislukt), e.message()));
        return false;
    }
    // Only after the commit, so that the recalculation works from stored results.
    Recalculeer(diensten);
    return true;
}

// ---- The rows of a team's players ---------------------------------------------------------------------

bool VervangSpelersRijen(UitslagOmgeving& o, int groep, int ronde, const std::vector<int>& leden,
                         const std::vector<RndUitslRij>& rijen, std::optional<QDate> datum)
{
    // Unlike SlaRondeOp, this looks up no members and checks for no double ones: `leden` and
    // `rijen` must already agree. Rows of members outside `leden` stay, apart from those that a
    // new row of the same kind replaces.
    TGroepgegRij& c = o.competities.Gegevens[groep];
    const int jaar = o.sel().HuidigJaar;
    const TGroepgegRij voorheen = c;
    try {
        db::Transaction t(o.kern().db);
        WisRijenVanLeden(o.kern().db, groep, ronde, leden);
        for (const RndUitslRij& rij : rijen)
            SchrijfRij(o.kern().db, jaar, groep, ronde, rij);
        // Without a date the round's date row is left alone; with one, the existing description is
        // read first and written back so that it survives.
        if (datum) {
            const std::optional<RondeDatumRij> oud = ZoekRondeDatum(o.kern().db, jaar, groep, ronde);
            SchrijfRondeDatum(o.kern().db, jaar, groep, ronde, *datum, oud ? oud->RondeOmschrijving : QString());
        }
        // Removing rows only, with `rijen` empty, does not make this an entered round, nor does it
        // lower the counter.
        if (!rijen.empty())
            c.LaatstIngevoerdeRonde = std::max(c.LaatstIngevoerdeRonde, ronde);
        // Only the mark is set; no recalculation is started here.
        c.Sorteren = true;
        SchrijfCompetitie(o, groep);
        t.commit();
    } catch (const db::DbError& e) {
        c = voorheen;
        o.kern().ui.message(MessageKind::Error, MetWaarde(Melding(o, invoer::OpslaanMislukt), e.message()));
        return false;
    }
    return true;
}

// ---- Deleting rounds -----------------------------------------------------------------------------------

bool VerwijderRonden(UitslagOmgeving& o, int groep, int vanaf, bool indelingen, bool rondegegevens, Diensten* diensten)
{
    // Bounded by the competitions in use this year as well as by the array, so an unused
    // competition is refused, without a message.
    if (groep < 1 || groep > std::min(o.lijst.jaar.AantalGroepen, TCompetitiegeg::MaxGroepen))
        return false;
    const int jaar = o.sel().HuidigJaar;
    TGroepgegRij& c = o.competities.Gegevens[groep];
    const TGroepgegRij voorheen = c;
    const db::Values par{{QStringLiteral("DefJaar"), jaar}, {QStringLiteral("DefGroep"), groep},
                         {QStringLiteral("DefRonde"), vanaf}};
    // The table name is filled into the text because a bound parameter can stand only for a value;
    // year, competition and round are bound. Both tables have these three columns, so one
    // statement serves both.
    auto wis = [&](const QString& tabel) {
        o.kern().db.exec(QStringLiteral("Delete From %1 Where Jaar = :DefJaar and Groep = :DefGroep and Ronde >= :DefRonde").arg(tabel), par);
    };
    try {
        db::Transaction t(o.kern().db);
        wis(RndUitsl);
        if (indelingen)
            VerwijderIndelingVanaf(o.kern().db, jaar, groep, vanaf);
        if (rondegegevens)
            wis(Rondedat);
        // Deleting from round 4 with last entered round 6 gives 3; deleting from round 8 leaves 6.
        // The inner maximum keeps the counter from going below 0.
        c.LaatstIngevoerdeRonde = std::min(c.LaatstIngevoerdeRonde, std::max(0, vanaf - 1));
        // When the pairings stay, the last paired round stays too and may then lie beyond the last
        // entered one.
        if (indelingen)
            c.LaatstIngedeeldeRonde = HoogsteIngedeeldeRonde(o.kern().db, jaar, groep);
        c.Sorteren = true;
        SchrijfCompetitie(o, groep);
        t.commit();
    } catch (const db::DbError& e) {
        c = voorheen;
        o.kern().ui.message(MessageKind::Error, MetWaarde(Melding(o, invoer::OpslaanMislukt), e.message()));
        return false;
    }
    // The selection moves only when the deleted rounds belong to the competition on screen, and
    // only after the commit, so a failure leaves it where it was.
    if (groep == o.sel().HuidigeGroep)
        o.sel().HuidigeRonde = c.LaatstIngevoerdeRonde;
    Recalculeer(diensten);
    return true;
}

// ---- Copying a round -----------------------------------------------------------------------------------

namespace {

// A default win or loss counts as a game only when it has an opponent; without one it is treated
// like an absence.
bool IsPartijRij(const db::Row& r)
{
    const int T = r.getInt(u"WedstrijdType");
    return T == WedstrijdType::Partij || ((T == WedstrijdType::ReglementairGewonnen || T == WedstrijdType::ReglementairVerloren) && r.getInt(u"LidnummerTegenstander") != 0);
}

// Copies single lines from source to target: `partij` and `enkel` decide whether a line may be
// copied, `schrijf` carries it out. It opens no transaction, so its caller must have one open, and
// a line that is refused is simply left out.
struct Kopieerder {
    UitslagOmgeving& o;
    int bronGroep, bronRonde, doelGroep, doelRonde;
    int volgendNr = 1;
    int nietSpelend = 0; // the first member who does not play in the target
    std::vector<IndelingRij> indeling; // the target round's pairing

    // The target round's pairing line of member `lid` (external lines aside); none when it has none.
    const IndelingRij* lijnVan(int lid) const
    {
        // The returned pointer refers into `indeling`, so that list must not change while it is in
        // use.
        for (const IndelingRij& l : indeling)
            if (l.WedstrijdType != WedstrijdType::Extern && (l.LidNummerWitSpeler == lid || l.LidNummerZwartSpeler == lid))
                return &l;
        return nullptr;
    }
    // What the target round's pairing allows: a game W-B when neither stands on a line, or both on the line
    // of that game, W white; an absence of kind `soort` when its member stands on no line, or on a line of his
    // own of that kind. The copy leaves out what contradicts the pairing, as it leaves out what contradicts
    // the target's results (the stored data may never hold a pairing and results of one round that disagree).
    bool partijPastInIndeling(int W, int B) const
    {
        const IndelingRij* w = lijnVan(W);
        const IndelingRij* b = lijnVan(B);
        // Equal pointers mean the same pairing line. With 7-9 paired, copying 7-9 fits, 9-7 fails
        // on the colours, and 7-11 fails because 7 is already tied to another game.
        return (!w && !b) || (w && w == b && w->LidNummerWitSpeler == W && w->LidNummerZwartSpeler == B);
    }
    bool afwezigPastInIndeling(int lid, int soort) const
    {
        const IndelingRij* l = lijnVan(lid);
        return !l || (!IsLidnummer(l->LidNummerZwartSpeler) && l->WedstrijdType == soort);
    }

    std::vector<db::Row> rijen(int lid, int groep, int ronde)
    {
        return o.kern().db.query(QStringLiteral("Select * From RndUitsl Where Lidnummer = :Lid and Groep = :DefGroep and Ronde = :DefRonde "
                                         "Order by WedstrijdType"))
            .bind(QStringLiteral("Lid"), lid)
            .bind(QStringLiteral("DefGroep"), groep)
            .bind(QStringLiteral("DefRonde"), ronde)
            .all();
    }
    // Returns a copy of the row, not a reference, because callers pass the temporary list that
    // `rijen` returns.
    template <typename F>
    std::optional<db::Row> eerste(const std::vector<db::Row>& rijen, F past)
    {
        for (const db::Row& r : rijen)
            if (past(r))
                return r;
        return std::nullopt;
    }
    // A member without a participant row in the target counts as not playing. The first one
    // refused is remembered for the warning at the end of the copy.
    bool speelt(int lid)
    {
        const auto r = ZoekDeelnemerRij(o.kern().db, lid, doelGroep, o.sel().HuidigJaar);
        const bool ja = r && r->getBool(u"Speelt");
        if (!ja && nietSpelend == 0)
            nietSpelend = lid;
        return ja;
    }
    // Replaces the member's target rows `weg` by the source row, keeping the sequence number of the
    // row it replaces.
    void schrijf(const db::Row& bron, const std::vector<db::Row>& weg)
    {
        int nr = 0;
        for (const db::Row& w : weg) {
            // Takes the first number other than 0 among the replaced rows, so the copy keeps its
            // place in the round.
            if (nr == 0)
                nr = w.getInt(u"Nr");
            o.kern().db.deleteRows(RndUitsl, {{QStringLiteral("Lidnummer"), w.getInt(u"Lidnummer")}, {QStringLiteral("Groep"), doelGroep},
                                       {QStringLiteral("Ronde"), doelRonde}, {QStringLiteral("WedstrijdType"), w.getInt(u"WedstrijdType")}});
        }
        // Nothing with a number was replaced: the row goes behind the existing ones. With 8 as the
        // highest number in the target, the next is 9.
        if (nr == 0)
            nr = volgendNr++;
        db::Values v;
        // These columns go over unchanged from the source row; competition, round, year and number
        // are set for the target instead.
        for (const char* veld : {"Lidnummer", "LidnummerTegenstander", "Score", "Kleur", "Afgebroken", "WedstrijdType", "GeenUitslag",
                                 "Punten", "BordPunten", "RatingTegenstander", "Rating", "VoorlopigePunten"})
            v.emplace_back(QString::fromLatin1(veld), bron.value(QString::fromLatin1(veld)));
        v.emplace_back(QStringLiteral("Groep"), doelGroep);
        v.emplace_back(QStringLiteral("Ronde"), doelRonde);
        v.emplace_back(QStringLiteral("Jaar"), o.sel().HuidigJaar);
        v.emplace_back(QStringLiteral("Nr"), nr);
        o.kern().db.insertRow(RndUitsl, v);
    }

    // The line only tells who played; what is copied are the stored source rows of both players.
    // Every test comes before the first write, so a game is never half copied.
    bool partij(const UitslagRegel& r)
    {
        const int W = r.Witspeler, B = r.ZwartSpeler;
        if (!IsLidnummer(W) || !IsLidnummer(B) || !speelt(W) || !speelt(B))
            return false;
        const auto bronW = eerste(rijen(W, bronGroep, bronRonde), IsPartijRij);
        const auto bronB = eerste(rijen(B, bronGroep, bronRonde), IsPartijRij);
        if (!bronW || !bronB || !partijPastInIndeling(W, B))
            return false; // both rows or neither
        const auto doelW = rijen(W, doelGroep, doelRonde);
        const auto doelB = rijen(B, doelGroep, doelRonde);
        // An absence already entered in the target wins over the copied game; an external game
        // there does not stand in the way.
        auto afwezig = [](const db::Row& x) { return !IsPartijRij(x) && x.getInt(u"WedstrijdType") != WedstrijdType::Extern; };
        if (eerste(doelW, afwezig) || eerste(doelB, afwezig))
            return false;
        const auto spelW = eerste(doelW, IsPartijRij);
        const auto spelB = eerste(doelB, IsPartijRij);
        // Both target rows must exist and name each other as opponents. If 7 already played 11
        // there, copying 7-9 is refused and that result stays.
        if (spelW || spelB) {
            // Only the same game is overwritten.
            if (!spelW || !spelB || spelW->getInt(u"LidnummerTegenstander") != B || spelB->getInt(u"LidnummerTegenstander") != W)
                return false;
            schrijf(*bronW, {*spelW});
            schrijf(*bronB, {*spelB});
            return true;
        }
        schrijf(*bronW, {});
        schrijf(*bronB, {});
        return true;
    }

    // An external game or an absence: the member's source row of that kind over his target rows,
    // unless he plays a game there.
    bool enkel(int lid, bool extern_, int soort)
    {
        // The pairing is tested only for absences, since `lijnVan` passes over external lines and
        // an external game may stand beside an internal one.
        if (!IsLidnummer(lid) || !speelt(lid) || (!extern_ && !afwezigPastInIndeling(lid, soort)))
            return false;
        const auto bron = eerste(rijen(lid, bronGroep, bronRonde), [&](const db::Row& x) {
            return extern_ ? x.getInt(u"WedstrijdType") == WedstrijdType::Extern : x.getInt(u"WedstrijdType") == soort && !IsPartijRij(x);
        });
        if (!bron)
            return false;
        const auto doel = rijen(lid, doelGroep, doelRonde);
        // A game already in the target is never replaced by an absence or an external game.
        if (eerste(doel, IsPartijRij))
            return false;
        schrijf(*bron, doel);
        return true;
    }
};

} // namespace

std::optional<int> KopieerRonde(UitslagOmgeving& o, const std::vector<UitslagRegel>& regels, const KopieerDoel& doel, Diensten* diensten)
{
    const int aantalGroepen = std::min(o.lijst.jaar.AantalGroepen, TCompetitiegeg::MaxGroepen);
    if (doel.groep < 1 || doel.groep > aantalGroepen) {
        o.kern().ui.message(MessageKind::Warning, MetWaarde(Melding(o, kopie::CompetitieBuitenBereik), QString::number(aantalGroepen)));
        return std::nullopt;
    }
    TGroepgegRij& c = o.competities.Gegevens[doel.groep];
    // Without a set maximum, one round past the last entered one is allowed: after round 5, the
    // target may be round 6 at most.
    const int hoogste = c.MaxAantalRonden > 0 ? c.MaxAantalRonden : c.LaatstIngevoerdeRonde + 1;
    if (doel.ronde < 1 || doel.ronde > hoogste) {
        o.kern().ui.message(MessageKind::Warning, MetWaarde(Melding(o, kopie::RondeBuitenBereik), QString::number(hoogste)));
        return std::nullopt;
    }
    // Source and target would be the same rows, which `schrijf` deletes and inserts again.
    if (doel.groep == o.sel().HuidigeGroep && doel.ronde == o.sel().HuidigeRonde) {
        o.kern().ui.message(MessageKind::Warning, Melding(o, kopie::ZelfdeRonde));
        return std::nullopt;
    }
    // The date is read before anything is copied, so that a typing error copies nothing.
    const std::optional<QDate> gelezen = LeesDatum(doel.datumTekst, o.kern().formaat, o.kern().vandaag);
    // No value means that the text could not be read as a date. A value can still be an invalid
    // date, which further on counts as no date given.
    if (!gelezen) {
        o.kern().ui.message(MessageKind::Error, MetWaarde(Melding(o, kopie::OngeldigeDatum), QStringLiteral("(dd-mm-jjjj)")));
        return std::nullopt;
    }
    const QDate datum = *gelezen;

    // Filled in the order of the fields: the source is the current competition and round of the
    // selection, the target comes from `doel`. Numbering and pairing are set next, before the
    // first line is copied.
    Kopieerder k{o, o.sel().HuidigeGroep, o.sel().HuidigeRonde, doel.groep, doel.ronde};
    k.indeling = OpgeslagenIndelingRijen(o.kern().db, o.sel().HuidigJaar, doel.groep, doel.ronde);
    // The maximum over no rows is null, which toInt turns into 0, so an empty target round starts
    // numbering at 1.
    k.volgendNr = o.kern().db.scalar(QStringLiteral("Select Max(Nr) From RndUitsl Where Jaar = :DefJaar and Groep = :DefGroep and Ronde = :DefRonde"),
                              {{QStringLiteral("DefJaar"), o.sel().HuidigJaar}, {QStringLiteral("DefGroep"), doel.groep},
                               {QStringLiteral("DefRonde"), doel.ronde}})
                      .toInt() + 1;
    const TGroepgegRij voorheen = c;
    int aantal = 0;
    try {
        db::Transaction t(o.kern().db);
        for (const UitslagRegel& r : regels) {
            bool gekopieerd = false;
            // A default result with an opponent is copied as a game; without one it falls through
            // to the test for absences below.
            if (r.Wedstrijd == WedstrijdType::Partij)
                gekopieerd = r.HeeftZwart() && k.partij(r);
            else if ((r.Wedstrijd == WedstrijdType::ReglementairGewonnen || r.Wedstrijd == WedstrijdType::ReglementairVerloren) && r.HeeftZwart())
                gekopieerd = k.partij(r);
            else if (r.Wedstrijd == WedstrijdType::Extern)
                gekopieerd = k.enkel(r.ExternLid(), true, int(WedstrijdType::Extern));
            else if (r.Wedstrijd >= int(WedstrijdType::Afgezegd))
                gekopieerd = k.enkel(r.Witspeler, false, r.Wedstrijd);
            // Counts lines, not rows: a copied game adds 1 although it writes two rows.
            aantal += gekopieerd ? 1 : 0;
        }
        // The counter only rises; copying into an earlier round leaves it as it is.
        if (c.LaatstIngevoerdeRonde < doel.ronde)
            c.LaatstIngevoerdeRonde = doel.ronde;
        c.Sorteren = true;
        SchrijfCompetitie(o, doel.groep);
        RondeGegevens g = LeesRondeGegevens(o.kern().db, o.sel().HuidigJaar, doel.groep, doel.ronde);
        // A round without a row gets one even when no date was given. An existing row is rewritten
        // only for a new date, and keeps its description because `g` was read first.
        if (!g.Bestaat || datum.isValid()) {
            if (datum.isValid())
                g.Datum = datum;
            SchrijfRondeRij(o, doel.groep, doel.ronde, g);
        }
        t.commit();
    } catch (const db::DbError& e) {
        // Undoes the counter and the mark in memory, as the database keeps nothing of an
        // uncommitted copy.
        c = voorheen;
        o.kern().ui.message(MessageKind::Error, MetWaarde(Melding(o, invoer::OpslaanMislukt), e.message()));
        return std::nullopt;
    }
    // Shown after the commit: a member who does not play in the target costs only his own line,
    // not the whole copy. Only the first one is named.
    if (k.nietSpelend != 0) {
        QString naam = QString::number(k.nietSpelend);
        const auto rij = o.kern().db.query(QStringLiteral("Select s.Voornaam, s.Voorvoegsel, s.Naam From ") + LedenTabel()
                                    + QStringLiteral(", ") + SpelersTabel()
                                    + QStringLiteral(" Where l.Lidnummer = :Lid and s.Spelernummer = l.Spelernummer"))
                             .bind(QStringLiteral("Lid"), k.nietSpelend)
                             .all();
        // If no name is found, the message shows the member number instead. Empty or blank name
        // parts are filtered out, so a missing Voorvoegsel leaves no double space.
        if (!rij.empty())
            naam = QStringList{rij[0].getString(u"Voornaam"), rij[0].getString(u"Voorvoegsel"), rij[0].getString(u"Naam")}
                       .filter(QRegularExpression(QStringLiteral("\\S")))
                       .join(QLatin1Char(' '));
        o.kern().ui.message(MessageKind::Warning, MetWaarde(Melding(o, kopie::SpeeltNietMee), naam));
    }
    o.kern().ui.message(MessageKind::Information, MetWaarde(Melding(o, kopie::AantalGekopieerd), QString::number(aantal)));
    Recalculeer(diensten);
    return aantal;
}

// Ties the round data to its table: the three key columns are named apart, since they are not
// fields of RondeGegevens. The refusal given to Datum is the one RondegegevensRegels recognises to
// add the date form.
template <>
const FieldTable<RondeGegevens>& fieldsOf<RondeGegevens>()
{
    // Built at the first call and shared from then on, so the returned reference stays valid.
    static const FieldTable<RondeGegevens> t{
        QStringLiteral("Rondedat"),
        {QStringLiteral("Jaar"), QStringLiteral("Groep"), QStringLiteral("Ronde")},
        {
            TM_FIELD(RondeGegevens, Datum).refusedWith(tekst::WijzigRondegegevens::OngeldigeDatum),
            TM_COLUMN(RondeGegevens, Omschrijving, "RondeOmschrijving")
                .text(resultaten::MaxOmschrijving)
                .refusedWith(tekst::WijzigRondegegevens::OmschrijvingTeLang),
        },
    };
    return t;
}

} // namespace club
