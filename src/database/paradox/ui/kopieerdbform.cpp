// The conversion's progress dialog.
#include "kopieerdbform.h"

#include "app/state/programma.h"

#include <QLabel>
#include <QLocale>

namespace club {

namespace {
constexpr int KopieerProg = 3; // the dialog's texts are (1,6,7,3)
constexpr int RijenTekst = 1;  // "%1 of %2 rows copied"
} // namespace

TCopyDBForm::TCopyDBForm(Programma& p, Diensten::ConversieWerk werk, int tabellen, QWidget* parent)
    : TImportForm(p, KopieerProg, tabellen, QStringLiteral("Kopieer database"),
                  QStringLiteral("Database wordt gekopieerd..."), parent),
      werk_(std::move(werk))
{
    setObjectName(QStringLiteral("TCopyDBForm"));
}

bool TCopyDBForm::Importeer(const Progress& voortgang)
{
    // The form pass has put the panel's text of the current language in by now.
    tekst_ = Uitleg()->text();
    return werk_(voortgang, [this](int gedaan, int totaal) { Rijen(gedaan, totaal); });
}

void TCopyDBForm::Rijen(int gedaan, int totaal)
{
    const QLocale taal(p_.sel.HuidigeTaal == TaalEngels ? QLocale::English : QLocale::Dutch);
    Uitleg()->setText(tekst_ + QLatin1Char('\n')
                      + p_.Bericht(1, 6, 7, KopieerProg, RijenTekst).arg(taal.toString(gedaan), taal.toString(totaal)));
}

} // namespace club
