// The controls of a settings dialog over a record's fields.
#include "veldbesturing.h"

#include "datumveld.h"
#include "mycontrols.h"
#include "weigeringsnoot.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <vector>

namespace club {

namespace {

int AantalCijfers(qint64 n)
{
    const QString s = QString::number(n);
    return int(s.size()) - (n < 0 ? 1 : 0);
}

// The digits a whole number typed past its range may stand with: what a stored number keeps.
constexpr int HoogsteCijfersAlsGetypt = 18;

} // namespace

GetalValidator::GetalValidator(Getalbereik bereik, QObject* ouder, Overloop overloop)
    : QValidator(ouder), bereik_(bereik), cijfers_(std::max(AantalCijfers(bereik.min), AantalCijfers(bereik.max))),
      overloop_(overloop)
{
}

bool GetalValidator::TeVeelCijfers(const QString& tekst, Getalbereik bereik)
{
    const QString t = tekst.trimmed();
    const qsizetype cijfers = t.size() - (t.startsWith(QLatin1Char('-')) ? 1 : 0);
    return cijfers > std::max(AantalCijfers(bereik.min), AantalCijfers(bereik.max));
}

QValidator::State GetalValidator::validate(QString& invoer, int&) const
{
    qsizetype i = 0;
    if (invoer.startsWith(QLatin1Char('-'))) {
        if (bereik_.min >= 0)
            return Invalid;
        i = 1;
    }
    const qsizetype cijfers = invoer.size() - i;
    const bool teVeel = cijfers > cijfers_;
    if (teVeel && (overloop_ == Overloop::Weigeren || cijfers > HoogsteCijfersAlsGetypt))
        return Invalid;
    for (qsizetype k = i; k < invoer.size(); ++k)
        if (invoer.at(k) < QLatin1Char('0') || invoer.at(k) > QLatin1Char('9'))
            return Invalid;
    if (teVeel)
        return Intermediate;
    if (cijfers == 0)
        return Intermediate;
    return bereik_.bevat(invoer.toLongLong()) ? Acceptable : Intermediate;
}

DecimaalValidator::DecimaalValidator(Decimaalveld veld, const FormatSettings& fs, QObject* ouder)
    : QValidator(ouder), veld_(veld), fs_(fs)
{
}

QValidator::State DecimaalValidator::validate(QString& invoer, int&) const
{
    if (KanNogWorden(invoer, veld_, fs_))
        return ReadTypedNumber(invoer, fs_).valid ? Acceptable : Intermediate;
    // The characters of a number in either language stand as typed, for the save to refuse them whole.
    for (QChar c : invoer) {
        const bool getalteken = c.isDigit() || c.isSpace() || c == QLatin1Char('.') || c == QLatin1Char(',')
            || c == QLatin1Char('-') || c == QLatin1Char('+') || c == fs_.DecimalSeparator || c == fs_.ThousandSeparator;
        if (!getalteken)
            return Invalid;
    }
    return Intermediate;
}

namespace {

// Once left, box `e` shows what `toon` makes of its text, its thousands grouped as the lists write
// them ("1.234,50"), or ungrouped where the box holds no text that long (an empty text, or what `toon`
// leaves empty, stays as typed); whether the user changed the box stays as it was.
void ToonBijVerlaten(QLineEdit* e, const FormatSettings& fs, std::function<QString(const QString&)> toon)
{
    QObject::connect(e, &QLineEdit::editingFinished, e, [e, fs, toon = std::move(toon)] {
        QString getoond = e->text().trimmed().isEmpty() ? QString() : toon(e->text());
        if (const QString gegroepeerd = GroupedNumberText(getoond, fs); gegroepeerd.size() <= e->maxLength())
            getoond = gegroepeerd;
        if (getoond.isEmpty() || getoond == e->text() || getoond.size() > e->maxLength())
            return;
        const bool gewijzigd = e->isModified();
        e->setText(getoond);
        e->setModified(gewijzigd);
    });
}

} // namespace

void BeperkDecimaal(QWidget* besturing, Decimaalveld veld, const FormatSettings& fs)
{
    auto* e = qobject_cast<QLineEdit*>(besturing);
    if (!e)
        return;
    e->setValidator(new DecimaalValidator(veld, fs, e));
    if (!veld.vast)
        return;
    ToonBijVerlaten(e, fs, [veld, fs](const QString& tekst) {
        double waarde = 0;
        return BeoordeelDecimaal(tekst, veld, fs, waarde) == Decimaaloordeel::Genomen ? ToonDecimaal(waarde, veld, fs) : QString();
    });
}

void BeperkBedrag(QWidget* besturing, Decimaalveld veld, const FormatSettings& fs)
{
    auto* e = qobject_cast<QLineEdit*>(besturing);
    if (!e)
        return;
    e->setValidator(new DecimaalValidator(veld, fs, e));
    ToonBijVerlaten(e, fs, [veld, fs](const QString& tekst) {
        auto bedrag = LeesBedrag(tekst, fs.DecimalSeparator, fs.ThousandSeparator); // an amount, or none
        if (!bedrag || BeoordeelBedrag(tekst, veld, fs, *bedrag) != Decimaaloordeel::Genomen)
            return QString();
        return BedragTekst(*bedrag, fs.DecimalSeparator, true);
    });
}

KleurValidator::KleurValidator(QObject* ouder) : QValidator(ouder) {}

QValidator::State KleurValidator::validate(QString& invoer, int&) const
{
    if (invoer.size() > 6)
        return Invalid;
    for (QChar c : invoer) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return Invalid;
    }
    return invoer.size() == 6 ? Acceptable : Intermediate;
}

DatumValidator::DatumValidator(QObject* ouder) : QValidator(ouder) {}

QValidator::State DatumValidator::validate(QString& invoer, int&) const
{
    if (invoer.size() > 10)
        return Invalid;
    for (QChar c : invoer) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || u == ' ' || u == '.' || u == '/' || u == '-'))
            return Invalid;
    }
    return Intermediate; // whether it is a date, the save says (the program's date format)
}

void BeperkInvoer(QWidget* besturing, FieldKind soort, Getalbereik bereik, int lengte)
{
    auto* e = qobject_cast<QLineEdit*>(besturing);
    if (!e)
        return;
    switch (soort) {
    case FieldKind::Number: e->setValidator(new GetalValidator(bereik, e, GetalValidator::Overloop::AlsGetypt)); break;
    case FieldKind::Colour: e->setValidator(new KleurValidator(e)); break;
    case FieldKind::Date:
        e->setValidator(new DatumValidator(e));
        e->setMaxLength(10);
        HoudDatumHeel(e);
        break;
    case FieldKind::Text:
    case FieldKind::File:
        if (lengte > 0)
            e->setMaxLength(lengte);
        break;
    default: break;
    }
}

void AlleenTonen(QLineEdit* vak)
{
    vak->setReadOnly(true);
    vak->setFrame(false);
    vak->setFocusPolicy(Qt::NoFocus);
    QPalette kleuren = vak->palette();
    kleuren.setColor(QPalette::Base, kleuren.color(QPalette::Window));
    vak->setPalette(kleuren);
}

void HoofdlettersBijTypen(QWidget* besturing)
{
    auto* e = qobject_cast<QLineEdit*>(besturing);
    if (!e)
        return;
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        if (t == t.toUpper())
            return;
        const int pos = e->cursorPosition();
        e->setText(t.toUpper());
        e->setModified(true);
        e->setCursorPosition(pos);
    });
}

Invoerbewaker::Invoerbewaker(QLineEdit* vak, std::function<QString(const QString&)> bericht, Oordeel staand)
    : QObject(vak), vak_(vak), bericht_(std::move(bericht)), staand_(std::move(staand))
{
    vak_->installEventFilter(this);
    connect(vak_, &QLineEdit::inputRejected, this, [this] {
        // What the box would have held: the character typed where the cursor stood.
        const QString getypt = toets_.isEmpty() ? vak_->text() : voor_.left(cursor_) + toets_ + voor_.mid(cursor_);
        Geweigerd(getypt);
    });
    connect(vak_, &QLineEdit::textChanged, this, [this] {
        // Set by the program rather than typed: what the note said is past.
        if (!toetsBezig_)
            VerbergNoot();
    });
    connect(vak_, &QLineEdit::textEdited, this, [this] { Beoordeel(false); });
}

void Invoerbewaker::Geweigerd(const QString& getypt)
{
    const QString tekst = bericht_ ? bericht_(getypt) : QString();
    if (tekst.isEmpty()) {
        VerbergNoot(); // what the note said of an earlier key no longer holds
        return;
    }
    ToonNoot(tekst);
    nootVanTekst_ = false;
}

void Invoerbewaker::ToonNoot(const QString& tekst)
{
    noot_ = WeigeringsNoot(*vak_->window());
    noot_->setProperty("vak", QVariant::fromValue<QObject*>(vak_));
    ToonWeigeringsNoot(*noot_, *vak_, tekst);
}

void Invoerbewaker::Beoordeel(bool verlaten)
{
    const QString tekst = staand_ ? staand_(vak_->text(), verlaten) : QString();
    if (!tekst.isEmpty()) {
        ToonNoot(tekst);
        nootVanTekst_ = true;
    } else if (nootVanTekst_ || verlaten) {
        // The text it told is mended; a refused key's note stays while the keys after it land.
        VerbergNoot();
    }
}

void Invoerbewaker::VerbergNoot()
{
    nootVanTekst_ = false;
    // Only this box's refusal: another box's note stays until that box is left.
    if (noot_ && noot_->property("vak").value<QObject*>() == vak_)
        noot_->hide();
}

bool Invoerbewaker::eventFilter(QObject* object, QEvent* event)
{
    if (object != vak_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        const QString tekst = k->text();
        const bool teken = !tekst.isEmpty() && tekst.at(0).isPrint()
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        toetsBezig_ = true;
        voor_ = vak_->text();
        cursor_ = vak_->hasSelectedText() ? vak_->selectionStart() : vak_->cursorPosition();
        if (vak_->hasSelectedText())
            voor_.remove(vak_->selectionStart(), vak_->selectedText().size());
        toets_ = teken ? tekst : QString();
        break;
    }
    case QEvent::KeyRelease: toetsBezig_ = false; break;
    case QEvent::FocusOut:
        // Left holding what its save refuses, the box keeps a note saying why; else its note goes. A
        // menu or list popping up over it leaves no box.
        if (vak_->isVisible() && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            Beoordeel(true);
        else
            VerbergNoot();
        break;
    case QEvent::Hide: VerbergNoot(); break;
    default: break;
    }
    return false;
}

namespace {

// Moves the focus into the first box when its dialog is shown for the first time. One per dialog: the
// boxes of every table the dialog makes join it in the order the tables were made, so that the first
// table's first box wins, not the last table's (a table made anew per row among them).
class Beginvak : public QObject {
public:
    explicit Beginvak(QWidget& dialoog) : QObject(&dialoog), dialoog_(dialoog) { dialoog.installEventFilter(this); }

    // The one of `dialoog` still waiting for its first show, made when there is none.
    static Beginvak& Van(QWidget& dialoog)
    {
        for (QObject* o : dialoog.children())
            if (auto* b = dynamic_cast<Beginvak*>(o); b && !b->klaar_)
                return *b;
        return *new Beginvak(dialoog);
    }
    void Voeg(std::function<std::vector<QWidget*>()> vakken, std::function<QWidget*()> genoemd)
    {
        bronnen_.push_back({std::move(vakken), std::move(genoemd)});
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object != &dialoog_ || event->type() != QEvent::Show)
            return false;
        dialoog_.removeEventFilter(this);
        klaar_ = true;
        // A box or list the dialog chose itself keeps the focus; a button or nothing gives it up.
        QWidget* nu = dialoog_.focusWidget();
        if (nu && !qobject_cast<QAbstractButton*>(nu))
            return false;
        const auto kan = [this](QWidget* w) {
            return w && w->isVisibleTo(&dialoog_) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
        };
        // A box a table names goes first; else the first box of the tables in the order they were made.
        for (const Bron& b : bronnen_)
            if (QWidget* w = b.genoemd ? b.genoemd() : nullptr; kan(w)) {
                w->setFocus(Qt::TabFocusReason);
                return false;
            }
        for (const Bron& b : bronnen_)
            for (QWidget* w : b.vakken())
                if (kan(w)) {
                    w->setFocus(Qt::TabFocusReason);
                    return false;
                }
        return false;
    }

private:
    struct Bron {
        std::function<std::vector<QWidget*>()> vakken;
        std::function<QWidget*()> genoemd;
    };
    QWidget& dialoog_;
    std::vector<Bron> bronnen_;
    bool klaar_ = false;
};

} // namespace

void BeginInEersteVak(QWidget& dialoog, std::function<std::vector<QWidget*>()> vakken, std::function<QWidget*()> genoemd)
{
    Beginvak::Van(dialoog).Voeg(std::move(vakken), std::move(genoemd));
}

void Spiegel(QWidget* van, QWidget* naar)
{
    auto* a = qobject_cast<QLineEdit*>(van);
    auto* b = qobject_cast<QLineEdit*>(naar);
    if (!a || !b)
        return;
    QObject::connect(a, &QLineEdit::textEdited, b, [b](const QString& t) {
        b->setText(t);
        b->setModified(true);
    });
}

namespace {

// The name a dialog gave a box, kept by the box.
class Vaknaam : public QObject {
public:
    Vaknaam(QWidget* vak, std::function<QString()> naam) : QObject(vak), naam_(std::move(naam)) {}
    QString operator()() const { return naam_ ? naam_() : QString(); }

private:
    std::function<QString()> naam_;
};

const Vaknaam* VaknaamVan(const QWidget* vak)
{
    for (const QObject* o : vak->children())
        if (const auto* n = dynamic_cast<const Vaknaam*>(o))
            return n;
    return nullptr;
}

} // namespace

void NoemVak(QWidget* vak, std::function<QString()> naam)
{
    delete VaknaamVan(vak);
    new Vaknaam(vak, std::move(naam));
}

QString VakNaam(const QWidget* vak)
{
    const Vaknaam* n = vak ? VaknaamVan(vak) : nullptr;
    return n ? (*n)().trimmed() : QString();
}

QString LabelNaam(const QLabel& label)
{
    QString t = label.text();
    t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    t = t.trimmed();
    while (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    return t.trimmed();
}

QString TabelNaam(const QLabel& rij, const QString& kolom)
{
    return LabelNaam(rij) + QStringLiteral(" (") + kolom + QLatin1Char(')');
}

void ToonTekst(QWidget* besturing, const InvoerTekst& tekst)
{
    if (auto* e = qobject_cast<QLineEdit*>(besturing)) {
        e->setText(tekst.tekst);
        e->setModified(tekst.gewijzigd);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(besturing)) {
        m->setPlainText(tekst.tekst);
        m->document()->setModified(tekst.gewijzigd);
    }
}

void ToonVink(QWidget* besturing, bool aan, int item)
{
    if (auto* c = qobject_cast<QCheckBox*>(besturing))
        c->setChecked(aan);
    else if (auto* l = qobject_cast<TCheckListBox*>(besturing); l && item >= 0 && item < l->count())
        l->setChecked(item, aan);
    else if (auto* k = qobject_cast<QComboBox*>(besturing); k && k->count() == 2)
        k->setCurrentIndex(aan ? 1 : 0);
}

void ToonKeuze(QWidget* besturing, int keuze)
{
    if (auto* c = qobject_cast<QComboBox*>(besturing)) {
        if (c->count() > 0 && c->itemData(0).isValid())
            c->setCurrentIndex(c->findData(keuze));
        else
            c->setCurrentIndex(keuze >= 0 && keuze < c->count() ? keuze : 0);
    } else if (auto* r = qobject_cast<TRadioGroup*>(besturing)) {
        r->setItemIndex(keuze >= 0 && keuze < r->count() ? keuze : -1);
    }
}

InvoerTekst LeesTekst(const QWidget* besturing)
{
    if (auto* e = qobject_cast<const QLineEdit*>(besturing))
        return InvoerTekst{e->text(), e->isModified(), VakNaam(e)};
    if (auto* m = qobject_cast<const QPlainTextEdit*>(besturing))
        return InvoerTekst{m->toPlainText(), m->document()->isModified(), VakNaam(m)};
    return {};
}

bool LeesVink(const QWidget* besturing, int item)
{
    if (auto* l = qobject_cast<const TCheckListBox*>(besturing))
        return item >= 0 && item < l->count() && l->Checked(item);
    if (auto* k = qobject_cast<const QComboBox*>(besturing); k && k->count() == 2)
        return k->currentIndex() == 1;
    auto* c = qobject_cast<const QCheckBox*>(besturing);
    return c && c->isChecked();
}

bool LeesKeuze(const QWidget* besturing, int& keuze)
{
    if (auto* r = qobject_cast<const TRadioGroup*>(besturing)) {
        keuze = r->ItemIndex();
        return true;
    }
    auto* c = qobject_cast<const QComboBox*>(besturing);
    if (!c || c->currentIndex() < 0)
        return false;
    keuze = LeesKeuze(besturing);
    return true;
}

int LeesKeuze(const QWidget* besturing)
{
    if (auto* c = qobject_cast<const QComboBox*>(besturing)) {
        if (c->currentIndex() >= 0 && c->itemData(c->currentIndex()).isValid())
            return c->currentData().toInt();
        return c->currentIndex();
    }
    if (auto* r = qobject_cast<const TRadioGroup*>(besturing))
        return r->ItemIndex();
    return 0;
}

} // namespace club
