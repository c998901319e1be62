#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/proto/shared_records.pb.h"

namespace Engine {
class SceneObject;
}

namespace Zel::GodList::View {

class GodsLiatRankToggleTempleteView;

// The server's god-list ranking screen ("ui/gods_list/gods_list_rank_view"): a tab per ranking of today's
// competitions (or one fixed tab), the ranked players and my own place and value.
class GodsListRankView final : public Engine::Component {
    ZEL_COMPONENT(GodsListRankView)

public:
    static constexpr const char* PATH = "ui/gods_list/gods_list_rank_view";
    using RankLists = std::vector<Protocol::ClientRankList>;

    Engine::Ref<Engine::SceneObject> Core, m_ScrollView, m_Grid, itemTemplate, myrank, myvalue, tag_Grid,
        tagTemplate;
    std::vector<Engine::Ref<GodsLiatRankToggleTempleteView>> Toggles;
    Engine::Ref<GodsLiatRankToggleTempleteView> lastToggles;

    void CreateUIToggleList(const RankLists& list);
    void CreateUIToggle(const RankLists& list, uint32_t captionWord);
    void CreateItems(const RankLists& list, int32_t type, uint32_t captionWord);
    void ClickToggle(GodsLiatRankToggleTempleteView* tab);
    void CloseHandler();
    void RealClose();

    std::vector<GodsLiatRankToggleTempleteView*> Tabs() const;
    std::vector<Engine::SceneObject*> Rows() const;

protected:
    void Awake() override;

private:
    GodsLiatRankToggleTempleteView* NewTab(int32_t type, uint32_t captionWord, bool chosen);
};

}  // namespace Zel::GodList::View
