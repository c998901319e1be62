/*
 * Decides what the player sees when a resource is short or its source is asked for, choosing by
 * resource type and id. Items are handled first, then requests that are not about a lack, then the
 * individual base resources in a switch. What has no prompt of its own ends in the access way
 * view. The functions are static and keep no state besides the two cached confirm actions. Other
 * UI code can reach them through the UIUtil hook that Install sets and Uninstall clears.
 */
#include "items/tips/ResSystemTips.h"

#include <array>
#include <utility>

#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "items/model/ItemData.h"
#include "items/tips/AccessWayData.h"
#include "items/tips/AccessWayView.h"
#include "items/tips/BuyGameResTipsView.h"
#include "ui/Alert.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/RechargeTipsView.h"

namespace Zel::ResSystemTips {

using Game::EBaseResType;
using Game::EGameResType;
using GameBase::MDebug;
using GameBase::Language::Language;

void ResSystemTips::Install() {
    // The hook's signature has no room for a custom text, so nullopt is passed and the prompts use
    // their default wording.
    UI::UIUtil::showResTips = [](const Game::GameResData& res, Game::ResTipsType type) {
        ShowResTips(res, type, std::nullopt);
    };
}

void ResSystemTips::Uninstall() {
    UI::UIUtil::showResTips = nullptr;
}

std::string ResSystemTips::BaseResName(uint32_t subId) {
    // The array size must equal the number of rows. A larger size would add entries of id 0 with a
    // null name, and looking up 0 would then build a string from a null pointer.
    static constexpr std::array<std::pair<uint32_t, const char*>, 48> names{{
        {101, "Exp"},
        {102, "TiLi"},
        {103, "Gold"},
        {104, "Diamond"},
        {105, "CoinJingJi"},
        {106, "CoinYuanZheng"},
        {108, "Level"},
        {109, "VipExp"},
        {110, "VipLevel"},
        {111, "TiLiMax"},
        {112, "AvatarId"},
        {113, "SkillPoint"},
        {115, "JingLi"},
        {116, "SkillPointMax"},
        {117, "PlayerGender"},
        {118, "JingLiMax"},
        {119, "HeroExp"},
        {120, "HeroSoul"},
        {121, "Recharge"},
        {122, "BattleValue"},
        {123, "Exploits"},
        {124, "PunitiveFreeTime"},
        {125, "PunitiveFreeTimeMax"},
        {126, "DailyDiamondsConsume"},
        {127, "CoinGuild"},
        {131, "RaidTeamCount"},
        {132, "TaskScore"},
        {133, "GuildExp"},
        {134, "GuildTechnologyExp"},
        {135, "Crystal"},
        {136, "ServerHonor"},
        {137, "ServerScore"},
        {139, "ServerTeamScore"},
        {140, "ServerTeamHonor"},
        {141, "Courage"},
        {142, "SearchDragonMovePoint"},
        {143, "SearchDragonFightPoint"},
        {144, "Uncharted_Coin"},
        {145, "ArenaScore"},
        {146, "Regression_Point_Coin"},
        {147, "TerritoryPatrolTotalMinutes"},
        {148, "GodSoul"},
        {150, "Medal"},
        {151, "GhostCoin"},
        {152, "Adventures"},
        {153, "Diagram"},
        {155, "Food"},
        {156, "Advertisement"},
    }};
    for (const auto& [id, name] : names)
        if (id == subId)
            return name;
    // The ids have gaps, so an unlisted one comes back as digits: 103 gives "Gold", while 107
    // gives "107".
    return std::to_string(subId);
}

void ResSystemTips::ShowResTips(EGameResType eGameResType, uint32_t resId, Game::ResTipsType resTipsType,
                                const std::optional<std::string>& alertContent) {
    ShowResTips(Game::GameResData(eGameResType, resId, 0), resTipsType, alertContent);
}

void ResSystemTips::ShowResTips(const Game::GameResData& grdata, Game::ResTipsType resTipsType,
                                const std::optional<std::string>& alertContent) {
    // The caller's text wins over the default word. The lambda captures by reference and so must
    // stay inside this call; the actions given to it are statics that outlive the dialog.
    auto confirmRecharge = [&](uint32_t word, const std::function<void()>& action) {
        UI::Alert::Confirm("", alertContent.value_or(Language::GetLanguageById(word)),
                           Language::GetLanguageById(WordRechargeButton), action);
    };
    // This test stands before the one for Lack, so the JINZUAN_ID item gets the recharge prompt
    // whatever resTipsType says. Other items go to their access ways, and alertContent is not used
    // for them.
    if (grdata.eGameResType == EGameResType::ITEM) {
        if (grdata.subId == Item::Model::ItemData::JINZUAN_ID)
            return confirmRecharge(WordDiamondItemLack, DiamondItemAction());
        return OpenAccessWay(grdata, "");
    }
    // From here on only a lacking RES resource goes further, which is what makes the cast of subId
    // to EBaseResType below valid.
    if (resTipsType != Game::ResTipsType::Lack || grdata.eGameResType != EGameResType::RES)
        return OpenAccessWay(grdata, "");
    switch (static_cast<EBaseResType>(grdata.subId)) {
        case EBaseResType::TiLi:
            return OpenAccessWay(grdata, Language::GetLanguageById(WordStaminaTitle));
        case EBaseResType::Gold:
            return OpenAccessWay(grdata, Language::GetLanguageById(WordGoldTitle));
        case EBaseResType::Diamond:
            return confirmRecharge(WordDiamondLack, DiamondAction());
        case EBaseResType::VipLevel: {
            Game::GameProxy* game = Game::GameProxy::Instance();
            // The recharge prompt needs a GameProxy, visible VIP and a level strictly below the
            // maximum. With a maximum of 15, level 14 gets the prompt and level 15 the flying
            // message, as do the cases without a proxy or with VIP hidden.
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
            // The buy view is opened for the item ENEGRY_ID, not for the JingLi resource that was
            // asked about.
            Tips::View::BuyGameResTipsView::Open(
                Language::GetLanguageById(WordEnergyBuy),
                Game::GameResData(EGameResType::ITEM, Item::Model::ItemData::ENEGRY_ID, 0));
            return;
        case EBaseResType::Advertisement:
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordAdvertisement));
            return;
        default:
            // A resource without its own case is logged by name or number and still gets its
            // access ways, so a new EBaseResType works without a change here.
            MDebug::Log("找不到该类型" + BaseResName(grdata.subId));
            return OpenAccessWay(grdata, "");
    }
}

void ResSystemTips::OpenAccessWay(const Game::GameResData& grdata, const std::string& title) {
    AccessWay::View::AccessWayView::Open(
        grdata, AccessWay::Model::AccessWayData::GetAccessWayData(grdata.subId, grdata.eGameResType), title);
}

void ResSystemTips::OpenRechargeShop() {
    UI::RechargeEntry::OpenRechargeShop(0, UI::RechargeEntry::ECheck::WithTips);
}

const std::function<void()>& ResSystemTips::DiamondItemAction() {
    // The static is built on the first call and lives until the program ends, so the returned
    // reference stays valid for a dialog that is confirmed later.
    static const std::function<void()> action = OpenRechargeShop;
    return action;
}

const std::function<void()>& ResSystemTips::DiamondAction() {
    static const std::function<void()> action = OpenRechargeShop;
    return action;
}

}  // namespace Zel::ResSystemTips
