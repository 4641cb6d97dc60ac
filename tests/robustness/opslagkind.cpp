// The child of the kill test: starts as the program starts on the database it is given, then stores
// rounds of competition 1 and recalculates, round after round, until it is killed. Every twelve
// rounds it deletes them all and starts again, so deleting is interrupted too. Given the word
// "boeken" after its seed it stores booking documents of the cash day book instead, deleting them
// all every twelve documents. It writes "gestart" on its standard output once the start-up is done;
// any failure ends it with a message and a non-zero exit code.
#include "app/records/competitiecodes.h"
#include "stillediensten.h"
#include "competition/standings/ui/standui.h"
#include "program/shell/opstart.h"
#include "competition/results/rondeopslag.h"
#include "competition/standings/ui/sorterenform.h"
#include "finance/boekstukken.h"
#include "finance/boekstuksessie.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <random>

using namespace club;

namespace {

struct Verslag : UserInterface {
    bool ja = false; // the next question is answered Yes
    void message(MessageKind, const QString& tekst) override { std::fprintf(stderr, "%s\n", qPrintable(tekst)); }
    Answer question(MessageKind, const QString& tekst, Buttons) override
    {
        if (std::exchange(ja, false))
            return Answer::Yes;
        std::fprintf(stderr, "unexpected question: %s\n", qPrintable(tekst));
        std::exit(5);
    }
};

// A window whose import dialogs are cancelled.
struct Venster : test::StilleDiensten {
    bool ImporteerLijstenDialoog() override { return false; }
    bool ImporteerTekstenDialoog() override { return false; }
};

constexpr int RondenPerReeks = 12;

// Cash documents of one to four lines on the costs and revenue accounts, until killed.
int Boek(Programma& p, Verslag& ui, std::mt19937& gen)
{
    const financien::FinancieOmgeving om{Omgeving::Van(p), p.Jaargegevens};
    constexpr qint64 rekeningen[] = {4020, 4030, 4100, 8200, 9000};
    for (;;) {
        const std::vector<financien::BoekstukRij> stukken = financien::LeesBoekstukken(om, 3);
        if (int(stukken.size()) >= RondenPerReeks) {
            std::vector<int> nummers;
            for (const financien::BoekstukRij& r : stukken)
                nummers.push_back(r.Kop.Boekstuknummer);
            ui.ja = true;
            if (financien::VerwijderBoekstukken(om, 3, nummers).verwijderd != int(nummers.size()))
                return 7;
            continue;
        }
        std::unique_ptr<financien::BoekstukSessie> s = financien::BoekstukSessie::Nieuw(om, 3);
        if (!s)
            return 7;
        s->kop.omschrijving = QStringLiteral("Kas %1").arg(s->Boekstuknummer());
        s->regels.clear();
        for (unsigned i = 0, n = 1 + gen() % 4; i < n; ++i) {
            financien::RegelInvoer r;
            r.rekening = rekeningen[gen() % 5];
            r.credit = s->CreditKant(r.rekening, false);
            r.bedrag = QStringLiteral("%1,%2").arg(1 + gen() % 300).arg(gen() % 100, 2, 10, QLatin1Char('0'));
            r.omschrijving = QStringLiteral("regel %1").arg(i + 1);
            s->regels.push_back(r);
        }
        if (!s->Bewaar().opgeslagen)
            return 7;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4 && !(argc == 5 && std::strcmp(argv[4], "boeken") == 0)) {
        std::fprintf(stderr, "usage: %s <database> <data folder> <seed> [boeken]\n", argv[0]);
        return 1;
    }
    Verslag ui;
    Venster venster;
    Programma p(TProgramma::Schaken, ui);
    p.Vandaag = QDate(2025, 10, 15);
    p.mappen.ProgrammaMap = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
    try {
        p.db.open(QString::fromLocal8Bit(argv[1]), false);
        if (!OpenDataBase(p, venster))
            return 2;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 2;
    }
    std::printf("gestart\n");
    std::fflush(stdout);

    // A database failure ends the child with its message, so the test can tell why it stopped.
    try {
        std::vector<int> leden;
        for (const db::Row& r : p.db.query(QStringLiteral("SELECT LidNummer FROM LedenGrp WHERE Jaar = :J AND Groep = 1 "
                                                          "ORDER BY LidNummer")).bind(QStringLiteral("J"), p.sel.HuidigJaar).all())
            leden.push_back(r.getInt(u"LidNummer"));
        std::mt19937 gen(unsigned(std::strtoul(argv[3], nullptr, 10)));
        if (argc == 5)
            return Boek(p, ui, gen);
        p.sel.HuidigeGroep = 1;
        for (;;) {
            const TGroepgegRij& comp = p.Competitiegegevens.Gegevens[1];
            if (comp.LaatstIngevoerdeRonde >= RondenPerReeks) {
                UitslagOmgeving o{LijstOmgeving::Van(p), p.Competitiegegevens};
                if (!VerwijderRonden(o, 1, 1, true, true, nullptr))
                    return 3;
            } else {
                RondeInvoer invoer;
                invoer.groep = 1;
                invoer.ronde = comp.LaatstIngevoerdeRonde + 1;
                std::shuffle(leden.begin(), leden.end(), gen);
                for (size_t i = 0; i + 1 < leden.size(); i += 2) {
                    UitslagRegel r;
                    r.Witspeler = leden[i];
                    r.ZwartSpeler = leden[i + 1];
                    r.Wedstrijd = int(WedstrijdType::Partij);
                    r.Score = int(gen() % 3);
                    r.uitslag = r.Score == 2 ? Uitslag::Winst : r.Score == 1 ? Uitslag::Remise : Uitslag::Verlies;
                    invoer.regels.push_back(r);
                }
                invoer.leden = leden;
                UitslagOmgeving o{LijstOmgeving::Van(p), p.Competitiegegevens};
                invoer.gegevens = StandaardRondeGegevens(o, 1, invoer.ronde);
                if (!SlaRondeOp(o, invoer, nullptr))
                    return 3;
            }
            p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[1].LaatstIngevoerdeRonde;
            if (!SorteerCompetitieKern(StandOmgevingVan(p), 1))
                return 4;
        }
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 6;
    }
}
