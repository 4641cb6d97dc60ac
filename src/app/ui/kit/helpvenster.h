// The help window: the edition's help pages in the current language, one window owned by the main
// window, raised when a topic is asked again and closed at shutdown. Beside the page stands the index of
// the pages, narrowed to the topics that hold the word typed above it.
//
// Help is asked for from dialogs, and most dialogs are modal: a window of the main window would be
// blocked by them (no scrolling, no clicks, no close box) until the dialog closes. The help window
// therefore attaches itself to whichever modal window would block it; Escape closes it.
#pragma once

#include "app/state/helponderwerpen.h"

#include <QMargins>
#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;
class QToolButton;
class QWindow;

namespace club {

struct Programma;

// Its texts lie at the place of the help menu's contents item (tekst::Helpvenster).
// The contents page of the help.
inline const QString HelpInhoud = HelpBestandsnaam(HelpOnderwerp::Inhoud);

class HelpVenster : public QWidget {
    Q_OBJECT
public:
    HelpVenster(Programma& p, QWidget* eigenaar);

    // Shows topic `onderwerp` ("BestAlgemeen.htm", "::/BestAlgemeen.htm" or "BestAlgemeen") of the
    // pages in folder `HelpBestand` and brings the window to the front. A page that does not exist
    // is named (by its topic, not by the folder of the installation) in the window instead; the
    // answer is then false.
    bool ToonOnderwerp(const QString& HelpBestand, const QString& onderwerp);
    // The page shown, as a local file path; empty when none.
    QString Pagina() const;
    QTextBrowser* browser() const { return browser_; }
    // The index: the word typed and the topics that hold it.
    QLineEdit* zoekveld() const { return zoek_; }
    QListWidget* index() const { return index_; }

    // The one help window of `eigenaar`: made on first use, otherwise the existing one.
    static HelpVenster* Van(Programma& p, QWidget* eigenaar);
    // Shows a topic in the help window of `eigenaar`.
    static HelpVenster* Toon(Programma& p, QWidget* eigenaar, const QString& HelpBestand, const QString& onderwerp);
    // Closes the help window of `eigenaar` when there is one (at shutdown).
    static void Sluit(QWidget* eigenaar);

    // After a change of language or new texts: the window's own texts in the current language, and the
    // topic shown, with the index, from the help pages in folder `HelpBestand`, without bringing the
    // window forward. The history of pages begins anew with that page.
    void LeesTeksten(const QString& HelpBestand);
    // The same for the help window of `eigenaar`, when there is one.
    static void LeesTeksten(QWidget* eigenaar, const QString& HelpBestand);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void titel();
    // Shows the topic in the window, shown or not.
    bool ToonPagina(const QString& HelpBestand, const QString& onderwerp);
    // The window wholly on the free area of its owner's screen, frame included: at its first showing
    // at the size it asks (smaller where the screen is) over its owner, later where it stands.
    void Plaats();
    // The frame the window system puts around the window: this window's once it has one, before that
    // the owner's, which the same window manager drew.
    QMargins Rand() const;
    // The index of the folder shown, read again when another folder is shown; the column is as wide
    // as its widest entry.
    void VulIndex();
    void ToonIndexRegels(const QString& woord);
    void OpenIndexRegel(const QListWidgetItem* regel);
    // Makes the window a companion of the modal window that blocks it, so it stays usable; when that
    // window goes, the window returns to its owner (and follows the next modal window, if any).
    void VolgModaalVenster();
    void TerugNaarEigenaar();
    Programma& p_;
    QTextBrowser* browser_;
    QToolButton* terug_;
    QToolButton* verder_;
    QToolButton* inhoud_;
    QLineEdit* zoek_;
    QListWidget* index_;
    QWidget* indexPaneel_;
    QString map_;
    QString onderwerp_; // the topic shown: asked last, or the page reached from it
    QSize gewenst_;     // the size the window asks at its first showing
    bool geplaatst_ = false;
    QMargins geplaatstMet_; // the frame the window was last placed with
    QString indexMap_;
    QString formTitel_;
    QPointer<QWindow> modaal_;
    QMetaObject::Connection modaalWeg_;
};

// One word of the help's index and the page it leads to.
struct HelpIndexRegel {
    QString woord;
    QString pagina; // the page's file name in its folder ("BestAlgemeen.htm")
};

// The index of the help pages in folder `HelpBestand`: every page under its title (without the edition's
// name before it) and under each word of its keywords line (<meta name="keywords" content="a; b"> or
// "a, b"), in alphabetical order, each word once (without regard to capitals) and starting with a capital:
// a word that is one page's title leads there, else to the first page in name order that gives it. The
// contents page is no topic of its own.
std::vector<HelpIndexRegel> LeesHelpIndex(const QString& HelpBestand);

// The file of a topic in a help folder: "::/" in front is dropped and ".htm" added when the topic has
// no extension.
QString HelpPagina(const QString& HelpBestand, const QString& onderwerp);

// Where a window whose frame would stand at `kader` goes so that it lies wholly in `vrij`, the free
// area of its screen: no larger than that area, and moved no further than it must.
QRect OpScherm(QRect kader, const QRect& vrij);

} // namespace club
