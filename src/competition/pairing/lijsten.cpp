// The pairing lists as lines: text, HTML and the list for pairing by hand.
#include "lijsten.h"
#include "app/records/competitiecodes.h"

#include "app/listkit/htmlpage.h"
#include "platform/controlchars.h"
#include "engine/regels.h"
#include "tekst/appcore.h"
#include "tekst/pairingwords.h"
#include "tekst/results.h"

#include <optional>

namespace club::pairing {

namespace woord = tekst::Woorden;

// An empty answer means that the kind has no shared word; SoortTekst then looks for the
// description of an own reason.
QString LijstGegevens::AfwezigWoord(int wedstrijd) const
{
    switch (WedstrijdType(wedstrijd)) {
    case WedstrijdType::Afgezegd: return Tekst(woord::Afgezegd);
    case WedstrijdType::Oneven: return Tekst(woord::Oneven);
    case WedstrijdType::Vrijgesteld: return Tekst(woord::Vrijgesteld);
    default: return {};
    }
}

namespace {

// A text filled with blanks to a width. A control character goes first (the text file leaves it out),
// so the columns after it still line up.
QString Vul(const QString& tekst, int breedte)
{
    // Text that is already wider than the column is not cut, so callers that need a fixed column
    // shorten it first.
    QString s = withoutControls(tekst);
    if (s.size() < breedte)
        s += QString(breedte - s.size(), QLatin1Char(' '));
    return s;
}

// The first name is cut and padded to one more than its column width, so all family names start at
// the same position. A number that is not in Namen gives an empty text.
QString NaamTekst(int lid, const LijstGegevens& g)
{
    auto it = g.Namen.find(lid);
    if (it == g.Namen.end())
        return {};
    if (g.Teams)
        return it->second.Naam;
    return Vul(it->second.Voornaam.left(g.BreedteVoornaam + 1), g.BreedteVoornaam + 1) + it->second.Naam;
}

QString Reden(int redenNr, const LijstGegevens& g)
{
    auto it = g.Redenen.find(redenNr);
    return it == g.Redenen.end() ? QString() : it->second;
}

// The word of a line without a game: the shared word of its kind, an own reason's description.
QString SoortTekst(int wedstrijd, const LijstGegevens& g)
{
    if (const QString w = g.AfwezigWoord(wedstrijd); !w.isEmpty())
        return w;
    return IsEigenRedenCode(wedstrijd) ? Reden(RedenNrVanCode(wedstrijd), g) : QString();
}

// Game numbers: right-aligned in three places; a list of 10 to 99 lines writes 1 to 9 with a zero.
QString Nummer(int n, int regels, int breedte)
{
    // In a list of 25 lines with width 3, game 7 becomes " 07"; game 12 keeps " 12" because its
    // tens place is not blank.
    QString s = QString::number(n).rightJustified(breedte);
    if (regels >= 10 && regels <= 99 && s.size() >= 2 && s[s.size() - 2] == QLatin1Char(' '))
        s[s.size() - 2] = QLatin1Char('0');
    return s;
}

// The competition part of a title: the cycle's name, or the competition's name with the cycle number.
QString CompetitieDeel(const LijstGegevens& g, bool& cyclusNummer)
{
    // cyclusNummer tells the caller whether it must still add the cycle number: true when there
    // are several cycles and the name returned is the competition's, false when the cycle's own
    // name already says it.
    cyclusNummer = false;
    if (g.AantalCycli > 1 && g.CompetitiePerCyclus && !g.CyclusNaam.isEmpty())
        return g.CyclusNaam;
    cyclusNummer = g.AantalCycli > 1;
    return g.CompetitieNaam;
}

} // namespace

RegelTekst BepaalRegelTekst(const Regel& r, const LijstGegevens& g)
{
    RegelTekst t;
    t.markering = r.markering == Markering::EerderGespeeld ? QStringLiteral("+") : QStringLiteral("-");
    // A white number of 0 or less is no member. It is either a coded team-board opponent, whose
    // reason text is shown, or simply an external opponent.
    const bool witReden = r.Witspeler <= 0;
    if (!witReden)
        t.wit = NaamTekst(r.Witspeler, g);
    else
        t.wit = IsTeamBordTegenstander(r.Witspeler) ? Reden(RedenNrVanTegenstander(r.Witspeler), g) : g.Tekst(woord::Extern);
    switch (WedstrijdType(r.Wedstrijd)) {
    case WedstrijdType::Partij: t.zwart = NaamTekst(r.ZwartSpeler, g); break;
    // In an external game the member can be on either side. If white was the reason, black is
    // looked up as a member; otherwise black holds the code or the general word.
    case WedstrijdType::Extern:
        if (witReden)
            t.zwart = NaamTekst(r.ZwartSpeler, g);
        else
            t.zwart = IsTeamBordTegenstander(r.ZwartSpeler) ? Reden(RedenNrVanTegenstander(r.ZwartSpeler), g) : g.Tekst(woord::Extern);
        break;
    default: t.zwart = SoortTekst(r.Wedstrijd, g); break;
    }
    return t;
}

QStringList IndelingAlsTekst(const Indeling& indeling, const LijstGegevens& g)
{
    QStringList uit;
    const int bv = g.BreedteVoornaam, bn = g.BreedteNaam;
    const int kolom = g.Teams ? g.BreedteSpelersnaam + 9 : bv + bn + 7;
    auto kop = [&] {
        bool nummer = false;
        QString titel = g.BasisTitel + QLatin1Char(' ') + g.RondeOmschrijving.trimmed() + QLatin1Char(' ')
            + CompetitieDeel(g, nummer);
        if (nummer)
            titel += QLatin1Char(' ') + g.Tekst(woord::Cyclus).toLower() + QLatin1Char(' ') + QString::number(g.HuidigeCyclus);
        titel += QLatin1Char(' ') + g.Tekst(woord::Seizoen) + QLatin1Char(' ') + g.SeizoenTekst;
        uit << titel << QString();
        uit << QLatin1Char(' ') + g.Tekst(woord::Nr) + QLatin1Char(' ') + Vul(g.KolomWit, kolom) + g.KolomZwart;
    };
    auto afwezigenKop = [&] {
        uit << QStringLiteral("    ") + Vul(g.Tekst(woord::NietIngedeeld), kolom) + g.Tekst(woord::Reden) << QString();
    };
    // The widths are positions from the start of the line, number included: with name columns of
    // 10 and 20 the mark stands after 35 characters and black starts after 37.
    auto regel = [&](const QString& begin, const RegelTekst& t) {
        return Vul(Vul(begin + t.wit, bv + bn + 5) + t.markering, bv + bn + 7) + t.zwart;
    };
    // Counts all lines, those without a game included, so 8 games with 3 absent members are
    // already numbered 01 to 08.
    const int aantal = int(indeling.regels.size());
    kop();
    int n = 0;
    for (const Regel& r : indeling.regels) {
        if (r.Wedstrijd != WedstrijdType::Partij && r.Wedstrijd != WedstrijdType::Extern)
            continue;
        ++n;
        const QString lijn = regel(Nummer(n, aantal, 3) + QLatin1Char(' '), BepaalRegelTekst(r, g));
        if (n % 58 == 0) {
            uit << QString() << QString();
            kop();
            n = 0;
        }
        uit << lijn;
    }
    uit << QString();
    // From here n counts lines on the page instead of games. A page with more than 50 games starts
    // the count again; otherwise it runs on, so that after 50 games the eighth member without a
    // game makes 58 and gets a new heading above it.
    if (n > 50) {
        uit << QString();
        n = 0;
    }
    bool eerste = true;
    for (const Regel& r : indeling.regels) {
        // Relies on the order of the WedstrijdType values: everything above Extern is a line
        // without a game. A new kind must be numbered with this in mind, because the same
        // comparison is used in the other lists.
        if (r.Wedstrijd <= int(WedstrijdType::Extern))
            continue;
        if (eerste) {
            uit << QString();
            afwezigenKop();
            eerste = false;
        }
        if (++n % 58 == 0) {
            uit << QString();
            afwezigenKop();
            n = 0;
        }
        uit << regel(QStringLiteral("    "), BepaalRegelTekst(r, g));
    }
    uit << QString();
    return uit;
}

namespace {

// The rounds of a pairing page: each with its title rows and column headings, its games numbered
// and its members without a game. The game numbers take their zeros from `regelsVoorNummers` lines
// (the round's own when -1). The heading rows are in the list's font style, as the rows under them.
void RondeAlsHtml(listkit::HtmlPage& pagina, const Indeling& indeling, const LijstGegevens& g, const TAlgemeen& a,
                  int regelsVoorNummers)
{
    using listkit::HtmlCell;
    const auto cel = [](const QString& tekst, int span = 1) {
        HtmlCell c;
        c.text = tekst;
        c.span = span;
        return c;
    };
    // A page of rows only gets neither titles nor column headings, just the lines below.
    if (!pagina.rowsOnly()) {
        bool nummer = false;
        // Without a stored row for the round there is no description to show, so the title falls
        // back to the word for round and its number. The date further down needs the same row and
        // a valid date.
        QString t = g.RondeRijBestaat ? g.BasisTitel.trimmed() + QLatin1Char(' ') + g.RondeOmschrijving
                                      : g.BasisTitel.trimmed() + QLatin1Char(' ') + g.Tekst(woord::Ronde) + QLatin1Char(' ')
                + QString::number(g.IndelingsRonde);
        const QString c = CompetitieDeel(g, nummer);
        // A competition without a name is shown by its group number, so the title never ends in a
        // blank name.
        t = c.isEmpty() ? t.trimmed() + QLatin1Char(' ') + g.Tekst(woord::Competitie) + QLatin1Char(' ') + QString::number(g.Groep)
                        : t.trimmed() + QLatin1Char(' ') + c;
        pagina.titleRow(t, 3);
        QString d = g.RondeDatum.isValid() && g.RondeRijBestaat
            ? g.Tekst(woord::Datum) + QLatin1Char(' ') + g.RondeDatum.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ')
            : QString();
        if (nummer)
            d += g.Tekst(woord::Cyclus).toLower() + QLatin1Char(' ') + QString::number(g.HuidigeCyclus) + QLatin1Char(' ');
        d += g.Tekst(woord::Seizoen) + QLatin1Char(' ') + g.SeizoenTekst;
        pagina.subtitleRow(d, 3);
        pagina.row(listkit::HtmlRow::Heading, {cel(g.Tekst(woord::Nr)), cel(g.KolomWit), cel(g.KolomZwart)}, pagina.listItalic());
    }
    const int aantal = regelsVoorNummers >= 0 ? regelsVoorNummers : int(indeling.regels.size());
    // The page names members in full; a line's own text where no member stands.
    auto naam = [&](int lid, const QString& anders) {
        // Numbers of 0 or less are not looked up. They get the text BepaalRegelTekst made for the
        // line, which holds the reason or the external word.
        auto it = lid > 0 ? g.Namen.find(lid) : g.Namen.end();
        if (it == g.Namen.end())
            return anders.trimmed();
        return g.Teams ? it->second.Naam : (it->second.Voornaam + QLatin1Char(' ') + it->second.Naam).trimmed();
    };
    int rij = 0, partij = 0;
    for (const Regel& r : indeling.regels) {
        if (r.Wedstrijd != WedstrijdType::Partij && r.Wedstrijd != WedstrijdType::Extern)
            continue;
        const RegelTekst t = BepaalRegelTekst(r, g);
        pagina.dataRow({cel(Nummer(++partij, aantal, 2)), cel(naam(r.Witspeler, t.wit)), cel(naam(r.ZwartSpeler, t.zwart))},
                       ++rij % 2 == 1);
    }
    if (a.AlleenPartijenInHTML)
        return;
    // The shading starts again under the second heading: ++rij makes 2 for the first row here, so
    // it gets the opposite shade of the first game row.
    rij = 1;
    bool eerste = true;
    for (const Regel& r : indeling.regels) {
        if (r.Wedstrijd <= int(WedstrijdType::Extern))
            continue;
        // The heading waits for the first member without a game, so a round where everyone plays
        // shows no empty section.
        if (eerste) {
            pagina.row(listkit::HtmlRow::Heading, {cel(g.Tekst(woord::NietIngedeeld), 2), cel(g.Tekst(woord::Reden))}, pagina.listItalic());
            eerste = false;
        }
        const RegelTekst t = BepaalRegelTekst(r, g);
        pagina.dataRow({cel(naam(r.Witspeler, t.wit), 2), cel(t.zwart.trimmed())}, ++rij % 2 == 1);
    }
}

// The page's text as its lines.
QStringList PaginaRegels(const listkit::HtmlPage& pagina)
{
    // Splitting a text that ends in a line break yields one empty piece at the end, which would
    // become an extra blank line. An empty page becomes an empty list in the same way.
    QStringList uit = pagina.text().split(QLatin1Char('\n'));
    if (!uit.isEmpty() && uit.back().isEmpty())
        uit.removeLast();
    return uit;
}

} // namespace

QStringList IndelingAlsHtml(const Indeling& indeling, const LijstGegevens& g, const TAlgemeen& a, int regelsVoorNummers)
{
    listkit::HtmlPage pagina(a, listkit::HtmlMarkup::Pairing);
    pagina.begin(g.BasisTitel);
    pagina.beginTable();
    RondeAlsHtml(pagina, indeling, g, a, regelsVoorNummers);
    pagina.endTable();
    pagina.end();
    return PaginaRegels(pagina);
}

// Each block is one round with its own heading. The heading takes the round within the cycle from
// the block, where IndelingAlsTekst uses the description of the round being paired.
QStringList SchemaAlsTekst(const std::vector<SchemaBlok>& blokken, const LijstGegevens& g, int regelsInLijst)
{
    QStringList uit;
    const int bv = g.BreedteVoornaam, bn = g.BreedteNaam, bs = g.BreedteSpelersnaam;
    const int kolom = g.Teams ? bs + 9 : bv + bn + 7;
    auto kop = [&](const SchemaBlok& b) {
        bool nummer = false;
        QString titel = g.BasisTitel + QLatin1Char(' ') + g.Tekst(woord::Ronde) + QLatin1Char(' ') + QString::number(b.rondeInCyclus)
            + QLatin1Char(' ') + CompetitieDeel(g, nummer);
        if (nummer)
            titel += QLatin1Char(' ') + g.Tekst(woord::Cyclus).toLower() + QLatin1Char(' ') + QString::number(g.HuidigeCyclus);
        titel += QLatin1Char(' ') + g.Tekst(woord::Seizoen) + QLatin1Char(' ') + g.SeizoenTekst;
        uit << titel << QString();
        uit << QLatin1Char(' ') + g.Tekst(woord::Nr) + QLatin1Char(' ') + Vul(g.KolomWit, kolom) + g.KolomZwart;
    };
    // No value means that the number is not in Namen. That differs from an empty name, and the
    // loop below drops such a line before it takes a game number.
    auto naam = [&](int lid) -> std::optional<QString> {
        auto it = g.Namen.find(lid);
        if (it == g.Namen.end())
            return std::nullopt;
        if (g.Teams)
            return it->second.Naam.left(bs);
        // The leading blank takes one of the bv + 1 positions, so at most bv letters of the first
        // name remain.
        return Vul((QLatin1Char(' ') + it->second.Voornaam).left(bv + 1), bv + 1) + it->second.Naam.left(bn);
    };
    for (size_t k = 0; k < blokken.size(); ++k) {
        const SchemaBlok& b = blokken[k];
        if (k > 0)
            uit << QString();
        kop(b);
        int n = 0;
        bool afwezigen = false;
        for (const Regel& r : b.regels) {
            // The heading is written once per round, at the first line without a game. The block's
            // lines must therefore come with the games first, or later games would stand under
            // this heading.
            if (r.Wedstrijd > int(WedstrijdType::Extern) && !afwezigen) {
                uit << QString() << QStringLiteral("    ") + Vul(g.Tekst(woord::NietIngedeeld), kolom) + g.Tekst(woord::Reden) << QString();
                afwezigen = true;
            }
            const auto wit = naam(r.Witspeler);
            if (!wit)
                continue;
            QString lijn = Nummer(++n, regelsInLijst, 3) + QLatin1Char(' ');
            lijn = g.Teams ? lijn + Vul(*wit, bs + 7) : Vul(lijn + *wit, bv + bn + 7);
            lijn += QStringLiteral("- ");
            switch (WedstrijdType(r.Wedstrijd)) {
            case WedstrijdType::Partij:
                // A black number that is not in Namen leaves the place after the dash empty; the
                // line itself stays and keeps its number.
                if (auto it = g.Namen.find(r.ZwartSpeler); it != g.Namen.end())
                    lijn += g.Teams ? it->second.Naam
                                    : Vul(it->second.Voornaam.left(bv + 1), bv + 1) + it->second.Naam.left(bn);
                break;
            case WedstrijdType::Extern:
                lijn += IsTeamBordTegenstander(r.ZwartSpeler) ? Reden(RedenNrVanTegenstander(r.ZwartSpeler), g) : g.Tekst(woord::Extern);
                break;
            default: lijn += SoortTekst(r.Wedstrijd, g); break;
            }
            uit << lijn;
            if (n % 58 == 0) {
                uit << QString() << QString();
                kop(b);
                n = 0;
            }
        }
    }
    if (!blokken.empty())
        uit << QString();
    return uit;
}

namespace {

// Rounds of one or more competitions on one page, in one table: each round with its own title rows.
QStringList RondenAlsHtml(const std::vector<std::pair<const LijstGegevens*, const SchemaBlok*>>& rondes,
                          const TAlgemeen& a, int regelsInLijst)
{
    // Both HTML lists come together here. The entries are pointers into the callers' data, which
    // must stay in place until the page has been built.
    listkit::HtmlPage pagina(a, listkit::HtmlMarkup::Pairing);
    // The page title comes from the first entry, so with no rounds the page is neither begun nor
    // ended; the same test guards the closing calls.
    if (!rondes.empty()) {
        pagina.begin(rondes.front().first->BasisTitel);
        pagina.beginTable();
    }
    for (const auto& [lg, blok] : rondes) {
        const LijstGegevens& g = *lg;
        const SchemaBlok& b = *blok;
        // RondeAlsHtml reads the round from the list data, so each block gets its own copy with
        // its round, description and date. The caller's data, which several blocks may share,
        // stays as it was.
        LijstGegevens rg = g;
        rg.IndelingsRonde = b.ronde;
        rg.RondeOmschrijving = b.RondeOmschrijving;
        rg.RondeDatum = b.datum;
        // A block has no separate flag for a stored round, so a valid date stands for it. Without
        // one the title shows the round number.
        rg.RondeRijBestaat = b.datum.isValid();
        Indeling ind;
        // Drops the lines whose white player is not in Namen, as the text schedule does, and those
        // without a game when only games are wanted.
        for (const Regel& r : b.regels)
            if (g.Namen.count(r.Witspeler) && (!a.AlleenPartijenInHTML || r.Wedstrijd <= int(WedstrijdType::Extern)))
                ind.regels.push_back(r);
        // The game numbers follow the size of the pairing shown, as in the text list.
        RondeAlsHtml(pagina, ind, rg, a, regelsInLijst);
    }
    if (!rondes.empty()) {
        pagina.endTable();
        pagina.end();
    }
    return PaginaRegels(pagina);
}

} // namespace

QStringList SchemaAlsHtml(const std::vector<SchemaBlok>& blokken, const LijstGegevens& g, const TAlgemeen& a,
                          int regelsInLijst)
{
    std::vector<std::pair<const LijstGegevens*, const SchemaBlok*>> rondes;
    for (const SchemaBlok& b : blokken)
        rondes.emplace_back(&g, &b);
    return RondenAlsHtml(rondes, a, regelsInLijst);
}

QStringList DatumAlsHtml(const std::vector<std::pair<LijstGegevens, SchemaBlok>>& rondes, const TAlgemeen& a,
                         int regelsInLijst)
{
    std::vector<std::pair<const LijstGegevens*, const SchemaBlok*>> r;
    // The loop must bind by reference: the addresses then point into `rondes`, which outlives the
    // call below. Bound by value they would point at copies that are gone after each turn.
    for (const auto& [g, b] : rondes)
        r.emplace_back(&g, &b);
    return RondenAlsHtml(r, a, regelsInLijst);
}

// For each member the list offers up to twelve opponents by place, each with the colour this
// member would get. Every candidate passes the cycle, distance, balance, colour run and earlier
// meeting rules in that order, and the first that fails drops it. Nothing is paired, so the same
// opponent can appear under many members.
QStringList HandIndelingLijst(const Instellingen& inst, const std::vector<Lid>& leden, const LijstGegevens& g,
                              const HandLijstGegevens& h)
{
    QStringList uit;
    const CompetitieRegels& gg = inst.groep;
    // Header: the club, the competition (or cycle) line, the cycle line.
    uit << h.Clubnaam << QString();
    bool nummer = false;
    const QString c = CompetitieDeel(g, nummer);
    uit << (c.isEmpty() ? h.Label2 + QLatin1Char(' ') + h.Label4 + QLatin1Char(' ') + QString::number(g.Groep)
                        : h.Label2 + QLatin1Char(' ') + c);
    // The line is written even when it is empty, so the header keeps the same number of lines.
    uit << (nummer && gg.CompetitiePerCyclus
                ? QLatin1Char(' ') + g.Tekst(woord::Cyclus).toLower() + QLatin1Char(' ') + QString::number(g.HuidigeCyclus)
                : QString());

    // Its own flags: the list never depends on what an earlier pairing run left behind.
    Regels regels(inst, leden);
    Passtand pas;
    pas.MetBeperkingen = true;
    pas.ZwartVoorHoogste = HoogsteBegintMetZwart(gg.KleurHoogsteSpeler);
    const int n = int(leden.size());
    // Colour runs depend on one member only, so they are worked out once here instead of walking
    // the rounds again for every candidate.
    std::vector<bool> maxWit(static_cast<size_t>(n), false), maxZwart(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        maxWit[size_t(i)] = regels.MaxAantalKeerZelfdeKleur(i, QStringLiteral("W"));
        maxZwart[size_t(i)] = regels.MaxAantalKeerZelfdeKleur(i, QStringLiteral("Z"));
    }
    // An entry is three positions for the place and one for the colour. Below 100 members the
    // number's own leading blank separates the entries; from 100 on a fifth position has to.
    const int breedte = n >= 100 ? 5 : 4;
    for (int i = 0; i < n; ++i) {
        const Lid& lid = leden[size_t(i)];
        // The name is cut at 30 so that the two positions of the star still fit within the 32
        // where the first opponent starts.
        QString l = (QString::number(i + 1).rightJustified(3) + QLatin1Char(' ') + lid.Voornaam.trimmed()
                     + QLatin1Char(' ') + lid.Naam.trimmed())
                        .left(30);
        if (lid.stand && (lid.stand->RondeOneven > 0 || lid.stand->AantalNietGespeeld > 0))
            l += QStringLiteral("* ");
        l = Vul(l, 32);
        // s counts the rejected candidates and is not set back for the next k, so k + s grows with
        // every candidate and no place is tried twice.
        int s = 0;
        for (int k = 1; k <= 12; ++k) {
            bool gevonden = false;
            for (;;) {
                int j = i + k + s;
                // Candidates run down the list from the member and then continue upwards from just
                // above it. With 10 members and i = 7 the order is 8, 9, then 9 - 3 = 6, 5 and so
                // on to 0. The member itself is never reached, and a negative place ends the
                // search.
                if (j > n - 1)
                    j = n - 1 - k - s;
                if (j < 0)
                    break;
                const int C = leden[size_t(j)].Lidnummer;
                Kleurkeuze kk;
                bool over = (gg.AantalCycli > 0 && regels.GespeeldinCyclus(i, C, inst.IndelingsRonde));
                const int rs = regels.AantalRondenSindsVorigeOntmoeting(i, C);
                const int ps = regels.AantalPartijenSindsVorigeOntmoeting(i, C);
                // The tests for at least 1 keep out the 0 that means never met, which would
                // otherwise fall under every limit. A limit of 0 switches its rule off.
                over = over || (rs >= 1 && rs <= gg.RondenTotVolgendeIndeling)
                    || (ps >= 1 && ps <= gg.AantPartijenTotVolgendeIndeling);
                if (!over)
                    over = !regels.BepaalKleur(lid.Lidnummer, C, pas, kk);
                if (!over) {
                    // A member at the maximum number of whites in a row must get black, and the
                    // reverse. If i may not have white again, the pair fails when the balance has
                    // fixed white for i or when j may not have white either; otherwise black is
                    // fixed.
                    const bool Wi = maxWit[size_t(i)], Zi = maxZwart[size_t(i)];
                    const bool Wj = maxWit[size_t(j)], Zj = maxZwart[size_t(j)];
                    if (Wi) {
                        if ((kk.vast && kk.kleur == QLatin1String("W")) || Wj)
                            over = true;
                        else
                            kk = Kleurkeuze{QStringLiteral("Z"), true};
                    } else if (Zj) {
                        // Here j may not have black again, so i must take it. That fails if i is
                        // at its own maximum of blacks or white is already fixed.
                        if ((kk.vast && kk.kleur == QLatin1String("W")) || Zi)
                            over = true;
                        else
                            kk = Kleurkeuze{QStringLiteral("Z"), true};
                    } else if (Wj || Zi) {
                        // In the remaining case i has to get white, which only a fixed black can
                        // prevent.
                        if (kk.vast && kk.kleur == QLatin1String("Z"))
                            over = true;
                        else
                            kk = Kleurkeuze{QStringLiteral("W"), true};
                    }
                }
                if (!over) {
                    const Regels::Ontmoetingen o = regels.EerderGespeeld(lid.Lidnummer, C);
                    if (o.aantal > 0) {
                        // In cycle 2 one earlier meeting is allowed and a second one rejects the
                        // candidate.
                        if (gg.AantalCycli > 1 && o.aantal >= inst.HuidigeCyclus())
                            over = true;
                        else if (gg.Wisselkleur) {
                            // A fixed colour that repeats the last meeting is refused after an odd
                            // number of meetings and accepted after an even number. A colour that
                            // is still free is simply turned round from the last meeting.
                            if (kk.vast && o.kleur == kk.kleur && o.aantal % 2 == 1)
                                over = true;
                            else if (!kk.vast)
                                kk.kleur = o.kleur == QLatin1String("W") ? QStringLiteral("Z") : QStringLiteral("W");
                        }
                    }
                }
                if (over) {
                    ++s;
                    continue;
                }
                l += Vul(QString::number(j + 1).rightJustified(3).left(3) + kk.kleur, breedte);
                gevonden = true;
                break;
            }
            // If this k ran off the top of the list, every larger k would too, so the line ends
            // with fewer than twelve opponents.
            if (!gevonden)
                break;
        }
        uit << l;
        // With an alternating setting the colour for equal balances changes with every member, so
        // neighbours in the list do not all get the same one.
        if (KleurHoogsteWisselt(gg.KleurHoogsteSpeler))
            pas.ZwartVoorHoogste = !pas.ZwartVoorHoogste;
    }
    uit << QString() << QStringLiteral("    * = ") + h.Uitleg;
    return uit;
}

} // namespace club::pairing
