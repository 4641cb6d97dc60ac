// Name widths per screen width, result texts per edition, scoring system and draw presentation,
// and default decimals per scoring system.
#include "app/lists/lijstmaten.h"
#include "lijsthulp.h"
#include "tekst/listwords.h"

using namespace club;

namespace {

using Maten = test::LijstTest;

// Expected column widths in characters, in the order first name, surname, full player name. These
// are the widths after the limits of the screen; the raw lengths of the names are checked apart
// from them.
struct Breedtes {
    int voornaam, naam, spelersnaam;
};

// The screen width is used only in the message, so that a failure inside a loop tells which band
// it belongs to.
void Verwacht(const NaamBreedtes& b, const Breedtes& v, int scherm)
{
    EXPECT_EQ(b.BreedteVoornaam, v.voornaam) << "screen " << scherm;
    EXPECT_EQ(b.BreedteNaam, v.naam) << "screen " << scherm;
    EXPECT_EQ(b.BreedteSpelersnaam, v.spelersnaam) << "screen " << scherm;
}

} // namespace

// A first name is counted together with the prefix and a space: "Alexander van" is 9 + 1 + 3 = 13.
// Persons 3 to 6 each have a longer first name or surname than the two who count, so wrongly
// including any of them changes a result.
TEST_F(Maten, NameWidthsCountThePlayingMembersOfTheCompetitionPerScreenWidth)
{
    speler(1, QStringLiteral("Alexander"), QStringLiteral("van"), QStringLiteral("Berg"));        // first name 13
    speler(2, QStringLiteral("Jo"), QString(), QStringLiteral("Vandenberghe"));                   // surname 12
    speler(3, QStringLiteral("Maximiliaan-Joh"), QStringLiteral("de"), QStringLiteral("Langenaam-Achterhuis")); // not playing
    speler(4, QStringLiteral("Bartholomeus"), QStringLiteral("van der"), QStringLiteral("X"));   // cancelled
    speler(5, QStringLiteral("Christoffel"), QStringLiteral("ten"), QStringLiteral("Verwijderd-Uitgeschreven"),
           {{"Afgevoerd", true}});                                                               // removed
    speler(6, QStringLiteral("Evert"), QString(), QStringLiteral("Anderegroepslid"));            // other competition
    // Every person becomes a member, numbered 100 above the person, and only person 4 has
    // cancelled. That way each person who is left out is left out for one reason.
    for (int i = 1; i <= 6; ++i)
        lid(100 + i, i, {{"Opgezegd", i == 4}});
    deelnemer(101);
    deelnemer(102);
    deelnemer(103, {{"Speelt", false}});
    deelnemer(104);
    deelnemer(105);
    deelnemer(106, {}, 2);

    const NaamBreedtes b = BepaalNaamlengte(LijstOmgeving::Van(p), 1, AlleSpelers, 1024);
    EXPECT_EQ(b.LengteVoornaam, 13);
    EXPECT_EQ(b.LengteNaam, 12);
    // The bands change at 700 and 850, and both sides of each edge are tested. Below 700 the names
    // get 9, up to 849 the lengths 13 and 12 are cut to 11, and from 850 they are shown in full.
    const std::pair<int, Breedtes> banden[] = {
        {699, {9, 9, 19}}, {700, {11, 11, 23}}, {849, {11, 11, 23}}, {850, {13, 12, 30}}, {1920, {13, 12, 30}},
    };
    for (const auto& [scherm, verwacht] : banden)
        Verwacht(BepaalNaamlengte(LijstOmgeving::Van(p), 1, AlleSpelers, scherm), verwacht, scherm);

    // Below 1: every person of the register who is not removed, members or not.
    const NaamBreedtes register_ = BepaalNaamlengte(LijstOmgeving::Van(p), 0, AlleSpelers, 1024);
    // The longest first name is now that of person 4, whose cancelled membership does not matter
    // here: "Bartholomeus van der" is 12 + 1 + 7 = 20. The surname of 20 is that of person 3; the
    // 24 characters of person 5 stay out because that person is removed.
    EXPECT_EQ(register_.LengteVoornaam, 20); // "Maximiliaan-Johan de"
    EXPECT_EQ(register_.LengteNaam, 20);
}

// A longest name of 0 would give a column of width 0, so the two name columns get 9 in every band.
// The loop has to run before the first person is added.
TEST_F(Maten, WithoutNamesNoColumnDisappears)
{
    const std::pair<int, Breedtes> banden[] = {{699, {9, 9, 19}}, {700, {9, 9, 23}}, {849, {9, 9, 23}}, {850, {9, 9, 30}}};
    for (const auto& [scherm, verwacht] : banden) {
        const NaamBreedtes b = BepaalNaamlengte(LijstOmgeving::Van(p), 1, AlleSpelers, scherm);
        EXPECT_EQ(b.LengteVoornaam, 0);
        Verwacht(b, verwacht, scherm);
    }
    // Short names on a middle screen keep their own width.
    speler(1, QStringLiteral("Bo"), QString(), QStringLiteral("Ek"));
    lid(101, 1);
    deelnemer(101);
    // Only a length of 0 is replaced by 9 in this band: a length of 2 lies below the limit of 11
    // and stays 2.
    Verwacht(BepaalNaamlengte(LijstOmgeving::Van(p), 1, AlleSpelers, 800), {2, 2, 23}, 800);
}

// Nobody is made a member here, because a competition number of 0 reads the register itself. The
// three names differ in length, so each maximum shows whose name was counted.
TEST_F(Maten, JuniorsAreYoungerThanTheSeniorAgeAndAPersonWithoutBirthDateIsASenior)
{
    p.AlgemeneGegevens.LeeftijdSeniorenVanaf = 18;
    // On 1 October 2024: exactly 18, just under 18, no birth date.
    speler(1, QStringLiteral("Achttienjarige"), QString(), QStringLiteral("A"), {{"Geboortedatum", QDate(2006, 10, 1)}});
    // Turns 18 two days after the reference date and is therefore the only junior: "Bijna" gives 5
    // and "Zeventienjarige" 15.
    speler(2, QStringLiteral("Bijna"), QString(), QStringLiteral("Zeventienjarige"), {{"Geboortedatum", QDate(2006, 10, 3)}});
    speler(3, QStringLiteral("Onbekend"), QString(), QStringLiteral("Geboortedatumloos-Lid"));
    const NaamBreedtes junioren = BepaalNaamlengte(LijstOmgeving::Van(p), 0, Junioren, 1024);
    EXPECT_EQ(junioren.LengteVoornaam, 5);
    EXPECT_EQ(junioren.LengteNaam, 15);
    const NaamBreedtes senioren = BepaalNaamlengte(LijstOmgeving::Van(p), 0, Senioren, 1024);
    // The 14 comes from the person who is exactly 18 and the 21 below from the one without a birth
    // date, so together they show that both count as seniors.
    EXPECT_EQ(senioren.LengteVoornaam, 14);
    EXPECT_EQ(senioren.LengteNaam, 21);
    EXPECT_EQ(BepaalNaamlengte(LijstOmgeving::Van(p), 0, AlleSpelers, 1024).LengteNaam, 21);
}

// By default a name counts only when the member plays externally and has a LedenExt row for the
// season. Person 2 lacks the first and person 3 the second, which leaves "Extern" and "Speler"
// with 6 each.
TEST_F(Maten, FederationPlayerNamesCountThoseWhoPlayExternallyUnlessTheSeasonLetsEveryMemberPlay)
{
    speler(1, QStringLiteral("Extern"), QString(), QStringLiteral("Speler"));
    speler(2, QStringLiteral("Niet-bondslid"), QStringLiteral("van"), QStringLiteral("Clubspeler-Alleen"));
    speler(3, QStringLiteral("Zonder-ledenext"), QString(), QStringLiteral("Geen"));
    lid(101, 1, {{"SpeeltExtern", true}});
    lid(102, 2, {{"SpeeltExtern", false}});
    lid(103, 3, {{"SpeeltExtern", true}});
    p.db.insertRow(QStringLiteral("LedenExt"), {{"LidNummer", 101}, {"Jaar", Jaar}});
    p.db.insertRow(QStringLiteral("LedenExt"), {{"LidNummer", 102}, {"Jaar", Jaar}});
    NaamBreedtes b = BepaalNaamExtlengte(LijstOmgeving::Van(p), 1024);
    EXPECT_EQ(b.LengteVoornaam, 6);
    EXPECT_EQ(b.LengteNaam, 6);
    // On a wide screen a length of 6 is raised to a width of 9; the measured length itself stays
    // 6.
    Verwacht(b, {9, 9, 30}, 1024);
    // Now person 2 counts as well: "Niet-bondslid van" is 13 + 1 + 3 = 17, and the surname has 17
    // too. At a screen of 700 both are cut to 11.
    p.Jaargegevens.NietBondsledenExtern = true;
    b = BepaalNaamExtlengte(LijstOmgeving::Van(p), 1024);
    EXPECT_EQ(b.LengteVoornaam, 17);
    EXPECT_EQ(b.LengteNaam, 17);
    Verwacht(BepaalNaamExtlengte(LijstOmgeving::Van(p), 700), {11, 11, 23}, 700);
}

TEST_F(Maten, ResultTextsFollowEditionScoringSystemBoardsAndDrawPresentation)
{
    struct Geval {
        const char* wat;
        TProgramma editie;
        int taal, systeem, borden, remise;
        bool teamspelers;
        const char *winst, *remiseTekst, *verlies, *nulnul;
    };
    // In Dutch chess, draw presentation 0 is the word, 1 the signs and 2 the digits; English and
    // the Alkmaar system show signs even with 0. With more boards the texts are totals: a draw on
    // 5 boards is 2.5 each in chess, and 5 each in draughts, where a win counts 2. An unknown
    // system gives empty texts.
    const Geval gevallen[] = {
        {"chess, Dutch, draw as word", TProgramma::Schaken, 1, 0, 1, 0, false, "1-0", "rem", "0-1", "0-0"},
        {"chess, Dutch, draw as digits", TProgramma::Schaken, 1, 0, 1, 2, false, "1-0", "1/2-1/2", "0-1", "0-0"},
        {"chess, Dutch, draw as signs", TProgramma::Schaken, 1, 0, 1, 1, false, "1-0", "½-½", "0-1", "0-0"},
        {"chess, English", TProgramma::Schaken, 2, 0, 1, 0, false, "1-0", "½-½", "0-1", "0-0"},
        {"chess, Alkmaar", TProgramma::Schaken, 1, 2, 1, 0, false, "1-0", "½-½", "0-1", "0-0"},
        {"draughts", TProgramma::Dammen, 1, 0, 1, 0, false, "2-0", "1-1", "0-2", "0-0"},
        {"draughts, Beunder", TProgramma::Dammen, 1, 3, 1, 0, false, "2-0", "1-1", "0-2", "0-0"},
        {"chess, 4 boards", TProgramma::Schaken, 1, 0, 4, 0, false, "4.0-0.0", "2.0-2.0", "0.0-4.0", "0.0-0.0"},
        {"chess, 5 boards", TProgramma::Schaken, 1, 0, 5, 0, false, "5.0-0.0", "2.5-2.5", "0.0-5.0", "0.0-0.0"},
        {"draughts, 4 boards", TProgramma::Dammen, 1, 0, 4, 0, false, "8-0", "4-4", "0-8", "0-0"},
        {"draughts, 5 boards", TProgramma::Dammen, 1, 0, 5, 0, false, "10-0", "5-5", "0-10", "0-0"},
        {"chess, 4 boards, team players", TProgramma::Schaken, 1, 0, 4, 0, true, "1-0", "rem", "0-1", "0-0"},
        {"chess, unknown system", TProgramma::Schaken, 1, 7, 1, 0, false, "", "", "", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TGroepgegRij c = Zwitsers();
        c.PuntenSysteem = g.systeem;
        c.AantalBordenPerpartij = g.borden;
        c.RemisePresentatie = g.remise;
        competitie(c);
        p.SoortApplicatie = g.editie;
        p.sel.HuidigeTaal = g.taal;
        // The environment is taken after the competition, edition and language are set, so that it
        // describes this case and not the one before.
        LijstOmgeving o = LijstOmgeving::Van(p);
        // Team players get the result of one board even when a match has four, which is why that
        // case expects "1-0" and not "4.0-0.0".
        o.rangschikking = g.teamspelers ? Rangschikking::TeamSpelers : Rangschikking::Teams;
        const UitslagTeksten t = BepaalUitslagTekst(o);
        EXPECT_EQ(t.TekstWinst, QString::fromUtf8(g.winst));
        EXPECT_EQ(t.TekstRemise, QString::fromUtf8(g.remiseTekst));
        EXPECT_EQ(t.TekstVerlies, QString::fromUtf8(g.verlies));
        EXPECT_EQ(t.TekstNulNul, QString::fromUtf8(g.nulnul));
    }
}

// These texts are the plain result, a space and the word in the current language, so a draw by
// default follows the presentation of an ordinary draw.
TEST_F(Maten, ResultsByDefaultAndAdjournedCarryTheirWord)
{
    const UitslagTeksten nl = BepaalUitslagTekst(LijstOmgeving::Van(p));
    EXPECT_EQ(nl.TekstWinstReglementair, QStringLiteral("1-0 regl."));
    EXPECT_EQ(nl.TekstRemiseReglementair, QStringLiteral("rem regl."));
    EXPECT_EQ(nl.TekstVerliesReglementair, QStringLiteral("0-1 regl."));
    EXPECT_EQ(nl.TekstNulNulReglementair, QStringLiteral("0-0 regl."));
    EXPECT_EQ(nl.TekstWinstAfgebroken, QStringLiteral("1-0 afgebr."));
    EXPECT_EQ(nl.TekstRemiseAfgebroken, QStringLiteral("rem afgebr."));
    EXPECT_EQ(nl.TekstVerliesAfgebroken, QStringLiteral("0-1 afgebr."));
    p.sel.HuidigeTaal = TaalEngels;
    const UitslagTeksten en = BepaalUitslagTekst(LijstOmgeving::Van(p));
    EXPECT_EQ(en.TekstWinstReglementair, QStringLiteral("1-0 ") + p.Bericht(tekst::Woorden::Regl));
    EXPECT_EQ(en.TekstRemiseAfgebroken, QStringLiteral("½-½ ") + p.Bericht(tekst::Woorden::Afgebr));
    // The score is "1-0" in both languages, so a difference can come only from the word. This
    // guards against a translation that is missing and falls back on the Dutch one.
    EXPECT_NE(en.TekstWinstAfgebroken, nl.TekstWinstAfgebroken);
}

TEST_F(Maten, KeizerResultsAreWholeHalvesOrOneDecimal)
{
    struct Geval {
        double w, d, l;
        int remise;
        const char *winst, *remiseTekst, *verlies, *nulnul;
    };
    // A win reads as the winner's points against the loser's, and 0-0 gives both the points of a
    // loss. The half sign is used when only the draw has a half; a fraction in the win or loss
    // puts all four texts in one decimal, as in "2.5-1.0". The draw of 1.25 is exactly halfway and
    // must become 1.3, where rounding to even would give 1.2.
    const Geval gevallen[] = {
        {2, 1.5, 1, 1, "2-1", "1½-1½", "1-2", "1-1"},
        {2, 1.5, 1, 0, "2-1", "rem", "1-2", "1-1"},
        {1, 0.5, 0, 1, "1-0", "½-½", "0-1", "0-0"},
        {3, 2, 1, 1, "3-1", "2-2", "1-3", "1-1"},
        {2.5, 1.5, 1, 1, "2.5-1.0", "1.5-1.5", "1.0-2.5", "1.0-1.0"},
        {2, 1.25, 0.75, 1, "2.0-0.8", "1.3-1.3", "0.8-2.0", "0.8-0.8"}, // Delphi rounds a half away from zero
    };
    for (const Geval& g : gevallen) {
        TGroepgegRij c = Zwitsers();
        c.PuntenSysteem = 1;
        c.PuntenWinstKeizer = g.w;
        c.PuntenRemiseKeizer = g.d;
        c.PuntenVerliesKeizer = g.l;
        c.RemisePresentatieKeizer = g.remise;
        competitie(c);
        // The points come from the competition itself, so draughts must give the same texts as
        // chess and not its usual 2-0.
        for (TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen}) {
            p.SoortApplicatie = editie;
            const UitslagTeksten t = BepaalUitslagTekst(LijstOmgeving::Van(p));
            SCOPED_TRACE(testing::Message() << g.w << " " << g.d << " " << g.l);
            EXPECT_EQ(t.TekstWinst, QString::fromUtf8(g.winst));
            EXPECT_EQ(t.TekstRemise, QString::fromUtf8(g.remiseTekst));
            EXPECT_EQ(t.TekstVerlies, QString::fromUtf8(g.verlies));
            EXPECT_EQ(t.TekstNulNul, QString::fromUtf8(g.nulnul));
        }
    }
}

TEST_F(Maten, DefaultDecimalsFollowTheScoringSystemAndThePointValues)
{
    struct Geval {
        const char* wat;
        int systeem;
        double winst, remise, oneven;
        int punten, breedte;
    };
    // In the Swiss system the value with the most decimals decides: a bye of 0.25 gives two,
    // although win and draw need fewer. The other systems have a fixed number, so Keizer shows one
    // decimal for whole points and Alkmaar none for a draw of 0.5.
    const Geval gevallen[] = {
        {"Swiss 1, ½, bye 1", 0, 1, 0.5, 1, 1, 5},
        {"Swiss 3, 1, bye 3", 0, 3, 1, 3, 0, 4},
        {"Swiss with a quarter", 0, 1, 0.5, 0.25, 2, 5},
        {"Swiss with tenths", 0, 1, 0.3, 0.7, 1, 5}, // 0.3 x 10 is 3, however the double is stored
        {"Keizer", 1, 3, 1, 3, 1, 5},
        {"Alkmaar", 2, 1, 0.5, 1, 0, 4},
        {"Beunder", 3, 3, 1, 3, 1, 5},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TGroepgegRij c = Zwitsers();
        c.PuntenSysteem = g.systeem;
        c.PuntenWinst = g.winst;
        c.PuntenRemise = g.remise;
        c.PuntenOneven = g.oneven;
        // Zero adds no fraction, so the decimals depend only on the three values of the case.
        c.PuntenAfgezegd = 0;
        competitie(c);
        const AantalCijfers a = BepaalAantalCijfers(LijstOmgeving::Van(p), 0);
        EXPECT_EQ(a.CijfersPunten, g.punten);
        EXPECT_EQ(a.BreedtePunten, g.breedte);
        EXPECT_EQ(a.BreedtePerc, 3);
        EXPECT_EQ(a.CijfersPerc, 0);
        EXPECT_EQ(a.CijfersWP, g.punten);
        // The SB value gets one decimal more than the points, so the Swiss case with a quarter
        // expects 3.
        EXPECT_EQ(a.CijfersSB, g.punten + 1);
    }
}

// All point values of the competition are whole, so any decimal in this test has to come from an
// absence reason.
TEST_F(Maten, AFractionalAbsenceReasonGivesWholePointsOneDecimal)
{
    TGroepgegRij c = Zwitsers();
    c.PuntenWinst = 3;
    c.PuntenRemise = 1;
    c.PuntenOneven = 3;
    c.PuntenAfgezegd = 1;
    competitie(c);
    afwReden(1, QStringLiteral("Ziek"), 1);
    // The 2.5 would give a decimal if this row were counted as a reason, so both the count of 1
    // and the 0 decimals depend on leaving it out.
    afwReden(10001, QStringLiteral("Extern bord 1"), 2.5); // a Keizer value, no absence reason
    EXPECT_EQ(TelAfwRedenen(LijstOmgeving::Van(p)), 1);
    EXPECT_EQ(BepaalAantalCijfers(LijstOmgeving::Van(p), TelAfwRedenen(LijstOmgeving::Van(p))).CijfersPunten, 0);

    afwReden(2, QStringLiteral("Vakantie"), 0.5);
    EXPECT_EQ(TelAfwRedenen(LijstOmgeving::Van(p)), 2);
    const AantalCijfers a = BepaalAantalCijfers(LijstOmgeving::Van(p), TelAfwRedenen(LijstOmgeving::Van(p)));
    // The half point of the second reason is enough: points go from 0 to 1 decimal, their width
    // from 4 to 5, and SB follows with 2.
    EXPECT_EQ(a.CijfersPunten, 1);
    EXPECT_EQ(a.BreedtePunten, 5);
    EXPECT_EQ(a.CijfersSB, 2);
    // The reasons are looked at only when the list counted some.
    EXPECT_EQ(BepaalAantalCijfers(LijstOmgeving::Van(p), 0).CijfersPunten, 0);
    // Another competition's reasons are not this one's.
    p.sel.HuidigeGroep = 2;
    // The second competition gets the same point values, so only its lack of reasons can make a
    // difference.
    p.Competitiegegevens.Gegevens[2] = c;
    EXPECT_EQ(TelAfwRedenen(LijstOmgeving::Van(p)), 0);
    // A count of 1 is passed on purpose, although this competition has none. The reasons are then
    // looked up, and the half point of the other competition must not be found.
    EXPECT_EQ(BepaalAantalCijfers(LijstOmgeving::Van(p), 1).CijfersPunten, 0);
}

TEST_F(Maten, NoCompetitionSelectedReadsAsAnEmptyOne)
{
    // Group 0 means that no competition is selected. Reading it must give default values, which
    // amount to scoring system 0 and whole points.
    p.sel.HuidigeGroep = 0;
    EXPECT_EQ(HuidigeCompetitie(LijstOmgeving::Van(p)).PuntenSysteem, 0);
    EXPECT_EQ(BepaalAantalCijfers(LijstOmgeving::Van(p), 0).CijfersPunten, 0);
    // A group number that has no competition is treated in the same way, and with system 0 the win
    // still has its ordinary chess text.
    p.sel.HuidigeGroep = 100;
    EXPECT_EQ(BepaalUitslagTekst(LijstOmgeving::Van(p)).TekstWinst, QStringLiteral("1-0"));
}
