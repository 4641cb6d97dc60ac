/*
 * Builds a club's history for the benchmarks and renders its round lists. NieuweInstallatie makes
 * the database file with its settings rows; Personen, CompetitieRij and SpeelRonden then fill it
 * with people, a competition and its played rounds. Chance enters only through the generator the
 * caller passes, which Partijen advances round after round. LijstenVanDeRonde reads the stored
 * result back through the program's own list code.
 */
#include "clubhulp.h"

#include "app/listkit/listwriters.h"
#include "app/state/programma.h"
#include "competition/standingslists/ranglijsten.h"
#include "competition/standingslists/tabeldb.h"
#include "competition/standingslists/tabeluitvoer.h"
#include "competition/results/uitslagrijen.h"
#include "app/records/competitiecodes.h"
#include "program/shell/databasebestand.h"
#include "program/shell/opstart.h"
#include "seasons/seizoen.h"

#include <QDir>
#include <algorithm>

namespace club::bench {

namespace {
// Drops messages and answers Yes to each question, so that a run does not wait for a person.
struct Stil : UserInterface {
    void message(MessageKind, const QString&) override {}
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};
} // namespace

std::vector<UitslagRegel> Partijen(std::vector<int> deelnemers, std::mt19937& gen)
{
    // The list came in by value, so the shuffle leaves the caller's order alone.
    std::shuffle(deelnemers.begin(), deelnemers.end(), gen);
    std::vector<UitslagRegel> regels;
    // With an odd number the last one shuffled stays without a game: five participants give two
    // pairs. An empty list or a single participant gives none.
    for (size_t i = 0; i + 1 < deelnemers.size(); i += 2) {
        UitslagRegel r;
        r.Witspeler = deelnemers[i];
        r.ZwartSpeler = deelnemers[i + 1];
        r.Wedstrijd = int(WedstrijdType::Partij);
        // The score is White's: 2 is a win, 1 a draw and 0 a loss.
        const int s = int(gen() % 3);
        r.uitslag = s == 2 ? Uitslag::Winst : s == 1 ? Uitslag::Remise : Uitslag::Verlies;
        r.Score = s;
        regels.push_back(r);
    }
    return regels;
}

QString NieuweInstallatie(const QString& map, const QDate& vandaag)
{
    Mappen m;
    m.DBPath = map + QLatin1Char('/');
    QDir().mkpath(m.DBPath);
    m.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    QString pad;
    {
        // This connection lives only in the block, so it is gone before the file is opened again
        // below. Only the path is kept, because the file's name is chosen in the call.
        db::Database db;
        OpenOfMaakDatabase(TProgramma::Schaken, m, db, vandaag.year());
        pad = db.path();
    }
    Stil ui;
    Programma p(TProgramma::Schaken, ui);
    p.Vandaag = vandaag;
    p.sel.HuidigeTaal = 1;
    p.db.open(pad, false);
    db::Transaction t(p.db);
    VoegVolledigeRijToe(p.db, QStringLiteral("Algemeen"), StandaardAlgemeen(p));
    // The texts are those the program ships, as after its first start.
    p.db.exec(QStringLiteral("UPDATE Algemeen SET Maand = 9, TekstVersie = :V, TekstVersieNL = :V"),
              {{"V", QString::number(ProgrammaTekstVersie)}});
    p.db.insertRow(QStringLiteral("Clubgeg"), {{"Clubnaam", QStringLiteral("SV De Toren")}});
    t.commit();
    return pad;
}

void Personen(db::Database& db, int aantal)
{
    db::Transaction t(db);
    test::ClubBouwer club(db);
    for (int n = 1; n <= aantal; ++n)
        club.persoon({.nummer = n, .voornaam = QStringLiteral("Voornaam%1").arg(n), .naam = QStringLiteral("Achternaam%1").arg(n)});
    t.commit();
}

void CompetitieRij(db::Database& db, int jaar, int g, int puntenSysteem, int maxRonden, int gespeeld)
{
    // Starts from the program's default row and replaces only the fields that matter here, so the
    // other columns keep the values a new competition gets.
    QVariantMap c = StandaardGroepgeg(jaar, QStringLiteral("competitie"));
    c[QStringLiteral("Groep")] = g;
    c[QStringLiteral("CompetitieNaam")] = QStringLiteral("Competitie %1").arg(g);
    c[QStringLiteral("PuntenSysteem")] = puntenSysteem;
    c[QStringLiteral("MaxAantalRonden")] = maxRonden;
    c[QStringLiteral("LaatstIngevoerdeRonde")] = gespeeld;
    c[QStringLiteral("LaatstIngedeeldeRonde")] = gespeeld;
    c[QStringLiteral("Sorteren")] = true;
    VoegVolledigeRijToe(db, QStringLiteral("Groepgeg"), c);
}

// The generator is taken by reference and moves on with each round, so the rounds differ from one
// another while the same seed repeats the whole series.
void SpeelRonden(test::ClubBouwer& club, const TGroepgegRij& comp, int g, const std::vector<int>& deelnemers, int ronden,
                 std::mt19937& gen)
{
    for (int r = 1; r <= ronden; ++r) {
        // Rounds are a week apart, counted from 1 September: round 1 falls on 8 September and
        // round 4 on 29 September.
        club.rondeDatum(g, r, QDate(club.jaar(), 9, 1).addDays(7 * r));
        // Game numbers start again at 1 in each round and tie the pairing to its result rows.
        int nr = 0;
        for (const UitslagRegel& l : Partijen(deelnemers, gen)) {
            ++nr;
            club.indeling(g, r, nr, l.Witspeler, l.ZwartSpeler);
            // One line of the round becomes the rows to be stored, made with the competition's
            // settings; each goes to the builder field by field.
            for (const RndUitslRij& u : RijenVanRegel(comp, l, nr))
                club.uitslag({.lidnr = u.Lidnummer, .groep = g, .ronde = r, .soort = WedstrijdType(u.WedstrijdType),
                              .tegenstander = u.LidnummerTegenstander, .kleur = u.Kleur, .score = u.Score,
                              .bordPunten = u.BordPunten, .nr = u.Nr,
                              .overige = {{"Afgebroken", u.Afgebroken}, {"GeenUitslag", u.GeenUitslag},
                                          {"RatingTegenstander", u.RatingTegenstander}}});
        }
    }
}

// The standings list, the cross table and the score table of the last entered round as HTML pages,
// each read from the database as its dialog reads it; the size of the pages.
qsizetype LijstenVanDeRonde(Programma& p)
{
    using namespace standingslists;
    Ranglijst l(LijstOmgeving::Van(p), RanglijstSoortVan(1));
    l.MaakKolommen(9, 96);
    qsizetype bytes = listkit::htmlList(l.Beschrijving(listkit::Output::Html), p.AlgemeneGegevens).size();

    TabelVraag vraag;
    vraag.Jaar = p.sel.HuidigJaar;
    vraag.Groep = 1;
    vraag.StartRonde = 1;
    vraag.EindRonde = p.sel.HuidigeRonde;
    // Loaded once for rounds 1 to the current one; both the cross table and the score table below
    // are built from this same data.
    const TabelGegevens t = LaadTabel(p.db, vraag);
    KruistabelInvoer kruis;
    kruis.spelers = t.spelers;
    kruis.uitslagen = t.uitslagen;
    kruis.EindRonde = vraag.EindRonde;
    kruis.opmaak.CijfersPunten = 1;
    bytes += KruistabelHtml(BouwKruistabel(kruis), kruis.spelers, TabelKop{}, kruis.opmaak, p.AlgemeneGegevens,
                            vraag.EindRonde).size();
    ScoretabelInvoer score;
    score.spelers = t.spelers;
    score.uitslagen = t.uitslagen;
    score.EindRonde = vraag.EindRonde;
    score.opmaak.CijfersPunten = 1;
    bytes += ScoretabelHtml(BouwScoretabel(score), score.spelers, ScoretabelKop{}, score.opmaak, p.AlgemeneGegevens, {})
                 .size();
    return bytes;
}

} // namespace club::bench
