/*
 * Shows one hero in the formation screen's list and gives the button its drag look. SetData comes
 * first: it stores the hero and the owned flag, which the later refreshes, the fate count and the
 * icon's greying all read. Taps go to the main view, while a drag runs from AddHeroModel, which
 * greys the button, hangs a half-transparent figure under it and names the panel for the drop, to
 * RemoveHeroModel, which undoes that look. The seat lists and the edited side are read from the
 * two formation controllers, not stored here.
 */
#include "campaign/map/ArrangeHeroBtnTemplate.h"

#include <algorithm>
#include <string>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/map/ArrangeHeroController.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/ArrangeHeroUtil.h"
#include "campaign/map/ArrangeHeroView.h"
#include "campaign/map/ArrangeSupportHeroController.h"
#include "campaign/map/ArrangeSupportHeroView.h"
#include "campaign/map/HeroDragDropBtnItem.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroFigure.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Map::View {

using GameBase::Language::Language;
using Hero::Model::HeroProxy;
using Hero::Model::HeroUtil;

void ArrangeHeroBtnTemplate::Awake() {
    // Bind runs at most once per object, so Awake and SetData can come in either order.
    Bind();
    // A copy (the guide raises one) takes the fields but no handlers, so the tap is registered on each
    // object.
    RegisterMessage("Click", [this](const Engine::MessageArg&) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        if (auto* main = ui ? ui->Get<ArrangeHeroMainView>(ArrangeHeroMainView::PREFAB_PATH) : nullptr)
            main->ClickHeroBtn(this);
    });
}

void ArrangeHeroBtnTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    lbTal = parts.TryGet<Engine::UILabel>("lbTal");
    lbLevel = parts.TryGet<Engine::UILabel>("lbLevel");
    lbName = parts.TryGet<Engine::UILabel>("lbName");
    lbFate = parts.TryGet<Engine::UILabel>("lbFate");
    lbChip = parts.TryGet<Engine::UILabel>("chipSlider/lbChip");
    chipSlider = parts.TryGet<Engine::UISlider>("chipSlider");
    spBG = parts.TryGet<Engine::UISprite>("spBG");
    if (Engine::SceneObject* item = gameObject()->Find("container/dragItem"))
        dragItem = item->GetComponent<ArrangeHelper::HeroDragDropBtnItem>();
    // Parts that the layout lacks stay null, which is why the methods below test each one before
    // using it.
    iconRoot = gameObject()->Find("iconRoot");
    m_modelRoot = gameObject()->Find("container/dragItem/modelRoot");
}

void ArrangeHeroBtnTemplate::ShowNames() {
    if (!m_HeroInfo)
        return;
    if (lbName)
        lbName->text(m_HeroInfo->FullName());
    const float grade = m_HeroInfo->data ? m_HeroInfo->data->gradeVal : 0.0f;
    // std::to_string writes six decimals, so the trailing zeros go first and then a bare point:
    // 12.5 becomes "12.500000" and ends as "12.5", while 100 becomes "100.000000", then "100." and
    // ends as "100". The point stops the stripping, so the zeros of 100 itself survive.
    std::string gradeText = std::to_string(grade);
    gradeText.erase(gradeText.find_last_not_of('0') + 1);
    if (!gradeText.empty() && gradeText.back() == '.')
        gradeText.pop_back();
    if (lbTal)
        lbTal->text(Language::GetLanguageById(WordAptitude) + gradeText);
}

void ArrangeHeroBtnTemplate::ShowIcon() {
    if (m_HeroInfo)
        ShowHeroIcon(iconRoot.get(), resView, m_HeroInfo->TemplateId(), IconScale, !_isHave);
}

UI::GameResBigView* ArrangeHeroBtnTemplate::ShowHeroIcon(Engine::SceneObject* iconRoot,
                                                         Engine::Ref<UI::GameResBigView>& resView,
                                                         uint32_t heroId, float scale, bool gray) {
    if (!iconRoot)
        return nullptr;
    // The icon is made on the first call and kept in the caller's reference; later calls only give
    // it new data, so repeated refreshes do not pile up icons under the root.
    if (!resView) {
        resView = UI::GameResUtil::GetBaseResBigView(iconRoot, true);
        // Taps and drags belong to the button's drag item, also on the copies the guide raises: the icon
        // takes none.
        if (Engine::SceneObject* o = resView ? resView->gameObject() : nullptr) {
            // The button goes before the collider, and both at once rather than later, so the icon
            // can take no input once this block is done.
            if (auto* button = o->GetComponent<Engine::UIButton>())
                Engine::SceneObject::DestroyImmediate(button);
            if (auto* box = o->GetComponent<Engine::UIBoxCollider>())
                Engine::SceneObject::DestroyImmediate(box);
        }
    }
    UI::GameResBigView* icon = resView.get();
    if (!icon)
        return nullptr;
    icon->IsShowDetail = true;
    icon->isEnabledCollider = false;
    icon->GameResData({Game::EGameResType::HERO, heroId, 1});
    icon->Scale(scale);
    // Both cases are set explicitly because the icon is reused: one greyed by an earlier call or
    // by a drag would otherwise stay grey.
    if (gray)
        icon->SetGray();
    else
        icon->SetNormal();
    return icon;
}

void ArrangeHeroBtnTemplate::SetData(std::shared_ptr<Hero::Model::HeroInfo> hi, bool isHave) {
    // The list fills a button straight after cloning it, so the parts are looked up here in case
    // Awake has not run yet.
    Bind();
    m_HeroInfo = std::move(hi);
    // Has to be set before ShowIcon, which greys the icon by it, and before RefreshHerosSoul,
    // which returns early for an owned hero.
    _isHave = isHave;
    ShowNames();
    ShowIcon();
    // Refresh writes this label only for a count of at least 1, so the text of a previous hero is
    // cleared here.
    if (lbFate)
        lbFate->text("");
    // An owned hero shows its level and no progress bar, one not owned the reverse. Buttons may be
    // given new data, so each branch sets both parts as well as the background colour.
    if (isHave) {
        if (lbLevel)
            lbLevel->text(m_HeroInfo ? std::to_string(m_HeroInfo->level) : "");
        if (spBG)
            spBG->color(UI::UIUtil::NormalColor);
        if (chipSlider)
            chipSlider->gameObject()->SetActive(false);
    } else {
        if (lbLevel)
            lbLevel->text("");
        if (spBG)
            spBG->color(UI::UIUtil::GrayColor);
        if (chipSlider)
            chipSlider->gameObject()->SetActive(true);
        RefreshHerosSoul();
    }
}

void ArrangeHeroBtnTemplate::RefreshHeroView() {
    if (!m_HeroInfo)
        return;
    const HeroProxy* heroes = HeroProxy::instance;
    // Looks the hero up again by guid, since the proxy may now hold a newer object for it. When it
    // finds none, the button keeps what it shows.
    if (auto fresh = heroes ? heroes->GetHero(m_HeroInfo->guid) : nullptr) {
        m_HeroInfo = fresh;
        ShowNames();
        ShowIcon();
    }
}

void ArrangeHeroBtnTemplate::RefreshHerosSoul() {
    // Progress is for heroes not owned; the hero's data row is needed because it holds both the
    // soul item's id and the number required.
    if (_isHave || !m_HeroInfo || !m_HeroInfo->data)
        return;
    const auto owned = static_cast<uint32_t>(
        UI::GameResUtil::GetGameResCount({Game::EGameResType::ITEM, m_HeroInfo->data->heroSoulID, 0}));
    const uint32_t needed = static_cast<uint32_t>(m_HeroInfo->data->heroSoulResData.count);
    // The casts keep the fraction: 15 owned of 60 needed gives 0.25 and the text "15/60", where
    // integer division would give 0. A need of 0 shows an empty bar instead of dividing by zero.
    if (chipSlider)
        chipSlider->value(needed == 0 ? 0.0f : static_cast<float>(owned) / static_cast<float>(needed));
    if (lbChip)
        lbChip->text(std::to_string(owned) + "/" + std::to_string(needed));
}

int32_t ArrangeHeroBtnTemplate::GetFateIncrement() const {
    if (!_isHave || !m_HeroInfo)
        return 0;
    // Open fates are counted against both the sortie and the support list as currently edited, not
    // as last confirmed, so both controllers must exist; otherwise the count is 0.
    auto* sortieCtl = Controller::ArrangeHeroController::instance;
    auto* supportCtl = Controller::ArrangeSupportHeroController::instance;
    if (!sortieCtl || !supportCtl)
        return 0;
    return ArrangeHeroUtil::CountOpenFates(*m_HeroInfo, *sortieCtl->GetTempSortieHeroIDList(),
                                           *supportCtl->GetTempSupportHeroIDList());
}

void ArrangeHeroBtnTemplate::Refresh() {
    // The count is cached even when it is 0, so CachedFateIncrement reflects the latest Refresh.
    // It does not follow later seat changes by itself.
    m_cachedFateIncrement = GetFateIncrement();
    if (m_cachedFateIncrement >= 1 && lbFate)
        lbFate->text(Language::GetLanguageById(WordFateCount, m_cachedFateIncrement));
}

ArrangeHelper::AbstractHeroDragDropOwner* ArrangeHeroBtnTemplate::AddHeroModel() {
    // The button turns grey while its hero is being dragged; RemoveHeroModel sets the normal look
    // again.
    if (UI::GameResBigView* icon = resView.get())
        icon->SetGray();
    if (spBG)
        spBG->color(UI::UIUtil::GrayColor);
    // A figure left from an earlier drag is removed first, so at most one hangs under the root.
    if (Engine::SceneObject* root = m_modelRoot.get())
        UI::TransformUtil::ClearChildren(root, true);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* main = ui ? ui->Open<ArrangeHeroMainView>(ArrangeHeroMainView::PREFAB_PATH) : nullptr;
    ArrangeHelper::AbstractHeroDragDropOwner* owner = nullptr;
    auto* sortieCtl = Controller::ArrangeHeroController::instance;
    if (main) {
        // The side being edited decides who takes the drop. Without the sortie controller the side
        // is unknown and the sortie panel is used.
        if (!sortieCtl || sortieCtl->isSortie)
            owner = main->arrangeHeroView.get();
        else
            owner = main->arrangeSupportHeroView.get();
    }
    // The owner is returned even when no figure can be made, so a drop can still be reported
    // without the drag copy.
    if (!m_HeroInfo)
        return owner;
    // The copy follows the finger to a seat, whose model the drop then shows: without one, no drag copy.
    if (!sortieCtl || !sortieCtl->GetHeroModel(m_HeroInfo->TemplateId(), 0)) {
        GameBase::MDebug::LogWarning("formation: no seat model for hero " +
                                     std::to_string(m_HeroInfo->TemplateId()) + "; the drag shows no copy");
        return owner;
    }
    // A see-through copy follows the finger.
    Battle::Soldier::SoldierInstance* si =
        Battle::Soldier::SoldierInstance::CreateSoldierInstance(m_HeroInfo, "show");
    UI::ParticleSystemScaler::SetParticleSystemScale(si->gameObject(), 0.3f);
    if (Battle::View::SoldierHeadView* head = si->SoldierHeadView()) {
        head->ShowLevelLabel(false);
        head->ShowStarView(false);
        head->ShowNameLabel(true);
        head->SoldierName(m_HeroInfo->FullName());
    }
    // Done after the figure is built, so that its children are moved to the UI layer along with
    // it.
    UI::TransformUtil::SetLayerRecursion(si->gameObject(), Hero::View::HeroFigure::UILayer());
    if (Engine::SceneObject* root = m_modelRoot.get())
        si->gameObject()->SetParent(root, false);
    si->SetAlpha(0.5f);
    return owner;
}

void ArrangeHeroBtnTemplate::RemoveHeroModel() {
    if (UI::GameResBigView* icon = resView.get())
        icon->SetNormal();
    if (spBG)
        spBG->color(UI::UIUtil::NormalColor);
    if (Engine::SceneObject* root = m_modelRoot.get())
        UI::TransformUtil::ClearChildren(root, true);
    // The drag item is switched on again last, once the figure under its model root is gone, so
    // the button can be dragged anew.
    if (ArrangeHelper::HeroDragDropBtnItem* item = dragItem.get())
        item->gameObject()->SetActive(true);
}

}  // namespace Zel::Map::View
