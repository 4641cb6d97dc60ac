// Writing a file for the user, and the words when it cannot be written.
#include "schrijfbestand.h"

#include <QDir>

namespace club {

namespace {

namespace woord = tekst::Woorden;

// Only the three folder obstacles put a path in their message. For a read-only file or a name that
// belongs to a folder the text stands alone, because SchrijfFoutTekst has already named the file
// on the line above.
QString Beletseltekst(const Omgeving& o, const Beletsel& b, const QString& systeem)
{
    const QString pad = QDir::toNativeSeparators(b.pad);
    switch (b.soort) {
    case SchrijfBeletsel::MapBestaatNiet: return MetWaarde(o.Bericht(woord::MapBestaatNiet), pad);
    case SchrijfBeletsel::GeenMap: return MetWaarde(o.Bericht(woord::GeenMap), pad);
    case SchrijfBeletsel::GeenSchrijfrecht: return MetWaarde(o.Bericht(woord::GeenSchrijfrecht), pad);
    case SchrijfBeletsel::AlleenLezen: return o.Bericht(woord::AlleenLezen);
    case SchrijfBeletsel::IsMap: return o.Bericht(woord::NaamVanMap);
    case SchrijfBeletsel::Onbekend: break;
    }
    // Reached when the disk shows no known obstacle. The system's text may be empty, and the
    // caller then leaves out the second line.
    return systeem;
}

} // namespace

QString SchrijfFoutTekst(const Omgeving& o, const SchrijfFout& fout)
{
    const QString kop = MetWaarde(o.Bericht(woord::NietGeschreven), QDir::toNativeSeparators(fout.bestand));
    // The obstacle is looked up on disk after the write has failed. Trimming makes a system text
    // of blanks only count as no reason.
    const QString reden = Beletseltekst(o, WatBeletSchrijven(fout.bestand), fout.systeem.trimmed());
    return reden.isEmpty() ? kop : kop + QLatin1Char('\n') + reden;
}

bool SchrijfGebruikersbestand(const Omgeving& o, const QString& bestand, const QByteArray& inhoud)
{
    SchrijfFout fout;
    if (SchrijfGeheel(bestand, inhoud, &fout))
        return true;
    o.ui.message(MessageKind::Error, SchrijfFoutTekst(o, fout));
    return false;
}

} // namespace club
