/*
 * Fills one shop row from its own copy of a good and keeps its buy button, limits and hints in
 * step with it. SetGoodData binds the widgets if needed, stores the copy, sets up the icon, then
 * runs SetRes, UpdateGoodsRestriction and UpdateGoodsSoldoutStat, which all read that copy. The
 * list later calls UpdateRestrict before the last two again, so that the limits shown match the
 * player's state at the reveal. Hints about heroes compare the good with the player's formation
 * and support formation through the static helpers.
 */
#include "economy/shop/GoodView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "economy/shop/ShopProxy.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "items/model/ItemData.h"
#include "items/tips/TipsView.h"
#include "modes/ghost/GhostInfoView.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Shop::View {

using Game::EGameResType;
using GameBase::Language::Language;
using Model::enmGoodsSellType;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
void Sprite(const Engine::Ref<Engine::UISprite>& s, const Game::GameResData& res) {
    UI::ViewParts::ResIcon(s.get(), res);
}
// Gives a copy, and an empty list when there is no game or no formation, so callers can loop over
// it without a null check.
std::vector<uint32_t> Formation(bool support) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const std::vector<uint32_t>* list =
        game ? (support ? game->GetSupportFormation() : game->GetFormation()) : nullptr;
    return list ? *list : std::vector<uint32_t>{};
}
bool Contains(const std::vector<uint32_t>& list, uint32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

void GoodView::Bind() {
    if (m_bound)
        return;
    // Set before the lookups, so they run once per instance; a child that is not found leaves its
    // ref empty and is not looked up again.
    m_bound = true;
    const Engine::UIBinder b(gameObject());
    iconRoot = gameObject()->Find("iconRoot");
    goodBtn = gameObject()->GetComponent<Engine::UIButton>();
    btnBuy = gameObject()->Find("btnBuy");
    goodSaleSprite = gameObject()->Find("goodSaleSprite");
    goodNameLabel = b.TryGet<Engine::UILabel>("goodNameLabel");
    goodPriceLabel = b.TryGet<Engine::UILabel>("price1/goodPriceLabel");
    goodPriceSprite = b.TryGet<Engine::UISprite>("price1/goodPriceSprite");
    goodPriceLabel2 = b.TryGet<Engine::UILabel>("price2/goodPriceLabel2");
    goodPriceSprite2 = b.TryGet<Engine::UISprite>("price2/goodPriceSprite2");
    labelRestriction = b.TryGet<Engine::UILabel>("labelRestriction");
    goodCount = b.TryGet<Engine::UILabel>("goodCount");
    buyBtnLabel = b.TryGet<Engine::UILabel>("btnBuy/buyBtnLabel");
    lbDiscount = b.TryGet<Engine::UILabel>("lbDiscount");
    heroLabel = b.TryGet<Engine::UILabel>("heroLabel");
    markLabel = b.TryGet<Engine::UILabel>("markLabel");
    heroWakeNeedLable = b.TryGet<Engine::UILabel>("heroWakeNeedLable");
    enterTween = gameObject()->GetComponent<Engine::TweenScale>();
}

void GoodView::UpdateRestrict() {
    if (_goodInfo)
        _goodInfo->UpdateRestrict();
}

// A copy of the row (the guide's highlight) comes bound but without handlers: each instance registers its
// own.
void GoodView::Awake() {
    Bind();
    // Clicks arrive by message name, so the prefab's button has to send exactly "ClickBuy".
    RegisterMessage("ClickBuy", [this](const Engine::MessageArg&) { ClickBuy(); });
}

void GoodView::ClickBuy() {
    // The buyer gets goods of its own: what it opens may clear this row (the guide's copy of it) meanwhile.
    if (_goodInfo && onBuy) {
        const Model::GoodsInfo goods = *_goodInfo;
        onBuy(goods);
    }
}

// Null leaves the row as it was. The good is copied, so the caller's object need not outlive the
// call, but later changes to it reach the row only through another SetGoodData.
void GoodView::SetGoodData(const Model::GoodsInfo* goods) {
    if (!goods)
        return;
    Bind();
    _goodInfo = *goods;
    if (!_goodInfo->resDatas.empty()) {
        const Game::GameResData& res = _goodInfo->resDatas.front();
        if (!resBigView && iconRoot)
            resBigView = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), true);
        if (resBigView) {
            const bool item = res.eGameResType == Game::EGameResType::ITEM;
            // Only items have a row in the item table, so the ghost check below can hold for items
            // alone; heroes, equipment and the rest get the tips.
            const auto row = item ? Item::Model::ItemData::GetItemData(res.subId) : nullptr;
            const bool ghost = row && row->itemType == Game::EItemType::Ghost;
            resBigView->isEnabledCollider = true;
            // The row shows the tips itself (one press, one tips view); a ghost item opens its info instead.
            resBigView->isShowTip = false;
            resBigView->IsShowPressHandler = !ghost;
            if (ghost) {
                resBigView->onClickAction1 = &GoodView::ClickBigViewHandler;
                resBigView->onPressAction1 = nullptr;
                resBigView->onReleaseAction1 = nullptr;
            } else {
                // The icon view is reused when the row is refilled, so both branches set all three
                // actions. Otherwise a row that changed from a ghost item to another good would
                // still open the ghost window.
                resBigView->onClickAction1 = nullptr;
                resBigView->onPressAction1 = [this](UI::GameResBigView*) { PressIcon(); };
                resBigView->onReleaseAction1 = [this](UI::GameResBigView*) { ReleaseIcon(); };
            }
            // A single piece shows no number; the count appears from 2 upwards.
            resBigView->isShowCount = res.count > 1;
            resBigView->IsShowDetail = item;
            resBigView->IsShowOwnAndCount = item;
            resBigView->GameResData(res);
        }
    }
    SetRes();
    UpdateGoodsRestriction();
    Label(buyBtnLabel, Language::GetLanguageById(10151025));
    Label(markLabel, Language::GetLanguageById(10100826));
    Label(heroWakeNeedLable, Language::GetLanguageById(10100827));
    UpdateGoodsSoldoutStat();
}

void GoodView::PressIcon() {
    if (!_goodInfo || _goodInfo->resDatas.empty())
        return;
    if (Tips::View::TipsView* tips = Tips::View::TipsView::Open())
        tips->SetTips(_goodInfo->resDatas.front(), gameObject());
}

// Closes the tips by prefab path, so it needs no pointer from PressIcon and does not depend on the
// good still being set.
void GoodView::ReleaseIcon() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(Tips::View::TipsView::m_strPrefabPath);
}

// Static, so it takes the resource from the icon view that was clicked and not from the row.
void GoodView::ClickBigViewHandler(UI::GameResBigView* view) {
    if (!view)
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* info =
            ui ? ui->Open<Ghost::View::GhostInfoView>(Ghost::View::GhostInfoView::PrefabPath) : nullptr)
        info->SetGhostData(view->GameResData());
}

void GoodView::SetRes() {
    if (!_goodInfo)
        return;
    const Model::GoodsInfo& g = *_goodInfo;
    // The row may have shown another good before, so the discount is hidden and the hero hint
    // emptied first; the code below only sets them again where they apply.
    Show(lbDiscount, false);
    Show(heroLabel, true);
    Label(heroLabel, "");
    Label(goodNameLabel, g.NameWithColor());
    // These prices already include the activity discount. The row has room for two, so a third or
    // later entry is not shown.
    const auto prices = g.priceTypes();
    if (!prices.empty()) {
        Label(goodPriceLabel, std::to_string(prices[0].count));
        Sprite(goodPriceSprite, prices[0]);
    }
    const bool two = prices.size() >= 2;
    Show(goodPriceLabel2, two);
    Show(goodPriceSprite2, two);
    if (two) {
        Label(goodPriceLabel2, std::to_string(prices[1].count));
        Sprite(goodPriceSprite2, prices[1]);
    }
    const Game::GameResDataForSorting* first = g.resDatas.empty() ? nullptr : &g.resDatas.front();
    // This shop type shows globalNum, and the test comes first, so a chip requirement is not shown
    // there. Elsewhere the label gives owned against required: with 12 owned and requireChipsCount
    // 30 it receives 12 and 30.
    if (g.shopType == 15) {
        Show(goodCount, true);
        Label(goodCount, Language::GetLanguageById(10151104, g.globalNum));
    } else if (first && first->requireChipsCount != 0) {
        Show(goodCount, true);
        Label(goodCount, Language::GetLanguageById(10151102, UI::GameResUtil::GetGameResCount(*first),
                                                   first->requireChipsCount));
    } else {
        Show(goodCount, false);
    }
    if (g.discount() > 0) {
        Show(lbDiscount, true);
        Label(lbDiscount, Language::GetLanguageById(10151103, g.discount()));
    }
    const uint32_t subId = first ? first->subId : 0;
    // Type 22 is HeroAwakeShop. The list gathers, without repeats, the subIds of the equipment
    // that the formation's heroes still list for waking; heroes the proxy does not return are
    // skipped.
    if (g.shopType == 22) {
        std::vector<uint32_t> need;
        if (const auto* heroes = Hero::Model::HeroProxy::instance)
            for (uint32_t id : Formation(false))
                if (auto hero = heroes->GetHero(id))
                    if (const auto* list = hero->GetWakeNeedEquipResList())
                        for (const Game::GameResData& r : *list)
                            if (!Contains(need, r.subId))
                                need.push_back(r.subId);
        const bool needed = Contains(need, subId);
        Show(heroWakeNeedLable, needed);
        const Model::ShopProxy* shops = Model::ShopProxy::Instance();
        // The need hint wins over the mark: a good that is both needed and on the marked list
        // shows only the need label.
        Show(markLabel, !needed && shops && Contains(shops->MarkShopIDList(), subId));
    } else {
        Show(heroWakeNeedLable, false);
        Show(markLabel, false);
    }
    // Finds the hero behind the good: the hero itself, or for an item its first combine target
    // when that is a hero. Any other good leaves `hero` at 0 and the hint empty.
    if (g.shopType == 1 && first) {
        uint32_t hero = 0;
        if (first->eGameResType == EGameResType::HERO)
            hero = subId;
        else if (first->eGameResType == EGameResType::ITEM)
            if (auto item = Item::Model::ItemData::GetItemData(subId))
                if (const Game::GameResData* target = item->FirstCombineTarget();
                    target && target->eGameResType == EGameResType::HERO)
                    hero = target->subId;
        if (hero != 0) {
            // One label holds the hint, so the first match wins: in the formation, in support,
            // part of a combo skill, then part of a fate. A hero in the formation who also belongs
            // to a combo gets only the first text.
            if (Contains(Formation(false), hero))
                Label(heroLabel, Language::GetLanguageById(10180007));
            else if (Contains(Formation(true), hero))
                Label(heroLabel, Language::GetLanguageById(10170206));
            else if (GetCombined(hero))
                Label(heroLabel, Language::GetLanguageById(13380203));
            else if (CheckFate(hero))
                Label(heroLabel, Language::GetLanguageById(10100006));
        }
    }
}

// Looks only at combo skills of heroes in the main formation, not in support. A formation hero
// with no table row or an empty skillIdArr is passed over.
bool GoodView::GetCombined(uint32_t heroID) {
    for (uint32_t id : Formation(false)) {
        auto row = Hero::Model::HeroData::GetHeroData(id);
        if (!row || row->skillIdArr.empty())
            continue;
        for (uint32_t combo : row->combosSkillIDArr)
            if (auto c = Hero::Model::ComboSkillData::GetComboSkillData(combo);
                c && Contains(c->heroArr, heroID))
                return true;
    }
    return false;
}

bool GoodView::CheckFate(uint32_t heroID) {
    const auto* heroes = Hero::Model::HeroProxy::instance;
    if (!heroes)
        return false;
    // Joins formation and support without repeats, so a hero present in both is examined once.
    std::vector<uint32_t> ids = Formation(false);
    for (uint32_t id : Formation(true))
        if (!Contains(ids, id))
            ids.push_back(id);
    for (uint32_t id : ids) {
        auto hero = heroes->GetHero(id);
        auto row = Hero::Model::HeroData::GetHeroData(id);
        if (!hero || !row)
            continue;
        for (uint32_t fateId : row->fateIDArr) {
            auto fate = Hero::Model::FateData::GetFateData(fateId);
            // A hit needs a hero fate that lists heroID and is not active for the formation hero
            // who owns it. Fates of other types and fates already active give no hint.
            if (fate && fate->fateType == Hero::Model::EFateType::HeroFate &&
                Contains(fate->fateHeroEquipArr, heroID) &&
                !Hero::Model::HeroUtil::CheckActivateFate(fate.get(), hero.get()))
                return true;
        }
    }
    return false;
}

// An unmet restriction comes before the purchase limit, as the two share one label. Goods with
// NO_LIMIT or ONCE_PER_REFRESH show no limit text, and neither do the other two kinds once `sale`
// is set.
void GoodView::UpdateGoodsRestriction() {
    if (!_goodInfo || !labelRestriction)
        return;
    const Model::GoodsInfo& g = *_goodInfo;
    if (g.isRestricted) {
        Show(labelRestriction, true);
        Label(labelRestriction, g.restrictWordString);
    } else if (g.goodsSellType == enmGoodsSellType::LIMIT_PER_DAY && !g.sale) {
        Show(labelRestriction, true);
        Label(labelRestriction, Language::GetLanguageById(10151101, g.remainCanBuyNum));
    } else if (g.goodsSellType == enmGoodsSellType::ONCE_FOREVER && !g.sale) {
        Show(labelRestriction, true);
        Label(labelRestriction, Language::GetLanguageById(10151100));
    } else {
        Show(labelRestriction, false);
    }
}

void GoodView::UpdateGoodsSoldoutStat() {
    Bind();
    // The stamp and the buy button exclude each other. A row without a good counts as not sold out
    // and keeps its button.
    const bool out = _goodInfo && _goodInfo->SoldOut();
    Show(goodSaleSprite.get(), out);
    Show(btnBuy.get(), !out);
}

}  // namespace Zel::Shop::View
