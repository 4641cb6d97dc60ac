// The seasons an older version made, linked once to the season before them as the start brings the database up
// to date.
#include "upgrade.h"

#include "app/records/algemeen.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/tabellen/oudeseizoenen.h"
#include "members/tabellen/boekenovergang.h"
#include "tekst/upgrade.h"

#include <QStringList>

namespace club::upgrade {

namespace {

namespace koppeltekst = tekst::DatabaseBijwerken;

// The seasons named as the books name them ("23/24"), in their order.
QString SeizoenenTekst(const Omgeving& o, const std::vector<int>& jaren)
{
    QStringList namen;
    for (const int j : jaren)
        namen << SeizoenTekst(j, o.sel.BeginMaand).trimmed();
    return namen.join(QStringLiteral(", "));
}

} // namespace

OudeSeizoenen KoppelOudeSeizoenen(Omgeving& o)
{
    OudeSeizoenen uit;
    if (OudeSeizoenenGekoppeld(o.db))
        return uit;
    const std::vector<financien::OudeOvergang> overgangen = financien::OngekoppeldeSeizoenen(o.db);
    if (overgangen.empty()) {
        NoteerOudeSeizoenenGekoppeld(o.db);
        return uit;
    }

    uit.kopie = KopieNaam(o.db.path(), OpgeslagenVersie(o.db).value_or(LaatsteStap));
    try {
        o.db.backupTo(uit.kopie);
    } catch (const db::DbError& e) {
        o.ui.message(MessageKind::Error, o.Bericht(koppeltekst::GeenKopieVoorKoppelen).arg(uit.kopie, e.message()));
        uit.kopie.clear();
        uit.gelukt = false;
        return uit;
    }

    QString melding;
    bool bewaard = false;
    {
        // The linking is the carry of each season as if it were made today: told once, below, as the linking.
        std::vector<int> doorgedragen;
        // Not held to the books' rules: old seasons linked as older versions left them, before the rules can hold.
        financien::BoekenTransactie t(o, doorgedragen);
        const financien::LedenOvergang leden = BoekenLedenOvergang(o.db);
        // By year: a season takes over the items of the season before as the linking of that one left them.
        for (const financien::OudeOvergang& g : overgangen) {
            if (financien::KoppelOudSeizoen(t, g.van, g.naar, leden) == financien::Koppeling::Gekoppeld)
                uit.gekoppeld.push_back(g.naar);
            else
                uit.alGeboekt.push_back(g.naar);
        }
        NoteerOudeSeizoenenGekoppeld(o.db);
        // The notice is kept with the linking: a start killed before it is told tells it at the next.
        QStringList delen;
        if (!uit.gekoppeld.empty())
            delen << o.Bericht(koppeltekst::SeizoenenGekoppeld).arg(SeizoenenTekst(o, uit.gekoppeld)) + QLatin1Char('\n')
                         + o.Bericht(koppeltekst::GekoppeldVoortaan);
        if (!uit.alGeboekt.empty())
            delen << o.Bericht(koppeltekst::NietGekoppeld).arg(SeizoenenTekst(o, uit.alGeboekt));
        delen << o.Bericht(koppeltekst::KopieVoorKoppelen).arg(uit.kopie);
        melding = delen.join(QStringLiteral("\n\n"));
        bewaard = BewaarMelding(o.db, melding);
        t.commit();
    }
    if (!bewaard)
        o.ui.message(MessageKind::Information, melding);
    MeldBewaard(o);
    return uit;
}

void MeldBewaard(Omgeving& o)
{
    if (o.db.isReadOnly())
        return;
    const QStringList meldingen = TeMeldenMeldingen(o.db);
    if (meldingen.isEmpty())
        return;
    // Forgotten before they are told: a start killed while it forgets them (any of its writes) has told nothing and
    // tells them at the next start, and once they are forgotten no write stands between that and telling them, so
    // a kill at a write never has one told twice.
    WisTeMeldenMeldingen(o.db);
    for (const QString& m : meldingen)
        o.ui.message(MessageKind::Information, m);
}

} // namespace club::upgrade
