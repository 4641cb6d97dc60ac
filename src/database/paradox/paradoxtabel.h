// Reading one table of the old Paradox format (one ".db" file a table) into memory, through pxlib.
#pragma once

#include "platform/db/currency.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <stdexcept>
#include <vector>

namespace club::paradox {

// A Paradox file that cannot be read: not a table, cut off, or damaged.
class ParadoxFout : public std::runtime_error {
public:
    explicit ParadoxFout(const QString& bericht) : std::runtime_error(bericht.toStdString()), tekst(bericht) {}
    QString tekst;
};

// A table as read: its column names in the file's order and its rows (null for an empty field).
// Texts become QString, whole numbers qint64, numbers double, money db::Currency (the stored double
// rounded exactly to ten-thousandths), logicals bool, dates QDate.
struct Tabel {
    QStringList kolommen;
    std::vector<QVariantList> rijen;

    // The position of the column, found without regard to case; -1 when the table lacks it.
    int Kolom(const QString& naam) const;
    bool Heeft(const QString& naam) const { return Kolom(naam) >= 0; }
};

// Reads the table in `bestand` whole. Throws ParadoxFout for a file that is no sound table.
Tabel LeesTabel(const QString& bestand);
// The same for the bytes of a file.
Tabel LeesTabel(const QByteArray& inhoud);

} // namespace club::paradox
