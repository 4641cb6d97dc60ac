// The menu caption walk and the choice of the help pages.
#include "menuteksten.h"

#include "app/state/programma.h"
#include "formteksten.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <tuple>

namespace club {

// Puts stored captions on a menu tree by walking two ordered lists side by side. MenuPosities
// turns the bar into numbered positions, ZetMenuTeksten sorts the caption rows and moves through
// them once, never back, and LeesMenu joins this to the choice of the help folder and the main
// window's own texts. The actions are only pointed to, so the positions are usable no longer than
// the menus they came from.
std::vector<MenuPositie> MenuPosities(const QMenuBar& bar, const std::vector<int>& nummers)
{
    std::vector<MenuPositie> posities;
    for (QAction* a : bar.actions()) {
        // An entry without a menu uses up no number: the next one that has a menu takes it.
        if (!a->menu())
            continue;
        if (posities.size() == nummers.size())
            break;
        MenuPositie p;
        p.HoofdMenu = nummers[posities.size()];
        p.actie = a;
        for (QAction* item : a->menu()->actions()) {
            MenuItemPositie ip;
            ip.actie = item;
            if (item->menu())
                for (QAction* sub : item->menu()->actions())
                    ip.subitems.push_back(sub);
            p.items.push_back(std::move(ip));
        }
        posities.push_back(std::move(p));
    }
    return posities;
}

namespace {

void zet(QAction* actie, const QString& tekst, int& gezet)
{
    if (actie) {
        actie->setText(tekst);
        ++gezet;
    }
}

} // namespace

int ZetMenuTeksten(std::vector<MenuTekstRegel> regels, const std::vector<MenuPositie>& menu)
{
    // The walk below only moves forward, so the rows must be in order; `menu` must likewise have
    // its HoofdMenu numbers ascending, or the rows of a lower number are already passed.
    std::stable_sort(regels.begin(), regels.end(), [](const MenuTekstRegel& a, const MenuTekstRegel& b) {
        return std::tie(a.HoofdMenu, a.Menu, a.SubMenu) < std::tie(b.HoofdMenu, b.Menu, b.SubMenu);
    });
    const size_t n = regels.size();
    size_t r = 0;
    int gezet = 0;
    auto is = [&](int h, int m, int s) {
        return r < n && regels[r].HoofdMenu == h && regels[r].Menu == m && regels[r].SubMenu == s;
    };

    for (const MenuPositie& entry : menu) {
        const int h = entry.HoofdMenu;
        // Rows of entries the menu does not have, and rows left over before this entry.
        while (r < n && regels[r].HoofdMenu < h)
            ++r;
        if (r == n)
            break;
        // A missing row for the entry itself does not stop its items from getting theirs.
        if (is(h, 0, 0))
            zet(entry.actie, regels[r++].Tekst, gezet);

        int m = 1;
        for (const MenuItemPositie& item : entry.items) {
            // With rows (1,1,0) and (1,3,0) item 1 gets its caption, item 2 finds row 3 and ends
            // the loop, and row 3 is passed over below rather than put on item 2.
            if (!is(h, m, 0))
                break; // a gap: this item and the later ones keep their captions
            zet(item.actie, regels[r++].Tekst, gezet);
            int s = 1;
            for (QAction* sub : item.subitems) {
                if (!is(h, m, s))
                    break;
                zet(sub, regels[r++].Tekst, gezet);
                ++s;
            }
            // Sub-items the item does not have, or after a gap.
            while (r < n && regels[r].HoofdMenu == h && regels[r].Menu == m)
                ++r;
            ++m;
        }
        // Items the entry does not have, or after a gap.
        while (r < n && regels[r].HoofdMenu == h)
            ++r;
    }
    return gezet;
}

bool KiesHelpBestand(const QString& programmaMap, TProgramma editie, int Taal, QString& HelpBestand)
{
    // Checked before `HelpBestand` is touched, so that a refusal leaves the old folder in place.
    if (Taal != 1 && Taal != 2)
        return false;
    // No separator is put after `programmaMap`, so it must end in one.
    HelpBestand = programmaMap + QStringLiteral("help/") + EditieNaam(editie).toLower() + QLatin1Char('/')
        + (Taal == 1 ? QStringLiteral("nl") : QStringLiteral("en")) + QLatin1Char('/');
    return true;
}

void LeesMenu(Programma& p, const std::vector<MenuPositie>& menu, QWidget* hoofdvenster, QString& HelpBestand)
{
    const int taal = p.sel.HuidigeTaal;
    if (taal != 0) {
        // The answer is not needed: for a language without help pages the folder stays, and the
        // captions are still set.
        KiesHelpBestand(p.mappen.ProgrammaMap, p.SoortApplicatie, taal, HelpBestand);
        ZetMenuTeksten(p.teksten.MenuTekstRegels(taal), menu);
    }
    LeesObjectTekst(p, tekst::Hoofdvenster::plaats, hoofdvenster);
}

} // namespace club
