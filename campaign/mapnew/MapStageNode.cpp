/*
 * Draws one stage of a chapter page and plays its unlock effect. Show stores what the page knows
 * (type, index, whether the stage is the final one) and passes on to RefreshMapInfo, which derives
 * the state from MapProxy, picks a style by type and lets ShowTypeNode do the drawing. While the
 * proxy reports a pending unlock, a refresh also starts a coroutine, which ends in a second
 * refresh with a null stage. Awake has to run before all of this, because ShowTypeNode indexes the
 * per-style vectors it sizes.
 */
#include "campaign/mapnew/MapStageNode.h"

#include <cmath>
#include <string>

#include "battle/BattleScreenLinks.h"
#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/MonsterData.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "ui/UIMgr.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/effect/RenderChanger.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

namespace {
using Game::EMapSubType;
using GameBase::Language::Language;
constexpr int UI_LAYER = 5;

Engine::Color StateColor(bool disabled) {
    return disabled ? UI::UIUtil::BTN_DISABLE_COLOR : UI::UIUtil::BTN_ENABLE_COLOR;
}
}  // namespace

void MapStageNode::Awake() {
    Engine::SceneObject* self = gameObject();
    spPoint = Engine::UIBinder(self).TryGet<Engine::UISprite>("spPoint");
    // All the vectors get their full size before the loop, so a missing style child leaves empty
    // references at its own index and doesn't shift the styles after it.
    lbStageName.assign(STYLE_COUNT, {});
    spIcon.assign(STYLE_COUNT, {});
    spBorder.assign(STYLE_COUNT, {});
    // Stars lie flat, three per style: the third star of style 2 is at 2 * 3 + 2 = 8 and comes
    // from the child "star3", since child names count from 1.
    gotStars.assign(STYLE_COUNT * 3, {});
    for (int i = 0; i < STYLE_COUNT; ++i) {
        Engine::SceneObject* style = self->Find("style" + std::to_string(i));
        if (!style)
            continue;
        spBorder[i] = Engine::UIBinder(style).TryGet<Engine::UISprite>("border");
        spIcon[i] = Engine::UIBinder(style).TryGet<Engine::UISprite>("icon");
        lbStageName[i] = Engine::UIBinder(style).TryGet<Engine::UILabel>("name");
        for (int j = 0; j < 3; ++j) gotStars[i * 3 + j] = style->Find("star" + std::to_string(j + 1));
    }
    goUnlockEffect = self->Find("goUnlockEffect");
    goBubble = self->Find("goBubble");
    lbBubble = Engine::UIBinder(self).TryGet<Engine::UILabel>("goBubble/lbBubble");
    goEpicCurrentMapEffect = self->Find("goEpicCurrentMapEffect");
    goEliteBossNotClearEffect = self->Find("goEliteBossNotClearEffect");
    newHandObj = self->Find("newHandObj");
    boxCollider = self->GetComponent<Engine::UIBoxCollider>();
    RegisterMessage("ClickStage", [this](const Engine::MessageArg&) { ClickStage(); });
}

// Has to come before any plain RefreshMapInfo, because _type, _mapIndex and the final flag are set
// only here. A null stage sets the type to Null, for which the refresh picks no style and redraws
// nothing.
void MapStageNode::Show(std::shared_ptr<Model::MapInfo> stage, bool isFinalStageInChapter, int32_t mapIndex) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    rootObj = ui ? ui->Get(ChapterInfoView::PrefabPath) : nullptr;
    if (ui && goUnlockEffect)
        ui->AddEffect(goUnlockEffect.get(), PASS_EFFECT, rootObj.get(), false);
    // The effect is attached now but kept inactive; ShowUnlockEffectCoroutine switches it on when
    // its delay is over.
    if (goUnlockEffect)
        goUnlockEffect->SetActive(false);
    _type = stage && stage->data ? stage->data->mapSubType : EMapSubType::Null;
    if (_type == EMapSubType::Epic && goEpicCurrentMapEffect) {
        if (ui)
            ui->AddEffect(goEpicCurrentMapEffect.get(), PASS_EFFECT, rootObj.get(), false);
        goEpicCurrentMapEffect->SetActive(false);
    }
    _mapIndex = mapIndex;
    _isFinalStageInChapter = isFinalStageInChapter;
    RefreshMapInfo(std::move(stage));
}

void MapStageNode::RefreshMapInfo(std::shared_ptr<Model::MapInfo> stage) {
    if (stage)
        _info = std::move(stage);
    Model::MapProxy* proxy = Model::MapProxy::Instance();
    if (!_info || !_info->data || !proxy)
        return;
    _canEnterStage = proxy->CanEnterStage(*_info, false);
    // An isolated stage with stars stays lit even when it can't be entered. Any other stage is
    // also drawn disabled while its own unlock effect is pending, so that it lights up with the
    // refresh after the effect and not before.
    if (Isolated())
        _displayAsDisabled = !_canEnterStage && _info->m_uiStar == 0;
    else
        _displayAsDisabled = !_canEnterStage || _info->MapId() == proxy->UnlockedEffStageId();
    // Elite_Boss stages are never the newest, so they get no bubble, no moving border and no hand.
    _isNewest = _type != EMapSubType::Elite_Boss && _info->MapId() == proxy->GetMaxUnlockedMapId(_type);

    // -1 stands for a type without a style: the switch leaves it, and the drawing block below is
    // skipped as a whole.
    int32_t style = -1;
    Engine::Color point = UI::UIUtil::BTN_ENABLE_COLOR;
    bool setPoint = true;
    Engine::Vector3 collider{60, 110, 1};
    switch (_type) {
        case EMapSubType::Normal:
            // The final stage is tested before the boss flag, so a final stage that is also a boss
            // map gets style 2 and orange, not style 1 and yellow.
            if (_isFinalStageInChapter) {
                style = 2;
                point = UI::UIUtil::NEW_CHAPTER_COLOR_ORANGE;
            } else if (_info->data->isBossMap) {
                style = 1;
                point = UI::UIUtil::NEW_CHAPTER_COLOR_YELLOW;
            } else {
                style = 0;
                point = UI::UIUtil::NEW_CHAPTER_COLOR_BLUE;
            }
            break;
        case EMapSubType::Hard:
            style = _isFinalStageInChapter ? 2 : 3;
            point = _isFinalStageInChapter ? UI::UIUtil::NEW_CHAPTER_COLOR_ORANGE
                                           : UI::UIUtil::NEW_CHAPTER_COLOR_YELLOW;
            break;
        case EMapSubType::Epic:
            style = 4;
            point = UI::UIUtil::NEW_CHAPTER_COLOR_RED;
            collider = {180, 110, 1};
            break;
        case EMapSubType::Legend:
            style = 5;
            // The point keeps whatever colour it has for Legend, even when the stage is drawn as
            // disabled.
            setPoint = false;
            collider = {100, 150, 1};
            break;
        case EMapSubType::Elite_Boss:
            style = 3;
            point = UI::UIUtil::NEW_CHAPTER_COLOR_YELLOW;
            if (goEliteBossNotClearEffect)
                goEliteBossNotClearEffect->SetActive(!_displayAsDisabled && _info->m_uiStar == 0);
            break;
        default:
            break;
    }
    if (style >= 0) {
        _style = style;
        if (spPoint && setPoint)
            spPoint->color(_displayAsDisabled ? UI::UIUtil::BTN_DISABLE_COLOR : point);
        if (boxCollider)
            boxCollider->size = collider;
        ShowTypeNode(style, _isNewest);
    }

    const uint32_t pendingChapter = proxy->UnlockedEffChapterId();
    const uint32_t pendingStage = proxy->UnlockedEffStageId();
    // With a chapter pending, each refreshed node plays its effect, staggered by its index: index
    // 4 waits 0.4 s on top of the coroutine's own 0.8 s, so the effects run along the page. With
    // only a stage pending, just the node of that stage plays, without stagger.
    if (pendingChapter != 0)
        StartCoroutine(ShowUnlockEffectCoroutine(static_cast<float>(_mapIndex) * 0.1f, true),
                       "ShowUnlockEffect");
    else if (pendingStage != 0 && pendingStage == _info->MapId())
        StartCoroutine(ShowUnlockEffectCoroutine(0, false), "ShowUnlockEffect");
}

void MapStageNode::ShowTypeNode(int32_t style, bool isNewestMap) {
    // The range check also guards the vectors below, which are indexed by style without another
    // test.
    if (style < 0 || style >= STYLE_COUNT || !_info || !_info->data)
        return;
    for (int i = 0; i < STYLE_COUNT; ++i)
        if (Engine::SceneObject* group = gameObject()->Find("style" + std::to_string(i)))
            group->SetActive(i == style);
    // The tint follows _displayAsDisabled, so RefreshMapInfo has to work out that flag before it
    // calls this method.
    const Engine::Color color = StateColor(_displayAsDisabled);
    Engine::UISprite* border = spBorder[style].get();
    if (border) {
        border->gameObject()->SetActive(!Isolated());
        border->color(color);
    }
    if (Engine::UILabel* name = lbStageName[style].get())
        name->text(_displayAsDisabled ? std::string() : Language::GetLanguageById(_info->data->nameWordsID));

    // During a guide the guide itself points the way: the newest node neither moves nor offers itself.
    auto* tween = border ? border->gameObject()->GetComponent<Engine::TweenPosition>() : nullptr;
    Battle::View::BattleScreenLinks& guide = Battle::View::BattleScreenLinks::Get();
    if (tween && !guide.InNewHand() && guide.CurrentFunctionOpenName().empty()) {
        // The rewind comes first in both cases, so a node that is no longer the newest stops at
        // the start position and not halfway through its movement.
        tween->ResetToBeginning();
        if (!isNewestMap) {
            tween->enabled(false);
        } else {
            tween->PlayForward();
            if (goEpicCurrentMapEffect)
                goEpicCurrentMapEffect->SetActive(_type == EMapSubType::Epic);
            if (ChapterInfoView* screen = ChapterInfoView::Current(); screen && newHandObj) {
                // Each of the three types has its own slot on the screen, and the first newest
                // node to arrive takes it; a filled slot is left alone. Other types have no slot.
                Engine::Ref<Engine::SceneObject>* slot = _type == EMapSubType::Normal ? &screen->_newestMapOne
                                                         : _type == EMapSubType::Hard ? &screen->_newestMapTwo
                                                         : _type == EMapSubType::Epic
                                                             ? &screen->_newestMapThree
                                                             : nullptr;
                if (slot && !*slot)
                    *slot = newHandObj;
            }
        }
    }
    if (!isNewestMap) {
        CancelInvoke("ShowHideBubble");
        if (goBubble)
            goBubble->SetActive(false);
    } else {
        if (goBubble)
            goBubble->localPosition(_type == EMapSubType::Epic ? Engine::Vector3{40, 10, 0}
                                                               : Engine::Vector3{});
        if (lbBubble)
            lbBubble->text(Language::GetLanguageById(_info->data->desWordsID));
        _showBubble = true;
        // The old timer is cancelled before a new one starts, or repeated refreshes would leave
        // several timers flipping the same bubble. With _showBubble set to true, the first call at
        // 0 s shows it, the one at 2 s hides it, the one at 4 s shows it again.
        CancelInvoke("ShowHideBubble");
        InvokeRepeating("ShowHideBubble", 0, BUBBLE_SECONDS, [this] { ShowHideBubble(); });
    }

    Engine::UISprite* icon = spIcon[style].get();
    if (icon) {
        if (_type == EMapSubType::Epic || _type == EMapSubType::Legend) {
            // Only the sprite is switched off. Its object is still needed as the parent of the
            // Epic picture or the Legend figure.
            icon->enabled(false);
            if (_type == EMapSubType::Epic) {
                auto monster = Hero::Model::MonsterData::GetMonsterData(_info->data->bossID);
                Engine::SceneObject* holder = icon->gameObject();
                // Children go from last to first, since removing one would shift the indices of
                // those behind it. Without this clearing, each refresh would add another picture
                // on top.
                for (int i = holder->childCount() - 1; i >= 0; --i)
                    Engine::SceneObject::DestroyImmediate(holder->GetChild(i));
                if (Engine::SceneObject* picture = Hero::Model::HeroUtil::LoadHeroBodyB1(monster.get())) {
                    picture->SetParent(holder, false);
                    if (auto* texture = picture->GetComponentInChildren<Engine::UITexture>()) {
                        texture->depth(3);
                        texture->height(EPIC_PICTURE_HEIGHT);
                        // The aspect is kept by the height: the width follows the picture's own shape.
                        if (texture->textureWidth() > 0 && texture->textureHeight() > 0)
                            texture->width(static_cast<int>(
                                std::lround(static_cast<double>(EPIC_PICTURE_HEIGHT) *
                                            texture->textureWidth() / texture->textureHeight())));
                        texture->color(color);
                    }
                    picture->SetLayerRecursively(UI_LAYER);
                }
            } else {
                // A creation still waiting for its frame is stopped first, so two refreshes in a
                // row don't both build a figure. The figure is grey only when the stage is locked
                // and not the newest, a different test from _displayAsDisabled.
                StopCoroutine("DelayCreateModel");
                StartCoroutine(DelayCreateModel(Engine::Ref<Engine::SceneObject>(icon->gameObject()),
                                                _info->isLock() && !isNewestMap),
                               "DelayCreateModel");
            }
        } else {
            icon->enabled(true);
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                icon->atlas(ui->GetAtlas(_info->data->mapMarkAtlas));
            icon->spriteName(_info->data->mapIcon);
            icon->color(color);
        }
    }
    // With m_uiStar at 2, stars 1 and 2 are shown and star 3 is hidden. An isolated stage shows
    // none, whatever its count.
    for (int j = 0; j < 3; ++j)
        if (Engine::SceneObject* star = gotStars[style * 3 + j].get())
            star->SetActive(!Isolated() && _info->m_uiStar >= static_cast<uint32_t>(j + 1));
}

// Applies the flag and then flips it for the next tick, so the value set before the timer starts
// decides whether the bubble begins shown or hidden.
void MapStageNode::ShowHideBubble() {
    if (!goBubble)
        return;
    goBubble->SetActive(_showBubble);
    _showBubble = !_showBubble;
}

// Hands over the stage whatever its state; _canEnterStage is not consulted here, so a disabled
// stage reaches OpenMapInfo too.
void MapStageNode::ClickStage() {
    if (Controller::MapController* controller = Controller::MapController::Instance(); controller && _info)
        controller->OpenMapInfo(_info);
}

// Both the root and the stage data are looked at only after the wait: the icon object may be gone
// by then, and _info may have been replaced, in which case the figure is that of the new stage.
Engine::Task MapStageNode::DelayCreateModel(Engine::Ref<Engine::SceneObject> root, bool grey) {
    co_await Engine::NextFrame();
    auto monster =
        _info && _info->data ? Hero::Model::MonsterData::GetMonsterData(_info->data->bossID) : nullptr;
    if (!root || !monster)
        co_return;
    UI::TransformUtil::ClearChildren(root.get(), true);
    Battle::Soldier::SoldierInstance* si =
        Battle::Soldier::SoldierInstance::CreateSoldierInstance(monster, "idle");
    if (!si)
        co_return;
    // The figure sorts one above the panel that holds this node, so it isn't hidden behind it: a
    // panel at 3 gives 4, and no panel gives 1.
    const Engine::UIPanel* panel = gameObject()->GetComponentInParent<Engine::UIPanel>();
    si->gameObject()->AddComponent<UI::RenderChanger>()->ChangeSortingOrder(
        (panel ? panel->sortingOrder() : 0) + 1);
    if (Battle::View::SoldierHeadView* head = si->SoldierHeadView())
        head->ShowNameLabel(false);
    si->gameObject()->SetParent(root.get(), false);
    // The scale sits on the root, not on the figure, and is set rather than multiplied, so a
    // rebuilt figure doesn't grow: a modelSize of 1.5 always gives 60 on each axis.
    root->localScale(Engine::Vector3{40, 40, 40} * monster->modelSize);
    UI::ParticleSystemScaler::SetParticleSystemScale(root.get(), 0.3f);
    auto* rotate = si->gameObject()->AddComponent<Hero::View::HeroPlayAniAndRotate>();
    rotate->isDrag = true;
    rotate->isUI = true;
    si->ShowCapsuleCollider(true);
    UI::TransformUtil::SetLayerRecursion(si->gameObject(), Hero::View::HeroFigure::UILayer());
    if (root->childCount() > 0)
        if (auto* first = root->GetChild(0)->GetComponent<Battle::Soldier::SoldierInstance>())
            first->PlayAni("idle_attack");
    si->Gray(grey);
}

// With checkFinal set, many nodes run this side by side for one chapter, and only the final stage
// goes on to clear the pending ids; the others stop after their effect. Without it, the single
// node clears them itself.
Engine::Task MapStageNode::ShowUnlockEffectCoroutine(float delay, bool checkFinal) {
    co_await Engine::EndOfFrame();
    co_await Engine::WaitSeconds(delay + 0.8);
    if (goUnlockEffect)
        goUnlockEffect->SetActive(true);
    co_await Engine::WaitSeconds(0.5);
    if (!checkFinal || _isFinalStageInChapter) {
        // The reset has to come before the refresh, because RefreshMapInfo starts this coroutine
        // again for as long as the proxy reports a pending unlock.
        if (Model::MapProxy* proxy = Model::MapProxy::Instance())
            proxy->ResetUnlockingEffId();
        RefreshMapInfo(nullptr);
    }
}

}  // namespace Zel::MapNew::View
