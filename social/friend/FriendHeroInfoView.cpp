/*
 * Fills a full-screen view from one hero record and puts that hero's figure into it. Awake binds
 * the layout parts and registers the click messages, and SetInfo then hands the record to the
 * equipment part, the fate labels and a newly made figure. Awake has to come first, because the
 * number of fate labels and the figure's container are known only once it has run. The stored
 * record is what CreateModel and ClickFateDetail read later. Closing takes two steps: an
 * animation, then the call that removes the view.
 */
#include "social/friend/FriendHeroInfoView.h"

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/map/FateDetailView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "heroscreens/view/HeroViewNewEquip.h"
#include "ui/UIMgr.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/effect/RenderChanger.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Friend::View {

using GameBase::Language::Language;
using Hero::Model::HeroInfo;

void FriendHeroInfoView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    equip = parts.TryGet<Hero::View::HeroViewNewEquip>("core/equip");
    // Labels are numbered from fate0 without gaps: the search ends at the first missing number, so
    // a layout with fate0, fate1 and fate3 yields two labels.
    for (int i = 0;; ++i) {
        auto* label = parts.TryGet<Engine::UILabel>("core/fates/fate" + std::to_string(i));
        if (!label)
            break;
        fateNameList.emplace_back(label);
    }
    modelContainer = gameObject()->Find("core/modelContainer");
    parentPanel = gameObject()->GetComponent<Engine::UIPanel>();
    bg1 = parts.TryGet<Engine::UITexture>("core/bg");
    effectNode = gameObject()->Find("core/effectNode");
    // Through the language loader: an edition may ship its own background.
    UI::UIUtil::SetLanguageTexture(bg1.get(), std::string("texture/") + TEXTURE_BG_1);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (effectNode)
            ui->AddEffect(effectNode.get(), "ui_wujiangbeijing", gameObject(), true);
    RegisterMessage("ClickFateDetail", [this](const Engine::MessageArg&) { ClickFateDetail(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void FriendHeroInfoView::SetInfo(std::shared_ptr<HeroInfo> hero,
                                 const std::vector<std::shared_ptr<HeroInfo>>* formation) {
    if (formation)
        otherFormation = *formation;
    // Stored before the null check, so a null hero also clears the earlier record and
    // ClickFateDetail then does nothing.
    otherHeroInfo = std::move(hero);
    if (!otherHeroInfo)
        return;
    if (equip)
        equip->OtherHeroInfo(otherHeroInfo);
    SetFateLabelList(*otherHeroInfo);
    CreateModel();
}

// Sorts the hero's fates into active and inactive, then returns exactly one text per label. With 5
// labels, 2 active and 2 inactive fates, slots 0 and 1 are active, slots 2 and 3 take inactive
// entries 0 and 1, and slot 4 is empty. A hero without data gets only empty texts.
std::vector<std::string> FriendHeroInfoView::FateTexts(const HeroInfo& hero, size_t labels) {
    std::vector<std::shared_ptr<const Hero::Model::FateData>> active, inactive;
    if (hero.data)
        for (uint32_t id : hero.data->fateIDArr) {
            // The cap ends the whole scan, so once seven active fates are found, the ids after
            // them are not listed as inactive either.
            if (active.size() >= MaxActiveFates)
                break;
            auto fate = Hero::Model::FateData::GetFateData(id);
            if (!fate)
                continue;
            (Hero::Model::HeroUtil::CheckActivateFate(fate.get(), &hero) ? active : inactive).push_back(fate);
        }
    std::vector<std::string> out;
    for (size_t i = 0; i < labels; ++i) {
        if (i < active.size())
            out.push_back(
                Language::GetLanguageById(WordActiveFate, Language::GetLanguageById(active[i]->desUIWordID)));
        else if (i - active.size() < inactive.size())
            out.push_back(Language::GetLanguageById(inactive[i - active.size()]->desUIWordID));
        else
            out.emplace_back();
    }
    return out;
}

void FriendHeroInfoView::SetFateLabelList(const HeroInfo& hero) {
    const std::vector<std::string> texts = FateTexts(hero, fateNameList.size());
    for (size_t i = 0; i < fateNameList.size(); ++i)
        if (fateNameList[i])
            fateNameList[i]->text(texts[i]);
}

// Builds the figure from otherHeroInfo, which SetInfo has checked for null before calling this.
void FriendHeroInfoView::CreateModel() {
    Engine::SceneObject* container = modelContainer.get();
    if (!container)
        return;
    Battle::Soldier::SoldierInstance* si =
        Battle::Soldier::SoldierInstance::CreateSoldierInstance(otherHeroInfo, "show");
    if (!si)
        return;
    if (Battle::View::SoldierHeadView* head = si->SoldierHeadView())
        head->ShowNameLabel(false);
    si->gameObject()->SetParent(container, false);
    si->ShowWeaponEff(true);
    UI::ParticleSystemScaler::SetParticleSystemScale(si->gameObject(), 4);
    const int order = parentPanel ? parentPanel->sortingOrder() : 0;
    // One below the panel's own sorting order; the hero effect further down is given the panel's
    // order itself.
    si->gameObject()->AddComponent<UI::RenderChanger>()->ChangeSortingOrder(order - 1);
    auto* rotate = si->gameObject()->AddComponent<Hero::View::HeroPlayAniAndRotate>();
    rotate->isDrag = true;
    rotate->isUI = true;
    si->ShowCapsuleCollider(true);
    si->ShowDetail();
    if (otherHeroInfo->data)
        Hero::Model::HeroUtil::LoadHeroEffect(si->gameObject(), otherHeroInfo->data->model, order);
    // Comes last so that the recursion also reaches children attached to the figure by the steps
    // above.
    UI::TransformUtil::SetLayerRecursion(si->gameObject(), Hero::View::HeroFigure::UILayer());
}

void FriendHeroInfoView::ClickFateDetail() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui || !otherHeroInfo)
        return;
    if (auto* view = ui->Open<Map::View::FateDetailView>(Map::View::FateDetailView::PrefabPath))
        view->SetFateDetail(otherHeroInfo);
}

void FriendHeroInfoView::CloseHandler() {
    // RealClose is passed as a message name, so it must match the name registered in Awake.
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

// Closes by prefab path, the key the view is opened under, and not by instance.
void FriendHeroInfoView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Friend::View
