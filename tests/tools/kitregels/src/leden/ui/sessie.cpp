// A session dialog's Escape past its own reject(), which asks over what is unsaved; read, never built.
void TLidKeuze::Toetsdruk(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        QDialog::reject();
}
void TLidVorm::Bouw() { connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, [this] { this->QDialog :: reject(); }); }
// A plain dialog closes by QDialog's reject(); a session dialog's cancel joined to its own.
void TLijstVorm::Annuleer() { QDialog::reject(); }
void TLidVorm::Annuleer() { connect(annuleer, &QPushButton::clicked, this, &QDialog::reject); }
