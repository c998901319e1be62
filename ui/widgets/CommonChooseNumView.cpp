/*
 * Runs a count dialog in which the buttons change a number and Refresh makes it valid.
 * InitFixedObjects binds the widgets and routes the button messages; it has to come before
 * SetResData, which skips widgets that are not bound. SetResData loads an offer and resets the
 * count. The step methods leave the upper bound to Refresh, which clamps the count and redraws the
 * totals. The maximum is computed afresh at each use, so a changed balance takes effect at the
 * next step or confirm.
 */
#include "ui/widgets/CommonChooseNumView.h"

#include <algorithm>
#include <limits>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/CommonCoinUI.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/widgets/RechargeTipsView.h"

namespace Zel::UI {

using GameBase::Language::Language;

namespace {

// Stands for "no cap" in the 64-bit comparisons, yet still fits the 32-bit count after a cast.
constexpr uint64_t NoCap = std::numeric_limits<uint32_t>::max();

// How many units of the price the player can pay for; a price of nothing sets no cap.
uint64_t Affordable(const Game::GameResData& price) {
    // A zero count has to leave here, as it is the divisor below.
    if (price.count == 0 || price.eGameResType == Game::EGameResType::Null)
        return NoCap;
    // The remainder is dropped: 250 owned at a price of 100 pays for 2.
    return GameResUtil::GetGameResCount(price) / price.count;
}

void SetLabel(Engine::SceneObject* root, const char* path, const std::string& text) {
    if (Engine::SceneObject* o = root->Find(path))
        if (auto* label = o->GetComponent<Engine::UILabel>())
            label->text(text);
}

}  // namespace

void CommonChooseNumView::InitFixedObjects() {
    closeAniType = UIUtil::EViewAniType::NormalView;
    Engine::UIBinder parts(gameObject());
    goodName = parts.TryGet<Engine::UILabel>("core/goodName");
    labelCount = parts.TryGet<Engine::UILabel>("core/labelCount");
    if (Engine::SceneObject* o = gameObject()->Find("core/iconRoot"))
        iconRoot = o;
    cost = parts.TryGet<CommonCoinUI>("core/cost");
    cost2 = parts.TryGet<CommonCoinUI>("core/cost2");
    SetLabel(gameObject(), "core/btnConfirm/Label", Language::GetLanguageById(WordConfirm));
    SetLabel(gameObject(), "core/btnCancel/Label", Language::GetLanguageById(WordCancel));
    SetLabel(gameObject(), "core/totalTitle", Language::GetLanguageById(WordTotal));
    const std::pair<const char*, int> steps[] = {
        {"ClickAddOne", 1}, {"ClickAddTen", 10}, {"ClickMinusOne", -1}, {"ClickMinusTen", -10}};
    for (const auto& [name, step] : steps)
        RegisterMessage(name, [this, step = step](const Engine::MessageArg&) {
            // The sign picks the direction; ClickMinus takes a magnitude, so -10 arrives there as
            // 10.
            if (step > 0)
                ClickAdd(static_cast<uint32_t>(step));
            else
                ClickMinus(static_cast<uint32_t>(-step));
        });
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { ClickConfirm(); });
}

void CommonChooseNumView::SetResData(const Game::GameResData& item, const Game::GameResData& price,
                                     ConfirmCallback confirm, uint32_t buyLimit, uint32_t alreadyBought,
                                     const std::optional<Game::GameResData>& secondPrice) {
    m_item = item;
    m_price = price;
    m_price2 = secondPrice;
    m_confirm = std::move(confirm);
    m_limit = buyLimit;
    // Capping here keeps the unsigned subtraction in LimitLeft from wrapping: 7 bought under a
    // limit of 5 is stored as 5 and leaves 0.
    m_bought = buyLimit != 0 ? std::min(alreadyBought, buyLimit) : alreadyBought;
    m_count = 1;
    m_confirmed = false;
    if (goodName)
        goodName->text(GameResUtil::GetGameResName(item));
    if (iconRoot) {
        // A later offer refills the icon already held instead of asking for another.
        if (!m_icon)
            m_icon = GameResUtil::GetBaseResBigView(iconRoot.get(), true);
        if (m_icon) {
            m_icon->isShowName = false;
            m_icon->isShowCount = true;
            m_icon->GameResData(item);
        }
    }
    if (cost2)
        cost2->gameObject()->SetActive(m_price2.has_value());
    Refresh();
}

uint64_t CommonChooseNumView::LimitLeft() const {
    if (m_limit == 0)
        return NoCap;
    return m_limit - m_bought;  // m_bought never exceeds the limit
}

uint64_t CommonChooseNumView::MaxCount() const {
    uint64_t most = std::min(LimitLeft(), Affordable(m_price));
    if (m_price2)
        most = std::min(most, Affordable(*m_price2));
    return most;
}

void CommonChooseNumView::Refresh() {
    // MaxCount may be 0, but clamp needs an upper bound no lower than 1; with nothing affordable
    // the count rests at 1.
    const uint64_t most = std::max<uint64_t>(1, MaxCount());
    m_count = static_cast<uint32_t>(std::clamp<uint64_t>(m_count, 1, most));
    if (labelCount)
        labelCount->text(std::to_string(m_count));
    // The total is multiplied in 64 bits: 3,000,000 each times 2,000 is 6,000,000,000, beyond the
    // 32-bit range.
    if (cost)
        cost->SetGameResType(m_price, 0, static_cast<int64_t>(uint64_t{m_price.count} * m_count), false);
    if (cost2 && m_price2)
        cost2->SetGameResType(*m_price2, 0, static_cast<int64_t>(uint64_t{m_price2->count} * m_count), false);
}

void CommonChooseNumView::ShowLimitReached() const {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (game && game->ShowVip())
        Tips::View::RechargeTipsView::Open(Language::GetLanguageById(WordLimitRecharge));
    else
        Alert::FlyWordErr(Language::GetLanguageById(WordLimitNoVip));
}

void CommonChooseNumView::ClickAdd(uint32_t step) {
    // The message appears when the limit itself is what stops the count. With 5 left to buy but
    // money for 3, MaxCount differs from LimitLeft, so the click falls through and Refresh holds
    // the count at 3.
    if (m_limit != 0 && m_count >= LimitLeft() && MaxCount() == LimitLeft()) {
        ShowLimitReached();
        return;
    }
    // Added in 64 bits so that the sum cannot wrap; Refresh then trims it, for example 95 + 10 to
    // a maximum of 100.
    m_count = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{m_count} + step, NoCap));
    Refresh();
}

void CommonChooseNumView::ClickMinus(uint32_t step) {
    // Compared before subtracting because the count is unsigned: 5 less a step of 10 gives 1, not
    // a huge number.
    m_count = m_count > step ? m_count - step : 1;
    Refresh();
}

void CommonChooseNumView::ClickConfirm() {
    if (m_confirmed)
        return;
    if (m_limit != 0 && LimitLeft() == 0) {
        ShowLimitReached();
        return;
    }
    // The balance may have dropped since the last step, so the count is clamped again before it is
    // read.
    Refresh();
    m_confirmed = true;
    // Callback and count are copied out before RealClose, so that the call after it needs nothing
    // from the closed view.
    ConfirmCallback confirm = m_confirm;
    const uint32_t count = m_count;
    RealClose();
    if (confirm)
        confirm(count);
}

}  // namespace Zel::UI
