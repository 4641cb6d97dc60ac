// The conversion's progress dialog.
#include "kopieerdbform.h"

#include "app/state/programma.h"
#include "app/ui/kit/importdialogen.h"

#include <QLabel>
#include <QLocale>

namespace club {

namespace {
constexpr int KopieerProg = 3; // the dialog's texts are (1,6,7,3)
constexpr int RijenTekst = 1;  // "%1 of %2 rows copied"
} // namespace

TCopyDBForm::TCopyDBForm(Programma& p, Diensten::ConversieWerk werk, int tabellen, QWidget* parent)
    : TVoortgangForm(parent, QStringLiteral("TCopyDBForm"), QStringLiteral("Kopieer database"),
                     QStringLiteral("Database wordt gekopieerd...")),
      p_(p), werk_(std::move(werk))
{
    LeesImportTeksten(p, *this, KopieerProg, tabellen);
}

bool TCopyDBForm::Werk(const Progress& voortgang)
{
    // The panel's text of the current language, as the form texts put it in.
    tekst_ = Stap->text();
    return werk_(voortgang, [this](int gedaan, int totaal) { Rijen(gedaan, totaal); });
}

void TCopyDBForm::Rijen(int gedaan, int totaal)
{
    const QLocale taal(p_.sel.HuidigeTaal == TaalEngels ? QLocale::English : QLocale::Dutch);
    Stap->setText(tekst_ + QLatin1Char('\n')
                  + p_.Bericht(1, 6, 7, KopieerProg, RijenTekst).arg(taal.toString(gedaan), taal.toString(totaal)));
}

} // namespace club
