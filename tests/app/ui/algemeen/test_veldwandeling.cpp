// A walk over every number and text box of the editors whose controls come from their records'
// field descriptions, typing as a user does: a letter in a number box is refused as it is typed and
// said at once with the field's message in the note under the box, never in a message box, and what is
// typed after it lands;
// a number outside the field's range is refused, as typed or by the save, with the field's message;
// a text longer than its column is cut off as typed with the field's message; in the Dutch program a
// number with a fraction takes the decimal comma; a text typed in upper case shows so. The season settings
// are walked on every page, the person dialogs, the team dialogs, the round dialogs and the books' account
// and day book dialogs with the messages of each. A number with one decimal too many is told so, with the
// decimals its box takes. Every note is whole, by its box inside the dialog, and lies over no other control or
// label where the dialog has room by the box, in both languages and both editions.
#include "boekenpen.h"
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "noothulp.h"

#include "program/shell/ui/algemeenform.h"
#include "program/window/clubgegevensform.h"
#include "app/ui/kit/formteksten.h"
#include "competition/participants/ui/deelnemerform.h"
#include "competition/participants/ui/teamsform.h"
#include "competition/results/ui/rondedialogen.h"
#include "competition/results/ui/uitslagenform.h"
#include "competition/standings/ui/waardedialogen.h"
#include "federation/teams/ui/teamlijstform.h"
#include "finance/agenda/ui/transactieform.h"
#include "finance/debiteuren/ui/relatieforms.h"
#include "finance/kontributie/ui/kontributieform.h"
#include "finance/ui/dagboekforms.h"
#include "finance/ui/rekeningforms.h"
#include "federation/players/ui/externeteamsform.h"
#include "members/tabellen/leden.h"
#include "members/ui/lidbewerkenform.h"
#include "members/ui/lidtoevoegenform.h"
#include "members/ui/spelerbewerkenform.h"
#include "seasons/ui/competitiedialogen.h"
#include "seasons/ui/cyclusnaamform.h"
#include "seasons/ui/jaargegdlg.h"
#include "tekst/appdialogs.h"
#include "tekst/finance.h"
#include "tekst/financeagenda.h"
#include "tekst/financekontributie.h"
#include "proefsleutels.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace club::test {

namespace {

// The season settings' place, whose messages the season's editors share (their own texts name it).
constexpr tekst::Plaats Seizoensinstellingen = ProefPlaats(1, 3, 1, 0);

// The message a field's description gives for a refusal (`buiten`: a number outside its range); none,
// an empty key, when it gives none.
template <class R>
tekst::Bericht Weigering(const Field<R>& v, bool buiten = false)
{
    return (buiten && v.message ? v.message : v.refusal).value_or(tekst::Bericht{});
}

// One box of a dialog as the walk sees it: what its field takes and the messages that refuse what
// it cannot take.
struct Vak {
    QString naam;
    QLineEdit* vak;
    FieldKind soort;
    Getalbereik bereik; // whole numbers
    int lengte;         // texts: the column's length, 0 for none
    int decimalen;      // numbers with a fraction
    bool hoofdletters;  // texts typed in upper case
    // The message that refuses `getypt` (what the box would have held): a number outside the range
    // (`buiten`), or what does not read or is too long.
    std::function<QString(bool buiten, const QString& getypt)> bericht;
    QString vaknaam; // the name the dialog gave the box, which the save's refusal says before its message
};

template <class R>
using Veldbericht = std::function<QString(const Field<R>&, bool buiten, const QString& getypt)>;

template <class R>
Vak VakVan(const Field<R>& f, QWidget* besturing, Veldbericht<R> bericht)
{
    return Vak{f.column, qobject_cast<QLineEdit*>(besturing), f.kind,
               f.kind == FieldKind::Number ? Bereik(f) : Getalbereik{}, f.length, f.decimals, f.upper,
               [&f, bericht](bool buiten, const QString& getypt) { return bericht(f, buiten, getypt); }, VakNaam(besturing)};
}

// The boxes of an editor's table, each refused with the message `bericht` gives.
template <class R>
std::vector<Vak> VakkenVan(const Veldbesturing<R>& tabel, Veldbericht<R> bericht)
{
    std::vector<Vak> uit;
    for (size_t i = 0; i < tabel.Tabel().size(); ++i)
        uit.push_back(VakVan<R>(tabel.Tabel()[i].veld, tabel.Besturing(i), bericht));
    return uit;
}

// The same, the message decided by the field alone.
template <class R>
std::vector<Vak> VakkenVan(const Veldbesturing<R>& tabel, std::function<QString(const Field<R>&)> bericht)
{
    return VakkenVan<R>(tabel, Veldbericht<R>([bericht](const Field<R>& v, bool, const QString&) { return bericht(v); }));
}

int Cijfers(qint64 n)
{
    return int(QString::number(std::abs(n)).size());
}

// Empties the box as a user does (select all, Backspace) and types `tekst`; the messages shown
// meanwhile (a rule of the dialog's own), then what the note under the box says at the end.
QStringList Typ(AlgemeenOmgeving& o, QLineEdit* e, const QString& tekst)
{
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Backspace);
    auto* noot = e->window()->findChild<QLabel*>(QStringLiteral("Weigering"), Qt::FindDirectChildrenOnly);
    if (noot)
        noot->hide();
    o.ui.messages.clear();
    QTest::keyClicks(e, tekst);
    QStringList gemeld;
    for (const auto& [soort, m] : o.ui.messages)
        gemeld << m;
    o.ui.messages.clear();
    noot = e->window()->findChild<QLabel*>(QStringLiteral("Weigering"), Qt::FindDirectChildrenOnly);
    if (noot && !noot->isHidden())
        gemeld << noot->text();
    // Whole, by its box, and over no other control or label of the dialog where it has room by the box.
    if (e->isVisible())
        EXPECT_EQ(NootFouten(*e->window()), QStringList{});
    return gemeld;
}

// Walks the boxes; `sla` saves the dialog as it stands (false: refused). Returns how many boxes it
// walked, by kind.
struct Telling {
    int getallen = 0, decimalen = 0, teksten = 0;
};
Telling Wandel(AlgemeenOmgeving& o, const std::vector<Vak>& vakken, const std::function<bool()>& sla)
{
    Telling t;
    // Every box as it stood, put back after each field (a field shown twice is typed in both).
    std::vector<std::pair<QLineEdit*, QString>> bijBegin;
    for (const Vak& v : vakken)
        if (v.vak)
            bijBegin.emplace_back(v.vak, v.vak->text());
    for (const Vak& v : vakken) {
        if (!v.vak || v.vak->isReadOnly())
            continue;
        SCOPED_TRACE(v.naam.toStdString() + " (" + v.vak->objectName().toStdString() + ")");
        v.vak->setEnabled(true);
        switch (v.soort) {
        case FieldKind::Number: {
            ++t.getallen;
            EXPECT_EQ(Typ(o, v.vak, QStringLiteral("abc")), QStringList{v.bericht(false, QStringLiteral("c"))});
            EXPECT_EQ(v.vak->text(), QString());
            const QString een = v.bereik.bevat(1) || v.bereik.max >= 1 ? QStringLiteral("1") : QStringLiteral("0");
            EXPECT_EQ(Typ(o, v.vak, QStringLiteral("x") + een), QStringList{v.bericht(false, QStringLiteral("x"))});
            EXPECT_EQ(v.vak->text(), een) << "what is typed after the refused character lands";
            // One past the largest number stands as typed, never cut to a number of the range ("100"
            // kept as "10"), and the save refuses it; with more digits than the range has, the box
            // tells it at once, as its save would.
            const QString teGroot = QString::number(v.bereik.max + 1);
            if (v.bereik.max == std::numeric_limits<qint64>::max())
                break;
            const QStringList gemeld = Typ(o, v.vak, teGroot);
            const bool teVeelCijfers = Cijfers(v.bereik.max + 1) > std::max(Cijfers(v.bereik.max), Cijfers(v.bereik.min));
            if (v.vak->text() != teGroot) {
                // A rule of the dialog that puts the stored value back at once.
                EXPECT_EQ(gemeld, QStringList{v.bericht(true, teGroot)});
            } else {
                if (teVeelCijfers)
                    EXPECT_TRUE(gemeld == QStringList{v.bericht(true, teGroot)} || gemeld == QStringList{v.bericht(false, teGroot)})
                        << gemeld.join(QLatin1Char('|')).toStdString();
                EXPECT_EQ(v.vak->text(), teGroot);
                v.vak->setModified(true);
                EXPECT_FALSE(sla());
                EXPECT_EQ(o.ui.messages.size(), 1u);
                // The save says a box its dialog named by that name, before the field's message.
                const QString bericht = v.vaknaam.isEmpty() ? v.bericht(true, teGroot)
                                                            : o.p->Bericht(tekst::Woorden::InVak).arg(v.vaknaam, v.bericht(true, teGroot));
                if (!o.ui.messages.empty())
                    EXPECT_EQ(o.ui.messages[0].second, bericht);
                o.ui.messages.clear();
            }
            break;
        }
        case FieldKind::Decimal:
        case FieldKind::Money: {
            ++t.decimalen;
            EXPECT_EQ(Typ(o, v.vak, QStringLiteral("abc")), QStringList{v.bericht(false, QStringLiteral("c"))});
            EXPECT_EQ(v.vak->text(), QString());
            EXPECT_EQ(Typ(o, v.vak, QStringLiteral("1x5")), QStringList{v.bericht(false, QStringLiteral("1x"))});
            EXPECT_EQ(v.vak->text(), QStringLiteral("15"));
            // One decimal more than the box takes, and then another: the box keeps them, so that no part of
            // what is typed is taken for another number, and the note says that it has too many decimals,
            // and how many the box takes.
            if (v.decimalen > 0) {
                const QString teVeelGetypt = QStringLiteral("1,") + QString(v.decimalen, QLatin1Char('5')) + QStringLiteral("56");
                const tekst::Bericht teVeel =
                    v.soort == FieldKind::Money ? tekst::Woorden::BedragTeVeelDecimalen : tekst::Woorden::GetalTeVeelDecimalen;
                const QString bericht = o.p->Bericht(teVeel).arg(QString::number(v.decimalen), teVeelGetypt);
                EXPECT_EQ(Typ(o, v.vak, teVeelGetypt), QStringList{bericht});
                EXPECT_EQ(v.vak->text(), teVeelGetypt);
            }
            // The Dutch program's decimal comma.
            const QString komma = v.decimalen > 0 ? QStringLiteral("1,5") : QStringLiteral("15");
            EXPECT_TRUE(Typ(o, v.vak, komma).isEmpty());
            EXPECT_EQ(v.vak->text(), komma);
            EXPECT_TRUE(v.vak->hasAcceptableInput());
            break;
        }
        case FieldKind::Text:
        case FieldKind::File:
            if (v.lengte <= 0 || v.vak->maxLength() != v.lengte)
                break; // a box a chooser fills: the save refuses what is too long
            ++t.teksten;
            EXPECT_EQ(Typ(o, v.vak, QString(v.lengte + 1, QLatin1Char('w'))), QStringList{v.bericht(false, QString(v.lengte + 1, QLatin1Char('w')))});
            EXPECT_EQ(v.vak->text(), QString(v.lengte, QLatin1Char(v.hoofdletters ? 'W' : 'w')));
            break;
        default: break;
        }
        for (auto& [vak, tekst] : bijBegin) {
            vak->setText(tekst);
            vak->setModified(false);
        }
    }
    return t;
}

} // namespace

TEST(FieldWalk, SeasonSettingsCompetitionPage)
{
    AlgemeenOmgeving o(TaalNederlands);
    TPagesJaarGegDlg f(*o.p, o.d);
    f.show();
    const Programma& p = *o.p;
    std::vector<Vak> vakken;
    const Veldbesturing<TGroepgegRij>& tabel = f.Competitievelden();
    for (size_t i = 0; i < tabel.Tabel().size(); ++i)
        vakken.push_back(VakVan<TGroepgegRij>(tabel.Tabel()[i].veld, tabel.Besturing(i),
                                              [&p](const Field<TGroepgegRij>& v, bool buiten, const QString& getypt) {
                                                  // 70 a number that does not read, 73 a text too long, with the
                                                  // field's name or the text typed; a range's own message.
                                                  const QString b = p.Bericht(Weigering(v, buiten));
                                                  if (!b.contains(QLatin1String("%1")))
                                                      return b;
                                                  return b.arg(v.name ? p.Bericht(*v.name) : getypt);
                                              }));
    // Every box is named, so that a refusal says which of the page's boxes it refuses.
    for (const Vak& v : vakken)
        if (v.vak && !v.vak->isReadOnly())
            EXPECT_FALSE(v.vaknaam.isEmpty()) << v.naam.toStdString();
    const Telling t = Wandel(o, vakken, [&f] { return f.SlaGroepgegevensOp(false); });
    EXPECT_GT(t.getallen, 20);
    EXPECT_GT(t.decimalen, 10);
    EXPECT_GE(t.teksten, 1);
}

TEST(FieldWalk, SeasonSettingsFederationFinancialAndRatingPages)
{
    AlgemeenOmgeving o(TaalNederlands);
    TPagesJaarGegDlg f(*o.p, o.d);
    f.show();
    const Programma& p = *o.p;
    // 70 a number that does not read or lies outside its field, 73 a text too long; the counts of
    // teams and poules beyond what the page takes have the page's own messages.
    const auto bericht = [&p](auto& v, bool buiten, const QString& getypt) {
        if (buiten && static_cast<const void*>(&v) == &fieldOf<&TJaargeg::AantalTeams>())
            return p.Bericht(ProefBericht(Seizoensinstellingen, 3)) + QStringLiteral(" 20");
        if (buiten && static_cast<const void*>(&v) == &fieldOf<&TJaargeg::AantalPoules>())
            return p.Bericht(ProefBericht(Seizoensinstellingen, 4)) + QLatin1Char(' ') + QString::number(p.Jaargegevens.AantalTeams);
        const QString b = p.Bericht(Weigering(v, buiten));
        return b.contains(QLatin1String("%1")) ? b.arg(getypt) : b;
    };
    std::vector<Vak> vakken;
    const Veldbesturing<TJaargeg>& seizoen = f.Seizoenvelden();
    for (size_t i = 0; i < seizoen.Tabel().size(); ++i)
        vakken.push_back(VakVan<TJaargeg>(seizoen.Tabel()[i].veld, seizoen.Besturing(i),
                                          [&bericht](const Field<TJaargeg>& v, bool buiten, const QString& getypt) {
                                              return bericht(v, buiten, getypt);
                                          }));
    // The poules the season has (the others are hidden and not stored).
    ASSERT_GE(p.Jaargegevens.AantalPoules, 1);
    for (int q = 1; q <= p.Jaargegevens.AantalPoules; ++q) {
        const Veldbesturing<TPoulegegRij>& poule = f.Poulevelden(q);
        for (size_t i = 0; i < poule.Tabel().size(); ++i)
            vakken.push_back(VakVan<TPoulegegRij>(poule.Tabel()[i].veld, poule.Besturing(i),
                                                  [&bericht](const Field<TPoulegegRij>& v, bool buiten,
                                                             const QString& getypt) { return bericht(v, buiten, getypt); }));
    }
    for (Vak& v : vakken) {
        if (v.vak && !v.vak->isReadOnly())
            EXPECT_FALSE(v.vaknaam.isEmpty()) << v.naam.toStdString();
        // The page's own messages of the counts say the count themselves.
        if (v.naam == QLatin1String("AantalTeams") || v.naam == QLatin1String("AantalPoules"))
            v.vaknaam.clear();
    }
    const Telling t = Wandel(o, vakken, [&f] {
        return f.SlaBondscompetitiegegevensOp(false) && f.SlaFinancielegegevensOp(false) && f.SlaRatinggegevensOp(false);
    });
    EXPECT_GE(t.getallen, 11);   // teams, poules, limits, ratings, a poule's teams and boards
    EXPECT_GE(t.decimalen, 13);  // the federation points and the contributions
    EXPECT_GE(t.teksten, 1);     // a poule's class
}

TEST(FieldWalk, MaxRoundsNoLongerDropsWhatIsTyped)
{
    AlgemeenOmgeving o(TaalNederlands);
    TPagesJaarGegDlg f(*o.p, o.d);
    f.show();
    QLineEdit* ronden = f.Competitievelden().Vak<&TGroepgegRij::MaxAantalRonden>(); // "Max aantal ronden"
    EXPECT_EQ(Typ(o, ronden, QStringLiteral("16x0")).size(), 1);
    EXPECT_EQ(ronden->text(), QStringLiteral("160")) << "the refused key is told, the next one lands";
    EXPECT_EQ(Typ(o, ronden, QStringLiteral("abc")).size(), 1);
    EXPECT_EQ(ronden->text(), QString());
}

TEST(FieldWalk, ClubData)
{
    AlgemeenOmgeving o(TaalNederlands);
    TClubgegevensForm f(*o.p, o.d);
    f.show();
    const Programma& p = *o.p;
    std::vector<Vak> vakken;
    const Veldbesturing<TClubgeg>& tabel = f.Velden();
    for (size_t i = 0; i < tabel.Tabel().size(); ++i)
        vakken.push_back(VakVan<TClubgeg>(tabel.Tabel()[i].veld, tabel.Besturing(i),
                                          [&p](const Field<TClubgeg>& v, bool, const QString& getypt) {
                                              // The federation number's own message, else the one of a text too long.
                                              return v.kind == FieldKind::Number ? p.Bericht(tekst::Clubgegevens::BondsnummerOngeldig)
                                                                                 : p.Bericht(tekst::Clubgegevens::TekstTeLang).arg(getypt);
                                          }));
    const Telling t = Wandel(o, vakken, [&f] {
        f.SlaOpEnSluit();
        return f.result() == QDialog::Accepted;
    });
    EXPECT_EQ(t.getallen, 1);
    EXPECT_EQ(t.teksten, 7);
}

TEST(FieldWalk, GeneralSettings)
{
    AlgemeenOmgeving o(TaalNederlands);
    TAlgemeenForm f(*o.p, o.d);
    f.show();
    const std::vector<Vak> vakken =
        VakkenVan<TAlgemeen>(f.Velden(), Veldbericht<TAlgemeen>([&o](const Field<TAlgemeen>& v, bool, const QString&) {
            if (v.kind == FieldKind::Number) {
                // A field's own message, where its description names one.
                if (v.message)
                    return o.bericht(*v.message);
                const Getalbereik b = Bereik(v);
                return o.bericht(tekst::Algemeen::GetalPastNiet).arg(b.min).arg(b.max);
            }
            return o.bericht(tekst::Algemeen::TekstTeLang).arg(v.length);
        }));
    const Telling t = Wandel(o, vakken, [&f] {
        f.SlaOpEnSluit();
        return f.result() == QDialog::Accepted;
    });
    EXPECT_GT(t.getallen, 10);
    EXPECT_GT(t.teksten, 3);
}

// The person dialogs tell the same refusals each with their own messages: adding (2,2,1,1) a rating
// with 5 and a text too long with 7, changing (2,2,1,2) with 6 and 7.
TEST(FieldWalk, PersonDialogs)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    ClubBouwer(p.db, p.sel.HuidigJaar).persoon({.nummer = 1, .voornaam = QStringLiteral("Jan"), .naam = QStringLiteral("Smit")});
    const auto vakken = [&p](const Veldbesturing<Speler>& tabel, int prog, int rating) {
        std::vector<Vak> uit;
        for (size_t i = 0; i < tabel.Tabel().size(); ++i)
            uit.push_back(VakVan<Speler>(tabel.Tabel()[i].veld, tabel.Besturing(i),
                                         [&p, prog, rating](const Field<Speler>& v, bool, const QString&) {
                                             return p.Bericht(ProefBericht(2, 2, 1, prog, v.kind == FieldKind::Number ? rating : 7));
                                         }));
        return uit;
    };
    {
        TSpelerToevoegenForm f(p, o.d);
        f.show();
        // The names filled, so that the save speaks of the box walked.
        f.Velden().Vak<&Speler::Voornaam>()->setText(QStringLiteral("Anna"));
        f.Velden().Vak<&Speler::Naam>()->setText(QStringLiteral("Bakker"));
        const Telling t = Wandel(o, vakken(f.Velden(), 1, 5), [&f] { return f.VoegToe(); });
        EXPECT_EQ(t.getallen, 1);
        EXPECT_EQ(t.teksten, 13);
    }
    {
        TWijzigSpelerForm f(p, o.d, 1);
        f.show();
        const Telling t = Wandel(o, vakken(f.Velden(), 2, 6), [&f] { return f.SlaGegevensOp(); });
        EXPECT_EQ(t.getallen, 1);
        EXPECT_EQ(t.teksten, 13);
    }
    EXPECT_EQ(p.db.count(QStringLiteral("Spelers")), 1) << "nothing refused was stored";
}

// Adding members: the begin date refuses a letter as it is typed, with the dialog's message and the
// date format in the program's language, and takes what is typed after it.
TEST(FieldWalk, MembersAddDialogBeginDate)
{
    AlgemeenOmgeving o(TaalNederlands);
    TLedenToevoegenForm f(*o.p, o.d);
    f.show();
    const QString bericht = o.p->Bericht(ProefBericht(2, 5, 1, 1, 2)) + QStringLiteral(" (dd-mm-jjjj)");
    EXPECT_EQ(Typ(o, f.beginVak, QStringLiteral("1-a9")), QStringList{bericht});
    EXPECT_EQ(f.beginVak->text(), QStringLiteral("1-9"));
    EXPECT_EQ(f.beginVak->maxLength(), 10);
}

// Editing a member: the date of his period, the begin of a running one or the end of one that ended,
// refuses a letter as it is typed with the dialog's own message and the date format.
TEST(FieldWalk, MemberEditDialogPeriodDate)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    ClubBouwer club(p.db, p.sel.HuidigJaar);
    for (int n : {1, 2})
        club.persoon({.nummer = n, .naam = QStringLiteral("Lid")}).lid({.lidnr = n});
    club.lidmaatschap(1, QDate(2020, 1, 1)).lidmaatschap(2, QDate(2020, 1, 1), QDate(2021, 1, 1));
    TWijzigLidForm f(p, o.d, {1, 2}, 0);
    f.StapVraag = [] { return TWijzigLidForm::Antwoord::Nee; };
    f.show();
    const QString bericht = p.Bericht(ProefBericht(2, 5, 1, 2, 4)) + QStringLiteral(" (dd-mm-jjjj)");
    for (auto [lid, veld] : {std::pair{1, &fieldOf<&Periode::begin>()}, std::pair{2, &fieldOf<&Periode::eind>()}}) {
        SCOPED_TRACE(lid);
        if (f.Lid() != lid)
            f.volgendeKnop->click();
        ASSERT_EQ(f.Lid(), lid);
        EXPECT_EQ(&f.Periodevelden().Tabel().front().veld, veld);
        EXPECT_EQ(Typ(o, f.datumVak, QStringLiteral("1-x9")), QStringList{bericht});
        EXPECT_EQ(f.datumVak->text(), QStringLiteral("1-9"));
    }
}

TEST(FieldWalk, ParticipantEditor)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    // A member who plays in the season's competition.
    ClubBouwer(p.db, p.sel.HuidigJaar)
        .speler(1, QStringLiteral("Anna"), QStringLiteral("Aalders"), {.speeltIntern = true})
        .deelnemer({.lidnr = 1, .groep = p.sel.HuidigeGroep, .speelt = true, .rondeVanStartPunten = 1});
    TWijzigIntSpelerForm f(p, o.d, 1);
    f.show();
    // Its title ("Wijzig gegevens interne leden") was cut off in the title bar of the narrow editor.
    EXPECT_GE(f.width(), TitelBreedte(&f, f.windowTitle()));
    ASSERT_TRUE(f.SpeeltVink->isChecked());
    std::vector<Vak> vakken;
    const Veldbesturing<participants::Deelnemer>& tabel = f.Velden();
    for (size_t i = 0; i < tabel.Tabel().size(); ++i)
        vakken.push_back(VakVan<participants::Deelnemer>(
            tabel.Tabel()[i].veld, tabel.Besturing(i),
            [&p](const Field<participants::Deelnemer>& v, bool buiten, const QString&) {
                // A whole number that does not read or lies outside its field (3), a number with a fraction
                // that does not read (13), a sub-group of more than one letter (16): each with the field's name.
                return p.Bericht(Weigering(v, buiten)).arg(p.Bericht(v.name.value_or(tekst::Bericht{})));
            }));
    const Telling t = Wandel(o, vakken, [&f] { return f.SlaGegevensOp(); });
    // The rating value's barrier points of an Alkmaar competition are a whole number box of their own.
    EXPECT_EQ(t.getallen, 9);
    EXPECT_EQ(t.decimalen, 3);
    EXPECT_EQ(t.teksten, 1);
}

// The team editor and the add dialog tell the same refusals each with their own messages: a name too
// long (6, 4), boards that are no number from 1 to 99 (3, 2).
TEST(FieldWalk, TeamDialogs)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    ClubBouwer(p.db, p.sel.HuidigJaar).team(1, QStringLiteral("Eerste"), 0, 4);
    using teams::TeamRij;
    const auto bericht = [&p](int prog, int naam, int borden) {
        return [&p, prog, naam, borden](const Field<TeamRij>& v) {
            return p.Bericht(ProefBericht(2, 3, 1, prog, v.kind == FieldKind::Number ? borden : naam));
        };
    };
    {
        TCompTeamWijzigenForm f(p, o.d, 1, nullptr);
        f.show();
        const Telling t = Wandel(o, VakkenVan<TeamRij>(f.Velden(), bericht(2, 6, 3)), [&f] { return f.SlaOp(); });
        EXPECT_EQ(t.getallen, 1);
        EXPECT_EQ(t.teksten, 1);
    }
    {
        TCompTeamtoevoegenForm f(p, o.d);
        f.show();
        f.NaamVak->setText(QStringLiteral("Tweede")); // the boards refused, not the empty name
        const Telling t = Wandel(o, VakkenVan<TeamRij>(f.Velden(), bericht(1, 4, 2)), [&f] { return f.VoegToe(); });
        EXPECT_EQ(t.getallen, 1);
        EXPECT_EQ(t.teksten, 1);
    }
    EXPECT_EQ(p.db.count(QStringLiteral("CompetitieTeams")), 1) << "nothing refused was stored";
}

// The federation team dialogs: a name too long and penalty points that are no whole number from 0 to
// 999 are told with each dialog's own message, and nothing refused is stored.
TEST(FieldWalk, FederationTeamDialogs)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    p.Jaargegevens.AantalPoules = 1;
    p.Poulegegevens.Gegevens[1].AantalTeamsInPoule = 8;
    ClubBouwer(p.db, p.sel.HuidigJaar).bondsTeam(1, QStringLiteral("Eerste"), 1);
    using bondsteams::BondsteamRij;
    const auto bericht = [&p](int prog, int naam, int straf) {
        return [&p, prog, naam, straf](const Field<BondsteamRij>& v) {
            return p.Bericht(ProefBericht(4, 1, 4, prog, v.kind == FieldKind::Number ? straf : naam));
        };
    };
    {
        TTeamWijzigenForm f(p, o.d, 1, nullptr);
        f.show();
        const Telling t = Wandel(o, VakkenVan<BondsteamRij>(f.Velden(), bericht(2, 3, 4)), [&f] { return f.SlaOp(); });
        EXPECT_EQ(t.getallen, 1);
        EXPECT_EQ(t.teksten, 1);
    }
    {
        TTeamToevoegenForm f(p, o.d);
        f.show();
        f.NaamVak->setText(QStringLiteral("Tweede")); // the penalty points refused, not the empty name
        const Telling t = Wandel(o, VakkenVan<BondsteamRij>(f.Velden(), bericht(1, 4, 5)), [&f] { return f.VoegToe(); });
        EXPECT_EQ(t.getallen, 1);
        EXPECT_EQ(t.teksten, 1);
    }
    EXPECT_EQ(p.db.count(QStringLiteral("TeamGeg")), 1) << "nothing refused was stored";
}

// The round data dialog: a description longer than its column is told with the dialog's message 2,
// and a date box refuses a letter as it is typed with message 1; the results entry's description the
// same with its own message.
TEST(FieldWalk, RoundData)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    TWyzigRondeGegForm f(p, o.d);
    f.show();
    const Telling t = Wandel(o, VakkenVan<RondeGegevens>(f.Velden(), [&p](const Field<RondeGegevens>& v) {
                                 return p.Bericht(Weigering(v));
                             }),
                             [&f] { return f.Opslaan(); });
    EXPECT_EQ(t.teksten, 1);
    // A refused date names the format it is typed in.
    EXPECT_EQ(Typ(o, f.DatumVak, QStringLiteral("1-x")), QStringList{p.Bericht(ProefBericht(3, 1, 9, 0, 1)) + QStringLiteral(" (dd-mm-jjjj)")});
    EXPECT_EQ(f.DatumVak->text(), QStringLiteral("1-"));
    f.BreekAf(); // a refused date typed: the dialog ends past it

    // The results entry's description box tells its own message (24, with the column's length).
    TUitslagenForm u(p, o.d);
    u.show();
    const Telling tu = Wandel(o, VakkenVan<RondeGegevens>(u.Velden(), [&p](const Field<RondeGegevens>&) {
                                  return p.Bericht(ProefBericht(3, 4, 1, 0, 24)).arg(30);
                              }),
                              [] { return false; });
    EXPECT_EQ(tu.teksten, 1);
    u.BreekAf();
    EXPECT_EQ(p.db.count(QStringLiteral("Rondedat")), 0) << "nothing refused was stored";
}

// The small dialogs of the season settings: an absence reason, the values per team and board and
// the cycle names speak with the season settings' messages, 70 a number that does not read and 73 a
// text too long, with the text typed.
TEST(FieldWalk, SeasonSettingsSmallDialogs)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    const auto bericht = [&p](auto& v, bool, const QString& getypt) { return p.Bericht(Weigering(v)).arg(getypt); };
    {
        TAfwRedenForm f(p, o.d, 0);
        f.show();
        const std::vector<Vak> vakken = VakkenVan<AfwReden>(f.Velden(), bericht);
        const Telling t = Wandel(o, vakken, [&f] { return f.Opslaan(); });
        EXPECT_EQ(t.decimalen, 1);
        EXPECT_EQ(t.teksten, 1);
    }
    {
        TExtKeizerForm f(p, o.d);
        f.show();
        const std::vector<Vak> vakken = VakkenVan<TeamBordWaarde>(f.Velden(1), bericht);
        const Telling t = Wandel(o, vakken, [&f] { return f.result() == QDialog::Accepted; });
        EXPECT_EQ(t.decimalen, 2);
    }
    {
        p.Competitiegegevens.Gegevens[p.sel.HuidigeGroep].AantalCycli = 2;
        TCyclusnaamForm f(p, o.d);
        f.show();
        const std::vector<Vak> vakken = VakkenVan<Cyclusnaam>(f.Velden(), bericht);
        const Telling t = Wandel(o, vakken, [] { return false; });
        EXPECT_EQ(t.teksten, 1);
        o.ui.answers = {Answer::No}; // the names typed on the way are not saved
        f.reject();
    }
    EXPECT_TRUE(LeesAfwRedenen(p.db, p.sel.HuidigJaar, p.sel.HuidigeGroep).empty()) << "nothing refused was stored";
}

// The highest value of a Keizer competition: a whole number its field holds, refused as typed and
// by the save with the dialog's own message.
TEST(FieldWalk, HighestValue)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    TTestHoogsteWaardeForm f(p, o.d, 5);
    f.show();
    const std::vector<Vak> vakken =
        VakkenVan<TGroepgegRij>(f.Velden(), [&p](const Field<TGroepgegRij>&) { return p.Bericht(ProefBericht(0, 5, 0, 0, 3)); });
    const Telling t = Wandel(o, vakken, [&f] { return f.BepaalWaardePunten(); });
    EXPECT_EQ(t.getallen, 1);
    EXPECT_EQ(p.Competitiegegevens.Gegevens[p.sel.HuidigeGroep].HoogsteWaarde, fieldOf<&TGroepgegRij::HoogsteWaarde>().initial.toInt())
        << "nothing refused was stored";
}

// The dialog that adds a planned transaction: an amount that is no amount and a description longer
// than its column are told with the dialog's own messages; the Dutch amount takes the decimal comma.
TEST(FieldWalk, PlannedTransaction)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    using financien::AgendaRij;
    agenda::TBetalingsagendaToevoegenForm f(p, o.d, 1100);
    f.show();
    const std::function<QString(const Field<AgendaRij>&)> bericht = [&p](const Field<AgendaRij>& v) {
        return p.Bericht(Weigering(v));
    };
    const Telling t = Wandel(o, VakkenVan<AgendaRij>(f.Velden(), bericht), [] { return false; });
    EXPECT_EQ(t.decimalen, 1);
    EXPECT_EQ(t.teksten, 1);
    EXPECT_EQ(p.db.count(QStringLiteral("Betalingsagenda")), 0);
}

// A member's contribution: an amount that is no amount is told with the editor's own message; the Dutch
// amount takes the decimal comma; nothing refused is stored.
TEST(FieldWalk, MemberContribution)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    using financien::KontributieRij;
    ClubBouwer(p.db, p.sel.HuidigJaar).speler(1, QStringLiteral("Anna"), QStringLiteral("Berg"), {.lidnr = 1});
    p.db.insertRow(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), 1}, {QStringLiteral("Jaar"), p.sel.HuidigJaar},
                                                {QStringLiteral("SoortKontributie"), 0},
                                                {QStringLiteral("Kontributie"), QVariant::fromValue(db::Currency::fromWhole(25))}});
    financien::TWijzigFinSpelerForm f(p, o.d, 1);
    f.show();
    const std::function<QString(const Field<KontributieRij>&)> bericht = [&p](const Field<KontributieRij>& v) {
        return p.Bericht(Weigering(v));
    };
    const Telling t = Wandel(o, VakkenVan<KontributieRij>(f.Velden(), bericht), [&f] { return f.Bewaar(); });
    EXPECT_EQ(t.decimalen, 1);
    f.reject();
    EXPECT_EQ(KontributieLidVan(p.db, 1)->Kontributie, db::Currency::fromWhole(25)) << "nothing refused was stored";
}

// The account dialogs: a number that does not read or lies beyond 32 bits and an opening balance that is
// no amount are told with the dialog's own message (the change dialog's in its own numbers); the Dutch
// opening balance takes the decimal comma. The description is cut to its column as typed.
TEST(FieldWalk, LedgerAccounts)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    using financien::Rekening;
    const auto walk = [&](financien::TRekeningForm& f, bool wijzigen, const std::function<bool()>& sla) {
        f.show();
        f.omschrijvingVak->setText(QStringLiteral("Kas"));
        std::vector<Vak> vakken = VakkenVan<Rekening>(f.Velden(), Veldbericht<Rekening>([&p, wijzigen](const Field<Rekening>& v, bool buiten,
                                                                                                          const QString& getypt) {
            const tekst::Bericht b = Weigering(v, buiten);
            const QString tekst = p.Bericht(wijzigen && b == tekst::RekeningToevoegen::GeenBedrag ? tekst::RekeningWijzigen::GeenBedrag : b);
            return tekst.contains(QLatin1String("%1")) ? tekst.arg(getypt) : tekst; // a number out of range names itself
        }));
        EXPECT_EQ(f.omschrijvingVak->maxLength(), 40);
        std::erase_if(vakken, [](const Vak& v) { return v.soort == FieldKind::Text; }); // cut as typed, no message of its own
        return Wandel(o, vakken, sla);
    };
    const int rekeningen = p.db.count(QStringLiteral("Rekening"));
    financien::TRekeningToevoegenForm toevoegen(p, o.d);
    const Telling t = walk(toevoegen, false, [&toevoegen] { return toevoegen.VoegToe(); });
    EXPECT_EQ(t.getallen, 1);
    EXPECT_EQ(t.decimalen, 1);
    EXPECT_EQ(p.db.count(QStringLiteral("Rekening")), rekeningen);

    financien::Rekening r;
    r.Rekeningnummer = 9999;
    r.Omschrijving = QStringLiteral("Kas");
    r.Startbedrag = db::Currency::fromUnits(12345600);
    financien::VoegRekeningToe(test::Pen(p.db), p.sel.HuidigJaar, r);
    financien::TRekeningWijzigenForm wijzigen(p, o.d, 9999);
    EXPECT_EQ(wijzigen.beginsaldoVak->text(), QStringLiteral("1234,56"));
    EXPECT_EQ(walk(wijzigen, true, [&wijzigen] { return wijzigen.SlaOp(); }).decimalen, 1);
    EXPECT_EQ(financien::LeesRekening(p.db, p.sel.HuidigJaar, 9999)->Startbedrag.units, 12345600);
}

// The day book dialogs: the number is proposed and not typed; the description and the bank account
// number are cut to their columns as typed.
TEST(FieldWalk, DayBooks)
{
    AlgemeenOmgeving o(TaalNederlands);
    financien::TDagboekToevoegenForm f(*o.p, o.d);
    f.show();
    using financien::Dagboek;
    EXPECT_EQ(f.Velden().Besturing<&Dagboek::Omschrijving>(), f.omschrijvingVak);
    EXPECT_TRUE(f.nummerVak->isReadOnly());
    for (QLineEdit* e : {f.omschrijvingVak, f.bankrekeningVak}) {
        const int lengte = e == f.omschrijvingVak ? 40 : 25;
        QTest::keyClicks(e, QString(lengte + 1, QLatin1Char('w')));
        EXPECT_EQ(e->text(), QString(lengte, QLatin1Char('w')));
    }
}

// The relation dialogs (creditors, other debtors): every box cut to its column as typed, the postcode in
// capitals.
TEST(FieldWalk, Relations)
{
    AlgemeenOmgeving o(TaalNederlands);
    debiteuren::TRelatieForm f(*o.p, o.d, debiteuren::Smnu::Crediteuren, 0);
    f.show();
    using financien::Relatiegegevens;
    EXPECT_EQ(f.Velden().Besturing<&Relatiegegevens::Naam>(), f.naamVak);
    EXPECT_EQ(f.Velden().Besturing<&Relatiegegevens::NaamContactpersoon>(), f.contactNaamVak);
    for (const auto& [e, lengte] : {std::pair{f.naamVak, 30}, std::pair{f.voornaamVak, 16}, std::pair{f.emailVak, 40}, std::pair{f.contactVoorlettersVak, 10}}) {
        QTest::keyClicks(e, QString(lengte + 1, QLatin1Char('w')));
        EXPECT_EQ(e->text(), QString(lengte, QLatin1Char('w')));
    }
    QTest::keyClicks(f.postcodeVak, QStringLiteral("1234abcd"));
    EXPECT_EQ(f.postcodeVak->text(), QStringLiteral("1234ABC"));
}

// The federation teams of a member: whole numbers from 1 to the season's number of teams, refused as typed
// with the block's message and by the save with the message that names that number.
TEST(FieldWalk, FederationTeamsOfAMember)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    p.Jaargegevens.AantalTeams = 4;
    SchrijfExterneTeams(p.db, 1, p.sel.HuidigJaar, 1, 1);
    TWijzigExtSpelerForm f(p, o.d, nullptr, 1);
    f.show();
    const std::vector<Vak> vakken = VakkenVan<bond::ExterneTeams>(f.Velden(), [&p](const Field<bond::ExterneTeams>&, bool buiten, const QString&) {
        return buiten ? p.Bericht(ProefBericht(4, 1, 1, 1, 1)) + QStringLiteral(" 4") : p.Bericht(ProefBericht(4, 1, 1, 1, 3));
    });
    const Telling t = Wandel(o, vakken, [&f] {
        f.SlaOpEnSluitAf();
        return f.result() == QDialog::Accepted;
    });
    EXPECT_EQ(t.getallen, 2);
    EXPECT_EQ(bond::LeesExterneTeams(p.db, 1), (bond::ExterneTeams{1, 1})) << "nothing refused was stored";
}

namespace {

// Types into every box of the shown window `venster` a key it refuses, as a user may (a letter into a
// number or a date, one decimal too many into a number with a fraction, one character past a full
// text), and holds each note it shows to being whole, by its box inside the dialog and over no other
// control or label where the dialog has room by the box; each box is put back as it stood. Returns how
// many notes were shown.
int ProbeerNoten(QWidget& venster, const FormatSettings& fs)
{
    int getoond = 0;
    for (QLineEdit* e : venster.findChildren<QLineEdit*>()) {
        if (!e->isVisible() || !e->isEnabled() || e->isReadOnly())
            continue;
        const QString voor = e->text();
        const bool gewijzigd = e->isModified();
        if (dynamic_cast<const DecimaalValidator*>(e->validator())) {
            e->setText(QStringLiteral("1") + fs.DecimalSeparator + QStringLiteral("55"));
            e->end(false);
            QTest::keyClicks(e, QStringLiteral("5"));
        } else if (e->validator()) {
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("x"));
        } else if (e->maxLength() < 32767) {
            e->setText(QString(e->maxLength(), QLatin1Char('w')));
            e->end(false);
            QTest::keyClicks(e, QStringLiteral("w"));
        } else {
            continue;
        }
        if (NootGetoond(venster)) {
            ++getoond;
            EXPECT_EQ(NootFouten(venster), QStringList{}) << e->objectName().toStdString();
            EXPECT_FALSE(Noot(venster)->isWindow()) << e->objectName().toStdString() << ": inside the dialog";
        }
        e->setText(voor);
        e->setModified(gewijzigd);
    }
    return getoond;
}

} // namespace

// The dialogs whose notes were cut, lay over other controls or stood away from their boxes (the club
// data's federation number, a member's contribution, adding players: the rating's note outside the
// dialog, the date of birth's against the buttons; the season settings on every page), in both
// languages and both editions: every note is whole, by its box inside the dialog, and covers no other
// control or label where the dialog has room by the box.
TEST(FieldWalk, RefusalNotesAreWholeAndByTheirBoxes)
{
    for (const int taal : {TaalNederlands, TaalEngels})
        for (const TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen}) {
            SCOPED_TRACE(std::string(taal == TaalEngels ? "English" : "Dutch") + (editie == TProgramma::Dammen ? ", draughts" : ", chess"));
            AlgemeenOmgeving o(taal);
            Programma& p = *o.p;
            p.SoortApplicatie = editie;
            const FormatSettings& fs = p.Formaatinstellingen;
            ClubBouwer(p.db, p.sel.HuidigJaar).speler(1, QStringLiteral("Anna"), QStringLiteral("Berg"), {.lidnr = 1});
            p.db.insertRow(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), 1}, {QStringLiteral("Jaar"), p.sel.HuidigJaar},
                                                        {QStringLiteral("SoortKontributie"), 0},
                                                        {QStringLiteral("Kontributie"), QVariant::fromValue(db::Currency::fromWhole(25))}});
            {
                TClubgegevensForm f(p, o.d);
                f.show();
                EXPECT_EQ(ProbeerNoten(f, fs), 8) << "club data";
            }
            {
                financien::TWijzigFinSpelerForm f(p, o.d, 1);
                f.show();
                EXPECT_EQ(ProbeerNoten(f, fs), 1) << "contribution";
            }
            {
                TSpelerToevoegenForm f(p, o.d);
                f.show();
                EXPECT_GE(ProbeerNoten(f, fs), 10) << "adding players";
            }
            {
                TPagesJaarGegDlg f(p, o.d);
                f.show();
                int getoond = 0;
                for (int i = 0; i < f.paginas->count(); ++i) {
                    f.paginas->setCurrentIndex(i);
                    if (i != 0) {
                        getoond += ProbeerNoten(f, fs);
                        continue;
                    }
                    for (int s = 0; s < f.puntensysteemPaginas->count(); ++s)
                        if (f.puntensysteemPaginas->isTabVisible(s)) {
                            f.puntensysteemPaginas->setCurrentIndex(s);
                            getoond += ProbeerNoten(f, fs);
                        }
                }
                EXPECT_GT(getoond, 60) << "season settings";
                f.BreekAf();
            }
        }
}

} // namespace club::test
