// Every editing session has one shape: it derives from BewerkSessie (src/platform/bewerksessie.h), so
// the compiler holds it to Gewijzigd(), Opslaan() and Annuleer(), and a dialog closes it through the
// kit. A class counts as a session when it derives from BewerkSessie (directly or through another
// class of the sources), when it is named *Sessie, or when it has a store function (Opslaan, SlaOp,
// Bewaar) and a test whether it changed, by whatever name (a function `bool ...() const` without
// arguments), outside a ui/ folder without being a widget (a dialog keeps its boxes and hands them to
// its session, or stores a few boxes of its own). A session stores under the one name, Opslaan: never
// SlaOp or Bewaar beside it. Every file under src/ is read, so a new subsystem is checked the day its
// folder appears.

#include "bronbestanden.h"
#include "bronregel.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_sessievorm {

namespace {

struct Klasse {
    QString naam;
    QString basis;     // the text between ':' and '{'
    QString bovenlaag; // the body without what nested braces hold (function bodies, enums), each ending in ';'
};

// The text without its comments (line and block).
QString ZonderCommentaren(const QString& tekst)
{
    static const QRegularExpression blok(QStringLiteral(R"(/\*.*?\*/)"), QRegularExpression::DotMatchesEverythingOption);
    QString zonderBlok = tekst;
    zonderBlok.remove(blok);
    QStringList regels;
    for (const QString& r : zonderBlok.split(u'\n'))
        regels << bron::ZonderCommentaar(r);
    return regels.join(u'\n');
}

// The classes and structs a header defines, each with its bases and its top-level members.
std::vector<Klasse> Klassen(const QString& tekst)
{
    static const QRegularExpression kop(
        QStringLiteral(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(:[^;{()]*)?\{)"));
    const QString t = ZonderCommentaren(tekst);
    std::vector<Klasse> uit;
    for (auto it = kop.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        Klasse k{m.captured(1), m.captured(2), {}};
        int diepte = 1;
        for (qsizetype i = m.capturedEnd(); i < t.size() && diepte > 0; ++i) {
            const QChar c = t[i];
            if (c == u'{') {
                ++diepte;
            } else if (c == u'}') {
                if (--diepte == 1)
                    k.bovenlaag += u';'; // a member's body or braced value ends its declaration
            } else if (diepte == 1) {
                k.bovenlaag += c;
            }
        }
        uit.push_back(std::move(k));
    }
    return uit;
}

bool IsWidget(const Klasse& k)
{
    static const QRegularExpression widget(QStringLiteral(R"(\bQ(Dialog|Widget|MainWindow)\b)"));
    return widget.match(k.basis).hasMatch();
}

bool HeeftGewijzigd(const Klasse& k)
{
    static const QRegularExpression gewijzigd(QStringLiteral(R"(\bbool\s+Gewijzigd\s*\(\s*\)\s*const\b)"));
    return gewijzigd.match(k.bovenlaag).hasMatch();
}

// A test whether the class changed, by any name: a const function of no arguments that says yes or no.
bool HeeftWijzigingstest(const Klasse& k)
{
    static const QRegularExpression test(QStringLiteral(R"(\bbool\s+\w+\s*\(\s*\)\s*const\b)"));
    return test.match(k.bovenlaag).hasMatch();
}

bool HeeftOpslag(const Klasse& k)
{
    static const QRegularExpression opslag(QStringLiteral(R"(\b(Opslaan|SlaOp|Bewaar)\s*\()"));
    return opslag.match(k.bovenlaag).hasMatch();
}

bool IsUiMap(const QString& pad)
{
    return pad.contains(QStringLiteral("/ui/"));
}

// The bases a class names, by their last name (`public pairing::RondeSessie` is "RondeSessie", `public
// InvoerSessie<T>` "InvoerSessie").
QStringList Basissen(const Klasse& k)
{
    static const QRegularExpression basis(QStringLiteral(R"(^(?:(?:public|protected|private|virtual)\s+)*(?:\w+::)*(\w+))"));
    QStringList namen;
    int diepte = 0;
    QString deel;
    // The parts between the commas outside a template's arguments.
    for (const QChar c : k.basis.mid(1) + u',') {
        if (c == u'<')
            ++diepte;
        else if (c == u'>')
            --diepte;
        if (c == u',' && diepte == 0) {
            if (const QRegularExpressionMatch m = basis.match(deel.trimmed()); m.hasMatch())
                namen << m.captured(1);
            deel.clear();
        } else {
            deel += c;
        }
    }
    return namen;
}

// The classes among `klassen` that derive, directly or through others, from one named in `wortels`; the
// roots among them.
QSet<QString> AfgeleidVan(const std::vector<Klasse>& klassen, QSet<QString> wortels)
{
    for (bool verder = true; verder;) {
        verder = false;
        for (const Klasse& k : klassen)
            if (!wortels.contains(k.naam))
                for (const QString& b : Basissen(k))
                    if (wortels.contains(b)) {
                        wortels.insert(k.naam);
                        verder = true;
                        break;
                    }
    }
    return wortels;
}

// The sessions of the sources are the classes that derive from BewerkSessie through them.
QSet<QString> Sessieklassen(const std::vector<Klasse>& klassen)
{
    return AfgeleidVan(klassen, {QStringLiteral("BewerkSessie")});
}

// Whether a class is a session: derived from BewerkSessie (one of `sessies`, the classes that derive from it),
// named one, or (outside a ui/ folder, when `inUi` is false, and no widget) storing and telling whether it changed.
bool IsSessie(const Klasse& k, const QSet<QString>& sessies, bool inUi = false)
{
    return sessies.contains(k.naam) || k.naam.endsWith(QStringLiteral("Sessie"))
        || (!inUi && !IsWidget(k) && HeeftWijzigingstest(k) && HeeftOpslag(k));
}

// What is wrong with a class's shape (in a file of a ui/ folder when `inUi`), `sessies` the classes of the
// sources that derive from BewerkSessie; empty when nothing.
QString Fout(const Klasse& k, const QSet<QString>& sessies, bool inUi = false)
{
    static const QRegularExpression andereNaam(QStringLiteral(R"(\b(SlaOp|Bewaar)\s*\()"));
    const bool afgeleid = sessies.contains(k.naam);
    if (k.naam == QStringLiteral("BewerkSessie"))
        return {};
    if (IsSessie(k, sessies, inUi) && !afgeleid)
        return QStringLiteral("does not derive from BewerkSessie");
    if (afgeleid && andereNaam.match(k.bovenlaag).hasMatch())
        return QStringLiteral("stores under another name than Opslaan");
    return {};
}

// Every class the sources define, with the file it stands in. A name a file gives a class (`using RijSessie =
// InvoerSessie<VeldInvoer<R>>;`) stands as a class derived from it, so that what derives from the name derives
// from the class.
std::vector<std::pair<QString, Klasse>> KlassenVanDeBronnen(const QString& wortel)
{
    static const QRegularExpression alias(QStringLiteral(R"(\busing\s+(\w+)\s*=\s*(?:typename\s+)?(?:\w+::)*(\w+)\s*[<;])"));
    std::vector<std::pair<QString, Klasse>> uit;
    for (const bron::Bestand& b : bron::Bestanden(wortel + QStringLiteral("/src"))) {
        for (Klasse& k : Klassen(b.inhoud))
            uit.emplace_back(b.naam, std::move(k));
        for (auto it = alias.globalMatch(ZonderCommentaren(b.inhoud)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            uit.emplace_back(b.naam, Klasse{m.captured(1), QStringLiteral(": public ") + m.captured(2), {}});
        }
    }
    return uit;
}

std::vector<Klasse> Alleen(const std::vector<std::pair<QString, Klasse>>& klassen)
{
    std::vector<Klasse> uit;
    for (const auto& [bestand, k] : klassen)
        uit.push_back(k);
    return uit;
}

// Every file of the source tree with a class of the wrong shape: "path: class: what".
QStringList FouteSessies(const QString& wortel, QStringList* sessies = nullptr)
{
    const std::vector<std::pair<QString, Klasse>> klassen = KlassenVanDeBronnen(wortel);
    const QSet<QString> afgeleid = Sessieklassen(Alleen(klassen));
    QStringList fout;
    for (const auto& [bestand, k] : klassen) {
        const bool inUi = IsUiMap(QLatin1Char('/') + bestand);
        if (sessies && IsSessie(k, afgeleid, inUi))
            *sessies << k.naam;
        if (const QString w = Fout(k, afgeleid, inUi); !w.isEmpty())
            fout << QStringLiteral("src/") + bestand + QStringLiteral(": ") + k.naam + QStringLiteral(": ") + w;
    }
    fout.sort();
    return fout;
}

TEST(SessieVorm, EverySessionOfTheSourcesDerivesFromTheOneShape)
{
    QStringList sessies;
    EXPECT_EQ(FouteSessies(QStringLiteral(TM_SOURCE_DIR), &sessies).join(u'\n').toStdString(), "");
    // The check sees the sessions of the subsystems, old and new.
    for (const char* naam : {"IndelingSessie", "UitslagenSessie", "ClubteamSessie", "TeamIndelingSessie", "BordInvoerSessie",
                             "TeamUitslagenSessie", "TransactieSessie", "BoekstukSessie", "KontributieSessie", "JaargegSessie",
                             "TeamSpelersSessie", "ToernooiSpelerSessie", "LidmaatschapSessie", "LijstIndelingSessie",
                             "ClubgegevensSessie"})
        EXPECT_TRUE(sessies.contains(QLatin1String(naam))) << naam;
}

TEST(SessieVorm, ABreachOfTheShapeIsFound)
{
    const struct {
        const char* bron;
        bool fout;
    } gevallen[] = {
        // A session by its name, not on the shape.
        {"class RondeSessie {\npublic:\n    bool Opslaan();\n};", true},
        {"class RondeSessie : public BewerkSessie {\n    bool Gewijzigd() const override { return g_; }\n    bool Opslaan() override;\n    void Annuleer() override;\n};", false},
        {"class RondeSessie final : public club::BewerkSessie {\n};", false},
        // A session by what it does: a change mark, by whatever name, and a store.
        {"class Ploeg {\n    bool Gewijzigd() const { return g_; }\n    bool Opslaan();\n};", true},
        {"struct Ploeg {\n    bool Gewijzigd() const;\n    void SlaOp(db::Database& db);\n};", true},
        {"class Ploeg {\n    [[nodiscard]] bool IsVeranderd() const { return v_; }\n    bool Opslaan();\n};", true},
        {"class Ploeg {\n    bool HeeftWijzigingen( ) const;\n    Uitkomst Bewaar();\n};", true},
        // Storing under another name beside the shape.
        {"class RondeSessie : public BewerkSessie {\n    bool SlaOp();\n};", true},
        {"class Boek : public BewerkSessie {\n    Uitkomst Bewaar();\n};", true},
        // Not a session: a dialog, a class with only one of the two, a store named inside a body, a
        // store in a comment.
        {"class TRondeForm : public QDialog {\n    bool Gewijzigd() const;\n    bool Opslaan();\n};", false},
        {"class Lijst {\n    bool Gewijzigd() const { return g_; }\n    void Schrijf(db::Database& db);\n};", false},
        {"class Lijst {\n    bool Gewijzigd() const { return g_; }\n    void Sluit() { if (s_) s_->Opslaan(); }\n};", false},
        {"class Lijst {\n    // Gewijzigd() const and Opslaan() are the session's\n    bool Gewijzigd() const;\n};", false},
    };
    for (const auto& g : gevallen) {
        const std::vector<Klasse> klassen = Klassen(QString::fromUtf8(g.bron));
        ASSERT_EQ(klassen.size(), 1u) << g.bron;
        EXPECT_EQ(!Fout(klassen.front(), Sessieklassen(klassen)).isEmpty(), g.fout) << g.bron;
    }
    // A session derives through another class of the sources, or a name the sources give one; what derives from
    // BewerkSessie so is a session, whatever its name, and stores under Opslaan.
    const auto fouten = [](const char* bron) {
        const std::vector<Klasse> klassen = Klassen(QString::fromUtf8(bron));
        QStringList fout;
        for (const Klasse& k : klassen)
            if (const QString w = Fout(k, Sessieklassen(klassen)); !w.isEmpty())
                fout << k.naam + QStringLiteral(": ") + w;
        return fout.join(u'\n').toStdString();
    };
    EXPECT_EQ(fouten("class Basis : public BewerkSessie {\n};\nclass RondeSessie final : public Basis {\n    bool Opslaan() override;\n};"), "");
    EXPECT_EQ(fouten("template <class T>\nclass Invoer : public club::BewerkSessie {\n};\nclass LidSessie : public Invoer<std::map<int, int>> {\n};"), "");
    EXPECT_EQ(fouten("class Basis : public BewerkSessie {\n};\nclass Ploeg : public QObject, public Basis {\n    bool SlaOp();\n};"),
              "Ploeg: stores under another name than Opslaan");
    EXPECT_EQ(fouten("class Basis {\n};\nclass RondeSessie : public Basis {\n};"), "RondeSessie: does not derive from BewerkSessie");
    // In a ui/ folder an editor of its own boxes is a dialog; a session there is one all the same.
    const Klasse bewerker = Klassen(QStringLiteral("class TRekeningForm : public TRijBewerker {\n    bool Gewijzigd() const;\n    bool SlaOp() override;\n};")).front();
    EXPECT_TRUE(Fout(bewerker, {}, true).isEmpty());
    EXPECT_FALSE(Fout(bewerker, {}, false).isEmpty());
    EXPECT_FALSE(Fout(Klassen(QStringLiteral("class RondeSessie {\n};")).front(), {}, true).isEmpty());
}

// The cancel or close buttons (named for one: annuleer, sluit, cancel, close; not a store that closes)
// of a dialog that closes through the kit's SessieSluiter whose click ends it past the closer: joined to
// a lambda, or to a function of the file, that ends the dialog (`done`, `accept`, `QDialog::reject`)
// without a store (a call whose name holds Opslaan, Bewaar, VoegToe or Sla...Op), its signal named by its class, an
// alias of it or cast; and any lambda of the dialog that so ends it, whatever calls it (a timer in its constructor).
// Such a button is joined to reject() (VerbindAnnuleer), where the closer asks.
QStringList KnoppenLangsDeSluiter(const QString& t)
{
    // A button's signal by any class's name (an alias of it, `using Knop = QPushButton`, too), cast or not.
    static const QRegularExpression klik(QStringLiteral(
        R"(\bconnect\s*\(\s*([\w.>-]+)\s*,\s*(?:(?:static_cast|qOverload|QOverload\s*<[^>]*>\s*::\s*of)\s*(?:<[^>]*>)?\s*\(\s*)?)"
        R"(&\s*[\w:]*\s*::\s*(?:clicked|pressed|released|toggled)\s*\)?\s*,\s*this\s*,\s*(?:&\s*(\w+)\s*::\s*(\w+)|\[[^\]]*\]\s*(?:\([^)]*\)\s*)?\{))"));
    static const QRegularExpression uitweg(QStringLiteral(R"((?i)annule|sluit|cancel|close)"));
    static const QRegularExpression opslag(QStringLiteral(R"((?i)opslaan|slaop|bewaar)"));
    static const QRegularExpression eindigt(QStringLiteral(R"(\b(?:done|accept)\s*\(|\bQDialog\s*::\s*reject\s*\()"));
    static const QRegularExpression bewaart(QStringLiteral(R"(\b(?:\w*(?:Opslaan|Bewaar|VoegToe)|Sla\w*Op)\w*\s*\()"));
    // The closer made here, or one the header declares and reject() calls (`sluiter_.Sluit()`).
    static const QRegularExpression sluiter(QStringLiteral(R"(\bSessieSluiter\b|\.\s*Sluit\s*\(\s*\))"));
    QStringList fout;
    if (!sluiter.match(t).hasMatch())
        return fout;
    for (auto it = klik.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString knop = m.captured(1);
        if (!uitweg.match(knop).hasMatch() || opslag.match(knop).hasMatch() || m.captured(3) == QLatin1String("reject"))
            continue;
        QString romp;
        if (m.capturedLength(3) == 0) {
            romp = bron::Blok(t, m.capturedEnd());
        } else {
            const QRegularExpression functie(QStringLiteral(R"(\b%1\s*::\s*%2\s*\([^)]*\)[^{;]*\{)").arg(m.captured(2), m.captured(3)));
            if (const QRegularExpressionMatch f = functie.match(t); f.hasMatch())
                romp = bron::Blok(t, f.capturedEnd());
        }
        if (eindigt.match(romp).hasMatch() && !bewaart.match(romp).hasMatch())
            fout << knop + QStringLiteral(": ends the dialog past its closer (VerbindAnnuleer)");
    }
    // Nor does any lambda of the dialog end it without a store, whatever calls it (a timer, a signal of the
    // session, a button of any name): it ends past the closer as such a button would.
    static const QRegularExpression lambda(QStringLiteral(R"(\[[^\[\];]*\]\s*(?:\([^()]*\)\s*)?(?:mutable\s*)?\{)"));
    for (auto it = lambda.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString romp = bron::Blok(t, m.capturedEnd());
        if (eindigt.match(romp).hasMatch() && !bewaart.match(romp).hasMatch())
            fout << QStringLiteral("a lambda ends the dialog past its closer: ") + romp.simplified().left(60);
    }
    fout.removeDuplicates();
    return fout;
}

// What is wrong with a dialog's way of closing, for a file of a ui/ folder outside the kit: a close
// question of its own (`SluitMetVraag`, which the kit's SessieSluiter calls over a session), a widget
// that keeps its own change mark beside its session, or a button that closes past the closer. Empty
// when nothing.
QStringList EigenSluiten(const QString& tekst)
{
    static const QRegularExpression sluit(QStringLiteral(R"(\bSluitMetVraag\s*\()"));
    const QString code = ZonderCommentaren(tekst);
    QStringList fout;
    if (sluit.match(code).hasMatch())
        fout << QStringLiteral("asks its own close question (SluitMetVraag)");
    const std::vector<Klasse> klassen = Klassen(tekst);
    const QSet<QString> sessies = Sessieklassen(klassen);
    for (const Klasse& k : klassen)
        if (HeeftGewijzigd(k) && !IsSessie(k, sessies, true))
            fout << k.naam + QStringLiteral(": keeps its own Gewijzigd() beside a session");
    fout << KnoppenLangsDeSluiter(code);
    return fout;
}

// The dialogs allowed to end from a lambda without a store, each with why ("path: what" as found).
const std::vector<std::pair<QString, const char*>> LambdaEindenToegestaan = {
    {QStringLiteral("src/tournaments/ui/toevoegenform.cpp: a lambda ends the dialog past its closer: done(int(ToevoegAfloop::Geannuleerd));"),
     "no tournament to enter anyone in: said once, and the dialog ends as it is shown, before a box can be typed in"},
};

// Every file of the ui/ folders but the kit's that closes in a way of its own: "path: what".
QStringList EigenSluitende(const QString& wortel)
{
    QStringList fout;
    for (const bron::Bestand& b : bron::Bestanden(wortel + QStringLiteral("/src"))) {
        const QString naam = QStringLiteral("src/") + b.naam;
        if (!IsUiMap(QLatin1Char('/') + naam) || naam.startsWith(QStringLiteral("src/app/ui/kit/")))
            continue;
        for (const QString& w : EigenSluiten(b.inhoud))
            fout << naam + QStringLiteral(": ") + w;
    }
    fout.sort();
    return fout;
}

TEST(SessieVorm, EveryEditorClosesThroughTheKitOverItsSession)
{
    QStringList gevonden = EigenSluitende(QStringLiteral(TM_SOURCE_DIR));
    for (const auto& [plaats, waarom] : LambdaEindenToegestaan)
        EXPECT_TRUE(gevonden.removeAll(plaats) > 0) << plaats.toStdString() << " no longer ends so (" << waarom << "): take it off the list";
    EXPECT_EQ(gevonden.join(u'\n').toStdString(), "");
    // A planted dialog of each kind is found; a dialog closing through the kit is not.
    EXPECT_FALSE(EigenSluiten(QStringLiteral("void TForm::closeEvent(QCloseEvent* e)\n{\n    SluitMetVraag(*this, p_.ui, Gewijzigd(), v);\n}")).isEmpty());
    EXPECT_FALSE(EigenSluiten(QStringLiteral("class TForm : public QDialog {\n    bool Gewijzigd() const;\n};")).isEmpty());
    EXPECT_TRUE(EigenSluiten(QStringLiteral("class TForm : public QDialog {\n    SessieSluiter sluiter_{*this, sessie_};\n};")).isEmpty());
    EXPECT_TRUE(EigenSluiten(QStringLiteral("// closes as SluitMetVraag( would, through the kit\nclass X {};")).isEmpty());
    // A button that ends a dialog closing through the kit without the closer's question is found,
    // joined to a lambda or to a function of the file; the cancel button joined to reject(), a store
    // that closes and a dialog without the kit's closer are not.
    const QString sluiter = QStringLiteral("void TForm::reject()\n{\n    SessieSluiter(*this, p_.ui, sessie_, v).Sluit();\n}\n");
    const struct {
        const char* bron;
        bool fout;
    } knoppen[] = {
        {"connect(annuleerKnop, &QPushButton::clicked, this, [this] {\n    MaakStartWaardenOpnieuw(p_, s_);\n    done(2);\n});", true},
        {"connect(annuleerKnop, &QPushButton::clicked, this, [this] { sessie_.Annuleer(); done(QDialog::Rejected); });", true},
        {"connect(annuleer, &QAbstractButton::clicked, this, &TForm::Annuleer);\nvoid TForm::Annuleer()\n{\n    done(Rejected);\n}", true},
        // A button's signal through an alias of its class, or cast, and a lambda of any caller that ends the dialog.
        {"using Knop = QAbstractButton;\nconnect(annuleer, &Knop::clicked, this, &TForm::Annuleer);\nvoid TForm::Annuleer()\n{\n    done(Rejected);\n}", true},
        {"connect(sluitKnop, static_cast<void (QAbstractButton::*)(bool)>(&QAbstractButton::clicked), this, &TForm::Sluit);\n"
         "void TForm::Sluit()\n{\n    accept();\n}", true},
        {"TForm::TForm(QWidget* ouder) : TSessieDialoog(ouder)\n{\n    QTimer::singleShot(0, this, [this] { done(2); });\n}", true},
        {"TForm::TForm(QWidget* ouder) : TSessieDialoog(ouder)\n{\n    connect(&sessie_, &Sessie::Klaar, this, [=] { accept(); });\n}", true},
        {"TForm::TForm(QWidget* ouder) : TSessieDialoog(ouder)\n{\n    connect(ok, &QPushButton::clicked, this, [this] { if (sessie_.Opslaan()) accept(); });\n}", false},
        {"VerbindAnnuleer(*this, annuleerKnop);", false},
        {"connect(annuleerKnop, &QPushButton::clicked, this, &QDialog::reject);", false},
        {"connect(ok, &QPushButton::clicked, this, [this] {\n    if (Opslaan())\n        accept();\n});", false},
        {"connect(kies, &QPushButton::clicked, this, &TForm::Kies);\nvoid TForm::Kies()\n{\n    done(sessie_.Opslaan() ? Accepted : Rejected);\n}", false},
    };
    for (const auto& k : knoppen) {
        EXPECT_EQ(!EigenSluiten(sluiter + QString::fromUtf8(k.bron)).isEmpty(), k.fout) << k.bron;
        EXPECT_TRUE(EigenSluiten(QString::fromUtf8(k.bron)).isEmpty()) << k.bron;
    }
}

// The dialogs that own a session (a class of the sources that derives from BewerkSessie, or one named *Sessie)
// without deriving, directly or through their bases, from the kit's TSessieDialoog, whose reject(), done(), Escape and
// close box ask through the closer over the session: "class: what". A dialog owns the session it holds by value or
// in any holder that owns what it holds (unique_ptr, shared_ptr, optional, QScopedPointer, a container); a pointer
// or a reference to a session (`RondeSessie*`, `JaargegSessie&`, a weak_ptr) is its caller's. `klassen` are every
// class of the sources, so that a base defined in another file counts.
QStringList SessiesBuitenDeKit(const std::vector<Klasse>& klassen)
{
    static const QRegularExpression toegang(QStringLiteral(R"(\b(?:public|protected|private)\s*(?:Q_SLOTS|slots)?\s*:|\bQ_OBJECT\b|\bsignals\s*:)"));
    static const QRegularExpression geenLid(QStringLiteral(R"(^(?:class|struct|enum|union|using|friend|typedef|template)\b)"));
    static const QRegularExpression lid(QStringLiteral(R"(^(.*\S)\s+\w+\s*(?:\[[^\]]*\])?$)"));
    static const QRegularExpression woord(QStringLiteral(R"(\b[A-Za-z_]\w*\b)"));
    static const QRegularExpression geleend(QStringLiteral(R"(\b(?:weak_ptr|reference_wrapper|QPointer|QWeakPointer|span|string_view)\b)"));
    QSet<QString> sessies = Sessieklassen(klassen);
    sessies.insert(QStringLiteral("BewerkSessie"));
    const QSet<QString> dialogen = AfgeleidVan(klassen, {QStringLiteral("QDialog")});
    const QSet<QString> sessiedialogen = AfgeleidVan(klassen, {QStringLiteral("TSessieDialoog")});
    // The session a member's type owns, or nothing.
    const auto eigenSessie = [&](const QString& type) -> QString {
        if (geleend.match(type).hasMatch())
            return {};
        for (auto it = woord.globalMatch(type); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString naam = m.captured();
            if (!sessies.contains(naam) && !naam.endsWith(QStringLiteral("Sessie")))
                continue;
            // What follows the name, past its own template arguments: a pointer or a reference holds it, no more.
            qsizetype i = m.capturedEnd();
            while (i < type.size() && type[i].isSpace())
                ++i;
            if (i < type.size() && type[i] == u'<')
                for (int diepte = 0; i < type.size(); ++i) {
                    if (type[i] == u'<')
                        ++diepte;
                    else if (type[i] == u'>' && --diepte == 0) {
                        ++i;
                        break;
                    }
                }
            const QString na = type.mid(i).trimmed();
            if (!na.startsWith(u'*') && !na.startsWith(u'&'))
                return naam;
        }
        return {};
    };
    QStringList fout;
    for (const Klasse& k : klassen) {
        if (!dialogen.contains(k.naam) || sessiedialogen.contains(k.naam))
            continue;
        QString lijf = k.bovenlaag;
        lijf.replace(toegang, QStringLiteral(";"));
        for (QString verklaring : lijf.split(u';')) {
            // The declaration without its initial value; a function's declaration is no member.
            verklaring = verklaring.section(u'=', 0, 0).simplified();
            if (verklaring.contains(u'(') || geenLid.match(verklaring).hasMatch())
                continue;
            if (const QRegularExpressionMatch m = lid.match(verklaring); m.hasMatch())
                if (const QString sessie = eigenSessie(m.captured(1)); !sessie.isEmpty())
                    fout << k.naam + QStringLiteral(": holds a ") + sessie + QStringLiteral(" and is no TSessieDialoog");
        }
    }
    return fout;
}

TEST(SessieVorm, EveryDialogWithASessionIsTheKitsSessionDialog)
{
    EXPECT_EQ(SessiesBuitenDeKit(Alleen(KlassenVanDeBronnen(QStringLiteral(TM_SOURCE_DIR)))).join(u'\n').toStdString(), "");
    // Planted: a dialog with a session beside its plain cancel, by value, in any holder that owns it, as a row's
    // session, a session of another name and on a base of its own; a session dialog, one through a kit base, and a
    // pointer, reference or weak pointer to its caller's session are none.
    const struct {
        const char* bron;
        bool fout;
    } gevallen[] = {
        {"class TForm : public QDialog {\n    RondeSessie sessie_;\n};", true},
        {"class TForm : public QDialog {\n    std::unique_ptr<pairing::RondeSessie> sessie_;\n};", true},
        {"class TForm : public QDialog {\n    std::shared_ptr<RondeSessie> sessie_ = std::make_shared<RondeSessie>(p_);\n};", true},
        {"class TForm : public QDialog {\npublic:\n    QScopedPointer<RondeSessie> sessie_;\n};", true},
        {"class TForm : public QDialog {\n    std::vector<RondeSessie> sessies_;\n};", true},
        {"class TForm : public QDialog {\n    RijSessie<TGroepgegRij> sessie_{{}, {}};\n};", true},
        {"class Ronde : public BewerkSessie {\n};\nclass TForm : public QDialog {\n    std::shared_ptr<Ronde> ronde_;\n};", true},
        {"class TBasis : public QDialog {\n};\nclass TForm : public TBasis {\n    std::optional<RondeSessie> sessie_;\n};", true},
        {"class TForm : public TSessieDialoog {\n    RondeSessie sessie_;\n};", false},
        {"class TBasis : public TSessieDialoog {\n};\nclass TForm : public TBasis {\n    std::shared_ptr<RondeSessie> sessie_;\n};", false},
        {"class TForm : public QDialog {\n    RondeSessie* sessie_ = nullptr;\n    JaargegSessie& jaar_;\n    std::weak_ptr<RondeSessie> w_;\n    "
         "std::vector<RondeSessie*> rondes_;\n    RondeSessie& Sessie() { return *sessie_; }\n};",
         false},
        {"class Houder {\n    std::unique_ptr<JaargegSessie> eigen_;\n};", false},
    };
    for (const auto& g : gevallen) {
        std::vector<Klasse> k = Klassen(QString::fromUtf8(g.bron));
        EXPECT_EQ(!SessiesBuitenDeKit(k).isEmpty(), g.fout) << g.bron;
    }
}

} // namespace

} // namespace test_sessievorm
