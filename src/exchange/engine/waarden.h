// How values stand in an exchange document, in both forms: whole numbers, "J"/"N", dates as
// "dd-mm-yyyy", points with the decimals they have and amounts with two, always with "." as decimal separator and
// never with thousands separators, whatever the user's own separators are. Money stays exact.
#pragma once

#include "platform/db/currency.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

namespace club::uitwisseling {

// The value without the white space around it (QStringView::trimmed), with no call for a value that has none, as
// nearly every value of a document.
inline QStringView Bijgesneden(QStringView tekst)
{
    if (!tekst.isEmpty() && !tekst.front().isSpace() && !tekst.back().isSpace())
        return tekst;
    return tekst.trimmed();
}

QString GetalTekst(qint64 waarde);
// Blanks around the value and a sign allowed; nothing for an empty text or one that is no whole number
// in the range of int (what then happens is each field's own rule).
std::optional<int> LeesGetal(QStringView tekst);

QString JaNee(bool waarde);
// True exactly when the value (blanks removed) is "J".
bool LeesJaNee(QStringView tekst);

// "dd-mm-yyyy"; an empty text for a date that is not set.
QString DatumTekst(const QDate& datum);

// A date read from a document: "dd-mm-yyyy" as the writers write it, or with a day or month of one digit
// ("5-3-1970"), as a date field takes it. An empty value sets no date (a stored one stays); any other
// value that is no such date is an error of the file.
struct GelezenDatum {
    enum Staat { Ongewijzigd, Genomen, Ongeldig } staat = Ongewijzigd;
    QDate datum;
};
GelezenDatum LeesDatum(QStringView tekst);

// Points as the program holds them: the shortest decimal that reads back as the value a stored real keeps (15
// significant digits), with "." and at least one decimal ("2.0", "0.5", "0.25", "-1.75"); an older version wrote
// one decimal, which reads as well.
QString PuntenTekst(double punten);
// The same within `breedte` positions (a column of the fixed-column form): as many of its decimals as fit, rounded
// a half away from zero ("0.333" for a third in five), at least one where the whole number leaves room for it and
// none where it does not ("1000" for 1000.25); wider only where the whole number itself is.
QString PuntenTekst(double punten, int breedte);
// Points with "." as decimal separator and any number of decimals, read as the nearest value.
std::optional<double> LeesPunten(QStringView tekst);

// An amount with two decimals ("12.50", "-0.25"), rounded to cents; read back exactly, with "." as
// decimal separator (at most four decimals, as the books store).
QString BedragTekst(db::Currency bedrag);
std::optional<db::Currency> LeesBedrag(QStringView tekst);

} // namespace club::uitwisseling
