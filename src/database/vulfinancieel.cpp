// The default chart of accounts and day books of a new database, written through the books' table module.
#include "schema.h"

#include "finance/tabellen/boeken.h"
#include "finance/tabellen/boekenpen.h"

namespace club {

namespace {

// Account groups (Verdichting) and kinds (Soort) as the bookkeeping dialogs list them.
enum Verdichting { VreemdVermogen = 0, VlottendeActiva = 1, EigenVermogen = 2, Baten = 3, Lasten = 4, VasteActiva = 5 };
enum SoortRekening { Balansrekening = 0, Resultatenrekening = 1 };

struct Rekening {
    int nummer;
    const char* omschrijving;
    int soort;
    bool creditStandaard;
    int verdichting;
};

// The texts are stored in Dutch whatever the language, as the books of a club are kept.
constexpr Rekening rekeningen[] = {
    {700, "Eigen vermogen", Balansrekening, false, EigenVermogen},
    {1000, "Kas", Balansrekening, false, VlottendeActiva},
    {1100, "Bank", Balansrekening, false, VlottendeActiva},
    {1200, "Debiteuren", Balansrekening, false, VlottendeActiva},
    {1400, "Kruisposten", Balansrekening, false, VlottendeActiva},
    {1600, "Crediteuren", Balansrekening, true, VlottendeActiva},
    {3000, "Voorraad materiaal", Balansrekening, false, VasteActiva},
    {3100, "Voorraad schaakmateriaal", Balansrekening, false, VasteActiva},
    {4000, "Afdrachten NHSB/KNSB", Resultatenrekening, false, Lasten},
    {4010, "Kosten externe wedstrijden", Resultatenrekening, false, Lasten},
    {4020, "Zaalhuur senioren", Resultatenrekening, false, Lasten},
    {4030, "Prijzen", Resultatenrekening, false, Lasten},
    {4040, "Feestavonden", Resultatenrekening, false, Lasten},
    {4050, "Kosten clubblad", Resultatenrekening, false, Lasten},
    {4060, "Administratiekosten", Resultatenrekening, false, Lasten},
    {4070, "Materiaalkosten", Resultatenrekening, false, Lasten},
    {4100, "Diverse kosten", Resultatenrekening, false, Lasten},
    {8000, "Contributie senioren", Resultatenrekening, true, Baten},
    {8100, "Contributie jeugd", Resultatenrekening, true, Baten},
    {8200, "Advertentieopbrengsten", Resultatenrekening, true, Baten},
    {9000, "Diverse opbrengsten", Resultatenrekening, true, Baten},
};

struct Dagboek {
    int nummer;
    const char* omschrijving;
    int grootboekRekening;
    int soort; // 0 purchases, 1 sales, 2 cash, 3 bank/giro, 4 memorial
};

constexpr Dagboek dagboeken[] = {
    {1, "Inkopen", 1600, 0},
    {2, "Verkopen", 1200, 1},
    {3, "Kas", 1000, 2},
    {4, "Bank", 1100, 3},
};

} // namespace

int VulFinancieel(db::Database& db, int jaar)
{
    int written = 0;
    // A season's default accounts and day books come with nothing on them: nothing to carry.
    financien::BoekenZonderOvergang t(db);
    for (const auto& r : rekeningen) {
        if (financien::RekeningBestaat(db, jaar, r.nummer))
            continue;
        financien::Rekening rekening;
        rekening.Rekeningnummer = r.nummer;
        rekening.Soort = r.soort;
        rekening.Omschrijving = QString::fromUtf8(r.omschrijving);
        rekening.CreditStandaard = r.creditStandaard;
        rekening.Verdichting = r.verdichting;
        financien::VoegRekeningToe(t, jaar, rekening);
        ++written;
    }
    for (const auto& d : dagboeken) {
        if (financien::DagboekBestaat(db, jaar, d.nummer))
            continue;
        financien::Dagboek dagboek;
        dagboek.Dagboeknummer = d.nummer;
        dagboek.GrootboekRekening = d.grootboekRekening;
        dagboek.Soort = d.soort;
        dagboek.Omschrijving = QString::fromUtf8(d.omschrijving);
        financien::VoegDagboekToe(t, jaar, dagboek);
        ++written;
    }
    t.commit();
    return written;
}

} // namespace club
