// Every amount box of the books' editors, through its dialog, in Dutch on an English system and in English
// on a Dutch one: an amount as the program's language writes it is stored exactly as typed; anything else
// is refused, a key at once in the note by the box, a whole text by the store, which names the box and
// stores nothing. A follow between the boxes (a statement's closing balance and its line) never makes a
// number of what does not read.
#include "algemeenhulp.h"
#include "clubbouwer.h"

#include "app/ui/kit/mycontrols.h"
#include "finance/agenda/engine/agendamotor.h"
#include "finance/agenda/ui/transactieform.h"
#include "finance/kontributie/ui/kontributieform.h"
#include "finance/kontributie/ui/voortgangforms.h"
#include "finance/tabellen/agenda.h"
#include "finance/tabellen/boeken.h"
#include "finance/ui/boekstukforms.h"
#include "finance/ui/financieui.h"
#include "finance/ui/rekeningforms.h"
#include "members/tabellen/leden.h"
#include "tekst/finance.h"
#include "tekst/financeagenda.h"
#include "tekst/financekontributie.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace club::test {
namespace bedragvakken {
namespace {

using namespace financien;

int Jaar(const Programma& p) { return p.sel.HuidigJaar; }

void Kies(TMyComboBox* lijst, const QVariant& waarde)
{
    const int i = lijst->findData(waarde);
    ASSERT_GE(i, 0) << waarde.toString().toStdString();
    lijst->setCurrentIndex(i);
    emit lijst->activated(i);
}

// What the user types, and what it is in each language: the amount in ten-thousandths, or nothing when it
// is refused. A blank box is each box's own (Bedragvak::leeg).
struct Bedraggeval {
    const char* tekst;
    std::optional<qint64> nl, en;
};
const Bedraggeval Bedraggevallen[] = {
    {"99,99", 999900, std::nullopt},
    {"99.99", std::nullopt, 999900},
    {"1.234,50", 12345000, std::nullopt},
    {"1,234.50", std::nullopt, 12345000},
    {"12,5,0", std::nullopt, std::nullopt},
    {"130,5", 1305000, std::nullopt}, // one decimal
    {"130.5", std::nullopt, 1305000},
    {"", std::nullopt, std::nullopt},
};

struct Bedragvak {
    const char* naam;
    std::optional<qint64> leeg; // what a blank box stores; nothing: it is refused
    std::function<void(AlgemeenOmgeving&)> bereid;
    // The dialog, shown, every other box filled so that only this box decides.
    std::function<std::unique_ptr<QDialog>(AlgemeenOmgeving&)> open;
    std::function<QLineEdit*(QDialog&)> vak;
    std::function<void(QDialog&)> daarna; // what the user does after typing, before the store
    std::function<void(QDialog&)> sla;
    // The refusal of a text the box does not read, as the store tells it.
    std::function<QString(AlgemeenOmgeving&, QDialog&)> weigering;
    std::function<int(AlgemeenOmgeving&)> aantal; // the rows stored so far
    std::function<std::optional<db::Currency>(AlgemeenOmgeving&)> opgeslagen; // the amount of the last one
};

TBoekstukForm& Stuk(QDialog& d) { return static_cast<TBoekstukForm&>(d); }

int Boekstukken(AlgemeenOmgeving& o, int dagboek) { return LeesDagboek(o.p->db, Jaar(*o.p), dagboek)->Laatstingevoerdeboekstuk; }

std::optional<Boekstuk> LaatsteStuk(AlgemeenOmgeving& o, int dagboek)
{
    const int n = Boekstukken(o, dagboek);
    return n > 0 ? LeesBoekstuk(o.p->db, Jaar(*o.p), dagboek, n) : std::nullopt;
}

// A box of a new document of day book `dagboek` (2 sales, 3 cash, 4 bank): the description typed, a
// sales document's debtor chosen and a statement's other balance set; after the amount the line's
// account is chosen, as a user would, so that the statement's closing balance follows the lines.
Bedragvak Boekstukvak(const char* naam, int dagboek, QLineEdit* TBoekstukForm::*vak, Melding weigering,
                      std::optional<qint64> leeg, db::Currency (*bedrag)(const Boekstuk&))
{
    const bool regel = vak == &TBoekstukForm::regelBedragVak;
    const qint64 rekening = dagboek == 3 ? 1600 : 9000; // 9000 proposes the credit side
    Bedragvak v;
    v.naam = naam;
    v.leeg = leeg;
    v.bereid = [dagboek](AlgemeenOmgeving& o) {
        if (dagboek == 2)
            ClubBouwer(o.p->db, Jaar(*o.p))
                .relatie({.Relatienummer = 6, .SoortRelatie = int(SoortRelatie::Debiteur),
                          .SoortDebiteur = int(SoortDebiteur::Overig), .Jaar = Jaar(*o.p), .Naam = QStringLiteral("Gemeente")});
    };
    v.open = [dagboek, vak, regel, rekening](AlgemeenOmgeving& o) -> std::unique_ptr<QDialog> {
        auto t = std::make_unique<TBoekstukForm>(*o.p, o.d, BoekstukSessie::Nieuw(FinancieOmgevingVan(*o.p), dagboek));
        t->show();
        if (dagboek == 2)
            Kies(t->relatieKeuze, 6);
        t->omschrijvingVak->setText(QStringLiteral("Proef"));
        if (dagboek == 4) {
            // The other balance as a whole number, which reads in both languages: a closing balance of 99.99
            // is money going out, of 1234.50 money coming in, whatever side the line's account proposes.
            t->beginbedragVak->setText(QStringLiteral("100"));
            if (vak == &TBoekstukForm::beginbedragVak)
                t->eindbedragVak->setText(QStringLiteral("5000"));
        }
        if (regel)
            Kies(t->regelRekeningKeuze, rekening);
        return t;
    };
    v.vak = [vak](QDialog& d) { return Stuk(d).*vak; };
    v.daarna = [regel, rekening](QDialog& d) {
        if (!regel)
            Kies(Stuk(d).regelRekeningKeuze, rekening);
    };
    v.sla = [](QDialog& d) { Stuk(d).voegToeOfAnnuleerKnop->click(); };
    v.weigering = [weigering, regel](AlgemeenOmgeving&, QDialog& d) {
        const Melding m = regel && Stuk(d).kantKeuze->currentIndex() == 1 ? Melding::CreditGeenGetal : weigering;
        return Stuk(d).Sessie().Tekst(m, regel ? QStringLiteral("1") : QString());
    };
    v.aantal = [dagboek](AlgemeenOmgeving& o) { return Boekstukken(o, dagboek); };
    v.opgeslagen = [dagboek, bedrag](AlgemeenOmgeving& o) -> std::optional<db::Currency> {
        const std::optional<Boekstuk> b = LaatsteStuk(o, dagboek);
        return b ? std::optional<db::Currency>(bedrag(*b)) : std::nullopt;
    };
    return v;
}

// The amount of the first line that is not the day book's own.
db::Currency Regelbedrag(const Boekstuk& b)
{
    for (const Boekingsregel& r : b.Regels)
        if (r.Rekeningnummer == 1600)
            return r.Debet + r.Credit;
    return db::Currency::fromUnits(-1);
}

std::vector<Bedragvak> Bedragvakken()
{
    std::vector<Bedragvak> v = {
        // Emptied, the closing balance follows the lines again (the opening balance of 100 and a line without
        // amount) and shows what it stores before the store.
        Boekstukvak("closing balance of a bank statement", 4, &TBoekstukForm::eindbedragVak, Melding::EindGeenGetal, 1000000,
                    [](const Boekstuk& b) { return b.EindBedrag; }),
        Boekstukvak("opening balance of a bank statement", 4, &TBoekstukForm::beginbedragVak, Melding::BeginGeenGetal, std::nullopt,
                    [](const Boekstuk& b) { return b.BeginBedrag; }),
        Boekstukvak("amount of a line of a cash document", 3, &TBoekstukForm::regelBedragVak, Melding::DebetGeenGetal, 0,
                    Regelbedrag),
        Boekstukvak("total of a sales document", 2, &TBoekstukForm::beginbedragVak, Melding::TotaalGeenGetal, std::nullopt,
                    [](const Boekstuk& b) { return b.Bedrag; }),
    };
    {
        // A member's contribution, charged once by the contribution run.
        Bedragvak k;
        k.naam = "contribution of a member";
        k.leeg = 0;
        k.bereid = [](AlgemeenOmgeving& o) {
            Programma& p = *o.p;
            p.Jaargegevens.RekeningSenioren = 8000;
            p.Jaargegevens.KontributieSenioren = db::Currency::fromWhole(120);
            ClubBouwer(p.db, Jaar(p)).speler(1, QStringLiteral("Anna"), QStringLiteral("Berg"), {.lidnr = 1, .soortLid = 0});
            TProlongerenForm f(p, o.d);
            f.show();
            QTRY_VERIFY(!f.isVisible());
            o.ui.messages.clear();
        };
        k.open = [](AlgemeenOmgeving& o) -> std::unique_ptr<QDialog> {
            auto f = std::make_unique<TWijzigFinSpelerForm>(*o.p, o.d, 1);
            f->show();
            return f;
        };
        k.vak = [](QDialog& d) { return static_cast<TWijzigFinSpelerForm&>(d).bedragVak; };
        k.sla = [](QDialog& d) { static_cast<TWijzigFinSpelerForm&>(d).opslaanKnop->click(); };
        k.weigering = [](AlgemeenOmgeving& o, QDialog&) { return o.p->Bericht(tekst::WijzigFinSpeler::GeenBedrag); };
        k.aantal = [](AlgemeenOmgeving&) { return 0; };
        k.opgeslagen = [](AlgemeenOmgeving& o) { return std::optional<db::Currency>(KontributieLidVan(o.p->db, 1)->Kontributie); };
        v.push_back(k);
    }
    {
        // A transaction planned in the payment agenda of the bank account.
        Bedragvak a;
        a.naam = "amount of a planned transaction";
        a.leeg = std::nullopt;
        a.open = [](AlgemeenOmgeving& o) -> std::unique_ptr<QDialog> {
            auto t = std::make_unique<agenda::TBetalingsagendaToevoegenForm>(*o.p, o.d, qint64(1100));
            t->show();
            const QDate dag = agenda::SeizoenVan(o.p->sel.HuidigJaar, o.p->AlgemeneGegevens.Maand).begin.addDays(14);
            t->datumVak->setText(FormatDate(dag, o.p->Formaatinstellingen));
            t->omschrijvingVak->setText(QStringLiteral("Zaalhuur"));
            t->frequentieKeuze->setCurrentIndex(0); // once
            return t;
        };
        a.vak = [](QDialog& d) { return static_cast<agenda::TBetalingsagendaToevoegenForm&>(d).bedragVak; };
        a.sla = [](QDialog& d) { static_cast<agenda::TBetalingsagendaToevoegenForm&>(d).voegToeOfAnnuleerKnop->click(); };
        a.weigering = [](AlgemeenOmgeving& o, QDialog&) { return o.p->Bericht(tekst::BetalingsagendaToevoegen::BedragOngeldig); };
        a.aantal = [](AlgemeenOmgeving& o) { return int(AlleBetalingen(o.p->db, Jaar(*o.p)).size()); };
        a.opgeslagen = [](AlgemeenOmgeving& o) -> std::optional<db::Currency> {
            const std::vector<AgendaRij> rijen = AlleBetalingen(o.p->db, Jaar(*o.p));
            if (rijen.empty())
                return std::nullopt;
            return std::max_element(rijen.begin(), rijen.end(), [](const AgendaRij& x, const AgendaRij& y) {
                       return x.Volgnummer < y.Volgnummer;
                   })->TotaalBedrag;
        };
        v.push_back(a);
    }
    {
        // The opening balance of the bank account, changed.
        Bedragvak r;
        r.naam = "opening balance of an account";
        r.leeg = 0;
        r.open = [](AlgemeenOmgeving& o) -> std::unique_ptr<QDialog> {
            auto w = std::make_unique<TRekeningWijzigenForm>(*o.p, o.d, qint64(1100));
            w->show();
            return w;
        };
        r.vak = [](QDialog& d) { return static_cast<TRekeningWijzigenForm&>(d).beginsaldoVak; };
        r.sla = [](QDialog& d) { static_cast<TRekeningWijzigenForm&>(d).sluitOfOpslaanKnop->click(); };
        r.weigering = [](AlgemeenOmgeving& o, QDialog&) { return o.p->Bericht(tekst::RekeningWijzigen::GeenBedrag); };
        r.aantal = [](AlgemeenOmgeving&) { return 0; };
        r.opgeslagen = [](AlgemeenOmgeving& o) { return std::optional<db::Currency>(LeesRekening(o.p->db, Jaar(*o.p), 1100)->Startbedrag); };
        v.push_back(r);
    }
    return v;
}

} // namespace

TEST(FinanceUi, ElkBedragvakNeemtHetBedragExactOfWeigertHet)
{
    const std::pair<int, QLocale> talen[] = {
        {TaalNederlands, QLocale(QLocale::English, QLocale::UnitedStates)},
        {TaalEngels, QLocale(QLocale::Dutch, QLocale::Netherlands)},
    };
    const QLocale oorspronkelijk;
    for (const auto& [taal, systeem] : talen) {
        // The system's locale as the program starts on it, and as Qt's default besides.
        QLocale::setDefault(systeem);
        for (const Bedragvak& v : Bedragvakken()) {
            AlgemeenOmgeving o(taal, systeem);
            if (v.bereid)
                v.bereid(o);
            for (const Bedraggeval& g : Bedraggevallen) {
                const QString tekst = QString::fromLatin1(g.tekst); // typed alike in both languages
                SCOPED_TRACE(std::string(v.naam) + ", " + (taal == TaalEngels ? "English" : "Dutch") + ": \"" + g.tekst + "\"");
                const std::optional<qint64> bedoeld = tekst.isEmpty() ? v.leeg : taal == TaalEngels ? g.en : g.nl;
                const int voor = v.aantal(o);
                const std::optional<db::Currency> opgeslagenVoor = v.opgeslagen(o);
                const std::unique_ptr<QDialog> d = v.open(o);
                QLineEdit* e = v.vak(*d);
                ASSERT_TRUE(e);
                // Typed key by key: a key the box refuses is told at once in the note by the box.
                e->setFocus();
                e->selectAll();
                QTest::keyClick(e, Qt::Key_Delete);
                QTest::keyClicks(e, tekst);
                if (bedoeld && !tekst.isEmpty()) {
                    EXPECT_EQ(e->text(), tekst);
                } else if (e->text() != tekst) {
                    const auto* noot = d->findChild<QLabel*>(QStringLiteral("Weigering"), Qt::FindDirectChildrenOnly);
                    ASSERT_TRUE(noot) << "a key was refused without a word: " << e->text().toStdString();
                    EXPECT_FALSE(noot->isHidden());
                    EXPECT_FALSE(noot->text().isEmpty());
                }
                // The whole text as it stands (pasted past the box's keys), then the store.
                if (e->text() != tekst) {
                    e->setText(tekst);
                    e->setModified(true);
                    emit e->textEdited(tekst);
                }
                if (v.daarna)
                    v.daarna(*d);
                o.ui.messages.clear();
                const QString weigering = v.weigering(o, *d);
                v.sla(*d);
                std::vector<QString> waarschuwingen, meldingen;
                for (const auto& [soort, bericht] : o.ui.messages) {
                    meldingen.push_back(bericht);
                    if (soort == MessageKind::Warning || soort == MessageKind::Error)
                        waarschuwingen.push_back(bericht);
                }
                if (bedoeld) {
                    EXPECT_TRUE(waarschuwingen.empty()) << waarschuwingen.front().toStdString();
                    EXPECT_TRUE(v.opgeslagen(o).has_value());
                    if (v.aantal(o) != 0 || voor != 0)
                        EXPECT_EQ(v.aantal(o), voor + 1);
                    EXPECT_EQ(v.opgeslagen(o), db::Currency::fromUnits(*bedoeld));
                } else {
                    // Told once; a text that does not read with the message that names its box.
                    EXPECT_EQ(meldingen.size(), 1u);
                    if (!tekst.isEmpty()) {
                        EXPECT_EQ(waarschuwingen.size(), 1u);
                        if (!waarschuwingen.empty())
                            EXPECT_EQ(waarschuwingen.front(), weigering);
                    }
                    EXPECT_EQ(v.aantal(o), voor);
                    EXPECT_EQ(v.opgeslagen(o), opgeslagenVoor);
                }
                o.ui.messages.clear();
                o.ui.answers = {Answer::No};
                d->reject();
                o.ui.answers.clear();
                o.ui.questions.clear();
                o.ui.messages.clear();
            }
        }
    }
    QLocale::setDefault(oorspronkelijk);
}

} // namespace bedragvakken
} // namespace club::test
