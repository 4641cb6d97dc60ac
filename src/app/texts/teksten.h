// The text table: every word the user sees, per language, found by its text coordinates
// (HoofdMenu, Menu, SubMenu, Prog), its kind (SoortTekstItem) and its number (VolgNr).
#pragma once

#include "platform/db/database.h"
#include "tekstrijen.h"
#include "tekstsleutel.h"

#include <QString>
#include <array>
#include <map>
#include <memory>
#include <utility>

namespace club {

// The kinds of text (SoortTekstItem).
namespace soorttekst {
constexpr int Menu = 0;
constexpr int Label = 1;
constexpr int GroupBox = 2;
constexpr int CheckBox = 3;
constexpr int TabSheet = 4;
constexpr int BitBtn = 5;
constexpr int Edit = 6;
constexpr int Form = 7;
constexpr int MyComboBox = 8;
constexpr int MyListView = 9;
constexpr int Memo = 10;
constexpr int MessageBox = 11;
constexpr int StatusBar = 12;
constexpr int Lijst = 13;
constexpr int LijstItem = 14;
constexpr int ItemInLijst = 15; // the user's own column headings: imports keep them
constexpr int SpeedButton = 16;
constexpr int QRLabel = 17;
constexpr int RadioGroup = 18;
constexpr int CheckListBox = 19;
constexpr int RadioButton = 20;
} // namespace soorttekst

// The languages (Taal).
constexpr int TaalNederlands = 1;
constexpr int TaalEngels = 2;

// One row of the text table as stored.
struct TekstRegel {
    QString Tekst;
    QString HintTekst;
    bool gevonden = false;
};

// The look-ups. Each reads the table afresh (nothing is cached, so a re-import is seen at once); a text
// that does not exist is "" and raises nothing. Callers pass the current language as Taal.
class TekstTabel {
public:
    explicit TekstTabel(db::Database& db) : db_(db) {}

    // A table over the same database that keeps every row it has read: for one job that asks the
    // same texts again and again (the pages of a website). It reads the rows of one language and place
    // together, of every kind, at the first text asked there. Made for that job alone, it does not see a
    // re-import made while it lives.
    TekstTabel Onthoudend() const;

    // The stored row of any kind, unchanged: for the form pass, which needs text and hint together.
    TekstRegel Lees(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int Soort, int VolgNr) const;
    // A message's row as stored, text and hint, its ";" kept (an option list cut at them, a button's
    // word with its hint).
    TekstRegel LeesBerichtRegel(int Taal, tekst::Bericht b) const
    {
        return Lees(Taal, b.plaats().Hmnu(), b.plaats().Mnu(), b.plaats().Smnu(), b.plaats().Prog(), soorttekst::MessageBox, b.VolgNr());
    }
    // Every control text of a form at its place (LeesObjectTekstRegels).
    std::vector<ObjectTekstRegel> ObjectTekstRegels(int Taal, tekst::Plaats plaats) const;
    // Every menu caption of the language (LeesMenuTekstRegels).
    std::vector<MenuTekstRegel> MenuTekstRegels(int Taal) const { return LeesMenuTekstRegels(db_, Taal); }

    // Kind 11; every ";" becomes a line break.
    QString LeesMessageBoxTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const;
    QString LeesMessageBoxTekst(int Taal, tekst::Bericht b) const
    {
        return LeesMessageBoxTekst(Taal, b.plaats().Hmnu(), b.plaats().Mnu(), b.plaats().Smnu(), b.plaats().Prog(), b.VolgNr());
    }
    // Kind 12, as stored.
    QString LeesStatusBarTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const;
    QString LeesStatusBarTekst(int Taal, tekst::Status s) const
    {
        return LeesStatusBarTekst(Taal, s.plaats().Hmnu(), s.plaats().Mnu(), s.plaats().Smnu(), s.plaats().Prog(), s.VolgNr());
    }
    // Kind 13: the text and the hint of a list title or column heading, as stored.
    QString LeesLijstTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const;
    QString LeesLijstHintTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const;
    // Kind 14 (item names, at (0,1,0,0)), as stored.
    QString LeesLijstItemTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const;
    // Kind 15 (an item's heading in one list), as stored.
    QString LeesItemInLijstTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const;
    // Kind 0; every "&" is dropped.
    QString LeesMenuTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const;
    // Kind 7; every "&" is dropped.
    QString LeesFormTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const;
    // Kind 1; every ";" becomes a line break.
    QString LeesLabelTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const;
    // Kind 17 (labels of print layouts), as stored.
    QString LeesQRLabelTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const;

    // A status text or a message shown in language `van` (as its look-up gives it, its "%1" ... filled
    // in, perhaps with figures or dots after it: "... 3...") in language `naar`: that text's own words
    // in `naar`, with the same fillings and the same end. Of several texts that fit, the longest;
    // empty when none fits or `naar` lacks it.
    QString Vertaal(const QString& tekst, int van, int naar) const;

private:
    db::Database& db_;
    // The rows read, by Taal, Hmnu, Mnu, Smnu and Prog, then Soort and VolgNr; none: nothing is kept.
    using Groep = std::map<std::pair<int, int>, TekstRegel>;
    std::shared_ptr<std::map<std::array<int, 5>, Groep>> gelezen_;
};

// The after-reading rules: ";" becomes "\n" (the line break of this platform); every "&" is dropped,
// so a doubled "&&" disappears as well.
QString RegelOvergangen(QString tekst);
QString ZonderAmpersand(QString tekst);

} // namespace club
