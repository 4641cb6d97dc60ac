// The results entry of one round as a session without widgets.
#include "uitslagensessie.h"
#include "competition/pairing/tabellen/indeling.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "seasons/tabellen/afwreden.h"
#include "app/records/competitiecodes.h"

#include "app/lists/lijstmaten.h"
#include "platform/db/foutmelding.h"
#include "competition/ronden.h"
#include "tekst/results.h"

#include <algorithm>

namespace club {

namespace {

namespace bericht = tekst::UitslagenInvoer;

// Holds one round in memory between reading and storing. Open reads the round into gegevens_,
// gelezen_ and the line model, and has to come before the other operations. LeesStand fills the
// stored rows and the history of pairs that the model's questions and the "+" marks are answered
// from, and Opslaan runs it again after a store. Opslaan also adds to beelden_ and competities_
// what the database held before the session's first write, and ZetTerug writes those images back.
// Annuleer works in memory only and returns to the last read or stored state.
const QString SessieRndUitsl = QStringLiteral("RndUitsl");
const QString SessieRondedat = QStringLiteral("Rondedat");

// The names match the placeholders in the select of RondeRijen and the delete in ZetTerug, so a
// change here has to be made in both statements.
db::Values Sleutel(int jaar, int groep, int ronde)
{
    return {{QStringLiteral("DefJaar"), jaar}, {QStringLiteral("DefGroep"), groep}, {QStringLiteral("DefRonde"), ronde}};
}

// A table name cannot be a bound parameter, so it is put into the text; the callers pass only the
// two constants above. The key values are bound.
std::vector<db::Row> RondeRijen(db::Database& db, const QString& tabel, int jaar, int groep, int ronde)
{
    db::Query q = db.query(QStringLiteral("Select * From %1 Where Jaar = :DefJaar and Groep = :DefGroep and Ronde = :DefRonde")
                               .arg(tabel));
    for (const auto& [naam, waarde] : Sleutel(jaar, groep, ronde))
        q.bind(naam, waarde);
    return q.all();
}

// Every field of a row that holds a value, to write the row back as it was read.
db::Values Waarden(const db::Row& r)
{
    db::Values v;
    for (int i = 0; i < r.count(); ++i)
        if (!r.value(i).isNull())
            v.emplace_back(r.name(i), r.value(i));
    return v;
}

} // namespace

UitslagenSessie::UitslagenSessie(UitslagOmgeving o, int schermBreedte) : o_(std::move(o)), schermBreedte_(schermBreedte)
{
    weergave_ = std::make_unique<RondeWeergave>(o_.lijst, 1, UitslagTeksten{}, NaamBreedtes{});
    model_ = std::make_unique<RegelModel>(c_, [](MessageKind, tekst::Bericht, const QString&, Buttons) { return Answer::Ok; });
}

UitslagenSessie::~UitslagenSessie() = default;

QString UitslagenSessie::Bericht(tekst::Bericht b) const
{
    return o_.kern().Bericht(b);
}

QString UitslagenSessie::FoutTekst(const db::DbError& e) const
{
    return FoutMelding{o_.kern().ui, Bericht(bericht::OpslaanMislukt)}.Tekst(e);
}

// Replaces the view and the line model, so references obtained from Weergave() or Model() before
// this call are no longer valid.
void UitslagenSessie::Open(int groep, int ronde)
{
    groep_ = groep;
    ronde_ = ronde;
    c_ = o_.competities.Gegevens[groep];
    // With round 6 as the last one entered, round 7 is new and takes its lines from the pairing,
    // while round 6 and earlier show their stored results.
    nieuw_ = c_.LaatstIngevoerdeRonde < ronde;
    weergave_ = std::make_unique<RondeWeergave>(o_.lijst, groep, BepaalUitslagTekst(o_.lijst), BepaalNaamlengte(o_.lijst, groep, 0, schermBreedte_));
    model_ = std::make_unique<RegelModel>(c_, [this](MessageKind kind, tekst::Bericht b, const QString& voor, Buttons knoppen) {
        QString tekst = Bericht(b);
        // The model passes what the message is about in `voor`. For AlInUitslagen that is a member
        // number, which becomes the full name; for the other messages it is text put in front as
        // it stands.
        if (!voor.isEmpty())
            tekst = (b == bericht::AlInUitslagen ? weergave_->VolleNaam(voor.toInt()) : voor) + QLatin1Char(' ') + tekst;
        if (knoppen == Buttons::Ok) {
            o_.kern().ui.message(kind, tekst);
            return Answer::Ok;
        }
        return o_.kern().ui.question(kind, tekst, knoppen);
    });
    // The model asks back through these links, which read geschiedenis_ at the moment of the call
    // and so also see what a later LeesStand loaded. The cycle link is set only for a competition
    // with cycles.
    model_->eerderGespeeld = [this](int wit, int zwart) { return EerderGespeeld(wit, zwart); };
    if (c_.AantalCycli > 0)
        model_->gespeeldInCyclus = [this](int wit, int zwart) { return GespeeldInCyclus(wit, zwart); };
    // True once a later round is entered or paired. With round 3 shown, 3 entered and 4 paired, it
    // is true because 4 > 3; outside a knockout competition it stays false.
    model_->NietLaatsteKnockoutRonde = c_.KnockoutCompetitie && (c_.LaatstIngevoerdeRonde > ronde || c_.LaatstIngedeeldeRonde > ronde);

    // Emptied before reading, so that a failing read does not leave the members, lines, reasons or
    // date of the previous round on view.
    leden_.clear();
    gelezen_.clear();
    redenen_.clear();
    gegevens_ = {};
    try {
        Lees();
    } catch (const db::DbError& e) {
        o_.kern().ui.message(MessageKind::Error, FoutTekst(e));
    }
    // Taken after Lees has filled in the defaults, so Annuleer returns to the proposed date and
    // description of a new round and not to empty boxes.
    gelezenGegevens_ = gegevens_;
    std::vector<int> nummers;
    for (const LijstLid& l : leden_)
        nummers.push_back(l.Lidnummer);
    model_->Laad(gelezen_, nummers);
}

void UitslagenSessie::Lees()
{
    const int jaar = o_.sel().HuidigJaar;
    leden_ = LeesLeden(o_.lijst, groep_, ronde_);
    // Has to come before the lines are marked below: EerderGespeeld searches the history that this
    // call loads.
    LeesStand();
    gelezen_ = nieuw_ ? LeesIndeling(o_.lijst, groep_, ronde_) : LeesUitslagen(o_.lijst, groep_, ronde_);
    // Pairs that met in an earlier round are marked "+".
    for (UitslagRegel& r : gelezen_)
        if (r.Wedstrijd != WedstrijdType::Extern && IsLidnummer(r.Witspeler) && r.HeeftZwart())
            std::tie(r.VorigeRonde, r.Vorigekleur) = EerderGespeeld(r.Witspeler, r.ZwartSpeler);

    // The date and description shown; nothing is written until the round is stored.
    gegevens_ = LeesRondeGegevens(o_.kern(), groep_, ronde_);
    // Date and description are completed separately: a round stored with a date but no description
    // keeps its date and gets only the standard description.
    const RondeGegevens standaard = StandaardRondeGegevens(o_, groep_, ronde_, std::max(1, o_.sel().StartRonde));
    if (!gegevens_.Datum.isValid())
        gegevens_.Datum = standaard.Datum;
    if (gegevens_.Omschrijving.isEmpty())
        gegevens_.Omschrijving = standaard.Omschrijving;

    // The competition's own reasons, and in a federation competition its team/board reasons.
    for (const AfwReden& r : AlleAfwRedenen(o_.kern().db, jaar, groep_)) {
        // Under Beunder the own reasons are left out, and team/board reasons appear only under
        // Keizer. A Swiss competition therefore offers just its own reasons.
        const int nr = r.RedenNr;
        if ((IsEigenRedenNr(nr) && c_.PuntenSysteem != PuntenSysteem::Beunder) || (IsTeamBordReden(nr) && c_.PuntenSysteem == PuntenSysteem::Keizer))
            redenen_.push_back({nr, r.Omschrijving});
    }
}

void UitslagenSessie::LeesStand()
{
    const int jaar = o_.sel().HuidigJaar;
    // The rows as they are in the database now. Opslaan uses this image for the round shown, so it
    // has to be read before the store changes them.
    beeld_ = LeesBeeld(groep_, ronde_);
    ledenMetRij_.clear();
    for (const db::Row& r : beeld_.uitslagen)
        ledenMetRij_.insert(r.getInt(u"Lidnummer"));
    geschiedenis_.clear();
    // The whole competition is read, later rounds included, because GespeeldInCyclus may look past
    // the round shown. A game between two members has a row for each of them, so a search on
    // (member, opponent) finds it whichever colour the member had.
    for (const db::Row& r : o_.kern().db.query(QStringLiteral("Select Ronde, Lidnummer, LidnummerTegenstander, WedstrijdType, Kleur, Score, "
                                                       "GeenUitslag, Afgebroken From RndUitsl Where Jaar = :J and Groep = :G "
                                                       "and LidnummerTegenstander <> 0 Order by Ronde"))
                                .bind(QStringLiteral("J"), jaar).bind(QStringLiteral("G"), groep_).all())
        geschiedenis_.push_back({r.getInt(u"Ronde"), r.getInt(u"Lidnummer"), r.getInt(u"LidnummerTegenstander"), r.getInt(u"WedstrijdType"),
                                 r.getInt(u"Score"), r.getString(u"Kleur"), r.getBool(u"GeenUitslag"),
                                 r.getBool(u"Afgebroken")});
}

UitslagenSessie::RondeBeeld UitslagenSessie::LeesBeeld(int groep, int ronde) const
{
    const int jaar = o_.sel().HuidigJaar;
    return {RondeRijen(o_.kern().db, SessieRndUitsl, jaar, groep, ronde),
        BewaarIndeling(o_.kern().db, jaar, groep, ronde), RondeRijen(o_.kern().db, SessieRondedat, jaar, groep, ronde)};
}

std::pair<int, QString> UitslagenSessie::EerderGespeeld(int wit, int zwart) const
{
    // Finds the last meeting before the round shown. If the pair met in rounds 2 and 6, round 8
    // gives 6 and round 6 gives 2. The colour returned is the one `wit` had then; round 0 means no
    // earlier meeting.
    const Gespeeld* laatste = nullptr;
    for (const Gespeeld& g : geschiedenis_)
        if (g.ronde < ronde_ && g.lid == wit && g.tegen == zwart && (!laatste || g.ronde > laatste->ronde))
            laatste = &g;
    if (!laatste)
        return {0, QString()};
    return {laatste->ronde, laatste->kleur};
}

bool UitslagenSessie::GespeeldInCyclus(int wit, int zwart) const
{
    // The cycle is that of the last round entered or shown, whichever is later. With round 11
    // shown and 12 entered, the search runs from the first round of round 12's cycle up to and
    // including 12. Only real games count, not default results.
    const int tot = std::max(ronde_, c_.LaatstIngevoerdeRonde);
    const int van = EersteRondeVanCyclus(c_, Cyclus(c_, tot));
    return std::any_of(geschiedenis_.begin(), geschiedenis_.end(), [&](const Gespeeld& g) {
        return g.soort == int(WedstrijdType::Partij) && g.ronde >= van && g.ronde <= tot && g.lid == wit && g.tegen == zwart;
    });
}

void UitslagenSessie::ZetDatum(QDate datum)
{
    // The model carries the one changed mark for lines, date and description. Comparing first
    // keeps a box that is left with the same date from marking the round as changed.
    if (datum != gegevens_.Datum) {
        gegevens_.Datum = datum;
        model_->ZetGewijzigd(true);
    }
}

void UitslagenSessie::ZetOmschrijving(const QString& omschrijving)
{
    if (omschrijving != gegevens_.Omschrijving) {
        gegevens_.Omschrijving = omschrijving;
        model_->ZetGewijzigd(true);
    }
}

bool UitslagenSessie::Toets()
{
    // The counter is read from the shared settings and not from c_, the copy made by Open, so a
    // round stored in this session counts as entered. Members who already have a row there are
    // passed to the model as known.
    std::set<int> opgeslagen;
    if (o_.competities.Gegevens[groep_].LaatstIngevoerdeRonde >= ronde_)
        opgeslagen = ledenMetRij_;
    const RegelModel::Twijfel t = model_->EersteTwijfel(opgeslagen);
    // One question per call, the incomplete line first. Its answer decides at once, so after Yes
    // there is no further question about a member who is on no line.
    if (t.regel >= 0)
        return o_.kern().ui.question(MessageKind::Warning, Bericht(bericht::OnvolledigOpslaan), Buttons::YesNo) == Answer::Yes;
    if (t.lid != 0)
        return o_.kern().ui.question(MessageKind::Warning, weergave_->VolleNaam(t.lid) + QLatin1Char(' ') + Bericht(bericht::LidNietInUitslagen), Buttons::YesNo) == Answer::Yes;
    return true;
}

bool UitslagenSessie::Opslaan()
{
    const RondeInvoer invoer{groep_, ronde_, model_->Regels(), model_->Leden(), gegevens_};
    const TGroepgegRij& c = o_.competities.Gegevens[groep_];

    // The rounds this store writes, as they were before this session first wrote them.
    std::map<std::pair<int, int>, RondeBeeld> nieuweBeelden;
    std::optional<CompetitieBeeld> competitie;
    try {
        // A store can write more rounds than the one shown. Only rounds without an image are
        // added: when round 5 is stored twice, the second time finds its key and the image from
        // before the first store stays.
        const auto [van, tot] = GeschrevenRonden(c, invoer);
        for (int r = std::max(1, van); r <= tot; ++r)
            if (!beelden_.count({groep_, r}))
                nieuweBeelden[{groep_, r}] = r == ronde_ ? beeld_ : LeesBeeld(groep_, r);
        // `c` refers to the shared settings, whose counters the store changes, so they are copied
        // before SlaRondeOp, together with who plays.
        if (!competities_.count(groep_)) {
            CompetitieBeeld k{c.LaatstIngevoerdeRonde, c.LaatstIngedeeldeRonde, c.Sorteren, {}};
            for (const auto& [lid, speelt] : DeelnemersSpelend(o_.kern().db, o_.sel().HuidigJaar, groep_))
                k.speelt[lid] = speelt;
            competitie = std::move(k);
        }
    } catch (const db::DbError& e) {
        o_.kern().ui.message(MessageKind::Error, FoutTekst(e));
        return false;
    }
    // The images wait in local variables until the store has succeeded. Adding them earlier would
    // let HeeftOpgeslagen report a round that was never written.
    if (!SlaRondeOp(o_, invoer, nullptr))
        return false;
    beelden_.merge(nieuweBeelden);
    if (competitie)
        competities_[groep_] = std::move(*competitie);

    // What is stored now is what the round holds.
    gelezen_ = model_->Regels();
    gelezenGegevens_ = gegevens_;
    model_->ZetGewijzigd(false);
    // The round is already stored here, so a failure to read it again is reported but the result
    // remains true.
    try {
        LeesStand();
    } catch (const db::DbError& e) {
        o_.kern().ui.message(MessageKind::Error, FoutTekst(e));
    }
    return true;
}

// After a store gelezen_ and gelezenGegevens_ hold the stored state, so this drops only what was
// changed since then.
void UitslagenSessie::Annuleer()
{
    gegevens_ = gelezenGegevens_;
    std::vector<int> leden = model_->Leden();
    model_->Laad(gelezen_, std::move(leden));
}

bool UitslagenSessie::ZetTerug()
{
    if (beelden_.empty() && competities_.empty())
        return true;
    const int jaar = o_.sel().HuidigJaar;
    std::map<int, TGroepgegRij> voorheen;
    try {
        db::Transaction t(o_.kern().db);
        for (const auto& [sleutel, beeld] : beelden_) {
            const auto [groep, ronde] = sleutel;
            const std::pair<const QString&, const std::vector<db::Row>&> tabellen[] = {
                {SessieRndUitsl, beeld.uitslagen}, {SessieRondedat, beeld.rondedat}};
            for (const auto& [tabel, rijen] : tabellen) {
                // Deleting first also removes rows the session added: a round that had none when
                // first read ends up empty again.
                o_.kern().db.exec(QStringLiteral("Delete From %1 Where Jaar = :DefJaar and Groep = :DefGroep and Ronde = :DefRonde").arg(tabel),
                           Sleutel(jaar, groep, ronde));
                for (const db::Row& r : rijen)
                    o_.kern().db.insertRow(tabel, Waarden(r));
            }
            HerstelIndeling(o_.kern().db, jaar, groep, ronde, beeld.indeling);
        }
        for (const auto& [groep, k] : competities_) {
            for (const auto& [lid, speelt] : k.speelt)
                ZetDeelnemerSpeelt(o_.kern().db, jaar, groep, lid, speelt);
            // The settings in memory are outside the database transaction. The record is copied
            // before it is changed, so that the catch below can put it back.
            TGroepgegRij& c = o_.competities.Gegevens[groep];
            voorheen[groep] = c;
            c.LaatstIngevoerdeRonde = k.LaatstIngevoerdeRonde;
            c.LaatstIngedeeldeRonde = k.LaatstIngedeeldeRonde;
            // The rows are back as they were, the standings may not be: recalculate.
            c.Sorteren = true;
            // A refused write is turned into the same exception as a database error, so both end
            // in the one catch and nothing is committed.
            if (!o_.competities.Write(o_.kern().db, o_.sel(), o_.lijst.jaar.AantalGroepen, groep))
                throw db::DbError(db::ErrorKind::Value, QStringLiteral("competition %1").arg(groep));
        }
        t.commit();
    } catch (const db::DbError& e) {
        for (const auto& [groep, c] : voorheen)
            o_.competities.Gegevens[groep] = c;
        o_.kern().ui.message(MessageKind::Error, FoutTekst(e));
        return false;
    }
    // Cleared only after the commit: a failed attempt keeps its images and can be repeated, and
    // after success HeeftOpgeslagen is false again.
    beelden_.clear();
    competities_.clear();
    return true;
}

void UitslagenSessie::ToonEerdereOntmoetingen(int regel)
{
    if (regel < 0 || regel >= int(model_->Regels().size()))
        return;
    const UitslagRegel& r = model_->Regels()[size_t(regel)];
    if (r.VorigeRonde <= 0 || !r.HeeftZwart())
        return;
    // Every earlier game of the pair, seen from this line's white player.
    QStringList regels;
    for (const Gespeeld& g : geschiedenis_) {
        if (g.ronde >= ronde_ || g.soort != int(WedstrijdType::Partij) || g.lid != r.Witspeler || g.tegen != r.ZwartSpeler)
            continue;
        UitslagRegel oud;
        // The history row is that of this line's white player, who may have had Black then. The
        // sides are put back as they were played, so the text names the white player of that game
        // first.
        oud.Witspeler = g.wit() ? r.Witspeler : r.ZwartSpeler;
        oud.ZwartSpeler = g.wit() ? r.ZwartSpeler : r.Witspeler;
        // Scores count half points, 2 for a win, and are turned to the side of that game's white
        // player. If the member won with Black, score 2 becomes 0 and the game shows as a loss for
        // White.
        const int s = g.wit() ? g.score : 2 - g.score;
        oud.Score = s;
        oud.uitslag = g.geenUitslag ? Uitslag::Geen
                      : g.afgebroken ? (s == 2 ? Uitslag::WinstAfgebroken : s == 1 ? Uitslag::RemiseAfgebroken : Uitslag::VerliesAfgebroken)
                                     : (s == 2 ? Uitslag::Winst : s == 1 ? Uitslag::Remise : Uitslag::Verlies);
        regels << QStringLiteral("%1 %2: %3 %4").arg(o_.kern().Bericht(tekst::Woorden::RondeInZin)).arg(g.ronde)
                      .arg(weergave_->VolleNaam(oud.Witspeler) + QStringLiteral(" - ") + weergave_->VolleNaam(oud.ZwartSpeler),
                           weergave_->UitslagTekst(oud));
    }
    if (!regels.isEmpty())
        o_.kern().ui.message(MessageKind::Information, Bericht(bericht::EerderGespeeld) + QLatin1Char('\n') + regels.join(QLatin1Char('\n')));
}

} // namespace club
