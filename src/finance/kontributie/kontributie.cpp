/*
 * Edits one member's contribution and keeps the books in step with it. The constructor reads the
 * member into lid_ and fills invoer; choosing a kind changes only invoer, and bijOpenen_ is the
 * copy against which changes are measured and to which a cancel returns. Opslaan runs Schrijf,
 * which takes over the input, works out the rebooking from reads alone and only then opens the
 * transaction. After the commit lid_, invoer and bijOpenen_ move to the new values, so a refused
 * store can be tried again against what is really stored.
 */
#include "kontributie.h"

#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/kontributie.h"
#include "finance/tabellen/relaties.h"
#include "platform/db/foutmelding.h"
#include "platform/utils.h"
#include "tekst/finance.h"

namespace club::financien {

namespace eb = tekst::WijzigFinSpeler;

// The amounts are passed by position, so their order must stay that of the fields of
// KontributieBedragen; two swapped amounts would still compile and charge the wrong kind.
KontributieBedragen BedragenVan(const TJaargeg& j)
{
    return {j.KontributieSenioren, j.KontributieSeniorenDubbellid, j.KontributieSeniorenSpec, j.KontributieJeugd,
            j.KontributieJeugdDubbellid, j.KontributieJeugdSpec, j.KontributieOverigeSpelers};
}

QString MetLidnaam(const QString& tekst, const KontributieLid& lid)
{
    if (!lid.persoon)
        return {};
    // Each part brings its own trailing space, so a missing prefix leaves no double one: "Jan ",
    // "van " and "Dam" give "Jan van Dam", without the prefix "Jan Dam".
    QString naam = lid.Voornaam.trimmed() + QLatin1Char(' ');
    if (!lid.Voorvoegsel.trimmed().isEmpty())
        naam += lid.Voorvoegsel.trimmed() + QLatin1Char(' ');
    // The cut falls after the name is filled in, so the 40 characters count text and name together
    // and a long name loses its end.
    return MetWaarde(tekst, naam + lid.Naam.trimmed()).left(40);
}

KontributieSessie::KontributieSessie(const FinancieOmgeving& om, int lid) : om_(om), nummer_(lid)
{
    lid_ = KontributieLidVan(om_.kern.db, lid);
    // Without a contribution row the input is filled from this blank row, and HeeftKontributie
    // keeps it from being stored.
    KontributieRij rij{lid, 0, {}};
    if (HeeftKontributie()) {
        // A row without a kind is shown as Senioren; Schrijf still sees that the stored kind is
        // missing.
        rij.SoortKontributie = lid_->SoortKontributie.value_or(int(SoortKontributie::Senioren));
        rij.Kontributie = lid_->Kontributie;
    }
    invoer.Vul(rij, om_.kern.formaat);
    bijOpenen_ = invoer;
}

QString KontributieSessie::Naam() const
{
    return lid_ && lid_->persoon ? MetLidnaam(QString(), *lid_) : QString();
}

// Works on the input alone. The season's amount for the kind replaces whatever stood in the box,
// an amount typed by hand included.
void KontributieSessie::KiesSoort(int soort)
{
    invoer.Keuze<&KontributieRij::SoortKontributie>() = soort;
    invoer.Tekst<&KontributieRij::Kontributie>().zet(om_.Bedrag(KontributieBedrag(BedragenVan(om_.jaar), soort)));
}

bool KontributieSessie::Gewijzigd() const
{
    return HeeftKontributie() && invoer.Gewijzigd(bijOpenen_);
}

Invoerregels KontributieSessie::Regels() const
{
    return RegelsVan(om_.kern);
}

// True covers both a store and nothing to store; a caller that must tell them apart reads Afloop.
bool KontributieSessie::Opslaan()
{
    afloop_ = Schrijf();
    return afloop_ != KontributieAfloop::Geweigerd;
}

KontributieAfloop KontributieSessie::Schrijf()
{
    if (!HeeftKontributie())
        return KontributieAfloop::Ongewijzigd;
    // Starts from the stored values, so that after NeemOver the row can be compared with lid_
    // field by field.
    KontributieRij rij{nummer_, lid_->SoortKontributie.value_or(int(SoortKontributie::Senioren)), lid_->Kontributie};
    if (club::NeemOver(invoer, rij, Regels()))
        return KontributieAfloop::Geweigerd;
    // A missing kind counts as different, so a store fills it in even when the user changed
    // nothing and Gewijzigd says false.
    const bool soortAnders = !lid_->SoortKontributie || *lid_->SoortKontributie != rij.SoortKontributie;
    const bool bedragAnders = rij.Kontributie != lid_->Kontributie;
    if (!soortAnders && !bedragAnders) {
        // Typed otherwise than shown, the same as stored: nothing is left to store.
        bijOpenen_ = invoer;
        return KontributieAfloop::Ongewijzigd;
    }

    // What the new amount rebooks, found and checked before anything is written.
    db::Database& db = om_.kern.db;
    const int jaar = om_.Jaar();
    std::optional<Boekstuk> herboekt;
    std::optional<int> relatie;
    std::optional<tekst::Bericht> melding;
    // Only another amount touches the books; a change of kind alone leaves the document as booked.
    // A missing relation, sales day book or contribution document does not stop the store: it
    // becomes a warning for after the commit. A member without any document in the day book was
    // not charged yet, and nothing is told.
    if (bedragAnders) {
        relatie = RelatieVanLid(db, nummer_, jaar);
        const std::optional<Dagboek> verkoop = DagboekVanSoort(db, jaar, int(SoortDagboek::Verkoop));
        if (!relatie) {
            melding = eb::GeenRelatie;
        } else if (!verkoop) {
            melding = eb::GeenVerkoopboek;
        } else if (const std::vector<int> stukken = BoekstukkenVanRelatie(db, jaar, verkoop->Dagboeknummer, *relatie); !stukken.empty()) {
            std::optional<Boekstuk> stuk;
            for (int nr : stukken) {
                stuk = LeesBoekstuk(db, jaar, verkoop->Dagboeknummer, nr);
                if (stuk && IsKontributiestuk(*stuk))
                    break;
                // Emptied on each miss, so that after the loop stuk holds a contribution document
                // or nothing, not the last one read.
                stuk.reset();
            }
            if (!stuk) {
                melding = eb::GeenKontributiestuk;
            } else {
                const std::optional<Rekening> tegen = LeesRekening(db, jaar, verkoop->GrootboekRekening);
                if (!tegen) {
                    om_.kern.ui.message(MessageKind::Warning, om_.Bericht(eb::GeenTegenrekening));
                    return KontributieAfloop::Geweigerd;
                }
                // The revenue account already on the document's first line is kept; the account
                // for the member's type serves only a document without lines.
                const qint64 opbrengst = stuk->Regels.empty() ? om_.KontributieRekeningVan(lid_->SoortLid) : stuk->Regels.front().Rekeningnummer;
                if (opbrengst <= 0 || !RekeningBestaat(db, jaar, opbrengst)) {
                    om_.kern.ui.message(MessageKind::Warning, om_.Bericht(eb::GeenOpbrengstrekening));
                    return KontributieAfloop::Geweigerd;
                }
                herboekt = HerboekKontributie(*stuk, rij.Kontributie, tegen->CreditStandaard, opbrengst,
                                              MetLidnaam(om_.Bericht(tekst::Woorden::KontributieVan), *lid_));
            }
        }
    }

    const FoutMelding fout{om_.kern.ui, om_.Bericht(eb::Mislukt)};
    const bool gelukt = fout.Voer([&] {
        BoekenTransactie t(om_.kern);
        SchrijfBinnenRegels(t, om_.kern, jaar, [&] {
            ZetKontributie(db, nummer_, rij.SoortKontributie, rij.Kontributie);
            if (herboekt) {
                // The old document goes first, as the new one is written in its place, and the
                // totals follow once the new lines are there. herboekt is set only where relatie
                // was found, so the relation can be read here.
                VerwijderBoekstuk(t, jaar, herboekt->Dagboeknummer, herboekt->Boekstuknummer);
                SchrijfBoekstuk(t, jaar, *herboekt);
                HerbouwRelatieTotalen(t, jaar, {*relatie});
            }
        });
        // Reached only when the rules held; without it the scope rolls back as it ends.
        t.commit();
    });
    if (!gelukt)
        return KontributieAfloop::Geweigerd;
    if (melding)
        om_.kern.ui.message(MessageKind::Warning, om_.Bericht(*melding));
    lid_->SoortKontributie = rij.SoortKontributie;
    lid_->Kontributie = rij.Kontributie;
    // Filled again from the row, so the amount shows in the program's format and Gewijzigd is
    // false until the next change.
    invoer.Vul(rij, om_.kern.formaat);
    bijOpenen_ = invoer;
    return KontributieAfloop::Opgeslagen;
}

} // namespace club::financien

namespace club {

template <>
const FieldTable<financien::KontributieRij>& fieldsOf<financien::KontributieRij>()
{
    using financien::KontributieRij;
    namespace k = tekst::WijzigFinSpeler;
    static const FieldTable<KontributieRij> t{
        KontributieTabel(),
        {QStringLiteral("Lidnummer")},
        {
            TM_FIELD(KontributieRij, SoortKontributie).choice(),
            TM_FIELD(KontributieRij, Kontributie).refusedWith(k::GeenBedrag),
        },
    };
    return t;
}

} // namespace club
