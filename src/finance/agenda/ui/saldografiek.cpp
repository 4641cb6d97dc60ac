#include "saldografiek.h"

#include <QAreaSeries>
#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace club::agenda {

namespace {

// A balance on the chart's axis. Drawing only: no amount is calculated from it.
qreal Hoogte(Currency c) { return qreal(c.units) / qreal(Currency::Scale); }

qreal Tijd(const QDate& d) { return qreal(d.startOfDay().toMSecsSinceEpoch()); }

} // namespace

Saldografiek::Saldografiek(QWidget* ouder) : QChartView(ouder)
{
    setObjectName(QStringLiteral("DBChart1"));
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->hide();
    chart()->setTitle(QString());
}

void Saldografiek::Toon(const std::vector<Grafiekpunt>& punten, bool engels)
{
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* as : c->axes())
        c->removeAxis(as);
    punten_ = int(punten.size());
    if (punten.empty())
        return;
    auto* boven = new QLineSeries;
    auto* onder = new QLineSeries;
    qreal laag = 0, hoog = 0;
    for (size_t i = 0; i < punten.size(); ++i) {
        const qreal x = Tijd(punten[i].datum);
        if (i > 0)
            boven->append(x, Hoogte(punten[i - 1].saldo));
        boven->append(x, Hoogte(punten[i].saldo));
        laag = std::min(laag, Hoogte(punten[i].saldo));
        hoog = std::max(hoog, Hoogte(punten[i].saldo));
    }
    onder->append(Tijd(punten.front().datum), 0);
    onder->append(Tijd(punten.back().datum), 0);
    auto* vlak = new QAreaSeries(boven, onder);
    QColor oranje(255, 128, 0);
    oranje.setAlpha(128);
    vlak->setBrush(oranje);
    vlak->setPen(QPen(QColor(255, 128, 0)));
    c->addSeries(vlak);

    auto* datum = new QDateTimeAxis;
    datum->setFormat(QStringLiteral("d-M-yyyy"));
    datum->setTitleText(engels ? QStringLiteral("Date") : QStringLiteral("Datum"));
    datum->setRange(punten.front().datum.startOfDay(), punten.back().datum.startOfDay());
    // A grid line about every 60 days: at 30 the dates no longer fit under them.
    datum->setTickCount(std::clamp(int(punten.front().datum.daysTo(punten.back().datum) / 60) + 1, 2, 8));
    datum->setGridLineColor(Qt::black);
    auto* saldo = new QValueAxis;
    saldo->setTitleText(engels ? QStringLiteral("Balance") : QStringLiteral("Saldo"));
    const qreal marge = std::max<qreal>(1, (hoog - laag) / 10);
    saldo->setRange(laag < 0 ? laag - marge : 0, hoog + marge);
    saldo->setMinorTickCount(0);
    saldo->setLabelFormat(QStringLiteral("%.0f"));
    saldo->applyNiceNumbers();
    c->addAxis(datum, Qt::AlignBottom);
    c->addAxis(saldo, Qt::AlignLeft);
    vlak->attachAxis(datum);
    vlak->attachAxis(saldo);
}

} // namespace club::agenda
