// The kit holds the one implementation: what is a breach elsewhere is its work here.
template <class T>
T* Benoemd(const QWidget& ouder, const QString& naam) { return ouder.findChild<T*>(naam); }

void Meld(UserInterface& ui, const QString& tekst) { ui.message(MessageKind::Warning, tekst); }

QLineEdit* Vak(QWidget* w, int nr) { return Benoemd<QLineEdit>(*w, QStringLiteral("Edit%1").arg(nr)); }

// The kit's other files make no bar of their own either.
QWidget* Balk(QWidget* w) { return new QProgressBar(w); }
