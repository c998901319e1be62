#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "economy/activity/ClientData.h"
#include "economy/shop/GoodsInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UIButton;
class UILabel;
class UISprite;
class UITable;
}  // namespace Engine
namespace Zel::Recharge::Model {
class RechargeShopGoodsInfo;
}
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Shop::View {

// The pop-up that picks how many to buy: a shop good, a recharge good paid in game currency, an activity
// exchange row, or a resource sold through a callback. The count stays between 1 and 1000 and within what is
// left and what the player can pay; with nothing left or nothing affordable it shows 1 and the confirm still
// answers (the lack tip, or the server judges), and a second confirm within a second is dropped.
class BuyGoodChooseNumView final : public Engine::Component {
    ZEL_COMPONENT(BuyGoodChooseNumView)

public:
    static constexpr const char* PrefabPath = "ui/shop/buygood_choose_num_view";
    static constexpr int32_t MaxCount = 1000;

    enum class Mode { None, Shop, Recharge, Activity, Generic };

    void SetGoodData(const Model::GoodsInfo* goods);
    void SetGoodData(const Model::GoodsInfo* goods, int32_t type) {
        (void)type;
        SetGoodData(goods);
    }
    void SetGoodData(std::shared_ptr<Recharge::Model::RechargeShopGoodsInfo> goods);
    void SetGoodData(const Activity::Model::ClientData& row);
    void SetGoodData(std::function<void(uint32_t)> callBack, const Game::GameResData& res, uint32_t maxNum,
                     uint32_t price);

    void ClickAddtionMultipeHandler(int32_t num);
    void ClickMinusMultipeHandler(int32_t num);
    void ClickConfimHandler();
    void ClickCancelHandler() { CloseHandler(); }
    void CloseHandler();
    void RealClose();
    void ShowLimitTxt(int64_t num);

    // The step sizes the step buttons pass.
    int32_t m_one = 1;
    int32_t m_ten = 10;
    int32_t currGiftCount = 1;
    int64_t currGiftPrice = 0;
    int64_t maxGiftCount = 0;
    int64_t lastClickServerTime = 0;
    Mode mode = Mode::None;

    Engine::Ref<Engine::SceneObject> core, chooseCountNode, goodIconSpriteRoot;
    Engine::Ref<Engine::UILabel> goodName, havegoodNum, goodDes, lbAmount, labelCount, totalPriceTitle,
        totalPrice, totalPrice2, lbAddBtn, lbReduceBtn, lbConfim, lbCancle;
    Engine::Ref<Engine::UISprite> costSprite, costSprite2;
    Engine::Ref<Engine::UITable> costTable;
    Engine::Ref<Engine::UIButton> btnConfim, btnCancle;
    Engine::Ref<UI::GameResBigView> bigView;

protected:
    void Awake() override;

private:
    void UpdateCountPrice();
    void UpdateShop();
    void UpdateRecharge();
    void UpdateActivityOrGeneric();
    void BindIcon(const Game::GameResData& res);
    void SetCostSprite(Engine::UISprite* sprite, const Game::GameResData& res);
    void ShowResGood();

    std::optional<Model::GoodsInfo> _goodsInfo;
    std::shared_ptr<Recharge::Model::RechargeShopGoodsInfo> _rechargeGoodsInfo;
    std::optional<Activity::Model::ClientData> _clientData;
    Game::GameResData _res;
    uint32_t _price = 0;
    std::function<void(uint32_t)> _callBack;
    uint32_t _maxNum = 0;
};

}  // namespace Zel::Shop::View
