// The one way by which the core reaches the user: messages, questions, status text and progress.
// The program implements it with message boxes and the status bar; tests script the answers.
#pragma once

#include <QString>
#include <functional>

namespace club {

enum class MessageKind { Information, Warning, Error };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, YesNoAll }; // YesNoAll: Yes, No, No to all, Yes to all
enum class Answer { Ok, Cancel, Yes, No, NoToAll, YesToAll };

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

} // namespace club
