// The member codes (TypeLid, SoortLid, Soort2Lid) are held by their types: every record that holds one
// takes and compares only its names, a number goes in only through AlsTypeLid, AlsSoortLid and
// AlsSoort2Lid, and the table of the kinds is looked up by the name. The text checks over the sources
// (tests/tools/test_kalecodes.cpp) stay for what the compiler cannot see: the codes in SQL.
#include "gelezenlidnummer.h"
#include "competition/participants/deelnemers.h"
#include "competition/standings/engine/stand.h"
#include "database/schema.h"
#include "exchange/members/engine/ledendocument.h"
#include "federation/tabellen/bondsspelerlijsten.h"
#include "finance/boekstuksessie.h"
#include "finance/debiteuren/relatiebeheer.h"
#include "finance/financieomgeving.h"
#include "members/lidtoevoegen.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/nummering.h"
#include "members/tabellen/soortenlid.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

namespace club::test {
namespace {

// Each code member of record R takes its names (so that the checks below look at the member that is
// there) and no number: not compared, not given, not read as an int.
template <class R>
concept TypeLidBijNaam = requires(R r) {
    r.TypeLid = TypeLid::Team;
    { r.TypeLid == TypeLid::Team } -> std::same_as<bool>;
};
template <class R>
concept TypeLidAlsGetal = requires(R r, int n) { r.TypeLid == n; } || requires(R r, int n) { r.TypeLid = n; }
                          || std::is_convertible_v<decltype(R::TypeLid), int>;

template <class R>
concept SoortLidBijNaam = requires(R r) {
    r.SoortLid = SoortLid::Jeugd;
    { r.SoortLid == SoortLid::Jeugd } -> std::same_as<bool>;
};
template <class R>
concept SoortLidAlsGetal = requires(R r, int n) { r.SoortLid == n; } || requires(R r, int n) { r.SoortLid = n; }
                           || std::is_convertible_v<decltype(R::SoortLid), int>;

template <class R>
concept Soort2LidBijNaam = requires(R r) {
    r.Soort2Lid = Soort2Lid::Dubbellid;
    { r.Soort2Lid == Soort2Lid::Dubbellid } -> std::same_as<bool>;
};
template <class R>
concept Soort2LidAlsGetal = requires(R r, int n) { r.Soort2Lid == n; } || requires(R r, int n) { r.Soort2Lid = n; }
                            || std::is_convertible_v<decltype(R::Soort2Lid), int>;

// The members' own rows, and the rows other subsystems read of them.
static_assert(TypeLidBijNaam<LidRij> && !TypeLidAlsGetal<LidRij>);
static_assert(SoortLidBijNaam<LidRij> && !SoortLidAlsGetal<LidRij>);
static_assert(SoortLidBijNaam<LidKenmerken> && !SoortLidAlsGetal<LidKenmerken>);
static_assert(Soort2LidBijNaam<LidKenmerken> && !Soort2LidAlsGetal<LidKenmerken>);
static_assert(TypeLidBijNaam<KontributieLid> && !TypeLidAlsGetal<KontributieLid>);
static_assert(SoortLidBijNaam<KontributieLid> && !SoortLidAlsGetal<KontributieLid>);
static_assert(Soort2LidBijNaam<KontributieLid> && !Soort2LidAlsGetal<KontributieLid>);
static_assert(SoortLidBijNaam<LedenToevoegenVakken> && !SoortLidAlsGetal<LedenToevoegenVakken>);
static_assert(Soort2LidBijNaam<LedenToevoegenVakken> && !Soort2LidAlsGetal<LedenToevoegenVakken>);
static_assert(TypeLidBijNaam<participants::Lid> && !TypeLidAlsGetal<participants::Lid>);
static_assert(SoortLidBijNaam<participants::Lid> && !SoortLidAlsGetal<participants::Lid>);
static_assert(TypeLidBijNaam<standings::StandDeelnemer> && !TypeLidAlsGetal<standings::StandDeelnemer>);
static_assert(TypeLidBijNaam<bond::BondsSpelerRij> && !TypeLidAlsGetal<bond::BondsSpelerRij>);
static_assert(TypeLidBijNaam<uitwisseling::leden::SpelerRecord> && !TypeLidAlsGetal<uitwisseling::leden::SpelerRecord>);
static_assert(SoortLidBijNaam<uitwisseling::leden::SpelerRecord> && !SoortLidAlsGetal<uitwisseling::leden::SpelerRecord>);
static_assert(Soort2LidBijNaam<uitwisseling::leden::SpelerRecord> && !Soort2LidAlsGetal<uitwisseling::leden::SpelerRecord>);
static_assert(TypeLidBijNaam<uitwisseling::leden::TeamLidRecord> && !TypeLidAlsGetal<uitwisseling::leden::TeamLidRecord>);
static_assert(SoortLidBijNaam<uitwisseling::leden::TeamLidRecord> && !SoortLidAlsGetal<uitwisseling::leden::TeamLidRecord>);
// The finance rows that hold a member's kind.
static_assert(std::is_same_v<decltype(financien::RelatieKeuze::soortLid), SoortLid>);
static_assert(std::is_same_v<decltype(debiteuren::RelatieRij::soortLid), std::optional<SoortLid>>);

// A number is no code, and no code a number, but through the one function each way.
static_assert(!std::is_convertible_v<int, TypeLid> && !std::is_convertible_v<TypeLid, int>);
static_assert(!std::is_convertible_v<int, SoortLid> && !std::is_convertible_v<SoortLid, int>);
static_assert(!std::is_convertible_v<int, Soort2Lid> && !std::is_convertible_v<Soort2Lid, int>);
template <class A, class B>
concept Vergelijkbaar = requires(A a, B b) { a == b; } || requires(A a, B b) { a != b; };
static_assert(Vergelijkbaar<TypeLid, TypeLid> && !Vergelijkbaar<int, TypeLid> && !Vergelijkbaar<TypeLid, int>);
static_assert(Vergelijkbaar<SoortLid, SoortLid> && !Vergelijkbaar<int, SoortLid> && !Vergelijkbaar<SoortLid, int>);
static_assert(Vergelijkbaar<Soort2Lid, Soort2Lid> && !Vergelijkbaar<int, Soort2Lid> && !Vergelijkbaar<Soort2Lid, int>);

// What is asked of a kind takes the kind, not its stored number.
static_assert(!std::is_invocable_v<decltype(&SoortLidRegelVan), int>);
static_assert(!std::is_invocable_v<decltype(&GroepVan), int>);
static_assert(!std::is_invocable_v<decltype(&KontributieRekeningVan), int>);
static_assert(!std::is_invocable_v<decltype(&KontributieVan), int, int>);
static_assert(!std::is_invocable_v<decltype(&KontributieVan), SoortLid, int>);
static_assert(!std::is_invocable_v<decltype(&ZetSoortenLid), db::Database&, int, int, int>);
static_assert(!std::is_invocable_v<decltype(&ZetSoort2Lid), db::Database&, int, int>);
static_assert(std::is_invocable_v<decltype(&ZetSoortenLid), db::Database&, int, SoortLid, Soort2Lid>);

// A stored number, also one no name has, is read into its code and written back unchanged: a member row
// of such codes comes back from the database as it went in.
TEST(LedenCodes, EenOpgeslagenGetalBlijftWatHetWas)
{
    for (const int n : {0, 2, 4, 7, -1, 255, 300, 32767}) {
        EXPECT_EQ(int(AlsTypeLid(n)), n);
        EXPECT_EQ(int(AlsSoortLid(n)), n);
        EXPECT_EQ(int(AlsSoort2Lid(n)), n);
    }
    EXPECT_EQ(AlsTypeLid(2), TypeLid::Team);
    EXPECT_EQ(AlsSoortLid(3), SoortLid::Pupil);
    EXPECT_EQ(AlsSoort2Lid(1), Soort2Lid::Dubbellid);

    TempDb t;
    schema::CreateSchema(t.db);
    const struct {
        int lid, type, soort, soort2;
    } rijen[] = {{1, 0, 1, 2}, {2, 1, 4, 0}, {3, 7, 9, 5}, {4, -1, 300, -2}};
    for (const auto& r : rijen) {
        VoegLidToe(t.db, OvergenomenLidnummer(t.db, test::Gelezen(r.lid)),
                   {.Spelernummer = r.lid, .Jaar = 2024, .SoortLid = AlsSoortLid(r.soort), .TypeLid = AlsTypeLid(r.type)});
        ZetSoort2Lid(t.db, r.lid, AlsSoort2Lid(r.soort2));
    }
    for (const auto& r : rijen) {
        const std::optional<KontributieLid> k = KontributieLidVan(t.db, r.lid);
        ASSERT_TRUE(k && k->lid) << r.lid;
        EXPECT_EQ(int(k->TypeLid), r.type) << r.lid;
        EXPECT_EQ(int(k->SoortLid), r.soort) << r.lid;
        EXPECT_EQ(int(k->Soort2Lid), r.soort2) << r.lid;
        EXPECT_EQ(ZoekLidRij(t.db, r.lid)->getInt(u"TypeLid"), r.type) << r.lid;
    }
    // The dialogs' read of the two kinds, which a save writes back.
    const std::optional<LidKenmerkRij> k = LeesLidKenmerken(t.db, 3);
    ASSERT_TRUE(k);
    EXPECT_EQ(int(k->kenmerken.SoortLid), 9);
    EXPECT_EQ(int(k->kenmerken.Soort2Lid), 5);
    ZetSoortenLid(t.db, 3, k->kenmerken.SoortLid, k->kenmerken.Soort2Lid);
    EXPECT_EQ(ZoekLidRij(t.db, 3)->getInt(u"SoortLid"), 9);
    EXPECT_EQ(ZoekLidRij(t.db, 3)->getInt(u"Soort2Lid"), 5);
}

} // namespace
} // namespace club::test
