// The controls of a settings dialog over a record's fields. A dialog keeps its own table of which
// control (by its objectName) edits which field; these functions fill such a control from the
// field's input, read it back, and give it what the field's description asks of it: a validator
// for numbers and colours, so that nothing is typed that the field cannot store, and the column's
// length for texts.
#pragma once

#include "app/state/veldinvoer.h"

#include <QValidator>

class QWidget;

namespace club {

// Whole numbers as the user types them: an optional minus sign (only where the range goes below 0)
// and at most as many digits as the widest bound has. A number outside the range may stand in the
// box (Intermediate), so that the save can say which numbers the field takes.
class GetalValidator : public QValidator {
public:
    GetalValidator(Getalbereik bereik, QObject* ouder);
    State validate(QString& invoer, int& positie) const override;

private:
    Getalbereik bereik_;
    int cijfers_;
};

// A number with a fraction as the user types it, by the rule of the saves (BeoordeelDecimaal): the
// program's separators, at most the box's decimals other than trailing zeros and its digits before
// the separator. What may still become such a number stands (Intermediate: empty, "-", "1.23" on the
// way to "1.234" with a decimal comma); a character that no number of the box can hold is refused.
class DecimaalValidator : public QValidator {
public:
    DecimaalValidator(Decimaalveld veld, const FormatSettings& fs, QObject* ouder);
    State validate(QString& invoer, int& positie) const override;

private:
    Decimaalveld veld_;
    FormatSettings fs_;
};
// Gives an edit box that validator; other controls are left alone.
void BeperkDecimaal(QWidget* besturing, Decimaalveld veld, const FormatSettings& fs);

// An RGB code as the user types it: at most six hexadecimal digits.
class KleurValidator : public QValidator {
public:
    explicit KleurValidator(QObject* ouder);
    State validate(QString& invoer, int& positie) const override;
};

// What an edit box of a field of `soort` may take: a number validator over `bereik`, a colour
// validator, or for texts at most `lengte` characters when `lengte` is set. A box whose text a
// chooser sets gets no length: the chooser's text would be cut without a word, where the save
// refuses it with a message.
void BeperkInvoer(QWidget* besturing, FieldKind soort, Getalbereik bereik, int lengte);
template <class R>
void BeperkInvoer(QWidget* besturing, const Field<R>& f, bool metKiezer = false)
{
    BeperkInvoer(besturing, f.kind, f.kind == FieldKind::Number ? Bereik(f) : Getalbereik{},
                 metKiezer ? 0 : f.length);
}

// An edit box or memo from its input, not modified; a check box; a combo box's entry.
void ToonTekst(QWidget* besturing, const InvoerTekst& tekst);
void ToonVink(QWidget* besturing, bool aan);
void ToonKeuze(QWidget* besturing, int keuze);
// Back: the text with whether the user (or a chooser) modified it, the tick, the entry.
InvoerTekst LeesTekst(const QWidget* besturing);
bool LeesVink(const QWidget* besturing);
int LeesKeuze(const QWidget* besturing);

// A field's control from the input, and back into it, by the field's kind.
template <class R>
void ToonVeld(QWidget* besturing, const Field<R>& f, const VeldInvoer<R>& in)
{
    switch (f.kind) {
    case FieldKind::YesNo: ToonVink(besturing, in.Vink(f)); break;
    case FieldKind::Choice: ToonKeuze(besturing, in.Keuze(f)); break;
    case FieldKind::Decimal:
    case FieldKind::Money: break;
    default: ToonTekst(besturing, in.Tekst(f)); break;
    }
}
template <class R>
void LeesVeld(const QWidget* besturing, const Field<R>& f, VeldInvoer<R>& in)
{
    switch (f.kind) {
    case FieldKind::YesNo: in.Vink(f) = LeesVink(besturing); break;
    case FieldKind::Choice: in.Keuze(f) = LeesKeuze(besturing); break;
    case FieldKind::Decimal:
    case FieldKind::Money: break;
    default: in.Tekst(f) = LeesTekst(besturing); break;
    }
}

} // namespace club
