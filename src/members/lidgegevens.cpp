// The member view's values.
#include "lidgegevens.h"

#include "platform/db/database.h"
#include "tekst/memberlists.h"

namespace club::leden {

namespace {

// A person's details come from his Spelers row, the three membership flags from his row in Leden;
// each value below names the row it is read from.
enum class Bron { Persoon, Lid };
enum class Vorm { Tekst, JaNee, Datum };

// The values beside the captions Label1..Label17, in the view's order.
struct Veld {
    const char* kenmerk;
    const char16_t* veld;
    Bron bron;
    Vorm vorm;
};
// The order here is the order of the lines handed to the view, and each line goes to the control
// named beside its column. A column has to exist in the table that its Bron stands for.
constexpr Veld Velden[] = {
    {"Label18", u"Naam", Bron::Persoon, Vorm::Tekst},
    {"Label19", u"Voornaam", Bron::Persoon, Vorm::Tekst},
    {"Label20", u"VoorLetters", Bron::Persoon, Vorm::Tekst},
    {"Label21", u"Voorvoegsel", Bron::Persoon, Vorm::Tekst},
    {"Label22", u"Adres", Bron::Persoon, Vorm::Tekst},
    {"Label23", u"Postcode", Bron::Persoon, Vorm::Tekst},
    {"Label24", u"Plaats", Bron::Persoon, Vorm::Tekst},
    {"Label25", u"Telefoon", Bron::Persoon, Vorm::Tekst},
    {"Label26", u"EMail", Bron::Persoon, Vorm::Tekst},
    {"Label27", u"Opgezegd", Bron::Lid, Vorm::JaNee},
    {"Label28", u"SpeeltIntern", Bron::Lid, Vorm::JaNee},
    {"Label29", u"SpeeltExtern", Bron::Lid, Vorm::JaNee},
    {"Label30", u"Bondsnummer", Bron::Persoon, Vorm::Tekst},
    {"Label31", u"DatumBondslid", Bron::Persoon, Vorm::Datum},
    {"Label32", u"Geboortedatum", Bron::Persoon, Vorm::Datum},
    {"Label33", u"Faxnummer", Bron::Persoon, Vorm::Tekst},
    {"Label34", u"Bijzonderheden", Bron::Persoon, Vorm::Tekst},
};

} // namespace

Lidgegevens LeesLidgegevens(const LedenOmgeving& o, int Lidnummer)
{
    Lidgegevens g;
    const std::optional<db::Row> lid = o.kern.db.findRow(QStringLiteral("Leden"), {{"LidNummer", Lidnummer}});
    if (!lid)
        return g;
    // The member row leads to the person through Spelernummer. Without a person the result goes
    // back before gevonden is set, so a caller never gets the flags alone.
    const std::optional<db::Row> persoon =
        o.kern.db.findRow(QStringLiteral("Spelers"), {{"Spelernummer", lid->getInt(u"Spelernummer")}});
    if (!persoon)
        return g;
    g.gevonden = true;
    QStringList naam;
    // Blank parts are skipped so that no double space appears: "Jan", "" and "Vos" give "Jan Vos".
    for (const char16_t* veld : {u"Voornaam", u"Voorvoegsel", u"Naam"})
        if (!persoon->getString(veld).trimmed().isEmpty())
            naam << persoon->getString(veld).trimmed();
    g.naam = naam.join(QLatin1Char(' '));
    for (const Veld& v : Velden) {
        const db::Row& r = v.bron == Bron::Lid ? *lid : *persoon;
        QString w;
        // Flags become words in the user's language and dates follow the program's format, so the
        // view can show every value as it stands.
        switch (v.vorm) {
        case Vorm::Tekst: w = r.getString(v.veld); break;
        case Vorm::JaNee: w = o.kern.Bericht(r.getBool(v.veld) ? tekst::Woorden::Ja : tekst::Woorden::Nee); break;
        case Vorm::Datum: {
            const QDate d = r.getDate(v.veld);
            // A date that was never filled in shows as an empty text.
            w = d.isValid() ? FormatDate(d, o.kern.formaat) : QString();
            break;
        }
        }
        g.regels.push_back({QString::fromLatin1(v.kenmerk), w});
    }
    return g;
}

} // namespace club::leden
