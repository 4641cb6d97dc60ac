// The pictures of a dialog's buttons against what the buttons do: one picture for one meaning in every
// dialog, read from the button's caption or hint in the language shown. Saving is a diskette, helping the
// program's help picture, printing the list the printer, its JPG pictures the picture of hills, and
// leaving without storing one closing cross whether the button says cancel ("Annuleer") or close ("Sluit
// af", an add dialog's way out): a dialog that shows Cancel on the tick or on the style's red cancel sign,
// "Save and close" on the cross, or any of them in words alone, is caught. An add dialog stores with its
// default button, "Voeg toe" ("Add"): that is a save too, and shows the diskette, not a tick.
#pragma once

#include "app/ui/kit/knopiconen.h"

#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <cstdio>
#include <utility>
#include <vector>

namespace club::test {

struct KnopFout {
    QString knop;      // the button's object name
    QString betekenis; // what its texts say it does
    QString beeld;     // the picture it shows
};

// The meanings a button's texts give, each with the one picture for it (`beeld`, as BeeldNaam names it;
// cancel and close share the cross, so an add dialog's way out and a change dialog's look alike),
// in order of precedence: the caption and the hint are read together, without their "&" marks and in lower
// case, Dutch and English, and the first meaning either says wins. So "Sla printlijst op als JPG" makes
// pictures, not a save, and a caption "Sluit af" whose hint says "Sla de wijzigingen op en sluit af" saves.
// A button that says one of them shows its picture, also beside a caption: the same command looks the same
// in a row of pictures and in a row of captions.
struct KnopBetekenis {
    const char* naam;
    const char* patroon;
    const char* beeld; // the picture it shows (BeeldNaam's name)
    bool alleenStandaard = false; // only the dialog's default button means it (an add button elsewhere opens a dialog)
};

inline const std::vector<KnopBetekenis>& KnopBetekenissen()
{
    static const std::vector<KnopBetekenis> b{
        {"help", R"(^help$)", "help"},
        {"jpg", R"(\bjpg\b)", "jpg"},
        {"print", R"(^print( lijst| list| the list)?$)", "print"},
        {"save", R"(^(sla .*op|opslaan|bewaar|save|store)\b)", "save"},
        {"add and store", R"(^(voeg .*toe|toevoegen|add)\b)", "save", true},
        {"cancel", R"(^(annuleer|annuleren|cancel|sluit af zonder op te slaan|close without saving)$)", "cross"},
        {"close", R"(^(sluit af|sluit scherm|sluiten|close)\b)", "cross"},
    };
    return b;
}

// The picture `icoon` is, among the candidates of the meanings: its name, or "another picture".
inline QString BeeldNaam(const QWidget& w, const QIcon& icoon)
{
    if (icoon.isNull())
        return QStringLiteral("no picture");
    const QImage beeld = icoon.pixmap(16, 16).toImage();
    const std::pair<const char*, QIcon> kandidaten[] = {
        {"help", HelpIcoon()},
        {"jpg", JpgIcoon()},
        {"print", PrintIcoon()},
        {"save", w.style()->standardIcon(QStyle::SP_DialogSaveButton, nullptr, &w)},
        {"cross", w.style()->standardIcon(QStyle::SP_DialogCloseButton, nullptr, &w)},
        {"cancel sign", w.style()->standardIcon(QStyle::SP_DialogCancelButton, nullptr, &w)},
        {"tick", w.style()->standardIcon(QStyle::SP_DialogApplyButton, nullptr, &w)},
        {"ok", w.style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, &w)},
    };
    for (const auto& [naam, k] : kandidaten)
        if (k.pixmap(16, 16).toImage() == beeld)
            return QString::fromLatin1(naam);
    return QStringLiteral("another picture");
}

// What a button's texts say it does: the first meaning its caption or its hint reads as; null when
// neither says one of them.
inline const KnopBetekenis* BetekenisVan(const QPushButton& k)
{
    QStringList teksten;
    for (QString t : {k.text(), k.toolTip()})
        teksten << t.remove(QLatin1Char('&')).trimmed().toLower();
    for (const KnopBetekenis& b : KnopBetekenissen())
        for (const QString& t : teksten)
            if (!t.isEmpty() && (!b.alleenStandaard || k.isDefault()) && t.contains(QRegularExpression(QString::fromLatin1(b.patroon))))
                return &b;
    return nullptr;
}

// Every button of `d` whose texts say one of the meanings and whose picture is not that meaning's. With
// TM_KNOPPEN in the environment every button is written to the standard output, to read the program's
// buttons at a glance.
inline std::vector<KnopFout> KnopBeeldFouten(const QDialog& d)
{
    std::vector<KnopFout> fouten;
    for (const QPushButton* k : d.findChildren<QPushButton*>()) {
        if (k->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString beeld = BeeldNaam(*k, k->icon());
        const KnopBetekenis* b = BetekenisVan(*k);
        if (qEnvironmentVariableIsSet("TM_KNOPPEN"))
            std::printf("KNOP %s %s%s [%s] [%s] %s -> %s\n", qPrintable(d.windowTitle()), qPrintable(k->objectName()),
                        k->isDefault() ? " (default)" : "", qPrintable(k->text()), qPrintable(k->toolTip()), qPrintable(beeld),
                        b ? b->naam : "-");
        if (b && beeld != QString::fromLatin1(b->beeld))
            fouten.push_back({k->objectName(), QString::fromLatin1(b->naam) + QStringLiteral(": ") + k->text() + QLatin1Char('/') + k->toolTip(), beeld});
    }
    return fouten;
}

} // namespace club::test
