// The participant editor's show and save.
#include "deelnemereditor.h"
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

const Field<Deelnemer>& VeldVan(Veld v)
{
    static const Field<Deelnemer>* const velden[int(Veld::Aantal)] = {
        &fieldOf<&Deelnemer::LidVolgnummer>(),
        &fieldOf<&Deelnemer::Subgroep>(),
        &fieldOf<&Deelnemer::BarrierePunten>(),
        &fieldOf<&Deelnemer::StartWaarde>(),
        &fieldOf<&Deelnemer::BeginPuntenBeunder>(),
        &fieldOf<&Deelnemer::StartRating>(),
        &fieldOf<&Deelnemer::StartRondeOneven>(),
        &fieldOf<&Deelnemer::StartAfzeggingen>(),
        &fieldOf<&Deelnemer::RondeVanStartPunten>(),
        &fieldOf<&Deelnemer::BeginPunten>(),
        &fieldOf<&Deelnemer::BeginPuntenKeizer>(),
        &fieldOf<&Deelnemer::AantalExtraBarrierepunten>(),
    };
    return *velden[int(v)];
}

namespace {

// The refusal of a save: the message, with the field's name or a number filled in.
class Weigering {
public:
    explicit Weigering(const DeelnemersOmgeving& om) : om_(om) {}
    bool Veld(int bericht, participants::Veld v)
    {
        return Meld(bericht, om_.kern.Bericht(editor::Hmnu, editor::Mnu, editor::Smnu, editor::Prog,
                                              VeldVan(v).name));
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

void EditorInvoer::LeegWaarden()
{
    for (int v = int(Veld::Subgroep); v < int(Veld::Aantal); ++v)
        vakken[v] = {};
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

EditorInvoer Voorstel(const DeelnemersOmgeving& om, const Lid& lid, int groep)
{
    const TGroepgegRij& c = Comp(om, groep);
    EditorInvoer in;
    if (!MagDeelnemen(c, lid.TypeLid))
        return in;
    in.Speelt = true;
    in.Stel(Veld::Nummer, QString::number(TelRijen(om.kern.db, om.kern.sel.HuidigJaar, groep) + 1));
    int v = 0;
    if (lid.Spelernummer != 0) {
        const int rating = BondsRating(om.kern.db, lid.Spelernummer, om.kern.editie);
        in.Stel(Veld::Startrating, QString::number(rating));
        if (c.PuntenSysteem == PuntenSysteem::Alkmaar) {
            v = BepaalRatingWaarde(c, rating);
            in.Stel(Veld::Barriere, QString::number(AlkmaarBarrierePunten(c, v)));
            in.Stel(Veld::Subgroep, AlkmaarSubgroep(c, v, QString()));
        }
    }
    in.Stel(Veld::VanafRonde, QString::number(EersteRondeVoorNieuweDeelnemer(c)));
    const int gespeeld = c.LaatstIngevoerdeRonde - StartRonde(om, groep) + 1;
    QString punten;
    if (c.PuntenSysteem == PuntenSysteem::Zwitsers)
        punten = EenDecimaal(gespeeld * c.PuntenNietGespRonden, om.kern.formaat);
    else if (c.PuntenSysteem == PuntenSysteem::Alkmaar)
        punten = QString::number(gespeeld * (v + 4 * c.FactorNietGespRonden - 12));
    in.Stel(Veld::PuntenNietGespeeld, punten);
    return in;
}

void VulUitRij(const DeelnemersOmgeving& om, int groep, const Deelnemer& d, EditorInvoer& in)
{
    const TGroepgegRij& c = Comp(om, groep);
    const FormatSettings& fs = om.kern.formaat;
    in.Speelt = true;
    in.Vul(Veld::Nummer, QString::number(d.LidVolgnummer));
    in.Vul(Veld::Subgroep, c.AantalSubgroepen != 0 ? d.Subgroep.trimmed() : QString());
    switch (PuntenSysteem(c.PuntenSysteem)) {
    case PuntenSysteem::Keizer: in.Vul(Veld::Startwaarde, QString::number(d.StartWaarde)); break;
    case PuntenSysteem::Beunder: in.Vul(Veld::EigenWaarde, QString::number(d.BeginPuntenBeunder)); break;
    case PuntenSysteem::Alkmaar: break;
    default: in.Vul(Veld::Barriere, EenDecimaal(d.BarrierePunten, fs)); break;
    }
    in.Vul(Veld::Startrating, QString::number(d.StartRating));
    in.Vul(Veld::StartrondeOneven, QString::number(d.StartRondeOneven));
    in.Vul(Veld::Startafzeggingen, QString::number(d.StartAfzeggingen));
    in.Vul(Veld::VanafRonde, QString::number(std::max(d.RondeVanStartPunten, 1)));
    in.Vul(Veld::PuntenNietGespeeld, EenDecimaal(d.BeginPunten, fs));
    in.Vul(Veld::Startpunten, EenDecimaal(d.BeginPuntenKeizer, fs));
    in.Vul(Veld::ExtraBarriere, QString::number(d.AantalExtraBarrierepunten));
    if (c.PuntenSysteem == PuntenSysteem::Alkmaar) {
        // The start value, barrier points and sub-group follow from the start rating; a difference
        // from the stored values is stored with the next save.
        const int v = BepaalRatingWaarde(c, d.StartRating);
        in.vakken[int(Veld::Startwaarde)] = {QString::number(v), v != d.StartWaarde};
        const int barriere = AlkmaarBarrierePunten(c, v);
        in.vakken[int(Veld::Barriere)] = {QString::number(barriere), barriere != d.RatingwaardeBarrierePunten};
        const QString letter = AlkmaarSubgroep(c, v, d.Subgroep.trimmed());
        in.vakken[int(Veld::Subgroep)] = {letter, letter != d.Subgroep.trimmed()};
    }
}

bool AlkmaarHerbereken(const DeelnemersOmgeving& om, int groep, const Deelnemer* opgeslagen, EditorInvoer& in, bool ratingGetypt)
{
    const TGroepgegRij& c = Comp(om, groep);
    if (c.PuntenSysteem != PuntenSysteem::Alkmaar)
        return true;
    const QString ratingTekst = in[Veld::Startrating].tekst.trimmed();
    if (ratingTekst.isEmpty())
        return true;
    int rating = 0;
    if (!Geheel(ratingTekst, rating))
        return false;
    const int v = BepaalRatingWaarde(c, rating);
    if (ratingGetypt) {
        const int barriere = AlkmaarBarrierePunten(c, v);
        const bool anders = !opgeslagen || barriere != opgeslagen->RatingwaardeBarrierePunten;
        in.vakken[int(Veld::Barriere)] = {QString::number(barriere), anders || in[Veld::Barriere].gewijzigd};
        const QString huidig = opgeslagen ? opgeslagen->Subgroep.trimmed() : in[Veld::Subgroep].tekst;
        const QString letter = AlkmaarSubgroep(c, v, huidig);
        if (letter != in[Veld::Subgroep].tekst)
            in.Stel(Veld::Subgroep, letter);
    }
    const QString rondeTekst = in[Veld::VanafRonde].tekst.trimmed();
    if (rondeTekst.isEmpty())
        return true;
    int ronde = 0;
    if (!Geheel(rondeTekst, ronde))
        return false;
    const int punten = AlkmaarPuntenNietGespeeld(c, v, ronde);
    const bool anders = !opgeslagen || punten != opgeslagen->BeginPunten;
    in.vakken[int(Veld::PuntenNietGespeeld)] = {QString::number(punten), anders || in[Veld::PuntenNietGespeeld].gewijzigd};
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
    w.invoer.MagNietOneven = d->MagNietOneven;
    if (d->Speelt) {
        VulUitRij(om, groep, *d, w.invoer);
        const int code = d->StandaardAfwReden;
        if (code >= GeenAfwReden && code <= int(WedstrijdType::Vrijgesteld))
            w.invoer.Reden = code;
        else
            for (const auto& [c, tekst] : EigenRedenen(om.kern.db, Comp(om, groep), om.kern.sel.HuidigJaar, groep))
                if (c == code)
                    w.invoer.Reden = code;
    }
    return w;
}

OpslagUitkomst SlaDeelnemerOp(const DeelnemersOmgeving& om, int lidnr, int groep, EditorInvoer& in)
{
    OpslagUitkomst uit;
    TGroepgegRij& c = om.competities.Gegevens[groep];
    const FormatSettings& fs = om.kern.formaat;
    const bool alkmaar = c.PuntenSysteem == PuntenSysteem::Alkmaar;
    Weigering weiger(om);

    // Every box is checked before anything is written.
    if (c.AantalSubgroepen >= 2 && in.Speelt && in[Veld::Subgroep].tekst.trimmed().isEmpty()) {
        weiger.Meld(editor::SubgroepNodig);
        return uit;
    }
    const auto opgeslagen = LeesDeelnemer(om.kern.db, lidnr, groep);
    if (!opgeslagen && !in.Speelt) {
        // A member who does not play and has no row keeps having none.
        uit.opgeslagen = true;
        return uit;
    }
    // A new row takes the boxes it starts with as they are; an existing one what was changed.
    const bool nieuw = !opgeslagen;
    auto telt = [&](Veld v) { return in[v].gewijzigd || (nieuw && !in[v].tekst.trimmed().isEmpty()); };
    // A whole number is refused with its field's message; the Alkmaar barrier points, a whole number
    // in a box of points, with that of the whole numbers.
    auto geheel = [&](Veld v, int& x) {
        const auto& f = VeldVan(v);
        return Geheel(in[v].tekst, x)
            || weiger.Veld(f.kind == FieldKind::Number ? f.refusal : int(editor::GeenGeheelGetal), v);
    };
    auto getal = [&](Veld v, double& x) {
        const QString t = in[v].tekst.trimmed();
        if (t.isEmpty()) {
            x = 0;
            return true;
        }
        return BeoordeelDecimaal(t, DecimaalveldVan(VeldVan(v)), fs, x) == Decimaaloordeel::Genomen
            || weiger.Veld(VeldVan(v).refusal, v);
    };

    int nummer = 0, startwaarde = 0, eigenWaarde = 0, extra = 0, vanaf = 0, afzeggingen = 0, oneven = 0, barriereA = 0;
    double barriere = 0, nietGespeeld = 0, startpunten = 0;
    std::optional<int> rating;
    if (telt(Veld::Nummer) && !geheel(Veld::Nummer, nummer))
        return uit;
    if (telt(Veld::Barriere) && (alkmaar ? !geheel(Veld::Barriere, barriereA) : !getal(Veld::Barriere, barriere)))
        return uit;
    if (telt(Veld::Startrating)) {
        const QString t = in[Veld::Startrating].tekst.trimmed();
        int r = 0;
        if (t.isEmpty())
            rating = StandaardRating(om.kern.editie);
        else if (Geheel(t, r))
            rating = r;
        else
            return weiger.Veld(editor::GeenGeheelGetal, Veld::Startrating), uit;
    }
    if (telt(Veld::Startwaarde) && !alkmaar && !geheel(Veld::Startwaarde, startwaarde))
        return uit;
    if (telt(Veld::EigenWaarde) && !geheel(Veld::EigenWaarde, eigenWaarde))
        return uit;
    if (telt(Veld::PuntenNietGespeeld) && !getal(Veld::PuntenNietGespeeld, nietGespeeld))
        return uit;
    if (telt(Veld::Startpunten) && !getal(Veld::Startpunten, startpunten))
        return uit;
    if (telt(Veld::ExtraBarriere) && !geheel(Veld::ExtraBarriere, extra))
        return uit;
    if (extra < 0)
        return weiger.Veld(editor::GeenGeheelGetal, Veld::ExtraBarriere), uit;
    if (telt(Veld::VanafRonde)) {
        if (!geheel(Veld::VanafRonde, vanaf))
            return uit;
        if (vanaf < 1)
            return weiger.Veld(editor::MinstensEen, Veld::VanafRonde), uit;
        // The first round cannot lie after a round in which the member already has a result.
        const QVariant eerste = om.kern.db.scalar(
            QStringLiteral("Select Min(Ronde) From RndUitsl Where Lidnummer = :L and Groep = :G and Ronde >= 1 and Ronde <= :R"),
            {{QStringLiteral("L"), lidnr}, {QStringLiteral("G"), groep}, {QStringLiteral("R"), c.LaatstIngevoerdeRonde}});
        if (!eerste.isNull() && vanaf > eerste.toInt())
            return weiger.Meld(editor::VanafRondeNaUitslag, QString::number(eerste.toInt())), uit;
    }
    if (telt(Veld::Startafzeggingen) && !geheel(Veld::Startafzeggingen, afzeggingen))
        return uit;
    if (telt(Veld::StartrondeOneven)) {
        if (!geheel(Veld::StartrondeOneven, oneven))
            return uit;
        if (oneven < 0 || oneven > c.LaatstIngevoerdeRonde) {
            weiger.Meld(editor::StartrondeOneven, QString::number(c.LaatstIngevoerdeRonde));
            in.Vul(Veld::StartrondeOneven, QString::number(opgeslagen ? opgeslagen->StartRondeOneven : 0));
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
    if (in.Speelt != d.Speelt) {
        gewijzigd = true;
        if (!in.Speelt && !HeeftUitslagen(om.kern.db, lidnr, groep)) {
            // A member without results who stops loses his row; nothing further is stored for him.
            om.kern.db.deleteRows(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), lidnr}, {QStringLiteral("Groep"), groep}});
            om.kern.db.deleteRows(QStringLiteral("Afgelint"), {{QStringLiteral("Lidnummer"), lidnr}, {QStringLiteral("Groep"), groep}});
            t.commit();
            c.Sorteren = true;
            uit.opgeslagen = uit.gegevensGewijzigd = uit.rijVerwijderd = true;
            return uit;
        }
        d.Speelt = in.Speelt;
    }
    auto zet = [&](auto& veld, auto waarde) {
        if (veld != waarde) {
            veld = waarde;
            gewijzigd = true;
        }
    };
    if (telt(Veld::Nummer))
        zet(d.LidVolgnummer, nummer);
    if (telt(Veld::Subgroep))
        zet(d.Subgroep, in[Veld::Subgroep].tekst.trimmed().toUpper());
    if (telt(Veld::Barriere)) {
        if (alkmaar)
            zet(d.RatingwaardeBarrierePunten, barriereA);
        else
            zet(d.BarrierePunten, barriere);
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
    if (telt(Veld::Startwaarde) && !alkmaar && d.StartWaarde != startwaarde) {
        zet(d.StartWaarde, startwaarde);
        uit.startwaardenGewijzigd = true;
    }
    if (telt(Veld::EigenWaarde))
        zet(d.BeginPuntenBeunder, eigenWaarde);
    if (telt(Veld::PuntenNietGespeeld))
        zet(d.BeginPunten, nietGespeeld);
    if (telt(Veld::Startpunten))
        zet(d.BeginPuntenKeizer, startpunten);
    if (telt(Veld::ExtraBarriere))
        zet(d.AantalExtraBarrierepunten, extra);
    zet(d.MagNietOneven, in.MagNietOneven);
    if (telt(Veld::VanafRonde))
        zet(d.RondeVanStartPunten, vanaf);
    if (telt(Veld::Startafzeggingen))
        zet(d.StartAfzeggingen, afzeggingen);
    if (telt(Veld::StartrondeOneven))
        zet(d.StartRondeOneven, oneven);
    if (in.Reden >= 0 && in.Reden != d.StandaardAfwReden) {
        d.StandaardAfwReden = in.Reden;
        gewijzigd = true;
        // The standing reason also stands for every round still to be played.
        if (c.MaxAantalRonden > 0 && c.LaatstIngevoerdeRonde < c.MaxAantalRonden) {
            for (int ronde = c.LaatstIngevoerdeRonde + 1; ronde <= c.MaxAantalRonden; ++ronde) {
                const db::Values sleutel{{QStringLiteral("Lidnummer"), lidnr},
                                         {QStringLiteral("Groep"), groep},
                                         {QStringLiteral("Ronde"), ronde}};
                om.kern.db.deleteRows(QStringLiteral("AfwRonden"), sleutel);
                if (in.Reden != GeenAfwReden) {
                    db::Values rij = sleutel;
                    rij.emplace_back(QStringLiteral("Jaar"), om.kern.sel.HuidigJaar);
                    rij.emplace_back(QStringLiteral("Reden"), in.Reden);
                    om.kern.db.insertRow(QStringLiteral("AfwRonden"), rij);
                }
            }
        }
    }
    if (gewijzigd)
        SchrijfDeelnemer(om.kern.db, d);
    t.commit();
    for (Vak& v : in.vakken)
        v.gewijzigd = false;
    if (gewijzigd) {
        c.Sorteren = true;
        uit.gegevensGewijzigd = true;
    }
    uit.opgeslagen = true;
    return uit;
}

} // namespace club::participants
