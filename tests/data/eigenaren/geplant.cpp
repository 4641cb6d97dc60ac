// A planted source of the owner check, read as src/competition/results/geplant.cpp (never built).
// The lines marked "fout" name a table of another owner; the others are allowed.

void Geplant(db::Database& db, int jaar)
{
    db.query(QStringLiteral("SELECT Naam FROM Spelers WHERE Spelernummer = :s")); // fout: Spelers
    db.exec(QStringLiteral("delete from leden where Jaar = :j"), {{QStringLiteral("j"), jaar}}); // fout: Leden
    db.query(QStringLiteral("SELECT g.LidNummer, s.Naam "
                            "FROM LedenGrp g, Spelers s " // fout: LedenGrp fout: Spelers
                            "WHERE g.Jaar = :j"));
    db.insertRow(QStringLiteral("AfwReden"), {{QStringLiteral("Jaar"), jaar}}); // fout: AfwReden
    db.updateRows(L("Indeling"), {{L("Jaar"), jaar}}, {{L("Ronde"), 1}}); // fout: Indeling
    const bool er = db.exists(QStringLiteral("Lidmschp"), {}); // fout: Lidmschp
    db.scalar(QStringLiteral("SELECT count(*) FROM Rondedat r "
                             "JOIN Afgelint a ON a.Groep = r.Groep")); // fout: Afgelint
    const QString Teams = QStringLiteral("CompetitieTeams"); // fout: CompetitieTeams
    db.deleteRows(Teams, {});
    const auto rij = db.findRow(
        QStringLiteral("Groepgeg"), {{QStringLiteral("Jaar"), jaar}}); // fout: Groepgeg
    // A table's name joined from two strings.
    db.exec(QStringLiteral("DELETE FROM Leden") + QStringLiteral("Fin WHERE Jaar = :j"), {{QStringLiteral("j"), jaar}}); // fout: LedenFin
    db.exec("UPDATE Lid" "mschp SET Jaar = :j", {{QStringLiteral("j"), jaar}}); // fout: Lidmschp
    const QString fin = QString::fromLatin1("Leden") + QLatin1String("Fin"); // fout: Leden fout: LedenFin

    // The owner's own tables, words outside SQL and comments are no breach.
    db.query(QStringLiteral("SELECT * FROM RndUitsl WHERE Jaar = :j"));
    db.deleteRows(QStringLiteral("RndUitsl"), {{QStringLiteral("Jaar"), jaar}});
    const QString kop = QStringLiteral("Leden en Spelers");
    const QString pagina = QStringLiteral("Leden"); // not a table: a page's caption
    // SELECT * FROM Leden
    /* UPDATE Spelers SET Naam = ''
       DELETE FROM LedenGrp */
    const int Leden = 3;
}
