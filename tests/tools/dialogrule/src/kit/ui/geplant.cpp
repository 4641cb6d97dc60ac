// A dialog that breaks the rule once in every way the check knows (this file is read, never built).
#include "platform/db/database.h"                                                   // include

void TGeplantForm::Vul()
{
    const auto rijen = p_.db.query(QStringLiteral("Select Naam From Spelers "      // db call, sql
                                                  "Where Spelernummer = :s")).all();
    db::Transaction t(p_.db);                                                       // db::
    try {
        p_.db.exec(QStringLiteral("Delete From RndUitsl"));                         // db call, sql
    } catch (const db::DbError& e) {                                                // catch
        p_.ui.message(MessageKind::Error, e.message());
    }
    const QString gesplitst = QStringLiteral("SELECT ") + velden + QStringLiteral(" FROM Leden");  // sql
    const QString gezocht = QStringLiteral("Naam") + QStringLiteral(" ORDER BY Naam");              // sql
    const Omgeving kern = Omgeving::Van(p_);
    for (const int jaar : Seizoenen(kern.db))                                       // db handed on
        Voeg(jaar, LeesRijen(bron->db, jaar));                                      // db handed on
    Sessie s(x.db());                                                               // db handed on
    const int n = bron->db().scalar(vraag);                                         // db call
}
