#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/proto/shared_records.pb.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;
}  // namespace Engine
namespace Zel::Hero::Model {
class HeroData;
}

namespace Zel::Lottery::View {

class HeroButtonView;

// The catalogue of recruitable heroes ("ui/lottery/recruit_preview_view") by country, with the owned marks
// and the soul counts that follow the bag; a hero opens its illustrated page (or its ranking in rank mode).
class RecruitPreviewView final : public Engine::Component {
    ZEL_COMPONENT(RecruitPreviewView)

public:
    using HeroRow = std::shared_ptr<const Hero::Model::HeroData>;
    static constexpr const char* PrefabPath = "ui/lottery/recruit_preview_view";
    static constexpr uint32_t WordOwnCount = 139000502;
    // The country of each toggle, in toggle order.
    static constexpr uint32_t ToggleCountries[6] = {1, 2, 3, 4, 0, 5};

    // Every hero template shown in teams, highest base star first.
    static std::vector<HeroRow> RecruitHeroes(bool leaveOutMainHeroes);
    // Opens the catalogue: recruit mode with the soul and token counts, or rank mode, where a tap asks for
    // the hero's ranking (the two main heroes left out). Null when it did not open.
    static RecruitPreviewView* OpenRecruitMode();
    static RecruitPreviewView* OpenRankMode();

    const std::vector<HeroRow>& HeroDataList() const { return _heroDataList; }
    void HeroDataList(std::vector<HeroRow> list);
    void SwitchTo(uint32_t country);
    void ClickCountryToggle(Engine::UIToggle* toggle);
    void ClickHero(HeroButtonView* button);
    void ClickClose();
    void RealClose();

    uint32_t prev_country = 0;
    bool isShowHeroOrders = true;
    bool isRank = false;
    Engine::Ref<Engine::SceneObject> core, heroButtonViewPrefab;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::UILabel> labelOwnHeroCount;
    std::vector<Engine::Ref<Engine::UIToggle>> countryToggleList;
    // The toggles' captions, in toggle order.
    Engine::Ref<Engine::UILabel> labelWei, labelShu, labelWu, labelQunXiong, labelAll, labelWeiLai;
    std::vector<Engine::Ref<HeroButtonView>> _heroButtonViewList;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Proc_AddItem(const google::protobuf::RepeatedPtrField<Protocol::ItemInfo>& items);

    std::vector<HeroRow> _heroDataList;
    bool _hasChosenDefaultTab = false;
    bool m_listening = false;
};

}  // namespace Zel::Lottery::View
