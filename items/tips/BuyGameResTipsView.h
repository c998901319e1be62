#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "items/tips/RechargeGoodsSeam.h"
#include "protocol/proto/shared_records.pb.h"

namespace Engine {
class UILabel;
}
namespace Zel::Hero::Model {
class EquipNewInfo;
}

namespace Zel::Tips::View {

// Offers one item that the recharge shop sells for game currency ("ui/alert/buy_game_res_tips_view"): its
// price, how many more the player's VIP level allows, how many are owned, and buy-one and use-one buttons.
class BuyGameResTipsView final : public Engine::Component {
    ZEL_COMPONENT(BuyGameResTipsView)

public:
    static constexpr const char* PrefabPath = "ui/alert/buy_game_res_tips_view";
    static constexpr uint32_t WordTitle = 10151018;
    static constexpr uint32_t WordBuy = 10151014;  // price
    static constexpr uint32_t WordUse = 10151015;
    static constexpr uint32_t WordCanBuy = 10151016;  // left
    static constexpr uint32_t WordOwn = 10151017;     // owned
    static constexpr uint32_t WordLimitVip = 10610019;
    static constexpr uint32_t WordVipTop = 10610025;

    Engine::Ref<Engine::UILabel> labelTitle, labelTips, labelDescription, labelBuy, labelUse, labelCanBuy,
        labelOwn;
    Engine::Ref<Engine::SceneObject> spriteGameResIcon, spriteBuy, core;

    // Opens the prompt and offers the resource with the text.
    static BuyGameResTipsView* Open(const std::string& text, const Game::GameResData& res);
    // Installs Open as ui/'s buy prompt (Alert::ShowBuyGameRes, Alert::ShowBuyEnergy).
    static void Install();
    void SetInfo(const std::string& text, const Game::GameResData& res);
    void ClickBuy();
    void ClickUse();
    void ClickCloseButton();
    void Close();

    const std::optional<RechargeGoods>& goods() const { return _goodsInfo; }
    bool hasOffer() const { return _gameResData.has_value(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    // Remaining buys at the player's VIP level (negative when the limit was lowered below what was bought).
    int64_t Left() const;
    void OnGoods(uint32_t) { Refresh(); }
    void OnItems(const google::protobuf::RepeatedPtrField<Protocol::ItemInfo>&) { Refresh(); }
    void OnAddEquip(std::vector<std::shared_ptr<Hero::Model::EquipNewInfo>>) { Refresh(); }
    void OnRemoveEquip(uint64_t, std::shared_ptr<Hero::Model::EquipNewInfo>) { Refresh(); }

    std::optional<Game::GameResData> _gameResData;
    std::optional<RechargeGoods> _goodsInfo;
    bool m_subscribed = false;
};

}  // namespace Zel::Tips::View
