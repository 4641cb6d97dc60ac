/*
 * Shows players beside the membership periods of the chosen one, and lets periods be added,
 * changed and removed within a session that is written when the dialog is closed with a save.
 * Choosing a player runs ToonPerioden, which chooses a period and runs ToonPeriode to fill the two
 * date boxes. Typed dates go the other way, through SlaDatumsOp into the session, before another
 * row may be shown. A period is known by its begin date, kept as data on its row, and the modified
 * state of the boxes tells whether a date still has to be stored.
 */
#include "lidmaatschapform.h"

#include "ledenui.h"
#include "spelerbewerkenform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/schaal.h"
#include "members/lidtoevoegen.h"
#include "tekst/members.h"

#include <QCalendarWidget>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using benoemd::Knop;
using benoemd::Label;

namespace {

// The rows chosen last, kept from one opening to the next.
int LidmaatschapSpelerRij = 0;
int LidmaatschapPeriodeRij = 0;

} // namespace

TLidmaatschapForm::TLidmaatschapForm(Programma& p, Diensten& d, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), sessie_(LedenVan(p))
{
    setObjectName(QStringLiteral("LidmaatschapForm"));
    setWindowTitle(QStringLiteral("Lidmaatschap gegevens  spelers"));
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(16), S(12), S(16), S(10));
    auto* rooster = new QGridLayout;
    rooster->setHorizontalSpacing(S(20));
    v->addLayout(rooster, 1);

    soortKeuze = new TMyComboBox(this);
    soortKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    // The place in this list is cast to PeriodeSpelers in VulSpelers, so the order of the entries
    // must follow that type.
    soortKeuze->addItems({QStringLiteral("Actuele spelers"), QStringLiteral("Seniorspelers"), QStringLiteral("Jeugdspelers"),
                           QStringLiteral("Alle spelers")});
    soortKeuze->setFixedWidth(S(130));
    auto* soort = new QHBoxLayout;
    soort->setSpacing(S(8));
    soort->addWidget(Label(this, 1, QStringLiteral("Spelers:")));
    soort->addStretch(1);
    soort->addWidget(Label(this, 2, QStringLiteral("Soort spelers:"), soortKeuze));
    soort->addWidget(soortKeuze);
    rooster->addLayout(soort, 0, 0);
    spelerLijst = new TMyListView(this);
    spelerLijst->setObjectName(QStringLiteral("MyListView1"));
    spelerLijst->setColumnCount(2);
    spelerLijst->setHeaderLabels({QStringLiteral("Voornaam"), QStringLiteral("Naam")});
    spelerLijst->setRootIsDecorated(false);
    spelerLijst->setColumnWidth(0, S(100));
    spelerLijst->setColumnWidth(1, S(140));
    spelerLijst->setMinimumSize(S(270), S(360));
    rooster->addWidget(spelerLijst, 1, 0, 3, 1);

    rooster->addWidget(Label(this, 3, QStringLiteral("Lidmaatschapsperiode(s):")), 0, 1);
    periodeLijst = new TMyListView(this);
    periodeLijst->setObjectName(QStringLiteral("MyListView2"));
    periodeLijst->setColumnCount(2);
    periodeLijst->setHeaderLabels({QStringLiteral("Begindatum"), QStringLiteral("Einddatum")});
    periodeLijst->setRootIsDecorated(false);
    periodeLijst->setColumnWidth(0, S(90));
    periodeLijst->setColumnWidth(1, S(90));
    periodeLijst->setMinimumWidth(S(200));
    rooster->addWidget(periodeLijst, 1, 1);

    // The validator limits the characters, not the date: 99-99-9999 passes and is judged later by
    // SlaDatumsOp. The pattern must also accept empty and half typed text, because QLineEdit emits
    // editingFinished only for acceptable input, and without that signal such a text would not be
    // looked at on leaving the box.
    auto datumVeld = [&](int nr) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(nr));
        e->setMaxLength(10);
        e->setFixedWidth(S(90));
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ./-]{0,10}")), e));
        return e;
    };
    beginVak = datumVeld(1);
    eindVak = datumVeld(2);
    beginKalenderKnop = Knop(this, 5, QStyle::SP_FileDialogDetailedView);
    eindKalenderKnop = Knop(this, 6, QStyle::SP_FileDialogDetailedView);
    auto* datums = new QGridLayout;
    datums->addWidget(Label(this, 4, QStringLiteral("Begindatum:"), beginVak), 0, 0);
    datums->addWidget(Label(this, 5, QStringLiteral("Einddatum:"), eindVak), 0, 2);
    datums->addWidget(beginVak, 1, 0);
    datums->addWidget(beginKalenderKnop, 1, 1);
    datums->addWidget(eindVak, 1, 2);
    datums->addWidget(eindKalenderKnop, 1, 3);
    beginKalender = new QCalendarWidget(this);
    beginKalender->setObjectName(QStringLiteral("MonthCalendar1"));
    beginKalender->hide();
    eindKalender = new QCalendarWidget(this);
    eindKalender->setObjectName(QStringLiteral("MonthCalendar2"));
    eindKalender->hide();
    datums->addWidget(beginKalender, 2, 0, 1, 4);
    datums->addWidget(eindKalender, 3, 0, 1, 4);
    rooster->addLayout(datums, 2, 1);
    rooster->setRowStretch(3, 1);

    auto* knoppen = new QHBoxLayout;
    helpKnop = Knop(this, 3, QStyle::SP_DialogHelpButton);
    voegToeKnop = Knop(this, 1, QStyle::SP_FileDialogNewFolder);
    voegToeKnop->setText(QStringLiteral("&Voeg toe"));
    verwijderKnop = Knop(this, 2, QStyle::SP_TrashIcon);
    verwijderKnop->setText(QStringLiteral("&Verwijder"));
    sluitKnop = Knop(this, 4, QStyle::SP_DialogSaveButton);
    sluitKnop->setText(QStringLiteral("&Sluit af"));
    annuleerKnop = Knop(this, 7, QStyle::SP_DialogCancelButton);
    annuleerKnop->setText(QStringLiteral("&Annuleer"));
    knoppen->addWidget(helpKnop);
    knoppen->addWidget(voegToeKnop);
    knoppen->addWidget(verwijderKnop);
    knoppen->addStretch(1);
    knoppen->addWidget(sluitKnop);
    knoppen->addWidget(annuleerKnop);
    v->addLayout(knoppen);

    LeesObjectTekst(p, tekst::Lidmaatschap::plaats, this);

    connect(soortKeuze, &QComboBox::activated, this, [this] {
        // A row number of the former kind says nothing in the new list, so the choice starts at
        // the top.
        LidmaatschapSpelerRij = 0;
        VulSpelers();
    });
    connect(spelerLijst, &TMyListView::Gekozen, this, [this] { ToonPerioden(); });
    connect(spelerLijst, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (Speler() != 0) {
            TSpelergegevensForm f(p_, d_, Speler(), this);
            f.exec();
        }
    });
    connect(periodeLijst, &TMyListView::Gekozen, this, [this] { ToonPeriode(); });
    // A date is stored when the user leaves its field or presses Enter, never halfway through typing.
    for (QLineEdit* e : {beginVak, eindVak})
        connect(e, &QLineEdit::editingFinished, this, [this] { DatumsOpgeslagen(); });
    begin_ = new TDatumVeld(beginVak, beginKalenderKnop, beginKalender, p_.Formaatinstellingen, p_.Vandaag);
    eind_ = new TDatumVeld(eindVak, eindKalenderKnop, eindKalender, p_.Formaatinstellingen, p_.Vandaag);
    for (TDatumVeld* datum : {begin_, eind_})
        connect(datum, &TDatumVeld::Gekozen, this, [this, datum] {
            // Marks the chosen date as if typed. Should it be refused, the box still counts as
            // unsaved, and changing rows or closing does not pass it by.
            datum->Veld->setModified(true);
            SlaDatumsOp();
        });
    connect(voegToeKnop, &QPushButton::clicked, this, &TLidmaatschapForm::VoegPeriodeToe);
    connect(verwijderKnop, &QPushButton::clicked, this, &TLidmaatschapForm::VerwijderPeriode);
    HelpBij(helpKnop, d_, HelpOnderwerp::Lidmaatschap);
    connect(sluitKnop, &QPushButton::clicked, this, &TLidmaatschapForm::SlaOpEnSluit);
    // Cancel asks about what was changed, as Escape and the close box do.
    VerbindAnnuleer(*this, annuleerKnop);
    for (TMyListView* lijst : {spelerLijst, periodeLijst}) {
        // On both lists, so that the Delete key works in either; not on the date boxes, where it
        // has to erase text.
        lijst->installEventFilter(this);
        // A date typed for the period shown goes to that period before another player or period is
        // shown; a date refused keeps the row shown and chosen, with the date in its box.
        lijst->VoorAndereRij([this] { return DatumsOpgeslagen(); });
    }
    // Comes last, since it goes on to fill the period list and the date boxes, and the chosen kind
    // must be known.
    VulSpelers();
}

TLidmaatschapForm::~TLidmaatschapForm() = default;

int TLidmaatschapForm::Speler() const
{
    return GekozenNummer(spelerLijst);
}

// Fills the players of the chosen kind and ends with their periods, so one call brings the whole
// window up to date.
void TLidmaatschapForm::VulSpelers()
{
    LedenOmgeving o = LedenVan(p_);
    {
        // Clearing and choosing would otherwise report a new row midway and show periods of a half
        // filled list. The block ends with these braces, and ToonPerioden is called once
        // afterwards by hand.
        const QSignalBlocker stil(spelerLijst);
        spelerLijst->clear();
        // A combo box without a choice has index -1; that is taken as the first kind.
        for (const Kandidaat& k : LidmaatschapSpelers(o, static_cast<PeriodeSpelers>(std::max(0, soortKeuze->currentIndex())))) {
            auto* item = new QTreeWidgetItem(spelerLijst, {k.voornaam, k.naam});
            item->setData(0, Qt::UserRole, k.nummer);
        }
        const int n = spelerLijst->topLevelItemCount();
        if (n > 0) {
            // The row remembered may come from a longer list: row 12 with five players becomes 4.
            // With no players it is left as it was.
            LidmaatschapSpelerRij = qBound(0, LidmaatschapSpelerRij, n - 1);
            spelerLijst->setCurrentItem(spelerLijst->topLevelItem(LidmaatschapSpelerRij));
        }
    }
    spelerLijst->StartSearch();
    spelerLijst->ZoekOpNaam(2, 1);
    ToonPerioden();
    spelerLijst->setFocus();
}

// Clears the list first, so any row item held by a caller is gone after this call; callers take
// what they need from it beforehand.
void TLidmaatschapForm::ToonPerioden()
{
    // Stays in force to the end of the method, so choosing the period below is not reported; that
    // is why ToonPeriode is called directly.
    const QSignalBlocker stil(periodeLijst);
    periodeLijst->clear();
    if (QTreeWidgetItem* s = spelerLijst->currentItem())
        LidmaatschapSpelerRij = spelerLijst->indexOfTopLevelItem(s);
    for (const Periode& per : sessie_.Perioden(Speler())) {
        auto* item = new QTreeWidgetItem(periodeLijst, {FormatDate(per.begin, p_.Formaatinstellingen),
                                                       FormatDate(per.eind, p_.Formaatinstellingen)});
        // The date itself and not its text: this is the key by which a period is changed or
        // removed, and it must not depend on the date format.
        item->setData(0, Qt::UserRole, per.begin);
    }
    const int n = periodeLijst->topLevelItemCount();
    if (n > 0) {
        // The last period in the session's order is chosen; callers that want another row choose
        // it after this call.
        periodeLijst->setCurrentItem(periodeLijst->topLevelItem(n - 1));
        periodeLijst->scrollToItem(periodeLijst->currentItem());
    }
    ToonPeriode();
}

// setText also clears the modified state, so dates put in from the list do not count as typed. It
// likewise wipes any text still in the boxes, so unsaved dates must have been dealt with before.
void TLidmaatschapForm::ToonPeriode()
{
    QTreeWidgetItem* item = periodeLijst->currentItem();
    beginVak->setText(item ? item->text(0) : QString());
    eindVak->setText(item ? item->text(1) : QString());
    beginVak->setEnabled(item != nullptr);
    eindVak->setEnabled(item != nullptr);
    if (item)
        LidmaatschapPeriodeRij = periodeLijst->indexOfTopLevelItem(item);
}

// Looks up the message for an outcome. One without an entry, such as Gelukt, says nothing, so a
// new kind of refusal needs a row here to be heard.
void TLidmaatschapForm::Meld(PeriodeUitkomst u)
{
    struct Melding {
        PeriodeUitkomst uitkomst;
        tekst::Bericht bericht;
        MessageKind soort;
    };
    namespace b = tekst::Lidmaatschap;
    static const Melding meldingen[] = {
        {PeriodeUitkomst::BeginBestaat, b::BeginBestaat, MessageKind::Error},
        {PeriodeUitkomst::Onbekend, b::Onbekend, MessageKind::Error},
        {PeriodeUitkomst::BeginsVandaag, b::BeginsVandaag, MessageKind::Warning},
        {PeriodeUitkomst::NogOpen, b::NogOpen, MessageKind::Error},
        {PeriodeUitkomst::Overlap, b::Overlap, MessageKind::Error},
        {PeriodeUitkomst::EindVoorBegin, b::EindVoorBegin, MessageKind::Error},
    };
    for (const Melding& m : meldingen)
        if (m.uitkomst == u)
            meldingen_.Meld(m.soort, m.bericht);
}

void TLidmaatschapForm::VoegPeriodeToe()
{
    const int speler = Speler();
    if (speler == 0)
        return;
    // The session decides whether a period may be added with today's date. On a refusal the list
    // stays as it is, with the same period chosen.
    const PeriodeUitkomst u = sessie_.VoegToe(speler, p_.Vandaag);
    if (u == PeriodeUitkomst::Gelukt) {
        ToonPerioden();
    } else {
        Meld(u);
    }
    periodeLijst->setFocus();
}

void TLidmaatschapForm::VerwijderPeriode()
{
    QTreeWidgetItem* item = periodeLijst->currentItem();
    if (!item)
        return;
    if (!meldingen_.Bevestigd(MessageKind::Warning, tekst::Lidmaatschap::VraagVerwijderen))
        return;
    // Both the row and the begin date are taken before ToonPerioden, which deletes the item they
    // come from.
    const int rij = periodeLijst->indexOfTopLevelItem(item);
    sessie_.Verwijder(Speler(), item->data(0, Qt::UserRole).toDate());
    ToonPerioden();
    const int n = periodeLijst->topLevelItemCount();
    if (n > 0) {
        // Keeps the choice near the removed period instead of at the end: of three periods,
        // removing row 0 leaves row 0 chosen, and removing row 2 gives row 1.
        periodeLijst->setCurrentItem(periodeLijst->topLevelItem(std::min(rij, n - 1)));
        ToonPeriode();
    }
    periodeLijst->setFocus();
}

// True means the caller may go on, either because nothing was typed or because it was stored. Both
// lists ask this before they move to another row, and leaving a date box comes here too.
bool TLidmaatschapForm::DatumsOpgeslagen()
{
    if (!beginVak->isModified() && !eindVak->isModified())
        return true;
    // Refused as they stand when the user left the box: told once.
    if (geweigerd_ == beginVak->text() + QLatin1Char('|') + eindVak->text())
        return false;
    return SlaDatumsOp();
}

// Brings the two boxes into the session as one period. An unreadable date stays in its box, still
// modified; a readable period that the session refuses is replaced by the stored dates. Both give
// false, so the caller does not move on.
bool TLidmaatschapForm::SlaDatumsOp()
{
    QTreeWidgetItem* item = periodeLijst->currentItem();
    if (!item)
        return true;
    const QString getypt = beginVak->text() + QLatin1Char('|') + eindVak->text();
    // The begin date as stored, not as typed: the user may be changing the begin itself, and the
    // session has to find the period by its old one.
    const QDate oud = item->data(0, Qt::UserRole).toDate();
    Periode per;
    const std::optional<QDate> begin = begin_->Datum(), eind = eind_->Datum();
    // A date that does not read stays typed in its box, to be put right.
    if (!begin || !begin->isValid()) {
        // Noted before the message and the change of focus, because leaving the other box ends its
        // editing and leads back to DatumsOpgeslagen, which must then stay silent. A begin of
        // 99-99 with an empty end is kept as "99-99|"; changing either text makes it count as new.
        geweigerd_ = getypt;
        meldingen_.Meld(MessageKind::Error, tekst::Lidmaatschap::BeginOngeldig, DatumVorm(p_));
        beginVak->setFocus();
        return false;
    }
    per.begin = *begin;
    // Less strict than for the begin: an end that reads but holds no valid date is let through,
    // while the begin must be a real date.
    if (!eind) {
        geweigerd_ = getypt;
        meldingen_.Meld(MessageKind::Error, tekst::Lidmaatschap::EindOngeldig, DatumVorm(p_));
        eindVak->setFocus();
        return false;
    }
    per.eind = *eind;
    geweigerd_.clear();
    // From here the boxes count as handled. An editingFinished that arrives during a message or
    // the refilling below then stops at the first test of DatumsOpgeslagen and does not store a
    // second time.
    beginVak->setModified(false);
    eindVak->setModified(false);
    const std::vector<Periode>& perioden = sessie_.Perioden(Speler());
    // A date typed over with the same value changes nothing, so the session is left alone and the
    // list is not filled again.
    const auto bestaand = std::find_if(perioden.begin(), perioden.end(), [&](const Periode& x) { return x.begin == oud; });
    if (bestaand != perioden.end() && *bestaand == per)
        return true;
    const PeriodeUitkomst u = sessie_.Wijzig(Speler(), oud, per);
    if (u != PeriodeUitkomst::Gelukt) {
        Meld(u);
        // Puts the stored dates back, as those typed were readable but not allowed.
        ToonPeriode();
        return false;
    }
    ToonPerioden();
    // ToonPerioden has chosen the last row, so the changed period is looked up again, by its new
    // begin because the old key may no longer exist.
    for (int i = 0; i < periodeLijst->topLevelItemCount(); ++i)
        if (periodeLijst->topLevelItem(i)->data(0, Qt::UserRole).toDate() == per.begin) {
            periodeLijst->setCurrentItem(periodeLijst->topLevelItem(i));
            ToonPeriode();
        }
    return true;
}

void TLidmaatschapForm::SlaOpEnSluit()
{
    // Calls SlaDatumsOp itself and not DatumsOpgeslagen, so a date refused before is told again:
    // the user pressed a button and must learn why the window stays open.
    if ((beginVak->isModified() || eindVak->isModified()) && !SlaDatumsOp())
        return;
    // The session is written only here and when closing is answered with a save; a failure leaves
    // the dialog open with the changes still in it.
    if (!sessie_.Opslaan())
        return;
    accept();
}

bool TLidmaatschapForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The period key of the numeric keypad counts as Delete too. The key removes the chosen
        // period even when the player list has the focus; no player is removed.
        if (k->key() == Qt::Key_Delete || (k->key() == Qt::Key_Period && (k->modifiers() & Qt::KeypadModifier))) {
            VerwijderPeriode();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// A date still in its box is not yet in the session, which would then report no change, so the
// boxes are reported separately for the question.
SessieSluiter TLidmaatschapForm::Sluiter()
{
    return SessieSluiter(*this, p_.ui, sessie_, meldingen_(tekst::Lidmaatschap::VraagOpslaan))
        .NogInVak([this] { return beginVak->isModified() || eindVak->isModified(); })
        .Opslag([this] {
            // The typed dates must be in the session before it is saved. If they are refused,
            // nothing is written and the false stops the save.
            if ((beginVak->isModified() || eindVak->isModified()) && !SlaDatumsOp())
                return false;
            return sessie_.Opslaan();
        });
}

} // namespace club

#include "moc_lidmaatschapform.cpp"
