// resgen --out-dir <dir> [--header <file>] [--items <items.tsv> --lists <lists.tsv>]
//        [--names-dir <dir> [--every-one-named]] <texts.tsv>...
#include "resgen.h"

#include <QStringList>
#include <cstdio>

namespace {

// Returns 2 so that a wrong command line can be told apart from a run that found faults, which
// ends with 1.
int usage()
{
    std::fputs("usage: resgen --out-dir <dir> [--header <file>] [--items <items.tsv> --lists <lists.tsv>]\n"
               "              [--names-dir <dir> [--every-one-named]] <texts.tsv>...\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    resgen::Options options;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        QString* target = arg == QLatin1String("--out-dir") ? &options.outDir
                        : arg == QLatin1String("--header")  ? &options.header
                        : arg == QLatin1String("--items")   ? &options.itemsFile
                        : arg == QLatin1String("--lists")   ? &options.listsFile
                        : arg == QLatin1String("--names-dir") ? &options.namesDir
                                                            : nullptr;
        // Handled before the branches below: the switch takes no value, and the "--" test would
        // otherwise reject it as unknown.
        if (arg == QLatin1String("--every-one-named")) {
            options.everyOneNamed = true;
            continue;
        }
        if (target) {
            // The next argument is taken as the value even when it starts with "--"; an option
            // given twice keeps its last value.
            if (++i >= argc)
                return usage();
            *target = QString::fromLocal8Bit(argv[i]);
        } else if (arg.startsWith(QLatin1String("--")))
            return usage();
        else
            options.textFiles << arg;
    }
    // The two isEmpty() results differ when just one list source is given, so --items without
    // --lists ends in the usage text.
    if (options.outDir.isEmpty() || options.itemsFile.isEmpty() != options.listsFile.isEmpty())
        return usage();

    const resgen::Diagnostics diag = resgen::run(options);
    for (const QString& line : diag.warnings + diag.errors)
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // Warnings are printed too but leave the exit code at 0.
    return diag.ok() ? 0 : 1;
}
