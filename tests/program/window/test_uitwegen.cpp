// Every way out of an editing dialog with an entry typed and not yet stored, as a table of the dialogs and
// their ways out: a button, Escape, the close box, a choice in one of its choice boxes, a step key or button
// to another round, competition or cycle. Each way that would leave the entry asks first: Cancel keeps the
// dialog where it is, with the entry, and its choice boxes showing what it shows; No closes it or moves on
// and stores nothing; Yes stores the entry and closes or moves on (or, when the entry cannot be stored on
// its own, tells why and keeps the dialog with it). Choosing in a choice box the round or competition it
// shows, or in a list another row of what is shown, asks nothing and keeps the entry (the results entry
// threw a round's typed results away so, and the member dialog's cancel button closed without the question
// Escape asked). Persons chosen in an add dialog's list and not added count as typed (they closed without
// a question). Opened and closed with nothing typed, no dialog asks.
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "knopbeelden.h"
#include "vensterhulp.h"

#include "app/state/programma.h"
#include "app/state/rijsessie.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/voortgangform.h"
#include "competition/participants/ui/teamsform.h"
#include "competition/pairing/ui/indelenform.h"
#include "competition/participants/ui/deelnemerform.h"
#include "competition/results/tabellen/rondedat.h"
#include "competition/results/ui/rondedialogen.h"
#include "competition/results/ui/uitslagenform.h"
#include "exchange/bond/ui/ledenimportform.h"
#include "federation/players/ui/borduitslagenform.h"
#include "federation/tabellen/bordspelers.h"
#include "federation/tabellen/teamregister.h"
#include "federation/tabellen/teamuitslagen.h"
#include "federation/teamresults/ui/teamuitslagenform.h"
#include "federation/teams/ui/teamindelingform.h"
#include "finance/tabellen/boeken.h"
#include "finance/ui/rekeningforms.h"
#include "members/tabellen/lidmschp.h"
#include "members/ui/lidbewerkenform.h"
#include "members/ui/lidmaatschapform.h"
#include "members/ui/lidtoevoegenform.h"
#include "members/ui/persoonkeuze.h"
#include "platform/db/writetrace.h"
#include "program/window/dialoogregister.h"
#include "seasons/seizoen.h"
#include "tekst/members.h"
#include "seasons/ui/jaargegdlg.h"
#include "tournaments/poorten.h"
#include "tournaments/teams/ui/toevoegform.h"
#include "tournaments/teams/ui/uitslagenform.h"
#include "tournaments/ui/toevoegenform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace club::test {
namespace {

// A club of the season: members 1 to 6 who play, with a membership from 2020, and persons 7 and 8 who
// are no members yet; member 1 pays a contribution. Competition 1 has round 1 played and round 2 paired; it is Swiss
// on rating and sorts second on the resistance points, which the season settings show as the standard Swiss system.
// Competition 2, of two cycles of two rounds, has its first cycle played and round 3 paired; competition 3 is an open
// tournament; competition 4 is played by teams of four boards: competition teams 2 and 3 (members 1 to 3 and 4 to
// 6) play in it, and competition team 1 is not yet in the season. The federation's poule 1 holds four teams, club
// team 1 among them, with round 1 paired and its board results of round 1 entered: member 1 won on board 1.
struct Uitwegclub {
    AlgemeenOmgeving o;
    Programma& p = *o.p;

    Uitwegclub()
    {
        o.bondsPoule();
        ClubBouwer(p.db, p.sel.HuidigJaar).samen([](ClubBouwer& c) {
            TGroepgegRij intern = CompetitieInstellingen(QStringLiteral("Interne"));
            intern.LaatstIngevoerdeRonde = 1;
            intern.LaatstIngedeeldeRonde = 2;
            intern.TypeZwitsers = 1;
            intern.Sorteren2Op = int(Sorteercriterium::Weerstandspunten);
            TGroepgegRij cycli = CompetitieInstellingen(QStringLiteral("Snelschaak"));
            cycli.AantalCycli = 2;
            cycli.CompetitiePerCyclus = true;
            cycli.MaxAantalRonden = 4;
            cycli.LaatstIngevoerdeRonde = 2;
            cycli.LaatstIngedeeldeRonde = 3;
            TGroepgegRij teams = CompetitieInstellingen(QStringLiteral("Teams"));
            teams.AantalBordenPerpartij = 4;
            c.competities(4).competitie(1, intern).competitie(2, cycli);
            c.competitie(3, CompetitieInstellingen(QStringLiteral("Open"), PuntenSysteem::Zwitsers, IndelingsMethode::Ranglijst,
                                                   SoortCompetitie::OpenToernooi))
                .competitie(4, teams);
            c.persoon({.nummer = 7, .voornaam = QStringLiteral("Nieuw"), .naam = QStringLiteral("Lid")});
            c.persoon({.nummer = 8, .voornaam = QStringLiteral("Tweede"), .naam = QStringLiteral("Persoon")});
            c.team(1, QStringLiteral("Schaakmaat"), 0, 4).team(2, QStringLiteral("Ajax"), 0, 4).team(3, QStringLiteral("Bever"), 0, 4);
            for (int t = 2; t <= 3; ++t)
                c.teamLid(20000 + t, t).deelnemer({.lidnr = 20000 + t, .groep = 4, .speelt = true});
            for (int n = 1; n <= 6; ++n)
                c.speler(n, QStringLiteral("Voornaam%1").arg(n), QStringLiteral("Speler%1").arg(n), {.speeltIntern = true})
                    .lidmaatschap(n, QDate(2020, 1, 1));
            c.deelnemers(1, 6).deelnemers(2, 4);
            for (int n = 1; n <= 6; ++n)
                c.deelnemer({.lidnr = n, .groep = 4, .speelt = true, .speeltInTeam = n <= 3 ? 20002 : 20003});
            c.partij(1, 1, 1, 1, 2, 2).partij(1, 1, 2, 3, 4, 1).partij(1, 1, 3, 5, 6, 0);
            c.indeling(1, 2, 1, 1, 3).indeling(1, 2, 2, 2, 5).indeling(1, 2, 3, 4, 6);
            c.partij(2, 1, 1, 1, 2, 2).partij(2, 1, 2, 3, 4, 1).partij(2, 2, 1, 1, 3, 0).partij(2, 2, 2, 2, 4, 2);
            c.indeling(2, 3, 1, 1, 4).indeling(2, 3, 2, 2, 3);
            for (int t = 1; t <= 4; ++t)
                c.bondsTeam(10 + t, QStringLiteral("Team %1").arg(t), 1);
            c.teamWedstrijd(1, 1, 11, 12, QDate(2024, 9, 1)).teamWedstrijd(1, 1, 13, 14, QDate(2024, 9, 1));
            c.bordUitslag({0, 1, 1, 1, 1, 2, QStringLiteral("W"), false, false, 1600, 0});
        });
        p.db.insertRow(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), 1}, {QStringLiteral("Jaar"), p.sel.HuidigJaar},
                                                    {QStringLiteral("SoortKontributie"), 0},
                                                    {QStringLiteral("Kontributie"), QVariant::fromValue(db::Currency::fromWhole(120))}});
        leesSeizoen();
    }

    // The season as the database holds it, the first competition, poule and club team chosen.
    void leesSeizoen() { o.leesSeizoen(); }

    // The dates of the federation's matches, as their pairing and their results hold them.
    QVariant wedstrijddata()
    {
        QStringList data;
        for (const bond::TeamWedstrijd& w : bond::TeamWedstrijdenVanPoule(p.db, p.sel.HuidigJaar, 1))
            data << QStringLiteral("%1-%2 %3").arg(w.TeamNummer).arg(w.Tegenstander).arg(w.Speeldatum.toString(Qt::ISODate));
        for (const bond::TeamUitslag& u : bond::TeamUitslagenVanPoule(p.db, p.sel.HuidigJaar, 1))
            data << QStringLiteral("%1-%2 %3").arg(u.TeamNummer).arg(u.Tegenstander).arg(u.Speeldatum.toString(Qt::ISODate));
        return data.join(u',');
    }

    QVariant scalar(const char* sql) { return p.db.scalar(QString::fromLatin1(sql), {{QStringLiteral("Jaar"), p.sel.HuidigJaar}}); }
};

// What a way out does: it closes the dialog, moves it on to another round, competition or cycle, or (the
// entry shown chosen again, another row of what is shown) leaves it where it is without a question.
enum class Soort { Sluit, Verder, Blijft };

struct Uitweg {
    const char* naam;
    Soort soort;
    std::function<void(QDialog&)> neem;
};

struct Bewerker {
    const char* naam;
    std::function<std::unique_ptr<QDialog>(Uitwegclub&)> maak;
    std::function<void(QDialog&)> typ;      // one entry, typed and not stored
    std::function<bool(QDialog&)> getypt;   // the dialog still holds it
    std::function<QString(QDialog&)> plek;  // where the dialog is, as it shows it and its choice boxes say
    std::function<QVariant(Uitwegclub&)> opgeslagen; // what the entry changes when it is stored
    std::vector<Uitweg> uitwegen;
    std::vector<Answer> naJa = {}; // what the store asks itself after Yes, answered so
    bool alleenWeigert = false;    // the entry cannot be stored on its own: Yes tells why and the dialog stays
};

template <class D>
D& Als(QDialog& d)
{
    return static_cast<D&>(d);
}

void Typ(QLineEdit* vak, const QString& tekst)
{
    vak->setFocus();
    vak->selectAll();
    QTest::keyClicks(vak, tekst);
}

// The ways out every dialog has: Escape where the user is typing, the close box, and the button that
// leaves without storing (cancel or close).
Uitweg Escape()
{
    return {"Escape", Soort::Sluit, [](QDialog& d) { QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Escape); }};
}

Uitweg Sluitkruis()
{
    return {"the close box", Soort::Sluit, [](QDialog& d) { d.close(); }};
}

Uitweg Knop(const char* naam, Soort soort, const char* knop)
{
    return {naam, soort, [knop](QDialog& d) { d.findChild<QPushButton*>(QString::fromLatin1(knop))->click(); }};
}

// A line of a choice box chosen as the user chooses it, in its list: `stappen` lines down (up when
// negative) from the line shown, then Enter.
Uitweg Keuze(const char* naam, Soort soort, const char* box, int stappen)
{
    return {naam, soort, [box, stappen](QDialog& d) {
                auto* c = d.findChild<QComboBox*>(QString::fromLatin1(box));
                c->showPopup();
                for (int i = 0; i < std::abs(stappen); ++i)
                    QTest::keyClick(c->view(), stappen > 0 ? Qt::Key_Down : Qt::Key_Up);
                QTest::keyClick(c->view(), Qt::Key_Return);
            }};
}

// A key pressed in the control `in` (none: the dialog itself).
Uitweg Toets(const char* naam, const char* in, Qt::Key toets)
{
    return {naam, Soort::Verder, [in, toets](QDialog& d) {
                QWidget* w = in ? d.findChild<QWidget*>(QString::fromLatin1(in)) : &d;
                w->setFocus();
                QTest::keyClick(w, toets);
            }};
}

// Row `rij` of a list of persons chosen besides the one chosen, with the mouse and Ctrl.
void KiesOok(QTreeWidget* lijst, int rij)
{
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, Qt::ControlModifier, lijst->visualItemRect(lijst->topLevelItem(rij)).center());
}

// The tick of line `regel` of a list of ticks turned as the user turns it: the line chosen, then space.
void Vink(QListWidget* lijst, int regel)
{
    lijst->setFocus();
    lijst->setCurrentItem(lijst->item(regel));
    QTest::keyClick(lijst, Qt::Key_Space);
}

QString Keuzes(QDialog& d, std::initializer_list<const char*> boxen)
{
    QString s;
    for (const char* b : boxen)
        s += QLatin1Char('|') + d.findChild<QComboBox*>(QString::fromLatin1(b))->currentText();
    return s;
}

// The results entry over its program's competition: every line of the round shown given a win.
Bewerker Uitslagen(const char* naam, int groep, int ronde, std::vector<Uitweg> uitwegen)
{
    return {naam,
            [groep](Uitwegclub& c) {
                c.p.sel.HuidigeGroep = groep;
                return std::make_unique<TUitslagenForm>(c.p, c.o.d);
            },
            [](QDialog& d) {
                auto& f = Als<TUitslagenForm>(d);
                f.RegelLijst->setCurrentItem(f.RegelLijst->topLevelItem(0));
                for (int i = 0; i < f.RegelLijst->topLevelItemCount(); ++i)
                    QTest::keyClick(f.RegelLijst, Qt::Key_F1);
            },
            [](QDialog& d) {
                const auto& f = Als<TUitslagenForm>(d);
                return f.Model().Gewijzigd() && !f.Model().Regels().empty() && f.Model().Regels()[0].uitslag == Uitslag::Winst;
            },
            [](QDialog& d) {
                const auto& f = Als<TUitslagenForm>(d);
                return QStringLiteral("%1/%2/%3").arg(f.Sel().HuidigeGroep).arg(f.Sel().HuidigeRonde).arg(f.Sel().HuidigeCyclus)
                    + Keuzes(d, {"MyComboBox1", "MyComboBox2", "MyComboBox5"});
            },
            [groep, ronde](Uitwegclub& c) {
                return c.p.db.scalar(QStringLiteral("SELECT COUNT(*) FROM RndUitsl WHERE Jaar = :Jaar AND Groep = :Groep AND Ronde = :Ronde"),
                                     {{QStringLiteral("Jaar"), c.p.sel.HuidigJaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Ronde"), ronde}});
            },
            std::move(uitwegen)};
}

// A dialog that adds the persons or the team chosen in its list (the first one chosen at its opening):
// a box beside the list set, and what an add stores, the season's member rows.
template <class D>
Bewerker Toevoeger(const char* naam, std::function<void(D&)> typ, std::function<bool(D&)> getypt)
{
    return {naam,
            [](Uitwegclub& c) { return std::make_unique<D>(c.p, c.o.d); },
            [typ](QDialog& d) { typ(Als<D>(d)); },
            [getypt](QDialog& d) { return getypt(Als<D>(d)); },
            [](QDialog&) { return QString(); },
            [](Uitwegclub& c) { return c.scalar("SELECT COUNT(*) FROM Leden WHERE Jaar = :Jaar"); },
            {Escape(), Sluitkruis(), Knop("Sluit af", Soort::Sluit, "BitBtn1")}};
}

const std::vector<Bewerker>& Bewerkers()
{
    static const std::vector<Bewerker> b{
        Uitslagen("results entry", 1, 2,
                  {Escape(), Sluitkruis(), Knop("Annuleer", Soort::Sluit, "BitBtn3"),
                   Keuze("the competition shown chosen again", Soort::Blijft, "MyComboBox1", 0),
                   Keuze("the round shown chosen again", Soort::Blijft, "MyComboBox2", 0),
                   Keuze("another competition", Soort::Verder, "MyComboBox1", 1),
                   Keuze("another round", Soort::Verder, "MyComboBox2", -1), Toets("F6, the next competition", "MyListView2", Qt::Key_F6),
                   Toets("F7, the round before", "MyListView2", Qt::Key_F7)}),
        Uitslagen("results entry of a competition of cycles", 2, 3,
                  {Keuze("the cycle shown chosen again", Soort::Blijft, "MyComboBox5", 0),
                   Keuze("another cycle", Soort::Verder, "MyComboBox5", -1),
                   Knop("the cycle before", Soort::Verder, "BitBtn32"), Toets("F5, the competition before", "MyListView2", Qt::Key_F5)}),
        {"results entry, the round's description typed and not left",
         [](Uitwegclub& c) { return std::make_unique<TUitslagenForm>(c.p, c.o.d); },
         [](QDialog& d) { Typ(Als<TUitslagenForm>(d).OmschrijvingVak, QStringLiteral("Snelle avond")); },
         [](QDialog& d) { return Als<TUitslagenForm>(d).OmschrijvingVak->text() == QStringLiteral("Snelle avond"); },
         [](QDialog& d) { return QString::number(Als<TUitslagenForm>(d).Sel().HuidigeRonde) + Keuzes(d, {"MyComboBox2"}); },
         [](Uitwegclub& c) {
             const std::optional<RondeDatumRij> r = ZoekRondeDatum(c.p.db, c.p.sel.HuidigJaar, 1, 2);
             return QVariant(r ? r->RondeOmschrijving : QString());
         },
         {Escape(), Sluitkruis(), Keuze("another round", Soort::Verder, "MyComboBox2", -1)},
         // The round has no results yet: stored all the same.
         {Answer::Yes}},
        {"participant, a start rating typed",
         [](Uitwegclub& c) { return std::make_unique<TWijzigIntSpelerForm>(c.p, c.o.d, 1); },
         [](QDialog& d) { Typ(Als<TWijzigIntSpelerForm>(d).StartratingVak, QStringLiteral("1777")); },
         [](QDialog& d) { return Als<TWijzigIntSpelerForm>(d).StartratingVak->text() == QStringLiteral("1777"); },
         [](QDialog& d) { return Als<TWijzigIntSpelerForm>(d).CompetitieVak->text() + Keuzes(d, {"MyComboBox1"}); },
         [](Uitwegclub& c) { return c.scalar("SELECT StartRating FROM LedenGrp WHERE Jaar = :Jaar AND Groep = 1 AND LidNummer = 1"); },
         {Escape(), Sluitkruis(), Knop("Annuleer", Soort::Sluit, "BitBtn3"),
          Keuze("the competition shown chosen again", Soort::Blijft, "MyComboBox1", 0),
          Keuze("another competition", Soort::Verder, "MyComboBox1", 1), Toets("F6, the next competition", nullptr, Qt::Key_F6)}},
        {"pairing, the round's description typed",
         [](Uitwegclub& c) { return std::make_unique<TIndelenForm>(c.p, c.o.d); },
         [](QDialog& d) { Typ(d.findChild<QLineEdit*>(QStringLiteral("Edit2")), QStringLiteral("Snelle avond")); },
         [](QDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("Edit2"))->text() == QStringLiteral("Snelle avond"); },
         [](QDialog& d) { return Keuzes(d, {"MyComboBox1", "MyComboBox4"}); },
         [](Uitwegclub& c) {
             const std::optional<RondeDatumRij> r = ZoekRondeDatum(c.p.db, c.p.sel.HuidigJaar, 1, 2);
             return QVariant(r ? r->RondeOmschrijving : QString());
         },
         {Escape(), Sluitkruis(), Knop("Annuleer", Soort::Sluit, "BitBtn3"),
          Keuze("the competition shown chosen again", Soort::Blijft, "MyComboBox1", 0),
          Keuze("another competition", Soort::Verder, "MyComboBox1", 1)}},
        {"member, cancelled ticked",
         [](Uitwegclub& c) { return std::make_unique<TWijzigLidForm>(c.p, c.o.d, std::vector<int>{1, 2}, 0); },
         [](QDialog& d) { Als<TWijzigLidForm>(d).opgezegdVink->click(); },
         [](QDialog& d) { return Als<TWijzigLidForm>(d).opgezegdVink->isChecked(); },
         [](QDialog& d) { return QString::number(Als<TWijzigLidForm>(d).Lid()); },
         [](Uitwegclub& c) { return c.scalar("SELECT Opgezegd FROM Leden WHERE Jaar = :Jaar AND LidNummer = 1"); },
         {Escape(), Sluitkruis(), Knop("Annuleer", Soort::Sluit, "BitBtn3")}},
        {"member, plays unticked",
         [](Uitwegclub& c) { return std::make_unique<TWijzigLidForm>(c.p, c.o.d, std::vector<int>{1, 2}, 0); },
         [](QDialog& d) { Als<TWijzigLidForm>(d).speeltVink->click(); },
         [](QDialog& d) { return !Als<TWijzigLidForm>(d).speeltVink->isChecked(); },
         [](QDialog& d) { return QString::number(Als<TWijzigLidForm>(d).Lid()); },
         [](Uitwegclub& c) { return c.scalar("SELECT SpeeltIntern FROM Leden WHERE Jaar = :Jaar AND LidNummer = 1"); },
         {Escape(), Sluitkruis(), Knop("Annuleer", Soort::Sluit, "BitBtn3")}},
        {"membership periods, an end typed",
         [](Uitwegclub& c) { return std::make_unique<TLidmaatschapForm>(c.p, c.o.d); },
         [](QDialog& d) { Typ(Als<TLidmaatschapForm>(d).eindVak, QStringLiteral("31-12-2023")); },
         [](QDialog& d) { return Als<TLidmaatschapForm>(d).eindVak->text() == QStringLiteral("31-12-2023"); },
         [](QDialog& d) { return QString::number(Als<TLidmaatschapForm>(d).Speler()); },
         [](Uitwegclub& c) { return QVariant(LeesPerioden(c.p.db, 1).front().eind); },
         {Escape(), Sluitkruis(), Knop("Annuleer", Soort::Sluit, "BitBtn7")}},
        {"round dates, a description typed",
         [](Uitwegclub& c) { return std::make_unique<TWyzigRondeGegForm>(c.p, c.o.d); },
         [](QDialog& d) { Typ(Als<TWyzigRondeGegForm>(d).OmschrijvingVak, QStringLiteral("Snelle avond")); },
         [](QDialog& d) { return Als<TWyzigRondeGegForm>(d).OmschrijvingVak->text() == QStringLiteral("Snelle avond"); },
         [](QDialog& d) {
             const auto& f = Als<TWyzigRondeGegForm>(d);
             return QStringLiteral("%1/%2").arg(f.Groep()).arg(f.Ronde()) + Keuzes(d, {"MyComboBox1", "MyComboBox2"});
         },
         [](Uitwegclub& c) {
             const std::optional<RondeDatumRij> r = ZoekRondeDatum(c.p.db, c.p.sel.HuidigJaar, 1, 1);
             return QVariant(r ? r->RondeOmschrijving : QString());
         },
         {Escape(), Sluitkruis(), Knop("Annuleer", Soort::Sluit, "BitBtn3"),
          Keuze("the competition shown chosen again", Soort::Blijft, "MyComboBox1", 0),
          Keuze("the round shown chosen again", Soort::Blijft, "MyComboBox2", 0), Keuze("another round", Soort::Verder, "MyComboBox2", 1),
          Keuze("another competition", Soort::Verder, "MyComboBox1", 1)}},
        {"team pairing, a match's date typed and not left",
         [](Uitwegclub& c) { return std::make_unique<TTeamIndelingForm>(c.p, c.o.d); },
         [](QDialog& d) { Typ(Als<TTeamIndelingForm>(d).Datum->Veld, QStringLiteral("12-10-2024")); },
         [](QDialog& d) { return Als<TTeamIndelingForm>(d).Datum->Veld->text() == QStringLiteral("12-10-2024"); },
         [](QDialog& d) { return Keuzes(d, {"MyComboBox1", "MyComboBox2"}); },
         [](Uitwegclub& c) { return c.wedstrijddata(); },
         {Escape(), Sluitkruis(), Knop("Annuleer", Soort::Sluit, "BitBtn3")}},
        {"team results, a match's date typed and not left",
         [](Uitwegclub& c) { return std::make_unique<TTeamuitslagenForm>(c.p, c.o.d, nullptr); },
         [](QDialog& d) {
             auto& f = Als<TTeamuitslagenForm>(d);
             f.Wedstrijden->setCurrentItem(f.Wedstrijden->topLevelItem(0));
             Typ(f.Datum->Veld, QStringLiteral("12-10-2024"));
         },
         [](QDialog& d) { return Als<TTeamuitslagenForm>(d).Datum->Veld->text() == QStringLiteral("12-10-2024"); },
         [](QDialog& d) { return Keuzes(d, {"MyComboBox1", "MyComboBox2"}); },
         [](Uitwegclub& c) { return c.wedstrijddata(); },
         {Escape(), Sluitkruis(), Knop("Annuleer", Soort::Sluit, "BitBtn3")}},
        Toevoeger<TLedenToevoegenForm>(
            "member add, a begin date typed", [](TLedenToevoegenForm& f) { Typ(f.beginVak, QStringLiteral("01-09-2024")); },
            [](TLedenToevoegenForm& f) { return f.beginVak->text() == QStringLiteral("01-09-2024"); }),
        Toevoeger<TLedenToevoegenForm>(
            "member add, a second person chosen", [](TLedenToevoegenForm& f) { KiesOok(f.personenLijst, 1); },
            [](TLedenToevoegenForm& f) { return GekozenPersonen(f.personenLijst).size() == 2; }),
        Toevoeger<TToernooiSpelersToevoegenForm>(
            "tournament players add, a second person chosen", [](TToernooiSpelersToevoegenForm& f) { KiesOok(f.personenLijst, 1); },
            [](TToernooiSpelersToevoegenForm& f) { return GekozenPersonen(f.personenLijst).size() == 2; }),
        Toevoeger<TToernooiSpelersToevoegenForm>(
            "tournament players add, a tournament ticked", [](TToernooiSpelersToevoegenForm& f) { Vink(f.toernooienLijst, 0); },
            [](TToernooiSpelersToevoegenForm& f) { return f.toernooienLijst->Checked(0); }),
        Toevoeger<TToernooiTeamsToevoegenForm>(
            "tournament teams add, its competition unticked", [](TToernooiTeamsToevoegenForm& f) { Vink(f.competitieLijst, 0); },
            [](TToernooiTeamsToevoegenForm& f) { return f.competitieLijst->item(0)->checkState() == Qt::Unchecked; }),
        {"competition team add, a number of boards typed and no name",
         [](Uitwegclub& c) { return std::make_unique<TCompTeamtoevoegenForm>(c.p, c.o.d); },
         [](QDialog& d) { Typ(Als<TCompTeamtoevoegenForm>(d).BordenVak, QStringLiteral("6")); },
         [](QDialog& d) { return Als<TCompTeamtoevoegenForm>(d).BordenVak->text() == QStringLiteral("6"); },
         [](QDialog&) { return QString(); },
         [](Uitwegclub& c) { return c.scalar("SELECT COUNT(*) FROM CompetitieTeams"); },
         {Escape(), Sluitkruis(), Knop("Sluit af", Soort::Sluit, "BitBtn1")},
         {},
         true},
        {"board results, a rating of three digits typed",
         [](Uitwegclub& c) { return std::make_unique<TExtSpelersUitslagenForm>(c.p, c.o.d); },
         [](QDialog& d) {
             auto& f = Als<TExtSpelersUitslagenForm>(d);
             f.borden->setCurrentItem(f.borden->topLevelItem(0));
             Typ(f.rating, QStringLiteral("175"));
         },
         [](QDialog& d) {
             auto& f = Als<TExtSpelersUitslagenForm>(d);
             return f.Sessie().Borden()[0].rating == 175
                 || (f.borden->currentItem() == f.borden->topLevelItem(0) && f.rating->text() == QStringLiteral("175"));
         },
         [](QDialog& d) {
             auto& f = Als<TExtSpelersUitslagenForm>(d);
             return QStringLiteral("%1/%2").arg(f.Sessie().Team()).arg(f.Sessie().Ronde()) + Keuzes(d, {"MyComboBox1", "MyComboBox2"});
         },
         [](Uitwegclub& c) { return c.scalar("SELECT RatingTegenstander FROM BrdUitsl WHERE Jaar = :Jaar AND Team = 1 AND Ronde = 1 AND Bord = 1"); },
         {Escape(), Sluitkruis(), Knop("Annuleer", Soort::Sluit, "BitBtn3"),
          {"another board chosen", Soort::Blijft,
           [](QDialog& d) {
               auto& f = Als<TExtSpelersUitslagenForm>(d);
               f.borden->setFocus();
               QTest::keyClick(f.borden, Qt::Key_Down);
           }},
          Keuze("the round shown chosen again", Soort::Blijft, "MyComboBox2", 0), Toets("F8, the next round", nullptr, Qt::Key_F8)},
         // Seven boards are empty: stored all the same.
         {Answer::Yes}},
        {"season settings, a competition's name typed",
         [](Uitwegclub& c) { return std::make_unique<TPagesJaarGegDlg>(c.p, c.o.d); },
         [](QDialog& d) { Typ(Als<TPagesJaarGegDlg>(d).Competitievelden().Vak<&TGroepgegRij::CompetitieNaam>(), QStringLiteral("Najaar")); },
         [](QDialog& d) {
             return Als<TPagesJaarGegDlg>(d).Competitievelden().Vak<&TGroepgegRij::CompetitieNaam>()->text() == QStringLiteral("Najaar");
         },
         [](QDialog& d) { return Keuzes(d, {"MyComboBox5"}); },
         [](Uitwegclub& c) { return c.scalar("SELECT CompetitieNaam FROM Groepgeg WHERE Jaar = :Jaar AND Groep = 1"); },
         {Escape(), Sluitkruis(), Knop("Annuleer", Soort::Sluit, "BitBtn3"),
          Keuze("the competition shown chosen again", Soort::Blijft, "MyComboBox5", 0)}},
        {"ledger account, its description typed",
         [](Uitwegclub& c) { return std::make_unique<financien::TRekeningWijzigenForm>(c.p, c.o.d, 1100); },
         [](QDialog& d) { Typ(d.findChild<QLineEdit*>(QStringLiteral("Edit2")), QStringLiteral("Kas")); },
         [](QDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("Edit2"))->text() == QStringLiteral("Kas"); },
         [](QDialog&) { return QString(); },
         [](Uitwegclub& c) { return QVariant(financien::LeesRekening(c.p.db, c.p.sel.HuidigJaar, 1100)->Omschrijving); },
         {Escape(), Sluitkruis(), Knop("Annuleer", Soort::Sluit, "BitBtn3")}},
    };
    return b;
}

TEST(Uitwegen, EveryWayOutOfAnEditingDialogAsksBeforeATypedEntryGoes)
{
    for (const Bewerker& b : Bewerkers()) {
        Uitwegclub club;
        // Nothing typed: each way of closing closes at once and stores nothing.
        for (const Uitweg& w : b.uitwegen) {
            if (w.soort != Soort::Sluit)
                continue;
            SCOPED_TRACE(std::string(b.naam) + ": " + w.naam + ", nothing typed");
            std::unique_ptr<QDialog> d = b.maak(club);
            d->show();
            const QVariant voor = b.opgeslagen(club);
            club.o.ui.questions.clear();
            w.neem(*d);
            EXPECT_TRUE(club.o.ui.questions.empty()) << "asked over nothing typed";
            EXPECT_FALSE(d->isVisible());
            EXPECT_EQ(b.opgeslagen(club), voor);
        }
        for (const Uitweg& w : b.uitwegen) {
            SCOPED_TRACE(std::string(b.naam) + ": " + w.naam);
            const std::vector<Answer> antwoorden =
                w.soort == Soort::Blijft ? std::vector<Answer>{Answer::Cancel} : std::vector<Answer>{Answer::Cancel, Answer::No, Answer::Yes};
            for (const Answer antwoord : antwoorden) {
                SCOPED_TRACE(antwoord == Answer::Cancel ? "Cancel" : antwoord == Answer::No ? "No" : "Yes");
                // What Yes stores is undone after the case, and the season read again: every case starts
                // from the same club.
                std::optional<db::Transaction> terug;
                if (antwoord == Answer::Yes)
                    terug.emplace(club.p.db);
                std::unique_ptr<QDialog> d = b.maak(club);
                d->show();
                const QVariant voor = b.opgeslagen(club);
                b.typ(*d);
                ASSERT_TRUE(b.getypt(*d));
                const QString plek = b.plek(*d);
                club.o.ui.questions.clear();
                if (w.soort != Soort::Blijft)
                    club.o.ui.answers = {antwoord};
                if (antwoord == Answer::Yes)
                    club.o.ui.answers.insert(club.o.ui.answers.end(), b.naJa.begin(), b.naJa.end());
                club.o.ui.messages.clear();
                w.neem(*d);
                EXPECT_EQ(club.o.ui.questions.size(), w.soort == Soort::Blijft ? 0u : 1u + (antwoord == Answer::Yes ? b.naJa.size() : 0u));
                const bool geweigerd = antwoord == Answer::Yes && b.alleenWeigert && w.soort != Soort::Blijft;
                EXPECT_EQ(club.o.ui.messages.size(), geweigerd ? 1u : 0u) << "a refusal is told, nothing else";
                const bool gebleven = w.soort == Soort::Blijft || antwoord == Answer::Cancel || geweigerd;
                if (const QString map = qEnvironmentVariable("TM_SCHERMEN"); !map.isEmpty() && gebleven && w.soort == Soort::Verder)
                    d->grab().save(QStringLiteral("%1/uitweg-%2-%3.png").arg(map, QString::fromUtf8(b.naam).left(12), QString::fromUtf8(w.naam)));
                if (gebleven) {
                    EXPECT_TRUE(d->isVisible());
                    EXPECT_TRUE(b.getypt(*d)) << "the entry is kept";
                    EXPECT_EQ(b.plek(*d), plek) << "the dialog shows where it was";
                } else if (w.soort == Soort::Verder) {
                    EXPECT_TRUE(d->isVisible());
                    EXPECT_NE(b.plek(*d), plek) << "the dialog moved on";
                } else {
                    EXPECT_FALSE(d->isVisible());
                }
                EXPECT_EQ(b.opgeslagen(club) != voor, antwoord == Answer::Yes && !gebleven) << "stored only on Yes";
                club.o.ui.answers.clear();
                if (d->isVisible())
                    SluitZonderVraag(*d);
                d.reset();
                if (terug) {
                    terug.reset();
                    club.leesSeizoen();
                }
            }
        }
    }
}

// Persons chosen in the member add dialog and not added ask in either language, in its words; Cancel
// keeps them chosen and the dialog open.
TEST(Uitwegen, PersonsChosenAndNotAddedAskInEitherLanguage)
{
    for (const int taal : {TaalNederlands, TaalEngels}) {
        SCOPED_TRACE(taal == TaalEngels ? "English" : "Dutch");
        AlgemeenOmgeving o(taal);
        ClubBouwer(o.p->db, o.p->sel.HuidigJaar).samen([](ClubBouwer& c) {
            c.persoon({.nummer = 7, .voornaam = QStringLiteral("Nieuw"), .naam = QStringLiteral("Lid")});
            c.persoon({.nummer = 8, .voornaam = QStringLiteral("Tweede"), .naam = QStringLiteral("Persoon")});
        });
        TLedenToevoegenForm f(*o.p, o.d);
        f.show();
        KiesOok(f.personenLijst, 1);
        o.ui.answers = {Answer::Cancel};
        QTest::keyClick(f.personenLijst, Qt::Key_Escape);
        ASSERT_EQ(o.ui.questions.size(), 1u);
        EXPECT_EQ(o.ui.questions[0], o.p->Bericht(tekst::LedenToevoegen::VraagToevoegen));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(GekozenPersonen(f.personenLijst), (std::vector<int>{7, 8}));
        SluitZonderVraag(f);
    }
}

// The ways out of dialog `d` without the store: Escape, the close box and each button that says cancel or close,
// whose names `knoppen` keeps for the ways as long as they are used.
std::vector<Uitweg> WegenZonderOpslag(QDialog& d, std::deque<QByteArray>& knoppen)
{
    std::vector<Uitweg> uitwegen{Escape(), Sluitkruis()};
    for (const QPushButton* k : d.findChildren<QPushButton*>())
        if (const KnopBetekenis* b = BetekenisVan(*k); b && (b->naam == std::string_view("cancel") || b->naam == std::string_view("close"))) {
            knoppen.push_back(k->objectName().toUtf8());
            uitwegen.push_back({knoppen.back().constData(), Soort::Sluit, [naam = k->objectName()](QDialog& dlg) {
                                    dlg.findChild<QPushButton*>(naam)->click();
                                }});
        }
    return uitwegen;
}

// The rows chosen in the kit's lists of dialog `d`, as their texts.
QString GekozenRijen(QDialog& d)
{
    QStringList s;
    for (TMyListView* l : d.findChildren<TMyListView*>())
        for (const QTreeWidgetItem* rij : l->selectedItems())
            s << rij->text(0) + u' ' + rij->text(1);
    return s.join(u'|');
}

// The dialogs of a register as the window makes them over the club, each over the program's selection as it was;
// a job, which runs as it is shown and edits nothing, is none.
class Registermaker {
public:
    Registermaker(Uitwegclub& club, const DialoogRegister& register_) : club_(club), register_(register_), sel_(club.p.sel) {}

    std::unique_ptr<QDialog> Maak(const QString& klasse)
    {
        club_.p.sel = sel_;
        // What a dialog needs of the program to show something to edit in this club: the cycles' names are a
        // competition of cycles'; the board results of a match of teams are the home team's (its number in Tag) against
        // the away team of the rows handed; the list layouts are those of main menu 2, the members'.
        if (klasse == QStringLiteral("TCyclusnaamForm"))
            club_.p.sel.HuidigeGroep = 2;
        int tag = 1;
        stappen_ = {{1, 2, 3}, 0};
        if (klasse == QStringLiteral("TTeamSpelersUitslagenForm")) {
            club_.p.sel.HuidigeGroep = 4;
            tag = 20002;
            stappen_ = toernooien::TeamWedstrijd(20002, 20003);
        } else if (klasse == QStringLiteral("TLijstenindelingForm")) {
            tag = 2;
        }
        std::unique_ptr<QDialog> d = register_.Fabriek(klasse)(DialoogContext{club_.p, club_.o.d, nullptr, tag, &stappen_, nullptr});
        if (d && qobject_cast<TVoortgangForm*>(d.get()))
            return nullptr;
        return d;
    }

    // Dialog `klasse` made and shown; `sessie` whether it holds a session once open (one more exists than before it
    // was made).
    std::unique_ptr<QDialog> Toon(const QString& klasse, bool* sessie = nullptr)
    {
        const int voor = BewerkSessie::Bestaand();
        std::unique_ptr<QDialog> d = Maak(klasse);
        if (d) {
            d->show();
            QApplication::processEvents();
        }
        if (sessie)
            *sessie = d && BewerkSessie::Bestaand() > voor;
        return d;
    }

private:
    Uitwegclub& club_;
    const DialoogRegister& register_;
    const Selectie sel_;
    StapLijst stappen_; // the rows a dialog that steps is handed, as long as it lives
};

// Every dialog of `register_` that holds a session once it is open (a session more exists than before it was
// made) is found, listed or not: each must be the kit's session dialog, whose every way out asks through the
// closer over its session. Each is opened over the club and left, nothing typed, by each way out it has (Escape,
// the close box, each button that says cancel or close): it closes at once, asks nothing and writes nothing.
// What is wrong, as "class: what"; `gevonden` the session dialogs found.
QStringList SessieDialoogFouten(Uitwegclub& club, const DialoogRegister& register_, QStringList& gevonden)
{
    QStringList fout;
    Registermaker maker(club, register_);
    for (const QString& klasse : register_.Klassen()) {
        SCOPED_TRACE(klasse.toStdString());
        ModaleWachter wachter;
        bool sessie = false;
        std::unique_ptr<QDialog> d = maker.Toon(klasse, &sessie);
        if (!d)
            continue;
        const bool open = d->isVisible();
        d->done(QDialog::Rejected);
        d.reset();
        club.o.ui.messages.clear();
        if (!sessie)
            continue;
        gevonden << klasse;
        if (!open)
            continue; // it closed itself as it opened: nothing to edit here
        std::deque<QByteArray> knoppen; // the names of its buttons, as the ways out name them
        std::vector<Uitweg> uitwegen;
        {
            std::unique_ptr<QDialog> d = maker.Maak(klasse);
            if (!dynamic_cast<TSessieDialoog*>(d.get())) {
                fout << klasse + QStringLiteral(": holds a session and is not the kit's session dialog (TSessieDialoog)");
                continue;
            }
            uitwegen = WegenZonderOpslag(*d, knoppen);
        }
        for (const Uitweg& w : uitwegen) {
            std::unique_ptr<QDialog> d = maker.Toon(klasse);
            club.o.ui.questions.clear();
            const db::WriteTrace spoor(club.p.db);
            w.neem(*d);
            QApplication::processEvents();
            const QString hoe = klasse + QStringLiteral(", ") + QString::fromUtf8(w.naam) + QStringLiteral(": ");
            if (!club.o.ui.questions.empty())
                fout << hoe + QStringLiteral("asked ") + club.o.ui.questions.front();
            if (d->isVisible())
                fout << hoe + QStringLiteral("stayed open");
            for (const QString& sql : spoor.statements())
                fout << hoe + QStringLiteral("wrote ") + sql;
            club.o.ui.questions.clear();
            club.o.ui.messages.clear();
        }
    }
    return fout;
}

// A dialog planted with a session of a row and a plain cancel button, not on the kit's session dialog.
class GeplanteSessieDialoog : public QDialog {
public:
    explicit GeplanteSessieDialoog(const DialoogContext&)
        : sessie_(VeldInvoer<TGroepgegRij>{}, [](const VeldInvoer<TGroepgegRij>&) { return true; })
    {
        auto* annuleer = new QPushButton(QStringLiteral("Annuleer"), this);
        annuleer->setObjectName(QStringLiteral("BitBtn3"));
        connect(annuleer, &QPushButton::clicked, this, &QDialog::reject);
    }

private:
    RijSessie<TGroepgegRij> sessie_;
};

// The dialogs of the registry with a session are found without a list: every one closes through the kit, and
// each way out with nothing typed asks nothing. Those the table above drives with an entry typed are among them,
// and a dialog planted with a session and a plain cancel is named.
TEST(Uitwegen, EverySessionDialogOfTheRegistryIsFoundAndClosesThroughTheKit)
{
    Uitwegclub club;
    QStringList gevonden;
    const DialoogRegister dialogen = ProgrammaDialogen();
    EXPECT_EQ(SessieDialoogFouten(club, dialogen, gevonden).join(QLatin1Char('\n')).toStdString(), "");
    for (const char* klasse : {"TUitslagenForm", "TIndelenForm", "TWijzigLidForm", "TLidmaatschapForm", "TPagesJaarGegDlg",
                               "TAlgemeenForm", "TWyzigRondeGegForm", "TTeamuitslagenForm"})
        EXPECT_TRUE(gevonden.contains(QLatin1String(klasse))) << klasse << " found among: " << gevonden.join(QStringLiteral(", ")).toStdString();

    DialoogRegister geplant;
    geplant.Registreer(QStringLiteral("TGeplantForm"), [](const DialoogContext& c) { return std::make_unique<GeplanteSessieDialoog>(c); });
    QStringList ook;
    const QStringList fout = SessieDialoogFouten(club, geplant, ook);
    EXPECT_EQ(ook, QStringList{QStringLiteral("TGeplantForm")});
    ASSERT_EQ(fout.size(), 1);
    EXPECT_TRUE(fout[0].startsWith(QStringLiteral("TGeplantForm: holds a session"))) << fout[0].toStdString();
}

// The boxes of a dialog the user can type into, tick or choose in, as shown, in the order the dialog made them: line
// boxes (those of number and date boxes among them), ticks, lists of ticks and choice boxes.
QList<QWidget*> Invoervakken(QDialog& d)
{
    QList<QWidget*> vakken;
    for (QWidget* w : d.findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        if (auto* vak = qobject_cast<QLineEdit*>(w); vak && !vak->isReadOnly())
            vakken << w;
        else if (qobject_cast<QCheckBox*>(w))
            vakken << w;
        else if (auto* box = qobject_cast<QComboBox*>(w); box && !box->isEditable() && box->count() >= 2)
            vakken << w;
        else if (auto* vinken = qobject_cast<TCheckListBox*>(w); vinken && vinken->count() > 0)
            vakken << w;
    }
    return vakken;
}

// The first row of each list that shows no row chosen, clicked: the boxes beside it that follow it are then the
// row's, as when the user chose it before typing.
void KiesEersteRijen(QDialog& d)
{
    for (TMyListView* l : d.findChildren<TMyListView*>())
        if (l->isVisible() && l->isEnabled() && l->topLevelItemCount() > 0 && l->selectedItems().isEmpty())
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->topLevelItem(0)).center());
    QApplication::processEvents();
}

// An entry in box `w`, as the user makes it: the last character typed over with another digit, the tick (of a list
// of ticks, the first) turned, or the next line chosen by an arrow key.
void Vul(QWidget* w)
{
    if (auto* vak = qobject_cast<QLineEdit*>(w)) {
        // The last character typed over with a digit (a date or a number stays one), or a digit in an empty box.
        vak->setFocus();
        vak->end(false);
        if (!vak->text().isEmpty())
            vak->cursorBackward(true);
        QTest::keyClicks(vak, vak->text().endsWith(u'7') ? QStringLiteral("8") : QStringLiteral("7"));
    } else if (auto* vink = qobject_cast<QCheckBox*>(w)) {
        vink->setFocus();
        vink->click();
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
        box->setFocus();
        QTest::keyClick(box, box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
    } else if (auto* vinken = qobject_cast<TCheckListBox*>(w)) {
        Vink(vinken, 0);
    }
}

QString Inhoud(QWidget* w)
{
    if (auto* vak = qobject_cast<QLineEdit*>(w))
        return vak->text();
    if (auto* vink = qobject_cast<QCheckBox*>(w))
        return vink->isChecked() ? QStringLiteral("ticked") : QStringLiteral("unticked");
    if (auto* box = qobject_cast<QComboBox*>(w))
        return box->currentText();
    if (auto* vinken = qobject_cast<TCheckListBox*>(w))
        return vinken->Checked(0) ? QStringLiteral("first ticked") : QStringLiteral("first unticked");
    if (auto* lijst = qobject_cast<QTreeWidget*>(w)) {
        QStringList rijen;
        for (int i = 0; i < lijst->topLevelItemCount(); ++i)
            rijen << lijst->topLevelItem(i)->text(0);
        return rijen.join(u',');
    }
    return {};
}

// The entry of a session dialog that no box of it makes, made as the user makes it; the box or list that shows it.
// The federation's member import: its member file read, and its first member taken into the import list by its
// button; the board results of a match of teams: the home team's player chosen placed on a board by its button.
const std::map<QString, std::function<QWidget*(Uitwegclub&, QDialog&)>>& EigenInvoer()
{
    static const std::map<QString, std::function<QWidget*(Uitwegclub&, QDialog&)>> invoer{
        {QStringLiteral("TImportKNSBLedenForm"), [](Uitwegclub& club, QDialog& d) -> QWidget* {
             auto& f = Als<TImportKNSBLedenForm>(d);
             const QString pad = club.o.dir.filePath(QStringLiteral("LID123.CSV"));
             QFile bestand(pad);
             if (!bestand.open(QIODevice::WriteOnly)
                 || bestand.write("Relatienummer;VerenigingID;LidmaatschapTypeID;Achternaam;Tussenvoegsel;Voornaam;Voorletters;"
                                  "Geboren;Geslacht;x;y;KNSBRating\r\n8000001;123;1;Bakker;;Anna;A.;1990;V;;;1810\r\n") < 0)
                 return nullptr;
             bestand.close();
             if (!f.LeesBestand(pad) || f.bestandLijst->count() == 0)
                 return nullptr;
             f.bestandLijst->setCurrentRow(0);
             f.bestandLijst->item(0)->setSelected(true);
             f.VoegToeKnop->click();
             return f.importLijst;
         }},
        {QStringLiteral("TTeamSpelersUitslagenForm"), [](Uitwegclub&, QDialog& d) -> QWidget* {
             auto& f = Als<TTeamSpelersUitslagenForm>(d);
             f.plaatsThuisKnop->click();
             return f.borden->topLevelItemCount() > 0 ? f.borden : nullptr;
         }},
    };
    return invoer;
}

// Every session dialog of `register_` (one that holds a session once open and stays open), with an entry made in
// one of its boxes, found without a list: the first box whose entry Escape asks about (an entry no box makes, its own
// way: EigenInvoer). Each is left by each way
// out it has (Escape, the close box, each button that says cancel or close) and each answer: Cancel keeps the
// dialog and the entry, No closes it and writes nothing, Yes closes it and writes, or tells why it cannot and
// stays. What is wrong, as "class, box, way, answer: what"; `gedreven` the dialogs driven so, `zonderInvoer` those
// where no box's entry asks (wrong: the club lacks what the dialog needs).
QStringList GetypteUitwegFouten(Uitwegclub& club, const DialoogRegister& register_, QStringList& gedreven, QStringList& zonderInvoer)
{
    QStringList fout;
    Registermaker maker(club, register_);
    Programma& p = club.p;
    const auto ruimOp = [&club] {
        club.o.ui.answers.clear();
        club.o.ui.questions.clear();
        club.o.ui.questionButtons.clear();
        club.o.ui.messages.clear();
    };
    for (const QString& klasse : register_.Klassen()) {
        SCOPED_TRACE(klasse.toStdString());
        ModaleWachter wachter;
        bool sessie = false;
        std::unique_ptr<QDialog> d = maker.Toon(klasse, &sessie);
        if (!d)
            continue;
        const bool sessiedialoog = sessie && d->isVisible() && dynamic_cast<TSessieDialoog*>(d.get());
        if (sessiedialoog)
            KiesEersteRijen(*d);
        const int vakken = sessiedialoog ? int(Invoervakken(*d).size()) : 0;
        SluitZonderVraag(*d);
        d.reset();
        ruimOp();
        if (!sessiedialoog)
            continue;
        // The entry no box makes, made the dialog's own way; else the first box whose entry the dialog asks about.
        const auto eigen = EigenInvoer().find(klasse);
        const auto maakInvoer = [&](QDialog& d, int vak) -> QWidget* {
            if (eigen != EigenInvoer().end())
                return eigen->second(club, d);
            QWidget* w = Invoervakken(d).value(vak);
            if (w)
                Vul(w);
            return w;
        };
        int vak = eigen != EigenInvoer().end() ? 0 : -1;
        for (int i = 0; i < vakken && vak < 0; ++i) {
            std::unique_ptr<QDialog> d = maker.Toon(klasse);
            KiesEersteRijen(*d);
            if (QWidget* w = Invoervakken(*d).value(i)) {
                Vul(w);
                club.o.ui.questions.clear();
                club.o.ui.answers = {Answer::Cancel};
                d->reject();
                if (!club.o.ui.questions.empty())
                    vak = i;
            }
            SluitZonderVraag(*d);
            ruimOp();
        }
        if (vak < 0) {
            zonderInvoer << klasse;
            continue;
        }
        gedreven << klasse;
        std::deque<QByteArray> knoppen;
        const std::vector<Uitweg> uitwegen = WegenZonderOpslag(*maker.Maak(klasse), knoppen);
        // Each case in a dialog of its own, the entry made, over the same club: what Yes stores is undone, the
        // settings the program holds are as before, the season read again.
        const auto geval = [&](const std::function<void(QDialog& d, QWidget* invoer, const QString& getypt)>& doe) {
            const Selectie sel = p.sel;
            const TAlgemeen algemeen = p.AlgemeneGegevens;
            const TClubgeg clubgegevens = p.Clubgegevens;
            const FormatSettings formaat = p.Formaatinstellingen;
            {
                const db::Transaction terug(p.db);
                std::unique_ptr<QDialog> d = maker.Toon(klasse);
                KiesEersteRijen(*d);
                if (QWidget* invoer = maakInvoer(*d, vak)) {
                    const QString getypt = Inhoud(invoer);
                    ruimOp();
                    doe(*d, invoer, getypt);
                } else {
                    fout << klasse + QStringLiteral(": the box is gone");
                }
                if (d->isVisible())
                    SluitZonderVraag(*d);
                ruimOp();
            }
            p.sel = sel;
            p.AlgemeneGegevens = algemeen;
            p.Clubgegevens = clubgegevens;
            p.Formaatinstellingen = formaat;
            club.leesSeizoen();
            club.o.ui.messages.clear();
        };
        for (const Uitweg& w : uitwegen)
            for (const Answer antwoord : {Answer::Cancel, Answer::No, Answer::Yes})
                geval([&](QDialog& d, QWidget* invoer, const QString& getypt) {
                    const QString hoe = QStringLiteral("%1, %2, %3, %4: ")
                                            .arg(klasse, invoer->objectName(), QString::fromUtf8(w.naam),
                                                 antwoord == Answer::Cancel ? QStringLiteral("Cancel")
                                                 : antwoord == Answer::No   ? QStringLiteral("No")
                                                                            : QStringLiteral("Yes"));
                    // What the store asks itself after Yes (boards left open, a date to confirm) is answered yes.
                    club.o.ui.answers.assign(antwoord == Answer::Yes ? 20 : 1, antwoord);
                    const db::WriteTrace spoor(p.db);
                    w.neem(d);
                    QApplication::processEvents();
                    const bool open = d.isVisible();
                    const bool geschreven = !spoor.statements().isEmpty();
                    if (club.o.ui.questions.empty())
                        fout << hoe + QStringLiteral("asked nothing");
                    else if (antwoord == Answer::Cancel && (!open || Inhoud(invoer) != getypt))
                        fout << hoe + QStringLiteral("did not keep the dialog and its entry");
                    else if (antwoord != Answer::Yes && geschreven)
                        fout << hoe + QStringLiteral("wrote ") + spoor.statements().front();
                    else if (antwoord == Answer::No && open)
                        fout << hoe + QStringLiteral("stayed open");
                    else if (antwoord == Answer::Yes && !(open ? !club.o.ui.messages.empty() : geschreven))
                        fout << hoe + (open ? QStringLiteral("stayed open without telling why") : QStringLiteral("closed and wrote nothing"));
                });
        // Every other choice box shown: the line it shows chosen again asks nothing and keeps the entry; another line
        // asks (a move on: where the question offers Cancel, it keeps the dialog, the entry and the line shown), keeps
        // the entry, or chooses another row in a list beside it, whose boxes then show that row (a filter of the list).
        qsizetype boxen = 0;
        if (std::unique_ptr<QDialog> d = maker.Toon(klasse)) {
            boxen = d->findChildren<QComboBox*>().size();
            SluitZonderVraag(*d);
            ruimOp();
        }
        for (qsizetype b = 0; b < boxen; ++b)
            for (const bool ander : {false, true})
                geval([&](QDialog& d, QWidget* invoer, const QString& getypt) {
                    QComboBox* box = d.findChildren<QComboBox*>().value(b);
                    if (!box || box == invoer || !box->isVisible() || !box->isEnabled() || box->isEditable() || box->count() < 2)
                        return;
                    const QString hoe = QStringLiteral("%1, %2, %3 in %4: ")
                                            .arg(klasse, invoer->objectName(),
                                                 ander ? QStringLiteral("another line") : QStringLiteral("the line shown chosen again"),
                                                 box->objectName());
                    const QString toont = box->currentText();
                    const QString rijen = GekozenRijen(d);
                    club.o.ui.answers = {Answer::Cancel};
                    box->showPopup();
                    if (ander)
                        QTest::keyClick(box->view(), box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
                    QTest::keyClick(box->view(), Qt::Key_Return);
                    QApplication::processEvents();
                    const bool gevraagd = !club.o.ui.questions.empty();
                    const bool annuleerbaar = gevraagd && club.o.ui.questionButtons.front() == Buttons::YesNoCancel;
                    if (gevraagd && !ander)
                        fout << hoe + QStringLiteral("asked ") + club.o.ui.questions.front();
                    else if (annuleerbaar && (!d.isVisible() || Inhoud(invoer) != getypt || box->currentText() != toont))
                        fout << hoe
                                    + QStringLiteral("Cancel did not keep the dialog, the entry and the line shown (%1, \"%2\", \"%3\")")
                                          .arg(d.isVisible() ? QStringLiteral("open") : QStringLiteral("closed"), Inhoud(invoer),
                                               box->currentText());
                    else if (!gevraagd && Inhoud(invoer) != getypt && (!ander || GekozenRijen(d) == rijen))
                        fout << hoe + QStringLiteral("the entry went unasked: ") + Inhoud(invoer);
                });
    }
    return fout;
}

// A session dialog planted with a cancel button that drops what was typed without the question.
class GeplanteBreekAfDialoog : public TSessieDialoog {
public:
    explicit GeplanteBreekAfDialoog(const DialoogContext& c)
        : ui_(c.programma.ui), sessie_(QString(), [&p = c.programma](const QString& naam) {
              p.db.exec(QStringLiteral("UPDATE Clubgeg SET Clubnaam = :naam"), {{QStringLiteral("naam"), naam}});
              return true;
          })
    {
        auto* naam = new QLineEdit(this);
        connect(naam, &QLineEdit::textEdited, this, [this](const QString& t) { sessie_.invoer = t; });
        auto* annuleer = new QPushButton(QStringLiteral("Annuleer"), this);
        annuleer->setObjectName(QStringLiteral("BitBtn3"));
        connect(annuleer, &QPushButton::clicked, this, &TSessieDialoog::BreekAf);
        auto* v = new QVBoxLayout(this);
        v->addWidget(naam);
        v->addWidget(annuleer);
    }

protected:
    SessieSluiter Sluiter() override { return SessieSluiter(*this, ui_, sessie_, QStringLiteral("Opslaan?")); }

private:
    UserInterface& ui_;
    InvoerSessie<QString> sessie_;
};

// Every session dialog of the registry, an entry made in the first of its boxes that asks (or its own way) and not
// stored, asks on every way out and does as answered; the table above drives the ways only some dialogs have. A
// session dialog planted with a cancel button that drops the entry unasked is named.
TEST(Uitwegen, EverySessionDialogOfTheRegistryAsksBeforeAnEntryTypedGoes)
{
    Uitwegclub club;
    QStringList gedreven, zonderInvoer;
    EXPECT_EQ(GetypteUitwegFouten(club, ProgrammaDialogen(), gedreven, zonderInvoer).join(QLatin1Char('\n')).toStdString(), "");
    // Every session dialog shows something to type into over this club; those that need a file read, a number
    // handed or a row of their own are driven too.
    EXPECT_EQ(zonderInvoer.join(QStringLiteral(", ")).toStdString(), "") << "driven: " << gedreven.join(QStringLiteral(", ")).toStdString();
    for (const char* klasse : {"TImportKNSBLedenForm", "TLijstenindelingForm", "TTeamSpelersUitslagenForm", "TWijzigFinSpelerForm"})
        EXPECT_TRUE(gedreven.contains(QLatin1String(klasse))) << klasse;

    DialoogRegister geplant;
    geplant.Registreer(QStringLiteral("TGeplantForm"), [](const DialoogContext& c) { return std::make_unique<GeplanteBreekAfDialoog>(c); });
    QStringList ook, zonder;
    const QStringList fout = GetypteUitwegFouten(club, geplant, ook, zonder);
    EXPECT_EQ(ook, QStringList{QStringLiteral("TGeplantForm")});
    ASSERT_EQ(fout.size(), 3) << fout.join(QLatin1Char('\n')).toStdString();
    for (const QString& f : fout)
        EXPECT_TRUE(f.startsWith(QStringLiteral("TGeplantForm, , BitBtn3, ")) && f.endsWith(QStringLiteral("asked nothing"))) << f.toStdString();
}

} // namespace
} // namespace club::test
