// The season settings: the settings of every competition of the season ("&Competities", with a
// sub-page per scoring system), the club's teams and poules in the federation competition, the
// contributions with their accounts and currency, and the rating settings. Each page is saved
// when it is left (after the question) and all four by "Sla op en sluit af".
//
// An editor from field descriptions: each page is described once, row by row, as the fields its
// controls edit (the competition's settings row on the first page, the season row on the others, the
// poule's row in each poule column); the dialog walks those rows to make the controls and their
// labels, and the tables of controls it gets from them fill, read and limit the controls. The rules
// of the pages speak of the fields and their codes, never of the controls.
//
// The dialog's frame (its pages, the competition shown, store and close) is jaargegdlg.cpp; the
// competition page is made and ruled in jaargegcompetities.cpp, the pages of the season row in
// jaargegseizoen.cpp, both from the rows and the making steps of jaargegbouw.h.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "app/records/competitiecodes.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/records/poulegeg.h"
#include "app/texts/tekstsleutel.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/navigatietoetsen.h"
#include "app/ui/kit/veldbesturing.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class QGridLayout;
class QVBoxLayout;

namespace club {

class JaargegSessie;
struct Programma;
class Diensten;
class TMyComboBox;
class TRadioGroup;
class TCheckListBox;
struct Optie;
template <class R>
struct JaargegRij;
enum class JaargegKnop : int;
struct BondsPagina;
struct FinancieelPagina;
struct RatingPagina;

// The dialog's pages, by what they hold.
enum class JaargegPagina { Competities, Bondscompetitie, Financieel, Rating };

class TPagesJaarGegDlg : public TSessieDialoog {
    Q_OBJECT
public:
    TPagesJaarGegDlg(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TPagesJaarGegDlg() override;
    // The controls that edit no field, by what they do (their object names, in the comments, are the
    // form texts' keys); the fields' controls are in the tables below.
    QPushButton* opslaanKnop = nullptr;   // BitBtn1 "Sla op en sluit af"
    QPushButton* helpKnop = nullptr;      // BitBtn2
    QPushButton* annuleerKnop = nullptr;  // BitBtn3
    QPushButton* vorigeKnop = nullptr;    // BitBtn4: the previous competition
    QPushButton* volgendeKnop = nullptr;  // BitBtn5: the next competition
    QPushButton* toevoegenKnop = nullptr; // BitBtn8: adds a competition
    QPushButton* verwijderKnop = nullptr; // BitBtn9: deletes a competition
    QPushButton* cyclusnamenKnop = nullptr;     // BitBtn12: the names of the cycles
    QPushButton* teamBordWaardenKnop = nullptr; // BitBtn7: the values of the federation teams' boards
    std::vector<QPushButton*> afwezigheidsKnoppen; // BitBtn6, 10, 11: the absence reasons, per system
    TMyComboBox* competitieKeuze = nullptr;     // MyComboBox5: the competition the competition page shows
    CompetitieStap competitieStap;              // BitBtn4, BitBtn5, F5 and F6 on the competition page
    QLineEdit* rondenPerCyclusVak = nullptr;    // Edit67: the rounds per cycle that the two counts give
    std::array<TMyComboBox*, 20> teamPoules{};  // the poule of team k at [k - 1]
    std::array<TMyComboBox*, 3> rekeningLijsten{}; // the revenue accounts of seniors, youth and others
    TCheckListBox* percentagesLijst = nullptr; // CheckListBox1
    QTabWidget* paginas = nullptr; // PageControl1
    QTabWidget* puntensysteemPaginas = nullptr; // PageControl2

    // The tab of a page, and of a scoring system's sub-page on the competition page.
    QWidget* Pagina(JaargegPagina pagina) const;
    QWidget* SysteemBlad(PuntenSysteem systeem) const;
    // Shows a page, as the user's click on its tab does: the page left is saved first.
    void KiesPagina(JaargegPagina pagina);

    // Which control edits which field of the competition's settings row.
    const Veldbesturing<TGroepgegRij>& Competitievelden() const { return *competitie_; }
    // Which control edits which field of the season row on the other pages, and of poule p.
    const Veldbesturing<TJaargeg>& Seizoenvelden() const { return *seizoen_; }
    const Veldbesturing<TPoulegegRij>& Poulevelden(int poule) const { return *poules_.at(size_t(poule - 1)); }

    // Fills every page from the loaded records, for the competition HuidigeGroep.
    void FormShow();

    // The saves of the four pages; with Vragen a changed page is saved only after the question,
    // and "No" shows the stored settings again. False: refused, the dialog stays as it is.
    bool SlaGroepgegevensOp(bool Vragen);
    bool SlaBondscompetitiegegevensOp(bool Vragen);
    bool SlaFinancielegegevensOp(bool Vragen);
    bool SlaRatinggegevensOp(bool Vragen);

    // "Sla op en sluit af": the rating, financial, federation and competition pages in turn; the
    // dialog closes when all four are stored.
    void SlaOpEnSluitAf();
    // Another competition of the season, after the competition page was saved (with the question).
    void KiesCompetitie(int groep);
    // Whether anything on any page differs from what the session holds: typing the session takes only
    // when the page is left or stored.
    bool PaginasGewijzigd() const;
    // The session the pages and the dialogs they open change; written when the dialog closes
    // Accepted, dropped by any other way of closing.
    JaargegSessie& Sessie() const { return *sessie_; }

    SessieSluiter Sluiter() override;
    // Closing other than after the store (Bewaar) drops the session, and nothing was written.
    void BijEinde(int r) override;

private:
    using G = TGroepgegRij;
    using JR = TJaargeg;
    using PR = TPoulegegRij;
    bool teamsSorteren_ = false; // a stored federation page asked for the teams to be ranked again

    // The steps of building the dialog, in their order.
    void bouwKnoppenbalk(QVBoxLayout* v);
    void bouwPaginas(QVBoxLayout* v);
    void maakVeldtabellen();
    void vulVasteOpties();
    void verbindKnoppen();
    void verbindCompetitieTellingen();
    void verbindCompetitieKeuzes();
    void verbindSeizoenRegels();
    void verbindDeeldialogen();
    void zetMaat();
    void bouwCompetities(QWidget* pagina);
    void bouwBonds(QWidget* pagina);
    void bouwFinancieel(QWidget* pagina);
    void bouwRating(QWidget* pagina);
    // The columns of a page from its rows: each field's control with its label, made by the field's
    // kind and entered in the table of R's controls.
    template <class R>
    QWidget* bouwKolommen(const std::vector<std::vector<JaargegRij<R>>>& kolommen, QWidget* ouder,
                          std::vector<Besturingsregel<R>>& tabel);
    template <class R>
    QWidget* maakBesturing(const JaargegRij<R>& rij, QWidget* ouder, std::vector<Besturingsregel<R>>& tabel);
    QLabel* maakLabel(int nr, const char* tekst, QWidget* ouder, QWidget* veld);
    // What a page's button opens.
    void verbindKnop(QPushButton* knop, JaargegKnop actie);
    void afwezigheidsredenen();
    void teamBordWaarden();
    void cyclusnamen();
    void voegCompetitieToe();
    void verwijderCompetitie();
    // No edit box of the dialog counts as changed by the user.
    void nietsGetypt();

    // The controls of a field of the competition's row, and what they hold.
    template <auto M>
    QLineEdit* vak() const { return competitie_->Vak<M>(); }
    template <auto M>
    TMyComboBox* lijst() const;
    template <auto M>
    QCheckBox* vink() const;
    template <auto M>
    TRadioGroup* radio() const;
    // The list of a field of the season row.
    template <auto M>
    TMyComboBox* seizoenLijst() const;
    // The code a list shows, -1 when it shows none.
    template <auto M>
    int keuze() const { return code(lijst<M>()); }
    // The whole number a box holds (LeesGeheelGetal of its text without the blanks around it).
    template <auto M>
    GeheelGetal getal() const;
    // Shows code `c` in the list of field M (the first entry when the list does not offer it).
    template <auto M>
    void kies(int c) const;
    // Puts a text in a box as the user would: the box counts as modified.
    template <auto M>
    void zet(const QString& tekst) const;

    // What each page shows from the session's records (FormShow).
    void toonCompetitie();
    void toonBonds();
    void toonFinancieel();
    void toonRating();
    // The competition chooser, from the loaded records, on HuidigeGroep.
    void vulCompetitieKeuze();
    void vulOpties(TMyComboBox* c, const std::vector<Optie>& opties, int code);
    int code(const TMyComboBox* c) const;
    QLabel* LabelVan(const QWidget* veld) const;
    // The lists whose entries follow the scoring system, boards, sub-groups and first criteria
    // now shown, keeping each choice that is still offered; and what the system shows.
    void pasOptiesAan();
    void toonSysteem();
    void toonCycli();
    void toonTeamsPoules(int teams, int poules);

    // The competition page as typed, over the stored settings; false after a value its field
    // cannot take (the user was told when `melden`).
    bool leesCompetitie(TGroepgegRij& uit, bool melden = true) const;
    Invoerregels regels(bool melden) const;
    // The question before a page is saved (with Vragen): true after "No", the stored settings shown again.
    bool NietOpslaan(bool Vragen);
    BondsPagina leesBonds() const;
    FinancieelPagina leesFinancieel() const;
    RatingPagina leesRating() const;

    // The rules of the page while the user works in it.
    void rondenPerCyclus();
    void cycliVerlaten();
    void bordenVerlaten();
    void minimumVerlaten();
    void knockoutGeklikt();
    void indelenGewijzigd();
    void typeZwitsers(int keuze);
    // Another page chosen: the page left is saved first (with the question), else it stays.
    void pagina(JaargegPagina nieuw);
    JaargegPagina PaginaVan(const QWidget* blad) const;
    // Marks the competition shown for recalculation, in memory and stored.
    void markeerSorteren();
    void eersteSortering(bool tweedeGroep);
    bool heeftGasten() const;
    // Writes the session and has the program take it, with the follow-up of a stored season.
    bool Bewaar();

    Programma& p_;
    Diensten& d_;
    std::unique_ptr<JaargegSessie> sessie_; // the season as the dialog and the dialogs it opens changed it
    const Formberichten berichten_;         // the dialog's messages (tekst::JaarGeg)
    bool bondsspelersSorteren_ = false;     // a stored change of the federation page ranks the players again
    bool RegelsActief = false;
    JaargegPagina paginaNu_ = JaargegPagina::Competities;
    std::map<JaargegPagina, QWidget*> paginaBladen_;     // the tab of each page
    std::map<PuntenSysteem, QWidget*> systeemBladen_;    // the sub-page of each scoring system
    std::vector<QLineEdit*> vakken_;              // every edit box, as made
    std::map<const QWidget*, QLabel*> labelBij_;  // the label of a control
    QGroupBox* competitieGroep_ = nullptr;        // GroupBox4 "Gegevens competitie n"
    std::array<QLabel*, 20> teamLabels_{}, pouleLabels_{}; // the numbers over team k's and poule k's column
    // The poule team k's list is to show, at [k - 1]: as the page was shown (for a team beyond the count,
    // the poule raising the count brings it back in) or as the user chose it; kept while the count of
    // poules leaves it out, so that the list shows it again once the count has room for it.
    std::array<int, 20> teamPouleKeuze_{};
    // The tables of the controls as the pages are made, then the tables over them.
    std::vector<Besturingsregel<TGroepgegRij>> competitieRegels_;
    std::vector<Besturingsregel<TJaargeg>> seizoenRegels_;
    std::array<std::vector<Besturingsregel<TPoulegegRij>>, 20> pouleRegels_;
    std::unique_ptr<Veldbesturing<TGroepgegRij>> competitie_;
    std::unique_ptr<Veldbesturing<TJaargeg>> seizoen_;                         // the other pages' season row
    std::array<std::unique_ptr<Veldbesturing<TPoulegegRij>>, 20> poules_; // poule p at [p - 1]
};

} // namespace club
