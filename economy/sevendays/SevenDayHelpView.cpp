/*
 * Fills the help window with one icon per hero on offer and with the sale lines, which are cloned
 * from a template label. Awake looks up the layout's parts, Start writes the fixed titles, and
 * SetData fills everything that depends on the event type. Closing takes two steps: the click
 * plays an animation, whose "RealClose" message then removes the window. Parts missing from the
 * layout are skipped.
 */
#include "economy/sevendays/SevenDayHelpView.h"

#include "economy/lottery/HeroIllustrationView.h"
#include "economy/sevendays/SevendaysAwardProxy.h"
#include "economy/sevendays/SevendaysAwardUtil.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EGameResType.h"
#include "hero/model/HeroData.h"
#include "items/model/ItemData.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::SevendaysAward::View {

using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
// Lets callers pass a label that the layout may not have; the text is then dropped.
void Text(const Engine::Ref<Engine::UILabel>& l, std::string t) {
    if (l)
        l->text(std::move(t));
}

// The hero a day-7 choice entry stands for: an item gives the hero it combines into, a hero itself; 0 else.
uint32_t HeroOf(const Game::GameResData& entry) {
    if (entry.eGameResType == Game::EGameResType::HERO)
        return entry.subId;
    if (entry.eGameResType != Game::EGameResType::ITEM)
        return 0;
    // Both an unknown item and an item without a combine target end as a null target and so as 0,
    // which SetData takes as "no hero".
    auto item = Item::Model::ItemData::GetItemData(entry.subId);
    const Game::GameResData* target = item ? item->FirstCombineTarget() : nullptr;
    return target ? target->subId : 0;
}
}  // namespace

void SevenDayHelpView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    labelTitle = parts.TryGet<Engine::UILabel>("core/labelTitle");
    labelFreeTitle = parts.TryGet<Engine::UILabel>("core/labelFreeTitle");
    labelSaleTitle = parts.TryGet<Engine::UILabel>("core/labelSaleTitle");
    labelTips = parts.TryGet<Engine::UILabel>("core/labelTips");
    scrollView = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    gridFreeReward = parts.TryGet<Engine::UIGrid>("core/scrollView/gridFreeReward");
    tableSaleReward = parts.TryGet<Engine::UITable>("core/scrollView/tableSaleReward");
    tempLabel = gameObject()->Find("core/tempLabel");
    if (auto* b = parts.TryGet<Engine::UIButton>("core/closeBtn"))
        b->onClick.Add(this, &SevenDayHelpView::ClickCloseHandler);
    // The name must match the one ClickCloseHandler hands to the closing animation, otherwise the
    // window would stay open after it.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void SevenDayHelpView::Start() {
    if (core)
        UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    // The template itself stays hidden; SetData switches on each copy it makes.
    if (tempLabel)
        tempLabel->SetActive(false);
    Text(labelTitle, Language::GetLanguageById(WordTitle));
    Text(labelFreeTitle, Language::GetLanguageById(WordFreeTitle));
    Text(labelSaleTitle, Language::GetLanguageById(WordSaleTitle));
}

// Can be called again on an open window: the hero list and the sale lines are rebuilt, not added
// to. Without the proxy nothing is changed.
void SevenDayHelpView::SetData(SevenDayType viewType) {
    Model::SevendaysAwardProxy* proxy = Model::SevendaysAwardProxy::Instance();
    if (!proxy)
        return;
    // Cleared before the lookup, so FreeRewards() is empty when the proxy has no choice list for
    // this type.
    m_freeRewards.clear();
    if (auto heroes = proxy->GetChooseHero(viewType)) {
        std::string text;
        for (const Game::GameResData& entry : *heroes) {
            const uint32_t heroId = HeroOf(entry);
            if (heroId == 0)
                continue;
            // Entries are not merged: two items that combine into the same hero give two icons and
            // name the hero twice in the tip.
            m_freeRewards.push_back(Game::GameResData(Game::EGameResType::HERO, heroId, 0));
            // A hero without data keeps its icon but is left out of the tip text.
            if (auto hero = Hero::Model::HeroData::GetHeroData(heroId))
                text += UI::GameUtil::GetCountryName(static_cast<uint32_t>(hero->eCountry)) +
                        hero->NameWithColor() + "，";
        }
        // With no name to insert, the tip label keeps the text it had.
        if (!text.empty())
            Text(labelTips, Language::GetLanguageById(
                                viewType == SevenDayType::Server ? WordTipsServer : WordTipsPersonal, text));
        if (gridFreeReward) {
            UI::TransformUtil::ClearChildren(gridFreeReward->gameObject(), true);
            for (const Game::GameResData& hero : m_freeRewards)
                if (UI::GameResBigView* icon =
                        SevendaysAwardUtil::AddNamedRewardIcon(gridFreeReward->gameObject(), hero, false)) {
                    // The id is copied for the click handler, because `hero` refers into
                    // m_freeRewards, which the next SetData clears.
                    const uint32_t id = hero.subId;
                    icon->onClickAction1 = [this, id](UI::GameResBigView*) { ClickHero(id); };
                }
        }
    }
    if (tableSaleReward) {
        UI::TransformUtil::ClearChildren(tableSaleReward->gameObject(), true);
        // The sale words have consecutive ids: a base of 500 gives the seven lines words 500 to
        // 506.
        const uint32_t base = proxy->GetPreviewWordsIdByIndex(viewType);
        for (int32_t i = 0; tempLabel && i < SaleLines; ++i) {
            Engine::SceneObject* line =
                Engine::SceneObject::Instantiate(tempLabel.get(), tableSaleReward->gameObject());
            // A copy takes over the template's hidden state once Start has run, so it has to be
            // switched on.
            line->SetActive(true);
            line->localPosition({0, 0, 0});
            if (auto* label = line->GetComponent<Engine::UILabel>())
                label->text(Language::GetLanguageById(base + static_cast<uint32_t>(i)));
        }
        tableSaleReward->Reposition();
    }
    // Both lists are laid out before the scroll view is reset, so that the reset works on the
    // finished content.
    if (gridFreeReward)
        gridFreeReward->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
}

void SevenDayHelpView::ClickHero(uint32_t heroId) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    using Lottery::View::HeroIllustrationView;
    // An illustration page that is already open is closed first, then the page is opened for the
    // clicked hero.
    ui->Close(HeroIllustrationView::PrefabPath, true);
    if (auto* page = ui->Open<HeroIllustrationView>(HeroIllustrationView::PrefabPath))
        page->HeroData(Hero::Model::HeroData::GetHeroData(heroId));
    else
        MDebug::Log("hero illustration of " + std::to_string(heroId) + " not shown");
}

// With a core the window remains until the animation has sent "RealClose"; without one there is
// nothing to animate and it closes at once.
void SevenDayHelpView::ClickCloseHandler() {
    if (core)
        UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                     UI::UIUtil::EViewAniType::NormalView);
    else
        RealClose();
}

void SevenDayHelpView::RealClose() {
    // Closes only if the window held under PATH is this very object, so a late message from an old
    // instance cannot close a newer one.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(PATH) == gameObject())
        ui->Close(PATH);
}

}  // namespace Zel::SevendaysAward::View
