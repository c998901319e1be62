#pragma once

#include <memory>
#include <vector>

#include "battle/BattleSoldierInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "engine/ui/UIEventReceiver.h"

namespace Engine {
class UIBoxCollider;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace Engine

namespace Zel::Battle::Buff {
class BuffData;
class BuffInstance;
}  // namespace Zel::Battle::Buff

namespace Zel::Battle::View {

class BattleView;

// One hero item of the battle HUD: portrait, quality frame, stars, hp and anger bars. Its touch box takes the
// press, drag-over and release of the ultimate gesture and hands them to its HUD. The parts are found by name
// under the item ("avatar", "border", "hp", "anger", ...; see the HUD layout).
class BattleSoldierItem final : public Engine::Component, public Engine::UIEventReceiver {
    ZEL_COMPONENT(BattleSoldierItem)
public:
    Engine::Ref<Engine::UIBoxCollider> boxCollider;
    Engine::Ref<Engine::UIProgressBar> hpSlider, angerSlider;
    Engine::Ref<Engine::UISprite> hpSliderTex, soldierAvatar, slodierBorder, selectedSprite, bigStar,
        spareStar;
    Engine::Ref<Engine::UILabel> bigStarLabel;
    Engine::Ref<Engine::SceneObject> angerFullObj, changeHeroEffectObj, starGrid;
    std::vector<Engine::Ref<Engine::SceneObject>> smallStars;
    Engine::Ref<BattleView> battleView;

    bool Selected() const { return _selected; }
    void Selected(bool value);
    // The end of the highlight's fade: a faded-out highlight is hidden unless the item was selected again.
    void SelectedTweenEnd();
    const std::shared_ptr<Model::BattleSoldierInfo>& BattleSoldierInfo() const { return _battleSoldierInfo; }
    void BattleSoldierInfo(std::shared_ptr<Model::BattleSoldierInfo> info);
    // Star display: nothing for 0, the first n small stars up to 5, the big star with the number above.
    void SetStarNum(int n);
    void ChangeHero(std::shared_ptr<Model::BattleSoldierInfo> info);
    void hiddenHeroEffect(std::shared_ptr<Model::BattleSoldierInfo> info);
    // Restricting buffs: a non-empty list makes the item impossible to pick and shows their rows' UI effects;
    // null or empty lifts the restriction.
    void RestrictByBuff(const std::vector<Buff::BuffInstance*>* buffs);
    bool Restricted() const { return _restricted; }
    bool AngerFullEffectRunning() const { return isSkill; }
    Engine::Vector3 RawBoxSize() const { return _boxColliderRawSize; }

    void OnPress(bool pressed) override;
    void OnDragOver(Engine::SceneObject* dragged) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void BindParts();
    void EnsureParts();
    void SetGray(bool gray);
    void TouchEnabled(bool on);
    Engine::Task FadeSelected(bool on);
    Engine::Task ScaleTo(float scale, float seconds);
    Engine::Task LaterHideHeroEffect(std::shared_ptr<Model::BattleSoldierInfo> info);

    bool _bound = false;
    Engine::Vector3 _boxColliderRawSize;
    std::shared_ptr<Model::BattleSoldierInfo> _battleSoldierInfo;
    bool _selected = false;
    bool _restricted = false;
    std::vector<Engine::Ref<Engine::SceneObject>> _buffGoList;
    double lastTime = 0;
    double curTime = 0;
    bool isSkill = false;
};

}  // namespace Zel::Battle::View
