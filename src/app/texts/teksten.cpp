// The look-ups of the text table.
#include "teksten.h"

#include <QRegularExpression>

namespace club {

// Reads straight from the database, also on a table made by Onthoudend: the rows kept for Lees are
// neither used nor filled here.
std::vector<ObjectTekstRegel> TekstTabel::ObjectTekstRegels(int Taal, tekst::Plaats plaats) const
{
    return LeesObjectTekstRegels(db_, Taal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog());
}

TekstTabel TekstTabel::Onthoudend() const
{
    // Built from the database alone, so calling this on a table that already keeps rows gives a
    // new one with an empty memory.
    TekstTabel t(db_);
    // Copies of the returned table share this one map. Being held through a pointer, it can also
    // be filled by Lees, which is const.
    t.gelezen_ = std::make_shared<std::map<std::array<int, 5>, Groep>>();
    return t;
}

TekstRegel TekstTabel::Lees(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int Soort, int VolgNr) const
{
    // Without a map each call runs its own query for one row; with one, the first call for a place
    // loads that place and later calls are answered from memory.
    if (gelezen_) {
        const std::array<int, 5> plaats{Taal, Hmnu, Mnu, Smnu, Prog};
        auto g = gelezen_->find(plaats);
        if (g == gelezen_->end()) {
            // Every row of the place, of every kind, in one query: a dialog's or a list's texts are few.
            Groep groep;
            for (ObjectTekstRegel& r : LeesObjectTekstRegels(db_, Taal, Hmnu, Mnu, Smnu, Prog))
                groep.emplace(std::pair{r.SoortTekstItem, r.VolgNr}, TekstRegel{std::move(r.Tekst), std::move(r.HintTekst), true});
            // A place without rows is stored too, as an empty group, so asking there again costs
            // no second query.
            g = gelezen_->emplace(plaats, std::move(groep)).first;
        }
        const auto r = g->second.find({Soort, VolgNr});
        // A missing text gives the same result on both paths: empty strings with `gevonden` false.
        return r == g->second.end() ? TekstRegel{} : r->second;
    }
    db::Query q = db_.query(QStringLiteral(
        "SELECT Tekst, HintTekst FROM Teksten WHERE Taal = :Taal AND Hoofdmenu = :Hmnu AND Menu = :Mnu "
        "AND Submenu = :Smnu AND Prog = :Prog AND SoortTekstItem = :Soort AND VolgNr = :VolgNr"));
    q.bind(QStringLiteral("Taal"), Taal)
        .bind(QStringLiteral("Hmnu"), Hmnu)
        .bind(QStringLiteral("Mnu"), Mnu)
        .bind(QStringLiteral("Smnu"), Smnu)
        .bind(QStringLiteral("Prog"), Prog)
        .bind(QStringLiteral("Soort"), Soort)
        .bind(QStringLiteral("VolgNr"), VolgNr);
    TekstRegel r;
    if (q.next()) {
        const db::Row row = q.row();
        r.Tekst = row.getString(u"Tekst");
        r.HintTekst = row.getString(u"HintTekst");
        r.gevonden = true;
    }
    return r;
}

namespace {

const QRegularExpression& Invulplek()
{
    // One digit only: "%10" is place 1 followed by a "0", and "%0" is ordinary text.
    static const QRegularExpression plek(QStringLiteral("%([1-9])"));
    return plek;
}

// `bron` with every "%1" ... "%9" replaced by what `vulling` gives for its number; a number it lacks
// stays as it stands.
QString VulIn(const QString& bron, const std::map<int, QString>& vulling)
{
    // Built in one pass over `bron`, so a filling that itself contains "%2" is not filled in
    // again.
    QString uit;
    qsizetype vanaf = 0;
    for (auto it = Invulplek().globalMatch(bron); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        uit += bron.mid(vanaf, m.capturedStart() - vanaf);
        const auto v = vulling.find(m.captured(1).toInt());
        uit += v == vulling.end() ? m.captured() : v->second;
        vanaf = m.capturedEnd();
    }
    return uit + bron.mid(vanaf);
}

} // namespace

// Turns each stored text of `van` into an anchored pattern, matches `tekst` against it and puts
// the captured fillings into the paired text of `naar`. With "Lid %1 gewist" paired to "Member %1
// deleted", "Lid 12 gewist..." gives "Member 12 deleted...".
QString TekstTabel::Vertaal(const QString& tekst, int van, int naar) const
{
    if (van == naar)
        return tekst;
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QString beste;
    qsizetype langste = -1;
    for (const int soort : {soorttekst::StatusBar, soorttekst::MessageBox}) {
        for (const TekstPaar& paar : LeesTekstParen(db_, soort, van, naar)) {
            // Messages are shown with their ";" as line breaks.
            const QString bron = soort == soorttekst::MessageBox ? RegelOvergangen(paar.van) : paar.van;
            // Length is that of the stored text, places included. At equal length the one found
            // first stays, so a status text wins over a message.
            if (paar.naar.isEmpty() || bron.size() <= langste)
                continue;
            // Its words as they stand, any filling in the places; figures, blanks and signs may follow.
            QString patroon = QStringLiteral("^");
            // The place numbers in order of appearance: for "%2 van %1" this holds 2, 1, and the
            // first capture belongs to place 2.
            std::vector<int> nummers;
            QString woorden;
            qsizetype vanaf = 0;
            for (auto it = Invulplek().globalMatch(bron); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QString stuk = bron.mid(vanaf, m.capturedStart() - vanaf);
                // A cheap test of the words before the first place, which spares building a
                // pattern. After this break `nummers` is still empty and `bron` cannot be a prefix
                // of `tekst` either, so the check below the loop skips the text.
                if (nummers.empty() && !tekst.startsWith(stuk))
                    break;
                woorden += stuk;
                // Escaping keeps signs such as "." or "(" in the stored words literal and adds no
                // groups, so capture i + 1 stays tied to `nummers[i]`.
                patroon += QRegularExpression::escape(stuk) + QStringLiteral("(.*?)");
                nummers.push_back(m.captured(1).toInt());
                vanaf = m.capturedEnd();
            }
            if (nummers.empty() && !tekst.startsWith(bron))
                continue;
            woorden += bron.mid(vanaf);
            // A text of fillings alone would fit anything.
            if (!woorden.contains(letter))
                continue;
            // The last group takes the end that was added, such as "... 3...". A letter there
            // makes the match fail, so a text that merely begins with these words is not accepted.
            patroon += QRegularExpression::escape(bron.mid(vanaf)) + QStringLiteral("([^\\p{L}]*)$");
            // The dot must match line breaks as well, since a filling may run over several lines.
            const QRegularExpressionMatch m =
                QRegularExpression(patroon, QRegularExpression::DotMatchesEverythingOption).match(tekst);
            if (!m.hasMatch())
                continue;
            std::map<int, QString> vulling;
            for (size_t i = 0; i < nummers.size(); ++i)
                vulling.emplace(nummers[i], m.captured(int(i) + 1));
            const QString doel = soort == soorttekst::MessageBox ? RegelOvergangen(paar.naar) : paar.naar;
            // The end follows the last place's capture, hence the + 1, and is appended
            // untranslated.
            beste = VulIn(doel, vulling) + m.captured(int(nummers.size()) + 1);
            langste = bron.size();
        }
    }
    return beste;
}

QString RegelOvergangen(QString tekst)
{
    return tekst.replace(QLatin1Char(';'), QLatin1Char('\n'));
}

QString ZonderAmpersand(QString tekst)
{
    return tekst.remove(QLatin1Char('&'));
}

QString TekstTabel::LeesMessageBoxTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const
{
    // A missing message has an empty Tekst and so comes out as "".
    return RegelOvergangen(Lees(Taal, Hmnu, Mnu, Smnu, Prog, soorttekst::MessageBox, VolgNr).Tekst);
}

QString TekstTabel::LeesStatusBarTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const
{
    return Lees(Taal, Hmnu, Mnu, Smnu, Prog, soorttekst::StatusBar, VolgNr).Tekst;
}

QString TekstTabel::LeesLijstTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const
{
    return Lees(Taal, Hmnu, Mnu, Smnu, Prog, soorttekst::Lijst, VolgNr).Tekst;
}

QString TekstTabel::LeesLijstHintTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const
{
    // The hint sits in the same row as the text of LeesLijstTekst; a table that keeps its rows
    // answers both from one read.
    return Lees(Taal, Hmnu, Mnu, Smnu, Prog, soorttekst::Lijst, VolgNr).HintTekst;
}

QString TekstTabel::LeesLijstItemTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const
{
    return Lees(Taal, Hmnu, Mnu, Smnu, Prog, soorttekst::LijstItem, VolgNr).Tekst;
}

QString TekstTabel::LeesItemInLijstTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const
{
    return Lees(Taal, Hmnu, Mnu, Smnu, Prog, soorttekst::ItemInLijst, VolgNr).Tekst;
}

QString TekstTabel::LeesMenuTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const
{
    // "&Leden" comes out as "Leden"; a caller that needs the "&" takes the row from Lees.
    return ZonderAmpersand(Lees(Taal, Hmnu, Mnu, Smnu, Prog, soorttekst::Menu, VolgNr).Tekst);
}

QString TekstTabel::LeesFormTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const
{
    return ZonderAmpersand(Lees(Taal, Hmnu, Mnu, Smnu, Prog, soorttekst::Form, VolgNr).Tekst);
}

QString TekstTabel::LeesLabelTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const
{
    return RegelOvergangen(Lees(Taal, Hmnu, Mnu, Smnu, Prog, soorttekst::Label, VolgNr).Tekst);
}

QString TekstTabel::LeesQRLabelTekst(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const
{
    return Lees(Taal, Hmnu, Mnu, Smnu, Prog, soorttekst::QRLabel, VolgNr).Tekst;
}

} // namespace club
