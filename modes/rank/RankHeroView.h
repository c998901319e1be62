#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/proto/arena.pb.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::Hero::Model {
class HeroData;
}

namespace Zel::Rank::View {

// A row of the per-hero ranking: the player and the hero's levels.
class RankHeroTemplate final : public Engine::Component {
    ZEL_COMPONENT(RankHeroTemplate)

public:
    void SetData(const Protocol::ClientHeroRank& entry);
    std::string Text(const char* part) const;

    // The row's widgets, bound once to its copy of the template; one effect per medal place.
    Engine::Ref<Engine::UISprite> portrait, medal;
    Engine::Ref<Engine::UILabel> name, guild, rank, strengthen, wings, level, deification;
    std::array<Engine::Ref<Engine::SceneObject>, 3> effects;

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
};

// The ranking of one hero over all players ("ui/rank/rank_hero_view"), with the reward of the player's own
// place and the reward bands in its help.
class RankHeroView final : public UI::BaseView {
    ZEL_COMPONENT(RankHeroView)

public:
    static constexpr uint32_t WordDefaultReward = 17870008;

    void Init(uint32_t heroID, uint32_t myRank, const std::vector<Protocol::ClientHeroRank>& rankList);
    void ClickHelpHandler();
    // The reward text of a place in the hero's bands; the default word outside them.
    static std::string GetRewardDescribe(const Hero::Model::HeroData* hd, uint32_t rank);
    // The help text: one line per band.
    static std::string HelpText(const Hero::Model::HeroData* hd);

    size_t RowCount() const;
    std::string Text(const char* path) const;

    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::UILabel> heroName, title, myRank, reward, hint;
    // The parent of the hero's half body, and the row template.
    Engine::Ref<Engine::SceneObject> portrait, rowTemplate;

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void Bind();
    bool m_bound = false;
    std::shared_ptr<const Hero::Model::HeroData> hd;
};

}  // namespace Zel::Rank::View
