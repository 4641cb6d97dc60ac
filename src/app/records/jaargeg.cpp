// The season settings record.
#include "jaargeg.h"

#include "clubteamgeg.h"
#include "competitiegeg.h"
#include "poulegeg.h"
#include "recordfields.h"

namespace club {

namespace {

db::Values sleutel(const Selectie& sel)
{
    return {{QStringLiteral("Jaar"), sel.HuidigJaar}};
}

} // namespace

// A first season has one competition, team and poule, the usual match and game points, the euro
// and cumulative ratings with factor 20.
template <>
const FieldTable<TJaargeg>& fieldsOf<TJaargeg>()
{
    static const FieldTable<TJaargeg> t{
        QStringLiteral("Jaargeg"),
        {QStringLiteral("Jaar")},
        {
            TM_FIELD(TJaargeg, AantalGroepen).within(0, TCompetitiegeg::MaxGroepen).initially(1),
            TM_FIELD(TJaargeg, StandaardGroep).initially(1),
            TM_FIELD(TJaargeg, AantalTeams).within(0, TClubTeamGeg::MaxTeams).initially(1),
            TM_FIELD(TJaargeg, AantalPoules).within(0, TPoulegeg::MaxPoules).initially(1),
            TM_FIELD(TJaargeg, PuntenWinstTeams).initially(2.0),
            TM_FIELD(TJaargeg, PuntenRemiseTeams).initially(1.0),
            TM_FIELD(TJaargeg, PuntenVerliesTeams),
            field<&TJaargeg::PuntenWinstExtSpeler>("PuntenWinstExternSpeler").initially(1.0),
            field<&TJaargeg::PuntenRemiseExtSpeler>("PuntenRemiseExternSpeler").initially(0.5),
            field<&TJaargeg::PuntenVerliesExtSpeler>("PuntenVerliesExternSpeler"),
            TM_FIELD(TJaargeg, MaxAantalHogerTeam).initially(2),
            TM_FIELD(TJaargeg, MinAantalEigenTeam).initially(2),
            TM_FIELD(TJaargeg, MinAantalExtRang).initially(6),
            TM_FIELD(TJaargeg, ExternSorteren1Op),
            TM_FIELD(TJaargeg, ExternSorteren2Op),
            TM_FIELD(TJaargeg, KontributieSenioren),
            TM_FIELD(TJaargeg, KontributieSeniorenSpec),
            TM_FIELD(TJaargeg, KontributieJeugd),
            TM_FIELD(TJaargeg, KontributieJeugdSpec),
            TM_FIELD(TJaargeg, KontributieOverigeSpelers),
            TM_FIELD(TJaargeg, RekeningSenioren),
            TM_FIELD(TJaargeg, RekeningJeugd),
            TM_FIELD(TJaargeg, RekeningOverige),
            TM_FIELD(TJaargeg, Valuta).choice().within(0, 2).initially(1),
            TM_FIELD(TJaargeg, ExternAfbrekenToegestaan),
            TM_FIELD(TJaargeg, RatingFactor).initially(20),
            TM_FIELD(TJaargeg, RatingTotaal),
            TM_FIELD(TJaargeg, RatingExtern),
            TM_FIELD(TJaargeg, RatingFactorExtern).initially(20),
            TM_FIELD(TJaargeg, SoortRatingFactorIntern).choice().within(0, 1),
            TM_FIELD(TJaargeg, SoortRatingFactorExtern).choice().within(0, 2),
            TM_FIELD(TJaargeg, RatingBepaling).choice().within(0, 1).initially(1),
            TM_FIELD(TJaargeg, NietBondsledenExtern),
            field<&TJaargeg::KontributieSeniorenDubbellid>("KontributieSeniorenDubbel"),
            TM_FIELD(TJaargeg, KontributieJeugdDubbellid),
            TM_FIELD(TJaargeg, RatingWinstBijOneven),
            TM_FIELD(TJaargeg, RatingWinstBijExtern),
            TM_FIELD(TJaargeg, IndexBetalingsAgenda),
            TM_FIELD(TJaargeg, SorterenBondsPartijen).initially(1),
            TM_FIELD(TJaargeg, StandaardTeam).initially(1),
        },
    };
    return t;
}

bool TJaargeg::Read(db::Database& db, Selectie& sel, const TClubTeamGeg& teams)
{
    const FieldTable<TJaargeg>& t = fieldsOf<TJaargeg>();
    const auto row = db.findRow(t.table, sleutel(sel));
    if (!row)
        return false;
    detail::readFields(*this, *row, t.fields);
    sel.HuidigeGroep = StandaardGroep;
    sel.HuidigTeam = TClubTeamGeg::IsTeam(StandaardTeam, AantalTeams) ? StandaardTeam : 1;
    sel.HuidigePoule = teams.PouleVanTeam(sel.HuidigTeam, AantalTeams);
    return true;
}

bool TJaargeg::Write(db::Database& db, const Selectie& sel) const
{
    db::Transaction transaction(db);
    const db::Values key = sleutel(sel);
    const FieldTable<TJaargeg>& t = fieldsOf<TJaargeg>();
    db::Values values = detail::fieldValues(*this, t.fields);
    detail::replaceValue(values, QStringLiteral("StandaardTeam"), sel.HuidigTeam);
    detail::storeRow(db, t.table, key, std::move(values));
    transaction.commit();
    return true;
}

} // namespace club
