// The tournament report's records, column by column.
#include "toernooirapport.h"

namespace club::bondsbestand {

namespace {

// Result is exactly breedte characters wide. Text that is too long loses its front, not its end:
// "12345" in 4 columns gives "2345", so the columns after it never shift.
QString Rechts(const QString& s, int breedte)
{
    return s.size() >= breedte ? s.right(breedte) : s.rightJustified(breedte, QLatin1Char(' '));
}

QString Rechts(int n, int breedte)
{
    return Rechts(QString::number(n), breedte);
}

// A missing rating, or one outside 1 to 3000, becomes 0. The 072 count and the rating column both
// go through here, so they agree on who is rated.
int RapportRating(const RapportSpeler& s)
{
    return s.Rating && *s.Rating > 0 && *s.Rating <= 3000 ? *s.Rating : 0;
}

// From halves to one decimal: 7 gives "3.5", 6 gives "3.0".
QString Punten(int halve)
{
    return QStringLiteral("%1.%2").arg(halve / 2).arg(halve % 2 ? 5 : 0);
}

// Each case gives 8 characters: opponent in 4, blank, colour, blank, result. The caller pads this
// to the 10 columns of a round.
QString Blok(const RapportRonde& r)
{
    switch (r.soort) {
    case RapportUitslag::Partij:
        // Right-aligned in 4, only the number 0 contains three blanks and a 0, so the replacement
        // touches no real rank: 10 stays "  10", 0 becomes "0000".
        return Rechts(r.tegenstander, 4).replace(QStringLiteral("   0"), QStringLiteral("0000")) + QLatin1Char(' ')
               + QLatin1Char(r.wit ? 'w' : 'b') + QLatin1Char(' ')
               + QLatin1Char(r.score == 2 ? '1' : r.score == 1 ? '=' : '0');
    case RapportUitslag::ReglementairGewonnen:
        return QStringLiteral("0000 - +");
    case RapportUitslag::ReglementairVerloren:
        return QStringLiteral("0000 - -");
    case RapportUitslag::Niet:
        return QStringLiteral("0000 -  ");
    case RapportUitslag::Geen:
        break;
    }
    return QStringLiteral("     -  ");
}

// Builds "Berg van den,Jan"; empty parts drop out together with their separator.
QString Naamveld(const RapportSpeler& s)
{
    QString n = s.Naam.trimmed();
    if (!s.Voorvoegsel.trimmed().isEmpty())
        n += QLatin1Char(' ') + s.Voorvoegsel.trimmed();
    if (!s.Voornaam.trimmed().isEmpty())
        n += QLatin1Char(',') + s.Voornaam.trimmed();
    // Positions 15 to 47; 48 stays blank before the rating.
    return n.left(33).leftJustified(33, QLatin1Char(' '));
}

QString Titel(const RapportSpeler& s)
{
    // Indexed by Titel - 1, so the range check below must come before the lookup.
    static const char* letters = "gifc";
    if (s.Titel < 1 || s.Titel > 4)
        return QStringLiteral("  ");
    return QString(QLatin1Char(s.Geslacht == 2 ? 'w' : ' ')) + QLatin1Char(letters[s.Titel - 1]);
}

} // namespace

// Feeds both the points column and the computed rank, so the two rest on the same total.
int RapportHalvePunten(const RapportSpeler& s)
{
    int h = 0;
    for (const RapportRonde& r : s.ronden) {
        if (r.soort == RapportUitslag::Partij)
            h += r.score == 2 ? 2 : r.score == 1 ? 1 : 0;
        else if (r.soort == RapportUitslag::ReglementairGewonnen)
            h += 2;
    }
    return h;
}

QStringList SchrijfToernooirapport(const RapportKop& kop, const std::vector<RapportSpeler>& spelers)
{
    QStringList uit;
    const auto datum = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); };
    int gerate = 0;
    for (const RapportSpeler& s : spelers)
        gerate += RapportRating(s) > 0 ? 1 : 0;
    uit << QStringLiteral("012 ") + kop.toernooi + QStringLiteral(", ") + kop.vereniging;
    uit << QStringLiteral("022 ") + kop.plaats;
    uit << QStringLiteral("032 NED");
    uit << QStringLiteral("042 ") + datum(kop.eersteRonde);
    // Without a last date this record is left out, whereas 042 is written even when its date is
    // empty.
    if (kop.laatsteRonde.isValid())
        uit << QStringLiteral("052 ") + datum(kop.laatsteRonde);
    uit << QStringLiteral("062 ") + QString::number(spelers.size());
    uit << QStringLiteral("072 ") + QString::number(gerate);
    uit << QStringLiteral("102 ") + kop.inzender
               + (kop.email.isEmpty() ? QString() : QStringLiteral(" (") + kop.email + QLatin1Char(')'));
    uit << QStringLiteral("122 ") + kop.tempo;
    // A player record has 91 characters before its first round block, so the dates start in column
    // 92, above the blocks.
    QString r132 = QStringLiteral("132").leftJustified(91, QLatin1Char(' '));
    // A date takes 8 characters and 2 blanks; a round without one takes 10 blanks, which keeps
    // later dates above their own round.
    for (const QDate& d : kop.rondeDatums)
        r132 += d.isValid() ? d.toString(QStringLiteral("yy.MM.dd")) + QStringLiteral("  ") : QString(10, QLatin1Char(' '));
    uit << r132;

    // Totals are needed for all players before the first record, because a computed rank compares
    // against everyone.
    std::vector<int> punten;
    for (const RapportSpeler& s : spelers)
        punten.push_back(RapportHalvePunten(s));
    for (size_t i = 0; i < spelers.size(); ++i) {
        const RapportSpeler& s = spelers[i];
        // Without a given rank it is 1 plus the number of players with more points, so ties share
        // a rank: halves 6, 5, 5, 3 give 1, 2, 2, 4.
        int rang = 1;
        if (s.rang)
            rang = *s.rang;
        else
            for (const int p : punten)
                rang += p > punten[i] ? 1 : 0;
        // The opponent numbers in the round blocks refer to this place, so reordering spelers
        // means renumbering every tegenstander.
        QString r = QStringLiteral("001 ") + Rechts(int(i) + 1, 4) + QLatin1Char(' ');
        r += QLatin1Char(s.Geslacht == 1 ? 'm' : s.Geslacht == 2 ? 'v' : ' ');
        r += QLatin1Char(' ') + Titel(s) + QLatin1Char(' ');
        r += Naamveld(s) + QLatin1Char(' ');
        r += Rechts(RapportRating(s), 4) + QStringLiteral(" NED ");
        r += Rechts(s.Bondsnummer.trimmed().isEmpty() ? QStringLiteral("0") : s.Bondsnummer.trimmed(), 11) + QLatin1Char(' ');
        r += (s.Geboortedatum.isValid() ? s.Geboortedatum.toString(QStringLiteral("yyyy.MM.dd")) : QStringLiteral("    .  .  "))
             + QLatin1Char(' ');
        r += Rechts(Punten(punten[i]), 4) + QLatin1Char(' ');
        r += Rechts(rang, 4) + QStringLiteral("  ");
        // Blocks follow the order of s.ronden, which must match kop.rondeDatums for each to stand
        // under its date.
        for (const RapportRonde& ronde : s.ronden)
            r += Blok(ronde).leftJustified(10, QLatin1Char(' '));
        uit << r;
    }
    return uit;
}

} // namespace club::bondsbestand
