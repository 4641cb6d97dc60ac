// The competition documents as text: the writers against golden files, the value forms, and the
// readers' refusals with line and field, and the line of the record a stored row came from.
#include "lijstbestanden.h"

#include "competition/woorden/competitiecodes.h"
#include "exchange/competitie/engine/bron.h"
#include "exchange/competitie/engine/kolommen.h"
#include "exchange/competitie/engine/controle.h"
#include "exchange/competitie/engine/documenten.h"
#include "exchange/engine/conventies.h"
#include "exchange/engine/overschrijven.h"

#include <QDate>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace club::competitiedoc;
using club::test::VergelijkGolden;
using club::WedstrijdType;

namespace {

// A document's lines as its file holds them, each ended by CR LF.
QString Tekst(const QStringList& regels) { return regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

Rij Leeg(const Sectie& s) { return Rij(s.kolommen.size()); }

void Zet(Rij& r, const Sectie& s, const char* kolom, const QVariant& v) { r[size_t(s.Index(QLatin1String(kolom)))] = v; }

// A small season: one competition, two players, a round with and one without a date, a game, a
// pairing line, a reason and an absence.
InternDocument Klein()
{
    InternDocument d;
    d.jaar = 2020;
    d.taal = 1;
    d.seizoen = Leeg(SeizoenSectie());
    Zet(d.seizoen, SeizoenSectie(), "AantalGroepen", 1);
    Zet(d.seizoen, SeizoenSectie(), "StandaardGroep", 1);
    Zet(d.seizoen, SeizoenSectie(), "RatingFactor", 20);
    Zet(d.seizoen, SeizoenSectie(), "RatingTotaal", true);
    Rij c = Leeg(CompetitieSectie());
    for (size_t i = 0; i < c.size(); ++i)
        c[i] = CompetitieSectie().kolommen[i].vorm == Vorm::Punten ? QVariant(0.0)
            : CompetitieSectie().kolommen[i].vorm == Vorm::JaNee ? QVariant(false) : QVariant(0);
    Zet(c, CompetitieSectie(), "Groep", 1);
    Zet(c, CompetitieSectie(), "CompetitieNaam", QStringLiteral("Dinsdag"));
    Zet(c, CompetitieSectie(), "PuntenWinst", 100.0);
    Zet(c, CompetitieSectie(), "PuntenRemise", 0.5);
    Zet(c, CompetitieSectie(), "PuntenAfgezegd", 1.0 / 3.0);
    Zet(c, CompetitieSectie(), "PuntenAfzLaatsteRondeCyclus", 1.0 / 3.0);
    Zet(c, CompetitieSectie(), "CharSubgroepEerste", QStringLiteral("*"));
    d.competities.Voeg(c);
    for (int lid : {1, 2}) {
        Rij p = Leeg(DeelnemerSectie());
        Zet(p, DeelnemerSectie(), "LidNummer", lid);
        Zet(p, DeelnemerSectie(), "Groep", 1);
        Zet(p, DeelnemerSectie(), "Speelt", true);
        Zet(p, DeelnemerSectie(), "BeginPunten", 1.5);
        Zet(p, DeelnemerSectie(), "LidVolgnummer", lid);
        d.deelnemers.Voeg(p);
    }
    Rij r1 = Leeg(RondeSectie());
    Zet(r1, RondeSectie(), "Groep", 1);
    Zet(r1, RondeSectie(), "Ronde", 1);
    Zet(r1, RondeSectie(), "Datum", QDate(2020, 9, 3));
    Zet(r1, RondeSectie(), "RondeOmschrijving", QStringLiteral("Eerste & <beste>"));
    Rij r2 = r1;
    Zet(r2, RondeSectie(), "Ronde", 2);
    Zet(r2, RondeSectie(), "Datum", QVariant());
    Zet(r2, RondeSectie(), "RondeOmschrijving", QString());
    d.ronden.Voeg(r1);
    d.ronden.Voeg(r2);
    Rij u = Leeg(UitslagSectie());
    for (const auto& [k, v] : {std::pair{"Lidnummer", QVariant(1)}, {"Groep", 1}, {"Ronde", 1}, {"WedstrijdType", 0},
                               {"LidnummerTegenstander", 2}, {"Score", 2}, {"Kleur", QStringLiteral("W")},
                               {"Punten", 1.0}, {"Nr", 1}})
        Zet(u, UitslagSectie(), k, v);
    d.uitslagen.Voeg(u);
    Rij i = Leeg(IndelingSectie());
    for (const auto& [k, v] : {std::pair{"Groep", 1}, {"Ronde", 2}, {"Nr", 1}, {"LidNummerWitSpeler", 2}, {"LidNummerZwartSpeler", 1}})
        Zet(i, IndelingSectie(), k, v);
    d.indelingen.Voeg(i);
    Rij a = Leeg(RedenSectie());
    Zet(a, RedenSectie(), "Groep", 1);
    Zet(a, RedenSectie(), "RedenNr", 1);
    Zet(a, RedenSectie(), "Omschrijving", QStringLiteral("Vakantie"));
    Zet(a, RedenSectie(), "Punten", 0.5);
    d.redenen.Voeg(a);
    Rij w = Leeg(AfwezigSectie());
    for (const auto& [k, v] : {std::pair{"Lidnummer", 2}, {"Groep", 1}, {"Ronde", 3}, {"Reden", 1}})
        Zet(w, AfwezigSectie(), k, v);
    d.afwezig.Voeg(w);
    for (Sectierijen* s : {&d.competities, &d.deelnemers, &d.ronden, &d.uitslagen, &d.indelingen, &d.redenen, &d.afwezig, &d.items})
        s->aanwezig = true;
    return d;
}

// A small federation season: a member, a poule, a club team with its captain's name, a board result and one won
// by default, two teams with a match and its result; one match without a date.
ExternDocument KleinExtern()
{
    ExternDocument d;
    d.jaar = 2020;
    d.seizoen = Leeg(ExternSeizoenSectie());
    for (const auto& [k, v] : {std::pair{"AantalTeams", QVariant(1)}, {"AantalPoules", 1}, {"PuntenWinstTeams", 2.0},
                               {"PuntenRemiseTeams", 1.0}, {"PuntenRemiseExternSpeler", 0.5}, {"ExternAfbrekenToegestaan", true}})
        Zet(d.seizoen, ExternSeizoenSectie(), k, v);
    auto rij = [](const Sectie& s, std::initializer_list<std::pair<const char*, QVariant>> w) {
        Rij r = Leeg(s);
        for (const auto& [k, v] : w)
            Zet(r, s, k, v);
        return r;
    };
    d.leden.Voeg(rij(ExternLidSectie(), {{"LidNummer", 7}, {"TeamBond", 1}, {"TeamClub", 1}}));
    d.poules.Voeg(rij(PouleSectie(), {{"Poule", 1}, {"AantalTeamsInPoule", 8}, {"AantalBordenPerTeam", 8}, {"Klasse", QStringLiteral("2A")}}));
    d.clubteams.Voeg(rij(ClubteamSectie(), {{"Team", 1}, {"Poule", 1}, {"TeamLeider", 7}, {"ClubTeamNummer", 21001}}));
    for (const auto& [tag, naam] : {std::pair{"TeamLeiderVoorNaam", "Zeger"}, {"TeamLeiderVoorvoegsel", "van"}, {"TeamLeiderNaam", "Zeven"}})
        d.clubteams.rijen[0][ClubteamSectie().TagPlek(tag)] = QString::fromLatin1(naam);
    d.borden.Voeg(rij(BordSectie(), {{"Team", 1}, {"Ronde", 1}, {"Bord", 1}, {"LidNummer", 7}, {"Score", 1}, {"Kleur", QStringLiteral("Z")},
                                     {"RatingTegenstander", 1900}}));
    d.borden.Voeg(rij(BordSectie(), {{"Team", 1}, {"Ronde", 2}, {"Bord", 1}, {"LidNummer", 7}, {"Score", 2}, {"Kleur", QStringLiteral("W")},
                                     {"WedstrijdType", 1}}));
    d.teams.Voeg(rij(TeamSectie(), {{"TeamNummer", 21001}, {"Poule", 1}, {"Teamnaam", QStringLiteral("Eigen 1 met een heel lange naam")}}));
    d.teams.Voeg(rij(TeamSectie(), {{"TeamNummer", 21002}, {"Poule", 1}, {"Teamnaam", QStringLiteral("Gasten")}, {"AantalStrafpunten", 1}}));
    d.teamindeling.Voeg(rij(TeamIndelingSectie(), {{"TeamNummer", 21001}, {"Ronde", 1}, {"Poule", 1}, {"TeamnummerTegenstander", 21002},
                                                   {"Speeldatum", QDate(2020, 10, 5)}}));
    d.teamindeling.Voeg(rij(TeamIndelingSectie(), {{"TeamNummer", 21001}, {"Ronde", 2}, {"Poule", 1}, {"TeamnummerTegenstander", 21002}}));
    d.teamuitslagen.Voeg(rij(TeamUitslagSectie(), {{"TeamNummer", 21001}, {"Ronde", 1}, {"Poule", 1}, {"TeamnummerTegenstander", 21002},
                                                   {"Lokatie", QStringLiteral("T")}, {"Score", 2}, {"BordPunten", 4.5},
                                                   {"Speeldatum", QDate(2020, 10, 5)}}));
    return d;
}

TEST(Kolommen, EenCompetitieHeeft125VeldenEn680Posities)
{
    const Sectie& s = CompetitieSectie();
    EXPECT_EQ(s.kolommen.size(), 125u);
    int breedte = 0;
    for (const Kolom& k : s.kolommen)
        breedte += k.breedte;
    EXPECT_EQ(breedte, 680);
    int speler = 0;
    for (const Kolom& k : DeelnemerSectie().kolommen)
        speler += k.breedte;
    EXPECT_EQ(speler, 100);
}

TEST(Documenten, SchrijversVolgenDeGoldenFiles)
{
    const InternDocument d = Klein();
    VergelijkGolden(Tekst(SchrijfInternTag(d)).toUtf8(), QStringLiteral("exchange/competitie/intern-tag.exp"));
    const auto vast = SchrijfInternVast(d);
    ASSERT_TRUE(std::holds_alternative<QStringList>(vast));
    VergelijkGolden(Tekst(std::get<QStringList>(vast)).toUtf8(), QStringLiteral("exchange/competitie/intern-vast.exp"));
}

// The file's bytes written straight from the document are the writer's lines as a file holds them,
// also for texts the code page holds elsewhere (the euro), does not hold at all or that the tag form
// codes, control characters, texts cut to their fields, negative and rounded points and dates of every
// width.
TEST(Documenten, BestandIsDeRegelsVanDeSchrijver)
{
    InternDocument d = Klein();
    Rij r = d.ronden.rijen[0];
    Zet(r, RondeSectie(), "Ronde", 3);
    Zet(r, RondeSectie(), "Datum", QDate(10000, 1, 2));
    Zet(r, RondeSectie(), "RondeOmschrijving", QString::fromUtf8("\xe2\x82\xac 5 \xce\xa9 caf\xc3\xa9 \x01 a&b <c> \xf0\x9f\x98\x80"));
    d.ronden.Voeg(r);
    Zet(r, RondeSectie(), "Ronde", 4);
    Zet(r, RondeSectie(), "Datum", QDate(987, 12, 31));
    Zet(r, RondeSectie(), "RondeOmschrijving", QString(300, QChar(u'x')));
    d.ronden.Voeg(r);
    Rij u = d.uitslagen.rijen[0];
    Zet(u, UitslagSectie(), "Punten", -1.25);
    Zet(u, UitslagSectie(), "Ronde", 2);
    Zet(u, UitslagSectie(), "Kleur", QString::fromUtf8("\xc3\xa9Z"));
    d.uitslagen.Voeg(u);
    Zet(u, UitslagSectie(), "Punten", 2.75);
    Zet(u, UitslagSectie(), "Ronde", 3);
    Zet(u, UitslagSectie(), "Kleur", QVariant());
    d.uitslagen.Voeg(u);
    const QStringList leden{QStringLiteral("<Tesmar Leden>"), QString::fromUtf8("  <Naam>J\xc3\xb6rg</Naam>"), QStringLiteral("</Tesmar Leden>")};
    QByteArray bestand = club::uitwisseling::NaarBestand(leden);
    SchrijfInternTagBestand(d, bestand);
    EXPECT_EQ(bestand, club::uitwisseling::NaarBestand(SchrijfInternTag(d, leden)));
    EXPECT_TRUE(bestand.contains("<Punten>-1.25</Punten>")) << "with the decimals it has";
    EXPECT_TRUE(bestand.contains("\x80 5 &#937; caf\xe9 &#1; a&#38;b &#60;c&#62; &#128512;"));
}

TEST(Documenten, ExternVolgtDeGoldenFilesEnLeestTerug)
{
    const ExternDocument d = KleinExtern();
    const QString tag = Tekst(SchrijfExternTag(d, {QStringLiteral("<Tesmar Leden>"), QStringLiteral("</Tesmar Leden>")}));
    VergelijkGolden(tag.toUtf8(), QStringLiteral("exchange/competitie/extern-tag.exp"));
    // The file's bytes written straight after the member document's are those of the lines.
    EXPECT_EQ(SchrijfExternTagBestand(d, "<Tesmar Leden>\r\n</Tesmar Leden>\r\n"),
              club::uitwisseling::NaarBestand(SchrijfExternTag(d, {QStringLiteral("<Tesmar Leden>"), QStringLiteral("</Tesmar Leden>")})));
    const auto vast = SchrijfExternVast(d);
    ASSERT_TRUE(std::holds_alternative<QStringList>(vast));
    VergelijkGolden(Tekst(std::get<QStringList>(vast)).toUtf8(), QStringLiteral("exchange/competitie/extern-vast.exp"));
    for (const QString& tekst : {tag, Tekst(std::get<QStringList>(vast))}) {
        const auto gelezen = LeesExtern(tekst);
        ASSERT_TRUE(std::holds_alternative<ExternDocument>(gelezen)) << std::get<LeesFout>(gelezen).regel;
        const ExternDocument& l = std::get<ExternDocument>(gelezen);
        // The team's name is cut to its 25 positions in both forms; the rest reads back as written.
        EXPECT_EQ(l.teams.rijen[0][2].toString(), QStringLiteral("Eigen 1 met een heel lang"));
        EXPECT_EQ(l.teamindeling.rijen[1][4].isValid(), false);
        EXPECT_DOUBLE_EQ(l.teamuitslagen.rijen[0][8].toDouble(), 4.5);
        EXPECT_EQ(tekst.startsWith(u'<') ? Tekst(SchrijfExternTag(l, {QStringLiteral("<Tesmar Leden>"), QStringLiteral("</Tesmar Leden>")}))
                                         : Tekst(std::get<QStringList>(SchrijfExternVast(l))),
                  tekst);
    }
}

// What a writer gives, a reader gives back: the tag form's texts with "&", "<" and ">", the points, the
// dates and the columns without a value.
TEST(Documenten, LezerGeeftTerugWatDeSchrijverGaf)
{
    const InternDocument d = Klein();
    for (const QString& tekst : {Tekst(SchrijfInternTag(d)), Tekst(std::get<QStringList>(SchrijfInternVast(d)))}) {
        const auto gelezen = LeesIntern(tekst);
        ASSERT_TRUE(std::holds_alternative<InternDocument>(gelezen)) << std::get<LeesFout>(gelezen).regel;
        const InternDocument& l = std::get<InternDocument>(gelezen);
        EXPECT_EQ(l.jaar, 2020);
        EXPECT_EQ(l.inBestand, std::set<int>{1});
        const bool tag = tekst.startsWith(u'<');
        EXPECT_EQ(l.versie, tag ? 5560 : 556);
        EXPECT_EQ(l.ronden.rijen[0][3].toString(), QStringLiteral("Eerste & <beste>"));
        EXPECT_EQ(l.ronden.rijen[0][2].toDate(), QDate(2020, 9, 3));
        EXPECT_FALSE(l.ronden.rijen[1][2].isValid());
        EXPECT_DOUBLE_EQ(l.competities.rijen[0][size_t(CompetitieSectie().Index(QStringLiteral("PuntenRemise")))].toDouble(), 0.5);
        EXPECT_EQ(tag ? Tekst(SchrijfInternTag(l)) : Tekst(std::get<QStringList>(SchrijfInternVast(l))), tekst);
    }
}

// What an import compares before it writes over a stored row is what the writers and readers make of a stored
// value, in every column of every section and in both forms: points finer than a decimal, texts longer than the
// document writes them or with blanks around them, columns without a value.
TEST(Documenten, GedragenIsWatDeLezerTerugleest)
{
    InternDocument d = Klein();
    Zet(d.deelnemers.rijen[0], DeelnemerSectie(), "BeginPunten", 13.333);
    Zet(d.deelnemers.rijen[1], DeelnemerSectie(), "Subgroep", QVariant());
    Zet(d.ronden.rijen[0], RondeSectie(), "RondeOmschrijving", QStringLiteral(" Eerste ronde, met een omschrijving die te lang is"));
    Zet(d.uitslagen.rijen[0], UitslagSectie(), "Punten", 0.25);
    Zet(d.redenen.rijen[0], RedenSectie(), "Omschrijving", QStringLiteral("Vakantie "));
    ExternDocument e = KleinExtern();
    Zet(e.poules.rijen[0], PouleSectie(), "Klasse", QStringLiteral("Hoofdklasse"));
    Zet(e.teamuitslagen.rijen[0], TeamUitslagSectie(), "BordPunten", 4.75);
    // An external game against a team/board reason, which the fixed-column form writes in the old numbering.
    Rij extern_ = d.uitslagen.rijen[0];
    Zet(extern_, UitslagSectie(), "Lidnummer", 2);
    Zet(extern_, UitslagSectie(), "WedstrijdType", int(WedstrijdType::Extern));
    Zet(extern_, UitslagSectie(), "LidnummerTegenstander", club::TegenstanderVanReden(club::TeamBordRedenNr(1, 2)));
    d.uitslagen.Voeg(extern_);
    const auto vergelijk = [](const Sectierijen& oud, const Sectierijen& gelezen, const Sectie& s, bool tag) {
        ASSERT_EQ(oud.rijen.size(), gelezen.rijen.size()) << s.tag.toStdString();
        for (size_t r = 0; r < oud.rijen.size(); ++r) {
            const Rij gedragen = Gedragen(oud.rijen[r], s, tag);
            for (size_t i = 0; i < s.kolommen.size(); ++i)
                EXPECT_TRUE(club::uitwisseling::ZelfdeWaarde(gedragen[i], gelezen.rijen[r][i]))
                    << s.tag.toStdString() << " " << s.kolommen[i].kolom.toStdString() << " " << oud.rijen[r][i].toString().toStdString();
        }
    };
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag form" : "fixed-column form");
        const auto intern = LeesIntern(tag ? Tekst(SchrijfInternTag(d)) : Tekst(std::get<QStringList>(SchrijfInternVast(d))));
        const auto extern_ = LeesExtern(tag ? Tekst(SchrijfExternTag(e)) : Tekst(std::get<QStringList>(SchrijfExternVast(e))));
        ASSERT_TRUE(std::holds_alternative<InternDocument>(intern) && std::holds_alternative<ExternDocument>(extern_));
        const InternDocument& i = std::get<InternDocument>(intern);
        vergelijk(d.deelnemers, i.deelnemers, DeelnemerSectie(), tag);
        vergelijk(d.ronden, i.ronden, RondeSectie(), tag);
        vergelijk(d.uitslagen, i.uitslagen, UitslagSectie(), tag);
        vergelijk(d.indelingen, i.indelingen, IndelingSectie(), tag);
        vergelijk(d.redenen, i.redenen, RedenSectie(), tag);
        vergelijk(d.afwezig, i.afwezig, AfwezigSectie(), tag);
        const ExternDocument& x = std::get<ExternDocument>(extern_);
        vergelijk(e.poules, x.poules, PouleSectie(), tag);
        vergelijk(e.borden, x.borden, BordSectie(), tag);
        vergelijk(e.teams, x.teams, TeamSectie(), tag);
        vergelijk(e.teamuitslagen, x.teamuitslagen, TeamUitslagSectie(), tag);
    }
    const size_t punten = DeelnemerSectie().Plek("BeginPunten");
    EXPECT_EQ(Gedragen(d.deelnemers.rijen[0], DeelnemerSectie(), true)[punten], QVariant(13.333));
    EXPECT_EQ(Gedragen(d.deelnemers.rijen[0], DeelnemerSectie(), false)[punten], QVariant(13.33)) << "rounded to five positions";
    EXPECT_EQ(Gedragen(d.deelnemers.rijen[1], DeelnemerSectie(), false)[punten], QVariant(1.5));
    const size_t omschrijving = RedenSectie().Plek("Omschrijving");
    EXPECT_EQ(Gedragen(d.redenen.rijen[0], RedenSectie(), true)[omschrijving], QVariant(QStringLiteral("Vakantie ")));
    EXPECT_EQ(Gedragen(d.redenen.rijen[0], RedenSectie(), false)[omschrijving], QVariant(QStringLiteral("Vakantie")));
    EXPECT_EQ(Gedragen(d.indelingen.rijen[0], IndelingSectie(), true)[IndelingSectie().Plek("Handmatig")], QVariant(false));
    const size_t tegenstander = UitslagSectie().Plek("LidnummerTegenstander");
    EXPECT_EQ(Gedragen(extern_, UitslagSectie(), false)[tegenstander], extern_[tegenstander]);
}

TEST(Documenten, VasteVormWeigertEenGetalTeLangVoorZijnKolom)
{
    InternDocument d = Klein();
    Zet(d.deelnemers.rijen[0], DeelnemerSectie(), "StartRating", -32768);
    const auto vast = SchrijfInternVast(d);
    ASSERT_TRUE(std::holds_alternative<TeLangeWaarde>(vast));
    EXPECT_EQ(std::get<TeLangeWaarde>(vast).kolom, QStringLiteral("StartRating"));
    // The tag form has no columns to keep.
    EXPECT_TRUE(Tekst(SchrijfInternTag(d)).contains(QStringLiteral("<StartRating>-32768</StartRating>")));
}

// Each refusal names its message, line and field.
TEST(Documenten, LezerWeigertMetRegelEnVeld)
{
    const QString tag = Tekst(SchrijfInternTag(Klein()));
    const QStringList regels = tag.split(QStringLiteral("\r\n"));
    const int jaarRegel = int(regels.indexOf(QStringLiteral("    <Jaar>2020</Jaar>"))) + 1;
    const int rondeRegel = int(regels.indexOf(QStringLiteral("      <Rondenummer>2</Rondenummer>"))) + 1;
    const int omschrijvingRegel = int(regels.indexOf(QStringLiteral("      <RondeOmschrijving>Eerste &#38; &#60;beste&#62;</RondeOmschrijving>"))) + 1;
    const int fixRegel = int(regels.indexOf(QStringLiteral("    <Fix>0</Fix>"))) + 1;
    const int rondenRegel = int(regels.indexOf(QStringLiteral("  <Rondegegevens>"))) + 1;
    const auto ronde = [&tag](const QString& regel) { return QString(tag).replace(QStringLiteral("<Rondenummer>2</Rondenummer>"), regel); };
    struct Geval {
        QString tekst;
        LeesFout fout;
    };
    const Geval gevallen[] = {
        // A field the reader does not know, or an element inside a record, would be lost: refused.
        {ronde(QStringLiteral("<rondenummer>2</rondenummer>")), {LeesReden::OnbekendeRegel, rondeRegel, QStringLiteral("rondenummer")}},
        {ronde(QStringLiteral("<Rondenummer nr=\"2\">2</Rondenummer>")), {LeesReden::OnleesbareRegel, rondeRegel, QStringLiteral("Rondenummer nr=\"2\"")}},
        {ronde(QStringLiteral("<Extra>\r\n      </Extra>")), {LeesReden::OnbekendeRegel, rondeRegel, QStringLiteral("Extra")}},
        {ronde(QStringLiteral("<Rondenummer>2</Rondenummer>\r\n      <Rondenummer>3</Rondenummer>")),
         {LeesReden::DubbelVeld, rondeRegel + 1, QStringLiteral("Rondenummer")}},
        {QString(tag).replace(QStringLiteral("<Fix>0</Fix>"), QStringLiteral("<Fix>0</Fix>\r\n    <Build>1</Build>")),
         {LeesReden::OnbekendeRegel, fixRegel + 1, QStringLiteral("Build")}},
        {QString(tag).replace(QStringLiteral("<Jaar>2020</Jaar>"), QStringLiteral("<Jaar>2020</Jaar>\r\n    <Seizoen>x</Seizoen>")),
         {LeesReden::OnbekendeRegel, jaarRegel + 1, QStringLiteral("Seizoen")}},
        {QString(tag).replace(QStringLiteral("  <Rondegegevens>"), QStringLiteral("  <Rondegegevens>\r\n    <Rondenummer>2</Rondenummer>")),
         {LeesReden::OnbekendeRegel, rondenRegel + 1, QStringLiteral("Rondenummer")}},
        // A value broken over two lines is refused where it begins, never cut.
        {QString(tag).replace(QStringLiteral("<RondeOmschrijving>Eerste &#38;"), QStringLiteral("<RondeOmschrijving>Eer\r\nste &#38;")),
         {LeesReden::OnleesbareRegel, omschrijvingRegel, QStringLiteral("RondeOmschrijving")}},
        {QString(), {LeesReden::LeegBestand, 0, {}}},
        {QStringLiteral("\ufeff \r\n\r\n"), {LeesReden::LeegBestand, 0, {}}},
        {QString(tag).replace(QStringLiteral("<Jaar>2020</Jaar>"), QStringLiteral("<Jaar>twee</Jaar>")), {LeesReden::OnleesbaarJaar, jaarRegel, QStringLiteral("Jaar")}},
        {QString(tag).replace(QStringLiteral("<Rondenummer>2</Rondenummer>"), QStringLiteral("<Rondenummer>2b</Rondenummer>")),
         {LeesReden::RondenummerGeenGetal, rondeRegel, QStringLiteral("Rondenummer")}},
        {QString(tag).replace(QStringLiteral("<Rondenummer>2</Rondenummer>"), QStringLiteral("<Rondenummer>2</Rondenumme")),
         {LeesReden::OnleesbareRegel, rondeRegel, QStringLiteral("Rondenummer")}},
        {QString(tag).replace(QStringLiteral("<Indelingen>"), QStringLiteral("<Indelingen2>")), {LeesReden::OnbekendeRegel, int(regels.indexOf(QStringLiteral("  <Indelingen>"))) + 1, QStringLiteral("Indelingen2")}},
        {tag.left(tag.indexOf(QStringLiteral("</Tesmar Intern>"))), {LeesReden::AfgebrokenDocument, int(regels.size()) - 2, {}}},
        {QStringLiteral("<Tesmar Leden>\r\n</Tesmar Leden>\r\n"), {LeesReden::GeenMarkering, 0, {}}},
        {QStringLiteral("2020 int  556\r\n"), {LeesReden::AfgebrokenDocument, 1, {}}},
        {QStringLiteral(" 020"), {LeesReden::GeenMarkering, 1, {}}},
    };
    for (const Geval& g : gevallen) {
        const auto r = LeesIntern(g.tekst);
        ASSERT_TRUE(std::holds_alternative<LeesFout>(r)) << int(g.fout.reden) << " " << g.fout.veld.toStdString();
        EXPECT_EQ(std::get<LeesFout>(r), g.fout) << int(std::get<LeesFout>(r).reden) << " " << std::get<LeesFout>(r).regel << " "
                                                 << std::get<LeesFout>(r).veld.toStdString();
    }
    // The external document's reader the same: an unknown field of its season's settings, an empty file.
    const QString extern_ = Tekst(SchrijfExternTag(KleinExtern()));
    const QStringList externRegels = extern_.split(QStringLiteral("\r\n"));
    const int teamsRegel = int(externRegels.indexOf(QStringLiteral("    <AantalTeams>1</AantalTeams>"))) + 1;
    ASSERT_GT(teamsRegel, 0);
    const auto onbekend = LeesExtern(QString(extern_).replace(QStringLiteral("<AantalTeams>1</AantalTeams>"),
                                                               QStringLiteral("<AantalTeamz>1</AantalTeamz>")));
    ASSERT_TRUE(std::holds_alternative<LeesFout>(onbekend));
    EXPECT_EQ(std::get<LeesFout>(onbekend), (LeesFout{LeesReden::OnbekendeRegel, teamsRegel, QStringLiteral("AantalTeamz")}));
    ASSERT_TRUE(std::holds_alternative<LeesFout>(LeesExtern(QString())));
    EXPECT_EQ(std::get<LeesFout>(LeesExtern(QString())).reden, LeesReden::LeegBestand);
}

// Control characters (tab and line breaks too, coded or not) are left out of every text, a tab of the
// fixed-column form standing for a blank; a hexadecimal reference reads as a decimal one; a date with a
// day or month of one digit reads as a date field reads it.
TEST(Documenten, StuurtekensHexadecimaalEnKorteDatums)
{
    const int omschrijving = RedenSectie().Index(QStringLiteral("Omschrijving"));
    const int datum = RondeSectie().Index(QStringLiteral("Datum"));
    QString tag = Tekst(SchrijfInternTag(Klein()));
    tag.replace(QStringLiteral("<Omschrijving>Vakantie</Omschrijving>"), QStringLiteral("<Omschrijving>Vak\ran&#13;&#x74;i\te</Omschrijving>"));
    tag.replace(QStringLiteral("<RondeDatum>03-09-2020</RondeDatum>"), QStringLiteral("<RondeDatum>3-9-2020</RondeDatum>"));
    const auto t = LeesIntern(tag);
    ASSERT_TRUE(std::holds_alternative<InternDocument>(t)) << int(std::get<LeesFout>(t).reden) << " " << std::get<LeesFout>(t).regel;
    EXPECT_EQ(std::get<InternDocument>(t).redenen.rijen[0][size_t(omschrijving)].toString(), QStringLiteral("Vakantie"));
    EXPECT_EQ(std::get<InternDocument>(t).ronden.rijen[0][size_t(datum)].toDate(), QDate(2020, 9, 3));

    QStringList vast = std::get<QStringList>(SchrijfInternVast(Klein()));
    const qsizetype reden = vast.indexOf(QStringLiteral("// AfwReden")) + 1;
    ASSERT_GT(reden, 0);
    const qsizetype begin = vast[reden].indexOf(QStringLiteral("Vakantie"));
    vast[reden].replace(begin, 8, QStringLiteral("Vak\tnt\re")); // as wide as what it replaces
    const auto v = LeesIntern(vast.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    ASSERT_TRUE(std::holds_alternative<InternDocument>(v)) << int(std::get<LeesFout>(v).reden) << " " << std::get<LeesFout>(v).regel;
    EXPECT_EQ(std::get<InternDocument>(v).redenen.rijen[0][size_t(omschrijving)].toString(), QStringLiteral("Vak nte"));
}

// The reader's line model where a field of a record stands: blanks and tabs around a line are passed
// over; a closing tag of another spelling, an empty name, a name holding "<" or anything after the closing
// tag refuses the file at that line. Lines ended by LF alone read as those ended by CR LF, and empty lines
// count in the line numbers.
TEST(Documenten, RegelmodelVanDeLezer)
{
    const QString tag = Tekst(SchrijfInternTag(Klein()));
    const QString regel = QStringLiteral("      <Rondenummer>2</Rondenummer>");
    const int rondeRegel = int(tag.split(QStringLiteral("\r\n")).indexOf(regel)) + 1;
    ASSERT_GT(rondeRegel, 0);
    const int ronde = RondeSectie().Index(QStringLiteral("Ronde"));
    struct Geval {
        QString regel;
        bool leest;
        QString veld = {}; // the field the refusal names: the line's first tag
    };
    const QString nummer = QStringLiteral("Rondenummer");
    const Geval gevallen[] = {
        {QStringLiteral("\t <Rondenummer>2</Rondenummer> \t"), true},
        {QStringLiteral("<Rondenummer> 2 </Rondenummer>"), true},
        {QStringLiteral("<Rondenummer>2</rondenummer>"), false, nummer},
        {QStringLiteral("<Rondenummer>2</Rondenummer>x"), false, nummer},
        {QStringLiteral("<Rondenummer>2<Rondenummer>"), false, nummer},
        {QStringLiteral("<Rondenummer>2</Ronde>"), false, nummer},
        {QStringLiteral("<Ronde<nummer>2</Ronde<nummer>"), false, QStringLiteral("Ronde")},
        {QStringLiteral("<>"), false},
        {QStringLiteral("</>"), false},
        {QStringLiteral("</Uitslag>x>"), false, QStringLiteral("Uitslag")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.regel.toStdString());
        const auto r = LeesIntern(QString(tag).replace(regel, g.regel));
        if (g.leest) {
            ASSERT_TRUE(std::holds_alternative<InternDocument>(r)) << int(std::get<LeesFout>(r).reden);
            EXPECT_EQ(std::get<InternDocument>(r).ronden.rijen[1][size_t(ronde)].toInt(), 2);
        } else {
            ASSERT_TRUE(std::holds_alternative<LeesFout>(r));
            EXPECT_EQ(std::get<LeesFout>(r), (LeesFout{LeesReden::OnleesbareRegel, rondeRegel, g.veld}));
        }
    }
    const auto lf = LeesIntern(QString(tag).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    ASSERT_TRUE(std::holds_alternative<InternDocument>(lf));
    EXPECT_EQ(SchrijfInternTag(std::get<InternDocument>(lf)), SchrijfInternTag(std::get<InternDocument>(LeesIntern(tag))));
    const auto leeg = LeesIntern(QString(tag).replace(regel, QStringLiteral("\r\n  \r\n<Rondenummer>2</Rondenummer>x")));
    ASSERT_TRUE(std::holds_alternative<LeesFout>(leeg));
    EXPECT_EQ(std::get<LeesFout>(leeg), (LeesFout{LeesReden::OnleesbareRegel, rondeRegel + 2, nummer}));
}

// The competition lines of an older program: before version 506 a name of 30 positions with every later
// column 30 to the left, read as today's; a line that ends before a block of later settings gives those
// settings their values of before; up to version 416 the sort orders in their old codes.
TEST(Documenten, OudereIndelingenVanDeCompetitieregel)
{
    const QStringList nu = std::get<QStringList>(SchrijfInternVast(Klein()));
    const qsizetype kop = nu.indexOf(QStringLiteral("// Groepgegevens"));
    ASSERT_GT(kop, 0);
    const QString regel = nu[kop + 1];
    ASSERT_EQ(regel.size(), 680);
    const auto lees = [&](const QString& versie, const QString& competitieregel) {
        QStringList r = nu;
        r[0].replace(QStringLiteral("int  556"), QStringLiteral("int  ") + versie);
        r[kop + 1] = competitieregel;
        const auto d = LeesIntern(r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        EXPECT_TRUE(std::holds_alternative<InternDocument>(d))
            << versie.toStdString() << " " << (std::holds_alternative<LeesFout>(d) ? int(std::get<LeesFout>(d).reden) : -1) << " "
            << (std::holds_alternative<LeesFout>(d) ? std::get<LeesFout>(d).veld.toStdString() : std::string());
        return std::holds_alternative<InternDocument>(d) ? std::get<InternDocument>(d).competities.rijen.at(0) : Rij();
    };
    const Rij heel = std::get<InternDocument>(LeesIntern(nu.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))).competities.rijen.at(0);
    const auto waarde = [](const Rij& r, const char* kolom) { return r.at(size_t(CompetitieSectie().Index(QLatin1String(kolom)))); };

    // Version 505: the name in 6-35, everything after it 30 positions to the left.
    EXPECT_EQ(lees(QStringLiteral("505"), regel.left(35) + regel.mid(65)), heel);

    // A line of 200 positions: the blocks from the Beunder points on take their values of before.
    const Rij kort = lees(QStringLiteral("556"), regel.left(200));
    EXPECT_EQ(waarde(kort, "PuntenWinstKeizer"), QVariant(2.0));
    EXPECT_EQ(waarde(kort, "AantalBordenPerpartij"), QVariant(1));
    EXPECT_EQ(waarde(kort, "SchemaNr"), QVariant(1));
    EXPECT_EQ(waarde(kort, "Wisselkleur"), QVariant(true));
    EXPECT_EQ(waarde(kort, "CharSubgroepEerste"), QVariant(QStringLiteral("*")));
    EXPECT_EQ(waarde(kort, "PercOneven"), QVariant(true));
    EXPECT_FALSE(waarde(kort, "PuntenWinstBeunder").isValid()); // no value of before: the installation's stays
    // A line of 150 positions of version 505 (180 today): the external points are the internal ones and the
    // colour rules those of before.
    const Rij oud = lees(QStringLiteral("505"), regel.left(35) + regel.mid(65, 115));
    EXPECT_EQ(waarde(oud, "PuntenWinstExtern"), QVariant(100.0));
    EXPECT_EQ(waarde(oud, "PuntenRemiseExtern"), QVariant(0.5));
    EXPECT_EQ(waarde(oud, "MaxAantalZelfdeKleur"), QVariant(2));
    EXPECT_EQ(waarde(oud, "CompetitieNaam"), QVariant(QStringLiteral("Dinsdag")));

    // Version 410 (the older layout): sort code 3 counts as 4 (by points, then the opponents' points); code 2
    // becomes the second order after points.
    qsizetype sorteren = 0;
    for (int i = 0; i < CompetitieSectie().Index(QStringLiteral("SorterenOp")); ++i)
        sorteren += CompetitieSectie().kolommen[size_t(i)].breedte;
    for (const auto& [code, op, tweede] : {std::tuple{3, 1, 3}, std::tuple{2, 0, 2}}) {
        QString r = regel.left(35) + regel.mid(65, 270);
        r.replace(sorteren - 30, 5, QString::number(code).leftJustified(5));
        const Rij gelezen = lees(QStringLiteral("410"), r);
        EXPECT_EQ(waarde(gelezen, "SorterenOp"), QVariant(op)) << code;
        EXPECT_EQ(waarde(gelezen, "Sorteren2Op"), QVariant(tweede)) << code;
    }
}

// A team line of the older layout (shorter than 36 positions): the name in 11-30, the penalty points in
// 31-35.
TEST(Documenten, KorteTeamregelVanVroeger)
{
    QStringList regels = std::get<QStringList>(SchrijfExternVast(KleinExtern()));
    const qsizetype i = regels.indexOf(QStringLiteral("210021    Gasten                   1    "));
    ASSERT_GT(i, 0);
    regels[i] = QStringLiteral("210021    Gasten              3    ");
    const auto gelezen = LeesExtern(regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    ASSERT_TRUE(std::holds_alternative<ExternDocument>(gelezen)) << std::get<LeesFout>(gelezen).regel;
    const Rij& team = std::get<ExternDocument>(gelezen).teams.rijen.at(1);
    EXPECT_EQ(team[size_t(TeamSectie().Index(QStringLiteral("TeamNaam")))].toString(), QStringLiteral("Gasten"));
    EXPECT_EQ(team[size_t(TeamSectie().Index(QStringLiteral("AantalStrafpunten")))], QVariant(3));
}

// A file of an earlier version carries neither a board's kind of game nor the captain's name beside his club team:
// the tag form's records without those fields, the fixed-column form's lines ending before their columns (a board at
// position 45, a club team at 25). Read, they give no value there (an import then keeps what is stored); the rest of
// the record reads as it did.
TEST(Documenten, BestandVanVroegerZonderSoortPartijEnTeamleidernaam)
{
    const ExternDocument d = KleinExtern();
    QString tag = Tekst(SchrijfExternTag(d));
    for (const char* veld : {"WedstrijdType", "TeamLeiderVoorNaam", "TeamLeiderVoorvoegsel", "TeamLeiderNaam"})
        tag.remove(QRegularExpression(QStringLiteral("      <%1>[^<]*</%1>\r\n").arg(QLatin1String(veld))));
    QStringList vast = std::get<QStringList>(SchrijfExternVast(d));
    for (QString& regel : vast) {
        if (regel.startsWith(QLatin1String("1    1         7    21001")))
            regel.truncate(25);
        else if (regel.startsWith(QLatin1String("1    ")) && regel.size() == 50)
            regel.truncate(45);
    }
    for (const QString& tekst : {tag, Tekst(vast)}) {
        SCOPED_TRACE(tekst.startsWith(u'<') ? "tag" : "fixed");
        EXPECT_FALSE(tekst.contains(QLatin1String("Zeven")));
        const auto gelezen = LeesExtern(tekst);
        ASSERT_TRUE(std::holds_alternative<ExternDocument>(gelezen)) << std::get<LeesFout>(gelezen).regel;
        const ExternDocument& l = std::get<ExternDocument>(gelezen);
        ASSERT_EQ(l.borden.rijen.size(), 2u);
        for (const Rij& bord : l.borden.rijen) {
            EXPECT_FALSE(bord[BordSectie().Plek("WedstrijdType")].isValid());
            EXPECT_EQ(bord[BordSectie().Plek("LidNummer")], QVariant(7));
        }
        ASSERT_EQ(l.clubteams.rijen.size(), 1u);
        const Rij& clubteam = l.clubteams.rijen[0];
        EXPECT_EQ(clubteam[ClubteamSectie().Plek("TeamLeider")], QVariant(7));
        EXPECT_EQ(clubteam[ClubteamSectie().Plek("ClubTeamNummer")], QVariant(21001));
        EXPECT_TRUE(clubteam[ClubteamSectie().TagPlek("TeamLeiderNaam")].toString().isEmpty());
    }
}

TEST(Documenten, TekenreferentiesEnLegeVelden)
{
    QString tag = Tekst(SchrijfInternTag(Klein()));
    tag.replace(QStringLiteral("<RondeOmschrijving>Eerste &#38; &#60;beste&#62;</RondeOmschrijving>"),
                QStringLiteral("<RondeOmschrijving>A&#38;B &amp; &#abc;C</RondeOmschrijving>"));
    // A player element without its sequence number is numbered in file order.
    tag.replace(QStringLiteral("      <LidVolgnummer>2</LidVolgnummer>\r\n"), QString());
    tag.replace(QStringLiteral("<PuntenAfzLaatsteRondeCyclus>0.333333333333333</PuntenAfzLaatsteRondeCyclus>"),
                QStringLiteral("<PuntenAfzLaatsteRondeCyclus></PuntenAfzLaatsteRondeCyclus>"));
    const auto r = LeesIntern(tag);
    ASSERT_TRUE(std::holds_alternative<InternDocument>(r));
    const InternDocument& d = std::get<InternDocument>(r);
    EXPECT_EQ(d.ronden.rijen[0][3].toString(), QStringLiteral("A&B &amp; C"));
    EXPECT_EQ(d.deelnemers.rijen[1][size_t(DeelnemerSectie().Index(QStringLiteral("LidVolgnummer")))].toInt(), 2);
    EXPECT_NEAR(d.competities.rijen[0][size_t(CompetitieSectie().Index(QStringLiteral("PuntenAfzLaatsteRondeCyclus")))].toDouble(),
                1.0 / 3.0, 1e-9); // the points for a cancelled game, as the file gives them
}

// A text written by a program that did not code its markup reads whole, in either document; a name longer
// than its field is cut to it as the writers cut it, and the reader notes each one with line and field.
TEST(Documenten, OpmaakHeelEnIngekorteNamenGenoteerd)
{
    QString tag = Tekst(SchrijfInternTag(Klein()));
    tag.replace(QStringLiteral("<RondeOmschrijving>Eerste &#38; &#60;beste&#62;</RondeOmschrijving>"),
                QStringLiteral("<RondeOmschrijving>Bos & <b>Zonen</b></RondeOmschrijving>"));
    const QRegularExpression naam(QStringLiteral("<Competitienaam>[^<]*</Competitienaam>"));
    ASSERT_TRUE(tag.contains(naam));
    const int naamRegel = int(tag.left(int(tag.indexOf(naam))).count(QStringLiteral("\r\n"))) + 1;
    tag.replace(naam, QStringLiteral("<Competitienaam>") + QString(70, u'n') + QStringLiteral("</Competitienaam>"));
    const auto r = LeesIntern(tag);
    ASSERT_TRUE(std::holds_alternative<InternDocument>(r)) << int(std::get<LeesFout>(r).reden) << " " << std::get<LeesFout>(r).regel;
    const InternDocument& d = std::get<InternDocument>(r);
    EXPECT_EQ(d.ronden.rijen[0][3].toString(), QStringLiteral("Bos & <b>Zonen</b>"));
    const int kolom = CompetitieSectie().Index(QStringLiteral("CompetitieNaam"));
    EXPECT_EQ(d.competities.rijen[0][size_t(kolom)].toString(), QString(60, u'n'));
    EXPECT_EQ(d.ingekort, (std::vector<Ingekort>{{naamRegel, QStringLiteral("Competitienaam"), QString(60, u'n')}}));
    // A line of 16 MB reads in time linear in its size: the name is cut and told like any other.
    QString lang = Tekst(SchrijfInternTag(Klein()));
    lang.replace(QStringLiteral("<RondeOmschrijving>Eerste &#38; &#60;beste&#62;</RondeOmschrijving>"),
                 QStringLiteral("<RondeOmschrijving>") + QString(16 << 20, u'r') + QStringLiteral("</RondeOmschrijving>"));
    QElapsedTimer klok;
    klok.start();
    const auto l = LeesIntern(lang);
    EXPECT_LT(klok.elapsed(), 5000);
    ASSERT_TRUE(std::holds_alternative<InternDocument>(l));
    EXPECT_EQ(std::get<InternDocument>(l).ronden.rijen[0][3].toString(), QString(30, u'r'));
    ASSERT_EQ(std::get<InternDocument>(l).ingekort.size(), 1u);
    // What the writer wrote itself is never cut on reading.
    EXPECT_TRUE(std::get<InternDocument>(LeesIntern(Tekst(SchrijfInternTag(Klein()))) ).ingekort.empty());
}

// ---- The checks of a document read --------------------------------------------------------------

// A record of section `s` from its columns' values.
Rij Record(const Sectie& s, std::initializer_list<std::pair<const char*, QVariant>> waarden)
{
    Rij r = Leeg(s);
    for (const auto& [kolom, waarde] : waarden)
        Zet(r, s, kolom, waarde);
    return r;
}

Rij Resultaat(int lid, int groep, int ronde, int soort, int tegen, int score, const char* kleur = "W")
{
    return Record(UitslagSectie(), {{"Lidnummer", lid}, {"Groep", groep}, {"Ronde", ronde}, {"WedstrijdType", soort},
                                    {"LidnummerTegenstander", tegen}, {"Score", score}, {"Kleur", QString::fromLatin1(kleur)}, {"Nr", 1}});
}

Rij Paring(int groep, int ronde, int nr, int wit, int zwart, WedstrijdType soort = WedstrijdType::Partij)
{
    return Record(IndelingSectie(), {{"Groep", groep}, {"Ronde", ronde}, {"Nr", nr}, {"LidNummerWitSpeler", wit},
                                     {"LidNummerZwartSpeler", zwart}, {"WedstrijdType", int(soort)}});
}

Rij Speler(int lid, int groep)
{
    return Record(DeelnemerSectie(), {{"LidNummer", lid}, {"Groep", groep}, {"Speelt", true}, {"LidVolgnummer", lid}});
}

// The members of the small seasons: 1 to 9, a tournament player, a competition team and a provisional member.
bool SeizoensLid(int lid)
{
    return (lid >= 1 && lid <= 9) || lid == club::EersteToernooiNummer || lid == club::EersteTeamNummer || lid == -3;
}

// The small season with nine rounds, both rows of its game and a third player.
InternDocument KleinGeheel()
{
    InternDocument d = Klein();
    Zet(d.competities.rijen[0], CompetitieSectie(), "MaxAantalRonden", 9);
    d.uitslagen.Voeg(Resultaat(2, 1, 1, int(WedstrijdType::Partij), 1, 0, "Z"));
    d.deelnemers.Voeg(Speler(3, 1));
    return d;
}

// What a check refuses: the reason, the section and field, the value; nothing when the document reads.
struct Weigering {
    LeesReden reden;
    const Sectie& (*sectie)();
    const char* veld;
    QString waarde;
};

// A document's lines in the tag form or in the fixed-column form (none when a number does not fit its column).
QStringList Vast(const std::variant<QStringList, TeLangeWaarde>& vast)
{
    EXPECT_TRUE(std::holds_alternative<QStringList>(vast)) << std::get<TeLangeWaarde>(vast).kolom.toStdString();
    return std::holds_alternative<QStringList>(vast) ? std::get<QStringList>(vast) : QStringList();
}
QStringList SchrijfIntern(const InternDocument& d, bool tag) { return tag ? SchrijfInternTag(d) : Vast(SchrijfInternVast(d)); }
QStringList SchrijfExtern(const ExternDocument& d, bool tag) { return tag ? SchrijfExternTag(d) : Vast(SchrijfExternVast(d)); }

// The document written in form `tag`, read back and checked: the refusal names the field that holds the
// value on the line it gives (the tag form: the field's line; the fixed-column form: the record's line,
// the column's first position as the field).
template <class Document>
void Controleer(const Document& d, bool tag, const std::optional<Weigering>& verwacht,
                const std::function<QStringList(const Document&, bool)>& schrijf,
                const std::function<std::variant<Document, LeesFout>(const QString&)>& lees,
                const std::function<std::optional<LeesFout>(const Document&)>& controleer)
{
    SCOPED_TRACE(tag ? "tag" : "fixed");
    const QStringList regels = schrijf(d, tag);
    const auto gelezen = lees(Tekst(regels));
    ASSERT_TRUE(std::holds_alternative<Document>(gelezen)) << int(std::get<LeesFout>(gelezen).reden);
    const std::optional<LeesFout> f = controleer(std::get<Document>(gelezen));
    if (!verwacht) {
        EXPECT_FALSE(f) << int(f->reden) << " line " << f->regel << " " << f->veld.toStdString() << " " << f->waarde.toStdString();
        return;
    }
    ASSERT_TRUE(f);
    EXPECT_EQ(f->reden, verwacht->reden) << int(f->reden) << " " << f->veld.toStdString();
    EXPECT_EQ(f->waarde, verwacht->waarde);
    ASSERT_GE(f->regel, 1);
    ASSERT_LE(f->regel, regels.size());
    const QString regel = regels[f->regel - 1];
    const Sectie& s = verwacht->sectie();
    int kolom = -1, positie = 1;
    for (size_t i = 0; i < s.kolommen.size() && kolom < 0; ++i) {
        if (s.kolommen[i].tag == QLatin1String(verwacht->veld))
            kolom = int(i);
        else
            positie += s.kolommen[i].breedte;
    }
    ASSERT_GE(kolom, 0) << verwacht->veld;
    if (tag) {
        EXPECT_EQ(f->veld, QLatin1String(verwacht->veld));
        EXPECT_EQ(regel.trimmed(), QStringLiteral("<%1>%2</%1>").arg(f->veld, f->waarde));
    } else {
        EXPECT_EQ(f->veld, QString::number(positie));
        EXPECT_TRUE(regel.mid(positie - 1).startsWith(f->waarde)) << regel.toStdString();
    }
}

// Every contradiction of the internal document that its records show alone, in both forms: a member that
// neither the document nor the season holds, a competition the document does not hold, a round outside its
// competition's, a game against oneself, a key given twice (a player, a result, a pairing line number, a
// competition, an absence). What the records say of each other is held against the stored data's rules
// after the import's writes (test_competitiedocumenten). What this program writes reads: byes, external
// games without an opponent or valued by team and board, own reasons, default results, adjourned games and
// games without a result, tournament players, competition teams and provisional members, the date of the
// round after the last, competitions without a last round, and the rows of a competition this club runs
// itself (passed over, unread).
TEST(Controle, InternDocument)
{
    using W = WedstrijdType;
    struct Geval {
        const char* naam;
        std::function<void(InternDocument&)> maak;
        std::optional<Weigering> weigering;
        std::function<bool(int)> vervangen = {};
        bool vast = true; // the fixed-column form holds it too
    };
    auto uitslag = [](auto... a) { return [=](InternDocument& d) { (d.uitslagen.Voeg(a), ...); }; };
    const Geval gevallen[] = {
        {"a win against member 4242", [](InternDocument& d) { Zet(d.uitslagen.rijen[0], UitslagSectie(), "LidnummerTegenstander", 4242); },
         Weigering{LeesReden::OnbekendLid, UitslagSectie, "LidnummerTegenstander", "4242"}},
        {"a pairing of member 4242", [](InternDocument& d) { Zet(d.indelingen.rijen[0], IndelingSectie(), "LidNummerZwartSpeler", 4242); },
         Weigering{LeesReden::OnbekendLid, IndelingSectie, "LidnummerZwartspeler", "4242"}},
        {"a player 4242", [](InternDocument& d) { d.deelnemers.Voeg(Speler(4242, 1)); },
         Weigering{LeesReden::OnbekendLid, DeelnemerSectie, "Lidnummer", "4242"}},
        {"an absence of member 4242", [](InternDocument& d) { Zet(d.afwezig.rijen[0], AfwezigSectie(), "Lidnummer", 4242); },
         Weigering{LeesReden::OnbekendLid, AfwezigSectie, "Lidnummer", "4242"}},
        {"a result in round 0", uitslag(Resultaat(3, 1, 0, int(W::Afgezegd), 0, 0)),
         Weigering{LeesReden::RondeBuitenBereik, UitslagSectie, "Rondenummer", "0"}},
        {"a pairing in round -3", [](InternDocument& d) { d.indelingen.Voeg(Paring(1, -3, 1, 3, 0, W::Afgezegd)); },
         Weigering{LeesReden::RondeBuitenBereik, IndelingSectie, "Rondenummer", "-3"}},
        {"an absence in round 15 of 9", [](InternDocument& d) { Zet(d.afwezig.rijen[0], AfwezigSectie(), "Ronde", 15); },
         Weigering{LeesReden::RondeBuitenBereik, AfwezigSectie, "Ronde", "15"}},
        {"the date of round 11 of 9", [](InternDocument& d) { Zet(d.ronden.rijen[1], RondeSectie(), "Ronde", 11); },
         Weigering{LeesReden::RondeBuitenBereik, RondeSectie, "Rondenummer", "11"}},
        {"the last entered round 12 of 9",
         [](InternDocument& d) { Zet(d.competities.rijen[0], CompetitieSectie(), "LaatstIngevoerdeRonde", 12); },
         Weigering{LeesReden::RondeBuitenBereik, CompetitieSectie, "LaatstIngevoerdeRonde", "12"}},
        {"a result of competition 7", uitslag(Resultaat(3, 7, 1, int(W::Afgezegd), 0, 0)),
         Weigering{LeesReden::OnbekendeCompetitie, UitslagSectie, "Competitienummer", "7"}},
        {"a player of competition 8", [](InternDocument& d) { d.deelnemers.Voeg(Speler(3, 8)); },
         Weigering{LeesReden::OnbekendeCompetitie, DeelnemerSectie, "Competitienummer", "8"}},
        {"a game against oneself", uitslag(Resultaat(3, 1, 2, int(W::Partij), 3, 1)),
         Weigering{LeesReden::TegenZichzelf, UitslagSectie, "LidnummerTegenstander", "3"}},
        {"a pairing against oneself", [](InternDocument& d) { d.indelingen.Voeg(Paring(1, 2, 2, 3, 3)); },
         Weigering{LeesReden::TegenZichzelf, IndelingSectie, "LidnummerZwartspeler", "3"}},
        {"a player given twice", [](InternDocument& d) { d.deelnemers.Voeg(Speler(2, 1)); },
         Weigering{LeesReden::DubbeleSleutel, DeelnemerSectie, "Lidnummer", "2"}},
        {"a result given twice, the second with another number", [](InternDocument& d) {
             Rij r = d.uitslagen.rijen[1];
             Zet(r, UitslagSectie(), "Nr", 2);
             d.uitslagen.Voeg(r);
         }, Weigering{LeesReden::DubbeleSleutel, UitslagSectie, "Lidnummer", "2"}},
        {"a pairing line number twice in a round", [](InternDocument& d) { d.indelingen.Voeg(Paring(1, 2, 1, 4, 5)); },
         Weigering{LeesReden::DubbeleSleutel, IndelingSectie, "Indelingnummer", "1"}},
        {"a competition given twice with other data", [](InternDocument& d) {
             Rij r = d.competities.rijen[0];
             Zet(r, CompetitieSectie(), "MaxAantalRonden", 12);
             d.competities.Voeg(r);
         }, Weigering{LeesReden::DubbeleSleutel, CompetitieSectie, "Competitienummer", "1"}},
        {"an absence given twice", [](InternDocument& d) { d.afwezig.Voeg(d.afwezig.rijen[0]); },
         Weigering{LeesReden::DubbeleSleutel, AfwezigSectie, "Lidnummer", "2"}},

        {"the small season", [](InternDocument&) {}, std::nullopt},
        {"a bye", [](InternDocument& d) {
             d.uitslagen.Voeg(Resultaat(3, 1, 2, int(W::Oneven), 0, 0));
             d.indelingen.Voeg(Paring(1, 2, 2, 3, 0, W::Oneven));
         }, std::nullopt},
        {"an external game without an opponent", uitslag(Resultaat(3, 1, 2, int(W::Extern), 0, 1)), std::nullopt},
        // The opponent of a game valued by team and board: the fixed-column form writes it in its old numbering.
        {"an external game valued by team and board",
         uitslag(Resultaat(3, 1, 3, int(W::Extern), club::TegenstanderVanReden(club::TeamBordRedenNr(1, 2)), 2)), std::nullopt},
        // An external game is never against a member: a number there that names nobody (old data) reads as it is.
        {"an external game against a number that names nobody", uitslag(Resultaat(3, 1, 3, int(W::Extern), -1000, 2)), std::nullopt},
        {"an own reason of the competition", uitslag(Resultaat(3, 1, 2, club::EigenRedenCode(1), 0, 0)), std::nullopt},
        {"won and lost by default, and both lost",
         uitslag(Resultaat(1, 1, 3, int(W::ReglementairGewonnen), 2, 2), Resultaat(2, 1, 3, int(W::ReglementairVerloren), 1, 0, "Z"),
                 Resultaat(1, 1, 4, int(W::ReglementairVerloren), 2, 0), Resultaat(2, 1, 4, int(W::ReglementairVerloren), 1, 0, "Z")),
         std::nullopt},
        {"an adjourned game and one without a result", [](InternDocument& d) {
             for (const auto& [lid, tegen, score] : {std::tuple{1, 3, 2}, {3, 1, 0}}) {
                 Rij r = Resultaat(lid, 1, 2, int(W::Partij), tegen, score);
                 Zet(r, UitslagSectie(), "Afgebroken", true);
                 d.uitslagen.Voeg(r);
                 r = Resultaat(lid, 1, 3, int(W::Partij), tegen, 0);
                 Zet(r, UitslagSectie(), "GeenUitslag", true);
                 d.uitslagen.Voeg(r);
             }
         }, std::nullopt},
        {"a tournament player, a competition team and a provisional member", [](InternDocument& d) {
             for (int lid : {club::EersteToernooiNummer, club::EersteTeamNummer, -3})
                 d.deelnemers.Voeg(Speler(lid, 1));
             d.uitslagen.Voeg(Resultaat(club::EersteToernooiNummer, 1, 2, int(W::Partij), -3, 1));
             d.uitslagen.Voeg(Resultaat(-3, 1, 2, int(W::Partij), club::EersteToernooiNummer, 1, "Z"));
         }, std::nullopt},
        {"the date of the round after the last, beyond the rounds", [](InternDocument& d) {
             Zet(d.competities.rijen[0], CompetitieSectie(), "LaatstIngevoerdeRonde", 9);
             Zet(d.ronden.rijen[1], RondeSectie(), "Ronde", 10);
         }, std::nullopt},
        {"a competition without a last round", [](InternDocument& d) {
             Zet(d.competities.rijen[0], CompetitieSectie(), "MaxAantalRonden", 0);
             d.uitslagen.Voeg(Resultaat(3, 1, 15, int(W::Afgezegd), 0, 0));
         }, std::nullopt},
        {"a competition this club runs itself", [](InternDocument& d) { Zet(d.uitslagen.rijen[0], UitslagSectie(), "Score", 7); },
         std::nullopt, [](int g) { return g != 1; }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        InternDocument d = KleinGeheel();
        g.maak(d);
        const InternHier hier{.lid = SeizoensLid, .vervangen = g.vervangen};
        for (const bool tag : {true, false})
            if (tag || g.vast)
                Controleer<InternDocument>(d, tag, g.weigering, SchrijfIntern, LeesIntern,
                                           [&hier](const InternDocument& x) { return ControleerIntern(x, hier); });
    }
}

// The line of the record a stored row came from, as a breach of the stored data's rules names it: by the
// section and the columns named, by the key columns alone, the first of several that the document holds; none
// for a row the document does not hold, in either document and either form.
TEST(Bron, RegelVanHetRecordVanEenRij)
{
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "fixed");
        const auto intern = LeesIntern(Tekst(SchrijfIntern(KleinGeheel(), tag)));
        ASSERT_TRUE(std::holds_alternative<InternDocument>(intern));
        const InternDocument& d = std::get<InternDocument>(intern);
        const std::vector<BronSectie> secties = BronSecties(d);
        const int uitslag = d.uitslagen.regels[1], indeling = d.indelingen.regels[0];
        ASSERT_GT(uitslag, 0);
        ASSERT_GT(indeling, 0);
        EXPECT_EQ(RegelVanBron(secties, QStringLiteral("Rondeuitslagen:Lidnummer=2,Groep=1,Ronde=1,WedstrijdType=0")), uitslag);
        EXPECT_EQ(RegelVanBron(secties, QStringLiteral(":Groep=1,Ronde=2,Nr=1")), indeling);
        EXPECT_EQ(RegelVanBron(secties, QStringLiteral("Rondeuitslagen:Lidnummer=9,Groep=1,Ronde=1,WedstrijdType=0;"
                                                       "Indelingen:Groep=1,Ronde=2,Nr=1")),
                  indeling);
        EXPECT_EQ(RegelVanBron(secties, QStringLiteral("Rondeuitslagen:Lidnummer=9,Groep=1,Ronde=1,WedstrijdType=0")), 0);
        EXPECT_EQ(RegelVanBron(secties, QStringLiteral("Onbekend:Groep=1,Ronde=2,Nr=1")), 0);

        const auto extern_ = LeesExtern(Tekst(SchrijfExtern(KleinExtern(), tag)));
        ASSERT_TRUE(std::holds_alternative<ExternDocument>(extern_));
        const ExternDocument& e = std::get<ExternDocument>(extern_);
        ASSERT_GT(e.borden.regels[0], 0);
        EXPECT_EQ(RegelVanBron(BronSecties(e), QStringLiteral("Borduitslagen:Team=1,Ronde=1,Bord=1")), e.borden.regels[0]);
    }
}

// The checks' view of the season here for an external document: its counts as the document gives them,
// the members of the small seasons, no rows of its own.
ExternHier HierVan(const ExternDocument& d)
{
    ExternHier h;
    h.lid = SeizoensLid;
    h.aantalTeams = d.seizoen[size_t(ExternSeizoenSectie().Index(QStringLiteral("AantalTeams")))].toInt();
    h.aantalPoules = d.seizoen[size_t(ExternSeizoenSectie().Index(QStringLiteral("AantalPoules")))].toInt();
    return h;
}

// Every contradiction of the external document's own check, in both forms: a board of a member that neither
// holds, of a club team neither the document nor the season holds, beyond its poule's boards or given twice,
// a poule, team, club team or federation player given twice, a team or club team in a poule neither holds, a
// member of a club team neither holds, a score no entry gives. (What the federation's stored data may never
// hold, the matches' teams, rounds and board points among it, is the import's check after its writes:
// test_externeregels.cpp.) What this program writes reads: a board nobody sat at, the rows of a club team or
// poule the season kept beyond its count (when the count was lowered) and a match without an opponent.
TEST(Controle, ExternDocument)
{
    struct Geval {
        const char* naam;
        std::function<void(ExternDocument&)> maak;
        std::optional<Weigering> weigering;
        std::function<void(ExternHier&)> hier = nullptr; // the season's rows here, where a case has some
    };
    const auto zet = [](Sectierijen ExternDocument::*deel, size_t rij, const Sectie& (*s)(), const char* kolom, QVariant v) {
        return [=](ExternDocument& d) { Zet((d.*deel).rijen[rij], s(), kolom, v); };
    };
    const Geval gevallen[] = {
        {"a board of member 4242", zet(&ExternDocument::borden, 0, BordSectie, "LidNummer", 4242),
         Weigering{LeesReden::OnbekendLid, BordSectie, "Lidnummer", "4242"}},
        {"a board of club team 9, of which the season holds no row", zet(&ExternDocument::borden, 0, BordSectie, "Team", 9),
         Weigering{LeesReden::OnbekendClubteam, BordSectie, "Teamnummer", "9"}},
        {"a board of club team 2 of 2, which the document lacks", [](ExternDocument& d) {
             Zet(d.seizoen, ExternSeizoenSectie(), "AantalTeams", 2);
             Zet(d.borden.rijen[0], BordSectie(), "Team", 2);
         }, Weigering{LeesReden::OnbekendClubteam, BordSectie, "Teamnummer", "2"}},
        {"board 9 of 8", zet(&ExternDocument::borden, 0, BordSectie, "Bord", 9),
         Weigering{LeesReden::BordBuitenPoule, BordSectie, "Bordnummer", "9"}},
        {"two results on one board", [](ExternDocument& d) {
             Rij r = d.borden.rijen[0];
             Zet(r, BordSectie(), "LidNummer", 8);
             d.borden.Voeg(r);
         }, Weigering{LeesReden::DubbeleSleutel, BordSectie, "Bordnummer", "1"}},
        {"team 21002 twice", [](ExternDocument& d) { d.teams.Voeg(d.teams.rijen[1]); },
         Weigering{LeesReden::DubbeleSleutel, TeamSectie, "Teamnummer", "21002"}},
        {"club team 1 twice", [](ExternDocument& d) { d.clubteams.Voeg(d.clubteams.rijen[0]); },
         Weigering{LeesReden::DubbeleSleutel, ClubteamSectie, "Teamnummer", "1"}},
        {"poule 1 twice", [](ExternDocument& d) { d.poules.Voeg(d.poules.rijen[0]); },
         Weigering{LeesReden::DubbeleSleutel, PouleSectie, "Poulenummer", "1"}},
        {"a team in poule 9", zet(&ExternDocument::teams, 1, TeamSectie, "Poule", 9),
         Weigering{LeesReden::OnbekendePoule, TeamSectie, "Poulenummer", "9"}},
        {"a club team in poule 9", zet(&ExternDocument::clubteams, 0, ClubteamSectie, "Poule", 9),
         Weigering{LeesReden::OnbekendePoule, ClubteamSectie, "Poulenummer", "9"}},
        {"a member of club team 9", zet(&ExternDocument::leden, 0, ExternLidSectie, "TeamClub", 9),
         Weigering{LeesReden::OnbekendClubteam, ExternLidSectie, "TeamClub", "9"}},
        {"federation player 7 twice with other teams", [](ExternDocument& d) {
             Rij r = d.leden.rijen[0];
             Zet(r, ExternLidSectie(), "TeamBond", 0);
             d.leden.Voeg(r);
         }, Weigering{LeesReden::DubbeleSleutel, ExternLidSectie, "Lidnummer", "7"}},
        {"board score 3", zet(&ExternDocument::borden, 0, BordSectie, "Score", 3),
         Weigering{LeesReden::OnmogelijkeUitslag, BordSectie, "Score", "3"}},
        {"match score 5", zet(&ExternDocument::teamuitslagen, 0, TeamUitslagSectie, "Score", 5),
         Weigering{LeesReden::OnmogelijkeUitslag, TeamUitslagSectie, "Score", "5"}},

        {"the small season", [](ExternDocument&) {}, std::nullopt},
        {"a board nobody sat at", [](ExternDocument& d) {
             Rij r = d.borden.rijen[0];
             Zet(r, BordSectie(), "Bord", 2);
             Zet(r, BordSectie(), "LidNummer", 0);
             d.borden.Voeg(r);
         }, std::nullopt},
        {"a club team and a poule the season kept beyond its counts", [](ExternDocument& d) {
             Zet(d.borden.rijen[0], BordSectie(), "Team", 3);
             Zet(d.leden.rijen[0], ExternLidSectie(), "TeamBond", 3);
             Zet(d.teams.rijen[1], TeamSectie(), "Poule", 4);
         }, std::nullopt, [](ExternHier& h) {
             h.clubteamRijen = {1, 3};
             h.pouleRijen = {1, 4};
         }},
        {"a match without an opponent", zet(&ExternDocument::teamindeling, 1, TeamIndelingSectie, "TeamnummerTegenstander", 0), std::nullopt},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ExternDocument d = KleinExtern();
        g.maak(d);
        ExternHier hier = HierVan(d);
        if (g.hier)
            g.hier(hier);
        for (const bool tag : {true, false})
            Controleer<ExternDocument>(d, tag, g.weigering, SchrijfExtern, LeesExtern,
                                       [&hier](const ExternDocument& x) { return ControleerExtern(x, hier); });
    }
}

// Every golden file of the writers and of the season's external export reads through the checks.
TEST(Controle, DeGoldenFilesLezen)
{
    for (const char* naam : {"intern-tag.exp", "intern-vast.exp"}) {
        SCOPED_TRACE(naam);
        QFile f(club::test::testData(QStringLiteral("exchange/competitie/") + QLatin1String(naam)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const auto d = LeesIntern(QString::fromUtf8(f.readAll()));
        ASSERT_TRUE(std::holds_alternative<InternDocument>(d));
        EXPECT_FALSE(ControleerIntern(std::get<InternDocument>(d), InternHier{.lid = SeizoensLid}));
    }
    for (const char* naam : {"extern-tag.exp", "extern-vast.exp", "Extern24_tag.exp", "Extern24_vast.exp"}) {
        SCOPED_TRACE(naam);
        QFile f(club::test::testData(QStringLiteral("exchange/competitie/") + QLatin1String(naam)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        const auto d = LeesExtern(naam[0] == 'E' ? club::uitwisseling::UitBestand(b) : QString::fromUtf8(b));
        ASSERT_TRUE(std::holds_alternative<ExternDocument>(d));
        EXPECT_FALSE(ControleerExtern(std::get<ExternDocument>(d), HierVan(std::get<ExternDocument>(d))));
    }
}

} // namespace
