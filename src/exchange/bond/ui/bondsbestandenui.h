// The federation files' dialogs: their context from the program's state, their places on the exchange
// frame, and the pairing program's two dialogs, which share the season's competitions to choose from.
#pragma once

#include "exchange/bond/bondsomgeving.h"
#include "exchange/bond/keizerexport.h"
#include "exchange/ui/uitwisselingform.h"

namespace club {

struct Programma;
class Diensten;
class TCompetitieKeuze;

namespace bondsbestand {

BondsOmgeving BondsVan(Programma& p);

// The dialogs on the exchange frame: object name, place in the text table, help topic.
inline constexpr Bestandsdialoog LedenImportDialoog{"ImportKNSBLedenForm", tekst::ImportKNSBLeden::plaats, HelpOnderwerp::BondsLedenImport};
inline constexpr Bestandsdialoog RatingImportDialoog{"ImportKNSBRatingForm", tekst::ImportKNSBRating::plaats, HelpOnderwerp::BondsRatingImport};
inline constexpr Bestandsdialoog RapportDialoog{"ExportKNSBRatingForm", tekst::ExportKNSBRating::plaats, HelpOnderwerp::BondsRatingExport};
inline constexpr Bestandsdialoog KeizerExportDialoog{"ExportSysteemKeizerForm", tekst::ExportSysteemKeizer::plaats,
                                                     HelpOnderwerp::SysteemKeizerExport};
inline constexpr Bestandsdialoog KeizerImportDialoog{"ImportSysteemKeizerForm", tekst::ImportSysteemKeizer::plaats,
                                                     HelpOnderwerp::SysteemKeizerImport};

// The file filter of the member and rating files, the text files the federation sends, in the user's language.
QString Tekstbestanden(Programma& p);

} // namespace bondsbestand

// The pairing program's dialogs: the frame with the season's competitions in its choice row, the
// previous (F1) and next (F2) buttons stepping through them; the current competition chosen first.
class TKeizerBestandForm : public TUitwisselingForm {
public:
    TCompetitieKeuze* Competitie() const;

protected:
    TKeizerBestandForm(Programma& p, Diensten& d, const Bestandsdialoog& soort, QWidget* parent);
    void Stap(int richting);
};

} // namespace club
