/*
 * Presents one hero template as a full page with a live figure, stars, a portrait and tabbed
 * panels. Awake binds the parts, HeroData takes the template row and runs Init, which fills
 * everything from a single HeroInfo made for that row, and Start sets the captions and plays the
 * opening animation. Tab changes go through ClickTag to RefreshPanels, which only switches panels
 * on and off. The page closes either through ClickClose, with an animation that leads to
 * RealClose, or at once through HideModel when a source is chosen.
 */
#include "economy/lottery/HeroIllustrationView.h"

#include <string>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "economy/lottery/ChemistryPreviewView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroAwakeResView.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "heroscreens/view/HeroViewInfo.h"
#include "heroscreens/view/InfoTemplates.h"
#include "heroscreens/view/TemplateView.h"
#include "items/tips/AccessWayData.h"
#include "items/tips/AccessWayView.h"
#include "modes/rank/RankController.h"
#include "ui/UIMgr.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/effect/RenderChanger.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Lottery::View {

using GameBase::MDebug;
using GameBase::Language::Language;

void HeroIllustrationView::Awake() {
    const Engine::UIBinder b(gameObject());
    core = gameObject()->Find("core");
    heroModelRootTransform = gameObject()->Find("core/heroModelRoot");
    rankBtn = gameObject()->Find("core/rankBtn");
    effectNode = gameObject()->Find("core/effectNode");
    for (int i = 0; i < 5; ++i) {
        auto* toggle = b.TryGet<Engine::UIToggle>("core/tabs/tab" + std::to_string(i));
        // Toggle and panel are added even when the prefab lacks them, so that index i means the
        // same tab in both lists. Later code therefore has to test each entry for null.
        toggleList.emplace_back(toggle);
        panelList.emplace_back(gameObject()->Find("core/panels/panel" + std::to_string(i)));
        if (toggle)
            toggle->onChange.Add(this, &HeroIllustrationView::ClickTag);
    }
    // The stars are probed by number until one is missing, so their count is whatever the prefab
    // holds without a gap.
    for (int i = 0;; ++i) {
        Engine::SceneObject* star = gameObject()->Find("core/stars/star" + std::to_string(i));
        if (!star)
            break;
        goStars.emplace_back(star);
    }
    gdStars = b.TryGet<Engine::UIGrid>("core/stars");
    labelHeroInfo = b.TryGet<Engine::UILabel>("core/tabs/tab0/Label");
    labelHeroSoul = b.TryGet<Engine::UILabel>("core/tabs/tab1/Label");
    labelChemistry = b.TryGet<Engine::UILabel>("core/tabs/tab2/Label");
    labelHeroLife = b.TryGet<Engine::UILabel>("core/tabs/tab3/Label");
    labelHeroRank = b.TryGet<Engine::UILabel>("core/rankBtn/Label");
    labelModelName = b.TryGet<Engine::UILabel>("core/labelModelName");
    labelModelDes = b.TryGet<Engine::UILabel>("core/labelModelDes");
    heroTextureBG = b.TryGet<Engine::UITexture>("core/heroTextureBG");
    textureDetailBg = b.TryGet<Engine::UITexture>("core/textureDetailBg");
    heroViewInfo = b.TryGet<Hero::View::HeroViewInfo>("core/panels/panel0");
    accessWayView = b.TryGet<AccessWay::View::AccessWayViewInShow>("core/panels/panel1");
    chemistryPreviewView = b.TryGet<ChemistryPreviewView>("core/panels/panel2");
    lifeview = gameObject()->Find("core/panels/panel3");
    UI::UIUtil::SetLanguageTexture(textureDetailBg.get(), std::string("texture/") + TEXTURE_DETAIL_BG);
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    // ClickClose gives this message name to the closing animation, so the two strings must stay
    // the same.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    RegisterMessage("ClickHeroRank", [this](const Engine::MessageArg&) { ClickHeroRank(); });
}

void HeroIllustrationView::Start() {
    UI::ViewParts::Label(labelHeroInfo, Language::GetLanguageById(139000101));
    UI::ViewParts::Label(labelHeroSoul, Language::GetLanguageById(139000102));
    UI::ViewParts::Label(labelChemistry, Language::GetLanguageById(139000104));
    UI::ViewParts::Label(labelHeroLife, Language::GetLanguageById(10100439));
    UI::ViewParts::Label(labelHeroRank, Language::GetLanguageById(17870001));
    if (core)
        UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    if (effectNode)
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->AddEffect(effectNode.get(), BACKGROUND_EFFECT, gameObject(), false);
    // The panels are matched to the toggles once here, so the page starts with the right panel
    // even if no toggle has reported a change yet.
    RefreshPanels();
}

void HeroIllustrationView::OnDestroy() {
    // m_listening tells whether Init has added the handler. Removing it here keeps the panel's
    // event from calling into a destroyed page.
    if (m_listening && accessWayView)
        accessWayView->OnClickItemHandler.Remove(this, &HeroIllustrationView::HideModel);
    m_listening = false;
}

// This needs Awake to have run: Init skips parts that are not bound, so an earlier call would
// leave the page unfilled. A null row is stored, but what is shown stays.
void HeroIllustrationView::HeroData(std::shared_ptr<const Hero::Model::HeroData> row) {
    _heroData = std::move(row);
    if (rankBtn && _heroData)
        rankBtn->SetActive(!UI::GameUtil::IsMainHeroId(_heroData->id));
    Init();
}

// Stars 0 to n - 1 are shown, and an n of zero or less hides them all. The index is cast to a
// signed type because a negative n compared as unsigned would show every star.
void HeroIllustrationView::ShowStars(int32_t n) {
    for (size_t i = 0; i < goStars.size(); ++i)
        if (goStars[i])
            goStars[i]->SetActive(static_cast<int32_t>(i) < n);
    if (gdStars)
        gdStars->Reposition();
}

void HeroIllustrationView::Init() {
    if (!_heroData)
        return;
    const Hero::Model::HeroData& row = *_heroData;
    if (labelModelName)
        labelModelName->text(Language::GetLanguageById(row.heroNameWordsId));
    if (labelModelDes)
        labelModelDes->text(Language::GetLanguageById(row.heroDescWordsId));
    // This HeroInfo is made from the template id alone. The stars, the figure, the info panel and
    // the fate panel all share it, so they agree with one another.
    m_hero = Hero::Model::HeroInfo::GetMockInitHeroInfo(row.id);
    // One star fewer than the level is shown: a StarLevel of 4 lights star0 to star2, and a level
    // of 1 shows none. Without a HeroInfo none are shown either.
    ShowStars(m_hero ? static_cast<int32_t>(m_hero->StarLevel()) - 1 : 0);
    if (heroModelRootTransform) {
        // The previous figure is cleared out before the next one is created, so that showing
        // another hero does not leave two under the root.
        UI::TransformUtil::ClearChildren(heroModelRootTransform.get(), true);
        m_figure = Battle::Soldier::SoldierInstance::CreateSoldierInstance(m_hero, "show");
        if (m_figure)
            ShowFigure(row);
    }
    // The half-body portrait; a hero without one leaves the picture empty.
    if (heroTextureBG) {
        const bool found = Hero::Model::HeroUtil::LoadHeroBodyMat(&row).has_value();
        heroTextureBG->material(found ? "texture_hero/" + row.halfBody + "/b0_m" : std::string());
    }
    if (heroViewInfo) {
        // Both flags are set before the hero is handed over, so they are already in place when the
        // view receives it.
        heroViewInfo->isShowFate = true;
        heroViewInfo->isIllustrated = true;
        heroViewInfo->HeroInfo(m_hero);
    }
    if (accessWayView) {
        // The sources listed are those of the hero's soul item, not of the hero itself.
        const Game::GameResData soul(Game::EGameResType::ITEM, row.heroSoulID, 0);
        // A jump to a source closes this page first.
        accessWayView->OnClickItemHandler.Add(this, &HeroIllustrationView::HideModel);
        m_listening = true;
        accessWayView->SetDataInstantly(soul, AccessWay::Model::AccessWayData::GetAccessWayData(
                                                  row.heroSoulID, Game::EGameResType::ITEM));
        accessWayView->title(Language::GetLanguageById(136000001));
        accessWayView->grbvLocalPosition({-152, 154, 0});
    }
    if (chemistryPreviewView)
        chemistryPreviewView->HeroInfo(m_hero);
    if (lifeview)
        if (auto* life = lifeview->GetComponent<Hero::View::HeroLifeView>())
            life->showLifeByHeroID(row.id);
    // Index 2 is the tab of the fate panel. It is looked up with care because the entry may be
    // null.
    Engine::SceneObject* third =
        toggleList.size() > 2 && toggleList[2] ? toggleList[2]->gameObject() : nullptr;
    if (third) {
        // A main hero has no fate tab here. Hiding it leaves a gap, so the whole tab row is moved
        // to a fixed x while y and z are kept; as the value is set and not added, repeating it
        // does not shift the row further.
        if (UI::GameUtil::IsMainHeroId(row.id)) {
            third->SetActive(false);
            if (Engine::SceneObject* parent = third->parent()) {
                Engine::Vector3 p = parent->localPosition();
                p.x = -78.7f;
                parent->localPosition(p);
            }
        } else {
            third->localScale({1, 1, 1});
        }
    }
}

// Init calls this only when both m_figure and the model root exist, and they are used here without
// another check.
void HeroIllustrationView::ShowFigure(const Hero::Model::HeroData& row) {
    Engine::SceneObject* body = m_figure->gameObject();
    const auto* panel = gameObject()->GetComponent<Engine::UIPanel>();
    // The figure is sorted one step above the page's own panel so that it is drawn in front of it:
    // a panel order of 10 gives 11, and with no panel the figure gets 1.
    const int32_t order = panel ? panel->sortingOrder() : 0;
    body->AddComponent<UI::RenderChanger>()->ChangeSortingOrder(order + 1);
    if (Battle::View::SoldierHeadView* head = m_figure->SoldierHeadView())
        if (head->nameLabel) {
            head->nameLabel->color(UI::GameUtil::GetColorByHeroStar(m_hero ? m_hero->StarLevel() : 0));
            // The figure's own name label is switched off; the page shows the name in
            // labelModelName.
            head->nameLabel->gameObject()->SetActive(false);
        }
    body->SetParent(heroModelRootTransform.get(), false);
    // Scaling starts from the model root, so the figure has to be its child by now for its
    // particles to be included.
    UI::ParticleSystemScaler::SetParticleSystemScale(heroModelRootTransform.get(), 0.3f);
    // The component is added only when the figure does not bring one, which keeps a single handler
    // for turning it by drag.
    if (!body->GetComponent<Hero::View::HeroPlayAniAndRotate>()) {
        auto* rotate = body->AddComponent<Hero::View::HeroPlayAniAndRotate>();
        rotate->isDrag = true;
        rotate->isUI = true;
    }
    m_figure->ShowCapsuleCollider(true);
    UI::TransformUtil::SetLayerRecursion(body, Hero::View::HeroFigure::UILayer());
    m_figure->ShowDetail();
    Hero::Model::HeroUtil::LoadHeroEffect(body, row.model, order);
    m_figure->PlayAni("win");
    UI::SoundMgr::PlayEff(body, row.soundBattleWin);
}

// Each panel follows the toggle with the same index. A panel whose toggle is missing stays hidden,
// and the shorter list sets the limit.
void HeroIllustrationView::RefreshPanels() {
    for (size_t i = 0; i < panelList.size() && i < toggleList.size(); ++i)
        if (panelList[i])
            panelList[i]->SetActive(toggleList[i] && toggleList[i]->value());
}

void HeroIllustrationView::ClickTag(Engine::UIToggle* toggle) {
    // A toggle that was switched off is ignored, so a change of tab is handled once, for the tab
    // that is now on.
    if (!toggle || !toggle->value())
        return;
    // The first tab to come on is the default one and makes no sound; the flag lets later changes
    // play it.
    if (_hasChosenDefaultTab)
        UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
    else
        _hasChosenDefaultTab = true;
    RefreshPanels();
}

void HeroIllustrationView::ClickHeroRank() {
    if (!_heroData)
        return;
    // Only the hero id is passed on, and the page stays open. With no controller the tap is logged
    // and has no other effect.
    if (Rank::Controller::RankController* rank = Rank::Controller::RankController::Instance())
        rank->RequestHeroRank(_heroData->id);
    else
        MDebug::LogError("hero illustration: no ranking controller for hero " +
                         std::to_string(_heroData->id));
}

void HeroIllustrationView::HideModel() {
    // The handler is taken off before the page closes, and clearing m_listening keeps OnDestroy
    // from removing it a second time.
    if (m_listening && accessWayView)
        accessWayView->OnClickItemHandler.Remove(this, &HeroIllustrationView::HideModel);
    m_listening = false;
    RealClose();
}

void HeroIllustrationView::ClickClose() {
    // Without core there is nothing to animate, so the page closes directly. Otherwise the page's
    // object and the name "RealClose" go to the animation, and the actual closing is left to that
    // message.
    if (!core) {
        RealClose();
        return;
    }
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void HeroIllustrationView::RealClose() {
    // The page closes only if the one open under PrefabPath is this very object, so a late message
    // from an old page cannot close a newer one.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(PrefabPath) == gameObject())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Lottery::View
