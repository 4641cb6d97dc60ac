// The rows of the form pass and the menu pass.
#include "tekstrijen.h"

namespace club {

// The kind is not part of the condition, so one query serves all the texts of a dialog and
// SoortTekstItem in each row tells them apart. A place without texts gives an empty vector.
std::vector<ObjectTekstRegel> LeesObjectTekstRegels(db::Database& db, int Taal, int Hmnu, int Mnu, int Smnu, int Prog)
{
    db::Query q = db.query(QStringLiteral(
        "SELECT SoortTekstItem, VolgNr, Tekst, HintTekst FROM Teksten "
        "WHERE Taal = :Taal AND Hoofdmenu = :Hoofdmenu AND Menu = :Menu AND Submenu = :Submenu AND Prog = :Prog "
        "ORDER BY SoortTekstItem, VolgNr"));
    q.bind(QStringLiteral("Taal"), Taal)
        .bind(QStringLiteral("Hoofdmenu"), Hmnu)
        .bind(QStringLiteral("Menu"), Mnu)
        .bind(QStringLiteral("Submenu"), Smnu)
        .bind(QStringLiteral("Prog"), Prog);
    std::vector<ObjectTekstRegel> regels;
    while (q.next()) {
        const db::Row r = q.row();
        regels.push_back({r.getInt(u"SoortTekstItem"), r.getInt(u"VolgNr"), r.getString(u"Tekst"), r.getString(u"HintTekst")});
    }
    return regels;
}

// With Prog and the kind fixed at 0, the three menu numbers are enough to place a caption, which
// is why the rows carry nothing else.
std::vector<MenuTekstRegel> LeesMenuTekstRegels(db::Database& db, int Taal)
{
    db::Query q = db.query(QStringLiteral(
        "SELECT Hoofdmenu, Menu, Submenu, Tekst FROM Teksten "
        "WHERE Taal = :DefTaal AND Hoofdmenu > 0 AND Prog = 0 AND SoortTekstItem = 0 "
        "ORDER BY Hoofdmenu, Menu, Submenu"));
    q.bind(QStringLiteral("DefTaal"), Taal);
    std::vector<MenuTekstRegel> regels;
    while (q.next()) {
        const db::Row r = q.row();
        regels.push_back({r.getInt(u"Hoofdmenu"), r.getInt(u"Menu"), r.getInt(u"Submenu"), r.getString(u"Tekst")});
    }
    return regels;
}

std::vector<TekstPaar> LeesTekstParen(db::Database& db, int soort, int van, int naar)
{
    // The conditions on `b` must stay in the ON part. In the WHERE part they would fail on the
    // NULLs of a missing translation and drop the text. As it is, a text numbered 12 in language
    // `van` without a counterpart in `naar` still gives a pair, with an empty second half.
    db::Query q = db.query(QStringLiteral(
        "SELECT a.Tekst AS Van, b.Tekst AS Naar FROM Teksten a LEFT JOIN Teksten b "
        "ON b.Taal = :Naar AND b.Hoofdmenu = a.Hoofdmenu AND b.Menu = a.Menu AND b.Submenu = a.Submenu "
        "AND b.Prog = a.Prog AND b.SoortTekstItem = a.SoortTekstItem AND b.VolgNr = a.VolgNr "
        "WHERE a.Taal = :Van AND a.SoortTekstItem = :Soort AND a.Tekst <> '' "
        "ORDER BY a.Hoofdmenu, a.Menu, a.Submenu, a.Prog, a.VolgNr"));
    q.bind(QStringLiteral("Van"), van).bind(QStringLiteral("Naar"), naar).bind(QStringLiteral("Soort"), soort);
    std::vector<TekstPaar> paren;
    while (q.next()) {
        const db::Row r = q.row();
        // The kind is not selected because the condition already fixes it.
        paren.push_back({soort, r.getString(u"Van"), r.getString(u"Naar")});
    }
    return paren;
}

} // namespace club
