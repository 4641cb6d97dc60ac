// The member document: its writers in both forms and its reader.
#include "ledendocument.h"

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
#include <variant>

namespace club::uitwisseling::leden {

namespace {

// The widths the tag form and the fixed-column form cut these texts to (the stored widths).
constexpr int VoorNaamBreedte = 16, VoorvoegselBreedte = 10, VoorlettersBreedte = 10, NaamBreedte = 25,
              PostcodeBreedte = 7, PlaatsBreedte = 20, KopBreedte = 50;
// The widths the register stores the other texts in; a longer value of a file is refused, not cut.
constexpr int AdresBreedte = 30, TelefoonBreedte = 11, EMailBreedte = 40, BondsnummerBreedte = 8,
              BijzonderhedenBreedte = 20, TeamnaamBreedte = 50;

// The section and record names of the tag form.
const QString SpelersSectie = QStringLiteral("Spelers"); // not a table
const QString TeamsSectie = QStringLiteral("CompetitieTeams"); // not a table
const QString LidmaatschapSectie = QStringLiteral("Lidmaatschap");
const QString LijstenSectie = QStringLiteral("ItemsInLijst"); // not a table
const QString SpelerRecordNaam = QStringLiteral("Speler");

QString Datum(const std::optional<QDate>& d) { return d ? DatumTekst(*d) : QString(); }

// The columns of a fixed-column player line; `s` moves every column from Geslacht on to the left in the
// earlier layout (15 positions), whose name columns are narrower.
struct SpelerKolommen {
    Kolom Lidnummer{1, 5}, Spelernummer{6, 5}, VoorNaam{11, 16}, Voorvoegsel{27, 10}, Voorletters{37, 10}, Naam{47, 25};
    Kolom Geslacht{72, 5}, Adres{77, 30}, Postcode{107, 7}, Plaats{114, 20}, Telefoon{134, 12}, Faxnummer{146, 12},
        Bondsnummer{158, 8}, EMail{166, 40}, Geboortedatum{206, 10}, Afgevoerd{216, 1}, SoortLid{218, 5},
        SpeeltIntern{223, 1}, SpeeltExtern{228, 1}, Opgezegd{233, 1}, Mobiel{235, 12}, Datumbondslid{247, 10},
        Bijzonderheden{257, 20}, TypeLid{277, 5}, Bondsrating{282, 5}, Titel{287, 5}, BeginJaar{292, 5}, Teamnummer{297, 5};
    static constexpr int Lengte = 301;

    static SpelerKolommen Vroeg()
    {
        SpelerKolommen k;
        k.VoorNaam = {11, 10};
        k.Voorvoegsel = {21, 10};
        k.Voorletters = {31, 10};
        k.Naam = {41, 16};
        for (Kolom* c : {&k.Geslacht, &k.Adres, &k.Postcode, &k.Plaats, &k.Telefoon, &k.Faxnummer, &k.Bondsnummer, &k.EMail,
                         &k.Geboortedatum, &k.Afgevoerd, &k.SoortLid, &k.SpeeltIntern, &k.SpeeltExtern, &k.Opgezegd,
                         &k.Mobiel, &k.Datumbondslid, &k.Bijzonderheden, &k.TypeLid, &k.Bondsrating, &k.Titel,
                         &k.BeginJaar, &k.Teamnummer})
            c->begin -= 15;
        return k;
    }
};

constexpr Kolom LmSpeler{1, 5}, LmBegin{6, 10}, LmEinde{16, 10};
constexpr Kolom TmNummer{1, 5}, TmNaam{6, 50}, TmBorden{56, 5}, TmBeginJaar{61, 5};
constexpr Kolom LiHoofdMenu{1, 5}, LiMenu{6, 5}, LiSubMenu{11, 5}, LiProg{16, 5}, LiVolgNr{21, 5}, LiInLijst{26, 5},
    LiVerplicht{31, 5}, LiUitlijnen{36, 5}, LiAsciiLengte{41, 5}, LiVolgNrInLijst{46, 5}, LiDecimalen{51, 5}, LiTekst{56, 50};

const QString ScheidingLidmaatschap = QStringLiteral("//  de lidmaatschapsgegevens");
const QString ScheidingTeams = QStringLiteral("//  de competitieteams");
const QString ScheidingLijsten = QStringLiteral("//  de ItemsInLijstgegevens");

} // namespace

const QStringList& SpelerVelden()
{
    static const QStringList velden{
        QStringLiteral("Lidnummer"), QStringLiteral("Spelernummer"), QStringLiteral("VoorNaam"), QStringLiteral("Voorvoegsel"),
        QStringLiteral("Voorletters"), QStringLiteral("Naam"), QStringLiteral("Geslacht"), QStringLiteral("Titel"),
        QStringLiteral("Adres"), QStringLiteral("Postcode"), QStringLiteral("Plaats"), QStringLiteral("Telefoon"),
        QStringLiteral("Faxnummer"), QStringLiteral("Bondsnummer"), QStringLiteral("EMail"), QStringLiteral("Geboortedatum"),
        QStringLiteral("Afgevoerd"), QStringLiteral("SoortLid"), QStringLiteral("SpeeltIntern"), QStringLiteral("SpeeltExtern"),
        QStringLiteral("Opgezegd"), QStringLiteral("MobieleTelefoonnummer"), QStringLiteral("Datumbondslid"),
        QStringLiteral("TypeLid"), QStringLiteral("Bondsrating"), QStringLiteral("BeginJaar"), QStringLiteral("Bijzonderheden"),
        QStringLiteral("Teamnummer")};
    return velden;
}

namespace {

// The fields of a player record in the order of SpelerVelden(), each with its column of a fixed-column line.
using SpelerLid = std::variant<int SpelerRecord::*, QString SpelerRecord::*, bool SpelerRecord::*, std::optional<QDate> SpelerRecord::*,
                               TypeLid SpelerRecord::*, SoortLid SpelerRecord::*>;
struct SpelerVeld {
    SpelerLid lid;
    Kolom SpelerKolommen::*kolom;
};
const std::array<SpelerVeld, 28>& SpelerVeldenInVolgorde()
{
    using S = SpelerRecord;
    using K = SpelerKolommen;
    static const std::array<SpelerVeld, 28> velden{{
        {&S::Lidnummer, &K::Lidnummer}, {&S::Spelernummer, &K::Spelernummer}, {&S::VoorNaam, &K::VoorNaam},
        {&S::Voorvoegsel, &K::Voorvoegsel}, {&S::Voorletters, &K::Voorletters}, {&S::Naam, &K::Naam},
        {&S::Geslacht, &K::Geslacht}, {&S::Titel, &K::Titel}, {&S::Adres, &K::Adres}, {&S::Postcode, &K::Postcode},
        {&S::Plaats, &K::Plaats}, {&S::Telefoon, &K::Telefoon}, {&S::Faxnummer, &K::Faxnummer},
        {&S::Bondsnummer, &K::Bondsnummer}, {&S::EMail, &K::EMail}, {&S::Geboortedatum, &K::Geboortedatum},
        {&S::Afgevoerd, &K::Afgevoerd}, {&S::SoortLid, &K::SoortLid}, {&S::SpeeltIntern, &K::SpeeltIntern},
        {&S::SpeeltExtern, &K::SpeeltExtern}, {&S::Opgezegd, &K::Opgezegd}, {&S::MobieleTelefoonnummer, &K::Mobiel},
        {&S::Datumbondslid, &K::Datumbondslid}, {&S::TypeLid, &K::TypeLid}, {&S::Bondsrating, &K::Bondsrating},
        {&S::BeginJaar, &K::BeginJaar}, {&S::Bijzonderheden, &K::Bijzonderheden}, {&S::Teamnummer, &K::Teamnummer},
    }};
    return velden;
}

// The fields of a competition team's member record, a competition team and a list item in the order of their tag
// fields (TeamLidVelden(), TeamVelden(), LijstItemVelden()).
template <class R>
using RecordLid = std::variant<int R::*, QString R::*, bool R::*, std::optional<QString> R::*, TypeLid R::*, SoortLid R::*>;
const std::array<RecordLid<TeamLidRecord>, 5>& TeamLidLeden()
{
    using T = TeamLidRecord;
    static const std::array<RecordLid<T>, 5> leden{&T::Lidnummer, &T::Teamnummer, &T::SoortLid, &T::SpeeltIntern, &T::TypeLid};
    return leden;
}
const std::array<RecordLid<TeamRecord>, 4>& TeamLeden()
{
    using T = TeamRecord;
    static const std::array<RecordLid<T>, 4> leden{&T::Teamnummer, &T::Teamnaam, &T::AantalBorden, &T::BeginJaar};
    return leden;
}
const std::array<RecordLid<LijstItemRecord>, 12>& LijstItemLeden()
{
    using I = LijstItemRecord;
    static const std::array<RecordLid<I>, 12> leden{&I::HoofdMenu, &I::Menu, &I::SubMenu, &I::Programma, &I::Volgnummer, &I::InLijst,
                                                    &I::Verplicht, &I::Uitlijnen, &I::AsciiLengte, &I::VolgNrInLijst,
                                                    &I::AantalCijfersAchterKomma, &I::Tekst};
    return leden;
}

// Record `r` with each field its `ontbrekend` names (by its place among `leden`, whose member `lidVan` gives) taken
// from `anders`.
template <class R, class Leden, class LidVan>
R MetVeldenVan(const R& r, const R& anders, const Leden& leden, LidVan lidVan)
{
    R uit = r;
    for (size_t i = 0; i < std::size(leden); ++i)
        if (r.ontbrekend & (std::uint32_t(1) << i))
            std::visit([&](auto lid) { uit.*lid = anders.*lid; }, lidVan(leden[i]));
    return uit;
}

// A player record's values as the tag form writes them, in the order of SpelerVelden().
QStringList SpelerWaarden(const SpelerRecord& s)
{
    return {GetalTekst(s.Lidnummer), GetalTekst(s.Spelernummer), s.VoorNaam.left(VoorNaamBreedte),
            s.Voorvoegsel.left(VoorvoegselBreedte), s.Voorletters.left(VoorlettersBreedte), s.Naam.left(NaamBreedte),
            GetalTekst(s.Geslacht), GetalTekst(s.Titel), s.Adres, s.Postcode.left(PostcodeBreedte),
            s.Plaats.left(PlaatsBreedte), s.Telefoon, s.Faxnummer, s.Bondsnummer, s.EMail, Datum(s.Geboortedatum),
            JaNee(s.Afgevoerd), GetalTekst(int(s.SoortLid)), JaNee(s.SpeeltIntern), JaNee(s.SpeeltExtern), JaNee(s.Opgezegd),
            s.MobieleTelefoonnummer, Datum(s.Datumbondslid), GetalTekst(int(s.TypeLid)), GetalTekst(s.Bondsrating),
            GetalTekst(s.BeginJaar), s.Bijzonderheden, GetalTekst(s.Teamnummer)};
}

// A competition team's member row: its fields in the tag form (it never plays externally and never
// resigns), and its values in their order.
const QStringList& TeamLidVelden()
{
    static const QStringList velden{QStringLiteral("Lidnummer"), QStringLiteral("Teamnummer"), QStringLiteral("SoortLid"),
                                    QStringLiteral("SpeeltIntern"), QStringLiteral("TypeLid")};
    return velden;
}

QStringList TeamLidWaarden(const TeamLidRecord& t)
{
    return {GetalTekst(t.Lidnummer), GetalTekst(t.Teamnummer), GetalTekst(int(t.SoortLid)), JaNee(t.SpeeltIntern), GetalTekst(int(t.TypeLid))};
}

// A competition team the same way.
const QStringList& TeamVelden()
{
    static const QStringList velden{QStringLiteral("Teamnummer"), QStringLiteral("Teamnaam"), QStringLiteral("AantalBorden"),
                                    QStringLiteral("BeginJaar")};
    return velden;
}

QStringList TeamWaarden(const TeamRecord& t)
{
    return {GetalTekst(t.Teamnummer), t.Teamnaam, GetalTekst(t.AantalBorden), GetalTekst(t.BeginJaar)};
}

// An item of a member list's layout the same way; the heading as the writers cut it.
const QStringList& LijstItemVelden()
{
    static const QStringList velden{QStringLiteral("HoofdMenu"), QStringLiteral("Menu"), QStringLiteral("SubMenu"),
                                    QStringLiteral("Programma"), QStringLiteral("Volgnummer"), QStringLiteral("InLijst"),
                                    QStringLiteral("Verplicht"), QStringLiteral("Uitlijnen"), QStringLiteral("AsciiLengte"),
                                    QStringLiteral("VolgNrInLijst"), QStringLiteral("AantalCijfersAchterKomma"), QStringLiteral("Tekst")};
    return velden;
}

QString Kop(const LijstItemRecord& i) { return i.Tekst.value_or(QString()).left(KopBreedte).trimmed(); }

QStringList LijstItemWaarden(const LijstItemRecord& i)
{
    return {GetalTekst(i.HoofdMenu), GetalTekst(i.Menu), GetalTekst(i.SubMenu), GetalTekst(i.Programma), GetalTekst(i.Volgnummer),
            JaNee(i.InLijst), JaNee(i.Verplicht), GetalTekst(i.Uitlijnen), GetalTekst(i.AsciiLengte), GetalTekst(i.VolgNrInLijst),
            GetalTekst(i.AantalCijfersAchterKomma), Kop(i)};
}

// One record of element `element`: each field of `velden` with its value of `waarden`.
void SchrijfRecord(TagSchrijver& w, const QString& element, const QStringList& velden, const QStringList& waarden)
{
    w.Open(element);
    for (qsizetype i = 0; i < waarden.size(); ++i)
        w.Veld(velden[i], waarden[i]);
    w.Sluit(element);
}

// The document's sections after the writer's head.
void SchrijfTagDelen(TagSchrijver& w, const LedenDocument& d)
{
    w.Open(SpelersSectie);
    for (const SpelerRecord& s : d.spelers)
        SchrijfRecord(w, SpelerRecordNaam, SpelerVelden(), SpelerWaarden(s));
    for (const TeamLidRecord& t : d.teamleden)
        SchrijfRecord(w, SpelerRecordNaam, TeamLidVelden(), TeamLidWaarden(t));
    w.Sluit(SpelersSectie);
    w.Open(TeamsSectie);
    for (const TeamRecord& t : d.teams)
        SchrijfRecord(w, QStringLiteral("Team"), TeamVelden(), TeamWaarden(t));
    w.Sluit(TeamsSectie);
    w.Open(LidmaatschapSectie);
    for (const LidmaatschapRecord& l : d.lidmaatschappen) {
        w.Open(SpelerRecordNaam);
        w.Veld(QStringLiteral("Spelernummer"), GetalTekst(l.Spelernummer));
        w.Veld(QStringLiteral("Begindatum"), DatumTekst(l.Begindatum));
        w.Veld(QStringLiteral("Einddatum"), Datum(l.Einddatum));
        w.Sluit(SpelerRecordNaam);
    }
    w.Sluit(LidmaatschapSectie);
    if (d.metLijsten) {
        w.Open(LijstenSectie);
        for (const LijstItemRecord& i : d.lijsten)
            SchrijfRecord(w, QStringLiteral("Item"), LijstItemVelden(), LijstItemWaarden(i));
        w.Sluit(LijstenSectie);
    }
}

// The fixed-column line of a player record and of a team's member record: the same positions, a team's
// with every player field blank. The member row's fields the two share:
template <class Record>
void ZetLidKolommen(VasteRegel& r, const SpelerKolommen& k, const Record& l)
{
    r.Zet(k.Lidnummer, GetalTekst(l.Lidnummer));
    r.Zet(k.SoortLid, GetalTekst(int(l.SoortLid)));
    r.Zet(k.SpeeltIntern, JaNee(l.SpeeltIntern));
    r.Zet(k.SpeeltExtern, JaNee(l.SpeeltExtern));
    r.Zet(k.Opgezegd, JaNee(l.Opgezegd));
    r.Zet(k.TypeLid, GetalTekst(int(l.TypeLid)));
    r.Zet(k.Teamnummer, GetalTekst(l.Teamnummer));
}

QString SpelerRegel(const SpelerRecord& s)
{
    const SpelerKolommen k;
    VasteRegel r(SpelerKolommen::Lengte);
    ZetLidKolommen(r, k, s);
    r.Zet(k.Spelernummer, GetalTekst(s.Spelernummer));
    r.Zet(k.VoorNaam, s.VoorNaam);
    r.Zet(k.Voorvoegsel, s.Voorvoegsel);
    r.Zet(k.Voorletters, s.Voorletters);
    r.Zet(k.Naam, s.Naam);
    r.Zet(k.Geslacht, GetalTekst(s.Geslacht));
    r.Zet(k.Adres, s.Adres);
    r.Zet(k.Postcode, s.Postcode);
    r.Zet(k.Plaats, s.Plaats);
    r.Zet(k.Telefoon, s.Telefoon);
    r.Zet(k.Faxnummer, s.Faxnummer);
    r.Zet(k.Bondsnummer, s.Bondsnummer);
    r.Zet(k.EMail, s.EMail);
    r.Zet(k.Geboortedatum, Datum(s.Geboortedatum));
    r.Zet(k.Afgevoerd, JaNee(s.Afgevoerd));
    r.Zet(k.Mobiel, s.MobieleTelefoonnummer);
    r.Zet(k.Datumbondslid, Datum(s.Datumbondslid));
    r.Zet(k.Bijzonderheden, s.Bijzonderheden);
    r.Zet(k.Bondsrating, GetalTekst(s.Bondsrating));
    r.Zet(k.Titel, GetalTekst(s.Titel));
    r.Zet(k.BeginJaar, GetalTekst(s.BeginJaar));
    return r.Tekst();
}

QString TeamLidRegel(const TeamLidRecord& t)
{
    const SpelerKolommen k;
    VasteRegel r(SpelerKolommen::Lengte);
    ZetLidKolommen(r, k, t);
    return r.Tekst();
}

// A list item's line: its heading, where it has one, ends the line.
QString LijstItemRegel(const LijstItemRecord& i)
{
    VasteRegel r(LiDecimalen.eind());
    r.Zet(LiHoofdMenu, GetalTekst(i.HoofdMenu));
    r.Zet(LiMenu, GetalTekst(i.Menu));
    r.Zet(LiSubMenu, GetalTekst(i.SubMenu));
    r.Zet(LiProg, GetalTekst(i.Programma));
    r.Zet(LiVolgNr, GetalTekst(i.Volgnummer));
    r.Zet(LiInLijst, JaNee(i.InLijst));
    r.Zet(LiVerplicht, JaNee(i.Verplicht));
    r.Zet(LiUitlijnen, GetalTekst(i.Uitlijnen));
    r.Zet(LiAsciiLengte, GetalTekst(i.AsciiLengte));
    r.Zet(LiVolgNrInLijst, GetalTekst(i.VolgNrInLijst));
    r.Zet(LiDecimalen, GetalTekst(i.AantalCijfersAchterKomma));
    const QString kop = Kop(i);
    if (kop.isEmpty())
        return r.Tekst();
    VasteRegel lang(LiTekst.begin - 1 + int(kop.size()));
    lang.Zet({1, LiDecimalen.eind()}, r.Tekst());
    lang.Zet({LiTekst.begin, int(kop.size())}, kop);
    return lang.Tekst();
}

QString TeamRegel(const TeamRecord& t)
{
    VasteRegel r(TmBeginJaar.eind());
    r.Zet(TmNummer, GetalTekst(t.Teamnummer));
    r.Zet(TmNaam, t.Teamnaam);
    r.Zet(TmBorden, GetalTekst(t.AantalBorden));
    r.Zet(TmBeginJaar, GetalTekst(t.BeginJaar));
    return r.Tekst();
}

} // namespace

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
        uit << SpelerRegel(s);
    for (const TeamLidRecord& t : d.teamleden)
        uit << TeamLidRegel(t);
    uit << ScheidingLidmaatschap;
    for (const LidmaatschapRecord& l : d.lidmaatschappen) {
        VasteRegel r(LmEinde.eind());
        r.Zet(LmSpeler, GetalTekst(l.Spelernummer));
        r.Zet(LmBegin, DatumTekst(l.Begindatum));
        r.Zet(LmEinde, Datum(l.Einddatum));
        uit << r.Tekst();
    }
    uit << ScheidingTeams;
    for (const TeamRecord& t : d.teams)
        uit << TeamRegel(t);
    if (!d.metLijsten) {
        uit << QStringLiteral("//");
        return uit;
    }
    uit << ScheidingLijsten;
    for (const LijstItemRecord& i : d.lijsten)
        uit << LijstItemRegel(i);
    return uit;
}

namespace {

// Values of the stored tables are 16-bit numbers; a file's number beyond them is damage, not a value.
constexpr int KleinsteGetal = -32768, GrootsteGetal = 32767;

// The type of member a record that does not give one is (a short fixed-column line, a tag record without it): the
// one its number says.
TypeLid TypeLidVanNummer(int lid)
{
    return IsTeamNummer(lid) ? TypeLid::Team : lid > HoogsteClubLidnummer ? TypeLid::Toernooispeler : TypeLid::Clublid;
}

int Getal(const QString& waarde, int regel, const QString& veld)
{
    const std::optional<int> v = LeesGetal(waarde);
    if (!v || *v < KleinsteGetal || *v > GrootsteGetal)
        throw LeesFout(LeesReden::OngeldigGetal, regel, veld, waarde);
    return *v;
}

// A whole number where an empty value counts as 0.
int GetalOfNul(const QString& waarde, int regel, const QString& veld)
{
    return waarde.trimmed().isEmpty() ? 0 : Getal(waarde, regel, veld);
}

std::optional<QDate> DatumRegel(const QString& waarde, int regel, const QString& veld)
{
    const GelezenDatum d = LeesDatum(waarde);
    if (d.staat == GelezenDatum::Ongeldig)
        throw LeesFout(LeesReden::OngeldigeDatum, regel, veld, waarde);
    return d.staat == GelezenDatum::Genomen ? std::optional<QDate>(d.datum) : std::nullopt;
}

QDate VolleDatum(const QString& waarde, int regel, const QString& veld)
{
    const std::optional<QDate> d = DatumRegel(waarde, regel, veld);
    if (!d)
        throw LeesFout(LeesReden::OngeldigeDatum, regel, veld, waarde);
    return *d;
}

// The leading digits of a value, 0 when it has none (how the fixed form reads a kind of member and the
// layout keys).
int VoorsteCijfers(const QString& waarde)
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

// A text of the file that the register cannot hold whole is refused where it stands, not cut: the
// user is told the line and the field, and nothing is stored.
void PastInVeld(const QString& waarde, int breedte, int regel, const QString& veld)
{
    if (waarde.size() > breedte)
        throw LeesFout(LeesReden::OngeldigeWaarde, regel, veld, waarde);
}

// Every text of a player record within its stored width; `regel` gives the line of a field.
template <class Regel>
void ControleerBreedtes(const SpelerRecord& s, Regel&& regel)
{
    const std::pair<const QString*, std::pair<const char*, int>> teksten[] = {
        {&s.VoorNaam, {"VoorNaam", VoorNaamBreedte}},
        {&s.Voorvoegsel, {"Voorvoegsel", VoorvoegselBreedte}},
        {&s.Voorletters, {"Voorletters", VoorlettersBreedte}},
        {&s.Naam, {"Naam", NaamBreedte}},
        {&s.Adres, {"Adres", AdresBreedte}},
        {&s.Postcode, {"Postcode", PostcodeBreedte}},
        {&s.Plaats, {"Plaats", PlaatsBreedte}},
        {&s.Telefoon, {"Telefoon", TelefoonBreedte}},
        {&s.Faxnummer, {"Faxnummer", TelefoonBreedte}},
        {&s.Bondsnummer, {"Bondsnummer", BondsnummerBreedte}},
        {&s.EMail, {"EMail", EMailBreedte}},
        {&s.MobieleTelefoonnummer, {"MobieleTelefoonnummer", TelefoonBreedte}},
        {&s.Bijzonderheden, {"Bijzonderheden", BijzonderhedenBreedte}},
    };
    for (const auto& [tekst, veld] : teksten) {
        const QString naam = QString::fromLatin1(veld.first);
        PastInVeld(*tekst, veld.second, regel(naam), naam);
    }
}

// The fields of one record of the tag form in the order of the file, each with its name and the line it stood on.
// A record holds some thirty fields at most, asked for by name mostly in the order the file gives them: a search
// that starts after the field found last finds nearly every one at its first look, without a table of its own.
struct Veld {
    QString naam;
    QString waarde;
    int regel = 0;
};
class Velden {
public:
    explicit Velden(int regel) : regel_(regel)
    {
        // Room for a player record's fields, the longest record of the document.
        velden_.reserve(32);
    }
    void Zet(const QString& naam, QString waarde, int regel)
    {
        if (Zoek(naam))
            throw LeesFout(LeesReden::DubbelVeld, regel, naam, waarde);
        velden_.push_back(Veld{naam, std::move(waarde), regel});
    }
    // Every field of the record is one of `bekend`: a field the reader does not know (another spelling,
    // an attribute in its tag) would be passed over and its value lost, so it refuses the file where
    // it stands.
    void AlleenBekend(std::initializer_list<QStringView> bekend) const
    {
        for (const Veld& v : velden_)
            if (std::find(bekend.begin(), bekend.end(), QStringView(v.naam)) == bekend.end())
                throw LeesFout(LeesReden::OnbekendeRegel, v.regel, v.naam);
    }
    void AlleenBekend(const QSet<QString>& bekend) const
    {
        for (const Veld& v : velden_)
            if (!bekend.contains(v.naam))
                throw LeesFout(LeesReden::OnbekendeRegel, v.regel, v.naam);
    }
    bool Heeft(const QString& naam) const { return Zoek(naam) != nullptr; }
    // The fields of `namen` (a bit by each one's place) the record leaves out: it does not carry them, as a
    // fixed-column line that ends before a field.
    std::uint32_t Ontbrekend(const QStringList& namen) const
    {
        std::uint32_t uit = 0;
        for (qsizetype i = 0; i < namen.size(); ++i)
            if (!Heeft(namen[i]))
                uit |= std::uint32_t(1) << i;
        return uit;
    }
    QString Tekst(const QString& naam) const
    {
        const Veld* v = Zoek(naam);
        return v ? v->waarde : QString();
    }
    int Regel(const QString& naam) const
    {
        const Veld* v = Zoek(naam);
        return v ? v->regel : regel_;
    }
    int Getal(const QString& naam) const
    {
        const Veld* v = Zoek(naam);
        return leden::Getal(v ? v->waarde : QString(), v ? v->regel : regel_, naam);
    }
    int GetalOfNul(const QString& naam) const
    {
        const Veld* v = Zoek(naam);
        return v ? leden::GetalOfNul(v->waarde, v->regel, naam) : 0;
    }
    bool JaNee(const QString& naam) const
    {
        const Veld* v = Zoek(naam);
        return LeesJaNee(v ? v->waarde : QString());
    }
    std::optional<QDate> Datum(const QString& naam) const
    {
        const Veld* v = Zoek(naam);
        return v ? DatumRegel(v->waarde, v->regel, naam) : DatumRegel(QString(), regel_, naam);
    }
    int regel() const { return regel_; }

private:
    const Veld* Zoek(QStringView naam) const
    {
        const std::size_t n = velden_.size();
        for (std::size_t k = 0, i = volgende_; k < n; ++k, ++i) {
            if (i >= n)
                i = 0;
            if (QStringView(velden_[i].naam) == naam) {
                volgende_ = i + 1;
                return &velden_[i];
            }
        }
        return nullptr;
    }

    std::vector<Veld> velden_;
    mutable std::size_t volgende_ = 0; // where the next search starts
    int regel_;
};

// The next tag; the end of the file before the closing marker is a document cut short.
Tag Volgende(TagLezer& lezer)
{
    Tag tag;
    if (!lezer.Volgende(tag))
        throw LeesFout(LeesReden::AfgebrokenDocument, lezer.Regel());
    return tag;
}

// The fields at depth `veldDiep` up to the closing tag that brings the depth back to `eindDiep`.
Velden LeesVelden(TagLezer& lezer, int veldDiep, int eindDiep, int regel)
{
    Velden v(regel);
    for (;;) {
        const Tag tag = Volgende(lezer);
        if (tag.sluitend && tag.diep <= eindDiep)
            return v;
        if (!tag.sluitend && tag.diep == veldDiep)
            v.Zet(tag.naam, lezer.Item(), tag.regel);
    }
}

// Each record of a section (its fields at depth 4) handed to `opRecord`, up to the section's closing tag.
template <class F>
void LeesSectie(TagLezer& lezer, F&& opRecord)
{
    for (;;) {
        const Tag tag = Volgende(lezer);
        if (tag.sluitend && tag.diep <= 1)
            return;
        if (!tag.sluitend && tag.diep == 3)
            opRecord(tag.naam, LeesVelden(lezer, 4, 2, tag.regel));
    }
}

SpelerRecord SpelerUitVelden(const Velden& v, int lidnummer)
{
    static const QSet<QString> bekend = [] {
        QSet<QString> b(SpelerVelden().cbegin(), SpelerVelden().cend());
        b.insert(QStringLiteral("Soort2Lid"));
        return b;
    }();
    v.AlleenBekend(bekend);
    SpelerRecord s;
    s.regel = v.regel();
    s.Lidnummer = lidnummer;
    s.Spelernummer = v.Getal(QStringLiteral("Spelernummer"));
    s.VoorNaam = v.Tekst(QStringLiteral("VoorNaam"));
    s.Voorvoegsel = v.Tekst(QStringLiteral("Voorvoegsel"));
    s.Voorletters = v.Tekst(QStringLiteral("Voorletters"));
    s.Naam = v.Tekst(QStringLiteral("Naam"));
    s.Geslacht = v.GetalOfNul(QStringLiteral("Geslacht"));
    s.Titel = v.GetalOfNul(QStringLiteral("Titel"));
    s.Adres = v.Tekst(QStringLiteral("Adres"));
    s.Postcode = v.Tekst(QStringLiteral("Postcode"));
    s.Plaats = v.Tekst(QStringLiteral("Plaats"));
    s.Telefoon = v.Tekst(QStringLiteral("Telefoon"));
    s.Faxnummer = v.Tekst(QStringLiteral("Faxnummer"));
    s.Bondsnummer = v.Tekst(QStringLiteral("Bondsnummer"));
    s.EMail = v.Tekst(QStringLiteral("EMail"));
    s.Geboortedatum = v.Datum(QStringLiteral("Geboortedatum"));
    s.Afgevoerd = v.JaNee(QStringLiteral("Afgevoerd"));
    s.SoortLid = AlsSoortLid(v.GetalOfNul(QStringLiteral("SoortLid")));
    if (v.Heeft(QStringLiteral("Soort2Lid")))
        s.Soort2Lid = AlsSoort2Lid(v.GetalOfNul(QStringLiteral("Soort2Lid")));
    s.SpeeltIntern = v.JaNee(QStringLiteral("SpeeltIntern"));
    s.SpeeltExtern = v.JaNee(QStringLiteral("SpeeltExtern"));
    s.Opgezegd = v.JaNee(QStringLiteral("Opgezegd"));
    s.MobieleTelefoonnummer = v.Tekst(QStringLiteral("MobieleTelefoonnummer"));
    s.Datumbondslid = v.Datum(QStringLiteral("Datumbondslid"));
    s.TypeLid = v.Heeft(QStringLiteral("TypeLid")) ? AlsTypeLid(v.GetalOfNul(QStringLiteral("TypeLid"))) : TypeLidVanNummer(lidnummer);
    s.Bondsrating = v.GetalOfNul(QStringLiteral("Bondsrating"));
    s.BeginJaar = v.GetalOfNul(QStringLiteral("BeginJaar"));
    s.Bijzonderheden = v.Tekst(QStringLiteral("Bijzonderheden"));
    s.Teamnummer = v.GetalOfNul(QStringLiteral("Teamnummer"));
    s.ontbrekend = v.Ontbrekend(SpelerVelden());
    ControleerBreedtes(s, [&v](const QString& veld) { return v.Regel(veld); });
    return s;
}

TeamLidRecord TeamLidUitVelden(const Velden& v, int lid)
{
    v.AlleenBekend({u"Lidnummer", u"Teamnummer", u"SoortLid", u"SpeeltIntern", u"TypeLid"});
    TeamLidRecord t;
    t.regel = v.regel();
    t.Lidnummer = lid;
    t.Teamnummer = v.Getal(QStringLiteral("Teamnummer"));
    t.SoortLid = AlsSoortLid(v.GetalOfNul(QStringLiteral("SoortLid")));
    t.SpeeltIntern = v.JaNee(QStringLiteral("SpeeltIntern"));
    t.TypeLid = v.Heeft(QStringLiteral("TypeLid")) ? AlsTypeLid(v.GetalOfNul(QStringLiteral("TypeLid"))) : TypeLid::Team;
    t.ontbrekend = v.Ontbrekend(TeamLidVelden());
    return t;
}

void LeesSpelers(TagLezer& lezer, LedenDocument& d)
{
    LeesSectie(lezer, [&](const QString& naam, const Velden& v) {
        if (naam != SpelerRecordNaam)
            throw LeesFout(LeesReden::OnbekendeRegel, v.regel(), naam);
        const int lid = v.Getal(QStringLiteral("Lidnummer"));
        if (v.Heeft(QStringLiteral("Spelernummer"))) {
            d.spelers.push_back(SpelerUitVelden(v, lid));
            return;
        }
        // Without a person: the member row of a competition team.
        if (!IsTeamNummer(lid))
            throw LeesFout(LeesReden::OngeldigGetal, v.regel(), QStringLiteral("Spelernummer"));
        d.teamleden.push_back(TeamLidUitVelden(v, lid));
    });
}

TeamRecord TeamUitVelden(const Velden& v)
{
    v.AlleenBekend({u"Teamnummer", u"Teamnaam", u"AantalBorden", u"BeginJaar"});
    TeamRecord t;
    t.regel = v.regel();
    t.Teamnummer = v.Getal(QStringLiteral("Teamnummer"));
    t.Teamnaam = v.Tekst(QStringLiteral("Teamnaam"));
    PastInVeld(t.Teamnaam, TeamnaamBreedte, v.Regel(QStringLiteral("Teamnaam")), QStringLiteral("Teamnaam"));
    t.AantalBorden = v.GetalOfNul(QStringLiteral("AantalBorden"));
    t.BeginJaar = v.GetalOfNul(QStringLiteral("BeginJaar"));
    t.ontbrekend = v.Ontbrekend(TeamVelden());
    return t;
}

void LeesTeams(TagLezer& lezer, LedenDocument& d)
{
    LeesSectie(lezer, [&](const QString& naam, const Velden& v) {
        if (naam != QLatin1String("Team"))
            throw LeesFout(LeesReden::OnbekendeRegel, v.regel(), naam);
        d.teams.push_back(TeamUitVelden(v));
    });
}

void LeesLidmaatschap(TagLezer& lezer, LedenDocument& d)
{
    LeesSectie(lezer, [&](const QString& naam, const Velden& v) {
        if (naam != SpelerRecordNaam)
            throw LeesFout(LeesReden::OnbekendeRegel, v.regel(), naam);
        v.AlleenBekend({u"Spelernummer", u"Begindatum", u"Einddatum"});
        LidmaatschapRecord l;
        l.regel = v.regel();
        l.Spelernummer = v.Getal(QStringLiteral("Spelernummer"));
        l.Begindatum = VolleDatum(v.Tekst(QStringLiteral("Begindatum")), v.Regel(QStringLiteral("Begindatum")),
                                  QStringLiteral("Begindatum"));
        l.Einddatum = v.Datum(QStringLiteral("Einddatum"));
        d.lidmaatschappen.push_back(l);
    });
}

LijstItemRecord LijstItemUitVelden(const Velden& v)
{
    v.AlleenBekend({u"HoofdMenu", u"Menu", u"SubMenu", u"Programma", u"Volgnummer", u"InLijst", u"Verplicht", u"Uitlijnen",
                    u"AsciiLengte", u"VolgNrInLijst", u"AantalCijfersAchterKomma", u"Tekst"});
    LijstItemRecord i;
    i.regel = v.regel();
    i.HoofdMenu = v.Getal(QStringLiteral("HoofdMenu"));
    i.Menu = v.Getal(QStringLiteral("Menu"));
    i.SubMenu = v.Getal(QStringLiteral("SubMenu"));
    i.Programma = v.Getal(QStringLiteral("Programma"));
    i.Volgnummer = v.Getal(QStringLiteral("Volgnummer"));
    i.InLijst = v.JaNee(QStringLiteral("InLijst"));
    i.Verplicht = v.JaNee(QStringLiteral("Verplicht"));
    i.Uitlijnen = v.GetalOfNul(QStringLiteral("Uitlijnen"));
    i.AsciiLengte = v.GetalOfNul(QStringLiteral("AsciiLengte"));
    i.VolgNrInLijst = v.GetalOfNul(QStringLiteral("VolgNrInLijst"));
    i.AantalCijfersAchterKomma = v.GetalOfNul(QStringLiteral("AantalCijfersAchterKomma"));
    if (v.Heeft(QStringLiteral("Tekst")))
        i.Tekst = v.Tekst(QStringLiteral("Tekst")).left(KopBreedte).trimmed();
    i.ontbrekend = v.Ontbrekend(LijstItemVelden());
    return i;
}

void LeesLijsten(TagLezer& lezer, LedenDocument& d)
{
    LeesSectie(lezer, [&](const QString& naam, const Velden& v) {
        if (naam != QLatin1String("Item"))
            throw LeesFout(LeesReden::OnbekendeRegel, v.regel(), naam);
        d.lijsten.push_back(LijstItemUitVelden(v));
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

// The first field of `velden` (indices into `namen`) whose values differ in `a` and `b`; nothing when
// they agree. A date left empty leaves a stored one as it is, so it contradicts no date.
std::optional<qsizetype> EersteVerschil(const QStringList& a, const QStringList& b, const QStringList& namen,
                                        std::initializer_list<int> velden = {})
{
    const auto verschilt = [&](qsizetype i) {
        const bool datum = namen[i] == QLatin1String("Geboortedatum") || namen[i] == QLatin1String("Datumbondslid");
        return a[i] != b[i] && !(datum && (a[i].isEmpty() || b[i].isEmpty()));
    };
    if (velden.size() == 0) {
        for (qsizetype i = 0; i < a.size(); ++i)
            if (verschilt(i))
                return i;
        return std::nullopt;
    }
    for (const int i : velden)
        if (verschilt(i))
            return i;
    return std::nullopt;
}

// A member, a person or a team given twice in one document says the same both times: else one of the two
// would be lost without a word (the last one would win, and the person of the first left without his
// membership). The later record is refused where it stands, naming the first field that differs.
void ControleerDubbelen(const LedenDocument& d)
{
    const QStringList& spelerVelden = SpelerVelden();
    const QStringList& teamLidVelden = TeamLidVelden();
    const QStringList& teamVelden = TeamVelden();
    // Members: a member number is one record, a player's or a competition team's. A record's values are
    // made only where its number was given before: nearly every number is given once.
    struct Lid {
        const SpelerRecord* speler = nullptr;
        QStringList waarden; // of a team's member record
    };
    QHash<int, Lid> leden;
    QHash<int, const SpelerRecord*> personen;
    leden.reserve(d.spelers.size() + d.teamleden.size());
    personen.reserve(d.spelers.size());
    for (const SpelerRecord& s : d.spelers) {
        if (const auto l = leden.constFind(s.Lidnummer); l != leden.constEnd()) {
            const QStringList w = SpelerWaarden(s);
            if (!l->speler)
                throw LeesFout(LeesReden::TweeKeerAnders, s.regel, spelerVelden[0], w[0]);
            if (const std::optional<qsizetype> i = EersteVerschil(SpelerWaarden(*l->speler), w, spelerVelden))
                throw LeesFout(LeesReden::TweeKeerAnders, s.regel, spelerVelden[*i], w[*i]);
            const std::optional<Soort2Lid>& soort2 = l->speler->Soort2Lid;
            if (soort2 && s.Soort2Lid && *soort2 != *s.Soort2Lid)
                throw LeesFout(LeesReden::TweeKeerAnders, s.regel, QStringLiteral("Soort2Lid"), GetalTekst(int(*s.Soort2Lid)));
        } else {
            leden.insert(s.Lidnummer, Lid{&s, {}});
        }
        // A person under two member numbers (a club member who also plays a tournament) has the same data
        // under both: the person's fields, not the member's.
        if (const auto p = personen.constFind(s.Spelernummer); p != personen.constEnd()) {
            const QStringList w = SpelerWaarden(s);
            if (const std::optional<qsizetype> i = EersteVerschil(SpelerWaarden(**p), w, spelerVelden,
                                                                  {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21, 22, 24, 25, 26}))
                throw LeesFout(LeesReden::AnderePersoonsgegevens, s.regel, spelerVelden[*i], w[*i]);
        } else {
            personen.insert(s.Spelernummer, &s);
        }
    }
    for (const TeamLidRecord& t : d.teamleden) {
        const QStringList w = TeamLidWaarden(t);
        if (const auto l = leden.constFind(t.Lidnummer); l != leden.constEnd()) {
            if (l->speler)
                throw LeesFout(LeesReden::TweeKeerAnders, t.regel, teamLidVelden[0], w[0]);
            if (const std::optional<qsizetype> i = EersteVerschil(l->waarden, w, teamLidVelden))
                throw LeesFout(LeesReden::TweeKeerAnders, t.regel, teamLidVelden[*i], w[*i]);
        } else {
            leden.insert(t.Lidnummer, Lid{nullptr, w});
        }
    }
    QHash<int, QStringList> teams;
    for (const TeamRecord& t : d.teams) {
        const QStringList w = TeamWaarden(t);
        if (const auto e = teams.constFind(t.Teamnummer); e != teams.constEnd()) {
            if (const std::optional<qsizetype> i = EersteVerschil(*e, w, teamVelden))
                throw LeesFout(LeesReden::TeamTweeKeerAnders, t.regel, teamVelden[*i], w[*i]);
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
            LeesTeams(lezer, d);
        } else if (tag.naam == LidmaatschapSectie) {
            LeesLidmaatschap(lezer, d);
        } else if (tag.naam == LijstenSectie && opties.vanuitImpLeden) {
            d.metLijsten = true;
            LeesLijsten(lezer, d);
        } else if (tag.naam == LijstenSectie) {
            // Another document's member part takes no list layouts.
            LeesSectie(lezer, [](const QString&, const Velden&) {});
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

bool Ja(const QString& regel, Kolom k) { return LeesKolom(regel, k) == QLatin1String("J"); }

// Line `r` (line `nr` of the file) is exactly its fields: nothing past position `eind`, and none of the fields up to
// position `nodig` left out (ControleerVasteRegel), the first it does not reach named by `naam` of that length.
template <class Naam>
void ControleerLijn(const QString& r, int nr, int nodig, int eind, Naam naam)
{
    const bool kort = r.size() < nodig;
    ControleerVasteRegel(r, nr, nodig, eind, kort ? naam(int(r.size())) : QString());
}

// The first of the fields `kolommen` (names and columns) that a line of `lengte` positions does not reach to its end.
QString EersteNietBereikt(std::initializer_list<std::pair<const char*, Kolom>> kolommen, int lengte)
{
    for (const auto& [naam, kolom] : kolommen)
        if (kolom.eind() > lengte)
            return QString::fromLatin1(naam);
    return {};
}

int KolomGetal(const QString& regel, Kolom k, int nr, const QString& veld) { return Getal(LeesKolom(regel, k), nr, veld); }
int KolomGetalOfNul(const QString& regel, Kolom k, int nr, const QString& veld)
{
    return GetalOfNul(LeesKolom(regel, k), nr, veld);
}

// A member line of the fixed-column form, read into `d`: a player record, or a team's member record (a team's
// number); `k` the columns of the file's layout.
void LeesLidRegel(const QString& r, int nr, const SpelerKolommen& k, LedenDocument& d)
{
    const int lid = KolomGetal(r, k.Lidnummer, nr, QStringLiteral("Lidnummer"));
    // Every writer's line reaches the mobile number; the fields after it an earlier version's line may leave out.
    ControleerLijn(r, nr, k.Mobiel.eind(), k.Teamnummer.eind(), [&k](int lengte) {
        const std::array<SpelerVeld, 28>& velden = SpelerVeldenInVolgorde();
        size_t eerste = velden.size();
        for (size_t i = 0; i < velden.size(); ++i)
            if ((k.*velden[i].kolom).eind() > lengte && (eerste == velden.size() || (k.*velden[i].kolom).begin < (k.*velden[eerste].kolom).begin))
                eerste = i;
        return SpelerVelden()[qsizetype(eerste)];
    });
    const auto reikt = [&](int positie) { return r.size() >= positie; };
    TypeLid typeLid = TypeLidVanNummer(lid);
    if (reikt(k.TypeLid.begin) && !LeesKolom(r, k.TypeLid).isEmpty())
        typeLid = AlsTypeLid(KolomGetal(r, k.TypeLid, nr, QStringLiteral("TypeLid")));
    const int teamnummer = reikt(k.Teamnummer.begin) ? KolomGetalOfNul(r, k.Teamnummer, nr, QStringLiteral("Teamnummer")) : 0;
    const SoortLid soortLid = AlsSoortLid(VoorsteCijfers(LeesKolom(r, k.SoortLid)));
    const bool speeltIntern = Ja(r, k.SpeeltIntern);
    const bool speeltExtern = Ja(r, k.SpeeltExtern) && lid <= HoogsteClubLidnummer;
    const bool opgezegd = Ja(r, k.Opgezegd);
    if (IsTeamNummer(lid)) {
        TeamLidRecord t;
        t.regel = nr;
        t.Lidnummer = lid;
        t.Teamnummer = teamnummer;
        t.SoortLid = soortLid;
        t.SpeeltIntern = speeltIntern;
        t.SpeeltExtern = speeltExtern;
        t.Opgezegd = opgezegd;
        t.TypeLid = typeLid;
        d.teamleden.push_back(t);
        return;
    }
    SpelerRecord s;
    s.regel = nr;
    s.Lidnummer = lid;
    s.Spelernummer = KolomGetal(r, k.Spelernummer, nr, QStringLiteral("Spelernummer"));
    s.VoorNaam = LeesKolom(r, k.VoorNaam);
    s.Voorvoegsel = LeesKolom(r, k.Voorvoegsel);
    s.Voorletters = LeesKolom(r, k.Voorletters);
    s.Naam = LeesKolom(r, k.Naam);
    s.Geslacht = KolomGetalOfNul(r, k.Geslacht, nr, QStringLiteral("Geslacht"));
    s.Adres = LeesKolom(r, k.Adres);
    s.Postcode = LeesKolom(r, k.Postcode);
    s.Plaats = LeesKolom(r, k.Plaats);
    s.Telefoon = LeesKolom(r, k.Telefoon);
    s.Faxnummer = LeesKolom(r, k.Faxnummer);
    s.Bondsnummer = LeesKolom(r, k.Bondsnummer);
    s.EMail = LeesKolom(r, k.EMail);
    s.Geboortedatum = DatumRegel(LeesKolom(r, k.Geboortedatum), nr, QStringLiteral("Geboortedatum"));
    s.Afgevoerd = Ja(r, k.Afgevoerd);
    s.MobieleTelefoonnummer = LeesKolom(r, k.Mobiel);
    if (reikt(k.Datumbondslid.begin)) {
        s.Datumbondslid = DatumRegel(LeesKolom(r, k.Datumbondslid), nr, QStringLiteral("Datumbondslid"));
        s.Bijzonderheden = LeesKolom(r, k.Bijzonderheden);
    }
    s.Bondsrating = KolomGetalOfNul(r, k.Bondsrating, nr, QStringLiteral("Bondsrating"));
    s.Titel = KolomGetalOfNul(r, k.Titel, nr, QStringLiteral("Titel"));
    s.BeginJaar = KolomGetalOfNul(r, k.BeginJaar, nr, QStringLiteral("BeginJaar"));
    s.Teamnummer = teamnummer;
    s.SoortLid = soortLid;
    s.SpeeltIntern = speeltIntern;
    s.SpeeltExtern = speeltExtern;
    s.Opgezegd = opgezegd;
    s.TypeLid = typeLid;
    // The fields of today's line that an earlier version's shorter line ends before.
    const std::array<SpelerVeld, 28>& velden = SpelerVeldenInVolgorde();
    for (size_t i = 0; i < velden.size(); ++i)
        if (!Draagt(r, k.*velden[i].kolom))
            s.ontbrekend |= std::uint32_t(1) << i;
    ControleerBreedtes(s, [nr](const QString&) { return nr; });
    d.spelers.push_back(s);
}

TeamRecord TeamUitRegel(const QString& r, int nr)
{
    TeamRecord t;
    t.regel = nr;
    t.Teamnummer = KolomGetal(r, TmNummer, nr, QStringLiteral("Teamnummer"));
    ControleerLijn(r, nr, TmBeginJaar.eind(), TmBeginJaar.eind(), [](int lengte) {
        return EersteNietBereikt({{"Teamnummer", TmNummer}, {"Teamnaam", TmNaam}, {"AantalBorden", TmBorden}, {"BeginJaar", TmBeginJaar}}, lengte);
    });
    t.Teamnaam = LeesKolom(r, TmNaam);
    t.AantalBorden = KolomGetalOfNul(r, TmBorden, nr, QStringLiteral("AantalBorden"));
    t.BeginJaar = KolomGetalOfNul(r, TmBeginJaar, nr, QStringLiteral("BeginJaar"));
    return t;
}

LijstItemRecord LijstItemUitRegel(const QString& r, int nr)
{
    LijstItemRecord i;
    i.regel = nr;
    i.HoofdMenu = KolomGetal(r, LiHoofdMenu, nr, QStringLiteral("HoofdMenu"));
    i.Menu = KolomGetal(r, LiMenu, nr, QStringLiteral("Menu"));
    // The heading ends the line, where the item has one.
    ControleerLijn(r, nr, LiDecimalen.eind(), LiTekst.eind(), [](int lengte) {
        return EersteNietBereikt({{"HoofdMenu", LiHoofdMenu}, {"Menu", LiMenu}, {"SubMenu", LiSubMenu}, {"Programma", LiProg},
                                  {"Volgnummer", LiVolgNr}, {"InLijst", LiInLijst}, {"Verplicht", LiVerplicht},
                                  {"Uitlijnen", LiUitlijnen}, {"AsciiLengte", LiAsciiLengte}, {"VolgNrInLijst", LiVolgNrInLijst},
                                  {"AantalCijfersAchterKomma", LiDecimalen}},
                                 lengte);
    });
    i.SubMenu = VoorsteCijfers(LeesKolom(r, LiSubMenu));
    i.Programma = VoorsteCijfers(LeesKolom(r, LiProg));
    i.Volgnummer = VoorsteCijfers(LeesKolom(r, LiVolgNr));
    i.InLijst = LeesKolom(r, {LiInLijst.begin, 1}) == QLatin1String("J");
    i.Verplicht = LeesKolom(r, {LiVerplicht.begin, 1}) == QLatin1String("J");
    i.Uitlijnen = VoorsteCijfers(LeesKolom(r, LiUitlijnen));
    i.AsciiLengte = VoorsteCijfers(LeesKolom(r, LiAsciiLengte));
    i.VolgNrInLijst = VoorsteCijfers(LeesKolom(r, LiVolgNrInLijst));
    i.AantalCijfersAchterKomma = VoorsteCijfers(LeesKolom(r, LiDecimalen));
    i.Tekst = LeesKolom(r, LiTekst);
    return i;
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
    const bool vroeg = kop.size() < 11;
    const SpelerKolommen k = vroeg ? SpelerKolommen::Vroeg() : SpelerKolommen{};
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
            LeesLidRegel(r, nr, k, d);
            break;
        case Deel::Lidmaatschap: {
            LidmaatschapRecord l;
            l.regel = nr;
            l.Spelernummer = KolomGetal(r, LmSpeler, nr, QStringLiteral("Spelernummer"));
            ControleerLijn(r, nr, LmEinde.eind(), LmEinde.eind(), [](int lengte) {
                return EersteNietBereikt({{"Spelernummer", LmSpeler}, {"Begindatum", LmBegin}, {"Einddatum", LmEinde}}, lengte);
            });
            l.Begindatum = VolleDatum(LeesKolom(r, LmBegin), nr, QStringLiteral("Begindatum"));
            l.Einddatum = DatumRegel(LeesKolom(r, LmEinde), nr, QStringLiteral("Einddatum"));
            d.lidmaatschappen.push_back(l);
            break;
        }
        case Deel::Teams:
            d.teams.push_back(TeamUitRegel(r, nr));
            break;
        case Deel::Lijsten:
            if (d.metLijsten)
                d.lijsten.push_back(LijstItemUitRegel(r, nr));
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
    std::optional<std::pair<qsizetype, int>> volgende = VolgendeVasteKop(bestand);
    const LedenDocument d = LeesVast(volgende ? bestand.left(volgende->first) : bestand, opties);
    while (volgende) {
        const QByteArray rest = bestand.mid(volgende->first);
        const int regel = volgende->second;
        std::optional<std::pair<qsizetype, int>> daarna = VolgendeVasteKop(rest);
        LedenDocument tweede;
        try {
            tweede = LeesVast(daarna ? rest.left(daarna->first) : rest, opties);
        } catch (LeesFout& f) {
            if (f.regel > 0)
                f.regel += regel - 1; // the file's line, not the part's
            throw;
        }
        ZelfdeAlsEerste(d, tweede, regel);
        if (daarna)
            daarna = std::pair{volgende->first + daarna->first, regel - 1 + daarna->second};
        volgende = daarna;
    }
    return d;
}

} // namespace

LedenDocument Lees(const QByteArray& bestand, const LeesOpties& opties)
{
    if (IsLeeg(bestand))
        throw LeesFout(LeesReden::LeegBestand, 0);
    LedenDocument d = VormVan(bestand) == Vorm::Tag ? LeesTag(bestand, opties) : LeesVasteDelen(bestand, opties);
    d.vorm = VormVan(bestand);
    return d;
}

namespace {

// A record's fields as the tag writer writes them, read back into the reader's fields.
Velden GelezenVelden(const QStringList& namen, const QStringList& waarden)
{
    Velden v(0);
    for (qsizetype i = 0; i < namen.size(); ++i)
        v.Zet(namen[i], ZoalsGelezen(waarden[i], Vorm::Tag), 0);
    return v;
}

// A fixed-column member line of one record, read back.
LedenDocument GelezenLidRegel(const QString& regel)
{
    LedenDocument d;
    LeesLidRegel(RegelZoalsGelezen(regel), 0, SpelerKolommen{}, d);
    return d;
}

} // namespace

SpelerRecord Gedragen(const SpelerRecord& s, Vorm vorm)
{
    if (vorm == Vorm::Tag) {
        // The second kind of member where the record holds one, as a file that carries it gives it.
        QStringList namen = SpelerVelden(), waarden = SpelerWaarden(s);
        if (s.Soort2Lid) {
            namen << QStringLiteral("Soort2Lid");
            waarden << GetalTekst(int(*s.Soort2Lid));
        }
        return SpelerUitVelden(GelezenVelden(namen, waarden), s.Lidnummer);
    }
    const LedenDocument d = GelezenLidRegel(SpelerRegel(s));
    if (d.spelers.size() != 1) // a member number of a team reads as a team's member
        throw LeesFout(LeesReden::OngeldigGetal, 0, QStringLiteral("Lidnummer"), GetalTekst(s.Lidnummer));
    return d.spelers.front();
}

SpelerRecord Aangevuld(const SpelerRecord& s, const SpelerRecord& anders)
{
    return MetVeldenVan(s, anders, SpelerVeldenInVolgorde(), [](const SpelerVeld& v) { return v.lid; });
}

TeamLidRecord Aangevuld(const TeamLidRecord& t, const TeamLidRecord& anders)
{
    return MetVeldenVan(t, anders, TeamLidLeden(), [](const auto& lid) { return lid; });
}

TeamRecord Aangevuld(const TeamRecord& t, const TeamRecord& anders)
{
    return MetVeldenVan(t, anders, TeamLeden(), [](const auto& lid) { return lid; });
}

LijstItemRecord Aangevuld(const LijstItemRecord& i, const LijstItemRecord& anders)
{
    return MetVeldenVan(i, anders, LijstItemLeden(), [](const auto& lid) { return lid; });
}

TeamLidRecord Gedragen(const TeamLidRecord& t, Vorm vorm)
{
    if (vorm == Vorm::Tag)
        return TeamLidUitVelden(GelezenVelden(TeamLidVelden(), TeamLidWaarden(t)), t.Lidnummer);
    const LedenDocument d = GelezenLidRegel(TeamLidRegel(t));
    if (d.teamleden.size() != 1)
        throw LeesFout(LeesReden::OngeldigGetal, 0, QStringLiteral("Lidnummer"), GetalTekst(t.Lidnummer));
    return d.teamleden.front();
}

TeamRecord Gedragen(const TeamRecord& t, Vorm vorm)
{
    if (vorm == Vorm::Tag)
        return TeamUitVelden(GelezenVelden(TeamVelden(), TeamWaarden(t)));
    return TeamUitRegel(RegelZoalsGelezen(TeamRegel(t)), 0);
}

LijstItemRecord Gedragen(const LijstItemRecord& i, Vorm vorm)
{
    if (vorm == Vorm::Tag)
        return LijstItemUitVelden(GelezenVelden(LijstItemVelden(), LijstItemWaarden(i)));
    return LijstItemUitRegel(RegelZoalsGelezen(LijstItemRegel(i)), 0);
}

} // namespace club::uitwisseling::leden
