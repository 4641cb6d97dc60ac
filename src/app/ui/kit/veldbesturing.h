// The controls of an editor over a record's fields. A dialog keeps one table of which control (by
// its objectName, as the form texts know it: "Edit84", "CheckBox3", "MyComboBox32") edits which
// field; `Veldbesturing` finds those controls, fills them from the editor's input and reads them
// back, and gives each what the field's description asks of it: a validator for numbers, numbers
// with a fraction, colours and dates, the column's length for texts, upper case where the field is
// typed so. A box that refuses a character says so at once beside the box with the field's message,
// without a message box: the focus stays and what the user types next lands, so that nothing typed is
// lost without a word and no key is taken by a box that pops up. A dialog opens with the keyboard
// focus in its first box, never on a button that the next key would press.
#pragma once

#include "app/state/veldinvoer.h"

#include <QLineEdit>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QValidator>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace club {

// Whole numbers as the user types them: an optional minus sign (only where the range goes below 0)
// and at most as many digits as the widest bound has. A number outside the range may stand in the
// box (Intermediate), so that the save can say which numbers the field takes. With `AlsGetypt` a text
// of more digits than that stands as typed too (up to the digits a stored number keeps): "100" in a box
// of 1 to 99 is refused whole by the save, never kept as the "10" its first two keys made.
class GetalValidator : public QValidator {
public:
    enum class Overloop { Weigeren, AlsGetypt };
    GetalValidator(Getalbereik bereik, QObject* ouder, Overloop overloop = Overloop::Weigeren);
    State validate(QString& invoer, int& positie) const override;
    // Whether `tekst` holds more digits than the widest bound of `bereik`: no key typed after it
    // makes it a number of the range.
    static bool TeVeelCijfers(const QString& tekst, Getalbereik bereik);

private:
    Getalbereik bereik_;
    int cijfers_;
    Overloop overloop_;
};

// A number with a fraction as the user types it, by the rule of the saves (BeoordeelDecimaal): the
// program's separators, at most the box's decimals other than trailing zeros and its digits before
// the separator. What may still become such a number stands (Intermediate: empty, "-", "1.23" on the
// way to "1.234" with a decimal comma), and so does every text of the characters a number is written
// with (digits, either separator, a sign, blanks) that is none ("1.234,50" with a decimal point, "12,5,0"):
// what was typed stays as typed, never a part of it taken for another number, and the save refuses it. A
// character that no number is written with is refused.
class DecimaalValidator : public QValidator {
public:
    DecimaalValidator(Decimaalveld veld, const FormatSettings& fs, QObject* ouder);
    State validate(QString& invoer, int& positie) const override;

private:
    Decimaalveld veld_;
    FormatSettings fs_;
};
// Gives an edit box that validator; other controls are left alone. A box of fixed decimals (an
// amount) shows them all once it is left, its thousands grouped as the lists write an amount: "7,5"
// becomes "7,50", "1234,5" becomes "1.234,50" ("1,234.50" in English), read back as the same number.
void BeperkDecimaal(QWidget* besturing, Decimaalveld veld, const FormatSettings& fs);
// The same for an amount of more decimals than the cents: once left it shows with its cents and the
// further decimals it has, its thousands grouped ("7,5" becomes "7,50", "7,125" stays, "1234,125"
// becomes "1.234,125").
void BeperkBedrag(QWidget* besturing, Decimaalveld veld, const FormatSettings& fs);

// An RGB code as the user types it: at most six hexadecimal digits.
class KleurValidator : public QValidator {
public:
    explicit KleurValidator(QObject* ouder);
    State validate(QString& invoer, int& positie) const override;
};

// A date as the user types it: digits and the separators a date may be typed with, at most ten.
class DatumValidator : public QValidator {
public:
    explicit DatumValidator(QObject* ouder);
    State validate(QString& invoer, int& positie) const override;
};

// What an edit box of a field of `soort` may take: a number validator over `bereik`, a colour or a
// date validator, or for texts at most `lengte` characters when `lengte` is set. A box whose text a
// chooser sets gets no length: the chooser's text would be cut without a word, where the save
// refuses it with a message.
void BeperkInvoer(QWidget* besturing, FieldKind soort, Getalbereik bereik, int lengte);
template <class R>
void BeperkInvoer(QWidget* besturing, const Field<R>& f, bool metKiezer = false)
{
    BeperkInvoer(besturing, f.kind, f.kind == FieldKind::Number ? Bereik(f) : Getalbereik{},
                 metKiezer ? 0 : f.length);
}
// Turns what the user types in an edit box into upper case, the cursor staying where it was.
void HoofdlettersBijTypen(QWidget* besturing);
// A box whose value the user cannot change (a change dialog's number) shows it as text: read only,
// without the frame and the background of a box and out of the Tab order, so that the dialog's first
// box is the first one the user fills and the dialog opens there.
void AlleenTonen(QLineEdit* vak);
// As above, and numbers with a fraction and amounts by their decimals in the program's separators,
// and texts of a field typed in upper case turned so as they are typed.
template <class R>
void BeperkInvoer(QWidget* besturing, const Field<R>& f, const FormatSettings& fs, bool metKiezer = false)
{
    if (f.kind == FieldKind::Money && f.decimals > 2)
        BeperkBedrag(besturing, DecimaalveldVan(f), fs);
    else if (f.kind == FieldKind::Decimal || f.kind == FieldKind::Money)
        BeperkDecimaal(besturing, DecimaalveldVan(f), fs);
    else
        BeperkInvoer(besturing, f, metKiezer);
    if (f.upper)
        HoofdlettersBijTypen(besturing);
}

// Watches an edit box as the user types: a character that its validator or its length refuses is
// told at once in the window's note (weigeringsnoot.h; `bericht` gives its text from what the box would
// have held), shown whole beside the box and over no other control or label. The note takes no focus
// and asks nothing: the box keeps the focus and the characters typed after the refused one land as
// usual ("12ab34" stands as "1234", the note saying what was refused last). The note goes when the box
// is left or set by the program. Owned by the box.
//
// A box whose text may stand as typed though its save refuses it (a number with a fraction, see
// DecimaalValidator) is judged as it stands by `staand` (empty: the box can take it): the note tells it
// as soon as no key typed after it can mend it ("1.234" in a box of two decimals) and when the box is
// left holding it ("99,99" with a decimal point, which "99,999" would still have made a number); that
// note stays by the box until the box is typed in or set again.
class Invoerbewaker : public QObject {
public:
    // `staand` with `verlaten` false: as typed, only what no further key mends; true: as the box is left.
    using Oordeel = std::function<QString(const QString& tekst, bool verlaten)>;
    Invoerbewaker(QLineEdit* vak, std::function<QString(const QString& getypt)> bericht, Oordeel staand = {});
    // The window's note (objectName "Weigering", which its boxes share): shown while it tells this box's
    // refusal; nullptr until the box's first refusal.
    QLabel* Noot() const { return noot_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Geweigerd(const QString& getypt);
    void ToonNoot(const QString& tekst);
    // The judgement of the text as it stands, told or, where it told the text before, taken away.
    void Beoordeel(bool verlaten);
    void VerbergNoot();
    QLineEdit* vak_;
    std::function<QString(const QString&)> bericht_;
    Oordeel staand_;
    QPointer<QLabel> noot_;
    bool nootVanTekst_ = false; // the note tells the text as it stands, not a refused key
    bool toetsBezig_ = false;
    QString voor_;
    int cursor_ = 0;
    QString toets_;
};

// The dialog `dialoog` opens with the keyboard focus in `genoemd()` when it can take it, else in the
// first of `vakken()` that can (the boxes in the order of its table), unless the dialog put the focus in
// a box or list itself: a button holding the focus would be pressed by the first blank the user types.
// The calls for one dialog count together, in their order: of several tables the first one's box wins.
void BeginInEersteVak(QWidget& dialoog, std::function<std::vector<QWidget*>()> vakken, std::function<QWidget*()> genoemd = {});

// The name by which a save's refusal says box `vak` (InvoerTekst::naam), where the dialog's field
// messages do not say the box themselves: `naam` gives it when it is asked, in the words the dialog
// shows then. LabelNaam: a label's words without its accelerator and its closing colon. TabelNaam: a box
// in a table of rows and columns, by its row's label and, in brackets, its column ("Normale contributie
// (Seniorleden)").
void NoemVak(QWidget* vak, std::function<QString()> naam);
QString VakNaam(const QWidget* vak);
QString LabelNaam(const QLabel& label);
QString TabelNaam(const QLabel& rij, const QString& kolom);

// An edit box or memo from its input, not modified; a check box (or item `item` of a check list, or a
// choice of two items whose second says yes: "Debet", "Credit"); a choice: the item holding `keuze` as its data where the items hold codes, else the item at that
// position; a radio group's item (-1: none).
void ToonTekst(QWidget* besturing, const InvoerTekst& tekst);
void ToonVink(QWidget* besturing, bool aan, int item = -1);
void ToonKeuze(QWidget* besturing, int keuze);
// Back: the text with whether the user (or a chooser) modified it and the box's name (NoemVak), the
// tick, the choice (a list without a chosen item: its first item's position, 0).
InvoerTekst LeesTekst(const QWidget* besturing);
bool LeesVink(const QWidget* besturing, int item = -1);
int LeesKeuze(const QWidget* besturing);
// The choice a control holds: false for a list without a chosen item (the field keeps its value);
// a radio group holds -1 when none of its items is chosen.
bool LeesKeuze(const QWidget* besturing, int& keuze);

// A field's control from the input, and back into it, by the field's kind.
template <class R>
void ToonVeld(QWidget* besturing, const Field<R>& f, const VeldInvoer<R>& in, int item = -1)
{
    switch (f.kind) {
    case FieldKind::YesNo: ToonVink(besturing, in.Vink(f), item); break;
    case FieldKind::Choice: ToonKeuze(besturing, in.Keuze(f)); break;
    default: ToonTekst(besturing, in.Tekst(f)); break;
    }
}
template <class R>
void LeesVeld(const QWidget* besturing, const Field<R>& f, VeldInvoer<R>& in, int item = -1)
{
    switch (f.kind) {
    case FieldKind::YesNo: in.Vink(f) = LeesVink(besturing, item); break;
    case FieldKind::Choice: {
        int k = 0;
        if (LeesKeuze(besturing, k))
            in.Keuze(f) = k;
        break;
    }
    default: in.Tekst(f) = LeesTekst(besturing); break;
    }
}

// ---- An editor's table of controls ----

// What is typed in box `van` shows in box `naar` too, modified.
void Spiegel(QWidget* van, QWidget* naar);

// One row of a dialog's table: the field and the name of the control that edits it (a yes/no field
// may be one item of a check list), or the control itself where the dialog made it from a
// description of its rows.
template <class R>
struct Besturingsregel {
    const Field<R>& veld;
    const char* naam;
    int item = -1;
    QWidget* besturing = nullptr;
};
// The row of member M: Bestuur<&TGroepgegRij::MaxAantalRonden>("Edit2").
template <auto M>
Besturingsregel<RecordOf<M>> Bestuur(const char* naam, int item = -1)
{
    return Besturingsregel<RecordOf<M>>{fieldOf<M>(), naam, item};
}
// The row of a control the dialog made for field `veld`.
template <class R>
Besturingsregel<R> Bestuur(const Field<R>& veld, QWidget* besturing, int item = -1)
{
    return Besturingsregel<R>{veld, "", item, besturing};
}

// The controls of a dialog over the fields of R, found by their names below the dialog once they
// exist, or handed over as the dialog made them. A field may have a control on two pages: both show
// it, and what is typed in one shows in the other.
template <class R>
class Veldbesturing {
public:
    Veldbesturing(QWidget& dialoog, std::vector<Besturingsregel<R>> tabel) : tabel_(std::move(tabel))
    {
        for (const Besturingsregel<R>& b : tabel_) {
            QWidget* w = b.besturing ? b.besturing : dialoog.findChild<QWidget*>(QString::fromLatin1(b.naam));
            if (!w)
                throw std::logic_error(std::string("no control ") + b.naam);
            besturingen_.push_back(w);
        }
        for (size_t i = 0; i < tabel_.size(); ++i)
            for (size_t j = 0; j < tabel_.size(); ++j)
                if (i != j && &tabel_[i].veld == &tabel_[j].veld)
                    Spiegel(besturingen_[i], besturingen_[j]);
        // The dialog may outlive the table (a dialog that makes its table anew per row): the watch keeps
        // the controls, not the table.
        std::vector<QPointer<QWidget>> vakken(besturingen_.begin(), besturingen_.end());
        BeginInEersteVak(
            dialoog,
            [vakken] {
                std::vector<QWidget*> uit;
                for (const QPointer<QWidget>& w : vakken)
                    if (w)
                        uit.push_back(w.data());
                return uit;
            },
            [begin = beginVak_] { return begin->data(); });
    }

    // Limits every control as its field's description says; a box that refuses a character tells it
    // beside the box with the message its save would give (WeigeringsBericht under `regels`). A box of a
    // number with a fraction or an amount keeps what is typed in the characters of a number and tells
    // what its save would refuse of it as the box stands (Invoerbewaker); so does a box of a whole number
    // typed past the digits of its range.
    void Beperk(const Invoerregels& regels)
    {
        for (size_t i = 0; i < tabel_.size(); ++i) {
            const Field<R>& f = tabel_[i].veld;
            BeperkInvoer(besturingen_[i], f, regels.formaat);
            auto* e = qobject_cast<QLineEdit*>(besturingen_[i]);
            if (!e)
                continue;
            Invoerbewaker::Oordeel staand;
            if (f.kind == FieldKind::Number)
                staand = [regels, &f](const QString& tekst, bool) {
                    if (!GetalValidator::TeVeelCijfers(tekst, Bereik(f)))
                        return QString();
                    R kladblok{};
                    const Vakoordeel o = LeesVak(f, tekst, kladblok, regels.formaat, regels.vandaag);
                    return o == Vakoordeel::Genomen ? QString() : VeldBericht(f, tekst, o, regels.bericht);
                };
            else if (f.kind == FieldKind::Decimal || f.kind == FieldKind::Money)
                staand = [regels, &f](const QString& tekst, bool verlaten) {
                    if (tekst.trimmed().isEmpty() || (!verlaten && KanNogWorden(tekst, DecimaalveldVan(f), regels.formaat)))
                        return QString();
                    R kladblok{};
                    const Vakoordeel o = LeesVak(f, tekst, kladblok, regels.formaat, regels.vandaag);
                    return o == Vakoordeel::Genomen ? QString() : VeldBericht(f, tekst, o, regels.bericht);
                };
            new Invoerbewaker(e, [regels, &f](const QString& getypt) { return WeigeringsBericht(f, getypt, regels); },
                              std::move(staand));
        }
    }
    // The dialog opens with the focus in the control of `f` rather than in the table's first.
    void BeginBij(const Field<R>& f) { *beginVak_ = Besturing(f); }
    // The fields the table shows, each once, in the order of the table.
    std::vector<const Field<R>*> Velden() const
    {
        std::vector<const Field<R>*> uit;
        for (const Besturingsregel<R>& b : tabel_)
            if (std::find(uit.begin(), uit.end(), &b.veld) == uit.end())
                uit.push_back(&b.veld);
        return uit;
    }
    // The rows of the table, and the control of each.
    const std::vector<Besturingsregel<R>>& Tabel() const { return tabel_; }
    QWidget* Besturing(size_t rij) const { return besturingen_.at(rij); }
    // The (first) control of field `f`; nullptr when the dialog has none.
    QWidget* Besturing(const Field<R>& f) const
    {
        for (size_t i = 0; i < tabel_.size(); ++i)
            if (&tabel_[i].veld == &f)
                return besturingen_[i];
        return nullptr;
    }
    template <auto M>
    QWidget* Besturing() const { return Besturing(fieldOf<M>()); }
    // Every control of field `f`.
    std::vector<QWidget*> Besturingen(const Field<R>& f) const
    {
        std::vector<QWidget*> uit;
        for (size_t i = 0; i < tabel_.size(); ++i)
            if (&tabel_[i].veld == &f)
                uit.push_back(besturingen_[i]);
        return uit;
    }
    template <auto M>
    QLineEdit* Vak() const { return qobject_cast<QLineEdit*>(Besturing(fieldOf<M>())); }

    // Every control from the input (the fields the input holds).
    void Toon(const VeldInvoer<R>& in) const
    {
        for (size_t i = 0; i < tabel_.size(); ++i)
            if (Heeft(in, tabel_[i].veld))
                ToonVeld(besturingen_[i], tabel_[i].veld, in, tabel_[i].item);
    }
    // One field's controls from the input.
    void Toon(const Field<R>& f, const VeldInvoer<R>& in) const
    {
        for (size_t i = 0; i < tabel_.size(); ++i)
            if (&tabel_[i].veld == &f)
                ToonVeld(besturingen_[i], f, in, tabel_[i].item);
    }
    // The input from the controls: of a field shown twice, the control the user changed.
    void Lees(VeldInvoer<R>& in) const
    {
        for (size_t i = 0; i < tabel_.size(); ++i) {
            const Field<R>& f = tabel_[i].veld;
            if (!Heeft(in, f))
                continue;
            const bool eerder = Besturing(f) != besturingen_[i];
            if (eerder && in.Gewijzigd(f))
                continue; // a control of the same field before this one was changed
            LeesVeld(besturingen_[i], f, in, tabel_[i].item);
        }
    }

private:
    static bool Heeft(const VeldInvoer<R>& in, const Field<R>& f)
    {
        return in.Teksten.count(&f) || in.Vinkjes.count(&f) || in.Keuzes.count(&f);
    }
    std::vector<Besturingsregel<R>> tabel_;
    std::vector<QWidget*> besturingen_;
    std::shared_ptr<QPointer<QWidget>> beginVak_ = std::make_shared<QPointer<QWidget>>();
};

} // namespace club
