// The error of a text, list-layout or exchange file that cannot be used.
#pragma once

#include <QString>
#include <stdexcept>

namespace club {

// A text or list-layout file that is missing, cannot be read or breaks the format.
class BestandFout : public std::runtime_error {
public:
    enum class Soort {
        Onleesbaar,  // missing, or cannot be opened or read
        Beschadigd,  // breaks the format; regel() names the line when known
        GeenGegevens // well-formed, but without the records that are needed
    };

    explicit BestandFout(const QString& message) : BestandFout(Soort::Beschadigd, message) {}
    BestandFout(Soort soort, const QString& message, int regel = 0)
        : std::runtime_error(message.toStdString()), message_(message), soort_(soort), regel_(regel) {}

    const QString& message() const { return message_; }
    Soort soort() const { return soort_; }
    int regel() const { return regel_; } // line from 1; 0 when it concerns no one line

private:
    QString message_;
    Soort soort_;
    int regel_;
};

} // namespace club
