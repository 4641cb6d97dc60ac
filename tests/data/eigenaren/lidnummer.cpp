// A planted member core, read as src/members/lidbewerken.cpp (never built): the lines marked "fout" add a member
// row or set a member row's number past the table module; the others do not.

void ZetNummer(db::Database& db, int oud, int nieuw)
{
    db.exec(QStringLiteral("UPDATE Leden SET LidNummer = :n WHERE LidNummer = :o"), {{QStringLiteral("n"), nieuw}, {QStringLiteral("o"), oud}}); // fout: lidnummer
    db.exec(QStringLiteral("update leden set Opgezegd = 1, ") + QStringLiteral("lidnummer = :n WHERE LidNummer = :o"), // fout: lidnummer
            {{QStringLiteral("n"), nieuw}, {QStringLiteral("o"), oud}});
    db.exec(QStringLiteral("INSERT OR REPLACE INTO Leden (LidNummer, Jaar) VALUES (:n, 2024)"), {{QStringLiteral("n"), nieuw}}); // fout: lidnummer
    db.insertRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), nieuw}}); // fout: lidnummer
    db.replaceRow(tabel::Leden, {{QStringLiteral("LidNummer"), nieuw}}); // fout: lidnummer

    db.exec(QStringLiteral("UPDATE Leden SET Opgezegd = 1 WHERE LidNummer = :o"), {{QStringLiteral("o"), oud}});
    db.query(QStringLiteral("SELECT LidNummer FROM Leden WHERE LidNummer = :o"));
    db.exec(QStringLiteral("UPDATE LedenGrp SET LidNummer = :n WHERE LidNummer = :o"), {{QStringLiteral("n"), nieuw}, {QStringLiteral("o"), oud}});
}
