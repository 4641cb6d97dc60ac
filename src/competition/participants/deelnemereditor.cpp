// The participant editor's show and save.
#include "deelnemereditor.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/standings/tabellen/afgelint.h"
#include "competition/pairing/tabellen/indeling.h"
#include "members/tabellen/spelers.h"
#include "seasons/tabellen/afwreden.h"
#include "app/records/competitiecodes.h"

#include "competition/ronden.h"
#include "competition/standings/stand.h"
#include "platform/format.h"

#include <cmath>
#include <limits>

namespace club::participants {

namespace {

const TGroepgegRij& Comp(const DeelnemersOmgeving& om, int groep)
{
    return om.competities.Gegevens[groep];
}

QString EenDecimaal(double x, const FormatSettings& fs)
{
    return ToonDecimaal(x, EditorPuntenveld, fs);
}

// A whole number that fits a 16-bit field.
bool Geheel(const QString& tekst, int& uit)
{
    int x = 0;
    if (!TryStrToInt(tekst.trimmed(), x) || x < std::numeric_limits<qint16>::min() || x > std::numeric_limits<qint16>::max())
        return false;
    uit = x;
    return true;
}

int StartRonde(const DeelnemersOmgeving& om, int groep)
{
    Selectie s = om.kern.sel;
    s.HuidigeGroep = groep;
    BepaalStartenEindronde(Comp(om, groep), s);
    return s.StartRonde;
}

int TelRijen(db::Database& db, int jaar, int groep)
{
    return db.count(QStringLiteral("LedenGrp"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}});
}

int BondsRating(db::Database& db, int spelernummer, TProgramma editie)
{
    const auto s = ZoekPersoon(db, spelernummer);
    if (s && s->getInt(u"BondsRating") >= 1)
        return s->getInt(u"BondsRating");
    return StandaardRating(editie);
}

} // namespace

namespace {

template <auto M>
InvoerTekst& Vak(VeldInvoer<Deelnemer>& in)
{
    return in.Tekst(fieldOf<M>());
}
template <auto M>
const InvoerTekst& Vak(const VeldInvoer<Deelnemer>& in)
{
    return in.Tekst(fieldOf<M>());
}
// Fills a box as the editor does: the modified mark goes.
template <auto M>
void Vul(VeldInvoer<Deelnemer>& in, const QString& tekst)
{
    Vak<M>(in) = InvoerTekst{tekst, false};
}
// Fills a box with a proposal that the next save stores.
template <auto M>
void Stel(VeldInvoer<Deelnemer>& in, const QString& tekst)
{
    Vak<M>(in).zet(tekst);
}
// Fills a box, modified when `gewijzigd`.
template <auto M>
void Zet(VeldInvoer<Deelnemer>& in, const QString& tekst, bool gewijzigd)
{
    Vak<M>(in) = InvoerTekst{tekst, gewijzigd};
}

// The refusal of a save: the message, with the field's name or a number filled in.
class Weigering {
public:
    explicit Weigering(const DeelnemersOmgeving& om) : om_(om) {}
    bool Veld(int bericht, const Field<Deelnemer>& f)
    {
        return Meld(bericht, om_.kern.Bericht(editor::Hmnu, editor::Mnu, editor::Smnu, editor::Prog, f.name));
    }
    bool Meld(int bericht, const QString& invulling = {})
    {
        QString tekst = om_.kern.Bericht(editor::Hmnu, editor::Mnu, editor::Smnu, editor::Prog, bericht);
        tekst = tekst.contains(QLatin1String("%1")) ? tekst.arg(invulling) : tekst;
        om_.kern.ui.message(MessageKind::Warning, tekst);
        return false;
    }

private:
    const DeelnemersOmgeving& om_;
};

} // namespace

VeldInvoer<Deelnemer> LegeInvoer()
{
    VeldInvoer<Deelnemer> in;
    in.Vul(Deelnemer{});
    for (auto& [f, vak] : in.Teksten)
        vak = {};
    for (auto& [f, vink] : in.Vinkjes)
        vink = false;
    in.Keuze<&Deelnemer::StandaardAfwReden>() = -1;
    return in;
}

void LeegWaarden(VeldInvoer<Deelnemer>& in)
{
    for (auto& [f, vak] : in.Teksten)
        if (f != &fieldOf<&Deelnemer::LidVolgnummer>())
            vak = {};
}

std::vector<std::pair<int, QString>> EigenRedenen(db::Database& db, const TGroepgegRij& c, int jaar, int groep)
{
    std::vector<std::pair<int, QString>> uit;
    if (c.PuntenSysteem != PuntenSysteem::Zwitsers && c.PuntenSysteem != PuntenSysteem::Alkmaar)
        return uit;
    for (const AfwReden& r : AlleAfwRedenen(db, jaar, groep))
        if (r.RedenNr >= 1 && r.RedenNr <= LaatsteEigenReden)
            uit.emplace_back(EigenRedenCode(r.RedenNr), r.Omschrijving);
    return uit;
}

QString RedenTekst(int code, const QStringList& vasteTeksten, const std::vector<std::pair<int, QString>>& eigen)
{
    if (code < 1)
        return {};
    if (!IsEigenRedenCode(code))
        return code < vasteTeksten.size() ? vasteTeksten[code] : QString();
    for (const auto& [c, tekst] : eigen)
        if (c == code)
            return tekst;
    return {};
}

VeldInvoer<Deelnemer> Voorstel(const DeelnemersOmgeving& om, const Lid& lid, int groep)
{
    const TGroepgegRij& c = Comp(om, groep);
    VeldInvoer<Deelnemer> in = LegeInvoer();
    if (!MagDeelnemen(c, lid.TypeLid))
        return in;
    in.Vink<&Deelnemer::Speelt>() = true;
    Stel<&Deelnemer::LidVolgnummer>(in, QString::number(TelRijen(om.kern.db, om.kern.sel.HuidigJaar, groep) + 1));
    int v = 0;
    if (lid.Spelernummer != 0) {
        const int rating = BondsRating(om.kern.db, lid.Spelernummer, om.kern.editie);
        Stel<&Deelnemer::StartRating>(in, QString::number(rating));
        if (c.PuntenSysteem == PuntenSysteem::Alkmaar) {
            v = BepaalRatingWaarde(c, rating);
            Stel<&Deelnemer::BarrierePunten>(in, QString::number(AlkmaarBarrierePunten(c, v)));
            Stel<&Deelnemer::Subgroep>(in, AlkmaarSubgroep(c, v, QString()));
        }
    }
    Stel<&Deelnemer::RondeVanStartPunten>(in, QString::number(EersteRondeVoorNieuweDeelnemer(c)));
    const int gespeeld = c.LaatstIngevoerdeRonde - StartRonde(om, groep) + 1;
    QString punten;
    if (c.PuntenSysteem == PuntenSysteem::Zwitsers)
        punten = EenDecimaal(gespeeld * c.PuntenNietGespRonden, om.kern.formaat);
    else if (c.PuntenSysteem == PuntenSysteem::Alkmaar)
        punten = QString::number(gespeeld * (v + 4 * c.FactorNietGespRonden - 12));
    Stel<&Deelnemer::BeginPunten>(in, punten);
    return in;
}

void VulUitRij(const DeelnemersOmgeving& om, int groep, const Deelnemer& d, VeldInvoer<Deelnemer>& in)
{
    const TGroepgegRij& c = Comp(om, groep);
    const FormatSettings& fs = om.kern.formaat;
    in.Vink<&Deelnemer::Speelt>() = true;
    Vul<&Deelnemer::LidVolgnummer>(in, QString::number(d.LidVolgnummer));
    Vul<&Deelnemer::Subgroep>(in, c.AantalSubgroepen != 0 ? d.Subgroep.trimmed() : QString());
    switch (PuntenSysteem(c.PuntenSysteem)) {
    case PuntenSysteem::Keizer: Vul<&Deelnemer::StartWaarde>(in, QString::number(d.StartWaarde)); break;
    case PuntenSysteem::Beunder: Vul<&Deelnemer::BeginPuntenBeunder>(in, QString::number(d.BeginPuntenBeunder)); break;
    case PuntenSysteem::Alkmaar: break;
    default: Vul<&Deelnemer::BarrierePunten>(in, EenDecimaal(d.BarrierePunten, fs)); break;
    }
    Vul<&Deelnemer::StartRating>(in, QString::number(d.StartRating));
    Vul<&Deelnemer::StartRondeOneven>(in, QString::number(d.StartRondeOneven));
    Vul<&Deelnemer::StartAfzeggingen>(in, QString::number(d.StartAfzeggingen));
    Vul<&Deelnemer::RondeVanStartPunten>(in, QString::number(std::max(d.RondeVanStartPunten, 1)));
    Vul<&Deelnemer::BeginPunten>(in, EenDecimaal(d.BeginPunten, fs));
    Vul<&Deelnemer::BeginPuntenKeizer>(in, EenDecimaal(d.BeginPuntenKeizer, fs));
    Vul<&Deelnemer::AantalExtraBarrierepunten>(in, QString::number(d.AantalExtraBarrierepunten));
    if (c.PuntenSysteem == PuntenSysteem::Alkmaar) {
        // The start value, barrier points and sub-group follow from the start rating; a difference
        // from the stored values is stored with the next save.
        const int v = BepaalRatingWaarde(c, d.StartRating);
        Zet<&Deelnemer::StartWaarde>(in, QString::number(v), v != d.StartWaarde);
        const int barriere = AlkmaarBarrierePunten(c, v);
        Zet<&Deelnemer::BarrierePunten>(in, QString::number(barriere), barriere != d.RatingwaardeBarrierePunten);
        const QString letter = AlkmaarSubgroep(c, v, d.Subgroep.trimmed());
        Zet<&Deelnemer::Subgroep>(in, letter, letter != d.Subgroep.trimmed());
    }
}

bool AlkmaarHerbereken(const DeelnemersOmgeving& om, int groep, const Deelnemer* opgeslagen, VeldInvoer<Deelnemer>& in, bool ratingGetypt)
{
    const TGroepgegRij& c = Comp(om, groep);
    if (c.PuntenSysteem != PuntenSysteem::Alkmaar)
        return true;
    const QString ratingTekst = Vak<&Deelnemer::StartRating>(in).tekst.trimmed();
    if (ratingTekst.isEmpty())
        return true;
    int rating = 0;
    if (!Geheel(ratingTekst, rating))
        return false;
    const int v = BepaalRatingWaarde(c, rating);
    if (ratingGetypt) {
        const int barriere = AlkmaarBarrierePunten(c, v);
        const bool anders = !opgeslagen || barriere != opgeslagen->RatingwaardeBarrierePunten;
        Zet<&Deelnemer::BarrierePunten>(in, QString::number(barriere), anders || Vak<&Deelnemer::BarrierePunten>(in).gewijzigd);
        const QString huidig = opgeslagen ? opgeslagen->Subgroep.trimmed() : Vak<&Deelnemer::Subgroep>(in).tekst;
        const QString letter = AlkmaarSubgroep(c, v, huidig);
        if (letter != Vak<&Deelnemer::Subgroep>(in).tekst)
            Stel<&Deelnemer::Subgroep>(in, letter);
    }
    const QString rondeTekst = Vak<&Deelnemer::RondeVanStartPunten>(in).tekst.trimmed();
    if (rondeTekst.isEmpty())
        return true;
    int ronde = 0;
    if (!Geheel(rondeTekst, ronde))
        return false;
    const int punten = AlkmaarPuntenNietGespeeld(c, v, ronde);
    const bool anders = !opgeslagen || punten != opgeslagen->BeginPunten;
    Zet<&Deelnemer::BeginPunten>(in, QString::number(punten), anders || Vak<&Deelnemer::BeginPunten>(in).gewijzigd);
    return true;
}

Weergave ToonDeelnemer(const DeelnemersOmgeving& om, int lidnr, int groep)
{
    Weergave w;
    const auto lid = LeesLid(om.kern.db, lidnr);
    if (!lid)
        return w;
    w.lidBekend = true;
    w.lid = *lid;
    w.naam = VolleNaam(om.kern.db, *lid);
    w.toegelaten = MagDeelnemen(Comp(om, groep), lid->TypeLid);
    const auto d = LeesDeelnemer(om.kern.db, lidnr, groep);
    w.heeftRij = d.has_value();
    if (!d) {
        w.invoer = Voorstel(om, *lid, groep);
        return w;
    }
    // The bye mark is shown for a member who does not play too, so a save keeps it.
    w.invoer.Vink<&Deelnemer::MagNietOneven>() = d->MagNietOneven;
    if (d->Speelt) {
        VulUitRij(om, groep, *d, w.invoer);
        const int code = d->StandaardAfwReden;
        int& reden = w.invoer.Keuze<&Deelnemer::StandaardAfwReden>();
        if (code >= GeenAfwReden && code <= int(WedstrijdType::Vrijgesteld))
            reden = code;
        else
            for (const auto& [c, tekst] : EigenRedenen(om.kern.db, Comp(om, groep), om.kern.sel.HuidigJaar, groep))
                if (c == code)
                    reden = code;
    }
    return w;
}

OpslagUitkomst SlaDeelnemerOp(const DeelnemersOmgeving& om, int lidnr, int groep, VeldInvoer<Deelnemer>& in)
{
    OpslagUitkomst uit;
    TGroepgegRij& c = om.competities.Gegevens[groep];
    const FormatSettings& fs = om.kern.formaat;
    const bool alkmaar = c.PuntenSysteem == PuntenSysteem::Alkmaar;
    const bool speelt = in.Vink(fieldOf<&Deelnemer::Speelt>());
    const int reden = in.Keuze(fieldOf<&Deelnemer::StandaardAfwReden>());
    Weigering weiger(om);
    const auto& nummerVeld = fieldOf<&Deelnemer::LidVolgnummer>();
    const auto& subgroepVeld = fieldOf<&Deelnemer::Subgroep>();
    const auto& barriereVeld = fieldOf<&Deelnemer::BarrierePunten>();
    const auto& ratingVeld = fieldOf<&Deelnemer::StartRating>();
    const auto& startwaardeVeld = fieldOf<&Deelnemer::StartWaarde>();
    const auto& eigenWaardeVeld = fieldOf<&Deelnemer::BeginPuntenBeunder>();
    const auto& nietGespeeldVeld = fieldOf<&Deelnemer::BeginPunten>();
    const auto& startpuntenVeld = fieldOf<&Deelnemer::BeginPuntenKeizer>();
    const auto& extraVeld = fieldOf<&Deelnemer::AantalExtraBarrierepunten>();
    const auto& vanafVeld = fieldOf<&Deelnemer::RondeVanStartPunten>();
    const auto& afzeggingenVeld = fieldOf<&Deelnemer::StartAfzeggingen>();
    const auto& onevenVeld = fieldOf<&Deelnemer::StartRondeOneven>();

    // Every box is checked before anything is written.
    if (c.AantalSubgroepen >= 2 && speelt && in.Tekst(subgroepVeld).tekst.trimmed().isEmpty()) {
        weiger.Meld(editor::SubgroepNodig);
        return uit;
    }
    const auto opgeslagen = LeesDeelnemer(om.kern.db, lidnr, groep);
    if (!opgeslagen && !speelt) {
        // A member who does not play and has no row keeps having none.
        uit.opgeslagen = true;
        return uit;
    }
    // A new row takes the boxes it starts with as they are; an existing one what was changed.
    const bool nieuw = !opgeslagen;
    auto telt = [&](const Field<Deelnemer>& f) {
        const InvoerTekst& t = in.Tekst(f);
        return t.gewijzigd || (nieuw && !t.tekst.trimmed().isEmpty());
    };
    // A box is read by its field's rule (a whole number within the field's range, a number with one
    // decimal in the program's separators; an empty number box is no number) into `w`, the values
    // the boxes hold; a refusal is told with the field's message.
    Deelnemer w;
    const auto bericht = [&om](const Berichtenblok& b, int nr) { return om.kern.Bericht(b.hmnu, b.mnu, b.smnu, b.prog, nr); };
    auto lees = [&](const Field<Deelnemer>& f) {
        const QString& tekst = in.Tekst(f).tekst;
        const Vakoordeel o = f.kind == FieldKind::Number && tekst.trimmed().isEmpty() ? Vakoordeel::Onleesbaar
                                                                                       : LeesVak(f, tekst, w, fs, QDate());
        if (o == Vakoordeel::Genomen)
            return true;
        om.kern.ui.message(MessageKind::Warning, VeldBericht(f, tekst, o, bericht));
        return false;
    };

    std::optional<int> rating;
    if (telt(nummerVeld) && !lees(nummerVeld))
        return uit;
    if (telt(subgroepVeld) && !lees(subgroepVeld))
        return uit;
    if (telt(barriereVeld)) {
        // In an Alkmaar competition the barrier box holds the rating value's barrier points, a whole
        // number; refused with the message of the whole numbers.
        if (alkmaar && !Geheel(in.Tekst(barriereVeld).tekst, w.RatingwaardeBarrierePunten))
            return weiger.Veld(editor::GeenGeheelGetal, barriereVeld), uit;
        if (!alkmaar && !lees(barriereVeld))
            return uit;
    }
    if (telt(ratingVeld)) {
        // An empty start rating is the edition's default.
        if (in.Tekst(ratingVeld).tekst.trimmed().isEmpty())
            rating = StandaardRating(om.kern.editie);
        else if (lees(ratingVeld))
            rating = w.StartRating;
        else
            return uit;
    }
    if (telt(startwaardeVeld) && !alkmaar && !lees(startwaardeVeld))
        return uit;
    if (telt(eigenWaardeVeld) && !lees(eigenWaardeVeld))
        return uit;
    if (telt(nietGespeeldVeld) && !lees(nietGespeeldVeld))
        return uit;
    if (telt(startpuntenVeld) && !lees(startpuntenVeld))
        return uit;
    if (telt(extraVeld) && !lees(extraVeld))
        return uit;
    if (w.AantalExtraBarrierepunten < 0)
        return weiger.Veld(editor::GeenGeheelGetal, extraVeld), uit;
    if (telt(vanafVeld)) {
        if (!lees(vanafVeld))
            return uit;
        if (w.RondeVanStartPunten < 1)
            return weiger.Veld(editor::MinstensEen, vanafVeld), uit;
        // The first round cannot lie after a round in which the member already has a result.
        const std::optional<int> eerste = EersteUitslagRonde(om.kern.db, lidnr, groep, c.LaatstIngevoerdeRonde);
        if (eerste && w.RondeVanStartPunten > *eerste)
            return weiger.Meld(editor::VanafRondeNaUitslag, QString::number(*eerste)), uit;
    }
    if (telt(afzeggingenVeld) && !lees(afzeggingenVeld))
        return uit;
    if (telt(onevenVeld)) {
        if (!lees(onevenVeld))
            return uit;
        if (w.StartRondeOneven < 0 || w.StartRondeOneven > c.LaatstIngevoerdeRonde) {
            weiger.Meld(editor::StartrondeOneven, QString::number(c.LaatstIngevoerdeRonde));
            in.Tekst(onevenVeld) = InvoerTekst{QString::number(opgeslagen ? opgeslagen->StartRondeOneven : 0), false};
            return uit;
        }
    }

    // Then the row, and the announced absences of a changed standing reason, in one go.
    bool gewijzigd = false;
    db::Transaction t(om.kern.db);
    Deelnemer d;
    if (opgeslagen) {
        d = *opgeslagen;
    } else {
        d.LidNummer = lidnr;
        d.Groep = groep;
        d.RondeVanStartPunten = EersteRondeVoorNieuweDeelnemer(c);
        gewijzigd = true;
    }
    d.Jaar = om.kern.sel.HuidigJaar;
    if (speelt != d.Speelt) {
        gewijzigd = true;
        if (!speelt && !HeeftUitslagen(om.kern.db, lidnr, groep)) {
            // A member without results who stops loses his row; nothing further is stored for him.
            om.kern.db.deleteRows(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), lidnr}, {QStringLiteral("Groep"), groep}});
            standings::VerwijderStand(om.kern.db, lidnr, groep);
            t.commit();
            c.Sorteren = true;
            uit.opgeslagen = uit.gegevensGewijzigd = uit.rijVerwijderd = true;
            return uit;
        }
        d.Speelt = speelt;
    }
    auto zet = [&](auto& veld, auto waarde) {
        if (veld != waarde) {
            veld = waarde;
            gewijzigd = true;
        }
    };
    if (telt(nummerVeld))
        zet(d.LidVolgnummer, w.LidVolgnummer);
    if (telt(subgroepVeld))
        zet(d.Subgroep, w.Subgroep);
    if (telt(barriereVeld)) {
        if (alkmaar)
            zet(d.RatingwaardeBarrierePunten, w.RatingwaardeBarrierePunten);
        else
            zet(d.BarrierePunten, w.BarrierePunten);
    }
    if (rating) {
        if (d.StartRating != *rating && alkmaar)
            uit.startwaardenGewijzigd = true;
        zet(d.StartRating, *rating);
    }
    if (alkmaar && d.StartWaarde != BepaalRatingWaarde(c, d.StartRating)) {
        // An Alkmaar start value is the rating value of the start rating.
        zet(d.StartWaarde, BepaalRatingWaarde(c, d.StartRating));
        uit.startwaardenGewijzigd = true;
    }
    if (telt(startwaardeVeld) && !alkmaar && d.StartWaarde != w.StartWaarde) {
        zet(d.StartWaarde, w.StartWaarde);
        uit.startwaardenGewijzigd = true;
    }
    if (telt(eigenWaardeVeld))
        zet(d.BeginPuntenBeunder, w.BeginPuntenBeunder);
    if (telt(nietGespeeldVeld))
        zet(d.BeginPunten, w.BeginPunten);
    if (telt(startpuntenVeld))
        zet(d.BeginPuntenKeizer, w.BeginPuntenKeizer);
    if (telt(extraVeld))
        zet(d.AantalExtraBarrierepunten, w.AantalExtraBarrierepunten);
    zet(d.MagNietOneven, in.Vink(fieldOf<&Deelnemer::MagNietOneven>()));
    if (telt(vanafVeld))
        zet(d.RondeVanStartPunten, w.RondeVanStartPunten);
    if (telt(afzeggingenVeld))
        zet(d.StartAfzeggingen, w.StartAfzeggingen);
    if (telt(onevenVeld))
        zet(d.StartRondeOneven, w.StartRondeOneven);
    if (reden >= 0 && reden != d.StandaardAfwReden) {
        d.StandaardAfwReden = reden;
        gewijzigd = true;
        // The standing reason also stands for every round still to be played.
        if (c.MaxAantalRonden > 0 && c.LaatstIngevoerdeRonde < c.MaxAantalRonden) {
            for (int ronde = c.LaatstIngevoerdeRonde + 1; ronde <= c.MaxAantalRonden; ++ronde)
                ZetAfwRonde(om.kern.db, om.kern.sel.HuidigJaar, groep, ronde, lidnr, reden);
        }
    }
    if (gewijzigd)
        SchrijfDeelnemer(om.kern.db, d);
    t.commit();
    for (auto& [f, vak] : in.Teksten)
        vak.gewijzigd = false;
    if (gewijzigd) {
        c.Sorteren = true;
        uit.gegevensGewijzigd = true;
    }
    uit.opgeslagen = true;
    return uit;
}

} // namespace club::participants
