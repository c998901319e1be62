/*
 * Paints one hero's battle record on its HUD item and passes the item's touches to the BattleView
 * that owns it. A record comes in through the BattleSoldierInfo setter, from the view directly or
 * at the end of the hero-change effect, and that setter redraws the parts and decides whether the
 * touch box is enabled. Parts are looked up on first use, so the setters work before Awake. The
 * full-anger effect is timed by Update through isSkill, while the scale tween, the highlight fade
 * and the hero-change delay are coroutines that are started when the item is active in the
 * hierarchy.
 */
#include "battle/BattleSoldierItem.h"

#include <algorithm>

#include "battle/BattleResMgr.h"
#include "battle/BattleView.h"
#include "battle/buff/BuffData.h"
#include "battle/buff/BuffInstance.h"
#include "engine/Time.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouch.h"
#include "game/GameData.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Battle::View {

namespace {
constexpr float kTweenSeconds = 0.2f;
// Unscaled seconds the full-anger effect stays on, counted from the last repaint that found the
// anger full.
constexpr double kAngerFullSeconds = 2.0;
}  // namespace

void BattleSoldierItem::BindParts() {
    Engine::UIBinder parts(gameObject());
    boxCollider = gameObject()->GetComponent<Engine::UIBoxCollider>();
    slodierBorder = gameObject()->GetComponent<Engine::UISprite>();
    soldierAvatar = parts.TryGet<Engine::UISprite>("avatar");
    hpSlider = parts.TryGet<Engine::UIProgressBar>("hp");
    hpSliderTex = parts.TryGet<Engine::UISprite>("hp/fill");
    angerSlider = parts.TryGet<Engine::UIProgressBar>("anger");
    angerFullObj = gameObject()->Find("angerFull");
    changeHeroEffectObj = gameObject()->Find("changeHero");
    selectedSprite = parts.TryGet<Engine::UISprite>("selected");
    spareStar = parts.TryGet<Engine::UISprite>("spareStar");
    bigStar = parts.TryGet<Engine::UISprite>("bigStar");
    bigStarLabel = parts.TryGet<Engine::UILabel>("bigStar/num");
    starGrid = gameObject()->Find("stars");
    smallStars.clear();
    // Missing stars are left out, not stored as null: without star2, star3 takes position 2, and
    // SetStarNum counts over the stars that were found.
    for (int i = 0; i < 5; ++i)
        if (Engine::SceneObject* s = gameObject()->Find("stars/star" + std::to_string(i)))
            smallStars.emplace_back(s);
}

void BattleSoldierItem::EnsureParts() {
    // Items are bound to records before their first activation; the parts are found on first use.
    if (_bound)
        return;
    _bound = true;
    BindParts();
    // Saved before RestrictByBuff can shrink the box, since that method calls EnsureParts first;
    // lifting a restriction restores this size.
    if (boxCollider)
        _boxColliderRawSize = boxCollider->size;
}

void BattleSoldierItem::Awake() {
    EnsureParts();
}

void BattleSoldierItem::Start() {
    if (angerFullObj)
        angerFullObj->SetActive(false);
    isSkill = false;
}

// Does nothing until the record setter raises isSkill. The first frame after that stamps lastTime,
// say 10.0, and the effect goes off in the first frame later than 12.0.
void BattleSoldierItem::Update() {
    if (!isSkill)
        return;
    if (angerFullObj && !angerFullObj->activeSelf())
        angerFullObj->SetActive(true);
    const double now = Engine::Time::unscaledTime();
    if (lastTime == 0)
        lastTime = now;
    curTime = now;
    if (curTime - lastTime > kAngerFullSeconds) {
        if (angerFullObj)
            angerFullObj->SetActive(false);
        isSkill = false;
        lastTime = 0;
        curTime = 0;
    }
}

void BattleSoldierItem::TouchEnabled(bool on) {
    if (boxCollider)
        boxCollider->enabled(on);
}

// Tints the portrait, the big star and the small stars; the frame and the two bars keep their
// colours.
void BattleSoldierItem::SetGray(bool gray) {
    const Engine::Color c = gray ? UI::UIUtil::GrayColor : UI::UIUtil::NormalColor;
    if (soldierAvatar)
        soldierAvatar->color(c);
    if (bigStar)
        bigStar->color(c);
    if (starGrid)
        for (const auto& star : smallStars)
            if (auto* sprite = star ? star->GetComponent<Engine::UISprite>() : nullptr)
                sprite->color(c);
}

Engine::Task BattleSoldierItem::ScaleTo(float scale, float seconds) {
    const Engine::Vector3 from = gameObject()->localScale();
    const Engine::Vector3 to{scale, scale, scale};
    float t = 0;
    while (t < seconds) {
        co_await Engine::NextFrame();
        t += Engine::Time::unscaledDeltaTime();
        // The last frame can overshoot: at t = 0.25 of 0.2 seconds the factor would be 1.25 and
        // the scale would run past its target.
        const float k = std::min(1.0f, t / seconds);
        gameObject()->localScale(from + (to - from) * k);
    }
    // Also covers a duration of 0, where the loop body does not run.
    gameObject()->localScale(to);
}

// The full repaint of the item. It is called again with the same record whenever hp or anger
// change, so the steps below must bear repeating. A null record just switches touches off.
void BattleSoldierItem::BattleSoldierInfo(std::shared_ptr<Model::BattleSoldierInfo> info) {
    EnsureParts();
    // A missing old record marks a first binding, which leaves the combination lines alone while
    // the view is still filling its items.
    std::shared_ptr<Model::BattleSoldierInfo> old = std::move(_battleSoldierInfo);
    _battleSoldierInfo = std::move(info);
    if (!_battleSoldierInfo) {
        TouchEnabled(false);
        return;
    }
    const Model::BattleSoldierInfo& r = *_battleSoldierInfo;
    const bool active = gameObject()->activeInHierarchy();
    // A dead hero ends the repaint here with grey colours, hidden bars and no touches. The steps
    // for a living hero undo each of these, so a slot can be reused.
    if (r.Hp() <= 0) {
        SetGray(true);
        if (hpSlider)
            hpSlider->gameObject()->SetActive(false);
        if (angerSlider)
            angerSlider->gameObject()->SetActive(false);
        TouchEnabled(false);
        if (old && battleView)
            battleView->RefreshAllCanComboLine();
        if (active)
            RestartCoroutine(ScaleTo(1, kTweenSeconds), "Scale");
        return;
    }
    if (soldierAvatar) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            soldierAvatar->atlas(ui->GetAtlas(r.soldierAvatarAtlas));
        soldierAvatar->spriteName(r.soldierAvatarSprite);
    }
    SetGray(false);
    const std::string frame = UI::GameResUtil::GetFrameByQuality(r.starLevel());
    if (slodierBorder && !frame.empty())
        slodierBorder->spriteName(frame);
    // Stars shown are one fewer than the star level: level 1 shows none, level 6 five small stars,
    // level 7 the big star with a 6. Level 0 gives -1, which also shows none.
    SetStarNum(static_cast<int>(r.starLevel()) - 1);
    if (hpSlider) {
        hpSlider->gameObject()->SetActive(true);
        const float hp = r.propertyData.hpMax > 0 ? r.Hp() / r.propertyData.hpMax : 0.0f;
        hpSlider->value(hp);
        // The limits belong to the lower step: of 1000 hp, 501 shows hp_full, 500 hp_half and 200
        // hp_low.
        if (hpSliderTex)
            hpSliderTex->spriteName(hp > 0.5f ? "hp_full" : hp > 0.2f ? "hp_half" : "hp_low");
    }
    if (angerSlider)
        angerSlider->gameObject()->SetActive(true);
    const auto& gd = Game::GameData::GetGameData();
    // The bar itself holds the last anger shown, so it is read before being overwritten. Sound and
    // line refresh then follow the crossing, such as 0.99 to 1, and not each repaint at full
    // anger. Without a bar the previous value counts as 0.
    const float previous = angerSlider ? angerSlider->value() : 0.0f;
    // With no positive angerMax the anger counts as full, which also avoids dividing by 0.
    const float anger = gd.angerMax > 0 ? r.Anger() / static_cast<float>(gd.angerMax) : 1.0f;
    if (angerSlider)
        angerSlider->value(anger);
    if (anger >= 1) {
        TouchEnabled(true);
        isSkill = true;
        // Restarts the two seconds, so an hp change while the anger is full prolongs the effect.
        lastTime = 0;
        if (previous < 1) {
            UI::SoundMgr::PlayUISound(gd.soundUIpower, gameObject());
            if (old && battleView)
                battleView->RefreshAllCanComboLine();
        }
    } else {
        // The anger has just dropped from full, so the hero may have to leave the combination
        // lines.
        if (previous >= 1) {
            if (active)
                RestartCoroutine(ScaleTo(1, kTweenSeconds), "Scale");
            if (old && battleView)
                battleView->RefreshAllCanComboLine();
        }
        TouchEnabled(false);
    }
}

// Switches everything off before lighting stars, so a lower number leaves none of the earlier ones
// behind.
void BattleSoldierItem::SetStarNum(int n) {
    EnsureParts();
    for (const auto& star : smallStars)
        if (star)
            star->SetActive(false);
    if (bigStar)
        bigStar->gameObject()->SetActive(false);
    if (spareStar)
        spareStar->gameObject()->SetActive(false);
    if (bigStarLabel)
        bigStarLabel->text("");
    if (n <= 0)
        return;
    if (n > 5) {
        if (bigStar)
            bigStar->gameObject()->SetActive(true);
        if (bigStarLabel)
            bigStarLabel->text(std::to_string(n));
        return;
    }
    for (int i = 0; i < n && i < static_cast<int>(smallStars.size()); ++i)
        if (smallStars[i])
            smallStars[i]->SetActive(true);
}

// The new record is bound after the effect, and until then the item keeps the old one. An inactive
// item cannot play the effect, so it takes the record at once.
void BattleSoldierItem::ChangeHero(std::shared_ptr<Model::BattleSoldierInfo> info) {
    EnsureParts();
    SetGray(true);
    if (changeHeroEffectObj)
        changeHeroEffectObj->SetActive(true);
    if (gameObject()->activeInHierarchy())
        RestartCoroutine(LaterHideHeroEffect(std::move(info)), "ChangeHero");
    else
        hiddenHeroEffect(std::move(info));
}

Engine::Task BattleSoldierItem::LaterHideHeroEffect(std::shared_ptr<Model::BattleSoldierInfo> info) {
    // Real time, so a paused or sped-up battle does not change the delay. The task holds its own
    // shared pointer, which keeps the record alive meanwhile.
    co_await Engine::WaitRealSeconds(1.0);
    hiddenHeroEffect(std::move(info));
}

void BattleSoldierItem::hiddenHeroEffect(std::shared_ptr<Model::BattleSoldierInfo> info) {
    if (changeHeroEffectObj)
        changeHeroEffectObj->SetActive(false);
    // Inside this class the name means the setter, not the record type, so this binds the record
    // and does not construct one.
    BattleSoldierInfo(std::move(info));
}

void BattleSoldierItem::RestrictByBuff(const std::vector<Buff::BuffInstance*>* buffs) {
    EnsureParts();
    _restricted = buffs && !buffs->empty();
    if (battleView)
        battleView->RefreshAllCanComboLine();
    BattleResMgr* res = BattleResMgr::instance;
    // The effects of the previous list go first, so repeated calls do not pile them up.
    for (const auto& go : _buffGoList)
        if (go) {
            if (res)
                res->DestroyRescource(go.get());
            else
                Engine::SceneObject::Destroy(go.get());
        }
    _buffGoList.clear();
    if (!_restricted) {
        if (boxCollider)
            boxCollider->size = _boxColliderRawSize;
        return;
    }
    // Restriction works through the box size and not the enabled flag, which the record setter
    // switches with the anger. A repaint at full anger therefore does not lift the restriction.
    if (boxCollider)
        boxCollider->size = Engine::Vector3{};
    if (!res)
        return;
    // The list is known to be non-null here, because _restricted is true.
    for (const Buff::BuffInstance* buff : *buffs) {
        const Buff::BuffData* row = buff ? buff->Data().get() : nullptr;
        if (!row || row->effectResUI.empty())
            continue;
        Engine::SceneObject* eff = res->GetResource("effui/" + row->effectResUI);
        if (!eff)
            continue;
        eff->SetParent(gameObject(), false);
        eff->localPosition({0, 0, -1});
        _buffGoList.emplace_back(eff);
    }
}

Engine::Task BattleSoldierItem::FadeSelected(bool on) {
    Engine::UISprite* sprite = selectedSprite.get();
    if (!sprite)
        co_return;
    // Starts from the present alpha, so a fade reversed halfway goes on from there without a jump.
    const float from = sprite->alpha();
    const float to = on ? 1.0f : 0.0f;
    float t = 0;
    while (t < kTweenSeconds) {
        co_await Engine::NextFrame();
        // The sprite may have been destroyed during the wait; the reference tells, the raw pointer
        // would not.
        if (!selectedSprite)
            co_return;
        t += Engine::Time::unscaledDeltaTime();
        sprite->alpha(from + (to - from) * std::min(1.0f, t / kTweenSeconds));
    }
    SelectedTweenEnd();
}

void BattleSoldierItem::SelectedTweenEnd() {
    if (!_selected && selectedSprite)
        selectedSprite->gameObject()->SetActive(false);
}

void BattleSoldierItem::Selected(bool value) {
    EnsureParts();
    // Dragging over an already selected item does not restart its fade.
    if (_selected == value)
        return;
    _selected = value;
    if (!selectedSprite)
        return;
    // Needed for fading out as well: the sprite has to stay active until SelectedTweenEnd hides
    // it.
    selectedSprite->gameObject()->SetActive(true);
    if (gameObject()->activeInHierarchy())
        RestartCoroutine(FadeSelected(value), "Selected");
    else {
        selectedSprite->alpha(value ? 1.0f : 0.0f);
        SelectedTweenEnd();
    }
}

void BattleSoldierItem::OnPress(bool pressed) {
    if (!battleView)
        return;
    if (pressed)
        battleView->PressBattleSoldierItem(this);
    else
        battleView->ReleaseBattleSoldierItem(this, Engine::UITouch::Get().lastTouchPosition().x);
}

void BattleSoldierItem::OnDragOver(Engine::SceneObject*) {
    if (battleView)
        battleView->DragOverBattleSoldierItem(this);
}

}  // namespace Zel::Battle::View
