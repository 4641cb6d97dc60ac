// Result texts of the pairing lists.
#include "uitslagteksten.h"
#include "app/records/competitiecodes.h"
#include "tekst/listwords.h"

#include <cmath>

namespace club::pairing {

namespace {

bool Geheel(double x)
{
    // The tolerance lets a value that misses a whole number by a rounding error still count as
    // whole.
    return std::fabs(x - std::round(x)) < 1e-9;
}

QString Decimaal(double x)
{
    return QString::number(x, 'f', 1).rightJustified(3);
}

} // namespace

// The first match decides: a team game, then Swiss or Beunder, and whatever remains shows the
// Keizer points of the row. Both sides are in every text, so the loss is the win turned round.
UitslagTeksten BepaalBordPunten(const TGroepgegRij& g, TProgramma editie, const std::function<QString(tekst::Bericht)>& woord)
{
    const bool dammen = editie == TProgramma::Dammen;
    const bool team = IsTeamCompetitie(g);
    if (team) {
        // With 5 boards draughts gives "10 - 0", "5 - 5" and "0 - 10", two points a board;
        // otherwise "5.0 - 0.0", "2.5 - 2.5" and "0.0 - 5.0".
        const int b = g.AantalBordenPerpartij;
        if (dammen)
            return {QStringLiteral("%1 - 0").arg(2 * b), QStringLiteral("%1 - %1").arg(b), QStringLiteral("0 - %1").arg(2 * b)};
        return {Decimaal(b) + QStringLiteral(" - 0.0"), Decimaal(b / 2.0) + QStringLiteral(" - ") + Decimaal(b / 2.0),
                QStringLiteral("0.0 - ") + Decimaal(b)};
    }
    if (g.PuntenSysteem == PuntenSysteem::Zwitsers || g.PuntenSysteem == PuntenSysteem::Beunder) {
        if (dammen)
            return {QStringLiteral("2-0"), QStringLiteral("1-1"), QStringLiteral("0-2")};
        return {QStringLiteral("1-0"), woord(g.RemisePresentatie != 0 ? tekst::Woorden::HalfHalf : tekst::Woorden::Rem), QStringLiteral("0-1")};
    }
    const double w = g.PuntenWinstKeizer, d = g.PuntenRemiseKeizer, l = g.PuntenVerliesKeizer;
    auto paar = [](const QString& a, const QString& b) { return a.trimmed() + QLatin1Char('-') + b.trimmed(); };
    if (Geheel(w) && Geheel(d) && Geheel(l)) {
        const QString W = QString::number(qRound(w)), D = QString::number(qRound(d)), L = QString::number(qRound(l));
        return {paar(W, L), paar(D, D), paar(L, W)};
    }
    // The draw is not whole here, or the branch above would have returned, so a whole double means
    // it ends in a half: 0.5 gives "½" without a zero, 1.5 gives "1½".
    if (Geheel(w) && Geheel(l) && Geheel(2 * d)) {
        const QString W = QString::number(qRound(w)), L = QString::number(qRound(l));
        const int heel = int(std::floor(d));
        const QString D = heel == 0 ? QStringLiteral("½") : QString::number(heel) + QStringLiteral("½");
        return {paar(W, L), paar(D, D), paar(L, W)};
    }
    // Points 2.5, 1 and 0 end here, as "2.5-0.0", "1.0-1.0" and "0.0-2.5".
    return {paar(Decimaal(w), Decimaal(l)), paar(Decimaal(d), Decimaal(d)), paar(Decimaal(l), Decimaal(w))};
}

} // namespace club::pairing
