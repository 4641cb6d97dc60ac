// Loading and creating the season.
#include "seizoen.h"

#include "app/state/hoofdvenster.h"
#include "platform/utils.h"

#include <QHash>

namespace club {

namespace {

QVariant LegeWaarde(db::FieldType type)
{
    switch (type) {
    case db::FieldType::Text:
    case db::FieldType::Memo:
        return QStringLiteral(""); // an empty text, not a missing value
    case db::FieldType::YesNo:
        return false;
    case db::FieldType::Float:
        return 0.0;
    case db::FieldType::Currency:
        return QVariant::fromValue(db::Currency());
    case db::FieldType::Date:
        return QVariant(); // an empty date
    default:
        return 0;
    }
}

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

QStringList ControleerSeizoenAantallen(Programma& p)
{
    TJaargeg& j = p.Jaargegevens;
    const int jaar = p.sel.HuidigJaar;
    struct Aantal {
        int& waarde;
        QString tabel;
        QString nummerKolom;
        int hoogste;
        int bericht;
    };
    const Aantal aantallen[] = {
        {j.AantalGroepen, QStringLiteral("Groepgeg"), QStringLiteral("Groep"), TCompetitiegeg::MaxGroepen, 44},
        {j.AantalTeams, QStringLiteral("ClubTeam"), QStringLiteral("Team"), TClubTeamGeg::MaxTeams, 45},
        {j.AantalPoules, QStringLiteral("Poulegeg"), QStringLiteral("Poule"), TPoulegeg::MaxPoules, 46},
    };
    QStringList meldingen;
    for (const Aantal& a : aantallen) {
        if (a.waarde < 1)
            continue;
        const int opgeslagen = OpgeslagenAantal(p.db, a.tabel, a.nummerKolom, jaar, a.hoogste);
        if (a.waarde > opgeslagen) {
            meldingen << p.Bericht(0, 0, 0, 0, a.bericht).arg(a.waarde).arg(opgeslagen);
            a.waarde = opgeslagen;
        }
    }
    return meldingen;
}

void VoegVolledigeRijToe(db::Database& db, const QString& tabel, const QVariantMap& waarden)
{
    QHash<QString, QVariant> opNaam;
    for (auto it = waarden.cbegin(); it != waarden.cend(); ++it)
        opNaam.insert(it.key().toLower(), it.value());
    db::Values rij;
    for (const db::FieldDef& f : db.describe(tabel).fields) {
        const auto it = opNaam.constFind(f.name.toLower());
        rij.emplace_back(f.name, it != opNaam.cend() ? *it : LegeWaarde(f.type));
    }
    db.insertRow(tabel, rij);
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

bool InitJaarGegevens(Programma& p, Diensten& d)
{
    TJaargeg jaar;
    Selectie sel = p.sel;
    if (!jaar.Read(p.db, sel, p.ClubTeamGegevens))
        return false;
    // A fresh set of records: entries beyond this season's counts must not keep another
    // season's values.
    p.Jaargegevens = jaar;
    p.sel = sel;
    // Counts above what is stored would send every loop over competitions, teams or poules past
    // the season's rows: the program works with what is there and says so.
    const QStringList teVeel = ControleerSeizoenAantallen(p);
    if (!TClubTeamGeg::IsTeam(p.sel.HuidigTeam, p.Jaargegevens.AantalTeams))
        p.sel.HuidigTeam = 1;
    p.Competitiegegevens = TCompetitiegeg{};
    p.Poulegegevens = TPoulegeg{};
    p.ClubTeamGegevens = TClubTeamGeg{};
    p.Competitiegegevens.Read(p.db, p.sel, std::min(p.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen));
    p.Poulegegevens.Read(p.db, p.sel, p.Jaargegevens.AantalPoules);
    p.ClubTeamGegevens.Read(p.db, p.sel, p.Jaargegevens.AantalTeams);
    if (!teVeel.isEmpty())
        p.ui.message(MessageKind::Warning, teVeel.join(QLatin1Char('\n')));

    if (p.Jaargegevens.AantalGroepen <= 1) {
        p.Jaargegevens.StandaardGroep = 1; // in memory only
        p.sel.HuidigeGroep = 1;
    } else if (p.sel.HuidigeGroep < 1 || p.sel.HuidigeGroep > std::min(p.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen)) {
        // A stored standard competition that is none of the season's would leave no current one.
        p.sel.HuidigeGroep = 1;
    }
    p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[p.sel.HuidigeGroep].LaatstIngevoerdeRonde;
    d.ZetMenuToestand(BepaalMenuToestand(p));
    d.SorterenIntern();
    return true;
}

void CreateJaarGegevens(Programma& p)
{
    db::Transaction t(p.db);
    p.Jaargegevens.Write(p.db, p.sel);
    p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, 0);
    p.Poulegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalPoules, 0);
    p.ClubTeamGegevens.Write(p.db, p.sel, p.Jaargegevens.AantalTeams, 0);
    t.commit();
}

// The rows of a first season; a competition, team or poule 1 that exists already is kept.
void MaakEersteSeizoen(Programma& p)
{
    const int jaar = p.sel.HuidigJaar;
    db::Transaction t(p.db);
    VoegVolledigeRijToe(p.db, QStringLiteral("Jaargeg"), StandaardJaargeg(jaar));
    if (!SeizoenBestaat(p.db, QStringLiteral("Groepgeg"), QStringLiteral("Groep"), jaar))
        VoegVolledigeRijToe(p.db, QStringLiteral("Groepgeg"), StandaardGroepgeg(jaar, p.Woord(7)));
    if (!SeizoenBestaat(p.db, QStringLiteral("ClubTeam"), QStringLiteral("Team"), jaar))
        VoegVolledigeRijToe(p.db, QStringLiteral("ClubTeam"), StandaardClubTeam(jaar));
    if (!SeizoenBestaat(p.db, QStringLiteral("Poulegeg"), QStringLiteral("Poule"), jaar))
        VoegVolledigeRijToe(p.db, QStringLiteral("Poulegeg"), StandaardPoulegeg(jaar));
    t.commit();
}

} // namespace club
