// Any bytes through the conventions every reader rests on: the code page (or UTF-8), the tag reader over the
// whole text with every value read, the fixed-column lines and header. Nothing may crash, hang or
// read out of bounds; a reading error is an answer like any other. No value holds a control character,
// and none holds the replacement character where the bytes did not.
#include "exchange/engine/conventies.h"
#include "exchange/engine/leesfout.h"
#include "exchange/engine/tagdocument.h"
#include "exchange/engine/vastekolommen.h"
#include "exchange/engine/waarden.h"
#include "platform/controlchars.h"

#include <cstddef>
#include <cstdint>

using namespace club::uitwisseling;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString tekst = UitBestand(bytes);
    // A byte that is no UTF-8 reads by the code page: U+FFFD only where the bytes spell it.
    if (tekst.contains(QChar::ReplacementCharacter) && !bytes.contains("\xEF\xBF\xBD"))
        __builtin_trap();
    (void)VormVan(bytes);

    TagLezer lezer(tekst);
    Tag tag;
    int stappen = 0;
    while (lezer.Volgende(tag)) {
        if (!tag.sluitend) {
            // A field that does not end on its line is refused, at a line of the file.
            try {
                const QString v = lezer.Item();
                for (const QChar c : v)
                    if (club::isFieldControl(c.unicode()))
                        __builtin_trap();
                (void)LeesGetal(v);
                (void)LeesDatum(v);
                (void)LeesPunten(v);
                (void)LeesBedrag(v);
            } catch (const LeesFout& f) {
                if (f.reden != LeesReden::OpenVeld || f.regel < 1)
                    __builtin_trap();
            }
        }
        // Every step moves on through the text: the loop ends within the text's length.
        if (++stappen > 4 * tekst.size() + 4)
            __builtin_trap();
    }

    Regels regels(tekst);
    QString regel;
    bool eerste = true;
    while (regels.Volgende(regel)) {
        if (eerste) {
            try {
                (void)LeesVasteKop(regel, true);
            } catch (const LeesFout&) {
            }
            eerste = false;
        }
        for (const Kolom k : {Kolom{1, 5}, Kolom{257, 20}})
            for (const QChar c : LeesKolom(regel, k))
                if (club::isFieldControl(c.unicode()))
                    __builtin_trap();
        (void)IsScheiding(regel);
    }
    // What the writer makes of the text reads back unchanged, and by the code page: a letter whose byte
    // would begin a UTF-8 sequence with the symbols after it ("\xd8\xbf") is coded.
    TagSchrijver w(Soort::Leden, 2020, 1);
    w.Veld(QStringLiteral("Naam"), tekst.left(200));
    const QByteArray geschreven = NaarBestand(w.Regels());
    if (IsUtf8(geschreven))
        __builtin_trap();
    TagLezer terug(UitBestand(geschreven));
    while (terug.Volgende(tag))
        if (tag.naam == QLatin1String("Naam") && !tag.sluitend) {
            // Control characters (tab and line breaks too) are no part of any stored text: the reader
            // leaves them out.
            QString verwacht = club::withoutFieldControls(tekst.left(200));
            // The code page keeps what the writer codes; a lone surrogate is no character at all.
            bool heel = true;
            for (QChar c : verwacht)
                heel = heel && !c.isSurrogate();
            if (heel && terug.Item() != verwacht)
                __builtin_trap();
        }
    return 0;
}
