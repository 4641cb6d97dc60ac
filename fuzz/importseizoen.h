// The season the import fuzz targets read into: a new database in memory's file system (tmpfs where the machine
// has one) holding a season as the dialogs store it (members, two internal competitions with their rounds, a
// federation poule with a club team and its board results, the books with a document, relations and a planned
// payment), made once per process. Each input is imported in a transaction that is rolled back afterwards, so
// that the next input meets the same season; the input is refused with every row as it was, or stored with every
// rule of what the season may never hold kept (invariant::SeizoensRegels, each read by its query alone), or the
// target stops.
#pragma once

#include "app/state/programma.h"
#include "exchange/competitie/competitieomgeving.h"
#include "exchange/engine/conventies.h"
#include "exchange/financieel/financieleomgeving.h"
#include "exchange/members/ledenuitwisseling.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace club::fuzz {

constexpr int FuzzJaar = 2024;

class ImportSeizoen {
public:
    // The season of this process, made at its first call.
    static ImportSeizoen& Gedeeld();

    Programma& p() { return p_; }
    CompetitieDocumentOmgeving Competitie();
    FinancieleUitwisselingOmgeving Financieel();
    uitwisseling::LedenOmgeving Leden();

    // `bytes` in a file of this process (the path back), for an import that reads a path.
    QString AlsBestand(const QByteArray& bytes);

    // Runs `importeer` (true: it stored the document) in a transaction rolled back afterwards, the season's
    // records read again; traps when it stored a season that breaks a rule, or refused having changed a row.
    // With TM_FUZZ_MELD set, tells on stderr whether it stored the input and the last message.
    void Probeer(const char* wat, const std::function<bool()>& importeer);

    // The season's documents as its export writes them, in the tag or fixed-column form: the seeds of the
    // corpus (TM_FUZZ_ZAAD=<folder> writes them there when the season is made).
    QByteArray Export(uitwisseling::Soort soort, bool tag);

private:
    ImportSeizoen();
    ~ImportSeizoen();
    void Vul();
    void Laad();
    QByteArray Digest();

    class StilleGebruiker : public UserInterface {
    public:
        void message(MessageKind, const QString& tekst) override { laatste = tekst; }
        // Every question answered in turn with yes and no, so that both ways are taken.
        Answer question(MessageKind, const QString&, Buttons) override { return (++vragen_ % 2) ? Answer::Yes : Answer::No; }

        QString laatste; // the last message, told with TM_FUZZ_MELD set

    private:
        unsigned vragen_ = 0;
    };

    StilleGebruiker ui_;
    Programma p_{TProgramma::Schaken, ui_};
    QString map_;
    QByteArray voor_; // the digest of every row of the season as made
    bool meld_ = false;
    QStringList digestVragen_; // per table the query that writes out its rows
};

} // namespace club::fuzz
