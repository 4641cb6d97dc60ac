// The season settings' pages of the season row: the federation competition (its teams and poules), the
// contributions with their accounts and currency, and the rating settings; their rules and stores.
#include "jaargegbouw.h"

#include "seasons/jaargegpaginas.h"
#include "seasons/jaargegsessie.h"
#include "tekst/seasons.h"

namespace club {

namespace jaargeg {
#include "jaargegseizoenrijen.inc"

namespace {

// The numbers of the controls of team and poule column k, as the form texts know them: the team's
// poule list and number label; the poule's teams, boards, class, colour and number label.
struct Kolom {
    // The order counts: KolomNummers fills these members by position from a brace list, so a
    // member moved or added here shifts the numbers in all four of its rows.
    int teamLijst, teamLabel, teams, borden, klasse, kleur, pouleLabel;
};
// Expects k from 1 to 20. The numbering has no single formula: it runs in the blocks 1 to 10, 11
// to 15, 16 alone, and 17 to 20, and within a block a number is k plus a fixed offset. A wrong
// offset would give two controls the same number or tie one to another control's form text.
Kolom KolomNummers(int k)
{
    // Column 3 gives team list 8, team label 51, teams 27, boards 37, class 47, colour 18 and
    // poule label 61. Teams take 25 to 34, boards 35 to 44 and class 45 to 54, so the ranges
    // adjoin without overlapping.
    if (k <= 10)
        return {5 + k, 48 + k, 24 + k, 34 + k, 44 + k, 15 + k, 58 + k};
    // Column 11 gives 46, 159, 129, 134, 139, 51 and 164; teams, boards and class now adjoin in
    // blocks of five.
    if (k <= 15)
        return {35 + k, 148 + k, 118 + k, 123 + k, 128 + k, 40 + k, 153 + k};
    // Column 16 fits neither neighbouring block, so its numbers are written out.
    if (k == 16)
        return {58, 183, 148, 149, 150, 59, 184};
    // The last four columns: 17 gives 63, 193, 154, 158, 162, 67 and 197. A k above 20 would also
    // land here and run into numbers of the next block, such as 158 for the teams of column 21.
    return {46 + k, 176 + k, 137 + k, 141 + k, 145 + k, 50 + k, 180 + k};
}

} // namespace

} // namespace jaargeg

// Makes all twenty team and poule columns once, whatever the season's counts are; toonTeamsPoules
// later shows or hides them. The season row's fields go into seizoenRegels_, the poule fields into
// a table per poule, and the teams' poule lists into neither, so toonBonds and leesBonds handle
// those by hand.
void TPagesJaarGegDlg::bouwBonds(QWidget* pagina)
{
    using namespace jaargeg;
    auto* v = new QVBoxLayout(pagina);
    auto* bondsGroep = new QGroupBox(pagina);
    bondsGroep->setObjectName(QStringLiteral("GroupBox2"));
    auto* g2 = new QVBoxLayout(bondsGroep);
    g2->addWidget(bouwKolommen(RijenBonds(), bondsGroep, seizoenRegels_));
    // The teams' and the poules' columns under their heads.
    auto* teamsPaneel = new QWidget(bondsGroep);
    teamsPaneel->setObjectName(QStringLiteral("Panel2"));
    auto* raster = new QGridLayout(teamsPaneel);
    raster->setHorizontalSpacing(2);
    raster->setVerticalSpacing(3);
    const char* koppen[] = {"Team:", "Poule:", "Aantal teams:", "Aantal borden:", "Klasse:", "Kleur 1e bord:"};
    std::array<QLabel*, 6> kopLabels{};
    for (int i = 0; i < 6; ++i) {
        kopLabels[i] = benoemd::Label(teamsPaneel, 441 + i, QString::fromUtf8(koppen[i]));
        // Grid row 0 holds the team numbers, row 1 the teams' poule lists, row 2 a gap, row 3 the
        // poule numbers and rows 4 to 7 the poule fields. So head 0 goes to row 1, head 1 to row 3
        // and head 5 to row 7.
        raster->addWidget(kopLabels[i], i == 0 ? 1 : i + 2, 0, Qt::AlignRight);
    }
    for (int k = 1; k <= MaxTeamsPoules; ++k) {
        const Kolom n = KolomNummers(k);
        teamLabels_[k - 1] = benoemd::Label(teamsPaneel, n.teamLabel, QString::number(k));
        teamPoules[k - 1] = benoemd::Keuze(teamsPaneel, n.teamLijst, {});
        teamPoules[k - 1]->setFixedWidth(62);
        // Remembers the poule chosen apart from the list itself, because toonTeamsPoules empties
        // and refills the list. An index of -1 comes from a list being cleared and is no choice,
        // so it leaves the remembered poule alone.
        connect(teamPoules[k - 1], &QComboBox::currentIndexChanged, this, [this, k](int i) {
            if (i >= 0)
                teamPouleKeuze_[size_t(k - 1)] = teamPoules[size_t(k - 1)]->itemData(i).toInt();
        });
        pouleLabels_[k - 1] = benoemd::Label(teamsPaneel, n.pouleLabel, QString::number(k));
        for (QLabel* l : {teamLabels_[k - 1], pouleLabels_[k - 1]})
            l->setAlignment(Qt::AlignCenter);
        raster->addWidget(teamLabels_[k - 1], 0, k);
        raster->addWidget(teamPoules[k - 1], 1, k);
        raster->addWidget(pouleLabels_[k - 1], 3, k);
        // The poule's fields down its column, each box named by its row and its poule ("Aantal teams (Poule 3)").
        int rij = 4;
        // These four must stay in the order of heads 2 to 5, since both the grid row and the head
        // used for the name follow from the position. The label text is empty because the heads on
        // the left serve all columns.
        for (const JaargegRij<PR>& r : {JgVeld<&PR::AantalTeamsInPoule>("", n.teams), JgVeld<&PR::AantalBordenPerTeam>("", n.borden),
                                        JgVeld<&PR::Klasse>("", n.klasse), JgVeld<&PR::Kleur1eBord>("", n.kleur)}) {
            // Poule k has its own table, so that the same field can be tied to twenty different
            // controls, one per poule.
            QWidget* w = maakBesturing(r, teamsPaneel, pouleRegels_[k - 1]);
            w->setFixedWidth(62);
            // Row 4 takes head 2, "Aantal teams:", and row 7 takes head 5, "Kleur 1e bord:".
            const QLabel* regel = kopLabels[size_t(rij - 2)];
            const QLabel* poule = kopLabels[1];
            // The label pointers and k are captured by value, so the function that makes the name
            // does not lean on locals of this loop.
            NoemVak(w, [regel, poule, k] { return TabelNaam(*regel, LabelNaam(*poule) + QLatin1Char(' ') + QString::number(k)); });
            raster->addWidget(w, rij++, k);
        }
    }
    // The empty column after the last one takes the spare width, which keeps the columns together
    // at the left, also when many are hidden.
    raster->setColumnStretch(MaxTeamsPoules + 1, 1);
    raster->setRowMinimumHeight(2, 10);
    g2->addWidget(teamsPaneel);
    g2->addStretch(1);
    v->addWidget(bondsGroep);
}

// Grid row 0 has the column heads, rows 1 to 3 the contributions, row 4 the heading of the
// accounts, rows 5 to 7 the account lists and row 8 the currency. Contributions and currency are
// entered in seizoenRegels_; the account lists are not, so toonFinancieel fills them and
// leesFinancieel reads them.
void TPagesJaarGegDlg::bouwFinancieel(QWidget* pagina)
{
    using namespace jaargeg;
    auto* v = new QVBoxLayout(pagina);
    auto* bedragenGroep = new QGroupBox(pagina);
    bedragenGroep->setObjectName(QStringLiteral("GroupBox3"));
    auto* raster = new QGridLayout(bedragenGroep);
    const auto kop = [&](int nr, const char* tekst, int rij, int kolom, Qt::Alignment a) {
        QLabel* l = benoemd::Label(bedragenGroep, nr, QString::fromUtf8(tekst));
        l->setAlignment(a);
        raster->addWidget(l, rij, kolom);
        return l;
    };
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
    const QLabel* kolommen[3] = {kop(451, "Senioren:", 0, 1, Qt::AlignCenter), kop(452, "Jeugd:", 0, 2, Qt::AlignCenter),
                                 kop(453, "Overige:", 0, 3, Qt::AlignCenter)};
    const QLabel* rijen[3] = {kop(454, "Normale contributie:", 1, 0, rechts), kop(455, "Speciale contributie:", 2, 0, rechts),
                              kop(456, "Dubbellid contributie:", 3, 0, rechts)};
    // The contributions: seniors, youth and others across, normal, special and double membership down.
    const JaargegRij<JR> geen{JaargegVorm::Veld}; // a cell without a field
    const JaargegRij<JR> bedragen[3][3] = {
        {JgVeld<&JR::KontributieSenioren>("", 77), JgVeld<&JR::KontributieJeugd>("", 78),
         JgVeld<&JR::KontributieOverigeSpelers>("", 81)},
        {JgVeld<&JR::KontributieSeniorenSpec>("", 79), JgVeld<&JR::KontributieJeugdSpec>("", 80), geen},
        {JgVeld<&JR::KontributieSeniorenDubbellid>("", 101), JgVeld<&JR::KontributieJeugdDubbellid>("", 102), geen},
    };
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            // The special and double membership rows have no amount for others; those two cells
            // stay empty.
            if (!bedragen[r][k].veld)
                continue;
            // The cast is unchecked, so a field put in this table must be of a kind for which
            // maakBesturing makes a QLineEdit.
            auto* e = static_cast<QLineEdit*>(maakBesturing(bedragen[r][k], bedragenGroep, seizoenRegels_));
            // Named by its row and its column: "Normale contributie (Seniorleden)".
            const QLabel* rij = rijen[r];
            const QLabel* kolom = kolommen[k];
            NoemVak(e, [rij, kolom] { return TabelNaam(*rij, LabelNaam(*kolom)); });
            e->setFixedWidth(80);
            e->setAlignment(Qt::AlignRight);
            // Row and column 0 are taken by the heads, hence the shift by one.
            raster->addWidget(e, r + 1, k + 1, Qt::AlignCenter);
        }
    kop(457, "Grootboekrekeningnummers contributie:", 4, 0, Qt::AlignLeft | Qt::AlignBottom);
    const char* soorten[] = {"Senioren:", "Jeugd:", "Overige:"};
    for (int i = 0; i < 3; ++i) {
        kop(458 + i, soorten[i], 5 + i, 0, rechts);
        // The lists stay empty here; the accounts to choose from come from the session when the
        // page is shown.
        rekeningLijsten[i] = benoemd::Keuze(bedragenGroep, i + 1, {});
        rekeningLijsten[i]->setMinimumWidth(300);
        raster->addWidget(rekeningLijsten[i], 5 + i, 1, 1, 3);
    }
    QWidget* valuta = maakBesturing(JgVeld<&JR::Valuta>("", 4), bedragenGroep, seizoenRegels_);
    QLabel* valutaLabel = maakLabel(461, "Valuta:", bedragenGroep, valuta);
    valutaLabel->setAlignment(rechts);
    raster->addWidget(valutaLabel, 8, 0);
    raster->addWidget(valuta, 8, 1, Qt::AlignLeft);
    raster->setColumnStretch(4, 1);
    v->addWidget(bedragenGroep);
    v->addStretch(1);
}

void TPagesJaarGegDlg::bouwRating(QWidget* pagina)
{
    // Adds to the same seizoenRegels_ as the federation and financial pages, so one table,
    // seizoen_, serves the season row on all three.
    auto* v = new QVBoxLayout(pagina);
    v->addWidget(bouwKolommen(jaargeg::RijenRating(), pagina, seizoenRegels_));
    v->addStretch(1);
}

// The rules of the season row: the federation's teams and poules, the rating of federation games.
void TPagesJaarGegDlg::verbindSeizoenRegels()
{
    // Needs seizoen_, so this step must come after the tables over the controls are made. The
    // signal comes only when the tick changes, which is why toonRating sets the same two controls
    // itself.
    connect(qobject_cast<QCheckBox*>(seizoen_->Besturing<&JR::RatingExtern>()), &QCheckBox::toggled, this,
            [this](bool aan) {
        seizoen_->Besturing<&JR::SoortRatingFactorExtern>()->setEnabled(aan);
        seizoen_->Besturing<&JR::RatingFactorExtern>()->setEnabled(aan);
    });
    // Keeps the number of teams within 0 to MaxTeamsPoules and the number of poules no higher than
    // the teams, then redraws the columns. Text that is no whole number is left as typed and
    // changes no column.
    connect(seizoen_->Vak<&JR::AantalTeams>(), &QLineEdit::editingFinished, this, [this] {
        if (!RegelsActief)
            return;
        const GeheelGetal t = LeesGeheelGetal(seizoen_->Vak<&JR::AantalTeams>()->text().trimmed());
        if (!t.geldig)
            return;
        // A number too large for an int does no harm here: outside the range the value is replaced
        // by the stored count below.
        int teams = int(t.waarde);
        if (t.waarde < 0 || t.waarde > MaxTeamsPoules) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::TeVeelTeams, QString::number(MaxTeamsPoules));
            // Set back, and drawn as set back: the columns of the number refused go with it.
            teams = std::clamp(sessie_->Jaar().AantalTeams, 0, MaxTeamsPoules);
            seizoen_->Vak<&JR::AantalTeams>()->setText(QString::number(teams));
        }
        // With 5 poules shown and 3 teams typed, the poules drop to 3. An unreadable poule count
        // is replaced by the stored one for the comparison.
        const GeheelGetal q = LeesGeheelGetal(seizoen_->Vak<&JR::AantalPoules>()->text().trimmed());
        int poules = q.geldig ? int(q.waarde) : sessie_->Jaar().AantalPoules;
        if (teams < poules) {
            poules = teams;
            seizoen_->Vak<&JR::AantalPoules>()->setText(QString::number(poules));
            // setText clears the modified mark, so it is set again: this lower count is a change
            // the user brought about.
            seizoen_->Vak<&JR::AantalPoules>()->setModified(true);
        }
        toonTeamsPoules(teams, poules);
    });
    // Accepts 0 up to the number of teams now in the other box, stored or not. A refused number
    // puts back the stored count and returns before the redraw, since the columns still match the
    // last count accepted.
    connect(seizoen_->Vak<&JR::AantalPoules>(), &QLineEdit::editingFinished, this, [this] {
        if (!RegelsActief)
            return;
        const GeheelGetal q = LeesGeheelGetal(seizoen_->Vak<&JR::AantalPoules>()->text().trimmed());
        if (!q.geldig)
            return;
        const GeheelGetal t = LeesGeheelGetal(seizoen_->Vak<&JR::AantalTeams>()->text().trimmed());
        const int teams = t.geldig ? int(t.waarde) : sessie_->Jaar().AantalTeams;
        if (q.waarde < 0 || q.waarde > teams) {
            if (teams <= 0)
                berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::GeenTeams);
            else
                berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::TeVeelPoules, QString::number(teams));
            seizoen_->Vak<&JR::AantalPoules>()->setText(QString::number(sessie_->Jaar().AantalPoules));
            return;
        }
        // The team count is read from its box as it stands and may lie outside the columns there
        // are, so it is limited before use.
        toonTeamsPoules(std::clamp(teams, 0, MaxTeamsPoules), int(q.waarde));
    });
}

void TPagesJaarGegDlg::toonTeamsPoules(int teams, int poules)
{
    // Counts outside the columns change nothing: the lists and the visible columns stay as they
    // were.
    if (teams < 0 || teams > MaxTeamsPoules || poules < 0 || poules > MaxTeamsPoules)
        return;
    for (int k = 1; k <= MaxTeamsPoules; ++k) {
        const bool team = k <= teams;
        TMyComboBox* c = teamPoules[k - 1];
        // If team 2 wants poule 4 and the poules drop to 3, its list falls back to poule 1 while 4
        // is kept here; with 4 poules again it shows 4. Until then leesBonds reads the 1 that is
        // shown.
        const int gekozen = teamPouleKeuze_[k - 1];
        {
            // The poule wanted stays wanted while the list cannot show it.
            const QSignalBlocker stil(c);
            c->clear();
            for (int q = 1; q <= poules; ++q)
                c->addItem(QString::number(q), q);
            const int pos = c->findData(gekozen);
            // Without poules the list is empty and has no choice, which leesBonds reads as poule
            // 0.
            c->setCurrentIndex(pos >= 0 ? pos : (poules > 0 ? 0 : -1));
        }
        c->setVisible(team);
        teamLabels_[k - 1]->setVisible(team);
        const bool poule = k <= poules;
        // Team k and poule k share a column but are shown independently: with 6 teams and 2
        // poules, columns 3 to 6 show just their upper half.
        for (const Field<PR>* f : PouleVelden())
            poules_[k - 1]->Besturing(*f)->setVisible(poule);
        pouleLabels_[k - 1]->setVisible(poule);
    }
}

// "&Bondscompetitie": the season's teams and poules, each team's poule and each poule's settings.
void TPagesJaarGegDlg::toonBonds()
{
    const TJaargeg& j = sessie_->Jaar();
    const BondsPagina b = LaadBondsPagina(*sessie_);
    seizoen_->Toon(b.seizoen);
    for (int k = 1; k <= MaxTeamsPoules; ++k) {
        TMyComboBox* lijst = teamPoules[k - 1];
        lijst->setCurrentIndex(-1);
        lijst->clear();
        // One entry with the stored poule, whatever the number of poules. toonTeamsPoules normally
        // replaces it by the full list; when it turns the counts down, this entry remains and the
        // stored poule is still read back.
        lijst->addItem(QString::number(b.teamPoule[k - 1]), b.teamPoule[k - 1]);
        lijst->setCurrentIndex(0);
        // Set before toonTeamsPoules runs, because that picks each list's entry from this array.
        teamPouleKeuze_[k - 1] = b.teamPoule[k - 1];
        poules_[k - 1]->Toon(b.poules[k - 1]);
    }
    toonTeamsPoules(j.AantalTeams, j.AantalPoules);
}

// "&Financieel": the contributions, the currency and the revenue accounts.
void TPagesJaarGegDlg::toonFinancieel()
{
    const FinancieelPagina f = LaadFinancieelPagina(*sessie_);
    seizoen_->Toon(f.seizoen);
    for (int i = 0; i < 3; ++i) {
        TMyComboBox* c = rekeningLijsten[i];
        c->clear();
        // Number 0 stands for no account and is a real choice, unlike a list without a selection.
        c->addItem(berichten_(tekst::JaarGeg::GeenRekening), 0);
        for (const auto& [nr, oms] : f.keuzes)
            c->addItem(RekeningRegel(nr, oms), nr);
        // A stored account that is not among the choices gives -1, so the list shows nothing
        // rather than a wrong account; leesFinancieel then returns GeenKeuze.
        c->setCurrentIndex(c->findData(f.rekeningen[i]));
    }
}

// "&Rating", with the rating over every competition only when the season has more than one.
void TPagesJaarGegDlg::toonRating()
{
    const TJaargeg& j = sessie_->Jaar();
    seizoen_->Besturing<&JR::RatingTotaal>()->setVisible(j.AantalGroepen > 1);
    // The label is hidden along with its control, so that no loose text remains.
    if (QLabel* l = LabelVan(seizoen_->Besturing<&JR::RatingTotaal>()))
        l->setVisible(j.AantalGroepen > 1);
    const RatingPagina r = LaadRatingPagina(*sessie_);
    seizoen_->Toon(r.seizoen);
    // Done by hand because toggled stays silent when the tick shown already equals the stored one.
    seizoen_->Besturing<&JR::SoortRatingFactorExtern>()->setEnabled(j.RatingExtern);
    seizoen_->Besturing<&JR::RatingFactorExtern>()->setEnabled(j.RatingExtern);
}

BondsPagina TPagesJaarGegDlg::leesBonds() const
{
    // Every box and list of the page is read back, over the session's records: nothing is asked of the database.
    BondsPagina b;
    // The row starts from the session's values and the controls are read over it, so the order of
    // these two steps matters: the other way round the typed values would be lost.
    b.seizoen.Vul(sessie_->Jaar(), BondsVelden(), p_.Formaatinstellingen);
    seizoen_->Lees(b.seizoen);
    for (int k = 1; k <= MaxTeamsPoules; ++k) {
        const int c = code(teamPoules[k - 1]);
        b.teamPoule[k - 1] = c >= 0 ? c : 0;
        // The session counts its poules from 1, the page and the dialog's arrays from 0.
        b.poules[k - 1].Vul(sessie_->Poules().Gegevens[k], PouleVelden(), p_.Formaatinstellingen);
        poules_[k - 1]->Lees(b.poules[k - 1]);
    }
    return b;
}

FinancieelPagina TPagesJaarGegDlg::leesFinancieel() const
{
    FinancieelPagina f;
    f.seizoen.Vul(sessie_->Jaar(), FinancieelVelden(), p_.Formaatinstellingen);
    seizoen_->Lees(f.seizoen);
    for (int i = 0; i < 3; ++i) {
        const TMyComboBox* c = rekeningLijsten[i];
        f.rekeningen[i] = c->currentIndex() < 0 ? FinancieelPagina::GeenKeuze : qint32(c->currentData().toInt());
    }
    return f;
}

RatingPagina TPagesJaarGegDlg::leesRating() const
{
    // Starts from the page as loaded from the session, the same source toonRating shows, and puts
    // the controls' values over it.
    RatingPagina r = LaadRatingPagina(*sessie_);
    seizoen_->Lees(r.seizoen);
    return r;
}

// True means the caller may go on: locked, unchanged, declined or stored. False comes only from a
// refused store. The question is asked after the comparison, so an unchanged page raises none.
bool TPagesJaarGegDlg::SlaBondscompetitiegegevensOp(bool Vragen)
{
    if (jaargeg::Vergrendeld(p_))
        return true;
    const BondsPagina b = leesBonds();
    if (!BondsPaginaGewijzigd(*sessie_, b))
        return true;
    if (NietOpslaan(Vragen))
        return true;
    // The federation teams and players are ranked again once the session is stored (Bewaar).
    const BondsOpslag opslag = club::SlaBondscompetitiegegevensOp(*sessie_, b);
    if (!opslag.gelukt)
        return false;
    // The page can be stored several times before the dialog closes, so a later store that needs
    // no ranking must not wipe out an earlier one that does.
    teamsSorteren_ = teamsSorteren_ || opslag.sorteerTeams;
    bondsspelersSorteren_ = bondsspelersSorteren_ || opslag.sorteerSpelers;
    // What the page holds now is what the session holds: nothing on it is changed any more.
    for (const Field<JR>* v : BondsVelden())
        if (auto* e = qobject_cast<QLineEdit*>(seizoen_->Besturing(*v)))
            e->setModified(false);
    for (const auto& poule : poules_)
        for (const Field<PR>* v : PouleVelden())
            if (auto* e = qobject_cast<QLineEdit*>(poule->Besturing(*v)))
                e->setModified(false);
    return true;
}

// Follows the same steps as the federation page, but a store here asks for no ranking afterwards.
bool TPagesJaarGegDlg::SlaFinancielegegevensOp(bool Vragen)
{
    if (jaargeg::Vergrendeld(p_))
        return true;
    const FinancieelPagina f = leesFinancieel();
    if (!FinancieelPaginaGewijzigd(*sessie_, f))
        return true;
    if (NietOpslaan(Vragen))
        return true;
    // The club:: is needed: the member function of the same name would otherwise hide the function
    // that stores into the session.
    if (!club::SlaFinancielegegevensOp(*sessie_, f))
        return false;
    for (const Field<JR>* v : FinancieelVelden())
        if (auto* e = qobject_cast<QLineEdit*>(seizoen_->Besturing(*v)))
            e->setModified(false);
    return true;
}

bool TPagesJaarGegDlg::SlaRatinggegevensOp(bool Vragen)
{
    if (jaargeg::Vergrendeld(p_))
        return true;
    const RatingPagina r = leesRating();
    if (!RatingPaginaGewijzigd(*sessie_, r))
        return true;
    if (NietOpslaan(Vragen))
        return true;
    if (!club::SlaRatinggegevensOp(*sessie_, r))
        return false;
    // Clears the marks of this page's fields alone; seizoen_ also holds the controls of the other
    // two pages, which may have unsaved typing.
    for (const Field<JR>* v : RatingVelden())
        if (auto* e = qobject_cast<QLineEdit*>(seizoen_->Besturing(*v)))
            e->setModified(false);
    return true;
}

} // namespace club
