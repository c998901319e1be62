/*
 * Offers a shop good that delivers a requested resource and sells one unit of it. Open creates the
 * view and calls SetInfo, which finds the good through the RechargeGoodsSeam hooks and keeps it
 * together with the resource it delivers. Refresh paints the labels and icons from those two
 * members. Start subscribes the view to goods, item and equipment events, whose handlers call
 * Refresh again, so the click handlers don't update the counts themselves. ClickBuy checks the
 * purchase limit first, then the funds, and then calls the buy hook.
 */
#include "items/tips/BuyGameResTipsView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroData.h"
#include "items/model/ItemController.h"
#include "items/model/ItemData.h"
#include "items/model/ItemProxy.h"
#include "items/tips/ResSystemTips.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/RechargeTipsView.h"

namespace Zel::Tips::View {

using Game::EGameResType;
using GameBase::MDebug;
using GameBase::Language::Language;

// The hooks are thread-local: one installed on one thread is still empty on another. Calling an
// empty std::function throws, so each use below tests the hook first.
thread_local std::function<std::optional<RechargeGoods>(const Game::GameResData&)>
    RechargeGoodsSeam::findByRes;
thread_local std::function<std::optional<RechargeGoods>(uint32_t)> RechargeGoodsSeam::findByShop;
thread_local std::function<void(uint32_t, uint32_t)> RechargeGoodsSeam::buy;

// The event is created on first use, one per thread, so a subscriber hears only what is raised on
// its own thread.
Engine::Event<uint32_t>& RechargeGoodsSeam::goodsUpdated() {
    static thread_local Engine::Event<uint32_t> event;
    return event;
}

// Returns null when there is no UI manager or the prefab doesn't open. SetInfo fills labels that
// Awake looks up, so Awake must have run by the time ui->Open returns; until then the null checks
// would silently skip the texts.
BuyGameResTipsView* BuyGameResTipsView::Open(const std::string& text, const Game::GameResData& res) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    BuyGameResTipsView* view = ui ? ui->Open<BuyGameResTipsView>(PrefabPath) : nullptr;
    if (!view) {
        MDebug::LogError(std::string("cannot open ") + PrefabPath);
        return nullptr;
    }
    view->SetInfo(text, res);
    return view;
}

void BuyGameResTipsView::Install() {
    UI::Alert::showBuyGameRes = [](const std::string& text, const Game::GameResData& res) {
        Open(text, res);
    };
}

void BuyGameResTipsView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    labelTitle = parts.TryGet<Engine::UILabel>("core/labelTitle");
    labelTips = parts.TryGet<Engine::UILabel>("core/labelTips");
    labelDescription = parts.TryGet<Engine::UILabel>("core/labelDescription");
    labelCanBuy = parts.TryGet<Engine::UILabel>("core/labelCanBuy");
    labelOwn = parts.TryGet<Engine::UILabel>("core/labelOwn");
    spriteGameResIcon = gameObject()->Find("core/spriteGameResIcon");
    spriteBuy = gameObject()->Find("core/spriteBuy");
    labelBuy = parts.TryGet<Engine::UILabel>("core/spriteBuy/labelBuy");
    labelUse = parts.TryGet<Engine::UILabel>("core/btnUse/labelUse");
    // These names are matched as strings. "Close" is also passed to the closing animation in
    // ClickCloseButton, so the two must be renamed together.
    RegisterMessage("ClickBuy", [this](const Engine::MessageArg&) { ClickBuy(); });
    RegisterMessage("ClickUse", [this](const Engine::MessageArg&) { ClickUse(); });
    RegisterMessage("ClickCloseButton", [this](const Engine::MessageArg&) { ClickCloseButton(); });
    RegisterMessage("Close", [this](const Engine::MessageArg&) { Close(); });
}

void BuyGameResTipsView::Start() {
    if (labelTitle)
        labelTitle->text(Language::GetLanguageById(WordTitle));
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    RechargeGoodsSeam::goodsUpdated().Add(this, &BuyGameResTipsView::OnGoods);
    if (auto* items = Item::Model::ItemProxy::Instance()) {
        items->Event_AddItemHandler.Add(this, &BuyGameResTipsView::OnItems);
        items->Event_RemoveItemHandler.Add(this, &BuyGameResTipsView::OnItems);
    }
    if (auto* equip = Hero::Model::EquipNewProxy::instance) {
        equip->addEquipListHandle.Add(this, &BuyGameResTipsView::OnAddEquip);
        equip->removeEquipHandler.Add(this, &BuyGameResTipsView::OnRemoveEquip);
    }
    // Tells OnDestroy that there is something to undo; a view destroyed before Start has no
    // subscriptions.
    m_subscribed = true;
}

void BuyGameResTipsView::OnDestroy() {
    if (!m_subscribed)
        return;
    // Mirrors the Add calls in Start one for one. A handler left behind would be called on a
    // destroyed view. The proxies are fetched again and tested because either may be gone by now.
    RechargeGoodsSeam::goodsUpdated().Remove(this, &BuyGameResTipsView::OnGoods);
    if (auto* items = Item::Model::ItemProxy::Instance()) {
        items->Event_AddItemHandler.Remove(this, &BuyGameResTipsView::OnItems);
        items->Event_RemoveItemHandler.Remove(this, &BuyGameResTipsView::OnItems);
    }
    if (auto* equip = Hero::Model::EquipNewProxy::instance) {
        equip->addEquipListHandle.Remove(this, &BuyGameResTipsView::OnAddEquip);
        equip->removeEquipHandler.Remove(this, &BuyGameResTipsView::OnRemoveEquip);
    }
}

void BuyGameResTipsView::SetInfo(const std::string& text, const Game::GameResData& res) {
    if (labelTips)
        labelTips->text(text);
    // Both members are cleared before the lookup, so a failed search can't leave the offer of an
    // earlier call on a reused view. Refresh and ClickBuy then return early.
    _goodsInfo.reset();
    _gameResData.reset();
    if (RechargeGoodsSeam::findByRes)
        _goodsInfo = RechargeGoodsSeam::findByRes(res);
    if (spriteBuy)
        spriteBuy->SetActive(_goodsInfo.has_value());
    if (!_goodsInfo) {
        // Without a good there is nothing to buy: the prompt shows its title and text and no buy button.
        MDebug::LogWarning("buy prompt: no recharge-shop good sells " + res.ToString());
        return;
    }
    // What the prompt shows is the resource the good delivers, which is taken from the good and
    // not from the requested res.
    _gameResData = _goodsInfo->goods;
    Refresh();
}

// The cast keeps the subtraction signed: a limit of 3 with 5 already bought gives -2, not a huge
// unsigned number. Without a good the result is 0, which ClickBuy's test would treat as used up.
int64_t BuyGameResTipsView::Left() const {
    return _goodsInfo ? _goodsInfo->limit - static_cast<int64_t>(_goodsInfo->already) : 0;
}

void BuyGameResTipsView::Refresh() {
    if (!_gameResData || !_goodsInfo)
        return;
    // Fetches the good again by its shop id, since the stored copy goes stale when the bought
    // count or price changes. If the hook finds nothing, the old copy stays and the prompt keeps
    // working.
    if (RechargeGoodsSeam::findByShop) {
        if (auto fresh = RechargeGoodsSeam::findByShop(_goodsInfo->shopId))
            _goodsInfo = fresh;
    }
    const Game::GameResData& res = *_gameResData;
    // These defaults are what the labels show when the table row is missing or the type has no
    // branch below. The hero branch sets only the description, so its count stays 0.
    std::string description;
    uint64_t owned = 0;
    if (res.eGameResType == EGameResType::ITEM) {
        if (auto row = Item::Model::ItemData::GetItemData(res.subId)) {
            description = Language::GetLanguageById(row->desUiWordsId);
            if (auto* items = Item::Model::ItemProxy::Instance())
                owned = items->GetItemCount(row->itemId);
        }
    } else if (res.eGameResType == EGameResType::HERO) {
        if (auto row = Hero::Model::HeroData::GetHeroData(res.subId))
            description = Language::GetLanguageById(row->heroDescWordsId);
    } else if (res.eGameResType == EGameResType::EQUIP) {
        if (auto row = Hero::Model::EquipNewData::GetEquipNewData(res.subId)) {
            description = Language::GetLanguageById(row->equipDes);
            if (auto* equip = Hero::Model::EquipNewProxy::instance)
                owned = equip->GetEquipCountByType(row->newEquipID);
        }
    }
    if (labelDescription)
        labelDescription->text(description);
    if (spriteGameResIcon)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(spriteGameResIcon.get(), true))
            icon->GameResData(res);
    const Game::GameResData& price = _goodsInfo->basePrice;
    // Only an item price replaces the picture on the buy button; for other price types the sprite
    // is left as it is.
    if (price.eGameResType == EGameResType::ITEM && spriteBuy) {
        Engine::UISprite* sprite = nullptr;
        // Takes the first child that carries a sprite. The assignment inside the condition leaves
        // sprite null when no child has one.
        for (const auto& child : spriteBuy->children())
            if ((sprite = child->GetComponent<Engine::UISprite>()))
                break;
        if (sprite) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                if (auto atlas = ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(price)))
                    sprite->atlas(atlas);
            if (auto row = Item::Model::ItemData::GetItemData(price.subId))
                sprite->spriteName(row->itemIcon);
        }
    }
    if (labelBuy)
        labelBuy->text(Language::GetLanguageById(WordBuy, _goodsInfo->price));
    if (labelUse)
        labelUse->text(Language::GetLanguageById(WordUse));
    if (labelCanBuy)
        labelCanBuy->text(Language::GetLanguageById(WordCanBuy, Left()));
    if (labelOwn)
        labelOwn->text(Language::GetLanguageById(WordOwn, owned));
}

void BuyGameResTipsView::ClickBuy() {
    if (!_goodsInfo) {
        MDebug::LogWarning("buy prompt: nothing on offer");
        return;
    }
    Game::GameProxy* game = Game::GameProxy::Instance();
    // Also catches a negative remainder. The recharge prompt appears only if the game proxy exists
    // and ShowVip agrees; otherwise a short error text is shown.
    if (Left() <= 0) {
        if (game && game->ShowVip())
            RechargeTipsView::Open(Language::GetLanguageById(WordLimitVip));
        else
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordVipTop));
        return;
    }
    const Game::GameResData& price = _goodsInfo->basePrice;
    // Stays 0 if the needed proxy is missing, so any price above 0 then counts as unaffordable.
    // For a non-item price, subId is read as the base resource's enum value.
    uint64_t have = 0;
    if (price.eGameResType == EGameResType::ITEM) {
        if (auto* items = Item::Model::ItemProxy::Instance())
            have = items->GetItemCount(price.subId);
    } else if (game) {
        have = game->GetBaseRes(static_cast<Game::EBaseResType>(price.subId));
    }
    // Having exactly the price is enough: with a price of 50, 49 is refused and 50 goes through.
    if (have < _goodsInfo->price) {
        // The lack of the price's own resource: an item price names that item, any other its base resource.
        if (price.eGameResType == EGameResType::ITEM)
            ResSystemTips::ResSystemTips::ShowResTips(EGameResType::ITEM, price.subId,
                                                      Game::ResTipsType::Lack, std::nullopt);
        else
            ResSystemTips::ResSystemTips::ShowResTips(EGameResType::RES, price.subId, Game::ResTipsType::Lack,
                                                      std::nullopt);
        return;
    }
    if (!RechargeGoodsSeam::buy) {
        MDebug::LogError("buy prompt: shop good " + std::to_string(_goodsInfo->shopId) + " not bought");
        return;
    }
    // The quantity is fixed at 1, which fits the funds check above because it compares with the
    // price unmultiplied. The view stays open, and its labels change when a subscribed event
    // reaches Refresh.
    RechargeGoodsSeam::buy(_goodsInfo->shopId, 1);
}

// Only an item with a row in the item table can be used from here; for a hero, equipment or an
// empty offer the click does nothing.
void BuyGameResTipsView::ClickUse() {
    if (!_gameResData || _gameResData->eGameResType != EGameResType::ITEM ||
        !Item::Model::ItemData::GetItemData(_gameResData->subId))
        return;
    if (auto* c = Item::Controller::ItemController::Instance())
        c->SendMsg_C2S_CombineItem(_gameResData->subId, Item::Controller::ItemController::ECombineType::Use,
                                   1, 0);
}

void BuyGameResTipsView::ClickCloseButton() {
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "Close",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void BuyGameResTipsView::Close() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Tips::View
