#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Object.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
}

namespace Zel::UI {

class CommonCoinUI;
class GameResBigView;

// The buy-count dialog ("ui/common/common_choose_num_view"): the item on offer, a count that the step buttons
// change, the total of one or two costs, and a confirm that hands the count to the caller. The count starts
// at 1 and stays within 1 .. the most the player may buy: what the buy limit leaves (when the limit is not 0)
// and what the player can pay for with each cost.
class CommonChooseNumView final : public BaseView {
    ZEL_COMPONENT(CommonChooseNumView)

public:
    static constexpr const char* PATH = "ui/common/common_choose_num_view";
    static constexpr uint32_t WordConfirm = 10610014;
    static constexpr uint32_t WordCancel = 10610015;
    static constexpr uint32_t WordTotal = 10610011;
    // The buy limit is reached: the recharge prompt's text, or the flying error where VIP is not shown.
    static constexpr uint32_t WordLimitRecharge = 10610019;
    static constexpr uint32_t WordLimitNoVip = 10610025;

    using ConfirmCallback = std::function<void(uint32_t count)>;

    Engine::Ref<Engine::UILabel> goodName;
    Engine::Ref<Engine::UILabel> labelCount;
    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<CommonCoinUI> cost;
    Engine::Ref<CommonCoinUI> cost2;

    // `buyLimit` 0 means no limit; `alreadyBought` is cut down to the limit.
    void SetResData(const Game::GameResData& item, const Game::GameResData& price, ConfirmCallback confirm,
                    uint32_t buyLimit, uint32_t alreadyBought,
                    const std::optional<Game::GameResData>& secondPrice = std::nullopt);

    uint32_t Count() const { return m_count; }
    // The most the player may buy now (0 when nothing).
    uint64_t MaxCount() const;

    // The step buttons. Adding at the buy limit tells the player why the count stops there.
    void ClickAdd(uint32_t step);
    void ClickMinus(uint32_t step);
    // Hands the count to the caller once and closes. With the buy limit used up nothing is handed over.
    void ClickConfirm();

protected:
    void InitFixedObjects() override;

private:
    uint64_t LimitLeft() const;
    void ShowLimitReached() const;
    void Refresh();

    Game::GameResData m_item;
    Game::GameResData m_price;
    std::optional<Game::GameResData> m_price2;
    ConfirmCallback m_confirm;
    uint32_t m_limit = 0;
    uint32_t m_bought = 0;
    uint32_t m_count = 1;
    bool m_confirmed = false;
    Engine::Ref<GameResBigView> m_icon;
};

}  // namespace Zel::UI
