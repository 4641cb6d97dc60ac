// Planted breaches, each on the line the check expects; read, never built.
#include "geplant.h"
void Vorm::Bouw() {
    auto* e = findChild<QLineEdit*>("Edit1");
    auto lijst = findChildren<QLabel*>();
    // findChild<QLineEdit*>("Edit2") in a comment is none
    veld(QStringLiteral("Edit%1").arg(nr))->clear();
    const QByteArray naam = "MyComboBox" + QByteArray::number(3);
    Edit(3)->setText(QString());
    e->setObjectName(QStringLiteral("Edit%1").arg(4));
    auto knop = [this](int nr, const QString& tekst) {
        auto* k = new QPushButton(tekst, this);
        return k;
    };
    auto tel = [](int n) { return n + 1; };
}

void Meld(UserInterface& ui, const QString& tekst)
{
    ui.message(MessageKind::Warning, tekst);
}

bool Vraag(Omgeving& om, int nr) {
    return om.ui.question(MessageKind::Warning, om.Bericht(1, 2, 3, 4, nr), Buttons::YesNo) == Answer::Yes;
}

// A message box wrapped in a function of its own.
static void Waarschuw(QWidget* w, const QString& t) { QMessageBox::warning(w, QString(), t); }

// A message among other steps is a step of its own, no wrapper.
void Sluit(UserInterface& ui) {
    ui.message(MessageKind::Information, QStringLiteral("Klaar"));
    ui.status(QString());
}
