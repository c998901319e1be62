#include "items/tips/ResSystemTips.h"

#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "items/model/ItemData.h"
#include "ui/Alert.h"
#include "ui/widgets/RechargeTipsView.h"

namespace Zel::ResSystemTips {

using Game::EBaseResType;
using Game::EGameResType;
using GameBase::MDebug;
using GameBase::Language::Language;

void ResSystemTips::ShowResTips(EGameResType eGameResType, uint32_t resId, Game::ResTipsType resTipsType,
                                const std::optional<std::string>& alertContent) {
    ShowResTips(Game::GameResData(eGameResType, resId, 0), resTipsType, alertContent);
}

void ResSystemTips::ShowResTips(const Game::GameResData& grdata, Game::ResTipsType resTipsType,
                                const std::optional<std::string>& alertContent) {
    auto confirmRecharge = [&](uint32_t word) {
        UI::Alert::Confirm("", alertContent.value_or(Language::GetLanguageById(word)),
                           Language::GetLanguageById(WordRechargeButton), [] { OpenRechargeShop(); });
    };
    if (grdata.eGameResType == EGameResType::ITEM) {
        if (grdata.subId == Item::Model::ItemData::JINZUAN_ID)
            return confirmRecharge(WordDiamondItemLack);
        return OpenAccessWay(grdata, 0);
    }
    if (resTipsType != Game::ResTipsType::Lack || grdata.eGameResType != EGameResType::RES)
        return OpenAccessWay(grdata, 0);
    switch (static_cast<EBaseResType>(grdata.subId)) {
        case EBaseResType::TiLi:
            return OpenAccessWay(grdata, WordStaminaTitle);
        case EBaseResType::Gold:
            return OpenAccessWay(grdata, WordGoldTitle);
        case EBaseResType::Diamond:
            return confirmRecharge(WordDiamondLack);
        case EBaseResType::VipLevel: {
            Game::GameProxy* game = Game::GameProxy::Instance();
            if (game && game->ShowVip() &&
                game->GetBaseRes(EBaseResType::VipLevel) < Game::VipData::GetVipMaxLV()) {
                Tips::View::RechargeTipsView::Open(
                    alertContent.value_or(Language::GetLanguageById(WordVipLack)));
                return;
            }
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordVipTop));
            return;
        }
        case EBaseResType::JingLi:
            // FIXME: the energy purchase dialog opens here once it exists.
            MDebug::LogWarning("energy lack: the buy dialog is not in this client");
            return;
        case EBaseResType::Advertisement:
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordAdvertisement));
            return;
        default:
            MDebug::Log("找不到该类型" + std::to_string(grdata.subId));
            return OpenAccessWay(grdata, 0);
    }
}

void ResSystemTips::OpenAccessWay(const Game::GameResData& grdata, uint32_t titleWord) {
    // FIXME: the access-way view lists the ways of getting the resource here once it exists.
    MDebug::Log("ways of getting " + grdata.ToString() + " (title " + std::to_string(titleWord) +
                "): the access-way view is not in this client");
}

void ResSystemTips::OpenRechargeShop() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (game && game->FunctionIsOpen(Game::FunctionType::Recharge))
        game->OpenFunctionWindow(Game::FunctionType::Recharge, 0);
}

}  // namespace Zel::ResSystemTips
