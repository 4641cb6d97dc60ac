// Closing a dialog that holds unsaved changes.
#include "sluitvraag.h"

#include "platform/bewerksessie.h"
#include "platform/userinterface.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>

namespace club {

namespace {

// Asks `vraag` (Yes/No/Cancel, a message of kind `soort`) when `gewijzigd` and acts on the answer;
// without changes nothing is asked.
SluitKeuze VraagOpslaan(UserInterface& ui, bool gewijzigd, const QString& vraag, const std::function<bool()>& opslaan,
                        MessageKind soort = MessageKind::Information)
{
    if (!gewijzigd)
        return SluitKeuze::ZonderOpslaan;
    switch (ui.question(soort, vraag, Buttons::YesNoCancel)) {
    case Answer::Yes:
    case Answer::Ok:
        // A store that fails keeps the dialog open, so what was typed stays there to be put right.
        return opslaan() ? SluitKeuze::Opgeslagen : SluitKeuze::Blijven;
    case Answer::No:
        return SluitKeuze::ZonderOpslaan;
    case Answer::Cancel:
    case Answer::NoToAll:
    case Answer::YesToAll:
        break;
    }
    return SluitKeuze::Blijven;
}

} // namespace

SluitKeuze SluitMetVraag(QDialog& dialoog, UserInterface& ui, bool gewijzigd, const QString& vraag,
                         const std::function<bool()>& opslaan)
{
    // For a plain QDialog. On a TSessieDialoog, done(Rejected) would go through its closer and
    // could ask a second time.
    const SluitKeuze keuze = VraagOpslaan(ui, gewijzigd, vraag, opslaan);
    switch (keuze) {
    case SluitKeuze::Opgeslagen:
        dialoog.done(QDialog::Accepted);
        break;
    case SluitKeuze::ZonderOpslaan:
        dialoog.done(QDialog::Rejected);
        break;
    case SluitKeuze::Blijven:
        break;
    }
    return keuze;
}

SluitKeuze SluitMetVraag(QDialog& dialoog, UserInterface& ui, bool gewijzigd, const QString& vraag,
                         const std::function<bool()>& opslaan, const std::function<int(SluitKeuze)>& uitkomst)
{
    const SluitKeuze keuze = VraagOpslaan(ui, gewijzigd, vraag, opslaan);
    // Called only when the dialog really closes, and after the store, so it can take the result of
    // the store into account. An empty function would throw here.
    if (keuze != SluitKeuze::Blijven)
        dialoog.done(uitkomst(keuze));
    return keuze;
}

SessieSluiter::SessieSluiter(TSessieDialoog& dialoog, UserInterface& ui, BewerkSessie& sessie, QString vraag)
    : dialoog_(dialoog), ui_(ui), sessie_(sessie), vraag_(std::move(vraag))
{
}

SessieSluiter& SessieSluiter::VoorVraag(std::function<void()> neemOver)
{
    // Runs at the start of each decision, before the session is asked whether it changed, so
    // values it hands over still count.
    voorVraag_ = std::move(neemOver);
    return *this;
}

SessieSluiter& SessieSluiter::NogInVak(std::function<bool()> getypt)
{
    // Counts as a change beside the session's own, and is asked only when the session itself
    // reports none.
    nogInVak_ = std::move(getypt);
    return *this;
}

SessieSluiter& SessieSluiter::Opslag(std::function<bool()> opslaan)
{
    opslaan_ = std::move(opslaan);
    return *this;
}

SessieSluiter& SessieSluiter::Uitkomst(std::function<int(SluitKeuze)> uitkomst)
{
    uitkomst_ = std::move(uitkomst);
    return *this;
}

// Asks without closing anything; false means stay. Annuleer() runs after a No but also when
// nothing was changed, since both give ZonderOpslaan, so a session must be able to take it without
// changes.
bool MagVerder(UserInterface& ui, BewerkSessie& sessie, const QString& vraag, const std::function<bool()>& opslaan,
               MessageKind soort)
{
    const SluitKeuze keuze =
        VraagOpslaan(ui, sessie.Gewijzigd(), vraag, [&] { return opslaan ? opslaan() : sessie.Opslaan(); }, soort);
    if (keuze == SluitKeuze::ZonderOpslaan)
        sessie.Annuleer();
    return keuze != SluitKeuze::Blijven;
}

void VerbindAnnuleer(QDialog& dialoog, QAbstractButton* knop)
{
    QObject::connect(knop, &QAbstractButton::clicked, &dialoog, &QDialog::reject);
}

SluitKeuze SessieSluiter::Sluit()
{
    return Beslis(nullptr);
}

SluitKeuze SessieSluiter::SluitMet(int uitkomst)
{
    return Beslis(&uitkomst);
}

// Carries both ways of closing. `zonderWijziging` points to the code to end with when nothing
// changed, and then Annuleer() and the chosen outcome are passed over. Null, from Sluit(), sends
// an unchanged session through both: in a row dialog that added rows, Escape therefore ends
// accepted.
SluitKeuze SessieSluiter::Beslis(const int* zonderWijziging)
{
    if (voorVraag_)
        voorVraag_();
    const bool gewijzigd = sessie_.Gewijzigd() || (nogInVak_ && nogInVak_());
    if (!gewijzigd && zonderWijziging) {
        dialoog_.Eindig(*zonderWijziging);
        return SluitKeuze::ZonderOpslaan;
    }
    const SluitKeuze keuze = VraagOpslaan(ui_, gewijzigd, vraag_, [this] { return opslaan_ ? opslaan_() : sessie_.Opslaan(); });
    if (keuze == SluitKeuze::ZonderOpslaan)
        sessie_.Annuleer();
    // Eindig() and not done(): done(Rejected) would come back here through the dialog's closer and
    // ask again.
    if (keuze != SluitKeuze::Blijven)
        dialoog_.Eindig(Einde(keuze));
    return keuze;
}

void SessieSluiter::VerbindAnnuleer(QAbstractButton* knop)
{
    club::VerbindAnnuleer(dialoog_, knop);
}

void SessieSluiter::ZonderVraag()
{
    sessie_.Annuleer();
    dialoog_.Eindig(Einde(SluitKeuze::ZonderOpslaan));
}

// Unlike ZonderVraag(), this passes over the outcome set with Uitkomst() and ends rejected,
// whatever was stored before.
void SessieSluiter::BreekAf()
{
    sessie_.Annuleer();
    dialoog_.Eindig(QDialog::Rejected);
}

int SessieSluiter::Einde(SluitKeuze keuze) const
{
    return uitkomst_ ? uitkomst_(keuze) : keuze == SluitKeuze::Opgeslagen ? QDialog::Accepted : QDialog::Rejected;
}

// Does not call QDialog::reject(), which would end in done(Rejected) and so lose the outcome the
// closer chooses for an unchanged session.
void TSessieDialoog::reject()
{
    Sluiter().Sluit();
}

void TSessieDialoog::done(int r)
{
    // Rejected is the end without the store: it asks over what is unsaved. Any other code is the dialog's
    // own end after its store (accept(), or what its caller reads of it).
    if (r == QDialog::Rejected)
        Sluiter().SluitMet(r);
    else
        Eindig(r);
}

void TSessieDialoog::BreekAf()
{
    Sluiter().BreekAf();
}

void TSessieDialoog::BijEinde(int) {}

// The one place where the dialog really ends. BijEinde() runs first, while the dialog is still
// open, and the qualified call passes over the asking done() above.
void TSessieDialoog::Eindig(int r)
{
    BijEinde(r);
    QDialog::done(r);
}

void TSessieDialoog::keyPressEvent(QKeyEvent* e)
{
    // QDialog's test for Escape: the way out asks through the closer, whatever the dialog does with keys.
    if (e->matches(QKeySequence::Cancel)) {
        reject();
        return;
    }
    Toetsdruk(e);
}

void TSessieDialoog::Toetsdruk(QKeyEvent* e)
{
    QDialog::keyPressEvent(e);
}

void TSessieDialoog::closeEvent(QCloseEvent* e)
{
    // QDialog's: the close box ends in reject().
    QDialog::closeEvent(e);
}

// Gives a session that never reports a change, so a closer working on it asks nothing by itself.
// It holds no state, which lets one static object serve all dialogs.
BewerkSessie& TSessieDialoog::NietsTeBewerken()
{
    class Niets final : public BewerkSessie {
    public:
        bool Gewijzigd() const override { return false; }
        bool Opslaan() override { return true; }
        void Annuleer() override {}
    };
    static Niets niets;
    return niets;
}

} // namespace club
