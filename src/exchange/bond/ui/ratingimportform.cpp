// The federation's rating import.
#include "ratingimportform.h"

#include "exchange/bond/bondsimport.h"

#include "app/state/diensten.h"
#include "app/state/importbestand.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/schaal.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace club {

// Lists the season's competitions with a tick box each and imports a rating file for those ticked.
// Importeer reads the file, asks the user, parses the text and stores the ratings, and a step that
// fails or is declined ends it with false before the later ones run. Uitvoeren supplies the path
// and closes the dialog only after a successful import.
TImportKNSBRatingForm::TImportKNSBRatingForm(Programma& p, Diensten& d, QWidget* parent)
    : TUitwisselingForm(p, d, bondsbestand::RatingImportDialoog, parent)
{
    using namespace bondsbestand;
    const Schaal S(*this);
    QVBoxLayout* v = Inhoud();
    // Three lines that tell what the import does, then the competitions.
    for (QLabel* l : {benoemd::Label(this, 1, QString()), benoemd::Label(this, 2, QString()), benoemd::Label(this, 3, QString())}) {
        l->setWordWrap(true);
        v->addWidget(l);
    }
    v->addWidget(benoemd::Label(this, 4, QString()));
    competitiesLijst = new TCheckListBox(this);
    competitiesLijst->setObjectName(QStringLiteral("CheckListBox1"));
    competitiesLijst->setMinimumWidth(S(300));
    v->addWidget(competitiesLijst);
    leegmakenVink = new QCheckBox(this);
    leegmakenVink->setObjectName(QStringLiteral("CheckBox1"));
    v->addWidget(leegmakenVink);
    LeesObjectTekst(p_, RatingImportDialoog.plaats, this);
    // The competitions after the texts: the list's text row carries its hint alone.
    const BondsOmgeving o = BondsVan(p_);
    // Each competition gets a row, in order and without gaps, because Importeer derives the
    // competition's number from the row's position. Leaving one out or sorting the rows would
    // shift the ticks to other competitions.
    for (int g = 1; g <= o.AantalGroepen(); ++g)
        competitiesLijst->addCheckItem(QStringLiteral("%1. %2").arg(g).arg(p_.Competitiegegevens.Gegevens[g].CompetitieNaam), true);
    competitiesLijst->ToonRegels(8);
    PlatteTekst(this);
    setMinimumWidth(S(420));
}

bool TImportKNSBRatingForm::Importeer(const QString& pad)
{
    using namespace bondsbestand;
    BondsOmgeving o = BondsVan(p_);
    // The member import's message, which names the file.
    const std::optional<QByteArray> inhoud = LeesImportBestand(Omgeving::Van(p_), pad, tekst::ImportKNSBLeden::BestandOnleesbaar);
    if (!inhoud)
        return false;
    // Asked only once the file could be read, and before it is parsed; any answer but Yes stops
    // here with nothing stored.
    if (p_.ui.question(MessageKind::Information, p_.Bericht(tekst::ImportKNSBRating::VraagImporteren), Buttons::YesNo) != Answer::Yes)
        return false;
    // Declared outside the block so that the result outlives the busy cursor, which ends before an
    // error message is shown.
    RatingUitkomst gelezen;
    {
        BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
        p_.ui.status(p_.Statustekst(tekst::ImportKNSBRating::Inlezen));
        gelezen = LeesRatingbestand(pad, Tekst(*inhoud));
    }
    if (gelezen.fout) {
        p_.ui.message(MessageKind::Error, Foutmelding(o, *gelezen.fout));
        return false;
    }
    RatingKeuze keuze;
    // Rows count from 0 and competitions from 1: ticks on rows 0 and 2 give competitions 1 and 3.
    for (int i = 0; i < competitiesLijst->count(); ++i)
        if (competitiesLijst->Checked(i))
            keuze.competities.push_back(i + 1);
    keuze.startratingsLeeg = leegmakenVink->isChecked();
    const std::optional<RatingUitkomstDb> u = ImporteerRatings(o, gelezen.ratings, keuze);
    if (!u)
        return false;
    p_.ui.message(MessageKind::Information, p_.Bericht(tekst::ImportKNSBRating::AantalGerate) + QLatin1Char(' ') + QString::number(u->gerate));
    // Runs after the ratings are stored, so the sorting comes after the new values; a refused or
    // failed import never gets here.
    d_.SorterenIntern();
    return true;
}

void TImportKNSBRatingForm::Uitvoeren()
{
    // An empty path means no file was chosen, and the dialog then stays open.
    const QString pad = KiesBestand(SoortBestand::Export, QString(), bondsbestand::Tekstbestanden(p_));
    if (!pad.isEmpty() && Importeer(pad))
        accept();
}

} // namespace club
