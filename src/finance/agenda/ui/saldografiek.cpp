#include "saldografiek.h"

#include <QAreaSeries>
#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace club::agenda {

namespace {

// A balance on the chart's axis. Drawing only: no amount is calculated from it.
qreal Hoogte(Currency c) { return qreal(c.units) / qreal(Currency::Scale); }

qreal Tijd(const QDate& d) { return qreal(d.startOfDay().toMSecsSinceEpoch()); }

} // namespace

SaldoSchaal SchaalVoor(double laag, double hoog)
{
    laag = std::min(laag, 0.0);
    hoog = std::max(hoog, 0.0);
    // About five steps over the balances, with room above and below.
    const double marge = std::max(1.0, (hoog - laag) / 10);
    const double ruw = std::max(1.0, (hoog - laag + 2 * marge) / 5);
    const double macht = std::pow(10.0, std::floor(std::log10(ruw)));
    double stap = macht;
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * macht >= ruw) {
            stap = f * macht;
            break;
        }
    SaldoSchaal s;
    s.stap = stap;
    s.laag = laag < 0 ? std::floor((laag - marge) / stap) * stap : 0;
    s.hoog = std::ceil((hoog + marge) / stap) * stap;
    return s;
}

DatumSchaal DatumSchaalVoor(QDate begin, QDate eind)
{
    DatumSchaal d;
    d.begin = begin;
    const qint64 dagen = std::max<qint64>(1, begin.daysTo(eind));
    const qint64 stappen = (dagen + DagenTussenLabels - 1) / DagenTussenLabels;
    d.labels = int(stappen) + 1;
    d.eind = begin.addDays(stappen * DagenTussenLabels);
    return d;
}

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
    // An axis taken off the chart is handed back to us: it goes with it.
    for (QAbstractAxis* as : c->axes()) {
        c->removeAxis(as);
        delete as;
    }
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
    // The area does not own its two lines: they go when it goes.
    boven->setParent(vlak);
    onder->setParent(vlak);
    QColor oranje(255, 128, 0);
    oranje.setAlpha(128);
    vlak->setBrush(oranje);
    vlak->setPen(QPen(QColor(255, 128, 0)));
    c->addSeries(vlak);

    auto* datum = new QDateTimeAxis;
    datum->setFormat(QStringLiteral("d-M-yyyy"));
    datum->setTitleText(engels ? QStringLiteral("Date") : QStringLiteral("Datum"));
    // A grid line and a date every 30 days from the season's start, the dates turned so that they fit.
    datums_ = DatumSchaalVoor(punten.front().datum, punten.back().datum);
    datum->setRange(datums_.begin.startOfDay(), datums_.eind.startOfDay());
    datum->setTickCount(datums_.labels);
    datum->setLabelsAngle(-90);
    datum->setGridLineColor(Qt::black);
    auto* saldo = new QValueAxis;
    saldo->setTitleText(engels ? QStringLiteral("Balance") : QStringLiteral("Saldo"));
    schaal_ = SchaalVoor(laag, hoog);
    saldo->setRange(schaal_.laag, schaal_.hoog);
    saldo->setTickType(QValueAxis::TicksDynamic);
    saldo->setTickAnchor(0);
    saldo->setTickInterval(schaal_.stap);
    saldo->setMinorTickCount(0);
    saldo->setLabelFormat(QStringLiteral("%.0f"));
    c->addAxis(datum, Qt::AlignBottom);
    c->addAxis(saldo, Qt::AlignLeft);
    vlak->attachAxis(datum);
    vlak->attachAxis(saldo);
}

} // namespace club::agenda
