// The start-up: format settings, folders, the database file and the database check.
#include "opstart.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "members/tabellen/leden.h"
#include "competition/pairing/tabellen/indeling.h"
#include "federation/tabellen/bordspelers.h"
#include "federation/tabellen/teamronden.h"
#include "app/records/competitiecodes.h"

#include "afsluiten.h"
#include "databasebestand.h"
#include "foutmelding.h"
#include "app/state/helponderwerpen.h"
#include "app/state/hoofdvenster.h"
#include "openstaandeherberekeningen.h"
#include "opstartteksten.h"
#include "seasons/seizoen.h"
#include "seasons/seizoenbeheer.h"
#include "program/shell/seizoenstart.h"
#include "versiecontrole.h"

#include "app/records/algemeen.h"
#include "app/records/recordtabellen.h"
#include "app/texts/bestandfout.h"
#include "app/texts/teksttabellen.h"
#include "database/paradox/conversie.h"
#include "database/upgrade/upgrade.h"
#include "database/schema.h"
#include "members/tabellen/nummering.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "members/vervangleden.h"
#include "platform/folders.h"
#include "platform/format.h"
#include "shippedtexts.h"
#include "tekst/members.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>

namespace club {

namespace {

QString RijTekst(const db::Row& rij, const char* veld)
{
    const QString naam = QString::fromLatin1(veld);
    return rij.has(naam) ? rij.getString(naam) : QString();
}

} // namespace

void ZetFormaatinstellingen(Programma& p, const QLocale& locale)
{
    p.Windows = LocaleFormatSettings(locale);
    p.Formaatinstellingen = ProgramFormatSettings(p.Windows);
}

void ZetGetalnotatie(Programma& p)
{
    const int taal = p.sel.HuidigeTaal;
    FormatSettings getallen = ProgramFormatSettings(p.Windows);
    if (taal == TaalNederlands || taal == TaalEngels)
        getallen = WithSeparatorsOf(getallen, taal == TaalEngels ? QLocale::English : QLocale::Dutch);
    p.Formaatinstellingen.DecimalSeparator = getallen.DecimalSeparator;
    p.Formaatinstellingen.ThousandSeparator = getallen.ThousandSeparator;
}

int LeesVersieGetal(const QString& tekst, const FormatSettings& formaat)
{
    if (tekst.trimmed().isEmpty())
        return 0;
    FormatSettings komma = formaat;
    komma.DecimalSeparator = QLatin1Char(',');
    komma.ThousandSeparator = QLatin1Char('.');
    double waarde = 0;
    if (!TryStrToFloat(tekst, komma, waarde))
        return 0;
    const double afgekapt = std::trunc(waarde);
    if (afgekapt >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (afgekapt <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(afgekapt);
}

int VorigeTekstVersie(const TAlgemeen& a, int Taal, const FormatSettings& formaat)
{
    if (Taal == TaalNederlands && !a.TekstVersieNL.trimmed().isEmpty())
        return LeesVersieGetal(a.TekstVersieNL, formaat);
    if (Taal == TaalEngels && !a.TekstVersieEN.trimmed().isEmpty())
        return LeesVersieGetal(a.TekstVersieEN, formaat);
    return LeesVersieGetal(a.TekstVersie, formaat);
}

bool DatabaseActueel(const OpgeslagenVersies& v, int tekstRijenVanTaal)
{
    return v.D >= VereisteDatabaseVersie && v.T >= ProgrammaTekstVersie
        && (v.Taal != TaalNederlands || v.N >= ProgrammaTekstVersie)
        && (v.Taal != TaalEngels || v.E >= ProgrammaTekstVersie) && tekstRijenVanTaal >= ShippedLanguageTextRows;
}

QVariantMap StandaardAlgemeen(const Programma& p)
{
    // The description's initial values, and what depends on the installation and the moment.
    QVariantMap m = initialValues<TAlgemeen>();
    const int taal = p.sel.HuidigeTaal == TaalNederlands || p.sel.HuidigeTaal == TaalEngels ? p.sel.HuidigeTaal : TaalNederlands;
    m.insert(fieldOf<&TAlgemeen::Maand>().column, p.HuidigeMaand());
    m.insert(fieldOf<&TAlgemeen::Voorplaat>().column, EditieNaam(p.SoortApplicatie) + QStringLiteral(".jpg"));
    m.insert(fieldOf<&TAlgemeen::DataBaseVersie>().column, QString::number(VereisteDatabaseVersie));
    m.insert(fieldOf<&TAlgemeen::Taal>().column, taal);
    m.insert(fieldOf<&TAlgemeen::LaatstGetoondeVersie>().column, ProgrammaTekstVersie);
    return m;
}

DatabaseOpening OpenDatabaseBestand(Programma& p, Diensten* d)
{
    p.DBFile = DBFile(p.SoortApplicatie, p.mappen);
    const int taal = OpstartTaal(p);
    ZetDatabaseWoorden(p);
    DatabaseStatus status = DatabaseStatus::Geopend;
    bool aanmaken = false;
    std::optional<QString> reden; // set when the file can be neither opened nor made
    try {
        if (QFileInfo::exists(p.DBFile))
            status = OpenBestaandeDatabase(p.DBFile, p.db);
        else
            status = DatabaseStatus::Aangemaakt;
        if (status == DatabaseStatus::Vreemd)
            return DatabaseOpening::GeenDatabase;
        // An empty file the user may not write is his, not ours to make anew.
        if (status == DatabaseStatus::Aangemaakt && QFileInfo::exists(p.DBFile) && !db::Database::isWritable(p.DBFile)) {
            p.ui.message(MessageKind::Error, AlleenLezenGeweigerd(OpstartTekst::AlleenLezenLeeg, p.DBFile, OpstartTaal(p)));
            return DatabaseOpening::Mislukt;
        }
        if (status == DatabaseStatus::Aangemaakt) {
            aanmaken = true;
            MaakDatabase(p.DBFile, p.mappen.ProgrammaMap, p.db, p.Vandaag.year());
        }
    } catch (const db::DbError& e) {
        if (!aanmaken && e.kind() == db::ErrorKind::NotADatabase)
            return DatabaseOpening::GeenDatabase;
        if (!aanmaken && e.kind() == db::ErrorKind::Busy)
            return DatabaseOpening::InGebruik;
        reden = e.message();
    } catch (const BestandFout& e) {
        reden = e.message();
    }
    if (reden) {
        if (aanmaken)
            SaveErrorMsg(p, QStringLiteral("Programma kan database niet aanmaken."));
        const OpstartTekst tekst = aanmaken ? OpstartTekst::DatabaseNietAanmaken : OpstartTekst::DatabaseNietOpenen;
        p.ui.message(MessageKind::Error, OpstartBericht(tekst, taal).arg(p.DBFile, *reden));
        return DatabaseOpening::Mislukt;
    }
    if (aanmaken && d && paradox::OudeDatabaseInMap(p.mappen.DBPath))
        d->OudeDatabaseOmzetten([&p](const Progress& tabellen, const Progress& rijen) {
            return ZetOudeDatabaseOm(p, p.db, p.mappen.DBPath, tabellen, rijen);
        });
    else if (aanmaken)
        ZetOudeDatabaseOm(p, p.db, p.mappen.DBPath);
    return DatabaseOpening::Geopend;
}

bool ZetOudeDatabaseOm(Programma& p, db::Database& nieuw, const QString& map, const Progress& tabellen,
                       const Progress& rijen)
{
    if (!paradox::OudeDatabaseInMap(map))
        return false;
    const int jaar = p.sel.HuidigJaar > 0 ? p.sel.HuidigJaar : p.Vandaag.year();
    QString reden;
    try {
        return paradox::ZetOm(nieuw, map, jaar, p.SoortApplicatie == TProgramma::Schaken, tabellen, rijen).has_value();
    } catch (const paradox::ParadoxFout& e) {
        reden = e.tekst;
    } catch (const db::DbError& e) {
        reden = e.message();
    }
    p.ui.message(MessageKind::Error, OpstartBericht(OpstartTekst::ConversieMislukt, OpstartTaal(p)).arg(map, reden));
    return false;
}

int HerstelRondeTellers(Programma& p)
{
    // The highest round stored of one competition, poule or team (by its number), and where the
    // record keeps it.
    struct Teller {
        std::function<int(int)> hoogste;
        int aantal;
        std::function<int&(int)> waarde;
        std::function<void(int)> schrijf;
    };
    const int jaar = p.sel.HuidigJaar;
    const int groepen = qBound(0, p.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen);
    const int poules = qBound(0, p.Jaargegevens.AantalPoules, TPoulegeg::MaxPoules);
    const int teams = qBound(0, p.Jaargegevens.AantalTeams, TClubTeamGeg::MaxTeams);
    auto comp = [&p](int g) { p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, g); };
    auto poule = [&p](int n) { p.Poulegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalPoules, n); };
    auto team = [&p](int n) { p.ClubTeamGegevens.Write(p.db, p.sel, p.Jaargegevens.AantalTeams, n); };
    // An empty "no result" mark counts as false, as the records read it.
    const std::vector<Teller> tellers{
        {[&p, jaar](int g) { return HoogsteIngevoerdeRonde(p.db, jaar, g); }, groepen,
         [&p](int g) -> int& { return p.Competitiegegevens.Gegevens[g].LaatstIngevoerdeRonde; }, comp},
        {[&p, jaar](int g) { return HoogsteIngedeeldeRonde(p.db, jaar, g); }, groepen,
         [&p](int g) -> int& { return p.Competitiegegevens.Gegevens[g].LaatstIngedeeldeRonde; }, comp},
        {[&p, jaar](int n) { return bond::HoogsteIngedeeldeTeamRonde(p.db, jaar, n); }, poules,
         [&p](int n) -> int& { return p.Poulegegevens.Gegevens[n].LaatstIngedeeldeTeamRonde; }, poule},
        {[&p, jaar](int n) { return bond::HoogsteIngevoerdeTeamRonde(p.db, jaar, n); }, poules,
         [&p](int n) -> int& { return p.Poulegegevens.Gegevens[n].LaatstIngevoerdeTeamRonde; }, poule},
        {[&p, jaar](int n) { return bond::HoogsteIngevoerdeBordRonde(p.db, jaar, n); }, teams,
         [&p](int n) -> int& { return p.ClubTeamGegevens.Gegevens[n].LaatstIngevoerdeBordRonde; }, team},
    };
    int geschreven = 0;
    db::Transaction t(p.db);
    for (const Teller& teller : tellers) {
        for (int nr = 1; nr <= teller.aantal; ++nr) {
            const int hoogste = teller.hoogste(nr);
            int& opgeslagen = teller.waarde(nr);
            if (opgeslagen != hoogste) {
                opgeslagen = hoogste;
                // A database read alone keeps its counters; the program works with the right ones in memory.
                if (!p.db.isReadOnly())
                    teller.schrijf(nr);
                ++geschreven;
            }
        }
    }
    t.commit();
    return geschreven;
}

bool DatabaseAlleenLezen(const Programma& p)
{
    return p.db.isReadOnly();
}

int NummerToernooispelersOm(Programma& p)
{
    const std::vector<int> oud = ToernooiLedenOnder(p.db, p.sel.HuidigJaar, EersteToernooiNummer);
    int omgenummerd = 0;
    // Each renumbering in a scope of its own, as it takes its relations along.
    for (int nr : oud) {
        const std::optional<ToegekendLidnummer> nieuw = NieuwToernooinummer(p.db);
        if (!nieuw) {
            // The range is full: the players keep their numbers, and the user knows why.
            p.ui.message(MessageKind::Warning, p.Bericht(tekst::Hoofdvenster::GeenVrijToernooinummer).arg(nr));
            break;
        }
        // A move that would break a rule of the books is left undone: the player keeps his number, the user is told
        // why, and the start goes on with the next.
        const Omgeving kern = Omgeving::Van(p);
        financien::BoekenTransactie boeken(kern);
        bool verplaatst = false;
        const std::vector<invariant::Schending> breuken =
            boeken.HoudRegels(p.sel.HuidigJaar, [&] { verplaatst = HernummerLid(p.db, boeken, nr, *nieuw); });
        if (!breuken.empty()) {
            p.ui.message(MessageKind::Warning, invariant::Melding(kern, breuken.front()));
            continue;
        }
        boeken.commit();
        if (verplaatst)
            ++omgenummerd;
    }
    return omgenummerd;
}

QString KiesVoorplaat(Programma& p)
{
    // Written only when it changes, and held in memory alone where the database may only be read.
    auto bewaar = [&p](const QString& bestand) {
        if (p.AlgemeneGegevens.Voorplaat == bestand)
            return;
        p.AlgemeneGegevens.Voorplaat = bestand;
        if (!p.db.isReadOnly())
            p.AlgemeneGegevens.Write(p.db);
    };
    QString naam = p.AlgemeneGegevens.Voorplaat.trimmed();
    const QString gezocht = naam.contains(QLatin1Char('/')) ? naam : p.mappen.ProgrammaMap + naam;
    if (naam.isEmpty() || !QFileInfo(gezocht).isFile()) {
        naam = p.mappen.ProgrammaMap + EigenVoorplaat(p.SoortApplicatie);
        bewaar(naam);
    }
    const QString bestand = VoorplaatBestand(p, naam);
    if (!bestand.isEmpty())
        bewaar(bestand);
    return bestand;
}

bool VolgendeMaandNieuwSeizoen(int HuidigeMaand, int BeginMaand)
{
    return HuidigeMaand == BeginMaand - 1 || (HuidigeMaand == 12 && BeginMaand == 1);
}

void SorteerAlleCompetities(Programma& p, Diensten& d, const Progress& voortgang)
{
    // Refused once, rather than once for every competition.
    p.db.requireWritable();
    const int n = qBound(0, p.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen);
    for (int g = 1; g <= n; ++g) {
        if (voortgang)
            voortgang(g - 1, n);
        TGroepgegRij& c = p.Competitiegegevens.Gegevens[g];
        c.Sorteren = true;
        if (IsTeamCompetitie(c))
            d.SorterenIntern(Rangschikking::TeamSpelers);
        d.SorterenIntern();
    }
    if (voortgang && n > 0)
        voortgang(n, n);
}

namespace {

// The database version the general settings row holds; nullopt when the table, its row or the
// field is not there. Reads only.
std::optional<int> OpgeslagenDatabaseVersie(Programma& p)
{
    if (!recordtabellen::HeeftAlgemeenTabel(p.db))
        return std::nullopt;
    const std::optional<db::Row> rij = recordtabellen::AlgemeenRij(p.db);
    if (!rij || !rij->has(QStringLiteral("DataBaseVersie")))
        return std::nullopt;
    return LeesVersieGetal(rij->getString(QStringLiteral("DataBaseVersie")), p.Formaatinstellingen);
}

// Whether the database holds every table and field the program reads; when it does not, the user
// is told what is missing and nothing has been written. With `latereKolommen` the fields that the
// start adds itself (VoegLatereKolommenToe) do not count as missing: they come after this check.
bool SchemaVolledig(Programma& p, bool latereKolommen)
{
    schema::Ontbrekend o = schema::OntbrekendSchema(p.db);
    if (latereKolommen)
        o.velden.removeIf([](const QString& veld) { return IsLatereKolom(veld); });
    if (o.leeg())
        return true;
    const int taal = OpstartTaal(p);
    QStringList regels;
    if (!o.tabellen.isEmpty())
        regels << OpstartBericht(OpstartTekst::OntbrekendeTabellen, taal).arg(o.tabellen.join(QStringLiteral(", ")));
    if (!o.velden.isEmpty())
        regels << OpstartBericht(OpstartTekst::OntbrekendeVelden, taal).arg(o.velden.join(QStringLiteral(", ")));
    // Told as any database error of the start: what the damage is stands as its reason.
    const QString reden = OpstartBericht(OpstartTekst::DatabaseOnvolledig, taal).arg(p.db.path(), regels.join(QLatin1Char('\n')));
    p.ui.message(MessageKind::Error, FoutTekst(p, db::DbError(db::ErrorKind::NotADatabase, reden)));
    return false;
}

// What a database read alone would need written before it could be used (see AlleenLezenGeweigerd): an upgrade
// (its version, or a column added later), its texts, or a season to show; nothing when it can be looked at.
std::optional<OpstartTekst> AlleenLezenBeletsel(Programma& p, const OpgeslagenVersies& v, bool actueel)
{
    if (v.D < VereisteDatabaseVersie || OntbrekendeLatereKolommen(p.db) > 0)
        return OpstartTekst::AlleenLezenBijwerken;
    if (!actueel)
        return OpstartTekst::AlleenLezenTeksten;
    if (Seizoenen(p.db).empty())
        return OpstartTekst::AlleenLezenGeenSeizoen;
    return std::nullopt;
}

// The notice of a database that may only be read, and of what the program does with it.
QString AlleenLezenTekst(const Programma& p)
{
    const int taal = OpstartTaal(p);
    const QString werking = OpstartBericht(OpstartTekst::AlleenLezenWerking, taal);
    const QFileInfo bestand(p.db.path());
    // The folder is named where it alone refuses: the file itself could be written.
    if (IsWritable(bestand.absoluteFilePath()) && !IsWritable(bestand.absolutePath()))
        return OpstartBericht(OpstartTekst::AlleenLezenMap, taal).arg(WithSlash(bestand.absolutePath()), werking);
    return OpstartBericht(OpstartTekst::AlleenLezenBestand, taal).arg(p.db.path(), werking);
}

// The indexes of a database of an earlier version made as this version makes them, once, and the user
// told: the notice is kept with the indexes, so that a start killed before it told it tells it at the next. A
// database read alone is used with the indexes it has.
void MaakIndexen(Programma& p)
{
    if (p.db.isReadOnly())
        return;
    const QString melding = OpstartBericht(OpstartTekst::IndexenVernieuwd, OpstartTaal(p));
    bool gemaakt = false, bewaard = false;
    {
        db::Transaction t(p.db);
        gemaakt = MaakIndexenAlsSchema(p.db) > 0;
        bewaard = gemaakt && BewaarMelding(p.db, melding);
        t.commit();
    }
    if (gemaakt && !bewaard)
        p.ui.message(MessageKind::Information, melding);
    Omgeving o = Omgeving::Van(p);
    upgrade::MeldBewaard(o);
}

bool OpenDataBaseStappen(Programma& p, Diensten& d)
{
    bool bijgewerkt = false; // the database was upgraded: recalculate everything afterwards

    // A database of this version or a newer one must hold what the program reads before anything
    // is written to it; an older one is compared once its upgrade has run.
    const std::optional<int> versie = OpgeslagenDatabaseVersie(p);
    const bool opwaarderen = versie && *versie < VereisteDatabaseVersie;
    if (!opwaarderen && !SchemaVolledig(p, true))
        return false;

    // A database the program may only read is used as it stands, or not at all: nothing at start writes to it.
    const bool alleenLezen = p.db.isReadOnly();
    std::optional<db::Row> rij = recordtabellen::AlgemeenRij(p.db);
    if (!rij && alleenLezen) {
        p.ui.message(MessageKind::Error, AlleenLezenGeweigerd(OpstartTekst::AlleenLezenNietIngericht, p.db.path(), OpstartTaal(p)));
        return false;
    }
    if (!rij) {
        p.sel.BeginMaand = p.HuidigeMaand();
        recordtabellen::VoegAlgemeenRijToe(p.db, StandaardAlgemeen(p));
        rij = recordtabellen::AlgemeenRij(p.db);
    }

    // Only the versions, the start month and the language: the whole record is read once the
    // database is known to have every column.
    TAlgemeen& a = p.AlgemeneGegevens;
    a = TAlgemeen{};
    a.Maand = rij->getInt(QStringLiteral("Maand"));
    a.DataBaseVersie = RijTekst(*rij, "DataBaseVersie");
    a.TekstVersie = RijTekst(*rij, "TekstVersie");
    a.TekstVersieNL = RijTekst(*rij, "TekstVersieNL"); // a database without the column counts 0
    a.TekstVersieEN = RijTekst(*rij, "TekstVersieEN");
    a.Taal = rij->getInt(QStringLiteral("Taal"));
    p.sel.HuidigeTaal = a.Taal;
    // A database that stores no language of its own (an older version may leave the field empty) takes the
    // language the start-up speaks: its texts cannot be read in, nor shown, in a language 0.
    const bool zonderTaal = a.Taal != TaalNederlands && a.Taal != TaalEngels;
    if (zonderTaal) {
        p.sel.HuidigeTaal = 0;
        a.Taal = OpstartTaal(p);
    }

    p.sel.HuidigJaar = p.Vandaag.year();
    p.sel.BeginMaand = a.Maand;
    if (p.HuidigeMaand() < p.sel.BeginMaand)
        --p.sel.HuidigJaar; // the season began last calendar year

    OpgeslagenVersies v;
    v.D = LeesVersieGetal(a.DataBaseVersie, p.Formaatinstellingen);
    v.T = LeesVersieGetal(a.TekstVersie, p.Formaatinstellingen);
    v.Taal = a.Taal;
    if (a.Taal == TaalNederlands)
        v.N = LeesVersieGetal(a.TekstVersieNL, p.Formaatinstellingen);
    if (a.Taal == TaalEngels)
        v.E = LeesVersieGetal(a.TekstVersieEN, p.Formaatinstellingen);

    // Told before the program writes anything into a database it does not know.
    if (v.D > VereisteDatabaseVersie)
        p.ui.message(MessageKind::Warning, p.Bericht(tekst::Hoofdvenster::DatabaseNieuwer));

    // The texts of the database's own language, as the import of a start that is not up to date writes them (a
    // language stored as neither counts as Dutch, as the start-up's own words take it).
    const int tekstTaal = a.Taal == TaalEngels ? TaalEngels : TaalNederlands;
    const bool actueel = DatabaseActueel(v, teksttabellen::AantalTekstenVanTaal(p.db, tekstTaal));
    if (alleenLezen) {
        ZetDatabaseWoorden(p);
        if (const std::optional<OpstartTekst> reden = AlleenLezenBeletsel(p, v, actueel)) {
            p.ui.message(MessageKind::Error, AlleenLezenGeweigerd(*reden, p.db.path(), OpstartTaal(p)));
            return false;
        }
        p.ui.message(MessageKind::Warning, AlleenLezenTekst(p));
    }
    if (actueel) {
        VoegLatereKolommenToe(p.db);
        MaakIndexen(p);
        a.Read(p.db);
        if (zonderTaal)
            a.Taal = v.Taal; // kept when the start writes the settings back
    } else {
        p.sel.HuidigeTaal = a.Taal;
        if (v.D < VereisteDatabaseVersie)
            bijgewerkt = d.DatabaseUpdate(v.D);
        VoegLatereKolommenToe(p.db);
        if (opwaarderen && !SchemaVolledig(p, false))
            return false;
        MaakIndexen(p);
        // What earlier versions left that the readers take as it stands, once, before the versions are raised.
        upgrade::HerstelOudeGegevens(p.db);
        if (!d.ImporteerLijstenDialoog())
            return false;
        if (!d.ImporteerTekstenDialoog())
            return false;
        a.Read(p.db);
        if (zonderTaal)
            a.Taal = v.Taal; // stored with the versions below
        const QString versie = QString::number(ProgrammaTekstVersie);
        a.TekstVersie = versie;
        if (a.Taal == TaalNederlands)
            a.TekstVersieNL = versie;
        if (a.Taal == TaalEngels)
            a.TekstVersieEN = versie;
        a.Write(p.db);
        SaveVersieMsg(p, QStringLiteral("Programma geupdated van versie: %1.").arg(v.T));
    }

    p.sel.HuidigeTaal = a.Taal;
    ZetGetalnotatie(p);
    ZetDatabaseWoorden(p);
    d.LeesMenu();
    d.VulBoekingsItems();

    p.SchermRegels = a.AantalSchermRegels < 10 || a.AantalSchermRegels > 100 ? 20 : a.AantalSchermRegels;

    // The club row of a new database: empty texts and federation number 0 (in memory alone where the database
    // may only be read).
    if (!alleenLezen && !recordtabellen::HeeftClubRij(p.db))
        recordtabellen::VoegClubRijToe(p.db);
    p.Clubgegevens.Read(p.db);
    d.ToonMenus();

    // The seasons an older version made, linked once to the season before them before any season is loaded.
    if (!alleenLezen) {
        Omgeving o = Omgeving::Van(p);
        upgrade::KoppelOudeSeizoenen(o);
    }

    if (!InitJaar(p, d))
        return false;

    HerstelRondeTellers(p);
    // Renumbering and the recalculations write throughout the database: one read alone keeps its numbers and
    // shows the standings as they were last calculated.
    if (!alleenLezen) {
        NummerToernooispelersOm(p);
        // What a crash or a kill left owed, in every season.
        HerberekenOpenstaande(p, d);
    }

    d.ToonVoorplaat(KiesVoorplaat(p));
    d.ZetMenuToestand(BepaalMenuToestand(p));

    if (bijgewerkt) {
        SorteerAlleCompetities(p, d);
        d.ToonHelp(HelpBestandsnaam(HelpOnderwerp::VersieBeheer));
    } else if (!alleenLezen && d.TestHoogsteWaarde(p.sel.HuidigeGroep)) {
        SorteerAlleCompetities(p, d);
    }

    if (!SeizoenBestaat(p.db, p.sel.HuidigJaar + 1)
        && VolgendeMaandNieuwSeizoen(p.HuidigeMaand(), p.sel.BeginMaand))
        p.ui.message(MessageKind::Warning, p.Bericht(tekst::Hoofdvenster::NieuwSeizoenVolgendeMaand));

    d.Titel();
    CheckVersie(p);
    return true;
}

} // namespace

namespace {

// The message of a database failure during the check. The text table may itself be what failed,
// so its message DatabaseOnleesbaar is only used when it can be read.
QString DatabaseFoutMelding(Programma& p, const db::DbError& e)
{
    const int taal = OpstartTaal(p);
    if (e.kind() == db::ErrorKind::ReadOnly)
        return OpstartBericht(OpstartTekst::NietBijTeWerken, taal).arg(p.DBFile);
    if (e.kind() == db::ErrorKind::Busy)
        return OpstartBericht(OpstartTekst::VergrendeldBijStart, taal).arg(p.DBFile);
    QString tekst;
    try {
        tekst = p.teksten.LeesMessageBoxTekst(taal, tekst::Hoofdvenster::DatabaseOnleesbaar);
    } catch (const db::DbError&) {
        tekst.clear();
    }
    if (!tekst.contains(QLatin1String("%1")))
        tekst = OpstartBericht(OpstartTekst::DatabaseFout, taal);
    return tekst.arg(e.message());
}

DatabaseVraag Vraag(const Programma& p, OpstartTekst reden, bool nieuweDatabase, const LockHolder& houder = {})
{
    const int taal = OpstartTaal(p);
    DatabaseVraag v;
    v.titel = EditieNaam(p.SoortApplicatie);
    QString tekst = OpstartBericht(reden, taal);
    switch (reden) {
    case OpstartTekst::DatabaseMapOntbreekt:
        tekst = tekst.arg(p.mappen.DBPath, StandaardDatabaseMap(p.SoortApplicatie, p.mappen));
        break;
    case OpstartTekst::GeenDatabase:
        tekst = tekst.arg(p.DBFile, EditieNaam(p.SoortApplicatie));
        break;
    case OpstartTekst::DatabaseBezet:
    case OpstartTekst::DatabaseBezetDoor:
        tekst = BezetTekst(p.DBFile, houder, taal) + QStringLiteral("\n\n") + OpstartBericht(OpstartTekst::BezetKeuze, taal);
        break;
    default:
        tekst = tekst.arg(p.DBFile);
        break;
    }
    v.tekst = tekst;
    v.opnieuw = OpstartBericht(OpstartTekst::KnopOpnieuw, taal);
    v.andereMap = OpstartBericht(OpstartTekst::KnopAndereMap, taal);
    if (nieuweDatabase)
        v.nieuweDatabase = OpstartBericht(OpstartTekst::KnopNieuweDatabase, taal);
    v.stoppen = OpstartBericht(OpstartTekst::KnopStoppen, taal);
    v.kiesMapTitel = OpstartBericht(OpstartTekst::KiesDatabaseMap, taal);
    v.beginMap = QFileInfo(p.mappen.DocumentenMap).isDir() ? p.mappen.DocumentenMap : QDir::homePath();
    return v;
}

// Carries out the user's answer to a Vraag; false when the program is to end. `map` becomes what
// the database folder check says afterwards.
bool VolgKeuze(Programma& p, const DatabaseAntwoord& antwoord, MappenFout& map)
{
    SettingsFile& s = *p.instellingen;
    auto bewaar = [&](const QString& waarde) {
        if (s.setValue(SettingsFile::DBPath, waarde))
            return true;
        p.ui.message(MessageKind::Error, OpstartBericht(OpstartTekst::InstellingenNietOpslaan, OpstartTaal(p)).arg(s.path()));
        return false;
    };
    switch (antwoord.keuze) {
    case DatabaseKeuze::Stoppen:
        return false;
    case DatabaseKeuze::Opnieuw:
        break;
    case DatabaseKeuze::AndereMap:
        // A cancelled picker, or a folder that vanished meanwhile, asks again.
        if (!antwoord.map.isEmpty() && DriveBestaat(antwoord.map) && QFileInfo(antwoord.map).isDir()
            && !bewaar(WithSlash(QDir::cleanPath(antwoord.map))))
            return false;
        break;
    case DatabaseKeuze::NieuweDatabase:
        // Without a stored folder the default one is made and stored.
        if (!bewaar(QString()))
            return false;
        break;
    }
    map = BepaalDatabaseMap(p.SoortApplicatie, s, p.mappen);
    return true;
}

bool OpstartenStappen(Programma& p, Diensten& d)
{
    MappenFout map = BepaalMappen(p.SoortApplicatie, *p.instellingen, p.mappen);
    if (map == MappenFout::InstellingenNietSchrijfbaar) {
        p.ui.message(MessageKind::Error,
                     OpstartBericht(OpstartTekst::InstellingenNietOpslaan, OpstartTaal(p)).arg(p.instellingen->path()));
        return false;
    }
    p.MakerServer = LeesUpdateServer(*p.instellingen);
    RuimBackupRestantenOp(p);
    for (;;) {
        if (map == MappenFout::DatabaseMapOntbreekt) {
            if (!VolgKeuze(p, d.DatabaseOnbereikbaar(Vraag(p, OpstartTekst::DatabaseMapOntbreekt, true)), map))
                return false;
            continue;
        }
        // The lock beside the database before the file is touched: another copy that works on it,
        // of this user or another, here or on another computer, is named.
        p.DBFile = DBFile(p.SoortApplicatie, p.mappen);
        LockHolder houder;
        // A database this user may only read is looked at without a lock: the lock file would be a write beside
        // it, and a copy that may write it would be kept from its work.
        if (QFileInfo::exists(p.DBFile) && !db::Database::isWritable(p.DBFile)) {
            // Seen as open all the same: the copy that writes it compacts it only when no other has it open.
            p.DatabaseSlot = std::make_unique<LockFile>(LockFile::besideFile(p.DBFile), p.DBFile);
            p.DatabaseSlot->watch();
        } else if (!NeemDatabaseSlot(p, p.DBFile, houder)) {
            const OpstartTekst reden = houder.known() ? OpstartTekst::DatabaseBezetDoor : OpstartTekst::DatabaseBezet;
            if (!VolgKeuze(p, d.DatabaseOnbereikbaar(Vraag(p, reden, false, houder)), map))
                return false;
            continue;
        }
        const DatabaseOpening opening = OpenDatabaseBestand(p, &d);
        // A database made just now is locked in the file as well, now that it is there; a copy that took it by another
        // name meanwhile keeps it.
        if (opening == DatabaseOpening::Geopend && p.DatabaseSlot && p.DatabaseSlot->isLocked()
            && p.DatabaseSlot->tryLock(LockHolder::self(QString::fromLatin1(ApplicatieTitel))) == LockFile::Result::HeldElsewhere) {
            p.db.close();
            p.DatabaseSlot.reset();
            if (!VolgKeuze(p, d.DatabaseOnbereikbaar(Vraag(p, OpstartTekst::DatabaseBezet, false)), map))
                return false;
            continue;
        }
        if (opening == DatabaseOpening::Geopend)
            break;
        if (opening == DatabaseOpening::Mislukt)
            return false;
        const OpstartTekst reden = opening == DatabaseOpening::InGebruik ? OpstartTekst::DatabaseInGebruik : OpstartTekst::GeenDatabase;
        if (!VolgKeuze(p, d.DatabaseOnbereikbaar(Vraag(p, reden, false)), map))
            return false;
    }
    if (!OpenDataBase(p, d))
        return false;
    // The language of this start, for the words of the next start's failures.
    p.instellingen->setValue(SettingsFile::Taal, QString::number(p.sel.HuidigeTaal));
    return true;
}

} // namespace

QString BezetTekst(const QString& bestand, const LockHolder& houder, int Taal)
{
    if (!houder.known())
        return OpstartBericht(OpstartTekst::DatabaseBezet, Taal).arg(bestand);
    return OpstartBericht(OpstartTekst::DatabaseBezetDoor, Taal).arg(bestand, houder.user, houder.host);
}

bool NeemDatabaseSlot(Programma& p, const QString& bestand, LockHolder& houder)
{
    const QString pad = LockFile::besideFile(bestand);
    if (p.DatabaseSlot && p.DatabaseSlot->isLocked() && p.DatabaseSlot->path() == pad)
        return true;
    p.DatabaseSlot.reset();
    auto slot = std::make_unique<LockFile>(pad, bestand);
    switch (slot->tryLock(LockHolder::self(QString::fromLatin1(ApplicatieTitel)))) {
    case LockFile::Result::Locked:
        p.DatabaseSlot = std::move(slot);
        return true;
    case LockFile::Result::HeldElsewhere:
        houder = slot->holder();
        return false;
    case LockFile::Result::Unavailable:
        // A folder nobody may write in: no copy can change the database there either.
        return true;
    }
    return true;
}

bool OpenDataBase(Programma& p, Diensten& d)
{
    const QString bestand = p.db.path();
    if (p.GereedBestand == bestand)
        p.GereedBestand.clear();
    bool gereed = false;
    try {
        gereed = OpenDataBaseStappen(p, d);
    } catch (const db::DbError& e) {
        p.ui.message(MessageKind::Error, DatabaseFoutMelding(p, e));
    }
    if (gereed)
        p.GereedBestand = bestand;
    return gereed;
}

bool Opstarten(Programma& p, Diensten& d, const QLocale& locale)
{
    ZetFormaatinstellingen(p, locale);
    if (!p.instellingen)
        p.instellingen = std::make_unique<SettingsFile>(SettingsFile::defaultPath(EditieNaam(p.SoortApplicatie)));
    try {
        return OpstartenStappen(p, d);
    } catch (const std::exception& e) {
        // Whatever went wrong, the user hears of it in words that need no database.
        p.ui.message(MessageKind::Error, OpstartBericht(OpstartTekst::StartMislukt, OpstartTaal(p)).arg(QString::fromUtf8(e.what())));
        return false;
    }
}

} // namespace club
