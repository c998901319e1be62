/*
 * Shows a hero's fashion with its bonuses now and at the next level, and offers the one action
 * that fits its state: activate, level up or obtain the item. Giving the tab a hero looks up the
 * fashion row, derives the state, and then fills the bonus columns and the icon from both. The
 * button acts on the stored state, so the state must be derived again whenever the hero changes.
 * Requests go to the hero controller, and the hero proxy's fashion event triggers the redraw.
 */
#include "heroscreens/view/HeroViewFashion.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"
#include "game/ResTipsType.h"
#include "hero/model/FashionData.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "ui/Alert.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using Game::EGameResType;
using GameBase::Language::Language;

namespace {
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
void Show(Engine::SceneObject* object, bool on) {
    if (object)
        object->SetActive(on);
}
uint64_t Owned(uint32_t itemId) {
    return UI::GameResUtil::GetGameResCount({EGameResType::ITEM, itemId, 1});
}
// One bonus at a level into a column of labels: as many lines as both have.
void Column(const std::vector<Engine::Ref<Engine::UILabel>>& labels, const Game::PropertyData& base,
            const Game::PropertyData& add, const Game::PropertyData& basePercent,
            const Game::PropertyData& addPercent, uint32_t level) {
    // Flat and percent bonuses are worked out separately for the level and then merged into one
    // list of lines, with the per-level additions passed along to the formatter.
    const Game::PropertyData value = Game::PropertyData::CalProperty(base, add, static_cast<float>(level));
    const Game::PropertyData percent =
        Game::PropertyData::CalProperty(basePercent, addPercent, static_cast<float>(level));
    std::vector<std::string> names, values;
    UI::UIUtil::GetPropertyValue(&value, &percent, &add, &addPercent, names, values, true, 100000, true);
    // The shortest list ends the loop: three bonuses with two labels draw two lines. Labels beyond
    // the last bonus keep their old text, so a caller switching to other content has to blank them
    // first.
    for (size_t i = 0; i < names.size() && i < values.size() && i < labels.size(); ++i)
        SetText(labels[i].get(), Language::GetLanguageById(HeroViewFashion::WordLine, names[i], values[i]));
}
}  // namespace

void HeroViewFashion::Awake() {
    // The labels are null until Bind has run, and SetText skips null labels silently, so binding
    // has to come before the fixed texts.
    Bind();
    SetText(tagName.get(), Language::GetLanguageById(10810008));
    SetText(effectTitle.get(), Language::GetLanguageById(10810001));
    SetText(effectDesc.get(), Language::GetLanguageById(10810002));
    SetText(collectTitle.get(), Language::GetLanguageById(10810003));
    SetText(collectDesc.get(), Language::GetLanguageById(10810004));
    RegisterMessage("ActivateFashionHandler",
                    [this](const Engine::MessageArg&) { ActivateFashionHandler(); });
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance) {
        heroes->setFashionHandler.Add(this, &HeroViewFashion::ActivateHandler);
        // Set only when the subscription was made, so OnDestroy does not remove a handler that was
        // never added.
        m_hooked = true;
    }
}

void HeroViewFashion::OnDestroy() {
    if (m_hooked)
        if (Model::HeroProxy* heroes = Model::HeroProxy::instance)
            heroes->setFashionHandler.Remove(this, &HeroViewFashion::ActivateHandler);
}

void HeroViewFashion::Bind() {
    // Awake and HeroInfo both bind, whichever comes first. A second pass would append every line
    // label to the column lists again.
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    tagName = b.TryGet<Engine::UILabel>("tagName");
    iconRoot = root->Find("iconRoot");
    iconName = b.TryGet<Engine::UILabel>("iconName");
    desc = b.TryGet<Engine::UILabel>("desc");
    effectTitle = b.TryGet<Engine::UILabel>("effectTitle");
    effectDesc = b.TryGet<Engine::UILabel>("effectDesc");
    collectTitle = b.TryGet<Engine::UILabel>("collectTitle");
    collectDesc = b.TryGet<Engine::UILabel>("collectDesc");
    arrow = root->Find("arrow");
    ActivateBtn = root->Find("ActivateBtn");
    activateBtnLabel = b.TryGet<Engine::UILabel>("ActivateBtn/activateBtnLabel");
    auto column = [&](const std::string& name, std::vector<Engine::Ref<Engine::UILabel>>& out) {
        // Lines are numbered from 0 and the search stops at the first gap: line0, line1 and line3
        // yield two labels. The layout has to number them without holes.
        for (int i = 0;; ++i) {
            auto label = b.TryGet<Engine::UILabel>(name + "/line" + std::to_string(i));
            if (!label)
                break;
            out.push_back(label);
        }
    };
    column("content", contentList);
    column("collect", collectList);
    column("nextContent", nextContentList);
    column("nextCollect", nextCollectList);
}

void HeroViewFashion::HeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    _heroInfo = std::move(hero);
    // A null hero is stored but nothing is redrawn; the tap and event handlers test for it before
    // using it.
    if (!_heroInfo)
        return;
    Bind();
    // The new hero's fashion may have fewer bonuses than the last one, and Column would leave the
    // surplus lines standing.
    for (const auto& l : contentList) SetText(l.get(), "");
    for (const auto& l : collectList) SetText(l.get(), "");
    SetInfo();
}

void HeroViewFashion::SetInfo() {
    // Needs a non-null _heroInfo, which HeroInfo has checked. A hero without a data row or fashion
    // ends in the Null state, and the tap does nothing.
    fashionData = _heroInfo->data ? Model::FashionData::GetFashionData(_heroInfo->data->fashionID) : nullptr;
    if (!fashionData) {
        fashionType = EHeroFashionType::Null;
        return;
    }
    // The state comes first because LoadGameResBigView reads it to decide which item the icon
    // shows.
    SetFashionState();
    SetFashionProperty();
    LoadGameResBigView();
}

void HeroViewFashion::SetFashionState() {
    const Model::HeroInfo& hero = *_heroInfo;
    if (hero.isActivateFashion) {
        // strengCostNum holds one cost per level step, so its size is the top level. With three
        // entries, levels 0 to 2 can be raised and level 3 is Max. Max sets no button text because
        // SetNextProperty hides the button at that level.
        if (hero.fashionLv >= fashionData->strengCostNum.size()) {
            fashionType = EHeroFashionType::Max;
        } else {
            fashionType = EHeroFashionType::Activate;
            SetText(activateBtnLabel.get(), Language::GetLanguageById(WordLevelUp));
        }
    } else if (Owned(fashionData->itemID) > 0) {
        fashionType = EHeroFashionType::Unactivated;
        SetText(activateBtnLabel.get(), Language::GetLanguageById(WordActivate));
    } else {
        fashionType = EHeroFashionType::Get;
        SetText(activateBtnLabel.get(), Language::GetLanguageById(WordGet));
    }
}

void HeroViewFashion::SetFashionProperty() {
    const auto& f = *fashionData;
    const uint32_t level = _heroInfo->fashionLv;
    Column(contentList, f.contentBaseValue, f.contentAddValue, f.contentBasePercent, f.contentAddPercent,
           level);
    Column(collectList, f.collectBaseValue, f.collectAddValue, f.collectBasePercent, f.collectAddPercent,
           level);
    SetNextProperty();
}

void HeroViewFashion::SetNextProperty() {
    const auto& f = *fashionData;
    const uint32_t level = _heroInfo->fashionLv;
    // At the top level there is no next step to preview, so the next columns are emptied and the
    // arrow and button hidden. The other branch must show both again, since the same tab may have
    // drawn a maxed hero before.
    if (level >= f.strengCostNum.size()) {
        for (const auto& l : nextCollectList) SetText(l.get(), "");
        for (const auto& l : nextContentList) SetText(l.get(), "");
        Show(arrow.get(), false);
        Show(ActivateBtn.get(), false);
        return;
    }
    Show(ActivateBtn.get(), true);
    Show(arrow.get(), true);
    // The preview uses the same formula one level up, so a fashion at level 2 shows its level 3
    // bonuses here.
    Column(nextContentList, f.contentBaseValue, f.contentAddValue, f.contentBasePercent, f.contentAddPercent,
           level + 1);
    Column(nextCollectList, f.collectBaseValue, f.collectAddValue, f.collectBasePercent, f.collectAddPercent,
           level + 1);
}

void HeroViewFashion::LoadGameResBigView() {
    const auto& f = *fashionData;
    const uint32_t level = _heroInfo->fashionLv;
    Game::GameResData shown{EGameResType::ITEM, f.itemID, 1};
    std::string name = UI::GameResUtil::GetGameResName(shown);
    // Level 0 shows the plain name; level 3 adds "+3".
    if (level != 0)
        name += "+" + std::to_string(level);
    if (Engine::UILabel* l = iconName.get()) {
        l->text(name);
        l->color(UI::GameUtil::GetColorByQuality(UI::GameResUtil::GetGameResQuality(shown)));
    }
    SetText(desc.get(), UI::GameResUtil::GetGameResDescWordsId(shown));
    // From here on only the icon changes: name, color and description above were taken from the
    // fashion item itself. With costs 5 and 10 at level 1, the icon shows the upgrade item with a
    // count of 10. The level test keeps the index inside the list.
    if (fashionType == EHeroFashionType::Activate && level < f.strengCostNum.size())
        shown = {EGameResType::ITEM, f.strengCostItemID, f.strengCostNum[level]};
    // Whatever is under the icon root is cleared before the first icon is made; later draws reuse
    // that icon and only change its resource.
    if (!resBigView && iconRoot) {
        UI::TransformUtil::ClearChildren(iconRoot.get(), true);
        if (UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(iconRoot.get())) {
            icon->Scale(80);
            icon->isShowCount = true;
            resBigView = icon;
        }
    }
    if (UI::GameResBigView* icon = resBigView.get())
        icon->GameResData(shown);
}

void HeroViewFashion::ActivateFashionHandler() {
    if (!_heroInfo || !fashionData)
        return;
    Controller::HeroController* controller = Controller::HeroController::instance;
    const auto& f = *fashionData;
    const uint32_t heroId = _heroInfo->TemplateId();
    switch (fashionType) {
        case EHeroFashionType::Unactivated: {
            auto function = Game::FunctionData::GetFunctionData(Game::FunctionType::Fashion);
            // A missing function row gives a required level of 0, which every hero meets. With a
            // requirement of 30, a level 20 hero gets the error text naming 30 and no request is
            // sent.
            const uint32_t open = function ? function->playerLevel : 0;
            if (_heroInfo->level >= open) {
                if (controller)
                    controller->DoActivateFashion(heroId, true);
            } else {
                UI::Alert::FlyWordErr(Language::GetLanguageById(WordLevelShort, open));
            }
            break;
        }
        case EHeroFashionType::Activate: {
            const uint32_t level = _heroInfo->fashionLv;
            // The level is read again at the tap, and this test guards the cost lookup below.
            if (level >= f.strengCostNum.size())
                break;
            const Game::GameResData cost{EGameResType::ITEM, f.strengCostItemID, f.strengCostNum[level]};
            if (Owned(f.strengCostItemID) >= cost.count) {
                // The confirm callback can run after the tab is gone, so it captures just the hero
                // id by value and looks the controller up again instead of using this view.
                HeroScreenLinks::OpenResConfirm(cost, Language::GetLanguageById(WordConfirm), [heroId] {
                    if (Controller::HeroController* c = Controller::HeroController::instance)
                        c->UpActivateFashion(heroId);
                });
            } else {
                UI::UIUtil::ShowResTips(cost, Game::ResTipsType::Lack);
            }
            break;
        }
        case EHeroFashionType::Get:
            UI::UIUtil::ShowResTips({EGameResType::ITEM, f.itemID, 1}, Game::ResTipsType::Lack);
            break;
        // Null and Max have no action.
        default:
            break;
    }
}

void HeroViewFashion::ActivateHandler(uint32_t heroId, bool) {
    // Events for other heroes are ignored, so the tab redraws only for the one it shows.
    if (!_heroInfo || _heroInfo->TemplateId() != heroId)
        return;
    // The hero model holds the new state; the tab's copy is the same object for an owned hero.
    if (const Model::HeroProxy* heroes = Model::HeroProxy::instance)
        if (auto owned = heroes->GetHero(_heroInfo->guid))
            _heroInfo = owned;
    fashionData = _heroInfo->data ? Model::FashionData::GetFashionData(_heroInfo->data->fashionID) : nullptr;
    if (!fashionData)
        return;
    // The state again precedes the icon, which depends on it: after an activation the icon moves
    // from the fashion item to the upgrade cost, if a level is left. The columns are not blanked
    // first, because it is the same hero and the lines are written over.
    SetFashionState();
    LoadGameResBigView();
    SetFashionProperty();
}

}  // namespace Zel::Hero::View
