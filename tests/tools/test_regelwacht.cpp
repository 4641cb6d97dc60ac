// Every scope of a write of the books (a BoekenTransactie) holds its writes to the books' rules before it commits:
// it hands them to SchrijfBinnenRegels (finance/jaarovergang/regelwacht.h) or to its own HoudRegels, so a write that
// would break a rule is refused and nothing is written. A scope that must not be held (a repair of what older
// versions left, before the rules can hold) says why in the comment just above it, which begins "Not held to the
// books' rules:". The places allowed otherwise are named below with why; one that no longer needs its place fails
// the check. A planted tree (tests/tools/regelwacht, read, never built) shows each form found where it was planted.

#include "bronbestanden.h"
#include "bronregel.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace test_regelwacht {

namespace {

const QString Ongehouden = QStringLiteral("ongehouden"); // a scope that commits writes the rules never saw
const QString Reden = QStringLiteral("Not held to the books' rules:");

struct Toegestaan {
    QString bestand;
    QString functie;
    const char* waarom;
};

const std::vector<Toegestaan>& ToegestanePlaatsen()
{
    static const std::vector<Toegestaan> plaatsen = {};
    return plaatsen;
}

struct Plaats {
    int regel = 0;
    QString functie;
};

// The end of the block that holds `begin`: the '}' that closes it, or the text's end.
qsizetype EindVanBlok(const QString& kaal, qsizetype begin)
{
    int diepte = 0;
    for (qsizetype i = begin; i < kaal.size(); ++i) {
        if (kaal[i] == u'{')
            ++diepte;
        else if (kaal[i] == u'}' && diepte-- == 0)
            return i;
    }
    return kaal.size();
}

// Whether the comment lines just above line `regel` (counted from 0) give the reason a scope is not held.
bool MetReden(const QStringList& regels, int regel)
{
    QString commentaar;
    for (int i = regel - 1; i >= 0 && regels[i].trimmed().startsWith(QStringLiteral("//")); --i)
        commentaar.prepend(regels[i].trimmed().mid(2).trimmed() + u' ');
    return commentaar.startsWith(Reden);
}

// The scopes of a file's text that commit writes the rules never saw, each as its line and function.
std::vector<Plaats> Ongehoudenen(const QString& inhoud)
{
    const bron::Tekst t = bron::Ontleed(inhoud);
    const std::vector<bron::Functie> functies = bron::Functies(t.kaal);
    const QStringList regels = inhoud.split(u'\n');
    std::vector<Plaats> uit;
    static const QRegularExpression scope(QStringLiteral(R"(\bBoekenTransactie\s+(\w+)\s*[({])"));
    for (auto it = scope.globalMatch(t.kaal); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString naam = QRegularExpression::escape(m.captured(1));
        const QString romp = t.kaal.mid(m.capturedStart(), EindVanBlok(t.kaal, m.capturedEnd()) - m.capturedStart());
        const QRegularExpression gehouden(QStringLiteral(R"(\bSchrijfBinnenRegels\s*\(\s*%1\b|\b%1\s*\.\s*HoudRegels\s*\()").arg(naam));
        if (gehouden.match(romp).hasMatch())
            continue;
        const int regel = int(inhoud.left(m.capturedStart()).count(u'\n'));
        if (MetReden(regels, regel))
            continue;
        const bron::Functie* f = bron::FunctieBij(functies, m.capturedStart());
        uit.push_back({regel + 1, f ? f->naam : QString()});
    }
    return uit;
}

bool IsToegestaan(const QString& bestand, const Plaats& p)
{
    return std::any_of(ToegestanePlaatsen().begin(), ToegestanePlaatsen().end(),
                       [&](const Toegestaan& t) { return t.bestand == bestand && t.functie == p.functie; });
}

} // namespace

// Each scope of a write of the books in the sources holds its writes to the rules or says why not, and each place
// allowed otherwise still needs its place.
TEST(RegelWacht, ElkeSchrijfScopeVanDeBoekenHoudtDeRegels)
{
    QStringList fout;
    std::vector<std::pair<QString, Plaats>> alle;
    for (const bron::Bestand& b : bron::Bestanden(QStringLiteral(TM_SOURCE_DIR "/src"))) {
        const QString bestand = QStringLiteral("src/") + b.naam;
        for (const Plaats& p : Ongehoudenen(b.inhoud)) {
            alle.emplace_back(bestand, p);
            if (!IsToegestaan(bestand, p))
                fout << QStringLiteral("%1:%2 (%3)").arg(bestand).arg(p.regel).arg(p.functie);
        }
    }
    EXPECT_EQ(fout.join(u'\n').toStdString(), "")
        << "hand the scope's writes to SchrijfBinnenRegels (finance/jaarovergang/regelwacht.h) or HoudRegels before "
           "commit, or say why not in a comment above it beginning \"Not held to the books' rules:\"";
    for (const Toegestaan& t : ToegestanePlaatsen()) {
        const bool nodig = std::any_of(alle.begin(), alle.end(), [&](const auto& a) { return a.first == t.bestand && a.second.functie == t.functie; });
        EXPECT_TRUE(nodig) << t.bestand.toStdString() << " (" << t.functie.toStdString() << ") is held now (" << t.waarom
                           << "): take it off the list";
    }
}

// A planted file: scopes held through SchrijfBinnenRegels and through HoudRegels, and one with its reason above it,
// are not found; a scope that commits unheld, one whose reason stands apart from it or says something else, one
// whose check holds another scope, and one whose check stands in a comment or a string are each found.
TEST(RegelWacht, GeplanteOngehoudenScopesWordenGevonden)
{
    int bestanden = 0;
    for (const bron::Bestand& b : bron::Bestanden(QStringLiteral(TM_SOURCE_DIR "/tests/tools/regelwacht/src"))) {
        SCOPED_TRACE(b.naam.toStdString());
        const bron::Geplant g = bron::LeesGeplant(b.pad);
        ASSERT_FALSE(g.tekst.isNull());
        std::vector<std::pair<int, std::string>> gevonden;
        for (const Plaats& p : Ongehoudenen(g.tekst))
            gevonden.emplace_back(p.regel, Ongehouden.toStdString());
        EXPECT_EQ(gevonden, g.verwacht);
        ++bestanden;
    }
    EXPECT_GE(bestanden, 1);
}

} // namespace test_regelwacht
