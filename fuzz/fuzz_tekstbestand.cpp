// Any bytes as the text file or the list-layout file that the text import reads (Teksten.xml,
// Lijsten.xml in the program folder): the file's lines, then every record kind of the two files
// through the checked reader and the plain one. A kind either gives its records, each with a value
// of the right sort for every field, or a BestandFout with a line inside the file.
#include "app/texts/tagreader.h"

#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <unistd.h>

using namespace club;

namespace {

using V = VeldSoort;

// The record kinds of the two files, as the text import reads them.
const std::vector<RecordSoort>& Soorten()
{
    static const std::vector<RecordSoort> s{
        {QStringLiteral("TekstItem"), {V::Geheel, V::Geheel, V::Geheel, V::Geheel, V::Geheel, V::Geheel, V::Geheel, V::Tekst, V::Tekst}, 250},
        {QStringLiteral("Lijst"), {V::Geheel, V::Geheel, V::Geheel, V::Geheel, V::Geheel}, 0},
        {QStringLiteral("LijstItem"), {V::Geheel, V::JaNee, V::Geheel}, 0},
        {QStringLiteral("ItemInLijst"),
         {V::Geheel, V::Geheel, V::Geheel, V::Geheel, V::Geheel, V::JaNee, V::JaNee, V::Geheel, V::Geheel, V::Geheel, V::Geheel}, 0},
    };
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The import reads a file by its name: the bytes go into a file of this process.
    static const QString bestand = QStringLiteral("/tmp/fuzz_tekstbestand.%1.xml").arg(getpid());
    {
        QFile f(bestand);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QStringList regels;
    try {
        regels = LeesTagBestand(bestand);
    } catch (const BestandFout&) {
        return 0;
    }
    for (const RecordSoort& soort : Soorten()) {
        try {
            for (const GelezenRecord& r : LeesRecordSoort(regels, soort, bestand)) {
                if (r.waarden.size() != soort.velden.size() || r.regel < 1 || r.regel > regels.size())
                    __builtin_trap();
                for (size_t i = 0; i < soort.velden.size(); ++i) {
                    const QVariant& w = r.waarden[i];
                    const bool goed = soort.velden[i] == V::Geheel ? w.typeId() == QMetaType::Int && w.toInt() >= -32768 && w.toInt() <= 32767
                                    : soort.velden[i] == V::JaNee ? w.typeId() == QMetaType::Bool
                                                                  : w.typeId() == QMetaType::QString
                                                                        && (soort.tekstLengte == 0 || w.toString().size() <= soort.tekstLengte);
                    if (!goed)
                        __builtin_trap();
                }
            }
        } catch (const BestandFout& f) {
            if (f.regel() < 0 || f.regel() > regels.size() + 1)
                __builtin_trap();
        }
        LeesRecords(regels, soort.naam, int(soort.velden.size()), [&](const TagRecord& r) {
            if (r.velden.size() > soort.velden.size() || r.beginRegel > r.eindRegel)
                __builtin_trap();
        });
    }
    return 0;
}
