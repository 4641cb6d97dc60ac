// The website's pages made from the lists' row models, and the ways they leave the program.
#include "website.h"

#include "app/listkit/filenames.h"
#include "app/listkit/htmlpage.h"
#include "app/listkit/listwriters.h"
#include "app/lists/bestandversturen.h"
#include "app/lists/lijstitems.h"
#include "app/lists/lijstmaten.h"
#include "app/state/schrijfbestand.h"
#include "app/records/editie.h"
#include "app/texts/teksten.h"
#include "competition/results/rondeweergave.h"
#include "competition/roundlists/rondelijsten.h"
#include "competition/standings/herberekening.h"
#include "competition/standingslists/ranglijsten.h"
#include "competition/standingslists/tabeldb.h"
#include "competition/standingslists/tabeluitvoer.h"
#include "platform/net/ftpclient.h"
#include "platform/net/mail.h"
#include "rondepaginas.h"
#include "competition/pairing/tabellen/indeling.h"
#include "seasons/tabellen/cyclusgeg.h"
#include "tekst/results.h"
#include "tekst/roundlists.h"
#include "tekst/standingslists.h"
#include "tekst/website.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

namespace club::website {

const Pagina* Site::Zoek(const QString& naam) const
{
    const auto it = std::find_if(paginas.begin(), paginas.end(), [&](const Pagina& p) { return p.naam == naam; });
    return it == paginas.end() ? nullptr : &*it;
}

QByteArray Site::Kenmerk(const Pagina& p) const
{
    // The hash is taken over the stretches between the lines below the page rather than over a copy
    // without them.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QByteArrayView bytes(p.inhoud);
    qsizetype van = 0;
    if (!voetregel.isEmpty())
        for (qsizetype i = bytes.indexOf(voetregel); i >= 0; i = bytes.indexOf(voetregel, van)) {
            hash.addData(bytes.sliced(van, i - van));
            van = i + voetregel.size();
        }
    hash.addData(bytes.sliced(van));
    return hash.result().toHex();
}

namespace {

using namespace standingslists;

// The cross and score tables' own dialogs, whose words their pages share: the place of each and the
// words of its page.
namespace kruis = tekst::Kruistabel;
namespace score = tekst::Scoretabel;
struct TabelWoorden {
    tekst::Plaats plaats;
    tekst::Bericht nr, voornaam, naam, punten; // the column headings
    tekst::Bericht cyclus, naRonde;            // in the title
};
constexpr TabelWoorden Kruiswoorden{kruis::plaats,   kruis::KolomNr, kruis::KolomVoornaam, kruis::KolomNaam,
                                    kruis::KolomPunten, kruis::Cyclus, kruis::NaRonde};
constexpr TabelWoorden Scorewoorden{score::plaats,   score::KolomNr, score::KolomVoornaam, score::KolomNaam,
                                    score::KolomPunten, score::Cyclus, score::NaRonde};
const tekst::Plaats& Overzicht = tekst::Rondeoverzicht::plaats;

// The standings list with the names linked to the members' pages.
class GelinkteRanglijst : public listkit::RowSource {
public:
    GelinkteRanglijst(std::shared_ptr<const listkit::RowSource> rijen, std::vector<bool> naamKolom,
                      std::vector<int> leden, std::function<QString(int)> link)
        : rijen_(std::move(rijen)), naamKolom_(std::move(naamKolom)), leden_(std::move(leden)), link_(std::move(link))
    {
    }
    int rowCount() const override { return rijen_->rowCount(); }
    QString cell(int row, int column, listkit::Output output) const override { return rijen_->cell(row, column, output); }
    QString subgroup(int row) const override { return rijen_->subgroup(row); }
    bool inOutput(int row, listkit::Output output) const override { return rijen_->inOutput(row, output); }
    bool htmlHeading(int row) const override { return rijen_->htmlHeading(row); }
    int htmlSpan(int row, int column) const override { return rijen_->htmlSpan(row, column); }
    QString htmlLink(int row, int column) const override
    {
        if (size_t(column) >= naamKolom_.size() || !naamKolom_[size_t(column)] || size_t(row) >= leden_.size())
            return {};
        return link_(leden_[size_t(row)]);
    }

private:
    std::shared_ptr<const listkit::RowSource> rijen_;
    std::vector<bool> naamKolom_;
    std::vector<int> leden_;
    std::function<QString(int)> link_;
};

class Bouwer {
public:
    Bouwer(const LijstOmgeving& o, const QDateTime& moment, const Voortgang& voortgang)
        : o_(o), moment_(moment), voortgang_(voortgang), sel_(o.kern.sel), c_(o.competities.Gegevens[sel_.HuidigeGroep]), s_(o.algemeen)
    {
        team_ = PerTeam(c_, o.rangschikking);
        site_.prefix = listkit::competitionPart(sel_.HuidigeGroep, c_.AantalCycli, c_.CompetitiePerCyclus, sel_.HuidigeCyclus);
        namespace w = tekst::Website;
        w_.ranglijst = VeiligWoord(o.kern.Bericht(w::WoordRanglijst), QStringLiteral("Ranglijst"));
        w_.uitslagen = VeiligWoord(o.kern.Bericht(w::WoordUitslagen), QStringLiteral("Uitslagen"));
        w_.indeling = VeiligWoord(o.kern.Bericht(w::WoordIndeling), QStringLiteral("Indeling")); // not a table
        w_.kruistabel = VeiligWoord(o.kern.Bericht(w::WoordKruistabel), QStringLiteral("Kruistabel"));
        w_.scoretabel = VeiligWoord(o.kern.Bericht(w::WoordScoretabel), QStringLiteral("Scoretabel"));
        rondes_ = std::max(0, sel_.EindRonde - std::max(1, sel_.StartRonde) + 1);
        voetregel_ = Voetregel(o.kern.Bericht(w::WoordGemaaktMet), o.kern.Dammen(), ProgrammaTekstVersie,
                               o.kern.Bericht(w::WoordOp), moment);
        site_.voetregel = listkit::htmlBytes(listkit::htmlEscape(voetregel_), s_);
        const AantalCijfers cijfers = BepaalAantalCijfers(o_, 0);
        opmaak_.CijfersPunten = cijfers.CijfersPunten;
        opmaak_.BreedtePunten = cijfers.BreedtePunten;
        opmaak_.MetBordpunten = s_.KruistabelMetBordpunten;
        opmaak_.fmt = o.kern.formaat;
        breedtes_ = BepaalNaamlengte(o_, sel_.HuidigeGroep, AlleSpelers, 1024);
        koppen_ = o.kern.teksten.Lees(sel_.HuidigeTaal, Overzicht.Hmnu(), Overzicht.Mnu(), Overzicht.Smnu(), Overzicht.Prog(), soorttekst::MyListView, 1).Tekst.split(QLatin1Char(';'));
    }

    Site Maak()
    {
        Spelers();
        Rondes();
        if (s_.Indelingopwebsite)
            Indeling();
        if (s_.Kruistabelopwebsite || s_.Scoretabelopwebsite)
            Tabellen();
        Ranglijst();
        Menu();
        // The pages counted ahead are a reckoning (the optional ones among them): the bar ends full.
        if (voortgang_)
            voortgang_(int(site_.paginas.size()), int(site_.paginas.size()));
        return std::move(site_);
    }

private:
    // The name of the list of the dialog at `plaats`.
    QString LijstNaam(const tekst::Plaats& plaats) const
    {
        return o_.kern.teksten.LeesLijstTekst(sel_.HuidigeTaal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), 1);
    }
    // A word of the shared pool; every page asks for the same few, each is read once (by its number:
    // the pool is one place).
    QString woord(tekst::Bericht w) const
    {
        const auto it = woorden_.find(w.VolgNr());
        return it != woorden_.end() ? it->second : woorden_.emplace(w.VolgNr(), o_.kern.Bericht(w)).first->second;
    }
    QString naam(PaginaSoort soort, int nummer = 0) const { return Bestandsnaam(site_.prefix, soort, nummer, w_); }
    void voegToe(PaginaSoort soort, int nummer, QByteArray inhoud)
    {
        site_.paginas.push_back({soort, nummer, naam(soort, nummer), std::move(inhoud)});
        if (voortgang_)
            voortgang_(int(site_.paginas.size()), std::max(totaal_, int(site_.paginas.size())));
    }
    std::function<QString(int)> link() const
    {
        return [this](int lid) {
            const auto it = spelerPaginas_.find(lid);
            return it == spelerPaginas_.end() ? QString() : it->second;
        };
    }
    int Start() const { return std::max(1, sel_.StartRonde); }

    // The competition's or the cycle's own name, else the competition word and number.
    QString Naam() const
    {
        if (c_.AantalCycli > 1 && c_.CompetitiePerCyclus) {
            const QString cyclus = LeesCyclusnaam(o_.kern.db, sel_.HuidigJaar, sel_.HuidigeGroep, sel_.HuidigeCyclus);
            if (!cyclus.trimmed().isEmpty())
                return cyclus.trimmed();
        }
        if (!c_.CompetitieNaam.trimmed().isEmpty())
            return c_.CompetitieNaam.trimmed();
        return o_.kern.Bericht(tekst::Woorden::Competitie) + QLatin1Char(' ') + QString::number(sel_.HuidigeGroep);
    }

    // ---- Player pages: every member who plays or has a result, with his rounds, the rounds to come
    // and his totals.
    void Spelers()
    {
        const std::vector<roundlists::OverzichtLid> leden = roundlists::LeesOverzichtLeden(o_, sel_.HuidigeGroep, team_);
        for (const roundlists::OverzichtLid& l : leden)
            spelerPaginas_.emplace(l.Lidnummer, naam(PaginaSoort::Speler, l.Lidnummer));
        // The pages to come: the members', the rounds', and at most the pairing, the two tables,
        // the standings with its copy, the menu and the index.
        totaal_ = int(leden.size()) + rondes_ + 7;
        roundlists::RondeLijnInvoer in = roundlists::LaadRondeLijnen(o_, sel_.HuidigeGroep);
        in.BreedteVoornaam = breedtes_.BreedteVoornaam;
        in.team = team_;
        bool extern_ = false;
        if (o_.jaar.RatingExtern)
            for (const standings::Uitslag& u : in.rijen)
                extern_ = extern_ || u.WedstrijdType == int(WedstrijdType::Extern);
        in.RatingTgstTonen = extern_;
        lijnen_ = std::make_unique<roundlists::RondeLijnen>(std::move(in));

        // The absences announced for the rounds to come, per member.
        std::map<int, std::map<int, int>> afwezig;
        for (const AfwRondeRij& a : AfwRondenVanaf(o_.kern.db, sel_.HuidigJaar, sel_.HuidigeGroep, c_.LaatstIngevoerdeRonde + 1))
            afwezig[a.Lidnummer][a.Ronde] = a.Reden;
        SpelerPaginaInvoer p;
        p.documentTitel = LijstNaam(Overzicht);
        p.koppen = koppen_;
        p.StartRonde = Start();
        p.EindRonde = sel_.EindRonde;
        p.HuidigeRonde = sel_.HuidigeRonde;
        // An earlier, finished cycle shows no rounds to come.
        p.toekomst = sel_.EindRonde >= c_.LaatstIngevoerdeRonde;
        p.woord = [this](tekst::Bericht w) { return woord(w); };
        p.link = link();
        p.voetregel = voetregel_;
        for (const roundlists::OverzichtLid& l : leden) {
            const auto a = afwezig.find(l.Lidnummer);
            p.afwezig = a == afwezig.end() ? std::map<int, int>{} : a->second;
            voegToe(PaginaSoort::Speler, l.Lidnummer, SpelerPagina(*lijnen_, l.Lidnummer, p, s_));
        }
    }

    // ---- Round results: a page per round of the range that has rows.
    void Rondes()
    {
        weergave_ = std::make_unique<RondeWeergave>(o_, sel_.HuidigeGroep, BepaalUitslagTekst(o_), breedtes_);
        // The participants' names and numbers are those the player pages read.
        if (lijnen_->Invoer().team == IsTeamCompetitie(c_))
            for (const auto& [lid, d] : lijnen_->Invoer().deelnemers)
                weergave_->Ken(lid, d.Voornaam, d.Naam, d.VolgNr, d.HeeftNaam);
        rondeMetPagina_.assign(size_t(rondes_), false);
        // Every round's lines, and the earlier meetings of their games, from the competition's rows
        // read for the player pages.
        const roundlists::PartijenPerLid partijen = roundlists::PartijenVan(lijnen_->Invoer().rijen);
        const std::map<int, std::vector<UitslagRegel>> perRonde =
            roundlists::RondenUitslagen(o_, sel_.HuidigeGroep, Start(), Start() + rondes_ - 1, lijnen_->Invoer(), partijen);
        for (int i = 1; i <= rondes_; ++i) {
            LijstOmgeving ro = o_;
            ro.kern.sel.HuidigeRonde = Start() + i - 1;
            const auto gelezen = perRonde.find(ro.kern.sel.HuidigeRonde);
            if (gelezen == perRonde.end() || gelezen->second.empty())
                continue; // no page, and the menu shows the round without a link
            const std::vector<UitslagRegel>& regels = gelezen->second;
            listkit::ListDescription d = UitslagenLijst(ro, *weergave_, regels, woord(tekst::Woorden::Ronde) + QLatin1Char(' ') + QString::number(i), link());
            d.htmlFooter = voetregel_;
            voegToe(PaginaSoort::Uitslagen, i, listkit::htmlList(d, s_));
            rondeMetPagina_[size_t(i - 1)] = true;
        }
    }

    // ---- The pairing of the rounds to come: the next round, or every round of a round-robin schedule.
    void Indeling()
    {
        std::vector<IndelingsRonde> rondes;
        for (const int r : IndelingsRondes(c_, sel_.HuidigeRonde, sel_.HuidigeCyclus)) {
            IndelingsRonde ir;
            ir.ronde = r;
            const auto d = lijnen_->Invoer().datums.find(r);
            if (d != lijnen_->Invoer().datums.end())
                ir.datum = d->second;
            ir.rijen = LeesIndelingRijen(o_.kern.db, sel_.HuidigJaar, sel_.HuidigeGroep, r);
            rondes.push_back(std::move(ir));
        }
        IndelingPaginaInvoer in;
        in.titel = o_.kern.Bericht(s_.VoorlopigeIndelingopwebsite ? tekst::Website::WoordVoorlopigeIndeling
                                                                  : tekst::Website::WoordIndeling);
        in.StartRonde = Start();
        in.vandaag = moment_.date();
        in.schema = IsMeerkamp(c_);
        in.woord = [this](tekst::Bericht w) { return woord(w); };
        in.puntenKop = koppen_.value(5);
        in.link = link();
        in.voetregel = voetregel_;
        QByteArray pagina = IndelingPagina(*lijnen_, rondes, in, s_);
        if (pagina.isEmpty())
            return; // no round to come has a pairing: no page, and the menu has no link to one
        voegToe(PaginaSoort::Indeling, 0, std::move(pagina));
        indeling_ = in.titel;
    }

    // ---- Cross table and score table over the rows read once.
    TabelKop Kop(const TabelWoorden& tabel, const QString& titel) const
    {
        TabelKop k;
        k.titel = titel;
        k.lijstNaam = LijstNaam(tabel.plaats);
        k.team = team_;
        k.perc = c_.SorterenOp == EersteSortering::Percentage;
        const auto woord = [&](tekst::Bericht w, QString& doel) {
            if (const QString t = o_.kern.Bericht(w); !t.isEmpty())
                doel = t;
        };
        woord(tabel.nr, k.nrKop);
        woord(tabel.voornaam, k.voornaamKop);
        woord(tabel.naam, k.naamKop);
        woord(tabel.punten, k.puntenKop);
        k.link = link();
        k.voetregel = voetregel_;
        return k;
    }

    QString TabelTitel(const TabelWoorden& tabel) const
    {
        QString titel = LijstNaam(tabel.plaats) + QLatin1Char(' ') + Naam();
        if (c_.AantalCycli > 1 && c_.CompetitiePerCyclus && Naam() == c_.CompetitieNaam.trimmed())
            titel += QLatin1Char(' ') + o_.kern.Bericht(tabel.cyclus) + QLatin1Char(' ') + QString::number(sel_.HuidigeCyclus);
        if (rondes_ > 0)
            titel += QLatin1Char(' ') + o_.kern.Bericht(tabel.naRonde) + QLatin1Char(' ') + QString::number(rondes_);
        return titel + QLatin1Char(' ') + o_.kern.Seizoen();
    }

    void Tabellen()
    {
        const bool perSubgroep = c_.AantalSubgroepen > 1 && StandPerSubgroep(c_);
        TabelVraag v;
        v.Jaar = sel_.HuidigJaar;
        v.Groep = sel_.HuidigeGroep;
        v.StartRonde = Start();
        v.EindRonde = sel_.EindRonde;
        v.team = team_;
        v.opmaak = opmaak_;
        // Both tables from one read: in the score table's order, the cross table's rank order made
        // from it in memory.
        if (s_.Scoretabelopwebsite) {
            v.perSubgroep = perSubgroep;
            v.waarde = WaardeKolomVan(c_);
        }
        // The result rows are those the player pages read; an earlier cycle's standings those of every page.
        v.stand = o_.rondeStand.get();
        TabelGegevens gelezen = LaadTabel(o_.kern.db, v, &lijnen_->Invoer().rijen);
        if (s_.Kruistabelopwebsite) {
            std::optional<TabelGegevens> opRang;
            if (v.perSubgroep) {
                opRang = gelezen;
                OpRangnummer(*opRang);
            }
            const TabelGegevens& g = opRang ? *opRang : gelezen;
            if (!g.teVeel && !g.spelers.empty()) {
                KruistabelInvoer in;
                in.spelers = g.spelers;
                in.uitslagen = g.uitslagen;
                in.gestopt = g.gestopt;
                in.StartRonde = v.StartRonde;
                in.EindRonde = v.EindRonde;
                in.InclVoorlopig = c_.RangNummerInclVoorlopig;
                in.Dammen = o_.kern.Dammen();
                in.opmaak = opmaak_;
                voegToe(PaginaSoort::Kruistabel, 0,
                        KruistabelHtml(BouwKruistabel(in), g.spelers, Kop(Kruiswoorden, TabelTitel(Kruiswoorden)), opmaak_, s_,
                                       c_.LaatstIngevoerdeRonde));
                lijsten_.push_back({LijstNaam(kruis::plaats), naam(PaginaSoort::Kruistabel)});
            }
        }
        if (s_.Scoretabelopwebsite) {
            TabelGegevens& g = gelezen;
            if (!g.teVeel && !g.spelers.empty()) {
                ScoretabelInvoer in;
                in.spelers = g.spelers;
                in.uitslagen = std::move(g.uitslagen);
                in.redenen = g.redenen;
                in.StartRonde = v.StartRonde;
                in.EindRonde = v.EindRonde;
                in.InclVoorlopig = c_.RangNummerInclVoorlopig;
                in.opmaak = opmaak_;
                ScoretabelKop k;
                k.kop = Kop(Scorewoorden, TabelTitel(Scorewoorden));
                if (k.kop.perc)
                    k.kop.puntenKop = o_.kern.Bericht(score::Percentage);
                if (v.waarde != WaardeKolom::Geen)
                    k.waardeKop = o_.kern.Bericht(v.waarde == WaardeKolom::StartWaarde ? score::Startwaarde : score::Barriere);
                k.rondeKop = woord(tekst::Woorden::Ronde);
                k.StartRonde = v.StartRonde;
                k.rondeInCyclus = c_.AantalCycli > 1 && c_.CompetitiePerCyclus;
                k.perSubgroep = perSubgroep;
                k.subgroepWoord = o_.kern.Bericht(score::Subgroep);
                k.PuntenSysteem = c_.PuntenSysteem;
                k.FactorNietGespRonden = c_.FactorNietGespRonden;
                for (size_t i = 0; i < k.legenda.size(); ++i)
                    // The legend's heading and lines: the series Legendaregels.
                    k.legenda[i] = o_.kern.Bericht(score::Legendaregels[int(i)]);
                k.eigenRedenen = std::any_of(g.redenen.begin(), g.redenen.end(), [](int nr) { return IsEigenRedenNr(nr); });
                voegToe(PaginaSoort::Scoretabel, 0, ScoretabelHtml(BouwScoretabel(in), g.spelers, k, opmaak_, s_, g.startWaarden));
                lijsten_.push_back({LijstNaam(score::plaats), naam(PaginaSoort::Scoretabel)});
            }
        }
    }

    // ---- The standings, with its copy under the name of the last round shown.
    void Ranglijst()
    {
        standingslists::Ranglijst l(o_, RanglijstSoortVan(1));
        l.MaakKolommen(9, 96);
        ranglijst_ = l.Aantal();
        listkit::ListDescription d = l.Beschrijving(listkit::Output::Html);
        std::vector<bool> naamKolom;
        for (const LijstItemRec& item : l.Kolommen().Kolommen) {
            if (l.VoornaamWeg() && item.VolgNr == lijstitem::Voornaam)
                continue;
            naamKolom.push_back(lijstitem::IsNaamItem(item.VolgNr));
        }
        std::vector<int> leden;
        for (int i = 0; i < l.Aantal(); ++i)
            leden.push_back(l.Lidnummer(i));
        d.rows = std::make_shared<GelinkteRanglijst>(d.rows, std::move(naamKolom), std::move(leden), link());
        d.htmlLinks = true;
        d.htmlFooter = voetregel_;
        const QByteArray pagina = listkit::htmlList(d, s_);
        voegToe(PaginaSoort::Ranglijst, 0, pagina);
        if (rondes_ > 0)
            voegToe(PaginaSoort::RanglijstRonde, rondes_, pagina);
        lijsten_.insert(lijsten_.begin(), {o_.kern.Bericht(tekst::Website::WoordRanglijst), naam(PaginaSoort::Ranglijst)});
        if (!indeling_.isEmpty())
            lijsten_.push_back({indeling_, naam(PaginaSoort::Indeling)});
    }

    // ---- Menu and index.
    void Menu()
    {
        MenuInhoud m;
        m.prefix = site_.prefix;
        m.woorden = w_;
        m.titel = Naam() + QLatin1Char(' ') + o_.kern.Seizoen();
        m.rondes = rondes_;
        m.rondeMetPagina = rondeMetPagina_;
        m.standPerRonde = s_.RanglijstPerRondeOpWebsite;
        // Earlier rounds' standings were sent with earlier sites; this site holds the last round's.
        m.standMetPagina.assign(size_t(rondes_), true);
        m.perRegel = s_.AantalUitslagenRondenPerRegel;
        m.rondeLabel = o_.kern.Bericht(tekst::Website::WoordRondeLabel);
        m.standLabel = o_.kern.Bericht(tekst::Website::WoordStandLabel);
        m.lijsten = lijsten_;
        m.voetregel = voetregel_;
        voegToe(PaginaSoort::Menu, 0, MenuPagina(m, s_));

        IndexInhoud i;
        i.prefix = site_.prefix;
        i.titel = m.titel;
        i.eerstePagina = naam(PaginaSoort::Ranglijst);
        i.menuRegels = MenuRegels(rondes_, m.perRegel);
        i.standPerRonde = m.standPerRonde;
        i.ranglijst = ranglijst_;
        i.rondes = rondes_;
        voegToe(PaginaSoort::Index, 0, IndexPagina(i, s_));
    }

    const LijstOmgeving& o_;
    QDateTime moment_;
    Voortgang voortgang_;
    int totaal_ = 0;
    const Selectie& sel_;
    const TGroepgegRij& c_;
    const TAlgemeen& s_;
    bool team_ = false;
    Site site_;
    PaginaWoorden w_;
    int rondes_ = 0;
    int ranglijst_ = 0;
    QString voetregel_;
    CelOpmaak opmaak_;
    NaamBreedtes breedtes_;
    // The members with a page, and its name: every name on every page links to one.
    std::unordered_map<int, QString> spelerPaginas_;
    std::unique_ptr<RondeWeergave> weergave_;
    std::unique_ptr<roundlists::RondeLijnen> lijnen_;
    QStringList koppen_; // the round overview's headings: Ronde, Datum, Tegenstander, Kleur, Score, Punten, ...
    std::vector<bool> rondeMetPagina_;
    std::vector<std::pair<QString, QString>> lijsten_; // after the standings: cross table, score table
    QString indeling_; // the pairing's link text; empty without a pairing page
    mutable std::map<int, QString> woorden_;
};

} // namespace

Site MaakSite(const LijstOmgeving& o, const QDateTime& moment, const Voortgang& voortgang)
{
    // One transaction over the whole site: every page reads the same state, and the many reads do not
    // each take and release the database's lock.
    db::Transaction t(o.kern.db);
    // Every page asks for the same words and headings: each is read once for the whole site.
    const TekstTabel teksten = o.kern.teksten.Onthoudend();
    const Omgeving& k = o.kern;
    LijstOmgeving eigen{Omgeving{k.db, k.ui, teksten, k.sel, k.editie, k.formaat, k.vandaag},
                        o.algemeen, o.jaar, o.competities, o.club, o.programmaMap, o.rangschikking};
    // An earlier cycle's standings, worked out in memory once for every page.
    eigen.rondeStand = StandNaRonde(k, o.jaar, o.competities, k.sel.HuidigeGroep, o.rangschikking, o.rondeStand);
    Site site = Bouwer(eigen, moment, voortgang).Maak();
    t.commit();
    return site;
}

QString KenmerkenBestand(const QString& prefix)
{
    return prefix + QStringLiteral("Kenmerken.txt");
}

namespace {

// The list of pages and marks as the server holds it: a line per page, name and mark.
std::map<QString, QByteArray> LeesKenmerken(const QByteArray& tekst)
{
    std::map<QString, QByteArray> uit;
    for (const QByteArray& regel : tekst.split('\n')) {
        const QList<QByteArray> delen = regel.trimmed().split('\t');
        if (delen.size() == 2 && !delen[0].isEmpty())
            uit[QString::fromUtf8(delen[0])] = delen[1];
    }
    return uit;
}

QByteArray SchrijfKenmerken(const std::map<QString, QByteArray>& kenmerken)
{
    QByteArray uit;
    for (const auto& [naam, kenmerk] : kenmerken)
        uit += naam.toUtf8() + '\t' + kenmerk + '\n';
    return uit;
}

} // namespace

bool SchrijfSite(const Site& site, const QString& map, SchrijfFout* fout, const Voortgang& stappen)
{
    const QDir folder(map);
    if (!QDir().mkpath(map)) {
        if (fout)
            *fout = {folder.filePath(site.paginas.empty() ? QStringLiteral("index.htm") : site.paginas.front().naam), QString()};
        return false;
    }
    for (const Pagina& p : site.paginas) {
        // The folder holds the old page or the new one, never half of one. A page is not forced to disk on
        // its own: the site is made again from the database at any time. It is made to be published, so
        // it may be read as the user's new files are (a web server serves the folder).
        if (!SchrijfGeheel(folder.filePath(p.naam), p.inhoud, fout, NaarSchijf::Later, Lezers::Iedereen))
            return false;
        if (stappen)
            stappen(int(&p - site.paginas.data()) + 1, int(site.paginas.size()));
    }
    return true;
}

// ---- Sending -----------------------------------------------------------------------------------

QString WebsiteVersturen::bericht(tekst::Bericht b) const
{
    return o_.kern.Bericht(b);
}

bool WebsiteVersturen::PriveKopie(const Site& site, const QTemporaryDir& map) const
{
    SchrijfFout fout;
    if (map.isValid() && SchrijfSite(site, map.path(), &fout))
        return true;
    o_.kern.ui.message(MessageKind::Error,
                       o_.kern.Bericht(tekst::Website::SchrijvenMislukt).arg(map.isValid() ? SchrijfFoutTekst(o_.kern, fout) : map.errorString()));
    return false;
}

bool WebsiteVersturen::Kopieer(const Site& site, const QString& map)
{
    BusyCursor bezig(o_.kern.ui);
    o_.kern.ui.status(o_.kern.Bericht(tekst::Website::StatusKopieren));
    SchrijfFout fout;
    const bool gelukt = SchrijfSite(site, map, &fout, Stappen);
    o_.kern.ui.status(QString());
    if (!gelukt) {
        o_.kern.ui.message(MessageKind::Error, SchrijfFoutTekst(o_.kern, fout));
        return false;
    }
    const QString gekopieerd = o_.kern.Bericht(tekst::Website::Gekopieerd).arg(QDir::toNativeSeparators(map));
    o_.kern.ui.message(MessageKind::Information, gekopieerd);
    return true;
}

bool WebsiteVersturen::Upload(const Site& site, FtpVelden& velden, int* verstuurd)
{
    UserInterface& ui = o_.kern.ui;
    if (velden.Gebruiker.trimmed().isEmpty()) {
        ui.message(MessageKind::Error, bericht(tekst::OpslaanVersturen::GeenGebruiker));
        return false;
    }
    if (velden.Wachtwoord.isEmpty()) {
        ui.message(MessageKind::Error, bericht(tekst::OpslaanVersturen::GeenWachtwoord));
        return false;
    }
    if (velden.Host.trimmed().isEmpty()) {
        ui.message(MessageKind::Error, bericht(tekst::OpslaanVersturen::GeenHost));
        return false;
    }
    BusyCursor bezig(ui);
    QTemporaryDir map;
    if (!PriveKopie(site, map))
        return false;
    net::FtpSettings instellingen;
    instellingen.host = velden.Host.trimmed();
    instellingen.user = velden.Gebruiker.trimmed();
    instellingen.password = velden.Wachtwoord;
    instellingen.passive = true;
    instellingen.ascii = true;
    instellingen.tls = o_.algemeen.FTPTLSVerplicht ? net::FtpSettings::Tls::Required : net::FtpSettings::Tls::WhenOffered;
    instellingen.caFile = FtpCaBestand;
    instellingen.readTimeoutMs = 300000;
    instellingen.progress = Wachten;
    net::FtpClient ftp(instellingen);

    ui.status(o_.kern.Statustekst(tekst::OpslaanVersturen::StatusVerbinden));
    const net::FolderResult mapUitkomst = ftp.enterFolder(velden.Directory.trimmed());
    if (!mapUitkomst.ok) {
        ui.status(QString());
        ftp.disconnect();
        const tekst::Bericht nr = mapUitkomst.tlsRefused   ? tekst::OpslaanVersturen::GeenTLS
            : !mapUitkomst.connected            ? tekst::OpslaanVersturen::VerbindingMislukt
                                                : tekst::OpslaanVersturen::MapNietGevonden;
        ui.message(MessageKind::Error, bericht(nr) + (mapUitkomst.error.isEmpty() ? QString() : QLatin1Char('\n') + mapUitkomst.error));
        return false;
    }
    velden.Directory = mapUitkomst.path;
    ui.status(o_.kern.Bericht(tekst::Website::StatusUpload));
    // The pages the server holds already, as the last upload listed them; none when it has no list.
    const QString lijst = KenmerkenBestand(site.prefix);
    const QString lijstLokaal = QDir(map.path()).filePath(QStringLiteral("kenmerken.txt"));
    std::map<QString, QByteArray> kenmerken;
    // A line a page (its name and mark): a list larger than any site's can be is not read, and every page goes.
    constexpr qint64 MaxKenmerkenlijst = 4 * 1024 * 1024;
    if (const net::Result r = ftp.download(velden.Directory, lijst, lijstLokaal, MaxKenmerkenlijst); r.tooLarge) {
        ui.message(MessageKind::Warning, o_.kern.Bericht(tekst::Website::KenmerkenTeGroot).arg(lijst));
    } else if (r.ok) {
        QFile f(lijstLokaal);
        if (f.open(QIODevice::ReadOnly))
            kenmerken = LeesKenmerken(f.readAll());
    }
    int gestuurd = 0, stap = 0;
    const auto mislukt = [&](const QString& naam, const net::Result& r) {
        ftp.disconnect();
        ui.status(QString());
        ui.message(MessageKind::Error, bericht(tekst::OpslaanVersturen::OverdrachtMislukt) + QLatin1Char(' ') + naam
                       + (r.error.isEmpty() ? QString() : QLatin1Char('\n') + r.error));
        if (verstuurd)
            *verstuurd = gestuurd;
        return false;
    };
    for (const Pagina& p : site.paginas) {
        if (Stappen)
            Stappen(++stap, int(site.paginas.size()));
        const QByteArray kenmerk = site.Kenmerk(p);
        const auto k = kenmerken.find(p.naam);
        if (k != kenmerken.end() && k->second == kenmerk)
            continue; // the server has this page as it is
        const net::Result r = ftp.upload(QDir(map.path()).filePath(p.naam), velden.Directory, p.naam);
        if (!r.ok)
            return mislukt(p.naam, r);
        ++gestuurd;
        kenmerken[p.naam] = kenmerk;
    }
    // The list last: a failure before it leaves the old list, and the pages it no longer matches
    // are sent again next time.
    if (gestuurd > 0 || kenmerken.empty()) {
        if (SchrijfFout fout; !SchrijfGeheel(lijstLokaal, SchrijfKenmerken(kenmerken), &fout)) {
            net::Result r;
            r.error = fout.systeem;
            return mislukt(lijst, r);
        }
        if (const net::Result r = ftp.upload(lijstLokaal, velden.Directory, lijst); !r.ok)
            return mislukt(lijst, r);
    }
    ftp.disconnect();
    ui.status(QString());
    if (verstuurd)
        *verstuurd = gestuurd;
    ui.message(MessageKind::Information, gestuurd == int(site.paginas.size())
                   ? o_.kern.Bericht(tekst::Website::Geupload).arg(gestuurd)
                   : o_.kern.Bericht(tekst::Website::GeuploadGewijzigd).arg(gestuurd).arg(int(site.paginas.size()) - gestuurd));
    return true;
}

bool WebsiteVersturen::Email(const Site& site, const EmailVelden& velden)
{
    UserInterface& ui = o_.kern.ui;
    if (o_.algemeen.SMTPServer.trimmed().isEmpty()) {
        ui.message(MessageKind::Error, bericht(tekst::OpslaanVersturen::GeenSMTPServer));
        return false;
    }
    if (velden.Naar.trimmed().isEmpty()) {
        ui.message(MessageKind::Error, bericht(tekst::OpslaanVersturen::GeenOntvanger));
        return false;
    }
    if (velden.Afzender.trimmed().isEmpty()) {
        ui.message(MessageKind::Error, bericht(tekst::OpslaanVersturen::GeenAfzender));
        return false;
    }
    BusyCursor bezig(ui);
    QTemporaryDir map;
    if (!PriveKopie(site, map))
        return false;
    net::MailMessage m;
    m.from = velden.Afzender.trimmed();
    m.to = velden.Naar;
    m.bcc = velden.BCC;
    m.subject = velden.Onderwerp;
    m.body = velden.Bericht;
    for (const Pagina& p : site.paginas)
        m.attachments.push_back({QDir(map.path()).filePath(p.naam), p.naam});
    net::MailSettings instellingen;
    instellingen.host = o_.algemeen.SMTPServer.trimmed();
    ui.status(o_.kern.Bericht(tekst::Website::StatusEmail));
    const net::Result r = net::sendMail(instellingen, m, Wachten);
    ui.status(QString());
    if (!r.ok) {
        ui.message(MessageKind::Error, bericht(tekst::OpslaanVersturen::VerzendenMislukt) + (r.error.isEmpty() ? QString() : QLatin1Char('\n') + r.error));
        return false;
    }
    ui.message(MessageKind::Information, o_.kern.Bericht(tekst::Website::Gemaild));
    return true;
}

} // namespace club::website
