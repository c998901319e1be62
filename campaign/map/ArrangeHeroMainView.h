#pragma once

#include <google/protobuf/repeated_ptr_field.h>
#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/EChallengeType.h"
#include "protocol/proto/shared_records.pb.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIToggle;
class UIGrid;
class UIScrollView;
class UITexture;
}  // namespace Engine

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Map::View {

class ArrangeHeroBtnTemplate;
class ArrangeHeroView;
class ArrangeSupportHeroView;

// The formation screen every battle mode opens: the sortie and support tabs over the list of hero buttons,
// the team power and the count of active fates. Every edit is sent at once by the panels, and the whole
// formation once more when the screen closes.
class ArrangeHeroMainView final : public Engine::Component {
    ZEL_COMPONENT(ArrangeHeroMainView)

public:
    static constexpr const char* PREFAB_PATH = "ui/map/arrange_hero_main_view";
    static constexpr const char* NEW_HAND_REFRESHED_HERO_ARRANGE_LIST =
        "NEW_HAND_REFRESHED_HERO_ARRANGE_LIST";
    static constexpr const char* BG_TEXTURE = "texture/xunlongmap_5";
    static constexpr uint32_t WordAccessWayTitle = 136000001;

    // The item records of one gain, as the server sent them.
    using ItemRecords = google::protobuf::RepeatedPtrField<Protocol::ItemInfo>;
    // Calls `gained` under `key` on every item gain, or stops calling the one under `key` when `gained` is
    // empty (the items feature installs it).
    ZEL_HOOK static thread_local std::function<void(const void* key,
                                                    std::function<void(const ItemRecords& items)> gained)>
        watchItemGains;

    // Called by the opener in the frame it opened the screen; `arena` is not used.
    void SetInfo(Game::EChallengeType challengeType, const void* arena = nullptr);

    void RefreshHeroBtnList(bool isInit);
    void ResetActivateFateCount();
    Engine::SceneObject* GetSpecificPosition(int32_t index) const;
    void ConfirmFormation();
    void RealClose();
    void ClickClose();
    void ClickTag(Engine::UIToggle* clickedToggle);
    void ClictFateBtn();
    void ClickHeroBtn(ArrangeHeroBtnTemplate* ahbt);
    void ServerUpdatePower();
    void ResetPower(bool withFx);
    void OnPowerUpdate(float powerFloatValue);
    void RefreshPower();
    // On every item gain: the soul count of the hero whose ways of getting it are shown.
    void RefreshHeroBtnListSoul(const ItemRecords& items);
    // The list order of two owned heroes: -1 when `a` comes first (higher star level, then higher level),
    // 1 when `b` does, 0 when they are equal or one is not owned.
    static int compareHeroes(uint64_t a, uint64_t b);

    uint32_t clickHeroID = 0;
    bool showTips = true;
    Engine::Ref<ArrangeHeroView> arrangeHeroView;
    Engine::Ref<ArrangeSupportHeroView> arrangeSupportHeroView;
    Engine::Ref<Engine::SceneObject> core, objSortie, objSupport, m_template, btnClose;
    // The button of the hero not owned whose ways of getting it are shown.
    Engine::Ref<ArrangeHeroBtnTemplate> m_template2;
    Engine::Ref<Engine::UITexture> bg;
    Engine::Ref<Engine::UILabel> arrangeHeroLabel, arrangeSupportHeroLabel, lbFate, lbFateDetail, lbPower,
        lbTips;
    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    std::vector<Engine::Ref<Engine::UILabel>> lbNumList;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::UIScrollView> m_svSelectHero;

    uint32_t CurrentPower() const { return _currentPower; }
    Game::EChallengeType ChallengeType() const { return m_ChallengeType; }
    const tsl::ordered_map<uint64_t, Engine::Ref<ArrangeHeroBtnTemplate>>& Buttons() const {
        return _selectHeroButtonDictionary;
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    void Init();
    void InitHeroBtnList();
    void CloneButton(std::shared_ptr<Hero::Model::HeroInfo> hero, bool owned);

    Game::EChallengeType m_ChallengeType = Game::EChallengeType::maze;
    bool _hasChosenDefaultTab = false;
    bool m_bound = false;
    bool m_hooked = false;
    bool m_watchingItems = false;
    uint32_t _currentPower = 0;
    tsl::ordered_map<uint64_t, Engine::Ref<ArrangeHeroBtnTemplate>> _selectHeroButtonDictionary;
};

}  // namespace Zel::Map::View
