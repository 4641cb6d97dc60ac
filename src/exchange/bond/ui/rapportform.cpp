// The tournament report dialog.
#include "rapportform.h"

#include "exchange/bond/toernooirapportexport.h"

#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/schaal.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace club {

using bondsbestand::RapportInvoer;

// Turns a chosen competition, a range of rounds and six header boxes into a report, and offers the
// file for sending. The constructor creates and names the widgets first, since the field table and
// the texts loaded afterwards apply to them. Choosing a competition runs KiesCompetitie, which
// refills the round lists through VulRonden and passes the header through Invoer and Toon to
// replace one field. On confirmation Verstuur collects everything with Invoer, and the dialog
// closes only when it returns true.
TExportKNSBRatingForm::TExportKNSBRatingForm(Programma& p, Diensten& d, QWidget* parent)
    : TUitwisselingForm(p, d, bondsbestand::RapportDialoog, parent)
{
    using namespace bondsbestand;
    auto* f = new QFormLayout;
    competitieKeuze = new TCompetitieKeuze(this);
    competitieKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    vanRondeKeuze = new TMyComboBox(this);
    vanRondeKeuze->setObjectName(QStringLiteral("MyComboBox2"));
    totRondeKeuze = new TMyComboBox(this);
    totRondeKeuze->setObjectName(QStringLiteral("MyComboBox3"));
    f->addRow(benoemd::Label(this, 1, QString(), competitieKeuze), competitieKeuze);
    f->addRow(benoemd::Label(this, 2, QString(), vanRondeKeuze), vanRondeKeuze);
    f->addRow(benoemd::Label(this, 3, QString(), totRondeKeuze), totRondeKeuze);
    // The header's boxes under the rounds, labels 4 to 9 before them, in the order of the table below.
    const char* const vakken[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
    int label = 4;
    for (const char* naam : vakken) {
        auto* vak = new QLineEdit(this);
        vak->setObjectName(QString::fromLatin1(naam));
        f->addRow(benoemd::Label(this, label++, QString(), vak), vak);
    }
    Inhoud()->addLayout(f);
    setMinimumWidth(Schaal(*this)(460));

    using R = RapportInvoer;
    velden_ = std::make_unique<Veldbesturing<R>>(
        *this, std::vector<Besturingsregel<R>>{Bestuur<&R::toernooi>("Edit1"), Bestuur<&R::vereniging>("Edit2"),
                                               Bestuur<&R::plaats>("Edit3"), Bestuur<&R::tempo>("Edit4"),
                                               Bestuur<&R::inzender>("Edit5"), Bestuur<&R::email>("Edit6")});
    const BondsOmgeving o = BondsVan(p_);
    velden_->Beperk(RapportRegels(o));

    LeesObjectTekst(p_, RapportDialoog.plaats, this);
    PlatteTekst(this);
    // The selected competition is held within 1 to the count: with four competitions, 0 becomes 1
    // and 7 becomes 4. The inner qMax keeps the upper bound from falling below the lower one when
    // there are no competitions; the last step of the constructor then chooses none.
    const int groep = qBound(1, p_.sel.HuidigeGroep, qMax(1, o.AantalGroepen()));
    competitieKeuze->Vul(p_.Competitiegegevens, o.AantalGroepen(), groep);
    RapportInvoer begin;
    begin.vereniging = p_.Clubgegevens.Clubnaam;
    begin.plaats = p_.Clubgegevens.Plaats;
    // Must precede the first KiesCompetitie, which reads the boxes back and rewrites them, so the
    // club's name and place set here survive it.
    Toon(begin);
    connect(competitieKeuze, &TCompetitieKeuze::Gekozen, this, &TExportKNSBRatingForm::KiesCompetitie);
    // The activated signal comes from the user's choice only, so the index changes inside
    // VulRonden do not lead back here.
    connect(vanRondeKeuze, &QComboBox::activated, this, [this](int) {
        const int van = vanRondeKeuze->currentText().toInt();
        const int tm = totRondeKeuze->currentText().toInt();
        // The last round moves along only when it would lie before the first: from 3 to 5,
        // choosing 6 as the first gives 6 to 6, while choosing 4 gives 4 to 5.
        VulRonden(van, qMax(van, tm), p_.Competitiegegevens.Gegevens[competitieKeuze->Groep().value_or(1)].LaatstIngevoerdeRonde);
    });
    if (o.AantalGroepen() > 0)
        KiesCompetitie(groep);
}

TExportKNSBRatingForm::~TExportKNSBRatingForm() = default;

RapportInvoer TExportKNSBRatingForm::Invoer() const
{
    RapportInvoer r;
    r.groep = competitieKeuze->Groep().value_or(0);
    // An empty round list, or one without a selection, has empty text and so gives round 0.
    r.van = vanRondeKeuze->currentText().toInt();
    r.tm = totRondeKeuze->currentText().toInt();
    VeldInvoer<RapportInvoer> in;
    in.Vul(r, p_.Formaatinstellingen);
    velden_->Lees(in);
    // Every box counts, typed or filled in by the dialog. A box holds no more than its field takes, so
    // nothing is refused here: the report's own checks tell what is missing.
    Invoerregels regels = bondsbestand::RapportRegels(bondsbestand::BondsVan(p_));
    regels.ui = nullptr;
    NeemOver(in, r, regels, true);
    return r;
}

// Writes the header boxes alone. The competition and round lists keep their choice, which
// KiesCompetitie sets.
void TExportKNSBRatingForm::Toon(const RapportInvoer& r)
{
    VeldInvoer<RapportInvoer> in;
    in.Vul(r, p_.Formaatinstellingen);
    velden_->Toon(in);
}

// The first list offers rounds 1 to `laatste`, the second only those from `van` on, so a range
// cannot run backwards. With van 3 and laatste 5 they hold 1 to 5 and 3 to 5. With laatste 0 both
// stay empty.
void TExportKNSBRatingForm::VulRonden(int van, int tm, int laatste)
{
    vanRondeKeuze->clear();
    totRondeKeuze->clear();
    for (int r = 1; r <= laatste; ++r) {
        vanRondeKeuze->addItem(QString::number(r));
        if (r >= van)
            totRondeKeuze->addItem(QString::number(r));
    }
    // Looked up by text because a round's index differs between the lists: with van 3, round 5 is
    // at index 4 here and at index 2 in the other. A round that is not listed gives -1, which
    // leaves nothing selected.
    vanRondeKeuze->setCurrentIndex(vanRondeKeuze->findText(QString::number(van)));
    totRondeKeuze->setCurrentIndex(totRondeKeuze->findText(QString::number(tm)));
}

void TExportKNSBRatingForm::KiesCompetitie(int groep)
{
    competitieKeuze->Kies(groep);
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep];
    const bondsbestand::RondeBereik b = bondsbestand::VoorgesteldeRonden(c);
    VulRonden(b.van, b.tm, c.LaatstIngevoerdeRonde);
    // The competition's name as the tournament's; the other boxes keep what they hold.
    RapportInvoer r = Invoer();
    // Replaces a tournament name the user typed as well, on each choice of a competition.
    r.toernooi = c.CompetitieNaam;
    Toon(r);
    if (b.alGemeld)
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::ExportKNSBRating::AllesGemeld));
}

bool TExportKNSBRatingForm::Verstuur()
{
    using namespace bondsbestand;
    BondsOmgeving o = BondsVan(p_);
    const RapportInvoer in = Invoer();
    const std::optional<Rapport> r = MaakRapport(o, in);
    if (!r)
        return false;
    // The file goes to the save-and-send dialog through the list kit's scratch file.
    if (BiedAan(RapportBestand(*r), RapportBestandsnaam(p_.Competitiegegevens.Gegevens[in.groep].CompetitieNaam, in.groep), p_.Bericht(tekst::ExportKNSBRating::NietVastgelegd))
        != Aanbod::Verstuurd)
        return false;
    // Reached only once the file was sent, so a cancelled send records nothing and the same report
    // can be made again.
    return LegRapportVast(o, *r);
}

void TExportKNSBRatingForm::Uitvoeren()
{
    if (Verstuur())
        accept();
}

} // namespace club
