// The season settings record.
#include "jaargeg.h"

#include "clubteamgeg.h"
#include "competitiegeg.h"
#include "poulegeg.h"
#include "recordfields.h"
#include "tekst/seasons.h"

#include <algorithm>
#include <stdexcept>

namespace club {

namespace {

// The recalculation marks are written with the rows they concern, never from a record.
void LaatMarkeringenWeg(db::Values& values)
{
    // Matching is on the column name alone, and a list without the two marks passes through
    // unchanged. That lets the same helper serve the full list of Write and the partial list of
    // WriteChanges, which it can leave empty.
    std::erase_if(values, [](const std::pair<QString, QVariant>& v) {
        return v.first == QLatin1String("BondsspelersSorteren") || v.first == QLatin1String("BondsteamsSorteren");
    });
}

// Key of the season row for Read, Write and WriteChanges, which take the season from the
// selection. WriteFields gets its year as a number and builds the same one-column key itself.
db::Values sleutel(const Selectie& sel)
{
    return {{QStringLiteral("Jaar"), sel.HuidigJaar}};
}

} // namespace

// A first season has one competition, team and poule, the usual match and game points, the euro
// and cumulative ratings with factor 20. The season settings (1,3,1,0) edit the row: the federation
// points with one decimal, the contributions as amounts; a number there that does not read or lies
// outside what the field takes is refused with the one message of an invalid number.
template <>
const FieldTable<TJaargeg>& fieldsOf<TJaargeg>()
{
    // Built once, on the first call; later calls return the same object, so callers can hold a
    // reference to it. The entries made with field<> name their column explicitly because it
    // differs from the member, as with PuntenWinstExtSpeler in column PuntenWinstExternSpeler. The
    // two recalculation marks are listed so that Read loads them, which is why Write and
    // WriteChanges have to strip them again.
    static const FieldTable<TJaargeg> t = detail::withRefusals<TJaargeg>({
        QStringLiteral("Jaargeg"),
        {QStringLiteral("Jaar")},
        {
            TM_FIELD(TJaargeg, AantalGroepen).within(0, TCompetitiegeg::MaxGroepen).initially(1),
            TM_FIELD(TJaargeg, StandaardGroep).initially(1),
            // The counts of teams and poules take any whole number as typed: the page's own rule says
            // what lies beyond 0..20 and beyond the number of teams (messages 3, 4 and 5).
            TM_FIELD(TJaargeg, AantalTeams).initially(1),
            TM_FIELD(TJaargeg, AantalPoules).initially(1),
            TM_FIELD(TJaargeg, PuntenWinstTeams).decimalsShown(1).initially(2.0),
            TM_FIELD(TJaargeg, PuntenRemiseTeams).decimalsShown(1).initially(1.0),
            TM_FIELD(TJaargeg, PuntenVerliesTeams).decimalsShown(1),
            field<&TJaargeg::PuntenWinstExtSpeler>("PuntenWinstExternSpeler").decimalsShown(1).initially(1.0),
            field<&TJaargeg::PuntenRemiseExtSpeler>("PuntenRemiseExternSpeler").decimalsShown(1).initially(0.5),
            field<&TJaargeg::PuntenVerliesExtSpeler>("PuntenVerliesExternSpeler").decimalsShown(1),
            TM_FIELD(TJaargeg, MaxAantalHogerTeam).within(0, 32767, tekst::JaarGeg::OngeldigGetal).initially(2),
            TM_FIELD(TJaargeg, MinAantalEigenTeam).within(0, 32767, tekst::JaarGeg::OngeldigGetal).initially(2),
            TM_FIELD(TJaargeg, MinAantalExtRang).within(0, 32767, tekst::JaarGeg::OngeldigGetal).initially(6),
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
            TM_FIELD(TJaargeg, BondsspelersSorteren),
            TM_FIELD(TJaargeg, BondsteamsSorteren),
        },
    }, tekst::JaarGeg::OngeldigGetal);
    return t;
}

bool TJaargeg::Read(db::Database& db, Selectie& sel, const TClubTeamGeg& teams)
{
    const FieldTable<TJaargeg>& t = fieldsOf<TJaargeg>();
    const auto row = db.findRow(t.table, sleutel(sel));
    // Leaving here, before the first assignment, is what keeps both the record and the selection
    // as they were.
    if (!row)
        return false;
    // The fields have to be filled first: the selection below is derived from StandaardGroep,
    // StandaardTeam and AantalTeams of this row.
    detail::readFields(*this, *row, t.fields);
    sel.HuidigeGroep = StandaardGroep;
    // With 3 teams and a stored StandaardTeam of 5, team 1 becomes current. StandaardTeam itself
    // keeps the 5.
    sel.HuidigTeam = TClubTeamGeg::IsTeam(StandaardTeam, AantalTeams) ? StandaardTeam : 1;
    // Depends on the team chosen just above. The teams are not loaded here, so the caller must
    // pass those of the same season.
    sel.HuidigePoule = teams.PouleVanTeam(sel.HuidigTeam, AantalTeams);
    return true;
}

bool TJaargeg::Write(db::Database& db, const Selectie& sel) const
{
    db::Transaction transaction(db);
    const db::Values key = sleutel(sel);
    const FieldTable<TJaargeg>& t = fieldsOf<TJaargeg>();
    db::Values values = detail::fieldValues(*this, t.fields);
    // Only the outgoing list changes, not the record: with HuidigTeam 4 and a member value of 2,
    // the row gets 4 while the record still holds 2.
    detail::replaceValue(values, QStringLiteral("StandaardTeam"), sel.HuidigTeam);
    LaatMarkeringenWeg(values);
    detail::storeRow(db, t.table, key, std::move(values));
    transaction.commit();
    return true;
}

bool TJaargeg::WriteFields(db::Database& db, int jaar, const QStringList& columns) const
{
    const FieldTable<TJaargeg>& t = fieldsOf<TJaargeg>();
    db::Values values;
    for (const QString& column : columns) {
        const Field<TJaargeg>* f = t.find(column);
        // An unknown name throws while the list is still being collected, so the valid names
        // before it are not stored either.
        if (!f)
            throw std::logic_error("no season setting is stored in column " + column.toStdString());
        // The column name comes from the field table, not from the caller, so a different letter
        // case in the request does not reach the database.
        values.emplace_back(f->column, f->value(*this, *f));
    }
    // Without columns there is nothing to update; looking for the row keeps the meaning of the
    // result, whether the season exists.
    if (values.empty())
        return db.exists(t.table, {{QStringLiteral("Jaar"), jaar}});
    // No updated row means that the season has none; nothing is inserted.
    return db.updateRows(t.table, {{QStringLiteral("Jaar"), jaar}}, values) > 0;
}

// The comparison is with the record passed in, not with the database. If only RatingFactor went
// from 20 to 25, that column alone is updated. A missing row is neither inserted nor reported.
void TJaargeg::WriteChanges(db::Database& db, const Selectie& sel, const TJaargeg& opgeslagen) const
{
    const FieldTable<TJaargeg>& t = fieldsOf<TJaargeg>();
    db::Values values = detail::changedValues(*this, opgeslagen, t.fields);
    // Must come before the test for an empty list, so that a record differing only in its marks
    // causes no update.
    LaatMarkeringenWeg(values);
    if (!values.empty())
        db.updateRows(t.table, sleutel(sel), values);
}

double TJaargeg::Bordwaarde() const
{
    // Points of 1, 0.5 and 0 give 1; 3, 1 and 0 give 3; all zero gives 1.
    return std::max({1.0, PuntenWinstExtSpeler, PuntenRemiseExtSpeler, PuntenVerliesExtSpeler});
}

} // namespace club
