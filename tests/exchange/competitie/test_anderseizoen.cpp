// Documents whose numbers a row of another season holds here: members, their competition, federation and
// contribution rows, federation teams with their schedule and results, relations. Such rows are found by
// their number alone, so every import (the member file, the internal, external and financial documents, with
// the member document at their head or without it) refuses the file with the record's line, the number and
// the season it belongs to, and the database stays byte for byte as it was.
#include "clubbouwer.h"
#include "naimport.h"
#include "rijkeboeken.h"
#include "testsupport.h"

#include "app/state/programma.h"
#include "programmateksten.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "exchange/competitie/engine/documenten.h"
#include "exchange/competitie/engine/kolommen.h"
#include "exchange/engine/conventies.h"
#include "exchange/financieel/engine/financieeldocument.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "exchange/members/engine/ledendocument.h"
#include "exchange/members/ledenuitwisseling.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

constexpr int DitJaar = 2026;
constexpr int OudJaar = 2020;
constexpr int Teamlid = 20001;

// A season of every kind of row the four documents carry, beside an older season of the same database.
struct TweeSeizoenen {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};
    QString pad, schoon;

    TweeSeizoenen()
    {
        pad = t.path(QStringLiteral("club.sqlite"));
        schoon = t.path(QStringLiteral("schoon.sqlite"));
        ClubBouwer::NieuweDatabase(p.db, pad);
        VulProgrammaTeksten(p.db);
        p.sel.HuidigJaar = DitJaar;
        p.sel.HuidigeTaal = TaalEngels;
        ClubBouwer(p.db, OudJaar).seizoen();
        ClubBouwer b(p.db, DitJaar);
        b.seizoen().spelers(6).team(1, QStringLiteral("Team een"), Teamlid);
        NieuwLid voorlopig{-1};
        b.persoon({-1, QStringLiteral("Pim"), QStringLiteral("Voorlopig")}).lid(voorlopig);
        TGroepgegRij c = CompetitieInstellingen(QStringLiteral("Dinsdag"));
        c.LaatstIngevoerdeRonde = 1;
        b.competitie(1, c).deelnemers(1, 6).partij(1, 1, 1, 1, 2, 2).partij(1, 1, 2, 3, 4, 1).afwezig(5, 1, 2, {});
        naimport::VulBondsSeizoen(p.db, DitJaar);
        RijkeBoeken(b);
        p.db.close();
        EXPECT_TRUE(QFile::copy(pad, schoon));
        Herstel();
    }

    // The database as it was made, its records loaded.
    void Herstel()
    {
        p.db.close();
        QFile::remove(pad);
        ASSERT_TRUE(QFile::copy(schoon, pad));
        p.db.open(pad, false);
        ASSERT_TRUE(p.Jaargegevens.Read(p.db, p.sel, p.ClubTeamGegevens));
        p.Competitiegegevens.Read(p.db, p.sel, p.Jaargegevens.AantalGroepen);
        p.Poulegegevens.Read(p.db, p.sel, p.Jaargegevens.AantalPoules);
        p.ClubTeamGegevens.Read(p.db, p.sel, p.Jaargegevens.AantalTeams);
        ui.messages.clear();
    }

    CompetitieDocumentOmgeving Documenten()
    {
        return {Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Poulegegevens, p.ClubTeamGegevens};
    }
    uitwisseling::LedenOmgeving Leden() { return uitwisseling::LedenOmgevingUit(p.db, p.AlgemeneGegevens, p.Jaargegevens, p.sel.HuidigeTaal, p.Vandaag); }

    QByteArray Exporteer(uitwisseling::Soort soort)
    {
        using uitwisseling::Soort;
        std::optional<QByteArray> b;
        switch (soort) {
        case Soort::Leden: b = uitwisseling::ExporteerLeden(Leden(), DitJaar, false); break;
        case Soort::Intern: b = MaakInternBestand(Documenten()); break;
        case Soort::Extern: b = MaakExternBestand(Documenten()); break;
        case Soort::Financieel: b = MaakFinancieelBestand({Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens}); break;
        }
        EXPECT_TRUE(b);
        return b.value_or(QByteArray());
    }

    // The file read by its import: empty when it was read, else the refusal's message.
    QString Importeer(uitwisseling::Soort soort, const QByteArray& bestand)
    {
        using uitwisseling::Soort;
        if (soort == Soort::Leden) {
            const uitwisseling::LedenImportUitkomst u = uitwisseling::ImporteerLeden(Leden(), bestand, DitJaar);
            return uitwisseling::ImportMelding(u, [this](tekst::Bericht b) { return p.Bericht(b); });
        }
        const QString naam = t.path(uitwisseling::BestandsNaam(soort, DitJaar));
        QFile f(naam);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bestand);
        f.close();
        CompetitieDocumentOmgeving o = Documenten();
        FinancieleUitwisselingOmgeving fo{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens};
        const bool gelezen = soort == Soort::Intern ? ImporteerIntern(o, naam).geslaagd
                             : soort == Soort::Extern ? ImporteerExtern(o, naam).geslaagd
                                                      : ImporteerFinancieel(fo, naam);
        QString fouten;
        for (const auto& [kind, tekst] : ui.messages)
            if (kind == MessageKind::Error)
                fouten += tekst;
        EXPECT_EQ(gelezen, fouten.isEmpty()) << fouten.toStdString();
        return fouten;
    }

    QByteArray Bytes()
    {
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

// A financial file with its books changed as values: the member document at its head kept, the books written
// again in the file's form.
QByteArray MetBoeken(const QByteArray& bestand, const std::function<void(uitwisseling::financieel::Document&)>& wijzig)
{
    namespace f = uitwisseling::financieel;
    const QByteArray kop = uitwisseling::leden::LedenKop(bestand, uitwisseling::Soort::Financieel).value_or(QByteArray());
    const QString tekst = uitwisseling::UitBestand(bestand);
    const bool tag = tekst.startsWith(QLatin1Char('<'));
    f::Document d = tag ? f::LeesTag(tekst) : f::LeesVast(tekst);
    wijzig(d);
    return kop + uitwisseling::NaarBestand(tag ? f::SchrijfTag(d) : f::SchrijfVast(d));
}

// An external file with its document changed as values, the member document at its head kept.
QByteArray MetExtern(const QByteArray& bestand, const std::function<void(competitiedoc::ExternDocument&)>& wijzig)
{
    const QByteArray kop = uitwisseling::leden::LedenKop(bestand, uitwisseling::Soort::Extern).value_or(QByteArray());
    competitiedoc::ExternDocument d = std::get<competitiedoc::ExternDocument>(competitiedoc::LeesExtern(uitwisseling::UitBestand(bestand)));
    wijzig(d);
    if (d.tagVorm)
        return competitiedoc::SchrijfExternTagBestand(d, kop);
    return kop + uitwisseling::NaarBestand(std::get<QStringList>(competitiedoc::SchrijfExternVast(d)));
}

// Sets column `kolom` of the records of `rijen` (of section `s`) that hold `van` there to `naar`.
void Vervang(competitiedoc::Sectierijen& rijen, const competitiedoc::Sectie& s, const char* kolom, int van, int naar)
{
    for (competitiedoc::Rij& r : rijen.rijen)
        if (r[s.Plek(kolom)].toInt() == van)
            r[s.Plek(kolom)] = naar;
}

// Whether line `regel` of `bestand` holds `nummer`: at position `veld` of a fixed-column line (a field the form
// names by its first position, five wide), on the line itself (where a fixed-column line may write it right
// after a date), or in a field of the record whose opening tag stands alone on it.
bool RegelNoemt(const QByteArray& bestand, int regel, const QString& veld, int nummer)
{
    const QList<QByteArray> regels = bestand.split('\n');
    if (regel < 1 || regel > regels.size())
        return false;
    const QString n = QString::number(nummer);
    const QString lijn = QString::fromLatin1(regels[regel - 1]);
    bool positie = false;
    if (const int p = veld.toInt(&positie); positie)
        return lijn.mid(p - 1, 5).trimmed() == n;
    const QString eerste = lijn.trimmed();
    if (QRegularExpression(QStringLiteral("(^|[^0-9-]|\\d\\d-\\d\\d-\\d{4})%1([^0-9]|$)").arg(n)).match(eerste).hasMatch())
        return true;
    const QRegularExpressionMatch open = QRegularExpression(QStringLiteral("^<(\\w+)>$")).match(eerste);
    if (!open.hasMatch())
        return false;
    for (qsizetype i = regel; i < regels.size(); ++i) {
        const QString r = QString::fromLatin1(regels[i]).trimmed();
        if (r == QStringLiteral("</%1>").arg(open.captured(1)))
            return false;
        if (r.contains(QStringLiteral(">%1<").arg(n)))
            return true;
    }
    return false;
}

TEST(AnderSeizoen, ElkeImportWeigertEenNummerVanEenAnderSeizoen)
{
    using uitwisseling::Soort;
    TweeSeizoenen club;
    struct Geval {
        const char* wat;
        Soort soort;
        bool eigenRegister; // the member register is kept here: the member document at the head is not read
        const char* naarOudSeizoen; // the row of the season that goes to the older one
        int nummer;
        const char* veld; // the field the tag form names
        // The file as the case reads it (none: as exported): a record that names a number the season's own
        // rows do not hold.
        std::function<QByteArray(const QByteArray&)> bewerk = {};
    };
    namespace f = uitwisseling::financieel;
    using namespace competitiedoc;
    // The relations and their totals of the books without relation `nr`.
    const auto zonderRelatie = [](int nr) {
        return [nr](const QByteArray& b) {
            return MetBoeken(b, [nr](f::Document& d) {
                std::erase_if(d.relaties, [nr](const f::Relatie& r) { return r.Relatienummer == nr; });
                std::erase_if(d.debcrediteuren, [nr](const f::DebCrediteur& r) { return r.Relatienummer == nr; });
            });
        };
    };
    // An older season's federation team that the season does not have.
    constexpr const char* OudTeam = "Insert Into TeamGeg (TeamNummer, Jaar, Poule, Teamnaam) Values (21009, %1, 1, 'Oud')";
    const Geval gevallen[] = {
        {"a member", Soort::Leden, false, "Update Leden Set Jaar = %1 Where LidNummer = 3", 3, "Lidnummer"},
        {"a competition team's member row", Soort::Leden, false, "Update Leden Set Jaar = %1 Where LidNummer = 20001", Teamlid, "Lidnummer"},
        {"a provisional member", Soort::Leden, false, "Update Leden Set Jaar = %1 Where LidNummer = -1", -1, "Lidnummer"},
        {"a member at an internal document's head", Soort::Intern, false, "Update Leden Set Jaar = %1 Where LidNummer = 3", 3, "Lidnummer"},
        {"an internal document's player", Soort::Intern, true, "Update Leden Set Jaar = %1 Where LidNummer = 3", 3, "Lidnummer"},
        {"a participant row", Soort::Intern, false, "Update LedenGrp Set Jaar = %1 Where LidNummer = 2", 2, "Lidnummer"},
        {"a result row", Soort::Intern, false, "Update RndUitsl Set Jaar = %1 Where Lidnummer = 4", 4, "Lidnummer"},
        {"an announced absence", Soort::Intern, false, "Update AfwRonden Set Jaar = %1 Where Lidnummer = 5", 5, "Lidnummer"},
        {"a member at an external document's head", Soort::Extern, false, "Update Leden Set Jaar = %1 Where LidNummer = 2", 2, "Lidnummer"},
        {"a federation player", Soort::Extern, true, "Update Leden Set Jaar = %1 Where LidNummer = 2", 2, "Lidnummer"},
        {"a federation player's row", Soort::Extern, false, "Update LedenExt Set Jaar = %1 Where LidNummer = 3", 3, "LidNummer"},
        {"a federation team", Soort::Extern, false, "Update TeamGeg Set Jaar = %1 Where TeamNummer = 21003", 21003, "TeamNummer"},
        {"a team's pairing", Soort::Extern, false, "Update TeamIndg Set Jaar = %1 Where TeamNummer = 21001", 21001, "TeamNummer"},
        {"a team's result", Soort::Extern, false, "Update TmUitsl Set Jaar = %1 Where TeamNummer = 21004", 21004, "TeamNummer"},
        {"a member at a financial document's head", Soort::Financieel, false, "Update Leden Set Jaar = %1 Where LidNummer = 1", 1, "Lidnummer"},
        {"a contribution's member", Soort::Financieel, true, "Update Leden Set Jaar = %1 Where LidNummer = 2", 2, "Lidnummer"},
        {"a contribution row", Soort::Financieel, false, "Update LedenFin Set Jaar = %1 Where Lidnummer = 1", 1, "Lidnummer"},
        {"a relation", Soort::Financieel, false, "Update Relaties Set Jaar = %1 Where Relatienummer = 102", 102, "Relatienummer"},
        {"a relation's totals", Soort::Financieel, false, "Update DebCredt Set Jaar = %1 Where Relatienummer = 101", 101, "Relatienummer"},
        {"a relation's member", Soort::Financieel, true, "Update Leden Set Jaar = %1 Where LidNummer = 3", 3, "LidNummer",
         [](const QByteArray& b) {
             return MetBoeken(b, [](f::Document& d) {
                 for (f::Relatie& r : d.relaties)
                     if (r.Relatienummer == 101)
                         r.LidNummer = 3;
             });
         }},
        {"a booking line's relation", Soort::Financieel, false, "Update Relaties Set Jaar = %1 Where Relatienummer = 101", 101,
         "Relatienummer", zonderRelatie(101)},
        {"a planned payment's relation", Soort::Financieel, false, "Update Relaties Set Jaar = %1 Where Relatienummer = 102", 102,
         "Relatienummer", zonderRelatie(102)},
        {"a club team's federation team", Soort::Extern, false, OudTeam, 21009, "ClubTeamNummer",
         [](const QByteArray& b) { return MetExtern(b, [](ExternDocument& d) { Vervang(d.clubteams, ClubteamSectie(), "ClubTeamNummer", 21001, 21009); }); }},
        {"a team pairing's opponent", Soort::Extern, false, OudTeam, 21009, "TeamnummerTegenstander",
         [](const QByteArray& b) {
             return MetExtern(b, [](ExternDocument& d) { Vervang(d.teamindeling, TeamIndelingSectie(), "TeamnummerTegenstander", 21002, 21009); });
         }},
        {"a team result's opponent", Soort::Extern, false, OudTeam, 21009, "TeamnummerTegenstander",
         [](const QByteArray& b) {
             return MetExtern(b, [](ExternDocument& d) { Vervang(d.teamuitslagen, TeamUitslagSectie(), "TeamnummerTegenstander", 21002, 21009); });
         }},
    };
    static const QRegularExpression plaats(QStringLiteral("\\(line (\\d+), field (\\w+)\\)"));
    for (const bool tag : {true, false}) {
        club.p.AlgemeneGegevens.ExportXML = tag;
        std::map<Soort, QByteArray> bestanden;
        for (const Soort soort : {Soort::Leden, Soort::Intern, Soort::Extern, Soort::Financieel})
            bestanden[soort] = club.Exporteer(soort);
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(std::string(g.wat) + (tag ? " (tag form)" : " (fixed-column form)"));
            club.p.AlgemeneGegevens.Ledenregistratie = g.eigenRegister;
            club.p.db.exec(QString::fromLatin1(g.naarOudSeizoen).arg(OudJaar));
            const QByteArray bestand = g.bewerk ? g.bewerk(bestanden[g.soort]) : bestanden[g.soort];
            const QByteArray voor = club.Bytes();
            const QString melding = club.Importeer(g.soort, bestand);
            EXPECT_EQ(club.Bytes(), voor);
            // The number and the season it belongs to, then where.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("number %1\\b.*\\b(season |another season \\()%2\\b").arg(g.nummer).arg(OudJaar),
                                           QRegularExpression::CaseInsensitiveOption)
                            .match(melding)
                            .hasMatch())
                << melding.toStdString();
            const QRegularExpressionMatch m = plaats.match(melding);
            EXPECT_TRUE(m.hasMatch()) << melding.toStdString();
            if (m.hasMatch()) {
                EXPECT_TRUE(RegelNoemt(bestand, m.captured(1).toInt(), m.captured(2), g.nummer)) << melding.toStdString();
                if (tag || g.soort == Soort::Leden || g.soort == Soort::Financieel || g.eigenRegister)
                    EXPECT_EQ(m.captured(2).toLower(), QString::fromLatin1(g.veld).toLower()) << melding.toStdString();
            }
            club.p.AlgemeneGegevens.Ledenregistratie = false;
            club.Herstel();
        }
    }
}

} // namespace

// A file of another season than the one it is imported into (from the menu, the season the dialog chose)
// is refused with both seasons named, the file's first, in either language, and nothing changes.
TEST(AnderSeizoen, DeWeigeringVanEenBestandVanEenAnderSeizoenNoemtBeideSeizoenen)
{
    using uitwisseling::Soort;
    TweeSeizoenen club;
    for (const Soort soort : {Soort::Leden, Soort::Intern, Soort::Extern, Soort::Financieel}) {
        const QByteArray bestand = club.Exporteer(soort);
        for (const int taal : {TaalNederlands, TaalEngels}) {
            SCOPED_TRACE(int(soort) * 10 + taal);
            club.Herstel();
            const QByteArray voor = club.Bytes();
            club.p.sel.HuidigeTaal = taal;
            club.p.sel.HuidigJaar = OudJaar;
            QString melding;
            if (soort == Soort::Leden) {
                const uitwisseling::LedenImportUitkomst u = uitwisseling::ImporteerLeden(club.Leden(), bestand, OudJaar);
                EXPECT_EQ(u.weigering, uitwisseling::ImportWeigering::AnderSeizoen);
                melding = uitwisseling::ImportMelding(u, [&club](tekst::Bericht b) { return club.p.Bericht(b); });
            } else {
                melding = club.Importeer(soort, bestand);
            }
            club.p.sel.HuidigJaar = DitJaar;
            const qsizetype bestandsSeizoen = melding.indexOf(QString::number(DitJaar));
            EXPECT_GE(bestandsSeizoen, 0) << melding.toStdString();
            EXPECT_GT(melding.indexOf(QString::number(OudJaar)), bestandsSeizoen) << melding.toStdString();
            EXPECT_FALSE(melding.contains(QLatin1Char('%'))) << melding.toStdString();
            EXPECT_TRUE(melding.contains(taal == TaalEngels ? QStringLiteral("season") : QStringLiteral("seizoen"))) << melding.toStdString();
            EXPECT_EQ(club.Bytes(), voor);
        }
    }
}
