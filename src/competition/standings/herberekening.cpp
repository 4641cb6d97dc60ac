// The standings operations the program's dialogs start.
#include "herberekening.h"

#include "competitiewaarden.h"
#include "stand.h"
#include "standdb.h"

#include "app/state/programma.h"
#include "platform/db/foutmelding.h"

namespace club {

namespace {

QChar eersteLetter(const QString& woord, char standaard)
{
    return woord.isEmpty() ? QLatin1Char(standaard) : woord.at(0);
}

} // namespace

bool SorteerCompetitieKern(Programma& p, int Groep, const std::function<void(int, int)>& voortgang)
{
    standings::SorteerOpdracht o;
    o.Groep = Groep;
    o.HuidigeRonde = p.sel.HuidigeRonde;
    o.AantalGroepen = p.Jaargegevens.AantalGroepen;
    o.TeamSpelersSorteren = p.TeamSpelersSorteren;
    o.Dammen = p.SoortApplicatie == TProgramma::Dammen;
    o.DecimaalTeken = p.Formaatinstellingen.DecimalSeparator;
    // The colour history uses the language's own letters for white and black.
    o.WitLetter = eersteLetter(p.Woord(82), 'W');
    o.ZwartLetter = eersteLetter(p.Woord(83), 'Z');
    const TJaargeg& j = p.Jaargegevens;
    o.rating.RatingFactor = j.RatingFactor;
    o.rating.SoortRatingFactorIntern = j.SoortRatingFactorIntern;
    o.rating.RatingBepaling = j.RatingBepaling;
    o.rating.RatingExtern = j.RatingExtern;
    o.rating.RatingFactorExtern = j.RatingFactorExtern;
    o.rating.SoortRatingFactorExtern = j.SoortRatingFactorExtern;
    o.rating.RatingWinstBijExtern = j.RatingWinstBijExtern;
    o.rating.RatingWinstBijOneven = j.RatingWinstBijOneven;
    o.rating.RatingTotaal = j.RatingTotaal;
    try {
        const int ronde = standings::SorteerGroep(p.db, p.sel, p.Competitiegegevens, o, voortgang);
        if (ronde >= 0)
            p.sel.HuidigeRonde = ronde;
        return true;
    } catch (const db::DbError& e) {
        FoutMelding{p.ui, p.Bericht(3, 1, 12, 0, 4).arg(Groep)}.Meld(e);
    } catch (const std::exception& e) {
        p.ui.message(MessageKind::Error, p.Bericht(3, 1, 12, 0, 4).arg(Groep).arg(QString::fromLocal8Bit(e.what())));
    }
    return false;
}

void HerberekenTotRonde(Programma& p, int ronde)
{
    p.sel.HuidigeRonde = ronde;
    p.Competitiegegevens.Gegevens[p.sel.HuidigeGroep].Sorteren = true;
    SorteerCompetitieKern(p, p.sel.HuidigeGroep);
    p.sel.HuidigeRonde = ronde;
}

namespace {

FoutMelding Melding(Programma& p, int groep)
{
    return FoutMelding{p.ui, p.Bericht(3, 1, 12, 0, 5).arg(groep)};
}

} // namespace

bool TestHoogsteWaardeKern(Programma& p, int Groep, const std::function<Answer(int)>& vraag)
{
    if (!decltype(p.Competitiegegevens.Gegevens)::inRange(Groep))
        return false;
    const TGroepgegRij& g = p.Competitiegegevens.Gegevens[Groep];
    if (g.PuntenSysteem != PuntenSysteem::Keizer)
        return false;
    bool gedaan = false;
    Melding(p, Groep).Voer([&] {
        const int aantal = standings::AantalSpelendeLeden(p.db, p.sel, Groep);
        if (g.WaardeVerschil == 0)
            p.ui.message(MessageKind::Warning, p.Bericht(0, 0, 0, 0, 17) + QLatin1Char(' ') + QString::number(Groep));
        if (!standings::HoogsteWaardeTeLaag(g, aantal))
            return;
        const int huidige = p.sel.HuidigeGroep;
        p.sel.HuidigeGroep = Groep;
        const Answer antwoord = vraag(aantal);
        p.sel.HuidigeGroep = huidige;
        if (antwoord != Answer::Yes)
            return;
        standings::BepaalStartWaarden(p.db, p.sel, p.Competitiegegevens, p.Jaargegevens.AantalGroepen, Groep,
                                      standings::OpStartwaarde);
        gedaan = true;
    });
    return gedaan;
}

bool ZetHoogsteWaarde(Programma& p, int groep, int waarde)
{
    TCompetitiegeg nieuw = p.Competitiegegevens;
    nieuw.Gegevens[groep].HoogsteWaarde = waarde;
    if (!Melding(p, groep).Voer([&] { nieuw.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, groep); }))
        return false;
    p.Competitiegegevens = std::move(nieuw);
    return true;
}

bool MaakStartWaarden(Programma& p, int groep, int code)
{
    const BusyCursor bezig(p.ui);
    return Melding(p, groep).Voer([&] {
        standings::BepaalStartWaarden(p.db, p.sel, p.Competitiegegevens, p.Jaargegevens.AantalGroepen, groep, std::max(code, 0));
    });
}

bool MaakBarrierePunten(Programma& p, int groep, int code)
{
    standings::BarriereUitkomst uit;
    {
        const BusyCursor bezig(p.ui);
        if (!Melding(p, groep).Voer([&] {
                uit = standings::BepaalBarrierePunten(p.db, p.sel, p.Competitiegegevens.Gegevens[groep], groep, std::max(code, 0), true,
                                                      p.sel.HuidigeRonde);
            }))
            return false;
    }
    if (uit.onbruikbareSubgroep)
        p.ui.message(MessageKind::Warning, p.Bericht(0, 0, 0, 0, 15));
    TCompetitiegeg nieuw = p.Competitiegegevens;
    nieuw.Gegevens[groep].Sorteren = true;
    if (!Melding(p, groep).Voer([&] { nieuw.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, groep); }))
        return false;
    p.Competitiegegevens = std::move(nieuw);
    return true;
}

bool MaakSubgroepen(Programma& p, int groep, int code)
{
    const BusyCursor bezig(p.ui);
    TCompetitiegeg comp = p.Competitiegegevens;
    const int n = p.Jaargegevens.AantalGroepen;
    if (!Melding(p, groep).Voer([&] {
            db::Transaction t(p.db);
            comp.Gegevens[groep].SubgroepenOp = std::max(code, 0);
            comp.Write(p.db, p.sel, n, groep);
            standings::BepaalSubgroepen(p.db, p.sel, comp, n, groep, std::max(code, 0));
            comp.Gegevens[groep].Sorteren = true;
            comp.Write(p.db, p.sel, n, groep);
            t.commit();
        }))
        return false;
    p.Competitiegegevens = std::move(comp);
    return true;
}

bool MaakVolgnummers(Programma& p, int groep, int code, quint32 zaad, bool& herberekenen)
{
    const BusyCursor bezig(p.ui);
    herberekenen = false;
    return Melding(p, groep).Voer([&] {
        herberekenen = standings::KenVolgnummersToe(p.db, p.sel, p.Competitiegegevens, p.Jaargegevens.AantalGroepen, groep,
                                                    code < 0 ? standings::Willekeurig : code, zaad);
    });
}

} // namespace club
