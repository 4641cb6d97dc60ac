#include "terugleesbaar.h"

#include "naimport.h"
#include "regelhulp.h"
#include "seizoen.h"

#include "exchange/competitie/competitiedocumenten.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "exchange/invarianten/uitvoer.h"
#include "exchange/members/ledenuitwisseling.h"
#include "platform/db/writetrace.h"
#include "program/shell/opdrachtregel.h"
#include "tekst/competitiedocumenten.h"
#include "tekst/exchange.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <set>
#include <vector>

namespace club::test::terug {

namespace {

// The user who says yes to the questions the imports ask (to import, to make the season, to take the list
// layouts along): each is kept. Any other question fails the test.
class JaUi : public ScriptedUi {
public:
    std::vector<QString> verwacht; // the texts of the questions expected, up to their first argument

    Answer question(MessageKind kind, const QString& text, Buttons) override
    {
        questions.push_back(text);
        questionKinds.push_back(kind);
        if (std::none_of(verwacht.begin(), verwacht.end(), [&](const QString& v) { return text.startsWith(v); }))
            ADD_FAILURE() << "a question no import asks: " << text.toStdString();
        return Answer::Yes;
    }
    std::string Laatste() const
    {
        std::string s;
        for (const auto& [soort, tekst] : messages)
            if (soort == MessageKind::Error || soort == MessageKind::Warning)
                s += "\n  " + tekst.toStdString();
        return s;
    }
};

// The program over the database file `pad`, in season `jaar` and language `taal` with its records loaded. It takes
// every document a file brings (the competitions and the books are kept elsewhere, and so is the member register
// unless `registerHier`: a file's member part is then passed over), and writes its documents in the tag form (`tag`) or
// the fixed-column form.
struct Installatie {
    JaUi ui;
    StilleDiensten d;
    Programma p;

    Installatie(const QString& pad, int jaar, TProgramma editie, bool tag, db::Access toegang = db::Access::ReadWrite, bool registerHier = false,
                int taal = TaalNederlands)
        : p(editie, ui)
    {
        p.db.open(pad, false, toegang);
        p.DBFile = pad;
        if (p.db.count(QStringLiteral("Algemeen")) > 0)
            EXPECT_TRUE(p.AlgemeneGegevens.Read(p.db));
        p.AlgemeneGegevens.ExportXML = tag;
        p.AlgemeneGegevens.Ledenregistratie = registerHier;
        p.AlgemeneGegevens.Internecompetitie = false;
        p.AlgemeneGegevens.Externecompetitie = false;
        p.AlgemeneGegevens.Financieleregistratie = false;
        p.sel.HuidigJaar = jaar;
        p.sel.HuidigeTaal = taal;
        for (const tekst::Bericht& b : {tekst::Hoofdvenster::VraagImportLeden, tekst::Hoofdvenster::VraagImportIntern,
                                        tekst::Hoofdvenster::VraagImportExtern, tekst::Hoofdvenster::VraagImportFinancieel,
                                        tekst::Hoofdvenster::VraagSeizoenAanmaken, tekst::ImportIntern::LijstenVraag})
            ui.verwacht.push_back(p.Bericht(b).section(QLatin1Char('%'), 0, 0));
        Laad();
    }

    void Laad()
    {
        EXPECT_TRUE(p.Jaargegevens.Read(p.db, p.sel, p.ClubTeamGegevens)) << p.sel.HuidigJaar;
        p.Competitiegegevens.Read(p.db, p.sel, std::min(p.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen));
        p.Poulegegevens.Read(p.db, p.sel, p.Jaargegevens.AantalPoules);
        p.ClubTeamGegevens.Read(p.db, p.sel, p.Jaargegevens.AantalTeams);
    }

    CompetitieDocumentOmgeving Documenten()
    {
        return {Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Poulegegevens, p.ClubTeamGegevens};
    }
};

} // namespace

std::map<uitwisseling::Soort, QByteArray> Exporteer(const QString& pad, int jaar, TProgramma editie, bool tag, QStringList* gemeld,
                                                    db::Access toegang, std::map<uitwisseling::Soort, QStringList>* gemeldPerSoort)
{
    using uitwisseling::Soort;
    std::map<Soort, QByteArray> uit;
    Installatie i(pad, jaar, editie, tag, toegang);
    // What each export told, by its kind.
    const auto verteld = [&i, gemeldPerSoort](Soort soort, size_t vanaf) {
        if (gemeldPerSoort)
            for (size_t n = vanaf; n < i.ui.messages.size(); ++n)
                (*gemeldPerSoort)[soort] << i.ui.messages[n].second;
    };
    invariant::Weggelaten leden;
    uit[Soort::Leden] = uitwisseling::ExporteerLeden(
        uitwisseling::LedenOmgevingUit(i.p.db, i.p.AlgemeneGegevens, i.p.Jaargegevens, i.p.sel.HuidigeTaal, i.p.Vandaag), jaar, true, &leden);
    // The member export's dialog tells what it left out.
    invariant::MeldWeggelaten(Omgeving::Van(i.p), leden);
    verteld(Soort::Leden, 0);
    const auto maak = [&](Soort soort, const std::function<std::optional<QByteArray>()>& maak) {
        const size_t vanaf = i.ui.messages.size();
        const std::optional<QByteArray> bestand = maak();
        EXPECT_TRUE(bestand.has_value()) << i.ui.Laatste();
        uit[soort] = bestand.value_or(QByteArray());
        verteld(soort, vanaf);
    };
    maak(Soort::Intern, [&] { return MaakInternBestand(i.Documenten()); });
    maak(Soort::Extern, [&] { return MaakExternBestand(i.Documenten()); });
    maak(Soort::Financieel, [&] { return MaakFinancieelBestand({Omgeving::Van(i.p), i.p.AlgemeneGegevens, i.p.Jaargegevens}); });
    for (const auto& [soort, tekst] : i.ui.messages) {
        EXPECT_NE(soort, MessageKind::Error) << i.ui.Laatste();
        if (gemeld)
            *gemeld << tekst;
    }
    return uit;
}

namespace {

// The documents into the installation, in the order a new installation takes them (the members first), each
// as the command line reads a file of its name: every one is read. The tables each import wrote, by kind, as its
// write trace names them (every row inserted, updated or deleted counts, one written with the value it held too).
std::map<uitwisseling::Soort, QStringList> Importeer(Installatie& i, const std::map<uitwisseling::Soort, QByteArray>& documenten, int jaar,
                                                     const QString& map, QStringList* gemeld = nullptr)
{
    std::map<uitwisseling::Soort, QStringList> geschreven;
    const auto verteld = [&i, gemeld] {
        if (gemeld)
            for (const auto& [soort, tekst] : i.ui.messages)
                *gemeld << tekst;
    };
    for (const auto& [soort, inhoud] : documenten) {
        SCOPED_TRACE(uitwisseling::BestandsNaam(soort, jaar).toStdString());
        const QString pad = map + QLatin1Char('/') + uitwisseling::BestandsNaam(soort, jaar);
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        f.close();
        verteld();
        i.ui.messages.clear();
        const db::WriteTrace spoor(i.p.db);
        EXPECT_TRUE(ImporteerVanOpdrachtregel(i.p, i.d, {pad})) << i.ui.Laatste();
        QStringList tabellen(spoor.tables().begin(), spoor.tables().end());
        tabellen.sort();
        geschreven[soort] = tabellen;
    }
    verteld();
    return geschreven;
}


// The lines of `a` and `b` that the other lacks, a few of each; of two lines that begin alike (the same row)
// the fields that differ.
std::string Verschil(const QString& a, const QString& b)
{
    const QStringList x = a.split(QLatin1Char('\n')), y = b.split(QLatin1Char('\n'));
    const auto sleutel = [](const QString& r) { return r.section(QLatin1Char(' '), 0, 1); };
    std::string s;
    int n = 0;
    for (const QString& r : x) {
        if (y.contains(r) || n++ >= 6)
            continue;
        const auto ander = std::find_if(y.begin(), y.end(), [&](const QString& t) { return sleutel(t) == sleutel(r); });
        if (ander == y.end()) {
            s += "\n- " + r.toStdString();
            continue;
        }
        const QStringList v = r.split(QLatin1Char(' ')), w = ander->split(QLatin1Char(' '));
        s += "\n~ " + sleutel(r).toStdString() + ":";
        for (qsizetype i = 0; i < std::min(v.size(), w.size()); ++i)
            if (v[i] != w[i])
                s += " " + v[i].toStdString() + " -> " + w[i].toStdString();
    }
    for (const QString& r : y)
        if (!x.contains(r) && std::none_of(x.begin(), x.end(), [&](const QString& t) { return sleutel(t) == sleutel(r); }))
            s += "\n+ " + r.toStdString();
    return s;
}

QString Kopie(const QString& van, const QString& naar)
{
    QFile::remove(naar);
    EXPECT_TRUE(QFile::copy(van, naar)) << van.toStdString();
    return naar;
}

// The rows the recalculations derive from season `jaar` (naimport::AfgeleidVers), their columns named as a
// database of any version spells them: an older version's table keeps the case of its own column names.
QString Afgeleid(Programma& p, int jaar)
{
    static const QRegularExpression kolom(QStringLiteral("(?:^| )(\\w+)="), QRegularExpression::MultilineOption);
    QString rijen = naimport::AfgeleidVers(p, jaar);
    for (QRegularExpressionMatchIterator m = kolom.globalMatch(rijen); m.hasNext();) {
        const QRegularExpressionMatch k = m.next();
        rijen.replace(k.capturedStart(1), k.capturedLength(1), k.captured(1).toLower());
    }
    return rijen;
}

// Every row of every table as SQLite holds it, with its row id, each value quoted by SQLite itself (NULL, '' and 0
// told apart, a number at its full precision): by table, by row id. A row written again (removed and added with
// what it held) has another row id.
using RijenMetId = std::map<QString, std::map<qint64, QString>>;
RijenMetId MetId(db::Database& db)
{
    RijenMetId uit;
    for (const QString& t : db.tables()) {
        QStringList kolommen;
        for (const db::FieldDef& f : db.describe(t).fields)
            kolommen << QStringLiteral("quote(\"%1\")").arg(f.name);
        std::map<qint64, QString>& rijen = uit[t];
        for (const db::Row& r :
             db.query(QStringLiteral("SELECT rowid, %1 FROM \"%2\"").arg(kolommen.join(QStringLiteral(" || '|' || ")), t)).all())
            rijen.emplace(r.getInt64(0), r.getString(1));
    }
    return uit;
}

// The same as lines ("table rowid|values", without the row id where `metId` is false: a recalculation writes its
// rows anew), each table's rows sorted: what a document read into its own database must leave.
QStringList Dump(db::Database& db, bool metId = true)
{
    QStringList uit;
    for (const auto& [t, rijen] : MetId(db)) {
        QStringList regels;
        for (const auto& [id, rij] : rijen)
            regels << t + QLatin1Char(' ') + (metId ? QString::number(id) + QLatin1Char('|') : QString()) + rij;
        regels.sort();
        uit << regels;
    }
    return uit;
}

// The rows of dump `a` that `b` lacks ("-") and those `b` holds beyond them ("+"), a few of each.
std::string DumpVerschil(const QStringList& a, const QStringList& b)
{
    std::string s;
    const auto zonder = [&s](const QStringList& x, const QStringList& y, const char* teken) {
        const QSet<QString> in(y.begin(), y.end());
        int n = 0;
        for (const QString& r : x)
            if (!in.contains(r) && n++ < 12)
                s += std::string("\n") + teken + ' ' + r.toStdString();
    };
    zonder(a, b, "-");
    zonder(b, a, "+");
    return s;
}

// The failures the running test has reported so far.
int Fouten()
{
    const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int n = 0;
    for (int i = 0; i < r->total_part_count(); ++i)
        n += r->GetTestPartResult(i).failed();
    return n;
}

// The new installation of season `jaar` in the edition, made once.
const QString& NieuweInstallatie(int jaar, TProgramma editie)
{
    static QTemporaryDir map(Sjabloon());
    static std::map<std::pair<int, TProgramma>, QString> paden;
    QString& pad = paden[{jaar, editie}];
    if (pad.isEmpty())
        pad = Start(map.filePath(QStringLiteral("%1-%2").arg(jaar).arg(EditieNaam(editie))), jaar, editie);
    return pad;
}

} // namespace

QString Sjabloon()
{
    const QString ram = QStringLiteral("/dev/shm");
    return (QFileInfo(ram).isWritable() ? ram : QDir::tempPath()) + QStringLiteral("/tm-terug-XXXXXX");
}

QString Start(const QString& map, int jaar, TProgramma editie, const std::function<bool(const QString&)>& oud)
{
    Seizoen s(map, editie);
    s.p.Vandaag = QDate(jaar, 9, 2);
    if (oud) {
        const QString docs = map + QStringLiteral("/docs/") + EditieNaam(editie);
        EXPECT_TRUE(QDir().mkpath(docs));
        EXPECT_TRUE(oud(docs));
    }
    EXPECT_TRUE(Opstarten(s.p, s.d, QLocale(QLocale::Dutch, QLocale::Netherlands)))
        << (s.ui.messages.empty() ? std::string() : s.ui.messages.back().second.toStdString());
    EXPECT_EQ(s.p.sel.HuidigJaar, jaar);
    s.ui.messages.clear();
    return s.p.DBFile;
}

void LeesTerug(const Bron& bron, const QString& map, bool oudeGegevens)
{
    SCOPED_TRACE(bron.pad.toStdString());
    const int fouten = Fouten();
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag form" : "fixed-column form");
        const QString bestanden = map + (tag ? QStringLiteral("/tag") : QStringLiteral("/vast"));
        ASSERT_TRUE(QDir().mkpath(bestanden));
        const QString zelfde = Kopie(bron.pad, bestanden + QStringLiteral("/zelfde.sqlite"));
        // What the recalculations derive from the season, before the documents are read: the copy is recalculated
        // first, so that the documents carry what a recalculation derives and the derived rows are as it leaves them.
        QString voor;
        if (!oudeGegevens) {
            Installatie i(zelfde, bron.jaar, bron.editie, tag);
            voor = Afgeleid(i.p, bron.jaar);
        }
        QStringList gemeld;
        const std::map<uitwisseling::Soort, QByteArray> documenten =
            Exporteer(oudeGegevens ? bron.pad : zelfde, bron.jaar, bron.editie, tag, &gemeld, bron.toegang);
        // Old data: the exports name what they leave out or write otherwise.
        EXPECT_TRUE(!oudeGegevens || !gemeld.isEmpty());
        if (Fouten() > fouten)
            return;
        {
            SCOPED_TRACE("the same database");
            Installatie i(zelfde, bron.jaar, bron.editie, tag);
            // Its own documents read back change nothing: every row of every table, the derived ones too, stays as
            // it was, and nothing is owed a recalculation; so where the exports wrote the season whole (they told
            // of nothing left out: old data loses what they leave out). Not a row is written: each import's write
            // trace is empty, not a row written with what it held either.
            const bool heel = !oudeGegevens && gemeld.isEmpty();
            EXPECT_TRUE(heel || !bron.nauwkeuriger) << gemeld.join(QLatin1Char('\n')).toStdString();
            const QStringList rijen = heel ? Dump(i.p.db) : QStringList();
            const QStringList rijenZonderId = heel ? Dump(i.p.db, false) : QStringList();
            const std::map<uitwisseling::Soort, QStringList> geschreven = Importeer(i, documenten, bron.jaar, bestanden);
            if (heel) {
                const QStringList na = Dump(i.p.db);
                EXPECT_TRUE(na == rijen) << DumpVerschil(rijen, na);
                for (const auto& [soort, tabellen] : geschreven)
                    EXPECT_TRUE(tabellen.isEmpty()) << uitwisseling::BestandsNaam(soort, bron.jaar).toStdString() << " wrote "
                                                    << tabellen.join(QStringLiteral(", ")).toStdString();
            }
            if (!oudeGegevens) {
                // The recalculations that may follow derive the same rows.
                const QString afgeleid = Afgeleid(i.p, bron.jaar);
                EXPECT_TRUE(afgeleid == voor) << Verschil(voor, afgeleid);
            }
            if (heel) {
                const QStringList herberekend = Dump(i.p.db, false);
                EXPECT_TRUE(herberekend == rijenZonderId) << DumpVerschil(rijenZonderId, herberekend);
            }
        }
        int n = 0;
        for (const Bron::Wijziging& w : bron.wijzigingen) {
            SCOPED_TRACE(w.naar.toStdString());
            Installatie i(Kopie(zelfde, bestanden + QStringLiteral("/wijziging%1.sqlite").arg(++n)), bron.jaar, bron.editie, tag);
            QByteArray document = documenten.at(w.soort);
            ASSERT_EQ(document.count(w.van.toLatin1()), 1) << w.van.toStdString();
            document.replace(w.van.toLatin1(), w.naar.toLatin1());
            // What the row said, with the document's value for the text it said otherwise.
            const auto verwacht = [&](const QStringList& rijen) {
                QStringList uit;
                for (QString r : rijen) {
                    if (r.startsWith(QLatin1String(w.tabel) + QLatin1Char(' ')))
                        r.replace(w.van, w.naar);
                    uit << r;
                }
                uit.sort();
                return uit;
            };
            // The marks of what is owed a recalculation stand in the settings of the season and its competitions.
            const auto zonderMarkeringen = [](QStringList rijen) {
                rijen.removeIf([](const QString& r) { return r.startsWith(QLatin1String("Jaargeg ")) || r.startsWith(QLatin1String("Groepgeg ")); });
                rijen.sort();
                return rijen;
            };
            const QStringList voorDocument = zonderMarkeringen(Dump(i.p.db));
            const QStringList geschreven = Importeer(i, {{w.soort, document}}, bron.jaar, bestanden)[w.soort];
            const QStringList na = zonderMarkeringen(Dump(i.p.db));
            const QStringList gewijzigd = verwacht(voorDocument);
            EXPECT_NE(gewijzigd, voorDocument);
            EXPECT_TRUE(na == gewijzigd) << DumpVerschil(gewijzigd, na);
            // The row keeps its row id, and no other table is written than the value's and the marks'.
            for (const QString& t : geschreven)
                EXPECT_TRUE(t == QString::fromLatin1(w.tabel).toLower() || t == u"jaargeg" || t == u"groepgeg") << t.toStdString();
        }
        for (const int seizoen : {bron.jaar, bron.jaar + 1}) {
            SCOPED_TRACE(seizoen == bron.jaar ? "a new installation of the season" : "a new installation a season on");
            Installatie i(Kopie(NieuweInstallatie(seizoen, bron.editie), bestanden + QStringLiteral("/nieuw%1.sqlite").arg(seizoen)),
                          seizoen, bron.editie, tag);
            Importeer(i, documenten, bron.jaar, bestanden);
            HoudtElkeRegel(i.p, "the documents read", bron.jaar);
            if (oudeGegevens || bron.nauwkeuriger)
                continue;
            // The season's competitions, participants, results and federation season arrived whole: the
            // recalculations derive from them what they derive from the database the documents came from.
            const QString na = Afgeleid(i.p, bron.jaar);
            EXPECT_TRUE(na == voor) << Verschil(voor, na);
        }
    }
}

QStringList LeesIn(const QString& pad, int jaar, TProgramma editie, const std::map<uitwisseling::Soort, QByteArray>& documenten,
                   const QString& map, bool registerHier, int taal)
{
    Installatie i(pad, jaar, editie, true, db::Access::ReadWrite, registerHier, taal);
    QStringList gemeld;
    Importeer(i, documenten, jaar, map, &gemeld);
    return gemeld;
}

QString BondsHerberekend(const QString& pad, int jaar, TProgramma editie)
{
    Installatie i(pad, jaar, editie, true);
    return naimport::BondsVers(i.p, jaar);
}

void LeesVolgendeRonde(const Bron& voor, const Bron& na, const QString& map,
                       const std::map<uitwisseling::Soort, std::vector<NieuweRijen>>& nieuw,
                       const std::function<void(db::Database&)>& ontvanger)
{
    using uitwisseling::Soort;
    // The documents carry what a recalculation derives, as a club's do.
    const auto herberekend = [&map](const Bron& b, const QString& naam) {
        const QString pad = Kopie(b.pad, map + QLatin1Char('/') + naam);
        Installatie i(pad, b.jaar, b.editie, true);
        naimport::AfgeleidVers(i.p, b.jaar);
        return pad;
    };
    const QString eersteBron = herberekend(voor, QStringLiteral("voor.sqlite")), tweedeBron = herberekend(na, QStringLiteral("na.sqlite"));
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag form" : "fixed-column form");
        const QString bestanden = map + (tag ? QStringLiteral("/reeks-tag") : QStringLiteral("/reeks-vast"));
        ASSERT_TRUE(QDir().mkpath(bestanden));
        const std::map<Soort, QByteArray> eerste = Exporteer(eersteBron, voor.jaar, voor.editie, tag);
        const std::map<Soort, QByteArray> tweede = Exporteer(tweedeBron, na.jaar, na.editie, tag);
        Installatie i(Kopie(NieuweInstallatie(voor.jaar, voor.editie), bestanden + QStringLiteral("/ontvanger.sqlite")), voor.jaar, voor.editie, tag);
        Importeer(i, eerste, voor.jaar, bestanden);
        naimport::AfgeleidVers(i.p, voor.jaar);
        ASSERT_FALSE(naimport::Verschuldigd(i.p.db, voor.jaar));
        ontvanger(i.p.db);
        i.Laad();
        for (const auto& [soort, inhoud] : tweede) {
            const std::string naam = uitwisseling::BestandsNaam(soort, na.jaar).toStdString();
            SCOPED_TRACE(naam);
            const RijenMetId was = MetId(i.p.db);
            const qint64 schrijvingen = i.p.db.scalar(QStringLiteral("SELECT total_changes()")).toLongLong();
            const QStringList geschreven = Importeer(i, {{soort, inhoud}}, na.jaar, bestanden)[soort];
            const qint64 rijenGeschreven = i.p.db.scalar(QStringLiteral("SELECT total_changes()")).toLongLong() - schrijvingen;
            const RijenMetId is = MetId(i.p.db);
            // The rows that changed, came or went, by table: a row written again with what it held comes under
            // another row id, and the one it had goes.
            QStringList veranderd;
            qint64 rijen = 0;
            for (const auto& [tabel, nu] : is) {
                const std::map<qint64, QString>& eerder = was.contains(tabel) ? was.at(tabel) : std::map<qint64, QString>();
                std::set<qint64> anders;
                for (const auto& [id, rij] : nu)
                    if (const auto e = eerder.find(id); e == eerder.end() || e->second != rij)
                        anders.insert(id);
                for (const auto& [id, rij] : eerder)
                    if (!nu.contains(id)) {
                        anders.insert(id);
                        ADD_FAILURE() << naam << " removed row " << id << " of " << tabel.toStdString() << ": " << rij.toStdString();
                    }
                if (anders.empty())
                    continue;
                veranderd << tabel.toLower();
                rijen += qint64(anders.size());
                // Each is one the round brings.
                const std::vector<NieuweRijen>& brengt = nieuw.contains(soort) ? nieuw.at(soort) : std::vector<NieuweRijen>();
                const auto n = std::find_if(brengt.begin(), brengt.end(),
                                            [&](const NieuweRijen& r) { return tabel.compare(QLatin1String(r.tabel), Qt::CaseInsensitive) == 0; });
                if (n == brengt.end()) {
                    const qint64 id = *anders.begin();
                    ADD_FAILURE() << naam << " changed " << anders.size() << " rows of " << tabel.toStdString() << ", e.g. "
                                  << (nu.contains(id) ? nu.at(id) : eerder.at(id)).toStdString();
                    continue;
                }
                std::set<qint64> vanRonde;
                for (const db::Row& r : i.p.db.query(QStringLiteral("SELECT rowid FROM \"%1\" WHERE %2").arg(tabel, QLatin1String(n->voorwaarde))).all())
                    vanRonde.insert(r.getInt64(0));
                for (const qint64 id : anders)
                    EXPECT_TRUE(vanRonde.contains(id)) << naam << " wrote a row of " << tabel.toStdString() << " the round does not bring: "
                                                       << (eerder.contains(id) ? eerder.at(id).toStdString() + " -> " : std::string())
                                                       << (nu.contains(id) ? nu.at(id).toStdString() : std::string("(gone)"));
            }
            // The trace names the tables of those rows alone, and each row was written once.
            veranderd.sort();
            EXPECT_EQ(geschreven, veranderd) << naam;
            // And the round arrived: each table it brings rows of has them.
            if (nieuw.contains(soort))
                for (const NieuweRijen& r : nieuw.at(soort))
                    EXPECT_TRUE(veranderd.contains(QString::fromLatin1(r.tabel).toLower())) << naam << " brought no row of " << r.tabel;
            EXPECT_EQ(rijenGeschreven, rijen) << naam << " wrote rows more than once or without a change";
        }
    }
}

} // namespace club::test::terug
