/*
 * Declares a window that shows two kinds of ranking record through two CreateItems overloads, with
 * the bound nodes held as Refs between Awake and the later calls.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "modes/ghost/GhostRankInfo.h"
#include "protocol/proto/shared_records.pb.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
class UIToggle;
}  // namespace Engine

namespace Zel::Ghost::View {

class GhostRankItemView;

// The diagram ranking ("ui/ghost/ghost_rank_view"): this server's ranking and the cross-server one on two
// tabs, with the player's own value, diagrams and ranks.
class GhostRankView final : public Engine::Component {
    ZEL_COMPONENT(GhostRankView)

public:
    static constexpr const char* PrefabPath = "ui/ghost/ghost_rank_view";
    // The key ClickToggle passes to RankProxy to find the list for tab 0.
    static constexpr int32_t RankType = 22;
    // Language ids, resolved to text when the labels are written; some take a number as an
    // argument.
    static constexpr uint32_t WordTitle = 13920800, WordTabServer = 13920801, WordTabAll = 13920802,
                              WordClose = 13920809, WordValue = 13920805, WordCount = 13920806,
                              WordRank = 13920807, WordGlobalRank = 13920808;
    using RankLists = std::vector<Protocol::ClientRankList>;

    void CreateItems(const RankLists& lists);
    void CreateItems(const std::vector<Model::GhostRankInfo>& entries);
    // Takes 0 or 1, the toggle's index in m_listToggleBtn; other values do nothing.
    void ClickToggle(int32_t tab);
    void ClickClose();
    void RealClose();
    std::vector<GhostRankItemView*> Rows() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Clear();
    GhostRankItemView* NewRow();
    void Lay();
    void WriteLabels();

    // The last ClientRankList set shown. Only its first list is read, for the rows and for the
    // player's rank.
    RankLists _list;
    std::vector<Engine::Ref<Engine::UIToggle>> m_listToggleBtn;
    std::vector<Engine::Ref<Engine::UILabel>> m_listToggleLabel;  // the tabs' captions, in the same order
    // itemView is the hidden template that NewRow copies into grid.
    Engine::Ref<Engine::SceneObject> core, grid, itemView;
    Engine::Ref<Engine::UIScrollView> m_ScrollView;
    Engine::Ref<Engine::UILabel> titleLabel, myGhostMapValueLabel, myGhostMapCountLabel, rankLabel,
        globalRankLabel, closeLabel;
    // True once Start has subscribed to createRankList; OnDestroy unsubscribes only then.
    bool m_hooked = false;
};

}  // namespace Zel::Ghost::View
