// A pane following the current row by Qt's change signal; read, never built.
void Ruit::Bouw() {
    connect(lijst, &QTreeWidget::currentItemChanged, this, [this] { Toon(); });
    connect(regels, &QListWidget::currentRowChanged, this, &Ruit::ToonRegel);
    connect(lijst, &TMyListView::Gekozen, this, [this] { Toon(); });
    // connect(lijst, &QTreeWidget::currentItemChanged, ...) in a comment is none
}
