// Where a row an import stored came from in its file: the line of the record that wrote it, found from the
// names the rules give a breach's rows (their `Regelbron` column, app/state/invarianten.h). The import notes
// each row it writes under that name; a breach then names the line of its rows that the file wrote.
#pragma once

#include "app/state/invarianten.h"
#include "app/texts/tekstsleutel.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <vector>

namespace club {
struct Omgeving;
}

namespace club::bondsbestand {

class Regelbronnen {
public:
    // The names of the rows as the rules give them.
    static QString Lid(int lid);
    static QString Periode(int speler, const QDate& begin);
    static QString Uitslag(int lid, int groep, int ronde, int soort);

    // Row `naam` was written by the record at line `regel`; a later record that writes it again replaces it.
    void Zet(const QString& naam, int regel) { regels_.insert(naam, regel); }
    void Wis() { regels_.clear(); }
    // The last line of the rows a breach names in `bron` ("," or ";" between them); 0 when the file wrote
    // none of them (rows the database held before).
    int Regel(const QString& bron) const;

private:
    QHash<QString, int> regels_;
};

// What an import would bring into the season that its stored data may never hold, in message `onmogelijk`
// (its %1): the first breaches (a few at most) in the program's words, each with the line of the file that
// wrote its rows in text `regel` (its %1) where the file wrote them.
QString OnmogelijkTekst(const Omgeving& o, tekst::Bericht onmogelijk, tekst::Bericht regel, const std::vector<invariant::Schending>& nieuw,
                        const Regelbronnen& bronnen);

} // namespace club::bondsbestand
