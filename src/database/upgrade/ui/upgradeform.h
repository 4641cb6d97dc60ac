// The dialog shown while the database is upgraded: the kit's progress dialog over the steps, which
// runs the upgrade once it is on screen and closes by itself with Accepted (every step done) or
// Rejected (the user has been told why the upgrade stopped).
#pragma once

#include "app/ui/kit/voortgangform.h"
#include "database/upgrade/upgrade.h"

namespace club {

struct Programma;

class TDBAccessUpdateForm : public TVoortgangForm {
public:
    explicit TDBAccessUpdateForm(Programma& p, QWidget* parent = nullptr);
    const upgrade::Uitkomst& Uitkomst() const { return uitkomst_; }

protected:
    bool Werk(const Progress& voortgang) override;

private:
    Programma& p_;
    upgrade::Uitkomst uitkomst_;
};

} // namespace club
