// What a settings dialog edits of a record, field by field, as the core sees it: the text of each
// box with whether the user changed it, each check box and each choice, filled by walking the
// record's description (fields.h). Also the rules the saves apply to a box (whole numbers, colour
// codes) and the range a number field accepts, from which the dialogs build their validators.
#pragma once

#include "app/records/fields.h"
#include "platform/format.h"

#include <QString>
#include <QStringView>
#include <map>

namespace club {

// An edit box: its text and whether the user typed in it or a chooser set it. Only a modified box
// is taken by a save.
struct InvoerTekst {
    QString tekst;
    bool gewijzigd = false;

    void zet(const QString& t)
    {
        tekst = t;
        gewijzigd = true;
    }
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
// The text a box shows for a number: `veld.decimalen` decimals, or with `vast` off those the value
// needs (at most `veld.decimalen`).
QString ToonDecimaal(double waarde, Decimaalveld veld, const FormatSettings& fs);

// What a dialog edits of record R: a box for every field of a text-like kind (numbers as decimal
// text, lines separated by "\n"), a check box for every yes/no field and a choice for every choice
// field. Fields with a fraction or an amount have no box here: the dialogs that edit them (the season
// settings, the participant editor) hold them in boxes of their own, read by BeoordeelDecimaal.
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

    // Every field of `r`, nothing modified.
    void Vul(const R& r)
    {
        for (const Field<R>& f : fieldsOf<R>().fields) {
            const QVariant v = f.value(r, f);
            switch (f.kind) {
            case FieldKind::YesNo: Vinkjes[&f] = v.toBool(); break;
            case FieldKind::Choice: Keuzes[&f] = v.toInt(); break;
            case FieldKind::Number: Teksten[&f] = InvoerTekst{QString::number(v.toLongLong()), false}; break;
            case FieldKind::Lines:
                Teksten[&f] = InvoerTekst{detail::splitLines(v.toString()).join(QLatin1Char('\n')), false};
                break;
            case FieldKind::Text:
            case FieldKind::Colour:
            case FieldKind::File: Teksten[&f] = InvoerTekst{v.toString(), false}; break;
            case FieldKind::Decimal:
            case FieldKind::Money: break;
            }
        }
    }

    // Whether anything holds other than at `bijOpenen`: a box changed to another text, a check box
    // or a choice turned.
    bool Gewijzigd(const VeldInvoer& bijOpenen) const
    {
        for (const auto& [f, box] : Teksten) {
            const auto it = bijOpenen.Teksten.find(f);
            if (box.gewijzigd && (it == bijOpenen.Teksten.end() || it->second.tekst != box.tekst))
                return true;
        }
        return Vinkjes != bijOpenen.Vinkjes || Keuzes != bijOpenen.Keuzes;
    }
};

} // namespace club
