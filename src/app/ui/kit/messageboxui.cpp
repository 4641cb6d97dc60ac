// Message boxes, status text and the busy cursor.
#include "messageboxui.h"
#include "voortgangform.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

namespace club {

// Shows messages, questions, the busy cursor and progress on the screen for code that knows no
// windows. Message and question both go through toon, which runs a modal box. Busy calls are
// counted in `bezig_`, and progress bars may be nested: `balken_` counts the open ones and
// `standen_` holds one position for each, the innermost last. Each progressBegin therefore needs
// its progressEnd. Getoond folds the nested positions into the single bar that is shown, in a
// window that progress makes only when the work takes long enough.
MessageBoxUi::MessageBoxUi(QWidget* venster) : venster_(venster) {}

MessageBoxUi::~MessageBoxUi()
{
    delete venster2_.data();
    // The override cursors are a stack of the whole application, so what this object still has on
    // it must come off here.
    while (bezig_ > 0)
        busy(false);
}

QMessageBox::Icon MessageBoxUi::Icoon(MessageKind kind, bool vraag)
{
    switch (kind) {
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Information: break;
    }
    // Only a plain information turns into a question mark; a warning or an error keeps its own
    // icon when it asks something.
    return vraag ? QMessageBox::Question : QMessageBox::Information;
}

QMessageBox::StandardButtons MessageBoxUi::Knoppen(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::YesNoAll: return QMessageBox::Yes | QMessageBox::No | QMessageBox::NoToAll | QMessageBox::YesToAll;
    }
    return QMessageBox::Ok;
}

Answer MessageBoxUi::Antwoord(QMessageBox::StandardButton knop, Buttons buttons)
{
    switch (knop) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::NoToAll: return Answer::NoToAll;
    case QMessageBox::YesToAll: return Answer::YesToAll;
    default:
        // Closed some other way: the answer that changes nothing.
        switch (buttons) {
        case Buttons::Ok: return Answer::Ok;
        case Buttons::YesNo:
        case Buttons::YesNoAll: return Answer::No;
        case Buttons::OkCancel:
        case Buttons::YesNoCancel: return Answer::Cancel;
        }
    }
    return Answer::Cancel;
}

int MessageBoxUi::toon(QMessageBox::Icon icoon, const QString& text, QMessageBox::StandardButtons knoppen,
                       QMessageBox::StandardButton standaard)
{
    QWidget* ouder = venster_ ? venster_.data() : QApplication::activeWindow();
    QMessageBox box(icoon, titel_.isEmpty() ? QApplication::applicationDisplayName() : titel_, text, knoppen, ouder);
    // Names and remarks of users are shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(standaard);
    // While the program is busy the box still gets the normal pointer.
    const bool bezig = bezig_ > 0;
    // The arrow goes on top of the wait cursor and comes off again after the box. The test is kept
    // in `bezig`, because `bezig_` can change while the box handles events, and push and pop must
    // match.
    if (bezig)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int uit = box.exec();
    if (bezig)
        QApplication::restoreOverrideCursor();
    return uit;
}

void MessageBoxUi::message(MessageKind kind, const QString& text)
{
    toon(Icoon(kind, false), text, QMessageBox::Ok, QMessageBox::Ok);
}

Answer MessageBoxUi::question(MessageKind kind, const QString& text, Buttons buttons)
{
    // The agreeing button is the default, so Enter answers Ok or Yes.
    const QMessageBox::StandardButton eerste =
        buttons == Buttons::Ok || buttons == Buttons::OkCancel ? QMessageBox::Ok : QMessageBox::Yes;
    const int knop = toon(Icoon(kind, true), text, Knoppen(buttons), eerste);
    return Antwoord(static_cast<QMessageBox::StandardButton>(knop), buttons);
}

void MessageBoxUi::status(const QString& text)
{
    if (statusDoel_)
        statusDoel_(text);
}

void MessageBoxUi::busy(bool on)
{
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++bezig_;
    } else if (bezig_ > 0) {
        // Only a cursor set here is taken off; a busy(false) too many does nothing.
        QApplication::restoreOverrideCursor();
        --bezig_;
    }
}

void MessageBoxUi::progressBegin(const QString& step, Stoppable stoppable)
{
    // Empty until the first progress call, so that a bar that has not moved has no part in
    // Getoond.
    standen_.push_back(std::nullopt);
    // An inner bar changes at most the step's text; the clock and whether the work can be stopped
    // stay those of the outermost bar.
    if (balken_++ > 0) {
        if (!step.isEmpty())
            stap_ = step;
        if (venster2_)
            venster2_->ZetStap(step);
        return;
    }
    stap_ = step;
    stoppable_ = stoppable;
    begonnen_.start();
}

std::pair<int, int> MessageBoxUi::Getoond() const
{
    // The bars that moved, from the outermost in: each narrows the part of the bar that the next one fills to
    // its position's step. One that moved alone shows as it moved.
    std::vector<std::pair<int, int>> bewogen;
    for (const std::optional<std::pair<int, int>>& s : standen_)
        if (s)
            bewogen.push_back(*s);
    if (bewogen.empty())
        return {0, 0};
    // An outermost maximum of 0 or less gives the range 0 to 0, which a Qt progress bar shows as
    // busy.
    if (bewogen.size() == 1 || bewogen.front().second <= 0)
        return bewogen.front().second <= 0 ? std::pair(0, 0) : bewogen.front();
    // `van` is the part done and `breed` the share that the next bar may fill, both of a whole of
    // 1. Outer 2 of 4 gives 0.5 and 0.25; inner 1 of 2 then adds 0.125. The maximum is 4 * 100 =
    // 400, so the bar shows 250 of 400.
    double van = 0, breed = 1;
    for (const auto& [positie, maximum] : bewogen) {
        if (maximum <= 0)
            break; // a busy inner bar: the part stays where the outer ones put it
        const int p = std::clamp(positie, 0, maximum);
        van += breed * p / maximum;
        // At its maximum a bar has no step left to divide, so the bars inside it add nothing and
        // the total stays within 1.
        breed = p < maximum ? breed / maximum : 0;
    }
    constexpr int DelenPerStap = 100;
    const int maximum = bewogen.front().second * DelenPerStap;
    // The small addition keeps a product that rounding left just under a whole number from being
    // cut to the one below.
    return {std::min(maximum, int(van * maximum + 1e-6)), maximum};
}

bool MessageBoxUi::progress(int position, int maximum)
{
    // Progress outside any bar is ignored, and the work goes on.
    if (balken_ == 0)
        return true;
    standen_.back() = std::pair(position, maximum);
    const auto [getoond, eind] = Getoond();
    if (eigenBalk_) {
        eigenBalk_->Zet(getoond, eind);
        return true;
    }
    // Tested only when progress is reported, against the time since the outermost bar began; short
    // work shows no window at all.
    if (!venster2_ && begonnen_.elapsed() >= toonNa_) {
        QWidget* ouder = venster_ ? venster_.data() : QApplication::activeWindow();
        auto* w = new TVoortgangVenster(ouder, titel_.isEmpty() ? QApplication::applicationDisplayName() : titel_, stap_,
                                        stoppable_ == Stoppable::Yes, stopTekst_ ? stopTekst_() : QString());
        // A closed window has to stay in existence: were it deleted, the next call would find none
        // and open a new one. progressEnd or the destructor deletes it.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        venster2_ = w;
        w->show();
    }
    // While there is no window nobody can stop the work, so the answer is true; after that the
    // window's own answer counts.
    return !venster2_ || venster2_->Zet(getoond, eind);
}

void MessageBoxUi::progressEnd()
{
    if (balken_ == 0)
        return;
    standen_.pop_back();
    // The window stays for the bars still open and goes with the outermost one.
    if (--balken_ > 0)
        return;
    delete venster2_.data();
}

} // namespace club
