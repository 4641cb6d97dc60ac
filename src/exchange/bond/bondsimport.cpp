// The federation's member file and rating list written into the register and the competitions.
#include "bondsimport.h"

#include "app/records/competitiecodes.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "exchange/bond/regelbronnen.h"
#include "members/tabellen/nummering.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/lidmschp.h"
#include "platform/codec.h"
#include "platform/db/foutmelding.h"
#include "platform/nameorder.h"
#include "platform/utils.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace club::bondsbestand {

namespace {

// The reading faults of both imports, told in the member import's messages.
namespace ledenbericht = tekst::ImportKNSBLeden;

tekst::Bericht FoutBericht(LeesReden r)
{
    switch (r) {
    case LeesReden::GeenLedenbestand: return ledenbericht::GeenLedenbestand;
    case LeesReden::GeenRelatienummer: return ledenbericht::GeenRelatienummer;
    case LeesReden::GeenNaamkolom: return ledenbericht::GeenNaamkolom;
    case LeesReden::GeenRatingkolom: return ledenbericht::GeenRatingkolom;
    case LeesReden::OngeldigeRating: return ledenbericht::OngeldigeRating;
    case LeesReden::OngeldigBondsnummer: return ledenbericht::OngeldigBondsnummer;
    case LeesReden::GeenRatingbestand: return ledenbericht::GeenRatingbestand;
    case LeesReden::DubbelBondsnummer: return ledenbericht::DubbelBondsnummer;
    case LeesReden::TeLangVeld: return ledenbericht::TeLangVeld;
    case LeesReden::GeenAchternaam: return ledenbericht::GeenAchternaam;
    case LeesReden::TekstNaVelden: return ledenbericht::TekstNaVelden;
    case LeesReden::RegelTeKort: return ledenbericht::RegelTeKort;
    default: return ledenbericht::GeenLedenbestand; // the federation's readers give no other reason
    }
}

// The letters of each part of a member's name (NameFold, the one key of names): the same name in other capitals,
// without its accents or with other blanks and marks is the same.
QString Sleutel(const BondsLid& l)
{
    return NameFold(l.Naam) + QLatin1Char('\x1f') + NameFold(l.Voorletters) + QLatin1Char('\x1f') + NameFold(l.Voornaam)
           + QLatin1Char('\x1f') + NameFold(l.Voorvoegsel);
}

NieuwePersoonRij PersoonVan(const BondsLid& l, int nummer, int jaar)
{
    NieuwePersoonRij p;
    p.Spelernummer = nummer;
    p.Bondsnummer = l.Bondsnummer.trimmed();
    p.Naam = l.Naam;
    p.Voorvoegsel = l.Voorvoegsel;
    p.Voorletters = l.Voorletters;
    p.Voornaam = l.Voornaam.trimmed();
    // Without a first name the first initial stands for it.
    if (p.Voornaam.isEmpty() && !l.Voorletters.trimmed().isEmpty())
        p.Voornaam = l.Voorletters.trimmed().left(1) + QLatin1Char('.');
    p.Geslacht = l.Geslacht;
    p.BondsRating = l.Rating;
    p.EMail = l.EMail;
    p.Adres = l.Adres;
    p.Postcode = l.Postcode;
    p.Plaats = l.Plaats;
    // A number starting "06" is a mobile one; the second number fills what the first left empty.
    for (const QString& t : {l.Telefoon1.trimmed(), l.Telefoon2.trimmed()}) {
        if (t.isEmpty())
            continue;
        if (t.startsWith(QLatin1String("06")) && p.MobieleTelefoonnummer.isEmpty())
            p.MobieleTelefoonnummer = t;
        else if (p.Telefoon.isEmpty())
            p.Telefoon = t;
        else if (p.MobieleTelefoonnummer.isEmpty())
            p.MobieleTelefoonnummer = t;
    }
    p.BeginJaar = jaar;
    return p;
}

// The values cut to their columns, in one message after the import: each with its line and column and the
// value as it was kept (the first 20; then how many more).
void MeldIngekort(const BondsOmgeving& o, const std::vector<IngekorteWaarde>& ingekort)
{
    constexpr size_t Getoond = 20;
    QString t = o.kern.Bericht(ledenbericht::IngekorteWaarden);
    for (size_t i = 0; i < ingekort.size() && i < Getoond; ++i)
        t += QLatin1Char('\n') + o.kern.Bericht(ledenbericht::Plaats).arg(ingekort[i].regel).arg(ingekort[i].veld.kolom, ingekort[i].veld.tekst);
    if (ingekort.size() > Getoond)
        t += QStringLiteral("\n(+%1)").arg(ingekort.size() - Getoond);
    o.kern.ui.message(MessageKind::Information, t);
}

// The chosen competitions that the season has, each once, by number.
std::vector<int> SeizoensGroepen(const BondsOmgeving& o, const std::vector<int>& gekozen)
{
    std::vector<int> groepen;
    for (const int g : gekozen)
        if (g >= 1 && g <= o.AantalGroepen())
            groepen.push_back(g);
    std::sort(groepen.begin(), groepen.end());
    groepen.erase(std::unique(groepen.begin(), groepen.end()), groepen.end());
    return groepen;
}

} // namespace

QString Tekst(const QByteArray& bestand)
{
    return decodeCp1252(bestand);
}

QString Foutmelding(const BondsOmgeving& o, const LeesFout& f)
{
    QString t = MetWaarde(o.kern.Bericht(FoutBericht(f.reden)),
                          f.reden == LeesReden::GeenNaamkolom       ? f.veld
                          : f.reden == LeesReden::DubbelBondsnummer ? QString::number(f.eerder)
                          : f.reden == LeesReden::TeLangVeld        ? QString::number(MaxVeldLengte)
                                                              : f.waarde,
                          ZonderPlaats::Weglaten);
    if (f.reden != LeesReden::GeenLedenbestand && f.reden != LeesReden::GeenRatingbestand)
        t += QLatin1Char(' ') + o.kern.Bericht(ledenbericht::Plaats).arg(f.regel).arg(f.veld, f.waarde);
    return t + QLatin1Char(' ') + o.kern.Bericht(ledenbericht::NietsVeranderd);
}

std::vector<BondsPersoon> NietAangemeld(BondsOmgeving& o, const std::vector<BondsLid>& bestand)
{
    std::set<QString> nummers;
    for (const BondsLid& l : bestand)
        nummers.insert(l.Bondsnummer.trimmed());
    std::vector<BondsPersoon> uit;
    for (BondsPersoon& p : SeizoensPersonen(o.kern.db, o.kern.sel.HuidigJaar))
        if (!nummers.count(p.Bondsnummer))
            uit.push_back(std::move(p));
    return uit;
}

bool DubbeleNaam(const std::vector<BondsLid>& lijst, const BondsLid& lid)
{
    if (lid.Naam.trimmed().isEmpty())
        return false;
    const QString s = Sleutel(lid);
    return std::any_of(lijst.begin(), lijst.end(), [&](const BondsLid& l) { return Sleutel(l) == s; });
}

std::vector<BondsLid> Gefilterd(const std::vector<BondsLid>& bestand, const std::vector<QString>& nummers)
{
    std::map<QString, size_t> eerste;
    for (size_t i = 0; i < bestand.size(); ++i)
        eerste.emplace(bestand[i].Bondsnummer.trimmed(), i);
    std::vector<BondsLid> uit;
    std::set<size_t> gehad;
    for (const QString& n : nummers)
        if (const auto i = eerste.find(n); i != eerste.end() && gehad.insert(i->second).second)
            uit.push_back(bestand[i->second]);
    return uit;
}

std::optional<LedenImportUitkomst> ImporteerLeden(BondsOmgeving& o, const std::vector<BondsLid>& lijst,
                                                   const std::vector<int>& competities, const invariant::Regels& regels)
{
    const std::vector<int> groepen = SeizoensGroepen(o, competities);
    // A club member when any ticked competition is a club competition, else a tournament player.
    const bool toernooi = !groepen.empty() && std::all_of(groepen.begin(), groepen.end(), [&](int g) {
        return IsOpenToernooi(o.competities.Gegevens[g]);
    });
    const int jaar = o.kern.sel.HuidigJaar;
    BusyCursor bezig(o.kern.ui);
    std::vector<invariant::Schending> onmogelijk;
    Regelbronnen bronnen;
    // A stop rolls the transaction back: nothing was added, and the import list stays.
    ProgressScope voortgang(o.kern.ui, o.kern.Statustekst(ledenbericht::Toevoegen), Stoppable::Yes);
    std::optional<LedenImportUitkomst> u;
    try {
        u = FoutMelding{o.kern.ui, o.kern.Bericht(ledenbericht::Opslagfout)}.Voer([&] {
            LedenImportUitkomst uit;
            // The competitions that gain players owe their recalculation from this commit on.
            TeSorteren sorteren(o.kern.db, o.kern.sel, o.competities, o.AantalGroepen());
            db::Transaction t(o.kern.db);
            onmogelijk = invariant::NieuweSchendingen(o.kern.db, regels, jaar, [&] {
                uit = {};
                bronnen.Wis();
                std::set<QString> bekend;
                for (const BondsPersoon& p : PersonenMetBondsnummer(o.kern.db))
                    bekend.insert(p.Bondsnummer);
                int gedaan = 0;
                for (const BondsLid& l : lijst) {
                    voortgang(gedaan++, int(lijst.size()));
                    const QString nr = l.Bondsnummer.trimmed();
                    if (!nr.isEmpty() && !bekend.insert(nr).second) {
                        uit.bekend.push_back(l);
                        continue;
                    }
                    const std::optional<int> speler = NieuwSpelernummer(o.kern.db, o.algemeen.Ledenregistratie);
                    if (!speler)
                        throw db::DbError(db::ErrorKind::Value, o.kern.Bericht(ledenbericht::GeenVrijNummer));
                    for (IngekortVeld& v : VoegPersoonRijToe(o.kern.db, PersoonVan(l, *speler, jaar)))
                        uit.ingekort.push_back({l.regel, std::move(v)});
                    VoegPeriodeRijToe(o.kern.db, *speler, o.kern.vandaag);
                    bronnen.Zet(Regelbronnen::Periode(*speler, o.kern.vandaag), l.regel);
                    ++uit.toegevoegd;
                    if (groepen.empty())
                        continue;
                    const std::optional<ToegekendLidnummer> lid =
                        toernooi ? NieuwToernooinummer(o.kern.db) : NieuwLidnummer(o.kern.db, o.algemeen.Ledenregistratie);
                    if (!lid)
                        throw db::DbError(db::ErrorKind::Value, o.kern.Bericht(ledenbericht::GeenVrijNummer));
                    LidRij r;
                    r.Spelernummer = *speler;
                    r.Jaar = jaar;
                    r.TypeLid = toernooi ? TypeLid::Toernooispeler : TypeLid::Clublid;
                    r.SpeeltIntern = r.SpeeltExtern = true;
                    VoegLidToe(o.kern.db, *lid, r);
                    ZetSoort2Lid(o.kern.db, *lid, Soort2Lid::Hoofdlid);
                    bronnen.Zet(Regelbronnen::Lid(*lid), l.regel);
                    for (const int g : groepen) {
                        NieuweDeelnemerRij d;
                        d.LidNummer = *lid;
                        d.Groep = g;
                        d.Jaar = jaar;
                        d.Speelt = true;
                        d.StartRating = l.Rating;
                        d.LidVolgnummer = HoogsteVolgnummer(o.kern.db, jaar, g) + 1;
                        VoegDeelnemerRijToe(o.kern.db, d);
                        if (uit.teSorteren.insert(g).second)
                            sorteren.Markeer(g);
                    }
                }
            });
            if (onmogelijk.empty()) {
                voortgang(int(lijst.size()), int(lijst.size()));
                t.commit();
                sorteren.Opgeslagen();
            }
            return uit;
        });
    } catch (const JobStopped&) {
        return std::nullopt;
    }
    if (u && !onmogelijk.empty()) {
        o.kern.ui.message(MessageKind::Error, OnmogelijkTekst(o.kern, ledenbericht::Onmogelijk, ledenbericht::Regel, onmogelijk, bronnen));
        return std::nullopt;
    }
    if (u && !u->ingekort.empty())
        MeldIngekort(o, u->ingekort);
    return u;
}

std::optional<LeesFout> LedenImportSessie::LeesBestand(const QString& bestandsnaam, const QString& tekst)
{
    LedenUitkomst u = LeesLedenbestand(bestandsnaam, tekst);
    if (u.fout)
        return u.fout;
    bestand_ = std::move(u.bestand);
    return std::nullopt;
}

std::vector<BondsPersoon> LedenImportSessie::NietAangemeld()
{
    return bondsbestand::NietAangemeld(o_, bestand_ ? bestand_->leden : std::vector<BondsLid>{});
}

bool LedenImportSessie::AlGekozen(const BondsLid& lid) const
{
    return !lid.Naam.trimmed().isEmpty() && sleutels_.contains(Sleutel(lid));
}

void LedenImportSessie::VoegToe(const BondsLid& lid)
{
    lijst_.push_back(lid);
    if (!lid.Naam.trimmed().isEmpty())
        ++sleutels_[Sleutel(lid)];
}

void LedenImportSessie::Vergeet(const BondsLid& lid)
{
    if (lid.Naam.trimmed().isEmpty())
        return;
    const auto i = sleutels_.find(Sleutel(lid));
    if (i != sleutels_.end() && --i.value() <= 0)
        sleutels_.erase(i);
}

void LedenImportSessie::ZetLijst(std::vector<BondsLid> lijst)
{
    lijst_.clear();
    sleutels_.clear();
    for (BondsLid& l : lijst)
        VoegToe(l);
}

void LedenImportSessie::Kies(const std::vector<int>& posities)
{
    if (!bestand_)
        return;
    const size_t eerder = lijst_.size();
    const int aantal = int(posities.size());
    // Room for a whole file picked at once, growing as a vector grows for picks one by one.
    const size_t nodig = eerder + posities.size();
    if (nodig > lijst_.capacity())
        lijst_.reserve(std::max(nodig, 2 * lijst_.capacity()));
    if (qsizetype(nodig) > sleutels_.capacity())
        sleutels_.reserve(std::max(qsizetype(nodig), 2 * sleutels_.capacity()));
    try {
        ProgressScope voortgang(o_.kern.ui, o_.kern.Statustekst(ledenbericht::Kiezen), Stoppable::Yes);
        for (int k = 0; k < aantal; ++k) {
            voortgang(k, aantal);
            const BondsLid& l = bestand_->leden[size_t(posities[size_t(k)])];
            // The name's key made once, for the look-up and the list's keys.
            const QString sleutel = l.Naam.trimmed().isEmpty() ? QString() : Sleutel(l);
            if (!sleutel.isNull() && sleutels_.contains(sleutel)) {
                const QString naam = (l.Voornaam.trimmed() + QLatin1Char(' ') + l.Voorvoegsel.trimmed() + QLatin1Char(' ')
                                      + l.Naam.trimmed()).simplified();
                if (o_.kern.ui.question(MessageKind::Warning, naam + QStringLiteral(", ") + o_.kern.Bericht(ledenbericht::AlTeImporteren),
                                        Buttons::YesNo)
                    != Answer::Yes)
                    continue;
            }
            lijst_.push_back(l);
            if (!sleutel.isNull())
                ++sleutels_[sleutel];
        }
        voortgang(aantal, aantal);
    } catch (const JobStopped&) {
        while (lijst_.size() > eerder) {
            Vergeet(lijst_.back());
            lijst_.pop_back();
        }
    }
}

void LedenImportSessie::Verwijder(const std::vector<int>& posities)
{
    // One pass over the list: the players taken out marked, the others moved up once (an erase a player
    // would move the rest of a list of 20,000 for each).
    std::vector<bool> weg(lijst_.size(), false);
    for (const int i : posities)
        if (i >= 0 && size_t(i) < lijst_.size())
            weg[size_t(i)] = true;
    size_t blijft = 0;
    for (size_t i = 0; i < lijst_.size(); ++i) {
        if (weg[i])
            Vergeet(lijst_[i]);
        else if (blijft++ != i)
            lijst_[blijft - 1] = std::move(lijst_[i]);
    }
    lijst_.resize(blijft);
}

void LedenImportSessie::Filter(const std::vector<QString>& nummers)
{
    ZetLijst(Gefilterd(bestand_ ? bestand_->leden : std::vector<BondsLid>{}, nummers));
}

bool LedenImportSessie::Opslaan()
{
    const std::optional<LedenImportUitkomst> u = ImporteerLeden(o_, lijst_, competities);
    if (!u)
        return false;
    uitkomst_ = *u;
    ZetLijst({});
    return true;
}

namespace {

// A federation number of at most eight digits as one whole number: its length beside its value.
template <typename Tekst>
std::optional<quint64> RatingNummerSleutel(Tekst nummer)
{
    if (nummer.isEmpty() || nummer.size() > BondsnummerLengte)
        return std::nullopt;
    quint64 waarde = 0;
    for (const auto c : nummer) {
        const char16_t teken = char16_t(QChar(c).unicode());
        if (teken < u'0' || teken > u'9')
            return std::nullopt;
        waarde = waarde * 10 + (teken - u'0');
    }
    return (quint64(nummer.size()) << 32) | waarde;
}

} // namespace

std::optional<RatingUitkomstDb> ImporteerRatings(BondsOmgeving& o, const std::vector<Rating>& ratings,
                                                 const RatingKeuze& keuze, const invariant::Regels& regels)
{
    const std::vector<int> groepen = SeizoensGroepen(o, keuze.competities);
    const int jaar = o.kern.sel.HuidigJaar;
    // The last line of a number wins; a number the file names without a rating gets none. A list's
    // numbers are short digit strings: they are kept as whole numbers (their length beside their value,
    // so "0123" stays another number than "123"), which a list of tens of thousands finds far sooner
    // than texts; any other number is kept as its text.
    std::unordered_map<quint64, std::optional<int>> perNummer;
    std::map<QString, std::optional<int>> perTekst;
    perNummer.reserve(ratings.size());
    bool geldig = false;
    for (const Rating& r : ratings) {
        if (const std::optional<quint64> k = RatingNummerSleutel(QStringView(r.Bondsnummer)))
            perNummer[*k] = r.rating;
        else
            perTekst[r.Bondsnummer] = r.rating;
        geldig = geldig || r.rating.has_value();
    }
    // A stored number is found by its text trimmed. One of digits alone (blanks around it aside) is its whole
    // number, read from its bytes; any other is made a text first.
    const auto zoek = [&](QByteArrayView opgeslagen) -> const std::optional<int>* {
        const QByteArrayView cijfers = opgeslagen.trimmed();
        std::optional<quint64> k = RatingNummerSleutel(cijfers);
        const QString nummer = k ? QString() : QString::fromUtf8(opgeslagen).trimmed();
        if (!k)
            k = RatingNummerSleutel(nummer);
        if (k) {
            const auto i = perNummer.find(*k);
            return i == perNummer.end() ? nullptr : &i->second;
        }
        const auto i = perTekst.find(nummer);
        return i == perTekst.end() ? nullptr : &i->second;
    };
    BusyCursor bezig(o.kern.ui);
    std::vector<invariant::Schending> onmogelijk;
    std::vector<std::pair<int, std::optional<int>>> gewijzigd;
    // The bar moves by the import's steps: the start ratings emptied, the ratings found, stored. A stop
    // rolls the transaction back.
    constexpr int Stappen = 3;
    ProgressScope voortgang(o.kern.ui, o.kern.Statustekst(tekst::ImportKNSBRating::Opslaan), Stoppable::Yes);
    std::optional<RatingUitkomstDb> u;
    try {
        u = FoutMelding{o.kern.ui, o.kern.Bericht(tekst::ImportKNSBRating::Opslagfout)}.Voer([&] {
            RatingUitkomstDb uit;
            // The competitions whose start ratings change owe their recalculation from this commit on.
            TeSorteren sorteren(o.kern.db, o.kern.sel, o.competities, o.AantalGroepen());
            db::Transaction t(o.kern.db);
            // The persons' ratings, where no rule reads them, are written after the rules' watch (in the same
            // transaction): watched, each of thousands of rows would be told to it for nothing.
            const auto [tabel, kolom] = BondsRatingKolom();
            const bool bewaakt = invariant::LeestKolom(o.kern.db, regels, tabel, kolom);
            onmogelijk = invariant::NieuweSchendingen(o.kern.db, regels, jaar, [&] {
                uit = {};
                if (keuze.startratingsLeeg)
                    for (const int g : groepen)
                        for (const db::Row& d : DeelnemerRijen(o.kern.db, jaar, g))
                            if (d.getInt(u"StartRating") != 0) {
                                WijzigDeelnemerRij(o.kern.db, d.getInt(u"LidNummer"), g, {{QStringLiteral("StartRating"), 0}});
                                uit.teSorteren.insert(g);
                            }
                voortgang(1, Stappen);
                // A file without one valid rating (the wrong columns, say) changes no rating.
                // The season's members, read once: a query per rated person would cost more than the rating's write.
                const std::unordered_map<int, int> leden = geldig ? LidnummersVanPersonen(o.kern.db, jaar, TypeLid::Clublid) : std::unordered_map<int, int>{};
                gewijzigd.clear();
                if (geldig) {
                    // The persons are walked as they are read, their number not known first: a busy bar in the step,
                    // ended before the job's bar moves on. A stop asked meanwhile is taken at that move.
                    StepProgress personen(o.kern.ui, 0);
                    int gelezen = 0;
                    VoorRatingsMetBondsnummer(o.kern.db, [&](int speler, QByteArrayView nummer, std::optional<int> was) {
                        personen(gelezen++);
                        const std::optional<int>* gevonden = zoek(nummer);
                        if (!gevonden)
                            return;
                        const int rating = gevonden->value_or(0);
                        if (was.value_or(-1) != rating)
                            gewijzigd.emplace_back(speler, rating);
                        if (rating <= 0)
                            return;
                        ++uit.gerate;
                        const auto lid = leden.find(speler);
                        if (lid == leden.end())
                            return;
                        for (const int g : groepen)
                            if (WijzigDeelnemerRij(o.kern.db, lid->second, g, {{QStringLiteral("StartRating"), rating}}) > 0)
                                uit.teSorteren.insert(g);
                    });
                }
                voortgang(2, Stappen);
                if (bewaakt)
                    ZetBondsRatings(o.kern.db, gewijzigd);
                for (const int g : uit.teSorteren)
                    sorteren.Markeer(g);
            });
            if (onmogelijk.empty()) {
                if (!bewaakt)
                    ZetBondsRatings(o.kern.db, gewijzigd);
                voortgang(Stappen, Stappen);
                t.commit();
                sorteren.Opgeslagen();
            }
            return uit;
        });
    } catch (const JobStopped&) {
        return std::nullopt;
    }
    if (u && !onmogelijk.empty()) {
        // No rule names the row of a person, which is all a rating list writes: its breaches have no line.
        o.kern.ui.message(MessageKind::Error, OnmogelijkTekst(o.kern, tekst::ImportKNSBRating::Onmogelijk, tekst::ImportKNSBRating::Regel,
                                                              onmogelijk, {}));
        return std::nullopt;
    }
    return u;
}

} // namespace club::bondsbestand
