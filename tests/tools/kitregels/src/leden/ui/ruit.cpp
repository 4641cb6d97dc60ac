// A pane following the current row by Qt's change signal; read, never built.
void Ruit::Bouw() {
    connect(lijst, &QTreeWidget::currentItemChanged, this, [this] { Toon(); });
    connect(regels, &QListWidget::currentRowChanged, this, &Ruit::ToonRegel);
    connect(lijst, &TMyListView::Gekozen, this, [this] { Toon(); });
    // connect(lijst, &QTreeWidget::currentItemChanged, ...) in a comment is none
    connect(tabel->selectionModel(), &QItemSelectionModel::currentChanged, this, &Ruit::ToonRij);
    connect(tabel->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &Ruit::ToonRij);
}
// A session dialog's end past the kit's done(), which asks over what is unsaved.
void Ruit::Sluit() { QDialog::done(QDialog::Rejected); }
void Ruit::Sluit2() { this->QDialog :: done(Rejected); }
// A pane on a table's current cell, and on a list's row named as a string; a page of tabs changed is none.
void Ruit::Bouw2() {
    connect(tabel, &QTableWidget::currentCellChanged, this, &Ruit::ToonCel);
    connect(regels, SIGNAL(currentRowChanged(int)), this, SLOT(ToonRegel(int)));
    connect(paginas, &QTabWidget::currentChanged, this, &Ruit::ToonPagina);
}
