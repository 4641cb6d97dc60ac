#include "spelerbewerken.h"

#include "nummering.h"

namespace club {

namespace {

constexpr int ToevoegenProg = 1, WijzigenProg = 2;

QString Bericht(const LedenOmgeving& o, int prog, int nr)
{
    return o.Bericht(2, 2, 1, prog, nr);
}

SpelerUitkomst Weiger(LedenOmgeving& o, int prog, int nr, SpelerVeld veld, MessageKind soort = MessageKind::Error)
{
    o.kern.ui.message(soort, Bericht(o, prog, nr));
    SpelerUitkomst u;
    u.veld = veld;
    return u;
}

// A typed date: empty is none; otherwise it must read in the program's format.
bool LeesDatum(const LedenOmgeving& o, const QString& tekst, QVariant& uit)
{
    if (tekst.trimmed().isEmpty()) {
        uit = QVariant();
        return true;
    }
    QDate d;
    if (!TryStrToDate(tekst, o.kern.formaat, d, o.kern.vandaag))
        return false;
    uit = d;
    return true;
}

bool LeesRating(const QString& tekst, QVariant& uit)
{
    if (tekst.trimmed().isEmpty()) {
        uit = QVariant();
        return true;
    }
    int r = 0;
    if (!TryStrToInt(tekst.trimmed(), r) || r < 0 || r > GrootsteNummer)
        return false;
    uit = r;
    return true;
}

// A person needs a first name and a surname; the empty one, or none.
std::optional<SpelerVeld> NaamOntbreekt(const SpelerGegevens& g)
{
    if (g.Voornaam.isEmpty())
        return SpelerVeld::Voornaam;
    if (g.Naam.isEmpty())
        return SpelerVeld::Naam;
    return std::nullopt;
}

const SpelerTekstVeld* TeLang(const SpelerGegevens& g)
{
    for (const SpelerTekstVeld& v : SpelerTekstVelden())
        if ((g.*v.veld).size() > v.lengte)
            return &v;
    return nullptr;
}

} // namespace

const std::vector<SpelerTekstVeld>& SpelerTekstVelden()
{
    static const std::vector<SpelerTekstVeld> velden{
        {"Voornaam", &SpelerGegevens::Voornaam, 16},
        {"Voorvoegsel", &SpelerGegevens::Voorvoegsel, 10},
        {"Naam", &SpelerGegevens::Naam, 25},
        {"VoorLetters", &SpelerGegevens::Voorletters, 10},
        {"Adres", &SpelerGegevens::Adres, 30},
        {"Postcode", &SpelerGegevens::Postcode, 7},
        {"Plaats", &SpelerGegevens::Plaats, 20},
        {"Telefoon", &SpelerGegevens::Telefoon, 11},
        {"MobieleTelefoonnummer", &SpelerGegevens::MobieleTelefoonnummer, 11},
        {"Faxnummer", &SpelerGegevens::Faxnummer, 11},
        {"EMail", &SpelerGegevens::EMail, 40},
        {"Bondsnummer", &SpelerGegevens::Bondsnummer, 8},
        {"Bijzonderheden", &SpelerGegevens::Bijzonderheden, 20},
    };
    return velden;
}

const QStringList& GeslachtKeuzes()
{
    static const QStringList l{QString(), QStringLiteral("m"), QStringLiteral("v")};
    return l;
}

const QStringList& TitelKeuzes()
{
    static const QStringList l{QString(), QStringLiteral("GM     Grootmeester"),
                               QStringLiteral("IM     Internationaal meester"), QStringLiteral("FM     FIDE meester"),
                               QStringLiteral("CM     Kandidaat meester")};
    return l;
}

QString VolledigeNaam(const QString& voornaam, const QString& voorvoegsel, const QString& naam)
{
    QStringList delen;
    for (const QString& d : {voornaam, voorvoegsel, naam})
        if (!d.trimmed().isEmpty())
            delen << d.trimmed();
    return delen.join(QLatin1Char(' '));
}

std::optional<SpelerGegevens> LeesSpeler(db::Database& db, int nummer)
{
    const std::optional<db::Row> r = db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), nummer}});
    if (!r)
        return std::nullopt;
    SpelerGegevens g;
    for (const SpelerTekstVeld& v : SpelerTekstVelden())
        g.*v.veld = r->getString(QString::fromLatin1(v.kolom));
    const FormatSettings f;
    g.DatumBondslid = FormatDate(r->getDate(u"DatumBondslid"), f);
    g.Geboortedatum = FormatDate(r->getDate(u"Geboortedatum"), f);
    const int rating = r->getInt(u"BondsRating");
    g.BondsRating = r->isNull(u"BondsRating") ? QString() : QString::number(rating);
    g.Geslacht = r->getInt(u"Geslacht");
    g.Titel = r->getInt(u"Titel");
    g.Afgevoerd = r->getBool(u"Afgevoerd");
    return g;
}

int NieuwstePersoon(const LedenOmgeving& o)
{
    return o.kern.db.scalar(o.algemeen.Ledenregistratie ? QStringLiteral("SELECT MAX(Spelernummer) FROM Spelers")
                                                   : QStringLiteral("SELECT MIN(Spelernummer) FROM Spelers"))
        .toInt();
}

SpelerUitkomst VoegSpelerToe(LedenOmgeving& o, const SpelerGegevens& g)
{
    if (const std::optional<SpelerVeld> leeg = NaamOntbreekt(g))
        return Weiger(o, ToevoegenProg, 4, *leeg, MessageKind::Warning);
    QVariant bondslid, geboren, rating;
    if (!LeesDatum(o, g.DatumBondslid, bondslid))
        return Weiger(o, ToevoegenProg, 2, SpelerVeld::DatumBondslid);
    if (!LeesDatum(o, g.Geboortedatum, geboren))
        return Weiger(o, ToevoegenProg, 3, SpelerVeld::Geboortedatum);
    if (!LeesRating(g.BondsRating, rating))
        return Weiger(o, ToevoegenProg, 5, SpelerVeld::BondsRating);
    if (const SpelerTekstVeld* v = TeLang(g)) {
        SpelerUitkomst u = Weiger(o, ToevoegenProg, 7, SpelerVeld::Tekst);
        u.tekstVeld = v;
        return u;
    }
    const QVariant dubbel = o.kern.db.scalar(
        QStringLiteral("SELECT COUNT(*) FROM Spelers WHERE lower(trim(Naam)) = lower(:n) AND lower(trim(Voornaam)) = "
                       "lower(:v) AND lower(trim(COALESCE(Voorvoegsel, ''))) = lower(:p)"),
        {{QStringLiteral("n"), g.Naam.trimmed()},
         {QStringLiteral("v"), g.Voornaam.trimmed()},
         {QStringLiteral("p"), g.Voorvoegsel.trimmed()}});
    if (dubbel.toInt() > 0) {
        const QString tekst = QStringLiteral("%1 %2 %3 %4")
                                  .arg(g.Voornaam.trimmed(), g.Voorvoegsel.trimmed(), g.Naam.trimmed(),
                                       Bericht(o, ToevoegenProg, 1));
        if (o.kern.ui.question(MessageKind::Warning, tekst, Buttons::YesNo) != Answer::Yes)
            return SpelerUitkomst{};
    }
    const std::optional<int> nummer = NieuwSpelernummer(o.kern.db, o.algemeen.Ledenregistratie);
    if (!nummer)
        return Weiger(o, ToevoegenProg, 6, SpelerVeld::Geen);
    db::Values w{{QStringLiteral("Spelernummer"), *nummer}, {QStringLiteral("BeginJaar"), o.kern.sel.HuidigJaar}};
    for (const SpelerTekstVeld& v : SpelerTekstVelden())
        w.emplace_back(QLatin1String(v.kolom), g.*v.veld);
    w.emplace_back(QStringLiteral("Geslacht"), g.Geslacht);
    w.emplace_back(QStringLiteral("Titel"), g.Titel);
    w.emplace_back(QStringLiteral("BondsRating"), rating);
    w.emplace_back(QStringLiteral("DatumBondslid"), bondslid);
    w.emplace_back(QStringLiteral("Geboortedatum"), geboren);
    o.kern.db.insertRow(QStringLiteral("Spelers"), w);
    SpelerUitkomst u;
    u.gelukt = u.geschreven = true;
    u.nummer = *nummer;
    return u;
}

SpelerUitkomst SlaGegevensOp(LedenOmgeving& o, int nummer, const SpelerGegevens& getoond, const SpelerGegevens& nieuw)
{
    SpelerUitkomst u;
    if (!o.kern.db.exists(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), nummer}})) {
        u.gelukt = true; // nothing to write
        return u;
    }
    // Emptied names are refused as adding refuses them, with its message.
    if (const std::optional<SpelerVeld> leeg = NaamOntbreekt(nieuw))
        return Weiger(o, ToevoegenProg, 4, *leeg, MessageKind::Warning);
    db::Values w;
    for (const SpelerTekstVeld& v : SpelerTekstVelden())
        if (nieuw.*v.veld != getoond.*v.veld)
            w.emplace_back(QLatin1String(v.kolom), nieuw.*v.veld);
    if (const SpelerTekstVeld* v = TeLang(nieuw)) {
        u = Weiger(o, WijzigenProg, 7, SpelerVeld::Tekst);
        u.tekstVeld = v;
        return u;
    }
    if (nieuw.Geslacht != getoond.Geslacht)
        w.emplace_back(QStringLiteral("Geslacht"), nieuw.Geslacht);
    if (nieuw.Titel != getoond.Titel)
        w.emplace_back(QStringLiteral("Titel"), nieuw.Titel);
    QVariant datum;
    if (nieuw.DatumBondslid != getoond.DatumBondslid) {
        if (!LeesDatum(o, nieuw.DatumBondslid, datum))
            return Weiger(o, WijzigenProg, 5, SpelerVeld::DatumBondslid);
        w.emplace_back(QStringLiteral("DatumBondslid"), datum);
    }
    if (nieuw.Geboortedatum != getoond.Geboortedatum) {
        if (!LeesDatum(o, nieuw.Geboortedatum, datum))
            return Weiger(o, WijzigenProg, 4, SpelerVeld::Geboortedatum);
        w.emplace_back(QStringLiteral("Geboortedatum"), datum);
    }
    if (nieuw.BondsRating != getoond.BondsRating) {
        QVariant rating;
        if (!LeesRating(nieuw.BondsRating, rating))
            return Weiger(o, WijzigenProg, 6, SpelerVeld::BondsRating);
        w.emplace_back(QStringLiteral("BondsRating"), rating);
    }
    if (nieuw.Afgevoerd != getoond.Afgevoerd) {
        if (nieuw.Afgevoerd) {
            auto lopend = [&](int type) {
                return o.kern.db.scalar(QStringLiteral("SELECT COUNT(*) FROM Leden WHERE Spelernummer = :s AND Jaar = :j "
                                                  "AND COALESCE(TypeLid, 0) = :t AND COALESCE(Opgezegd, 0) = 0"),
                                   {{QStringLiteral("s"), nummer}, {QStringLiteral("j"), o.kern.sel.HuidigJaar},
                                    {QStringLiteral("t"), type}})
                           .toInt()
                       > 0;
            };
            if (lopend(0))
                return Weiger(o, WijzigenProg, 1, SpelerVeld::Afgevoerd, MessageKind::Information);
            if (lopend(1))
                return Weiger(o, WijzigenProg, 3, SpelerVeld::Afgevoerd, MessageKind::Information);
        }
        w.emplace_back(QStringLiteral("Afgevoerd"), nieuw.Afgevoerd);
    }
    if (!w.empty())
        o.kern.db.updateRows(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), nummer}}, w);
    u.gelukt = true;
    u.geschreven = !w.empty();
    return u;
}

} // namespace club
