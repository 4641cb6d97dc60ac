// The standings operations the program's dialogs start.
#include "herberekening.h"

#include "competitiewaarden.h"
#include "engine/stand.h"
#include "standdb.h"
#include "tabellen/afgelint.h"
#include "competition/standings/tabellen/afgelintrijen.h"

#include "platform/db/foutmelding.h"
#include "tekst/appcore.h"
#include "tekst/standings.h"

namespace club {

namespace {

// What a recalculation of competition `groep` reads besides the rows.
standings::SorteerOpdracht Opdracht(const Omgeving& kern, const TJaargeg& j, int groep, Rangschikking wie)
{
    // Opdracht fills the settings that do not come from the competition's rows.
    // SorteerCompetitieKern and StandNaRonde both use it, so a stored recalculation and one in
    // memory work from the same rating rules.
    standings::SorteerOpdracht opdracht;
    opdracht.Groep = groep;
    opdracht.AantalGroepen = j.AantalGroepen;
    opdracht.TeamSpelersSorteren = wie == Rangschikking::TeamSpelers;
    opdracht.Dammen = kern.Dammen();
    opdracht.rating.RatingFactor = j.RatingFactor;
    opdracht.rating.SoortRatingFactorIntern = j.SoortRatingFactorIntern;
    opdracht.rating.RatingBepaling = j.RatingBepaling;
    opdracht.rating.RatingExtern = j.RatingExtern;
    opdracht.rating.RatingFactorExtern = j.RatingFactorExtern;
    opdracht.rating.SoortRatingFactorExtern = j.SoortRatingFactorExtern;
    opdracht.rating.RatingWinstBijExtern = j.RatingWinstBijExtern;
    opdracht.rating.RatingWinstBijOneven = j.RatingWinstBijOneven;
    opdracht.rating.RatingTotaal = j.RatingTotaal;
    return opdracht;
}

} // namespace

bool SorteerCompetitieKern(StandOmgeving& o, int Groep, const std::function<void(int, int)>& voortgang)
{
    const standings::SorteerOpdracht opdracht = Opdracht(o.kern, o.jaar, Groep, o.rangschikking);
    // Database errors are reported through FoutMelding, other standard exceptions with their
    // what() text. Both end in false, and because SorteerGroep replaces o.competities only after
    // its commit, the competition then keeps its mark.
    try {
        const int ronde = standings::SorteerGroep(o.kern.db, o.kern.sel, o.competities, opdracht, voortgang);
        // A result of -1 means that the competition was out of range or not marked: the selected
        // round stays as it was and the call still counts as success. Round 0, the standings
        // before the first round, is a real result and is taken over.
        if (ronde >= 0)
            o.kern.sel.HuidigeRonde = ronde;
        return true;
    } catch (const db::DbError& e) {
        FoutMelding{o.kern.ui, o.kern.Bericht(tekst::SorterenIntern::NietHerberekend).arg(Groep)}.Meld(e);
    } catch (const std::exception& e) {
        o.kern.ui.message(MessageKind::Error, o.kern.Bericht(tekst::SorterenIntern::NietHerberekend).arg(Groep).arg(QString::fromLocal8Bit(e.what())));
    }
    return false;
}

void HerberekenLaatsteRonde(StandOmgeving& o)
{
    // SorteerGroep returns at once for an unmarked competition, so without this mark nothing would
    // be recalculated.
    o.Competitie().Sorteren = true;
    SorteerCompetitieKern(o, o.kern.sel.HuidigeGroep);
    // Set whatever the outcome: the recalculation's result is not looked at here, and a failure
    // has already been told to the user.
    o.kern.sel.HuidigeRonde = o.Competitie().LaatstIngevoerdeRonde;
}

std::shared_ptr<const standings::RondeStand> StandNaRonde(const Omgeving& kern, const TJaargeg& jaar, const TCompetitiegeg& competities,
                                                          int groep, Rangschikking wie, std::shared_ptr<const standings::RondeStand> bekend)
{
    // Number 0 and below are refused separately from the array's own range test, so the index
    // below can be used without further checks.
    if (groep < 1 || !decltype(competities.Gegevens)::inRange(groep))
        return nullptr;
    const TGroepgegRij& c = competities.Gegevens[groep];
    const int ronde = kern.sel.HuidigeRonde;
    // With 7 as the last entered round, a selection at 7 or 8 gives nullptr and the list uses the
    // stored rows; a selection at 5 goes on to the calculation.
    if (ronde >= c.LaatstIngevoerdeRonde)
        return nullptr;
    const bool teamSpelers = wie == Rangschikking::TeamSpelers;
    // Competition, season, round and kind of player must all match before the earlier standings
    // are reused. Results changed within the same round are not noticed by this test, so a caller
    // that changed them must pass nullptr.
    if (bekend && bekend->Groep() == groep && bekend->Jaar() == kern.sel.HuidigJaar && bekend->Ronde() == ronde
        && bekend->TeamSpelers() == teamSpelers)
        return bekend;
    // LaadStandInvoer only reads and the Sorteren mark is not consulted, so an unmarked
    // competition is worked out as well.
    const standings::StandInvoer in = standings::LaadStandInvoer(kern.db, kern.sel, c, Opdracht(kern, jaar, groep, wie), ronde);
    standings::StandUitvoer uit = standings::BerekenStand(in);
    // Every real as the tables would keep it.
    for (standings::AfgelintRij& r : uit.rijen)
        standings::AlsBewaard(r);
    // The engine's points carry full precision; rounding them as the table does keeps an earlier
    // round comparable with standings read back from the database.
    for (standings::UitslagUpdate& u : uit.uitslagen) {
        u.Punten = db::storedReal(u.Punten);
        u.VoorlopigePunten = db::storedReal(u.VoorlopigePunten);
        u.BordPunten = db::storedReal(u.BordPunten);
    }
    return std::make_shared<const standings::RondeStand>(in, uit);
}

namespace {

FoutMelding Melding(StandOmgeving& o, int groep)
{
    // The callers pass their work to Voer and take false as failed, so each of them reports a
    // database error with the same text and competition number.
    return FoutMelding{o.kern.ui, o.kern.Bericht(tekst::SorterenIntern::NietOpgeslagen).arg(groep)};
}

// The check of Keizer competition Groep with `aantal` playing members: a competition without a step
// between the values is warned of; true when the highest value leaves no room for them all.
bool HoogsteWaardeMoetOmhoog(const Omgeving& kern, const TGroepgegRij& g, int Groep, int aantal)
{
    // The warning does not end the check: the room for the playing members is still tested and
    // decides the result.
    if (g.WaardeVerschil == 0)
        kern.ui.message(MessageKind::Warning, kern.Bericht(tekst::Hoofdvenster::HoogsteWaardeTeLaag) + QLatin1Char(' ') + QString::number(Groep));
    return standings::HoogsteWaardeTeLaag(g, aantal);
}

} // namespace

bool TestHoogsteWaardeKern(StandOmgeving& o, int Groep, const std::function<Answer(int)>& vraag)
{
    // An unknown competition or one without Keizer points gives false without a question or a
    // message.
    if (!decltype(o.competities.Gegevens)::inRange(Groep))
        return false;
    const TGroepgegRij& g = o.competities.Gegevens[Groep];
    if (g.PuntenSysteem != PuntenSysteem::Keizer)
        return false;
    bool gedaan = false;
    // The early returns leave only the lambda. As gedaan is set on its last line, no need, another
    // answer than Yes and a failure halfway all end in false.
    Melding(o, Groep).Voer([&] {
        const int aantal = standings::AantalSpelendeLeden(o.kern.db, o.kern.sel, Groep);
        if (!HoogsteWaardeMoetOmhoog(o.kern, g, Groep, aantal))
            return;
        const Answer antwoord = vraag(aantal);
        if (antwoord != Answer::Yes)
            return;
        standings::BepaalStartWaarden(o.kern.db, o.kern.sel, o.competities, o.jaar.AantalGroepen, Groep,
                                      standings::OpStartwaarde);
        gedaan = true;
    });
    return gedaan;
}

std::optional<int> VraagHoogsteWaardeVooraf(const Omgeving& kern, const TGroepgegRij& g, int Groep, int aantalSpelers,
                                            const std::function<std::optional<int>(int)>& vraag)
{
    // The points system is tested first, so a competition without Keizer points never gets the
    // warning that HoogsteWaardeMoetOmhoog can show.
    if (g.PuntenSysteem != PuntenSysteem::Keizer || !HoogsteWaardeMoetOmhoog(kern, g, Groep, aantalSpelers))
        return std::nullopt;
    return vraag(aantalSpelers);
}

bool ZetHoogsteWaarde(StandOmgeving& o, int groep, int waarde)
{
    // The change is made in a copy that replaces the context's settings only after the write
    // succeeded; a refused write leaves memory equal to the table. The index groep is used
    // unchecked and must be valid.
    TCompetitiegeg nieuw = o.competities;
    nieuw.Gegevens[groep].HoogsteWaarde = waarde;
    if (!Melding(o, groep).Voer([&] { nieuw.Write(o.kern.db, o.kern.sel, o.jaar.AantalGroepen, groep); }))
        return false;
    o.competities = std::move(nieuw);
    return true;
}

Invoerregels HoogsteWaardeRegels(const StandOmgeving& o)
{
    // The lambda outlives this call, so it captures a pointer to the texts and the language number
    // instead of the context. The texts must live as long as the rules; a later change of language
    // does not reach them.
    const TekstTabel* teksten = &o.kern.teksten;
    const int taal = o.kern.sel.HuidigeTaal;
    return Invoerregels{o.kern.formaat, o.kern.vandaag,
                        [teksten, taal](tekst::Bericht) { return teksten->LeesMessageBoxTekst(taal, tekst::HoogsteWaardeToekennen::GeenGetal); },
                        &o.kern.ui};
}

std::optional<int> GeldigeHoogsteWaarde(const StandOmgeving& o, int groep, int aantalSpelers, const VeldInvoer<TGroepgegRij>& in)
{
    const Field<TGroepgegRij>& veld = fieldOf<&TGroepgegRij::HoogsteWaarde>();
    // Tested before NeemOver, which would otherwise judge the empty text by the rules and could
    // give a message.
    if (in.Tekst(veld).tekst.trimmed().isEmpty())
        return std::nullopt;
    // The typed value is read into a copy, so refused input never touches the context's settings.
    TGroepgegRij nieuw = o.competities.Gegevens[groep];
    if (NeemOver(in, nieuw, HoogsteWaardeRegels(o), true))
        return std::nullopt;
    // The value must leave every playing member a value above 0, or the check fails again.
    const int minimum = std::max(aantalSpelers, standings::MinimaleHoogsteWaarde(nieuw, aantalSpelers));
    // The larger of the two bounds counts: with 20 players and a computed minimum of 39, the value
    // 38 is refused with 39 in the message, and 39 is accepted.
    if (nieuw.HoogsteWaarde < minimum) {
        o.kern.ui.message(MessageKind::Information, o.kern.Bericht(tekst::HoogsteWaardeToekennen::TeLaag) + QLatin1Char(' ') + QString::number(minimum));
        return std::nullopt;
    }
    return nieuw.HoogsteWaarde;
}

bool MaakStartWaarden(StandOmgeving& o, int groep, int code)
{
    const BusyCursor bezig(o.kern.ui);
    return Melding(o, groep).Voer([&] {
        // A negative code becomes 0, the first order; other codes pass unchanged.
        standings::BepaalStartWaarden(o.kern.db, o.kern.sel, o.competities, o.jaar.AantalGroepen, groep, std::max(code, 0));
    });
}

bool MaakBarrierePunten(StandOmgeving& o, int groep, int code)
{
    // Declared outside the block because the lambda fills it and the warning below still needs it.
    standings::BarriereUitkomst uit;
    {
        // The barrier points and the recalculation they owe in one transaction.
        const BusyCursor bezig(o.kern.ui);
        if (!Melding(o, groep).Voer([&] {
                // Made before the transaction, so it is also destroyed after it. Markeer comes
                // before the commit to fall within the transaction; Opgeslagen follows the commit,
                // so a commit that throws skips it.
                TeSorteren sorteren(o.kern.db, o.kern.sel, o.competities, o.jaar.AantalGroepen);
                db::Transaction t(o.kern.db);
                uit = standings::BepaalBarrierePunten(o.kern.db, o.kern.sel, o.competities.Gegevens[groep], groep, std::max(code, 0), true,
                                                      o.kern.sel.HuidigeRonde);
                sorteren.Markeer(groep);
                t.commit();
                sorteren.Opgeslagen();
            }))
            return false;
    }
    // Shown after the block, when the busy cursor is gone. The points are already committed, so
    // the result stays true.
    if (uit.onbruikbareSubgroep)
        o.kern.ui.message(MessageKind::Warning, o.kern.Bericht(tekst::Hoofdvenster::SubgroepBuitenBereik));
    return true;
}

bool MaakSubgroepen(StandOmgeving& o, int groep, int code)
{
    const BusyCursor bezig(o.kern.ui);
    // All steps work on this copy; o.competities takes it over only after the commit.
    TCompetitiegeg comp = o.competities;
    const int n = o.jaar.AantalGroepen;
    if (!Melding(o, groep).Voer([&] {
            db::Transaction t(o.kern.db);
            comp.Gegevens[groep].SubgroepenOp = std::max(code, 0);
            // The chosen order is stored before the sub-groups are made, and the mark for
            // recalculation is written after them. One transaction covers both writes, so a
            // failure in between undoes the first as well.
            comp.Write(o.kern.db, o.kern.sel, n, groep);
            standings::BepaalSubgroepen(o.kern.db, o.kern.sel, comp, n, groep, std::max(code, 0));
            comp.Gegevens[groep].Sorteren = true;
            comp.Write(o.kern.db, o.kern.sel, n, groep);
            t.commit();
        }))
        return false;
    o.competities = std::move(comp);
    return true;
}

bool MaakVolgnummers(StandOmgeving& o, int groep, int code, quint32 zaad, bool& herberekenen)
{
    const BusyCursor bezig(o.kern.ui);
    // Cleared first, so that a failure does not leave the caller with an old true.
    herberekenen = false;
    return Melding(o, groep).Voer([&] {
        // A code below 0 means Willekeurig here, while the other commands turn it into 0.
        herberekenen = standings::KenVolgnummersToe(o.kern.db, o.kern.sel, o.competities, o.jaar.AantalGroepen, groep,
                                                    code < 0 ? standings::Willekeurig : code, zaad);
    });
}

} // namespace club
