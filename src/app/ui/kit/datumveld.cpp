// The date field of every dialog.
#include "datumveld.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

namespace club {

TDatumVeld::TDatumVeld(QWidget* ouder, const FormatSettings& formaat, QDate vandaag, int editNr, int knopNr, int kalenderNr)
    : QObject(ouder), formaat_(formaat), vandaag_(vandaag)
{
    Veld = new QLineEdit(ouder);
    Veld->setObjectName(QStringLiteral("Edit%1").arg(editNr));
    Veld->setMaxLength(10);
    Knop = new QPushButton(QStringLiteral("..."), ouder);
    Knop->setObjectName(QStringLiteral("BitBtn%1").arg(knopNr));
    Knop->setAutoDefault(false);
    Kalender = new QCalendarWidget(ouder);
    Kalender->setObjectName(QStringLiteral("MonthCalendar%1").arg(kalenderNr));
    Kalender->hide();
    Koppel();
}

TDatumVeld::TDatumVeld(QLineEdit* veld, QPushButton* knop, QCalendarWidget* kalender, const FormatSettings& formaat,
                       QDate vandaag)
    : QObject(veld), Veld(veld), Knop(knop), Kalender(kalender), formaat_(formaat), vandaag_(vandaag)
{
    Kalender->hide();
    Koppel();
}

void TDatumVeld::Koppel()
{
    connect(Knop, &QPushButton::clicked, this, [this] {
        const std::optional<QDate> d = Datum();
        Kalender->setSelectedDate(d && d->isValid() ? *d : vandaag_);
        Kalender->setVisible(Kalender->isHidden());
    });
    connect(Kalender, &QCalendarWidget::activated, this, [this](QDate d) {
        ZetDatum(d);
        Kalender->hide();
        emit Gekozen(d);
    });
}

std::optional<QDate> TDatumVeld::Datum() const
{
    return LeesDatum(Veld->text(), formaat_, vandaag_);
}

void TDatumVeld::ZetDatum(QDate datum)
{
    Veld->setText(FormatDate(datum, formaat_));
}

} // namespace club

#include "moc_datumveld.cpp"
