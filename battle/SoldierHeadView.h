#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/HeadViewTitleRow.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"
#include "framework/pool/SceneObjectPool.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
class UITable;
class UIWidget;
}  // namespace Engine

namespace Zel::Battle::Buff {
class BuffData;
}
namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::PlayerInfoMsg::View {
class NationalSpriteTemp;
}

namespace Zel::Battle::View {

// Raises onEnd once its object has been shown for `life` seconds of real time: the end of a flying text's
// animation, which gives the object back to its pool.
class FlyTextEnd final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(FlyTextEnd)
public:
    float life = 1.0f;
    Engine::Event<FlyTextEnd*> onEnd;
    std::shared_ptr<void> data;
    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void OnEnable() override;

private:
    Engine::Task Countdown();
};

// Builds the battle's twelve flying-text pools on the battle object: templates from the layout
// "ui/battle/fly_texts" (children "A" to "L"), one pool per kind, set as the battle's `poolA` to `poolL`.
class FlyTextPools final : public Engine::Component {
    ZEL_COMPONENT(FlyTextPools)
public:
    static constexpr const char* PATH = "ui/battle/fly_texts";
    static constexpr int KINDS = 12;

    // The pools of the running battle (made on its object on first use); null without a battle.
    static FlyTextPools* ForBattle();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::SceneObject> _templates;
    Engine::Ref<Engine::SceneObject> _parking;
};

// The widget over a figure ("ui/battle/soldier_head_view"): name, level and job, stars, hp bar with its boss
// mark, talk bubble, title, buff icons, and the battle's flying texts played from twelve queues, each kind at
// most once every 0.1 s of real time.
class SoldierHeadView final : public Engine::Component {
    ZEL_COMPONENT(SoldierHeadView)
public:
    static constexpr const char* PATH = "ui/battle/soldier_head_view";
    static constexpr float Z_WEIGHT = -10000000.0f;
    static constexpr float QUEUE_INTERVAL = 0.1f;
    enum Kind { A, B, C, D, E, F, G, H, I, J, K, L };

    // One queued flying text.
    struct TmpCls {
        Engine::Ref<GameBase::ObjectPool::SceneObjectPool> pool;
        Engine::Ref<Engine::SceneObject> go;
        std::string msg;
        Engine::Color colorTop{0, 0, 0, 0}, colorBottom{0, 0, 0, 0};
        int depthLabel = 0, depthBg = 0;
    };

    Engine::Ref<Soldier::SoldierInstance> _si;
    Engine::Ref<Engine::SceneObject> flyRoot, targetTransfrom;
    Engine::Ref<Engine::UIProgressBar> hpBar;
    Engine::Ref<Engine::UISprite> hpBarFill;
    Engine::Ref<Engine::SceneObject> hpBarBossIcon;
    Engine::Ref<Engine::UILabel> nameLabel, nameLabelForNpc, levelLabel, talkLabel, lbTitle;
    Engine::Ref<Engine::UISprite> jobIconSpirte, sprPlayerTitle;
    // The star row's component (a StarRow; the hero screens' StarView in the layout).
    Engine::Ref<Engine::Component> starView;
    Engine::Ref<Engine::UITable> itemTabel;
    Engine::Ref<Engine::UIGrid> buffRootUIGrid;
    Engine::Ref<Engine::SceneObject> buffTemplate;
    // The country mark; a layout may leave it out.
    Engine::Ref<PlayerInfoMsg::View::NationalSpriteTemp> nationalSprite;

    static SoldierHeadView* GetSoldierHeadView(Soldier::SoldierInstance* si,
                                               Engine::SceneObject* parent = nullptr);

    void ShowHpBar(bool show, bool isEnemy, bool isBoss);
    void SoldierHp(float value);
    void ShowNameLabel(bool show);
    void NameLabelSize(int size);
    void SoldierName(const std::string& name);
    void SetSoldierLevel(const std::string& level, const std::string& jobIcon);
    void ShowLevelLabel(bool show);
    void StarNum(uint32_t n);
    void ShowStarView(bool show);
    void SoldierNational(uint32_t country, bool isSelf);
    // The title row (null for none) shows its badge and its name in the row's colours.
    void ShowPlayerTitle(bool show, const HeadViewTitleRow* title);
    void Talk(const std::string& text);
    void ShowTalkLabel(bool show);
    bool EnableDepth() const { return _enableDepth; }
    void EnableDepth(bool value);

    void AddBuff(const Buff::BuffData& row);
    void RemoveBuff(uint32_t buffId);
    void ClearBuff();
    size_t BuffIconCount() const { return _buffDic.size(); }

    void FlyHp(float change, bool crit, bool isFatal, bool isPhyReduce, bool isMagReduce,
               bool isTakeoffEquip);
    void FlyAnger(float change, bool isKill);
    void FlyDodgeSender();
    void FlyDodgeReceiver();
    void FlyComboSkill(const std::string& name);
    void FlyDaZhaoSkill(const std::string& name);
    void FlyLevel(uint32_t amount);
    void FlyExp(uint32_t amount);
    void PlayEffA(const std::string& msg);
    void PlayEffB(const std::string& msg);
    void PlayEffC(const std::string& msg);
    void PlayEffD(const std::string& msg);
    void PlayEffE(const std::string& msg);
    void PlayEffF(const std::string& msg);
    void PlayEffG(const std::string& msg);
    void PlayEffH(const std::string& msg);
    void PlayEffI(const std::string& msg);
    void PlayEffJ(const std::string& msg, float topR, float topG, float topB, float topA, float bottomR,
                  float bottomG, float bottomB, float bottomA);
    void PlayEffK(const std::string& msg);
    void PlayEffL(const std::string& msg);
    size_t QueuedCount(int kind) const {
        return kind >= 0 && kind < _effQueueListCount ? _effQueueList[kind]->size() : 0;
    }

    // The text of a number change: none when about 0, else the whole absolute value.
    static std::optional<std::string> NumberText(float change);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void BindParts();
    void Relayout();
    void Enqueue(int kind, const std::string& msg, Engine::Color top = {0, 0, 0, 0},
                 Engine::Color bottom = {0, 0, 0, 0});
    void PlayEff(TmpCls entry);
    void ClearEff(FlyTextEnd* end);
    int DepthBase() const;

    std::map<uint32_t, Engine::Ref<Engine::SceneObject>> _buffDic;
    std::vector<Engine::Ref<Engine::SceneObject>> buffGOPool;
    std::deque<TmpCls> _effAQueue, _effBQueue, _effCQueue, _effDQueue, _effEQueue, _effFQueue, _effGQueue,
        _effHQueue, _effIQueue, _effJQueue, _effKQueue, _effLQueue;
    static constexpr int _effQueueListCount = 12;
    std::array<std::deque<TmpCls>*, _effQueueListCount> _effQueueList{
        &_effAQueue, &_effBQueue, &_effCQueue, &_effDQueue, &_effEQueue, &_effFQueue,
        &_effGQueue, &_effHQueue, &_effIQueue, &_effJQueue, &_effKQueue, &_effLQueue};
    std::array<float, _effQueueListCount> _effQueueDelayArr{};
    bool _enableDepth = false;
    std::vector<Engine::Ref<Engine::UIWidget>> _needChangeDepthUIWidget;
    std::vector<int> _needChangeDepthUIWidgetDepth;
    std::vector<Engine::Ref<FlyTextEnd>> _playing;
};

}  // namespace Zel::Battle::View
