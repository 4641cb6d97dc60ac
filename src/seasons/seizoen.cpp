// Loading and creating the season.
#include "seizoen.h"

#include "app/state/hoofdvenster.h"
#include "tekst/dbchecks.h"
#include "platform/utils.h"

#include <QHash>

namespace club {

namespace {

bool SeizoenBestaat(db::Database& db, const QString& tabel, const QString& nummerKolom, int jaar)
{
    return db.exists(tabel, {{QStringLiteral("Jaar"), jaar}, {nummerKolom, 1}});
}

// The highest number n such that entries 1 to n of season `jaar` are all stored in `tabel`, at most
// `hoogste`.
int OpgeslagenAantal(db::Database& db, const QString& tabel, const QString& nummerKolom, int jaar, int hoogste)
{
    db::Query q = db.query(QStringLiteral("SELECT DISTINCT %2 AS Nummer FROM %1 WHERE Jaar = :jaar "
                                          "AND %2 BETWEEN 1 AND :hoogste ORDER BY %2").arg(tabel, nummerKolom));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("hoogste"), hoogste);
    int n = 0;
    while (q.next() && q.row().getInt(u"Nummer") == n + 1)
        ++n;
    return n;
}

} // namespace

QStringList ControleerSeizoenAantallen(const SeizoenOmgeving& o, int jaar)
{
    TJaargeg& j = o.jaar;
    struct Aantal {
        int& waarde;
        QString tabel;
        QString nummerKolom;
        int hoogste;
        tekst::Bericht bericht;
    };
    namespace hv = tekst::Hoofdvenster;
    const Aantal aantallen[] = {
        {j.AantalGroepen, QStringLiteral("Groepgeg"), QStringLiteral("Groep"), TCompetitiegeg::MaxGroepen, hv::CompetitiesTellenNiet},
        {j.AantalTeams, QStringLiteral("ClubTeam"), QStringLiteral("Team"), TClubTeamGeg::MaxTeams, hv::ClubteamsTellenNiet},
        {j.AantalPoules, QStringLiteral("Poulegeg"), QStringLiteral("Poule"), TPoulegeg::MaxPoules, hv::PoulesTellenNiet},
    };
    QStringList meldingen;
    for (const Aantal& a : aantallen) {
        if (a.waarde < 1)
            continue;
        const int opgeslagen = OpgeslagenAantal(o.kern.db, a.tabel, a.nummerKolom, jaar, a.hoogste);
        if (a.waarde > opgeslagen) {
            meldingen << o.kern.Bericht(a.bericht).arg(a.waarde).arg(opgeslagen);
            a.waarde = opgeslagen;
        }
    }
    return meldingen;
}

QVariantMap StandaardJaargeg(int Jaar)
{
    QVariantMap m = initialValues<TJaargeg>();
    m.insert(QStringLiteral("Jaar"), Jaar);
    return m;
}

QVariantMap StandaardGroepgeg(int Jaar, const QString& competitiewoord)
{
    QVariantMap m = initialValues<TGroepgegRij>();
    m.insert(QStringLiteral("Jaar"), Jaar);
    m.insert(QStringLiteral("Groep"), 1);
    m.insert(fieldOf<&TGroepgegRij::CompetitieNaam>().column, EersteHoofdletter(competitiewoord + QStringLiteral(" 1")));
    return m;
}

QVariantMap StandaardClubTeam(int Jaar)
{
    QVariantMap m = initialValues<TClubTeamRij>();
    m.insert(QStringLiteral("Jaar"), Jaar);
    m.insert(QStringLiteral("Team"), 1);
    return m;
}

QVariantMap StandaardPoulegeg(int Jaar)
{
    QVariantMap m = initialValues<TPoulegegRij>();
    m.insert(QStringLiteral("Jaar"), Jaar);
    m.insert(QStringLiteral("Poule"), 1);
    return m;
}

bool InitJaarGegevens(const SeizoenOmgeving& o, Selectie& sel, Diensten& d)
{
    TJaargeg jaar;
    Selectie gelezen = sel;
    if (!jaar.Read(o.kern.db, gelezen, o.teams))
        return false;
    // A fresh set of records: entries beyond this season's counts must not keep another
    // season's values.
    o.jaar = jaar;
    sel = gelezen;
    // Counts above what is stored would send every loop over competitions, teams or poules past
    // the season's rows: the program works with what is there and says so.
    const QStringList teVeel = ControleerSeizoenAantallen(o, sel.HuidigJaar);
    if (!TClubTeamGeg::IsTeam(sel.HuidigTeam, o.jaar.AantalTeams))
        sel.HuidigTeam = 1;
    o.competities = TCompetitiegeg{};
    o.poules = TPoulegeg{};
    o.teams = TClubTeamGeg{};
    o.competities.Read(o.kern.db, sel, std::min(o.jaar.AantalGroepen, TCompetitiegeg::MaxGroepen));
    o.poules.Read(o.kern.db, sel, o.jaar.AantalPoules);
    o.teams.Read(o.kern.db, sel, o.jaar.AantalTeams);
    if (!teVeel.isEmpty())
        o.kern.ui.message(MessageKind::Warning, teVeel.join(QLatin1Char('\n')));

    if (o.jaar.AantalGroepen <= 1) {
        o.jaar.StandaardGroep = 1; // in memory only
        sel.HuidigeGroep = 1;
    } else if (sel.HuidigeGroep < 1 || sel.HuidigeGroep > std::min(o.jaar.AantalGroepen, TCompetitiegeg::MaxGroepen)) {
        // A stored standard competition that is none of the season's would leave no current one.
        sel.HuidigeGroep = 1;
    }
    sel.HuidigeRonde = o.competities.Gegevens[sel.HuidigeGroep].LaatstIngevoerdeRonde;
    d.ZetMenuToestand(BepaalMenuToestand(o.algemeen, o.jaar, o.competities));
    d.SorterenIntern();
    return true;
}

namespace {

// The entries of a per-entry record as a new season's copy of them starts: without the rounds, the
// captains and the federation teams of the season they were copied from.
template <class Record>
Record VoorNieuwSeizoen(Record r)
{
    for (int nr = 1; nr <= decltype(r.Gegevens)::Capacity; ++nr)
        zeroForNewSeason(r.Gegevens[nr]);
    return r;
}

} // namespace

void CreateJaarGegevens(const SeizoenOmgeving& o, const Selectie& sel)
{
    db::Database& db = o.kern.db;
    db::Transaction t(db);
    o.jaar.Write(db, sel);
    VoorNieuwSeizoen(o.competities).Write(db, sel, o.jaar.AantalGroepen, 0);
    VoorNieuwSeizoen(o.poules).Write(db, sel, o.jaar.AantalPoules, 0);
    VoorNieuwSeizoen(o.teams).Write(db, sel, o.jaar.AantalTeams, 0);
    t.commit();
}

// The rows of a first season; a competition, team or poule 1 that exists already is kept.
void MaakEersteSeizoen(const Omgeving& o, int jaar)
{
    db::Database& db = o.db;
    db::Transaction t(db);
    VoegVolledigeRijToe(db, QStringLiteral("Jaargeg"), StandaardJaargeg(jaar));
    if (!SeizoenBestaat(db, QStringLiteral("Groepgeg"), QStringLiteral("Groep"), jaar))
        VoegVolledigeRijToe(db, QStringLiteral("Groepgeg"), StandaardGroepgeg(jaar, o.Bericht(tekst::Woorden::Competitie)));
    if (!SeizoenBestaat(db, QStringLiteral("ClubTeam"), QStringLiteral("Team"), jaar))
        VoegVolledigeRijToe(db, QStringLiteral("ClubTeam"), StandaardClubTeam(jaar));
    if (!SeizoenBestaat(db, QStringLiteral("Poulegeg"), QStringLiteral("Poule"), jaar))
        VoegVolledigeRijToe(db, QStringLiteral("Poulegeg"), StandaardPoulegeg(jaar));
    t.commit();
}

} // namespace club
