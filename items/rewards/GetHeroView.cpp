/*
 * Presents one hero: ShowModelInterface fills in the texts, stars, effect and figure, then a chain
 * of delayed steps brings in the description, the caption group and the close button. Two clocks
 * run side by side: Start allows closing after 1 s, and each show call arms a self-close after 2
 * s. Counted from the show call, the description appears at 0.5 s and the close button at about
 * 0.6 s. A tap on the button is still ignored until the first clock has run out.
 */
#include "items/rewards/GetHeroView.h"

#include <memory>

#include "battle/soldier/SoldierInstance.h"
#include "engine/motion/TweenPosition.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/HeroFigure.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Item::View {

using Battle::Soldier::SoldierInstance;
using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
constexpr float PARTICLE_SCALE = 0.4f;
constexpr int SORTING_ABOVE_PANEL = 6;
const Engine::Vector3 kModelPlace{0, -149, -5};
}  // namespace

void GetHeroView::Awake() {
    Bind();
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
}

// Looks up the parts once. Both Awake and ShowModelInterface call it, so a show works whichever of
// them comes first.
void GetHeroView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    Engine::UIBinder parts(o);
    m_goCore = o->Find("core");
    goShowModel = o->Find("core/goShowModel");
    goModel = o->Find("core/goShowModel/goModel");
    goFxRecruitHero = o->Find("core/goShowModel/goFxRecruitHero");
    goDes = o->Find("core/goShowModel/goDes");
    goModelTrans = o->Find("core/goShowModel/goModelTrans");
    titleLabelT = o->Find("core/goShowModel/goModelTrans/titleLabelT");
    boxShowModelBg = parts.TryGet<Engine::UIBoxCollider>("boxShowModelBg");
    labelModelName = parts.TryGet<Engine::UILabel>("core/goShowModel/goModelTrans/labelModelName");
    labelModelDes = parts.TryGet<Engine::UILabel>("core/goShowModel/goDes/labelModelDes");
    goModelCloseBtn = parts.TryGet<Engine::UIButton>("core/goModelCloseBtn");
    goModelCloseLb = parts.TryGet<Engine::UILabel>("core/goModelCloseBtn/Label");
    tableStars = parts.TryGet<Engine::UITable>("core/goShowModel/goModelTrans/tableStars");
    // The stars are kept in child order, and children without a sprite are left out, so an index
    // here counts sprites rather than children.
    spriteStars.clear();
    if (tableStars)
        for (const auto& child : tableStars->gameObject()->children())
            if (auto* star = child->GetComponent<Engine::UISprite>())
                spriteStars.emplace_back(star);
}

void GetHeroView::Start() {
    if (titleLabelT)
        UI::UIUtil::SetText(titleLabelT.get(), Language::GetLanguageById(WordTitle));
    if (m_goCore) {
        m_goCore->localScale({1, 1, 1});
        UI::UIUtil::PlayOpenViewAni(m_goCore.get(), UI::UIUtil::EViewAniType::NormalView);
    }
    if (goModelCloseLb)
        goModelCloseLb->text(Language::GetLanguageById(WordClose));
    // Counted from Start, not from ShowModelInterface; until it fires, ClickClose does nothing.
    Invoke("EnableClose", ENABLE_CLOSE_SECONDS, [this] { EnableClose(); });
}

void GetHeroView::ShowModelInterface(uint32_t heroId, int32_t, uint32_t) {
    Bind();
    if (m_goCore)
        m_goCore->localScale({1, 1, 1});
    // The background takes no taps until OnTransformLabelModel switches its collider back on.
    if (boxShowModelBg)
        boxShowModelBg->enabled(false);
    auto hero = std::make_shared<Hero::Model::HeroInfo>(heroId);
    // Cleared first, so LastShown never mixes this hero with the one before; parts that could not
    // be shown stay empty.
    m_shown = Shown{};
    m_shown.heroId = heroId;
    if (!hero->data) {
        // Nothing to show: leave at once rather than show an empty figure.
        MDebug::LogError("hero show: hero " + std::to_string(heroId) + " has no config row");
        // Calls RealClose because ClickClose would refuse while closing is not yet allowed. Going
        // through a timer keeps the close out of the caller's own call.
        Invoke("SelfClose", 0, [this] { RealClose(); });
        return;
    }
    const Hero::Model::HeroData& row = *hero->data;
    if (labelModelName)
        labelModelName->text(row.NameWithColor());
    // With a base star of 3 and five sprites, indexes 0 to 2 are shown and 3 and 4 hidden. The
    // table is laid out again afterwards to fit the new set.
    for (size_t i = 0; i < spriteStars.size(); ++i)
        if (spriteStars[i])
            spriteStars[i]->gameObject()->SetActive(i < row.baseStar);
    if (tableStars)
        tableStars->Reposition();
    if (labelModelDes)
        labelModelDes->text(Language::GetLanguageById(row.heroDescWordsId));
    if (goFxRecruitHero)
        if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
            ui->AddEffect(goFxRecruitHero.get(), ENTRANCE_EFFECT, gameObject(), true);
            m_shown.effect = ENTRANCE_EFFECT;
        }

    if (goModel) {
        const auto* panel = gameObject()->GetComponent<Engine::UIPanel>();
        SoldierInstance* si = Hero::View::HeroFigure::CreateShowModel(
            goModel.get(), panel ? panel->sortingOrder() : 0, hero, PARTICLE_SCALE, SORTING_ABOVE_PANEL);
        goModel->localPosition(kModelPlace);
        // The figure is put straight in its place, so the next step starts at once. That step
        // waits 0.5 s before it shows anything, so the hiding further down still comes first.
        OnFinishModelMove();
        if (goShowModel && !goShowModel->activeInHierarchy())
            goShowModel->SetActive(true);
        // Without a figure there is no clip and no sound, but the texts and the timed close go on
        // as usual.
        if (si) {
            m_shown.model = si->SoldierModelPath();
            si->PlayAni(VICTORY_CLIP);
            m_shown.clip = VICTORY_CLIP;
            if (!row.soundShow.empty()) {
                UI::SoundMgr::PlayEff(si->gameObject(), row.soundShow);
                m_shown.sound = row.soundShow;
            }
        }
    }
    // These parts may still be visible from an earlier show; the entrance steps bring them back
    // one at a time.
    if (goDes)
        goDes->SetActive(false);
    if (goModelTrans)
        goModelTrans->SetActive(false);
    if (goModelCloseBtn)
        goModelCloseBtn->gameObject()->SetActive(false);
    // Every call arms its own close.
    Invoke("SelfClose" + std::to_string(heroId), SELF_CLOSE_SECONDS, [this] { ClickClose(); });
}

void GetHeroView::OnFinishModelMove() {
    // Stopping a pending step first means that a repeated show restarts the 0.5 s wait instead of
    // running two waits.
    StopCoroutine("DescriptionStep");
    StartCoroutine(DescriptionStep(), "DescriptionStep");
}

Engine::Task GetHeroView::DescriptionStep() {
    co_await Engine::WaitSeconds(DES_DELAY);
    if (goDes)
        goDes->SetActive(true);
    OnDesModelMove();
}

void GetHeroView::OnDesModelMove() {
    StopCoroutine("DescriptionStep");
    if (goModelTrans) {
        goModelTrans->SetActive(true);
        // Set to zero at once, so the group is not seen at full size before the tween begins.
        goModelTrans->localScale({0, 0, 0});
        if (auto* tween = Engine::TweenScale::Begin(goModelTrans.get(), CAPTION_SECONDS, {1, 1, 1}))
            tween->from = {0, 0, 0};
    }
    // Uses the tween's own duration, so the close button appears when the caption group has
    // reached full size. It is armed even when that group is absent.
    Invoke("OnTransformLabelModel", CAPTION_SECONDS, [this] { OnTransformLabelModel(); });
}

void GetHeroView::OnTransformLabelModel() {
    if (goModelCloseBtn)
        goModelCloseBtn->gameObject()->SetActive(true);
    if (boxShowModelBg)
        boxShowModelBg->enabled(true);
}

// Serves both the tap and the self-close timer, so both depend on the flag set by EnableClose.
// Running tweens are removed before the view closes.
void GetHeroView::ClickClose() {
    if (!_canClose)
        return;
    if (m_goCore)
        m_goCore->localScale({1, 1, 1});
    for (Engine::SceneObject* o : {goModel.get(), goDes.get()})
        if (auto* move = o ? o->GetComponent<Engine::TweenPosition>() : nullptr)
            Engine::SceneObject::DestroyImmediate(move);
    if (auto* grow = goModelTrans ? goModelTrans->GetComponent<Engine::TweenScale>() : nullptr)
        Engine::SceneObject::DestroyImmediate(grow);
    RealClose();
}

// Does not look at the close flag. It closes only if the manager still holds this very object
// under the path, so a late timer leaves a newer view alone.
void GetHeroView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(m_strPrefabPath) == gameObject())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::Item::View
