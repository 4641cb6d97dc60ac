// The look-ups of the text table.
#include "teksten.h"

namespace club {

std::vector<ObjectTekstRegel> TekstTabel::ObjectTekstRegels(int Taal, tekst::Plaats plaats) const
{
    return LeesObjectTekstRegels(db_, Taal, plaats.Hmnu, plaats.Mnu, plaats.Smnu, plaats.Prog);
}

TekstTabel TekstTabel::Onthoudend() const
{
    TekstTabel t(db_);
    t.gelezen_ = std::make_shared<std::map<std::array<int, 5>, Groep>>();
    return t;
}

TekstRegel TekstTabel::Lees(int Taal, int Hmnu, int Mnu, int Smnu, int Prog, int Soort, int VolgNr) const
{
    if (gelezen_) {
        const std::array<int, 5> plaats{Taal, Hmnu, Mnu, Smnu, Prog};
        auto g = gelezen_->find(plaats);
        if (g == gelezen_->end()) {
            // Every row of the place, of every kind, in one query: a dialog's or a list's texts are few.
            Groep groep;
            for (ObjectTekstRegel& r : LeesObjectTekstRegels(db_, Taal, Hmnu, Mnu, Smnu, Prog))
                groep.emplace(std::pair{r.SoortTekstItem, r.VolgNr}, TekstRegel{std::move(r.Tekst), std::move(r.HintTekst), true});
            g = gelezen_->emplace(plaats, std::move(groep)).first;
        }
        const auto r = g->second.find({Soort, VolgNr});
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
