// The pairing program's document taken into an empty competition of the season: the competition chosen,
// the file chosen, everything stored at once and the competition recalculated.
#pragma once

#include "bondsbestandenui.h"

namespace club {

class TImportSysteemKeizerForm : public TKeizerBestandForm {
public:
    TImportSysteemKeizerForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    // Imports file `pad` into the chosen competition; true when it was stored and recalculated.
    bool Importeer(const QString& pad);

protected:
    void Uitvoeren() override;
};

} // namespace club
