#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UIToggle;
}  // namespace Engine
namespace Zel::PlayerInfoMsg::View {
class NationalSpriteTemp;
}
namespace Zel::EquipNew {
class EquipNewEffectManager;
}  // namespace Zel::EquipNew
namespace Zel::Hero::Model {
class HeroInfo;
class EquipNewData;
}  // namespace Zel::Hero::Model

namespace Zel::Rank::View {

// A row of a leaderboard: fills itself from one ranked entry of a kind.
class RankTemplateInterface : public Engine::Component {
public:
    virtual void SetData(const Protocol::ClientRank& cr, int32_t type) = 0;
};

// The header row of the leaderboard: no behaviour of its own.
class RankTemplate1 final : public Engine::Component {
    ZEL_COMPONENT(RankTemplate1)
};

// The player, hero and weapon rows; pressing one shows that entry's details in a tip.
class RankTemplate2 final : public RankTemplateInterface {
    ZEL_COMPONENT(RankTemplate2)

public:
    void SetData(const Protocol::ClientRank& cr, int32_t type) override;
    // The god lists give their rows a caption word.
    void SetOenTheGodRank(uint32_t wordId) { isGodRank = wordId; }
    // A player of a cross-server ranking: name and server, guild, level, medal and the captioned value.
    void SetCGRankData(const Protocol::CGCenterRankInfo& info);
    void PressButton() {}
    void ReleaseButton();
    void ClickShowTips(Engine::SceneObject* button, bool show);

    bool Showing() const { return m_show; }
    const Protocol::ClientRank& Entry() const { return m_cr; }
    std::string Text(const char* part) const;

    // The row's widgets, bound once (a god-list layout may lack some).
    Engine::Ref<Engine::UISprite> vip, portrait, medal, star, refineSprite;
    Engine::Ref<Engine::UILabel> level, heroLevel, name, guild, rank, content, strengthen, refine;
    std::vector<Engine::Ref<Engine::UISprite>> stars;
    Engine::Ref<Engine::UIButton> button;
    Engine::Ref<Engine::SceneObject> weaponDecoration;
    std::array<Engine::Ref<Engine::SceneObject>, 3> rankEffects;
    Engine::Ref<PlayerInfoMsg::View::NationalSpriteTemp> flag;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    void SetRankMedal(uint32_t place);
    // The portrait's object, where a row's tips are anchored.
    Engine::SceneObject* PortraitObject() const;
    bool IsMine() const;
    void OnFiveHero(std::shared_ptr<const Protocol::ClientArenaOpponent> opponent);
    void OnHero(std::shared_ptr<const Hero::Model::HeroInfo> hero);
    void OnWeapon(std::shared_ptr<const Hero::Model::EquipNewData> weapon);

    bool m_bound = false;

    Protocol::ClientRank m_cr;
    int32_t m_type = 0;
    bool m_show = false;
    uint32_t isGodRank = 0;
    bool isCGRank = false;
    // The strengthen and refine markers of a weapon row take turns; made on the first such row.
    Engine::Ref<EquipNew::EquipNewEffectManager> effectManager;
    bool m_subscribed = false;
};

// A guild row: the guild, its leader, its place and its measure.
class RankTemplateGuild final : public RankTemplateInterface {
    ZEL_COMPONENT(RankTemplateGuild)

public:
    void SetData(const Protocol::ClientRank& cr, int32_t type) override;
};

// The general leaderboard ("ui/rank/rank_view"): eight tabs of ranking kinds, the player's own place and
// measure in three summaries, and one row per ranked entry.
class RankView final : public UI::BaseView {
    ZEL_COMPONENT(RankView)

public:
    static constexpr int kTabs = 8;
    // The tab at position p (1-8) is labelled WordTabBase + p.
    static constexpr uint32_t WordTabBase = 14200006, WordValueBase = 14200029, WordNameBase = 14200039;
    static constexpr uint32_t WordMyRank = 14200001, WordNotRanked = 13340008, WordNone = 10161015;
    static constexpr uint32_t WordMyGuild = 14200022, WordGuildRank = 14200054;

    // The kind of a tab position (1-8), 0 with an error line outside; the tab position of a kind, 0 outside.
    static int32_t GetType(int32_t index);
    static int32_t GetIndex(int32_t type);

    void CreateItems(const std::vector<Protocol::ClientRankList>& list, int32_t type);
    void AddClientRankListDelegate(const std::vector<Protocol::ClientRankList>& list, int32_t type) {
        CreateItems(list, type);
    }
    void ClickToggle(Engine::UIToggle* toggle);
    void SelectToggle(int32_t index);

    int32_t ShownType() const { return m_shownType; }
    size_t RowCount() const;
    std::string Summary(int i) const;

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void ShowKind(int32_t type);
    Engine::SceneObject* Rows() const;

    std::array<Engine::Ref<Engine::UILabel>, kTabs> m_listToggleLabel;
    std::array<Engine::Ref<Engine::UIToggle>, kTabs> m_listToggleBtn;
    std::array<Engine::Ref<Engine::UISprite>, kTabs> m_listSpriteChip;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::UIScrollView> m_scrollView;
    // The two content parents: the rows go under the second.
    std::array<Engine::Ref<Engine::SceneObject>, 2> m_listTransform;
    std::array<Engine::Ref<Engine::UILabel>, 3> m_listLabelValue;
    std::array<Engine::Ref<Engine::UISprite>, 3> m_listSpriteValue;
    Engine::Ref<Engine::UISprite> m_spriteStar;
    // The second is the player row, the third the guild row.
    std::array<Engine::Ref<Engine::SceneObject>, 3> m_listTemplate;
    bool _hasChosenDefaultTab = false;
    int32_t m_shownType = 0;
};

}  // namespace Zel::Rank::View
