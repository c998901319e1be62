/*
 * Holds the state of the recycle screen: the scene objects and widgets it works on, the index of
 * the current tab and a separately stored default index. Callers go in through Open with a recycle
 * type and an optional list, while tab clicks and closing have entry points of their own. Item
 * additions and removals both lead to ShowReminder, whatever records they carry.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "items/model/ItemProxy.h"
#include "items/recycle/ERecycleType.h"
#include "items/recycle/RecycleProxy.h"

namespace Engine {
class UITexture;
class UIToggle;
}  // namespace Engine

namespace Zel::Recycle::View {

class RecycleResBase;

// The recycle screen ("ui/recycle/recycle_view"): four tabs, one part each (hero and token decomposition,
// equipment decomposition, hero rebirth, equipment rebirth). Leaving a tab empties its part's slots; closing
// the screen empties every kind's.
class RecycleView final : public Engine::Component {
    ZEL_COMPONENT(RecycleView)

public:
    static constexpr const char* PrefabPath = "ui/recycle/recycle_view";
    static constexpr const char* NEW_HAND_RECYCLE_VIEW_CHANGE_TOGGLE = "NEW_HAND_RECYCLE_VIEW_CHANGE_TOGGLE";
    static constexpr const char* EQUIP_SOUL_BG = "shengxing_bg";
    static constexpr const char* DING_BG = "fenjie_ding";
    static constexpr const char* EQUIP_SOUL_BG_PATH = "texture/shengxing_bg";
    static constexpr const char* DING_BG_PATH = "texture/fenjie_ding";
    // One language id per tab, in tab order. The ids do not follow that order: index 0 holds
    // 10710002 and index 1 holds 10710001, so look a word up by position instead of adding the
    // index to the first id.
    static constexpr uint32_t WordTabs[4] = {10710002, 10710001, 10710003, 10710062};

    Engine::Ref<Engine::SceneObject> core;
    std::vector<Engine::Ref<RecycleResBase>> contentsList;
    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    int32_t _currentSelectedIndex = 0;
    bool _hasChosenDefaultTab = false;
    Engine::Ref<Engine::UITexture> bgTexture1, bgTexture2, dingTexture, dingBottm;
    std::string t1, t2, t3;
    Engine::Ref<Engine::SceneObject> fireEffect, effect2, effect3, effect4;
    std::vector<Engine::Ref<Engine::SceneObject>> effectList;
    Engine::Ref<Engine::SceneObject> heroCardReminder;
    Engine::Ref<Engine::SceneObject> tutorialChooseItemBtn, tutorialOperBtn, tutorialCloseBtn;

    int32_t DefaultSelectedIndex() const { return _defaultSelectedIndex; }
    // Only stores the index; the current tab stays as it is until other code reads the default.
    void DefaultSelectedIndex(int32_t index) { _defaultSelectedIndex = index; }

    // The optional keeps "no list given" apart from "a list with nothing in it", so callers should
    // pass nullopt for the first case.
    void Open(Game::ERecycleType type, const std::optional<std::vector<Model::RecycleProxy::Record>>& list);
    void ClickToggleHandler(Engine::UIToggle* toggle);
    void SetBGTexture(int32_t index);
    void CloseHandler();
    void RealClose();
    void Proc_AddItem(const Item::Model::ItemProxy::Records&) { ShowReminder(); }
    void Proc_RemoveItem(const Item::Model::ItemProxy::Records&) { ShowReminder(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Bind();
    void Init();
    void ShowReminder();

    int32_t _defaultSelectedIndex = 0;
    bool m_hooked = false;
};

}  // namespace Zel::Recycle::View
