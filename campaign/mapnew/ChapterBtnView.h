#pragma once

#include <cstdint>
#include <memory>

#include "campaign/mapnew/ActivityInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/EMapSubType.h"

namespace Engine {
class SceneObject;
class TweenScale;
class UICenterOnChild;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;
}  // namespace Engine

namespace Zel::MapNew::View {

// One button of the activity and god-challenge chapter list: the chapter's hero picture and name, whether it
// can be entered today, and a pop-in that waits longer the further down the list the button is.
class ChapterBtnView final : public Engine::Component {
    ZEL_COMPONENT(ChapterBtnView)

public:
    static constexpr const char* LIST_VIEW = "ui/map_new/select_challenge_chapter_view";

    void SetTempletValue(std::shared_ptr<Model::ActivityInfo> chapter, int32_t index, float delayUnit);
    bool IsOpening() const { return _isOpening; }
    void IsOpening(bool value);
    void ResetHasChestToReceiveReminder();
    void GetChapterRewardSuccessHandler(uint32_t, int32_t) { ResetHasChestToReceiveReminder(); }
    bool WillBeUnlocked() const { return true; }
    // The button keeps no subscriptions: both do nothing.
    void Register() {}
    void Unregister() {}
    // The unlock reveal on an effect node, a frame-stepped task.
    void PlayUnlockReveal(Engine::SceneObject* effectNode);
    bool BSetFocus() const { return m_bSetFocus; }
    void BSetFocus(bool v) { m_bSetFocus = v; }
    bool BIsCentered() const { return m_bIsCentered; }
    void BIsCentered(bool v) { m_bIsCentered = v; }
    bool BIsLocked() const { return m_bIsLocked; }
    void BIsLocked(bool v) { m_bIsLocked = v; }
    bool BIsCleared() const { return m_bIsCleared; }
    // The engine tells the button it is about to be drawn.
    void OnWillRenderObject();

    std::shared_ptr<Model::ActivityInfo> m_ActivityInfo;
    Game::EMapSubType m_MapSubType = Game::EMapSubType::Activity;
    Engine::Ref<Engine::UITexture> m_teChapterBg, m_texHero;
    Engine::Ref<Engine::UISprite> m_teChapterBgFrame, m_spChapterNameBG, m_spLock, m_spClear,
        m_labelActivityNameBG1, m_labelActivityNameBG2;
    Engine::Ref<Engine::UILabel> m_lbChapterNo, m_lbChapterName, m_lbUnlockCondition, m_labelActivityName1,
        m_labelActivityCondition, unOpenDescLabel, m_lbStarCount;
    Engine::Ref<Engine::UICenterOnChild> m_CenterOnChild;  // the list's, when it centres on its children
    Engine::Ref<Engine::SceneObject> m_tranChapterModelRoot, m_tranLockModelRoot;
    Engine::Ref<Engine::UIWidget> m_wiStarCount, m_containerChapterInfo, m_containerActivityInfo;
    Engine::Ref<Engine::UISprite> m_spriteHasChestToReceiveReminder;
    Engine::Ref<Engine::SceneObject> m_goGodChallengeEffNode, m_goActivityEffNode, effectNodeGod,
        effectNodeActivity, labelNode;
    Engine::Ref<Engine::TweenScale> m_tsChallengeScale;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // Finds the parts; also from SetTempletValue, which the list calls on a copy not shown yet (its Awake
    // comes only when it is shown).
    void Bind();
    Engine::Task UnlockReveal(Engine::Ref<Engine::SceneObject> effectNode);

    bool m_bSetFocus = false, m_bIsCentered = false, m_bIsLocked = true, m_bIsCleared = false;
    bool _isOpening = true;
    bool _decorated = false;
    bool _bound = false;
    float lastTime = 0, curtTime = 0;
};

}  // namespace Zel::MapNew::View
