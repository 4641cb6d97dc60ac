// The menu tree of the main window and its tool buttons.
#include "menutabel.h"

#include <array>

namespace club {

namespace {

using A = MenuActie;

// Coordinates count separators as positions: the text table numbers captions that way.
constexpr MenuRegel regels[] = {
    // Main menu 1.
    {1, 0, 0, "Bestand1", "&Bestand", A::Hoofdmenu},
    {1, 1, 0, "Algemeen1", "&Instellingen", A::Dialoog, "TAlgemeenForm"},
    {1, 2, 0, "Clubgegevens1", "&Clubgegevens", A::Clubgegevens},
    {1, 3, 0, "Jaargegevens1", "&Seizoengegevens", A::Submenu},
    {1, 3, 1, "Wijzigenjaargegevens1", "&Wijzig seizoengegevens", A::Dialoog, "TPagesJaarGegDlg"},
    {1, 3, 2, "Veranderenvanjaar2", "&Verander van seizoen", A::Dialoog, "TVeranderJaarForm"},
    {1, 3, 3, "Aanmakennieuwejaargegevens1", "&Maak nieuwe seizoengegevens", A::Dialoog, "TJaarnieuwForm"},
    {1, 3, 4, "Verwijderjaargegevens1", "Verwijder &seizoengegevens", A::Dialoog, "TJaarVerwijderForm"},
    {1, 4, 0, "N1", "-", A::Scheiding},
    {1, 5, 0, "Exporteren1", "&Exporteren", A::Submenu},
    {1, 5, 1, "Leden2", "&Ledengegevens", A::Dialoog, "TExportLedenForm"},
    {1, 5, 2, "Intern2", "&Interne competitie", A::Dialoog, "TExportInternForm"},
    {1, 5, 3, "Extern2", "&Externe competitie", A::Dialoog, "TExportExternForm"},
    {1, 5, 4, "Financ2", "&Financiele gegevens", A::Dialoog, "TExportFinancieelForm"},
    {1, 5, 5, "N8", "-", A::Scheiding},
    {1, 5, 6, "SysteemKeizer1", "&Systeem Keizer", A::Dialoog, "TExportSysteemKeizerForm"},
    {1, 5, 7, "KNSBRatingbestand1", "KNSB Ratingbestand", A::Dialoog, "TExportKNSBRatingForm"},
    {1, 6, 0, "Importeren1", "&Importeren", A::Submenu},
    {1, 6, 1, "Leden3", "&Ledengegevens", A::Dialoog, "TImportLedenForm"},
    {1, 6, 2, "Intern3", "&Interne competitie", A::Dialoog, "TImportInternForm"},
    {1, 6, 3, "Extern3", "&Externe competitie", A::Dialoog, "TImportExternForm"},
    {1, 6, 4, "Financ3", "&Financiele gegevens", A::Dialoog, "TImportFinancieelForm"},
    {1, 6, 5, "N9", "-", A::Scheiding},
    {1, 6, 6, "SysteemKeizer2", "&Systeem Keizer", A::Dialoog, "TImportSysteemKeizerForm"},
    {1, 6, 7, "Teksten1", "Teksten", A::Teksten}, // not a table: a menu caption
    {1, 6, 8, "KNSBRatingbestand2", "KNSB Ratingbestand", A::Dialoog, "TImportKNSBRatingForm"},
    {1, 6, 9, "KNSBLeden1", "KNSB Leden", A::Dialoog, "TImportKNSBLedenForm"},
    {1, 7, 0, "N5", "-", A::Scheiding},
    {1, 8, 0, "Afsluiten1", "&Sluit af", A::SluitAf},

    // Main menu 2.
    {2, 0, 0, "Leden1", "&Spelers", A::Hoofdmenu},
    {2, 1, 0, "Bestand5", "&Bestand", A::Submenu},
    {2, 1, 1, "Lidmaatschap1", "&Lidmaatschap", A::Dialoog, "TLidmaatschapForm"},
    {2, 1, 2, "Lijstenindeling1", "&Wijzig lijstsamenstelling", A::Lijstenindeling, "TLijstenindelingForm", 2},
    {2, 2, 0, "Spelerlijst1", "&Spelers", A::Dialoog, "TSpelerlijstForm"},
    {2, 3, 0, "Ledenlijst1", "&Leden", A::Dialoog, "TLedenlijstForm"},
    {2, 4, 0, "Teams1", "&Teams", A::Dialoog, "TCompetitieTeamsForm"},
    {2, 5, 0, "Toernooispelers1", "Toernooispelers", A::Dialoog, "TToernooiSpelerslijstForm"},
    {2, 6, 0, "N12", "-", A::Scheiding},
    {2, 7, 0, "N11", "-", A::Scheiding},

    // Main menu 3.
    {3, 0, 0, "Intern1", "&Competities", A::Hoofdmenu},
    {3, 1, 0, "Bestand2", "&Bestand", A::Submenu},
    {3, 1, 1, "Wijzigspeler1", "&Competitiespelers", A::Dialoog, "TIntSpelerWijzigenForm"},
    {3, 1, 2, "Lijstenindeling2", "Wijzig &lijstsamenstelling", A::Lijstenindeling, "TLijstenindelingForm", 3},
    {3, 1, 3, "Veranderenvangroep1", "&Verander van standaard competitie", A::Dialoog, "TVeranderGroepForm"},
    {3, 1, 4, "Kenbarrierepuntentoe1", "&Barrierepunten toekennen", A::Dialoog, "TBarrierepuntenForm"},
    {3, 1, 5, "Subgroepentoekennen1", "&Subgroepen toekennen", A::Dialoog, "TSubgroepenForm"},
    {3, 1, 6, "Startwaardetoekennen1", "Start&waarde toekennen", A::Dialoog, "TWaardepuntenForm"},
    {3, 1, 7, "Bepaalvolgnummers1", "&Volgnummers toekennen", A::Dialoog, "TVolgnrVolgordeForm"},
    {3, 1, 8, "Verwijderingevoerderonden1", "Verwijder ingevoerde &ronden", A::Dialoog, "TVerwijderRondenForm"},
    {3, 1, 9, "Wijzigrondegegevens1", "&Wijzig rondegegevens", A::Dialoog, "TWyzigRondeGegForm"},
    {3, 1, 10, "CopyRating1", "&Kopieer rating", A::Dialoog, "TCopyRatingForm"},
    {3, 1, 11, "Promoveerspelers1", "&Promoveer spelers", A::Dialoog, "TPromotieForm"},
    {3, 1, 12, "Sorteren1", "&Herbereken en sorteer", A::Sorteren, "TSorterenForm"},
    {3, 1, 13, "M1", "&Maak website", A::Dialoog, "TWebsiteForm"},
    {3, 2, 0, "Overzichten1", "&Overzichten", A::Submenu},
    {3, 2, 1, "RangLijst1", "&RangLijst", A::Dialoog, "TRanglijstForm"},
    {3, 2, 2, "Ratinglijst1", "Ra&tinglijst", A::Dialoog, "TRatinglijstForm"},
    {3, 2, 3, "Stijgerlijst1", "&Stijgerlijst", A::Dialoog, "TStijgerlijstForm"},
    {3, 2, 4, "TPRlijst1", "T&PR-lijst", A::Dialoog, "TTPRlijstForm"},
    {3, 2, 5, "Uitslagen2", "&Uitslagen", A::Dialoog, "TUitslagenLijstForm"},
    {3, 2, 6, "Nietafgezegd1", "Af&wezig", A::Dialoog, "TAfweziglijstForm"},
    {3, 2, 7, "Afgebrokenpartijen1", "&Afgebroken partijen", A::Dialoog, "TAfgebrokenForm"},
    {3, 2, 8, "Geenuitslaglijst1", "Partijen &zonder uitslag", A::Dialoog, "TGeenUitslagForm"},
    {3, 2, 9, "Rondegegevensperspeler1", "Ronde&Overzicht", A::Dialoog, "TRondegegevensForm"},
    {3, 2, 10, "Kruistabel1", "&Kruistabel", A::Dialoog, "TCrossTableForm"},
    {3, 2, 11, "Scoretabel1", "S&coretabel", A::Dialoog, "TScoreTableForm"},
    {3, 2, 12, "Verbodenindelingen1", "&Verboden indelingen", A::Dialoog, "TVerbodenIndLijstForm"},
    {3, 2, 13, "Toekomstigeafzeggingen1", "Toekomstige afzeggingen", A::Dialoog, "TAfzeggingenLijstForm"},
    {3, 3, 0, "Indelen1", "&Indeling maken", A::Dialoog, "TIndelenForm"},
    {3, 4, 0, "Uitslagen1", "&Uitslagen invoeren", A::Dialoog, "TUitslagenForm"},

    // Main menu 4.
    {4, 0, 0, "Extern1", "&Bondscompetitie", A::Hoofdmenu},
    {4, 1, 0, "Bestand3", "&Bestand", A::Submenu},
    {4, 1, 1, "Wijzigexternespeler1", "&Ledengegevens extern", A::Dialoog, "TExtSpelerWijzigenForm"},
    {4, 1, 2, "Sorteerexternespelers1", "&Herbereken en sorteer leden extern", A::Dialoog, "TExtSpelersSorterenForm"},
    {4, 1, 3, "N2", "-", A::Scheiding},
    {4, 1, 4, "Teamlijst1", "&Bondsteams", A::Dialoog, "TTeamLijstForm"},
    {4, 1, 5, "SorteerTeams1", "Herbereken en &sorteer bondsteams", A::Dialoog, "TTeamsSorterenForm"},
    {4, 1, 6, "N4", "-", A::Scheiding},
    {4, 1, 7, "WijzigClubteam1", "Wijzig &Clubteam", A::Dialoog, "TWijzigClubTeamForm"},
    {4, 2, 0, "Overzichten2", "&Overzichten", A::Submenu},
    {4, 2, 1, "Ranglijstspelers1", "Ranglijst &spelers", A::Dialoog, "TExtSpelersRanglijstForm"},
    {4, 2, 2, "Ranglijstperteam1", "Ranglijst &per team", A::Dialoog, "TExtSpelersRanglijstPerTeamForm"},
    {4, 2, 3, "Borduitslagen1", "&Borduitslagen", A::Dialoog, "TBordUitslagenlijstForm"},
    {4, 2, 4, "Afgebrokenpartijen2", "&Afgebroken partijen", A::Dialoog, "TExternAfgebrokenForm"},
    {4, 2, 5, "Geenuitslaglijst2", "Borden &zonder uitslag", A::Dialoog, "TExternGeenUitslagForm"},
    {4, 2, 6, "Teamoverzicht1", "&Teamoverzicht spelers", A::Dialoog, "TTeamOverzichtForm"},
    {4, 2, 7, "Rondegegevens1", "Ronde&overzicht per speler", A::Dialoog, "TExterneRondegegevensForm"},
    {4, 2, 8, "N3", "-", A::Scheiding},
    {4, 2, 9, "Ranglijst2", "&Ranglijst teams", A::Dialoog, "TTeamRanglijstForm"},
    {4, 2, 10, "Uitslagen3", "&Uitslagen teams", A::Dialoog, "TTeamUitslagenlijstForm"},
    {4, 2, 11, "Teamwedstrijdenzonderuitslag1", "Team&wedstrijden zonder uitslag", A::Dialoog, "TTeamGeenUitslagForm"},
    {4, 2, 12, "ClubteamLst", "Clubteam wedstrijden", A::Dialoog, "TClubteamLijstForm"},
    {4, 3, 0, "Teamsindelen1", "&Teams indelen", A::Dialoog, "TTeamIndelingForm"},
    {4, 4, 0, "Teamuitslagen1", "&Uitslagen invoeren", A::Submenu},
    {4, 4, 1, "Speleruitslagen1", "&Borduitslagen", A::Dialoog, "TExtSpelersUitslagenForm"},
    {4, 4, 2, "Wijzigen2", "&Teamuitslagen", A::Dialoog, "TTeamuitslagenForm"},

    // Main menu 5.
    {5, 0, 0, "Financieel1", "&Financieel", A::Hoofdmenu},
    {5, 1, 0, "Bestand4", "Be&stand", A::Submenu},
    {5, 1, 1, "WijzigfinancieleSpelergegevens1", "Debi&teuren", A::Dialoog, "TDebiteurenlijstForm"},
    {5, 1, 2, "Crediteuren1", "&Crediteuren", A::Dialoog, "TCrediteurenlijstForm"},
    {5, 1, 3, "N6", "-", A::Scheiding},
    {5, 1, 4, "Dagboeken1", "&Dagboeken", A::Dialoog, "TDagboeklijstForm"},
    {5, 1, 5, "Rekeningenlijst1", "&Grootboekrekeningen", A::Dialoog, "TRekeningenlijstForm"},
    {5, 1, 6, "N7", "-", A::Scheiding},
    {5, 1, 7, "Prolongatie1", "&Aanmaken verplichtingen", A::Dialoog, "TProlongerenForm"},
    {5, 1, 8, "BepaalDebetCreditadministratie1", "&Bijwerken Deb./Cred. administratie", A::Dialoog, "TDCAdminForm"},
    {5, 1, 9, "N10", "-", A::Scheiding},
    {5, 1, 10, "Betalingsagenda1", "Beta&lingsagenda", A::Dialoog, "TBetalingsagendaForm"},
    {5, 2, 0, "Overzichten3", "&Overzichten", A::Submenu},
    {5, 2, 1, "Balans1", "&Balans", A::Dialoog, "TBalansLijstForm"},
    {5, 2, 2, "Resultaten1", "&Resultatenrekening", A::Dialoog, "TResultatenLijstForm"},
    {5, 2, 3, "OpenstaandePosten", "&Openstaande posten", A::Dialoog, "TOpensaldolijstForm"},
    {5, 2, 4, "Rekeningoverzicht1", "Rekening  &overzicht", A::Dialoog, "TRekeningBoekingsLijstForm"},
    {5, 3, 0, "Boekingen1", "&Boeken", A::Boekingen, "TBoekstuklijstForm"},

    // The help menu is number 7; 6 is not used.
    {7, 0, 0, "Help1", "&Help", A::Hoofdmenu},
    {7, 1, 0, "Inhoud1", "&Inhoud", A::Inhoud},
    {7, 2, 0, "Info1", "In&fo", A::Info},
    {7, 3, 0, "Versie1", "Versie", A::Versie},
};

// Each menuitem must be spelled exactly as a naam in regels, capitals and closing digit included:
// the compiler does not compare the two tables, so renaming a menu entry means changing its button
// here too. The digit matters, since near-identical names stand for different entries: button 6
// names Uitslagen1, the row at 3,4,0 that opens TUitslagenForm, while Uitslagen2 is the list at
// 3,2,5 and Uitslagen3 the team list at 4,2,10. The hint is a text of its own and need not follow
// the caption: button 7 says "Borduitslagen invoeren" where its entry says "&Borduitslagen".
constexpr Werkbalkknop knoppen[] = {
    {1, "Afsluiten1", "Sluit af"},
    {2, "Wijzigenjaargegevens1", "Wijzig jaargegevens"},
    {3, "Spelerlijst1", "Spelerlijst"},
    {4, "Ledenlijst1", "Ledenlijst"},
    {5, "Indelen1", "Indeling maken"},
    {6, "Uitslagen1", "Competitie uitslagen invoeren"},
    {7, "Speleruitslagen1", "Borduitslagen invoeren"},
    {8, "Wijzigen2", "Teamuitslagen invoeren"},
    {9, "WijzigfinancieleSpelergegevens1", "Debiteurenlijst"},
    {10, "Crediteuren1", "Crediteurenlijst"},
    {11, "Inhoud1", "Help"},
    {12, "RangLijst1", "Ranglijst"},
    {13, "Teams1", ""},
    {14, "Algemeen1", "Instellingen"},
    {15, "Ranglijstspelers1", "Ranglijst bondspelers"},
    {16, "Ranglijst2", "Ranglijst teams"},
    {17, "OpenstaandePosten", "Openstaande posten"},
    {18, "Resultaten1", "Resultatenrekening"},
    {19, "Versie1", "Versiecontrole"},
    {20, "Wijzigspeler1", "Competitiespelers"},
};

} // namespace

// The order of the rows carries the tree, because a row holds no link to its parent: a row with
// Smnu above 0 belongs to the nearest row before it with Smnu 0, as 3,1,12 belongs to 3,1,0. A new
// row therefore goes in at its place, and the positions after it within the same menu move up by
// one, separators included. Hmnu is not an index into HoofdmenuNamen: Help1 is the sixth name
// there, at index 5, but has Hmnu 7.
std::span<const MenuRegel> MenuTabel()
{
    // The span takes its length from the array, so a row added to regels reaches the callers
    // without a count to adjust. Nothing is copied: the rows are constants that exist for the
    // whole run, so a caller may keep the span, or a pointer to one of its rows, as long as it
    // likes. Being constant-initialised, the table can also be read while other static objects are
    // still being set up.
    return regels;
}

// The search goes by objectName, not by caption, since captions repeat: "&Overzichten" stands in
// main menus 3, 4 and 5, under the names Overzichten1, Overzichten2 and Overzichten3. The match is
// exact and case-sensitive, so "RangLijst1" finds the row at 3,2,1 and "Ranglijst1" finds nothing.
// Main menus and separators are found as well: "N1" gives a row whose actie is Scheiding, so a
// caller that wants something to open must still look at actie and dialoog.
const MenuRegel* ZoekMenuRegel(const QString& naam)
{
    // The loop variable has to be a reference: the address returned is then that of the row in the
    // table itself, which outlives the call. With a copy per turn, the pointer would refer to a
    // local that is gone on return. The first match wins, so a name used twice would hide the
    // later row; the names in the table are all different, and a new one must be too.
    // QLatin1String wraps the literal without building a QString for every row compared.
    for (const MenuRegel& r : regels)
        if (naam == QLatin1String(r.naam))
            return &r;
    // Reached after all rows have been compared, also for an empty or null name, as no row has an
    // empty naam. A caller with a name from elsewhere must test for this before it reads a field.
    return nullptr;
}

// The buttons carry only the name of their menu entry, not its action or dialog, so what a button
// opens is decided in regels alone. Passing menuitem to ZoekMenuRegel gives the row: button 2
// holds Wijzigenjaargegevens1, which leads to the row at 1,3,1 and so to TPagesJaarGegDlg. Giving
// that row another dialog changes the button along with the menu.
std::span<const Werkbalkknop> Werkbalk()
{
    // As with the menu rows, this is a view of constants that last for the whole run. The rows
    // stand in order of nummer without gaps, so button n is element n - 1: button 13, Teams1, is
    // element 12.
    return knoppen;
}

} // namespace club
