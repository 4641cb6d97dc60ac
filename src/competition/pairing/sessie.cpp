// The pairing of one round over the database: reading once what the engine needs, the changes of the
// pairing in memory, and the checked store in one transaction.
#include "sessie.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/standings/tabellen/afgelint.h"
#include "app/records/recordtabellen.h"
#include "members/tabellen/leden.h"
#include "competition/results/tabellen/rondedat.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "competition/participants/tabellen/competitieteams.h"
#include "seasons/tabellen/afwreden.h"
#include "seasons/tabellen/cyclusgeg.h"
#include "app/records/competitiecodes.h"

#include "competition/ronden.h"
#include "platform/utils.h"
#include "engine/regels.h"
#include "tekst/pairing.h"
#include "tekst/pairingform.h"
#include "tekst/results.h"

#include <algorithm>
#include <unordered_map>

namespace club::pairing {

namespace {

namespace bericht = tekst::Indelen;

// The exchange of colours refused while a line waits for its black is the results entry's message.
constexpr tekst::Bericht WisselOpen = tekst::UitslagenInvoer::KiesEerstZwart;

// The text of each of the engine's messages.
tekst::Bericht TekstVan(Melding m)
{
    // Each case returns, so the line after the switch is reached only by a value without a case.
    // It then gets the general text of a failed method.
    switch (m) {
    case Melding::GeenLeden: return bericht::SchemaZonderLeden;
    case Melding::GeenOneven: return bericht::GeenOneven;
    case Melding::TweedeRonde: return bericht::TweedeRonde;
    case Melding::MethodeMislukt: return bericht::MethodeMislukt;
    case Melding::IndelingNietLeeg: return bericht::IndelingNietLeeg;
    case Melding::SchemaTeLang: return bericht::SchemaTeLang;
    case Melding::GeenEersteRonde: return bericht::GeenEersteRonde;
    case Melding::SubgroepMislukt: return bericht::SubgroepMislukt;
    case Melding::TweedeCyclus: return bericht::TweedeCyclus;
    }
    return bericht::MethodeMislukt;
}

// An empty b adds no space, so callers can pass a missing prefix or addition as it is. An empty a
// does leave a leading space, which is why Naam trims the joined result once more.
QString Samen(const QString& a, const QString& b)
{
    return b.isEmpty() ? a : a + QLatin1Char(' ') + b;
}

// Holds the engine's warnings of a run until its outcome is known, so that a round a setting keeps from
// pairing is told once, by that setting; a question tells what it holds first.
class UitgesteldeMelder : public Melder {
public:
    explicit UitgesteldeMelder(Melder& doel) : doel_(doel) {}
    void Waarschuwing(Melding m, const QString& toevoeging) override { wachtend_.emplace_back(m, toevoeging); }
    bool Vraag(Melding m) override
    {
        Geef();
        return doel_.Vraag(m);
    }
    void Geef()
    {
        for (const auto& [m, toevoeging] : wachtend_)
            doel_.Waarschuwing(m, toevoeging);
        wachtend_.clear();
    }
    // Drops what is held without telling it. Maak uses this when one message about a setting takes
    // the place of the engine's warnings; a Geef after it then has nothing to pass on.
    void Vergeet() { wachtend_.clear(); }

private:
    Melder& doel_;
    std::vector<std::pair<Melding, QString>> wachtend_;
};

// What keeps the round from pairing, said by the setting and what to change it to.
QString BlokkadeTekst(const Omgeving& kern, const Blokkering& b)
{
    const QString oorzaak = kern.Bericht(b.instelling == Blokkade::RondenTotVolgendeOntmoeting ? bericht::RondenBlokkeren
                                                                                                 : bericht::PartijenBlokkeren)
                                .arg(b.waarde);
    // A hoogste above 0 is named as the value to lower the setting to. At 0 or below there is no
    // such value to name, and the other text is used without a number.
    const QString wat = b.hoogste > 0 ? kern.Bericht(bericht::InstellingVerlagen).arg(b.hoogste) : kern.Bericht(bericht::InstellingUit);
    return oorzaak + QLatin1Char('\n') + wat;
}

} // namespace

void TekstMelder::Waarschuwing(Melding m, const QString& toevoeging)
{
    kern_.ui.message(MessageKind::Warning, Samen(kern_.Bericht(TekstVan(m)), toevoeging));
}

bool TekstMelder::Vraag(Melding m)
{
    return kern_.ui.question(MessageKind::Information, kern_.Bericht(TekstVan(m)), Buttons::YesNo) == Answer::Yes;
}

// The round proposed for pairing: the one after the last entered, but not past the maximum. With a
// maximum of 9, 4 entered rounds give 5 and 9 entered rounds give 9 again. A maximum of 0 sets no
// limit, and the Swiss system with the Meerkamp method goes on to h + 1 whatever the maximum is.
int BepaalIndelingsRonde(const TGroepgegRij& groep, int methode)
{
    const int h = groep.LaatstIngevoerdeRonde;
    if (groep.PuntenSysteem == PuntenSysteem::Zwitsers && methode == IndelingsMethode::Meerkamp)
        return h + 1;
    if (groep.MaxAantalRonden > 0 && groep.MaxAantalRonden <= h)
        return h;
    return h + 1;
}

// Round 1 can have its own method, which replaces IndelenOp when Indeling1eRonde lies in 0 to 2; a
// value outside that range means the normal method holds. Swiss with Meerkamp keeps its method in
// round 1 too.
int BepaalMethode(const TGroepgegRij& groep, int indelingsRonde)
{
    int m = groep.IndelenOp;
    if (indelingsRonde == 1 && !(groep.PuntenSysteem == PuntenSysteem::Zwitsers && m == IndelingsMethode::Meerkamp) && groep.Indeling1eRonde >= 0
        && groep.Indeling1eRonde <= 2)
        m = groep.Indeling1eRonde;
    return m;
}

// Pairing by sub-group needs both a method that can be split and a competition whose standings are
// kept per sub-group. The first test compares the numeric order of the methods, so a new method's
// place in the enumeration decides whether it counts as one that can be split.
bool BepaalPerSubgroep(const TGroepgegRij& groep, int methode)
{
    const bool splitsbaar = methode < int(IndelingsMethode::RatinglijstHelftPlus1) || methode == IndelingsMethode::Toernooiprestatie;
    return splitsbaar && StandPerSubgroep(groep);
}

// The engine gets its settings through this copy, field by field. A new setting of the competition
// reaches the engine's rules only when it is added here as well; otherwise CompetitieRegels keeps
// its own initial value for it.
CompetitieRegels RegelsVan(const TGroepgegRij& g)
{
    CompetitieRegels r;
    r.PuntenSysteem = g.PuntenSysteem;
    r.LaatstIngevoerdeRonde = g.LaatstIngevoerdeRonde;
    r.LaatstIngedeeldeRonde = g.LaatstIngedeeldeRonde;
    r.MaxAantalRonden = g.MaxAantalRonden;
    r.AantalCycli = g.AantalCycli;
    r.CompetitiePerCyclus = g.CompetitiePerCyclus;
    r.Wisselkleur = g.Wisselkleur;
    r.SchemaNr = g.SchemaNr;
    r.KleurHoogsteSpeler = g.KleurHoogsteSpeler;
    r.KleurExternMeetellen = g.KleurExternMeetellen;
    r.MaxAantalZelfdeKleur = g.MaxAantalZelfdeKleur;
    r.MaxKleurSaldo = g.MaxKleurSaldo;
    r.RondenTotVolgendeIndeling = g.RondenTotVolgendeIndeling;
    r.AantPartijenTotVolgendeIndeling = g.AantPartijenTotVolgendeIndeling;
    r.MaxRangVerschil = g.MaxRangVerschil;
    r.OnevenVorigSeizoenMeetellen = g.OnevenVorigSeizoenMeetellen;
    r.Sorteren2Op = g.Sorteren2Op;
    r.Sorteren3Op = g.Sorteren3Op;
    r.Sorteren4Op = g.Sorteren4Op;
    return r;
}

IndelingSessie::IndelingSessie(IndelingOmgeving o)
    : o_(std::move(o)), db_(o_.kern.db), sel_(o_.kern.sel), comp_(o_.Competitie()), ui_(o_.kern.ui), melder_(o_.kern)
{
}

IndelingSessie::~IndelingSessie() = default;

QString IndelingSessie::Tekst(tekst::Bericht b) const
{
    return o_.kern.Bericht(b);
}

// Gives a pointer into deelnemers_, or null for a number that is not among the participants read.
// LeesLeden clears and refills that list, so the pointer must not be kept across an Open.
const IndelingsLid* IndelingSessie::Zoek(int lidnummer) const
{
    for (const IndelingsLid& d : deelnemers_)
        if (d.Lidnummer == lidnummer)
            return &d;
    return nullptr;
}

// A member who is not in deelnemers_ is shown by his number, so a message about him still names
// someone.
QString IndelingSessie::Naam(int lidnummer) const
{
    if (const IndelingsLid* d = Zoek(lidnummer))
        return Samen(d->Voornaam.trimmed(), d->Naam.trimmed()).trimmed();
    return QString::number(lidnummer);
}

// Reads the round anew and drops whatever was changed in memory. A ronde of 0 or less and a
// negative methode ask for the proposed values. The round is settled first, because the method
// depends on it (round 1 may have its own), and the split by sub-group depends on the method.
void IndelingSessie::Open(int ronde, int methode)
{
    const int voorstel = BepaalIndelingsRonde(comp_, comp_.IndelenOp);
    // The proposal is kept even when another round is opened: Maak compares with it and refuses to
    // pair a round that lies beyond it.
    startRonde_ = voorstel;
    inst_ = Instellingen{};
    groep_ = comp_;
    inst_.groep = RegelsVan(comp_);
    inst_.IndelingsRonde = ronde > 0 ? ronde : voorstel;
    inst_.Methode = methode >= 0 ? methode : BepaalMethode(comp_, inst_.IndelingsRonde);
    inst_.PerSubgroep = BepaalPerSubgroep(comp_, inst_.Methode);
    schema_.reset();
    gewijzigd_ = false;
    uitRegistraties_ = false;
    gelezen_ = false;
    BusyCursor wacht(ui_); // also when a read fails
    // The reads share one read transaction: each statement outside a transaction would lock the
    // file anew. The warnings about the sub-groups wait until it ends, so no message box holds the
    // lock that other programs need to write.
    int subgroepMeldingen = 0;
    auto meld = [&] {
        for (; subgroepMeldingen > 0; --subgroepMeldingen)
            ui_.message(MessageKind::Warning, Tekst(bericht::Subgroepen));
    };
    try {
        // The transaction lives inside the try block, so it has ended before meld shows a message,
        // both after the commit and in the handler, which runs once the block's objects are
        // destroyed.
        db::Transaction lezen(db_);
        // The order of the reads matters. LeesLeden empties invoer_ and makes the member list;
        // LeesUitslagen hangs the results on those members; LeesIndeling needs both to recognise
        // earlier meetings, and also takes the participant rows that LeesRegistraties returns.
        // Moving LeesLeden down would throw away what the others had read.
        subgroepMeldingen = LeesLeden();
        LeesUitslagen();
        LeesVerboden();
        const std::vector<DeelnameRij> deelname = LeesRegistraties();
        LeesIndeling(deelname);
        BepaalDatum();
        lezen.commit();
    } catch (...) {
        // The warnings counted before a later read failed are still shown, and then the error goes
        // on to the caller.
        meld();
        throw;
    }
    meld();
    Onthoud();
}

void IndelingSessie::Onthoud()
{
    // Keeps what Annuleer goes back to. The change flags are not part of it: both callers, Open
    // and Opslaan, have cleared gewijzigd_ by the time they come here.
    beeld_ = Beeld{inst_.IndelingsRonde, indeling_, schema_, datum_, omschrijving_, uitRegistraties_};
}

// Fills deelnemers_ and invoer_.leden side by side from the members who play, finds the sub-group
// codes, and returns how many warnings about those codes Open has to show. It shows none itself,
// because the read transaction is still open.
int IndelingSessie::LeesLeden()
{
    const bool teams = IsTeamCompetitie(groep_);
    const int m = inst_.Methode;
    const int p = comp_.PuntenSysteem;
    // The order of the member list follows the method and the points system. It is more than a
    // matter of display: SchrijfLatereRonden takes a seat number of the schedule as a place in
    // this list, and the sub-groups are numbered in the order met here. The 32767 puts members
    // without a rank after the ranked ones.
    QString volgorde;
    if (m == IndelingsMethode::Startwaarde && p == PuntenSysteem::Keizer)
        volgorde = QStringLiteral("g.StartWaarde DESC");
    else if (m == IndelingsMethode::Meerkamp && p == PuntenSysteem::Zwitsers)
        volgorde = QStringLiteral("g.LidVolgnummer");
    else if (m == IndelingsMethode::Ratinglijst || m == IndelingsMethode::RatinglijstHelftPlus1)
        volgorde = QStringLiteral("COALESCE(a.RatingRangNummer, 32767)");
    else if (m == IndelingsMethode::Toernooiprestatie)
        volgorde = QStringLiteral("COALESCE(a.TPRRangNummer, 32767)");
    else if (comp_.LaatstIngevoerdeRonde == 0 && comp_.StartSorterenOpEindVorigSeizoen
             && recordtabellen::CompetitieBestaat(db_, sel_.HuidigJaar - 1, sel_.HuidigeGroep))
        volgorde = QStringLiteral("COALESCE(a.RangNummerIndelen, 32767)");
    else
        volgorde = QStringLiteral("COALESCE(a.RangNummerIntern, 32767)");
    // Members without a standings row (a competition not yet calculated) are listed last, so the first
    // round of a new competition can be paired; they get no bye and count as 0 points.
    const QString naamVelden = teams ? QStringLiteral("'' AS Voornaam, '' AS Voorvoegsel, t.TeamNaam AS Naam")
                                     : QStringLiteral("s.Voornaam, s.Voorvoegsel, s.Naam");
    const QString naamJoin = teams ? TeamJoin()
                                   : PersoonJoin();
    // All six parts go in with a single arg call, which does not search the inserted pieces for
    // place markers. Separate calls would, and a marker in a piece could then be filled by
    // mistake.
    const QString sql = QStringLiteral(
        "SELECT g.LidNummer AS Lid, g.LidVolgnummer, g.MagNietOneven, g.AantalOnevenVorigSeizoen, g.StartRating, "
        "g.Subgroep, g.RondeVanStartPunten, %1, a.Lidnummer AS HeeftStand, a.TotaalPunten, a.AantalIntPartijen, "
        "a.AantalMetWit, a.AantalExtPartijen, a.AantalExtMetWit, a.RondeOneven, a.AantalNietGespeeld, a.Rating, "
        "a.WeerstandsPunten, a.SonnebornBergerPunten, a.Stijging, a.Percentage, a.RangNummerIntern "
        "FROM %5 %4 %2 "
        "LEFT JOIN %6 ON a.Lidnummer = g.LidNummer AND a.Groep = g.Groep "
        "WHERE g.Jaar = :DefJaar AND g.Groep = :DefGroep AND g.Speelt = 1 "
        "ORDER BY %3, g.LidVolgnummer, g.LidNummer")
                            .arg(naamVelden, naamJoin, volgorde, LidJoin(QStringLiteral("g.LidNummer")), DeelnemersTabel(),
                                 standings::StandTabel());
    auto q = db_.query(sql);
    q.bind(QStringLiteral("DefJaar"), sel_.HuidigJaar).bind(QStringLiteral("DefGroep"), sel_.HuidigeGroep);
    invoer_ = Invoer{};
    deelnemers_.clear();
    for (const db::Row& r : q.all()) {
        // A member who starts later than the round after the last entered one is left out. With 3
        // rounds entered, a start in round 4 is in and a start in round 5 is not.
        if (r.getInt(u"RondeVanStartPunten") > comp_.LaatstIngevoerdeRonde + 1)
            continue;
        Lid l;
        l.Lidnummer = r.getInt(u"Lid");
        l.Voornaam = Samen(r.getString(u"Voornaam"), r.getString(u"Voorvoegsel"));
        l.Naam = r.getString(u"Naam");
        Deelname d;
        d.LidVolgnummer = r.getInt(u"LidVolgnummer");
        d.MagNietOneven = r.getBool(u"MagNietOneven");
        d.AantalOnevenVorigSeizoen = r.getInt(u"AantalOnevenVorigSeizoen");
        d.StartRating = r.getInt(u"StartRating");
        d.Subgroep = r.getString(u"Subgroep");
        l.deelname = d;
        // HeeftStand is the member number from the joined standings row, so it is null exactly
        // when that row is absent. The stand is then left unset instead of filled with zeros.
        if (!r.isNull(u"HeeftStand")) {
            Stand s;
            s.TotaalPunten = r.getDouble(u"TotaalPunten");
            s.AantalIntPartijen = r.getInt(u"AantalIntPartijen");
            s.AantalMetWit = r.getInt(u"AantalMetWit");
            s.AantalExtPartijen = r.getInt(u"AantalExtPartijen");
            s.AantalExtMetWit = r.getInt(u"AantalExtMetWit");
            s.RondeOneven = r.getInt(u"RondeOneven");
            s.AantalNietGespeeld = r.getInt(u"AantalNietGespeeld");
            s.Rating = r.getInt(u"Rating");
            s.WeerstandsPunten = r.getDouble(u"WeerstandsPunten");
            s.SonnebornBergerPunten = r.getDouble(u"SonnebornBergerPunten");
            s.Stijging = r.getDouble(u"Stijging");
            s.Percentage = r.getDouble(u"Percentage");
            s.RangNummerIntern = r.getInt(u"RangNummerIntern");
            l.stand = s;
        }
        // One place more than the round number, so that a round is its own index: for round 5
        // there are six places, 0 to 5. The max keeps a negative round from becoming a huge size.
        l.uitslagen.resize(size_t(std::max(inst_.IndelingsRonde, 0)) + 1);
        // This copy of the names comes before the move on the next line, which leaves l without
        // its contents.
        deelnemers_.push_back(IndelingsLid{l.Lidnummer, d.LidVolgnummer, l.Voornaam, l.Naam});
        invoer_.leden.push_back(std::move(l));
    }
    // The sub-group codes in the order they first appear in the member list.
    inst_.Subgroepen.clear();
    int meldingen = 0;
    if (inst_.PerSubgroep) {
        // Codes beyond the declared number of sub-groups, or fewer codes than declared, are reported;
        // the pairing goes on with the codes found.
        bool gemeld = false;
        for (const Lid& l : invoer_.leden) {
            const QString& c = l.deelname->Subgroep;
            if (c.isEmpty() || std::find(inst_.Subgroepen.begin(), inst_.Subgroepen.end(), c) != inst_.Subgroepen.end())
                continue;
            // With 2 declared sub-groups and the codes A, B and C, the list becomes A, B and the C
            // counts one warning; further unknown codes add none, as gemeld is set. With only the
            // code A, the list ends at 1 instead of 2 and the check after the loop counts the
            // warning.
            if (int(inst_.Subgroepen.size()) < comp_.AantalSubgroepen)
                inst_.Subgroepen.push_back(c);
            else if (!gemeld) {
                ++meldingen;
                gemeld = true;
            }
        }
        if (int(inst_.Subgroepen.size()) != comp_.AantalSubgroepen)
            ++meldingen;
    }
    // Copied after the sub-groups are found, since the engine reads its settings from invoer_ and
    // would otherwise get an empty list of codes.
    invoer_.inst = inst_;
    return meldingen;
}

// Puts the results of the whole competition, up to and including the round to pair, on the members
// of invoer_.leden. The map from member number to place avoids a search through the list for each
// row.
void IndelingSessie::LeesUitslagen()
{
    std::unordered_map<int, size_t> plaats;
    for (size_t i = 0; i < invoer_.leden.size(); ++i)
        plaats[invoer_.leden[i].Lidnummer] = i;
    // One query for the whole competition: the rules ask the history for every candidate. Only the
    // participants' rows count, so they are taken by participant (the key's first column): no index
    // serves season and competition, and the other seasons' rows are not scanned. In the key's order
    // nothing needs sorting; of two rows of a member in one round the later kind of game counts.
    auto q = db_.query(QStringLiteral("SELECT Lidnummer, Ronde, LidnummerTegenstander, WedstrijdType, Kleur FROM ") + UitslagTabel()
                       + QStringLiteral(" WHERE Groep = :DefGroep AND Jaar = :DefJaar AND Ronde <= :DefRonde AND Lidnummer IN ")
                       + DeelnemerNummers() + QStringLiteral(" ORDER BY Lidnummer, Ronde, WedstrijdType"));
    q.bind(QStringLiteral("DefGroep"), sel_.HuidigeGroep)
        .bind(QStringLiteral("DefJaar"), sel_.HuidigJaar)
        .bind(QStringLiteral("DefRonde"), inst_.IndelingsRonde);
    while (q.next()) {
        const db::Row r = q.row(); // the fields in the order selected
        auto it = plaats.find(r.getInt(0));
        const int ronde = r.getInt(1);
        // The query takes all participants, while the list leaves out those who do not play or
        // start later, so a row may have no place here. Such rows are passed over.
        if (it == plaats.end() || ronde < 0)
            continue;
        auto& u = invoer_.leden[it->second].uitslagen;
        if (ronde >= int(u.size()))
            continue;
        u[size_t(ronde)] = Uitslag{r.getInt(2), r.getInt(3), r.getString(4)};
    }
}

// Reads the forbidden pairs of this competition, from the rows marked Eerste. Code that tests a
// pair must allow for either member standing first, as PlaatsHandmatig does by comparing both
// orders.
void IndelingSessie::LeesVerboden()
{
    auto q = db_.query(QStringLiteral("SELECT LidNr, LidNrTegenstander FROM VerbodenInd "
                                      "WHERE Jaar = :DefJaar AND Groep = :DefGroep AND Eerste = 1"));
    q.bind(QStringLiteral("DefJaar"), sel_.HuidigJaar).bind(QStringLiteral("DefGroep"), sel_.HuidigeGroep);
    invoer_.verboden.clear();
    for (const db::Row& r : q.all())
        invoer_.verboden.push_back(VerbodenPaar{r.getInt(u"LidNr"), r.getInt(u"LidNrTegenstander")});
}

// Unlike LeesLeden this also takes participants who do not play, because stored lines may name
// them and LeesIndeling has to know that they stopped. Besides the returned rows it fills
// invoer_.registraties, which the engine and Opnieuw use.
std::vector<IndelingSessie::DeelnameRij> IndelingSessie::LeesRegistraties()
{
    invoer_.registraties.clear();
    // Every participant row once, in member order, with its member row (when there is one) and the
    // absence announced for the round: the registrations, and for LeesIndeling who may stand on a
    // line and the absences a new round opens with.
    auto q = db_.query(QStringLiteral(
        "SELECT g.LidNummer AS Lid, g.StandaardAfwReden, g.Subgroep, r.Reden, g.Speelt, g.RondeVanStartPunten, "
        "l.LidNummer AS HeeftLid FROM ") + DeelnemersTabel() + LidJoin(QStringLiteral("g.LidNummer"), true) + QStringLiteral(
        "LEFT JOIN AfwRonden r ON r.Lidnummer = g.LidNummer AND r.Groep = g.Groep AND r.Ronde = :DefRonde "
        "WHERE g.Jaar = :DefJaar AND g.Groep = :DefGroep ORDER BY g.LidNummer"));
    q.bind(QStringLiteral("DefRonde"), inst_.IndelingsRonde)
        .bind(QStringLiteral("DefJaar"), sel_.HuidigJaar)
        .bind(QStringLiteral("DefGroep"), sel_.HuidigeGroep);
    std::vector<DeelnameRij> rijen;
    while (q.next()) {
        const db::Row r = q.row();
        DeelnameRij d;
        d.lid = r.getInt(u"Lid");
        d.standaardReden = r.getInt(u"StandaardAfwReden");
        d.reden = r.getInt(u"Reden");
        d.heeftLid = !r.isNull(u"HeeftLid");
        d.speelt = r.getBool(u"Speelt");
        // speelt and speeltJa come from the same field but are not the same: speeltJa asks for
        // exactly 1 and excludes null. LeesIndeling tests stored lines with the first and opens a
        // new round's absences with the second.
        d.speeltJa = !r.isNull(u"Speelt") && r.getInt(u"Speelt") == 1;
        d.startRonde = r.getInt(u"RondeVanStartPunten");
        Registratie reg;
        reg.heeftDeelname = true;
        reg.Subgroep = r.getString(u"Subgroep");
        // A standing reason goes before the one for this round. Standing 3 and round 5 give 3,
        // standing 0 and round 5 give 5, and a negative value for the round becomes 0, no absence.
        reg.code = d.standaardReden >= 1 ? d.standaardReden : std::max(d.reden, 0);
        invoer_.registraties[d.lid] = reg;
        rijen.push_back(d);
    }
    return rijen;
}

// Rebuilds the lines of the round from the database and drops or adjusts those whose members no
// longer take part. Dropped lines disappear from memory only; the table changes at the next store
// that writes the lines. A round left without lines opens with the absences announced for it.
void IndelingSessie::LeesIndeling(const std::vector<DeelnameRij>& deelname)
{
    indeling_ = Indeling{};
    // Who may stand on a line: a participant who plays and has started by this round.
    std::unordered_map<int, bool> speelt; // member -> plays; absent: no participant row or no member
    std::unordered_map<int, int> start;
    for (const DeelnameRij& d : deelname) {
        if (!d.heeftLid)
            continue;
        speelt[d.lid] = d.speelt;
        start[d.lid] = d.startRonde;
    }
    // Built on the members with their results already filled in, since EerderGespeeld looks for
    // earlier meetings there.
    Regels regels(inst_, invoer_.leden);
    auto rijen = db_.query(QStringLiteral("SELECT * FROM Indeling WHERE Groep = :DefGroep AND Jaar = :DefJaar "
                                          "AND Ronde = :DefRonde ORDER BY WedstrijdType, Nr"));
    rijen.bind(QStringLiteral("DefGroep"), sel_.HuidigeGroep)
        .bind(QStringLiteral("DefJaar"), sel_.HuidigJaar)
        .bind(QStringLiteral("DefRonde"), inst_.IndelingsRonde);
    for (const db::Row& r : rijen.all()) {
        Regel l;
        l.Witspeler = r.getInt(u"LidNummerWitSpeler");
        l.ZwartSpeler = r.getInt(u"LidNummerZwartSpeler");
        l.Wedstrijd = r.getInt(u"WedstrijdType");
        l.Handmatig = r.getBool(u"Handmatig");
        const bool witIsLid = IsLidnummer(l.Witspeler);
        if (witIsLid) {
            auto it = speelt.find(l.Witspeler);
            // The three tests run in this order on purpose: the iterator may be followed only
            // after the check against end. The two maps get their keys together, so start has an
            // entry whenever speelt has one.
            if (it == speelt.end() || !it->second || start[l.Witspeler] > inst_.IndelingsRonde)
                continue; // a member who left the competition: gone after the next store
            if (l.Wedstrijd == WedstrijdType::Partij) {
                auto z = speelt.find(l.ZwartSpeler);
                // Two cases for black differ. One who is known but stopped playing takes the whole
                // line away, so that white can be paired again. One without a participant or
                // member row leaves the line standing with black 0, and then no earlier meeting is
                // marked.
                if (z != speelt.end() && !z->second)
                    continue; // black no longer plays: the white is unpaired again
                if (z == speelt.end())
                    l.ZwartSpeler = 0;
                const Regels::Ontmoetingen o = regels.EerderGespeeld(l.Witspeler, l.ZwartSpeler);
                if (l.ZwartSpeler != 0 && o.aantal > 0) {
                    l.markering = Markering::EerderGespeeld;
                    l.VorigeRonde = o.ronde;
                    l.Vorigekleur = o.kleur;
                }
            }
        } else {
            // A line whose white is no member number is kept only for an external game. Wissel can
            // turn such a line round, after which the member stands on black and the value of the
            // team or board on white.
            if (l.Wedstrijd != WedstrijdType::Extern)
                continue;
            auto z = speelt.find(l.ZwartSpeler);
            if (z == speelt.end() || !z->second)
                l.ZwartSpeler = 0;
        }
        indeling_.regels.push_back(l);
        // Set only when a stored line survives the checks above; lines made from registrations
        // below do not count as read.
        gelezen_ = true;
    }
    // Rounds of a schedule are left alone here: an empty one gets no absence lines from the
    // registrations.
    if (indeling_.regels.empty() && !inst_.RondeSchema()) {
        // Absences registered beforehand, of the members who play, in member order: a standing
        // reason first, else the reason for this round.
        for (const DeelnameRij& d : deelname) {
            if (!d.heeftLid || !d.speeltJa)
                continue;
            const int code = d.standaardReden >= 1 ? d.standaardReden : d.reden;
            if (code <= 0)
                continue;
            indeling_.regels.push_back(Regel{d.lid, 0, code, 0, {}, true});
            // These lines are not in the table yet, although the user changed nothing. The flag
            // makes SchrijfLijnen write them while gewijzigd_ is still false.
            uitRegistraties_ = true;
        }
    }
}

// Sets the date and description shown for the round to pair. What it proposes is no change by the
// user, so rondeGewijzigd_ is cleared here; Maak calls it again when the schedule moves to another
// round.
void IndelingSessie::BepaalDatum()
{
    const auto rij = ZoekRondeDatum(db_, sel_.HuidigJaar, sel_.HuidigeGroep, inst_.IndelingsRonde);
    datumOpgeslagen_ = rij && rij->Datum.isValid();
    rondeGewijzigd_ = false;
    omschrijving_ = rij ? rij->RondeOmschrijving : QString();
    // The default description counts within the cycle. If the cycle begins at round 8, round 10
    // becomes 10 - 8 + 1, so number 3. A stored row with an empty description gets this text too.
    if (omschrijving_.isEmpty())
        omschrijving_ = o_.kern.Bericht(tekst::Woorden::Ronde) + QLatin1Char(' ')
            + QString::number(inst_.IndelingsRonde - EersteRondeVanCyclus(comp_, Cyclus(comp_, inst_.IndelingsRonde)) + 1);
    if (datumOpgeslagen_) {
        datum_ = rij->Datum;
        return;
    }
    // A week after the previous round; today when that round has no date.
    datum_ = o_.kern.vandaag;
    if (inst_.IndelingsRonde > 1) {
        const auto vorige = ZoekRondeDatum(db_, sel_.HuidigJaar, sel_.HuidigeGroep, inst_.IndelingsRonde - 1);
        if (vorige && vorige->Datum.isValid())
            datum_ = vorige->Datum.addDays(7);
    }
}

// An invalid date or the one already shown is ignored. That keeps rondeGewijzigd_ for real
// changes, and this flag makes Opslaan write the round's date even when the pairing has no lines.
void IndelingSessie::ZetDatum(QDate datum)
{
    if (datum.isValid() && datum != datum_) {
        datum_ = datum;
        rondeGewijzigd_ = true;
    }
}

Invoerregels RondeKopRegels(const Omgeving& kern, bool melden)
{
    // The text function is called later, so it captures the language and date form by value and
    // the text table by pointer. The rules must therefore not outlive the table, nor the user
    // interface they point to when melden is set.
    const TekstTabel* teksten = &kern.teksten;
    const int taal = kern.sel.HuidigeTaal;
    const QString vorm = DatumVorm(kern.formaat, taal);
    return Invoerregels{kern.formaat, kern.vandaag,
                        [teksten, taal, vorm](tekst::Bericht b) {
                            // The date as the user should type it follows the message.
                            return teksten->LeesMessageBoxTekst(taal, b) + QLatin1Char(' ') + vorm;
                        },
                        melden ? &kern.ui : nullptr};
}

Invoerregels IndelingSessie::KopRegels(bool melden) const
{
    return RondeKopRegels(o_.kern, melden);
}

// The input is taken over into a copy of the heading. When NeemOver reports a problem the copy is
// dropped, and the date and description keep their old values, also when just one of the two was
// wrong.
bool IndelingSessie::NeemKopOver(const VeldInvoer<RondeKop>& in, bool melden)
{
    RondeKop kop = Kop();
    if (NeemOver(in, kop, KopRegels(melden), true))
        return false;
    ZetDatum(kop.Datum);
    ZetOmschrijving(kop.RondeOmschrijving);
    return true;
}

void IndelingSessie::ZetOmschrijving(const QString& omschrijving)
{
    if (omschrijving != omschrijving_) {
        omschrijving_ = omschrijving;
        rondeGewijzigd_ = true;
    }
}

// Runs the engine on the lines in memory, so lines already placed are part of its input. Nothing
// is stored here. The result is true only for a successful run, but the lines and gewijzigd_ may
// have changed after a failed one as well.
bool IndelingSessie::Maak(RandomBron& random)
{
    if (inst_.IndelingsRonde > startRonde_) {
        ui_.message(MessageKind::Information, Tekst(bericht::LatereRonde));
        return false;
    }
    // A maximum of 0 means no limit. With a maximum of 9 and 9 rounds entered the season is full,
    // and no pairing is made.
    if (comp_.MaxAantalRonden > 0 && comp_.LaatstIngevoerdeRonde >= comp_.MaxAantalRonden) {
        ui_.message(MessageKind::Information, Tekst(bericht::MaxRonden));
        return false;
    }
    // The engine reads the settings from invoer_, so its copy is brought level with inst_ before
    // the run.
    invoer_.inst = inst_;
    // The lines before the run serve twice: to see afterwards whether anything changed, and as the
    // starting point for ZoekBlokkade, which must not search from what a failed run left behind.
    const Indeling oud = indeling_;
    UitgesteldeMelder melder(melder_);
    Resultaat res = [&] {
        BusyCursor wacht(ui_);
        return MaakIndeling(invoer_, indeling_, melder, random);
    }();
    if (res.uitkomst == Uitkomst::Mislukt) {
        // A setting on repeated meetings that keeps the round from pairing is named, with the value under
        // which it pairs, in place of the engine's general words.
        const Blokkering b = [&] {
            BusyCursor wacht(ui_);
            return ZoekBlokkade(invoer_, oud);
        }();
        // When a setting is found to be the cause, the held warnings are dropped and one message
        // names that setting. Otherwise they stay, and Geef below passes them on, as it does after
        // a successful run.
        if (b.instelling != Blokkade::Geen) {
            melder.Vergeet();
            ui_.message(MessageKind::Warning, BlokkadeTekst(o_.kern, b));
        }
    }
    melder.Geef();
    if (!(indeling_.regels == oud.regels))
        gewijzigd_ = true;
    if (res.schema) {
        schema_ = res.schema;
        // A changed round also needs its own date and description, which is why BepaalDatum runs
        // again. It replaces those shown for the old round, including any the user had typed.
        if (res.IndelingsRonde != inst_.IndelingsRonde) {
            // The second cycle of a round robin: its first round is the one paired and stored.
            inst_.IndelingsRonde = res.IndelingsRonde;
            BepaalDatum();
        }
    }
    return res.uitkomst == Uitkomst::Gelukt;
}

// Tells the user why a method cannot be chosen. Meerkamp in a Swiss competition is refused once a
// round has been paired; the two methods that split the field are refused while a minimum number
// for the ranking is set.
bool IndelingSessie::MethodeMogelijk(int methode)
{
    if (comp_.LaatstIngedeeldeRonde > 0 && methode == IndelingsMethode::Meerkamp && comp_.PuntenSysteem == PuntenSysteem::Zwitsers) {
        ui_.message(MessageKind::Warning, Tekst(bericht::GeenSchema));
        return false;
    }
    if (comp_.MinAantalVoorRanglijst > 0 && (methode == IndelingsMethode::HelftPlus1 || methode == IndelingsMethode::BovenTegenOnder)) {
        ui_.message(MessageKind::Warning, Tekst(bericht::GeenHelft));
        return false;
    }
    return true;
}

// A new method may need another member order and another split by sub-group, so the round is
// opened anew instead of just changing inst_. Open drops unsaved changes, and Opnieuw then clears
// the lines read back. Choosing the current method does neither and leaves the lines as they are.
bool IndelingSessie::KiesMethode(int methode)
{
    if (!MethodeMogelijk(methode))
        return false;
    if (methode == inst_.Methode)
        return true;
    Open(inst_.IndelingsRonde, methode);
    Opnieuw();
    return true;
}

// Clears the pairing in memory through ClearIndeling; the table stays as it is until the store.
// The refusal for a full season is the same as in Maak and Verwijder.
bool IndelingSessie::Opnieuw()
{
    if (comp_.MaxAantalRonden > 0 && comp_.LaatstIngevoerdeRonde >= comp_.MaxAantalRonden) {
        ui_.message(MessageKind::Information, Tekst(bericht::MaxRonden));
        return false;
    }
    const Indeling oud = indeling_;
    // Works on a copy, because the loop completes the registrations from the member list and
    // invoer_ should stay as it was read. A member without a registration gets one from the index
    // operator, so that each listed member has an entry with his sub-group.
    Invoer in = invoer_;
    for (const Lid& l : in.leden) {
        Registratie& r = in.registraties[l.Lidnummer];
        r.heeftDeelname = true;
        r.Subgroep = l.deelname ? l.deelname->Subgroep : QString();
    }
    if (inst_.PerSubgroep) {
        // Sub-groups are numbered from 1, as places in inst_.Subgroepen; the call with 0 below is
        // the one for a pairing that is not split. All calls work on the same indeling_.
        for (size_t s = 1; s <= inst_.Subgroepen.size(); ++s)
            ClearIndeling(inst_, in.registraties, int(s), indeling_);
    } else {
        ClearIndeling(inst_, in.registraties, 0, indeling_);
    }
    if (!(indeling_.regels == oud.regels))
        gewijzigd_ = true;
    return true;
}

// Gives a member a line with a reason instead of an opponent. While a line is open the reason goes
// to that line and lidnummer is not looked at; the member is then the white already standing
// there. With melden false an already placed member is refused silently.
bool IndelingSessie::Afwezig(int lidnummer, int code, bool melden)
{
    if (indeling_.open && !indeling_.regels.empty()) {
        // The open line holds its white only: the reason completes it.
        Regel& r = indeling_.regels.back();
        if (IsTeamBordReden(code)) {
            r.ZwartSpeler = TegenstanderVanReden(code); // the team/board value must survive into the stored line
            r.Wedstrijd = int(WedstrijdType::Extern);
        } else {
            r.Wedstrijd = code;
        }
        r.Handmatig = true;
        // The line now has its reason and no longer waits for a black, so the next member placed
        // by hand starts a new line.
        indeling_.open = false;
        gewijzigd_ = true;
        return true;
    }
    if (indeling_.Ingedeeld(lidnummer)) {
        if (melden)
            ui_.message(MessageKind::Warning, Naam(lidnummer) + QLatin1Char(' ') + Tekst(bericht::AlIngedeeld));
        return false;
    }
    Regel r;
    r.Witspeler = lidnummer;
    if (IsTeamBordReden(code)) {
        r.ZwartSpeler = TegenstanderVanReden(code);
        r.Wedstrijd = int(WedstrijdType::Extern);
    } else {
        r.Wedstrijd = code;
    }
    r.Handmatig = true;
    indeling_.regels.push_back(r);
    gewijzigd_ = true;
    return true;
}

// Two calls make one game: the first places white on a new line, the second gives that line its
// black. False means the member was refused or the user answered a question with something other
// than Yes.
bool IndelingSessie::PlaatsHandmatig(int lidnummer)
{
    if (indeling_.Ingedeeld(lidnummer)) {
        ui_.message(MessageKind::Warning, Naam(lidnummer) + QLatin1Char(' ') + Tekst(bericht::AlIngedeeld));
        return false;
    }
    if (!indeling_.open) {
        Regel r;
        r.Witspeler = lidnummer;
        r.Handmatig = true;
        indeling_.regels.push_back(r);
        // While open is set, the last line is the one that waits for its black. Afwezig, Verwijder
        // and Opslaan all rely on this, so nothing may be added behind it.
        indeling_.open = true;
        gewijzigd_ = true;
        return true;
    }
    // Both questions come before the line is touched. After an answer other than Yes the line is
    // still open with its white, and another black can be tried.
    const Regels regels(inst_, invoer_.leden);
    const int wit = indeling_.regels.back().Witspeler;
    if (comp_.AantalCycli > 0 && regels.GespeeldinCyclus(regels.Index(lidnummer), wit, inst_.IndelingsRonde)
        && ui_.question(MessageKind::Information, Tekst(bericht::InCyclus), Buttons::YesNo) != Answer::Yes)
        return false;
    // A pair is read once, in one order, so both orders are compared: a stored 12 and 7 also
    // forbids 7 as white against 12.
    const bool verboden = std::any_of(invoer_.verboden.begin(), invoer_.verboden.end(), [&](const VerbodenPaar& v) {
        return (v.Lid1 == wit && v.Lid2 == lidnummer) || (v.Lid1 == lidnummer && v.Lid2 == wit);
    });
    if (verboden && ui_.question(MessageKind::Information, Tekst(bericht::VerbodenPaar), Buttons::YesNo) != Answer::Yes)
        return false;
    Regel& r = indeling_.regels.back();
    r.ZwartSpeler = lidnummer;
    r.Wedstrijd = int(WedstrijdType::Partij);
    r.Handmatig = true;
    indeling_.open = false;
    gewijzigd_ = true;
    // Gives the same mark as LeesIndeling gives a stored line, so that a repeated meeting shows at
    // once and not only after the round is read again.
    const Regels::Ontmoetingen o = regels.EerderGespeeld(r.Witspeler, r.ZwartSpeler);
    if (o.aantal > 0) {
        r.markering = Markering::EerderGespeeld;
        r.VorigeRonde = o.ronde;
        r.Vorigekleur = o.kleur;
    }
    return true;
}

bool IndelingSessie::Wissel(int regel)
{
    if (regel < 0 || regel >= int(indeling_.regels.size()))
        return false;
    // An open line anywhere blocks the exchange, also of a finished line: its missing black could
    // otherwise end up on white.
    if (indeling_.open) {
        ui_.message(MessageKind::Warning, o_.kern.Bericht(WisselOpen));
        return false;
    }
    Regel& r = indeling_.regels[size_t(regel)];
    // Only a game and an external game have two sides to exchange. On other lines black is not an
    // opponent, and a swap would put the member in the wrong place.
    if (r.Wedstrijd != WedstrijdType::Partij && r.Wedstrijd != WedstrijdType::Extern)
        return false;
    std::swap(r.Witspeler, r.ZwartSpeler);
    gewijzigd_ = true;
    return true;
}

bool IndelingSessie::Verwijder(int regel)
{
    if (comp_.MaxAantalRonden > 0 && comp_.LaatstIngevoerdeRonde >= comp_.MaxAantalRonden) {
        ui_.message(MessageKind::Information, Tekst(bericht::MaxRonden));
        return false;
    }
    if (regel < 0 || regel >= int(indeling_.regels.size()))
        return false;
    if (indeling_.open) {
        if (ui_.question(MessageKind::Information, Tekst(bericht::VerwijderOpen), Buttons::YesNo) != Answer::Yes)
            return false;
        // Only removing the last line removes the waiting white. After an earlier line is removed
        // the open one is still the last, and it goes on waiting.
        if (regel == int(indeling_.regels.size()) - 1)
            indeling_.open = false;
    }
    // Nothing is deleted in the database here: the round's stored lines change when it is stored.
    indeling_.regels.erase(indeling_.regels.begin() + regel);
    if (indeling_.regels.empty())
        indeling_.open = false;
    gewijzigd_ = true;
    return true;
}

// Adds the members who called off in the last entered round as called off for this round too.
// Returns true only if a line was added.
bool IndelingSessie::AfzeggingenVorigeRonde()
{
    if (deelnemers_.empty())
        return false;
    const int h = comp_.LaatstIngevoerdeRonde;
    // The last entered round has to lie before the one being paired. With 5 entered and round 6
    // open, round 5 is used; with round 5 itself open, or nothing entered, there is only the
    // message. An open line must be finished first, since the new lines would come behind it.
    if (indeling_.open || h < 1 || h >= inst_.IndelingsRonde) {
        ui_.message(MessageKind::Information, Tekst(bericht::Afzeggingen));
        return false;
    }
    auto q = db_.query(QStringLiteral("SELECT Lidnummer FROM ") + UitslagTabel() + QStringLiteral(" WHERE Jaar = :Defjaar AND Groep = :DefGroepNr "
                                      "AND Ronde = :DefRonde AND WedstrijdType = :Afgezegd ORDER BY Nr, Lidnummer"));
    q.bind(QStringLiteral("Defjaar"), sel_.HuidigJaar)
        .bind(QStringLiteral("DefGroepNr"), sel_.HuidigeGroep)
        .bind(QStringLiteral("DefRonde"), h)
        .bind(QStringLiteral("Afgezegd"), int(WedstrijdType::Afgezegd));
    bool toegevoegd = false;
    for (const db::Row& r : q.all()) {
        const int lid = r.getInt(u"Lidnummer");
        // A member who already has a line keeps it, and one who is no longer among the
        // participants is skipped. Calling this twice therefore adds nothing the second time.
        if (indeling_.Ingedeeld(lid) || !Zoek(lid))
            continue;
        indeling_.regels.push_back(Regel{lid, 0, int(WedstrijdType::Afgezegd), 0, {}, false});
        toegevoegd = true;
    }
    // An earlier change must stay noted when nothing is added here.
    gewijzigd_ = gewijzigd_ || toegevoegd;
    return toegevoegd;
}

// Finds the earlier games between the two players of a line, in both colour divisions, and gives
// them as white against black. Lines without two members give an empty list.
std::vector<IndelingSessie::Ontmoeting> IndelingSessie::EerdereOntmoetingen(int regel) const
{
    std::vector<Ontmoeting> uit;
    if (regel < 0 || regel >= int(indeling_.regels.size()))
        return uit;
    const Regel& l = indeling_.regels[size_t(regel)];
    if (l.Wedstrijd != WedstrijdType::Partij || l.Witspeler <= 0 || l.ZwartSpeler <= 0)
        return uit;
    // The rows are taken from the side of the line's white alone, so a game stored for both
    // players is not listed twice.
    auto q = db_.query(QStringLiteral("SELECT Ronde, Kleur, Score, BordPunten, GeenUitslag, Afgebroken FROM ") + UitslagTabel()
                       + QStringLiteral(" WHERE Jaar = :J AND Groep = :G AND Lidnummer = :W AND LidnummerTegenstander = :Z "
                                      "AND WedstrijdType = :Partij AND Ronde >= 1 AND Ronde <= :H ORDER BY Ronde"));
    q.bind(QStringLiteral("J"), sel_.HuidigJaar)
        .bind(QStringLiteral("Partij"), int(WedstrijdType::Partij))
        .bind(QStringLiteral("G"), sel_.HuidigeGroep)
        .bind(QStringLiteral("W"), l.Witspeler)
        .bind(QStringLiteral("Z"), l.ZwartSpeler)
        .bind(QStringLiteral("H"), comp_.LaatstIngevoerdeRonde);
    // At least one board is counted, since the board points of black are found by subtracting from
    // this number.
    const double borden = std::max(1, comp_.AantalBordenPerpartij);
    for (const db::Row& r : q.all()) {
        Ontmoeting o;
        o.ronde = r.getInt(u"Ronde");
        // The row is written from the view of the line's present white, who may have had black
        // then. If so, players and points are turned round: a Score of 0 becomes 2 - 0 = 2, and
        // 1.5 points on 4 boards become 2.5. A colour other than Z counts as white.
        const bool wit = r.getString(u"Kleur") != QLatin1String("Z");
        o.wit = wit ? l.Witspeler : l.ZwartSpeler;
        o.zwart = wit ? l.ZwartSpeler : l.Witspeler;
        o.score = wit ? r.getInt(u"Score") : 2 - r.getInt(u"Score");
        o.bordpunten = wit ? r.getDouble(u"BordPunten") : borden - r.getDouble(u"BordPunten");
        o.geenUitslag = r.getBool(u"GeenUitslag");
        o.afgebroken = r.getBool(u"Afgebroken");
        uit.push_back(o);
    }
    return uit;
}

void IndelingSessie::SchrijfTellers(db::Database& db)
{
    recordtabellen::SchrijfRondeTellers(db, sel_.HuidigJaar, sel_.HuidigeGroep, comp_.LaatstIngedeeldeRonde,
                                        comp_.LaatstIngevoerdeRonde, comp_.Sorteren);
}

// Decides whether the pairing may be stored and whether it is a round without any game. False
// means that the user did not agree to store an incomplete pairing.
bool IndelingSessie::Toets(bool& geenPartijen)
{
    geenPartijen = false;
    // An empty pairing may be stored, which clears the round, but geenPartijen stays false:
    // otherwise a cleared round would be entered as one that was played.
    if (indeling_.regels.empty())
        return true;
    // The question names the first participant without a line; others who are missing are not
    // named.
    const auto open = std::find_if(deelnemers_.begin(), deelnemers_.end(),
                                   [&](const IndelingsLid& d) { return !indeling_.Ingedeeld(d.Lidnummer); });
    if (open != deelnemers_.end()) {
        // An incomplete pairing is stored as it is: it is no round without games to enter.
        return ui_.question(MessageKind::Warning, Naam(open->Lidnummer) + QLatin1Char(' ') + Tekst(bericht::NietIngedeeld),
                            Buttons::YesNo)
            == Answer::Yes;
    }
    geenPartijen = std::none_of(indeling_.regels.begin(), indeling_.regels.end(), [](const Regel& r) {
        return r.Wedstrijd == WedstrijdType::Partij || r.Wedstrijd == WedstrijdType::Extern;
    });
    return true;
}

// Writes the lines of the round and moves the counter of the last paired round in comp_. The table
// is replaced as a whole, old lines deleted and new ones numbered from 1, so a removed line leaves
// no row behind. Opslaan calls this inside its transaction, so a failure between delete and insert
// does not lose the old lines.
void IndelingSessie::SchrijfLijnen()
{
    const int ronde = inst_.IndelingsRonde;
    // Without changes the stored lines stay untouched. Absences taken from the registrations count
    // as something to write, as they are not in the table yet.
    if (!gewijzigd_ && !uitRegistraties_)
        return;
    // Clearing the last paired round steps the counter back. With 5 rounds entered and round 6
    // cleared, the counter goes from 6 to max(5, 5) = 5. It never drops below the last entered
    // round.
    if (indeling_.regels.empty()) {
        if (inst_.RondeSchema())
            return;
        db_.deleteRows(QStringLiteral("Indeling"), {{"Jaar", sel_.HuidigJaar}, {"Groep", sel_.HuidigeGroep}, {"Ronde", ronde}});
        // Only the last paired round lowers the counter: later rounds keep their lines.
        if (comp_.LaatstIngedeeldeRonde == ronde)
            comp_.LaatstIngedeeldeRonde = std::max(comp_.LaatstIngevoerdeRonde, ronde - 1);
        return;
    }
    db_.deleteRows(QStringLiteral("Indeling"), {{"Jaar", sel_.HuidigJaar}, {"Groep", sel_.HuidigeGroep}, {"Ronde", ronde}});
    int nr = 0;
    for (const Regel& r : indeling_.regels)
        SchrijfLijn(ronde, ++nr, r);
    // Storing an earlier round again must not lower the counter: round 4 stored while 6 is the
    // last paired keeps 6.
    comp_.LaatstIngedeeldeRonde = std::max(comp_.LaatstIngedeeldeRonde, ronde);
}

void IndelingSessie::SchrijfLijn(int ronde, int nr, const Regel& r)
{
    db_.insertRow(QStringLiteral("Indeling"), {{"Jaar", sel_.HuidigJaar},
                                               {"Groep", sel_.HuidigeGroep},
                                               {"Ronde", ronde},
                                               {"Nr", nr},
                                               {"LidNummerWitSpeler", r.Witspeler},
                                               {"WedstrijdType", r.Wedstrijd},
                                               {"LidNummerZwartSpeler", r.ZwartSpeler},
                                               {"Handmatig", r.Handmatig}});
}

void IndelingSessie::SchrijfUitslagenZonderPartijen()
{
    // A round without games is entered at once, so the standings include it after the sort.
    const int ronde = inst_.IndelingsRonde;
    int nr = 0;
    // A bye gets the number of boards per game, so 4 boards give 4.0; the other lines get 0.0. The
    // numbering follows that of SchrijfLijnen, so line and result carry the same number.
    for (const Regel& r : indeling_.regels) {
        SchrijfUitslagZonderPartij(db_, sel_.HuidigJaar, sel_.HuidigeGroep, ronde, r.Witspeler, ++nr, r.Wedstrijd,
                                   r.Wedstrijd == WedstrijdType::Oneven ? double(comp_.AantalBordenPerpartij) : 0.0);
    }
    comp_.LaatstIngevoerdeRonde = std::max(comp_.LaatstIngevoerdeRonde, ronde);
    // Marks the standings as out of date. The change in comp_ makes Opslaan write the counters in
    // the same transaction.
    comp_.Sorteren = true;
}

// Stores the rounds of the schedule that come after the one paired now, with their dates. Returns
// false when there are none, and then the user gets no message about a stored schedule. Runs
// inside the transaction of Opslaan.
bool IndelingSessie::SchrijfLatereRonden()
{
    const LatereRonden later = BepaalLatereRonden(*schema_, inst_.IndelingsRonde, comp_.MaxAantalRonden);
    const int n = int(invoer_.leden.size());
    // The old lines of these rounds go first, so the numbers from 1 written below do not meet rows
    // that are still there.
    for (int r : later.leegmaken)
        db_.deleteRows(QStringLiteral("Indeling"), {{"Jaar", sel_.HuidigJaar}, {"Groep", sel_.HuidigeGroep}, {"Ronde", r}});
    // A later round keeps a date it has; one without gets a week after the round before it.
    auto maakDatum = [&](int r, QDate datum) {
        const auto rij = ZoekRondeDatum(db_, sel_.HuidigJaar, sel_.HuidigeGroep, r);
        if (rij && rij->Datum.isValid())
            return rij->Datum;
        const QString omschrijving = o_.kern.Bericht(tekst::Woorden::Ronde) + QLatin1Char(' ') + QString::number(r - EersteRondeVanCyclus(comp_, Cyclus(comp_, r)) + 1);
        SchrijfRondeDatum(db_, sel_.HuidigJaar, sel_.HuidigeGroep, r, datum, omschrijving);
        return datum;
    };
    QDate datum = datum_;
    for (const SchemaRonde& sr : later.rondes) {
        int nr = 0;
        for (const Bord& b : sr.borden) {
            // Seats count from 1 and the list from 0. With 5 members in a schedule of 6 seats,
            // seat 6 becomes index 5, which is not below n: that seat is empty and the other
            // member of the pair gets the bye, whichever colour the empty seat had.
            const int wi = b.wit - 1, zi = b.zwart - 1;
            Regel l;
            if (wi >= n || zi >= n) { // the empty seat: its partner has a bye
                l.Witspeler = invoer_.leden[size_t(wi >= n ? zi : wi)].Lidnummer;
                l.Wedstrijd = int(WedstrijdType::Oneven);
            } else {
                l.Witspeler = invoer_.leden[size_t(wi)].Lidnummer;
                l.ZwartSpeler = invoer_.leden[size_t(zi)].Lidnummer;
            }
            SchrijfLijn(sr.ronde, ++nr, l);
        }
        // The date given back is the start for the next round. When a later round already has a
        // date of its own, the rounds after it are counted in weeks from that date and not from
        // the first.
        datum = maakDatum(sr.ronde, datum.addDays(7));
        comp_.LaatstIngedeeldeRonde = std::max(comp_.LaatstIngedeeldeRonde, sr.ronde);
    }
    return !later.rondes.empty();
}

// Stores the pairing, the round's date and description, the results of a round without games and
// the rest of a schedule, all or nothing. False means that the user did not agree or that the
// database refused; in neither case is anything written.
bool IndelingSessie::Opslaan()
{
    opslag_ = Opslag{};
    // An open line is a game without black: it is no line to store.
    if (indeling_.open && !indeling_.regels.empty()) {
        // Taken away before Toets, so its white counts there as a member without a line and the
        // user is asked about him.
        indeling_.regels.pop_back();
        indeling_.open = false;
        gewijzigd_ = true;
    }
    // Filled in a local first and copied to opslag_ after the commit. A refused or failed store
    // thus leaves opslag_ in its initial state, without results from a store that did not happen.
    Opslag uit;
    if (!Toets(uit.geenPartijen))
        return false;
    // The steps below change the counters in comp_ directly. This copy shows afterwards whether
    // they changed, and restores them when the store fails.
    const TGroepgegRij voor = comp_;
    try {
        BusyCursor wacht(ui_);
        db::Transaction t(db_);
        SchrijfLijnen();
        // A round without lines still gets its row when the user changed its date or description.
        if (!indeling_.regels.empty() || rondeGewijzigd_) {
            // The round's date and description as shown: the user may have changed both.
            SchrijfRondeDatum(db_, sel_.HuidigJaar, sel_.HuidigeGroep, inst_.IndelingsRonde, datum_, omschrijving_);
        }
        if (uit.geenPartijen)
            SchrijfUitslagenZonderPartijen();
        if (schema_ && inst_.RondeSchema())
            uit.schemaGeschreven = SchrijfLatereRonden();
        // Comes last of the writes, because the lines, the results and the later rounds can each
        // move a counter.
        if (!(comp_ == voor))
            SchrijfTellers(db_);
        t.commit();
    } catch (const db::DbError& e) {
        comp_ = voor; // the transaction has undone every change; the counters go back with it
        ui_.message(MessageKind::Error, e.message());
        return false;
    }
    gewijzigd_ = false;
    uitRegistraties_ = false;
    rondeGewijzigd_ = false;
    datumOpgeslagen_ = true;
    opslag_ = uit;
    // From now on Annuleer goes back to what was stored. The flags are reset first, as
    // uitRegistraties_ is part of what is remembered.
    Onthoud();
    // Shown after the commit, so the message box does not keep the transaction open while it waits
    // for the user.
    if (uit.schemaGeschreven)
        ui_.message(MessageKind::Warning, Tekst(bericht::SchemaOpgeslagen));
    return true;
}

// Goes back to the state of the last Open or Opslaan without reading the database. The method
// needs no restoring: KiesMethode changes it through Open, which makes a new remembered state. The
// round does, since Maak can move it, and the engine's copy of the settings follows.
void IndelingSessie::Annuleer()
{
    inst_.IndelingsRonde = beeld_.ronde;
    invoer_.inst = inst_;
    indeling_ = beeld_.indeling;
    schema_ = beeld_.schema;
    datum_ = beeld_.datum;
    omschrijving_ = beeld_.omschrijving;
    uitRegistraties_ = beeld_.uitRegistraties;
    gewijzigd_ = false;
    rondeGewijzigd_ = false;
}

} // namespace club::pairing

namespace club::pairing {

// The stored date and description are replaced by those shown, so a list made before storing
// agrees with the screen.
LijstGegevens IndelingSessie::Lijstgegevens() const
{
    LijstGegevens g = LijstgegevensVan(sel_.HuidigeGroep, comp_, inst_.IndelingsRonde);
    g.RondeDatum = datum_;
    g.RondeOmschrijving = omschrijving_;
    return g;
}

// Collects what a list needs about one round of one competition, which need not be the current
// one; that is why the competition and its settings are parameters. Nothing of the pairing in
// memory is used.
LijstGegevens IndelingSessie::LijstgegevensVan(int groep, const TGroepgegRij& comp, int ronde) const
{
    LijstGegevens g;
    g.IndelingsRonde = ronde;
    g.CompetitieNaam = comp.CompetitieNaam;
    g.Groep = groep;
    g.AantalCycli = comp.AantalCycli;
    g.CompetitiePerCyclus = comp.CompetitiePerCyclus;
    g.HuidigeCyclus = Cyclus(comp, ronde);
    g.SeizoenTekst = SeizoenTekst(sel_.HuidigJaar, sel_.BeginMaand);
    g.Teams = IsTeamCompetitie(comp);
    const TekstTabel* teksten = &o_.kern.teksten;
    const int taal = sel_.HuidigeTaal;
    // Keeps the language of this moment and a pointer to the text table, not the session itself.
    // The list data may be passed on, but must not outlive the table.
    g.Woord = [teksten, taal](tekst::Bericht b) { return teksten->LeesMessageBoxTekst(taal, b); };
    const auto rij = ZoekRondeDatum(db_, sel_.HuidigJaar, groep, ronde);
    g.RondeRijBestaat = rij.has_value();
    if (rij)
        g.RondeDatum = rij->Datum;
    g.RondeOmschrijving = rij && !rij->RondeOmschrijving.isEmpty()
        ? rij->RondeOmschrijving
        : o_.kern.Bericht(tekst::Woorden::Ronde) + QLatin1Char(' ') + QString::number(ronde - EersteRondeVanCyclus(comp, g.HuidigeCyclus) + 1);
    g.CyclusNaam = LeesCyclusnaam(db_, sel_.HuidigJaar, groep, g.HuidigeCyclus);
    for (const AfwReden& r : AlleAfwRedenen(db_, sel_.HuidigJaar, groep))
        g.Redenen[r.RedenNr] = r.Omschrijving;
    // Every participant with his member and person (or team) row, also those who do not play now:
    // stored lines of later rounds may name them.
    const bool teams = g.Teams;
    auto namen = db_.query(
        teams ? QStringLiteral("SELECT g.LidNummer AS Lid, g.LidVolgnummer, '' AS Voornaam, '' AS Voorvoegsel, t.TeamNaam AS Naam "
                               "FROM ") + DeelnemersTabel() + LidJoin(QStringLiteral("g.LidNummer"))
                    + TeamJoin() + QStringLiteral("WHERE g.Jaar = :J AND g.Groep = :G")
              : QStringLiteral("SELECT g.LidNummer AS Lid, g.LidVolgnummer, s.Voornaam, s.Voorvoegsel, s.Naam "
                               "FROM ") + DeelnemersTabel() + LidJoin(QStringLiteral("g.LidNummer")) + PersoonJoin()
                    + QStringLiteral("WHERE g.Jaar = :J AND g.Groep = :G"));
    namen.bind(QStringLiteral("J"), sel_.HuidigJaar).bind(QStringLiteral("G"), groep);
    for (const db::Row& r : namen.all()) {
        const int lid = r.getInt(u"Lid");
        g.Namen[lid] = IndelingsLid{lid, r.getInt(u"LidVolgnummer"), Samen(r.getString(u"Voornaam"), r.getString(u"Voorvoegsel")),
                                 r.getString(u"Naam")};
    }
    return g;
}

QDate IndelingSessie::VolgendeRondeDatum() const
{
    // The round after the last entered one, or that one itself at the end of the season.
    const int volgende = comp_.MaxAantalRonden > 0 && comp_.LaatstIngevoerdeRonde >= comp_.MaxAantalRonden
        ? comp_.LaatstIngevoerdeRonde
        : comp_.LaatstIngevoerdeRonde + 1;
    // A row without a valid date counts as no date, and today's date is given instead.
    if (const auto r = ZoekRondeDatum(db_, sel_.HuidigJaar, sel_.HuidigeGroep, volgende); r && r->Datum.isValid())
        return r->Datum;
    return o_.kern.vandaag;
}

// Gathers the stored lines of the given competitions that are played on one date, a block for each
// round with its own list data. The lines come from the table, so unsaved changes of the pairing
// are not in it; only the date can be an unsaved one.
std::vector<std::pair<LijstGegevens, SchemaBlok>> IndelingSessie::LeesDatumRondes(const std::vector<int>& competities) const
{
    // The date of the round as shown (a new round's proposed or changed date included); a round robin
    // lists from the next round's date.
    const QDate datum = inst_.RondeSchema() ? VolgendeRondeDatum() : datum_.isValid() ? datum_ : o_.kern.vandaag;
    auto q = db_.query(QStringLiteral(
        "SELECT i.*, d.Datum, d.RondeOmschrijving FROM Indeling i JOIN ") + RondeDatumTabel() + QStringLiteral(" ON d.Jaar = i.Jaar AND d.Groep = i.Groep "
        "AND d.Ronde = i.Ronde WHERE i.Jaar = :DefJaar AND d.Datum = :DefDatum ORDER BY i.Groep, i.Ronde, i.WedstrijdType, i.Nr"));
    q.bind(QStringLiteral("DefJaar"), sel_.HuidigJaar).bind(QStringLiteral("DefDatum"), datum);
    std::vector<std::pair<LijstGegevens, SchemaBlok>> rondes;
    int vorigeGroep = -1;
    for (const db::Row& r : q.all()) {
        const int groep = r.getInt(u"Groep");
        const int ronde = r.getInt(u"Ronde");
        if (std::find(competities.begin(), competities.end(), groep) == competities.end())
            continue;
        // The rows are sorted by competition and round, so comparing with the previous row is
        // enough to see where a new block begins. Two competitions can both play round 4 on that
        // date, which is why the round number alone does not do.
        if (rondes.empty() || vorigeGroep != groep || rondes.back().second.ronde != ronde) {
            // Each competition's rows are written with its own participants and reasons.
            TGroepgegRij comp = comp_;
            // The current competition's settings are in comp_ already; another one's are read from
            // the database. The reader gets a copy of the selection, so the session's own stays as
            // it is.
            if (groep != sel_.HuidigeGroep) {
                TCompetitiegeg alle;
                Selectie s = sel_;
                alle.Read(db_, s, groep);
                comp = alle.Gegevens[groep];
            }
            SchemaBlok b;
            b.ronde = ronde;
            b.rondeInCyclus = ronde - EersteRondeVanCyclus(comp, Cyclus(comp, ronde)) + 1;
            b.datum = r.getDate(u"Datum");
            b.RondeOmschrijving = r.getString(u"RondeOmschrijving");
            rondes.emplace_back(LijstgegevensVan(groep, comp, ronde), std::move(b));
            vorigeGroep = groep;
        }
        rondes.back().second.regels.push_back(Regel{r.getInt(u"LidNummerWitSpeler"), r.getInt(u"LidNummerZwartSpeler"),
                                                    r.getInt(u"WedstrijdType"), 0, {}, r.getBool(u"Handmatig")});
    }
    return rondes;
}

// Gives the stored schedule of the current competition from the next round's date onwards, a block
// for each round. Choosing by date means that a round without a date row does not appear, nor does
// an unplayed round dated earlier.
std::vector<SchemaBlok> IndelingSessie::LeesSchemaBlokken() const
{
    const QDate vanaf = VolgendeRondeDatum();
    auto q = db_.query(QStringLiteral(
        "SELECT i.*, d.Datum, d.RondeOmschrijving FROM Indeling i JOIN ") + RondeDatumTabel() + QStringLiteral(" ON d.Jaar = i.Jaar AND d.Groep = i.Groep "
        "AND d.Ronde = i.Ronde WHERE i.Groep = :DefGroep AND i.Jaar = :DefJaar AND d.Datum >= :DefDatum "
        "ORDER BY i.Ronde, i.WedstrijdType, i.Nr"));
    q.bind(QStringLiteral("DefGroep"), sel_.HuidigeGroep).bind(QStringLiteral("DefJaar"), sel_.HuidigJaar).bind(QStringLiteral("DefDatum"), vanaf);
    std::vector<SchemaBlok> blokken;
    for (const db::Row& r : q.all()) {
        const int ronde = r.getInt(u"Ronde");
        // The order by round keeps the lines of a round together, so a different number than that
        // of the last block starts a new one. The date and description are taken from the first
        // row, as they are the same for the whole round.
        if (blokken.empty() || blokken.back().ronde != ronde) {
            SchemaBlok b;
            b.ronde = ronde;
            b.rondeInCyclus = ronde - EersteRondeVanCyclus(comp_, Cyclus(comp_, ronde)) + 1;
            b.datum = r.getDate(u"Datum");
            b.RondeOmschrijving = r.getString(u"RondeOmschrijving");
            blokken.push_back(std::move(b));
        }
        blokken.back().regels.push_back(Regel{r.getInt(u"LidNummerWitSpeler"), r.getInt(u"LidNummerZwartSpeler"),
                                              r.getInt(u"WedstrijdType"), 0, {}, r.getBool(u"Handmatig")});
    }
    return blokken;
}

} // namespace club::pairing
