// The databases of earlier versions for the upgrade tests.
#include "oudedatabase.h"

#include "app/records/editie.h"
#include "database/schema.h"

#include <QMap>

namespace club::test {

namespace {
// Makes the text values in the table below QString variants, of the same type as text read through
// Qt, beside the plain integers.
QVariant Tekst(const char* s) { return QString::fromLatin1(s); }
} // namespace

// Lists, in rising order of upgrade step, the columns that steps 80 to 118 added: the step, the
// table, the column in the older program's spelling, and what an existing row is to hold in it.
// Waarde gives a fixed value, Kopie and Tegendeel name another column of the same table to take
// over or reverse, and Leeg gives no value. MaakOudeDatabase uses just the step and the names, to
// work out which columns a version did not have yet.
const std::vector<NieuweKolom>& NieuweKolommen()
{
    using B = Begin;
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // A source column has to exist by the time its step runs: AllePartijenVanDatumInHTML of step
    // 96 copies a column that step 95 added.
    static const std::vector<NieuweKolom> k{
        {80, "Groepgeg", "AantalLaatsteRondenMaxAfz", B::Waarde, 0},
        {80, "Groepgeg", "MaxAantalAfzLaatsteRonden", B::Waarde, 0},
        {80, "Afgelint", "AantalAfgezegdLaatsteCyclus", B::Waarde, 0},
        {80, "Afgelint", "AantalAfgezegdLaatsteRonden", B::Waarde, 0},
        {81, "Groepgeg", "LaatsteRondeNaarKNSB", B::Waarde, 0},
        {82, "Spelers", "Titel", B::Waarde, 0},
        {83, "Groepgeg", "RatingWaardeMaxRating", B::Waarde, 2},
        {83, "Groepgeg", "RatingWaardeBarriereFactor", B::Waarde, 4},
        {84, "Groepgeg", "RatingWaardeBarrierePunten", B::Waarde, 0},
        {84, "Groepgeg", "RemisePresentatie", B::Waarde, 0},
        {84, "LedenGrp", "RatingWaardeBarrierePunten", B::Waarde, 0},
        {85, "Groepgeg", "MaxAantalAfzPerCyclus", B::Waarde, 99},
        {86, "Spelers", "BeginJaar", B::Waarde, 2024}, // no member row: the current season
        {87, "Algemeen", "HTMLHeaderLetterGrootte", B::Kopie, {}, "LetterGrootteHTML"},
        {87, "Algemeen", "HTMLHeaderBackgrnd", B::Kopie, {}, "HTMLBackgrnd"},
        {87, "Algemeen", "HTMLHeaderKleurisLijstKleur", B::Waarde, 1},
        {87, "Algemeen", "HTMLBorder", B::Waarde, 1},
        {88, "Algemeen", "HTMLHeaderFontName", B::Waarde, Tekst("Verdana")},
        {88, "Algemeen", "HTMLHeaderFontStyle", B::Waarde, 0},
        {88, "Algemeen", "HTMLLijstFontName", B::Waarde, Tekst("Verdana")},
        {88, "Algemeen", "HTMLLijstFontStyle", B::Waarde, 0},
        {88, "Algemeen", "AlleenPartijenPrinten", B::Waarde, 0},
        {88, "Groepgeg", "CharSubgroepEerste", B::Waarde, Tekst("*")},
        {88, "Groepgeg", "CompetitiePerCyclus", B::Waarde, 0},
        {88, "BrdUitsl", "RatingTegenstander", B::Waarde, 0},
        {89, "Afgelint", "ToernooiPrestatieIntern", B::Waarde, 0},
        {89, "Afgelint", "ToernooiPrestatieExtern", B::Waarde, 0},
        {89, "Algemeen", "AlleenPartijenInHTML", B::Waarde, 0},
        {89, "Algemeen", "GeenKopInHTML", B::Waarde, 0},
        {90, "ClubTeam", "SorterenBordSpelers", B::Waarde, 0},
        {90, "Algemeen", "HTMLWebsiteBackgrnd", B::Waarde, Tekst("FFFFFF")},
        {90, "Algemeen", "HTMLEvenBackgrnd", B::Kopie, {}, "HTMLBackgrnd"},
        {91, "Rondedat", "RondeOmschrijving", B::Waarde, Tekst("")},
        {92, "Algemeen", "HTMLCharsetUTF8", B::Waarde, 0},
        {92, "Algemeen", "Scoretabelopwebsite", B::Waarde, 1},
        {92, "Algemeen", "Kruistabelopwebsite", B::Waarde, 1},
        {92, "Algemeen", "TekstVersieNL", B::Kopie, {}, "TekstVersie"},
        {92, "Algemeen", "TekstVersieEN", B::Kopie, {}, "TekstVersie"},
        {93, "Algemeen", "HTMLWebsiteHeaderFontColor", B::Waarde, Tekst("000000")},
        {93, "Algemeen", "HTMLWebsiteLijstFontColor", B::Waarde, Tekst("000000")},
        {94, "Groepgeg", "KnockoutCompetitie", B::Waarde, 0},
        {94, "Groepgeg", "AantalTePromoveren", B::Waarde, 2},
        {94, "Groepgeg", "RangNummerInclAfgevoerden", B::Waarde, 1},
        {94, "Groepgeg", "MinAantInclExternePartijen", B::Waarde, 0},
        {94, "Algemeen", "PrintLijstKopFontName", B::Waarde, Tekst("Arial")},
        {94, "Algemeen", "PrintLijstKopFontStyle", B::Waarde, 1},
        {94, "Algemeen", "PrintLijstFontName", B::Waarde, Tekst("Arial")},
        {94, "Algemeen", "PrintLijstFontStyle", B::Waarde, 0},
        {95, "Afgelint", "HoogsteBondsteam", B::Waarde, 0},
        {95, "Groepgeg", "MaxAantAfzVoorTeam", B::Waarde, 0},
        {95, "Groepgeg", "SorterenOpSubgroep", B::Waarde, 0},
        {95, "Algemeen", "AllePartijenVanDatumPrinten", B::Waarde, 0},
        {96, "Algemeen", "AllePartijenVanDatumInHTML", B::Kopie, {}, "AllePartijenVanDatumPrinten"},
        {97, "Groepgeg", "PuntenNietGespRonden", B::Kopie, {}, "PuntenRemise"},
        {97, "Algemeen", "LaatstGetoondeVersie", B::Waarde, ProgrammaTekstVersie},
        {98, "Algemeen", "Indelingopwebsite", B::Waarde, 0},
        {98, "Indeling", "Handmatig", B::Waarde, 0},
        {98, "Groepgeg", "AantPartijenTotVolgendeIndeling", B::Waarde, 0},
        {99, "Groepgeg", "SoortWP", B::Waarde, 0},
        {99, "Groepgeg", "WPBijNietgespeeld", B::Waarde, 0},
        {99, "Jaargeg", "IndexBetalingsAgenda", B::Waarde, 0},
        {100, "Betalingsagenda", "OorsprongVolgNr", B::Waarde, 0},
        {100, "Boeking", "DebCredRekening", B::Waarde, 0},
        {101, "Groepgeg", "Wisselkleur", B::Waarde, 1},
        {102, "Groepgeg", "WPvoorAfzeggen", B::Tegendeel, {}, "GeenWPvoorAfzeggen"},
        {102, "Groepgeg", "WPbijGeenUitslag", B::Waarde, 0},
        {102, "Groepgeg", "StartrondeKnockoutComp", B::Waarde, 1},
        {103, "Algemeen", "VoorlopigeIndelingopwebsite", B::Waarde, 0},
        {103, "Algemeen", "RuimteTussenCellen", B::Waarde, 0},
        {104, "Afgelint", "OnderlingResultaat", B::Waarde, 0},
        {104, "Groepgeg", "SchemaNr", B::Waarde, 1},
        {104, "Algemeen", "SoortIndelingOpPrintout", B::Waarde, 0},
        {105, "Algemeen", "AantalUitslagenRondenPerRegel", B::Waarde, 20},
        {105, "Groepgeg", "FactorBovenStartrating", B::Kopie, {}, "FactorAfgezegd"},
        {105, "Groepgeg", "StartratingAfzeggen", B::Waarde, 0},
        {105, "Groepgeg", "OnevenVorigSeizoenMeetellen", B::Waarde, 0},
        {105, "LedenGrp", "AantalOnevenVorigSeizoen", B::Waarde, 0},
        {106, "Jaargeg", "SorterenBondsPartijen", B::Waarde, 1},
        {106, "Jaargeg", "StandaardTeam", B::Waarde, 1},
        {106, "ClubTeam", "ClubTeamNummer", B::Waarde, 0},
        {106, "LijstItems", "DefAsciiLengte", B::Leeg},
        {107, "LedenGrp", "SpeeltInTeam", B::Waarde, 0},
        {107, "Leden", "Teamnummer", B::Leeg},
        {107, "Groepgeg", "PuntenAfzLaatsteRondeCyclus", B::Kopie, {}, "PuntenAfgezegd"},
        {108, "Dagboek", "IBAN", B::Kopie, {}, "Bankrekening"},
        {108, "LedenGrp", "BeginPuntenKeizer", B::Waarde, 0},
        {109, "BrdUitsl", "WedstrijdType", B::Waarde, 0},
        {109, "Algemeen", "BackupHistorisch", B::Waarde, 0},
        {110, "Groepgeg", "StartSorterenOpEindVorigSeizoen", B::Waarde, 1}, // the settings' StartSorterenOp is 1
        {110, "Groepgeg", "HoogsteWaardeAlkmaar", B::Kopie, {}, "HoogsteWaarde"},
        {111, "Groepgeg", "RemisePresentatieKeizer", B::Waarde, 1},
        {111, "LedenGrp", "MagNietOneven", B::Waarde, 0},
        {112, "Algemeen", "InclRedenAfwezig", B::Tegendeel, {}, "AlleenPartijenInHTML"},
        {113, "Groepgeg", "PercKeizerInclExt", B::Waarde, 0},
        {114, "Algemeen", "ToonWachtwoord", B::Waarde, 0},
        {115, "Groepgeg", "ExtraBarrierepunten", B::Waarde, 0},
        {115, "LedenGrp", "AantalExtraBarrierepunten", B::Waarde, 0},
        {116, "Groepgeg", "InterneplusExterneUislagenPerRonde", B::Waarde, 0},
        {116, "Groepgeg", "VorigeWaardePuntenMeetellen", B::Waarde, 0},
        {116, "Afgelint", "VorigeWaardePunten", B::Waarde, 0},
        {117, "Algemeen", "KruistabelMetBordpunten", B::Waarde, 0},
        {117, "Groepgeg", "BordpuntenInclOneven", B::Waarde, 0},
        {117, "Groepgeg", "AantalInternInclReglementair", B::Waarde, 0},
        {118, "Algemeen", "RanglijstPerRondeOpWebsite", B::Waarde, 0},
    };
    return k;
}

// Gives the step that created a whole table, or 0 for a table that no step here created. Since 0
// is never above a version number, those tables are part of every older database.
int MaaktTabel(const QString& tabel)
{
    // The keys must be in lower case, because the look-up lowers the name it is given.
    static const QMap<QString, int> stappen{{QStringLiteral("afwronden"), 77}, {QStringLiteral("cyclusgeg"), 88},
                                            {QStringLiteral("verbodenind"), 98}, {QStringLiteral("betalingsagenda"), 99},
                                            {QStringLiteral("competitieteams"), 107}};
    return stappen.value(tabel.toLower(), 0);
}

// Works backwards from today's schema: for each table it leaves out what steps after versie added,
// restores the older spellings, then puts back by hand the columns, sizes, types and indexes that
// later steps replaced. A database at version N has had the steps up to and including N, hence the
// tests on stap > versie and stap <= versie.
void MaakOudeDatabase(db::Database& db, int versie)
{
    // The tables and the settings row belong to one transaction, committed at the end, so a
    // half-built database is not committed as an older version.
    db::Transaction t(db);
    // Taken by value on purpose: the edits below must not reach the schema's own definitions.
    for (db::TableDef def : schema::Tables()) {
        // For version 98 this skips Betalingsagenda (99) and CompetitieTeams (107) but keeps
        // VerbodenInd (98). At version 99 Betalingsagenda appears complete, even with
        // OorsprongVolgNr, which the list places in step 100, because tables with a step of their
        // own lose no columns.
        const int gemaakt = MaaktTabel(def.name);
        if (gemaakt > versie)
            continue;
        // A table a step made comes as the schema has it; the others lose what later steps add.
        if (gemaakt == 0)
            for (const NieuweKolom& k : NieuweKolommen())
                if (k.stap > versie && def.name.compare(QLatin1String(k.tabel), Qt::CaseInsensitive) == 0)
                    std::erase_if(def.fields, [&](const db::FieldDef& f) {
                        // Letter case is ignored because the list has the older spelling, which
                        // may differ from the schema's. For version 90, BrdUitsl keeps
                        // RatingTegenstander (88) and loses WedstrijdType (109).
                        return f.name.compare(QLatin1String(k.kolom), Qt::CaseInsensitive) == 0;
                    });
        // A column a step up to this version added is spelt as that step of the older program spelt
        // it, which is not always the schema's spelling (LedenGrp.RatingWaardeBarrierePunten).
        for (const NieuweKolom& k : NieuweKolommen())
            if (k.stap <= versie && def.name.compare(QLatin1String(k.tabel), Qt::CaseInsensitive) == 0)
                for (db::FieldDef& f : def.fields)
                    if (f.name.compare(QLatin1String(k.kolom), Qt::CaseInsensitive) == 0)
                        f.name = QLatin1String(k.kolom);
        // The list above knows only added columns. What follows are the other differences, each
        // bounded by the step that ended it.
        const QString naam = def.name.toLower();
        // Present in versions 99 to 101 only. Step 102 brings WPvoorAfzeggen, which starts as the
        // opposite of this column, so the upgrade needs it as its source.
        if (naam == QLatin1String("groepgeg") && versie >= 99 && versie < 102)
            def.fields.push_back({QStringLiteral("GeenWPvoorAfzeggen"), db::FieldType::YesNo, 0});
        // The source from which step 108 fills IBAN; today's schema no longer has it.
        if (naam == QLatin1String("dagboek") && versie < 108)
            def.fields.push_back({QStringLiteral("Bankrekening"), db::FieldType::Text, 25});
        // Before step 113 a team name had room for 20 characters.
        if (naam == QLatin1String("teamgeg") && versie < 113)
            for (db::FieldDef& f : def.fields)
                if (f.name.compare(QLatin1String("Teamnaam"), Qt::CaseInsensitive) == 0)
                    f.size = 20;
        // Today's schema has a Long here, as step 115 leaves it.
        if (naam == QLatin1String("clubgeg") && versie < 115)
            for (db::FieldDef& f : def.fields)
                if (f.name.compare(QLatin1String("Bondsnummer"), Qt::CaseInsensitive) == 0)
                    f.type = db::FieldType::Short;
        // Replaces the whole list of indexes. The older key has no WedstrijdType, so two results
        // of one member in the same group and round clash here although today's schema accepts
        // them; a club copied into such a version must not contain such pairs.
        if (naam == QLatin1String("rnduitsl") && versie < 116)
            def.indexes = {{QStringLiteral("Primary"), {QStringLiteral("Lidnummer"), QStringLiteral("Groep"), QStringLiteral("Ronde")}, true, false},
                           {QStringLiteral("TegenstanderIndex"), {QStringLiteral("LidnummerTegenstander")}, false, false}};
        db.createTable(def);
    }
    // The one settings row, which marks the version. The number is bound as text because
    // DataBaseVersie is a text field. StartSorterenOp is set to 1 because the value listed for
    // StartSorterenOpEindVorigSeizoen in step 110 rests on it.
    db.exec(QStringLiteral("INSERT INTO Algemeen (DataBaseVersie, StartSorterenOp) VALUES (:v, 1)"),
            {{QStringLiteral("v"), QString::number(versie)}});
    t.commit();
}

// Compares two databases by structure and returns one line per difference, so an empty list means
// they agree. Column types and sizes count, and so do the fields and uniqueness of indexes. Column
// order, letter case, rows and an index's descending flag are not compared.
QStringList Verschillen(db::Database& a, db::Database& b)
{
    // Flattens a database into a map from name to description, with keys such as "boeking",
    // "boeking.jaar" and "boeking index primary". The kinds of key cannot collide, because a dot
    // or the word index sets them apart.
    auto beschrijving = [](db::Database& db) {
        QMap<QString, QString> m;
        for (const QString& tabel : db.tables()) {
            const db::TableDef def = db.describe(tabel);
            const QString t = tabel.toLower();
            // An entry for the table itself, so that its absence is reported as well as that of
            // its columns and indexes.
            m.insert(t, QStringLiteral("table"));
            for (const db::FieldDef& f : def.fields)
                m.insert(t + QLatin1Char('.') + f.name.toLower(),
                         QStringLiteral("%1(%2)").arg(QLatin1String(db::fieldTypeName(f.type))).arg(f.size));
            for (const db::IndexDef& i : def.indexes)
                m.insert(t + QStringLiteral(" index ") + i.name.toLower(),
                         i.fields.join(QLatin1Char(';')).toLower() + (i.unique ? QStringLiteral(" unique") : QString()));
        }
        return m;
    };
    const QMap<QString, QString> x = beschrijving(a), y = beschrijving(b);
    QStringList v;
    // Finds what a has and b lacks or describes otherwise. For an absent key value() gives an
    // empty text, which differs from every description, and the line then shows "-" on b's side.
    for (auto it = x.begin(); it != x.end(); ++it)
        if (y.value(it.key()) != it.value())
            v << QStringLiteral("%1: %2 / %3").arg(it.key(), it.value(), y.value(it.key(), QStringLiteral("-")));
    // Reports only what b has alone; a key in both with different descriptions was already listed
    // by the first loop.
    for (auto it = y.begin(); it != y.end(); ++it)
        if (!x.contains(it.key()))
            v << QStringLiteral("%1: - / %2").arg(it.key(), it.value());
    return v;
}

// Copies every row of the database at `clubPad` (of today's schema) into the database of an older version,
// the columns both have: the club as that version held it. The general settings row stays the older version's.
void KopieerNaarOudeDatabase(db::Database& oud, const QString& clubPad)
{
    // Attaching puts both files on one connection, so the rows can go across by INSERT from SELECT
    // inside SQLite. The path is bound as a parameter and needs no quoting.
    oud.exec(QStringLiteral("ATTACH DATABASE :pad AS club"), {{QStringLiteral("pad"), clubPad}});
    for (const QString& tabel : oud.tables()) {
        // Null for a table that today's schema does not know; it has no source to copy from and is
        // passed over.
        const db::TableDef* nieuw = schema::Table(tabel);
        if (!nieuw || tabel.compare(QLatin1String("Algemeen"), Qt::CaseInsensitive) == 0)
            continue;
        QStringList kolommen;
        // Starts from the older table's columns and keeps those the schema still has.
        // GeenWPvoorAfzeggen and Bankrekening drop out this way and are left unset in the copied
        // rows.
        for (const db::FieldDef& f : oud.describe(tabel).fields)
            if (nieuw->field(f.name))
                kolommen << f.name;
        const QString lijst = kolommen.join(QLatin1Char(','));
        // The same explicit list serves both sides, since the tables differ in number and order of
        // columns and SELECT * would put values in the wrong place. The prefixes main and club are
        // needed because both databases have a table of this name.
        oud.exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM club.%3").arg(tabel, lijst, nieuw->name));
    }
    // Frees the name club, so that the same connection can attach another file under it.
    oud.exec(QStringLiteral("DETACH DATABASE club"));
}

} // namespace club::test
