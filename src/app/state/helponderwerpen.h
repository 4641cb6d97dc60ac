// The help topics that the program opens by itself (menu, dialogs, start-up). Each has a page in both
// languages of both editions' help; the build's help check walks this list, so a dialog names its topic
// here rather than in a string of its own.
#pragma once

#include <QString>

namespace club {

// Numbers the help topics from 0 and translates each into the file name of its page. A caller
// picks an enumerator, hands it to HelpBestandsnaam and gets back a bare file name, without
// folder, language or edition. A walk over the topics can count from 0 up to LaatsteHelpOnderwerp
// and cast each number back to the enum, because the values run on without gaps. A new topic
// therefore needs an enumerator and a case in the switch, and LaatsteHelpOnderwerp has to move
// along when the topic is put at the end. Nothing here keeps state, so calls may come in any
// order.
enum class HelpOnderwerp {
    // Gets the value 0, and the others count on from it: Clubgegevens is 1, Algemeen 2,
    // BestImporteren 124, so 125 topics. An explicit value further down could leave a gap, and a
    // number in that gap has no page; two topics with the same value would give the switch a
    // duplicate case, which does not compile.
    Inhoud,
    Clubgegevens,
    Algemeen,
    JaarKopieren,
    Opslaan,
    Emailadressen,
    LijstenSamenstelling,
    LijstSamenstelling,
    Versiecontrole,
    VersieBeheer,
    CompUitslagen,
    CompRondeGegevens,
    CompBestRondenVerw,
    CompUitslagen2Ronde,
    SeizoenWisselen,
    SeizoenVerwijderen,
    StandaardCompetitie,
    NieuwSeizoen,
    TeamLijst,
    TeamToevoegen,
    TeamWijzigen,
    TeamSpelers,
    TeamSpelersToevoegen,
    ToernooiTeamsLijst,
    ToernooiTeamsToevoegen,
    ToernooiTeamWijzigen,
    TeamSpelersUitslagen,
    Promoveren,
    Cyclusnamen,
    CompIndeling,
    CompIndOpDatum,
    SpelerToevoegen,
    SpelerWijzigen,
    LedenToevoegen,
    ToernooiSpelersToevoegen,
    ToernooiSpelerWijzigen,
    ToernooiSpelersLijst,
    LedenWijzigen,
    Lidmaatschap,
    Jaargegevens,
    CompToevoegen,
    CompVerwijderen,
    AfwReden,
    AfwRedenToev,
    AfwRedenWijz,
    WaardenPerTeamBord,
    BondsCompTeamUitslagen,
    BondsCompOvzPouleRanglijst,
    BondsCompOvzTeamUitslagen,
    BondsCompOvzGeenTeamUitsl,
    BondsCompOvzClubTeamWedstrijden,
    VerbodenIndelingen,
    AfwezigeRonden,
    VerbodenIndelingenLijst,
    DeelnemerWijzigen,
    Deelnemers,
    DeelnemersToevoegen,
    RatingKopieren,
    Uitslagenlijst,
    Afweziglijst,
    Afgebroken,
    GeenUitslag,
    Rondegegevenslijst,
    Afzeggingenlijst,
    StartWaarden,
    Barriere,
    Subgroepen,
    Volgnummers,
    HoogsteWaarde,
    Kruistabel,
    Scoretabel,
    Ranglijst,
    Ratinglijst,
    Stijgerlijst,
    TPRlijst,
    Spelerslijst,
    BondsSpelerTeams,
    // Differs from BondsBorduitslagen further down by the capital U alone. Both names compile
    // wherever the other is meant, so a slip shows only as the wrong help page.
    BondsBordUitslagen,
    BondsBordNaarRonde,
    Ledenlijst,
    // A topic's number is no more than its place in this list: Bondsteams is 80 now and becomes 81
    // when a topic is inserted above it. Code that uses the names follows such a shift when it is
    // recompiled; a number kept outside the program would then point to another topic.
    Bondsteams,
    BondsteamsToevoegen,
    BondsteamsWijzigen,
    TeamIndeling,
    Clubteams,
    FinGrootboekRekeningen,
    FinGrootboekRekeningenToev,
    FinGrootboekRekeningenWijz,
    FinDagboeken,
    FinDagboekenToev,
    FinDagboekenWijz,
    FinBoekingen,
    FinBoekingenToev,
    FinBoekingenWijz,
    FinDebiteuren,
    FinDebiteurenToev,
    FinDebiteurenWijz,
    FinCrediteuren,
    FinCrediteurenToev,
    FinCrediteurenWijz,
    FinBoekstukSelecteren,
    Betalingsagenda,
    TransactieToevoegen,
    TransactieWijzigen,
    FinOvzBalans,
    FinOvzResultaten,
    FinOvzOpenPosten,
    FinOvzRekeningen,
    LidDebiteurWijzigen,
    BondsSpelers,
    BondsRanglijst,
    BondsRanglijstPerTeam,
    BondsTeamOverzicht,
    BondsAfgebroken,
    BondsGeenUitslag,
    BondsBorduitslagen,
    BondsRondeOverzicht,
    BondsLedenImport,
    BondsRatingImport,
    BondsRatingExport,
    SysteemKeizerExport,
    SysteemKeizerImport,
    CompBestMaakWebsite,
    BestExporteren,
    BestImporteren,
};
// Has to name the final enumerator, since a walk that ends here misses a topic added behind it. A
// topic inserted earlier in the list needs no change here: BestImporteren then becomes 125 and
// this constant with it.
inline constexpr HelpOnderwerp LaatsteHelpOnderwerp = HelpOnderwerp::BestImporteren;

// The page of a topic, as the help folder names it ("BestAlgemeen.htm").
inline QString HelpBestandsnaam(HelpOnderwerp onderwerp)
{
    // There is no default label, so a compiler that warns of unhandled enumerators (-Wswitch in
    // GCC and Clang) can point out a topic without a page; a default would silence that warning.
    // Each case returns at once, so the order of the cases has no effect and need not follow the
    // enum.
    switch (onderwerp) {
    // The page names are written out and not built from the enumerators, because many differ, as
    // this one does. Renaming an enumerator leaves its page alone; renaming a page in the help
    // folder means changing the string here.
    case HelpOnderwerp::Inhoud: return QStringLiteral("Helpcontent.htm");
    case HelpOnderwerp::Clubgegevens: return QStringLiteral("BestClubgegevens.htm");
    case HelpOnderwerp::Algemeen: return QStringLiteral("BestAlgemeen.htm");
    case HelpOnderwerp::JaarKopieren: return QStringLiteral("BestJaarKopieren.htm");
    case HelpOnderwerp::Opslaan: return QStringLiteral("BestOpslaan.htm");
    // Lacks the Best prefix that its neighbours above carry, and shortens the topic's name. The
    // prefix cannot be added by rule.
    case HelpOnderwerp::Emailadressen: return QStringLiteral("EmailAdr.htm");
    // This topic and the next differ by two letters, in the enumerator as well as in the page.
    // They are separate pages, the plural and the singular, so check both halves of the line when
    // changing either.
    case HelpOnderwerp::LijstenSamenstelling: return QStringLiteral("LijstenSamenstelling.htm");
    case HelpOnderwerp::LijstSamenstelling: return QStringLiteral("LijstSamenstelling.htm");
    case HelpOnderwerp::Versiecontrole: return QStringLiteral("HelpVersiecontrole.htm");
    case HelpOnderwerp::VersieBeheer: return QStringLiteral("VersieBeheer.htm");
    case HelpOnderwerp::CompUitslagen: return QStringLiteral("CompUitslagen.htm");
    case HelpOnderwerp::CompRondeGegevens: return QStringLiteral("CompRondeGegevens.htm");
    case HelpOnderwerp::CompBestRondenVerw: return QStringLiteral("CompBestRondenVerw.htm");
    case HelpOnderwerp::CompUitslagen2Ronde: return QStringLiteral("CompUitslagen2Ronde.htm");
    // The season topics have pages that speak of Jaar. BestJaarWijz.htm belongs to
    // SeizoenWisselen, while the similar BestJaargegWijz.htm belongs to Jaargegevens further down;
    // exchanging the two would still compile and open the wrong page.
    case HelpOnderwerp::SeizoenWisselen: return QStringLiteral("BestJaarWijz.htm");
    case HelpOnderwerp::SeizoenVerwijderen: return QStringLiteral("BestJaargegVerw.htm");
    case HelpOnderwerp::StandaardCompetitie: return QStringLiteral("CompBestVeranderComp.htm");
    case HelpOnderwerp::NieuwSeizoen: return QStringLiteral("BestJaargegToev.htm");
    case HelpOnderwerp::TeamLijst: return QStringLiteral("TeamLijst.htm");
    // This case and the four after it stand higher than in the enum, where they follow Ledenlijst.
    // Only the value selects a case, so Bondsteams, with value 80, is found here just the same.
    case HelpOnderwerp::Bondsteams: return QStringLiteral("BondsCompBestTeams.htm");
    case HelpOnderwerp::BondsteamsToevoegen: return QStringLiteral("BondsCompBestTeamsToev.htm");
    case HelpOnderwerp::BondsteamsWijzigen: return QStringLiteral("BondsCompBestTeamsWijz.htm");
    case HelpOnderwerp::TeamIndeling: return QStringLiteral("BondsCompIndeling.htm");
    case HelpOnderwerp::Clubteams: return QStringLiteral("BondsCompBestClubteams.htm");
    case HelpOnderwerp::TeamToevoegen: return QStringLiteral("TeamsToev.htm");
    case HelpOnderwerp::TeamWijzigen: return QStringLiteral("TeamsWijz.htm");
    case HelpOnderwerp::TeamSpelers: return QStringLiteral("CompBestSpelersPerTeam.htm");
    case HelpOnderwerp::TeamSpelersToevoegen: return QStringLiteral("CompBestSpelersPerTeamToev.htm");
    case HelpOnderwerp::ToernooiTeamsLijst: return QStringLiteral("ToernteamLijst.htm");
    // Ends in Toe where the other pages for adding end in Toev or Toevoegen. The string has to
    // match the file's name letter for letter, so evening it out here alone would ask for a page
    // of another name.
    case HelpOnderwerp::ToernooiTeamsToevoegen: return QStringLiteral("ToernteamToe.htm");
    case HelpOnderwerp::ToernooiTeamWijzigen: return QStringLiteral("ToernteamWijz.htm");
    case HelpOnderwerp::TeamSpelersUitslagen: return QStringLiteral("CompUitslagenTeamspelers.htm");
    case HelpOnderwerp::Promoveren: return QStringLiteral("CompBestPromoveerSpelers.htm");
    case HelpOnderwerp::Cyclusnamen: return QStringLiteral("BestCyclusnaam.htm");
    case HelpOnderwerp::CompIndeling: return QStringLiteral("CompIndeling.htm");
    case HelpOnderwerp::CompIndOpDatum: return QStringLiteral("CompIndOpDatum.htm");
    case HelpOnderwerp::SpelerToevoegen: return QStringLiteral("SpelerToev.htm");
    case HelpOnderwerp::SpelerWijzigen: return QStringLiteral("SpelerWijz.htm");
    case HelpOnderwerp::LedenToevoegen: return QStringLiteral("LedenToev.htm");
    case HelpOnderwerp::ToernooiSpelersToevoegen: return QStringLiteral("ToernooispelerToev.htm");
    case HelpOnderwerp::ToernooiSpelerWijzigen: return QStringLiteral("ToernooispelerWijz.htm");
    // Shortens the first word to Toern, while the two pages before it spell out Toernooi. The list
    // page and its dialogs thus share no common stem to derive them from.
    case HelpOnderwerp::ToernooiSpelersLijst: return QStringLiteral("ToernspelersLijst.htm");
    // Written with a small w, unlike SpelerWijz.htm. On a file system that tells capitals apart,
    // LedenWijz.htm would be a different file and the page would not be found.
    case HelpOnderwerp::LedenWijzigen: return QStringLiteral("Ledenwijz.htm");
    case HelpOnderwerp::Lidmaatschap: return QStringLiteral("SpelersBestLidmschap.htm");
    case HelpOnderwerp::Jaargegevens: return QStringLiteral("BestJaargegWijz.htm");
    case HelpOnderwerp::CompToevoegen: return QStringLiteral("CompToevoegen.htm");
    case HelpOnderwerp::CompVerwijderen: return QStringLiteral("CompVerwijderen.htm");
    case HelpOnderwerp::AfwReden: return QStringLiteral("AfwReden.htm");
    case HelpOnderwerp::AfwRedenToev: return QStringLiteral("AfwRedenToev.htm");
    case HelpOnderwerp::AfwRedenWijz: return QStringLiteral("AfwRedenWijz.htm");
    case HelpOnderwerp::WaardenPerTeamBord: return QStringLiteral("BestWaardenPerTeamBord.htm");
    case HelpOnderwerp::BondsCompTeamUitslagen: return QStringLiteral("BondsCompTeamUitslagen.htm");
    case HelpOnderwerp::BondsCompOvzPouleRanglijst: return QStringLiteral("BondsCompOvzPouleRanglijst.htm");
    case HelpOnderwerp::BondsCompOvzTeamUitslagen: return QStringLiteral("BondsCompOvzTeamUitslagen.htm");
    case HelpOnderwerp::BondsCompOvzGeenTeamUitsl: return QStringLiteral("BondsCompOvzGeenTeamUitsl.htm");
    case HelpOnderwerp::BondsCompOvzClubTeamWedstrijden: return QStringLiteral("BondsCompOvzClubTeamWedstrijden.htm");
    // The page of the topic itself; the list of the same name, two cases down, has its page under
    // the CompOvz prefix. That prefix recurs for the other lists and tables of the internal
    // competition below.
    case HelpOnderwerp::VerbodenIndelingen: return QStringLiteral("VerbodenInd.htm");
    case HelpOnderwerp::AfwezigeRonden: return QStringLiteral("AfwRonden.htm");
    case HelpOnderwerp::VerbodenIndelingenLijst: return QStringLiteral("CompOvzVerbodenIndlijst.htm");
    case HelpOnderwerp::DeelnemerWijzigen: return QStringLiteral("CompBestSpelersWijz.htm");
    // Topics that speak of Deelnemers have pages that speak of Spelers. The federation's
    // counterpart, BondsSpelers, uses the same page name with Bonds in front, so dropping or
    // adding that prefix silently switches to the other competition's help.
    case HelpOnderwerp::Deelnemers: return QStringLiteral("CompBestSpelers.htm");
    case HelpOnderwerp::DeelnemersToevoegen: return QStringLiteral("CompBestSpelersToev.htm");
    case HelpOnderwerp::RatingKopieren: return QStringLiteral("CompBestCopyRating.htm");
    case HelpOnderwerp::Uitslagenlijst: return QStringLiteral("CompOvzUitslagenlijst.htm");
    case HelpOnderwerp::Afweziglijst: return QStringLiteral("CompOvzAfweziglijst.htm");
    case HelpOnderwerp::Afgebroken: return QStringLiteral("CompOvzAfgebroken.htm");
    case HelpOnderwerp::GeenUitslag: return QStringLiteral("CompOvzGeenUitslag.htm");
    case HelpOnderwerp::Rondegegevenslijst: return QStringLiteral("CompOvzRondegeglijst.htm");
    case HelpOnderwerp::Afzeggingenlijst: return QStringLiteral("CompOvzAfzeggingenlijst.htm");
    case HelpOnderwerp::StartWaarden: return QStringLiteral("CompBestStartWaarden.htm");
    case HelpOnderwerp::Barriere: return QStringLiteral("CompBestBarriere.htm");
    case HelpOnderwerp::Subgroepen: return QStringLiteral("CompBestSubgroepen.htm");
    case HelpOnderwerp::Volgnummers: return QStringLiteral("CompBestVolgnummers.htm");
    case HelpOnderwerp::HoogsteWaarde: return QStringLiteral("CompBestHoogsteWaarde.htm");
    case HelpOnderwerp::Kruistabel: return QStringLiteral("CompOvzKruistabel.htm");
    case HelpOnderwerp::Scoretabel: return QStringLiteral("CompOvzScoretabel.htm");
    case HelpOnderwerp::Ranglijst: return QStringLiteral("CompOvzRanglijst.htm");
    case HelpOnderwerp::Ratinglijst: return QStringLiteral("CompOvzRatinglijst.htm");
    case HelpOnderwerp::Stijgerlijst: return QStringLiteral("CompOvzStijgerlijst.htm");
    case HelpOnderwerp::TPRlijst: return QStringLiteral("CompOvzTPRlijst.htm");
    case HelpOnderwerp::Spelerslijst: return QStringLiteral("SpelersLijst.htm");
    // Opens the page for changing a federation player, although the topic is named after the
    // player's teams. BondsCompBestSpelers.htm, without Wijz, is the page of BondsSpelers.
    case HelpOnderwerp::BondsSpelerTeams: return QStringLiteral("BondsCompBestSpelersWijz.htm");
    // The capital U goes with the page without Ovz; BondsBorduitslagen goes with
    // BondsCompOvzBordUitslagen.htm. Since the enumerators differ in one letter's case, the page
    // name is the clearer way to tell them apart.
    case HelpOnderwerp::BondsBordUitslagen: return QStringLiteral("BondsCompBordUitslagen.htm");
    case HelpOnderwerp::BondsBordNaarRonde: return QStringLiteral("BondsCompBordUitsl2Ronde.htm");
    case HelpOnderwerp::Ledenlijst: return QStringLiteral("LedenLijst.htm");
    // The bookkeeping topics mostly come in threes: the list, then Toev for adding and Wijz for
    // changing. A new trio needs three enumerators and three cases, as nothing here appends the
    // endings.
    case HelpOnderwerp::FinGrootboekRekeningen: return QStringLiteral("FinBestGrootboekRekeningen.htm");
    case HelpOnderwerp::FinGrootboekRekeningenToev: return QStringLiteral("FinBestGrootboekRekeningenToev.htm");
    case HelpOnderwerp::FinGrootboekRekeningenWijz: return QStringLiteral("FinBestGrootboekRekeningenWijz.htm");
    case HelpOnderwerp::FinDagboeken: return QStringLiteral("FinBestDagboeken.htm");
    case HelpOnderwerp::FinDagboekenToev: return QStringLiteral("FinBestDagboekenToev.htm");
    case HelpOnderwerp::FinDagboekenWijz: return QStringLiteral("FinBestDagboekenWijz.htm");
    // These three pages have no Best after Fin, unlike those of the ledger accounts, journals,
    // debtors and creditors around them.
    case HelpOnderwerp::FinBoekingen: return QStringLiteral("FinBoekingen.htm");
    case HelpOnderwerp::FinBoekingenToev: return QStringLiteral("FinBoekingenToev.htm");
    case HelpOnderwerp::FinBoekingenWijz: return QStringLiteral("FinBoekingenWijz.htm");
    case HelpOnderwerp::FinDebiteuren: return QStringLiteral("FinBestDebiteuren.htm");
    case HelpOnderwerp::FinDebiteurenToev: return QStringLiteral("FinBestDebiteurenToev.htm");
    case HelpOnderwerp::FinDebiteurenWijz: return QStringLiteral("FinBestDebiteurenWijz.htm");
    case HelpOnderwerp::FinCrediteuren: return QStringLiteral("FinBestCrediteuren.htm");
    case HelpOnderwerp::FinCrediteurenToev: return QStringLiteral("FinBestCrediteurenToev.htm");
    case HelpOnderwerp::FinCrediteurenWijz: return QStringLiteral("FinBestCrediteurenWijz.htm");
    case HelpOnderwerp::FinBoekstukSelecteren: return QStringLiteral("FinBestBoekstukSelect.htm");
    case HelpOnderwerp::Betalingsagenda: return QStringLiteral("FinBestBetAgenda.htm");
    // The topic speaks of a Transactie, but its page is named after the agenda it belongs to, as
    // is the page for changing one.
    case HelpOnderwerp::TransactieToevoegen: return QStringLiteral("FinBestBetAgendaToev.htm");
    case HelpOnderwerp::TransactieWijzigen: return QStringLiteral("FinBestBetAgendaWijz.htm");
    case HelpOnderwerp::FinOvzBalans: return QStringLiteral("FinOvzBalans.htm");
    case HelpOnderwerp::FinOvzResultaten: return QStringLiteral("FinOvzResultaten.htm");
    case HelpOnderwerp::FinOvzOpenPosten: return QStringLiteral("FinOvzOpenPosten.htm");
    case HelpOnderwerp::FinOvzRekeningen: return QStringLiteral("FinOvzRekeningen.htm");
    // Not the page of FinDebiteurenWijz: the Lid in the middle marks the page for a member who is
    // a debtor.
    case HelpOnderwerp::LidDebiteurWijzigen: return QStringLiteral("FinBestLidDebiteurenWijz.htm");
    case HelpOnderwerp::BondsSpelers: return QStringLiteral("BondsCompBestSpelers.htm");
    case HelpOnderwerp::BondsRanglijst: return QStringLiteral("BondsCompOvzSpelerRanglijst.htm");
    case HelpOnderwerp::BondsRanglijstPerTeam: return QStringLiteral("BondsCompOvzSpTeamRanglijst.htm");
    // Named after the team in the enumerator and after the players per team in the page.
    // TeamSpelers has a similar page, CompBestSpelersPerTeam.htm, for the internal competition.
    case HelpOnderwerp::BondsTeamOverzicht: return QStringLiteral("BondsCompOvzSpelersPerTeam.htm");
    case HelpOnderwerp::BondsAfgebroken: return QStringLiteral("BondsCompOvzAfgebrPartijen.htm");
    case HelpOnderwerp::BondsGeenUitslag: return QStringLiteral("BondsCompOvzGeenBordUitsl.htm");
    case HelpOnderwerp::BondsBorduitslagen: return QStringLiteral("BondsCompOvzBordUitslagen.htm");
    case HelpOnderwerp::BondsRondeOverzicht: return QStringLiteral("BondsCompOvzRondegegLijst.htm");
    case HelpOnderwerp::BondsLedenImport: return QStringLiteral("BestImpKNSBLeden.htm");
    case HelpOnderwerp::BondsRatingImport: return QStringLiteral("BestImpKNSBRating.htm");
    case HelpOnderwerp::BondsRatingExport: return QStringLiteral("BestExpKNSBRating.htm");
    // For the exchange pages the direction stands in the middle of the file name, Exp or Imp,
    // while the enumerators end with it. Exchanging the two strings would explain an import to
    // someone who exports.
    case HelpOnderwerp::SysteemKeizerExport: return QStringLiteral("BestExpSysteemKeizer.htm");
    case HelpOnderwerp::SysteemKeizerImport: return QStringLiteral("BestImpSysteemKeizer.htm");
    case HelpOnderwerp::CompBestMaakWebsite: return QStringLiteral("CompBestMaakWebsite.htm");
    case HelpOnderwerp::BestExporteren: return QStringLiteral("BestExporteren.htm");
    case HelpOnderwerp::BestImporteren: return QStringLiteral("BestImporteren.htm");
    }
    // Reached only with a value that is no enumerator, such as 125 cast to HelpOnderwerp. The
    // result is then a null string, for which isEmpty() is true, so a caller can tell it from a
    // page name.
    return QString();
}

} // namespace club
