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
#include "competition/standings/competitiewaarden.h"
#include "tekst/participants.h"

#include <cmath>
#include <limits>

namespace club::participants {

namespace {

namespace editortekst = tekst::DeelnemerWijzigen;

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

QString VeldNaam(const DeelnemersOmgeving& om, const Field<Deelnemer>& f)
{
    return f.name ? om.kern.Bericht(*f.name) : QString();
}

std::vector<std::pair<int, QString>> EigenRedenen(const DeelnemersOmgeving& om, int groep)
{
    return EigenRedenen(om.kern.db, Comp(om, groep), om.kern.sel.HuidigJaar, groep);
}

std::optional<Deelnemer> OpgeslagenRij(const DeelnemersOmgeving& om, int lid, int groep)
{
    return LeesDeelnemer(om.kern.db, lid, groep);
}

void BarrierePuntenNaWijziging(const DeelnemersOmgeving& om, int groep)
{
    const TGroepgegRij& c = Comp(om, groep);
    if (c.PuntenSysteem == PuntenSysteem::Alkmaar)
        standings::BepaalBarrierePunten(om.kern.db, om.kern.sel, c, groep, c.BarriereOp, true, c.LaatstIngevoerdeRonde);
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
    // The values a new participant starts without show as a stored row without them does, and are stored
    // so: 0 (with its decimal where the box has one) and no standing reason. One value for none.
    const QString nul = QStringLiteral("0"), nulPunten = EenDecimaal(0, om.kern.formaat);
    switch (PuntenSysteem(c.PuntenSysteem)) {
    case PuntenSysteem::Keizer: Vul<&Deelnemer::StartWaarde>(in, nul); break;
    case PuntenSysteem::Beunder: Vul<&Deelnemer::BeginPuntenBeunder>(in, nul); break;
    case PuntenSysteem::Alkmaar: Vul<&Deelnemer::RatingwaardeBarrierePunten>(in, nul); break;
    default: Vul<&Deelnemer::BarrierePunten>(in, nulPunten); break;
    }
    Vul<&Deelnemer::StartRondeOneven>(in, nul);
    Vul<&Deelnemer::StartAfzeggingen>(in, nul);
    Vul<&Deelnemer::BeginPuntenKeizer>(in, nulPunten);
    Vul<&Deelnemer::AantalExtraBarrierepunten>(in, nul);
    in.Keuze<&Deelnemer::StandaardAfwReden>() = GeenAfwReden;
    Stel<&Deelnemer::LidVolgnummer>(in, QString::number(TelRijen(om.kern.db, om.kern.sel.HuidigJaar, groep) + 1));
    int v = 0;
    if (lid.Spelernummer != 0) {
        const int rating = BondsRating(om.kern.db, lid.Spelernummer, om.kern.editie);
        Stel<&Deelnemer::StartRating>(in, QString::number(rating));
        if (c.PuntenSysteem == PuntenSysteem::Alkmaar) {
            v = BepaalRatingWaarde(c, rating);
            Stel<&Deelnemer::RatingwaardeBarrierePunten>(in, QString::number(AlkmaarBarrierePunten(c, v)));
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
        Zet<&Deelnemer::RatingwaardeBarrierePunten>(in, QString::number(barriere), barriere != d.RatingwaardeBarrierePunten);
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
        Zet<&Deelnemer::RatingwaardeBarrierePunten>(in, QString::number(barriere),
                                                    anders || Vak<&Deelnemer::RatingwaardeBarrierePunten>(in).gewijzigd);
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

namespace {

// One save of the editor's boxes, in named steps: every box read and checked by its field's rule
// (nothing written), then the row changed and written with the absences of a changed standing
// reason in one transaction.
class DeelnemerOpslag {
public:
    DeelnemerOpslag(const DeelnemersOmgeving& om, int lidnr, int groep, VeldInvoer<Deelnemer>& in)
        : om_(om), c_(om.competities.Gegevens[groep]), in_(in), lidnr_(lidnr), groep_(groep),
          alkmaar_(c_.PuntenSysteem == PuntenSysteem::Alkmaar), speelt_(in.Vink(fieldOf<&Deelnemer::Speelt>())),
          reden_(in.Keuze(fieldOf<&Deelnemer::StandaardAfwReden>()))
    {
    }

    OpslagUitkomst Voer()
    {
        if (c_.AantalSubgroepen >= 2 && speelt_ && in_.Tekst(fieldOf<&Deelnemer::Subgroep>()).tekst.trimmed().isEmpty()) {
            om_.kern.ui.message(MessageKind::Warning, om_.kern.Bericht(editortekst::SubgroepNodig));
            return uit_;
        }
        opgeslagen_ = LeesDeelnemer(om_.kern.db, lidnr_, groep_);
        if (!opgeslagen_ && !speelt_) {
            // A member who does not play and has no row keeps having none.
            uit_.opgeslagen = true;
            return uit_;
        }
        if (!LeesVakken())
            return uit_;
        // One without results who stops loses his row: not while a paired round still waits for his result.
        if (opgeslagen_ && opgeslagen_->Speelt && !speelt_ && !HeeftUitslagen(om_.kern.db, lidnr_, groep_))
            if (const int ronde = EersteIngedeeldeRonde(om_.kern.db, om_.kern.sel.HuidigJaar, groep_, lidnr_); ronde > 0) {
                om_.kern.ui.message(MessageKind::Warning, om_.kern.Bericht(editortekst::StoptInIndeling).arg(ronde));
                return uit_;
            }
        Schrijf();
        return uit_;
    }

private:
    // A new row takes the boxes it starts with as they are; an existing one what was changed.
    bool Telt(const Field<Deelnemer>& f) const
    {
        const InvoerTekst& t = in_.Tekst(f);
        return t.gewijzigd || (!opgeslagen_ && !t.tekst.trimmed().isEmpty());
    }

    // Reads a box by its field's rule (a whole number within the field's range, a number with one
    // decimal in the program's separators; an empty number box is no number) into `w_`, the values
    // the boxes hold; a refusal is told with the field's message.
    bool Lees(const Field<Deelnemer>& f)
    {
        const QString& tekst = in_.Tekst(f).tekst;
        const Vakoordeel o = f.kind == FieldKind::Number && tekst.trimmed().isEmpty()
                                 ? Vakoordeel::Onleesbaar
                                 : LeesVak(f, tekst, w_, om_.kern.formaat, QDate());
        if (o == Vakoordeel::Genomen)
            return true;
        om_.kern.ui.message(MessageKind::Warning, VeldBericht(f, tekst, o, RegelsVan(om_.kern).bericht));
        return false;
    }
    // A box that counts is read; false when it was refused.
    template <auto M>
    bool LeesAlsTelt()
    {
        return !Telt(fieldOf<M>()) || Lees(fieldOf<M>());
    }

    // Every box in the order the user meets them; the first refusal ends the save.
    bool LeesVakken()
    {
        if (!LeesAlsTelt<&Deelnemer::LidVolgnummer>() || !LeesAlsTelt<&Deelnemer::Subgroep>())
            return false;
        // The barrier points with a decimal, and the rating value's of an Alkmaar competition, a
        // whole number: each box its own field.
        if (!LeesAlsTelt<&Deelnemer::BarrierePunten>() || !LeesAlsTelt<&Deelnemer::RatingwaardeBarrierePunten>())
            return false;
        if (!LeesRating())
            return false;
        if (!alkmaar_ && !LeesAlsTelt<&Deelnemer::StartWaarde>())
            return false;
        if (!LeesAlsTelt<&Deelnemer::BeginPuntenBeunder>() || !LeesAlsTelt<&Deelnemer::BeginPunten>()
            || !LeesAlsTelt<&Deelnemer::BeginPuntenKeizer>() || !LeesAlsTelt<&Deelnemer::AantalExtraBarrierepunten>())
            return false;
        if (w_.AantalExtraBarrierepunten < 0) {
            const QString veld = VeldNaam(om_, fieldOf<&Deelnemer::AantalExtraBarrierepunten>());
            om_.kern.ui.message(MessageKind::Warning, om_.kern.Bericht(editortekst::GeenGeheelGetal).arg(veld));
            return false;
        }
        return LeesEersteRonde() && LeesAlsTelt<&Deelnemer::StartAfzeggingen>() && LeesOnevenRonde();
    }

    // An empty start rating is the edition's default.
    bool LeesRating()
    {
        const Field<Deelnemer>& f = fieldOf<&Deelnemer::StartRating>();
        if (!Telt(f))
            return true;
        if (in_.Tekst(f).tekst.trimmed().isEmpty())
            rating_ = StandaardRating(om_.kern.editie);
        else if (Lees(f))
            rating_ = w_.StartRating;
        else
            return false;
        return true;
    }

    // The first round is 1 or more, and not after a round in which the member already has a result.
    bool LeesEersteRonde()
    {
        const Field<Deelnemer>& f = fieldOf<&Deelnemer::RondeVanStartPunten>();
        if (!Telt(f))
            return true;
        if (!Lees(f))
            return false;
        if (w_.RondeVanStartPunten < 1) {
            om_.kern.ui.message(MessageKind::Warning, om_.kern.Bericht(editortekst::MinstensEen).arg(VeldNaam(om_, f)));
            return false;
        }
        const std::optional<int> eerste = EersteUitslagRonde(om_.kern.db, lidnr_, groep_, c_.LaatstIngevoerdeRonde);
        if (eerste && w_.RondeVanStartPunten > *eerste) {
            om_.kern.ui.message(MessageKind::Warning, om_.kern.Bericht(editortekst::VanafRondeNaUitslag).arg(*eerste));
            return false;
        }
        return true;
    }

    // The earlier bye round lies from 0 to the last entered round; a refused one shows the stored
    // value again.
    bool LeesOnevenRonde()
    {
        const Field<Deelnemer>& f = fieldOf<&Deelnemer::StartRondeOneven>();
        if (!Telt(f))
            return true;
        if (!Lees(f))
            return false;
        if (w_.StartRondeOneven >= 0 && w_.StartRondeOneven <= c_.LaatstIngevoerdeRonde)
            return true;
        om_.kern.ui.message(MessageKind::Warning, om_.kern.Bericht(editortekst::StartrondeOneven).arg(c_.LaatstIngevoerdeRonde));
        in_.Tekst(f) = InvoerTekst{QString::number(opgeslagen_ ? opgeslagen_->StartRondeOneven : 0), false};
        return false;
    }

    // The row as stored, or a new one.
    Deelnemer Uitgangsrij()
    {
        if (opgeslagen_)
            return *opgeslagen_;
        Deelnemer d;
        d.LidNummer = lidnr_;
        d.Groep = groep_;
        d.RondeVanStartPunten = EersteRondeVoorNieuweDeelnemer(c_);
        gewijzigd_ = true;
        return d;
    }

    template <class T>
    void Zet(T& veld, const T& waarde)
    {
        if (veld != waarde) {
            veld = waarde;
            gewijzigd_ = true;
        }
    }
    // A box that counts changes its field of `d` to the value read.
    template <auto M>
    void NeemOver(Deelnemer& d)
    {
        if (Telt(fieldOf<M>()))
            Zet(d.*M, w_.*M);
    }

    // The values read into the row; a changed start rating or start value asks for new start values.
    void NeemWaardenOver(Deelnemer& d)
    {
        NeemOver<&Deelnemer::LidVolgnummer>(d);
        NeemOver<&Deelnemer::Subgroep>(d);
        NeemOver<&Deelnemer::BarrierePunten>(d);
        NeemOver<&Deelnemer::RatingwaardeBarrierePunten>(d);
        if (rating_) {
            if (d.StartRating != *rating_ && alkmaar_)
                uit_.startwaardenGewijzigd = true;
            Zet(d.StartRating, *rating_);
        }
        if (alkmaar_ && d.StartWaarde != BepaalRatingWaarde(c_, d.StartRating)) {
            // An Alkmaar start value is the rating value of the start rating.
            Zet(d.StartWaarde, BepaalRatingWaarde(c_, d.StartRating));
            uit_.startwaardenGewijzigd = true;
        }
        if (!alkmaar_ && Telt(fieldOf<&Deelnemer::StartWaarde>()) && d.StartWaarde != w_.StartWaarde) {
            Zet(d.StartWaarde, w_.StartWaarde);
            uit_.startwaardenGewijzigd = true;
        }
        NeemOver<&Deelnemer::BeginPuntenBeunder>(d);
        NeemOver<&Deelnemer::BeginPunten>(d);
        NeemOver<&Deelnemer::BeginPuntenKeizer>(d);
        NeemOver<&Deelnemer::AantalExtraBarrierepunten>(d);
        Zet(d.MagNietOneven, in_.Vink(fieldOf<&Deelnemer::MagNietOneven>()));
        NeemOver<&Deelnemer::RondeVanStartPunten>(d);
        NeemOver<&Deelnemer::StartAfzeggingen>(d);
        NeemOver<&Deelnemer::StartRondeOneven>(d);
    }

    // A changed standing reason also stands for every round still to be played.
    void ZetStaandeReden(Deelnemer& d)
    {
        if (reden_ < 0 || reden_ == d.StandaardAfwReden)
            return;
        d.StandaardAfwReden = reden_;
        gewijzigd_ = true;
        if (c_.MaxAantalRonden > 0 && c_.LaatstIngevoerdeRonde < c_.MaxAantalRonden)
            for (int ronde = c_.LaatstIngevoerdeRonde + 1; ronde <= c_.MaxAantalRonden; ++ronde)
                ZetAfwRonde(om_.kern.db, om_.kern.sel.HuidigJaar, groep_, ronde, lidnr_, reden_);
    }

    // The row, and the announced absences of a changed standing reason, in one transaction. A member
    // without results who stops loses his row; nothing further is stored for him.
    // A change marks the competition for recalculation in the same transaction.
    void Schrijf()
    {
        TeSorteren sorteren(om_.kern.db, om_.kern.sel, om_.competities, om_.jaar.AantalGroepen);
        db::Transaction t(om_.kern.db);
        Deelnemer d = Uitgangsrij();
        d.Jaar = om_.kern.sel.HuidigJaar;
        if (speelt_ != d.Speelt) {
            gewijzigd_ = true;
            if (!speelt_ && !HeeftUitslagen(om_.kern.db, lidnr_, groep_)) {
                om_.kern.db.deleteRows(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), lidnr_}, {QStringLiteral("Groep"), groep_}});
                standings::VerwijderStand(om_.kern.db, lidnr_, groep_);
                sorteren.Markeer(groep_);
                t.commit();
                sorteren.Opgeslagen();
                uit_.opgeslagen = uit_.gegevensGewijzigd = uit_.rijVerwijderd = true;
                return;
            }
            d.Speelt = speelt_;
        }
        NeemWaardenOver(d);
        ZetStaandeReden(d);
        if (gewijzigd_) {
            SchrijfDeelnemer(om_.kern.db, d);
            sorteren.Markeer(groep_);
        }
        t.commit();
        sorteren.Opgeslagen();
        for (auto& [f, vak] : in_.Teksten)
            vak.gewijzigd = false;
        uit_.gegevensGewijzigd = gewijzigd_;
        uit_.opgeslagen = true;
    }

    const DeelnemersOmgeving& om_;
    const TGroepgegRij& c_;
    VeldInvoer<Deelnemer>& in_;
    const int lidnr_, groep_;
    const bool alkmaar_, speelt_;
    const int reden_;
    std::optional<Deelnemer> opgeslagen_;
    Deelnemer w_;                // the values the boxes hold, as read
    std::optional<int> rating_;  // the start rating to store
    bool gewijzigd_ = false;
    OpslagUitkomst uit_;
};

} // namespace

OpslagUitkomst SlaDeelnemerOp(const DeelnemersOmgeving& om, int lidnr, int groep, VeldInvoer<Deelnemer>& in)
{
    return DeelnemerOpslag(om, lidnr, groep, in).Voer();
}

} // namespace club::participants
