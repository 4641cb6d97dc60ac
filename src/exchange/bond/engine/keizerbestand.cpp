// The pairing program's document, line by line.
#include "keizerbestand.h"

#include "exchange/engine/tagdocument.h"

#include <cmath>

namespace club::bondsbestand {

namespace {

QString Tekst(const QString& s)
{
    return uitwisseling::CodeerTagWaarde(s);
}

QString Veld(int inspringing, const QString& naam, const QString& waarde)
{
    return QString(inspringing, QLatin1Char(' ')) + QLatin1Char('<') + naam + QLatin1Char('>') + waarde + QStringLiteral("</")
           + naam + QLatin1Char('>');
}

// A whole number after the blank the program writes before it.
QString Getal(int inspringing, const QString& naam, int waarde)
{
    return Veld(inspringing, naam, QLatin1Char(' ') + QString::number(waarde));
}

QString JN(bool b)
{
    return b ? QStringLiteral("J") : QStringLiteral("N");
}

QString Twee(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

int HalfNaarEven(double x)
{
    return int(std::nearbyint(x));
}

} // namespace

QString KeizerFactor(int zesden)
{
    const double w = zesden / 6.0;
    if (w == 0)
        return QStringLiteral("0.000000000E+00");
    return QString::number(w, 'E', 9);
}

QStringList SchrijfKeizerbestand(const KeizerDocument& d)
{
    QStringList r;
    r << QStringLiteral("<SysteemKeizer>") << QStringLiteral("  <Versie>") << QStringLiteral("    <Major>2</Major>")
      << QStringLiteral("    <Minor>2</Minor>") << QStringLiteral("    <Fix>0</Fix>") << QStringLiteral("  </Versie>");
    r << QStringLiteral("  <CompetitieEigenschappen>");
    r << Veld(4, QStringLiteral("NaamVereniging"), Tekst(d.clubnaam));
    r << Veld(4, QStringLiteral("PlaatsVereniging"), Tekst(d.clubplaats));
    r << Getal(4, QStringLiteral("AantalSpelers"), d.aantalSpelers);
    r << Getal(4, QStringLiteral("AantalRonden"), d.aantalRonden);
    r << QStringLiteral("    <Omschrijving></Omschrijving>");
    r << Veld(4, QStringLiteral("SoortCompetitie"), d.dammen ? QStringLiteral("Dammen") : QStringLiteral("Schaken"));
    r << (d.dammen ? QStringLiteral("    <PuntenWinst> 2</PuntenWinst>") : QStringLiteral("    <PuntenWinst> 1</PuntenWinst>"));
    r << (d.dammen ? QStringLiteral("    <PuntenRemise>1</PuntenRemise>") : QStringLiteral("    <PuntenRemise>0.5</PuntenRemise>"));
    r << QStringLiteral("    <PuntenVerlies>0</PuntenVerlies>") << QStringLiteral("  </CompetitieEigenschappen>");

    r << QStringLiteral("  <InstellingenAlgemeen>");
    r << Getal(4, QStringLiteral("HoogsteWaarde"), d.hoogsteWaarde);
    r << Getal(4, QStringLiteral("WaardeVerschil"), d.waardeVerschil);
    r << Veld(4, QStringLiteral("StartpuntenMeetellen"), JN(d.startpuntenMeetellen));
    r << QStringLiteral("    <StartpuntenVerlagen>N</StartpuntenVerlagen>")
      << QStringLiteral("    <AantalRondenVerlagen>1</AantalRondenVerlagen>");
    r << Veld(4, QStringLiteral("KleurExterneMeetellen"), JN(d.kleurExternMeetellen));
    r << QStringLiteral("    <Keizerpunten>totaal</Keizerpunten>") << QStringLiteral("    <VerwerkingExtern>");
    r << Getal(6, QStringLiteral("ExterneWaardering"), d.extKeizer);
    if (d.extKeizer == 1) {
        r << Getal(6, QStringLiteral("AantalExterneTeams"), d.aantalExterneTeams);
        for (int i = 0; i < 50; ++i)
            r << Getal(6, QStringLiteral("Bordwaardering") + Twee(i + 1), d.bordwaarden[size_t(i)]);
    }
    r << QStringLiteral("    </VerwerkingExtern>") << QStringLiteral("    <Waardepunten>");
    for (int n = 1; n <= 12; ++n) {
        r << Veld(6, QStringLiteral("Waarde") + Twee(n), KeizerFactor(d.factoren[size_t(n - 1)]));
        r << Getal(6, QStringLiteral("MaxAantal") + Twee(n), 9999);
    }
    r << QStringLiteral("    </Waardepunten>") << QStringLiteral("    <SorterenSpelers>1</SorterenSpelers>")
      << QStringLiteral("    <SorterenOverzichten>1</SorterenOverzichten>") << QStringLiteral("  </InstellingenAlgemeen>");

    r << QStringLiteral("  <InstellingenIndeling>");
    if (d.aantalCycli == 0) {
        r << Getal(4, QStringLiteral("TypeIndeling"), 1) << Getal(4, QStringLiteral("KlassiekeIndelingART"), d.rondenTotVolgendeIndeling)
          << Getal(4, QStringLiteral("KlassiekeIndelingAPT"), 99) << Getal(4, QStringLiteral("IndelingPeriodeAWP"), 8)
          << Getal(4, QStringLiteral("IndelingPeriodeART"), 9) << Getal(4, QStringLiteral("IndelingMaxMaalTegen"), 2);
    } else {
        r << Getal(4, QStringLiteral("TypeIndeling"), 2) << Getal(4, QStringLiteral("KlassiekeIndelingART"), 7)
          << Getal(4, QStringLiteral("KlassiekeIndelingAPT"), 99)
          << Getal(4, QStringLiteral("IndelingPeriodeAWP"), HalfNaarEven(double(d.maxAantalRonden) / d.aantalCycli))
          << Getal(4, QStringLiteral("IndelingPeriodeART"), d.rondenTotVolgendeIndeling)
          << Getal(4, QStringLiteral("IndelingMaxMaalTegen"), d.aantalCycli);
    }
    r << Getal(4, QStringLiteral("KleurIndelingHoogsteSpeler"), d.kleurHoogsteSpeler ? 1 : 0);
    r << Veld(4, QStringLiteral("BasisVoorIndeling"), d.opRating ? QStringLiteral("Elo") : QStringLiteral("Keizer"));
    r << QStringLiteral("    <KleurOmdraaien> 1</KleurOmdraaien>");
    r << Veld(4, QStringLiteral("MaximumAlternering"), QString::number(d.maxAantalZelfdeKleur));
    r << QStringLiteral("    <MaximumKleursaldo> 99</MaximumKleursaldo>") << QStringLiteral("    <SterretjeAfdrukken> 0</SterretjeAfdrukken>")
      << QStringLiteral("  </InstellingenIndeling>");

    r << QStringLiteral("  <InstellingenELO>") << Getal(4, QStringLiteral("Winstfaktor"), d.ratingFactor)
      << Getal(4, QStringLiteral("MethodeELOberekening"), d.ratingBepaling + 1)
      << QStringLiteral("    <AantalExternewedstrijdenELO> 0</AantalExternewedstrijdenELO>") << QStringLiteral("    <Dummy> 0</Dummy>")
      << QStringLiteral("  </InstellingenELO>");

    r << QStringLiteral("  <Spelers>");
    for (const std::optional<KeizerSpeler>& s : d.spelers) {
        if (!s)
            continue;
        r << QStringLiteral("    <Speler>") << Veld(6, QStringLiteral("Naam"), Tekst(s->naam))
          << Veld(6, QStringLiteral("KNSBnummer"), Tekst(s->bondsnummer)) << Getal(6, QStringLiteral("Waarde"), s->waarde)
          << Getal(6, QStringLiteral("Nummer"), s->nummer) << Getal(6, QStringLiteral("StartELO"), s->startElo)
          << QStringLiteral("      <Standaarduitslag> 0</Standaarduitslag>") << QStringLiteral("      <Club>1</Club>")
          << Veld(6, QStringLiteral("KNSBRating"), s->rating ? QString::number(*s->rating) : QString())
          << Veld(6, QStringLiteral("Geslacht"), s->geslacht == 1 ? QStringLiteral("M") : s->geslacht == 2 ? QStringLiteral("V") : QString())
          << QStringLiteral("      <FIDEtitel></FIDEtitel>")
          << Veld(6, QStringLiteral("GeboorteDatum"),
                  s->geboortedatum.isValid() ? s->geboortedatum.toString(QStringLiteral("dd-MM-yyyy")) : QString())
          << QStringLiteral("      <ExtraPunten> 0</ExtraPunten>") << QStringLiteral("    </Speler>");
    }
    r << QStringLiteral("  </Spelers>");
    r << QStringLiteral("  <Clubs>") << QStringLiteral("    <Club>") << QStringLiteral("      <Naam></Naam>")
      << QStringLiteral("      <Afkorting></Afkorting>") << QStringLiteral("    </Club>") << QStringLiteral("  </Clubs>");
    for (const KeizerRonde& ronde : d.ronden) {
        r << QStringLiteral("  <Ronde>");
        for (const KeizerUitslag& u : ronde.uitslagen)
            r << QStringLiteral("    <Uitslag>") << Getal(6, QStringLiteral("Witspeler"), u.wit)
              << Getal(6, QStringLiteral("Zwartspeler"), u.zwart) << Getal(6, QStringLiteral("CodeUitslag"), u.code)
              << QStringLiteral("      <Rating> 0</Rating>") << Getal(6, QStringLiteral("Team"), u.team)
              << Getal(6, QStringLiteral("Bord"), u.bord) << Getal(6, QStringLiteral("KleurExtern"), u.kleurExtern ? 1 : 0)
              << QStringLiteral("      <Reglementair> 0</Reglementair>") << QStringLiteral("    </Uitslag>");
        r << (ronde.datum.isValid() ? Veld(4, QStringLiteral("Datum"), ronde.datum.toString(QStringLiteral("dd-MM-yyyy")))
                                    : QStringLiteral("   <Datum></Datum>"));
        r << QStringLiteral("  </Ronde>");
    }
    r << QStringLiteral("  <ExterneELOPartijen>") << QStringLiteral("  </ExterneELOPartijen>") << QStringLiteral("  <Indeling>");
    r << Veld(4, QStringLiteral("LaatsteRondeIndeling"), QString::number(d.aantalRonden));
    r << QStringLiteral("    <AantalIngedeeld> 0</AantalIngedeeld>") << QStringLiteral("  </Indeling>") << QStringLiteral("  <Blokkering>")
      << QStringLiteral("    <AantalGeblokkeerd> 0</AantalGeblokkeerd>") << QStringLiteral("  </Blokkering>")
      << QStringLiteral("</SysteemKeizer>");
    return r;
}

} // namespace club::bondsbestand
