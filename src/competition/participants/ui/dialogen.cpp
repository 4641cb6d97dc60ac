// The dialogs of the competition participants and teams, registered under their class names.
#include "dialogen.h"

#include "competition/participants/ui/deelnemerform.h"
#include "competition/participants/ui/overigeforms.h"
#include "competition/participants/ui/promotieform.h"
#include "competition/participants/ui/spelerslijstform.h"
#include "competition/participants/ui/teamsform.h"
#include "competition/participants/ui/teamspelersform.h"

#include "app/ui/kit/dialoogregister.h"
#include "competition/participants/poorten.h"

namespace club {

namespace {

// The participant editor, stepping through the caller's rows when it hands them over.
std::unique_ptr<QDialog> MaakWijzigIntSpeler(const DialoogContext& c)
{
    if (c.lijst && !c.lijst->nummers.empty()) {
        auto* navigatie = new StapLijstNavigatie(*c.lijst);
        auto f = std::make_unique<TWijzigIntSpelerForm>(c.programma, c.diensten, c.Tag, navigatie, c.eigenaar, c.selectie);
        QObject::connect(f.get(), &QObject::destroyed, [navigatie] { delete navigatie; });
        return f;
    }
    return std::make_unique<TWijzigIntSpelerForm>(c.programma, c.diensten, c.Tag, nullptr, c.eigenaar, c.selectie);
}

} // namespace

void RegistreerDeelnemerDialogen(DialoogRegister& r)
{
    // The competition teams, the players of a team (Tag: the team's member number) and promotion. The
    // promotion offers the participant editor once that is registered.
    r.Registreer(QStringLiteral("TCompetitieTeamsForm"), StandaardFabriek<TCompetitieTeamsForm>());
    r.Registreer(QStringLiteral("TCompTeamtoevoegenForm"), StandaardFabriek<TCompTeamtoevoegenForm>());
    r.Registreer(QStringLiteral("TCompTeamWijzigenForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TCompTeamWijzigenForm>(c.programma, c.diensten, c.Tag, nullptr, c.eigenaar);
    });
    r.Registreer(participants::TeamSpelers.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TCompetitieTeamSpelersForm>(c.programma, c.diensten, c.Tag, c.eigenaar, c.selectie);
    });
    r.Registreer(QStringLiteral("TTeamSpelersToevoegenForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TTeamSpelersToevoegenForm>(c.programma, c.diensten, c.Tag, c.eigenaar);
    });
    r.Registreer(QStringLiteral("TPromotieForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        auto f = std::make_unique<TPromotieForm>(c.programma, c.diensten, c.eigenaar);
        f->ZetWijzigDeelnemer([c](int Tag, const Selectie& sel) {
            DialoogContext ec{c.programma, c.diensten, c.eigenaar, Tag, nullptr, &sel};
            return MaakWijzigIntSpeler(ec)->exec();
        });
        return f;
    });
    // The participants: the players list, copying ratings, and the editor and overview that other
    // subsystems open for one member (Tag = the member number) in the current competition.
    r.Registreer(QStringLiteral("TIntSpelerWijzigenForm"), StandaardFabriek<TIntSpelerWijzigenForm>());
    r.Registreer(QStringLiteral("TCopyRatingForm"), StandaardFabriek<TCopyRatingForm>());
    r.Registreer(QStringLiteral("TToevoegenAanGroepForm"), StandaardFabriek<TToevoegenAanGroepForm>());
    r.Registreer(participants::WijzigDeelnemer.Klasse(), MaakWijzigIntSpeler);
    r.Registreer(QStringLiteral("TIntSpelergegevensForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TIntSpelergegevensForm>(c.programma, c.diensten, c.Tag, c.eigenaar, c.selectie);
    });
}

} // namespace club
