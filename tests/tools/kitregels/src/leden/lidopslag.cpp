// Planted wrappers of a core's own, each on the line the check expects; read, never built.
LidOpslag Fout(LedenOmgeving& o, tekst::Bericht b)
{
    o.kern.ui.message(MessageKind::Error, o.Bericht(b));
    return LidOpslag{};
}

bool Weiger(const Omgeving& kern, tekst::Bericht b, const QString& invulling = {})
{
    QString tekst = kern.Bericht(b);
    tekst = tekst.contains(QLatin1String("%1")) ? tekst.arg(invulling) : tekst;
    kern.ui.message(MessageKind::Warning, tekst);
    return false;
}

std::optional<Plan> MaakPlan(const LedenOmgeving& om, int bron)
{
    const auto meld = [&](MessageKind soort, tekst::Bericht b) {
        om.kern.ui.message(soort, om.Bericht(b));
        return std::nullopt;
    };
    auto vraag = [this](tekst::Bericht b) { return ui_.question(MessageKind::Information, Tekst(b), Buttons::YesNo) == Answer::Yes; };
    auto fout = [&om] { om.kern.ui.message(MessageKind::Error, om.Bericht(tekst::Leden::Mislukt)); };
    if (bron < 1)
        return meld(MessageKind::Warning, tekst::Leden::BuitenBereik);
    return Plan{};
}
