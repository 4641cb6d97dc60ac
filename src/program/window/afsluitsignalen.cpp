// The signals of a session's end, turned into a close of the main window. The handler itself only
// writes the signal's number into a pipe (all a handler may safely do); the event loop reads it
// there and does the rest.
#include "afsluitsignalen.h"

#include "sluitstap.h"

#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QWidget>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSignalen, "tesmar.signalen", QtWarningMsg)

namespace club {

namespace {

constexpr std::array<int, 3> Signalen = {SIGTERM, SIGHUP, SIGINT};

int pijp[2] = {-1, -1};
std::array<struct sigaction, Signalen.size()> vorige{};

extern "C" void OpSignaal(int nummer)
{
    const int bewaard = errno;
    const unsigned char teken = static_cast<unsigned char>(nummer);
    // A full pipe means the end has been asked for already.
    [[maybe_unused]] const ssize_t n = ::write(pijp[1], &teken, 1);
    errno = bewaard;
}

} // namespace

AfsluitSignalen::AfsluitSignalen(QWidget* venster, QObject* parent) : QObject(parent), venster_(venster)
{
    Q_ASSERT(pijp[0] < 0);
    if (::pipe2(pijp, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcSignalen) << "no pipe for the signals; logging out ends the program without its shutdown";
        pijp[0] = pijp[1] = -1;
        return;
    }
    melder_ = new QSocketNotifier(pijp[0], QSocketNotifier::Read, this);
    connect(melder_, &QSocketNotifier::activated, this, &AfsluitSignalen::LeesPijp);

    struct sigaction actie {};
    actie.sa_handler = OpSignaal;
    sigemptyset(&actie.sa_mask);
    // Interrupted system calls carry on: the program only learns of the signal in its event loop.
    actie.sa_flags = SA_RESTART;
    for (size_t i = 0; i < Signalen.size(); ++i)
        ::sigaction(Signalen[i], &actie, &vorige[i]);

    // Modal windows that appear while the end is under way are ended one by one, each in the loop
    // that runs it.
    stapper_.setInterval(50);
    connect(&stapper_, &QTimer::timeout, this, &AfsluitSignalen::Stap);
}

AfsluitSignalen::~AfsluitSignalen()
{
    if (pijp[0] < 0)
        return;
    for (size_t i = 0; i < Signalen.size(); ++i)
        ::sigaction(Signalen[i], &vorige[i], nullptr);
    delete melder_;
    ::close(pijp[0]);
    ::close(pijp[1]);
    pijp[0] = pijp[1] = -1;
}

void AfsluitSignalen::Gereed()
{
    gereed_ = true;
    if (Ontvangen())
        Stap();
}

void AfsluitSignalen::LeesPijp()
{
    unsigned char teken = 0;
    while (::read(pijp[0], &teken, 1) == 1) {
        if (signaal_ != 0)
            continue; // the end is under way already
        signaal_ = teken;
        qCInfo(lcSignalen) << "signal" << signaal_ << "received; closing the program";
        emit EindeGevraagd();
    }
    if (Ontvangen() && !stapper_.isActive()) {
        stapper_.start();
        Stap();
    }
}

void AfsluitSignalen::Stap()
{
    // A menu or a modal window runs an event loop of its own; each must end before the window's
    // shutdown, or the code that opened it would carry on over a closed database. The newest goes
    // first, at once: a dialog that asks before throwing its changes away would ask a question
    // nobody is there to answer. The next one goes in the next step, when its opener has had its turn.
    if (SluitNieuwsteVenster(SluitWijze::Direct) != SluitStap::Niets)
        return;
    if (!gereed_ || sluitend_)
        return;
    sluitend_ = true;
    // The step timer keeps running through the shutdown, so that a message it shows does not hold
    // up the end of a session. A window that refuses (it finishes what it runs first) is asked
    // again at the next step.
    if (venster_ && !venster_->close()) {
        sluitend_ = false;
        return;
    }
    stapper_.stop();
    qCInfo(lcSignalen) << "closed on signal" << signaal_;
    emit Gesloten();
}

} // namespace club

#include "moc_afsluitsignalen.cpp"
