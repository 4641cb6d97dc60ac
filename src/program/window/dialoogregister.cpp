// The composition root of the dialogs: every subsystem registers its own.
#include "dialoogregister.h"

#include "program/shell/ui/dialogen.h"
#include "app/ui/lists/dialogen.h"
#include "competition/pairing/ui/dialogen.h"
#include "competition/participants/ui/dialogen.h"
#include "tournaments/teams/ui/dialogen.h"
#include "competition/results/ui/dialogen.h"
#include "competition/roundlists/ui/dialogen.h"
#include "competition/standings/ui/dialogen.h"
#include "competition/standingslists/ui/dialogen.h"
#include "federation/teams/ui/dialogen.h"
#include "federation/teamresults/ui/dialogen.h"
#include "finance/ui/dialogen.h"
#include "finance/agenda/ui/dialogen.h"
#include "finance/rapporten/ui/dialogen.h"
#include "finance/debiteuren/ui/dialogen.h"
#include "finance/kontributie/ui/dialogen.h"
#include "federation/players/ui/dialogen.h"
#include "federation/playerlists/ui/dialogen.h"
#include "exchange/bond/ui/dialogen.h"
#include "exchange/members/ui/dialogen.h"
#include "members/ui/dialogen.h"
#include "seasons/ui/dialogen.h"
#include "tournaments/ui/dialogen.h"
#include "website/ui/dialogen.h"
#include "exchange/competitie/ui/dialogen.h"
#include "exchange/financieel/ui/dialogen.h"

namespace club {

// Builds the table from which dialogs are opened by class name. One empty register passes through
// a registration call per dialog library, all working on the same object, and goes back to the
// caller filled. THoofdform takes such a register and asks it for a factory when a menu item, a
// tool button or another dialog wants a window.
DialoogRegister ProgrammaDialogen()
{
    DialoogRegister r;
    // A class that none of these calls enters cannot be opened: BouwMenu disables its menu item,
    // OpenDialoog returns without doing anything and ToonDialoog answers nullopt.
    RegistreerLijstDialogen(r);
    RegistreerAlgemeenDialogen(r);
    RegistreerStandDialogen(r);
    RegistreerUitslagDialogen(r);
    RegistreerSeizoenDialogen(r);
    RegistreerRanglijstDialogen(r);
    RegistreerDeelnemerDialogen(r);
    RegistreerIndelingDialogen(r);
    RegistreerLedenDialogen(r);
    RegistreerRondelijstDialogen(r);
    RegistreerBondsteamDialogen(r);
    RegistreerTeamuitslagDialogen(r);
    RegistreerToernooiDialogen(r);
    RegistreerToernooiTeamDialogen(r);
    RegistreerFinancieDialogen(r);
    RegistreerAgendaDialogen(r);
    RegistreerRapportenDialogen(r);
    RegistreerDebiteurenDialogen(r);
    RegistreerKontributieDialogen(r);
    RegistreerBondsspelerDialogen(r);
    RegistreerBondsspelerlijstDialogen(r);
    RegistreerBondsbestandDialogen(r);
    RegistreerWebsiteDialogen(r);
    RegistreerLedenUitwisselingDialogen(r);
    RegistreerCompetitieDocumentDialogen(r);
    RegistreerFinancieelUitwisselingDialogen(r);
    // Registration has to be complete by now: THoofdform moves the register into a member and asks
    // Heeft for each dialog item once, while building the menu, so a class added afterwards would
    // leave its item disabled.
    return r;
}

} // namespace club
