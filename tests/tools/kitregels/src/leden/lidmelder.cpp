// What a core may do, none of it a wrapper: implement an interface of the user's, make a refusal's
// text in a function of its own and say it where it decides to, tell a failure among other steps.
// Read, never built.
#include "lidmelder.h"

void TekstMelder::Waarschuwing(Melding m, const QString& toevoeging)
{
    kern_.ui.message(MessageKind::Warning, Samen(kern_.Bericht(TekstVan(m)), toevoeging));
}

QString Fouttekst(const Omgeving& o, tekst::Bericht b, int regel)
{
    QString t = o.Bericht(b);
    if (regel > 0)
        t += QLatin1Char(' ') + QString::number(regel);
    return t;
}

bool Controleer(const Omgeving& o, const Document& d)
{
    const std::optional<LeesFout> f = Tegenspraak(d);
    if (f)
        o.ui.message(MessageKind::Error, Fouttekst(o, f->bericht, f->regel));
    return !f;
}

std::optional<QByteArray> LeesBestand(const Omgeving& o, const QString& pad, tekst::Bericht onleesbaar)
{
    GelezenBestand gelezen = LeesGewoonBestand(pad);
    if (!gelezen.Gelukt()) {
        o.ui.message(MessageKind::Error, o.Bericht(onleesbaar) + QLatin1Char(' ') + pad);
        return std::nullopt;
    }
    return std::move(gelezen.inhoud);
}

bool Verwijder(const LedenOmgeving& om, int lid)
{
    const auto opgeruimd = [&] {
        VerwijderLid(om.kern.db, lid);
        om.kern.ui.message(MessageKind::Information, om.Bericht(tekst::Leden::Verwijderd));
    };
    if (om.kern.ui.question(MessageKind::Warning, om.Bericht(tekst::Leden::Verwijderen), Buttons::YesNo) != Answer::Yes)
        return false;
    opgeruimd();
    return true;
}

// A failure's text made from a message and the error's own words, said where the core decides to.
QString LidSessie::FoutTekst(const db::DbError& e) const
{
    const QString tekst = Bericht(tekst::Leden::OpslaanMislukt);
    return tekst.contains(QLatin1String("%1")) ? tekst.arg(e.message()) : tekst + QLatin1Char(' ') + e.message();
}

// A model's refusal said through its port where it decides it.
bool LidModel::Plaats(int lid)
{
    if (lid <= 0) {
        melding_(MessageKind::Warning, tekst::Leden::BuitenBereik, {}, Buttons::Ok);
        return false;
    }
    leden_.push_back(lid);
    return true;
}

// A refusal noted for the caller and told once where the save stops: no message of its own.
bool LidOpslag::Weiger(tekst::Bericht bericht, const QString& tekst)
{
    weigering_ = tekst.isEmpty() ? kern_.Bericht(bericht) : tekst;
    r.Bericht = bericht;
    return false;
}

LidOpslag LidOpslag::Voer()
{
    if (!Controleer() && weigering_)
        kern_.ui.message(MessageKind::Warning, *weigering_);
    return r;
}
