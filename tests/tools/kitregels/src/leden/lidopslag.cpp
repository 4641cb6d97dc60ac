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

// A failure of the data layer passed on in words of its own: the error's words are a text, not a
// second message.
void MeldFout(const Omgeving& kern, const db::DbError& e)
{
    kern.ui.message(MessageKind::Error, e.message());
}

void LidSessie::MeldFout(const db::DbError& e) const
{
    const QString tekst = Bericht(tekst::Leden::OpslaanMislukt);
    kern_.ui.message(MessageKind::Error, tekst.contains(QLatin1String("%1")) ? tekst.arg(e.message()) : tekst + QLatin1Char(' ') + e.message());
}

// A message with its kind chosen beside it.
void LidSessie::Meld(Melding m, const QString& na) const
{
    const MessageKind soort = m == Melding::Datum ? MessageKind::Error : MessageKind::Warning;
    kern_.ui.message(soort, na.isEmpty() ? Tekst(m) : Tekst(m) + QLatin1Char(' ') + na);
}

// A refusal handed to a model's port to the user (a callback that takes the buttons), with or without
// a test that the port is there.
bool LidModel::Weiger(tekst::Bericht b, MessageKind kind)
{
    if (melding_)
        melding_(kind, b, QString(), Buttons::Ok);
    return false;
}

bool LidLijst::Weiger(tekst::Bericht bericht)
{
    melding_(MessageKind::Warning, bericht, {}, Buttons::Ok);
    return false;
}

// A refusal told with its target noted for the caller: one message still, the notes beside it.
bool LidOpslag::Weiger(tekst::Bericht bericht, const Doel& doel, const QString& tekst = QString())
{
    kern_.ui.message(MessageKind::Warning, tekst.isEmpty() ? kern_.Bericht(bericht) : tekst);
    r.Bericht = bericht;
    r.Doel = doel;
    return false;
}

// Its head's attributes hide no wrapper, nor does handing the message on to one.
[[nodiscard]] static bool Weigering(const Omgeving& kern, tekst::Bericht b)
{
    kern.ui.message(MessageKind::Warning, kern.Bericht(b));
    return false;
}
[[nodiscard]] bool WeigerVeld(const Veld& f) { return Weigering(kern_, *f.message); }
