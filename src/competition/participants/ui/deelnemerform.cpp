// The participant editor.
#include "deelnemerform.h"
#include "app/records/competitiecodes.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "deelnemersui.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "platform/format.h"
#include "competition/pairing/poorten.h"
#include "competition/participants/spelerslijst.h"
#include "competition/standings/competitiewaarden.h"
#include "competition/standings/stand.h"
#include "seasons/competitiebeheer.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace club {

using benoemd::Knop;
using benoemd::Label;
using benoemd::Edit;

using namespace participants;

namespace {
const QString HelpPagina = QStringLiteral("CompBestSpelersWijz.htm");

} // namespace

int LijstweergaveNavigatie::Aantal() const
{
    return lijst_->topLevelItemCount();
}

int LijstweergaveNavigatie::Lidnummer(int rij) const
{
    const QTreeWidgetItem* item = lijst_->topLevelItem(rij);
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

int LijstweergaveNavigatie::Huidig() const
{
    const QTreeWidgetItem* item = lijst_->currentItem();
    return item ? lijst_->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
}

void LijstweergaveNavigatie::Kies(int rij)
{
    QTreeWidgetItem* item = lijst_->topLevelItem(rij);
    if (!item)
        return;
    lijst_->clearSelection();
    lijst_->setCurrentItem(item);
    item->setSelected(true);
    lijst_->scrollToItem(item);
}

TWijzigIntSpelerForm::TWijzigIntSpelerForm(Programma& p, Diensten& d, int lid, LijstNavigatie* lijst, QWidget* parent,
                                           const Selectie* selectie)
    : QDialog(parent), p_(p), om_(DeelnemersOmgevingVan(p)), d_(d), lijst_(lijst), lid_(lid)
{
    if (selectie)
        om_.kern.sel = *selectie;
    groepBijOpenen_ = om_.kern.sel.HuidigeGroep;
    setObjectName(QStringLiteral("WijzigIntSpelerForm"));
    setWindowTitle(QStringLiteral("Wijzig gegevens interne leden"));
    auto* v = new QVBoxLayout(this);

    auto* boven = new QHBoxLayout;
    boven->addStretch(1);
    boven->addWidget(Label(this, 18, QStringLiteral("Competitie:")));
    BitBtn6 = Knop(this, 6, QStringLiteral("<"));
    MyComboBox1 = new TCompetitieKeuze(this);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    BitBtn7 = Knop(this, 7, QStringLiteral(">"));
    for (QPushButton* k : {BitBtn6, BitBtn7})
        k->setMaximumWidth(32);
    MyComboBox1->setMinimumWidth(180);
    boven->addWidget(BitBtn6);
    boven->addWidget(MyComboBox1);
    boven->addWidget(BitBtn7);
    v->addLayout(boven);

    vorm_ = new QFormLayout;
    Edit1 = Edit(this, 1);
    Edit1->setReadOnly(true);
    Edit2 = Edit(this, 2);
    Edit2->setReadOnly(true);
    CheckBox1 = new QCheckBox(QStringLiteral("Speelt in deze competitie:"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setLayoutDirection(Qt::RightToLeft);
    Edit12 = Edit(this, 12);
    Edit3 = Edit(this, 3);
    Edit4 = Edit(this, 4);
    Edit10 = Edit(this, 10);
    Edit11 = Edit(this, 11);
    Edit5 = Edit(this, 5);
    Edit6 = Edit(this, 6);
    Edit7 = Edit(this, 7);
    Edit8 = Edit(this, 8);
    Edit9 = Edit(this, 9);
    Edit13 = Edit(this, 13);
    Edit14 = Edit(this, 14);
    BitBtn10 = Knop(this, 10, QStringLiteral("-"));
    BitBtn11 = Knop(this, 11, QStringLiteral("+"));
    CheckBox2 = new QCheckBox(QStringLiteral("Speler mag niet oneven zijn:"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setLayoutDirection(Qt::RightToLeft);
    MyComboBox2 = new TMyComboBox(this);
    MyComboBox2->setObjectName(QStringLiteral("MyComboBox2"));
    BitBtn8 = Knop(this, 8, QStringLiteral("..."));
    BitBtn9 = Knop(this, 9, QStringLiteral("..."));

    vorm_->addRow(Label(this, 1, QStringLiteral("Naam:")), Edit1);
    vorm_->addRow(Label(this, 2, QStringLiteral("Competitie:")), Edit2);
    vorm_->addRow(CheckBox1);
    vorm_->addRow(Label(this, 12, QStringLiteral("Nummer:")), Edit12);
    vorm_->addRow(Label(this, 3, QStringLiteral("Subgroep:")), Edit3);
    vorm_->addRow(Label(this, 4, QStringLiteral("Barrierepunten:")), Edit4);
    vorm_->addRow(Label(this, 10, QStringLiteral("Startwaarde:")), Edit10);
    vorm_->addRow(Label(this, 11, QStringLiteral("Eigen waarde:")), Edit11);
    vorm_->addRow(Label(this, 5, QStringLiteral("Startrating:")), Edit5);
    vorm_->addRow(Label(this, 6, QStringLiteral("Startronde oneven:")), Edit6);
    vorm_->addRow(Label(this, 7, QStringLiteral("Aantal startafzeggingen:")), Edit7);
    vorm_->addRow(Label(this, 8, QStringLiteral("Speelt vanaf ronde:")), Edit8);
    vorm_->addRow(Label(this, 9, QStringLiteral("Punten nietgesp. ronden:")), Edit9);
    vorm_->addRow(Label(this, 13, QStringLiteral("Startpunten:")), Edit13);
    auto* extra = new QWidget(this);
    auto* extraRij = new QHBoxLayout(extra);
    extraRij->setContentsMargins(0, 0, 0, 0);
    extraRij->addWidget(Edit14, 1);
    extraRij->addWidget(BitBtn10);
    extraRij->addWidget(BitBtn11);
    vorm_->addRow(Label(this, 14, QStringLiteral("Aantal extra barrierepunten:")), extra);
    vorm_->addRow(CheckBox2);
    vorm_->addRow(Label(this, 15, QStringLiteral("Standaard afwezigheidsreden:")), MyComboBox2);
    vorm_->addRow(Label(this, 16, QStringLiteral("Afwezigheidsreden per ronde:")), BitBtn8);
    vorm_->addRow(Label(this, 17, QStringLiteral("Verboden indelingen:")), BitBtn9);
    v->addLayout(vorm_);

    auto* onder = new QHBoxLayout;
    BitBtn4 = Knop(this, 4, QStringLiteral("Vorige speler"));
    BitBtn5 = Knop(this, 5, QStringLiteral("Volgende speler"));
    BitBtn1 = Knop(this, 1, QStringLiteral("Sla op en sluit af"));
    BitBtn1->setDefault(true);
    BitBtn2 = Knop(this, 2, QStringLiteral("Help"));
    BitBtn3 = Knop(this, 3, QStringLiteral("Annuleer"));
    onder->addWidget(BitBtn4);
    onder->addWidget(BitBtn5);
    onder->addStretch(1);
    onder->addWidget(BitBtn1);
    onder->addWidget(BitBtn2);
    onder->addWidget(BitBtn3);
    v->addLayout(onder);

    // The one table from the fields of the participant's row to the controls that edit them. In an
    // Alkmaar competition the barrier box holds the rating value's barrier points.
    velden_ = std::make_unique<Veldbesturing<Deelnemer>>(*this, std::vector<Besturingsregel<Deelnemer>>{
        Bestuur<&Deelnemer::Speelt>("CheckBox1"),
        Bestuur<&Deelnemer::LidVolgnummer>("Edit12"),
        Bestuur<&Deelnemer::Subgroep>("Edit3"),
        Bestuur<&Deelnemer::BarrierePunten>("Edit4"),
        Bestuur<&Deelnemer::StartWaarde>("Edit10"),
        Bestuur<&Deelnemer::BeginPuntenBeunder>("Edit11"),
        Bestuur<&Deelnemer::StartRating>("Edit5"),
        Bestuur<&Deelnemer::StartRondeOneven>("Edit6"),
        Bestuur<&Deelnemer::StartAfzeggingen>("Edit7"),
        Bestuur<&Deelnemer::RondeVanStartPunten>("Edit8"),
        Bestuur<&Deelnemer::BeginPunten>("Edit9"),
        Bestuur<&Deelnemer::BeginPuntenKeizer>("Edit13"),
        Bestuur<&Deelnemer::AantalExtraBarrierepunten>("Edit14"),
        Bestuur<&Deelnemer::MagNietOneven>("CheckBox2"),
        Bestuur<&Deelnemer::StandaardAfwReden>("MyComboBox2"),
    });
    // Each box refuses, as it is typed, what its field cannot store, and says so at once with the
    // message its save would give.
    velden_->Beperk(Invoerregels{p_.Formaatinstellingen, p_.Vandaag, [this](const Berichtenblok& b, int nr) {
                                     return p_.Bericht(b.hmnu, b.mnu, b.smnu, b.prog, nr);
                                 }});
    for (size_t i = 0; i < velden_->Tabel().size(); ++i)
        if (auto* vak = qobject_cast<QLineEdit*>(velden_->Besturing(i)))
            connect(vak, &QLineEdit::textEdited, this,
                    [this, &f = velden_->Tabel()[i].veld, vak] { VakGetypt(f, vak); });
    connect(CheckBox1, &QCheckBox::clicked, this, &TWijzigIntSpelerForm::SpeeltGeklikt);
    connect(MyComboBox2, &QComboBox::activated, this, [this] {
        p_.Competitiegegevens.Gegevens[om_.kern.sel.HuidigeGroep].Sorteren = true;
        dataGewijzigd_ = true;
    });
    connect(MyComboBox1, &QComboBox::activated, this, [this](int index) {
        if (vullen_)
            return;
        const int groep = MyComboBox1->Groep(index).value_or(0);
        if (groep < 1 || groep > p_.Jaargegevens.AantalGroepen) {
            p_.ui.message(MessageKind::Warning, Bericht(editor::BuitenBereik).arg(p_.Jaargegevens.AantalGroepen));
            return;
        }
        KiesCompetitie(groep);
    });
    connect(BitBtn1, &QPushButton::clicked, this, &TWijzigIntSpelerForm::SlaOpEnSluitAf);
    BitBtn2->setIcon(HelpIcoon());
    connect(BitBtn2, &QPushButton::clicked, this, [this] { d_.ToonHelp(HelpPagina); });
    connect(BitBtn3, &QPushButton::clicked, this, &TWijzigIntSpelerForm::reject);
    connect(BitBtn4, &QPushButton::clicked, this, &TWijzigIntSpelerForm::VorigeSpeler);
    connect(BitBtn5, &QPushButton::clicked, this, &TWijzigIntSpelerForm::VolgendeSpeler);
    connect(BitBtn6, &QPushButton::clicked, this, &TWijzigIntSpelerForm::VorigeCompetitie);
    connect(BitBtn7, &QPushButton::clicked, this, &TWijzigIntSpelerForm::VolgendeCompetitie);
    connect(BitBtn8, &QPushButton::clicked, this, &TWijzigIntSpelerForm::AfwezigPerRonde);
    connect(BitBtn9, &QPushButton::clicked, this, [this] { Open(d_, pairing::VerbodenIndelingen, this, Lidnummer{lid_}, om_.kern.sel); });
    connect(BitBtn10, &QPushButton::clicked, this, [this] { ExtraBarriere(-1); });
    connect(BitBtn11, &QPushButton::clicked, this, [this] { ExtraBarriere(1); });

    // The other subsystems' dialogs are offered only where this build has them.
    BitBtn8->setEnabled(Heeft(d_, pairing::AfwezigeRonden));
    BitBtn9->setEnabled(Heeft(d_, pairing::VerbodenIndelingen));

    LeesObjectTekst(p_, editor::Hmnu, editor::Mnu, editor::Smnu, editor::Prog, this);
    if (lijst_) {
        rij_ = lijst_->Huidig();
        if (rij_ >= 0)
            lid_ = lijst_->Lidnummer(rij_);
    }
    Toon();
}

QString TWijzigIntSpelerForm::Bericht(int nr) const
{
    return p_.Bericht(editor::Hmnu, editor::Mnu, editor::Smnu, editor::Prog, nr);
}

void TWijzigIntSpelerForm::Toon()
{
    vullen_ = true;
    const int groep = om_.kern.sel.HuidigeGroep;
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep];
    const bool navigatie = lijst_ && rij_ >= 0;
    BitBtn4->setVisible(navigatie && groep == groepBijOpenen_);
    BitBtn5->setVisible(navigatie && groep == groepBijOpenen_);
    if (navigatie) {
        BitBtn4->setEnabled(rij_ > 0);
        BitBtn5->setEnabled(rij_ < lijst_->Aantal() - 1);
    }
    BitBtn6->setEnabled(groep > 1);
    BitBtn7->setEnabled(groep < p_.Jaargegevens.AantalGroepen);

    MyComboBox1->Vul(p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen, groep);
    MyComboBox1->StartSearch();

    MyComboBox2->clear();
    const QStringList vast = VasteRedenTeksten(om_);
    for (int code = GeenAfwReden; code <= int(WedstrijdType::Vrijgesteld); ++code)
        MyComboBox2->addItem(vast.value(code), code);
    for (const auto& [code, tekst] : EigenRedenen(p_.db, c, om_.kern.sel.HuidigJaar, groep))
        MyComboBox2->addItem(tekst, code);

    weergave_ = ToonDeelnemer(om_, lid_, groep);
    invoer_ = weergave_.invoer;
    opgeslagen_ = LeesDeelnemer(p_.db, lid_, groep);
    Edit1->setText(weergave_.naam);
    Edit2->setText(QString::number(groep));
    Zichtbaarheid();
    ToonVakken();
    getoondSpeelt_ = invoer_.Vink<&Deelnemer::Speelt>();
    getoondeReden_ = invoer_.Keuze<&Deelnemer::StandaardAfwReden>();
    vullen_ = false;
    QLineEdit* subgroep = velden_->Vak<&Deelnemer::Subgroep>();
    if (subgroep->isEnabled() && c.AantalSubgroepen != 0) {
        subgroep->setFocus();
        subgroep->selectAll();
    } else {
        velden_->Vak<&Deelnemer::LidVolgnummer>()->setFocus();
    }
}

void TWijzigIntSpelerForm::Zichtbaarheid()
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[om_.kern.sel.HuidigeGroep];
    const PuntenSysteem s = PuntenSysteem(c.PuntenSysteem);
    const bool zwitsers = s != PuntenSysteem::Keizer && s != PuntenSysteem::Alkmaar && s != PuntenSysteem::Beunder;
    // The rows of the fields the scoring system uses.
    const auto rij = [this](const Field<Deelnemer>& f, bool zichtbaar) {
        QWidget* vak = velden_->Besturing(f);
        // The extra barrier points stand in a row with their two buttons.
        vorm_->setRowVisible(vorm_->indexOf(vak) >= 0 ? vak : vak->parentWidget(), zichtbaar);
    };
    rij(fieldOf<&Deelnemer::BarrierePunten>(), zwitsers || s == PuntenSysteem::Alkmaar);
    rij(fieldOf<&Deelnemer::StartWaarde>(), s == PuntenSysteem::Keizer);
    rij(fieldOf<&Deelnemer::BeginPuntenBeunder>(), s == PuntenSysteem::Beunder);
    rij(fieldOf<&Deelnemer::BeginPunten>(), zwitsers);
    rij(fieldOf<&Deelnemer::BeginPuntenKeizer>(), s == PuntenSysteem::Keizer);
    rij(fieldOf<&Deelnemer::AantalExtraBarrierepunten>(), s == PuntenSysteem::Alkmaar);
    velden_->Besturing<&Deelnemer::Subgroep>()->setEnabled(c.AantalSubgroepen != 0);
    adjustSize();
}

void TWijzigIntSpelerForm::ToonVakken()
{
    const bool oud = vullen_;
    vullen_ = true;
    velden_->Toon(invoer_);
    vullen_ = oud;
}

void TWijzigIntSpelerForm::VakGetypt(const Field<Deelnemer>& f, QLineEdit* vak)
{
    // A text set and announced as typed counts as typed.
    vak->setModified(true);
    const bool rating = &f == &fieldOf<&Deelnemer::StartRating>();
    if ((!rating && &f != &fieldOf<&Deelnemer::RondeVanStartPunten>())
        || p_.Competitiegegevens.Gegevens[om_.kern.sel.HuidigeGroep].PuntenSysteem != PuntenSysteem::Alkmaar)
        return;
    velden_->Lees(invoer_);
    if (!AlkmaarHerbereken(om_, om_.kern.sel.HuidigeGroep, opgeslagen_ ? &*opgeslagen_ : nullptr, invoer_, rating))
        return;
    for (const Field<Deelnemer>* ander : {&fieldOf<&Deelnemer::BarrierePunten>(), &fieldOf<&Deelnemer::Subgroep>(),
                                          &fieldOf<&Deelnemer::BeginPunten>()})
        velden_->Toon(*ander, invoer_);
}

void TWijzigIntSpelerForm::SpeeltGeklikt()
{
    velden_->Lees(invoer_);
    if (!invoer_.Vink<&Deelnemer::Speelt>()) {
        LeegWaarden(invoer_);
        ToonVakken();
        return;
    }
    if (!weergave_.lidBekend) {
        LeegWaarden(invoer_);
        ToonVakken();
        return;
    }
    if (!weergave_.toegelaten) {
        p_.ui.message(MessageKind::Warning, Bericht(editor::NietToegelaten));
        CheckBox1->setChecked(false);
        return;
    }
    // The bye box and the standing reason stay as they are.
    const bool oneven = invoer_.Vink<&Deelnemer::MagNietOneven>();
    const int reden = invoer_.Keuze<&Deelnemer::StandaardAfwReden>();
    if (opgeslagen_)
        VulUitRij(om_, om_.kern.sel.HuidigeGroep, *opgeslagen_, invoer_);
    else
        invoer_ = Voorstel(om_, weergave_.lid, om_.kern.sel.HuidigeGroep);
    invoer_.Vink<&Deelnemer::MagNietOneven>() = oneven;
    invoer_.Keuze<&Deelnemer::StandaardAfwReden>() = reden;
    invoer_.Vink<&Deelnemer::Speelt>() = true;
    ToonVakken();
}

void TWijzigIntSpelerForm::ExtraBarriere(int stap)
{
    const Field<Deelnemer>& f = fieldOf<&Deelnemer::AantalExtraBarrierepunten>();
    velden_->Lees(invoer_);
    int x = 0;
    if (!TryStrToInt(invoer_.Tekst(f).tekst.trimmed(), x)) {
        p_.ui.message(MessageKind::Warning, Bericht(editor::GeenGeheelGetal).arg(Bericht(f.name)));
        return;
    }
    if (stap > 0 || x > 0)
        x += stap;
    invoer_.Tekst(f).zet(QString::number(x));
    velden_->Toon(f, invoer_);
}

void TWijzigIntSpelerForm::AfwezigPerRonde()
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[om_.kern.sel.HuidigeGroep];
    if (c.MaxAantalRonden < 1) {
        p_.ui.message(MessageKind::Warning, Bericht(editor::GeenMaxRonden));
        return;
    }
    if (c.LaatstIngevoerdeRonde >= c.MaxAantalRonden) {
        p_.ui.message(MessageKind::Warning, Bericht(editor::AlleRondenIngevoerd));
        return;
    }
    if (Open(d_, pairing::AfwezigeRonden, this, Lidnummer{lid_}, om_.kern.sel)) {
        dataGewijzigd_ = true;
        opgeslagenBijStap_ = true;
    }
}

bool TWijzigIntSpelerForm::GegevensGewijzigd() const
{
    if (!weergave_.lidBekend || !weergave_.toegelaten)
        return false;
    VeldInvoer<Deelnemer> in = invoer_;
    velden_->Lees(in);
    for (const auto& [f, vak] : in.Teksten)
        if (vak.gewijzigd)
            return true;
    return in.Keuze<&Deelnemer::StandaardAfwReden>() != getoondeReden_ || in.Vink<&Deelnemer::Speelt>() != getoondSpeelt_
        || (opgeslagen_ && in.Vink<&Deelnemer::MagNietOneven>() != opgeslagen_->MagNietOneven);
}

bool TWijzigIntSpelerForm::OpgezegdMaarSpeelt() const
{
    return weergave_.lid.Opgezegd && LeesVink(velden_->Besturing<&Deelnemer::Speelt>());
}

bool TWijzigIntSpelerForm::SlaGegevensOp()
{
    velden_->Lees(invoer_);
    // A database failure is told and writes nothing: the row stays as it was.
    const OpslagUitkomst u = SlaDeelnemerOp(FoutMelding{p_.ui, {}}, om_, lid_, om_.kern.sel.HuidigeGroep, invoer_).value_or(OpslagUitkomst{});
    // The boxes show what the save left: a refused bye round its stored value, after a save nothing modified.
    ToonVakken();
    if (!u.opgeslagen)
        return false;
    dataGewijzigd_ = dataGewijzigd_ || u.gegevensGewijzigd;
    startGewijzigd_ = startGewijzigd_ || u.startwaardenGewijzigd;
    opgeslagen_ = LeesDeelnemer(p_.db, lid_, om_.kern.sel.HuidigeGroep);
    getoondSpeelt_ = invoer_.Vink<&Deelnemer::Speelt>();
    getoondeReden_ = invoer_.Keuze<&Deelnemer::StandaardAfwReden>();
    return true;
}

void TWijzigIntSpelerForm::SlaOpEnSluitAf()
{
    if (!weergave_.lidBekend) {
        // Nothing can be stored for a member who is not there: the caller hears that nothing changed.
        p_.ui.message(MessageKind::Error, Bericht(editor::OnbekendLid));
        Sluit(opgeslagenBijStap_ ? (startGewijzigd_ ? StartwaardenGewijzigd : dataGewijzigd_ ? DataGewijzigd : Geannuleerd)
                                 : Geannuleerd);
        return;
    }
    if (OpgezegdMaarSpeelt()) {
        p_.ui.message(MessageKind::Warning, Bericht(editor::Opgezegd));
        return;
    }
    if (weergave_.toegelaten && !SlaGegevensOp())
        return;
    Sluit(startGewijzigd_ ? StartwaardenGewijzigd : dataGewijzigd_ ? DataGewijzigd : Opgeslagen);
}

void TWijzigIntSpelerForm::reject()
{
    const SluitKeuze k = VraagOpslaan(p_.ui, GegevensGewijzigd(), Bericht(15), [this] {
        if (OpgezegdMaarSpeelt()) {
            p_.ui.message(MessageKind::Warning, Bericht(editor::Opgezegd));
            return false;
        }
        return SlaGegevensOp();
    });
    if (k == SluitKeuze::Blijven)
        return;
    const bool iets = k == SluitKeuze::Opgeslagen || opgeslagenBijStap_;
    Sluit(!iets ? Geannuleerd : startGewijzigd_ ? StartwaardenGewijzigd : dataGewijzigd_ ? DataGewijzigd : Opgeslagen);
}

void TWijzigIntSpelerForm::Sluit(int resultaat)
{
    const int groep = om_.kern.sel.HuidigeGroep;
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep];
    if (c.PuntenSysteem == PuntenSysteem::Alkmaar && (dataGewijzigd_ || opgeslagenBijStap_))
        standings::BepaalBarrierePunten(p_.db, om_.kern.sel, c, groep, c.BarriereOp, true, c.LaatstIngevoerdeRonde);
    done(resultaat);
}

bool TWijzigIntSpelerForm::Stap()
{
    if (GegevensGewijzigd()) {
        const Answer a = p_.ui.question(MessageKind::Warning, Bericht(editor::Opslaanvraag), Buttons::YesNoCancel);
        if (a == Answer::Cancel)
            return false;
        if (a == Answer::Yes) {
            if (OpgezegdMaarSpeelt()) {
                p_.ui.message(MessageKind::Warning, Bericht(editor::Opgezegd));
                return false;
            }
            if (!SlaGegevensOp())
                return false;
            opgeslagenBijStap_ = true;
        }
    }
    return true;
}

void TWijzigIntSpelerForm::VorigeSpeler()
{
    if (!lijst_ || rij_ <= 0 || !Stap())
        return;
    lijst_->Kies(--rij_);
    lid_ = lijst_->Lidnummer(rij_);
    Toon();
}

void TWijzigIntSpelerForm::VolgendeSpeler()
{
    if (!lijst_ || rij_ < 0 || rij_ >= lijst_->Aantal() - 1 || !Stap())
        return;
    lijst_->Kies(++rij_);
    lid_ = lijst_->Lidnummer(rij_);
    Toon();
}

void TWijzigIntSpelerForm::VorigeCompetitie()
{
    if (om_.kern.sel.HuidigeGroep > 1)
        KiesCompetitie(om_.kern.sel.HuidigeGroep - 1);
}

void TWijzigIntSpelerForm::VolgendeCompetitie()
{
    if (om_.kern.sel.HuidigeGroep < p_.Jaargegevens.AantalGroepen)
        KiesCompetitie(om_.kern.sel.HuidigeGroep + 1);
}

void TWijzigIntSpelerForm::KiesCompetitie(int groep)
{
    if (groep == om_.kern.sel.HuidigeGroep || groep < 1 || groep > p_.Jaargegevens.AantalGroepen)
        return;
    if (!Stap()) {
        MyComboBox1->Kies(om_.kern.sel.HuidigeGroep);
        return;
    }
    om_.kern.sel.HuidigeGroep = groep;
    Toon();
}

void TWijzigIntSpelerForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        VorigeCompetitie();
        return;
    }
    if (e->key() == Qt::Key_F6) {
        VolgendeCompetitie();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace club

#include "moc_deelnemerform.cpp"
