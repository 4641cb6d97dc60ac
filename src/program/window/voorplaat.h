// The main picture that fills the main window below the tool bar.
#pragma once

#include <QImage>
#include <QWidget>

namespace club {

class Voorplaat : public QWidget {
    Q_OBJECT
public:
    explicit Voorplaat(QWidget* parent = nullptr);

    // Shows the picture in `bestand`; false (and no picture) when it cannot be read. An empty
    // name shows none.
    bool Toon(const QString& bestand);
    const QImage& Beeld() const { return beeld_; }
    const QString& Bestand() const { return bestand_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage beeld_;
    QString bestand_;
};

} // namespace club
