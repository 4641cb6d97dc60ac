/*
 * Runs real FTP and SMTP servers as Python child processes for network tests, and has Python parse
 * mail as a second opinion on it. The Python sources are string constants here; a server's start()
 * writes them to its folder, and startListening picks a port, launches the process through
 * ServerProcess and returns once a connection succeeds. From then on the tests learn what happened
 * from files: the servers write command logs, stored messages and certificates, and the const
 * methods read them back. Whether TLS is on has to be settled before start(), since the arguments
 * and certificates are made there.
 */
#include "testservers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

// POSIX leaves it to the program to declare this variable; ServerProcess::start copies the
// environment from it.
extern char** environ;

namespace club::test {

namespace {

// Debian's own Python: a python3 earlier on PATH may lack the server modules.
const char* const python = "/usr/bin/python3";

// Port 0 asks the kernel to choose a free port at bind. Both fields are converted to network byte
// order, as the socket calls expect.
sockaddr_in loopback(quint16 port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Probes by making a real connection and closing it at once, so the server sees one short client
// that sends nothing. On loopback a port without a listener refuses immediately, which keeps the
// polling in startListening quick.
bool accepts(quint16 port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const sockaddr_in a = loopback(port);
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

// A file that cannot be opened gives the same empty result as an empty file, so callers can read a
// log that may not have been created yet.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // QFile buffers writes, so the flush is what turns a late failure, such as a full disk, into a
    // false result instead of losing it in the destructor.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

} // namespace

// Binds to port 0, asks the kernel which port it chose and releases it again. Nothing reserves the
// port afterwards, so a caller must be ready to find it taken. Returns 0 on failure.
quint16 freePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    sockaddr_in a = loopback(0);
    socklen_t len = sizeof a;
    quint16 port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    close(fd);
    return port;
}

// Listens but does not accept here: the kernel completes the handshake from the backlog of 16, so
// a client connects and then waits for a greeting that is not sent. port_ is set only when every
// step succeeded.
SilentServer::SilentServer()
{
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = loopback(0);
    socklen_t len = sizeof a;
    if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd_, 16) == 0
        && getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port_ = ntohs(a.sin_port);
}

SilentServer::~SilentServer()
{
    if (fd_ >= 0)
        close(fd_);
}

// A child process started with fork and exec, its output in files. It gets SIGKILL when the test
// process dies, so a crashed test leaves no server behind.
class ServerProcess {
public:
    ~ServerProcess() { stop(); }

    // True means only that the fork worked. A failure in the child shows up later as its exit
    // status: 126 when the working directory cannot be entered, 127 when Python cannot be
    // executed. *error is written only when false is returned.
    bool start(const QStringList& args, const QString& workDir, const QString& outFile, const QString& errFile,
               QString* error)
    {
        std::vector<QByteArray> argStore{QByteArray(python)};
        for (const QString& a : args)
            argStore.push_back(a.toUtf8());
        // The pointers borrow the buffers in argStore, which must stay alive and unchanged until
        // execve. Everything is built before the fork, because allocating memory in the child is
        // not async-signal-safe.
        std::vector<char*> argv;
        for (QByteArray& a : argStore)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        std::vector<QByteArray> envStore;
        for (char** e = environ; *e; ++e) {
            const QByteArray entry(*e);
            // The caller's Python settings are dropped so that they cannot change which modules
            // the child loads or what it runs at startup; the rest of the environment passes
            // through.
            if (!entry.startsWith("PYTHONPATH=") && !entry.startsWith("PYTHONHOME=") && !entry.startsWith("PYTHONSTARTUP="))
                envStore.push_back(entry);
        }
        // Lets the child import the helper modules written to workDir, such as tm_certificates,
        // even when it is started with -c or -m.
        envStore.push_back("PYTHONPATH=" + QFile::encodeName(workDir));
        envStore.push_back("PYTHONDONTWRITEBYTECODE=1");
        // Without buffering the output reaches the log as it is printed, so it can still be read
        // there after the process was killed.
        envStore.push_back("PYTHONUNBUFFERED=1");
        std::vector<char*> envp;
        for (QByteArray& e : envStore)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        const QByteArray dir = QFile::encodeName(workDir);
        const int out = open(QFile::encodeName(outFile).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // With one path for both, the descriptor is shared. Opening the file twice would give two
        // independent offsets, and output and errors would overwrite each other.
        const int err = outFile == errFile ? out
                                           : open(QFile::encodeName(errFile).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out < 0 || err < 0) {
            *error = QStringLiteral("Cannot create %1").arg(outFile);
            return false;
        }
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            // Only async-signal-safe calls from here on.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // If the parent died between fork and prctl, no signal will come any more. The child
            // then already has another parent and ends itself.
            if (getppid() != parent)
                _exit(127);
            const int devnull = open("/dev/null", O_RDONLY);
            if (devnull >= 0)
                dup2(devnull, 0);
            // dup2 clears close-on-exec on the copies, so descriptors 1 and 2 stay open in Python
            // while the originals close at execve.
            dup2(out, 1);
            dup2(err, 2);
            if (chdir(dir.constData()) != 0)
                _exit(126);
            execve(python, argv.data(), envp.data());
            _exit(127);
        }
        // The child holds its own copies. When both names stand for one descriptor it must be
        // closed only once, as a second close could hit a number that was reused meanwhile.
        close(out);
        if (err != out)
            close(err);
        if (pid_ < 0) {
            *error = QStringLiteral("Cannot start %1: %2").arg(QLatin1String(python), QString::fromLocal8Bit(strerror(errno)));
            return false;
        }
        return true;
    }

    // Also collects the child once it has ended, so calling it has a side effect: it stores the
    // exit status and forgets the pid. stop() and wait() both rely on this to notice the end.
    bool running()
    {
        if (pid_ <= 0)
            return false;
        int status = 0;
        const pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == 0)
            return true;
        // A death by signal is mapped as shells do it: SIGTERM is 15, so 128 + 15 gives 143. If
        // waitpid itself fails, the status stays as it was.
        if (r == pid_)
            exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // Once collected, the pid may be given to an unrelated process, so it must not be
        // signalled or waited for again.
        pid_ = -1;
        return false;
    }

    // Waits for the process to end; its exit status, or -1 when it had to be killed.
    int wait(int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (running()) {
            // The deadline is looked at only while the process still runs, so a job that ends just
            // in time reports its real status.
            if (deadline.hasExpired()) {
                stop();
                return -1;
            }
            QThread::msleep(10);
        }
        return exitStatus_;
    }

    // Asks politely first, so that the server can close its sockets, and turns to SIGKILL after
    // three seconds. Calling it again, or without a started process, does nothing.
    void stop()
    {
        if (!running())
            return;
        kill(pid_, SIGTERM);
        QDeadlineTimer deadline(3000);
        while (running() && !deadline.hasExpired())
            QThread::msleep(10);
        if (running()) {
            kill(pid_, SIGKILL);
            // SIGKILL cannot be caught, so this blocking wait is short; it also keeps a zombie
            // from remaining.
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    // Above 0 only while there is a child that has not been collected; -1 stands for none.
    pid_t pid_ = -1;
    // Stays -1 until a child's end has been collected, so wait() returns -1 for a process that
    // never started too.
    int exitStatus_ = -1;
};

namespace {

// Runs a short Python job to its end; its exit status (-1 when it had to be stopped).
int runPython(const QStringList& args, const QString& workDir, const QString& outFile, const QString& errFile,
              int timeoutMs = 30000)
{
    ServerProcess p;
    QString error;
    if (!p.start(args, workDir, outFile, errFile, &error))
        return -1;
    return p.wait(timeoutMs);
}

// Tries the import for real and returns an empty string when it works, otherwise a reason for
// people to read. Without a package name the Debian name is derived: "pyftpdlib" becomes
// "python3-pyftpdlib". Pass one where the two differ, as for OpenSSL.
QString moduleMissing(const char* module, const char* package = nullptr)
{
    if (!QFileInfo(QLatin1String(python)).isExecutable())
        return QStringLiteral("%1 is not installed").arg(QLatin1String(python));
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log"));
    if (runPython({QStringLiteral("-c"), QStringLiteral("import %1").arg(QLatin1String(module))}, dir.path(), log, log) != 0)
        return QStringLiteral("%1 cannot import %2 (Debian package %3): %4")
            .arg(QLatin1String(python), QLatin1String(module),
                 package ? QLatin1String(package) : QStringLiteral("python3-") + QLatin1String(module),
                 QString::fromUtf8(readAll(log)).trimmed());
    return {};
}

// Starts a server on a free port and waits until it accepts connections. Another test may take the
// port between our choice and the server's start; then it tries again on another.
bool startListening(std::unique_ptr<ServerProcess>& process, quint16& port, const QString& workDir,
                    const QString& log, const std::function<QStringList(quint16)>& args, QString& error)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        port = freePort();
        // Assigning a new object destroys the previous one, and its destructor stops the process
        // it held. So a repeated start leaves no older server running.
        process = std::make_unique<ServerProcess>();
        if (!process->start(args(port), workDir, log, log, &error))
            return false;
        QDeadlineTimer deadline(20000);
        // Checking running() in each round ends the wait as soon as the server exits, instead of
        // sitting out the 20 seconds.
        while (process->running() && !deadline.hasExpired()) {
            if (accepts(port))
                return true;
            QThread::msleep(25);
        }
        // Must be read before stop(), after which running() is false in either case and a timeout
        // would look like a server that ended by itself.
        const bool timedOut = process->running();
        process->stop();
        const QString output = QString::fromUtf8(readAll(log));
        // Only a lost port is worth another attempt; 98 is Linux's number for that error. Each
        // start truncates the log, so a message from an earlier attempt cannot cause a retry here.
        if (!timedOut && (output.contains(QLatin1String("Address already in use")) || output.contains(QLatin1String("Errno 98"))))
            continue;
        error = (timedOut ? QStringLiteral("The server did not accept connections on port %1. ")
                          : QStringLiteral("The server on port %1 ended. "))
                    .arg(port)
              + QStringLiteral("Its output:\n") + output;
        return false;
    }
    error = QStringLiteral("No free port found for the server");
    return false;
}

// Used in two ways: the FTP server imports it, while SmtpTestServer::start runs it as a job of its
// own. server.pem holds certificate and key together, so one path serves for both. The certificate
// names the IP address because clients connect to 127.0.0.1. Validity starts a day early and ends
// two days later. The folder must exist already.
const char* const certificateMaker = R"PY(# The certificates of a test server with TLS: an authority made here signs one for 127.0.0.1;
# ca.pem (the authority's, which the tests trust) appears last, once both are there.
import datetime
import ipaddress
import os


def make_certificates(folder):
    from cryptography import x509
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import ec
    from cryptography.x509.oid import ExtendedKeyUsageOID, NameOID

    now = datetime.datetime.now(datetime.timezone.utc)

    def name(text):
        return x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, text)])

    def builder(subject, issuer, key):
        return (x509.CertificateBuilder().subject_name(subject).issuer_name(issuer).public_key(key)
                .serial_number(x509.random_serial_number())
                .not_valid_before(now - datetime.timedelta(days=1))
                .not_valid_after(now + datetime.timedelta(days=2))
                .add_extension(x509.SubjectKeyIdentifier.from_public_key(key), critical=False))

    ca_key = ec.generate_private_key(ec.SECP256R1())
    ca = (builder(name('Test authority'), name('Test authority'), ca_key.public_key())
          .add_extension(x509.BasicConstraints(ca=True, path_length=0), critical=True)
          .add_extension(x509.KeyUsage(digital_signature=False, content_commitment=False, key_encipherment=False,
                                       data_encipherment=False, key_agreement=False, key_cert_sign=True,
                                       crl_sign=True, encipher_only=False, decipher_only=False), critical=True)
          .sign(ca_key, hashes.SHA256()))
    key = ec.generate_private_key(ec.SECP256R1())
    cert = (builder(name('127.0.0.1'), ca.subject, key.public_key())
            .add_extension(x509.AuthorityKeyIdentifier.from_issuer_public_key(ca_key.public_key()), critical=False)
            .add_extension(x509.BasicConstraints(ca=False, path_length=None), critical=True)
            .add_extension(x509.SubjectAlternativeName([x509.IPAddress(ipaddress.ip_address('127.0.0.1'))]),
                           critical=False)
            .add_extension(x509.ExtendedKeyUsage([ExtendedKeyUsageOID.SERVER_AUTH]), critical=False)
            .sign(ca_key, hashes.SHA256()))
    server = os.path.join(folder, 'server.pem')
    with open(server, 'wb') as f:
        f.write(cert.public_bytes(serialization.Encoding.PEM))
        f.write(key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                                  serialization.NoEncryption()))
    with open(os.path.join(folder, 'ca.pem.tmp'), 'wb') as f:
        f.write(ca.public_bytes(serialization.Encoding.PEM))
    os.rename(os.path.join(folder, 'ca.pem.tmp'), os.path.join(folder, 'ca.pem'))
    return server
)PY";

// Each line of the command log has three words: the verb, "tls" or "clear" for the control
// connection, and "private" or "clear" for the data protection in force, for instance "STOR tls
// private". The line is written before the command takes effect, so AUTH itself is still noted as
// clear. The log is opened for appending. Without a user the server allows anonymous access with
// the same permissions.
const char* const ftpServer = R"PY(# The FTP server of the tests: pyftpdlib as its own command line runs it, with every command noted
# in a log (the verb alone, never its argument), and on request explicit TLS (AUTH TLS) with a
# certificate for 127.0.0.1 signed by an authority made here, whose certificate the tests trust.
import argparse
import logging

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

parser = argparse.ArgumentParser()
parser.add_argument('--port', type=int, required=True)
parser.add_argument('--root', required=True)
parser.add_argument('--user')
parser.add_argument('--password')
parser.add_argument('--commands', required=True)
parser.add_argument('--tls', metavar='FOLDER', help='offer TLS; the certificates go to FOLDER')
args = parser.parse_args()
logging.basicConfig(level=logging.INFO)


from tm_certificates import make_certificates


base = FTPHandler
secured = lambda handler: False
if args.tls:
    from OpenSSL import SSL
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
    base = TLS_FTPHandler
    base.certfile = make_certificates(args.tls)
    secured = lambda handler: isinstance(handler.socket, SSL.Connection)

    class DataHandler(TLS_DTPHandler):
        # libcurl begins TLS on a data connection as soon as it is made, before the transfer command;
        # pyftpdlib would take those early bytes for a closed connection. Let the handshake run.
        def readable(self):
            return self._ssl_accepting or super().readable()

    base.dtp_handler = DataHandler


class Handler(base):
    def pre_process_command(self, line, cmd, arg):
        control = 'tls' if secured(self) else 'clear'
        data = 'private' if getattr(self, '_prot', False) else 'clear'
        with open(args.commands, 'a') as f:
            f.write('%s %s %s\n' % (cmd, control, data))
        return super().pre_process_command(line, cmd, arg)


authorizer = DummyAuthorizer()
if args.user:
    authorizer.add_user(args.user, args.password, args.root, perm='elradfmwMT')
else:
    authorizer.add_anonymous(args.root, perm='elradfmwMT')
Handler.authorizer = authorizer
server = FTPServer(('127.0.0.1', args.port), Handler)
try:
    server.serve_forever()
finally:
    server.close_all()
)PY";

// aiosmtpd creates the handler through from_cli, passing on the arguments after the class name;
// here that is the mail folder. Counting starts at 0001 in each server process. The envelope is
// written under a .tmp name and renamed, so a reader looking for *.json never meets a half-written
// one.
const char* const storeHandler = R"PY(# Keeps every message: NNNN.eml holds the data, NNNN.json the envelope; the JSON file appears
# last, so a complete pair is there once it is.
import json
import os


class StoreHandler:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    @classmethod
    def from_cli(cls, parser, *args):
        return cls(*args)

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.folder, '%04d' % self.count)
        with open(base + '.eml', 'wb') as f:
            f.write(envelope.original_content)
        with open(base + '.tmp', 'w') as f:
            json.dump({'mailFrom': envelope.mail_from, 'recipients': envelope.rcpt_tos,
                       'tls': session.ssl is not None}, f)
        os.rename(base + '.tmp', base + '.json')
        return '250 Message accepted'
)PY";

// Prints one JSON object that parseMail reads. Headers are a list of pairs, because an object
// would lose repeated names. Defects are gathered from the parts and from their headers. The plain
// text body gets LF line ends and is null when there is none; attachments travel as base64, since
// JSON cannot carry raw bytes.
const char* const mailParser = R"PY(import base64
import email
import json
import sys
from email import policy

with open(sys.argv[1], 'rb') as f:
    msg = email.message_from_bytes(f.read(), policy=policy.default)
out = {'headers': [[k, str(v)] for k, v in msg.items()], 'defects': []}
for part in msg.walk():
    out['defects'] += ['%s: %r' % (part.get_content_type(), d) for d in part.defects]
    for k, v in part.items():
        out['defects'] += ['%s header %s: %r' % (part.get_content_type(), k, d) for d in getattr(v, 'defects', ())]
body = msg.get_body(preferencelist=('plain',))
out['body'] = body.get_content().replace('\r\n', '\n') if body is not None else None
out['attachments'] = [{'fileName': a.get_filename(), 'contentType': a.get_content_type(),
                       'data': base64.b64encode(a.get_payload(decode=True) or b'').decode('ascii')}
                      for a in msg.iter_attachments()]
json.dump(out, sys.stdout)
)PY";

} // namespace

// ---- FTP

FtpTestServer::FtpTestServer(QString user, QString password)
    : user_(std::move(user))
    , password_(std::move(password))
{
    // Created here rather than in start(), so that a test can put files in place before the server
    // runs.
    QDir(dir_.path()).mkpath(QStringLiteral("root"));
}

FtpTestServer::~FtpTestServer()
{
    stop();
}

QString FtpTestServer::unavailable()
{
    // The static keeps the answer for the whole test process, so Python is started for this check
    // only once.
    static const QString why = moduleMissing("pyftpdlib");
    return why;
}

QString FtpTestServer::tlsUnavailable()
{
    static const QString why = [] {
        // TLS needs two modules: OpenSSL for the server itself and cryptography for making the
        // certificates. The second check is shared with the SMTP server, including its cached
        // answer.
        QString missing = moduleMissing("OpenSSL", "python3-openssl");
        if (missing.isEmpty())
            missing = SmtpTestServer::tlsUnavailable();
        return missing;
    }();
    return why;
}

bool FtpTestServer::start()
{
    const QString script = dir_.filePath(QStringLiteral("tm_ftp_server.py"));
    if (!dir_.isValid() || !writeAll(script, ftpServer)
        || !writeAll(dir_.filePath(QStringLiteral("tm_certificates.py")), certificateMaker)) {
        error_ = QStringLiteral("Cannot write the server script");
        return false;
    }
    // make_certificates writes into this folder but does not create it.
    if (tls_)
        QDir(dir_.path()).mkpath(QStringLiteral("tls"));
    const QString root = this->root();
    // The script makes its certificates before it opens the port, so with TLS on ca.pem is there
    // once this returns true. Every attempt runs the lambda again with its new port, and therefore
    // makes new certificates as well.
    return startListening(process_, port_, dir_.path(), dir_.filePath(QStringLiteral("server.log")),
                          [&](quint16 port) {
                              QStringList args{script, QStringLiteral("--port"), QString::number(port),
                                               QStringLiteral("--root"), root, QStringLiteral("--commands"),
                                               dir_.filePath(QStringLiteral("commands.log"))};
                              if (!user_.isEmpty())
                                  args << QStringLiteral("--user") << user_ << QStringLiteral("--password") << password_;
                              if (tls_)
                                  args << QStringLiteral("--tls") << dir_.filePath(QStringLiteral("tls"));
                              return args;
                          },
                          error_);
}

// Empty without TLS, and also before the certificates have been made.
QString FtpTestServer::caFile() const
{
    const QString ca = dir_.filePath(QStringLiteral("tls/ca.pem"));
    return tls_ && QFileInfo::exists(ca) ? ca : QString();
}

// One entry per command in the order received, in the format the server script writes. Empty while
// no command has come in.
QStringList FtpTestServer::commands() const
{
    return QString::fromUtf8(readAll(dir_.filePath(QStringLiteral("commands.log")))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void FtpTestServer::stop()
{
    if (process_)
        process_->stop();
}

QString FtpTestServer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port_);
}

QString FtpTestServer::root() const
{
    return dir_.filePath(QStringLiteral("root"));
}

QString FtpTestServer::path(const QString& relative) const
{
    return root() + QLatin1Char('/') + relative;
}

// No value means the file cannot be opened, which keeps a missing file apart from an empty one.
std::optional<QByteArray> FtpTestServer::read(const QString& relative) const
{
    QFile f(path(relative));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// Creates missing parent folders first, so a test can name a nested file directly.
bool FtpTestServer::write(const QString& relative, const QByteArray& bytes) const
{
    const QString file = path(relative);
    return QDir().mkpath(QFileInfo(file).path()) && writeAll(file, bytes);
}

bool FtpTestServer::makeFolder(const QString& relative) const
{
    return QDir().mkpath(path(relative));
}

// ---- SMTP

QByteArray ReceivedMail::headerBlock() const
{
    const qsizetype end = data.indexOf("\r\n\r\n");
    // Adding 2 keeps the line end of the last header and drops the empty line. For "A:
    // b\r\n\r\nhi" the match is at 4, and the first 6 bytes are "A: b\r\n". Data without an empty
    // line is returned whole.
    return end < 0 ? data : data.left(end + 2);
}

SmtpTestServer::SmtpTestServer()
{
    // Scripts and mail have separate folders: the first becomes the server's working directory and
    // module path, the second holds only what the store handler writes.
    QDir(dir_.path()).mkpath(QStringLiteral("handler"));
    QDir(dir_.path()).mkpath(QStringLiteral("mail"));
}

SmtpTestServer::~SmtpTestServer()
{
    stop();
}

QString SmtpTestServer::unavailable()
{
    static const QString why = moduleMissing("aiosmtpd");
    return why;
}

QString SmtpTestServer::tlsUnavailable()
{
    static const QString why = moduleMissing("cryptography");
    return why;
}

QString SmtpTestServer::caFile() const
{
    const QString ca = dir_.filePath(QStringLiteral("tls/ca.pem"));
    return tls_ && QFileInfo::exists(ca) ? ca : QString();
}

bool SmtpTestServer::start()
{
    const QString handlerDir = dir_.filePath(QStringLiteral("handler"));
    if (!dir_.isValid() || !writeAll(handlerDir + QStringLiteral("/tm_store_handler.py"), storeHandler)
        || !writeAll(handlerDir + QStringLiteral("/tm_certificates.py"), certificateMaker)) {
        error_ = QStringLiteral("Cannot write the handler script");
        return false;
    }
    const QString tls = dir_.filePath(QStringLiteral("tls"));
    const QString log = dir_.filePath(QStringLiteral("server.log"));
    // aiosmtpd takes finished certificate files on its command line, so they are made by a
    // separate run beforehand. That run shares the server's log, which is read here on failure and
    // truncated when the server starts.
    if (tls_
        && (!QDir().mkpath(tls)
            || runPython({QStringLiteral("-c"), QStringLiteral("import sys, tm_certificates; tm_certificates.make_certificates(sys.argv[1])"), tls},
                         handlerDir, log, log)
                   != 0)) {
        error_ = QStringLiteral("Cannot make the server's certificates: ") + QString::fromUtf8(readAll(log));
        return false;
    }
    const QString mailDir = dir_.filePath(QStringLiteral("mail"));
    return startListening(process_, port_, handlerDir, log,
                          [&](quint16 port) {
                              // With -n aiosmtpd keeps the current user; by default it tries to
                              // switch to another account, which an ordinary user may not do.
                              QStringList args{QStringLiteral("-m"), QStringLiteral("aiosmtpd"), QStringLiteral("-n"),
                                               QStringLiteral("-l"), QStringLiteral("127.0.0.1:%1").arg(port)};
                              // STARTTLS offered, not required: a client may send in clear all the same.
                              if (tls_)
                                  args << QStringLiteral("--tlscert") << tls + QStringLiteral("/server.pem") << QStringLiteral("--tlskey")
                                       << tls + QStringLiteral("/server.pem") << QStringLiteral("--no-requiretls");
                              // The handler's arguments have to come last: what follows the class
                              // name is handed to StoreHandler.from_cli.
                              return args << QStringLiteral("-c") << QStringLiteral("tm_store_handler.StoreHandler") << mailDir;
                          },
                          error_);
}

void SmtpTestServer::stop()
{
    if (process_)
        process_->stop();
}

std::vector<ReceivedMail> SmtpTestServer::messages() const
{
    std::vector<ReceivedMail> out;
    const QDir mail(dir_.filePath(QStringLiteral("mail")));
    // Going by the JSON files gives only complete messages, as each appears after its .eml. The
    // zero-padded names make sorting by name the order of arrival, up to 9999.
    for (const QString& name : mail.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        const QJsonObject envelope = QJsonDocument::fromJson(readAll(mail.filePath(name))).object();
        ReceivedMail m;
        m.mailFrom = envelope.value(QLatin1String("mailFrom")).toString();
        for (const QJsonValue& r : envelope.value(QLatin1String("recipients")).toArray())
            m.recipients << r.toString();
        m.tls = envelope.value(QLatin1String("tls")).toBool();
        // The envelope's name leads to the data: "0001.json" has the base name "0001", so
        // "0001.eml" is read.
        m.data = readAll(mail.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".eml")));
        out.push_back(std::move(m));
    }
    return out;
}

// ---- MIME

QString ParsedMail::header(const QString& name) const
{
    for (const auto& [n, v] : headers)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

// Runs the Python parser on a copy of the message in a temporary folder, which goes away on
// return. Any failure is reported in error, with the other fields left unfilled, so callers should
// look at error first.
ParsedMail parseMail(const QByteArray& raw)
{
    ParsedMail m;
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("parse.py"));
    const QString message = dir.filePath(QStringLiteral("message.eml"));
    const QString out = dir.filePath(QStringLiteral("out.json"));
    const QString err = dir.filePath(QStringLiteral("err.txt"));
    if (!writeAll(script, mailParser) || !writeAll(message, raw)) {
        m.error = QStringLiteral("Cannot write the parser's files");
        return m;
    }
    // Output and errors go to different files here, because a warning mixed into the output would
    // make the JSON unreadable.
    if (runPython({script, message}, dir.path(), out, err) != 0) {
        m.error = QStringLiteral("The parser failed: ") + QString::fromUtf8(readAll(err));
        return m;
    }
    QJsonParseError jsonError;
    const QJsonObject o = QJsonDocument::fromJson(readAll(out), &jsonError).object();
    if (jsonError.error != QJsonParseError::NoError) {
        m.error = QStringLiteral("The parser's output is no JSON: ") + jsonError.errorString();
        return m;
    }
    for (const QJsonValue& h : o.value(QLatin1String("headers")).toArray())
        m.headers.emplace_back(h.toArray().at(0).toString(), h.toArray().at(1).toString());
    for (const QJsonValue& d : o.value(QLatin1String("defects")).toArray())
        m.defects << d.toString();
    // A null body, from a message without a plain text part, also becomes an empty string.
    m.body = o.value(QLatin1String("body")).toString();
    for (const QJsonValue& a : o.value(QLatin1String("attachments")).toArray()) {
        const QJsonObject ao = a.toObject();
        m.attachments.push_back({ao.value(QLatin1String("fileName")).toString(), ao.value(QLatin1String("contentType")).toString(),
                                 QByteArray::fromBase64(ao.value(QLatin1String("data")).toString().toLatin1())});
    }
    return m;
}

// The marker makes a comparison fail visibly when the file is absent, where an empty result could
// pass for an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces existing content, but unlike FtpTestServer::write does not create parent folders.
bool putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Gives repeat times 256 bytes holding each byte value in order; allBytes(2) has 512. NUL, CR, LF
// and values above 127 are among them, so a transfer that alters text or stops at a NUL shows up.
// Zero or less gives an empty array.
QByteArray allBytes(int repeat)
{
    QByteArray b;
    for (int r = 0; r < repeat; ++r)
        for (int i = 0; i < 256; ++i)
            b += char(i);
    return b;
}

} // namespace club::test
