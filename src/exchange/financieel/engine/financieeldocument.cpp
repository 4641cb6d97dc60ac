#include "financieeldocument.h"

#include "exchange/engine/conventies.h"
#include "exchange/engine/overschrijven.h"
#include "exchange/engine/tagdocument.h"
#include "exchange/engine/vastekolommen.h"
#include "exchange/engine/waarden.h"
#include "platform/codec.h"

#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#include <map>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

namespace club::uitwisseling::financieel {

namespace {

// ---- The description of the sections --------------------------------------------------------------

template <class T>
using Lidveld = std::variant<int T::*, qint64 T::*, db::Currency T::*, QDate T::*, QString T::*, bool T::*>;

// A field: its tag name, its columns in the fixed-column form (no width: that form does not carry it), the
// member it fills, for a text the width the books store it in (a longer text of a file is refused where it
// stands, not cut) and, where it differs from the tag name, the column it is stored in. A field added to its record
// after the form's first version (`later`, at the end of its line) is carried only by a record that gives it a
// value: a file of an earlier version leaves it out, and the fixed-column writer leaves it empty where its columns
// cannot hold the value.
template <class T>
struct Veld {
    const char* naam;
    Kolom kolom;
    Lidveld<T> lid;
    int breedte = 0;
    const char* opgeslagen = nullptr;
    bool later = false;
    QString Kolomnaam() const { return QString::fromLatin1(opgeslagen ? opgeslagen : naam); }
    // Whether `veld` names this field, by its tag or its column, in any letter case (as the data layer takes a column).
    bool Heet(QStringView veld) const
    {
        return veld.compare(QLatin1String(naam), Qt::CaseInsensitive) == 0 || veld.compare(Kolomnaam(), Qt::CaseInsensitive) == 0;
    }
};

// The books store their numbers (but for account numbers) in 16 bits: a number of a file beyond them
// is damage, not a value.
constexpr int KleinsteGetal = -32768, GrootsteGetal = 32767;

// What the writers and readers do with a section, whatever its record.
struct Sectie {
    virtual ~Sectie() = default;
    QString naam;      // the tag form's section
    QString record;    // the tag form's record; empty: the fields stand in the section itself
    QString commentaar; // the fixed-column form's comment line
    int lengte = 0;     // the fixed-column line's length: to its last field's end
    int vast = 0;       // the positions every such line holds, an older writer's too (its later fields it leaves out)
    int sleutelvelden = 1; // the fields of a record's key, its first

    virtual void SchrijfTag(TagSchrijver& s, const Document& d) const = 0;
    // A value of a later field its columns cannot hold is noted in `nietGeschreven` (when given).
    virtual void SchrijfVast(QStringList& regels, const Document& d, std::vector<NietHeel>* nietGeschreven) const = 0;
    // A new record (for a section of one record, that record) read from line `regel`, whose fields are
    // set after it.
    virtual void Nieuw(Document& d, int regel) const = 0;
    // The place of field `veld` among the record's fields; -1 for a field the record does not have.
    virtual int Veldnummer(QStringView veld) const = 0;
    // Sets field `i` (its place) of the newest record.
    virtual void Zet(Document& d, int i, QStringView waarde, int regel) const = 0;
    virtual void LeesVast(Document& d, QStringView regel, int nummer) const = 0;
};

QString Tekst(const char* s) { return QString::fromLatin1(s); }

// Whether the name read, where it stands, is `naam` (a field's name in the characters of a text): compared as
// memory, as the names are short.
inline bool IsNaam(QStringView gelezen, const QString& naam)
{
    return gelezen.size() == naam.size() && (naam.isEmpty() || std::memcmp(gelezen.utf16(), naam.utf16(), size_t(naam.size()) * sizeof(char16_t)) == 0);
}

// A value read into its member; throws LeesFout naming the line and the field.
template <class T>
void LeesWaarde(T& rij, const Veld<T>& v, QStringView waarde, int regel)
{
    std::visit(
        [&](auto lid) {
            using M = std::remove_reference_t<decltype(rij.*lid)>;
            M& doel = rij.*lid;
            const QStringView w = Bijgesneden(waarde);
            if constexpr (std::is_same_v<M, int> || std::is_same_v<M, qint64>) {
                const std::optional<int> g = LeesGetal(w);
                if (w.isEmpty())
                    doel = 0;
                else if (g && (std::is_same_v<M, qint64> || (*g >= KleinsteGetal && *g <= GrootsteGetal)))
                    doel = *g;
                else
                    throw LeesFout(LeesReden::OngeldigGetal, regel, Tekst(v.naam), waarde.toString());
            } else if constexpr (std::is_same_v<M, db::Currency>) {
                if (w.isEmpty()) {
                    doel = {};
                } else if (const std::optional<db::Currency> b = LeesBedrag(w)) {
                    // The books keep cents: a finer amount would be rounded somewhere later.
                    if (b->units % (db::Currency::Scale / 100) != 0)
                        throw LeesFout(LeesReden::TeVeelDecimalen, regel, Tekst(v.naam), waarde.toString());
                    doel = *b;
                } else {
                    throw LeesFout(LeesReden::OngeldigBedrag, regel, Tekst(v.naam), waarde.toString());
                }
            } else if constexpr (std::is_same_v<M, QDate>) {
                const GelezenDatum g = uitwisseling::LeesDatum(w);
                if (g.staat == GelezenDatum::Ongeldig)
                    throw LeesFout(LeesReden::OngeldigeDatum, regel, Tekst(v.naam), waarde.toString());
                doel = g.staat == GelezenDatum::Genomen ? g.datum : QDate();
            } else if constexpr (std::is_same_v<M, bool>) {
                doel = LeesJaNee(w);
            } else {
                if (v.breedte > 0 && waarde.size() > v.breedte)
                    throw LeesFout(LeesReden::TeLang, regel, Tekst(v.naam), waarde.toString());
                doel = waarde.toString();
            }
        },
        v.lid);
}

// A member as the document writes it.
template <class T>
QString Waarde(const T& rij, const Veld<T>& v)
{
    return std::visit(
        [&](auto lid) -> QString {
            const auto& w = rij.*lid;
            using M = std::remove_cvref_t<decltype(w)>;
            if constexpr (std::is_same_v<M, int> || std::is_same_v<M, qint64>)
                return GetalTekst(w);
            else if constexpr (std::is_same_v<M, db::Currency>)
                return BedragTekst(w);
            else if constexpr (std::is_same_v<M, QDate>)
                return DatumTekst(w);
            else if constexpr (std::is_same_v<M, bool>)
                return JaNee(w);
            else
                return w;
        },
        v.lid);
}

// Whether the fixed-column form may cut the member to its field (a text), or must refuse a value too
// wide for it (a number, an amount, a date).
template <class T>
bool IsTekst(const Veld<T>& v)
{
    return std::holds_alternative<QString T::*>(v.lid);
}

template <class T>
struct SectieVan : Sectie {
    std::span<const T> (*rijen)(const Document&);
    T& (*nieuw)(Document&);   // a new record
    T& (*laatste)(Document&); // the newest record, which the fields read go to
    std::vector<Veld<T>> velden;
    // The fields' tag names, and the field after the one read last.
    std::vector<QString> namen_;
    mutable std::atomic<size_t> volgend_ = 0;

    // `vastTot`: the field an older writer's line ends with, where it ends before the last.
    SectieVan(const char* n, const char* r, const char* c, std::span<const T> (*rj)(const Document&), T& (*nw)(Document&),
              T& (*lt)(Document&), std::vector<Veld<T>> v, const char* vastTot = nullptr)
        : rijen(rj), nieuw(nw), laatste(lt), velden(std::move(v))
    {
        naam = Tekst(n);
        record = Tekst(r);
        commentaar = Tekst(c);
        for (const Veld<T>& v : velden)
            namen_.push_back(Tekst(v.naam));
        lengte = Regellengte(velden);
        vast = lengte;
        if (vastTot) {
            const auto eind = std::find_if(velden.begin(), velden.end(), [vastTot](const Veld<T>& veld) { return qstrcmp(veld.naam, vastTot) == 0; });
            if (eind == velden.end())
                throw std::logic_error(std::string("no field ") + vastTot);
            vast = eind->kolom.eind();
        }
    }

    void SchrijfTag(TagSchrijver& s, const Document& d) const override
    {
        s.Open(naam);
        for (const T& rij : rijen(d)) {
            if (!record.isEmpty())
                s.Open(record);
            for (const Veld<T>& v : velden)
                s.Veld(Tekst(v.naam), Waarde(rij, v));
            if (!record.isEmpty())
                s.Sluit(record);
        }
        s.Sluit(naam);
    }
    void SchrijfVast(QStringList& regels, const Document& d, std::vector<NietHeel>* nietGeschreven) const override
    {
        regels << commentaar;
        for (const T& rij : rijen(d)) {
            VasteRegel r(lengte);
            for (const Veld<T>& v : velden) {
                const QString w = Waarde(rij, v);
                if (!IsTekst(v) && !Past(v.kolom, w.size())) {
                    if (!v.later)
                        throw TeBreed(record.isEmpty() ? naam : record, Tekst(v.naam), w);
                    // Left empty, the line says nothing of it: the other installation keeps what it holds.
                    if (nietGeschreven)
                        nietGeschreven->push_back({commentaar, Tekst(v.naam), Sleutel(rij), w, {}});
                    continue;
                }
                r.Zet(v.kolom, w);
            }
            regels << r.Tekst();
        }
    }
    // The record's key as its fields and values ("Relatienummer 103").
    QString Sleutel(const T& rij) const
    {
        QStringList delen;
        for (size_t i = 0; i < velden.size() && int(i) < sleutelvelden; ++i)
            delen << Tekst(velden[i].naam) + u' ' + Waarde(rij, velden[i]);
        return delen.join(QStringLiteral(", "));
    }
    // A record read: none of its fields carried until the file gives it.
    void Nieuw(Document& d, int regel) const override
    {
        T& rij = nieuw(d);
        rij = T{};
        rij.bron.regel = regel;
        rij.bron.ontbrekend = (std::uint32_t(1) << velden.size()) - 1;
    }
    int Veldnummer(QStringView veld) const override
    {
        // A record names its fields in their order: each is looked for first after the one before it.
        // (Only a hint, shared by every reader: a wrong one costs a longer search.)
        const size_t n = velden.size(), begin = volgend_.load(std::memory_order_relaxed);
        for (size_t k = 0, i = begin < n ? begin : 0; k < n; ++k, i = i + 1 < n ? i + 1 : 0) {
            if (!IsNaam(veld, namen_[i]))
                continue;
            volgend_.store(i + 1 < n ? i + 1 : 0, std::memory_order_relaxed);
            return int(i);
        }
        return -1;
    }
    void Zet(Document& d, int i, QStringView waarde, int regel) const override
    {
        T& rij = laatste(d);
        LeesWaarde(rij, velden[size_t(i)], waarde, regel);
        if (!velden[size_t(i)].later || !Bijgesneden(waarde).isEmpty())
            rij.bron.ontbrekend &= ~(std::uint32_t(1) << i);
    }
    void LeesVast(Document& d, QStringView regel, int nummer) const override
    {
        // Exactly its fields: nothing past them, none of those every line holds left out (the first named).
        QString ontbreekt;
        if (regel.size() < vast) {
            int begin = lengte + 1;
            for (const Veld<T>& v : velden)
                if (v.kolom.breedte > 0 && v.kolom.eind() > regel.size() && v.kolom.begin < begin) {
                    begin = v.kolom.begin;
                    ontbreekt = Tekst(v.naam);
                }
        }
        // Letters the file's code page does not hold move the fields after them even where those still read.
        if (const std::optional<LeesFout> lang = InCodetabelTeLang(regel, nummer))
            throw *lang;
        try {
            ControleerVasteRegel(regel, nummer, vast, lengte, ontbreekt);
            Nieuw(d, nummer);
            T& rij = laatste(d);
            for (size_t i = 0; i < velden.size(); ++i) {
                const Veld<T>& v = velden[i];
                const QString waarde = LeesKolom(regel, v.kolom);
                LeesWaarde(rij, v, waarde, nummer);
                // A field with a place in the line that the line reaches (and, added later, gives a value).
                if (uitwisseling::Draagt(regel, v.kolom) && (!v.later || !waarde.isEmpty()))
                    rij.bron.ontbrekend &= ~(std::uint32_t(1) << i);
            }
        } catch (const LeesFout&) {
            // A line longer than its fields whose fields do not read: a text run on past its columns (typed too long,
            // or written in letters the file's code page holds in more than one character) has moved the fields after
            // it. That text is the fault, not the field it ran into.
            if (const std::optional<LeesFout> lang = TeLangeTekst(regel, nummer))
                throw *lang;
            throw;
        }
    }

    // Letters the file's code page does not hold, which an editor wrote in UTF-8 into a file of the code page, so that
    // line `regel` is longer than its fields: the text field that holds them, where the line read as UTF-8 fits its
    // fields. None for any other line.
    std::optional<LeesFout> InCodetabelTeLang(QStringView regel, int nummer) const
    {
        if (regel.size() <= lengte)
            return std::nullopt;
        bool heel = false;
        const QByteArray bytes = encodeCp1252(regel, &heel);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString alsUtf8 = heel ? utf8.decode(bytes) : QString();
        if (heel && !utf8.hasError() && alsUtf8.size() <= lengte)
            for (const Veld<T>& v : velden) {
                const QString waarde = LeesKolom(alsUtf8, v.kolom);
                if (IsTekst(v) && std::any_of(waarde.begin(), waarde.end(), [](QChar c) { return c.unicode() > 0x7F; }))
                    return LeesFout(LeesReden::TeLang, nummer, Tekst(v.naam), waarde);
            }
        return std::nullopt;
    }

    // The text field of line `regel`, longer than its fields, that ran on past its columns: the first whose value,
    // taken as long as the line is longer than its fields, fills its columns, ends in a letter and leaves every field
    // after it readable. None when no text explains the line.
    std::optional<LeesFout> TeLangeTekst(QStringView regel, int nummer) const
    {
        const qsizetype meer = regel.size() - lengte;
        if (meer <= 0)
            return std::nullopt;
        for (const Veld<T>& v : velden) {
            if (!IsTekst(v) || v.kolom.breedte <= 0 || v.kolom.eind() > lengte)
                continue;
            const QStringView waarde = regel.mid(v.kolom.begin - 1, v.kolom.breedte + meer);
            if (waarde.isEmpty() || waarde.back().isSpace() || waarde.at(v.kolom.breedte - 1).isSpace())
                continue;
            const QString zonder = regel.left(v.kolom.eind()).toString() + regel.mid(v.kolom.eind() + meer).toString();
            try {
                ControleerVasteRegel(zonder, nummer, vast, lengte, {});
                T rij{};
                for (const Veld<T>& w : velden)
                    LeesWaarde(rij, w, LeesKolom(zonder, w.kolom), nummer);
            } catch (const LeesFout&) {
                continue;
            }
            return LeesFout(LeesReden::TeLang, nummer, Tekst(v.naam), waarde.trimmed().toString());
        }
        return std::nullopt;
    }
};

template <class T, std::vector<T> Document::*lijst>
std::span<const T> Lijst(const Document& d)
{
    return d.*lijst;
}
template <class T, std::vector<T> Document::*lijst>
T& Voeg(Document& d)
{
    return (d.*lijst).emplace_back();
}
template <class T, std::vector<T> Document::*lijst>
T& Laatste(Document& d)
{
    return (d.*lijst).back();
}
std::span<const Jaargegevens> EenJaar(const Document& d) { return {&d.jaargegevens, 1}; }
Jaargegevens& HetJaar(Document& d) { return d.jaargegevens; }

using J = Jaargegevens;
using B = Boeking;
using R = Relatie;
using P = Betaling;

// The sections in the order the document holds them.
const std::vector<std::unique_ptr<Sectie>>& Secties()
{
    static const std::vector<std::unique_ptr<Sectie>> secties = [] {
        std::vector<std::unique_ptr<Sectie>> s;
        s.push_back(std::make_unique<SectieVan<J>>(
            "Competitiegegevens", "", "// jaargegevens financiele registratie", EenJaar, HetJaar, HetJaar,
            std::vector<Veld<J>>{{"KontributieSenioren", {1, 10}, &J::KontributieSenioren},
                                 {"KontributieSeniorenDubbellid", {86, 10}, &J::KontributieSeniorenDubbellid, 0, "KontributieSeniorenDubbel"},
                                 {"KontributieSeniorenSpec", {11, 10}, &J::KontributieSeniorenSpec},
                                 {"KontributieJeugd", {21, 10}, &J::KontributieJeugd},
                                 {"KontributieJeugdDubbellid", {96, 10}, &J::KontributieJeugdDubbellid},
                                 {"KontributieJeugdSpec", {31, 10}, &J::KontributieJeugdSpec},
                                 {"KontributieOverigeSpelers", {41, 10}, &J::KontributieOverigeSpelers},
                                 {"RekeningSenioren", {51, 10}, &J::RekeningSenioren},
                                 {"RekeningJeugd", {61, 10}, &J::RekeningJeugd},
                                 {"RekeningOverige", {71, 10}, &J::RekeningOverige},
                                 {"Valuta", {81, 5}, &J::Valuta}},
            "Valuta")); // an older writer's line ends before the double members' contributions
        s.push_back(std::make_unique<SectieVan<Lid>>(
            "Leden", "Lid", // not a table
            "// ledendebiteuren gegevens", Lijst<Lid, &Document::leden>, Voeg<Lid, &Document::leden>, Laatste<Lid, &Document::leden>,
            std::vector<Veld<Lid>>{{"Lidnummer", {1, 5}, &Lid::Lidnummer},
                                   {"Soortkontributie", {6, 5}, &Lid::SoortKontributie},
                                   {"Kontributie", {11, 10}, &Lid::Kontributie}}));
        s.push_back(std::make_unique<SectieVan<Rekening>>(
            "Rekeninggegevens", "Rekening", // not a table
            "//  de rekeninggegevens", Lijst<Rekening, &Document::rekeningen>,
            Voeg<Rekening, &Document::rekeningen>, Laatste<Rekening, &Document::rekeningen>,
            std::vector<Veld<Rekening>>{{"Rekeningnummer", {1, 10}, &Rekening::Rekeningnummer},
                                        {"Soort", {11, 5}, &Rekening::Soort},
                                        {"Omschrijving", {16, 40}, &Rekening::Omschrijving, 40},
                                        {"Startbedrag", {56, 10}, &Rekening::Startbedrag},
                                        {"CreditStandaard", {66, 5}, &Rekening::CreditStandaard},
                                        {"Verdichting", {71, 5}, &Rekening::Verdichting},
                                        {"BTWStandaard", {76, 5}, &Rekening::BTWStandaard},
                                        Later(Veld<Rekening>{"OvergedragenVan", {81, 5}, &Rekening::OvergedragenVan}),
                                        Later(Veld<Rekening>{"Overgedragen", {86, 10}, &Rekening::Overgedragen})},
            "BTWStandaard")); // an older writer's line ends before the season it was carried from
        s.push_back(std::make_unique<SectieVan<B>>(
            "Boekingsgegevens", "Boeking", // not a table
            "//  de boekingsgegevens", Lijst<B, &Document::boekingen>, Voeg<B, &Document::boekingen>, Laatste<B, &Document::boekingen>,
            std::vector<Veld<B>>{{"DagBoeknummer", {1, 5}, &B::Dagboeknummer},
                                 {"Boekstuknummer", {6, 6}, &B::Boekstuknummer},
                                 {"Regelnummer", {12, 5}, &B::Regelnummer},
                                 {"Rekeningnummer", {17, 10}, &B::Rekeningnummer},
                                 {"Invoerdatum", {27, 10}, &B::Invoerdatum},
                                 {"Relatienummer", {37, 5}, &B::Relatienummer},
                                 {"Debet", {42, 10}, &B::Debet},
                                 {"Credit", {52, 10}, &B::Credit},
                                 {"Omschrijving", {62, 40}, &B::Omschrijving, 40},
                                 {"SoortBoeking", {102, 5}, &B::SoortBoeking}}));
        s.back()->sleutelvelden = 3;
        s.push_back(std::make_unique<SectieVan<Dagboek>>(
            "Dagboekgegevens", "Dagboek", // not a table
            "//  de dagboekgegevens", Lijst<Dagboek, &Document::dagboeken>,
            Voeg<Dagboek, &Document::dagboeken>, Laatste<Dagboek, &Document::dagboeken>,
            std::vector<Veld<Dagboek>>{{"DagBoeknummer", {1, 5}, &Dagboek::Dagboeknummer},
                                       {"GrootboekRekening", {6, 20}, &Dagboek::GrootboekRekening},
                                       {"IBAN", {81, 25}, &Dagboek::IBAN, 25},
                                       {"Soort", {26, 5}, &Dagboek::Soort},
                                       {"Omschrijving", {31, 40}, &Dagboek::Omschrijving, 40},
                                       {"Laatstingevoerdeboekstuk", {71, 5}, &Dagboek::Laatstingevoerdeboekstuk},
                                       {"Laatstingevoerdeafschrift", {76, 5}, &Dagboek::Laatstingevoerdeafschrift}},
            "Laatstingevoerdeafschrift")); // and before the IBAN
        s.push_back(std::make_unique<SectieVan<Boekstuk>>(
            "Boekstukgegevens", "Boekstuk", // not a table
            "//  de boekstukgegevens", Lijst<Boekstuk, &Document::boekstukken>,
            Voeg<Boekstuk, &Document::boekstukken>, Laatste<Boekstuk, &Document::boekstukken>,
            std::vector<Veld<Boekstuk>>{{"DagBoeknummer", {1, 5}, &Boekstuk::Dagboeknummer},
                                        {"Boekstuknummer", {6, 6}, &Boekstuk::Boekstuknummer},
                                        {"Invoerdatum", {12, 10}, &Boekstuk::Invoerdatum},
                                        {"Totaalbedrag", {22, 10}, &Boekstuk::Totaalbedrag},
                                        {"Beginbedrag", {32, 10}, &Boekstuk::Beginbedrag},
                                        {"Eindbedrag", {42, 10}, &Boekstuk::Eindbedrag},
                                        {"Valuta", {52, 5}, &Boekstuk::Valuta},
                                        {"Afschriftnummer", {57, 5}, &Boekstuk::Afschriftnummer}}));
        s.back()->sleutelvelden = 2;
        s.push_back(std::make_unique<SectieVan<DebCrediteur>>(
            "DebCrediteurgegevens", "DebCrediteur", "//  de debiteur/crediteuradmninstratie",
            Lijst<DebCrediteur, &Document::debcrediteuren>, Voeg<DebCrediteur, &Document::debcrediteuren>, Laatste<DebCrediteur, &Document::debcrediteuren>,
            std::vector<Veld<DebCrediteur>>{{"Relatienummer", {1, 5}, &DebCrediteur::Relatienummer},
                                            {"Invoerdatum", {6, 10}, &DebCrediteur::Invoerdatum},
                                            {"Debet", {16, 10}, &DebCrediteur::Debet},
                                            {"Credit", {26, 10}, &DebCrediteur::Credit},
                                            {"Omschrijving", {36, 40}, &DebCrediteur::Omschrijving, 40}}));
        s.push_back(std::make_unique<SectieVan<R>>(
            "Relaties", "Relatie", // not a table
            "//  de relaties", Lijst<R, &Document::relaties>, Voeg<R, &Document::relaties>, Laatste<R, &Document::relaties>,
            std::vector<Veld<R>>{{"Relatienummer", {1, 5}, &R::Relatienummer},
                                 {"SoortRelatie", {6, 5}, &R::SoortRelatie},
                                 {"SoortDebiteur", {11, 5}, &R::SoortDebiteur},
                                 {"LidNummer", {16, 5}, &R::LidNummer},
                                 {"VoorNaam", {21, 16}, &R::VoorNaam, 16},
                                 {"Voorvoegsel", {37, 10}, &R::Voorvoegsel, 10},
                                 {"Voorletters", {47, 10}, &R::Voorletters, 10},
                                 {"Naam", {57, 30}, &R::Naam, 30},
                                 {"Geslacht", {87, 5}, &R::Geslacht},
                                 {"Adres", {92, 30}, &R::Adres, 30},
                                 {"Postcode", {122, 7}, &R::Postcode, 7},
                                 {"Plaats", {129, 20}, &R::Plaats, 20},
                                 {"Telefoon", {149, 12}, &R::Telefoon, 11},
                                 {"Faxnummer", {161, 12}, &R::Faxnummer, 11},
                                 {"TelefoonPrive", {173, 12}, &R::TelefoonPrive, 11},
                                 {"EMail", {185, 40}, &R::EMail, 40},
                                 {"StandGrootboekrekening", {225, 10}, &R::StandGrootboekrekening},
                                 {"VoorNaamContactpersoon", {235, 16}, &R::VoorNaamContactpersoon, 16},
                                 {"VoorvoegselContactpersoon", {251, 10}, &R::VoorvoegselContactpersoon, 10},
                                 {"VoorlettersContactpersoon", {261, 10}, &R::VoorlettersContactpersoon, 10},
                                 {"NaamContactpersoon", {271, 30}, &R::NaamContactpersoon, 30},
                                 Later(Veld<R>{"VorigeRelatie", {301, 5}, &R::VorigeRelatie}),
                                 Later(Veld<R>{"Beginsaldo", {306, 10}, &R::Beginsaldo})},
            "StandGrootboekrekening")); // and before the contact person
        s.push_back(std::make_unique<SectieVan<P>>(
            "Betalingsagendagegevens", "Betalingsagenda", // not a table
            "//  de betalingsagenda", Lijst<P, &Document::betalingen>,
            Voeg<P, &Document::betalingen>, Laatste<P, &Document::betalingen>,
            std::vector<Veld<P>>{{"Volgnummer", {1, 5}, &P::Volgnummer},
                                 {"Rekeningnummer", {6, 10}, &P::Rekeningnummer},
                                 {"Invoerdatum", {16, 10}, &P::Invoerdatum},
                                 {"Relatienummer", {26, 5}, &P::Relatienummer},
                                 {"TegenRekening", {31, 10}, &P::TegenRekening},
                                 {"TotaalBedrag", {41, 10}, &P::TotaalBedrag},
                                 {"Omschrijving", {51, 40}, &P::Omschrijving, 40},
                                 {"DebetCredit", {91, 5}, &P::DebetCredit},
                                 {"SoortBoeking", {96, 5}, &P::SoortBoeking},
                                 {"Frequentie", {101, 5}, &P::Frequentie},
                                 {"DagBoeknummer", {106, 5}, &P::Dagboeknummer},
                                 {"Boekstuknummer", {111, 6}, &P::Boekstuknummer},
                                 {"OorsprongVolgnr", {117, 5}, &P::OorsprongVolgnr}}));
        return s;
    }();
    return secties;
}

const Sectie* SectieMetNaam(QStringView naam)
{
    for (const auto& s : Secties())
        if (s->naam == naam)
            return s.get();
    return nullptr;
}

// The section of the records of type T.
template <class T>
const SectieVan<T>& SectieVoor()
{
    for (const std::unique_ptr<Sectie>& s : Secties())
        if (const auto* sectie = dynamic_cast<const SectieVan<T>*>(s.get()))
            return *sectie;
    throw std::logic_error("the financial document has no section of this record");
}

// Whether field `i` of `record`'s section is carried by the document of form `tagVorm` (see Draagt).
template <class T>
bool VeldGedragen(const T& record, size_t i, bool tagVorm)
{
    return !(record.bron.ontbrekend & (std::uint32_t(1) << i)) && uitwisseling::Draagt(tagVorm ? Vorm::Tag : Vorm::VasteKolommen, SectieVoor<T>().velden[i].kolom.breedte);
}

// A member as a value of its stored column, and back.
template <class T>
QVariant Kolomwaarde(const T& rij, const Veld<T>& v)
{
    return std::visit(
        [&](auto lid) -> QVariant {
            const auto& w = rij.*lid;
            using M = std::remove_cvref_t<decltype(w)>;
            if constexpr (std::is_same_v<M, db::Currency>)
                return QVariant::fromValue(w);
            else if constexpr (std::is_same_v<M, QDate>)
                return w.isValid() ? QVariant(w) : QVariant();
            else
                return QVariant::fromValue(w);
        },
        v.lid);
}

template <class T>
void ZetKolomwaarde(T& rij, const Veld<T>& v, const QVariant& waarde)
{
    std::visit(
        [&](auto lid) {
            auto& doel = rij.*lid;
            using M = std::remove_cvref_t<decltype(doel)>;
            if constexpr (std::is_same_v<M, db::Currency>)
                doel = waarde.metaType() == QMetaType::fromType<db::Currency>() ? waarde.value<db::Currency>() : db::Currency::fromDouble(waarde.toDouble());
            else if constexpr (std::is_same_v<M, QDate>)
                doel = waarde.toDate();
            else
                doel = waarde.value<M>();
        },
        v.lid);
}

} // namespace

template <class T>
T Gedragen(const T& record, bool tagVorm)
{
    T uit = record;
    for (const Veld<T>& v : SectieVoor<T>().velden) {
        // A field the form has no place for is not carried: the stored value stays.
        if (!tagVorm && !uitwisseling::Draagt(Vorm::VasteKolommen, v.kolom.breedte))
            continue;
        const QString gelezen = ZoalsGelezen(Waarde(record, v), tagVorm ? Vorm::Tag : Vorm::VasteKolommen, v.kolom.breedte);
        try {
            LeesWaarde(uit, v, gelezen, 0);
        } catch (const LeesFout&) {
            // The document, which was read, says something else than this value.
        }
    }
    return uit;
}

template <class T>
bool Draagt(const T& record, QStringView veld, bool tagVorm)
{
    const std::vector<Veld<T>>& velden = SectieVoor<T>().velden;
    for (size_t i = 0; i < velden.size(); ++i)
        if (velden[i].Heet(veld))
            return VeldGedragen(record, i, tagVorm);
    return true;
}

uitwisseling::Kolomwaarden SeizoensKolommen(const Jaargegevens& j, std::optional<bool> tagVorm)
{
    uitwisseling::Kolomwaarden k;
    const std::vector<Veld<Jaargegevens>>& velden = SectieVoor<Jaargegevens>().velden;
    for (size_t i = 0; i < velden.size(); ++i)
        if (!tagVorm || VeldGedragen(j, i, *tagVorm))
            k.emplace_back(velden[i].Kolomnaam(), Kolomwaarde(j, velden[i]));
    return k;
}

void ZetSeizoensKolommen(Jaargegevens& j, const uitwisseling::Kolomwaarden& kolommen)
{
    for (const auto& [kolom, waarde] : kolommen)
        for (const Veld<Jaargegevens>& v : SectieVoor<Jaargegevens>().velden)
            if (kolom.compare(v.Kolomnaam(), Qt::CaseInsensitive) == 0)
                ZetKolomwaarde(j, v, waarde);
}

template Jaargegevens Gedragen(const Jaargegevens&, bool);
template Lid Gedragen(const Lid&, bool);
template Rekening Gedragen(const Rekening&, bool);
template Boeking Gedragen(const Boeking&, bool);
template Dagboek Gedragen(const Dagboek&, bool);
template Boekstuk Gedragen(const Boekstuk&, bool);
template DebCrediteur Gedragen(const DebCrediteur&, bool);
template Relatie Gedragen(const Relatie&, bool);
template Betaling Gedragen(const Betaling&, bool);
template bool Draagt(const Jaargegevens&, QStringView, bool);
template bool Draagt(const Lid&, QStringView, bool);
template bool Draagt(const Rekening&, QStringView, bool);
template bool Draagt(const Boeking&, QStringView, bool);
template bool Draagt(const Dagboek&, QStringView, bool);
template bool Draagt(const Boekstuk&, QStringView, bool);
template bool Draagt(const DebCrediteur&, QStringView, bool);
template bool Draagt(const Relatie&, QStringView, bool);
template bool Draagt(const Betaling&, QStringView, bool);

QStringList SchrijfTag(const Document& d)
{
    TagSchrijver s(Soort::Financieel, d.jaar, d.taal);
    for (const auto& sectie : Secties())
        sectie->SchrijfTag(s, d);
    return s.Regels();
}

QStringList SchrijfVast(const Document& d, std::vector<NietHeel>* nietGeschreven)
{
    QStringList regels{VasteKop(Soort::Financieel, d.jaar, d.taal)};
    for (const auto& sectie : Secties())
        sectie->SchrijfVast(regels, d, nietGeschreven);
    return regels;
}

Document LeesTag(const QString& bestand, QStringList* secties)
{
    if (IsLeeg(bestand))
        throw LeesFout(LeesReden::LeegBestand, 0);
    TagLezer lezer(bestand);
    if (!lezer.ZoekMarkering(Soort::Financieel))
        throw LeesFout(LeesReden::GeenMarkering, 0);
    const QString markering = Markering(Soort::Financieel);
    Document d;
    // The names and values stand where the document's text holds them: a value is converted there, and only a
    // text is made (the one its record keeps).
    QStringView sectie;
    const Sectie* huidig = nullptr;
    bool jaarGezien = false;
    // The fields of the record being read: one given twice would lose one of its values. A record's fields by
    // their place; those of the version and general blocks, which no section describes, by name.
    std::uint32_t gezien = 0;
    std::vector<QStringView> gezienNamen;
    const auto dubbel = [](const TagZicht& t, QStringView waarde) {
        return LeesFout(LeesReden::DubbelVeld, t.regel, t.naam.toString(), waarde.toString());
    };
    const auto onbekend = [](const TagZicht& t, QStringView waarde) {
        return LeesFout(LeesReden::OnbekendeRegel, t.regel, t.naam.toString(), waarde.toString());
    };
    // A field of the section `huidig` describes, read into its newest record.
    const auto veld = [&](const TagZicht& t, QStringView waarde) {
        const int i = huidig->Veldnummer(t.naam);
        if (i < 0)
            throw onbekend(t, waarde);
        const std::uint32_t bit = std::uint32_t(1) << i;
        if (gezien & bit)
            throw dubbel(t, waarde);
        gezien |= bit;
        huidig->Zet(d, i, waarde, t.regel);
    };
    TagZicht tag;
    while (lezer.Volgende(tag)) {
        if (tag.sluitend) {
            if (tag.diep == 0 && tag.naam == markering) {
                if (!jaarGezien)
                    throw LeesFout(LeesReden::OnleesbaarJaar, tag.regel, QStringLiteral("Jaar"));
                return d;
            }
            continue;
        }
        if (tag.diep == 2) {
            gezien = 0;
            gezienNamen.clear();
            sectie = tag.naam;
            huidig = SectieMetNaam(sectie);
            const bool algemeen = sectie == QLatin1String("Algemeen"); // not a table
            if (!huidig && sectie != QLatin1String("Versie") && !algemeen)
                throw LeesFout(LeesReden::OnbekendeRegel, tag.regel, tag.naam.toString());
            if (huidig && secties)
                secties->append(huidig->naam);
            if (huidig && huidig->record.isEmpty())
                huidig->Nieuw(d, tag.regel);
        } else if (tag.diep == 3 && !huidig) {
            // A field of the version or the general block.
            const QStringView waarde = lezer.ItemZicht();
            if (std::find(gezienNamen.begin(), gezienNamen.end(), tag.naam) != gezienNamen.end())
                throw dubbel(tag, waarde);
            gezienNamen.push_back(tag.naam);
            if (sectie == QLatin1String("Algemeen")) { // not a table
                const std::optional<int> getal = LeesGetal(waarde);
                if (tag.naam == QLatin1String("Jaar")) {
                    if (!getal)
                        throw LeesFout(LeesReden::OnleesbaarJaar, tag.regel, tag.naam.toString(), waarde.toString());
                    d.jaar = *getal;
                    jaarGezien = true;
                } else if (tag.naam == QLatin1String("Taal")) {
                    d.taal = getal.value_or(0);
                }
            }
        } else if (tag.diep == 3 && huidig->record.isEmpty()) {
            // A field of the section itself: the season settings.
            veld(tag, lezer.ItemZicht());
        } else if (tag.diep == 3) {
            if (tag.naam != huidig->record)
                throw LeesFout(LeesReden::OnbekendeRegel, tag.regel, tag.naam.toString());
            huidig->Nieuw(d, tag.regel);
            gezien = 0;
        } else if (tag.diep == 4 && huidig && !huidig->record.isEmpty()) {
            veld(tag, lezer.ItemZicht());
        } else {
            throw LeesFout(LeesReden::OnbekendeRegel, tag.regel, tag.naam.toString());
        }
    }
    throw LeesFout(LeesReden::AfgebrokenDocument, lezer.Regel());
}

Document LeesVast(const QString& bestand, QStringList* secties)
{
    if (IsLeeg(bestand))
        throw LeesFout(LeesReden::LeegBestand, 0);
    const QStringList regels = bestand.split(u'\n');
    const auto regel = [&regels](qsizetype i) {
        QStringView r = regels[i];
        return r.endsWith(u'\r') ? r.chopped(1) : r;
    };
    qsizetype i = 0;
    while (i < regels.size() && LeesKolom(regel(i), {6, 3}) != Code(Soort::Financieel))
        ++i;
    if (i == regels.size())
        throw LeesFout(LeesReden::GeenMarkering, 0);
    const GelezenKop kop = LeesVasteKop(regel(i), true, int(i + 1));
    Document d;
    if (const std::optional<int> jaar = LeesGetal(kop.jaar))
        d.jaar = *jaar;
    else
        throw LeesFout(LeesReden::OnleesbaarJaar, int(i + 1), QStringLiteral("Jaar"), kop.jaar);
    d.taal = LeesGetal(kop.taal).value_or(0);
    const Sectie* huidig = nullptr;
    bool jaarGelezen = false;
    for (++i; i < regels.size(); ++i) {
        const QStringView r = regel(i);
        const int nummer = int(i + 1);
        if (IsScheiding(r)) {
            huidig = nullptr;
            for (const auto& s : Secties())
                if (r.trimmed() == s->commentaar)
                    huidig = s.get();
            if (!huidig)
                throw LeesFout(LeesReden::OnbekendeRegel, nummer, {}, r.toString());
            if (secties)
                secties->append(huidig->naam);
            continue;
        }
        if (r.trimmed().isEmpty())
            continue;
        if (!huidig)
            throw LeesFout(LeesReden::OnbekendeRegel, nummer, {}, r.toString());
        if (huidig->record.isEmpty()) {
            if (jaarGelezen)
                throw LeesFout(LeesReden::OnbekendeRegel, nummer, {}, r.toString());
            jaarGelezen = true;
        }
        huidig->LeesVast(d, r, nummer);
    }
    return d;
}

} // namespace club::uitwisseling::financieel

namespace club::uitwisseling::financieel {

namespace {

// Every record of `rijen` has a key (`sleutel`) of its own; the later of two is refused, named by the
// key's last field and its value.
template <class T, class S, class W>
void Eenmaal(const std::vector<T>& rijen, S sleutel, const char* veld, W waarde)
{
    // The keys with their places, in order: of records with the same key all but the first in the file are
    // refused, so the one named is the first of those in the file.
    std::vector<std::pair<std::invoke_result_t<S, const T&>, size_t>> sleutels;
    sleutels.reserve(rijen.size());
    for (size_t i = 0; i < rijen.size(); ++i)
        sleutels.emplace_back(sleutel(rijen[i]), i);
    std::sort(sleutels.begin(), sleutels.end());
    size_t later = rijen.size();
    for (size_t k = 1; k < sleutels.size(); ++k)
        if (sleutels[k].first == sleutels[k - 1].first)
            later = std::min(later, sleutels[k].second);
    if (later < rijen.size())
        throw LeesFout(LeesReden::DubbeleSleutel, rijen[later].bron.regel, Tekst(veld), GetalTekst(waarde(rijen[later])));
}

} // namespace

void ControleerSamenhang(const Document& d)
{
    Eenmaal(d.leden, [](const Lid& r) { return r.Lidnummer; }, "Lidnummer", [](const Lid& r) { return r.Lidnummer; });
    Eenmaal(d.rekeningen, [](const Rekening& r) { return r.Rekeningnummer; }, "Rekeningnummer",
            [](const Rekening& r) { return r.Rekeningnummer; });
    Eenmaal(d.boekingen, [](const Boeking& r) { return std::tuple(r.Dagboeknummer, r.Boekstuknummer, r.Regelnummer); }, "Regelnummer",
            [](const Boeking& r) { return r.Regelnummer; });
    Eenmaal(d.dagboeken, [](const Dagboek& r) { return r.Dagboeknummer; }, "DagBoeknummer", [](const Dagboek& r) { return r.Dagboeknummer; });
    Eenmaal(d.boekstukken, [](const Boekstuk& r) { return std::pair(r.Dagboeknummer, r.Boekstuknummer); }, "Boekstuknummer",
            [](const Boekstuk& r) { return r.Boekstuknummer; });
    Eenmaal(d.debcrediteuren, [](const DebCrediteur& r) { return r.Relatienummer; }, "Relatienummer",
            [](const DebCrediteur& r) { return r.Relatienummer; });
    Eenmaal(d.relaties, [](const Relatie& r) { return r.Relatienummer; }, "Relatienummer", [](const Relatie& r) { return r.Relatienummer; });
    // A relation of the season before is followed by one relation: the carry finds its follower by it.
    std::set<int> gevolgd;
    for (const Relatie& r : d.relaties)
        if (r.VorigeRelatie != 0 && !gevolgd.insert(r.VorigeRelatie).second)
            throw LeesFout(LeesReden::DubbeleSleutel, r.bron.regel, QStringLiteral("VorigeRelatie"), GetalTekst(r.VorigeRelatie));
    Eenmaal(d.betalingen, [](const Betaling& r) { return r.Volgnummer; }, "Volgnummer", [](const Betaling& r) { return r.Volgnummer; });
}

void ControleerVerwijzingen(const Document& d, const Bekend& hier)
{
    // A member's contribution and relation are of a member of the season, never of one who waits.
    const auto wacht = [&hier](int lid, int regel, const char* veld) {
        if (lid != 0 && hier.wachtend.contains(lid))
            throw LeesFout(LeesReden::WachtendLid, regel, QString::fromLatin1(veld), GetalTekst(lid));
    };
    for (const Lid& l : d.leden)
        wacht(l.Lidnummer, l.bron.regel, "Lidnummer");
    for (const Relatie& r : d.relaties)
        wacht(r.LidNummer, r.bron.regel, "LidNummer");
    for (const Lid& l : d.leden) {
        if (const auto ander = hier.elders.find(l.Lidnummer); ander != hier.elders.end())
            throw LeesFout::VanAnderSeizoen(l.bron.regel, QStringLiteral("Lidnummer"), l.Lidnummer, ander->second);
        if (!hier.leden.contains(l.Lidnummer))
            throw LeesFout(LeesReden::OnbekendLid, l.bron.regel, QStringLiteral("Lidnummer"), GetalTekst(l.Lidnummer));
    }
}

} // namespace club::uitwisseling::financieel
