#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/activity/ActivityBaseView.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "protocol/proto/activity.pb.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::PlayerInfoMsg::View {
class NationalSpriteTemp;
}

namespace Zel::Activity::View {

// One reward tier of a ranking: its places and its rewards. Parts: "rankPrizeDesc", "grid".
class RankPrizeTemplateView final : public Engine::Component {
    ZEL_COMPONENT(RankPrizeTemplateView)

public:
    static constexpr uint32_t WordPlace = 137000230, WordPlaces = 137000231;
    static constexpr float IconSize = 60;

    Engine::Ref<Engine::UILabel> rankPrizeDesc;
    Engine::Ref<Engine::UIGrid> grid;

    // The places from rankIndexPrev + 1 to rankIndexCurr (a previous bound below 0: the first tier).
    void SetInfo(int32_t rankIndexPrev, int32_t rankIndexCurr,
                 const std::vector<Game::GameResData>& awardList);
    static std::string PlacesText(int32_t rankIndexPrev, int32_t rankIndexCurr);

protected:
    void Awake() override;
};

// One row of a ranking: place, portrait, name, server and the ranked value. The first three places show a
// badge and their effect ("effect_1" to "effect_3"), later ones their number.
class TurnTableRankListTemplate final : public Engine::Component {
    ZEL_COMPONENT(TurnTableRankListTemplate)

public:
    static constexpr uint32_t WordPlaceNumber = 14200050, WordServer = 137000232, WordSpins = 137000233,
                              WordGold = 137000510, WordDiamonds = 137000503, WordRob = 137010022,
                              WordStages = 137010023, WordHeroBox = 137010024, WordEquipBox = 137010026,
                              WordResets = 137010025, WordPower = 139500005;

    Engine::Ref<Engine::UISprite> m_vipSprite;
    Engine::Ref<Engine::UISprite> m_photoSprite;
    Engine::Ref<Engine::UISprite> m_rankSprite;
    Engine::Ref<Engine::UILabel> m_rankLabel;
    Engine::Ref<Engine::UILabel> m_lvLabel;
    Engine::Ref<Engine::UILabel> m_nameLabel;
    Engine::Ref<Engine::UILabel> serverName;
    Engine::Ref<Engine::UILabel> turnTableTimes;
    std::vector<Engine::Ref<Engine::SceneObject>> effectList;
    Engine::Ref<PlayerInfoMsg::View::NationalSpriteTemp> nationalSprite;
    uint32_t actID = 0;

    void SetData(int32_t rankIndex, const Protocol::PlayerTurntableData& ptData);
    void SetFightValueRiseData(int32_t rankIndex, const Protocol::CenterRankInfo& rankData);
    // The value column of a consumption ranking by the activity's type.
    static std::string ValueText(uint32_t activityType, uint64_t value);

protected:
    void Awake() override;

private:
    void ShowPlace(int32_t rankIndex);
};

// The ranking tab of the wheel's spin counts (29) and of the consumption contests (34, 35, 55, 64-68): reward
// tiers from the record, ranking rows from the server's reply.
class ActivityTurnTableRankListView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityTurnTableRankListView)

public:
    static constexpr const char* PATH = "ui/activity/turn_table_rank_list_view";
    static constexpr const char* PrefabPath = PATH;
    static constexpr const char* TEXTURE_BG = "huodongbeijing";
    static constexpr uint32_t WordMyRank = 137000501, WordNotRanked = 137000502;

    Engine::Ref<Engine::UITexture> texture_character;
    Engine::Ref<Engine::UITexture> texture_bg;
    Engine::Ref<Engine::UIGrid> prizeGrid;
    Engine::Ref<Engine::UIScrollView> prizeScrollView;
    Engine::Ref<Engine::UIGrid> rankGrid;
    Engine::Ref<Engine::UIScrollView> rankScrollView;
    Engine::Ref<TurnTableRankListTemplate> rankTemplate;
    Engine::Ref<RankPrizeTemplateView> prizeTemplate;
    Engine::Ref<Engine::UILabel> lbMyRanking;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void RefreshRankListInfoHandler(uint32_t actID, const std::vector<Protocol::PlayerTurntableData>& data,
                                    uint32_t myrank);
    void RefreshGoldDiamondRankListHandler(uint32_t actID,
                                           const std::vector<Protocol::CenterRankInfo>& rankdata,
                                           uint32_t myrank);
    // Whether an activity type asks the consumption ranking (else the wheel's).
    static bool IsConsumeRank(uint32_t activityType);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::SceneObject* NewRow();
    void EndRows(uint32_t myrank);
};

}  // namespace Zel::Activity::View
