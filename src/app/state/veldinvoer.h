// What an editor edits of a record, field by field, as the core sees it: the text of each box with
// whether the user changed it, each check box and each choice, filled by walking the record's
// description (fields.h). Also the rules of the boxes: the one rule by which an editor's save takes
// a box over into its field (NeemOver: a number that does not read, lies outside its range or has
// too many decimals, a text too long for its column, a date that is none, each refused with the
// field's own message), the range a number field accepts and the decimals of a box, from which the
// dialogs build their validators.
#pragma once

#include "app/records/fields.h"
#include "platform/bedrag.h"
#include "platform/format.h"

#include "platform/userinterface.h"
#include "platform/utils.h"
#include "tekst/appcore.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <functional>
#include <map>
#include <vector>

namespace club {

struct Omgeving;

// An edit box: its text and whether the user typed in it or a chooser set it. Only a modified box
// is taken by a save. A dialog whose field messages do not say which box they refuse names its boxes
// (its labels' words): a save's refusal then says the box by that name.
struct InvoerTekst {
    QString tekst;
    bool gewijzigd = false;
    QString naam; // the box's name where its dialog gives one

    void zet(const QString& t)
    {
        tekst = t;
        gewijzigd = true;
    }
    // Whether the box holds other than at opening (`bijOpenen`; nullptr: the box was not there then):
    // typed in or set by a chooser, to another text.
    bool AndersDan(const InvoerTekst* bijOpenen) const { return gewijzigd && (!bijOpenen || bijOpenen->tekst != tekst); }
};

// A whole number as an edit box holds it: leading blanks, an optional sign, decimal digits or
// hexadecimal digits after "$", "x" or "0x". Valid when nothing else follows and it fits in 64
// bits; otherwise `waarde` is that of the digits before the first wrong character, without the
// sign (0 when there are none).
struct GeheelGetal {
    qint64 waarde = 0;
    bool geldig = false;
};
GeheelGetal LeesGeheelGetal(QStringView tekst);

// An RGB code: exactly six hexadecimal digits, red, green, blue.
bool IsKleurCode(const QString& tekst);
// The colour of an RGB code; false (leaving r, g, b) when it is none.
bool LeesKleurCode(const QString& tekst, int& rood, int& groen, int& blauw);
// The RGB code of a colour in upper case ("FFFF00").
QString KleurCode(int rood, int groen, int blauw);

// The whole numbers a field accepts.
struct Getalbereik {
    qint64 min = 0;
    qint64 max = 0;
    bool bevat(qint64 n) const { return n >= min && n <= max; }
};
// What a column of the schema holds: a 16-bit, 32-bit or byte column's range (0..0 for a column
// that holds no whole number or that the schema does not have).
Getalbereik KolomBereik(const QString& tabel, const QString& kolom);
// A number field's own range, or what its column holds.
template <class R>
Getalbereik Bereik(const Field<R>& f)
{
    return f.ranged ? Getalbereik{f.min, f.max} : KolomBereik(fieldsOf<R>().table, f.column);
}

// The number rule of the saves, for the text of a modified box: a value (read by LeesGeheelGetal)
// outside the range is refused, a valid text is taken, and an invalid text whose leading digits lie
// inside the range is ignored, the field keeping its value. With `bereikAlleenBijGeldig` only a
// valid text is held against the range.
enum class Getaloordeel { Genomen, Genegeerd, Buiten };
Getaloordeel BeoordeelGetal(QStringView tekst, Getalbereik bereik, qint64& waarde, bool bereikAlleenBijGeldig = false);

// A box of a number with a fraction (points, an amount): how many decimals it takes and how it shows
// the number. Typed and shown with the program's separators (Programma::Formaatinstellingen, which
// follow the program's language): "12,50" and "1.234,5" in Dutch, "12.50" and "1,234.5" in English.
// A box takes at most `decimalen` decimals other than trailing zeros, and at most 15 digits in all
// (what a stored number keeps exactly): 15 - `decimalen` before the separator.
struct Decimaalveld {
    int decimalen = 2;
    bool vast = true; // shown with exactly `decimalen` decimals; otherwise with those the value needs
    int geheleCijfers() const { return 15 - decimalen; }
};
// Points and values with up to two decimals, shown as the value needs them; amounts with cents.
inline constexpr Decimaalveld Puntenveld{2, false};
inline constexpr Decimaalveld Bedragveld{2, true};

// The rule of every save for the text of such a box: a number (ReadTypedNumber) within the box's
// decimals and digits is taken; an empty text is no number (the callers that read it as 0 say so).
enum class Decimaaloordeel { Genomen, GeenGetal, TeVeelDecimalen, Buiten };
Decimaaloordeel BeoordeelDecimaal(QStringView tekst, Decimaalveld veld, const FormatSettings& fs, double& waarde);
// The same rule for an amount, read exactly to ten-thousandths (LeesBedrag, never through floating
// point): at most the box's decimals other than trailing zeros and its integer digits.
Decimaaloordeel BeoordeelBedrag(QStringView tekst, Decimaalveld veld, const FormatSettings& fs, db::Currency& bedrag);
// Whether `tekst` is a number such a box takes or may still become one as more is typed: the start of
// a number (ReadTypedNumber) within the box's decimals and digits ("1.23" on the way to "1.234" with a
// decimal comma). What it is not, no key typed after it mends ("1.234" with a decimal point in a box of
// two decimals, "12,5,0").
bool KanNogWorden(QStringView tekst, Decimaalveld veld, const FormatSettings& fs);
// The text a box shows for a number: `veld.decimalen` decimals, or with `vast` off those the value
// needs (at most `veld.decimalen`).
QString ToonDecimaal(double waarde, Decimaalveld veld, const FormatSettings& fs);

// The box of a number with a fraction or an amount of field `f`: the decimals its description gives.
template <class R>
Decimaalveld DecimaalveldVan(const Field<R>& f)
{
    return Decimaalveld{f.decimals, f.fixedDecimals};
}

// What a dialog edits of record R: a box for every field of a text-like kind (whole numbers as
// decimal text, numbers with a fraction and amounts as the program's language writes them, dates in
// the program's date format, lines separated by "\n"), a check box for every yes/no field and a
// choice for every choice field.
template <class R>
struct VeldInvoer {
    std::map<const Field<R>*, InvoerTekst> Teksten;
    std::map<const Field<R>*, bool> Vinkjes;
    std::map<const Field<R>*, int> Keuzes;

    InvoerTekst& Tekst(const Field<R>& f) { return Teksten.at(&f); }
    const InvoerTekst& Tekst(const Field<R>& f) const { return Teksten.at(&f); }
    bool& Vink(const Field<R>& f) { return Vinkjes.at(&f); }
    bool Vink(const Field<R>& f) const { return Vinkjes.at(&f); }
    int& Keuze(const Field<R>& f) { return Keuzes.at(&f); }
    int Keuze(const Field<R>& f) const { return Keuzes.at(&f); }
    template <auto M>
    InvoerTekst& Tekst() { return Tekst(fieldOf<M>()); }
    template <auto M>
    bool& Vink() { return Vink(fieldOf<M>()); }
    template <auto M>
    int& Keuze() { return Keuze(fieldOf<M>()); }

    // Every field of `r`, nothing modified; numbers with a fraction, amounts and dates as `fs` writes
    // them.
    void Vul(const R& r, const FormatSettings& fs = FormatSettings{})
    {
        for (const Field<R>& f : fieldsOf<R>().fields) {
            const QVariant v = f.value(r, f);
            switch (f.kind) {
            case FieldKind::YesNo: Vinkjes[&f] = v.toBool(); break;
            case FieldKind::Choice: Keuzes[&f] = v.toInt(); break;
            case FieldKind::Number:
                Teksten[&f] = InvoerTekst{v.isNull() ? QString() : QString::number(v.toLongLong()), false};
                break;
            case FieldKind::Lines:
                Teksten[&f] = InvoerTekst{detail::splitLines(v.toString()).join(QLatin1Char('\n')), false};
                break;
            case FieldKind::Text:
            case FieldKind::Colour:
            case FieldKind::File: Teksten[&f] = InvoerTekst{v.toString(), false}; break;
            case FieldKind::Decimal:
                Teksten[&f] = InvoerTekst{ToonDecimaal(v.toDouble(), DecimaalveldVan(f), fs), false};
                break;
            case FieldKind::Money:
                Teksten[&f] = InvoerTekst{BedragTekst(v.value<db::Currency>(), fs.DecimalSeparator, f.decimals > 2), false};
                break;
            case FieldKind::Date: Teksten[&f] = InvoerTekst{FormatDate(v.toDate(), fs), false}; break;
            }
        }
    }
    // The fields of `r` that `velden` names (those an editor shows), nothing modified.
    void Vul(const R& r, const std::vector<const Field<R>*>& velden, const FormatSettings& fs = FormatSettings{})
    {
        VeldInvoer alles;
        alles.Vul(r, fs);
        for (const Field<R>* f : velden) {
            if (const auto t = alles.Teksten.find(f); t != alles.Teksten.end())
                Teksten[f] = t->second;
            if (const auto v = alles.Vinkjes.find(f); v != alles.Vinkjes.end())
                Vinkjes[f] = v->second;
            if (const auto k = alles.Keuzes.find(f); k != alles.Keuzes.end())
                Keuzes[f] = k->second;
        }
    }
    // Whether the box of `f` was modified.
    bool Gewijzigd(const Field<R>& f) const
    {
        const auto t = Teksten.find(&f);
        return t != Teksten.end() && t->second.gewijzigd;
    }

    // Whether anything holds other than at `bijOpenen`: a box changed to another text, a check box
    // or a choice turned.
    bool Gewijzigd(const VeldInvoer& bijOpenen) const
    {
        for (const auto& [f, box] : Teksten) {
            const auto it = bijOpenen.Teksten.find(f);
            if (box.AndersDan(it != bijOpenen.Teksten.end() ? &it->second : nullptr))
                return true;
        }
        return Vinkjes != bijOpenen.Vinkjes || Keuzes != bijOpenen.Keuzes;
    }
};

// ---- The one rule of an editor's save ----

// What an editor's save needs beside its input: the program's formats and today (dates are typed as
// the program writes them), the text of a message a description names (a field's message, refusal
// or name, or one of the messages every box shares), and the user to tell.
struct Invoerregels {
    FormatSettings formaat;
    QDate vandaag;
    std::function<QString(tekst::Bericht)> bericht;
    UserInterface* ui = nullptr; // nullptr: a refusal is found but not told
};

// The rules of an editor in the context `kern`: its formats and today, every message in the
// selection's language, and its user to tell a refusal (`melden` false: a refusal is found, not told).
Invoerregels RegelsVan(const Omgeving& kern, bool melden = true);

// A description's message and the message by which a dialog says the same refusal in its own words
// (the add and the change dialog of a row each have theirs).
struct EigenWoord {
    tekst::Bericht beschrijving;
    tekst::Bericht dialoog;
};
// `regels` reading each description's message of `woorden` as the dialog's own; every other message
// as it stands.
Invoerregels InEigenWoorden(Invoerregels regels, std::vector<EigenWoord> woorden);

// How a date is typed, as a message shows it after its text: the program's date format in the letters
// of its language (1: Dutch "(dd-mm-jjjj)", otherwise "(dd-mm-yyyy)"). One text wherever a date is refused.
inline QString DatumVorm(const FormatSettings& fs, int taal)
{
    QString vorm = fs.ShortDateFormat.toLower();
    if (taal == 1)
        vorm.replace(QLatin1Char('y'), QLatin1Char('j'));
    return QLatin1Char('(') + vorm + QLatin1Char(')');
}

// How the text of a box fares under its field's rule.
enum class Vakoordeel { Genomen, Onleesbaar, Buiten, TeVeelDecimalen };
// A number with a fraction's or an amount's judgement as a box's.
constexpr Vakoordeel VakVan(Decimaaloordeel o)
{
    switch (o) {
    case Decimaaloordeel::Genomen: return Vakoordeel::Genomen;
    case Decimaaloordeel::Buiten: return Vakoordeel::Buiten;
    case Decimaaloordeel::TeVeelDecimalen: return Vakoordeel::TeVeelDecimalen;
    case Decimaaloordeel::GeenGetal: break;
    }
    return Vakoordeel::Onleesbaar;
}

// The message that refuses `tekst` in the box of field `f` (`oordeel`: why): the field's message for
// a number outside its range, its refusal for what does not read or is too long (each standing in
// for the other where the description gives one only); "%1" in it is the field's name where the
// description names one, the text typed otherwise. A number or an amount with too many decimals is
// told so with the message every box shares (tekst::Woorden: "%1" the decimals the box takes, "%2"
// the text typed), or with the field's refusal where the text table has no such message. A box its
// dialog names (`vak`) where the description names no field is said before the message, with the words
// every box shares (tekst::Woorden::InVak: "%1" the box, "%2" the message).
template <class R>
QString VeldBericht(const Field<R>& f, const QString& tekst, Vakoordeel oordeel,
                    const std::function<QString(tekst::Bericht)>& bericht, const QString& vak = {})
{
    const auto inVak = [&](const QString& b) {
        if (f.name || vak.isEmpty())
            return b;
        const QString voor = bericht ? bericht(tekst::Woorden::InVak) : QString();
        return voor.isEmpty() ? vak + QStringLiteral(": ") + b : voor.arg(vak, b);
    };
    if (oordeel == Vakoordeel::TeVeelDecimalen) {
        const tekst::Bericht gedeeld =
            f.kind == FieldKind::Money ? tekst::Woorden::BedragTeVeelDecimalen : tekst::Woorden::GetalTeVeelDecimalen;
        const QString b = bericht ? bericht(gedeeld) : QString();
        if (!b.isEmpty())
            return inVak(b.arg(QString::number(f.decimals), tekst.trimmed()));
        oordeel = Vakoordeel::Onleesbaar;
    }
    const std::optional<tekst::Bericht>& weigering =
        oordeel == Vakoordeel::Buiten ? (f.message ? f.message : f.refusal) : (f.refusal ? f.refusal : f.message);
    const QString b = bericht && weigering ? bericht(*weigering) : QString();
    return inVak(MetWaarde(b, f.name && bericht ? bericht(*f.name) : tekst.trimmed(), ZonderPlaats::Weglaten));
}

// Reads the text of the box of `f` by the field's rule into `r`; when the field cannot take it, says
// why and leaves `r`. Whole numbers: a text LeesGeheelGetal reads, within the field's range (an
// empty box is none where the field may be none, 0 otherwise); numbers with a fraction and amounts: a
// number as the program's language writes it with at most the box's decimals (BeoordeelDecimaal,
// an amount exactly by BeoordeelBedrag; empty is 0), within the range where the description gives one; dates: a date in the program's
// format (empty is none); texts: at most the column's length (upper case where the description says
// so, without the blanks around it where it trims); colours: six hexadecimal digits.
template <class R>
Vakoordeel LeesVak(const Field<R>& f, const QString& tekst, R& r, const FormatSettings& fs, QDate vandaag)
{
    const QString t = tekst.trimmed();
    switch (f.kind) {
    case FieldKind::Number: {
        if (t.isEmpty() && f.none) {
            f.assign(r, QVariant(), f);
            return Vakoordeel::Genomen;
        }
        const GeheelGetal g = t.isEmpty() ? GeheelGetal{0, true} : LeesGeheelGetal(t);
        if (!g.geldig)
            return Vakoordeel::Onleesbaar;
        if (!Bereik(f).bevat(g.waarde))
            return Vakoordeel::Buiten;
        f.assign(r, g.waarde, f);
        return Vakoordeel::Genomen;
    }
    case FieldKind::Money: {
        db::Currency c;
        if (const Vakoordeel o = t.isEmpty() ? Vakoordeel::Genomen : VakVan(BeoordeelBedrag(t, DecimaalveldVan(f), fs, c));
            o != Vakoordeel::Genomen)
            return o;
        if (f.ranged && (c.units < f.min * db::Currency::Scale || c.units > f.max * db::Currency::Scale))
            return Vakoordeel::Buiten;
        f.assign(r, QVariant::fromValue(c), f);
        return Vakoordeel::Genomen;
    }
    case FieldKind::Decimal: {
        double v = 0;
        if (const Vakoordeel o = t.isEmpty() ? Vakoordeel::Genomen : VakVan(BeoordeelDecimaal(t, DecimaalveldVan(f), fs, v));
            o != Vakoordeel::Genomen)
            return o;
        if (f.ranged && (v < double(f.min) || v > double(f.max)))
            return Vakoordeel::Buiten;
        f.assign(r, v, f);
        return Vakoordeel::Genomen;
    }
    case FieldKind::Date: {
        QDate d;
        if (!t.isEmpty() && !TryStrToDate(t, fs, d, vandaag))
            return Vakoordeel::Onleesbaar;
        f.assign(r, d, f);
        return Vakoordeel::Genomen;
    }
    case FieldKind::Colour:
        if (!IsKleurCode(t))
            return Vakoordeel::Onleesbaar;
        f.assign(r, t.toUpper(), f);
        return Vakoordeel::Genomen;
    case FieldKind::Text:
    case FieldKind::File:
    case FieldKind::Lines: {
        QString w = f.trim || f.kind == FieldKind::File ? t : tekst;
        if (f.upper)
            w = w.toUpper();
        if (f.length > 0 && w.size() > f.length)
            return Vakoordeel::Onleesbaar;
        f.assign(r, w, f);
        return Vakoordeel::Genomen;
    }
    case FieldKind::YesNo:
    case FieldKind::Choice: break;
    }
    return Vakoordeel::Genomen;
}

// What the box of `f` refused as it was typed (`getypt`: what it would have held), in the words its
// save would refuse that text with. The editors show it beside the box, never in a message box.
template <class R>
QString WeigeringsBericht(const Field<R>& f, const QString& getypt, const Invoerregels& regels)
{
    R kladblok{};
    Vakoordeel o = LeesVak(f, getypt, kladblok, regels.formaat, regels.vandaag);
    if (o == Vakoordeel::Genomen)
        o = Vakoordeel::Onleesbaar; // a character no text of the box can hold
    return VeldBericht(f, getypt, o, regels.bericht);
}

// Takes the input of an editor over into `r`, in the order of the description: every modified box
// (every box with `alles`, as a new row takes the boxes it starts with), every check box and every
// choice. The first box its field refuses is told (its message, as a warning) and ends the take-over:
// that field is returned, and `r` holds what was taken before it. nullptr: everything was taken. A box
// its dialog named is said by its name (VeldBericht).
template <class R>
const Field<R>* NeemOver(const VeldInvoer<R>& in, R& r, const Invoerregels& regels, bool alles = false)
{
    for (const Field<R>& f : fieldsOf<R>().fields) {
        if (const auto t = in.Teksten.find(&f); t != in.Teksten.end()) {
            if (!t->second.gewijzigd && !alles)
                continue;
            const Vakoordeel o = LeesVak(f, t->second.tekst, r, regels.formaat, regels.vandaag);
            if (o != Vakoordeel::Genomen) {
                if (regels.ui)
                    regels.ui->message(MessageKind::Warning, VeldBericht(f, t->second.tekst, o, regels.bericht, t->second.naam));
                return &f;
            }
        } else if (const auto v = in.Vinkjes.find(&f); v != in.Vinkjes.end()) {
            f.assign(r, v->second, f);
        } else if (const auto k = in.Keuzes.find(&f); k != in.Keuzes.end()) {
            f.assign(r, k->second, f);
        }
    }
    return nullptr;
}

} // namespace club
