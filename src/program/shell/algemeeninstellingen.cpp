// The general settings dialog without its widgets: filling, checking and saving.
#include "algemeeninstellingen.h"

#include "federation/poorten.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/spelers.h"
#include "app/records/competitiecodes.h"

#include "databasebestand.h"
#include "database/paradox/conversie.h"
#include "app/state/hoofdvenster.h"
#include "opstart.h"
#include "opstartteksten.h"
#include "seasons/seizoen.h"
#include "program/shell/seizoenstart.h"
#include "versiecontrole.h"

#include "app/records/algemeen.h"
#include "app/records/recordtabellen.h"
#include "app/texts/bestandfout.h"
#include "members/tabellen/nummering.h"
#include "finance/invarianten/invarianten.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "members/vervangleden.h"
#include "platform/folders.h"
#include "platform/format.h"
#include "platform/utils.h"
#include "seasons/kopieerjaar.h"
#include "seasons/poorten.h"
#include "seasons/seizoenbeheer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace club {

namespace {

using Veld = Field<TAlgemeen>;

// The dialog's messages and status texts (tekst::Algemeen); a field's description names its own.
namespace algemeentekst = tekst::Algemeen;

// Whether the books of every season keep each of their rules as they stand.
bool BoekenHoudenRegels(db::Database& db)
{
    const invariant::Regels regels = invariant::BoekenRegels();
    for (const int jaar : Seizoenen(db))
        if (!invariant::Schendingen(db, regels, jaar).empty())
            return false;
    return true;
}

constexpr int KortMax = std::numeric_limits<qint16>::max();

int AantalCompetities(const Programma& p)
{
    return qBound(0, p.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen);
}

// The check of every value and, once all passed, the changes in one go.
class Opslag {
public:
    Opslag(Programma& p, Diensten& d, const AlgemeenInvoer& in)
        : p(p), d(d), in(in), oud(p.AlgemeneGegevens), nieuw(p.AlgemeneGegevens), comps(p.Competitiegegevens),
          mappen(p.mappen)
    {
    }

    AlgemeenOpslag Voer()
    {
        const bool goed = [this] {
            const BusyCursor bezig(p.ui);
            return Controleer() && Pas();
        }();
        if (goed)
            r.Sluiten = true;
        else if (weigering)
            p.ui.message(MessageKind::Warning, *weigering);
        return r;
    }

private:
    Programma& p;
    Diensten& d;
    const AlgemeenInvoer& in;
    const TAlgemeen oud;
    TAlgemeen nieuw;
    TCompetitiegeg comps;
    Mappen mappen;
    AlgemeenOpslag r;

    bool gewijzigd = false;           // the record is written
    std::vector<int> compSchrijven;   // competitions whose record is written
    bool spelersHernummeren = false;  // provisional persons get real numbers
    bool ledenHernummeren = false;    // provisional members get real numbers
    bool competitiesSorteren = false; // members were renumbered: recalculate every competition
    std::optional<QString> voorplaat; // the picture setting was taken
    struct Instelling {
        AlgemeenMap map;
        QLatin1String naam; // the value in the settings file
        QString waarde;
    };
    std::vector<Instelling> instellingen; // settings file values to write, in the order of the checks
    QStringList aanmaken;                 // folders the user agreed to create

    enum class Seizoen { Blijft, Laden, Verplaatsen, Nieuw };
    std::optional<QString> weigering; // what the refusal tells, once the save has stopped
    Seizoen seizoen = Seizoen::Blijft;
    int doelJaar = 0;
    bool terug = false; // today's season moved back: SeizoenTerugVerplaatst before the move

    static AlgemeenDoel Bij(const Veld& f) { return AlgemeenDoel{&f, std::nullopt, false}; }
    static AlgemeenDoel Bij(AlgemeenMap m) { return AlgemeenDoel{nullptr, m, false}; }

    // A refusal stops the save: its message (`tekst` where it has a value filled in) is told by Voer,
    // after the checks, with the control of `doel` to be focused.
    bool Weiger(tekst::Bericht bericht, const AlgemeenDoel& doel, const QString& tekst = QString())
    {
        weigering = tekst.isEmpty() ? p.Bericht(bericht) : tekst;
        r.Bericht = bericht;
        r.Doel = doel;
        return false;
    }
    // A question answered No refuses the save (none: a choice cancelled); nothing more is shown.
    bool Nee(std::optional<tekst::Bericht> vraag, const AlgemeenDoel& doel)
    {
        r.Bericht = vraag;
        r.Doel = doel;
        return false;
    }

    void Zet(const Veld& f, const QVariant& waarde)
    {
        f.assign(nieuw, waarde, f);
        gewijzigd = true;
    }

    bool Controleer()
    {
        return Velden() && Backupmap() && OverigeMappen() && Instellingenbestand() && SeizoenKeuze()
            && MappenAanmaken();
    }

    // Every field in the order of the description, a chosen font right after its size.
    bool Velden()
    {
        for (const Veld& f : fieldsOf<TAlgemeen>().fields) {
            if (!Neem(f))
                return false;
            if (const Lettertype* l = LettertypeVan(f))
                NeemLettertype(*l);
        }
        return true;
    }

    bool Neem(const Veld& f)
    {
        if (&f == &fieldOf<&TAlgemeen::Ledenregistratie>())
            return Leden(f);
        if (&f == &fieldOf<&TAlgemeen::Internecompetitie>())
            return InterneCompetitie(f);
        if (&f == &fieldOf<&TAlgemeen::Taal>())
            return Taal(f);
        if (&f == &fieldOf<&TAlgemeen::HTMLWebsiteBackgrnd>())
            return WebsiteAchtergrond(f);
        switch (f.kind) {
        case FieldKind::YesNo: Vink(f, in.Vink(f)); return true;
        case FieldKind::Number: return Getal(f);
        case FieldKind::Colour: return Kleur(f);
        case FieldKind::Text: return Tekst(f);
        case FieldKind::File: return Bestand(f);
        case FieldKind::Lines: return Regels(f);
        case FieldKind::Choice:
        case FieldKind::Decimal:
        case FieldKind::Money:
        case FieldKind::Date: return true; // the dialog edits no other field of these kinds
        }
        return true;
    }

    void Vink(const Veld& f, bool waarde)
    {
        if (f.value(nieuw, f).toBool() != waarde)
            Zet(f, waarde);
    }

    // The number rule. Out of range: refused with the field's message, the stored value goes back
    // into the box. Valid and in range: taken. A text that is no valid number but whose leading
    // digits lie in range is ignored, as the stored value stays. A field without a range of its
    // own is held against what its column can store, and only when its text is valid; so is the
    // cell spacing, which also keeps what was typed.
    bool Getal(const Veld& f)
    {
        const InvoerTekst& box = in.Tekst(f);
        if (!box.gewijzigd)
            return true;
        const bool celruimte = &f == &fieldOf<&TAlgemeen::RuimteTussenCellen>();
        const Getalbereik bereik = Bereik(f);
        qint64 waarde = 0;
        switch (BeoordeelGetal(box.tekst, bereik, waarde, celruimte || !f.ranged)) {
        case Getaloordeel::Buiten: {
            if (!celruimte)
                r.Herstel = QString::number(f.value(nieuw, f).toLongLong());
            if (f.message)
                return Weiger(*f.message, Bij(f));
            QString tekst = p.Bericht(algemeentekst::GetalPastNiet);
            if (tekst.contains(QLatin1String("%2")))
                tekst = tekst.arg(bereik.min).arg(bereik.max);
            return Weiger(algemeentekst::GetalPastNiet, Bij(f), tekst);
        }
        case Getaloordeel::Genegeerd:
            return true;
        case Getaloordeel::Genomen:
            Zet(f, waarde);
            return true;
        }
        return true;
    }

    bool Kleur(const Veld& f)
    {
        const InvoerTekst& box = in.Tekst(f);
        if (!box.gewijzigd)
            return true;
        if (!IsKleurCode(box.tekst))
            return Weiger(algemeentekst::KleurOngeldig, Bij(f));
        Zet(f, box.tekst);
        return true;
    }

    bool PastInKolom(const Veld& f, const QString& tekst)
    {
        if (f.length > 0 && tekst.size() > f.length)
            return Weiger(algemeentekst::TekstTeLang, Bij(f), MetWaarde(p.Bericht(algemeentekst::TekstTeLang), QString::number(f.length)));
        return true;
    }

    bool Tekst(const Veld& f)
    {
        const InvoerTekst& box = in.Tekst(f);
        if (!box.gewijzigd)
            return true;
        if (!PastInKolom(f, box.tekst))
            return false;
        Zet(f, box.tekst);
        return true;
    }

    // A file name is taken without the blanks around it; a cut name would name another file.
    bool Bestand(const Veld& f)
    {
        const InvoerTekst& box = in.Tekst(f);
        if (!box.gewijzigd)
            return true;
        const QString naam = box.tekst.trimmed();
        if (!PastInKolom(f, naam))
            return false;
        Zet(f, naam);
        if (&f == &fieldOf<&TAlgemeen::Voorplaat>())
            voorplaat = naam;
        return true;
    }

    bool Regels(const Veld& f)
    {
        const InvoerTekst& box = in.Tekst(f);
        if (box.gewijzigd) {
            QString tekst = box.tekst;
            tekst.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            Zet(f, tekst.split(QLatin1Char('\n')));
        }
        return true;
    }

    void NeemLettertype(const Lettertype& l)
    {
        const auto gekozen = in.Lettertypen.find(&l.grootte);
        if (gekozen == in.Lettertypen.end())
            return;
        const LettertypeKeuze& k = gekozen->second;
        Zet(l.naam, k.naam.trimmed());
        Zet(l.stijl, k.stijl & 15);
        if (l.kleur && IsKleurCode(k.kleur))
            Zet(*l.kleur, k.kleur.toUpper());
    }

    bool Leden(const Veld& f)
    {
        if (!in.Vink(f)) {
            Vink(f, false);
            return true;
        }
        if (oud.Ledenregistratie)
            return true;
        const int voorlopig = TelVoorlopigeLeden(p.db);
        if (voorlopig > 0) {
            // Club members are numbered 1..10000; the numbers above belong to tournament players
            // and teams.
            const int hoogste = HoogsteUitgegevenClubLidnummer(p.db);
            if (voorlopig > HoogsteClubLidnummer - hoogste) {
                r.VinkUit = true;
                return Weiger(algemeentekst::GeenVrijeLidnummers, Bij(f));
            }
            if (p.ui.question(MessageKind::Warning, p.Bericht(algemeentekst::VraagLedenDefinitief), Buttons::YesNo) != Answer::Yes) {
                r.VinkUit = true;
                return Weiger(algemeentekst::RegistratieBlijftUit, Bij(f));
            }
            ledenHernummeren = true;
        }
        const int personen = TelVoorlopigePersonen(p.db);
        if (personen > 0) {
            const int hoogste = HoogstePersoonsnummer(p.db);
            if (personen > KortMax - std::max(hoogste, 0)) {
                r.VinkUit = true;
                return Weiger(algemeentekst::GeenVrijeSpelernummers, Bij(f));
            }
            spelersHernummeren = true;
        }
        Vink(f, true);
        return true;
    }

    bool InterneCompetitie(const Veld& f)
    {
        const int n = AantalCompetities(p);
        auto zet = [this](int k, bool waarde) {
            if (comps.Gegevens[k].VerantwoordelijkVoorGroep != waarde) {
                comps.Gegevens[k].VerantwoordelijkVoorGroep = waarde;
                compSchrijven.push_back(k);
            }
        };
        if (!in.Vink(f)) {
            Vink(f, false);
            for (int k = 1; k <= n; ++k)
                zet(k, false);
            return true;
        }
        int aantal = 0;
        if (n == 1) {
            // The list is hidden: the one competition is the club's.
            zet(1, true);
            aantal = 1;
        } else {
            for (int k = 1; k <= n; ++k) {
                const bool aan = k - 1 < int(in.VerantwoordelijkVoorGroep.size()) && in.VerantwoordelijkVoorGroep[k - 1];
                zet(k, aan);
                aantal += aan ? 1 : 0;
            }
        }
        if (aantal == 0)
            return Weiger(algemeentekst::GeenVerantwoordelijkheid, n > 1 ? AlgemeenDoel{nullptr, std::nullopt, true} : Bij(f));
        Vink(f, true);
        return true;
    }

    bool Taal(const Veld& f)
    {
        const int taal = in.Keuze(f);
        if (taal == oud.Taal)
            return true;
        if (!Bereik(f).bevat(taal)) {
            // Told in the stored language: the combo may have made another one current.
            const int vorige = oud.Taal == TaalNederlands || oud.Taal == TaalEngels ? oud.Taal : p.sel.HuidigeTaal;
            return Weiger(*f.message, Bij(f), p.teksten.LeesMessageBoxTekst(vorige, *f.message));
        }
        Zet(f, taal);
        return true;
    }

    // A colour the website's background may not share with its fonts unless the user wants it.
    bool WebsiteAchtergrond(const Veld& f)
    {
        const InvoerTekst& box = in.Tekst(f);
        if (!box.gewijzigd)
            return true;
        if (!IsKleurCode(box.tekst))
            return Weiger(algemeentekst::KleurOngeldig, Bij(f));
        // The website's font colours as the save leaves them: a font chosen now counts.
        auto letterkleur = [this](const Veld& grootte, const QString& opgeslagen) {
            const auto gekozen = in.Lettertypen.find(&grootte);
            return gekozen != in.Lettertypen.end() ? gekozen->second.kleur : opgeslagen;
        };
        const QString kop = letterkleur(fieldOf<&TAlgemeen::HTMLHeaderLetterGrootte>(), oud.HTMLWebsiteHeaderFontColor);
        const QString lijst = letterkleur(fieldOf<&TAlgemeen::LetterGrootteHTML>(), oud.HTMLWebsiteLijstFontColor);
        if (box.tekst.compare(kop, Qt::CaseInsensitive) == 0
            && p.ui.question(MessageKind::Warning, p.Bericht(algemeentekst::VraagAchtergrondAlsKopletter), Buttons::YesNo) != Answer::Yes)
            return Nee(algemeentekst::VraagAchtergrondAlsKopletter, Bij(f));
        if (box.tekst.compare(lijst, Qt::CaseInsensitive) == 0
            && p.ui.question(MessageKind::Warning, p.Bericht(algemeentekst::VraagAchtergrondAlsLijstletter), Buttons::YesNo) != Answer::Yes)
            return Nee(algemeentekst::VraagAchtergrondAlsLijstletter, Bij(f));
        Zet(f, box.tekst);
        return true;
    }

    // A folder the settings file keeps: the global and the value change together, unless the
    // folder is missing and the user does not want it made.
    void NeemMap(AlgemeenMap map, QString& globaal, const QString& tekst, QLatin1String naam)
    {
        if (!tekst.isEmpty() && !QFileInfo(tekst).isDir()) {
            if (p.ui.question(MessageKind::Warning, MetWaarde(p.Bericht(algemeentekst::VraagMapAanmaken), QDir::toNativeSeparators(tekst)),
                              Buttons::YesNo)
                    != Answer::Yes)
                return;
            aanmaken << tekst;
        }
        globaal = tekst;
        instellingen.push_back({map, naam, tekst});
    }

    bool Backupmap()
    {
        const InvoerTekst& box = in.Map(AlgemeenMap::DBBackupPath);
        if (!box.gewijzigd)
            return true;
        const QString tekst = WithSlash(box.tekst);
        // By real path: through a link the backup would still overwrite the database itself.
        if (!tekst.isEmpty() && (tekst == p.mappen.DBPath || SameFile(tekst, p.mappen.DBPath))) {
            r.Herstel = tekst;
            return Weiger(algemeentekst::ReservemapIsDatabasemap, Bij(AlgemeenMap::DBBackupPath));
        }
        if (tekst != p.mappen.DBBackupPath) {
            if (!tekst.isEmpty() && !DriveBestaat(tekst)) {
                r.Herstel = p.mappen.DBBackupPath;
                return Weiger(algemeentekst::MapOnbruikbaar, Bij(AlgemeenMap::DBBackupPath));
            }
            NeemMap(AlgemeenMap::DBBackupPath, mappen.DBBackupPath, tekst, SettingsFile::DBBackupPath);
        }
        return true;
    }

    bool OverigeMappen()
    {
        struct Map {
            AlgemeenMap map;
            QString Mappen::*globaal;
            QLatin1String naam;
        };
        const Map lijst[] = {{AlgemeenMap::FilePath, &Mappen::FilePath, SettingsFile::FilePath},
                             {AlgemeenMap::ExportPath, &Mappen::ExportPath, SettingsFile::ExportPath},
                             {AlgemeenMap::WebsitePath, &Mappen::WebsitePath, SettingsFile::WebsitePath}};
        for (const Map& m : lijst) {
            const InvoerTekst& box = in.Map(m.map);
            if (!box.gewijzigd)
                continue;
            const QString tekst = WithSlash(box.tekst);
            if (tekst == p.mappen.*m.globaal)
                continue;
            if (!tekst.isEmpty() && !DriveBestaat(tekst)) {
                r.Herstel = p.mappen.*m.globaal;
                return Weiger(algemeentekst::MapOnbruikbaar, Bij(m.map));
            }
            NeemMap(m.map, mappen.*m.globaal, tekst, m.naam);
        }
        return true;
    }

    bool Instellingenbestand()
    {
        if (instellingen.empty() || !p.instellingen || p.instellingen->isWritable())
            return true;
        return Weiger(algemeentekst::InstellingenNietOpslaan, Bij(instellingen.front().map),
                      MetWaarde(p.Bericht(algemeentekst::InstellingenNietOpslaan), QDir::toNativeSeparators(p.instellingen->path())));
    }

    // Which season is today's under the new start month, and what happens when it has no data.
    bool SeizoenKeuze()
    {
        const int nieuweMaand = nieuw.Maand, oudeMaand = oud.Maand;
        if (nieuweMaand == oudeMaand)
            return true;
        const int Y = p.Vandaag.year(), M = p.Vandaag.month();
        auto bestaat = [this](int jaar) { return SeizoenBestaat(p.db, jaar); };
        if (nieuweMaand <= M && M < oudeMaand && p.sel.HuidigJaar == Y - 1) {
            doelJaar = Y;
            if (bestaat(doelJaar)) {
                seizoen = Seizoen::Laden;
            } else {
                // Without the dialog in this build: a new season.
                switch (Open(d, seizoenen::KopieerJaar, nullptr).value_or(seizoenen::KopieerJaarKeuze::NieuwSeizoen)) {
                case seizoenen::KopieerJaarKeuze::Verplaatsen: seizoen = Seizoen::Verplaatsen; break;
                case seizoenen::KopieerJaarKeuze::Afgebroken: return Nee(std::nullopt, Bij(fieldOf<&TAlgemeen::Maand>()));
                default: seizoen = Seizoen::Nieuw; break;
                }
            }
        } else if (M < nieuweMaand && M >= oudeMaand && p.sel.HuidigJaar == Y) {
            doelJaar = Y - 1;
            seizoen = bestaat(doelJaar) ? Seizoen::Laden : Seizoen::Verplaatsen;
            terug = seizoen == Seizoen::Verplaatsen;
        }
        return true;
    }

    // Last of the checks: a folder that cannot be made refuses the save before anything changed.
    bool MappenAanmaken()
    {
        for (const QString& map : aanmaken) {
            if (DriveBestaat(map, true))
                continue;
            for (const Instelling& i : instellingen)
                if (i.waarde == map)
                    return Weiger(algemeentekst::MapOnbruikbaar, Bij(i.map));
            return Weiger(algemeentekst::MapOnbruikbaar, Bij(AlgemeenMap::DBBackupPath));
        }
        return true;
    }

    bool Pas()
    {
        const int n = AantalCompetities(p);
        if (terug)
            p.ui.message(MessageKind::Warning, p.Bericht(algemeentekst::SeizoenTerugVerplaatst));
        try {
            TeSorteren sorteren(p.db, p.sel, comps, n);
            const Omgeving kern = Omgeving::Van(p);
            financien::BoekenTransactie t(kern);
            // The members renumbered take their relations along in every season they have one: held there, a write
            // that would break a rule of the books fails the save as a failure of the database does.
            financien::SchrijfBinnenRegels(t, kern, p.sel.HuidigJaar, [&] {
                if (spelersHernummeren)
                    HernummerSpelers();
                if (ledenHernummeren)
                    HernummerLeden(t, sorteren, n);
                for (int k : compSchrijven)
                    comps.Write(p.db, p.sel, n, k);
                if (gewijzigd)
                    nieuw.Write(p.db);
            });
            if (seizoen == Seizoen::Verplaatsen) {
                p.ui.status(p.Statustekst(tekst::KopieerJaar::SeizoenOverzetten));
                const int van = terug ? p.sel.HuidigJaar : doelJaar - 1;
                const auto verplaats = [&] {
                    if (!KopieerJaar(p.db, t, van, doelJaar))
                        throw db::DbError(db::ErrorKind::KeyViolation, QString::number(doelJaar));
                };
                if (BoekenHoudenRegels(p.db)) {
                    financien::SchrijfBinnenRegels(t, kern, van, verplaats);
                } else {
                    // Not held to the books' rules: the checker tells a breach by its season and its numbers, so a
                    // breach the books held before, carried along to the other year, would read as one the move
                    // brought in and keep the season from moving for ever. The move gives every row of the season
                    // the other year and the seasons made from it follow (KopieerJaar), which leaves each rule as
                    // it held.
                    verplaats();
                }
                p.ui.status(QString());
            }
            t.commit();
            sorteren.Opgeslagen();
        } catch (const db::DbError& e) {
            p.ui.status(QString());
            r.Herstel.reset();
            r.VinkUit = false;
            return Weiger(algemeentekst::OpslaanMislukt, AlgemeenDoel{}, MetWaarde(p.Bericht(algemeentekst::OpslaanMislukt), e.message()));
        }
        r.Geschreven = gewijzigd || !compSchrijven.empty();

        p.AlgemeneGegevens = nieuw;
        p.Competitiegegevens = comps;
        p.sel.BeginMaand = nieuw.Maand;
        // Taken: the lists show that many rows at once.
        if (nieuw.AantalSchermRegels != oud.AantalSchermRegels)
            p.SchermRegels = nieuw.AantalSchermRegels;
        p.mappen = mappen;
        if (p.instellingen)
            for (const Instelling& i : instellingen)
                p.instellingen->setValue(i.naam, i.waarde);

        switch (seizoen) {
        case Seizoen::Blijft:
            break;
        case Seizoen::Laden:
            p.sel.HuidigJaar = doelJaar;
            InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, d);
            break;
        case Seizoen::Verplaatsen:
            // The moved rows hold what the records in memory hold.
            p.sel.HuidigJaar = doelJaar;
            break;
        case Seizoen::Nieuw:
            p.sel.HuidigJaar = doelJaar;
            InitJaar(p, d);
            break;
        }
        r.SeizoenGewijzigd = seizoen != Seizoen::Blijft;

        if (competitiesSorteren) {
            SorteerAlleCompetities(p, d);
            // The renumbered members' federation figures and ranks follow.
            Open(d, bond::ExterneSpelersSorteren, nullptr);
        }
        if (voorplaat)
            d.ToonVoorplaat(VoorplaatBestand(p, *voorplaat));
        if (r.Geschreven)
            d.ZetMenuToestand(BepaalMenuToestand(p));
        if (nieuw.Maand != oud.Maand)
            d.Titel();
        return true;
    }

    // Provisional persons get the numbers after the highest, in the order of their numbers; the
    // member rows and membership periods follow them.
    void HernummerSpelers()
    {
        int hoogste = std::max(0, HoogstePersoonsnummer(p.db));
        for (int oudNr : VoorlopigePersonen(p.db)) {
            HernummerPersoonRijen(p.db, oudNr, ++hoogste);
            recordtabellen::HernummerTeamleider(p.db, oudNr, hoogste);
        }
    }

    // Provisional members get the free numbers after the highest club member number ever handed out, in the
    // order of their numbers, each noted as handed out; every reference follows them. The season's competitions 1..`aantal` and its
    // federation players owe their recalculation, marked in the same transaction.
    void HernummerLeden(financien::Boekenpen& pen, TeSorteren& sorteren, int aantal)
    {
        p.ui.status(p.Statustekst(algemeentekst::LedenDefinitief));
        for (int oudNr : VoorlopigeLeden(p.db)) {
            const std::optional<ToegekendLidnummer> nieuw = DefinitiefLidnummer(p.db);
            if (!nieuw || !HernummerLid(p.db, pen, oudNr, *nieuw))
                throw db::DbError(db::ErrorKind::KeyViolation, QString::number(oudNr));
        }
        for (int g = 1; g <= aantal; ++g)
            sorteren.Markeer(g);
        recordtabellen::ZetBondsMarkering(p.db, p.sel.HuidigJaar, recordtabellen::BondsMarkering::Spelers, true);
        p.ui.status(QString());
        competitiesSorteren = true;
    }
};

// A refused database folder, told where it was refused (`bericht`, none when the user was told
// otherwise): the folder box to be shown again, with what it held.
AlgemeenOpslag DatabaseMapGeweigerd(std::optional<tekst::Bericht> bericht, std::optional<QString> herstel)
{
    AlgemeenOpslag r;
    r.Bericht = bericht;
    r.Doel.Map = AlgemeenMap::DBPath;
    r.Herstel = std::move(herstel);
    return r;
}

// The folder typed, checked before anything is touched: the same folder, a missing drive, a folder to be
// made (asked), a settings file that cannot be written. Nothing when the move may go on.
std::optional<AlgemeenOpslag> ToetsDatabaseMap(Programma& p, const QString& map, const QString& oudeMap)
{
    AlgemeenOpslag r;
    if (!map.isEmpty() && (map == oudeMap || SameFile(map, oudeMap))) {
        r.Sluiten = true; // the same folder: nothing to do
        return r;
    }
    // An empty folder would leave the database to the working folder of the moment.
    bool bruikbaar = !map.isEmpty() && DriveBestaat(map);
    if (bruikbaar && !QFileInfo(map).isDir()) {
        if (p.ui.question(MessageKind::Warning,
                MetWaarde(p.Bericht(algemeentekst::VraagMapAanmaken), QDir::toNativeSeparators(map)), Buttons::YesNo)
            != Answer::Yes) {
            r.Sluiten = true;
            return r;
        }
        bruikbaar = DriveBestaat(map, true);
    }
    if (!bruikbaar) {
        p.ui.message(MessageKind::Warning, p.Bericht(algemeentekst::MapOnbruikbaar));
        return DatabaseMapGeweigerd(algemeentekst::MapOnbruikbaar, oudeMap);
    }
    if (p.instellingen && !p.instellingen->isWritable()) {
        p.ui.message(MessageKind::Warning,
                     MetWaarde(p.Bericht(algemeentekst::InstellingenNietOpslaan), QDir::toNativeSeparators(p.instellingen->path())));
        return DatabaseMapGeweigerd(algemeentekst::InstellingenNietOpslaan, std::nullopt);
    }
    return std::nullopt;
}

// The database of the new folder opened, or made whole, on a connection of its own: the program stays on
// its database until the new one is known to be usable. The reason it failed, or empty.
QString ProbeerDatabase(Programma& p, Diensten& d, const Mappen& nieuweMappen, bool bestond)
{
    const QString map = nieuweMappen.DBPath;
    try {
        if (!bestond)
            p.ui.status(p.Statustekst(algemeentekst::DatabaseAanmaken));
        db::Database proef;
        if (OpenOfMaakDatabase(p.SoortApplicatie, nieuweMappen, proef, p.Vandaag.year()) == DatabaseStatus::Aangemaakt) {
            // The club comes along into its new database; an old database of the predecessor in the
            // folder is converted into it under the same progress dialog as at start-up.
            recordtabellen::VoegClubRijToe(proef, p.Clubgegevens.Clubnaam.trimmed());
            if (paradox::OudeDatabaseInMap(map))
                d.OudeDatabaseOmzetten([&p, &proef, &map](const Progress& tabellen, const Progress& rijen) {
                    return ZetOudeDatabaseOm(p, proef, map, tabellen, rijen);
                });
        }
        proef.close();
    } catch (const db::DbError& e) {
        return e.message();
    } catch (const BestandFout& e) {
        return e.message();
    }
    return QString();
}

// What the program holds of its database, to return to it when the new one fails.
struct DatabaseStand {
    QString map, bestand;
    TAlgemeen algemeen;
    TClubgeg club;
    TJaargeg jaar;
    TCompetitiegeg competities;
    TPoulegeg poules;
    TClubTeamGeg teams;
    Selectie sel;
    int schermRegels = 0;

    static DatabaseStand Van(const Programma& p)
    {
        return {p.mappen.DBPath, p.DBFile, p.AlgemeneGegevens, p.Clubgegevens, p.Jaargegevens, p.Competitiegegevens,
                p.Poulegegevens, p.ClubTeamGegevens, p.sel, p.SchermRegels};
    }
};

// Back on the old database after the new one failed to open: its records, its menus and its window.
// `nieuw`, the new database's file when this attempt made it, goes.
void KeerTerugNaarDatabase(Programma& p, Diensten& d, const DatabaseStand& oud, const QString& nieuw)
{
    p.db.close();
    p.mappen.DBPath = oud.map;
    p.DBFile = oud.bestand;
    p.AlgemeneGegevens = oud.algemeen;
    p.Clubgegevens = oud.club;
    p.Jaargegevens = oud.jaar;
    p.Competitiegegevens = oud.competities;
    p.Poulegegevens = oud.poules;
    p.ClubTeamGegevens = oud.teams;
    p.sel = oud.sel;
    p.SchermRegels = oud.schermRegels;
    p.db.open(oud.bestand, false);
    if (!nieuw.isEmpty())
        QFile::remove(nieuw);
    d.LeesMenu();
    d.VulBoekingsItems();
    d.ZetMenuToestand(BepaalMenuToestand(p));
    d.ToonVoorplaat(VoorplaatBestand(p, p.AlgemeneGegevens.Voorplaat));
    d.Titel();
}

// The database folder: the program moves to the database in that folder.
AlgemeenOpslag WijzigDatabaseMap(Programma& p, Diensten& d, const QString& invoer)
{
    const QString map = WithSlash(invoer.trimmed().isEmpty() ? QString() : invoer);
    const QString oudeMap = p.mappen.DBPath;
    if (std::optional<AlgemeenOpslag> stop = ToetsDatabaseMap(p, map, oudeMap))
        return *stop;

    Mappen nieuweMappen = p.mappen;
    nieuweMappen.DBPath = map;
    const QString doel = DBFile(p.SoortApplicatie, nieuweMappen);
    // The lock of the new database first: another copy working on it is named, and nothing there is
    // touched. It replaces this program's lock only once the new database is open.
    auto nieuwSlot = std::make_unique<LockFile>(LockFile::besideFile(doel), doel);
    // The database this program has open, reached by another name: its lock is this program's already.
    if (SameFile(doel, p.db.path()))
        nieuwSlot.reset();
    else if (nieuwSlot->tryLock(LockHolder::self(QString::fromLatin1(ApplicatieTitel))) == LockFile::Result::HeldElsewhere) {
        p.ui.message(MessageKind::Warning, BezetTekst(doel, nieuwSlot->holder(), OpstartTaal(p)));
        return DatabaseMapGeweigerd(std::nullopt, oudeMap);
    }
    const bool bestond = QFile::exists(doel);
    const BusyCursor bezig(p.ui, BusyCursor::ClearsStatus);

    if (const QString reden = ProbeerDatabase(p, d, nieuweMappen, bestond); !reden.isEmpty()) {
        if (!bestond) {
            QFile::remove(doel);
            SaveErrorMsg(p, QStringLiteral("Programma kan database niet aanmaken via Instellingen."));
        }
        p.ui.message(MessageKind::Error, MetWaarde(p.Bericht(algemeentekst::DatabaseNietGeopend), doel + QLatin1Char('\n') + reden));
        return DatabaseMapGeweigerd(algemeentekst::DatabaseNietGeopend, std::nullopt);
    }

    const DatabaseStand oud = DatabaseStand::Van(p);
    bool geopend = false;
    std::optional<tekst::Bericht> bericht; // none: OpenDataBase tells the user itself why it failed
    try {
        p.db.open(doel, false);
        p.mappen.DBPath = map;
        p.DBFile = doel;
        p.ui.status(p.Statustekst(algemeentekst::DatabaseInrichten));
        geopend = OpenDataBase(p, d);
    } catch (const db::DbError& e) {
        bericht = algemeentekst::DatabaseNietGeopend;
        p.ui.message(
            MessageKind::Error, MetWaarde(p.Bericht(algemeentekst::DatabaseNietGeopend), doel + QLatin1Char('\n') + e.message()));
    }
    if (!geopend) {
        KeerTerugNaarDatabase(p, d, oud, bestond ? QString() : doel);
        return DatabaseMapGeweigerd(bericht, std::nullopt);
    }
    if (nieuwSlot && nieuwSlot->isLocked()) {
        p.DatabaseSlot = std::move(nieuwSlot);
        // A database made just now is locked in the file as well, now that it is there.
        p.DatabaseSlot->tryLock(LockHolder::self(QString::fromLatin1(ApplicatieTitel)));
    } else if (nieuwSlot) {
        p.DatabaseSlot.reset();
    }
    if (p.instellingen)
        p.instellingen->setValue(SettingsFile::DBPath, map);
    p.ui.status(QString());
    p.ui.message(MessageKind::Information, p.Bericht(algemeentekst::DatabasemapGewijzigd));
    AlgemeenOpslag r;
    r.Sluiten = true;
    r.DatabaseGewisseld = true;
    return r;
}

} // namespace

const std::vector<Lettertype>& Lettertypen()
{
    static const std::vector<Lettertype> l{
        {fieldOf<&TAlgemeen::LetterGrootteHTML>(), fieldOf<&TAlgemeen::HTMLLijstFontName>(),
         fieldOf<&TAlgemeen::HTMLLijstFontStyle>(), &fieldOf<&TAlgemeen::HTMLWebsiteLijstFontColor>()},
        {fieldOf<&TAlgemeen::HTMLHeaderLetterGrootte>(), fieldOf<&TAlgemeen::HTMLHeaderFontName>(),
         fieldOf<&TAlgemeen::HTMLHeaderFontStyle>(), &fieldOf<&TAlgemeen::HTMLWebsiteHeaderFontColor>()},
        {fieldOf<&TAlgemeen::LetterGrootte>(), fieldOf<&TAlgemeen::PrintLijstFontName>(),
         fieldOf<&TAlgemeen::PrintLijstFontStyle>(), nullptr},
        {fieldOf<&TAlgemeen::LetterGrootteKop>(), fieldOf<&TAlgemeen::PrintLijstKopFontName>(),
         fieldOf<&TAlgemeen::PrintLijstKopFontStyle>(), nullptr},
    };
    return l;
}

const Lettertype* LettertypeVan(const Field<TAlgemeen>& grootte)
{
    for (const Lettertype& l : Lettertypen())
        if (&l.grootte == &grootte)
            return &l;
    return nullptr;
}

bool AlgemeenInvoer::Gewijzigd(const AlgemeenInvoer& bijOpenen) const
{
    if (VeldInvoer<TAlgemeen>::Gewijzigd(bijOpenen) || VerantwoordelijkVoorGroep != bijOpenen.VerantwoordelijkVoorGroep
        || Lettertypen != bijOpenen.Lettertypen)
        return true;
    for (const auto& [map, box] : Mappen) {
        const auto was = bijOpenen.Mappen.find(map);
        if (box.AndersDan(was != bijOpenen.Mappen.end() ? &was->second : nullptr))
            return true;
    }
    return false;
}

AlgemeenSessie::AlgemeenSessie(Programma& p, Diensten& d) : invoer(VulAlgemeenInvoer(p)), p_(p), d_(d), bijOpenen_(invoer)
{
}

bool AlgemeenSessie::Opslaan()
{
    uitkomst_ = SlaAlgemeenOp(p_, d_, invoer);
    if (!uitkomst_.Sluiten)
        return false;
    bijOpenen_ = invoer;
    return true;
}

AlgemeenInvoer VulAlgemeenInvoer(const Programma& p)
{
    AlgemeenInvoer in;
    in.Vul(p.AlgemeneGegevens);
    for (int k = 1; k <= AantalCompetities(p); ++k) {
        const TGroepgegRij& c = p.Competitiegegevens.Gegevens[k];
        in.CompetitieRegels << QStringLiteral("%1. %2").arg(k).arg(c.CompetitieNaam);
        in.VerantwoordelijkVoorGroep.push_back(c.VerantwoordelijkVoorGroep);
    }
    const Mappen& m = p.mappen;
    in.Mappen = {{AlgemeenMap::DBPath, {m.DBPath, false}},
                 {AlgemeenMap::DBBackupPath, {m.DBBackupPath, false}},
                 {AlgemeenMap::FilePath, {m.FilePath, false}},
                 {AlgemeenMap::ExportPath, {m.ExportPath, false}},
                 {AlgemeenMap::WebsitePath, {m.WebsitePath, false}}};
    in.TaalBijOpenen = p.sel.HuidigeTaal;
    return in;
}

bool CompetitieLijstZichtbaar(const AlgemeenInvoer& invoer)
{
    return invoer.Vink(fieldOf<&TAlgemeen::Internecompetitie>()) && invoer.CompetitieRegels.size() > 1;
}

AlgemeenOpslag SlaAlgemeenOp(Programma& p, Diensten& d, const AlgemeenInvoer& invoer)
{
    const InvoerTekst& databasemap = invoer.Map(AlgemeenMap::DBPath);
    if (databasemap.gewijzigd)
        return WijzigDatabaseMap(p, d, databasemap.tekst);
    return Opslag(p, d, invoer).Voer();
}

bool WijzigTaal(Programma& p, Diensten& d, int taal)
{
    if ((taal != TaalNederlands && taal != TaalEngels) || taal == p.sel.HuidigeTaal)
        return false;
    const int vorige = p.sel.HuidigeTaal;
    p.sel.HuidigeTaal = taal;
    TAlgemeen a = p.AlgemeneGegevens;
    QString& versie = taal == TaalNederlands ? a.TekstVersieNL : a.TekstVersieEN;
    if (LeesVersieGetal(versie, p.Formaatinstellingen) != ProgrammaTekstVersie) {
        // Without its texts the language would show empty captions.
        if (!d.ImporteerTekstenDialoog()) {
            p.sel.HuidigeTaal = vorige;
            return false;
        }
        versie = QString::number(ProgrammaTekstVersie);
        a.Write(p.db);
        p.AlgemeneGegevens = a;
    }
    ZetGetalnotatie(p);
    ZetDatabaseWoorden(p);
    d.LeesMenu();
    d.VulBoekingsItems();
    d.Titel();
    return true;
}

bool HerstelTaal(Programma& p, Diensten& d, int TaalBijOpenen)
{
    if (p.sel.HuidigeTaal == TaalBijOpenen)
        return false;
    p.sel.HuidigeTaal = TaalBijOpenen;
    ZetGetalnotatie(p);
    ZetDatabaseWoorden(p);
    d.LeesMenu();
    d.VulBoekingsItems();
    d.Titel();
    return true;
}

std::optional<tekst::Bericht> LettertypeVraag(const AlgemeenInvoer& invoer, HTMLLettertype soort, const QString& kleur)
{
    auto gelijk = [&](const Field<TAlgemeen>& achtergrond) {
        return invoer.Tekst(achtergrond).tekst.compare(kleur, Qt::CaseInsensitive) == 0;
    };
    if (soort == HTMLLettertype::Kop)
        return gelijk(fieldOf<&TAlgemeen::HTMLHeaderBackgrnd>()) ? std::optional(algemeentekst::VraagKopletterAlsAchtergrond)
                                                                  : std::nullopt;
    return gelijk(fieldOf<&TAlgemeen::HTMLBackgrnd>()) || gelijk(fieldOf<&TAlgemeen::HTMLEvenBackgrnd>())
        ? std::optional(algemeentekst::VraagLijstletterAlsAchtergrond)
        : std::nullopt;
}

QString AlgemeenWeigering(const Programma& p, const Field<TAlgemeen>& f)
{
    switch (f.kind) {
    case FieldKind::Number: {
        if (f.message)
            return p.Bericht(*f.message);
        const Getalbereik bereik = Bereik(f);
        QString tekst = p.Bericht(algemeentekst::GetalPastNiet);
        return tekst.contains(QLatin1String("%2")) ? tekst.arg(bereik.min).arg(bereik.max) : tekst;
    }
    case FieldKind::Colour: return p.Bericht(algemeentekst::KleurOngeldig);
    default: break;
    }
    return MetWaarde(p.Bericht(algemeentekst::TekstTeLang), QString::number(f.length));
}

} // namespace club
