// The text and list-layout import dialogs.
#include "importdialogen.h"

#include "app/state/programma.h"
#include "app/state/tekstimport.h"
#include "formteksten.h"
#include "tekst/import.h"

namespace club {

void LeesImportTeksten(Programma& p, TVoortgangForm& f, tekst::Plaats plaats, int maximum)
{
    LeesObjectTekst(p, plaats, &f);
    f.Balk->setRange(0, maximum);
    f.Balk->setValue(0);
}

TImportTekstenForm::TImportTekstenForm(Programma& p, int VorigeTekstVersie, QWidget* parent)
    : TVoortgangForm(parent, QStringLiteral("TImportTekstenForm"), QStringLiteral("Importeren van teksten"),
                     QStringLiteral("De teksten worden geimporteerd...")),
      p_(p), V_(VorigeTekstVersie)
{
    LeesImportTeksten(p, *this, tekst::TekstenImporteren::plaats, ImportTekstenMaximum);
}

bool TImportTekstenForm::Werk(const Progress& voortgang)
{
    return ImporteerTeksten(Omgeving::Van(p_), p_.mappen.ProgrammaMap + QStringLiteral("Teksten.xml"), V_, voortgang);
}

TImportLijstenForm::TImportLijstenForm(Programma& p, QWidget* parent)
    : TVoortgangForm(parent, QStringLiteral("TImportLijstenForm"), QStringLiteral("Importeren van lijsten"),
                     QStringLiteral("De lijsten worden geimporteerd...")),
      p_(p)
{
    LeesImportTeksten(p, *this, tekst::LijstenImporteren::plaats, ImportLijstenMaximum);
}

bool TImportLijstenForm::Werk(const Progress& voortgang)
{
    return ImporteerLijsten(Omgeving::Van(p_), p_.mappen.ProgrammaMap + QStringLiteral("Lijsten.xml"), voortgang);
}

} // namespace club
