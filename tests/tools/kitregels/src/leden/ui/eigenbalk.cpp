// Planted progress bars of a dialog's own, each on the line the check expects; read, never built.
#include "eigenbalk.h"
TEigen::TEigen(QWidget* ouder) : QDialog(ouder) {
    balk_ = new QProgressBar(this);
    QProgressDialog wacht(QStringLiteral("Bezig"), QString(), 0, 10, this);
    auto eigen = std::make_unique<QProgressBar>();
    // new QProgressBar(this) in a comment is none; a bar named is none either:
    QProgressBar* kit = voortgangsbalk;
    auto* b = qobject_cast<QProgressBar*>(kit);
    class Balk : public QProgressBar {};
}
