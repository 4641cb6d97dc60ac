// The option lists of the season settings.
#include "jaargegopties.h"

#include "competitiebeheer.h"

namespace club {

namespace {
namespace optie = tekst::JaarGeg;
} // namespace

std::vector<Optie> OptiesVan(tekst::Bericht bericht, int aantal)
{
    std::vector<Optie> o;
    for (int c = 0; c < aantal; ++c)
        o.push_back({c, bericht, c});
    return o;
}

std::vector<Optie> PuntensysteemOpties(bool dammen)
{
    return OptiesVan(optie::Puntensysteem, dammen ? 4 : 3);
}

std::vector<Optie> SubgroepenOpOpties(int puntenSysteem, int borden)
{
    std::vector<Optie> o = OptiesVan(optie::SubgroepenOp, 5);
    if (puntenSysteem != int(PuntenSysteem::Alkmaar))
        o.pop_back();
    if (puntenSysteem == int(PuntenSysteem::Zwitsers) && borden > 1)
        o.pop_back();
    return o;
}

std::vector<Optie> IndelenOpOpties(int puntenSysteem)
{
    std::vector<Optie> o = OptiesVan(optie::IndelenOp, 7);
    if (puntenSysteem == int(PuntenSysteem::Zwitsers))
        o.push_back({int(IndelingsMethode::Meerkamp), optie::IndelenOp, 7});
    else if (puntenSysteem == int(PuntenSysteem::Keizer))
        o.push_back({int(IndelingsMethode::Startwaarde), optie::IndelenStartwaarde, 0});
    return o;
}

std::vector<Optie> EersteSorteringOpties(int puntenSysteem, int borden)
{
    using enum EersteSortering;
    std::vector<Optie> o = OptiesVan(optie::EersteSortering, int(BordpuntenOfSubgroep));
    if (puntenSysteem == int(PuntenSysteem::Zwitsers)) {
        if (borden > 1) {
            o.push_back({int(BordpuntenOfSubgroep), optie::Bordpunten, 0});
        } else {
            o.push_back({int(BordpuntenOfSubgroep), optie::EersteSortering, 2});
            o.push_back({int(SubgroepEnPercentage), optie::EersteSortering, 3});
        }
    }
    return o;
}

std::vector<Optie> VolgendeSorteringOpties(int eerste, int borden, int subgroepen, bool tweedeGroep)
{
    using enum Sorteercriterium;
    const int tiende = int(BordpuntenSubgroepOfOnderling);
    std::vector<Optie> o = OptiesVan(optie::VolgendeSortering, tiende);
    // The other main measure: points after a percentage, the percentage after points.
    const bool naPercentage = eerste == EersteSortering::Percentage || eerste == EersteSortering::SubgroepEnPercentage;
    o[size_t(PercentageOfPunten)] = {int(PercentageOfPunten), optie::EersteSortering,
                                     naPercentage ? int(EersteSortering::Punten) : int(EersteSortering::Percentage)};
    const bool eenBord = borden <= 1;
    if (tweedeGroep) {
        if (eerste == EersteSortering::BordpuntenOfSubgroep || (eenBord && subgroepen <= 1))
            return o;
    } else if (eerste >= int(EersteSortering::BordpuntenOfSubgroep) || (eenBord && subgroepen <= 1)) {
        if (eerste == EersteSortering::Punten)
            o.push_back({tiende, optie::TiendeOnderling, 0});
        return o;
    }
    if (!eenBord)
        o.push_back({tiende, optie::TiendeBordpunten, 0});
    else if (subgroepen > 1)
        o.push_back({tiende, optie::TiendeSubgroep, 0});
    return o;
}

int OptiePositie(const std::vector<Optie>& opties, int code)
{
    for (size_t i = 0; i < opties.size(); ++i)
        if (opties[i].code == code)
            return int(i);
    return -1;
}

} // namespace club
