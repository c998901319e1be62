#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/GameResData.h"

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Hero::View {

// What the hero screens open or send through features above them (the formation, the ways of getting a
// resource, the hero list, the wings pop-up). Installed at start-up; a call without its link is logged and
// does nothing.
struct HeroScreenLinks {
    using Hero = std::shared_ptr<Model::HeroInfo>;
    // The formation change of the hero screen's list (both lists as they stand).
    static thread_local std::function<void(const std::vector<uint32_t>& sortie,
                                           const std::vector<uint32_t>& support)>
        changeFormation;
    // The ways of getting a resource, under a title.
    static thread_local std::function<void(const Game::GameResData& res, const std::string& title)>
        openAccessWay;
    // The fate details of a hero.
    static thread_local std::function<void(Hero hero)> openFateDetail;
    // The formation screen.
    static thread_local std::function<void()> openArrangeMain;
    // The list of candidates for a formation place; `chosen` gets the two new id lists and the hero put in.
    using Chosen = std::function<void(const std::vector<uint32_t>& sortie,
                                      const std::vector<uint32_t>& support, Hero putIn)>;
    static thread_local std::function<void(const std::vector<Hero>& candidates, uint32_t arrangeType,
                                           int32_t index, Hero inPlace, Chosen chosen)>
        openHeroList;
    // The wings activation pop-up for a hero without wings; `done` shows the tab afterwards.
    static thread_local std::function<void(Hero hero, int32_t tab, std::function<void(int32_t)> done)>
        openWingsActivate;

    // Each of these logs when its link is not installed.
    static void ChangeFormation(const std::vector<uint32_t>& sortie, const std::vector<uint32_t>& support);
    static void OpenAccessWay(const Game::GameResData& res, const std::string& title);
    static void OpenFateDetail(Hero hero);
    static void OpenArrangeMain();
    static void OpenHeroList(const std::vector<Hero>& candidates, uint32_t arrangeType, int32_t index,
                             Hero inPlace, Chosen chosen);
    static void OpenWingsActivate(Hero hero, int32_t tab, std::function<void(int32_t)> done);
};

}  // namespace Zel::Hero::View
