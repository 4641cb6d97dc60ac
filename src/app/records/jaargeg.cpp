// The season settings record.
#include "jaargeg.h"

#include "clubteamgeg.h"
#include "recordfields.h"

namespace club {

namespace {

using detail::field;

const QString Tabel = QStringLiteral("Jaargeg");

const std::vector<detail::Field<TJaargeg>>& velden()
{
    static const std::vector<detail::Field<TJaargeg>> v{
        TM_FIELD(TJaargeg, AantalGroepen),
        TM_FIELD(TJaargeg, StandaardGroep),
        TM_FIELD(TJaargeg, AantalTeams),
        TM_FIELD(TJaargeg, AantalPoules),
        TM_FIELD(TJaargeg, PuntenWinstTeams),
        TM_FIELD(TJaargeg, PuntenRemiseTeams),
        TM_FIELD(TJaargeg, PuntenVerliesTeams),
        field<&TJaargeg::PuntenWinstExtSpeler>("PuntenWinstExternSpeler"),
        field<&TJaargeg::PuntenRemiseExtSpeler>("PuntenRemiseExternSpeler"),
        field<&TJaargeg::PuntenVerliesExtSpeler>("PuntenVerliesExternSpeler"),
        TM_FIELD(TJaargeg, MaxAantalHogerTeam),
        TM_FIELD(TJaargeg, MinAantalEigenTeam),
        TM_FIELD(TJaargeg, MinAantalExtRang),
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
        TM_FIELD(TJaargeg, Valuta),
        TM_FIELD(TJaargeg, ExternAfbrekenToegestaan),
        TM_FIELD(TJaargeg, RatingFactor),
        TM_FIELD(TJaargeg, RatingTotaal),
        TM_FIELD(TJaargeg, RatingExtern),
        TM_FIELD(TJaargeg, RatingFactorExtern),
        TM_FIELD(TJaargeg, SoortRatingFactorIntern),
        TM_FIELD(TJaargeg, SoortRatingFactorExtern),
        TM_FIELD(TJaargeg, RatingBepaling),
        TM_FIELD(TJaargeg, NietBondsledenExtern),
        field<&TJaargeg::KontributieSeniorenDubbellid>("KontributieSeniorenDubbel"),
        TM_FIELD(TJaargeg, KontributieJeugdDubbellid),
        TM_FIELD(TJaargeg, RatingWinstBijOneven),
        TM_FIELD(TJaargeg, RatingWinstBijExtern),
        TM_FIELD(TJaargeg, IndexBetalingsAgenda),
        TM_FIELD(TJaargeg, SorterenBondsPartijen),
        TM_FIELD(TJaargeg, StandaardTeam),
    };
    return v;
}

db::Values sleutel(const Selectie& sel)
{
    return {{QStringLiteral("Jaar"), sel.HuidigJaar}};
}

} // namespace

bool TJaargeg::Read(db::Database& db, Selectie& sel, const TClubTeamGeg& teams)
{
    const auto row = db.findRow(Tabel, sleutel(sel));
    if (!row)
        return false;
    detail::readFields(*this, *row, velden());
    sel.HuidigeGroep = StandaardGroep;
    sel.HuidigTeam = TClubTeamGeg::IsTeam(StandaardTeam, AantalTeams) ? StandaardTeam : 1;
    sel.HuidigePoule = teams.PouleVanTeam(sel.HuidigTeam, AantalTeams);
    return true;
}

bool TJaargeg::Write(db::Database& db, const Selectie& sel) const
{
    db::Transaction transaction(db);
    const db::Values key = sleutel(sel);
    db::Values values = detail::fieldValues(*this, velden());
    detail::replaceValue(values, QStringLiteral("StandaardTeam"), sel.HuidigTeam);
    detail::storeRow(db, Tabel, key, std::move(values));
    transaction.commit();
    return true;
}

} // namespace club
