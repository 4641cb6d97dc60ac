// What a dialog may do (this file is read, never built): words that look like SQL in its own texts,
// the data layer named in comments (db::DbError, p.db.query, kern.db) and in texts, the subsystem's
// context handed to a core operation, names that only begin with db, and quotes inside character
// literals.
void TToegestaanForm::Vul()
{
    Knop->setText(QStringLiteral("&Selecteer"));
    Label->setText(QStringLiteral("Select the competition you want to update"));
    Hint->setText(QStringLiteral("db::Database is a name, not a call"));
    const QChar aanhaling = QLatin1Char('"');
    const std::optional<Uitkomst> u = SlaOp(FoutMelding{p_.ui, {}}, SeizoenVan(p_), p_.sel.HuidigJaar);
    for (const int jaar : Seizoenen(Omgeving::Van(p_)))
        Voeg(jaar, instellingen.dbNaam, meting->db_waarde, p_.DatabaseSlot != nullptr);
    if (QFileInfo(pad).suffix() == QStringLiteral("db"))
        Hint->setText(QStringLiteral("kern.db and x.db() are texts here"));
    /* Select Naam From Spelers: a comment */
}
