#include "resgen.h"
#include "tsv.h"

namespace resgen {

QString TextKey::describe() const
{
    return QStringLiteral("(%1,%2,%3,%4) kind %5 number %6").arg(hoofdMenu).arg(menu).arg(subMenu).arg(prog).arg(soort).arg(volgNr);
}

namespace {

constexpr int KeyColumns = 6;
constexpr int TextColumns = 4;
constexpr int HighestSoort = 20;
constexpr int HighestCoordinate = 32767; // the key fields are 16-bit

const char* const KeyNames[KeyColumns] = {"HoofdMenu", "Menu", "SubMenu", "Prog", "SoortTekstItem", "VolgNr"};
const char* const TextNames[TextColumns] = {"Tekst (Dutch)", "HintTekst (Dutch)", "Tekst (English)", "HintTekst (English)"};

} // namespace

void readTextFile(const QString& path, TextTable& table, Diagnostics& diag)
{
    for (const TsvLine& line : readTsv(path, diag)) {
        const auto fault = [&](const QString& reason) { diag.error(path, line.number, reason); };
        const QStringList& cells = line.cells;
        if (cells.size() < KeyColumns) {
            fault(QStringLiteral("%1 column(s); a text needs its coordinates, kind and number in the first six").arg(cells.size()));
            continue;
        }
        if (cells.size() > KeyColumns + TextColumns) {
            fault(QStringLiteral("%1 columns; a text has at most %2 (a tab inside a text?)")
                      .arg(cells.size())
                      .arg(KeyColumns + TextColumns));
            continue;
        }

        int key[KeyColumns] = {};
        bool good = true;
        for (int c = 0; c < KeyColumns && good; ++c) {
            const int max = c == 4 ? HighestSoort : HighestCoordinate;
            if (const auto value = parseNumber(cells.at(c), 0, max))
                key[c] = *value;
            else {
                fault(QStringLiteral("%1 \"%2\" is not a whole number from 0 to %3").arg(QLatin1String(KeyNames[c]), cells.at(c)).arg(max));
                good = false;
            }
        }
        if (!good)
            continue;

        Text text;
        text.key = {key[0], key[1], key[2], key[3], key[4], key[5]};
        text.origin = {path, line.number};
        QString* fields[TextColumns] = {&text.tekst[Dutch], &text.hint[Dutch], &text.tekst[English], &text.hint[English]};
        for (int c = 0; c < TextColumns; ++c) {
            const qsizetype at = KeyColumns + c;
            *fields[c] = at < cells.size() ? cells.at(at) : QString();
            if (fields[c]->size() > MaxTextLength) {
                fault(QStringLiteral("%1 is %2 characters long; the text table holds at most %3")
                          .arg(QLatin1String(TextNames[c]))
                          .arg(fields[c]->size())
                          .arg(MaxTextLength));
                good = false;
            }
        }
        if (!good)
            continue;

        if (const auto present = table.find(text.key); present != table.end()) {
            fault(QStringLiteral("text %1 is given twice; first at %2").arg(text.key.describe(), present->second.origin.where()));
            continue;
        }
        for (int c = 0; c < 2; ++c) {
            if (!fields[c]->isEmpty() && fields[c + 2]->isEmpty())
                diag.warning(path, line.number, QStringLiteral("%1 is given but %2 is empty").arg(QLatin1String(TextNames[c]), QLatin1String(TextNames[c + 2])));
        }
        table.emplace(text.key, std::move(text));
    }
}

} // namespace resgen
