// A member's contribution: the session of its editor. It reads the member, his contribution and the
// season's amounts once, keeps the kind and the amount as the user chooses and types them, and on its
// store writes the contribution and, when the member has been charged in the season's sales day book,
// books his contribution document and his relation's totals again at the new amount, all in one
// transaction. Everything the rebooking needs is checked before anything is written.
#pragma once

#include "platform/bewerksessie.h"
#include "app/records/fields.h"
#include "app/state/veldinvoer.h"
#include "finance/engine/kontributie.h"
#include "finance/financieomgeving.h"
#include "members/tabellen/leden.h"
#include "tekst/financekontributie.h"

#include <QString>
#include <optional>

namespace club::financien {

// The season's seven contribution amounts, by kind.
KontributieBedragen BedragenVan(const TJaargeg& jaar);

// A description with a member's name in its place ("Contributie %1": "Contributie Jan van Dam"; an empty
// text gives the name alone), as long as its column takes; empty without a person.
QString MetLidnaam(const QString& tekst, const KontributieLid& lid);

// What the editor edits of a member's contribution (LedenFin).
struct KontributieRij {
    int Lidnummer = 0;
    int SoortKontributie = 0;
    db::Currency Kontributie;
};

// How a store ends: nothing to store (or no contribution row), stored, or refused (told; the dialog
// stays open and nothing is written).
enum class KontributieAfloop { Ongewijzigd, Opgeslagen, Geweigerd };

class KontributieSessie : public BewerkSessie {
public:
    KontributieSessie(const FinancieOmgeving& om, int lid);

    // Whether the member has a contribution row; without one the editor shows nothing and stores nothing.
    bool HeeftKontributie() const { return lid_ && lid_->kontributie; }
    // The member's name as the editor shows it (empty without a person).
    QString Naam() const;

    // The kind (a choice) and the amount (a box in the program's language), as chosen and typed.
    VeldInvoer<KontributieRij> invoer;
    // Another kind: its amount of the season in the box.
    void KiesSoort(int soort);
    // Whether the kind or the amount differs from what was read.
    bool Gewijzigd() const override;
    // The rules by which the amount box is read and refused.
    Invoerregels Regels() const;

    // Stores the kind and the amount and rebooks the member's contribution document and totals, in one
    // transaction; a refusal or a failure is told and leaves everything as it was.
    // False when refused (Afloop() says Geweigerd).
    bool Opslaan() override;
    // How the last store ended.
    KontributieAfloop Afloop() const { return afloop_; }
    // The kind and the amount as read, or as the last store left them.
    void Annuleer() override { invoer = bijOpenen_; }

private:
    KontributieAfloop Schrijf();
    KontributieAfloop afloop_ = KontributieAfloop::Ongewijzigd;
    FinancieOmgeving om_;
    int nummer_ = 0;
    std::optional<KontributieLid> lid_;
    VeldInvoer<KontributieRij> bijOpenen_;
};

} // namespace club::financien

namespace club {
// A member's contribution as its editor edits it: the kind (a choice of seven) and the amount (with
// cents), with the editor's messages.
template <>
const FieldTable<financien::KontributieRij>& fieldsOf<financien::KontributieRij>();
} // namespace club
