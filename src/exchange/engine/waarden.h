// How values stand in an exchange document, in both forms: whole numbers, "J"/"N", dates as
// "dd-mm-yyyy", points with one decimal and amounts with two, always with "." as decimal separator and
// never with thousands separators, whatever the user's own separators are. Money stays exact.
#pragma once

#include "platform/db/currency.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

namespace club::uitwisseling {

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

// Points with one decimal ("2.0", "0.5", "-1.5"); read back with "." as decimal separator.
QString PuntenTekst(double punten);
std::optional<double> LeesPunten(QStringView tekst);

// An amount with two decimals ("12.50", "-0.25"), rounded to cents; read back exactly, with "." as
// decimal separator (at most four decimals, as the books store).
QString BedragTekst(db::Currency bedrag);
std::optional<db::Currency> LeesBedrag(QStringView tekst);

} // namespace club::uitwisseling
