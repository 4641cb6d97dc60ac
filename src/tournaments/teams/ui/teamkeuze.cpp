// The team choice the add and change dialogs of the tournament teams share.
#include "teamkeuze.h"

#include "app/state/dialoogpoort.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/schaal.h"
#include "competition/participants/poorten.h"
#include "competition/standings/herberekening.h"
#include "competition/standings/standomgeving.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace club {

// Builds the block of team fields that two dialogs share and runs the participant editors after a
// team is entered. The caller gets the widgets back and connects them itself, so no signal is
// handled here. OpenDeelnemerEditors works through the competition numbers in the order given and
// returns the cancelled ones, leaving it to the caller to undo those entries.
TeamKeuzeVelden BouwTeamKeuze(QWidget* ouder, QBoxLayout* in, const TCompetitiegeg& gegevens, const std::vector<int>& competities)
{
    TeamKeuzeVelden v;
    v.naam = benoemd::Label(ouder, 1, QString());
    QFont vet = v.naam->font();
    vet.setBold(true);
    v.naam->setFont(vet);
    v.speelt = new QCheckBox(QStringLiteral("Speelt in een of meer competities"), ouder);
    v.speelt->setObjectName(QStringLiteral("CheckBox1"));
    QLabel* label2 = benoemd::Label(ouder, 2, QStringLiteral("Competities:"));
    v.competities = new QListWidget(ouder);
    v.competities->setObjectName(QStringLiteral("CheckListBox1"));
    label2->setBuddy(v.competities);
    for (QWidget* w : std::initializer_list<QWidget*>{v.naam, v.speelt, label2, v.competities})
        in->addWidget(w);
    // One item per competition, in the order of the vector, so row i of the list stands for
    // competities[i]. Callers may go from a row to a competition number by index.
    for (int g : competities) {
        auto* item = new QListWidgetItem(QString::number(g) + QStringLiteral(". ") + gegevens.Gegevens[g].CompetitieNaam, v.competities);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, g);
    }
    // As high as its items, one to five rows.
    v.competities->setMaximumHeight(Schaal(*ouder)(20 * std::clamp(int(competities.size()), 1, 5) + 6));
    return v;
}

std::vector<int> OpenDeelnemerEditors(Programma& p, Diensten& d, QWidget* eigenaar, const Selectie& sel, int lid,
                                      const std::vector<int>& competities)
{
    std::vector<int> geannuleerd;
    for (int g : competities) {
        // A copy for each competition, so that the caller's selection keeps its own current
        // competition while the editor works on g.
        Selectie s = sel;
        s.HuidigeGroep = g;
        // An empty result matches neither case below: the competition is then not reported as
        // cancelled and its start values stay as they are.
        const std::optional<participants::DeelnemerAfloop> a = Open(d, participants::WijzigDeelnemer, eigenaar, Lidnummer{lid}, s);
        if (a == participants::DeelnemerAfloop::Geannuleerd)
            geannuleerd.push_back(g);
        if (a == participants::DeelnemerAfloop::StartwaardenGewijzigd) {
            // The start values of the competition edited, not of the current one.
            StandOmgeving o{Omgeving::Van(p), p.Jaargegevens, p.Competitiegegevens};
            // The environment takes the selection with g as its competition, matching the number
            // passed to MaakStartWaarden.
            o.kern.sel = s;
            MaakStartWaarden(o, g, 0);
        }
    }
    return geannuleerd;
}

} // namespace club
