// The words for a failure that ended an action.
#include "foutmelding.h"

#include "opstartteksten.h"

#include "platform/db/database.h"
#include "tekst/dbchecks.h"

#include <QLoggingCategory>

namespace club {

QString FoutTekst(Programma& p, const std::exception& fout)
{
    const auto* dbFout = dynamic_cast<const db::DbError*>(&fout);
    // A change refused on a database read alone: its own words say what happened and what was kept.
    if (dbFout && dbFout->kind() == db::ErrorKind::ReadOnly && p.db.isReadOnly())
        return dbFout->message();
    const tekst::Bericht bericht = dbFout ? tekst::Hoofdvenster::DatabaseOnleesbaar : tekst::Hoofdvenster::OnverwachteFout;
    const QString reden = dbFout ? dbFout->message() : QString::fromLocal8Bit(fout.what());
    QString tekst;
    try {
        if (p.db.isOpen())
            tekst = p.teksten.LeesMessageBoxTekst(OpstartTaal(p), bericht);
    } catch (const db::DbError&) {
        tekst.clear();
    }
    if (!tekst.contains(QLatin1String("%1")))
        tekst = OpstartBericht(dbFout ? OpstartTekst::DatabaseFout : OpstartTekst::OnverwachteFout, OpstartTaal(p));
    return tekst.arg(reden);
}

Q_LOGGING_CATEGORY(lcFout, "tesmar.fout", QtWarningMsg)

void LogFout(const std::exception& fout)
{
    if (const auto* dbFout = dynamic_cast<const db::DbError*>(&fout))
        qCWarning(lcFout) << "database error:" << dbFout->message() << "in" << dbFout->statement();
    else
        qCWarning(lcFout) << "failure:" << fout.what();
}

} // namespace club
