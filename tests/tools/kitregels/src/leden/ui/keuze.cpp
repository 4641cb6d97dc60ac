// A dialog following a choice box by what the mouse alone does in its open list; read, never built.
void Keuze::Bouw() {
    connect(box->view(), &QAbstractItemView::clicked, this, [this] { Lees(); });
    connect(box, &QComboBox::highlighted, this, &Keuze::Toon);
    connect(box, qOverload<const QString&>(&QComboBox::textHighlighted), this, &Keuze::Toon);
    box->view()->installEventFilter(this);
    connect(box, &QComboBox::activated, this, [this] { Lees(); });
    connect(box, &TMyComboBox::AnderGekozen, this, &Keuze::Lees);
    connect(box, &QComboBox::currentIndexChanged, this, &Keuze::Toon);
    lijst->viewport()->installEventFilter(this);
    // connect(box, &QComboBox::highlighted, ...) in a comment is none
}
// A choice box's open list kept in a local, then followed by its clicked or its events.
void Keuze::Bouw2() {
    QAbstractItemView* lijstVanBox = box->view();
    connect(lijstVanBox, &QAbstractItemView::clicked, this, [this] { Lees(); });
    lijstVanBox->installEventFilter(this);
    connect(box, &QComboBox::activated, this, [this] { Lees(); });
}
