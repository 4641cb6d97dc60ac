// The booking menu: one item per day book of the current season, in the order of the day books'
// kind, with the day book's number kept in the item.
#include "vensterhulp.h"

#include "app/state/programma.h"
#include "program/window/hoofdform.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

void VoegDagboekToe(db::Database& db, int nummer, int jaar, int soort, const QString& omschrijving)
{
    db.insertRow(QStringLiteral("Dagboek"), {{QStringLiteral("Dagboeknummer"), nummer},
                                             {QStringLiteral("Jaar"), jaar},
                                             {QStringLiteral("Soort"), soort},
                                             {QStringLiteral("Omschrijving"), omschrijving}});
}

} // namespace

// Rebuilding the menu replaces its items: exactly one per day book of the season, ordered by kind,
// named by position, with the number of the day book as the item's data. Day books of another
// season do not appear.
TEST(Boekingsmenu, TweemaalOpbouwenGeeftEenItemPerDagboek)
{
    Installatie installatie;
    // Without the books' dialogs registered (a build that lacks them).
    auto venster = StartVenster(TProgramma::Schaken, DialoogRegister{});
    Programma& p = venster->programma();
    const int jaar = p.sel.HuidigJaar;
    // A new database has the four default day books (kinds 0 to 3); day book 12 sorts by its kind.
    VoegDagboekToe(p.db, 12, jaar, 1, QStringLiteral("Bank"));
    VoegDagboekToe(p.db, 20, jaar + 1, 0, QStringLiteral("Volgend seizoen"));

    venster->VulBoekingsItems();
    venster->VulBoekingsItems();
    const QList<QAction*> items = venster->Boekingsmenu()->actions();
    ASSERT_EQ(items.size(), p.db.count(QStringLiteral("Dagboek"), {{QStringLiteral("Jaar"), jaar}}));
    ASSERT_EQ(items.size(), 5);

    const int volgorde[] = {1, 2, 12, 3, 4};
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->objectName(), QStringLiteral("boeking%1").arg(i + 1));
        EXPECT_EQ(items[i]->data().toInt(), volgorde[i]);
        // A build without the documents dialog: the items exist and are disabled.
        EXPECT_FALSE(items[i]->isEnabled());
    }
    EXPECT_EQ(items[2]->text(), QStringLiteral("12 &Bank"));
    EXPECT_EQ(items[3]->text(), QStringLiteral(" 3 &Kas"));
}

// With the program's own dialogs every booking item opens the documents of its day book.
TEST(Boekingsmenu, ItemsWerkenMetDeDialogenVanHetProgramma)
{
    Installatie installatie;
    auto venster = StartVenster(TProgramma::Schaken);
    venster->VulBoekingsItems();
    const QList<QAction*> items = venster->Boekingsmenu()->actions();
    ASSERT_FALSE(items.isEmpty());
    for (QAction* item : items)
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
}

// Choosing a booking item opens the booking documents of its day book, whatever its caption says.
TEST(Boekingsmenu, ItemOpentZijnDagboek)
{
    Installatie installatie;
    int tag = -1;
    DialoogRegister dialogen;
    dialogen.Registreer(QStringLiteral("TBoekstuklijstForm"), [&tag](const DialoogContext& c) {
        tag = c.Tag;
        auto d = std::make_unique<QDialog>(c.eigenaar);
        QTimer::singleShot(0, d.get(), &QDialog::accept);
        return d;
    });
    auto venster = StartVenster(TProgramma::Schaken, dialogen);
    Programma& p = venster->programma();
    // A description that starts with digits would fool a number read back from the caption.
    VoegDagboekToe(p.db, 12, p.sel.HuidigJaar, 5, QStringLiteral("34 Spaarrekening"));
    venster->VulBoekingsItems();

    QAction* item = venster->Boekingsmenu()->actions().last();
    ASSERT_TRUE(item->isEnabled());
    item->setText(QStringLiteral("&Spaarrekening"));
    item->trigger();
    EXPECT_EQ(tag, 12);
}

// A season without day books leaves the menu empty.
TEST(Boekingsmenu, SeizoenZonderDagboeken)
{
    Installatie installatie;
    auto venster = StartVenster(TProgramma::Schaken);
    Programma& p = venster->programma();
    p.db.deleteRows(QStringLiteral("Dagboek"), {{QStringLiteral("Jaar"), p.sel.HuidigJaar}});
    venster->VulBoekingsItems();
    EXPECT_TRUE(venster->Boekingsmenu()->actions().isEmpty());
}
