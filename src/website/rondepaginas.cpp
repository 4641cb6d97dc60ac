// A member's page and the pairing page of the website.
#include "rondepaginas.h"

#include "app/listkit/htmlpage.h"
#include "app/records/algemeen.h"
#include "app/records/competitiecodes.h"
#include "competition/ronden.h"
#include "platform/format.h"
#include "tekst/pairingwords.h"
#include "tekst/results.h"
#include "tekst/roundlists.h"

#include <algorithm>

namespace club::website {

using listkit::Alignment;
using listkit::HtmlCell;
using roundlists::RondeLijnen;

namespace {

QString Hoofdletter(QString t)
{
    if (!t.isEmpty())
        t[0] = t[0].toUpper();
    return t;
}

// A list shorter than the columns gives empty headings, so the heading row keeps its width.
QString Kop(const QStringList& koppen, int i)
{
    return i < koppen.size() ? koppen[i] : QString();
}

// The shown name of a participant: a team's name, or first name (with prefix) and surname.
QString Naam(const roundlists::LijnDeelnemer& d, bool team)
{
    if (team || d.Voornaam.trimmed().isEmpty())
        return d.Naam.trimmed();
    return d.Voornaam.trimmed() + QLatin1Char(' ') + d.Naam.trimmed();
}

HtmlCell Rechts(const QString& t)
{
    return {t, Alignment::Right};
}

HtmlCell Link(const QString& t, const QString& adres, int span = 1)
{
    HtmlCell c{t, Alignment::Left, span};
    c.link = adres;
    return c;
}

} // namespace

// ---- A member's page ------------------------------------------------------------------------------

int SpelerKolommen(const RondeLijnen& lijnen)
{
    const bool zwitsers = lijnen.Invoer().c.PuntenSysteem == PuntenSysteem::Zwitsers;
    // The seven are round, date, opponent, colour, result, points and rating. A Swiss competition
    // that also shows the opponent's rating comes to 10. The headings, the rows and the totals
    // below all have to agree with this number.
    return 7 + (zwitsers ? 2 : 0) + (lijnen.Invoer().RatingTgstTonen ? 1 : 0);
}

// Writes the rounds as rows and adds up the shown points on the way, then builds the total lines
// from those sums. A member without a standing gets a page with just the title, the headings and
// the footer.
QByteArray SpelerPagina(const RondeLijnen& lijnen, int lid, const SpelerPaginaInvoer& in, const TAlgemeen& s)
{
    const roundlists::RondeLijnInvoer& li = lijnen.Invoer();
    const TGroepgegRij& c = li.c;
    const bool zwitsers = c.PuntenSysteem == PuntenSysteem::Zwitsers;
    const bool tgst = li.RatingTgstTonen;
    const int C = SpelerKolommen(lijnen);
    namespace pool = tekst::Woorden;
    // Without a word function the labels stay empty and the page is still written.
    const auto woord = [&](tekst::Bericht b) { return in.woord ? in.woord(b) : QString(); };
    const auto vast = [&](double v, int cijfers) { return FloatToStrF(v, FloatFormat::Fixed, 6, cijfers, li.fmt); };
    // The page numbers its rounds from the first one shown: with start 5, round 7 appears as 3. A
    // start below 1 counts as 1.
    const int start = std::max(1, in.StartRonde);

    QString naam;
    if (const auto d = li.deelnemers.find(lid); d != li.deelnemers.end())
        naam = Naam(d->second, li.team);

    listkit::HtmlPage pagina(s, listkit::HtmlMarkup::Tables);
    pagina.styleLinks();
    pagina.begin(in.documentTitel.isEmpty() ? naam : in.documentTitel + QStringLiteral(" - ") + naam);
    pagina.beginTable();
    // The title row takes at most 24 characters of the name; the document title above has it in
    // full.
    pagina.titleRow(woord(pool::Speler) + QLatin1Char(' ') + naam.left(24), C);

    // The headings: round, date, opponent, then colour and result on the left, the numbers right.
    std::vector<HtmlCell> koppen{{Hoofdletter(Kop(in.koppen, 0))}, {Hoofdletter(Kop(in.koppen, 1))}, {Kop(in.koppen, 2)},
                                 {Kop(in.koppen, 3)}, {Kop(in.koppen, 4)}, Rechts(Kop(in.koppen, 5))};
    // These two columns stand between points and rating, and the cells of the rows below are added
    // in the same order.
    if (zwitsers) {
        koppen.push_back(Rechts(Kop(in.koppen, 6)));
        koppen.push_back(Rechts(Kop(in.koppen, 7)));
    }
    // The positions in koppen are fixed: the rating is at 8 and the opponent's rating at 9, also
    // when 6 and 7 are not used.
    koppen.push_back(Rechts(Kop(in.koppen, 8)));
    if (tgst)
        koppen.push_back(Rechts(Kop(in.koppen, 9)));
    pagina.columnHeadings(koppen);

    // Decides both about the rows and about the totals; the lookup with at() further down relies
    // on it.
    const bool metStand = li.stand.count(lid) > 0;
    double P = 0, WP = 0, SB = 0;
    int rij = 0;
    if (metStand) {
        // One row's cells, made again for every row.
        std::vector<HtmlCell> cellen;
        cellen.reserve(size_t(C));
        // The rounds played, or otherwise filled, in the range; two slots a round where a round
        // holds an internal and an external game.
        for (int slot = lijnen.EersteSlot(start); slot <= lijnen.LaatsteSlot(in.EindRonde); ++slot) {
            const std::optional<roundlists::RondeRegel> l = lijnen.Regel(slot, lid, false, true);
            if (!l)
                continue;
            cellen.clear();
            // Uses the round held by the line and not the slot, because one round can take two
            // slots.
            cellen.push_back(Rechts(QString::number(l->Ronde - start + 1)));
            cellen.push_back({l->RondeDatum});
            const int k = l->Wedstrijd;
            // A game played or decided by forfeit, against a real member. Other lines can have
            // text in the opponent's column too, but there is no page to link to.
            const bool partij = (k == WedstrijdType::Partij || k == WedstrijdType::ReglementairGewonnen || k == WedstrijdType::ReglementairVerloren)
                && IsLidnummer(l->LidTegenstander);
            // The cell never breaks its text: the name's blanks stay plain blanks.
            HtmlCell& tegen = cellen.emplace_back(QString(l->Tegenstander).replace(QChar(0x00A0), QLatin1Char(' ')).trimmed());
            // tegen refers to a cell inside the vector, so it has to be finished before further
            // cells are added, which could move it.
            if (partij && in.link)
                tegen.link = in.link(l->LidTegenstander);
            cellen.push_back({l->Kleur});
            // The result keeps the blank that stands for its marker's place.
            QString score = l->Score;
            // A plain blank at the end would be lost in HTML, so "1-0 " gets a no-break space in
            // its place.
            if (score.endsWith(QLatin1Char(' '))) {
                score.chop(1);
                score += QChar(0x00A0);
            }
            // trimmed() removes a no-break space as well, so a result of blanks alone becomes an
            // empty cell.
            cellen.push_back({score.trimmed().isEmpty() ? QString() : score});
            cellen.push_back(Rechts(l->Punten));
            // Points count only where the cell shows them, so the total equals the sum of the
            // visible column. The two Swiss sums follow the same rule.
            P += l->Punten.isEmpty() ? 0 : l->Pntn;
            if (zwitsers) {
                cellen.push_back(Rechts(l->WP));
                cellen.push_back(Rechts(l->SB));
                WP += l->WP.isEmpty() ? 0 : l->WPWaarde;
                SB += l->SB.isEmpty() ? 0 : l->SBWaarde;
            }
            cellen.push_back(Rechts(l->Rating));
            if (tgst)
                cellen.push_back(Rechts(l->RatingTgst));
            // Every second row gets the other look. The counter runs on into the rounds still to
            // come, so the alternation does not break there.
            pagina.dataRow(cellen, rij++ % 2 == 1);
        }
        // The rounds still to come, with their dates and the absences announced for them.
        for (int f = c.LaatstIngevoerdeRonde + 1; in.toekomst && f <= c.MaxAantalRonden; ++f) {
            cellen.clear();
            cellen.push_back(Rechts(QString::number(f - start + 1)));
            // A round without a date, or with an invalid one, keeps its row with an empty date.
            const auto d = li.datums.find(f);
            cellen.push_back({d != li.datums.end() && d->second.isValid() ? FormatDate(d->second, li.fmt) : QString()});
            QString reden;
            // Shows a reason just when the code is one of the competition's own reasons and that
            // reason is still found; otherwise the cell is empty. It stands in the opponent's
            // column.
            if (const auto a = in.afwezig.find(f); a != in.afwezig.end() && IsEigenRedenCode(a->second))
                if (const auto r = li.redenen.find(RedenNrVanCode(a->second)); r != li.redenen.end())
                    reden = r->second.Omschrijving;
            cellen.push_back({reden});
            // Colour, result and the numbers are unknown yet; empty cells keep the row as wide as
            // the others.
            while (int(cellen.size()) < C)
                cellen.push_back({});
            pagina.dataRow(cellen, rij++ % 2 == 1);
        }
    }

    // The totals: start value, previous value or barrier points as the system counts them, then
    // the total (with the resistance and Sonneborn-Berger totals in a Swiss competition).
    if (const auto dIt = li.deelnemers.find(lid); metStand && dIt != li.deelnemers.end() && dIt->second.VolgNr > 0) {
        const roundlists::LijnDeelnemer& d = dIt->second;
        // Cannot throw, because metStand has established that the member is there.
        const roundlists::StandWaarden& st = li.stand.at(lid);
        const bool italic = pagina.listItalic();
        // The label spans the five columns before the points, so the value lands under the points
        // and the extra cells under the Swiss columns. One cell for five columns means C - 4 cells
        // fill a row: with C = 7 these are label, value and one empty cell, with C = 9 two more.
        const auto regel = [&](const QString& label, const QString& waarde, std::vector<HtmlCell> na) {
            HtmlCell l{label, Alignment::Right, 5};
            l.upright = true;
            std::vector<HtmlCell> cellen{l, Rechts(waarde)};
            for (HtmlCell& n : na)
                cellen.push_back(n);
            while (int(cellen.size()) < C - 4)
                cellen.push_back({});
            pagina.row(listkit::HtmlRow::ColumnHeadings, cellen, italic);
        };
        // Starts as the sum of the rows; a system that counts something beforehand replaces it by
        // that value plus P.
        double totaal = P;
        if (c.PuntenSysteem == PuntenSysteem::Keizer && c.StartpuntenMeetellen && c.FactorStartwrdMeetellen != 0) {
            // The start value fades out over A rounds. With A = 8, start 1 and round 3 shown, (8 +
            // 1 - 3 - 1) / 8 leaves five eighths: a start value of 80 with factor 1 counts for 50.
            // From round 8 on S stays 0, though the line is still written. With A at 0 or below
            // the full value keeps counting.
            const int A = c.AantalRondenAfbStartptn, F = c.FactorStartwrdMeetellen;
            double S = 0;
            if (A <= 0)
                S = d.StartWaarde * F;
            else if (A > in.HuidigeRonde - start + 1)
                S = d.StartWaarde * F * (A + start - in.HuidigeRonde - 1) / A;
            regel(woord(pool::Startwaarde), vast(S, li.CijfersPunten), {});
            totaal = S + P;
        } else if (c.PuntenSysteem == PuntenSysteem::Keizer && c.VorigeWaardePuntenMeetellen) {
            // Reached only when the start value does not count, so the two are not added together.
            regel(woord(pool::PuntenVorigeWaarde), vast(st.VorigeWaardePunten, li.CijfersPunten), {});
            totaal = st.VorigeWaardePunten + P;
        }
        if (c.PuntenSysteem == PuntenSysteem::Alkmaar
            && (c.RatingWaardeBarrierePunten != 0 || c.ExtraBarrierePunten != 0 || c.RatingWaardeBarriereFactor != 0)) {
            // Taken as a whole number, both in the line and in the total, so any fraction is
            // dropped. The ".0" lines it up with the other values when points have one decimal.
            const qint64 B = qint64(d.RatingWaardeBarrierePunten);
            regel(woord(pool::Barrierepunten), QString::number(B) + (li.CijfersPunten == 1 ? QStringLiteral(".0") : QString()), {});
            totaal = double(B) + P;
        }
        // Here the member's own points decide whether there is a line; in the block above the
        // settings of the competition do.
        if (zwitsers && d.BarrierePunten != 0) {
            regel(woord(pool::Barrierepunten), vast(d.BarrierePunten, li.CijfersPunten), {});
            totaal = d.BarrierePunten + P;
        }
        if (zwitsers) {
            // Outside draughts, with two or more boards per game and board points as the first
            // order, the WP column is totalled with one decimal. In other cases it has the
            // decimals of the points.
            const bool bordpunten = !li.Dammen && c.AantalBordenPerpartij >= 2 && c.SorterenOp == EersteSortering::BordpuntenOfSubgroep;
            regel(woord(pool::Totaal), vast(totaal, li.CijfersPunten), {Rechts(vast(WP, bordpunten ? 1 : li.CijfersPunten)), Rechts(vast(SB, 2))});
        } else {
            regel(woord(pool::Totaal), vast(totaal, li.CijfersPunten), {});
        }
    }
    pagina.endTable();
    pagina.footer(in.voetregel);
    pagina.end();
    return pagina.bytes();
}

// ---- The pairing page -----------------------------------------------------------------------------

std::vector<int> IndelingsRondes(const TGroepgegRij& c, int HuidigeRonde, int HuidigeCyclus)
{
    // Outside an all-round event just the next round can be announced, and only once it is paired:
    // last entered 5, last paired 6 and shown round 5 give {6}. A maximum of 0 means there is no
    // limit here.
    const int L = c.LaatstIngevoerdeRonde, P = c.LaatstIngedeeldeRonde, M = c.MaxAantalRonden;
    // An earlier cycle, finished already, has nothing to announce.
    if (c.AantalCycli > 1 && c.CompetitiePerCyclus && LaatsteRondeVanCyclus(c, HuidigeCyclus) < L)
        return {};
    std::vector<int> rondes;
    // For these competitions the rounds up to the maximum are taken without looking at the last
    // paired one: last entered 3 and maximum 6 give 4, 5 and 6.
    if (IsMeerkamp(c)) {
        for (int r = L + 1; r <= M; ++r)
            rondes.push_back(r);
    } else if ((M == 0 || HuidigeRonde < M) && L < P) {
        rondes.push_back(L + 1);
    }
    // Only rounds after the one shown are announced.
    std::erase_if(rondes, [&](int r) { return r <= HuidigeRonde; });
    // May be empty, when nothing is paired beyond the round shown.
    return rondes;
}

// Writes one table per round, the games first and those not paired under a heading of their own.
// The page is opened at the first round that has lines, so without such a round the result is an
// empty array and not an empty page.
QByteArray IndelingPagina(const RondeLijnen& lijnen, const std::vector<IndelingsRonde>& rondes, const IndelingPaginaInvoer& in,
                          const TAlgemeen& s)
{
    const roundlists::RondeLijnInvoer& li = lijnen.Invoer();
    namespace pool = tekst::Woorden;
    const auto woord = [&](tekst::Bericht b) { return in.woord ? in.woord(b) : QString(); };
    // The short form has number, white and black; the long form adds points and rating for both
    // players.
    const int C = in.schema ? 3 : 7;
    const int start = std::max(1, in.StartRonde);

    listkit::HtmlPage pagina(s, listkit::HtmlMarkup::Tables);
    pagina.styleLinks();
    bool begonnen = false;

    // A member's name cell (a link to his page), or nothing when the member is unknown.
    const auto deelnemer = [&](int lid) -> const roundlists::LijnDeelnemer* {
        const auto d = li.deelnemers.find(lid);
        return d == li.deelnemers.end() ? nullptr : &d->second;
    };
    // An unknown or nameless member still gives a cell of the asked width, so the columns after it
    // do not shift.
    const auto naamCel = [&](int lid, int span) {
        const roundlists::LijnDeelnemer* d = deelnemer(lid);
        if (!d || !d->HeeftNaam)
            return HtmlCell{QString(), Alignment::Left, span};
        return Link(Naam(*d, li.team), in.link ? in.link(lid) : QString(), span);
    };
    // In the long form this adds two cells in either case, empty ones for a member without a
    // standing. The caller's count of columns depends on that.
    const auto puntenEnRating = [&](std::vector<HtmlCell>& cellen, int lid) {
        if (in.schema)
            return;
        const auto st = li.stand.find(lid);
        if (st == li.stand.end()) {
            cellen.push_back(Rechts({}));
            cellen.push_back(Rechts({}));
            return;
        }
        cellen.push_back(Rechts(FloatToStrF(st->second.TotaalPunten, FloatFormat::Fixed, 6, li.CijfersPunten, li.fmt)));
        cellen.push_back(Rechts(QString::number(st->second.Rating)));
    };
    const auto reden = [&](int nr) {
        const auto r = li.redenen.find(nr);
        return r == li.redenen.end() ? QString() : r->second.Omschrijving;
    };

    for (const IndelingsRonde& r : rondes) {
        if (r.rijen.empty())
            continue; // a round without lines has nothing to announce
        if (!begonnen) {
            pagina.begin(in.titel);
            begonnen = true;
        } else {
            pagina.lineBreak();
        }
        pagina.beginTable();
        // The number counts from the first round shown: with start 3, round 7 is titled 5.
        QString titel = in.titel + QLatin1Char(' ') + woord(pool::Ronde) + QLatin1Char(' ') + QString::number(r.ronde - start + 1);
        // A date that has passed is left out, as the page announces what is still to come; today's
        // date is shown.
        if (r.datum.isValid() && r.datum >= in.vandaag)
            titel += QLatin1Char(' ') + woord(pool::Datum) + QLatin1Char(' ') + r.datum.toString(QStringLiteral("dd-MM-yyyy"));
        pagina.titleRow(titel, C);
        if (in.schema)
            pagina.columnHeadings({{woord(pool::Nr)}, {woord(pool::Wit)}, {woord(pool::Zwart)}});
        else
            pagina.columnHeadings({{woord(pool::Nr)}, {woord(pool::Wit)}, Rechts(in.puntenKop), Rechts(woord(pool::Rating)), {woord(pool::Zwart)}, Rechts(in.puntenKop),
                                   Rechts(woord(pool::Rating))});

        // Numbers the games and also drives the alternating look of the rows. It starts again for
        // those not paired.
        int teller = 0;
        bool afwezigKop = false;
        for (const IndelingRij& rij : r.rijen) {
            int w = rij.LidNummerWitSpeler;
            const int z = rij.LidNummerZwartSpeler, k = rij.WedstrijdType;
            // A line with just a black player is shown under that player, in the first name
            // column.
            if (w < 1 && z > 0)
                w = z;
            // Skipped before the counter moves, so the numbering shows no gap. It also makes sure
            // that the lookups of w below find someone.
            if (!deelnemer(w))
                continue;
            std::vector<HtmlCell> cellen;
            if (k == int(WedstrijdType::Partij) || k == int(WedstrijdType::Extern)) {
                // Without AlleenPartijenInHTML external games are left out, again before a number
                // is given.
                if (k == int(WedstrijdType::Extern) && !s.AlleenPartijenInHTML)
                    continue;
                ++teller;
                cellen = {Rechts(QString::number(teller)), naamCel(w, 1)};
                puntenEnRating(cellen, w);
                if (k == int(WedstrijdType::Extern)) {
                    // The one word takes the place of black's name, points and rating, hence three
                    // columns; the short form has one.
                    if (!in.schema)
                        cellen.push_back({woord(pool::Extern), Alignment::Left, 3});
                    else
                        cellen.push_back({woord(pool::Extern)});
                } else if (!deelnemer(z)) {
                    // The opponent is not a known member: black's side stays empty but keeps its
                    // one or three cells.
                    cellen.push_back({});
                    if (!in.schema)
                        cellen.insert(cellen.end(), {HtmlCell{}, HtmlCell{}});
                } else {
                    cellen.push_back(naamCel(z, 1));
                    puntenEnRating(cellen, z);
                }
            } else {
                // Without the setting for reasons, the player left over by an odd number is still
                // listed and the others are not.
                if (!s.InclRedenAfwezig && k != int(WedstrijdType::Oneven))
                    continue;
                const roundlists::LijnDeelnemer* d = deelnemer(w);
                if (!d->HeeftNaam)
                    continue;
                // The heading comes once, before the first such line. Lines are written in the
                // order given, so games have to precede them in rijen; a later game would land
                // under this heading and go on with its count.
                if (!afwezigKop) {
                    afwezigKop = true;
                    teller = 0;
                    pagina.columnHeadings({{woord(pool::NietIngedeeld), Alignment::Left, 2}, {woord(pool::Reden), Alignment::Left, C - 2}});
                }
                ++teller;
                QString omschrijving;
                // A reason carried in the opponent's number goes before the type of the line. A
                // type that none of the tests knows leaves the description empty.
                if (IsTeamBordTegenstander(z))
                    omschrijving = reden(RedenNrVanTegenstander(z));
                else if (k == int(WedstrijdType::Afgezegd))
                    omschrijving = woord(pool::Afgezegd);
                else if (k == int(WedstrijdType::Oneven))
                    omschrijving = woord(pool::Oneven);
                else if (k == int(WedstrijdType::Vrijgesteld))
                    omschrijving = woord(pool::Vrijgesteld);
                else if (IsEigenRedenCode(k))
                    omschrijving = reden(RedenNrVanCode(k));
                // Two columns for the name and the rest for the reason: 2 + 5 in the long form, 2
                // + 1 in the short one, matching the heading above.
                cellen = {naamCel(w, 2), {omschrijving, Alignment::Left, C - 2}};
            }
            // The counter was raised before this, so the first line of a block is 1 and the
            // second, fourth and so on get the other look.
            pagina.dataRow(cellen, teller % 2 == 0);
        }
        pagina.endTable();
    }
    // No round had lines, so the page was not opened and must not get a footer or an end; the
    // caller can tell from the empty result.
    if (!begonnen)
        return {};
    pagina.footer(in.voetregel);
    pagina.end();
    return pagina.bytes();
}

} // namespace club::website
