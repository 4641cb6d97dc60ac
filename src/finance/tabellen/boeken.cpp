#include "boeken.h"

namespace club::financien {

namespace {

Rekening RekeningUitRij(const db::Row& r)
{
    Rekening k;
    k.Rekeningnummer = r.getInt64(u"Rekeningnummer");
    k.Soort = r.getInt(u"Soort");
    k.Type = r.getInt(u"Type");
    k.Omschrijving = r.getString(u"Omschrijving");
    k.Startbedrag = r.getCurrency(u"Startbedrag");
    k.CreditStandaard = r.getBool(u"CreditStandaard");
    k.Verdichting = r.getInt(u"Verdichting");
    k.BTWStandaard = r.getInt(u"BTWStandaard");
    return k;
}

AgendaRij AgendaUitRij(const db::Row& r)
{
    AgendaRij a;
    a.Jaar = r.getInt(u"Jaar");
    a.Volgnummer = r.getInt(u"Volgnummer");
    a.Rekeningnummer = r.getInt64(u"Rekeningnummer");
    a.Invoerdatum = r.getDate(u"Invoerdatum");
    a.Relatienummer = r.getInt(u"Relatienummer");
    a.TegenRekening = r.getInt64(u"TegenRekening");
    a.TotaalBedrag = r.getCurrency(u"TotaalBedrag");
    a.Omschrijving = r.getString(u"Omschrijving");
    a.DebetCredit = r.getInt(u"DebetCredit");
    a.SoortBoeking = r.getInt(u"SoortBoeking");
    a.Frequentie = r.getInt(u"Frequentie");
    a.Dagboeknummer = r.getInt(u"Dagboeknummer");
    a.Boekstuknummer = r.getInt(u"Boekstuknummer");
    a.OorsprongVolgnr = r.getInt(u"OorsprongVolgnr");
    return a;
}

db::Values RekeningSleutel(int jaar, qint64 rekening)
{
    return {{QStringLiteral("Rekeningnummer"), rekening}, {QStringLiteral("Jaar"), jaar}};
}

} // namespace

Rekening RekeningVanRij(const db::Row& r) { return RekeningUitRij(r); }
AgendaRij BetalingVanRij(const db::Row& r) { return AgendaUitRij(r); }

std::vector<Rekening> Rekeningen(db::Database& db, int jaar)
{
    db::Query q = db.query(QStringLiteral("SELECT * FROM Rekening WHERE Jaar = :jaar ORDER BY Rekeningnummer"));
    q.bind(QStringLiteral("jaar"), jaar);
    std::vector<Rekening> uit;
    for (const db::Row& r : q.all())
        uit.push_back(RekeningUitRij(r));
    return uit;
}

bool RekeningBestaat(db::Database& db, int jaar, qint64 rekening)
{
    return db.exists(QStringLiteral("Rekening"), RekeningSleutel(jaar, rekening));
}

void VoegRekeningToe(db::Database& db, int jaar, const Rekening& r)
{
    db.insertRow(QStringLiteral("Rekening"), {{QStringLiteral("Rekeningnummer"), r.Rekeningnummer},
                                              {QStringLiteral("Jaar"), jaar},
                                              {QStringLiteral("Soort"), r.Soort},
                                              {QStringLiteral("Type"), r.Type},
                                              {QStringLiteral("Omschrijving"), r.Omschrijving},
                                              {QStringLiteral("Startbedrag"), QVariant::fromValue(r.Startbedrag)},
                                              {QStringLiteral("CreditStandaard"), r.CreditStandaard},
                                              {QStringLiteral("Verdichting"), r.Verdichting},
                                              {QStringLiteral("BTWStandaard"), r.BTWStandaard}});
}

void TelBijStartbedrag(db::Database& db, int jaar, qint64 rekening, db::Currency bedrag)
{
    const db::Values k = RekeningSleutel(jaar, rekening);
    const std::optional<db::Row> r = db.findRow(QStringLiteral("Rekening"), k);
    if (!r)
        return;
    const db::Currency nu = r->getCurrency(u"Startbedrag");
    db.updateRows(QStringLiteral("Rekening"), k, {{QStringLiteral("Startbedrag"), QVariant::fromValue(nu + bedrag)}});
}

std::vector<std::pair<qint32, QString>> CreditRekeningen(db::Database& db, int jaar)
{
    std::vector<std::pair<qint32, QString>> k;
    db::Query q = db.query(QStringLiteral("SELECT Rekeningnummer, Omschrijving FROM Rekening WHERE Jaar = "
                                          ":DefJaar AND CreditStandaard ORDER BY Rekeningnummer"));
    q.bind(QStringLiteral("DefJaar"), jaar);
    while (q.next())
        k.emplace_back(q.row().getInt(u"Rekeningnummer"), q.row().getString(u"Omschrijving"));
    return k;
}

bool DagboekBestaat(db::Database& db, int jaar, int dagboek)
{
    return db.exists(QStringLiteral("Dagboek"), {{QStringLiteral("Dagboeknummer"), dagboek}, {QStringLiteral("Jaar"), jaar}});
}

void VoegDagboekToe(db::Database& db, int jaar, const Dagboek& d)
{
    db.insertRow(QStringLiteral("Dagboek"), {{QStringLiteral("Dagboeknummer"), d.Dagboeknummer},
                                             {QStringLiteral("Jaar"), jaar},
                                             {QStringLiteral("GrootboekRekening"), d.GrootboekRekening},
                                             {QStringLiteral("Soort"), d.Soort},
                                             {QStringLiteral("Omschrijving"), d.Omschrijving},
                                             {QStringLiteral("Laatstingevoerdeboekstuk"), d.Laatstingevoerdeboekstuk},
                                             {QStringLiteral("Laatstingevoerdeafschrift"), d.Laatstingevoerdeafschrift},
                                             {QStringLiteral("IBAN"), d.IBAN}});
}

void KopieerDagboeken(db::Database& db, int van, int naar)
{
    db.exec(QStringLiteral("INSERT INTO Dagboek (Dagboeknummer, Jaar, GrootboekRekening, Soort, Omschrijving, "
                           "Laatstingevoerdeboekstuk, Laatstingevoerdeafschrift, IBAN) "
                           "SELECT Dagboeknummer, :nieuw, GrootboekRekening, Soort, Omschrijving, 0, 0, IBAN "
                           "FROM Dagboek WHERE Jaar = :oud"),
            {{QStringLiteral("oud"), van}, {QStringLiteral("nieuw"), naar}});
}

std::vector<std::pair<int, QString>> DagboekNamen(db::Database& db, int jaar)
{
    std::vector<std::pair<int, QString>> uit;
    // The number as second key keeps the order fixed when two day books share a kind.
    db::Query q = db.query(QStringLiteral("SELECT Dagboeknummer, Omschrijving FROM Dagboek d "
                                          "WHERE d.Jaar = :DefJaar ORDER BY d.Soort, d.Dagboeknummer"));
    q.bind(QStringLiteral("DefJaar"), jaar).exec();
    while (q.next()) {
        const db::Row r = q.row();
        uit.emplace_back(r.getInt(u"Dagboeknummer"), r.getString(u"Omschrijving"));
    }
    return uit;
}

void VoegBoekingToe(db::Database& db, int jaar, const Boekingsregel& b)
{
    db.insertRow(QStringLiteral("Boeking"), {{QStringLiteral("Dagboeknummer"), b.Dagboeknummer},
                                             {QStringLiteral("Jaar"), jaar},
                                             {QStringLiteral("Boekstuknummer"), b.Boekstuknummer},
                                             {QStringLiteral("Regelnummer"), b.Regelnummer},
                                             {QStringLiteral("Rekeningnummer"), b.Rekeningnummer},
                                             {QStringLiteral("Invoerdatum"), b.Invoerdatum},
                                             {QStringLiteral("Relatienummer"), b.Relatienummer},
                                             {QStringLiteral("Debet"), QVariant::fromValue(b.Debet)},
                                             {QStringLiteral("Credit"), QVariant::fromValue(b.Credit)},
                                             {QStringLiteral("Omschrijving"), b.Omschrijving},
                                             {QStringLiteral("SoortBoeking"), b.SoortBoeking},
                                             {QStringLiteral("DebCredRekening"), b.DebCredRekening}});
}

Totalen BoekingTotalen(db::Database& db, int jaar, qint64 rekening)
{
    const db::Values w{{QStringLiteral("oud"), jaar}, {QStringLiteral("nr"), rekening}};
    Totalen t;
    t.Debet = db::Currency::fromUnits(
        db.scalar(QStringLiteral("SELECT COALESCE(SUM(Debet), 0) FROM Boeking WHERE Jaar = :oud AND Rekeningnummer = :nr"), w)
            .toLongLong());
    t.Credit = db::Currency::fromUnits(
        db.scalar(QStringLiteral("SELECT COALESCE(SUM(Credit), 0) FROM Boeking WHERE Jaar = :oud AND Rekeningnummer = :nr"), w)
            .toLongLong());
    return t;
}

std::vector<AgendaRij> HerhaaldeBetalingen(db::Database& db, int jaar)
{
    db::Query q = db.query(QStringLiteral("SELECT * FROM Betalingsagenda WHERE Jaar = :oud AND Frequentie >= 1 "
                                          "ORDER BY Rekeningnummer, OorsprongVolgnr, Volgnummer"));
    q.bind(QStringLiteral("oud"), jaar);
    std::vector<AgendaRij> uit;
    for (const db::Row& r : q.all())
        uit.push_back(AgendaUitRij(r));
    return uit;
}

void VoegBetalingToe(db::Database& db, const AgendaRij& a)
{
    db.insertRow(QStringLiteral("Betalingsagenda"),
                 {{QStringLiteral("Jaar"), a.Jaar},
                  {QStringLiteral("Volgnummer"), a.Volgnummer},
                  {QStringLiteral("Rekeningnummer"), a.Rekeningnummer},
                  {QStringLiteral("Invoerdatum"), a.Invoerdatum},
                  {QStringLiteral("Relatienummer"), a.Relatienummer},
                  {QStringLiteral("TegenRekening"), a.TegenRekening},
                  {QStringLiteral("TotaalBedrag"), QVariant::fromValue(a.TotaalBedrag)},
                  {QStringLiteral("Omschrijving"), a.Omschrijving},
                  {QStringLiteral("DebetCredit"), a.DebetCredit},
                  {QStringLiteral("SoortBoeking"), a.SoortBoeking},
                  {QStringLiteral("Frequentie"), a.Frequentie},
                  {QStringLiteral("Dagboeknummer"), a.Dagboeknummer},
                  {QStringLiteral("Boekstuknummer"), a.Boekstuknummer},
                  {QStringLiteral("OorsprongVolgnr"), a.OorsprongVolgnr}});
}

} // namespace club::financien
