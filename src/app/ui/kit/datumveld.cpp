// The date field of every dialog.
#include "datumveld.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace club {

namespace {

// Keeps its box as wide as a whole date: the box's own minimum width is the larger of the dialog's floor
// and the date's width, measured again when the box's font or style changes and before it is shown.
class DatumBreedteHouder : public QObject {
public:
    DatumBreedteHouder(QLineEdit* vak, const FormatSettings& formaat) : QObject(vak), vak_(vak), formaat_(formaat)
    {
        vak->installEventFilter(this);
    }

    void Houd()
    {
        if (vak_->minimumWidth() != eigen_)
            gevraagd_ = vak_->minimumWidth();
        eigen_ = std::max(gevraagd_, DatumBreedte(*vak_, formaat_));
        if (vak_->maximumWidth() < eigen_)
            vak_->setMaximumWidth(eigen_);
        vak_->setMinimumWidth(eigen_);
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
        case QEvent::Show: Houd(); break;
        default: break;
        }
        return false;
    }

private:
    QLineEdit* vak_;
    FormatSettings formaat_;
    int gevraagd_ = 0; // the least width the dialog set
    int eigen_ = 0;    // the minimum width last set here
};

} // namespace

int DatumBreedte(const QLineEdit& vak, const FormatSettings& formaat)
{
    const QFontMetrics fm = vak.fontMetrics();
    QChar breedst = QLatin1Char('0');
    for (char c = '1'; c <= '9'; ++c)
        if (fm.horizontalAdvance(QLatin1Char(c)) > fm.horizontalAdvance(breedst))
            breedst = QLatin1Char(c);
    QString datum = FormatDate(QDate(2000, 12, 28), formaat);
    for (QChar& c : datum)
        if (c.isDigit())
            c = breedst;
    // As the box lays its text out: two pixels of margin at each side of the line, the cursor's pixel
    // after the text and what the font's glyphs may stick out at either end.
    const QMargins tekst = vak.textMargins();
    const QMargins inhoud = vak.contentsMargins();
    const int breedte = fm.horizontalAdvance(datum) + 1 + std::max(0, -fm.minLeftBearing()) + std::max(0, -fm.minRightBearing())
                        + 2 * 2 + tekst.left() + tekst.right() + inhoud.left() + inhoud.right();
    QStyleOptionFrame o;
    o.initFrom(&vak);
    o.lineWidth = vak.hasFrame() ? vak.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &vak) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    if (vak.isReadOnly())
        o.state |= QStyle::State_ReadOnly;
    o.features = QStyleOptionFrame::None;
    return vak.style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(breedte, fm.height()), &vak).width();
}

void HoudDatumHeel(QLineEdit* vak, const FormatSettings& formaat)
{
    for (QObject* kind : vak->children())
        if (auto* houder = dynamic_cast<DatumBreedteHouder*>(kind)) {
            houder->Houd();
            return;
        }
    (new DatumBreedteHouder(vak, formaat))->Houd();
}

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
    HoudDatumHeel(Veld, formaat_);
    Koppel();
}

TDatumVeld::TDatumVeld(QLineEdit* veld, QPushButton* knop, QCalendarWidget* kalender, const FormatSettings& formaat,
                       QDate vandaag)
    : QObject(veld), Veld(veld), Knop(knop), Kalender(kalender), formaat_(formaat), vandaag_(vandaag)
{
    Kalender->hide();
    HoudDatumHeel(Veld, formaat_);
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
