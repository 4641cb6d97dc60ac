// The dialog shown while the database is upgraded: a progress bar over the steps, started once the
// dialog is on screen, closing by itself with Accepted (every step done) or Rejected (the user has
// been told why the upgrade stopped).
#pragma once

#include "app/ui/kit/importdialogen.h"
#include "database/upgrade/upgrade.h"

namespace club {

class TDBAccessUpdateForm : public TImportForm {
public:
    explicit TDBAccessUpdateForm(Programma& p, QWidget* parent = nullptr);
    const upgrade::Uitkomst& Uitkomst() const { return uitkomst_; }

protected:
    bool Importeer(const Progress& voortgang) override;

private:
    upgrade::Uitkomst uitkomst_;
};

} // namespace club
