// The federation players' list dialogs, registered under their class names.
#include "dialogen.h"

#include "federation/playerlists/ui/bondslijstforms.h"

#include "app/ui/kit/dialoogregister.h"
#include "federation/players/externeteams.h"
#include "federation/players/ui/bondsui.h"
#include "federation/poorten.h"

namespace club {

namespace {

// A list whose right mouse button shows a member's federation figures, once that pop-up is registered.
template <class Form>
std::unique_ptr<Form> MetGegevens(const DialoogContext& c)
{
    auto f = std::make_unique<Form>(c.programma, c.diensten, c.eigenaar);
    if (Heeft(c.diensten, bond::ExterneSpelerGegevens))
        f->ZetToonGegevens([c, form = f.get()](Lidnummer lid) { Open(c.diensten, bond::ExterneSpelerGegevens, form, lid); });
    return f;
}

template <class Form>
DialoogFabriek Gegevens()
{
    return [](const DialoogContext& c) -> std::unique_ptr<QDialog> { return MetGegevens<Form>(c); };
}

// A list of members whose change button opens the editor of a member's federation teams, once that
// is registered.
template <class Form>
DialoogFabriek MetWijzig()
{
    return [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        auto f = MetGegevens<Form>(c);
        if (Heeft(c.diensten, bond::WijzigExterneTeams))
            f->ZetWijzigLid([c, form = f.get()](Lidnummer lid) {
                return Open(c.diensten, bond::WijzigExterneTeams, form, lid) == Afloop::Bevestigd;
            });
        return f;
    };
}

} // namespace

void RegistreerBondsspelerlijstDialogen(DialoogRegister& r)
{
    // The register adds members through the editor of a member's teams; the others chosen with him get
    // the teams stored for him.
    r.Registreer(QStringLiteral("TExtSpelerWijzigenForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        std::unique_ptr<QDialog> d = MetWijzig<TExtSpelerWijzigenForm>()(c);
        auto* f = static_cast<TExtSpelerWijzigenForm*>(d.get());
        if (Heeft(c.diensten, bond::WijzigExterneTeams))
            f->ZetToevoegen(
                [c, f](Lidnummer lid) { return Open(c.diensten, bond::WijzigExterneTeams, f, lid) == Afloop::Bevestigd; },
                [c](const std::vector<int>& leden, Lidnummer eerste) {
                    const bond::BondsSpelersOmgeving o = bond::BondsSpelersVan(c.programma);
                    const bond::ExterneTeams teams = bond::LeesExterneTeamsWeergave(o, eerste.waarde).teams;
                    return bond::VoegBondspelersToe(o, leden, teams);
                });
        return d;
    });
    r.Registreer(QStringLiteral("TExtSpelersRanglijstForm"), MetWijzig<TExtSpelersRanglijstForm>());
    r.Registreer(QStringLiteral("TExtSpelersRanglijstPerTeamForm"), MetWijzig<TExtSpelersRanglijstPerTeamForm>());
    r.Registreer(QStringLiteral("TTeamOverzichtForm"), MetWijzig<TTeamOverzichtForm>());
    r.Registreer(QStringLiteral("TBordUitslagenlijstForm"), Gegevens<TBordUitslagenlijstForm>());
    r.Registreer(QStringLiteral("TExternAfgebrokenForm"), Gegevens<TExternAfgebrokenForm>());
    r.Registreer(QStringLiteral("TExternGeenUitslagForm"), Gegevens<TExternGeenUitslagForm>());
    r.Registreer(QStringLiteral("TExterneRondegegevensForm"), StandaardFabriek<TExterneRondegegevensForm>());
}

} // namespace club
