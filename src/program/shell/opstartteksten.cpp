// The start-up's own words, in Dutch and English.
#include "opstartteksten.h"

#include "platform/db/database.h"

namespace club {

namespace {

// Keeps the start-up and database messages, button labels included, compiled into the program, so
// that they can be shown when no database can be read. A row pairs one OpstartTekst with its Dutch
// and English literal, and OpstartBericht picks one of the two by language. AlleenLezenGeweigerd
// joins two such texts into one refusal, and ZetDatabaseWoorden hands three of them to p.db in the
// language that OpstartTaal finds. No state is kept here: a lookup builds a new QString, in which
// %1, %2 and %3 stay until they are filled with arg. Both literals of a row must therefore carry
// the same markers, since they are filled alike whichever language was picked.
struct Tekst {
    OpstartTekst soort;
    const char* nl;
    const char* en;
};

// UTF-8; one line per text, both languages side by side.
constexpr Tekst Teksten[] = {
    {OpstartTekst::InstellingenNietOpslaan,
     "Programma kan zijn instellingen niet opslaan in %1.",
     "The program cannot store its settings in %1."},
    {OpstartTekst::DatabaseNietAanmaken,
     "Programma kan database niet aanmaken.\n\n%1\n%2",
     "The program cannot create its database.\n\n%1\n%2"},
    {OpstartTekst::DatabaseNietOpenen,
     "Programma kan database niet openen.\n\n%1\n%2",
     "The program cannot open its database.\n\n%1\n%2"},
    {OpstartTekst::DatabaseMapOntbreekt,
     "De databasemap %1 is niet beschikbaar. Misschien is de USB-stick of de netwerkmap niet aangesloten.\n\n"
     "Sluit de map aan en kies Opnieuw, kies de map waar de database nu staat, of begin een nieuwe, lege "
     "database in %2.",
     "The database folder %1 is not available. Perhaps the USB stick or the network folder is not connected.\n\n"
     "Connect it and choose Retry, choose the folder where the database is now, or start a new, empty "
     "database in %2."},
    {OpstartTekst::GeenDatabase,
     "Het bestand %1 is geen database van %2, of het is beschadigd. Het programma laat het bestand zoals "
     "het is.\n\nVerplaats of hernoem het bestand en kies Opnieuw om een nieuwe database te beginnen, of "
     "kies de map waar de database staat.",
     "The file %1 is not a database of %2, or it is damaged. The program leaves the file as it is.\n\n"
     "Move or rename the file and choose Retry to start a new database, or choose the folder where the "
     "database is."},
    {OpstartTekst::DatabaseInGebruik,
     "De database %1 is in gebruik bij een ander programma, dat hem vergrendeld houdt.\n\n"
     "Sluit dat programma en kies Opnieuw, of kies een andere map met de database.",
     "The database %1 is in use by another program, which keeps it locked.\n\n"
     "Close that program and choose Retry, or choose another folder that holds the database."},
    {OpstartTekst::AlleenLezenBestand,
     "Het databasebestand %1 is alleen-lezen. U kunt de gegevens bekijken, maar geen wijziging kan worden "
     "opgeslagen. %2 Geef uw gebruiker het recht om het bestand te schrijven om er weer mee te werken.",
     "The database file %1 is read-only. You can look at the data, but no change can be saved. %2 Give your "
     "user the right to write the file to work with it again."},
    {OpstartTekst::AlleenLezenMap,
     "De databasemap %1 is alleen-lezen. U kunt de gegevens bekijken, maar geen wijziging kan worden "
     "opgeslagen: de database maakt bij elke wijziging een werkbestand in zijn map. %2 Geef uw gebruiker het "
     "recht om in de map te schrijven om er weer mee te werken.",
     "The database folder %1 is read-only. You can look at the data, but no change can be saved: the "
     "database makes a working file in its folder for every change. %2 Give your user the right to write in "
     "the folder to work with it again."},
    {OpstartTekst::AlleenLezenWerking,
     "Het programma schrijft niets in de database: het toont de standen zoals ze het laatst zijn berekend, "
     "toont het laatst opgeslagen seizoen als het huidige nog niet is aangemaakt, en maakt bij het afsluiten "
     "geen reservekopie.",
     "The program writes nothing into the database: it shows the standings as they were last calculated, "
     "shows the last season stored when the current one has not been made yet, and makes no backup copy at "
     "the end."},
    {OpstartTekst::AlleenLezenOpslag,
     "De database %1 kan alleen worden gelezen (het bestand of zijn map is alleen-lezen): de wijziging is niet "
     "opgeslagen.",
     "The database %1 can only be read (the file or its folder is read-only): the change has not been saved."},
    {OpstartTekst::SchijfVol,
     "De schijf met de database %1 is vol. Maak ruimte vrij op de schijf en probeer het opnieuw.",
     "The disk that holds the database %1 is full. Free some room on the disk and try again."},
    {OpstartTekst::BezetBijSchrijven,
     "De database %1 is in gebruik bij een ander programma, dat hem vergrendeld houdt. Sluit dat programma en "
     "probeer het opnieuw.",
     "The database %1 is in use by another program, which keeps it locked. Close that program and try again."},
    {OpstartTekst::AlleenLezenLeeg,
     "Het bestand %1 is leeg en kan alleen worden gelezen (het bestand of zijn map is alleen-lezen): het programma "
     "zou er eerst een nieuwe database in moeten maken.",
     "The file %1 is empty and can only be read (the file or its folder is read-only): the program would first "
     "have to make a new database in it."},
    {OpstartTekst::AlleenLezenNietIngericht,
     "De database %1 kan alleen worden gelezen (het bestand of zijn map is alleen-lezen) en heeft nog geen "
     "algemene instellingen: het programma zou ze eerst moeten schrijven.",
     "The database %1 can only be read (the file or its folder is read-only) and has no general settings yet: "
     "the program would first have to write them."},
    {OpstartTekst::AlleenLezenBijwerken,
     "De database %1 kan alleen worden gelezen (het bestand of zijn map is alleen-lezen) en komt van een eerdere "
     "versie van het programma: zijn tabellen moeten eerst één keer worden bijgewerkt voor deze versie.",
     "The database %1 can only be read (the file or its folder is read-only) and comes from an earlier version "
     "of the program: its tables must first be brought up to date for this version, once."},
    {OpstartTekst::AlleenLezenTeksten,
     "De database %1 kan alleen worden gelezen (het bestand of zijn map is alleen-lezen) en zijn teksten en "
     "lijstindelingen moeten eerst één keer worden geïmporteerd voor deze versie van het programma.",
     "The database %1 can only be read (the file or its folder is read-only) and its texts and list layouts must "
     "first be imported for this version of the program, once."},
    {OpstartTekst::AlleenLezenGeenSeizoen,
     "De database %1 kan alleen worden gelezen (het bestand of zijn map is alleen-lezen) en bevat geen seizoen "
     "dat het programma kan tonen: het zou er eerst een moeten aanmaken.",
     "The database %1 can only be read (the file or its folder is read-only) and holds no season the program "
     "can show: it would first have to make one."},
    {OpstartTekst::AlleenLezenNietsVeranderd,
     "Dat kan niet in een bestand dat alleen gelezen mag worden. Het programma heeft niets veranderd en stopt. "
     "Geef uw gebruiker het recht om het bestand en zijn map te schrijven en start het programma opnieuw; "
     "daarna kan de database ook alleen-lezen worden bekeken.",
     "That cannot be done in a file that may only be read. The program has changed nothing and stops. Give your "
     "user the right to write the file and its folder, and start the program again; after that the database can "
     "be looked at read-only as well."},
    {OpstartTekst::NietBijTeWerken,
     "De database %1 kan niet worden bijgewerkt, omdat het bestand of zijn map alleen-lezen is. Geef uw "
     "gebruiker schrijfrechten en start het programma opnieuw.",
     "The database %1 cannot be updated because the file or its folder is read-only. Give your user the "
     "right to write and start the program again."},
    {OpstartTekst::VergrendeldBijStart,
     "De database %1 is in gebruik bij een ander programma, dat hem vergrendeld houdt. Sluit dat programma "
     "en start het programma opnieuw.",
     "The database %1 is in use by another program, which keeps it locked. Close that program and start "
     "the program again."},
    {OpstartTekst::DatabaseFout,
     "De database kan niet worden gelezen of bijgewerkt.\n%1",
     "The database can be neither read nor updated.\n%1"},
    {OpstartTekst::StartMislukt,
     "Het programma kan niet starten.\n%1",
     "The program cannot start.\n%1"},
    {OpstartTekst::DatabaseOnvolledig,
     "Het bestand %1 is beschadigd: er ontbreekt wat het programma leest.\n\n%2\n\nHet programma laat het "
     "bestand zoals het is. Zet een reservekopie terug, of kies in de instellingen een andere database, en "
     "start het programma opnieuw.",
     "The file %1 is damaged: it lacks what the program reads.\n\n%2\n\nThe program leaves the file as "
     "it is. Restore a backup copy, or choose another database in the settings, and start the program again."},
    {OpstartTekst::OntbrekendeTabellen, "Ontbrekende tabellen: %1", "Missing tables: %1"},
    {OpstartTekst::OntbrekendeVelden, "Ontbrekende velden: %1", "Missing fields: %1"},
    {OpstartTekst::DatabaseBezetDoor,
     "De database %1 is in gebruik bij %2 op computer %3. Twee exemplaren van het programma op één database "
     "zouden elkaars werk overschrijven.",
     "The database %1 is in use by %2 on computer %3. Two copies of the program on one database would "
     "overwrite each other's work."},
    {OpstartTekst::DatabaseBezet,
     "De database %1 is in gebruik bij een ander exemplaar van het programma. Twee exemplaren van het "
     "programma op één database zouden elkaars werk overschrijven.",
     "The database %1 is in use by another copy of the program. Two copies of the program on one database "
     "would overwrite each other's work."},
    {OpstartTekst::BezetKeuze,
     "Sluit het programma daar en kies Opnieuw, of kies een andere map met de database.",
     "Close the program there and choose Retry, or choose another folder that holds the database."},
    {OpstartTekst::OnverwachteFout,
     "De opdracht is onderbroken door een onverwachte fout.\n%1",
     "The action was stopped by an unexpected failure.\n%1"},
    {OpstartTekst::KnopOpnieuw, "Opnieuw", "Retry"},
    {OpstartTekst::KnopAndereMap, "Andere map...", "Other folder..."},
    {OpstartTekst::KnopNieuweDatabase, "Nieuwe database", "New database"},
    {OpstartTekst::KnopStoppen, "Stoppen", "Quit"},
    {OpstartTekst::KiesDatabaseMap, "Kies de map met de database", "Choose the folder that holds the database"},
    {OpstartTekst::ConversieMislukt,
     "De oude database in %1 kan niet worden overgenomen: %2\nDe nieuwe database blijft leeg; de oude bestanden "
     "blijven zoals ze waren.",
     "The old database in %1 cannot be taken over: %2\nThe new database stays empty; the old files stay as "
     "they were."},
    {OpstartTekst::IndexenVernieuwd,
     "De database is bijgewerkt: de indexen zijn opnieuw gemaakt, zodat het programma de gegevens van een seizoen "
     "sneller vindt. Er is geen gegeven veranderd.",
     "The database has been brought up to date: its indexes were made again, so that the program finds the data of "
     "a season faster. No data was changed."},
};

} // namespace

// Returns the text with its markers unfilled; the caller fills them in the order of their numbers.
// Taal is only compared with TaalEngels, so any other value, a language not yet set included,
// gives Dutch rather than nothing. With a text of two markers, such as DatabaseMapOntbreekt,
// chained calls arg(a).arg(b) would put b into a folder name that itself contains "%2"; arg(a, b)
// replaces both in one pass and leaves such a name whole.
QString OpstartBericht(OpstartTekst soort, int Taal)
{
    // A linear search by soort, so the rows need not follow the order of the enum and a row may be
    // put in anywhere. The first match wins: a second row for the same soort would never be shown.
    // The literals are decoded as UTF-8 because the Dutch texts hold letters outside ASCII: "één",
    // read as Latin-1, would come out as "Ã©Ã©n".
    for (const Tekst& t : Teksten)
        if (t.soort == soort)
            return QString::fromUtf8(Taal == TaalEngels ? t.en : t.nl);
    // Reached when soort has no row in the table. The compiler does not compare the table with the
    // enum, so a new OpstartTekst value without a row compiles and then yields this null string,
    // which a message window would show as blank. Add the value and its row together.
    return QString();
}

// Builds the refusal for a database that may only be read: first what the program would have to do
// with bestand, then that this cannot be done and that nothing was changed. It fits reasons whose
// only marker is %1 and which end by naming the needed write, because the second text opens with
// "That cannot be done" and refers back to it. With AlleenLezenLeeg in English the result runs
// "... would first have to make a new database in it. That cannot be done in a file that may only
// be read. ..."
QString AlleenLezenGeweigerd(OpstartTekst reden, const QString& bestand, int Taal)
{
    // The file name goes into the first text before the second is joined on; the second has no
    // marker of its own. A single arg call does not look again at what it inserted, so a "%1"
    // within the file name stays as it is. The space is needed because the texts of the table end
    // at their full stop.
    return OpstartBericht(reden, Taal).arg(bestand) + QLatin1Char(' ') + OpstartBericht(OpstartTekst::AlleenLezenNietsVeranderd, Taal);
}

// Gives the database layer its wording for three kinds of failed write. The texts are picked here,
// in the language of this moment, so after a change of language this must be called again or the
// old language stays in use.
void ZetDatabaseWoorden(Programma& p)
{
    // Looked up once, so that the three messages are sure to be in the same language.
    const int taal = OpstartTaal(p);
    // This text and the two below are passed on with %1 still in them: no file name is filled in
    // here, and the marker must survive in any rewording.
    p.db.setMessage(db::ErrorKind::ReadOnly, OpstartBericht(OpstartTekst::AlleenLezenOpslag, taal));
    // SchijfVol asks the user to free room and try again, which suits a program that is already
    // running and can repeat the action.
    p.db.setMessage(db::ErrorKind::Full, OpstartBericht(OpstartTekst::SchijfVol, taal));
    // BezetBijSchrijven is used here and not VergrendeldBijStart, which tells of the same lock but
    // asks the user to start the program again.
    p.db.setMessage(db::ErrorKind::Busy, OpstartBericht(OpstartTekst::BezetBijSchrijven, taal));
}

// Finds the language in three steps: the one now set in p.sel, else the one in the settings file,
// else Dutch. The result is therefore TaalNederlands or TaalEngels whatever the state of p, and it
// can be asked for before the settings or the database have been read.
int OpstartTaal(const Programma& p)
{
    // Only the two known languages are accepted; any other value counts as not yet set and falls
    // through to the settings file. The language in use goes before the stored one, so messages
    // follow it even when the settings file says otherwise.
    if (p.sel.HuidigeTaal == TaalNederlands || p.sel.HuidigeTaal == TaalEngels)
        return p.sel.HuidigeTaal;
    // The pointer is tested first, because p may have no settings yet and the value would then be
    // read through null. The stored value is compared as text after trimming: " 2 " gives English,
    // while "02", "2.0" or an empty value does not.
    if (p.instellingen && p.instellingen->value(SettingsFile::Taal).trimmed() == QLatin1String("2"))
        return TaalEngels;
    // A missing, empty or unreadable setting ends here as well, without a report, so that a
    // message about another failure can still be shown.
    return TaalNederlands;
}

} // namespace club
