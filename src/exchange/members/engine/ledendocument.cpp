// The member document: its records described once, field by field (ledenbeschrijving.h), and its writers in both
// forms and its reader walking those descriptions.
#include "ledendocument.h"
#include "ledenbeschrijving.h"

#include "competition/woorden/competitiecodes.h"
#include "exchange/engine/leesfout.h"
#include "exchange/engine/overschrijven.h"
#include "exchange/engine/tagdocument.h"
#include "exchange/engine/vastekolommen.h"
#include "exchange/engine/waarden.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

namespace club::uitwisseling::leden {

namespace {

// ---- The description of the records ------------------------------------------------------------

template <class R, class M>
Veld<R> VeldVan(const char* naam, M R::*lid, Opgeslagen opslag, Kolom kolom, unsigned kenmerken = Geen)
{
    return Veld<R>{QString::fromLatin1(naam), lid, opslag.rij, QString::fromLatin1(opslag.kolom), kolom, kenmerken};
}

template <class R, class M>
Veld<R> TekstVeld(const char* naam, M R::*lid, Opgeslagen opslag, Kolom kolom, int breedte, int snede, unsigned kenmerken = Geen,
                  Kolom vroeg = Kolom())
{
    return Veld<R>{QString::fromLatin1(naam), lid, opslag.rij, QString::fromLatin1(opslag.kolom), kolom, kenmerken, breedte, snede, vroeg};
}

// The stored column of a field, in its row.
constexpr Opgeslagen VanLid(const char* kolom) { return {Opslag::Lid, kolom}; }
constexpr Opgeslagen VanPersoon(const char* kolom) { return {Opslag::Persoon, kolom}; }
constexpr Opgeslagen VanTeam(const char* kolom) { return {Opslag::Team, kolom}; }
constexpr Opgeslagen VanPeriode(const char* kolom) { return {Opslag::Periode, kolom}; }
constexpr Opgeslagen VanItem(const char* kolom) { return {Opslag::Item, kolom}; }
constexpr Opgeslagen VanKop(const char* kolom) { return {Opslag::Kop, kolom}; }

using S = SpelerRecord;

// A field of a competition team's member record: the player's field of that name, in the same columns of the same
// line and the same column of the member row, with `extra` beside its own.
template <class R, class M>
Veld<R> AlsSpeler(const char* naam, M R::*lid, unsigned extra = Geen)
{
    for (const Veld<S>& v : SpelerBeschrijving())
        if (v.naam == QLatin1String(naam))
            return Veld<R>{v.naam, lid, v.opslag, v.kolomnaam, v.kolom, v.kenmerken | extra, v.breedte, v.snede, v.vroeg};
    throw std::logic_error(std::string("no player field ") + naam);
}

} // namespace

// A club member or tournament player, in the order of the tag form: the member row's fields and his person's. Every
// writer's line reaches the mobile number; the fields after it an earlier version's line may leave out.
const Beschrijving<S>& SpelerBeschrijving()
{
    static const Beschrijving<S> velden{
        VeldVan("Lidnummer", &S::Lidnummer, VanLid("LidNummer"), Kolom{1, 5}, Verplicht | Sleutel | Sleutelkolom),
        VeldVan("Spelernummer", &S::Spelernummer, VanPersoon("Spelernummer"), Kolom{6, 5}, Verplicht | Sleutelkolom),
        TekstVeld("VoorNaam", &S::VoorNaam, VanPersoon("Voornaam"), Kolom{11, 16}, 16, 16, Geen, Kolom{11, 10}),
        TekstVeld("Voorvoegsel", &S::Voorvoegsel, VanPersoon("Voorvoegsel"), Kolom{27, 10}, 10, 10, Geen, Kolom{21, 10}),
        TekstVeld("Voorletters", &S::Voorletters, VanPersoon("VoorLetters"), Kolom{37, 10}, 10, 10, Geen, Kolom{31, 10}),
        TekstVeld("Naam", &S::Naam, VanPersoon("Naam"), Kolom{47, 25}, 25, 25, Geen, Kolom{41, 16}),
        VeldVan("Geslacht", &S::Geslacht, VanPersoon("Geslacht"), Kolom{72, 5}),
        Later(VeldVan("Titel", &S::Titel, VanPersoon("Titel"), Kolom{287, 5})),
        TekstVeld("Adres", &S::Adres, VanPersoon("Adres"), Kolom{77, 30}, 30, 0),
        TekstVeld("Postcode", &S::Postcode, VanPersoon("Postcode"), Kolom{107, 7}, 7, 7),
        TekstVeld("Plaats", &S::Plaats, VanPersoon("Plaats"), Kolom{114, 20}, 20, 20),
        TekstVeld("Telefoon", &S::Telefoon, VanPersoon("Telefoon"), Kolom{134, 12}, 11, 0),
        TekstVeld("Faxnummer", &S::Faxnummer, VanPersoon("Faxnummer"), Kolom{146, 12}, 11, 0),
        TekstVeld("Bondsnummer", &S::Bondsnummer, VanPersoon("Bondsnummer"), Kolom{158, 8}, 8, 0),
        TekstVeld("EMail", &S::EMail, VanPersoon("EMail"), Kolom{166, 40}, 40, 0),
        VeldVan("Geboortedatum", &S::Geboortedatum, VanPersoon("Geboortedatum"), Kolom{206, 10}),
        VeldVan("Afgevoerd", &S::Afgevoerd, VanPersoon("Afgevoerd"), Kolom{216, 1}),
        VeldVan("SoortLid", &S::SoortLid, VanLid("SoortLid"), Kolom{218, 5}, Ruim),
        VeldVan("SpeeltIntern", &S::SpeeltIntern, VanLid("SpeeltIntern"), Kolom{223, 1}),
        VeldVan("SpeeltExtern", &S::SpeeltExtern, VanLid("SpeeltExtern"), Kolom{228, 1}),
        VeldVan("Opgezegd", &S::Opgezegd, VanLid("Opgezegd"), Kolom{233, 1}),
        TekstVeld("MobieleTelefoonnummer", &S::MobieleTelefoonnummer, VanPersoon("MobieleTelefoonnummer"), Kolom{235, 12}, 11, 0),
        Later(VeldVan("Datumbondslid", &S::Datumbondslid, VanPersoon("DatumBondslid"), Kolom{247, 10})),
        Later(VeldVan("TypeLid", &S::TypeLid, VanLid("TypeLid"), Kolom{277, 5}, VanNummer)),
        Later(VeldVan("Bondsrating", &S::Bondsrating, VanPersoon("BondsRating"), Kolom{282, 5})),
        Later(VeldVan("BeginJaar", &S::BeginJaar, VanPersoon("BeginJaar"), Kolom{292, 5})),
        Later(TekstVeld("Bijzonderheden", &S::Bijzonderheden, VanPersoon("Bijzonderheden"), Kolom{257, 20}, 20, 0)),
        Later(VeldVan("Teamnummer", &S::Teamnummer, VanLid("Teamnummer"), Kolom{297, 5})),
        // Only the tag form carries it, where a file gives it.
        VeldVan("Soort2Lid", &S::Soort2Lid, VanLid("Soort2Lid"), Kolom{0, 0}, NooitGeschreven),
    };
    return velden;
}

// The member row of a competition team (its number above 20000), in the order of the tag form, which leaves out
// what such a row never holds (it never plays externally and never resigns); the fixed-column form writes the
// player's line with every field of the person blank.
const Beschrijving<TeamLidRecord>& TeamLidBeschrijving()
{
    using T = TeamLidRecord;
    static const Beschrijving<T> velden{
        AlsSpeler("Lidnummer", &T::Lidnummer),
        AlsSpeler("Teamnummer", &T::Teamnummer, Verplicht),
        AlsSpeler("SoortLid", &T::SoortLid),
        AlsSpeler("SpeeltIntern", &T::SpeeltIntern),
        AlsSpeler("TypeLid", &T::TypeLid),
        AlsSpeler("SpeeltExtern", &T::SpeeltExtern, AlleenVast | NietOvergenomen),
        AlsSpeler("Opgezegd", &T::Opgezegd, AlleenVast | NietOvergenomen),
    };
    return velden;
}

const Beschrijving<TeamRecord>& TeamBeschrijving()
{
    using T = TeamRecord;
    static const Beschrijving<T> velden{
        VeldVan("Teamnummer", &T::Teamnummer, VanTeam("Teamnummer"), Kolom{1, 5}, Verplicht | Sleutel | Sleutelkolom),
        TekstVeld("Teamnaam", &T::Teamnaam, VanTeam("TeamNaam"), Kolom{6, 50}, 50, 0),
        VeldVan("AantalBorden", &T::AantalBorden, VanTeam("AantalBorden"), Kolom{56, 5}),
        VeldVan("BeginJaar", &T::BeginJaar, VanTeam("BeginJaar"), Kolom{61, 5}),
    };
    return velden;
}

// A membership period, found by its person and its begin: its begin always given, its end empty while it is open.
const Beschrijving<LidmaatschapRecord>& LidmaatschapBeschrijving()
{
    using L = LidmaatschapRecord;
    static const Beschrijving<L> velden{
        VeldVan("Spelernummer", &L::Spelernummer, VanPeriode("Spelernummer"), Kolom{1, 5}, Verplicht | Sleutel | Sleutelkolom),
        VeldVan("Begindatum", &L::Begindatum, VanPeriode("Begindatum"), Kolom{6, 10}, Sleutelkolom),
        VeldVan("Einddatum", &L::Einddatum, VanPeriode("Einddatum"), Kolom{16, 10}),
    };
    return velden;
}

// An item of a member list's layout, found by its list and its number; its heading, where it has one, ends the
// fixed-column line, cut to 50 and without the blanks around it in both forms.
const Beschrijving<LijstItemRecord>& LijstItemBeschrijving()
{
    using I = LijstItemRecord;
    static const Beschrijving<I> velden{
        VeldVan("HoofdMenu", &I::HoofdMenu, VanItem("Hoofdmenu"), Kolom{1, 5}, Verplicht | Sleutel | Sleutelkolom),
        VeldVan("Menu", &I::Menu, VanItem("Menu"), Kolom{6, 5}, Verplicht | Sleutel | Sleutelkolom),
        VeldVan("SubMenu", &I::SubMenu, VanItem("Submenu"), Kolom{11, 5}, Verplicht | Ruim | Sleutelkolom),
        VeldVan("Programma", &I::Programma, VanItem("Prog"), Kolom{16, 5}, Verplicht | Ruim | Sleutelkolom),
        VeldVan("Volgnummer", &I::Volgnummer, VanItem("VolgNr"), Kolom{21, 5}, Verplicht | Ruim | Sleutelkolom),
        VeldVan("InLijst", &I::InLijst, VanItem("InLijst"), Kolom{26, 5}),
        VeldVan("Verplicht", &I::Verplicht, VanItem("Verplicht"), Kolom{31, 5}, NietOvergenomen),
        VeldVan("Uitlijnen", &I::Uitlijnen, VanItem("Uitlijnen"), Kolom{36, 5}, Ruim),
        VeldVan("AsciiLengte", &I::AsciiLengte, VanItem("AsciiLengte"), Kolom{41, 5}, Ruim),
        VeldVan("VolgNrInLijst", &I::VolgNrInLijst, VanItem("VolgNrInLijst"), Kolom{46, 5}, Ruim),
        VeldVan("AantalCijfersAchterKomma", &I::AantalCijfersAchterKomma, VanItem("AantalCijfersAchterKomma"), Kolom{51, 5}, Ruim),
        TekstVeld("Tekst", &I::Tekst, VanKop("Tekst"), Kolom{56, 50}, 0, 50, Open),
    };
    return velden;
}

namespace {

// The layout of a fixed-column member line: today's, or the earlier one of a file whose header ends before the
// version, whose name columns are narrower and every column after them 15 positions to the left.
enum class Indeling { Nu, Vroeg };
constexpr int NamenEind = 71, VroegVerschoven = 15;

template <class R>
Kolom KolomIn(const Veld<R>& v, Indeling indeling)
{
    if (indeling == Indeling::Nu || v.kolom.breedte == 0)
        return v.kolom;
    if (v.vroeg.breedte > 0)
        return v.vroeg;
    return v.kolom.begin > NamenEind ? Kolom{v.kolom.begin - VroegVerschoven, v.kolom.breedte} : v.kolom;
}

template <class R>
constexpr bool MetOntbrekend = requires(R r) { r.ontbrekend; };

// ---- Writing ------------------------------------------------------------------------------------

// A field's value as the writers of both forms write it: a number's digits, "J" or "N", a date or nothing, a text
// cut to the width the document writes it in.
template <class R>
QString Waarde(const R& r, const Veld<R>& v)
{
    return std::visit(
        [&](auto lid) -> QString {
            const auto& w = r.*lid;
            using M = std::remove_cvref_t<decltype(w)>;
            if constexpr (std::is_same_v<M, int>)
                return GetalTekst(w);
            else if constexpr (std::is_same_v<M, QString>)
                return v.snede > 0 ? w.left(v.snede) : w;
            else if constexpr (std::is_same_v<M, bool>)
                return JaNee(w);
            else if constexpr (std::is_same_v<M, std::optional<QDate>>)
                return w ? DatumTekst(*w) : QString();
            else if constexpr (std::is_same_v<M, QDate>)
                return DatumTekst(w);
            else if constexpr (std::is_same_v<M, std::optional<QString>>)
                return w.value_or(QString()).left(v.snede).trimmed();
            else if constexpr (std::is_same_v<M, std::optional<Soort2Lid>>)
                return w ? GetalTekst(int(*w)) : QString();
            else // a code: a kind or type of member
                return GetalTekst(int(w));
        },
        v.lid);
}

// Every field's value, in the description's order (to compare two records).
template <class R>
QStringList Waarden(const R& r, const Beschrijving<R>& velden)
{
    QStringList uit;
    uit.reserve(qsizetype(velden.size()));
    for (const Veld<R>& v : velden)
        uit << Waarde(r, v);
    return uit;
}

// One record of element `element` in the tag form: each field the form writes.
template <class R>
void SchrijfRecord(TagSchrijver& w, const QString& element, const R& r, const Beschrijving<R>& velden)
{
    w.Open(element);
    for (const Veld<R>& v : velden)
        if (v.InTag() && !v.Is(NooitGeschreven))
            w.Veld(v.naam, Waarde(r, v));
    w.Sluit(element);
}

// The positions of a fixed-column line: up to the last field that does not end it open.
template <class R>
int Lengte(const Beschrijving<R>& velden)
{
    int n = 0;
    for (const Veld<R>& v : velden)
        if (!v.Is(Open))
            n = std::max(n, v.kolom.eind());
    return n;
}

// A record's fixed-column line, blanks where no field stands; a field that ends the line open is written to its own
// length, and the line ends before it where it is empty.
template <class R>
QString VasteRegelVan(const R& r, const Beschrijving<R>& velden)
{
    static const int lengte = Lengte(velden);
    VasteRegel regel(lengte);
    for (const Veld<R>& v : velden) {
        if (v.kolom.breedte == 0 || v.Is(NooitGeschreven))
            continue;
        const QString w = Waarde(r, v);
        if (!v.Is(Open))
            regel.Zet(v.kolom, w);
        else if (!w.isEmpty())
            regel.Zet({v.kolom.begin, int(std::min<qsizetype>(w.size(), v.kolom.breedte))}, w);
    }
    return regel.Tekst();
}

// The section and record names of the tag form.
const QString SpelersSectie = QStringLiteral("Spelers"); // not a table
const QString TeamsSectie = QStringLiteral("CompetitieTeams"); // not a table
const QString LidmaatschapSectie = QStringLiteral("Lidmaatschap");
const QString LijstenSectie = QStringLiteral("ItemsInLijst"); // not a table
const QString SpelerRecordNaam = QStringLiteral("Speler");
const QString TeamRecordNaam = QStringLiteral("Team");
const QString ItemRecordNaam = QStringLiteral("Item");

const QString ScheidingLidmaatschap = QStringLiteral("//  de lidmaatschapsgegevens");
const QString ScheidingTeams = QStringLiteral("//  de competitieteams");
const QString ScheidingLijsten = QStringLiteral("//  de ItemsInLijstgegevens");

// The document's sections after the writer's head.
void SchrijfTagDelen(TagSchrijver& w, const LedenDocument& d)
{
    w.Open(SpelersSectie);
    for (const SpelerRecord& s : d.spelers)
        SchrijfRecord(w, SpelerRecordNaam, s, SpelerBeschrijving());
    for (const TeamLidRecord& t : d.teamleden)
        SchrijfRecord(w, SpelerRecordNaam, t, TeamLidBeschrijving());
    w.Sluit(SpelersSectie);
    w.Open(TeamsSectie);
    for (const TeamRecord& t : d.teams)
        SchrijfRecord(w, TeamRecordNaam, t, TeamBeschrijving());
    w.Sluit(TeamsSectie);
    w.Open(LidmaatschapSectie);
    for (const LidmaatschapRecord& l : d.lidmaatschappen)
        SchrijfRecord(w, SpelerRecordNaam, l, LidmaatschapBeschrijving());
    w.Sluit(LidmaatschapSectie);
    if (d.metLijsten) {
        w.Open(LijstenSectie);
        for (const LijstItemRecord& i : d.lijsten)
            SchrijfRecord(w, ItemRecordNaam, i, LijstItemBeschrijving());
        w.Sluit(LijstenSectie);
    }
}

} // namespace

const QStringList& SpelerVelden()
{
    static const QStringList velden = [] {
        QStringList namen;
        for (const Veld<S>& v : SpelerBeschrijving())
            if (v.InTag() && !v.Is(NooitGeschreven))
                namen << v.naam;
        return namen;
    }();
    return velden;
}

QStringList TagRegels(const LedenDocument& d)
{
    TagSchrijver w(Soort::Leden, d.Jaar, d.Taal);
    SchrijfTagDelen(w, d);
    return w.Regels();
}

QByteArray TagBestand(const LedenDocument& d)
{
    TagSchrijver w(QByteArray(), Soort::Leden, d.Jaar, d.Taal);
    SchrijfTagDelen(w, d);
    return w.Bestand();
}

QStringList VasteRegels(const LedenDocument& d)
{
    QStringList uit{VasteKop(Soort::Leden, d.Jaar, d.Taal)};
    for (const SpelerRecord& s : d.spelers)
        uit << VasteRegelVan(s, SpelerBeschrijving());
    for (const TeamLidRecord& t : d.teamleden)
        uit << VasteRegelVan(t, TeamLidBeschrijving());
    uit << ScheidingLidmaatschap;
    for (const LidmaatschapRecord& l : d.lidmaatschappen)
        uit << VasteRegelVan(l, LidmaatschapBeschrijving());
    uit << ScheidingTeams;
    for (const TeamRecord& t : d.teams)
        uit << VasteRegelVan(t, TeamBeschrijving());
    if (!d.metLijsten) {
        uit << QStringLiteral("//");
        return uit;
    }
    uit << ScheidingLijsten;
    for (const LijstItemRecord& i : d.lijsten)
        uit << VasteRegelVan(i, LijstItemBeschrijving());
    return uit;
}

namespace {

// ---- Reading --------------------------------------------------------------------------------------

// Values of the stored tables are 16-bit numbers; a file's number beyond them is damage, not a value.
constexpr int KleinsteGetal = -32768, GrootsteGetal = 32767;

// The type of member a record that does not give one is (a short fixed-column line, a tag record without it): the
// one its number says.
TypeLid TypeLidVanNummer(int lid)
{
    return IsTeamNummer(lid) ? TypeLid::Team : lid > HoogsteClubLidnummer ? TypeLid::Toernooispeler : TypeLid::Clublid;
}

int Getal(QStringView waarde, int regel, const QString& veld)
{
    const std::optional<int> v = LeesGetal(waarde);
    if (!v || *v < KleinsteGetal || *v > GrootsteGetal)
        throw LeesFout(LeesReden::OngeldigGetal, regel, veld, waarde.toString());
    return *v;
}

// A whole number where an empty value counts as 0.
int GetalOfNul(QStringView waarde, int regel, const QString& veld)
{
    return waarde.trimmed().isEmpty() ? 0 : Getal(waarde, regel, veld);
}

std::optional<QDate> DatumRegel(QStringView waarde, int regel, const QString& veld)
{
    const GelezenDatum d = LeesDatum(waarde);
    if (d.staat == GelezenDatum::Ongeldig)
        throw LeesFout(LeesReden::OngeldigeDatum, regel, veld, waarde.toString());
    return d.staat == GelezenDatum::Genomen ? std::optional<QDate>(d.datum) : std::nullopt;
}

QDate VolleDatum(QStringView waarde, int regel, const QString& veld)
{
    const std::optional<QDate> d = DatumRegel(waarde, regel, veld);
    if (!d)
        throw LeesFout(LeesReden::OngeldigeDatum, regel, veld, waarde.toString());
    return *d;
}

// The leading digits of a value, 0 when it has none (how the fixed form reads a kind of member and the
// layout keys).
int VoorsteCijfers(QStringView waarde)
{
    // Digits that would leave the 16-bit range of the stored columns are not taken.
    int v = 0;
    for (QChar c : waarde) {
        if (c.unicode() < u'0' || c.unicode() > u'9' || v * 10 + (c.unicode() - u'0') > GrootsteGetal)
            break;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

// Field `v` of record `r` read from `waarde` on line `regel`: `gegeven` false where the record gives no value (a tag
// record without the field), `vast` of a fixed-column line; `lid` the member number of a member's record.
template <class R>
void LeesWaarde(R& r, const Veld<R>& v, QStringView waarde, bool gegeven, int regel, bool vast, int lid)
{
    const auto getal = [&] {
        if (vast && v.Is(Ruim))
            return VoorsteCijfers(waarde);
        return v.Is(Verplicht) ? Getal(waarde, regel, v.naam) : GetalOfNul(waarde, regel, v.naam);
    };
    std::visit(
        [&](auto m) {
            auto& doel = r.*m;
            using M = std::remove_cvref_t<decltype(doel)>;
            if constexpr (std::is_same_v<M, int>)
                doel = getal();
            else if constexpr (std::is_same_v<M, QString>)
                doel = waarde.toString();
            else if constexpr (std::is_same_v<M, bool>)
                doel = LeesJaNee(waarde);
            else if constexpr (std::is_same_v<M, std::optional<QDate>>)
                doel = DatumRegel(waarde, regel, v.naam);
            else if constexpr (std::is_same_v<M, QDate>)
                doel = VolleDatum(waarde, regel, v.naam);
            else if constexpr (std::is_same_v<M, SoortLid>)
                doel = AlsSoortLid(getal());
            else if constexpr (std::is_same_v<M, TypeLid>)
                doel = gegeven || !v.Is(VanNummer) ? AlsTypeLid(getal()) : TypeLidVanNummer(lid);
            else if constexpr (std::is_same_v<M, std::optional<Soort2Lid>>)
                doel = gegeven ? std::optional<Soort2Lid>(AlsSoort2Lid(getal())) : std::nullopt;
            else if constexpr (std::is_same_v<M, std::optional<QString>>)
                doel = gegeven ? std::optional<QString>(waarde.left(v.snede).trimmed().toString()) : std::nullopt;
        },
        v.lid);
}

// A text of the file that the register cannot hold whole is refused where it stands, not cut: the user is told the
// line and the field, and nothing is stored. Every text of record `r` within its stored width; `regel` gives the line
// of field i.
template <class R, class RegelVan>
void ControleerBreedtes(const R& r, const Beschrijving<R>& velden, RegelVan regel)
{
    for (size_t i = 0; i < velden.size(); ++i) {
        const Veld<R>& v = velden[i];
        if (v.breedte > 0)
            if (const auto* tekst = std::get_if<QString R::*>(&v.lid); tekst && (r.**tekst).size() > v.breedte)
                throw LeesFout(LeesReden::OngeldigeWaarde, regel(i), v.naam, r.**tekst);
    }
}

// The fields of one record of the tag form in the order of the file, each with its name and the line it stood on.
// A record holds some thirty fields at most, asked for by name mostly in the order the file gives them: a search
// that starts after the field found last finds nearly every one at its first look, without a table of its own.
// A field's name and value stand where the reader found them in the document's text, which outlives the record;
// a value the reader had to decode, or one made here, is held by the field itself.
struct GelezenVeld {
    QStringView naam;
    QStringView zicht; // the value in the document's text, where `eigen` holds none
    QString eigen;
    bool heeftEigen = false;
    int regel = 0;
    QStringView waarde() const { return heeftEigen ? QStringView(eigen) : zicht; }
};
class Velden {
public:
    explicit Velden(int regel) : regel_(regel)
    {
        // Room for a player record's fields, the longest record of the document.
        velden_.reserve(32);
        sleutels_.reserve(32);
    }
    // A field named twice is refused: each new name is held against every name before it, by its length and its
    // first and last characters first.
    // `naam` and `waarde` where they stand, valid as long as the record is.
    void Zet(QStringView naam, QStringView waarde, int regel)
    {
        Nieuw(naam, regel, [&] { return waarde.toString(); });
        velden_.push_back(GelezenVeld{naam, waarde, {}, false, regel});
    }
    // The same, the value held by the record.
    void Zet(QStringView naam, QString waarde, int regel)
    {
        Nieuw(naam, regel, [&] { return waarde; });
        velden_.push_back(GelezenVeld{naam, {}, std::move(waarde), true, regel});
    }
    // Every field of the record is one of `bekend`: a field the reader does not know (another spelling,
    // an attribute in its tag) would be passed over and its value lost, so it refuses the file where
    // it stands.
    void AlleenBekend(std::initializer_list<QStringView> bekend) const
    {
        for (const GelezenVeld& v : velden_)
            if (std::find(bekend.begin(), bekend.end(), v.naam) == bekend.end())
                throw LeesFout(LeesReden::OnbekendeRegel, v.regel, v.naam.toString());
    }
    const GelezenVeld* Zoek(QStringView naam) const
    {
        const std::size_t n = velden_.size();
        for (std::size_t k = 0, i = volgende_; k < n; ++k, ++i) {
            if (i >= n)
                i = 0;
            if (velden_[i].naam == naam) {
                volgende_ = i + 1;
                return &velden_[i];
            }
        }
        return nullptr;
    }
    bool Heeft(const QString& naam) const { return Zoek(naam) != nullptr; }
    QString Tekst(const QString& naam) const
    {
        const GelezenVeld* v = Zoek(naam);
        return v ? v->waarde().toString() : QString();
    }
    int Regel(const QString& naam) const
    {
        const GelezenVeld* v = Zoek(naam);
        return v ? v->regel : regel_;
    }
    int GetalOfNul(const QString& naam) const
    {
        const GelezenVeld* v = Zoek(naam);
        return v ? leden::GetalOfNul(v->waarde(), v->regel, naam) : 0;
    }
    const std::vector<GelezenVeld>& Alle() const { return velden_; }
    int regel() const { return regel_; }

private:
    template <class Waarde>
    void Nieuw(QStringView naam, int regel, Waarde&& waarde)
    {
        const size_t sleutel = Sleutel(naam);
        for (size_t i = 0; i < velden_.size(); ++i)
            if (sleutels_[i] == sleutel && velden_[i].naam == naam)
                throw LeesFout(LeesReden::DubbelVeld, regel, naam.toString(), waarde());
        sleutels_.push_back(sleutel);
    }
    std::vector<GelezenVeld> velden_;
    // Two names alike in length and in their first and last characters: all a name is held against before the names
    // themselves are compared, and cheaper to take than a hash of the whole name.
    static size_t Sleutel(QStringView naam)
    {
        return naam.isEmpty() ? 0 : (size_t(naam.size()) << 32) | (size_t(naam.front().unicode()) << 16) | naam.back().unicode();
    }
    std::vector<size_t> sleutels_; // the key of each field's name (Sleutel)
    mutable std::size_t volgende_ = 0; // where the next search starts
    int regel_;
};

// A record of the tag form read from its fields `v`, as `velden` describe it; `lid` the member number of a member's
// record. Every field of the record must be one of the description's (one the reader does not know, another spelling
// or an attribute in its tag, would be passed over and its value lost); one the record leaves out it does not carry
// (`ontbrekend`), and its value is that of nothing.
template <class R>
R UitVelden(const Velden& v, const Beschrijving<R>& velden, int lid = 0)
{
    std::array<const GelezenVeld*, 32> gevonden{}; // room for the player's fields, the most a record has
    size_t bekend = 0;
    for (size_t i = 0; i < velden.size(); ++i)
        if (velden[i].InTag() && (gevonden[i] = v.Zoek(velden[i].naam)))
            ++bekend;
    if (bekend < v.Alle().size())
        for (const GelezenVeld& g : v.Alle())
            if (std::none_of(velden.begin(), velden.end(), [&g](const Veld<R>& b) { return b.InTag() && b.naam == g.naam; }))
                throw LeesFout(LeesReden::OnbekendeRegel, g.regel, g.naam.toString());
    R r;
    r.regel = v.regel();
    for (size_t i = 0; i < velden.size(); ++i) {
        if (!velden[i].InTag())
            continue;
        const GelezenVeld* g = gevonden[i];
        LeesWaarde(r, velden[i], g ? g->waarde() : QStringView(), g != nullptr, g ? g->regel : v.regel(), false, lid);
        if constexpr (MetOntbrekend<R>)
            if (!g && !velden[i].Is(NooitGeschreven))
                r.ontbrekend |= std::uint32_t(1) << i;
    }
    ControleerBreedtes(r, velden, [&](size_t i) { return gevonden[i] ? gevonden[i]->regel : v.regel(); });
    return r;
}

// Line `r` (line `nr` of the file) is exactly the fields of `velden` in layout `indeling` (ControleerVasteRegel):
// nothing past the last, and none of those every line holds (all but those added later and one that ends the line
// open) left out, the first it does not reach named.
template <class R>
void ControleerRegel(QStringView r, int nr, const Beschrijving<R>& velden, Indeling indeling)
{
    int nodig = 0, eind = 0;
    for (const Veld<R>& v : velden) {
        const Kolom k = KolomIn(v, indeling);
        if (k.breedte == 0)
            continue;
        eind = std::max(eind, k.eind());
        if (!v.later && !v.Is(Open))
            nodig = std::max(nodig, k.eind());
    }
    QString ontbreekt;
    if (r.size() < nodig) {
        int begin = eind + 1;
        for (const Veld<R>& v : velden) {
            const Kolom k = KolomIn(v, indeling);
            if (k.breedte > 0 && k.eind() > r.size() && k.begin < begin) {
                begin = k.begin;
                ontbreekt = v.naam;
            }
        }
    }
    ControleerVasteRegel(r, nr, nodig, eind, ontbreekt);
}

// The value of field `v` in line `r`: a yes or no stands in the column's first position.
template <class R>
QString KolomWaarde(const QString& r, const Veld<R>& v, Indeling indeling)
{
    const Kolom k = KolomIn(v, indeling);
    return LeesKolom(r, v.JaNee() ? Kolom{k.begin, 1} : k);
}

// The places of the fields of `velden` that have columns, from the left of the line to its end (the order of the
// columns is the same in both layouts).
template <class R>
std::vector<size_t> VanLinks(const Beschrijving<R>& velden)
{
    std::vector<size_t> uit;
    for (size_t i = 0; i < velden.size(); ++i)
        if (velden[i].kolom.breedte > 0)
            uit.push_back(i);
    std::stable_sort(uit.begin(), uit.end(), [&velden](size_t a, size_t b) { return velden[a].kolom.begin < velden[b].kolom.begin; });
    return uit;
}

// A record of the fixed-column form read from line `r` (line `nr`) in layout `indeling`, as `velden` describe it; `lid`
// the member number of a member's record. Its key first, then (with `controleer`) the line held to its fields, then
// the rest from the left, so that a refusal names the first field at fault. A field the line ends before (an earlier
// version's line) it does not carry (`ontbrekend`).
template <class R>
R UitRegel(const QString& r, int nr, const Beschrijving<R>& velden, Indeling indeling, int lid, bool controleer)
{
    static const std::vector<size_t> vanLinks = VanLinks(velden);
    R uit;
    uit.regel = nr;
    const auto lees = [&](const Veld<R>& v) {
        const QString w = KolomWaarde(r, v, indeling);
        LeesWaarde(uit, v, w, !(v.Is(VanNummer) && w.isEmpty()), nr, true, lid);
    };
    for (const Veld<R>& v : velden)
        if (v.Is(Sleutel))
            lees(v);
    if (controleer)
        ControleerRegel(r, nr, velden, indeling);
    for (const size_t i : vanLinks) {
        const Veld<R>& v = velden[i];
        if (v.Is(Sleutel))
            continue;
        lees(v);
        if constexpr (MetOntbrekend<R>)
            if (!v.Is(Open) && !Draagt(r, KolomIn(v, indeling)))
                uit.ontbrekend |= std::uint32_t(1) << i;
    }
    ControleerBreedtes(uit, velden, [nr](size_t) { return nr; });
    return uit;
}

// The next tag; the end of the file before the closing marker is a document cut short.
Tag Volgende(TagLezer& lezer)
{
    Tag tag;
    if (!lezer.Volgende(tag))
        throw LeesFout(LeesReden::AfgebrokenDocument, lezer.Regel());
    return tag;
}

// The same, the name where it stands in the document's text.
TagZicht VolgendeZicht(TagLezer& lezer)
{
    TagZicht tag;
    if (!lezer.Volgende(tag))
        throw LeesFout(LeesReden::AfgebrokenDocument, lezer.Regel());
    return tag;
}

// The fields at depth `veldDiep` up to the closing tag that brings the depth back to `eindDiep`, valid while the
// reader is: names and values where they stand in its text, a value it decoded copied.
Velden LeesVelden(TagLezer& lezer, int veldDiep, int eindDiep, int regel)
{
    Velden v(regel);
    for (;;) {
        const TagZicht tag = VolgendeZicht(lezer);
        if (tag.sluitend && tag.diep <= eindDiep)
            return v;
        if (tag.sluitend || tag.diep != veldDiep)
            continue;
        const QStringView waarde = lezer.ItemZicht();
        if (lezer.ItemInTekst())
            v.Zet(tag.naam, waarde, tag.regel);
        else
            v.Zet(tag.naam, waarde.toString(), tag.regel);
    }
}

// Each record of a section (its fields at depth 4) handed to `opRecord`, up to the section's closing tag.
template <class F>
void LeesSectie(TagLezer& lezer, F&& opRecord)
{
    for (;;) {
        const TagZicht tag = VolgendeZicht(lezer);
        if (tag.sluitend && tag.diep <= 1)
            return;
        if (!tag.sluitend && tag.diep == 3)
            opRecord(tag.naam, LeesVelden(lezer, 4, 2, tag.regel));
    }
}

// Each record of a section, every one an `element`, read into `rijen` as `velden` describe it.
template <class R>
void LeesRecords(TagLezer& lezer, const QString& element, const Beschrijving<R>& velden, std::vector<R>& rijen)
{
    LeesSectie(lezer, [&](QStringView naam, const Velden& v) {
        if (naam != element)
            throw LeesFout(LeesReden::OnbekendeRegel, v.regel(), naam.toString());
        rijen.push_back(UitVelden(v, velden));
    });
}

void LeesSpelers(TagLezer& lezer, LedenDocument& d)
{
    const Veld<S>& lidnummer = SpelerBeschrijving().front();
    const QString& spelernummer = SpelerBeschrijving()[1].naam;
    LeesSectie(lezer, [&](QStringView naam, const Velden& v) {
        if (naam != SpelerRecordNaam)
            throw LeesFout(LeesReden::OnbekendeRegel, v.regel(), naam.toString());
        const GelezenVeld* g = v.Zoek(lidnummer.naam);
        const int lid = Getal(g ? g->waarde() : QStringView(), g ? g->regel : v.regel(), lidnummer.naam);
        if (v.Heeft(spelernummer)) {
            d.spelers.push_back(UitVelden(v, SpelerBeschrijving(), lid));
            return;
        }
        // Without a person: the member row of a competition team.
        if (!IsTeamNummer(lid))
            throw LeesFout(LeesReden::OngeldigGetal, v.regel(), spelernummer);
        d.teamleden.push_back(UitVelden(v, TeamLidBeschrijving(), lid));
    });
}

// Every team a member names is one of the file's: a file cut off before its teams, or whose teams are
// missing, would leave members pointing at a team that does not exist.
void ControleerTeams(const LedenDocument& d)
{
    QSet<int> teams;
    for (const TeamRecord& t : d.teams)
        teams.insert(t.Teamnummer);
    for (const TeamLidRecord& t : d.teamleden)
        if (!teams.contains(t.Teamnummer))
            throw LeesFout(LeesReden::OntbrekendTeam, t.regel, QStringLiteral("Teamnummer"), GetalTekst(t.Teamnummer));
    for (const SpelerRecord& s : d.spelers)
        if (s.Teamnummer != 0 && !teams.contains(s.Teamnummer))
            throw LeesFout(LeesReden::OntbrekendTeam, s.regel, QStringLiteral("Teamnummer"), GetalTekst(s.Teamnummer));
}

// The first field (with `alleen`, of those stored in that row) whose values (Waarden) differ in `a` and `b`; nothing
// when they agree. A date or second kind of member left empty leaves a stored one as it is, so it contradicts none.
template <class R>
std::optional<size_t> EersteVerschil(const QStringList& a, const QStringList& b, const Beschrijving<R>& velden,
                                     std::optional<Opslag> alleen = std::nullopt)
{
    for (size_t i = 0; i < velden.size(); ++i) {
        const Veld<R>& v = velden[i];
        if (!v.InTag() || (alleen && v.opslag != *alleen))
            continue;
        const qsizetype k = qsizetype(i);
        if (a[k] != b[k] && !(v.Optioneel() && (a[k].isEmpty() || b[k].isEmpty())))
            return i;
    }
    return std::nullopt;
}

// A member, a person or a team given twice in one document says the same both times: else one of the two
// would be lost without a word (the last one would win, and the person of the first left without his
// membership). The later record is refused where it stands, naming the first field that differs.
void ControleerDubbelen(const LedenDocument& d)
{
    const Beschrijving<S>& spelerVelden = SpelerBeschrijving();
    const Beschrijving<TeamLidRecord>& teamLidVelden = TeamLidBeschrijving();
    const Beschrijving<TeamRecord>& teamVelden = TeamBeschrijving();
    // Members: a member number is one record, a player's or a competition team's. A record's values are
    // made only where its number was given before: nearly every number is given once.
    struct Eerder {
        const SpelerRecord* speler = nullptr;
        QStringList waarden; // of a team's member record
    };
    QHash<int, Eerder> leden;
    QHash<int, const SpelerRecord*> personen;
    leden.reserve(d.spelers.size() + d.teamleden.size());
    personen.reserve(d.spelers.size());
    for (const SpelerRecord& s : d.spelers) {
        if (const auto l = leden.constFind(s.Lidnummer); l != leden.constEnd()) {
            const QStringList w = Waarden(s, spelerVelden);
            if (!l->speler)
                throw LeesFout(LeesReden::TweeKeerAnders, s.regel, spelerVelden[0].naam, w[0]);
            if (const std::optional<size_t> i = EersteVerschil(Waarden(*l->speler, spelerVelden), w, spelerVelden))
                throw LeesFout(LeesReden::TweeKeerAnders, s.regel, spelerVelden[*i].naam, w[qsizetype(*i)]);
        } else {
            leden.insert(s.Lidnummer, Eerder{&s, {}});
        }
        // A person under two member numbers (a club member who also plays a tournament) has the same data
        // under both: the person's fields, not the member's.
        if (const auto p = personen.constFind(s.Spelernummer); p != personen.constEnd()) {
            const QStringList w = Waarden(s, spelerVelden);
            if (const std::optional<size_t> i = EersteVerschil(Waarden(**p, spelerVelden), w, spelerVelden, Opslag::Persoon))
                throw LeesFout(LeesReden::AnderePersoonsgegevens, s.regel, spelerVelden[*i].naam, w[qsizetype(*i)]);
        } else {
            personen.insert(s.Spelernummer, &s);
        }
    }
    for (const TeamLidRecord& t : d.teamleden) {
        const QStringList w = Waarden(t, teamLidVelden);
        if (const auto l = leden.constFind(t.Lidnummer); l != leden.constEnd()) {
            if (l->speler)
                throw LeesFout(LeesReden::TweeKeerAnders, t.regel, teamLidVelden[0].naam, w[0]);
            if (const std::optional<size_t> i = EersteVerschil(l->waarden, w, teamLidVelden))
                throw LeesFout(LeesReden::TweeKeerAnders, t.regel, teamLidVelden[*i].naam, w[qsizetype(*i)]);
        } else {
            leden.insert(t.Lidnummer, Eerder{nullptr, w});
        }
    }
    QHash<int, QStringList> teams;
    for (const TeamRecord& t : d.teams) {
        const QStringList w = Waarden(t, teamVelden);
        if (const auto e = teams.constFind(t.Teamnummer); e != teams.constEnd()) {
            if (const std::optional<size_t> i = EersteVerschil(*e, w, teamVelden))
                throw LeesFout(LeesReden::TeamTweeKeerAnders, t.regel, teamVelden[*i].naam, w[qsizetype(*i)]);
        } else {
            teams.insert(t.Teamnummer, w);
        }
    }
}

// What every member document must hold together: its members' teams, and no record given twice with
// other values.
void ControleerSamenhang(const LedenDocument& d)
{
    ControleerTeams(d);
    ControleerDubbelen(d);
}

// One member document, from the tag after its marker up to its closing marker.
LedenDocument LeesTagDocument(TagLezer& lezer, const LeesOpties& opties, int markeringRegel)
{
    LedenDocument d;
    bool jaarGelezen = false;
    for (;;) {
        const Tag tag = Volgende(lezer);
        if (tag.sluitend && tag.diep <= 0)
            break;
        if (tag.sluitend || tag.diep != 2)
            continue;
        if (tag.naam == QLatin1String("Versie")) {
            const Velden v = LeesVelden(lezer, 3, 1, tag.regel);
            v.AlleenBekend({u"Major", u"Minor", u"Fix"});
            const TagVersieInfo info =
                LeesTagVersie(v.Tekst(QStringLiteral("Major")), v.Tekst(QStringLiteral("Minor")), v.Tekst(QStringLiteral("Fix")));
            d.Versie = info.versie;
            d.Vergelijking = info.vergelijking;
        } else if (tag.naam == QLatin1String("Algemeen")) { // not a table
            const Velden v = LeesVelden(lezer, 3, 1, tag.regel);
            v.AlleenBekend({u"Jaar", u"Taal"});
            const QString jaar = v.Tekst(QStringLiteral("Jaar"));
            const std::optional<int> j = LeesGetal(jaar);
            if (!v.Heeft(QStringLiteral("Jaar")) || !j)
                throw LeesFout(LeesReden::OnleesbaarJaar, v.Regel(QStringLiteral("Jaar")), QStringLiteral("Jaar"), jaar);
            d.Jaar = *j;
            d.Taal = v.GetalOfNul(QStringLiteral("Taal"));
            jaarGelezen = true;
        } else if (tag.naam == SpelersSectie) {
            LeesSpelers(lezer, d);
        } else if (tag.naam == TeamsSectie) {
            LeesRecords(lezer, TeamRecordNaam, TeamBeschrijving(), d.teams);
        } else if (tag.naam == LidmaatschapSectie) {
            LeesRecords(lezer, SpelerRecordNaam, LidmaatschapBeschrijving(), d.lidmaatschappen);
        } else if (tag.naam == LijstenSectie && opties.vanuitImpLeden) {
            d.metLijsten = true;
            LeesRecords(lezer, ItemRecordNaam, LijstItemBeschrijving(), d.lijsten);
        } else if (tag.naam == LijstenSectie) {
            // Another document's member part takes no list layouts.
            LeesSectie(lezer, [](QStringView, const Velden&) {});
        } else {
            throw LeesFout(LeesReden::OnbekendeRegel, tag.regel, tag.naam);
        }
    }
    // A document without its season would be taken into whatever season is chosen.
    if (!jaarGelezen)
        throw LeesFout(LeesReden::OnleesbaarJaar, markeringRegel, QStringLiteral("Jaar"));
    ControleerSamenhang(d);
    return d;
}

// What two member documents of one file say of the members, their teams and their memberships (the
// list layouts, the language and the version left out).
QStringList Inhoud(LedenDocument d)
{
    d.metLijsten = false;
    d.lijsten.clear();
    d.Taal = 0;
    return TagRegels(d);
}

// A file holds one member document; a second one (two files put together) is taken only when it says
// the same, else one of the two would be lost without a word.
void ZelfdeAlsEerste(const LedenDocument& eerste, const LedenDocument& tweede, int regel)
{
    if (Inhoud(eerste) != Inhoud(tweede))
        throw LeesFout(LeesReden::AnderLedendeel, regel, Markering(Soort::Leden));
}

LedenDocument LeesTag(const QByteArray& bestand, const LeesOpties& opties)
{
    TagLezer lezer(UitBestand(bestand));
    int regel = 0;
    if (!lezer.ZoekMarkering(Soort::Leden, &regel))
        throw LeesFout(LeesReden::GeenMarkering, lezer.Regel(), Markering(Soort::Leden));
    const LedenDocument d = LeesTagDocument(lezer, opties, regel);
    while (lezer.ZoekMarkering(Soort::Leden, &regel))
        ZelfdeAlsEerste(d, LeesTagDocument(lezer, opties, regel), regel);
    return d;
}

// A member line of the fixed-column form, read into `d`: a player record, or a team's member record (a team's
// number), in layout `indeling`. The line is held to the player's fields, which a team's member's line holds as well
// (blank).
void LeesLidRegel(const QString& r, int nr, Indeling indeling, LedenDocument& d)
{
    const Veld<S>& lidnummer = SpelerBeschrijving().front();
    const int lid = Getal(KolomWaarde(r, lidnummer, indeling), nr, lidnummer.naam);
    ControleerRegel(r, nr, SpelerBeschrijving(), indeling);
    // The fixed-column form carries playing externally of a club member alone.
    if (IsTeamNummer(lid)) {
        TeamLidRecord t = UitRegel(r, nr, TeamLidBeschrijving(), indeling, lid, false);
        t.SpeeltExtern = t.SpeeltExtern && lid <= HoogsteClubLidnummer;
        d.teamleden.push_back(t);
        return;
    }
    SpelerRecord s = UitRegel(r, nr, SpelerBeschrijving(), indeling, lid, false);
    s.SpeeltExtern = s.SpeeltExtern && lid <= HoogsteClubLidnummer;
    d.spelers.push_back(s);
}

LedenDocument LeesVast(const QByteArray& bestand, const LeesOpties& opties)
{
    Regels regels(UitBestand(bestand));
    QString kop;
    regels.Volgende(kop);
    if (kop.size() > 5 && kop.mid(5, 3).trimmed() != Code(Soort::Leden))
        throw LeesFout(LeesReden::GeenMarkering, 1, QStringLiteral("led"), kop.mid(5, 3));
    LedenDocument d;
    const std::optional<int> jaar = LeesGetal(LeesKolom(kop, {1, 5}));
    if (!jaar)
        throw LeesFout(LeesReden::OnleesbaarJaar, 1, QStringLiteral("Jaar"), LeesKolom(kop, {1, 5}));
    d.Jaar = *jaar;
    const GelezenKop gelezen = LeesVasteKop(kop, true);
    d.Versie = gelezen.versie;
    d.Vergelijking = VergelijkVasteVersie(gelezen.versie);
    // The language is not used; one beyond the stored numbers counts as unreadable, as the tag form
    // would refuse it when the document is written again.
    const std::optional<int> taal = LeesGetal(gelezen.taal);
    d.Taal = taal && *taal >= KleinsteGetal && *taal <= GrootsteGetal ? *taal : 1;
    const Indeling indeling = kop.size() < 11 ? Indeling::Vroeg : Indeling::Nu;
    // Every writer ends every line: a file whose last line has no end was cut short in it, and is refused whole
    // rather than its last line told as too short.
    if (!LaatsteRegelHeel(bestand))
        throw LeesFout(LeesReden::AfgebrokenDocument, int(bestand.count('\n')) + 1);

    enum class Deel { Leden, Lidmaatschap, Teams, Lijsten } deel = Deel::Leden;
    QString r;
    while (regels.Volgende(r)) {
        const int nr = regels.Nummer();
        if (IsScheiding(r)) {
            ControleerScheiding(r, nr);
            if (deel == Deel::Leden)
                deel = Deel::Lidmaatschap;
            else if (deel == Deel::Lidmaatschap)
                deel = Deel::Teams;
            else if (deel == Deel::Teams) {
                deel = Deel::Lijsten;
                // The list layouts come only from the member export of a file of version 500 on.
                d.metLijsten = opties.vanuitImpLeden && d.Versie >= 500 && r != QLatin1String("//");
            }
            continue;
        }
        switch (deel) {
        case Deel::Leden:
            LeesLidRegel(r, nr, indeling, d);
            break;
        case Deel::Lidmaatschap:
            d.lidmaatschappen.push_back(UitRegel(r, nr, LidmaatschapBeschrijving(), Indeling::Nu, 0, true));
            break;
        case Deel::Teams:
            d.teams.push_back(UitRegel(r, nr, TeamBeschrijving(), Indeling::Nu, 0, true));
            break;
        case Deel::Lijsten:
            if (d.metLijsten)
                d.lijsten.push_back(UitRegel(r, nr, LijstItemBeschrijving(), Indeling::Nu, 0, true));
            break;
        }
    }
    // Every writer gives the membership and the team parts their "//" lines: a file without them was cut short,
    // and is refused whole rather than stored without its later parts.
    if (deel == Deel::Leden || deel == Deel::Lidmaatschap)
        throw LeesFout(LeesReden::AfgebrokenDocument, regels.Nummer());
    ControleerSamenhang(d);
    return d;
}

} // namespace
std::optional<QByteArray> LedenKop(const QByteArray& bestand, Soort soort)
{
    // The lines as the file holds them, each with where it starts.
    const auto code = [](const QByteArray& regel) { return regel.mid(5, 3).trimmed(); };
    qsizetype begin = 0;
    bool eerste = true;
    while (begin < bestand.size()) {
        qsizetype einde = bestand.indexOf('\n', begin);
        if (einde < 0)
            einde = bestand.size();
        QByteArray regel = bestand.mid(begin, einde - begin);
        if (regel.endsWith('\r'))
            regel.chop(1);
        if (begin == 0 && regel.startsWith("\xEF\xBB\xBF"))
            regel.remove(0, 3); // UTF-8's byte-order mark
        if (eerste) {
            if (VormVan(bestand) == Vorm::Tag) {
                if (regel.trimmed().isEmpty()) {
                    begin = einde + 1;
                    continue;
                }
                if (regel.trimmed() != ('<' + Markering(Soort::Leden).toLatin1() + '>'))
                    return std::nullopt;
                // Up to the document's own marker (no value holds a "<": the writers code it).
                const qsizetype eigen = bestand.indexOf('<' + Markering(soort).toLatin1() + '>', begin);
                return eigen < 0 ? bestand : bestand.left(eigen);
            }
            if (code(regel) != Code(Soort::Leden).toLatin1())
                return std::nullopt;
            eerste = false;
        } else if (code(regel) == Code(soort).toLatin1() && regel.size() < 20) {
            // The header of the document's own part (season, code, language, version): short, unlike
            // the member lines, whose names could spell the code in the same columns.
            return bestand.left(begin);
        }
        begin = einde + 1;
    }
    // No part of its own after the member document: the whole file is the member document.
    return bestand;
}

namespace {

// A member header of the fixed-column form: the season in positions 1 to 5, "led" in 6 to 8, and short
// (unlike the member lines, whose names could spell the code in the same columns).
bool IsVasteLedenKop(QByteArrayView regel)
{
    return regel.size() >= 8 && regel.size() < 20 && regel.sliced(5, 3) == Code(Soort::Leden).toLatin1()
           && LeesGetal(QString::fromLatin1(regel.first(5))).has_value();
}

// Where a further member document begins in a fixed-column file: the first member header after the
// first document's end (its third "//" line); the byte where its line begins and the line's number.
std::optional<std::pair<qsizetype, int>> VolgendeVasteKop(const QByteArray& bestand)
{
    int scheidingen = 0, nummer = 0;
    for (qsizetype begin = 0; begin < bestand.size();) {
        qsizetype einde = bestand.indexOf('\n', begin);
        if (einde < 0)
            einde = bestand.size();
        ++nummer;
        QByteArrayView regel = QByteArrayView(bestand).sliced(begin, einde - begin);
        if (regel.endsWith('\r'))
            regel.chop(1);
        regel = regel.trimmed();
        if (regel.startsWith("//"))
            ++scheidingen;
        else if (scheidingen >= 3 && nummer > 1 && IsVasteLedenKop(regel))
            return std::pair{begin, nummer};
        begin = einde + 1;
    }
    return std::nullopt;
}

// A fixed-column member file, and every further member document in it (which must say the same).
LedenDocument LeesVasteDelen(const QByteArray& bestand, const LeesOpties& opties)
{
    const std::optional<std::pair<qsizetype, int>> tweedeKop = VolgendeVasteKop(bestand);
    const LedenDocument d = LeesVast(tweedeKop ? bestand.left(tweedeKop->first) : bestand, opties);
    if (!tweedeKop)
        return d;
    // Each further part: where it begins in the file, and the file's number of its first line.
    qsizetype begin = tweedeKop->first;
    int regel = tweedeKop->second;
    for (;;) {
        const QByteArray rest = bestand.mid(begin);
        const std::optional<std::pair<qsizetype, int>> daarna = VolgendeVasteKop(rest);
        LedenDocument tweede;
        try {
            tweede = LeesVast(daarna ? rest.left(daarna->first) : rest, opties);
        } catch (LeesFout& f) {
            if (f.regel > 0)
                f.regel += regel - 1; // the file's line, not the part's
            throw;
        }
        ZelfdeAlsEerste(d, tweede, regel);
        if (!daarna)
            return d;
        begin += daarna->first;
        regel += daarna->second - 1;
    }
}

} // namespace

LedenDocument Lees(const QByteArray& bestand, const LeesOpties& opties)
{
    if (IsLeeg(bestand))
        throw LeesFout(LeesReden::LeegBestand, 0);
    LedenDocument d = VormVan(bestand) == Vorm::Tag ? LeesTag(bestand, opties) : LeesVasteDelen(bestand, opties);
    d.vorm = VormVan(bestand);
    for (const SpelerRecord& s : d.spelers)
        d.gelezen.emplace(s.Lidnummer, GelezenLidnummer(s.Lidnummer));
    for (const TeamLidRecord& t : d.teamleden)
        d.gelezen.emplace(t.Lidnummer, GelezenLidnummer(t.Lidnummer));
    return d;
}


namespace {

// A record as the tag form carries it: its fields as the writer writes them (and, where the record holds one, a
// field that only a file gives), read back by the reader.
template <class R>
R GedragenInTag(const R& r, const Beschrijving<R>& velden, int lid = 0)
{
    Velden v(0);
    for (const Veld<R>& veld : velden) {
        if (!veld.InTag())
            continue;
        const QString w = Waarde(r, veld);
        if (!veld.Is(NooitGeschreven) || !w.isEmpty())
            v.Zet(veld.naam, ZoalsGelezen(w, Vorm::Tag), 0);
    }
    return UitVelden(v, velden, lid);
}

// A fixed-column member line of one record, read back.
LedenDocument GelezenLidRegel(const QString& regel)
{
    LedenDocument d;
    LeesLidRegel(RegelZoalsGelezen(regel), 0, Indeling::Nu, d);
    return d;
}

// A record as the fixed-column form carries it: its line as the writer writes it, read back by the reader.
template <class R>
R GedragenInRegel(const R& r, const Beschrijving<R>& velden)
{
    return UitRegel(RegelZoalsGelezen(VasteRegelVan(r, velden)), 0, velden, Indeling::Nu, 0, true);
}

// Record `r` with each field its `ontbrekend` names (by its place among `velden`) taken from `anders`.
template <class R>
R MetVeldenVan(const R& r, const R& anders, const Beschrijving<R>& velden)
{
    R uit = r;
    for (size_t i = 0; i < velden.size(); ++i)
        if (r.ontbrekend & (std::uint32_t(1) << i))
            std::visit([&](auto lid) { uit.*lid = anders.*lid; }, velden[i].lid);
    return uit;
}

} // namespace

SpelerRecord Gedragen(const SpelerRecord& s, Vorm vorm)
{
    if (vorm == Vorm::Tag)
        return GedragenInTag(s, SpelerBeschrijving(), s.Lidnummer);
    const LedenDocument d = GelezenLidRegel(VasteRegelVan(s, SpelerBeschrijving()));
    if (d.spelers.size() != 1) // a member number of a team reads as a team's member
        throw LeesFout(LeesReden::OngeldigGetal, 0, QStringLiteral("Lidnummer"), GetalTekst(s.Lidnummer));
    return d.spelers.front();
}

TeamLidRecord Gedragen(const TeamLidRecord& t, Vorm vorm)
{
    if (vorm == Vorm::Tag)
        return GedragenInTag(t, TeamLidBeschrijving(), t.Lidnummer);
    const LedenDocument d = GelezenLidRegel(VasteRegelVan(t, TeamLidBeschrijving()));
    if (d.teamleden.size() != 1)
        throw LeesFout(LeesReden::OngeldigGetal, 0, QStringLiteral("Lidnummer"), GetalTekst(t.Lidnummer));
    return d.teamleden.front();
}

TeamRecord Gedragen(const TeamRecord& t, Vorm vorm)
{
    return vorm == Vorm::Tag ? GedragenInTag(t, TeamBeschrijving()) : GedragenInRegel(t, TeamBeschrijving());
}

LijstItemRecord Gedragen(const LijstItemRecord& i, Vorm vorm)
{
    return vorm == Vorm::Tag ? GedragenInTag(i, LijstItemBeschrijving()) : GedragenInRegel(i, LijstItemBeschrijving());
}

SpelerRecord Aangevuld(const SpelerRecord& s, const SpelerRecord& anders) { return MetVeldenVan(s, anders, SpelerBeschrijving()); }

TeamLidRecord Aangevuld(const TeamLidRecord& t, const TeamLidRecord& anders) { return MetVeldenVan(t, anders, TeamLidBeschrijving()); }

TeamRecord Aangevuld(const TeamRecord& t, const TeamRecord& anders) { return MetVeldenVan(t, anders, TeamBeschrijving()); }

LijstItemRecord Aangevuld(const LijstItemRecord& i, const LijstItemRecord& anders)
{
    return MetVeldenVan(i, anders, LijstItemBeschrijving());
}

} // namespace club::uitwisseling::leden
