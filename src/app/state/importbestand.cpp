// Reading a file the user names, and the words when it cannot be read.
#include "importbestand.h"

#include "platform/utils.h"

namespace club {

// Reads a file the user names through LeesGewoonBestand and, when that fails, shows the text
// LeesFoutTekst picks for the outcome before returning nothing.
QString LeesFoutTekst(const Omgeving& o, const GelezenBestand& gelezen, const QString& pad, tekst::Bericht onleesbaar)
{
    switch (gelezen.uitkomst) {
    case GelezenBestand::Uitkomst::GeenBestand:
        return o.Bericht(tekst::Woorden::GeenGewoonBestand).arg(pad);
    case GelezenBestand::Uitkomst::RegelTeLang:
        return o.Bericht(tekst::Woorden::RegelTeLang).arg(pad).arg(gelezen.regel);
    case GelezenBestand::Uitkomst::Gelezen:
    case GelezenBestand::Uitkomst::Onleesbaar:
        break;
    }
    return MetWaarde(o.Bericht(onleesbaar), pad);
}

std::optional<QByteArray> LeesImportBestand(const Omgeving& o, const QString& pad, tekst::Bericht onleesbaar)
{
    GelezenBestand gelezen = LeesGewoonBestand(pad);
    if (!gelezen.Gelukt()) {
        o.ui.message(MessageKind::Error, LeesFoutTekst(o, gelezen, pad, onleesbaar));
        return std::nullopt;
    }
    // The move hands over the bytes without copying them: returning a member of a local object
    // would otherwise make a copy, and gelezen is not used again.
    return std::move(gelezen.inhoud);
}

} // namespace club
