// The dialogs leave to the kit (src/app/ui/kit) what the kit does once. Outside it no source file
// looks a control up by its name (findChild), wraps the user's messages in a function or lambda of its
// own (one whose whole work is to show or ask one message), builds a control's name from a number to
// reach the control, refers to a control by its number (`Edit(3)`), makes its buttons in a lambda of
// its own that takes their number, or asks by hand whether to store before moving on (a Yes/No/Cancel
// question followed in its block by a store or a drop of the changes, a call whose name holds the words
// of one, or in a dialog a Yes/No question so followed where its function tests `Gewijzigd()` before
// it: that is the kit's MagVerder, and on closing its SessieSluiter), or follows a list's current row
// by Qt's change signal, which comes before a clicked row is selected (a pane follows the kit list's
// `Gekozen`; of any list or table, named by its class or as a string), or follows a choice box by what
// the mouse alone does in its open list (its list's own signals or keys, its view's, kept in a local or
// not, the line highlighted): a choice by keys or letters never comes that way, so a dialog
// follows the box's choice (`activated`, `AnderGekozen`) or what it shows. No dialog steps through
// the competitions by hand (the one shown plus or minus one, or a `VorigeCompetitie` of its own): the
// kit's CompetitieStap does. A control is
// named by number only where it is made (`setObjectName`, the kit's `benoemd::` makers), as the form
// texts know it. A progress bar or
// progress dialog is the kit's one (src/app/ui/kit/voortgangform.*): no file makes one of its own, in
// the kit or out of it, but the few places named below that are no progress dialog.
// A small planted tree (tests/tools/kitregels/, read, never built) shows each breach found where it was
// planted, and what is allowed left alone.
// The cores have one way to the user too: a message is said through the user interface where it is
// decided, its text by name or made by a function that returns it; a dialog may also say it through the
// kit's Formberichten. A wrapper is known by its body, whatever its head holds ([[nodiscard]], any return
// type): values it notes beside its message make it none the less one, and so does handing the message
// on to a wrapper. A message is said through the user interface (`ui.message(...)`,
// `ui.question(...)`), a message box, or a model's port to it (a callback handed the buttons, such as
// the results entry's `melding_(kind, bericht, voor, Buttons::Ok)`); an error's own words
// (`e.message()`) are a text, no message said. An implementation of an interface (`override`) is that
// interface's way to the user, no wrapper. Every file the build compiles is read (bronbestanden.h).

#include "bronbestanden.h"
#include "bronregel.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <vector>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_kitregels {

namespace {

using bron::Functie;
using bron::Functies;

const QString Kit = QStringLiteral("src/app/ui/kit/");

// The files that still break a rule, each with why. Files of a change under way elsewhere are being
// moved onto the kit by that change; the list shrinks as they land, and a file on it that keeps the
// rule fails the check, so that it is taken off.
const std::map<QString, QStringList> Uitzonderingen = {
    {QStringLiteral("row change"), {}},
    {QStringLiteral("choice by the mouse"), {}},
    {QStringLiteral("numbered name"), {}},
    {QStringLiteral("control by number"), {}},
    {QStringLiteral("button lambda"), {}},
    {QStringLiteral("move-on question"), {}},
    {QStringLiteral("competition stepping"), {}},
};

// The places that make a progress bar of their own, each with why. The list holds only what still makes
// one: a place on it that no longer does fails the check, so that it is taken off.
const std::map<QString, const char*> EigenBalken = {
    {QStringLiteral("src/app/ui/kit/voortgangform.h"), "the kit's bar itself, which its progress dialog holds"},
    {QStringLiteral("src/program/window/hoofdform.cpp"),
     "the status bar's bar over a run of recalculations, each with its own progress dialog: no dialog"},
};

// A progress bar or Qt's progress dialog made (new, by value, derived from), not one merely named.
const QRegularExpression MaaktBalk(QStringLiteral(R"(\bnew\s+QProgress(?:Bar|Dialog)\b|\bmake_(?:unique|shared)\s*<\s*QProgress(?:Bar|Dialog)\b|)"
                                                  R"(\bQProgress(?:Bar|Dialog)\s+\w+\s*[;({=]|\b(?:public|protected|private)\s+QProgress(?:Bar|Dialog)\b)"));

struct Vondst {
    QString bestand;
    int regel = 0;
    QString soort;
    QString tekst;
};

// The text with its comments blanked (line breaks kept, so that line numbers stay); string literals
// stay, a character literal is blanked so that '"' opens no string.
QString ZonderCommentaar(const QString& s)
{
    QString uit = s;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c == u'/' && i + 1 < n && s[i + 1] == u'/') {
            while (i < n && s[i] != u'\n')
                uit[i++] = u' ';
        } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            const qsizetype eind = s.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype tot = eind < 0 ? n : eind + 2;
            for (; i < tot; ++i)
                if (s[i] != u'\n')
                    uit[i] = u' ';
        } else if (c == u'"' || c == u'\'') {
            const bool teken = c == u'\'';
            const qsizetype begin = i++;
            while (i < n && s[i] != c && s[i] != u'\n') {
                if (s[i] == u'\\')
                    ++i;
                ++i;
            }
            ++i;
            if (teken)
                for (qsizetype k = begin; k < std::min(i, n); ++k)
                    uit[k] = u' ';
        } else {
            ++i;
        }
    }
    return uit;
}

int RegelVan(const QString& s, qsizetype positie)
{
    return int(s.left(positie).count(u'\n')) + 1;
}

// The rest of the block that holds `begin`: up to the '}' that closes it.
QString RestVanBlok(const QString& s, qsizetype begin)
{
    int diepte = 0;
    qsizetype i = begin;
    for (; i < s.size() && diepte >= 0; ++i) {
        if (s[i] == u'{')
            ++diepte;
        else if (s[i] == u'}')
            --diepte;
    }
    return s.mid(begin, i - begin);
}

// The function (or lambda) that holds `eind`, from its opening '{' up to `eind`: the nearest enclosing
// block whose head ends as a function's (`)` with its qualifiers, or a lambda's captures), not a
// branch's or a loop's.
QString FunctieTot(const QString& s, qsizetype eind)
{
    static const QRegularExpression kop(QStringLiteral(R"((?:\)|\])(?:\s*(?:const|override|noexcept|mutable|final|->\s*[\w:<>]+))*\s*$)"));
    static const QRegularExpression tak(QStringLiteral(R"(\b(?:if|for|while|switch|catch)\s*$)"));
    int diepte = 0;
    for (qsizetype i = eind - 1; i >= 0; --i) {
        if (s[i] == u'}') {
            ++diepte;
        } else if (s[i] == u'{' && diepte > 0) {
            --diepte;
        } else if (s[i] == u'{') {
            const QString voor = s.left(i);
            if (!kop.match(voor).hasMatch())
                continue;
            if (voor.trimmed().endsWith(u']'))
                return s.mid(i, eind - i);
            // The '(' that opens the head's last argument list, and the word before it.
            int haakjes = 0;
            qsizetype k = voor.lastIndexOf(u')');
            for (; k >= 0; --k) {
                if (voor[k] == u')')
                    ++haakjes;
                else if (voor[k] == u'(' && --haakjes == 0)
                    break;
            }
            if (k >= 0 && !tak.match(voor.left(k)).hasMatch())
                return s.mid(i, eind - i);
        }
    }
    return s.left(eind);
}

// The text without the argument lists of the calls of `functie` (what they are handed is theirs).
QString ZonderAanroepen(QString s, const QString& functie)
{
    const QRegularExpression aanroep(QStringLiteral(R"(\b%1\s*\()").arg(functie));
    for (auto m = aanroep.match(s); m.hasMatch(); m = aanroep.match(s, m.capturedEnd())) {
        int diepte = 1;
        qsizetype i = m.capturedEnd();
        for (; i < s.size() && diepte > 0; ++i) {
            if (s[i] == u'(')
                ++diepte;
            else if (s[i] == u')')
                --diepte;
        }
        for (qsizetype k = m.capturedEnd(); k < i - 1; ++k)
            s[k] = u' ';
    }
    return s;
}

// The kinds of control the form texts name with a number.
const QString Soorten = QStringLiteral("Edit|CheckBox|BitBtn|Label|MyComboBox|ComboBox|RadioButton|SpeedButton|MaskEdit|Memo|"
                                       "GroupBox|Panel|MyListView|CheckListBox|SpinEdit|TabSheet");

// A message shown or asked through the user interface (with its arguments: `e.message()` is an
// error's words), a message box, or a port to the user that takes the buttons (a plain name called with
// `Buttons::...` last).
const QRegularExpression Bericht(QStringLiteral(R"(QMessageBox\s*::\s*\w+\s*\(|(\.|->)\s*(message|question)\s*\(\s*[^\s)])"
                                                R"(|(?<![\w.>:])\w+\s*\((?:[^;()]|\([^()]*\))*\bButtons\s*::\s*\w+\s*\))"));

// The statements of a body: split at the semicolons outside brackets and braces.
QStringList Opdrachten(const QString& romp)
{
    QStringList uit;
    int diepte = 0;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < romp.size(); ++i) {
        const QChar c = romp[i];
        if (c == u'(' || c == u'{' || c == u'[')
            ++diepte;
        else if (c == u')' || c == u'}' || c == u']')
            --diepte;
        else if (c == u';' && diepte == 0) {
            uit << romp.mid(begin, i - begin).trimmed();
            begin = i + 1;
        }
    }
    if (!romp.mid(begin).trimmed().isEmpty())
        uit << romp.mid(begin).trimmed();
    return uit;
}

// Whether a body's whole work is one message: shown or asked once (or handed to a wrapper found
// before, `doorgegeven` matching its call), no branch or loop (but a test that the port it calls is
// there), and besides it only the locals of its text, kind or buttons, values noted (an assignment:
// the refusal and its target kept for the caller) and a return of a constant (or of the answer, in
// the question itself).
bool AlleenBericht(QString romp, const QRegularExpression* doorgegeven = nullptr)
{
    static const QRegularExpression tak(QStringLiteral(R"(\b(?:if|for|while|switch|try|catch|do)\b)"));
    static const QRegularExpression poortTest(QStringLiteral(R"(\bif\s*\(\s*(\w+)\s*\)\s*(?=\1\s*\())"));
    static const QRegularExpression tekstLokaal(QStringLiteral(R"(^(?:const\s+)?(?:QString|auto|MessageKind|Buttons)\s+(\w+)\s*=)"));
    static const QRegularExpression toekenning(QStringLiteral(R"(^[\w.:\[\]]+(?:\s*->\s*[\w.\[\]]+)*\s*\+?=[^=])"));
    static const QRegularExpression vast(QStringLiteral(
        R"(^return(?:\s+(?:true|false|nullptr|std::nullopt|-?\d+|[\w:]+(?:<[^;]*>)?\s*(?:\{\s*\}|\(\s*\))|[\w:]*::\w+))?$)"));
    romp.remove(poortTest);
    if (tak.match(romp).hasMatch())
        return false;
    const auto zegt = [doorgegeven](const QString& s) {
        int n = 0;
        for (auto it = Bericht.globalMatch(s); it.hasNext(); it.next())
            ++n;
        if (doorgegeven)
            for (auto it = doorgegeven->globalMatch(s); it.hasNext(); it.next())
                ++n;
        return n;
    };
    if (zegt(romp) != 1)
        return false;
    for (const QString& opdracht : Opdrachten(romp)) {
        if (zegt(opdracht) == 1 || vast.match(opdracht).hasMatch() || tekstLokaal.match(opdracht).hasMatch()
            || toekenning.match(opdracht).hasMatch())
            continue;
        return false;
    }
    return true;
}

// Whether a file (its path from the source root) is a dialog's: under a ui/ folder or of the main window.
bool IsDialoog(const QString& bestand)
{
    return bestand.contains(QLatin1String("/ui/")) || bestand.startsWith(QLatin1String("src/program/window/"));
}

// Every breach of one file (its path from the source root) in its text; `kop` is the header beside a
// source file (its declarations say which of its functions implement an interface).
std::vector<Vondst> VondstenIn(const QString& bestand, const QString& inhoud, const QString& kop = {},
                               const std::set<QString>& sessiedialogen = {})
{
    static const QRegularExpression findChild(QStringLiteral(R"(\bfindChild(?:ren)?\s*[<(])"));
    // Qt's change of the current row, cell or item, which comes before the row is selected under a mouse press (of
    // any list or table, or of its selection model), named by its class or as a string (`SIGNAL(...)`); a page of a
    // tab widget changed is none.
    static const QRegularExpression rijWissel(QStringLiteral(
        R"(&\s*[\w:]*\s*::\s*(?:currentItemChanged|currentRowChanged|currentCellChanged)\b|)"
        R"(&\s*Q(?:TreeWidget|ListWidget|TableWidget|\w*View|ItemSelectionModel)\s*::\s*currentChanged\b|)"
        R"(\bSIGNAL\s*\(\s*(?:currentItemChanged|currentRowChanged|currentCellChanged|currentChanged\s*\(\s*(?:const\s+)?QModelIndex)\b)"));
    static const QRegularExpression langsDone(QStringLiteral(R"(\bQDialog\s*::\s*done\b)"));
    // QDialog's reject() called, past the session dialog's, which asks over what is unsaved.
    static const QRegularExpression langsReject(QStringLiteral(R"(\bQDialog\s*::\s*reject\s*\()"));
    // The class whose function (or body) a place is in: the last head at the start of a line before it.
    static const QRegularExpression kopVanKlasse(
        QStringLiteral(R"((?m)^(?:(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+(\w+)|\S[^\n;]*?\b(\w+)(?:<[^>\n]*>)?\s*::\s*~?\w+\s*\())"));
    // What the mouse alone does in a choice box's open list (a line clicked or passed over): a choice made by
    // keys or letters never comes that way. A dialog follows the choice (`activated`, the kit's `AnderGekozen`)
    // or what the box shows (`currentIndexChanged`).
    // A list's own signals of the mouse are those of its view, wherever the view is kept.
    static const QRegularExpression muisKeuze(QStringLiteral(
        R"(\bview\s*\(\s*\)\s*(?:,|->\s*installEventFilter\b)|&\s*\w+\s*::\s*(?:text)?[hH]ighlighted\b|)"
        R"(&\s*Q\w*View\s*::\s*(?:clicked|pressed|entered|doubleClicked)\b|\bSIGNAL\s*\(\s*(?:(?:text)?[hH]ighlighted|clicked\s*\(\s*(?:const\s+)?QModelIndex))"));
    // A list's view kept in a local, and that local handed to a connection or given a filter of events.
    static const QRegularExpression bewaardeView(QStringLiteral(R"(\b(\w+)\s*=\s*[^;=]*\bview\s*\(\s*\)\s*;)"));
    static const QRegularExpression genummerd(QStringLiteral(R"re("(%1)"\s*\+|"(%1)%\d)re").arg(Soorten));
    static const QRegularExpression opNummer(QStringLiteral(R"((?<![\w:.>])(%1)\s*\(\s*[\w+\-* ]+\s*\))").arg(Soorten));
    static const QRegularExpression lambda(QStringLiteral(R"(\bauto\s+\w+\s*=\s*\[[^\]]*\]\s*\(([^)]*)\)[^{;]*\{)"));
    static const QRegularExpression maaktKnop(QStringLiteral(R"(\bQPushButton\b|\bKnop\s*\()"));
    // A lambda's head (its parameters may hold a default `{}`).
    static const QRegularExpression lambdaKop(
        QStringLiteral(R"(\[[^\[\];]*\]\s*(?:\(((?:[^;{}()]|\{\})*(?:\([^()]*\)(?:[^;{}()]|\{\})*)*)\)\s*)?(?:mutable\s*)?(?:->\s*[\w:<>]+\s*)?\{)"));
    static const QRegularExpression geheel(QStringLiteral(R"(\bint\b)"));
    static const QRegularExpression jaNeeAnnuleer(QStringLiteral(R"(\bButtons\s*::\s*YesNoCancel\b|\bQMessageBox\s*::\s*Cancel\b)"));
    static const QRegularExpression jaNee(QStringLiteral(R"(\bButtons\s*::\s*YesNo\b|\bQMessageBox\s*::\s*No\b)"));
    // A store or a drop of the changes: a call whose name holds the words of one (`SlaOpNaVraag()`).
    static const QRegularExpression bewaarOfLaat(QStringLiteral(R"(\b\w*(?:Opslaan|SlaOp|Bewaar|Annuleer)\w*\s*\()"));
    static const QRegularExpression competitieStap(
        QStringLiteral(R"(\b(?:HuidigeGroep|groep_)\s*[-+]\s*1\b|\b\w+\s*::\s*(?:Vorige|Volgende)Competitie\s*\()"));

    std::vector<Vondst> uit;
    const QString code = ZonderCommentaar(inhoud);
    const QStringList origineel = inhoud.split(u'\n');
    auto meld = [&](qsizetype positie, const char* soort) {
        const int r = RegelVan(code, positie);
        uit.push_back({bestand, r, QLatin1String(soort), origineel.value(r - 1).trimmed()});
    };

    // The kit too has one progress bar.
    if (!EigenBalken.count(bestand))
        for (auto it = MaaktBalk.globalMatch(code); it.hasNext();)
            meld(it.next().capturedStart(), "progress bar");
    if (bestand.startsWith(Kit))
        return uit;

    for (auto it = findChild.globalMatch(code); it.hasNext();)
        meld(it.next().capturedStart(), "findChild");
    for (auto it = rijWissel.globalMatch(code); it.hasNext();)
        meld(it.next().capturedStart(), "row change");
    for (auto it = muisKeuze.globalMatch(code); it.hasNext();)
        meld(it.next().capturedStart(), "choice by the mouse");
    for (auto it = bewaardeView.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QRegularExpression gebruik(
            QStringLiteral(R"(\bconnect\s*\(\s*%1\s*,|\b%1\s*->\s*installEventFilter\b)").arg(QRegularExpression::escape(m.captured(1))));
        for (auto g = gebruik.globalMatch(code, m.capturedEnd()); g.hasNext();)
            meld(g.next().capturedStart(), "choice by the mouse");
    }
    // A session dialog ends past its own reject() nowhere, in a ui folder or not.
    for (auto it = langsReject.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString klasse;
        for (auto k = kopVanKlasse.globalMatch(code.left(m.capturedStart())); k.hasNext();) {
            const QRegularExpressionMatch kop = k.next();
            klasse = kop.captured(1).isEmpty() ? kop.captured(2) : kop.captured(1);
        }
        if (sessiedialogen.count(klasse))
            meld(m.capturedStart(), "reject past the kit");
    }
    // A dialog ends through its own done(): a session dialog's asks over what is unsaved, and QDialog's, named,
    // would end it past that (the window alone ends a dialog so, straight, as the program closes).
    if (bestand.contains(QLatin1String("/ui/")))
        for (auto it = langsDone.globalMatch(code); it.hasNext();)
            meld(it.next().capturedStart(), "done past the kit");

    // A numbered name is the name a control is made with; built anywhere else it reaches a control by number.
    for (auto it = genummerd.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype regelBegin = code.lastIndexOf(u'\n', m.capturedStart()) + 1;
        if (!code.mid(regelBegin, m.capturedStart() - regelBegin).contains(QStringLiteral("setObjectName(")))
            meld(m.capturedStart(), "numbered name");
    }

    for (auto it = opNummer.globalMatch(code); it.hasNext();)
        meld(it.next().capturedStart(), "control by number");

    for (auto it = lambda.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (geheel.match(m.captured(1)).hasMatch() && maaktKnop.match(bron::Blok(code, m.capturedEnd())).hasMatch())
            meld(m.capturedStart(), "button lambda");
    }

    // Whether to store before moving on is asked by the kit, wherever the question comes from; in a
    // dialog a Yes/No question over unsaved changes (its function tests `Gewijzigd()` before it, or it
    // asks the move-on question's own words: a message named `Opslaan`, `VraagOpslaan`, `StapVraag` ...)
    // followed by a store is that question too. A Yes/No question that confirms what the user asked for
    // (delete the whole round, store a match with a board left open) is no such question.
    const bool dialoog = IsDialoog(bestand);
    static const QRegularExpression gewijzigd(QStringLiteral(R"(\bGewijzigd\s*\()"));
    static const QRegularExpression verderWoorden(
        QStringLiteral(R"(\b(?:Vraag)?Opslaan(?:vraag)?\b|\b(?:Stap|Sluit)[vV]raag\b)"));
    for (const QRegularExpression* vraag : {&jaNeeAnnuleer, &jaNee}) {
        if (vraag == &jaNee && !dialoog)
            continue;
        for (auto it = vraag->globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString functie = FunctieTot(code, m.capturedStart());
            const QString opdracht = functie.mid(functie.lastIndexOf(QRegularExpression(QStringLiteral("[;{}]"))) + 1);
            if (vraag == &jaNee && !gewijzigd.match(functie).hasMatch() && !verderWoorden.match(opdracht).hasMatch())
                continue;
            if (bewaarOfLaat.match(ZonderAanroepen(RestVanBlok(code, m.capturedEnd()), QStringLiteral("MagVerder"))).hasMatch())
                meld(m.capturedStart(), "move-on question");
        }
    }

    // A dialog steps through the competitions with the kit's CompetitieStap.
    if (dialoog)
        for (auto it = competitieStap.globalMatch(code); it.hasNext();)
            meld(it.next().capturedStart(), "competition stepping");

    // The platform implements the user interface and its own reports; everything else says a message
    // where it decides to, through the interface (a dialog also through the kit's Formberichten). A
    // function that implements an interface (`override`, here or in the header beside) is that
    // interface's way to the user, as an engine's questions reach it through its core.
    if (!bestand.startsWith(QLatin1String("src/platform/"))) {
        const QString uitKop = ZonderCommentaar(kop);
        auto implementeert = [&](const QString& naam) {
            const QRegularExpression verklaard(
                QStringLiteral(R"(\b%1\s*\((?:[^;{}]|\{\})*\)\s*(?:const\s*)?override\b)").arg(QRegularExpression::escape(naam)));
            return verklaard.match(code).hasMatch() || verklaard.match(uitKop).hasMatch();
        };
        // A function that hands its message on to a wrapper found before is a wrapper too.
        std::vector<Functie> functies = Functies(code);
        QStringList wrappers;
        for (bool nieuw = true; nieuw;) {
            nieuw = false;
            const QRegularExpression doorgegeven(
                QStringLiteral(R"((?<![\w.>:])(?:%1)\s*\()").arg(wrappers.isEmpty() ? QStringLiteral("(?!)") : wrappers.join(u'|')));
            for (auto f = functies.begin(); f != functies.end();) {
                static const QStringList geenWrapper{"message", "question"};
                if (geenWrapper.contains(f->naam) || f->overschrijft || implementeert(f->naam)) {
                    f = functies.erase(f);
                } else if (AlleenBericht(bron::Blok(code, f->romp), &doorgegeven)) {
                    meld(f->naamBegin, "message wrapper");
                    wrappers << QRegularExpression::escape(f->naam);
                    nieuw = true;
                    f = functies.erase(f);
                } else {
                    ++f;
                }
            }
        }
        for (auto it = lambdaKop.globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (AlleenBericht(bron::Blok(code, m.capturedEnd())))
                meld(m.capturedStart(), "message wrapper");
        }
    }
    return uit;
}

// The classes that derive, straight or through others, from the kit's session dialog.
std::set<QString> Sessiedialogen(const std::vector<bron::Bestand>& bestanden)
{
    static const QRegularExpression afgeleid(QStringLiteral(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*(?:public\s+)?(\w+))"));
    std::map<QString, QString> basis;
    for (const bron::Bestand& b : bestanden)
        for (auto it = afgeleid.globalMatch(ZonderCommentaar(b.inhoud)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            basis[m.captured(1)] = m.captured(2);
        }
    std::set<QString> uit;
    for (const auto& [klasse, eerste] : basis) {
        QString b = eerste;
        for (int i = 0; i < 32 && b != QLatin1String("TSessieDialoog") && basis.count(b); ++i)
            b = basis[b];
        if (b == QLatin1String("TSessieDialoog"))
            uit.insert(klasse);
    }
    return uit;
}

// Every breach in the files the build compiles under `wortel`/src, each file by its path from `wortel`.
std::vector<Vondst> Vondsten(const QString& wortel)
{
    const std::vector<bron::Bestand> bestanden = bron::Bestanden(wortel + QStringLiteral("/src"));
    const std::set<QString> sessiedialogen = Sessiedialogen(bestanden);
    std::map<QString, const QString*> teksten;
    for (const bron::Bestand& b : bestanden)
        teksten[b.naam] = &b.inhoud;
    std::vector<Vondst> uit;
    for (const bron::Bestand& b : bestanden) {
        // The header beside a source says which of its functions implement an interface.
        QString kop;
        if (b.naam.endsWith(QLatin1String(".cpp")))
            if (const auto h = teksten.find(b.naam.chopped(4) + QStringLiteral(".h")); h != teksten.end())
                kop = *h->second;
        for (Vondst& v : VondstenIn(QStringLiteral("src/") + b.naam, b.inhoud, kop, sessiedialogen))
            uit.push_back(std::move(v));
    }
    return uit;
}

std::string Lijst(const std::vector<Vondst>& v)
{
    std::string s;
    for (const Vondst& o : v)
        s += QStringLiteral("%1:%2: %3: %4\n").arg(o.bestand).arg(o.regel).arg(o.soort, o.tekst).toStdString();
    return s;
}

TEST(KitRules, DialogsLeaveToTheKitWhatItDoesOnce)
{
    const std::vector<Vondst> alle = Vondsten(QStringLiteral(TM_SOURCE_DIR));
    std::vector<Vondst> overtredingen;
    std::set<std::pair<QString, QString>> uitgezonderdGevonden;
    for (const Vondst& v : alle) {
        const auto u = Uitzonderingen.find(v.soort);
        if (u != Uitzonderingen.end() && u->second.contains(v.bestand))
            uitgezonderdGevonden.insert({v.soort, v.bestand});
        else
            overtredingen.push_back(v);
    }
    EXPECT_TRUE(overtredingen.empty()) << "Leave these to the kit (src/app/ui/kit):\n" << Lijst(overtredingen);
    // An exception that no longer breaks its rule comes off the list.
    for (const auto& [soort, bestanden] : Uitzonderingen)
        for (const QString& b : bestanden)
            EXPECT_TRUE(uitgezonderdGevonden.count({soort, b})) << soort.toStdString() << " kept in " << b.toStdString();
    for (const auto& [bestand, waarom] : EigenBalken) {
        QFile f(QStringLiteral(TM_SOURCE_DIR "/") + bestand);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly) && MaaktBalk.match(ZonderCommentaar(QString::fromUtf8(f.readAll()))).hasMatch())
            << bestand.toStdString() << " makes no progress bar any more (" << waarom << "): take it off the list";
    }
}

TEST(KitRules, EveryPlantedBreachIsFound)
{
    std::set<std::tuple<std::string, int, std::string>> gevonden;
    for (const Vondst& v : Vondsten(QStringLiteral(TM_SOURCE_DIR "/tests/tools/kitregels")))
        gevonden.insert({v.bestand.toStdString(), v.regel, v.soort.toStdString()});
    const std::string g = "src/leden/ui/geplant.cpp";
    const std::string h = "src/leden/ui/geplant.h";
    const std::set<std::tuple<std::string, int, std::string>> verwacht = {
        {"src/leden/ui/ruit.cpp", 3, "row change"},
        {"src/leden/ui/ruit.cpp", 4, "row change"},
        {"src/leden/ui/ruit.cpp", 7, "row change"},
        {"src/leden/ui/ruit.cpp", 8, "row change"},
        {"src/leden/ui/ruit.cpp", 11, "done past the kit"},
        {"src/leden/ui/ruit.cpp", 12, "done past the kit"},
        {"src/leden/ui/ruit.cpp", 15, "row change"},
        {"src/leden/ui/ruit.cpp", 16, "row change"},
        {"src/leden/ui/sessie.cpp", 5, "reject past the kit"},
        {"src/leden/ui/sessie.cpp", 7, "reject past the kit"},
        {"src/leden/ui/keuze.cpp", 3, "choice by the mouse"},
        {"src/leden/ui/keuze.cpp", 4, "choice by the mouse"},
        {"src/leden/ui/keuze.cpp", 5, "choice by the mouse"},
        {"src/leden/ui/keuze.cpp", 6, "choice by the mouse"},
        {"src/leden/ui/keuze.cpp", 16, "choice by the mouse"},
        {"src/leden/ui/keuze.cpp", 17, "choice by the mouse"},
        {g, 4, "findChild"},
        {g, 5, "findChild"},
        {g, 7, "numbered name"},
        {g, 8, "numbered name"},
        {g, 9, "control by number"},
        {g, 11, "button lambda"},
        {g, 18, "message wrapper"},
        {g, 23, "message wrapper"},
        {g, 28, "message wrapper"},
        {h, 6, "control by number"},
        {h, 7, "message wrapper"},
        {"src/leden/ui/eigenbalk.cpp", 4, "progress bar"},
        {"src/leden/ui/eigenbalk.cpp", 5, "progress bar"},
        {"src/leden/ui/eigenbalk.cpp", 6, "progress bar"},
        {"src/leden/ui/eigenbalk.cpp", 10, "progress bar"},
        {"src/app/ui/kit/kit.cpp", 10, "progress bar"},
        {"src/leden/ui/verder.cpp", 5, "move-on question"},
        {"src/leden/ui/verder.cpp", 13, "competition stepping"},
        {"src/leden/ui/verder.cpp", 16, "competition stepping"},
        {"src/leden/ui/verder.cpp", 19, "competition stepping"},
        {"src/leden/ui/verder.cpp", 24, "move-on question"},
        {"src/leden/ui/verder.cpp", 33, "move-on question"},
        {"src/leden/ui/verder.cpp", 40, "move-on question"},
        {"src/leden/ui/verder.cpp", 47, "move-on question"},
        {"src/leden/lidsessie.cpp", 6, "move-on question"},
        {"src/leden/lidopslag.cpp", 2, "message wrapper"},
        {"src/leden/lidopslag.cpp", 8, "message wrapper"},
        {"src/leden/lidopslag.cpp", 18, "message wrapper"},
        {"src/leden/lidopslag.cpp", 22, "message wrapper"},
        {"src/leden/lidopslag.cpp", 23, "message wrapper"},
        {"src/leden/lidopslag.cpp", 31, "message wrapper"},
        {"src/leden/lidopslag.cpp", 36, "message wrapper"},
        {"src/leden/lidopslag.cpp", 43, "message wrapper"},
        {"src/leden/lidopslag.cpp", 51, "message wrapper"},
        {"src/leden/lidopslag.cpp", 58, "message wrapper"},
        {"src/leden/lidopslag.cpp", 65, "message wrapper"},
        {"src/leden/lidopslag.cpp", 74, "message wrapper"},
        {"src/leden/lidopslag.cpp", 79, "message wrapper"},
        {"src/app/state/meldingen.h", 7, "message wrapper"},
        {"src/app/state/meldingen.h", 12, "message wrapper"},
    };
    EXPECT_EQ(gevonden, verwacht);
}

} // namespace
} // namespace test_kitregels
