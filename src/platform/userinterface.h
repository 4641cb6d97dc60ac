// The one way by which the core reaches the user: messages, questions, status text and progress.
// The program implements it with message boxes and the status bar; tests script the answers.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>

namespace club {

enum class MessageKind { Information, Warning, Error };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, YesNoAll }; // YesNoAll: Yes, No, No to all, Yes to all
enum class Answer { Ok, Cancel, Yes, No, NoToAll, YesToAll };
// Whether the user may stop a long job while it runs: only a job whose stop leaves nothing changed.
enum class Stoppable { No, Yes };

class UserInterface {
public:
    virtual ~UserInterface() = default;
    // Shows a message; returns when the user has read it.
    virtual void message(MessageKind kind, const QString& text) = 0;
    // Asks a question and returns the button the user chose.
    virtual Answer question(MessageKind kind, const QString& text, Buttons buttons) = 0;
    // Text of a long action in the first status panel; an empty text clears it.
    virtual void status(const QString& text) { (void)text; }
    // Busy cursor on or off.
    virtual void busy(bool on) { (void)on; }
    // A long job's bar (through ProgressScope): begun with the step under way, moved to `position` out of
    // `maximum` (a maximum of 0: a busy bar), ended. A job begun Stoppable::Yes asks on every move
    // whether the user wants it stopped: progress() then returns false. Bars nest: the outermost one
    // shows, an inner one gives it its step (an empty step keeps the one shown) and fills the part of the
    // bar from the outer one's position to its next, so that the bar never goes back within a job.
    virtual void progressBegin(const QString& step, Stoppable stoppable) { (void)step, (void)stoppable; }
    virtual bool progress(int position, int maximum) { (void)position, (void)maximum; return true; }
    virtual void progressEnd() {}
};

// The busy cursor for the life of a scope, whichever way the scope is left (a return, an exception).
// Guards nest: the cursor goes back when the outermost one ends. An action that reports its steps in
// the status text clears that text as well when it ends.
class BusyCursor {
public:
    enum Status { KeepsStatus, ClearsStatus };
    explicit BusyCursor(UserInterface& ui, Status status = KeepsStatus) : ui_(ui), status_(status) { ui_.busy(true); }
    ~BusyCursor()
    {
        if (status_ == ClearsStatus)
            ui_.status(QString());
        ui_.busy(false);
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    UserInterface& ui_;
    Status status_;
};

// Progress of a long job: position out of maximum. Jobs call it as they go; a dialog shows a bar.
using Progress = std::function<void(int position, int maximum)>;

// Thrown by a ProgressScope's move when the user stopped its job: the job's transaction rolls back as
// the exception leaves it, and the job catches it where it began and gives back what a job that did
// nothing gives. No std::exception, so that no handler of failures takes it for one.
struct JobStopped {};

// A long job's bar in the user's interface for the life of a scope, whichever way the scope is left.
// A core opens one where its job begins, with its step in the program's language, and moves it in the
// job's loop; a function that takes a Progress is handed Voortgang().
class ProgressScope {
public:
    ProgressScope(UserInterface& ui, const QString& step, Stoppable stoppable = Stoppable::No)
        : ui_(ui), stoppable_(stoppable)
    {
        ui_.progressBegin(step, stoppable);
    }
    ~ProgressScope() { ui_.progressEnd(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    // The bar at `position` out of `maximum`; throws JobStopped when the user stopped a job that may be
    // stopped.
    void operator()(int position, int maximum)
    {
        if (!ui_.progress(position, maximum) && stoppable_ == Stoppable::Yes)
            throw JobStopped{};
    }
    // The bar as the progress of a function that takes one.
    Progress Voortgang()
    {
        return [this](int position, int maximum) { (*this)(position, maximum); };
    }

private:
    UserInterface& ui_;
    Stoppable stoppable_;
};

// The bar of a loop over many rows inside one step of a long job (a step that writes thousands of rows, a
// table copied): a bar nested in the job's, so that the job's bar fills the step as the loop goes and its
// window stays drawn. The loop moves it on every row; the interface hears of it at most every MoveEveryMs,
// so that a loop of a few quick rows costs nothing of it. A stop follows the job's rule (ProgressScope). It ends
// before the job's bar moves again: a move while it lives is taken for its own.
class StepProgress {
public:
    static constexpr qint64 MoveEveryMs = 50;

    StepProgress(UserInterface& ui, int maximum, Stoppable stoppable = Stoppable::No)
        : scope_(ui, QString(), stoppable), maximum_(maximum)
    {
        moved_.start();
    }

    // Row `position` of the loop's `maximum` under way.
    void operator()(int position)
    {
        if (moved_.elapsed() < MoveEveryMs)
            return;
        scope_(position, maximum_);
        moved_.restart();
    }

private:
    ProgressScope scope_;
    int maximum_;
    QElapsedTimer moved_;
};

} // namespace club
