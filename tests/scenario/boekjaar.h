// The books of the club's season over the installation of the season scenario, through the books' own
// operations and sessions: an account and a day book added, the members of all five kinds, the
// contributions set and the contribution run invoiced, the members' payments on bank statements, a
// cash document, a memorial document, a planned quarterly transaction and a planned payment of a member
// booked from the agenda, an advertiser's and the federation's invoices and payments by each choice of
// "Rekening van", and the balance and the income statement at the season's end as text and HTML. After
// every step the database is sound, the trial balance is zero and the balance's debtors and creditors
// are the open items.
#pragma once

#include "seizoen.h"

#include "finance/financieomgeving.h"
#include "finance/rapporten/overzichten.h"

namespace club::test {

// The season's contributions of seniors, youth and the others and the revenue accounts of seniors, youth
// and others, stored as the settings' financial page stores them.
bool ZetKontributies(Programma& p, const QString& senioren, const QString& jeugd, const QString& overige, const std::array<qint32, 3>& rekeningen);

class Boekjaar {
public:
    explicit Boekjaar(Seizoen& s) : s_(s) {}

    // Every step in order; the lists go where the season writes its lists.
    void Speel();

    void RekeningEnDagboek();
    void Kontributie();
    void Betalingen();
    void Kas();
    void Memoriaal();
    void Gepland();
    void Relaties();
    void Overzichten();

private:
    Seizoen& s_;
    db::Currency jeugd_; // the youth's contributions charged
    financien::FinancieOmgeving Om() { return {Omgeving::Van(s_.p), s_.p.Jaargegevens}; }
    // The database is sound and the books balance, document by document and in total.
    void Controleer(const char* stap);
    // Debit less credit of account `rekening` on the balance.
    db::Currency Stand(qint64 rekening);
    // Debit less credit of the open items of `soort`, of relation `relatie` alone when given.
    db::Currency OpenPosten(financien::rapporten::SoortOverzicht soort, int relatie = 0);
};

} // namespace club::test
