// Caption, status bar and menu states of the main window.
#include "hoofdvenster.h"
#include "app/records/competitiecodes.h"

#include "platform/format.h"
#include "platform/leesbestand.h"
#include "platform/utils.h"

#include <QFileInfo>

namespace club {

namespace {

// The entry of competition `groep` in `competities`, when it is one of the `jaar.AantalGroepen` they hold.
const TGroepgegRij* Competitie(const TJaargeg& jaar, const TCompetitiegeg& competities, int groep)
{
    // Competitions count from 1: with AantalGroepen 3, both 0 and 4 give nullptr. The inRange test
    // is needed besides, because a season record could hold a count above MaxGroepen and the index
    // below must stay within the array.
    if (groep < 1 || groep > jaar.AantalGroepen || !NumberedArray<TGroepgegRij, TCompetitiegeg::MaxGroepen>::inRange(groep))
        return nullptr;
    return &competities.Gegevens[groep];
}

// The competition entry of HuidigeGroep, when it is one of the season's.
const TGroepgegRij* HuidigeCompetitie(const Programma& p)
{
    return Competitie(p.Jaargegevens, p.Competitiegegevens, p.sel.HuidigeGroep);
}

} // namespace

QString ProgrammaVersieTekst()
{
    // Own settings with a fixed point, so the version reads the same whatever decimal separator
    // the user has set. Dividing by 1000.0 and not 1000 keeps the decimals: 5560 gives 5.56.
    FormatSettings punt;
    punt.DecimalSeparator = QLatin1Char('.');
    return FloatToStrF(ProgrammaTekstVersie / 1000.0, FloatFormat::Fixed, 15, 2, punt);
}

QString TitelTekst(const Programma& p)
{
    const QString naam = p.Clubgegevens.Clubnaam.isEmpty() ? EditieNaam(p.SoortApplicatie) : p.Clubgegevens.Clubnaam;
    QString seizoen = QString::number(p.sel.HuidigJaar);
    // A BeginMaand of 1, or a lower value such as an unset 0, leaves the single year; 9 makes 2024
    // into 2024/2025.
    if (p.sel.BeginMaand > 1)
        seizoen += QLatin1Char('/') + QString::number(p.sel.HuidigJaar + 1);
    return naam + QStringLiteral("    ") + EersteHoofdletter(p.Bericht(tekst::Woorden::Seizoen)) + QLatin1Char(' ') + seizoen
        + QStringLiteral("  ") + p.Bericht(tekst::Woorden::Versie) + QLatin1Char(' ') + ProgrammaVersieTekst();
}

TimerMenus BepaalTimerMenus(const Programma& p)
{
    TimerMenus m;
    m.Afgebrokenpartijen2 = p.Jaargegevens.ExternAfbrekenToegestaan;
    m.CopyRating1 = p.Jaargegevens.AantalGroepen >= 2;
    m.KNSBBestanden = p.SoortApplicatie == TProgramma::Schaken && p.sel.HuidigeTaal != TaalEngels;
    if (const TGroepgegRij* c = HuidigeCompetitie(p)) {
        m.Subgroepentoekennen1 = c->AantalSubgroepen >= 1;
        const int ps = c->PuntenSysteem;
        // For a known system all three optionals get a value: Alkmaar sets all of them true,
        // Beunder all false, Zwitsers only the first false. Without a current competition, or with
        // an unknown system, they stay empty.
        if (IsBekendPuntenSysteem(ps)) {
            m.Startwaardetoekennen1 = ps == PuntenSysteem::Keizer || ps == PuntenSysteem::Alkmaar;
            m.Kenbarrierepuntentoe1 = ps == PuntenSysteem::Zwitsers || ps == PuntenSysteem::Alkmaar;
            m.Afgebrokenpartijen1 = ps != PuntenSysteem::Beunder;
        }
    }
    return m;
}

MenuToestand BepaalMenuToestand(const Programma& p)
{
    return BepaalMenuToestand(p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens);
}

MenuToestand BepaalMenuToestand(const TAlgemeen& a, const TJaargeg& jaar, const TCompetitiegeg& competities)
{
    // Keeps the loop inside the array when the stored count is negative or above MaxGroepen. The
    // tests for more than one competition further down use the count as stored.
    const int n = qBound(0, jaar.AantalGroepen, TCompetitiegeg::MaxGroepen);
    bool keizer = false;
    bool nietVerantwoordelijk = false;
    for (int g = 1; g <= n; ++g) {
        const TGroepgegRij& c = competities.Gegevens[g];
        keizer = keizer || c.PuntenSysteem == PuntenSysteem::Keizer;
        nietVerantwoordelijk = nietVerantwoordelijk || !c.VerantwoordelijkVoorGroep;
    }
    MenuToestand t;
    t.SysteemKeizer = keizer;
    t.Promoveerspelers = jaar.AantalGroepen > 1;
    t.ImportLeden = !a.Ledenregistratie;
    // With the internal competition registered here, import is offered only if there are at least
    // two competitions and one of them is somebody else's responsibility; a single competition
    // never opens it that way.
    t.ImportIntern = !a.Internecompetitie || (jaar.AantalGroepen > 1 && nietVerantwoordelijk);
    t.ImportExtern = !a.Externecompetitie;
    t.ImportFinancieel = !a.Financieleregistratie;
    t.Veranderenvangroep = jaar.AantalGroepen > 1;
    return t;
}

QString HuidigeCompetitieNaam(const Programma& p)
{
    // The season settings' competitions while they hold them in their session: the competition they show,
    // one just added too, is named before it is stored.
    const Programma::Bewerking& b = p.CompetitiesInBewerking;
    // Both pointers must be set, as the count comes from one record and the entry from the other.
    // If the group is not among those being edited, the stored season is tried next.
    const TGroepgegRij* c = b.jaar && b.competities ? Competitie(*b.jaar, *b.competities, p.sel.HuidigeGroep) : nullptr;
    if (!c)
        c = HuidigeCompetitie(p);
    return c ? c->CompetitieNaam : QString();
}

StatusPanelen BepaalStatusPanelen(const Programma& p, const QDateTime& nu)
{
    return {HuidigeCompetitieNaam(p),
            FormatDate(nu.date(), p.Formaatinstellingen) + QStringLiteral("   ") + FormatTime(nu.time(), p.Formaatinstellingen)};
}

std::array<int, 6> PanelBreedtes(int breedte, int ppi)
{
    // Sizes are given for 96 pixels per inch: 300 becomes 450 at 144.
    auto schaal = [ppi](int pixels) { return int(RoundHalfEven(pixels * double(ppi) / 96.0)); };
    std::array<int, 6> b{};
    b[0] = std::max(schaal(300), int(RoundHalfEven(breedte / 3.0)));
    b[2] = b[3] = b[4] = schaal(45);
    b[5] = schaal(165);
    // The 300 is the sum of the four fixed panels, 3 * 45 + 165. At 96 ppi a width of 1200 gives
    // 400, 500, 45, 45, 45 and 165; at 500 the first panel keeps 300 and this one drops to 0.
    b[1] = std::max(0, breedte - b[0] - schaal(300));
    return b;
}

QString EigenVoorplaat(TProgramma editie)
{
    return editie == TProgramma::Dammen ? QStringLiteral("dorvalen.jpg") : QStringLiteral("tesmar.jpg");
}

QString VoorplaatBestand(const Programma& p, const QString& naam)
{
    QString P = naam.trimmed();
    if (P.isEmpty())
        return QString();
    // Folder and name are joined without a separator, so ProgrammaMap has to end in one.
    if (!P.contains(QLatin1Char('/')))
        P = p.mappen.ProgrammaMap + P;
    const QString breed = p.SoortApplicatie == TProgramma::Dammen ? QStringLiteral("DorvalenW.jpg") : QStringLiteral("TesmarW.jpg");
    const QSize scherm = p.Schermgrootte;
    // At 1920 by 1080 the limit is 1026, so the wide picture is taken; at 1080 by 1920 it is 1824
    // and the name stays. An empty screen size also leaves it.
    if (!scherm.isEmpty() && scherm.width() > RoundHalfEven(scherm.height() * 0.95)
        && QFileInfo(P).fileName().toLower() == EigenVoorplaat(p.SoortApplicatie))
        P = QFileInfo(P).path() + QLatin1Char('/') + breed;
    // A named pipe or a device would keep the start waiting when the picture is opened: only a regular
    // file that opens for reading is shown.
    if (!IsLeesbaarGewoonBestand(P))
        return QString();
    return P;
}

} // namespace club
