/*
 * Declares the view that keeps the next bonus tier and a list of row references, both derived from
 * the saved support formation. SetFormation chooses the tier, RefreshHeroList rebuilds the rows
 * against it and then calls RefreshDataChange for the texts, so a full refresh calls the first two
 * in that order.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UITexture;
}  // namespace Engine

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Map::Model {
class CheerData;
}

namespace Zel::Map::View {

class SupportAssistantTemplate;

// The support bonus: the tier in effect, the next tier, and each saved support hero's progress towards it.
class SupportAssistantView final : public UI::BaseView {
    ZEL_COMPONENT(SupportAssistantView)

public:
    // Also the key RealClose hands to the UI manager to close the view.
    static constexpr const char* PrefabPath = "ui/map/support_assist_view";
    static constexpr const char* BG_TEXTURE = "texture/xunlongmap_5";

    void SetFormation();
    void RefreshHeroList();
    void RefreshDataChange();
    void SetLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                         std::shared_ptr<const Hero::Model::HeroInfo> oldHeroInfo);
    void RealClose() override;

    // Null before the first SetFormation, and afterwards if the bonus table has no matching row.
    const std::shared_ptr<const Model::CheerData>& NextTier() const { return _data; }
    const std::vector<Engine::Ref<SupportAssistantTemplate>>& Rows() const { return mListItems; }

    // The layout's parts, bound when the view wakes.
    Engine::Ref<Engine::UILabel> lbTitle, lbDesc;
    Engine::Ref<Engine::UIScrollView> svHeroes;
    Engine::Ref<Engine::UIGrid> gdHeroes;
    // The hidden row that is copied for each saved hero.
    Engine::Ref<Engine::SceneObject> templateHero;
    Engine::Ref<Engine::UILabel> lbRequireLevel1, lbEffect1, lbNoDetailHint1, lbRequireLevel2, lbEffect2,
        lbNoDetailHint2;
    Engine::Ref<Engine::UITexture> texBg;

protected:
    void Awake() override;
    void InitFixedObjects() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    std::vector<uint32_t> SupportLevels() const;
    static void Text(Engine::UILabel* label, const std::string& text);

    // The tier being worked towards, not the one in effect, which is the row with the id one
    // lower.
    std::shared_ptr<const Model::CheerData> _data;
    std::vector<Engine::Ref<SupportAssistantTemplate>> mListItems;
    bool m_hooked = false;
};

}  // namespace Zel::Map::View
