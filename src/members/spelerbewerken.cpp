/*
 * The Spelers row is described once as a table of fields, and that table serves to read a person,
 * to check what was typed and to write it back. Adding and changing follow the same path: the
 * names first, then the boxes by their fields' rules, then the checks against the database, and
 * the write last. A refusal therefore leaves through an early return before anything is stored. By
 * then the user has been told, and the result at most names the box that needs attention.
 */
#include "spelerbewerken.h"

#include "members/tabellen/nummering.h"

#include "app/records/recordfields.h"
#include "members/woorden/ledencodes.h"
#include "tekst/members.h"

namespace club {

// In the order of the row. The add dialog refuses a text too long for its column, a federation date
// or a birth date that is none, and a rating that does not read or lies outside 0..32767, each with
// its message. The initials and the postal code are typed in upper case; texts are stored as typed,
// blanks and all.
template <>
const FieldTable<Speler>& fieldsOf<Speler>()
{
    namespace toe = tekst::SpelerToevoegen;
    // The text columns share this one message. SpelerRegels exchanges it for the edit dialog's
    // own, so another message used in this table needs a pair there as well.
    constexpr tekst::Bericht teLang = toe::TeLang;
    // Built on the first call and kept from then on. The boxes of a SpelerInvoer are found by the
    // address of their field, and VoegSpelerToe compares such addresses too, so a copy of this
    // table would match no box.
    static const FieldTable<Speler> t{
        QStringLiteral("Spelers"),
        {QStringLiteral("Spelernummer")},
        {
            TM_FIELD(Speler, Voornaam).text(16).refusedWith(teLang),
            TM_FIELD(Speler, Voorvoegsel).text(10).refusedWith(teLang),
            TM_FIELD(Speler, Naam).text(25).refusedWith(teLang),
            TM_COLUMN(Speler, Voorletters, "VoorLetters").text(10).upperCase().refusedWith(teLang),
            TM_FIELD(Speler, Geslacht).choice(),
            TM_FIELD(Speler, Adres).text(30).refusedWith(teLang),
            TM_FIELD(Speler, Postcode).text(7).upperCase().refusedWith(teLang),
            TM_FIELD(Speler, Plaats).text(20).refusedWith(teLang),
            TM_FIELD(Speler, Telefoon).text(11).refusedWith(teLang),
            TM_FIELD(Speler, MobieleTelefoonnummer).text(11).refusedWith(teLang),
            TM_FIELD(Speler, Faxnummer).text(11).refusedWith(teLang),
            TM_FIELD(Speler, EMail).text(40).refusedWith(teLang),
            TM_FIELD(Speler, Bondsnummer).text(8).refusedWith(teLang),
            TM_FIELD(Speler, DatumBondslid).refusedWith(toe::BondsdatumOngeldig),
            TM_FIELD(Speler, Geboortedatum).refusedWith(toe::GeboortedatumOngeldig),
            TM_FIELD(Speler, Bijzonderheden).text(20).refusedWith(teLang),
            TM_FIELD(Speler, Afgevoerd),
            TM_FIELD(Speler, BondsRating).within(0, GrootsteNummer, toe::RatingBuitenBereik).refusedWith(toe::RatingBuitenBereik),
            TM_FIELD(Speler, Titel).choice(),
            TM_FIELD(Speler, BeginJaar),
        },
    };
    return t;
}

namespace {

// Shows the message and gives a result with gelukt false. `veld` may be null when no box is to
// blame, as when no number is free.
SpelerUitkomst Weiger(LedenOmgeving& o, tekst::Bericht b, const Field<Speler>* veld, MessageKind soort = MessageKind::Error)
{
    o.kern.ui.message(soort, o.Bericht(b));
    SpelerUitkomst u;
    u.veld = veld;
    return u;
}

// Takes the boxes of `in` over into `s` by their fields' rules; the box refused is told as an error
// with the dialog's message and returned.
const Field<Speler>* NeemSpelerOver(LedenOmgeving& o, SpelerDialoog d, const SpelerInvoer& in, Speler& s, bool alles)
{
    Invoerregels regels = SpelerRegels(o, d);
    // With no user interface in the rules the take-over has nobody to speak to, so the refusal is
    // told once, by the message call below.
    regels.ui = nullptr;
    const Field<Speler>* f = NeemOver(in, s, regels, alles);
    if (f) {
        // The refused box is read a second time, into a scratch person, because the message needs
        // the verdict and NeemOver gives back the field alone. Both callers drop `s` after a
        // refusal.
        Speler kladblok;
        const QString tekst = in.Tekst(*f).tekst;
        const Vakoordeel oordeel = LeesVak(*f, tekst, kladblok, regels.formaat, regels.vandaag);
        o.kern.ui.message(MessageKind::Error, VeldBericht(*f, tekst, oordeel, regels.bericht));
    }
    return f;
}

// A person needs a first name and a surname (as typed: blanks count); the empty one, or none.
const Field<Speler>* NaamOntbreekt(const SpelerInvoer& in)
{
    // The first name is looked at first, so with both boxes empty the result points at Voornaam.
    for (const Field<Speler>* f : {&fieldOf<&Speler::Voornaam>(), &fieldOf<&Speler::Naam>()})
        if (in.Tekst(*f).tekst.isEmpty())
            return f;
    return nullptr;
}

// A field has its box among the texts, the ticks or the choices, depending on its kind, so all
// three are searched.
bool SpelerInvoerHeeft(const SpelerInvoer& in, const Field<Speler>& f)
{
    return in.Teksten.count(&f) || in.Vinkjes.count(&f) || in.Keuzes.count(&f);
}

} // namespace

Invoerregels SpelerRegels(const LedenOmgeving& o, SpelerDialoog d)
{
    const Invoerregels regels = RegelsVan(o.kern);
    if (d != SpelerDialoog::Wijzigen)
        return regels;
    // The description names the add dialog's messages; the edit dialog says a refusal in its own words.
    namespace toe = tekst::SpelerToevoegen;
    namespace wijzig = tekst::WijzigSpeler;
    // Only the wording is exchanged; lengths and ranges stay those of the field table. A first
    // name of 17 characters breaks the limit of 16 in both dialogs, each with its own text.
    return InEigenWoorden(regels, {{toe::TeLang, wijzig::TeLang},
                                   {toe::BondsdatumOngeldig, wijzig::BondsdatumOngeldig},
                                   {toe::GeboortedatumOngeldig, wijzig::GeboortedatumOngeldig},
                                   {toe::RatingBuitenBereik, wijzig::RatingBuitenBereik}});
}

// Speler::Geslacht holds a number that picks from this list, with 0 as the blank first entry.
// Another order would give stored rows another meaning.
const QStringList& GeslachtKeuzes()
{
    static const QStringList l{QString(), QStringLiteral("m"), QStringLiteral("v")};
    return l;
}

// Speler::Titel picks from this list by number as well, so the order of the entries matters here
// too.
const QStringList& TitelKeuzes()
{
    static const QStringList l{QString(), QStringLiteral("GM     Grootmeester"),
                               QStringLiteral("IM     Internationaal meester"), QStringLiteral("FM     FIDE meester"),
                               QStringLiteral("CM     Kandidaat meester")};
    return l;
}

// Each part is trimmed and a blank one is skipped, so no double blank arises: "A", " de " and "B"
// give "A de B", and without a prefix "A B".
QString VolledigeNaam(const QString& voornaam, const QString& voorvoegsel, const QString& naam)
{
    QStringList delen;
    for (const QString& d : {voornaam, voorvoegsel, naam})
        if (!d.trimmed().isEmpty())
            delen << d.trimmed();
    return delen.join(QLatin1Char(' '));
}

std::optional<Speler> LeesSpeler(db::Database& db, int nummer)
{
    const std::optional<db::Row> r = db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), nummer}});
    if (!r)
        return std::nullopt;
    Speler s;
    // The row is filled through the field table, so a column added there is read here and compared
    // in SlaGegevensOp without further code.
    detail::readFields(s, *r, fieldsOf<Speler>().fields);
    return s;
}

SpelerInvoer SpelerInvoerVan(const Speler& s, const FormatSettings& fs)
{
    SpelerInvoer in;
    in.Vul(s, fs);
    return in;
}

// Without the register the numbers count down, so among -1, -2 and -3 the newest is -3, the
// minimum. On an empty table MAX and MIN give NULL, which toInt turns into 0.
int NieuwstePersoon(const LedenOmgeving& o)
{
    return o.kern.db.scalar(o.algemeen.Ledenregistratie ? QStringLiteral("SELECT MAX(Spelernummer) FROM Spelers")
                                                   : QStringLiteral("SELECT MIN(Spelernummer) FROM Spelers"))
        .toInt();
}

SpelerUitkomst VoegSpelerToe(LedenOmgeving& o, const SpelerInvoer& in)
{
    if (const Field<Speler>* leeg = NaamOntbreekt(in))
        return Weiger(o, tekst::SpelerToevoegen::GeenNaam, leeg, MessageKind::Warning);
    Speler s;
    // `true` takes over every box, since a new person has no earlier state to compare with; the
    // edit save passes `false`.
    if (const Field<Speler>* f = NeemSpelerOver(o, SpelerDialoog::Toevoegen, in, s, true)) {
        SpelerUitkomst u;
        u.veld = f;
        return u;
    }
    // Case and outer blanks do not count on either side, so a stored " de wit " equals a typed "De
    // Wit". A missing stored prefix is read as empty text. The birth date plays no part, which is
    // why a match leads to a question and not to a refusal.
    const QVariant dubbel = o.kern.db.scalar(
        QStringLiteral("SELECT COUNT(*) FROM Spelers WHERE lower(trim(Naam)) = lower(:n) AND lower(trim(Voornaam)) = "
                       "lower(:v) AND lower(trim(COALESCE(Voorvoegsel, ''))) = lower(:p)"),
        {{QStringLiteral("n"), s.Naam.trimmed()},
         {QStringLiteral("v"), s.Voornaam.trimmed()},
         {QStringLiteral("p"), s.Voorvoegsel.trimmed()}});
    if (dubbel.toInt() > 0) {
        // The four parts go in with a single arg call, so a "%1" typed in a name is not taken for
        // a place marker.
        const QString vraag = QStringLiteral("%1 %2 %3 %4")
                                  .arg(s.Voornaam.trimmed(), s.Voorvoegsel.trimmed(), s.Naam.trimmed(),
                                       o.Bericht(tekst::SpelerToevoegen::AlInBestand));
        // Anything but Yes ends with an empty result: not succeeded, no box named and no further
        // message.
        if (o.kern.ui.question(MessageKind::Warning, vraag, Buttons::YesNo) != Answer::Yes)
            return SpelerUitkomst{};
    }
    // Asked for after the question is answered and just before the insert, so no waiting for the
    // user lies between the two.
    const std::optional<int> nummer = NieuwSpelernummer(o.kern.db, o.algemeen.Ledenregistratie);
    if (!nummer)
        return Weiger(o, tekst::SpelerToevoegen::GeenVrijNummer, nullptr);
    // The player list also selects on this season, so the person appears there before having a
    // Leden row.
    s.BeginJaar = o.kern.sel.HuidigJaar;
    db::Values w{{QStringLiteral("Spelernummer"), *nummer}};
    // The fields the dialog shows, and the season the person was entered in.
    const Field<Speler>& beginJaar = fieldOf<&Speler::BeginJaar>();
    // Columns without a box are left out of the insert. BeginJaar is set by the code and not
    // typed, so it is let through by its address.
    for (const Field<Speler>& f : fieldsOf<Speler>().fields)
        if (&f == &beginJaar || SpelerInvoerHeeft(in, f))
            w.emplace_back(f.column, f.value(s, f));
    o.kern.db.insertRow(QStringLiteral("Spelers"), w);
    SpelerUitkomst u;
    u.gelukt = u.geschreven = true;
    u.nummer = *nummer;
    return u;
}

// Compares twice: the text boxes with what was shown, and the outcome with the row as it is stored
// now. A text altered elsewhere in the meantime is thus kept unless the user changed that same
// box.
SpelerUitkomst SlaGegevensOp(LedenOmgeving& o, int nummer, const SpelerInvoer& getoond, const SpelerInvoer& nieuw)
{
    SpelerUitkomst u;
    const std::optional<Speler> opgeslagen = LeesSpeler(o.kern.db, nummer);
    // A person who is no longer there counts as success, with `geschreven` false to tell that
    // nothing was stored.
    if (!opgeslagen) {
        u.gelukt = true; // nothing to write
        return u;
    }
    // Emptied names are refused as adding refuses them, with its message.
    if (const Field<Speler>* leeg = NaamOntbreekt(nieuw))
        return Weiger(o, tekst::SpelerToevoegen::GeenNaam, leeg, MessageKind::Warning);
    // A box counts as changed when it holds another text than was shown.
    SpelerInvoer in = nieuw;
    // Text typed and then put back counts as unchanged, and a box that was not shown counts as
    // changed. Ticks and choices go on as they came in `nieuw`.
    for (auto& [f, box] : in.Teksten) {
        const auto t = getoond.Teksten.find(f);
        box.gewijzigd = t == getoond.Teksten.end() || t->second.tekst != box.tekst;
    }
    // Starting from the stored row lets every field without a changed box keep its value, so it
    // drops out of the comparison below.
    Speler s = *opgeslagen;
    if (const Field<Speler>* f = NeemSpelerOver(o, SpelerDialoog::Wijzigen, in, s, false)) {
        u.veld = f;
        return u;
    }
    // Checked only when the mark is newly set; a person already marked as gone can have other
    // fields saved without this test.
    if (s.Afgevoerd && !opgeslagen->Afgevoerd) {
        // Looks for a membership of this type in the current season that is not cancelled. Missing
        // values count as type 0 and as not cancelled.
        auto lopend = [&](TypeLid type) {
            return o.kern.db.scalar(QStringLiteral("SELECT COUNT(*) FROM Leden WHERE Spelernummer = :s AND Jaar = :j "
                                                   "AND COALESCE(TypeLid, 0) = :t AND COALESCE(Opgezegd, 0) = 0"),
                                    {{QStringLiteral("s"), nummer}, {QStringLiteral("j"), o.kern.sel.HuidigJaar},
                                     {QStringLiteral("t"), int(type)}})
                       .toInt()
                > 0;
        };
        const Field<Speler>* afgevoerd = &fieldOf<&Speler::Afgevoerd>();
        // Club membership is tested first, so someone who is both gets the club member's message.
        if (lopend(TypeLid::Clublid))
            return Weiger(o, tekst::WijzigSpeler::LidKanNietAf, afgevoerd, MessageKind::Information);
        if (lopend(TypeLid::Toernooispeler))
            return Weiger(o, tekst::WijzigSpeler::ToernooispelerKanNietAf, afgevoerd, MessageKind::Information);
    }
    db::Values w;
    // Values are compared, not texts, so a box typed differently that reads as the same value adds
    // no column. With no column left the update is skipped and `geschreven` stays false.
    for (const Field<Speler>& f : fieldsOf<Speler>().fields)
        if (const QVariant v = f.value(s, f); v != f.value(*opgeslagen, f))
            w.emplace_back(f.column, v);
    if (!w.empty())
        o.kern.db.updateRows(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), nummer}}, w);
    u.gelukt = true;
    u.geschreven = !w.empty();
    return u;
}

} // namespace club
