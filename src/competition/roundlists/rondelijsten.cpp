// The round and absence lists without their windows.
#include "rondelijsten.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/pairing/tabellen/indeling.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "members/tabellen/leden.h"
#include "competition/participants/tabellen/competitieteams.h"
#include "seasons/tabellen/afwreden.h"
#include "app/records/competitiecodes.h"

#include "app/lists/lijstmaten.h"
#include "competition/results/rondeweergave.h"
#include "competition/ronden.h"
#include "platform/db/database.h"
#include "tekst/appcore.h"
#include "tekst/results.h"
#include "tekst/roundlists.h"

#include <algorithm>
#include <map>

namespace club::roundlists {

namespace {

// Joins first name and prefix with one blank, so "Jan" and "de" give "Jan de"; without a prefix no
// blank is left at the end. The surname stays out, because callers keep it in a field of its own.
// The row must come from a query that used NaamVelden.
QString Naam(const db::Row& r)
{
    QString v = r.getString(u"Voornaam");
    if (!r.getString(u"Voorvoegsel").isEmpty())
        v += QLatin1Char(' ') + r.getString(u"Voorvoegsel");
    return v;
}

// The names of the members of a query: a left join on the member and his person or competition team.
QString NaamJoin(bool team, const QString& lid)
{
    // The member join has to come first: the second join refers to its alias l for the team or
    // player number.
    return team ? LidJoin(lid, true) + TeamJoin(QStringLiteral("l.Teamnummer"), true)
                : LidJoin(lid, true) + PersoonJoin(QStringLiteral("l.Spelernummer"), true);
}

// Both variants yield the same three column names, so the reading code needs no second version for
// teams. The aliases s and t belong to the joins of NaamJoin, so both functions must get the same
// `team` value within one query.
QString NaamVelden(bool team)
{
    return team ? QStringLiteral("'' As Voornaam, '' As Voorvoegsel, t.TeamNaam As Naam")
                : QStringLiteral("s.Voornaam, s.Voorvoegsel, s.Naam");
}

// Rows of a list held as texts per output: the plain text and what the HTML page shows.
class Rijen : public listkit::RowSource {
public:
    // One entry per row, with its cells in the order of the list's columns. A row may hold fewer
    // cells than there are columns; cell() then gives an empty text.
    std::vector<QStringList> cellen;
    int schrijfKolom = -1; // a column left empty on paper, to write the result in
    // The member each row's cell in column `linkKolom` links to in HTML (0: none), by `link`.
    std::vector<int> linkLeden;
    // With -1 no column matches, so the list has no links until a builder sets both this and
    // `link`.
    int linkKolom = -1;
    std::function<QString(int)> link;
    QString htmlLink(int row, int column) const override
    {
        // linkLeden may be shorter than cellen, because it is filled only as far as the last row
        // that needed an entry. The size test must therefore come before the index; a row beyond
        // the end counts as a row without link.
        if (column != linkKolom || !link || size_t(row) >= linkLeden.size() || linkLeden[size_t(row)] == 0)
            return {};
        return link(linkLeden[size_t(row)]);
    }
    int rowCount() const override { return int(cellen.size()); }
    QString cell(int row, int column, listkit::Output output) const override
    {
        // Only the printed page gets the empty cell; the other outputs still show the text held in
        // cellen.
        if (output == listkit::Output::Print && column == schrijfKolom)
            return {};
        const QStringList& c = cellen[size_t(row)];
        return column < c.size() ? c[column] : QString();
    }
};

} // namespace

// ---- Round results -------------------------------------------------------------------------------

int VorigeOntmoeting(const std::vector<EerdereRij>& rijenWit, int zwart, int ronde, QString* kleur)
{
    // Scans the whole list and keeps the highest round below `ronde`, so the order of the rows
    // does not matter. With games against `zwart` in rounds 2, 5 and 7, a call for round 7 gives
    // 5. Without an earlier game the result is 0 and `kleur` is left untouched.
    const EerdereRij* beste = nullptr;
    for (const EerdereRij& r : rijenWit)
        if (r.Ronde < ronde && r.Ronde >= 1 && r.WedstrijdType == WedstrijdType::Partij && r.LidnummerTegenstander == zwart
            && (!beste || r.Ronde > beste->Ronde))
            beste = &r;
    if (!beste)
        return 0;
    // The colour is that of the member whose rows were passed, not that of `zwart`.
    if (kleur)
        *kleur = beste->Kleur;
    return beste->Ronde;
}

namespace {

// The games before round `ronde` of members `leden`, by member, in one query (found by the members'
// key) rather than a query per game. The kind's index is kept out (a unary plus): nearly every result is a game,
// and SQLite, which keeps no statistics here, would read every season's games through it.
PartijenPerLid EerderePartijen(const LijstOmgeving& o, int groep, int ronde, const std::vector<int>& leden)
{
    // Each member's games arrive in order of round. A member without earlier games gets no entry
    // in the map, so callers must look up with find. `leden` should hold at least one member;
    // RondeRegelsOrdenen returns before the call when it has none.
    PartijenPerLid perLid;
    db::Query q = o.kern.db.query(QStringLiteral("Select Lidnummer, Ronde, WedstrijdType, LidnummerTegenstander, Kleur From ") + UitslagTabel()
                             + QStringLiteral(" Where Lidnummer In ") + db::inList(leden)
                             + QStringLiteral(" and Groep = :DefGroep and Jaar = :DefJaar and +WedstrijdType = :Partij and Ronde < :DefRonde "
                                            "Order by Lidnummer, Ronde"));
    q.bind(QStringLiteral("DefJaar"), o.kern.sel.HuidigJaar).bind(QStringLiteral("DefGroep"), groep)
        .bind(QStringLiteral("Partij"), int(WedstrijdType::Partij)).bind(QStringLiteral("DefRonde"), ronde);
    while (q.next()) {
        const db::Row r = q.row();
        // The values are given by position, so they must follow the field order of EerdereRij;
        // PartijenVan builds the same record in the same order.
        perLid[r.getInt(u"Lidnummer")].push_back(
            {r.getInt(u"Ronde"), r.getInt(u"WedstrijdType"), r.getInt(u"LidnummerTegenstander"), r.getString(u"Kleur")});
    }
    return perLid;
}

} // namespace

// Builds the same map as EerderePartijen from rows already in memory. It puts no limit on the
// round, so one map can serve a whole range of rounds: VorigeOntmoeting itself passes over the
// rounds that are not earlier.
PartijenPerLid PartijenVan(const std::vector<standings::Uitslag>& rijen)
{
    PartijenPerLid perLid;
    for (const standings::Uitslag& r : rijen)
        if (r.WedstrijdType == WedstrijdType::Partij)
            perLid[r.Lidnummer].push_back({r.Ronde, r.WedstrijdType, r.LidnummerTegenstander, r.Kleur});
    return perLid;
}

namespace {

// A round's lines as the round results list shows them: only a team competition's teams, the rows
// with an opponent first, each game marked with its latest earlier meeting.
void RondeRegelsOrdenen(const LijstOmgeving& o, int groep, int ronde, const PartijenPerLid* partijen, std::vector<UitslagRegel>& regels);

} // namespace

// With `partijen` null the earlier games are read from the database for this round. A caller that
// already holds them passes the map and saves that query.
std::vector<UitslagRegel> LeesRondeUitslagen(const LijstOmgeving& o, int groep, int ronde, const PartijenPerLid* partijen)
{
    std::vector<UitslagRegel> regels = LeesUitslagen(o, groep, ronde);
    RondeRegelsOrdenen(o, groep, ronde, partijen, regels);
    return regels;
}

// Gives the lines of rounds `van` to `tot` from rows in memory. `partijen` must also cover the
// rounds before `van`, since an earlier meeting may lie outside the range: for rounds 6 to 8 a
// game of round 2 can still be the latest meeting.
std::map<int, std::vector<UitslagRegel>> RondenUitslagen(const LijstOmgeving& o, int groep, int van, int tot,
                                                         const RondeLijnInvoer& lijnen, const PartijenPerLid& partijen)
{
    std::vector<RondeRij> rijen;
    for (size_t i = 0; i < lijnen.rijen.size(); ++i) {
        // The loop runs on an index because nummers lies parallel to rijen: entry i of both
        // belongs to the same stored row. Where nummers is shorter, the line number becomes 0.
        const standings::Uitslag& u = lijnen.rijen[i];
        // A row counts only when its member is a known participant whose member row was found; the
        // others are dropped, as are the rows outside the range of rounds.
        const auto d = lijnen.deelnemers.find(u.Lidnummer);
        if (u.Ronde < van || u.Ronde > tot || d == lijnen.deelnemers.end() || !d->second.HeeftLidRij)
            continue;
        rijen.push_back({u.Lidnummer, u.Ronde, u.LidnummerTegenstander, u.WedstrijdType, u.Score,
                         i < lijnen.nummers.size() ? lijnen.nummers[i] : 0, u.RatingTegenstander, u.Kleur, u.GeenUitslag,
                         u.Afgebroken, u.BordPunten});
    }
    std::map<int, std::vector<UitslagRegel>> uit = UitslagenVanRijen(o, groep, std::move(rijen));
    // The rows are sorted and marked per round, because an earlier meeting is relative to the
    // round of the line itself.
    for (auto& [ronde, regels] : uit)
        RondeRegelsOrdenen(o, groep, ronde, &partijen, regels);
    return uit;
}

namespace {

// Works in three steps on the list itself: drop, partition, mark. The marking comes last, so no
// earlier game is looked up for a line that has been dropped.
void RondeRegelsOrdenen(const LijstOmgeving& o, int groep, int ronde, const PartijenPerLid* partijen, std::vector<UitslagRegel>& regels)
{
    // A team competition lists its teams' rows only, not those of the teams' players.
    if (IsTeamCompetitie(o.competities.Gegevens[groep]))
        std::erase_if(regels, [](const UitslagRegel& r) {
            // In an external game the member may stand on either side, so his number comes from
            // ExternLid(). For the other kinds the white player decides.
            return !IsTeamNummer(r.Wedstrijd == WedstrijdType::Extern ? r.ExternLid() : r.Witspeler);
        });
    // The rows with an opponent first: games, external games with an opponent code, default results;
    // then those without: external games without an opponent, the absences. Each part keeps its
    // order by kind and number.
    std::stable_partition(regels.begin(), regels.end(), [](const UitslagRegel& r) {
        // For an external game the opponent is the side that is not the member. If white is a
        // member number, black is tested; otherwise white holds the opponent code. A member with 0
        // on the other side thus goes to the second part.
        if (r.Wedstrijd == WedstrijdType::Extern)
            return (IsLidnummer(r.Witspeler) ? r.ZwartSpeler : r.Witspeler) != 0;
        return r.ZwartSpeler != 0;
    });
    // Tells which lines can have an earlier meeting: two sides, not external, and white a real
    // member. The early return, the list of members to read and the marking share this one test,
    // so a line that gets marked has also had its games read.
    const auto heeftVorige = [](const UitslagRegel& r) {
        return r.Wedstrijd != WedstrijdType::Extern && r.HeeftZwart() && IsLidnummer(r.Witspeler);
    };
    if (std::none_of(regels.begin(), regels.end(), heeftVorige))
        return;
    // Only games count as meetings (VorigeOntmoeting): the other rows are not read.
    std::vector<int> witten;
    // Only the white players are collected. VorigeOntmoeting searches white's rows for black as
    // the opponent, so black's own rows are not needed.
    for (const UitslagRegel& r : regels)
        if (heeftVorige(r))
            witten.push_back(r.Witspeler);
    // Either the caller's map is used and this one stays empty, or the games are read here.
    // `eerder` refers to one of the two, so `gelezen` must live as long as that reference.
    const PartijenPerLid gelezen = partijen ? PartijenPerLid{} : EerderePartijen(o, groep, ronde, witten);
    const PartijenPerLid& eerder = partijen ? *partijen : gelezen;
    // Stands in for a white player without an entry in the map, which is const and cannot make one
    // on lookup. The search in it gives 0, the value for no earlier meeting.
    const std::vector<EerdereRij> geen;
    for (UitslagRegel& r : regels)
        if (heeftVorige(r)) {
            const auto it = eerder.find(r.Witspeler);
            r.VorigeRonde = VorigeOntmoeting(it == eerder.end() ? geen : it->second, r.ZwartSpeler, ronde, &r.Vorigekleur);
        }
}

} // namespace

QStringList EerdereOntmoetingen(const LijstOmgeving& o, RondeWeergave& w, const UitslagRegel& regel, int groep, int ronde)
{
    // Expects a line that RondeRegelsOrdenen has marked: VorigeRonde of 0 or less ends the work
    // before any query is made. Otherwise there is one text per earlier game, in order of round.
    QStringList lijnen;
    if (regel.VorigeRonde <= 0)
        return lijnen;
    db::Query q = o.kern.db.query(QStringLiteral("Select * From ") + UitslagTabel() + QStringLiteral(" Where Jaar = :DefJaar and Groep = :DefGroep and Lidnummer = :DefLid "
                                            "and LidnummerTegenstander = :DefTegen and WedstrijdType = :Partij and Ronde < :DefRonde Order by Ronde"));
    q.bind(QStringLiteral("DefJaar"), o.kern.sel.HuidigJaar).bind(QStringLiteral("DefGroep"), groep)
        .bind(QStringLiteral("Partij"), int(WedstrijdType::Partij))
        .bind(QStringLiteral("DefLid"), regel.Witspeler).bind(QStringLiteral("DefTegen"), regel.ZwartSpeler)
        .bind(QStringLiteral("DefRonde"), ronde);
    // The rows read are those of the player who has white in the current game. In each earlier
    // game he may have had either colour, so the sides are worked out anew per row.
    for (const db::Row& r : q.all()) {
        // Anything but "Z" counts as white, so a row without a colour is shown with this player on
        // the white side.
        const bool wit = r.getString(u"Kleur") != QLatin1String("Z");
        UitslagRegel u;
        u.Wedstrijd = int(WedstrijdType::Partij);
        u.Witspeler = wit ? regel.Witspeler : regel.ZwartSpeler;
        u.ZwartSpeler = wit ? regel.ZwartSpeler : regel.Witspeler;
        // The stored score is the member's own, with 2 for a win and 1 for a draw, whereas the
        // line needs white's. A member who won with black has 2, which becomes 2 - 2 = 0: a loss
        // for white.
        const int s = wit ? r.getInt(u"Score") : 2 - r.getInt(u"Score");
        const double b = r.getDouble(u"BordPunten");
        // Board points are turned round in the same way, against the number of boards: with 8
        // boards, 5.5 for the black side leaves 2.5 for white.
        u.Bordpunten = wit ? b : AantalBorden(o.competities.Gegevens[groep]) - b;
        // The missing result is tested before the adjournment, so a row with both marks is shown
        // as having no result and its score is not used.
        if (r.getBool(u"GeenUitslag"))
            u.uitslag = Uitslag::Geen;
        else if (r.getBool(u"Afgebroken"))
            u.uitslag = s == 2 ? Uitslag::WinstAfgebroken : s == 1 ? Uitslag::RemiseAfgebroken : Uitslag::VerliesAfgebroken;
        else
            u.uitslag = s == 2 ? Uitslag::Winst : s == 1 ? Uitslag::Remise : Uitslag::Verlies;
        // Gives for example the word for round, ": 3", three blanks, "white - black", three blanks
        // and the result. The fields of `u` must be complete here, as UitslagTekst takes the
        // result from them.
        lijnen << o.kern.Bericht(tekst::Woorden::Ronde) + QStringLiteral(": ") + QString::number(r.getInt(u"Ronde")) + QStringLiteral("   ")
                      + w.VolleNaam(u.Witspeler) + QStringLiteral(" - ") + w.VolleNaam(u.ZwartSpeler) + QStringLiteral("   ")
                      + w.UitslagTekst(u);
    }
    return lijnen;
}

// ---- Absences ------------------------------------------------------------------------------------

bool HeeftEigenRedenen(const LijstOmgeving& o, int groep)
{
    // The range is tested before Gegevens is indexed. Beunder competitions answer false without a
    // look at the table of reasons.
    if (!o.competities.Gegevens.inRange(groep) || groep < 1 || o.competities.Gegevens[groep].PuntenSysteem == PuntenSysteem::Beunder)
        return false;
    // Reasons numbered TeamBordRedenBasis or higher do not count as own reasons, so a competition
    // that has only those still answers false.
    const std::vector<AfwReden> redenen = AlleAfwRedenen(o.kern.db, o.kern.sel.HuidigJaar, groep);
    return std::any_of(redenen.begin(), redenen.end(), [](const AfwReden& r) { return r.RedenNr < TeamBordRedenBasis; });
}

std::vector<AfwezigRij> LeesAfwezigen(const LijstOmgeving& o, const AfwezigVraag& v)
{
    // An unknown competition gives an empty list. Otherwise the rows of last season come first, if
    // asked for, followed by those of the asked rounds in order of round and name.
    std::vector<AfwezigRij> rijen;
    if (!o.competities.Gegevens.inRange(v.Groep) || v.Groep < 1)
        return rijen;
    const TGroepgegRij& c = o.competities.Gegevens[v.Groep];
    const bool team = IsTeamCompetitie(c);
    // Except for the own reasons, this number is compared directly with the stored WedstrijdType
    // and also picks the word shown. The values of Afwezigheid must therefore stay equal to those
    // kinds.
    const int soort = int(v.soort);
    // The reasons are read once and looked up per row. They belong to v.Jaar, the season asked
    // for, which need not be the season selected in the context.
    std::map<int, QString> redenen;
    {
        for (const AfwReden& r : AlleAfwRedenen(o.kern.db, v.Jaar, v.Groep))
            redenen[r.RedenNr] = r.Omschrijving.trimmed();
    }
    // Turns a stored row into the text of its reason. An external row shows its own description
    // only when ExtKeizer is 1 and the opponent code is that of a team board; otherwise, or when
    // the reason is not found, the general word for external is used.
    auto reden = [&](int type, int tegen) -> QString {
        switch (v.soort) {
        case Afwezigheid::Extern:
            if (c.ExtKeizer == 1 && IsTeamBordTegenstander(tegen)) {
                const auto it = redenen.find(RedenNrVanTegenstander(tegen));
                return it == redenen.end() ? o.kern.Bericht(tekst::Woorden::Extern) : it->second;
            }
            return o.kern.Bericht(tekst::Woorden::Extern);
        case Afwezigheid::EigenRedenen: {
            // For an own reason the stored kind itself carries the reason number. A number without
            // a row in the table gives the word for an unknown reason, so the absence still shows
            // up in the list.
            const auto it = redenen.find(RedenNrVanCode(type));
            return it == redenen.end() ? o.kern.Bericht(tekst::Woorden::OnbekendeReden) : it->second;
        }
        default: return o.kern.Bericht(AfwezigheidsWoord(soort));
        }
    };
    // Binds, runs and appends, so the order of the calls is the order of the result. `vorig` marks
    // the query on participants, which has no round parameters; those are bound only for the query
    // on round rows.
    auto voeg = [&](db::Query q, bool vorig) {
        q.bind(QStringLiteral("DefJaar"), v.Jaar).bind(QStringLiteral("DefGroep"), v.Groep);
        if (!vorig)
            q.bind(QStringLiteral("DefStartRonde"), v.StartRonde).bind(QStringLiteral("DefEindRonde"), v.EindRonde);
        for (const db::Row& r : q.all()) {
            AfwezigRij a;
            // Round 0 stands for last season; AfwezigenLijst writes it as three blanks.
            a.Ronde = vorig ? 0 : r.getInt(u"Ronde");
            a.Lidnummer = r.getInt(u"Lidnummer");
            a.Voornaam = team ? QString() : Naam(r);
            a.Naam = r.getString(u"Naam");
            // The query for last season does not select the kind and the opponent, so they are
            // read only in the other case.
            a.Reden = vorig ? o.kern.Bericht(tekst::Woorden::Oneven) : reden(r.getInt(u"WedstrijdType"), r.getInt(u"LidnummerTegenstander"));
            rijen.push_back(a);
        }
    };
    // In a team competition the rows of the teams' players are left out: only numbers above
    // LaatsteToernooiNummer are kept. The filter uses the alias r, which both queries below give
    // to their main table.
    const QString teamFilter = team ? QStringLiteral(" and r.Lidnummer > %1 ").arg(LaatsteToernooiNummer) : QString();
    if (v.soort == Afwezigheid::Oneven && v.inclVorigSeizoen && c.OnevenVorigSeizoenMeetellen)
        voeg(o.kern.db.query(QStringLiteral("Select r.LidNummer As Lidnummer, ") + NaamVelden(team) + QStringLiteral(" From ") + DeelnemersTabel(QStringLiteral("r")) + NaamJoin(team, QStringLiteral("r.Lidnummer"))
                        + QStringLiteral("Where r.Jaar = :DefJaar and r.Groep = :DefGroep and r.AantalOnevenVorigSeizoen > 0") + teamFilter
                        + QStringLiteral(" Order by ") + OpNaam(QString()) + QStringLiteral(", r.Lidnummer")),
             true);
    // The own reasons fill a whole range of kinds above EigenRedenBasis, one per reason; each
    // other sort of absence is a single kind.
    const QString kind = v.soort == Afwezigheid::EigenRedenen ? QStringLiteral("r.WedstrijdType > %1").arg(EigenRedenBasis) : QStringLiteral("r.WedstrijdType = %1").arg(soort);
    voeg(o.kern.db.query(QStringLiteral("Select r.Ronde, r.Lidnummer, r.WedstrijdType, r.LidnummerTegenstander, ") + NaamVelden(team)
                    + QStringLiteral(" From ") + UitslagTabel() + NaamJoin(team, QStringLiteral("r.Lidnummer")) + QStringLiteral("Where ") + kind
                    + QStringLiteral(" and r.Jaar = :DefJaar and r.Groep = :DefGroep and r.Ronde >= :DefStartRonde and r.Ronde <= :DefEindRonde")
                    + teamFilter + QStringLiteral(" Order by r.Ronde, ") + OpNaam(QString()) + QStringLiteral(", r.Lidnummer")),
         false);
    return rijen;
}

listkit::ListDescription AfwezigenLijst(const std::vector<AfwezigRij>& rijen, const LijstKop& kop)
{
    auto bron = std::make_shared<Rijen>();
    // Rounds are numbered from the first round of the list: with StartRonde 11, round 13 is shown
    // as 3. Names are cut to the widths in `kop`, which the column widths below also start from.
    for (const AfwezigRij& r : rijen)
        bron->cellen.push_back({r.Ronde == 0 ? QStringLiteral("   ") : QString::number(r.Ronde - kop.StartRonde + 1).rightJustified(3),
                                r.Voornaam.left(kop.BreedteVoornaam), r.Naam.left(kop.team ? kop.BreedteSpelersnaam : kop.BreedteNaam),
                                r.Reden});
    listkit::ListDescription d;
    // Four headings are indexed below, so a shorter list is replaced as a whole by the default
    // words.
    const QStringList k = kop.koppen.size() >= 4 ? kop.koppen : QStringList{"Ronde", "Voornaam", "Naam", "Reden"};
    // The name columns at least as wide as their headings.
    // The name columns at least as wide as their headings, and a blank apart.
    const int voornaam = kop.team ? 0 : std::max<int>(kop.BreedteVoornaam, int(k[1].size())) + 1;
    const int naam = std::max<int>(kop.team ? kop.BreedteSpelersnaam : kop.BreedteNaam, int(k[2].size())) + 1;
    // For teams the first-name column gets width 0 rather than being dropped; that keeps the four
    // cells of a row under their own columns.
    d.columns = {{k[0], 6}, {k[1], voornaam}, {k[2], naam}, {k[3], 25}};
    d.rows = bron;
    d.title = kop.titel;
    d.subtitle = kop.subtitel;
    // The text output has a single heading line, so title and subtitle are joined with a blank,
    // which is left out when there is no subtitle.
    d.textHeading = {kop.subtitel.isEmpty() ? kop.titel : kop.titel + QLatin1Char(' ') + kop.subtitel};
    d.textEmptyLineAfterColumnHeadings = true;
    d.print.kind = listkit::PrintKind::Person;
    d.print.headingFactor = 2;
    d.labels = kop.labels;
    d.baseFileName = kop.basisnaam;
    return d;
}

// ---- Adjourned games and games without result ------------------------------------------------------

std::vector<PartijRij> LeesPartijen(const LijstOmgeving& o, PartijSoort soort, int groep, int StartRonde, int EindRonde)
{
    // Group 0 means the competitions 1 to AantalGroepen one after another, and then StartRonde and
    // EindRonde are not used. For a single group only the rounds from StartRonde to EindRonde are
    // read.
    std::vector<PartijRij> rijen;
    const int n = o.jaar.AantalGroepen;
    const int eerste = groep == 0 ? 1 : groep, laatste = groep == 0 ? n : groep;
    for (int g = eerste; g <= laatste; ++g) {
        if (!o.competities.Gegevens.inRange(g) || g < 1)
            continue;
        const TGroepgegRij& c = o.competities.Gegevens[g];
        // The result texts and names follow each competition's own rules.
        LijstOmgeving competitie = o;
        // The group is set in a copy, so the caller's selection stays as it was. It must be set
        // before the result texts are made, because they are determined from this context.
        competitie.kern.sel.HuidigeGroep = g;
        const UitslagTeksten teksten = BepaalUitslagTekst(competitie);
        RondeWeergave w(competitie, g, teksten, {});
        // A game that is marked both adjourned and without result appears only in the list of
        // games without result. Coalesce makes an empty GeenUitslag count as 0; without it such a
        // row would fail the comparison and drop out.
        const QString filter = soort == PartijSoort::Afgebroken ? QStringLiteral("Afgebroken <> 0 and Coalesce(GeenUitslag, 0) = 0")
                                                                : QStringLiteral("GeenUitslag <> 0");
        // Games and default results are taken from the row with white, so that a pairing with a
        // row for each player is listed once. External games are taken whatever their colour,
        // since the member may have had black.
        db::Query q = o.kern.db.query(QStringLiteral("Select * From ") + UitslagTabel() + QStringLiteral(" Where Jaar = :DefJaar and Groep = :DefGroep and ") + filter
                                 + QStringLiteral(" and ((Kleur = 'W' and WedstrijdType in (%1, %2, %3)) or WedstrijdType = %4)")
                                       .arg(int(WedstrijdType::Partij))
                                       .arg(int(WedstrijdType::ReglementairGewonnen))
                                       .arg(int(WedstrijdType::ReglementairVerloren))
                                       .arg(int(WedstrijdType::Extern))
                                 + (IsTeamCompetitie(c) ? QStringLiteral(" and Lidnummer > %1").arg(LaatsteToernooiNummer) : QString())
                                 + (groep == 0 ? QString() : QStringLiteral(" and Ronde >= :DefStart and Ronde <= :DefEind"))
                                 + QStringLiteral(" Order by Ronde, Nr, Lidnummer"));
        // The parameters must match the text of the query: the round limits exist in it only for a
        // single group, hence the same test on `groep` here.
        q.bind(QStringLiteral("DefJaar"), o.kern.sel.HuidigJaar).bind(QStringLiteral("DefGroep"), g);
        if (groep != 0)
            q.bind(QStringLiteral("DefStart"), StartRonde).bind(QStringLiteral("DefEind"), EindRonde);
        for (const db::Row& r : q.all()) {
            const int lid = r.getInt(u"Lidnummer"), tegen = r.getInt(u"LidnummerTegenstander"), T = r.getInt(u"WedstrijdType");
            // The row belongs to `lid`; this decides whether his name goes to the white or the
            // black side. As in EerdereOntmoetingen, anything but "Z" counts as white.
            const bool wit = r.getString(u"Kleur") != QLatin1String("Z");
            PartijRij pr;
            pr.Groep = g;
            pr.Ronde = r.getInt(u"Ronde");
            // A competition without a name is shown as the word for competition followed by its
            // number.
            pr.Competitie = c.CompetitieNaam.isEmpty() ? o.kern.Bericht(tekst::Woorden::Competitie) + QLatin1Char(' ') + QString::number(g) : c.CompetitieNaam;
            const QString eigen = w.VolleNaam(lid);
            // The opponent of an external game is a code and not a member, so its text comes from
            // RedenTekst instead of a lookup of a name.
            const QString ander = T == WedstrijdType::Extern ? w.RedenTekst(int(WedstrijdType::Extern), tegen) : w.VolleNaam(tegen);
            pr.Wit = wit ? eigen : ander;
            pr.Zwart = wit ? ander : eigen;
            if (soort == PartijSoort::GeenUitslag) {
                pr.Uitslag = o.kern.Bericht(tekst::Woorden::GeenUitslag);
            } else {
                const int s = wit ? r.getInt(u"Score") : 2 - r.getInt(u"Score");
                pr.Uitslag = s == 2 ? teksten.TekstWinstAfgebroken : s == 1 ? teksten.TekstRemiseAfgebroken
                           : s == 0 ? teksten.TekstVerliesAfgebroken : QStringLiteral("???");
            }
            rijen.push_back(pr);
        }
    }
    return rijen;
}

listkit::ListDescription PartijenLijst(const std::vector<PartijRij>& rijen, const LijstKop& kop, bool alle)
{
    // With `alle` a row has five cells, the competition being the second; otherwise it has four.
    // The headings and the column left empty on paper follow the same switch, so a change to the
    // cells has to be made in all three places.
    auto bron = std::make_shared<Rijen>();
    // Both name columns get the width of the longest name, at least 9 and at most twice
    // BreedteSpelersnaam. With a longest name of 31 and BreedteSpelersnaam 14 the width is 28, to
    // which the columns add a blank.
    int breedte = 9;
    for (const PartijRij& r : rijen)
        breedte = std::max<int>({breedte, int(r.Wit.size()), int(r.Zwart.size())});
    breedte = std::min(breedte, 2 * kop.BreedteSpelersnaam);
    for (const PartijRij& r : rijen) {
        // Over all competitions there is no common first round, so the stored round number is
        // shown. For one competition it is counted from StartRonde.
        QStringList c{QString::number(alle ? r.Ronde : r.Ronde - kop.StartRonde + 1).rightJustified(3)};
        if (alle)
            c << r.Competitie;
        c << r.Wit << r.Zwart << r.Uitslag;
        bron->cellen.push_back(c);
    }
    // On paper the result column stays empty for the result to be written in.
    bron->schrijfKolom = alle ? 4 : 3;
    // Five headings are required even for a single competition: k[1] is then passed over, and the
    // positions of the others stay the same.
    const QStringList k = kop.koppen.size() >= 5 ? kop.koppen : QStringList{"Ronde", "Competitie", "Witspeler", "Zwartspeler", "Uitslag"};
    listkit::ListDescription d;
    d.columns.push_back({k[0], 6});
    if (alle)
        d.columns.push_back({k[1], 20});
    d.columns.push_back({k[2], breedte + 1});
    d.columns.push_back({k[3], breedte + 1});
    d.columns.push_back({k[4], 14});
    d.rows = bron;
    d.title = kop.titel;
    d.subtitle = kop.subtitel;
    d.textHeading = {kop.subtitel.isEmpty() ? kop.titel : kop.titel + QLatin1Char(' ') + kop.subtitel};
    d.textEmptyLineAfterColumnHeadings = true;
    d.print.kind = listkit::PrintKind::Person;
    d.labels = kop.labels;
    d.baseFileName = kop.basisnaam;
    return d;
}

// ---- The player's round pop-up -------------------------------------------------------------------

PopupBeeld LeesPopup(const LijstOmgeving& o, int lid, int schermBreedte)
{
    // `gevonden` is set only once the group is valid and the member exists. Until then the result
    // is returned with its default values.
    PopupBeeld b;
    const Selectie& sel = o.kern.sel;
    const int groep = sel.HuidigeGroep;
    if (groep < 1 || groep > o.jaar.AantalGroepen || !o.competities.Gegevens.inRange(groep) || !LidBestaat(o.kern.db, lid))
        return b;
    b.gevonden = true;
    const TGroepgegRij& c = o.competities.Gegevens[groep];
    const NaamBreedtes breedtes = BepaalNaamlengte(o, groep, AlleSpelers, schermBreedte);
    // Kept modifiable, because the widths and the choice of ratings are filled in after loading
    // and before the lines are built from it.
    RondeLijnInvoer in = LaadRondeLijnen(o, groep);
    in.BreedteVoornaam = breedtes.BreedteVoornaam;
    if (o.jaar.RatingExtern)
        for (const standings::Uitslag& u : in.rijen)
            b.ratingExtern = b.ratingExtern || u.WedstrijdType <= int(WedstrijdType::Afgezegd);
    // The external ratings are shown when the season's setting is on and at least one row of the
    // competition, of whichever member, has a kind up to Afgezegd. This must be known before `in`
    // is moved into the lines.
    in.RatingTgstTonen = b.ratingExtern;
    // From here on `in` has been moved from and must not be read again; PopupRegels gets at the
    // data through Invoer().
    const RondeLijnen s(std::move(in));
    PopupRondes r;
    r.StartRonde = std::max(1, sel.StartRonde);
    // A knockout competition begins at its own first round. StartRonde stays separate, as the
    // round numbers shown are still counted from it.
    r.EersteRonde = IsKnockout(c) ? c.StartrondeKnockoutComp : r.StartRonde;
    r.HuidigeRonde = sel.HuidigeRonde;
    namespace w = tekst::Woorden;
    // Filled by position: the order of the words must be that of the fields of PopupWoorden, or
    // labels would end up on the wrong lines.
    const PopupWoorden woorden{o.kern.Bericht(w::Startpunten), o.kern.Bericht(w::CyclusLijst), o.kern.Bericht(w::Barrierepunten),
                               o.kern.Bericht(w::Startwaarde), o.kern.Bericht(w::PuntenVorigeWaarde), o.kern.Bericht(w::Totaal)};
    b.regels = PopupRegels(s, lid, r, woorden);
    b.naam = s.VolleNaam(lid);
    return b;
}

std::vector<PopupRegel> PopupRegels(const RondeLijnen& s, int lid, const PopupRondes& r, const PopupWoorden& w)
{
    // The total is built up in the order of the lines: start points, the rounds, barrier points
    // and, for Keizer, the start value or last season's points. Each amount is added where its
    // line is made, so the lines shown explain the total.
    const RondeLijnInvoer& in = s.Invoer();
    const TGroepgegRij& c = in.c;
    std::vector<PopupRegel> regels;
    auto vast = [&](double v, int cijfers) { return FloatToStrF(v, FloatFormat::Fixed, 5, cijfers, in.fmt); };
    // Makes a line that is not a round, with twelve cells like a round line: the label stands in
    // the opponent's cell (3) and the amount in the points cell (6).
    auto extra = [&](const QString& label, const QString& punten) {
        PopupRegel e;
        e.extra = true;
        e.cellen = QStringList{QString(), QString(), QString(), label, QString(), QString(), punten, QString(), QString(), QString(), QString(), QString()};
        regels.push_back(e);
    };
    const auto dIt = in.deelnemers.find(lid);
    // Null when the member is not among the participants; the lines that need his start values are
    // then left out.
    const LijnDeelnemer* d = dIt == in.deelnemers.end() ? nullptr : &dIt->second;

    // Swiss start points count only for someone who joined after the first round and no later than
    // the round after the current one. With EersteRonde 1 and HuidigeRonde 5, joining in rounds 2
    // to 6 counts and joining in round 1 or 7 does not. Keizer start points have no such limit.
    double start = 0;
    if (d) {
        if (c.PuntenSysteem == PuntenSysteem::Zwitsers && d->RondeVanStartpunten <= r.HuidigeRonde + 1 && d->RondeVanStartpunten > r.EersteRonde)
            start = d->BeginPunten;
        else if (c.PuntenSysteem == PuntenSysteem::Keizer)
            start = d->BeginpuntenKeizer;
    }
    double totaal = start, wp = 0, sb = 0;
    if (start != 0)
        extra(w.startpunten, vast(start, in.CijfersPunten));

    auto regel = [&](int slot, bool tellen) {
        // A slot without a line adds nothing, not even the heading of a cycle, because this test
        // comes first.
        const std::optional<RondeRegel> l = s.Regel(slot, lid);
        if (!l)
            return;
        const int ronde = s.RondeVanSlot(slot);
        if (c.AantalCycli > 1 && !c.CompetitiePerCyclus && EersteRondeVanCyclus(c, Cyclus(c, ronde)) == ronde)
            extra(w.cyclus + QLatin1Char(' ') + QString::number(Cyclus(c, ronde)), QString());
        PopupRegel p;
        // The twelve cells must keep this order: extra() and the total line write to fixed
        // positions in it. The round is counted from StartRonde, and a sequence number below 1
        // leaves its cell empty.
        p.cellen = QStringList{QString::number(ronde - r.StartRonde + 1).rightJustified(5), l->RondeDatum,
                               l->VolgNr >= 1 ? QString::number(l->VolgNr).rightJustified(5) : QString(),
                               l->Tegenstander, l->Kleur, l->Score, l->Punten, l->BordPtn, l->WP, l->SB, l->Rating, l->RatingTgst};
        regels.push_back(p);
        // The sums use the numbers of the line and not its texts, so rounding for display does not
        // build up in the total.
        if (tellen) {
            totaal += l->Pntn;
            wp += l->WPWaarde;
            sb += l->SBWaarde;
        }
    };
    // Runs over slots, since a round may have two. Rounds 1 to 5 are slots 1 to 10 with two lines
    // per round, and slots 1 to 5 otherwise.
    for (int slot = s.EersteSlot(std::max(1, r.EersteRonde)); slot <= s.LaatsteSlot(r.HuidigeRonde); ++slot)
        regel(slot, true);
    // The round paired after the last entered one: shown, not counted.
    if (c.LaatstIngedeeldeRonde > c.LaatstIngevoerdeRonde && c.LaatstIngedeeldeRonde <= r.HuidigeRonde
        && c.LaatstIngevoerdeRonde + 1 > r.HuidigeRonde)
        regel(s.EersteSlot(c.LaatstIngevoerdeRonde + 1), false);

    if (d && ((c.PuntenSysteem == PuntenSysteem::Zwitsers && c.BarrierePunten != 0)
              || (c.PuntenSysteem == PuntenSysteem::Alkmaar && (c.RatingWaardeBarrierePunten != 0 || c.ExtraBarrierePunten != 0)))) {
        // The settings of the competition decide whether this line appears; the amount is the
        // member's own and may be 0.
        const double b = c.PuntenSysteem == PuntenSysteem::Zwitsers ? d->BarrierePunten : d->RatingWaardeBarrierePunten;
        extra(w.barrierepunten, vast(b, in.CijfersPunten));
        totaal += b;
    }
    if (d && c.PuntenSysteem == PuntenSysteem::Keizer) {
        if (c.StartpuntenMeetellen) {
            // The number of rounds so far, both ends included: from round 1 to round 4 gives 4.
            const int n = r.HuidigeRonde - r.EersteRonde + 1;
            const double basis = d->StartWaarde * c.FactorStartwrdMeetellen;
            // The start value is written off evenly over AantalRondenAfbStartptn rounds. With a
            // basis of 60 over 10 rounds, after 4 rounds 60 * 6 / 10 = 36 is left, and from round
            // 10 on it is 0. A setting below 1 means no writing off, so the full 60 stays.
            const double v = c.AantalRondenAfbStartptn < 1 ? basis
                : n < c.AantalRondenAfbStartptn ? basis * (c.AantalRondenAfbStartptn - n) / c.AantalRondenAfbStartptn : 0.0;
            extra(w.startwaarde, vast(v, in.CijfersPunten));
            totaal += v;
        } else if (c.VorigeWaardePuntenMeetellen) {
            const auto st = in.stand.find(lid);
            // Reached only when the start value does not count, so the two are never added
            // together. A member without a standings row gets 0.
            const double v = st == in.stand.end() ? 0 : st->second.VorigeWaardePunten;
            extra(w.vorigeWaarde, vast(v, in.CijfersPunten));
            totaal += v;
        }
    }
    const auto st = in.stand.find(lid);
    // Board points come from the standings row and are not summed from the lines above.
    const double bp = (st == in.stand.end() ? 0 : st->second.BordPunten) * (in.Dammen ? 2 : 1);
    extra(w.totaal, vast(totaal, in.CijfersPunten));
    // Refers to the total line that was just added. Nothing may be appended to `regels` while `t`
    // is in use, since growth of the vector could move its elements.
    PopupRegel& t = regels.back();
    // Halves need one decimal more than the points: 3.5 with CijfersPunten 0 is written with one
    // decimal. In draughts the doubling has already made it 7, so the extra decimal is not needed.
    t.cellen[7] = vast(bp, in.Dammen ? in.CijfersPunten : in.CijfersPunten + 1);
    t.cellen[8] = FloatToStrF(wp, FloatFormat::Fixed, 6, in.CijfersWP, in.fmt);
    t.cellen[9] = FloatToStrF(sb, FloatFormat::Fixed, 6, in.CijfersSB, in.fmt);
    return regels;
}

// ---- The round overview per member --------------------------------------------------------------

std::vector<OverzichtLid> LeesOverzichtLeden(const LijstOmgeving& o, int groep, bool team)
{
    std::vector<OverzichtLid> leden;
    if (!o.competities.Gegevens.inRange(groep) || groep < 1)
        return leden;
    // Whether a participant has a row at all: the first row found answers it.
    db::Query q = o.kern.db.query(QStringLiteral("Select i.LidNummer, i.Speelt, i.LidVolgnummer, ") + NaamVelden(team)
                             + QStringLiteral(", Exists (Select 1 From ") + UitslagTabel()
                             + QStringLiteral(" Where r.Lidnummer = i.LidNummer and r.Groep = i.Groep "
                                              "and r.Jaar = i.Jaar) As Rijen From ") + DeelnemersTabel(QStringLiteral("i"))
                             + NaamJoin(team, QStringLiteral("i.LidNummer"))
                             + QStringLiteral("Where i.Jaar = :DefJaar and i.Groep = :DefGroep")
                             + (team ? QStringLiteral(" and i.LidNummer > %1").arg(LaatsteToernooiNummer) : QString())
                             + QStringLiteral(" Order by ") + OpNaam(QString()) + QStringLiteral(", i.LidNummer"));
    q.bind(QStringLiteral("DefJaar"), o.kern.sel.HuidigJaar).bind(QStringLiteral("DefGroep"), groep);
    for (const db::Row& r : q.all()) {
        // Someone who no longer plays is still listed as long as he has round rows, so his earlier
        // results stay visible. Only those without either are passed over.
        if (!r.getBool(u"Speelt") && r.getInt(u"Rijen") == 0)
            continue;
        leden.push_back({r.getInt(u"LidNummer"), r.getInt(u"LidVolgnummer"), team ? QString() : Naam(r), r.getString(u"Naam")});
    }
    return leden;
}

OverzichtBlok OverzichtRegels(const RondeLijnen& s, int lid, int StartRonde, int EindRonde, const QString& cyclusWoord)
{
    const TGroepgegRij& c = s.Invoer().c;
    // Collects the lines together with their sums, which OverzichtLijst uses for the total. A line
    // has ten cells here: the sequence number and the board points of the pop-up are absent.
    OverzichtBlok b;
    auto regel = [&](int slot) {
        const std::optional<RondeRegel> l = s.Regel(slot, lid);
        if (!l)
            return;
        const int ronde = s.RondeVanSlot(slot);
        // A heading comes before the first round of a cycle, unless each cycle is a competition of
        // its own. The test on the first slot keeps a round with two lines from getting the
        // heading twice.
        if (c.AantalCycli > 1 && !c.CompetitiePerCyclus && EersteRondeVanCyclus(c, Cyclus(c, ronde)) == ronde
            && slot == s.EersteSlot(ronde)) {
            PopupRegel kop;
            kop.extra = true;
            kop.cellen = QStringList{QString(), QString(), cyclusWoord + QLatin1Char(' ') + QString::number(Cyclus(c, ronde)),
                                     QString(), QString(), QString(), QString(), QString(), QString(), QString()};
            b.regels.push_back(kop);
        }
        PopupRegel r;
        // The order of these ten cells is fixed: rij() in OverzichtLijst picks its columns by
        // position. Rounds are counted from StartRonde.
        r.cellen = QStringList{QString::number(ronde - StartRonde + 1).rightJustified(5), l->RondeDatum, l->Tegenstander, l->Kleur,
                               l->Score.trimmed(), l->Punten, l->WP, l->SB, l->Rating, l->RatingTgst};
        // Set only for a real member as opponent, because it becomes the target of the link in the
        // HTML list. The opponent of an external game is a code, not somebody with lines of his
        // own.
        if (IsLidnummer(l->LidTegenstander) && l->Wedstrijd != int(WedstrijdType::Extern))
            r.tegenstander = l->LidTegenstander;
        b.regels.push_back(r);
        b.punten += l->Pntn;
        b.wp += l->WPWaarde;
        b.sb += l->SBWaarde;
    };
    for (int slot = s.EersteSlot(std::max(1, StartRonde)); slot <= s.LaatsteSlot(EindRonde); ++slot)
        regel(slot);
    // Adds the round that is paired but not yet entered when it directly follows the range. With
    // EindRonde 5 this needs round 5 as the last entered and round 6 as the last paired. The loop
    // above stopped at round 5, so nothing is shown twice.
    if (c.LaatstIngevoerdeRonde < c.LaatstIngedeeldeRonde && c.LaatstIngedeeldeRonde <= EindRonde + 1
        && c.LaatstIngevoerdeRonde + 1 > EindRonde)
        regel(s.LaatsteSlot(c.LaatstIngevoerdeRonde + 1));
    return b;
}

std::vector<std::pair<QString, QString>> Statistieken(const RondeLijnen& s, int lid, const std::function<QString(tekst::Bericht)>& woord)
{
    std::vector<std::pair<QString, QString>> uit;
    const RondeLijnInvoer& in = s.Invoer();
    // Without a standings row, or without a source of words, the result is empty and the caller
    // leaves out the whole block.
    const auto st = in.stand.find(lid);
    if (st == in.stand.end() || !woord)
        return uit;
    const StandWaarden& a = st->second;
    const auto dIt = in.deelnemers.find(lid);
    // A member who is not among the participants gets the default values, so his start figures
    // show as 0.
    const LijnDeelnemer d = dIt == in.deelnemers.end() ? LijnDeelnemer{} : dIt->second;
    const TGroepgegRij& c = in.c;
    auto getal = [&](tekst::Bericht w, qint64 v) { uit.emplace_back(woord(w), QString::number(v)); };
    getal(tekst::Woorden::InternePartijen, a.AantalIntPartijen);
    getal(tekst::Woorden::Gewonnen, a.AantalWinstMetWit + a.AantalWinstMetZwart);
    getal(tekst::Woorden::RemiseGespeeld, a.AantalRemiseMetWit + a.AantalRemiseMetZwart);
    getal(tekst::Woorden::Verloren, a.AantalVerliesMetWit + a.AantalVerliesMetZwart);
    getal(tekst::Woorden::PartijenMetWit, a.AantalMetWit);
    // A win counts 2 in the score, so score * 50 / games is the percentage: 7 from 5 games gives
    // 70. Halves round to the even number: 5 from 4 games is 62.5 and shows 62. Without games it
    // is 0, which avoids a division by zero.
    getal(tekst::Woorden::PercentageMetWit, a.AantalMetWit > 0 ? RoundHalfEven(a.ScoreMetWit * 50.0 / a.AantalMetWit) : 0);
    // Games with black have no count of their own. With 12 internal games of which 7 with white
    // there are 5, and with 3 external games that count for colour there are 8.
    const int zwart = a.AantalIntPartijen - a.AantalMetWit + (c.KleurExternMeetellen ? a.AantalExtPartijen : 0);
    getal(tekst::Woorden::PercentageMetZwart, zwart > 0 ? RoundHalfEven(a.ScoreMetZwart * 50.0 / zwart) : 0);
    getal(tekst::Woorden::Afzeggingen, a.AantalAfzeggingen);
    getal(tekst::Woorden::Vrijstellingen, a.AantalVrijstellingen);
    if (c.PuntenSysteem != PuntenSysteem::Beunder)
        getal(tekst::Woorden::AfgebrokenPartijen, a.AantalAfgebroken);
    getal(tekst::Woorden::ReglementairGewonnen, a.AantalNietGespeeld);
    getal(tekst::Woorden::ReglementairVerloren, a.AantalNietAfgezegd);
    getal(tekst::Woorden::ExternePartijen, a.AantalExtPartijen);
    getal(tekst::Woorden::Rating, a.Rating);
    getal(tekst::Woorden::Startrating, d.StartRating);
    uit.emplace_back(woord(tekst::Woorden::Startpunten), FloatToStrF(d.BeginPunten, FloatFormat::Fixed, 6, in.CijfersPunten, in.fmt));
    // The conversion to a whole number cuts off the decimals, so 12.7 is shown as 12. The Swiss
    // barrier points further down keep theirs.
    if (c.PuntenSysteem == PuntenSysteem::Alkmaar && c.RatingWaardeBarrierePunten > 0)
        getal(tekst::Woorden::Barrierepunten, qint64(d.RatingWaardeBarrierePunten));
    if (c.PuntenSysteem == PuntenSysteem::Keizer || c.PuntenSysteem == PuntenSysteem::Alkmaar)
        getal(tekst::Woorden::Startwaarde, qint64(d.StartWaarde));
    if (c.PuntenSysteem == PuntenSysteem::Zwitsers && d.BarrierePunten != 0)
        uit.emplace_back(woord(tekst::Woorden::Barrierepunten), FloatToStrF(d.BarrierePunten, FloatFormat::Fixed, 6, in.CijfersPunten, in.fmt));
    getal(tekst::Woorden::AfzeggingenVooraf, d.StartAfzeggingen);
    // Below 1 there was no such round; the label stays and the value is left empty.
    uit.emplace_back(woord(tekst::Woorden::RondeOneven), a.RondeOneven >= 1 ? QString::number(a.RondeOneven) : QString());
    return uit;
}

listkit::ListDescription OverzichtLijst(const RondeLijnen& s, const std::vector<OverzichtLid>& leden, const OverzichtKop& kop)
{
    const RondeLijnInvoer& in = s.Invoer();
    const bool zwitsers = in.c.PuntenSysteem == PuntenSysteem::Zwitsers;
    const bool extern_ = in.RatingTgstTonen;
    auto vast = [&](double v, int cijfers) { return FloatToStrF(v, FloatFormat::Fixed, 6, cijfers, in.fmt); };
    // The cells of a full row, then those of the columns shown.
    auto rij = [&](const QStringList& c) {
        // Expects the ten cells of OverzichtRegels and leaves out the date, c[1]. The tie-break
        // values and external ratings go in under the same conditions as their columns further
        // down, so the two must change together.
        QStringList r{c[0], c[2], c[3], c[4], c[5]};
        if (zwitsers)
            r << c[6] << c[7];
        r << c[8];
        if (extern_)
            r << c[9];
        return r;
    };
    // Ten cells even for an empty line, because rij() indexes up to c[9].
    auto leeg = [] { return QStringList{QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString()}; };
    auto bron = std::make_shared<Rijen>();
    for (const OverzichtLid& lid : leden) {
        // Compares addresses to recognise the first member, so the loop must run over references
        // into `leden` and not over copies.
        if (&lid != &leden.front())
            bron->cellen.push_back(rij(leeg())); // an empty line between two members
        const auto st = in.stand.find(lid.Lidnummer);
        QStringList naam = leeg();
        naam[2] = kop.woorden.naam + QLatin1Char(' ') + (lid.Voornaam.isEmpty() ? lid.Naam : lid.Voornaam + QLatin1Char(' ') + lid.Naam);
        bron->cellen.push_back(rij(naam));
        const OverzichtBlok b = OverzichtRegels(s, lid.Lidnummer, kop.StartRonde, kop.EindRonde, kop.woorden.cyclus);
        for (const PopupRegel& r : b.regels) {
            // Brings linkLeden level with the rows already present, so that the next entry gets
            // the index of the row about to be added. With 3 rows in cellen it is filled up to 3
            // entries and the opponent lands at index 3. This must happen before the row itself is
            // added.
            bron->linkLeden.resize(bron->cellen.size());
            bron->linkLeden.push_back(r.tegenstander);
            bron->cellen.push_back(rij(r.cellen));
        }
        const auto d = in.deelnemers.find(lid.Lidnummer);
        // Places an amount in the points column under the rounds, with its label in the opponent
        // column. These lines do not change the total, which is determined separately below.
        auto extra = [&](const QString& label, double waarde) {
            QStringList e = leeg();
            e[2] = label;
            e[5] = vast(waarde, in.CijfersPunten);
            bron->cellen.push_back(rij(e));
        };
        if (d != in.deelnemers.end()) {
            if (zwitsers && d->second.BeginPunten != 0)
                extra(kop.woorden.startpunten, d->second.BeginPunten);
            if (zwitsers && d->second.BarrierePunten != 0)
                extra(kop.woorden.barrierepunten, d->second.BarrierePunten);
            if (in.c.PuntenSysteem == PuntenSysteem::Alkmaar && d->second.RatingWaardeBarrierePunten != 0)
                extra(kop.woorden.barrierepunten, d->second.RatingWaardeBarrierePunten);
            if (in.c.PuntenSysteem == PuntenSysteem::Keizer && in.c.StartpuntenMeetellen && st != in.stand.end())
                extra(kop.woorden.startwaarde, st->second.TotaalPunten - b.punten);
        }
        QStringList totaal = leeg();
        totaal[2] = kop.woorden.totaal;
        // The total comes from the standings row. Only without such a row is it the sum of the
        // lines shown.
        totaal[5] = vast(st == in.stand.end() ? b.punten : st->second.TotaalPunten, in.CijfersPunten);
        if (zwitsers) {
            // The tie-break totals, unlike the points, are the sums of the lines in the chosen
            // rounds.
            totaal[6] = vast(b.wp, in.CijfersWP);
            totaal[7] = vast(b.sb, in.CijfersSB);
        }
        bron->cellen.push_back(rij(totaal));
        // The statistics under the total: the label in the opponent column, the value after it.
        const auto stats = Statistieken(s, lid.Lidnummer, kop.woorden.woord);
        // The word function is called here without a test: Statistieken returns nothing when it is
        // not set, so a filled list means that it can be called.
        if (!stats.empty()) {
            bron->cellen.push_back(rij(leeg()));
            QStringList kopregel = leeg();
            kopregel[2] = kop.woorden.woord(in.team ? tekst::Woorden::Teamstatistiek : tekst::Woorden::Statistiek);
            bron->cellen.push_back(rij(kopregel));
        }
        for (const auto& [label, waarde] : stats) {
            QStringList r = leeg();
            r[2] = label;
            r[3] = waarde;
            bron->cellen.push_back(rij(r));
        }
    }
    listkit::ListDescription l;
    // Without the external ratings the columns fit a portrait page.
    const QStringList k = kop.koppen.size() >= 10 ? kop.koppen
                                                  : QStringList{"Ronde", "Datum", "Tegenstander", "Kleur", "Score", "Punten", "WP", "SB",
                                                                "Rating", "Rating ext."};
    // Heading k[1], the date, is passed over just as in rij(). The order of the columns must
    // remain that of the cells there.
    l.columns = {{k[0], 6}, {k[2], 28}, {k[3], 8, listkit::Alignment::Right}, {k[4], 11, listkit::Alignment::Right},
                 {k[5], 8, listkit::Alignment::Right}};
    if (zwitsers) {
        l.columns.push_back({k[6], 8, listkit::Alignment::Right});
        l.columns.push_back({k[7], 8, listkit::Alignment::Right});
    }
    l.columns.push_back({k[8], 8, listkit::Alignment::Right});
    if (extern_)
        l.columns.push_back({k[9], 13, listkit::Alignment::Right});
    if (kop.link) {
        bron->link = kop.link;
        // Column 1 is the opponent after rij() has dropped the date, not cell 2 of the full row.
        bron->linkKolom = 1;
        l.htmlLinks = true;
    }
    l.htmlFooter = kop.voetregel;
    l.rows = bron;
    l.title = kop.lijstNaam;
    l.subtitle = kop.titel;
    l.textHeading = {kop.titel};
    l.textEmptyLineAfterColumnHeadings = true;
    l.print.kind = listkit::PrintKind::Person;
    l.labels = kop.labels;
    l.baseFileName = kop.basisnaam;
    return l;
}

// ---- Announced absences in the coming rounds ---------------------------------------------------

Afzeggingen LeesAfzeggingen(const LijstOmgeving& o, int groep)
{
    Afzeggingen a;
    if (!o.competities.Gegevens.inRange(groep) || groep < 1)
        return a;
    const TGroepgegRij& c = o.competities.Gegevens[groep];
    const bool team = IsTeamCompetitie(c);
    // The first round without entered results; announcements for earlier rounds are not read.
    a.EersteRonde = c.LaatstIngevoerdeRonde + 1;
    a.LaatsteRonde = c.MaxAantalRonden;
    // One column per round requires more than one round in the competition and at least one still
    // to come. In the other cases a row gets a single cell, and AfzeggingenLijst makes a single
    // reason column on the same flag.
    a.perRonde = c.MaxAantalRonden > 1 && c.LaatstIngevoerdeRonde < c.MaxAantalRonden;
    // The words of reasons 1 to 4, short and long.
    static constexpr tekst::Bericht korteWoorden[] = {tekst::Woorden::ExtKolom, tekst::Woorden::AfgezegdKolom, tekst::Woorden::OnevKolom, tekst::Woorden::VrijKolom};
    static constexpr tekst::Bericht langeWoorden[] = {tekst::Woorden::Extern, tekst::Woorden::Afgezegd, tekst::Woorden::Oneven, tekst::Woorden::Vrijgesteld};
    // Reason 0 gives an empty cell, 1 to 4 are looked up at index reason - 1, and any other number
    // shows "?". The range is tested first, so the table is not read outside its four entries.
    auto kort = [&](int reden) { return reden == 0 ? QString() : reden >= 1 && reden <= 4 ? o.kern.Bericht(korteWoorden[reden - 1]) : QStringLiteral("?"); };
    auto lang = [&](int reden) { return reden >= 1 && reden <= 4 ? o.kern.Bericht(langeWoorden[reden - 1]) : QStringLiteral("?"); };
    // The announced rounds of the competition from the first coming round, per member.
    std::map<int, std::map<int, int>> rondes;
    // Indexed by member and then by round, so each cell below is a single lookup. If a member has
    // two rows for one round, the later one read counts.
    for (const AfwRondeRij& r : AfwRondenVanaf(o.kern.db, o.kern.sel.HuidigJaar, groep, a.EersteRonde))
        rondes[r.Lidnummer][r.Ronde] = r.Reden;
    db::Query q = o.kern.db.query(QStringLiteral("Select i.LidNummer, Coalesce(i.StandaardAfwReden, 0) As Standaard, ") + NaamVelden(team)
                             + QStringLiteral(" From ") + DeelnemersTabel(QStringLiteral("i")) + NaamJoin(team, QStringLiteral("i.LidNummer"))
                             + QStringLiteral("Where i.Jaar = :DefJaar and i.Groep = :DefGroep and i.Speelt <> 0")
                             + (team ? QStringLiteral(" and i.LidNummer > %1").arg(LaatsteToernooiNummer) : QString())
                             + QStringLiteral(" Order by ") + OpNaam(QString()) + QStringLiteral(", i.LidNummer"));
    q.bind(QStringLiteral("DefJaar"), o.kern.sel.HuidigJaar).bind(QStringLiteral("DefGroep"), groep);
    for (const db::Row& r : q.all()) {
        const int lid = r.getInt(u"LidNummer"), standaard = r.getInt(u"Standaard");
        AfzeggingRij basis;
        basis.Lidnummer = lid;
        basis.Voornaam = team ? QString() : Naam(r);
        basis.Naam = r.getString(u"Naam");
        const auto aangekondigd = rondes.find(lid);
        // A member can get two rows: one with his announced rounds and one with his standing
        // reason. A team that has a standing reason gets only the latter.
        if (aangekondigd != rondes.end() && !(team && standaard > 0)) {
            AfzeggingRij rij = basis;
            if (a.perRonde)
                for (int ronde = a.EersteRonde; ronde <= a.LaatsteRonde; ++ronde) {
                    // A round without announcement still gets an empty cell; otherwise the later
                    // rounds would shift to the left under the wrong heading.
                    const auto it = aangekondigd->second.find(ronde);
                    rij.cellen << (it == aangekondigd->second.end() ? QString() : kort(it->second));
                }
            else if (a.LaatsteRonde >= 1) {
                // With a single column only the first coming round is looked up. Once that lies
                // beyond the last round, as after the entry of a competition's only round, the
                // cell is empty.
                const auto it = aangekondigd->second.find(a.EersteRonde);
                rij.cellen << (it == aangekondigd->second.end() || a.EersteRonde > a.LaatsteRonde ? QString() : kort(it->second));
            } else
                rij.cellen << QString();
            a.rijen.push_back(rij);
        }
        if (standaard > 0) {
            AfzeggingRij rij = basis;
            // The standing reason holds for each round still to come, so it is repeated in all
            // round columns. In a competition without a number of rounds, LaatsteRonde below 1,
            // the single cell gets the long word instead.
            rij.standaard = true;
            if (a.perRonde)
                for (int ronde = a.EersteRonde; ronde <= a.LaatsteRonde; ++ronde)
                    rij.cellen << kort(standaard);
            else if (a.LaatsteRonde >= 1)
                rij.cellen << (a.EersteRonde <= a.LaatsteRonde ? kort(standaard) : QString());
            else
                rij.cellen << lang(standaard);
            a.rijen.push_back(rij);
        }
    }
    return a;
}

listkit::ListDescription AfzeggingenLijst(const Afzeggingen& a, const LijstKop& kop, const QString& naamKop, const QString& redenKop)
{
    auto bron = std::make_shared<Rijen>();
    // First name and surname share one column here, with a blank between them; for a team the
    // width is that of the team's name.
    const int breedte = kop.team ? kop.BreedteSpelersnaam : kop.BreedteVoornaam + kop.BreedteNaam + 1;
    for (const AfzeggingRij& r : a.rijen) {
        // The first name is cut and then filled out to one position more than its width, so the
        // surnames line up: with width 9, "Jan" takes up 10 positions. The surname is added uncut.
        const QString naam = kop.team ? r.Naam
                                      : r.Voornaam.left(kop.BreedteVoornaam).leftJustified(kop.BreedteVoornaam + 1) + r.Naam;
        bron->cellen.push_back(QStringList{naam} + r.cellen);
    }
    listkit::ListDescription d;
    d.columns.push_back({naamKop, std::max<int>(breedte, int(naamKop.size())) + 1});
    // Runs over the same rounds as the cells in LeesAfzeggingen, so each row has as many cells as
    // there are columns.
    if (a.perRonde)
        for (int ronde = a.EersteRonde; ronde <= a.LaatsteRonde; ++ronde)
            d.columns.push_back({QString::number(ronde), 4, listkit::Alignment::Centre, 3});
    else
        d.columns.push_back({redenKop, 20});
    d.rows = bron;
    d.title = kop.titel;
    d.subtitle = kop.subtitel;
    d.textHeading = {kop.subtitel.isEmpty() ? kop.titel : kop.titel + QLatin1Char(' ') + kop.subtitel};
    d.print.kind = listkit::PrintKind::Fixed;
    d.print.maxColumns = 1 + 50; // the name and at most 50 rounds on paper
    d.labels = kop.labels;
    d.baseFileName = kop.basisnaam;
    return d;
}

} // namespace club::roundlists
