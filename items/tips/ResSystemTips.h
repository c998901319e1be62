#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/EGameResType.h"
#include "game/GameResData.h"
#include "game/ResTipsType.h"

namespace Zel::ResSystemTips {

// The one entry for "the player lacks this" and "where does this come from": by resource it shows a recharge
// prompt, the VIP recharge prompt, a flying error or the ways of getting the resource.
class ResSystemTips {
public:
    static constexpr const char* ACCESS_WAY_VIEW = "ui/access_way/access_way_view";
    static constexpr uint32_t WordDiamondItemLack = 136000034;
    static constexpr uint32_t WordDiamondLack = 136000008;
    static constexpr uint32_t WordVipLack = 136000009;
    static constexpr uint32_t WordRechargeButton = 10610003;
    static constexpr uint32_t WordVipTop = 10610025;
    static constexpr uint32_t WordAdvertisement = 17910029;
    static constexpr uint32_t WordStaminaTitle = 136000010;
    static constexpr uint32_t WordGoldTitle = 136000006;
    static constexpr uint32_t WordEnergyBuy = 10170211;

    // Installs ShowResTips as the ui/ lack hook (UIUtil::showResTips), so lower features route through it.
    static void Install();
    static void Uninstall();
    // The EBaseResType member name of a number, or the number itself.
    static std::string BaseResName(uint32_t subId);

    static void ShowResTips(Game::EGameResType eGameResType, uint32_t resId, Game::ResTipsType resTipsType,
                            const std::optional<std::string>& alertContent);
    static void ShowResTips(const Game::GameResData& grdata, Game::ResTipsType resTipsType,
                            const std::optional<std::string>& alertContent);

private:
    static void OpenAccessWay(const Game::GameResData& grdata, const std::string& title);
    // The recharge shop on its first tab, when recharge is open.
    static void OpenRechargeShop();
    // The cached confirm actions of the two diamond prompts.
    static const std::function<void()>& DiamondItemAction();
    static const std::function<void()>& DiamondAction();
};

}  // namespace Zel::ResSystemTips
