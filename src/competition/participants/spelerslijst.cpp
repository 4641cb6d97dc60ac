// The competition players list and its outputs.
#include "spelerslijst.h"
#include "members/tabellen/leden.h"
#include "competition/participants/tabellen/competitieteams.h"
#include "seasons/tabellen/afwreden.h"
#include "competition/pairing/tabellen/indeling.h"
#include "app/records/competitiecodes.h"

#include "deelnemereditor.h"

#include "app/listkit/filenames.h"
#include "competition/standings/stand.h"
#include "platform/format.h"
#include "platform/utils.h"
#include "tekst/participants.h"

#include <optional>

namespace club::participants {

namespace {

namespace lijsttekst = tekst::Deelnemerslijst;

QString Bericht(const DeelnemersOmgeving& om, tekst::Bericht b)
{
    return om.kern.Bericht(b);
}

// The captions of the columns, in the order of Kolom.
constexpr tekst::Bericht KolomKoppen[AantalKolommen] = {
    lijsttekst::KolomVoornaam,    lijsttekst::KolomNaam,        lijsttekst::KolomSpeelt,       lijsttekst::KolomVanafRonde,
    lijsttekst::KolomStartrating, lijsttekst::KolomBarrierepunten, lijsttekst::KolomStartAfwReden, lijsttekst::KolomVolgAfwReden,
    lijsttekst::KolomVolgnr,      lijsttekst::KolomNietOneven,  lijsttekst::KolomSubgroep};

QString AlsPositief(int x)
{
    return x >= 1 ? QString::number(x) : QString();
}

} // namespace

// The position in the list stands for the code, starting at 0. Inserting or swapping words here
// would give existing codes another text.
QStringList VasteRedenTeksten(const DeelnemersOmgeving& om)
{
    QStringList uit;
    // The words of the fixed reasons by their codes, from no reason to exempt.
    for (const tekst::Bericht b : {lijsttekst::RedenGeen, lijsttekst::RedenExtern, lijsttekst::RedenAfgezegd, lijsttekst::RedenOneven, lijsttekst::RedenVrijgesteld})
        uit << Bericht(om, b);
    return uit;
}

// Builds the whole list from one query: captions first, then one row of ready texts per member.
// Members with a participant row who do not play are listed too, with the word for no under
// KolSpeelt. The two widths cut the name texts, except where noted below.
SpelersLijst LeesSpelersLijst(const DeelnemersOmgeving& om, int groep, int breedteVoornaam, int breedteNaam)
{
    const TGroepgegRij& c = om.competities.Gegevens[groep];
    SpelersLijst lijst;
    lijst.groep = groep;
    lijst.team = IsTeamCompetitie(c);
    lijst.subgroepen = c.AantalSubgroepen > 1;
    for (int k = 0; k < AantalKolommen; ++k)
        lijst.kolomKoppen[k] = Bericht(om, KolomKoppen[k]);
    // Replaces a caption set by the loop above, so it must stay after it. The same holds for the
    // value column below.
    if (lijst.team)
        lijst.kolomKoppen[KolNaam] = Bericht(om, lijsttekst::KopTeam);
    if (c.PuntenSysteem == PuntenSysteem::Keizer)
        lijst.kolomKoppen[KolWaarde] = Bericht(om, lijsttekst::KopStartwaarde);
    else if (c.PuntenSysteem == PuntenSysteem::Beunder)
        lijst.kolomKoppen[KolWaarde] = Bericht(om, lijsttekst::KopEigenWaarde);

    const int jaar = om.kern.sel.HuidigJaar;
    const QStringList vast = VasteRedenTeksten(om);
    // Own reasons are shown by their description even where the competition offers none to choose.
    std::vector<std::pair<int, QString>> alleEigen;
    // Collected once before the rows are read, so that showing a reason needs no query per member.
    // The reason's number is turned into the code by which participants refer to it.
    for (const AfwReden& r : AlleAfwRedenen(om.kern.db, jaar, groep))
        alleEigen.emplace_back(EigenRedenCode(r.RedenNr), r.Omschrijving);

    // Both variants deliver the same three column names, so the loop reads teams and persons
    // alike; a team has an empty first name and prefix.
    const QString naamDeel = lijst.team
        ? QStringLiteral("'' as Voornaam, '' as Voorvoegsel, t.TeamNaam as Naam From ") + LedenTabel() + QStringLiteral(" "
                         "Join CompetitieTeams t On t.Teamnummer = l.Teamnummer ")
        : QStringLiteral("s.Voornaam, s.Voorvoegsel, s.Naam From ") + LedenTabel() + QStringLiteral(" Join ") + SpelersTabel() + QStringLiteral(" On s.Spelernummer = l.Spelernummer ");
    // The inner join on LedenGrp limits the list to members with a row in this competition.
    // Coalesce makes a missing SpeeltIntern count as not playing and a missing Opgezegd as not
    // resigned. The member number closes the sort order, so equal names come out in the same order
    // each time.
    const QString sql = QStringLiteral("Select l.LidNummer, g.*, a.Reden as VolgReden, ") + naamDeel
        + QStringLiteral("Join LedenGrp g On g.LidNummer = l.LidNummer and g.Groep = :G")
        + AfwRondeJoin(QStringLiteral("l.LidNummer"), QStringLiteral(":G"), QStringLiteral(":Volgende"))
        + QStringLiteral("Where l.Jaar = :J and Coalesce(l.SpeeltIntern, 0) <> 0 and Coalesce(l.Opgezegd, 0) = 0 ")
        + (lijst.team ? QStringLiteral("and l.LidNummer >= :Team Order by ") + OpTeamNaam()
                      : QStringLiteral("Order by ") + OpNaam()) + QStringLiteral(", l.LidNummer");
    auto q = om.kern.db.query(sql);
    // The reason joined as VolgReden is that of the round after the last one entered: with round 7
    // entered, round 8.
    q.bind(QStringLiteral("G"), groep).bind(QStringLiteral("J"), jaar).bind(QStringLiteral("Volgende"), c.LaatstIngevoerdeRonde + 1);
    // The placeholder :Team occurs only in the team variant of the query, so it is bound only
    // there. It keeps members numbered below the first team number out of the list.
    if (lijst.team)
        q.bind(QStringLiteral("Team"), EersteTeamNummer);

    // Decimals for the barrier points in the value column; outside the Swiss system they are shown
    // without decimals.
    const int cijfers = c.PuntenSysteem == PuntenSysteem::Zwitsers ? CijfersPunten(c) : 0;
    const bool open = IsOpenToernooi(c);
    const QString ja = Bericht(om, lijsttekst::Ja), nee = Bericht(om, lijsttekst::Nee);
    const QString nietOneven = Bericht(om, lijsttekst::NietOnevenJa);
    std::optional<DeelnemerKolommen> kolommen;
    int kolVoornaam = -1, kolVoorvoegsel = -1, kolNaam = -1, kolVolgReden = -1;
    while (q.next()) {
        const db::Row r = q.row();
        // The column positions are the same for every row, so they are looked up once, on the
        // first. Without rows this is skipped and the positions are never used.
        if (!kolommen) {
            kolommen.emplace(r);
            for (int i = 0; i < r.count(); ++i) {
                const QString n = r.name(i).toLower();
                int* k = n == QLatin1String("voornaam") ? &kolVoornaam
                    : n == QLatin1String("voorvoegsel") ? &kolVoorvoegsel
                    : n == QLatin1String("naam")        ? &kolNaam
                    : n == QLatin1String("volgreden")   ? &kolVolgReden
                                                        : nullptr;
                // The first column with a name wins, and a later one with the same name does not
                // replace it. The names were put in lower case, so the database's spelling makes
                // no difference.
                if (k && *k < 0)
                    *k = i;
            }
        }
        const Deelnemer d = kolommen->Lees(r);
        const QString rijVoornaam = r.value(kolVoornaam).toString();
        const QString rijVoorvoegsel = r.value(kolVoorvoegsel).toString();
        const QString rijNaam = r.value(kolNaam).toString();
        SpelersRij rij;
        rij.LidNummer = d.LidNummer;
        rij.Speelt = d.Speelt;
        // A reference to the cell itself, so adding the prefix and cutting the text below change
        // the row directly.
        QString& voornaam = rij.cellen[KolVoornaam];
        voornaam = rijVoornaam;
        if (!rijVoorvoegsel.isEmpty())
            voornaam += QLatin1Char(' ') + rijVoorvoegsel;
        // The cut counts the prefix as well: with a width of 10, at most 11 characters of first
        // name and prefix remain. An open tournament keeps them in full.
        if (!open)
            voornaam = voornaam.left(breedteVoornaam + 1);
        // A team name is not cut here, because SpelersLijstBeschrijving gives it the width of a
        // full player's name.
        rij.cellen[KolNaam] = lijst.team ? rijNaam : rijNaam.left(breedteNaam);
        rij.cellen[KolSpeelt] = d.Speelt ? ja : nee;
        // A playing participant plays from round 1 at the earliest, whatever old data stored.
        rij.cellen[KolVanafRonde] = d.Speelt ? QString::number(std::max(d.RondeVanStartPunten, 1)) : QString();
        rij.cellen[KolStartrating] = AlsPositief(d.StartRating);
        // A team competition takes the default branch whatever its scoring system is, so its teams
        // show barrier points.
        switch (lijst.team ? PuntenSysteem::Zwitsers : PuntenSysteem(c.PuntenSysteem)) {
        case PuntenSysteem::Keizer: rij.cellen[KolWaarde] = AlsPositief(d.StartWaarde); break;
        case PuntenSysteem::Beunder: rij.cellen[KolWaarde] = AlsPositief(d.BeginPuntenBeunder); break;
        case PuntenSysteem::Alkmaar: rij.cellen[KolWaarde] = AlsPositief(d.RatingwaardeBarrierePunten); break;
        default:
            // Only exactly zero stays blank. A negative number of barrier points is shown, unlike
            // the other values, which go through AlsPositief.
            if (d.BarrierePunten != 0)
                rij.cellen[KolWaarde] = FloatToStrF(d.BarrierePunten, FloatFormat::Fixed, 5, cijfers, om.kern.formaat);
            break;
        }
        rij.cellen[KolStAfwReden] = RedenTekst(d.StandaardAfwReden, vast, alleEigen);
        const QVariant volgReden = r.value(kolVolgReden);
        // Null means nothing was recorded for the next round, so the standing reason applies; its
        // cell must therefore be filled first. A recorded 0 is not null and does replace the
        // standing reason.
        rij.cellen[KolVolgAfwReden] = volgReden.isNull() ? rij.cellen[KolStAfwReden]
                                                         : RedenTekst(volgReden.toInt(), vast, alleEigen);
        rij.cellen[KolVolgnr] = AlsPositief(d.LidVolgnummer);
        rij.cellen[KolNietOneven] = d.MagNietOneven ? nietOneven : QString();
        rij.cellen[KolSubgroep] = d.Subgroep;
        lijst.rijen.push_back(std::move(rij));
    }
    return lijst;
}

// Turns the rows already read into a printable list without another query. It takes the name from
// the loaded competition lijst.groep, so om must still hold the season the list was read from.
listkit::ListDescription SpelersLijstBeschrijving(const DeelnemersOmgeving& om, const SpelersLijst& lijst, int breedteVoornaam,
                                                  int breedteNaam, int breedteSpelersnaam)
{
    using listkit::Alignment;
    const TGroepgegRij& c = om.competities.Gegevens[lijst.groep];
    std::vector<int> kolommen;
    // A team list starts at KolNaam and so drops the first-name column, which depends on
    // KolVoornaam coming before it. The subgroup column appears only when there is more than one
    // subgroup.
    for (int k = lijst.team ? int(KolNaam) : int(KolVoornaam); k < AantalKolommen; ++k)
        if (k != KolSubgroep || lijst.subgroepen)
            kolommen.push_back(k);

    listkit::ListDescription l;
    for (int k : kolommen) {
        listkit::Column kol;
        kol.heading = lijst.kolomKoppen[k];
        switch (k) {
        case KolVoornaam: kol.width = std::max<int>(kol.heading.size(), breedteVoornaam) + 1; break;
        case KolNaam: kol.width = (lijst.team ? breedteSpelersnaam : breedteNaam) + 1; break;
        case KolSpeelt: kol.width = 6; break;
        case KolStAfwReden: kol.width = 18; break;
        case KolVolgAfwReden: kol.width = 15; break;
        case KolVolgnr:
        case KolSubgroep: kol.width = 7; break;
        default: kol.width = 11; break;
        }
        // No column gets narrower than its caption plus one space: a caption of 12 characters
        // widens a column of 11 to 13.
        kol.width = std::max<int>(kol.width, kol.heading.size() + 1);
        kol.align = k == KolVoornaam || k == KolNaam || k == KolStAfwReden || k == KolVolgAfwReden ? Alignment::Left
                                                                                                   : Alignment::Right;
        l.columns.push_back(kol);
    }
    // The cells follow the same list of columns as the captions, so a column left out disappears
    // from both. The description shares ownership of these rows, which keeps them alive after this
    // function returns.
    auto rijen = std::make_shared<listkit::TableRows>();
    for (const SpelersRij& r : lijst.rijen) {
        QStringList cellen;
        for (int k : kolommen)
            cellen << r.cellen[k];
        rijen->add(cellen);
    }
    l.rows = rijen;
    const QString titel = Bericht(om, lijsttekst::Titel);
    // A competition without a name is called by the general word and its number.
    const QString competitie = c.CompetitieNaam.isEmpty()
        ? om.kern.Bericht(tekst::Woorden::Competitie) + QLatin1Char(' ') + QString::number(lijst.groep)
        : c.CompetitieNaam;
    l.title = titel + QLatin1Char(' ') + competitie;
    l.subtitle = om.kern.Seizoen();
    l.labels = {Bericht(om, lijsttekst::Blad), Bericht(om, lijsttekst::Datum), QString()};
    l.print.kind = listkit::PrintKind::Person;
    // The number in the file name keeps the lists of different competitions apart: for competition
    // 3 it starts with C3.
    l.baseFileName = QStringLiteral("C") + QString::number(lijst.groep) + listkit::fileNameWord(titel);
    return l;
}

} // namespace club::participants
