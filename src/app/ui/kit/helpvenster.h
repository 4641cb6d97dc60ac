// The help window: the edition's help pages in the current language, one window owned by the main
// window, raised when a topic is asked again and closed at shutdown.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace club {

struct Programma;

// Its texts lie at the coordinates of the help menu's contents item.
constexpr int HelpHmnu = 7, HelpMnu = 1, HelpSmnu = 0, HelpProg = 0;
// The contents page of the help.
inline const QString HelpInhoud = QStringLiteral("Helpcontent.htm");

class HelpVenster : public QWidget {
    Q_OBJECT
public:
    HelpVenster(Programma& p, QWidget* eigenaar);

    // Shows topic `onderwerp` ("BestAlgemeen.htm", "::/BestAlgemeen.htm" or "BestAlgemeen") of the
    // pages in folder `HelpBestand` and brings the window to the front. A page that does not exist
    // is named in the window instead; the answer is then false.
    bool ToonOnderwerp(const QString& HelpBestand, const QString& onderwerp);
    // The page shown, as a local file path; empty when none.
    QString Pagina() const;
    QTextBrowser* browser() const { return browser_; }

    // The one help window of `eigenaar`: made on first use, otherwise the existing one.
    static HelpVenster* Van(Programma& p, QWidget* eigenaar);
    // Shows a topic in the help window of `eigenaar`.
    static HelpVenster* Toon(Programma& p, QWidget* eigenaar, const QString& HelpBestand, const QString& onderwerp);
    // Closes the help window of `eigenaar` when there is one (at shutdown).
    static void Sluit(QWidget* eigenaar);

private:
    void titel();
    Programma& p_;
    QTextBrowser* browser_;
    QToolButton* terug_;
    QToolButton* verder_;
    QToolButton* inhoud_;
    QString map_;
    QString formTitel_;
};

// The file of a topic in a help folder: "::/" in front is dropped and ".htm" added when the topic has
// no extension.
QString HelpPagina(const QString& HelpBestand, const QString& onderwerp);

} // namespace club
