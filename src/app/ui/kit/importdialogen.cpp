// The text and list-layout import dialogs.
#include "importdialogen.h"

#include "app/state/programma.h"
#include "app/texts/importeren.h"
#include "formteksten.h"

namespace club {

// Two start-up imports run here as progress dialogs. Each constructor stores what its import needs
// and then has LeesImportTeksten put the form's texts in the current language and ready the bar;
// the work itself waits in Werk, whose result is that of the import. Both read a file from the
// program folder and reach the user through `p_.ui`.
void LeesImportTeksten(Programma& p, TVoortgangForm& f, int Prog, int maximum)
{
    LeesObjectTekst(p, 1, 6, 7, Prog, &f);
    f.Balk->setRange(0, maximum);
    f.Balk->setValue(0);
}

TImportTekstenForm::TImportTekstenForm(Programma& p, int VorigeTekstVersie, QWidget* parent)
    : TVoortgangForm(parent, QStringLiteral("TImportTekstenForm"), QStringLiteral("Importeren van teksten"),
                     QStringLiteral("De teksten worden geimporteerd...")),
      p_(p), V_(VorigeTekstVersie)
{
    LeesImportTeksten(p, *this, ImportTekstenProg, ImportTekstenMaximum);
}

bool TImportTekstenForm::Werk(const Progress& voortgang)
{
    // The stored version `V_` goes along only here; the import of the lists takes none.
    return ImporteerTeksten(p_.db, p_.mappen.ProgrammaMap + QStringLiteral("Teksten.xml"), p_.sel.HuidigeTaal, V_, p_.ui,
                            voortgang);
}

TImportLijstenForm::TImportLijstenForm(Programma& p, QWidget* parent)
    : TVoortgangForm(parent, QStringLiteral("TImportLijstenForm"), QStringLiteral("Importeren van lijsten"),
                     QStringLiteral("De lijsten worden geimporteerd...")),
      p_(p)
{
    LeesImportTeksten(p, *this, ImportLijstenProg, ImportLijstenMaximum);
}

bool TImportLijstenForm::Werk(const Progress& voortgang)
{
    return ImporteerLijsten(p_.db, p_.mappen.ProgrammaMap + QStringLiteral("Lijsten.xml"), p_.sel.HuidigeTaal, p_.ui, voortgang);
}

} // namespace club
