// The controls of a settings dialog over a record's fields.
#include "veldbesturing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace club {

namespace {

int AantalCijfers(qint64 n)
{
    const QString s = QString::number(n);
    return int(s.size()) - (n < 0 ? 1 : 0);
}

} // namespace

GetalValidator::GetalValidator(Getalbereik bereik, QObject* ouder)
    : QValidator(ouder), bereik_(bereik), cijfers_(std::max(AantalCijfers(bereik.min), AantalCijfers(bereik.max)))
{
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
    if (cijfers > cijfers_)
        return Invalid;
    for (qsizetype k = i; k < invoer.size(); ++k)
        if (invoer.at(k) < QLatin1Char('0') || invoer.at(k) > QLatin1Char('9'))
            return Invalid;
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
    const TypedNumber g = ReadTypedNumber(invoer, fs_);
    if (!g.partial || g.significantDecimals > veld_.decimalen || g.integerDigits > veld_.geheleCijfers())
        return Invalid;
    return g.valid ? Acceptable : Intermediate;
}

void BeperkDecimaal(QWidget* besturing, Decimaalveld veld, const FormatSettings& fs)
{
    if (auto* e = qobject_cast<QLineEdit*>(besturing))
        e->setValidator(new DecimaalValidator(veld, fs, e));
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

void BeperkInvoer(QWidget* besturing, FieldKind soort, Getalbereik bereik, int lengte)
{
    auto* e = qobject_cast<QLineEdit*>(besturing);
    if (!e)
        return;
    switch (soort) {
    case FieldKind::Number: e->setValidator(new GetalValidator(bereik, e)); break;
    case FieldKind::Colour: e->setValidator(new KleurValidator(e)); break;
    case FieldKind::Text:
    case FieldKind::File:
        if (lengte > 0)
            e->setMaxLength(lengte);
        break;
    default: break;
    }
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

void ToonVink(QWidget* besturing, bool aan)
{
    if (auto* c = qobject_cast<QCheckBox*>(besturing))
        c->setChecked(aan);
}

void ToonKeuze(QWidget* besturing, int keuze)
{
    if (auto* c = qobject_cast<QComboBox*>(besturing))
        c->setCurrentIndex(keuze >= 0 && keuze < c->count() ? keuze : 0);
}

InvoerTekst LeesTekst(const QWidget* besturing)
{
    if (auto* e = qobject_cast<const QLineEdit*>(besturing))
        return InvoerTekst{e->text(), e->isModified()};
    if (auto* m = qobject_cast<const QPlainTextEdit*>(besturing))
        return InvoerTekst{m->toPlainText(), m->document()->isModified()};
    return {};
}

bool LeesVink(const QWidget* besturing)
{
    auto* c = qobject_cast<const QCheckBox*>(besturing);
    return c && c->isChecked();
}

int LeesKeuze(const QWidget* besturing)
{
    auto* c = qobject_cast<const QComboBox*>(besturing);
    return c ? c->currentIndex() : 0;
}

} // namespace club
